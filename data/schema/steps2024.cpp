// Catalogue steps of 2024, in running order. Three keys are written as the marker files
// already hold them: "02.04.07.2024", "03.11.11.2024" and "01-02.09.2015".
#include "data/schema/catalogue.h"
#include "data/schema/steplist.h"

namespace {

const char* const kYesNo = "S-SIM | N-NÃO ";

// Drops a promotion-service table only while it lacks the column of its current layout:
// tables already in that layout keep their rows, whichever workstation visits the step.
QString dropOlderLayout(const char* table, const char* currentColumn)
{
    return QStringLiteral("execute block as\n"
                          "begin\n"
                          "  if (exists(select 1 from rdb$relations where rdb$relation_name = '%1')\n"
                          "      and not exists(select 1 from rdb$relation_fields\n"
                          "                     where rdb$relation_name = '%1' and rdb$field_name = '%2')) then\n"
                          "    execute statement 'drop table %1';\n"
                          "end")
        .arg(QLatin1String(table), QLatin1String(currentColumn));
}

void addFirstHalf(StepList& s)
{
    s.step("01-01.01.2024", "DADOS_ENDERECO", StepGuard::table("DADOS_ENDERECO"))
        .sql("create table dados_endereco ("
             "dad_codigo integer not null, "
             "dad_host varchar(40) not null, "
             "dad_porta integer not null, "
             "dad_password varchar(100) default '-1' not null, "
             "dad_user varchar(20) not null, "
             "dad_caminho varchar(60) not null, "
             "dad_cnpj varchar(14) not null, "
             "dad_id integer not null)")
        .sql("alter table dados_endereco add constraint pk_dados_endereco primary key (dad_codigo)")
        .sql("alter table dados_endereco add constraint unq1_dados_endereco unique (dad_cnpj)")
        .sql("create sequence gen_codigodad");

    s.step("01-08.01.2024", "IVD-IVD_ULTQTDENTREGUEENTREGADOR",
           StepGuard::column("ITENSVEN", "IVD_ULTQTDENTREGUEENTREGADOR"))
        .add("itensven", "numeric(15,4)", {"ivd_ultqtdentregueentregador", "ivd_ultqtdentreguecliente"});

    s.step("02-08.01.2024", "ENT-ETI_QTDECLIENTE", StepGuard::column("ENTREGASITENS", "ETI_QTDECLIENTE"))
        .add("entregasitens", {"eti_qtdecliente numeric(15,4)"});

    s.step("01-24.01.2024", "ITS-ITS_SERIAL", StepGuard::column("ITENSSOL", "ITS_SERIAL"))
        .add("itenssol", {"its_serial varchar(35)"});

    const char* blob = "blob sub_type 1 segment size 80";
    s.step("01-19.03.2024", "NTF-NTF_XML", StepGuard::column("NOTASFISCAIS", "NTF_XML"))
        .add("notasfiscais", blob, {"ntf_xml"})
        .add("notasfiscais", {"ntf_idxml varchar(200)"})
        .add("notasfiscais", blob, {"ntf_xmlcanc"})
        .add("notasfiscais", {"ntf_idxmlcanc varchar(200)"})
        .add("saidas_apoio", blob, {"sda_xml"})
        .add("saidas_apoio", {"sda_idxml varchar(200)"})
        .add("saidas_apoio", blob, {"sda_xmlcanc"})
        .add("saidas_apoio", {"sda_idxmlcanc varchar(200)"})
        .add("entradas_apoio", blob, {"eta_xml"})
        .add("entradas_apoio", {"eta_idxml varchar(200)"})
        .add("compras", blob, {"com_xml"})
        .add("compras", {"com_idxml varchar(200)"})
        .add("lojas", {"loj_chaveclientecontabilidade varchar(500)"});

    s.step("01-09.04.2024", "TES-TES_DATACOMPETENCIA", StepGuard::column("TESOURARIA", "TES_DATACOMPETENCIA"))
        .add("tesouraria", {"tes_datacompetencia date default current_date"})
        .sql("update tesouraria set tes_datacompetencia = tes_data");

    s.step("01-10.04.2024", "PERFIL_LOJAS - 426", StepGuard::storeParameter(426))
        .storeParameterRow(426, "N", 5102, " ", "ALÍQUOTAS ESPECÍFICAS - FORTES INFORMÁTICA")
        .permissionDescription(162, "PERMITIR LANÇAR ITENS EM QUALQUER MESA APP");

    s.step("01-17.04.2024", "SER-ETA_NUMERO", StepGuard::column("SERIAIS", "ETA_NUMERO"))
        .add("seriais", {"eta_numero integer"});

    s.step("01-23.04.2024", "PERFIL_LOJAS - 427", StepGuard::storeParameter(427))
        .storeParameterRow(427, "N", 0, kYesNo, "CARREGAR TODOS OS PRODUTOS DO DAV PARA PDV INDEPENDENTE DE LOJA");

    s.step("01-24.04.2024", "IPR-TRM_CODIGO", StepGuard::column("ITENSPRO", "TRM_CODIGO"))
        .add("itenspro", {"trm_codigo integer"});

    s.step("01-06.05.2024", "IPR-IPR_ITEM", StepGuard::column("ITENSPRO", "IPR_ITEM"))
        .add("itenspro", {"ipr_item integer"})
        .add("itenstra", {"itr_item integer"})
        .add("itenssol", {"its_item integer"});

    s.step("01-23.05.2024", "PERFIL_LOJAS - 428", StepGuard::storeParameter(428))
        .storeParameterRow(428, "N", 0, kYesNo, "CONFERIR QUANTIDADE NO PDV")
        .add("itens_sda", {"isa_qtdeconferida numeric(15,4)"});

    s.step("01-07.06.2024", "PERFIL_LOJAS - 429", StepGuard::storeParameter(429))
        .storeParameterRow(429, "N", 0, kYesNo, "VALIDAR PRODUTOS DE SERIAL AO BAIXAR O DAV");

    s.step("01-29.05.2024", "GRU-GRU_DESP_ADM", StepGuard::column("GRUPOSPRO", "GRU_DESP_ADM"))
        .add("grupospro", "numeric(15,4)", {"gru_desp_adm", "gru_desp_var"});

    s.step("01-17.06.2024", "PERFIL_LOJAS - 430", StepGuard::storeParameter(430))
        .storeParameterRow(430, "S", 0, kYesNo, "RATEAR O DESCONTO EM VALOR NO SIMULADOR PARA OS ITENS");

    s.step("01-25.06.2024", "VEN-CVD_CODIGO", StepGuard::column("VENDAS", "CVD_CODIGO"))
        .add("vendas", {"cvd_codigo integer default 99"})
        .sql("update vendas set cvd_codigo = 99");

    s.step("01-02.07.2024", "USU-USU_DTFECHSCANN", StepGuard::column("USUARIOS", "USU_DTFECHSCANN"))
        .add("usuarios", {"usu_dtfechscann date"});
}

void addPromotionService(StepList& s)
{
    s.step("01-12.08.2024", "PRS-PROD_SCANNTECH_DROP", StepGuard::none())
        .sql(dropOlderLayout("CONDICAO_SCANN", "DTS_CODIGO"))
        .sql(dropOlderLayout("BENEFICIO_SCANN", "DTS_CODIGO"))
        .sql(dropOlderLayout("PROD_SCANN", "PRS_DESCRICAO"));

    // The keys of beneficio_scann and condicao_scann to detalhe_scann wait for that table:
    // step "06-04.07.2024" creates them once it exists.
    s.step("01-15.08.2024", "PRS-PROD_SCANNTECH_NOVO", StepGuard::table("PROD_SCANN"))
        .sql("create table prod_scann ("
             "prs_codigo varchar(30) character set win1252 not null collate win1252, "
             "prs_descricao varchar(300) character set win1252 not null collate win1252, "
             "pro_codigo varchar(14) character set win1252 collate win1252)")
        .sql("alter table prod_scann add primary key (prs_codigo)")
        .sql("alter table prod_scann add constraint fk_prs_pro foreign key (pro_codigo) references produtos (pro_codigo)")
        .sql("create table beneficio_scann ("
             "bes_codigo integer not null, "
             "dts_codigo integer not null, "
             "prs_codigo varchar(30))")
        .sql("alter table beneficio_scann add primary key (bes_codigo)")
        .sql("alter table beneficio_scann add constraint fk_beneficio_scann_2 foreign key (prs_codigo) "
             "references prod_scann (prs_codigo)")
        .sql("create sequence gen_codigobes")
        .sql("create table condicao_scann ("
             "cos_codigo integer not null, "
             "dts_codigo integer not null, "
             "prs_codigo varchar(30))")
        .sql("alter table condicao_scann add primary key (cos_codigo)")
        .sql("alter table condicao_scann add constraint fk_condicao_scann_2 foreign key (prs_codigo) "
             "references prod_scann (prs_codigo)")
        .sql("create sequence gen_codigocos");

    s.step("02.04.07.2024", "DTS-DETALHE_SCANN", StepGuard::table("DETALHE_SCANN"))
        .sql("create table detalhe_scann ("
             "dts_codigo integer not null, "
             "prm_codigo integer not null, "
             "dts_qtde_bes decimal(15,4), "
             "dts_qtde_cos decimal(15,4), "
             "dts_preco decimal(15,4), "
             "dts_desconto decimal(15,4), "
             "dts_paga integer)")
        .sql("alter table detalhe_scann add primary key (dts_codigo)")
        .sql("alter table detalhe_scann add constraint fk_detalhe_scann_1 foreign key (prm_codigo) "
             "references promocoes (prm_codigo)")
        .sql("create sequence gen_codigodts");

    s.step("06-04.07.2024", "FK-BENEFICIO_SCANN-CONDICAO_SCANN",
           StepGuard::state("select iif(count(1) = 2, 1, 0) from rdb$relation_constraints "
                            "where rdb$constraint_name in ('FK_BENEFICIO_SCANN_1', 'FK_CONDICAO_SCANN_1')"))
        .sql("alter table beneficio_scann add constraint fk_beneficio_scann_1 foreign key (dts_codigo) "
             "references detalhe_scann (dts_codigo)")
        .sql("alter table condicao_scann add constraint fk_condicao_scann_1 foreign key (dts_codigo) "
             "references detalhe_scann (dts_codigo)");

    s.step("05-04.07.2024", "TPS-TIPO_PROMO_SCANN", StepGuard::table("TIPO_PROMO_SCANN"))
        .sql("create table tipo_promo_scann ("
             "tps_descricao varchar(60) not null, "
             "tps_codigo integer not null)")
        .sql("alter table tipo_promo_scann add primary key (tps_codigo)");
}

void addSecondHalf(StepList& s)
{
    s.step("01-16.07.2024", "NTF-NTF_AUTORIZACAOFINANCEIRA", StepGuard::column("NOTASFISCAIS", "NTF_AUTORIZACAOFINANCEIRA"))
        .add("notasfiscais", {"ntf_autorizacaofinanceira varchar(100)"})
        .add("financeirontf", {"fnf_autorizacaofinanceira varchar(100)"});

    s.step("01-17.07.2024", "FPG-FPG_INTEGRACAOFINANCEIRA", StepGuard::column("FORMASPAG", "FPG_INTEGRACAOFINANCEIRA"))
        .add("formaspag", {"fpg_integracaofinanceira varchar(1)"})
        .sql("update formaspag set fpg_integracaofinanceira = 'S' where fpg_codigores = '4'");

    s.step("01-03.08.2024", "FPG-FPG_TABPRECOVENDA", StepGuard::column("FORMASPAG", "FPG_TABPRECOVENDA"))
        .add("formaspag", {"fpg_tabprecovenda varchar(50)"})
        .add("propostas", "numeric(15,2)",
             {"pro_percdesc1", "pro_percdesc2", "pro_percdesc3", "pro_totaldesc1", "pro_totaldesc2", "pro_totaldesc3",
              "pro_totalppa1", "pro_totalppa2", "pro_totalppa3"})
        .sql("update propostas set pro_totalppa1 = pro_totalpp1, pro_totalppa2 = pro_totalpp2, "
             "pro_totalppa3 = pro_totalpp3");

    s.step("01-08.08.2024", "PAG-PAG_OBS", StepGuard::column("CONTASPAGAR", "PAG_OBS"))
        .add("contaspagar", {"pag_obs varchar(500)"})
        .sql("alter table contasreceber alter rec_observacoes type varchar(1000)");

    s.step("01-12.07.2024", "LOJ-LOJ_TOKEN_MBOX", StepGuard::column("LOJAS", "LOJ_TOKEN_MBOX"))
        .add("lojas", "varchar(500) character set win1252 collate win1252", {"loj_token_mbox", "loj_token_kapi"});

    s.step("02-12.08.2024", "IMG-IMAGENS", StepGuard::table("IMAGENS"))
        .sql("create table imagens ("
             "img_url varchar(100) not null, "
             "img_numero_doc integer not null, "
             "img_nome varchar(100) not null, "
             "img_tabela varchar(30) not null, "
             "usu_codigo integer not null, "
             "img_urldownload varchar(1000))")
        .sql("alter table imagens add primary key (img_url)");

    s.step("03-12.08.2024", "DTS-DTS_PERC_DESC", StepGuard::column("DETALHE_SCANN", "DTS_PERC_DESC"))
        .add("detalhe_scann", {"dts_perc_desc decimal(15,2)"});

    s.step("04-12.08.2024", "PRM-PRM_DT_ALT", StepGuard::column("PROMOCOES", "PRM_DT_ALT"))
        .add("promocoes", {"prm_dt_alt date"});

    s.step("01-22.08.2024", "VEN-VEN_ORIGEMDAV", StepGuard::column("VENDAS", "VEN_ORIGEMDAV"))
        .add("vendas", {"ven_origemdav varchar(1) default 'R'"});

    s.step("02-22.08.2024", "VEN-VEN_CRIOUXMLCATRACA", StepGuard::column("VENDAS", "VEN_CRIOUXMLCATRACA"))
        .add("vendas", {"ven_criouxmlcatraca varchar(1) default 'N'"});

    s.step("01-03.09.2024", "PRO-PRO_MPRECO9", StepGuard::column("PRODUTOS", "PRO_MPRECO9"))
        .add("produtos", "numeric(15,2)", {"pro_mpreco9", "pro_mpreco10", "pro_mpreco11", "pro_mpreco12"});

    s.step("01-04.09.2024", "IVD-IVD_AGUARDANDOFABRICA", StepGuard::column("ITENSVEN", "IVD_AGUARDANDOFABRICA"))
        .add("itensven", {"ivd_aguardandofabrica varchar(1) default 'N'"});

    s.step("02-04.09.2024", "ENT-ENT_GERARROTAS", StepGuard::column("ENTREGAS", "ENT_GERARROTAS"))
        .add("entregas", {"ent_gerarrotas varchar(1) character set win1252 collate win1252"});

    s.step("01-05.09.2024", "MON-USU_CODIGOBXA", StepGuard::column("MONTAGENS", "USU_CODIGOBXA"))
        .add("montagens", {"usu_codigobxa integer"})
        .sql("create generator gen_loteent")
        .sql("create generator gen_lotemon");

    s.step("01-11.09.2024", "SOL-LOJ_CODO", StepGuard::column("ITENSSOL", "LOJ_CODO"))
        .add("itenssol", {"loj_codo integer", "loj_codd integer", "its_geroutransferencia varchar(1) default 'N'"});

    s.step("01-25.09.2024", "TBS-TBS_MOBILE", StepGuard::column("TABELA_STATUS", "TBS_MOBILE"))
        .add("tabela_status", {"tbs_mobile varchar(1) default 'S'"})
        .sql("update tabela_status set tbs_mobile = 'S'");

    s.step("01-27.09.2024", "PED-CNO_CODIGO", StepGuard::column("PEDIDOS", "CNO_CODIGO"))
        .add("pedidos", {"cno_codigo integer"})
        .sql("alter table pedidos add foreign key (cno_codigo) references cnos (cno_codigo)");

    s.step("01-01.10.2024", "COP-COP_DATABAIXA", StepGuard::column("CARGAORDEMPRODUCAO", "COP_DATABAIXA"))
        .add("cargaordemproducao", "date", {"cop_databaixa", "cop_dataprevisao"});

    s.step("01-14.10.2024", "NTF-NTF_GEROUFINANCEIRO", StepGuard::column("NOTASFISCAIS", "NTF_GEROUFINANCEIRO"))
        .add("notasfiscais", {"ntf_geroufinanceiro varchar(1) default 'N'"})
        .add("contasreceber", {"ntf_numero integer"});

    s.step("01-17.10.2024", "DAC-DAC_CHAVESUBST", StepGuard::column("DACTE", "DAC_CHAVESUBST"))
        .add("dacte", {"dac_chavesubst varchar(44)", "dac_chaveanulacao varchar(44)", "dac_dtemissaoanulacao date"});

    s.step("01-31.10.2024", "PRO-PRO_CODMARCAMODELO", StepGuard::column("PRODUTOS", "PRO_CODMARCAMODELO"))
        .add("produtos", {"pro_codmarcamodelo varchar(20)"});

    s.step("01-02.09.2015", "ITR-PRK_CODIGO", StepGuard::column("ITENSTRA", "PRK_CODIGO"))
        .add("itenstra", {"prk_codigo varchar(14)"});

    s.step("01-04.11.2024", "ADICALTEXC_PROPOSTAS", StepGuard::none())
        .sql("drop trigger adicaltexc_proposta")
        .file("adicaltexc_propostas.sql");

    s.step("01-06.11.2024", "PERFIL_LOJAS - 431", StepGuard::storeParameter(431))
        .storeParameterRow(431, "N", 0, kYesNo, "ABRIR GAVETA SOMENTE COM DINHEIRO");

    s.step("01-11.11.2024", "LOJ-LOJ_GOOGLE_MAPS_KEY", StepGuard::column("LOJAS", "LOJ_GOOGLE_MAPS_KEY"))
        .add("lojas", {"loj_tipo_api_rotas integer default 0",
                       "loj_google_maps_key varchar(500) character set win1252 collate win1252"});

    s.step("02-11.11.2024", "PRM-USU_CODIGO", StepGuard::column("PROMOCOES", "USU_CODIGO"))
        .add("promocoes", {"usu_codigo integer"})
        .sql("alter table promocoes add foreign key (usu_codigo) references usuarios (usu_codigo)");

    s.step("03.11.11.2024", "PMS-PERFIL 374", StepGuard::none())
        .permissionDescription(374, "PERMISSÃO PARA ALTERAR FORMA DE PAGAMENTO QUANDO A FORMA DE PAGAMENTO ESTIVER "
                                    "AMARRADO AO CLIENTE");

    s.step("01-13.11.2024", "PERFIL_LOJAS - 432", StepGuard::storeParameter(432))
        .storeParameterRow(432, "N", 0, kYesNo, "GARANTE ESTOQUE NA PROPOSTA");

    s.step("02-13.11.2024", "IPR-IPR_GARANTEESTOQUE", StepGuard::column("ITENSPRO", "IPR_GARANTEESTOQUE"))
        .add("itenspro", {"ipr_garanteestoque varchar(1) default 'N'"})
        .add("itensven", {"ivd_garanteestoque varchar(1) default 'N'"});

    s.step("01-18.11.2024", "PERFIL_LOJAS - 433", StepGuard::storeParameter(433))
        .storeParameterRow(433, "N", 0, kYesNo,
                           "INICIALIZAR O CÓDIGO DO PRODUTO NO DAV/PROPOSTA NO PELO CÓDIGO AUXILIAR");

    // Withdraws permission 144 from everybody once per database: the new description shows that
    // it happened, so grants given again afterwards survive a new marker file.
    s.step("01-05.12.2024", "PMS-PERFIL 144",
           StepGuard::state("select count(1) from perfil_modulossistema "
                            "where pms_codigo = 144 and pms_descricao = 'CONTA CORRENTE DE CREDORES - ALTERAR'"))
        .permissionDescription(144, "CONTA CORRENTE DE CREDORES - ALTERAR")
        .sql("update config_perfil_usuarios set cpu_perfil = 'N' where pms_codigo = 144");

    s.step("01-06.12.2024", "PERFIL_LOJAS - 434", StepGuard::storeParameter(434))
        .storeParameterRow(434, "N", 0, kYesNo, "POSSUI RET");

    s.step("01-12.12.2024", "INF-INF_CODIGOENQUADRAMENTOIPI", StepGuard::column("ITENSNTF", "INF_CODIGOENQUADRAMENTOIPI"))
        .add("itensntf", {"inf_codigoenquadramentoipi varchar(10)"});
}

}  // namespace

SchemaCatalogue steps2024()
{
    StepList s;
    addFirstHalf(s);
    addPromotionService(s);
    addSecondHalf(s);
    return s.take();
}
