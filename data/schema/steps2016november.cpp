// Catalogue steps of November 2016 to January 2017, in running order.
#include "data/schema/catalogue.h"
#include "data/schema/steplist.h"

namespace {

void addPeriodClosingAndDiscounts(StepList& s)
{
    s.step("01-10.11.2016", "LOJ_DESONFOLHA_PRO_PERCPAUTAST_COJ_FANTASIA", StepGuard::column("LOJAS", "LOJ_DESONFOLHA"))
        .add("lojas", {"loj_desonfolha numeric(15,2)"})
        .add("produtos", {"pro_percpautast numeric(15,2)"})
        .add("conjuges", {"coj_fantasia varchar(40)"});

    s.step("01-11.11.2016", "MNE_DATASAIDA", StepGuard::column("MANIFESTOSELETRONICOS", "MNE_DATASAIDA"))
        .add("MANIFESTOSELETRONICOS", {"mne_datasaida date", "mne_horasaida time"});

    s.step("02-11.11.2016", "NTF_ICMSSN", StepGuard::column("NOTASFISCAIS", "NTF_ICMSSN"))
        .add("notasfiscais", {"ntf_icmssn varchar(1) default 'S'"});

    s.step("01-12.11.2016", "PCC_CODIGODVP_PCC_CODIGOCDP", StepGuard::column("CONTASRECEBER", "PCC_CODIGODVP"))
        .add("contasreceber", "varchar(30)", {"pcc_codigodvp", "pcc_codigocdp"})
        .sql("alter table contasreceber add foreign key (pcc_codigodvp) references planocontascontabil (pcc_codigo)")
        .sql("alter table contasreceber add foreign key (pcc_codigocdp) references planocontascontabil (pcc_codigo)");

    s.step("01-13.11.2016", "PERFIL_LOJAS - 290 - PERFIL USUARIOS - 296", StepGuard::storeParameter(290))
        .storeParameter(290, "N", "S-SIM|N-NAO",
                        "ENCERRAMENTOS DE PERÍODOS ( FISCAIS, CONTRIBUÍÇÕES, CONTABIL E FOLHA PAG )")
        .userPermission(296, 2, "N", "S-SIM|N-NÃO",
                        "ENCERRAMENTOS DE PERÍODOS ( FISCAIS, CONTRIBUÍÇÕES, CONTABIL E FOLHA PAG )");

    s.step("02-13.11.2016", "TABELA ENCERRAR_PERIODOS", StepGuard::table("ENCERRAR_PERIODOS"))
        .sql("create table encerrar_periodos ("
             "ecp_numero integer not null, "
             "loj_codigo integer not null, "
             "ecp_anomes integer not null, "
             "ecp_modulo integer not null, "
             "ecp_data date default current_date, "
             "ecp_hora time default current_time, "
             "usu_codigo integer not null, "
             "primary key (loj_codigo, ecp_numero))")
        .sql("alter table encerrar_periodos add foreign key (loj_codigo) references lojas (loj_codigo)")
        .sql("alter table encerrar_periodos add foreign key (usu_codigo) references usuarios (usu_codigo)")
        .sql("create generator gen_numeroecp");

    s.step("03-13.11.2016", "PERFIL USUARIOS - 295", StepGuard::userPermission(295))
        .userPermission(295, 2, "2", "1 - STAND ALONE -  APLICATIVO INDEPENDENTE | 2 - EM REDE - INTEGRADO COM O SERVIDOR",
                        "APLICATIVO MÓVEL (APP)");

    s.step("01-16.11.2016", "NTF_NUMLOTENF", StepGuard::column("NOTASFISCAIS", "NTF_NUMLOTENF"))
        .add("notasfiscais", {"ntf_numlotenf integer"});

    s.step("04-17.11.2016", "NTF_INDPRESENCA", StepGuard::column("NOTASFISCAIS", "NTF_INDPRESENCA"))
        .add("notasfiscais", {"ntf_indpresenca varchar(1) default '1'"})
        .sql("update notasfiscais set ntf_indpresenca = '1'");

    s.step("05-17.11.2016", "TABELA CONTROLE_DESCONTOS", StepGuard::table("CONTROLE_DESCONTOS"))
        .sql("create generator gen_numeroctd")
        .sql("create table controle_descontos ("
             "loj_codigo integer not null, "
             "ctd_numero integer not null, "
             "fun_codigo integer, "
             "ctd_anomes integer not null, "
             "ctd_data date default current_date, "
             "ctd_hora time default current_time, "
             "usu_codigo integer not null, "
             "ctd_valorestipulado numeric(15,2), "
             "ctd_valorefetivado numeric(15,2), "
             "primary key (loj_codigo, ctd_numero))")
        .sql("alter table controle_descontos add foreign key (loj_codigo) references lojas (loj_codigo)")
        .sql("alter table controle_descontos add foreign key (usu_codigo) references usuarios (usu_codigo)")
        .sql("alter table controle_descontos add foreign key (fun_codigo) references funcionarios (fun_codigo)");

    s.step("01-17.11.2016", "NTF_SELLOTE", StepGuard::column("NOTASFISCAIS", "NTF_SELLOTE"))
        .add("notasfiscais", {"ntf_sellote varchar(1) default 'S'"})
        .sql("update notasfiscais set ntf_sellote = 'S'");

    // Permission 296 again, as the step always sent it: refused where step 01-13.11.2016 inserted it.
    s.step("01-19.11.2016", "PERFIL USUARIOS - 297", StepGuard::userPermission(297))
        .userPermission(296, 2, "N", "S - SIM | N - NÃO",
                        "ENCERRAMENTOS DE PERÍODOS ( FISCAIS, CONTRIBUÍÇÕES, CONTABIL E FOLHA PAG )")
        .userPermission(297, 2, "N", "S - SIM | N - NÃO", "CONFIGURAÇÃO FISCAL LIVRE");

    s.step("01-21.11.2016", "PERFIL_LOJAS - 291-292", StepGuard::storeParameter(291))
        .storeParameter(291, "1", "1-CABEÇALHO|2-RODAPÉ", "CONFIGURAÇÕES FINANCEIRA NA FORMA DE PAGAMENTO")
        .storeParameter(292, "N", "S-SIM|N-NÃO", "PADRÃO AO INICIAR O BOLETO NO CADASTRO DE CLIENTES");

    s.step("02-21.11.2016", "TABELA_FORMASPAGITENSFINANCEIRO", StepGuard::table("FORMASPAGITENSFINANCEIRO"))
        .sql("create table formaspagitensfinanceiro ("
             "fpg_codigo integer not null, "
             "loj_codigo integer not null, "
             "fif_taxaadministrativa numeric(15,2), "
             "fif_descfinanceiro numeric(15,2), "
             "fif_acrescfinanceiro numeric(15,2), "
             "fif_descontodebaixa numeric(15,2), "
             "primary key (loj_codigo, fpg_codigo))")
        .sql("alter table formaspagitensfinanceiro add foreign key (loj_codigo) references lojas (loj_codigo)");

    s.step("01-25.11.2016", "FCT_CODIGO", StepGuard::column("FUNCIONARIOS", "FCT_CODIGO"))
        .add("funcionarios", {"fct_codigo integer"})
        .sql("alter table funcionarios add foreign key (fct_codigo) references func_categorias (fct_codigo)");

    s.step("01-26.11.2016", "VEI_PROPRIETARIO_CPFCNPJ-VEI_PROPRIETARIO_UF-VEI_PROPRIETARIO_IE-VEI_PROPRIETARIO_RNTRC",
           StepGuard::column("VEICULOS", "VEI_PROPRIETARIO_CPFCNPJ"))
        .add("veiculos", {"vei_proprietario_cpfcnpj varchar(14)", "vei_proprietario_uf varchar(2)",
                          "vei_proprietario_ie varchar(30)", "vei_proprietario_rntrc varchar(20)"});

    s.step("01-02.12.2016", "PERFIL USUARIOS - 298", StepGuard::userPermission(298))
        .userPermission(298, 12, "N", "S - SIM | N - NÃO", "ENTRADA E SAÍDA DE PESAGEM");

    s.step("02-02.12.2016", "PERFIL USUARIOS - 299-300", StepGuard::userPermission(299))
        .userPermission(299, 12, "N", "S - SIM | N - NÃO", "ENTRADA E SAÍDA DE PESAGEM - CANCELAR")
        .userPermission(300, 12, "N", "S - SIM | N - NÃO", "ENTRADA E SAÍDA DE PESAGEM - TORNAR PENDENTE");
}

void addDecemberColumns(StepList& s)
{
    s.step("01-04.12.2016", "CRE_TITULAR_CPFCNPJ", StepGuard::column("CREDORES", "CRE_TITULAR_CPFCNPJ"))
        .add("credores", {"cre_titular_cpfcnpj varchar(14)"});

    s.step("01-07.12.2016", "CLI_PERC_DIFER-INF_VRICMS_OPER-INF_PERC_DIFER-INF_VRICMS_DIFER",
           StepGuard::column("CLIENTES", "CLI_PERC_DIFER"))
        .add("clientes", {"cli_perc_difer numeric(15,2)"})
        .add("itensntf", "numeric(15,2)", {"inf_vricms_oper", "inf_perc_difer", "inf_vricms_difer"});

    s.step("01-10.12.2016", "PAR_CODIGO", StepGuard::column("FORMASPAG", "PAR_CODIGO"))
        .add("formaspag", {"par_codigo integer"});

    s.step("02-10.12.2016", "IPE_PERC_DIFER", StepGuard::column("ENTRADASPESAGEMITENS", "IPE_PERC_DIFER"))
        .add("entradaspesagemitens", {"ipe_perc_difer numeric(15,2)"});

    s.step("01-13.12.2016", "PRO_MPRECO5..8", StepGuard::column("PRODUTOS", "PRO_MPRECO5"))
        .add("produtos", "numeric(15,2)", {"pro_mpreco5", "pro_mpreco6", "pro_mpreco7", "pro_mpreco8"});

    s.step("01-15.12.2016", "REC_LOC_NA_VISITA", StepGuard::column("CONTASRECEBER", "REC_LOC_NA_VISITA"))
        .add("contasreceber", {"rec_loc_na_visita varchar(1)"});

    s.step("01-25.12.2016", "REC_DATATRANSF", StepGuard::column("CONTASRECEBER", "REC_DATATRANSF"))
        .add("contasreceber", {"cli_codigoant integer", "rec_datatransf date", "rec_horatransf time",
                               "usu_codigotransf integer"});

    s.step("01-27.12.2016", "ODF_CODIGO", StepGuard::column("ITENSMNE", "ODF_CODIGO"))
        .add("eventosmanifestacao", {"ema_dataevento date"})
        .sql("update eventosmanifestacao set ema_dataevento = ema_data")
        .add("itensmne", {"ime_chave varchar(44)", "mun_codigo integer"})
        .sql("alter table itensmne add foreign key (mun_codigo) references municipios (mun_codigo)")
        .add("itensmne", {"odf_codigo varchar(1)", "ime_pesobruto numeric(15,2)", "ime_totalcarga numeric(15,2)",
                          "ime_numorig integer", "tuc_codigo varchar(1)", "tut_codigo varchar(1)",
                          "ime_ident_unid_carga varchar(20)", "ime_ident_unid_transporte varchar(20)",
                          "ime_lacre_unid_transporte varchar(20)", "ime_lacre_unid_carga varchar(20)",
                          "ime_indreentrega varchar(1) default 'N'"})
        .sql("update itensmne ime set "
             "ime.ime_indreentrega = 'N', "
             "ime.ime_numorig = ime.ntf_numero, "
             "ime.odf_codigo = '1', "
             "ime.ime_chave = (select ntf.ntf_chave from notasfiscais ntf where ntf.ntf_numero = ime.ntf_numero), "
             "ime.mun_codigo = (select cli.mun_codigo from notasfiscais ntf "
             "join clientes cli on cli.cli_codigo = ntf.cli_codigo where ntf.ntf_numero = ime.ntf_numero), "
             "ime.ime_pesobruto = (select ntf.ntf_pesobruto from notasfiscais ntf where ntf.ntf_numero = ime.ntf_numero), "
             "ime.ime_totalcarga = (select ntf.ntf_total + coalesce(ntf.ntf_vripi, 0) + coalesce(ntf.ntf_vroutras, 0) "
             "+ coalesce(ntf.ntf_vrseguro, 0) + coalesce(ntf.ntf_vrfretenf, 0) + coalesce(ntf.ntf_vricmssubst, 0) "
             "- coalesce(ntf.ntf_totaldesc, 0) from notasfiscais ntf where ntf.ntf_numero = ime.ntf_numero)")
        .sql("alter table itensmne drop ntf_numero")
        .sql("alter table itensmne drop ime_retorno");

    s.step("01-28.12.2016", "CSD_CODIGO", StepGuard::column("ENTRADAS_APOIO", "CSD_CODIGO"))
        .add("entradas_apoio", {"csd_codigo integer"})
        .sql("update entradas_apoio set csd_codigo = 0");

    s.step("01-29.12.2016", "PERFIL USUARIOS - 301..305", StepGuard::userPermission(301))
        .module(33, "CONHECIMENTO DE TRANSPORTES ELETRÔNICO(CTE)")
        .userPermission(301, 33, "N", "S - SIM | N - NÃO", "CONHECIMENTO DE TRANSPORTES ELETRÔNICO(CTE) - ACESSAR")
        .userPermission(302, 33, "N", "S - SIM | N - NÃO", "CONHECIMENTO DE TRANSPORTES ELETRÔNICO(CTE) - INCLUIR")
        .userPermission(303, 33, "N", "S - SIM | N - NÃO", "CONHECIMENTO DE TRANSPORTES ELETRÔNICO(CTE) - ALTERAR")
        .userPermission(304, 33, "N", "S - SIM | N - NÃO", "CONHECIMENTO DE TRANSPORTES ELETRÔNICO(CTE) - EXCLUIR")
        .userPermission(305, 33, "N", "S - SIM | N - NÃO", "CONHECIMENTO DE TRANSPORTES ELETRÔNICO(CTE) - CANCELAR");
}

void addTransportDocument(StepList& s)
{
    s.step("01-02.01.2017", "TABELA DACTE", StepGuard::table("DACTE"))
        .sql("create table dacte ("
             "dac_numero integer not null, "
             "dac_numcte integer, "
             "rem_codigo integer, "
             "des_codigo integer, "
             "tom_codigo integer, "
             "exp_codigo integer, "
             "rec_codigo integer, "
             "seg_codigo integer, "
             "sit_codigo integer not null, "
             "loj_codigo integer not null, "
             "usu_codigo integer not null, "
             "naf_cfop integer default 5353 not null, "
             "dac_tipocte varchar(1) default '1' not null collate win_ptbr, "
             "dac_tiposervico varchar(1) default '1' not null collate win_ptbr, "
             "dac_tipoemissao varchar(1) default '1' not null collate win_ptbr, "
             "dac_processoemissao varchar(1) default '0' not null collate win_ptbr, "
             "dac_modelocarga varchar(1) default '1', "
             "dac_formapag varchar(1) default '1', "
             "dac_data date default current_date not null, "
             "dac_dataemissao date, "
             "dac_produtopredominante varchar(50) collate win_ptbr, "
             "dac_outrascaracproduto varchar(50) collate win_ptbr, "
             "dac_totalservicos numeric(15,4), "
             "dac_totalareceber numeric(15,4), "
             "dac_chave varchar(44) collate win_ptbr, "
             "dac_datasaida date, "
             "dac_horasaida time, "
             "dac_pesobasecalculo numeric(15,4), "
             "dac_observacoes blob sub_type 1 segment size 80, "
             "dac_previsaoentrega date, "
             "vei_placa varchar(8), "
             "dac_ciot varchar(20), "
             "pre_codigo integer, "
             "dac_lotacao varchar(1) default 'N', "
             "dac_chaveref varchar(44), "
             "dac_uf_localemissao varchar(2), "
             "mun_cod_localemissao integer, "
             "dac_uf_localinicioprestacao varchar(2), "
             "mun_cod_localinicioprestacao integer, "
             "dac_uf_localfinalprestacao varchar(2), "
             "mun_cod_localfinalprestacao integer, "
             "dac_percreducaobcicms numeric(15,2), "
             "dac_totalbcicms numeric(15,2), "
             "dac_totalicms numeric(15,2), "
             "dac_hora time default current_time, "
             "dac_tomadorservico varchar(1) default '1', "
             "dac_remetente varchar(1), "
             "dac_expedidor varchar(1), "
             "dac_recebedor varchar(1), "
             "dac_destinatario varchar(1), "
             "dac_responsavelseguro varchar(1), "
             "icm_codigo integer, "
             "dac_infadfisco varchar(200) collate win_ptbr, "
             "dac_infadcontribuinte varchar(200) collate win_ptbr, "
             "dac_numapolice_seguro varchar(20) collate win_ptbr, "
             "dac_numaverbacao_seguro varchar(20) collate win_ptbr, "
             "dac_percicms decimal(15,2), "
             "dac_totalcredicms numeric(15,2), "
             "dac_msgretorno varchar(150) collate win_ptbr, "
             "dac_protocolo varchar(50), "
             "dac_totaltributos numeric(15,2), "
             "dac_carac_adic_transporte varchar(30) collate win_ptbr, "
             "dac_carac_adic_servico varchar(30) collate win_ptbr, "
             "cof_codigo integer, "
             "pis_codigo integer, "
             "dac_indglobalizado varchar(1) default 'N', "
             "dac_chavecompl varchar(44), "
             "dac_datacanc date, "
             "dac_horacanc time, "
             "dac_totalcarga numeric(15,2), "
             "primary key (dac_numero))")
        .sql("alter table dacte add foreign key (pre_codigo) references prestadores (pre_codigo)")
        .sql("alter table dacte add foreign key (sit_codigo) references situacao (sit_codigo)")
        .sql("alter table dacte add foreign key (usu_codigo) references usuarios (usu_codigo)")
        .sql("alter table dacte add foreign key (naf_cfop) references naturezasfiscais (naf_cfop)")
        .sql("alter table dacte add foreign key (loj_codigo) references lojas (loj_codigo)")
        .sql("alter table dacte add foreign key (vei_placa) references veiculos (vei_placa)")
        .sql("alter table dacte add foreign key (seg_codigo) references seguradoras (seg_codigo)")
        .sql("alter table dacte add foreign key (rem_codigo) references clientes (cli_codigo)")
        .sql("alter table dacte add foreign key (des_codigo) references clientes (cli_codigo)")
        .sql("alter table dacte add foreign key (tom_codigo) references clientes (cli_codigo)")
        .sql("alter table dacte add foreign key (exp_codigo) references clientes (cli_codigo)")
        .sql("alter table dacte add foreign key (rec_codigo) references clientes (cli_codigo)")
        .sql("alter table dacte add foreign key (icm_codigo) references cst_icms (icm_codigo)")
        .sql("create generator gen_numerodac");

    s.step("02-02.01.2017", "TABELA DACTEDOCUMENTOS", StepGuard::table("DACTEDOCUMENTOS"))
        .sql("create table dactedocumentos ("
             "dac_numero integer not null, "
             "doc_numero integer not null, "
             "ntf_numero integer, "
             "doc_numdoc varchar(15), "
             "doc_chave varchar(44), "
             "doc_tipounidade varchar(1), "
             "doc_pin varchar(20), "
             "doc_dataprevisaoentrega date, "
             "primary key (dac_numero, doc_numero))")
        .sql("alter table dactedocumentos add foreign key (dac_numero) references dacte (dac_numero)")
        .sql("create generator gen_numerodoc");

    s.step("03-02.01.2017", "TABELA DACTEFINANCEIRO", StepGuard::table("DACTEFINANCEIRO"))
        .sql("create table dactefinanceiro ("
             "dac_numero integer not null, "
             "fdc_numero integer not null, "
             "plp_codigo integer default 99 not null, "
             "fpg_codigo integer default 1 not null, "
             "fdc_valor numeric(15,2) default 0 not null, "
             "fdc_dtvenc date default current_date, "
             "primary key (dac_numero, fdc_numero))")
        .sql("alter table dactefinanceiro add foreign key (dac_numero) references dacte (dac_numero)")
        .sql("alter table dactefinanceiro add foreign key (fpg_codigo) references formaspag (fpg_codigo)")
        .sql("alter table dactefinanceiro add foreign key (plp_codigo) references planospag (plp_codigo)")
        .sql("create generator gen_numerofdc");

    s.step("04-02.01.2017", "TABELA DACTECOMPONENTES", StepGuard::table("DACTECOMPONENTES"))
        .sql("create table dactecomponentes ("
             "dac_numero integer not null, "
             "cpt_numero integer not null, "
             "pro_codigo varchar(14) not null, "
             "cpt_qtde numeric(15,4) not null, "
             "cpt_preco numeric(15,4), "
             "cpt_total numeric(15,2), "
             "primary key (dac_numero, cpt_numero))")
        .sql("alter table dactecomponentes add foreign key (dac_numero) references dacte (dac_numero)")
        .sql("alter table dactecomponentes add foreign key (pro_codigo) references produtos (pro_codigo)")
        .sql("create generator gen_numerocpt");

    s.step("05-02.01.2017", "TABELA DACTEQUANTIDADESCARGAS", StepGuard::table("DACTEQUANTIDADESCARGAS"))
        .sql("create table dactequantidadescargas ("
             "dac_numero integer not null, "
             "dqc_numero integer not null, "
             "dqc_codunidmedida varchar(1) default '1', "
             "dqc_qtdcarga numeric(15,2), "
             "dqc_tipomedida varchar(40) collate win_ptbr, "
             "primary key (dac_numero, dqc_numero))")
        .sql("alter table dactequantidadescargas add foreign key (dac_numero) references dacte (dac_numero)")
        .sql("create generator gen_numerodqc");

    s.step("06-02.01.2017", "TRIGGER ADICALTEXC_DACTE", StepGuard::trigger("ADICALTEXC_DACTE"))
        .file("adicaltexc_dacte.sql");
}

void addUnitsAndJanuaryColumns(StepList& s)
{
    s.step("01-03.01.2017", "TABELA FUNCIONARIOSEVENTOSFOLHA", StepGuard::table("FUNCIONARIOSEVENTOSFOLHA"))
        .sql("create table funcionarioseventosfolha ("
             "fef_numero integer not null, "
             "fun_codigo integer not null, "
             "efp_codigo integer not null, "
             "fef_anomes integer not null, "
             "fef_qtd numeric(15,2), "
             "fef_valor numeric(15,2), "
             "primary key (fef_numero))")
        .sql("alter table funcionarioseventosfolha add foreign key (fun_codigo) references funcionarios (fun_codigo)")
        .sql("alter table funcionarioseventosfolha add foreign key (efp_codigo) references eventosfolhapag (efp_codigo)")
        .sql("create generator gen_numerofef");

    s.step("02-03.01.2017", "TABELA LOJASUNIDADES", StepGuard::table("LOJASUNIDADES"))
        .sql("create table lojasunidades ("
             "lun_codigo integer not null, "
             "lun_nome varchar(60) not null collate win_ptbr, "
             "lun_fantasia varchar(60) collate win_ptbr, "
             "lun_endereco varchar(60) collate win_ptbr, "
             "lun_bairro varchar(40) collate win_ptbr, "
             "lun_uf varchar(2) not null collate win_ptbr, "
             "lun_contato varchar(40) collate win_ptbr, "
             "lun_cep varchar(9) collate win_ptbr, "
             "lun_cnpj varchar(25) collate win_ptbr, "
             "lun_cgf varchar(25) collate win_ptbr, "
             "lun_fone varchar(12) collate win_ptbr, "
             "lun_celular varchar(12) collate win_ptbr, "
             "lun_email varchar(60) collate win_ptbr, "
             "lun_site varchar(60) collate win_ptbr, "
             "lun_datacadastro date, "
             "lun_dataalteracao date, "
             "mun_codigo integer, "
             "lun_numero varchar(10) collate win_ptbr, "
             "lun_situacao varchar(1) default 'A' not null collate win_ptbr, "
             "loj_codigo integer not null, "
             "lun_compl_endereco varchar(40) collate win_ptbr, "
             "lun_nomeabr varchar(6), "
             "primary key (lun_codigo))")
        .sql("alter table lojasunidades add foreign key (mun_codigo) references municipios (mun_codigo)")
        .sql("alter table lojasunidades add foreign key (loj_codigo) references lojas (loj_codigo)")
        .sql("create generator gen_codigolun")
        .sql("create table estoque_unidades ("
             "lun_codigo integer not null, "
             "ins_codigo integer not null, "
             "est_atual numeric(15,4), "
             "primary key (lun_codigo, ins_codigo))")
        .sql("alter table estoque_unidades add foreign key (lun_codigo) references lojasunidades (lun_codigo)")
        .sql("create table controle_estoque_unidades ("
             "ceu_numero integer not null, "
             "lun_codigo integer not null, "
             "ceu_tipomov varchar(1) default 'S', "
             "sit_codigo integer not null, "
             "fun_codigo integer, "
             "usu_codigo integer not null, "
             "ceu_data date not null, "
             "ceu_hora time, "
             "ceu_databaixa date, "
             "ceu_horabaixa time, "
             "ceu_obs varchar(200), "
             "ceu_total numeric(15,2), "
             "ceu_quantidade numeric(15,2), "
             "primary key (ceu_numero))")
        .sql("alter table controle_estoque_unidades add foreign key (sit_codigo) references situacao (sit_codigo)")
        .sql("alter table controle_estoque_unidades add foreign key (usu_codigo) references usuarios (usu_codigo)")
        .sql("alter table controle_estoque_unidades add foreign key (lun_codigo) references lojasunidades (lun_codigo)")
        .sql("alter table controle_estoque_unidades add foreign key (fun_codigo) references funcionarios (fun_codigo)")
        .sql("create generator gen_numeroceu")
        .sql("create table controle_estoque_unidadesitens ("
             "ceu_numero integer not null, "
             "icu_numero integer not null, "
             "ins_codigo integer not null, "
             "icu_qtde numeric(15,2), "
             "icu_preco numeric(15,2), "
             "icu_total numeric(15,2), "
             "primary key (ceu_numero, icu_numero))")
        .sql("alter table controle_estoque_unidadesitens add foreign key (ceu_numero) "
             "references controle_estoque_unidades (ceu_numero)")
        .sql("alter table controle_estoque_unidadesitens add foreign key (ins_codigo) references insumos (ins_codigo)")
        .sql("create generator gen_numeroicu")
        .file("adicionar_est_insumos_unidades.sql")
        .file("adicaltexc_est_ceu.sql");

    s.step("03-03.01.2017", "TABELA LOCALIDADES", StepGuard::table("LOCALIDADES"))
        .add("clientes", {"loc_codigo integer"})
        .sql("create table localidades ("
             "loc_codigo integer not null, "
             "loc_nome varchar(100) not null, "
             "primary key (loc_codigo))")
        .sql("create generator gen_codigoloc")
        .sql("alter table clientes add foreign key (loc_codigo) references localidades (loc_codigo)");

    s.step("04-03.01.2017", "PERFIL USUARIOS - 306", StepGuard::userPermission(306))
        .userPermission(306, 3, "N", "S - SIM | N - NÃO", "ACERTO DE ESTOQUE - TORNAR PENDENTE");

    s.step("01-04.01.2017", "MDS-PERFIL 307..313", StepGuard::userPermission(307))
        .module(34, "MODULO CONTROLE DE ESTOQUE UNIDADES")
        .userPermission(307, 34, "N", "S-SIM|N-NÃO", "CONTROLE DE ESTOQUE UNIDADES - ACESSAR")
        .userPermission(308, 34, "N", "S-SIM|N-NÃO", "CONTROLE DE ESTOQUE UNIDADES - INCLUIR")
        .userPermission(309, 34, "N", "S-SIM|N-NÃO", "CONTROLE DE ESTOQUE UNIDADES - ALTERAR")
        .userPermission(310, 34, "N", "S-SIM|N-NÃO", "CONTROLE DE ESTOQUE UNIDADES - EXCLUIR")
        .userPermission(311, 34, "N", "S-SIM|N-NÃO", "CONTROLE DE ESTOQUE UNIDADES - BAIXAR")
        .userPermission(312, 34, "N", "S-SIM|N-NÃO", "CONTROLE DE ESTOQUE UNIDADES - CANCELAR")
        .userPermission(313, 34, "N", "S-SIM|N-NÃO", "CONTROLE DE ESTOQUE UNIDADES - LISTAGENS");

    s.step("01-05.01.2017", "FUN_PERCADIANTAMENTO", StepGuard::column("FUNCIONARIOS", "FUN_PERCADIANTAMENTO"))
        .add("funcionarios", {"fun_percadiantamento numeric(15,2)", "fun_valoradiantamento numeric(15,2)",
                              "fun_data_ultimoexamemedico date", "fun_qtddias_ultimoexamemedico integer"})
        .sql("update funcionarios set fun_horasmensais = 220, fun_horassemanais = 44");

    s.step("01-07.01.2017", "NTF_SEQNFS", StepGuard::column("NOTASFISCAIS", "NTF_SEQNFS"))
        .add("notasfiscais", {"ntf_seqnfs integer"});

    s.step("01-09.01.2017", "REC_NUMTRANSFERENCIA", StepGuard::column("CONTASRECEBER", "REC_NUMTRANSFERENCIA"))
        .add("contasreceber", {"rec_numtransferencia integer", "rec_numrenegociacao integer", "rec_datareneg date",
                               "rec_horareneg time", "usu_codigoreneg integer"});

    s.step("02-09.01.2017", "MDS-PERFIL 314..315", StepGuard::userPermission(314))
        .userPermission(314, 8, "N", "S-SIM|N-NÃO", "CLIENTES - ATIVAR OU INATIVAR")
        .userPermission(315, 10, "N", "S-SIM|N-NÃO", "CONTAS A RECEBER - NEGOCIAÇÃO DA RENEGOCIAÇÃO");

    s.step("01-10.01.2017", "PRODUTOS-PRO_MOBILE", StepGuard::column("PRODUTOS", "PRO_MOBILE"))
        .add("produtos", {"pro_mobile varchar(1) default 'S'"})
        .sql("update produtos set pro_mobile = 'S'");

    s.step("01-14.01.2017", "ENTRADAS-ICP_INDZERO_ITA_INDZERO", StepGuard::column("ITENSCOM", "ICP_INDZERO"))
        .add("itenscom", {"icp_indzero varchar(1) default 'N'"})
        .sql("update itenscom set icp_indzero = 'N'")
        .add("itens_eta", {"ita_indzero varchar(1) default 'N'"})
        .sql("update itens_eta set ita_indzero = 'N'");

    s.step("01-17.01.2017", "NFS-GEN_NUMSEQNFS", StepGuard::generator("gen_numseqnfs"))
        .sql("create generator gen_numseqnfs");

    s.step("02-17.01.2017", "PERFIL_LOJAS - 293", StepGuard::storeParameter(293))
        .storeParameter(293, "N", "S-SIM|N-NAO",
                        "GERAR AUTOMATICAMENTE O NÚMERO DA NFS-E AO INICIAR UMA NOVA NOTA FISCAL DE SERVIÇOS");

    s.step("01-18.01.2017", "NTF_DATARETROATIVA", StepGuard::column("NOTASFISCAIS", "NTF_DATARETROATIVA"))
        .add("notasfiscais", {"ntf_dataretroativa varchar(1) default 'N'"})
        .sql("update notasfiscais set ntf_dataretroativa = 'N'");

    s.step("01-20.01.2017", "PERFIL_LOJAS - 294", StepGuard::storeParameter(294))
        .storeParameter(294, "1", "1-CÓDIGO FORMULADO PELA ZENTRAVOLO|2-CÓDIGO FORMULADO PELO CLIENTE",
                        "MODELO DE LEITURA DO CÓDIGO DE BALANÇA NOS PDVS");

    s.step("01-21.01.2017", "MDS-PERFIL 316", StepGuard::userPermission(316))
        .userPermission(316, 4, "N", "S-SIM|N-NÃO", "VENDA PARA CLIENTE COLIGADO COMO FUNCIONÁRIO");

    s.step("01-25.01.2017", "PERFIL_LOJAS - 295", StepGuard::storeParameter(295))
        .storeParameter(295, "1", "1..999", "CÓDIGO FORMA DE PAGAMENTO PADRÃO PARA INICIAL O DAV, PROPOSTA");

    s.step("02-25.01.2017", "FPG_MENSAGEMDEBAIXA-VEN_DATASOLAPROVACAO", StepGuard::column("FORMASPAG", "FPG_MENSAGEMDEBAIXA"))
        .add("formaspag", {"fpg_mensagemdebaixa varchar(100)"})
        .add("vendas", {"ven_datasolaprovacao date", "ven_horasolaprovacao time"});
}

}  // namespace

SchemaCatalogue stepsNovember2016()
{
    StepList s;
    addPeriodClosingAndDiscounts(s);
    addDecemberColumns(s);
    addTransportDocument(s);
    addUnitsAndJanuaryColumns(s);
    return s.take();
}
