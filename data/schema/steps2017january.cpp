// Catalogue steps of late January to June 2017, in running order.
#include "data/schema/catalogue.h"
#include "data/schema/steplist.h"

namespace {

void addFebruaryAndMarch(StepList& s)
{
    s.step("01-27.01.2017", "PERFIL_LOJAS - 296", StepGuard::storeParameter(296))
        .storeParameterRow(296, nullptr, 1, "1..12", "TABELA DE PREÇOS CONSIDERADA A VISTA");

    s.step("01-29.01.2017", "INS-INS_FATORCONVERSAO", StepGuard::column("INSUMOS", "INS_FATORCONVERSAO"))
        .add("insumos", {"ins_fatorconversao numeric(15,2)"});

    s.step("01-31.01.2017", "USU-PRE_CODIGO", StepGuard::column("USUARIOS", "PRE_CODIGO"))
        .add("usuarios", {"pre_codigo integer"});

    s.step("02-31.01.2017", "MDS-PERFIL 317", StepGuard::userPermission(317))
        .userPermission(317, 2, "N", "S-SIM|N-NÃO", "USO DO APLICATIVO MOVEL(APP) PARA COBRANÇA");

    s.step("01-02.02.2017", "CAL-CAL_OUTRASINFO", StepGuard::column("CALLCENTER", "CAL_OUTRASINFO"))
        .add("callcenter", {"cal_outrasinfo blob sub_type 1 segment size 80"});

    // Sent whenever its marker is missing, except where the column is already as wide or wider
    // (a later step widens it to 1000, which this one could not shrink back).
    s.step("01-06.02.2017", "ALTERAR CAMPO REC_OBSERVACOES DE 100 PARA 600",
           StepGuard::state("select count(1) from rdb$relation_fields rf "
                            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                            "where rf.rdb$relation_name = 'CONTASRECEBER' and rf.rdb$field_name = 'REC_OBSERVACOES' "
                            "and f.rdb$character_length >= 600"))
        .sql("alter table contasreceber alter rec_observacoes type varchar(600)");

    s.step("01-08.02.2017", "PRP-IPR_TABELAPRECO-VEN-IVD_TABELAPRECO", StepGuard::column("ITENSPRO", "IPR_TABELAPRECO"))
        .add("itensven", {"ivd_tabelapreco varchar(2) default '1'"})
        .add("itenspro", {"ipr_tabelapreco varchar(2) default '1'"});

    s.step("01-11.02.2017", "PRO-PRO_ICMSSTENT_INTERNA", StepGuard::column("PRODUTOS", "PRO_ICMSSTENT_INTERNA"))
        .add("produtos", {"pro_icmsstent_interna numeric(15,2)"});

    s.step("02-11.02.2017", "PERFIL_LOJAS - 297", StepGuard::storeParameter(297))
        .storeParameter(297, "N", "S-SIM|NÃO",
                        "ALTERAR TABELA DE PREÇOS DE VENDAS E PERCENTUAIS DE LUCRO NA INTEGRADA ÇÃO DO XML");

    s.step("01-18.02.2017", "MDS-PERFIL 318", StepGuard::userPermission(318))
        .userPermission(318, 14, "N", "S-SIM|N-NÃO", "COMANDOS DE AJUSTES FISCAIS");

    s.step("01-22.02.2017", "VEN-VCO_LOTE", StepGuard::column("VENDAS_CONSIGNADAS", "VCO_LOTE"))
        .add("vendas_consignadas", {"vco_lote integer"});

    s.step("01-23.02.2017", "CONTROLEDEMANDAS-CDE_STATUS_CDE_DESCRICAOSOLICITADA",
           StepGuard::column("CONTROLEDEMANDAS", "CDE_STATUS"))
        .add("controledemandas", {"cde_descricaosolicitada blob sub_type 1 segment size 80",
                                  "cde_status varchar(1) default '1'"})
        .sql("alter table controledemandasitens drop usu_codigo");

    s.step("01-07.03.2017", "VENDAS-VEN_CCP_CORRETOR", StepGuard::column("VENDAS", "VEN_CCP_CORRETOR"))
        .add("vendas", {"ven_ccp_corretor varchar(1) default 'N'"})
        .sql("update vendas set ven_ccp_corretor = 'N'");

    s.step("01-13.03.2017", "RECEBER-REC_MESREF", StepGuard::column("CONTASRECEBER", "REC_MESREF"))
        .add("contasreceber", {"rec_mesref varchar(7)"});

    s.step("02-13.03.2017", "TABELA DACTEVEICULOS", StepGuard::table("DACTEVEICULOS"))
        .sql("create table dacteveiculos ("
             "dac_numero integer not null, "
             "vei_placa varchar(8) not null)")
        .sql("alter table dacteveiculos add primary key (dac_numero, vei_placa)")
        .sql("alter table dacteveiculos add foreign key (dac_numero) references dacte (dac_numero)")
        .sql("alter table dacteveiculos add foreign key (vei_placa) references veiculos (vei_placa)");

    s.step("01-23.03.2017", "PERFIL_LOJAS - 298", StepGuard::storeParameter(298))
        .storeParameter(298, "N", "1..99999", "CÓDIGO CONTÁBIL DO SERVIÇO DE TRANSPORTE PARA INTEGRAÇÃO DO XML");

    s.step("02-23.03.2017", "ALTERAR CAMPO PRO_APLICACAO DE 100 PARA 200", StepGuard::none())
        .sql("alter table produtos alter pro_aplicacao type varchar(200)");

    s.step("01-28.03.2017", "SAIDAS_APOIO-SDA_CHAVECANC-SDA_FORMAEMISSAO", StepGuard::column("SAIDAS_APOIO", "SDA_CHAVECANC"))
        .add("saidas_apoio", {"sda_chavecanc varchar(44)", "sda_formaemissao varchar(1) default '0'"});

    s.step("01-29.03.2017", "CENTROS-CEN_DESTINOFINANCEIRO", StepGuard::column("CENTROS", "CEN_DESTINOFINANCEIRO"))
        .add("centros", {"cen_destinofinanceiro varchar(1)"});

    s.step("01-31.03.2017", "ALTERAÇÃO PERFIL 227 LOJAS", StepGuard::none())
        .sql("update perfil_lojas set "
             "pfl_descricao = 'MODELO DE PREÇO A  SER CARREGADO PARA  FATURAMENTO', "
             "pfl_definicoes = '1-VALOR FINAL DAV|2-VALOR FINAL PDA|3-VALOR INTERMEDIÁRIO NO DAV' "
             "where pfl_codigo = 227");
}

void addAprilAndMay(StepList& s)
{
    s.step("01-04.04.2017", "PRODUTOS-FARMACIA POPULAR", StepGuard::column("PRODUTOS", "TCF_CODIGO"))
        .add("produtos", {"tcf_codigo integer", "pro_farmapopular varchar(1) default 'N'",
                          "pro_unidfarmapopular numeric(15,2)", "pro_precofarmapopular numeric(15,4)"});

    s.step("01-05.04.2017", "PERFIL_LOJAS - 299", StepGuard::storeParameter(299))
        .storeParameterRow(299, "N", 6102, nullptr, "PADRÃO NATUREZA OPERAÇÃO COM VENDA PARA FORA DO ESTADO - SAIDAS");

    s.step("01-07.04.2017", "VEN-VEN_OBS ALTERADO TAMANHO DE 400-800", StepGuard::none())
        .sql("alter table vendas alter ven_obs type varchar(900)");

    s.step("01-10.04.2017", "FINANCEIROSDA-FIN_NSU", StepGuard::column("FINANCEIROSDA", "FIN_NSU"))
        .add("financeirosda", {"fin_nsu varchar(40)"});

    s.step("01-12.04.2017", "PERFIL_LOJAS - 300", StepGuard::storeParameter(300))
        .storeParameterRow(300, "N", 0, nullptr, "OBRIGATORIEDADE DO NÚMERO DE AUTORIZAÇÃO DO P.O.S. NO PDV");

    s.step("01-16.04.2017", "VENDAS-CAMPOS FARMACIA-POPULAR", StepGuard::column("VENDAS", "VEN_CRM"))
        .add("vendas", {"ven_crm varchar(10)", "ven_numautorizacao varchar(30)", "ven_ufcrm varchar(2)",
                        "ven_datareceita date"})
        .add("itensven", "numeric(15,2)",
             {"ivd_qtdeautorizada", "ivd_qtdeapresentada", "ivd_qtdediaria", "ivd_totalms", "ivd_totalpac"})
        .add("funcionarios", {"fun_loginfp varchar(30) collate win_ptbr", "fun_senhafp varchar(20) collate win_ptbr"})
        .add("lojas", {"loj_loginfp varchar(30) collate win_ptbr", "loj_senhafp varchar(20) collate win_ptbr",
                       "loj_responsavelfp varchar(40) collate win_ptbr", "loj_cnpjfp varchar(14) collate win_ptbr",
                       "loj_ambientefp varchar(1)"});

    // The sales already there were sent to the cash register the old way.
    s.step("01-19.04.2017", "VENDAS-VEN_ENVIARCAIXA", StepGuard::column("VENDAS", "VEN_ENVIARCAIXA"))
        .add("vendas", {"ven_enviarcaixa varchar(1) default 'N'"})
        .sql("update vendas set ven_enviarcaixa = 'S'");

    s.step("01-25.04.2017", "PERFIL_LOJAS - 301", StepGuard::storeParameter(301))
        .storeParameterRow(301, "H", 0, nullptr, "AMBIENTE FARMÁCIA POPULAR");

    s.step("02-25.04.2017", "PERFIL_LOJAS - 302", StepGuard::storeParameter(302))
        .storeParameterRow(302, "N", 0, nullptr, "ENVIO DE VENDA PARA FINALIZAÇÃO NO CAIXA");

    s.step("01-28.04.2017", "PERFIL_LOJAS - 303", StepGuard::storeParameter(303))
        .storeParameterRow(303, "N", 0, nullptr, "OBRIGAR DIGITAÇÃO DAS NATURALIDADE E NACIONALIDADE DE CLIENTES");

    s.step("01-29.04.2017", "PERFIL_LOJAS - 304", StepGuard::storeParameter(304))
        .storeParameterRow(304, nullptr, 1, nullptr, "SERIE DA NOTA FISCAL ELETRÔNICA - NFE");

    s.step("01-02.05.2017", "MAQUINETAS-MAQ_CODIGOADQUIRENTE", StepGuard::column("MAQUINETAS", "MAQ_CODIGOADQUIRENTE"))
        .add("maquinetas", {"maq_codigoadquirente varchar(20)"});

    s.step("01-04.05.2017", "PEDIDOS-PED_DATAENTREGA-PED_DATAFATURA", StepGuard::column("PEDIDOS", "PED_DATAFATURA"))
        .add("pedidos", {"ped_dataentrega date", "ped_datafatura date"});

    s.step("01-12.05.2017", "LOJAS-LOJ_COD_IDENT_SEFAZ", StepGuard::column("LOJAS", "LOJ_COD_IDENT_SEFAZ"))
        .add("lojas", {"loj_cod_ident_sefaz varchar(50)", "loj_chaverequisicao varchar(50)"});

    s.step("01-19.05.2017", "FINANCEIROSDA-CAMPOS MFE", StepGuard::column("FINANCEIROSDA", "MAQ_CODIGO"))
        .add("financeirosda", {"maq_codigo integer", "fin_idpagamento integer", "fin_codigoautorizacao varchar(40)",
                               "fin_bin varchar(10)", "fin_donocartao varchar(60)", "fin_dataexpiracao varchar(10)",
                               "fin_qtdparcelas integer", "fin_ultimosquatrodigitos varchar(4)",
                               "fin_enviopagamento varchar(1) default 'S'", "fin_idrespostafiscal integer",
                               "fin_nossoidpagamento integer"})
        .add("tefsda", {"tef_codigoautorizacao varchar(40)", "tef_bin varchar(10)", "tef_donocartao varchar(60)",
                        "tef_dataexpiracao varchar(10)", "tef_ultimosquatrodigitos varchar(4)"});

    s.step("02-19.05.2017", "PERFIL_LOJAS - 305", StepGuard::storeParameter(305))
        .storeParameterRow(305, nullptr, 1, nullptr, "QUANTIDADE DE VIAS DO COMPROVANTE DE VENDA");

    s.step("03-19.05.2017", "PERFIL_LOJAS - 306", StepGuard::storeParameter(306))
        .storeParameterRow(306, "N", 0, nullptr, "LOJA DE EXCEÇÃO PARA  ATUALIZAÇÃO DE PREÇOS NOS SIMILARES");

    s.step("01-25.05.2017", "PERFIL_LOJAS - 307", StepGuard::storeParameter(307))
        .storeParameterRow(307, "3", 0, "1-PENDENTE|2-BAIXADO|3-PENDENTE-BAIXADO",
                           "GERA NOTA FISCAL DEPENDO DA SITUAÇÃO DO DAV");

    s.step("01-29.05.2017", "TABELA MODELOS_BOLETOS_COBRANCAS", StepGuard::table("MODELOS_BOLETOS_COBRANCAS"))
        .sql("create generator gen_numerombc")
        .sql("create table modelos_boletos_cobrancas ("
             "mbc_numero integer not null, "
             "mbc_descricao varchar(100) not null, "
             "loj_codigo integer not null, "
             "usu_codigo integer not null, "
             "mbc_conta varchar(12) not null, "
             "mbc_digitoconta varchar(1) not null, "
             "mbc_agencia varchar(12), "
             "mbc_digitoagencia varchar(1) not null, "
             "mbc_numbanco varchar(4) not null, "
             "mbc_nomebanco varchar(40), "
             "mbc_codigocedente varchar(20), "
             "mbc_especiedoc varchar(3), "
             "mbc_especiemoeda varchar(1), "
             "mbc_aceite varchar(1) default 'S', "
             "mbc_percjuros numeric(15,2), "
             "mbc_percmulta numeric(15,2), "
             "mbc_variacaocarteira varchar(5), "
             "mbc_tipocobranca integer, "
             "mbc_tipocarteira integer, "
             "mbc_responsavelemissao varchar(1), "
             "mbc_componente varchar(1), "
             "mbc_mensagemlocalpagamento varchar(200), "
             "mbc_mensagemdemonstrativo varchar(200), "
             "mbc_situacao varchar(1) default 'A' not null, "
             "mbc_mensagemprotesto varchar(1) default 'S', "
             "mbc_qtddiasprotesto integer, "
             "mbc_modeloboleto integer, "
             "mbc_convenio varchar(20) collate win_ptbr, "
             "mbc_digitonumbanco varchar(1) collate win_ptbr, "
             "mbc_codigoinstrucao1 varchar(3), "
             "mbc_codigoinstrucao2 varchar(3), "
             "mbc_mensageminstrucao varchar(200), "
             "mbc_modeloremessa varchar(1))")
        .sql("alter table modelos_boletos_cobrancas add primary key (mbc_numero)")
        .sql("alter table modelos_boletos_cobrancas add foreign key (usu_codigo) references usuarios (usu_codigo)")
        .sql("alter table modelos_boletos_cobrancas add foreign key (loj_codigo) references lojas (loj_codigo) "
             "on delete cascade");

    s.step("02-29.05.2017", "CRE-OIC_CODIGO-BAC-BCI_CODIGO", StepGuard::column("CREDORES", "OCI_CODIGO"))
        .add("credores", {"oci_codigo integer"})
        .add("bandeiras_cartoes", {"bci_codigo integer"});
}

void addJune(StepList& s)
{
    s.step("01-01.06.2017", "MBC-MBC_CARTEIRA", StepGuard::column("MODELOS_BOLETOS_COBRANCAS", "MBC_CARTEIRA"))
        .add("modelos_boletos_cobrancas", {"mbc_carteira varchar(10)"});

    s.step("01-02.06.2017", "ACE-ACE_HORABAIXA", StepGuard::column("ACERTOS", "ACE_HORABAIXA"))
        .add("acertos", {"ace_horabaixa time"})
        .sql("update acertos set ace_databaixa = current_date where sit_codigo in (2, 3) and ace_databaixa is null")
        .sql("update acertos set ace_horabaixa = current_time where sit_codigo in (2, 3)");
    for (int n = 31; n <= 40; ++n)
        s.sql(QStringLiteral("create generator gen_numdav%1").arg(n));

    s.step("01-04.06.2017", "VEN-VEN_TOTALMS", StepGuard::column("VENDAS", "VEN_TOTALMS"))
        .add("vendas", {"ven_totalms numeric(15,2)"});

    s.step("01-06.06.2017", "ICP-PED_NUMERO", StepGuard::column("ITENSCOM", "PED_NUMERO"))
        .add("itenscom", {"ped_numero integer"})
        .sql("update itenscom icp set icp.ped_numero = "
             "(select com.ped_numero from compras com where com.com_numero = icp.com_numero) "
             "where coalesce(icp.ped_numero, 0) = 0 and exists "
             "(select 1 from compras com where com.com_numero = icp.com_numero and com.ped_numero > 0)");

    s.step("01-07.06.2017", "NAF-NAF_IMPOSTO", StepGuard::column("NATUREZASFISCAIS", "NAF_IMPOSTO"))
        .add("naturezasfiscais", {"naf_imposto varchar(2)"});

    s.step("02-07.06.2017", "SDA-CSD_CODIGO", StepGuard::column("SAIDAS_APOIO", "CSD_CODIGO"))
        .add("saidas_apoio", {"csd_codigo integer default 0"})
        .sql("update saidas_apoio set csd_codigo = case when sit_codigo in (1, 2) then 0 else 2 end");

    s.step("01-12.06.2017", "PRO-PRO_USOCONTINUO", StepGuard::column("PRODUTOS", "PRO_USOCONTINUO"))
        .add("produtos", {"pro_usocontinuo varchar(1) default 'S'"})
        .sql("update produtos set pro_usocontinuo = 'S'");

    s.step("02-12.06.2017", "CRE-CEN_CODIGO", StepGuard::column("CREDORES", "CEN_CODIGO"))
        .add("credores", {"cen_codigo integer"});

    s.step("01-16.06.2017", "TABELA REGRAS_PROMOCOES", StepGuard::table("REGRAS_PROMOCOES"))
        .sql("create generator gen_numerorpr")
        .sql("create generator gen_numerorpi")
        .sql("create table regras_promocoes ("
             "rpr_numero integer not null, "
             "rpr_data date, "
             "rpr_hora time, "
             "rpr_descricao varchar(100) collate win_ptbr, "
             "loj_codigo integer, "
             "usu_codigo integer, "
             "rpr_inicioval date, "
             "rpr_fimval date, "
             "rpr_situacao char(1) default 'A' collate win_ptbr)")
        .sql("alter table regras_promocoes add primary key (rpr_numero)")
        .sql("alter table regras_promocoes add foreign key (loj_codigo) references lojas (loj_codigo)")
        .sql("alter table regras_promocoes add foreign key (usu_codigo) references usuarios (usu_codigo)")
        .sql("create table regras_promocoesitens ("
             "rpr_numero integer not null, "
             "rpi_numero integer not null, "
             "set_codigo integer, "
             "lin_codigo integer, "
             "sec_codigo integer, "
             "gru_codigo integer, "
             "pro_codigo varchar(14), "
             "rpi_desconto numeric(15,2), "
             "rpi_compara numeric(15,2), "
             "rpi_tipodesconto varchar(1) default '2')")
        .sql("alter table regras_promocoesitens add primary key (rpr_numero, rpi_numero)")
        .sql("alter table regras_promocoesitens add foreign key (rpr_numero) references regras_promocoes (rpr_numero)")
        .sql("alter table regras_promocoesitens add foreign key (pro_codigo) references produtos (pro_codigo)")
        .sql("alter table regras_promocoesitens add foreign key (set_codigo) references setores (set_codigo)")
        .sql("alter table regras_promocoesitens add foreign key (lin_codigo) references linhas (lin_codigo)")
        .sql("alter table regras_promocoesitens add foreign key (sec_codigo) references seccao (sec_codigo)")
        .sql("alter table regras_promocoesitens add foreign key (gru_codigo) references grupospro (gru_codigo)");
}

}  // namespace

SchemaCatalogue stepsLateJanuary2017()
{
    StepList s;
    addFebruaryAndMarch(s);
    addAprilAndMay(s);
    addJune(s);
    return s.take();
}
