// Catalogue steps of April to June 2016, in running order.
#include "data/schema/catalogue.h"
#include "data/schema/steplist.h"

SchemaCatalogue stepsApril2016()
{
    const QString money = QStringLiteral("numeric(15,2)");
    StepList s;

    s.step("01-05.04.2016", "PED-PED_VRDESCONTO", StepGuard::column("PEDIDOS", "PED_VRDESCONTO"))
        .add("itensped", money,
             {"itp_vlrdesconto", "itp_percdesconto", "itp_liquido", "itp_vlrtotal", "itp_percfreteavulso",
              "itp_vlrfreteavulso", "itp_vlrbcicmssubst", "itp_vlricmssubst", "itp_percicms", "itp_vlrbcicms",
              "itp_vlricms", "itp_percicmsst", "itp_percdificms", "itp_vlrdificms"})
        .add("pedidos", money,
             {"ped_vrdesconto", "ped_liquido", "ped_vlrtotal", "ped_vricms", "ped_vrfreteavulso", "ped_vrbasecalc",
              "ped_vrbasecalcsubst", "ped_vricmssubst", "ped_vrdificms"})
        .sql("update itensped set itp_liquido = itp_total, itp_vlrtotal = itp_total")
        .sql("update pedidos set ped_liquido = ped_total, ped_vlrtotal = ped_total")
        .file("adicaltexc_est_ped.sql");

    s.step("01-10.04.2016", "PERFIL_LOJAS - 266-267-268-269-270-271", StepGuard::storeParameter(271))
        .storeParameter(266, "N", "S-SIM|N-NÃO",
                        "GERA REGISTROS CONTABEIS NO PDV QUANDO FLUXO DE CAIXA FOR DIRECIONADO AO BANCO")
        .storeParameter(267, "N", "S-SIM|N-NÃO", "OBRIGAR DIGITAÇÃO DO VENDEDOR AO CADASTRAR CLIENTE")
        .storeParameter(268, "N", "S-SIM|N-NÃO", "OBRIGAR DIGITAÇÃO DA ROTA AO CADASTRAR CLIENTE")
        .storeParameter(269, "N", "S-SIM|N-NÃO",
                        "TRAVAR ACESSO AOS MÓDULOS DO SISTEMA CASO TENHA ALGUMA TRANSFERÊNCIA PENDENTE")
        .storeParameter(270, "N", "S-SIM|N-NÃO", "GERAR ESTOQUE DIARIO NO PDV")
        .storeParameter(271, "S", "S-SIM|N-NÃO", "CARREGAR CLIENTES NO PDV/VURURIDAVO NO MODO OFF-LINE");

    s.step("01-11.04.2016", "EST-PRO_FCP", StepGuard::column("ESTOQUE", "PRO_FCP"))
        .add("estoque", {"pro_fcp varchar(1) default 'N'"});

    s.step("01-12.04.2016", "REC-EVC_CODIGO", StepGuard::column("CONTASRECEBER", "EVC_CODIGO"))
        .add("contasreceber", {"evc_codigo integer"})
        .sql("alter table contasreceber add foreign key (evc_codigo) references eventoscontabil (evc_codigo)");

    s.step("01-14.04.2016", "NAF-EVC PD1..5_CODIGO-PC1..5_CODIGO", StepGuard::column("EVENTOSCONTABIL", "PD1_CODIGO"))
        .add("eventoscontabil", "varchar(30)",
             {"pc1_codigo", "pc2_codigo", "pc3_codigo", "pc4_codigo", "pc5_codigo",
              "pd1_codigo", "pd2_codigo", "pd3_codigo", "pd4_codigo", "pd5_codigo"})
        .add("naturezasfiscais", "varchar(30)",
             {"pc1_codigo", "pc2_codigo", "pc3_codigo", "pc4_codigo", "pc5_codigo",
              "pd1_codigo", "pd2_codigo", "pd3_codigo", "pd4_codigo", "pd5_codigo"})
        .sql("drop trigger insupddel_contaspagar")
        .sql("alter table eventoscontabil drop pcc_codigodev")
        .sql("alter table eventoscontabil drop pcc_codigocre")
        .add("contaspagar", {"evc_codigo integer"})
        .sql("alter table contaspagar add foreign key (evc_codigo) references eventoscontabil (evc_codigo)");

    s.step("01-16.04.2016", "PERFIL_LOJAS - 272-273-274", StepGuard::storeParameter(272))
        .storeParameter(272, "N", "S-SIM| N-NÃO", "VISUALIZA IMPRESSAO DE COMPROVANTE DE MONTAGEM MODO GRÁFICO")
        .storeParameter(273, "N", "S-SIM| N-NÃO", "VISUALIZA IMPRESSAO DE COMPROVANTE DE DAV MODO GRÁFICO")
        .storeParameter(274, "N", "S-SIM| N-NÃO", "VISUALIZA IMPRESSAO DE COMPROVANTE DE ENTREGA MODO GRÁFICO");

    s.step("01-26.04.2016", "NAF-CEN_CODIGO", StepGuard::column("NATUREZASFISCAIS", "CEN_CODIGO"))
        .add("naturezasfiscais", {"cen_codigo integer"})
        .sql("alter table naturezasfiscais add foreign key (cen_codigo) references centros (cen_codigo)");

    s.step("02-26.04.2016", "PAG-PAG_PROVISAOCONTABIL", StepGuard::column("CONTASPAGAR", "PAG_PROVISAOCONTABIL"))
        .add("contaspagar", {"pag_provisaocontabil varchar(1) default 'N'"})
        .sql("update contaspagar set pag_provisaocontabil = 'N'");

    s.step("03-26.04.2016", "PERFIL_LOJAS - 275", StepGuard::storeParameter(275))
        .storeParameter(275, "N", "S-SIM| N-NÃO", "REGIME DE CAIXA NA CONTABILIDADE?");

    s.step("01-07.05.2016", "PERFIL USUARIOS 287", StepGuard::userPermission(287))
        .userPermission(287, 8, "N", "S-SIM|N-NÃO", "CLIENTES - SERASA");

    s.step("01-08.05.2016", "PERFIL_LOJAS - 276-277", StepGuard::storeParameter(276))
        .sql("alter table perfil_modulossistema alter pms_descricao type varchar(200)")
        .storeParameter(276, "S", "S-SIM| N-NÃO", "CARREGAR CÓDIGO DO PRODUTO PARA O DAV APÓS EFETUAR PESQUISA")
        .storeParameter(277, "N", "S-SIM| N-NÃO",
                        "BLOQUEAR FINALIZAÇÃO DO FINANCEIRO PARA VENDAS A PRAZO, CASO O LIMITE PARCELA POR LOJA NÃO PREENCHIDO");

    s.step("01-12.05.2016", "CRIAÇÃO TABELA LINHAS", StepGuard::table("LINHAS"))
        .sql("create table linhas ("
             "lin_codigo integer not null, "
             "lin_descricao varchar(40) not null collate win_ptbr, "
             "primary key (lin_codigo))")
        .sql("create generator gen_codigolin")
        .sql("insert into linhas (lin_codigo, lin_descricao) values (1, 'GERAL')")
        .add("seccao", {"lin_codigo integer default 1"})
        .sql("alter table seccao add foreign key (lin_codigo) references linhas (lin_codigo)")
        .sql("update seccao set lin_codigo = 1")
        .sql("select gen_id(gen_codigolin, (select max(lin_codigo) from linhas)) from rdb$database");

    s.step("02-12.05.2016", "VEN_IMP_CARNE", StepGuard::column("VENDAS", "VEN_IMP_CARNE"))
        .add("vendas", {"ven_imp_carne varchar(1) default 'N'"});

    s.step("03-12.05.2016", "PERFIL USUARIOS 288", StepGuard::userPermission(288))
        .userPermission(288, 9, "S", "S-SIM|N-NÃO", "RE-IMPRESSÃO DE CARNÊS");

    s.step("01-20.05.2016", "INF-MID_CODIGO", StepGuard::column("ITENSNTF", "MID_CODIGO"))
        .add("itensntf", {"mid_codigo integer"});

    s.step("02-20.05.2016", "VEI-VEI_CODIGOANTT", StepGuard::column("VEICULOS", "VEI_CODIGOANTT"))
        .add("veiculos", {"vei_codigoantt varchar(20)"});

    s.step("01-26.05.2016", "CRIAÇÃO TABELA GRUPOSVENDASPLANEJADAS", StepGuard::table("GRUPOSVENDASPLANEJADAS"))
        .sql("create table gruposvendasplanejadas ("
             "gru_codigo integer not null, "
             "loj_codigo integer not null, "
             "gvp_mes integer not null, "
             "gvp_ano integer not null, "
             "gvp_valor numeric(15,2), "
             "gvp_qtdcoberturaestoque numeric(15,2), "
             "primary key (gru_codigo, loj_codigo, gvp_mes, gvp_ano))");

    s.step("02-26.05.2016", "ITP-ITP_PRECO1", StepGuard::column("ITENSPED", "ITP_PRECO1"))
        .add("itensped", money, {"itp_preco1", "itp_preco2", "itp_percpreco1", "itp_percpreco2"});

    s.step("01-28.05.2016", "FIN-FIN_DATACOMPETENCIA", StepGuard::column("CONTASPAG_FIN", "FIN_DATACOMPETENCIA"))
        .add("contaspag_fin", {"fin_datacompetencia date default current_date"})
        .add("contaspag_eta", {"fin_datacompetencia date default current_date"})
        .file("inc_alt_exc_pag.sql")
        .file("adicaltexc_fin_cp.sql")
        .file("adicaltexc_fin_eta.sql")
        .sql("drop trigger adicionar_fin_cp")
        .sql("drop trigger alterar_fin_cp")
        .sql("drop trigger excluir_fin_cp")
        .sql("drop trigger subtrair_fin_cp")
        .sql("drop trigger subtrair_fin_eta")
        .sql("drop trigger adicionar_fin_eta")
        .sql("drop trigger excluir_fin_eta");

    s.step("01-31.05.2016", "LOJ-LOJ_OUTROS", StepGuard::column("LOJAS", "LOJ_OUTROS"))
        .add("lojas", money, {"loj_outros", "loj_seguro"})
        .add("credores", money, {"cre_markup"});

    s.step("01-01.06.2016", "PERFIL USUARIOS 289", StepGuard::userPermission(289))
        .module(32, "FOLHA DE PAGAMENTO")
        .userPermission(289, 32, "S", "S-SIM|N-NÃO", "FOLHA DE PAGAMENTO");

    s.step("01-04.06.2016", "CRIAÇÃO TABELA FUNC_CATEGORIAS", StepGuard::table("FUNC_CATEGORIAS"))
        .sql("create table func_categorias ("
             "fct_codigo integer not null, "
             "fct_descricao varchar(100) not null, "
             "primary key (fct_codigo))")
        .add("funcionarios", {"fun_contratotrab varchar(1) default 'N'", "fun_numdiascontratotrab integer",
                              "fun_dtfincontratotrab date"})
        .sql("create generator gen_codigofct");

    s.step("01-10.06.2016", "CRIAÇÃO TABELA EVENTOSFOLHAPAG", StepGuard::table("EVENTOSFOLHAPAG"))
        .sql("create table eventosfolhapag ("
             "efp_codigo integer not null, "
             "efp_descricao varchar(200) not null, "
             "primary key (efp_codigo))")
        .add("funcionarios", {"fun_horassemanais integer", "fun_horasmensais integer",
                              "fun_vinculo varchar(1) default '1'"})
        .sql("create generator gen_codigoefp");

    s.step("01-11.06.2016", "CRIAÇÃO TABELA FUNC_DEPENDENTES", StepGuard::table("FUNC_DEPENDENTES"))
        .sql("create table func_dependentes ("
             "fun_codigo integer not null, "
             "fdp_codigo integer not null, "
             "fdp_nome varchar(40) not null, "
             "fdp_dtnasc date, "
             "mun_codigo integer, "
             "fdp_cartorio varchar(40), "
             "fdp_numregistronasc varchar(20), "
             "fdp_livro varchar(10), "
             "fdp_folhas varchar(10), "
             "fdp_tipo varchar(1) default '1', "
             "fdp_auxiliocreche varchar(1) default 'N', "
             "fdp_dtiniauxcreche date, "
             "fdp_dtfinauxcreche date, "
             "fdp_salariofamilia varchar(1) default 'N', "
             "fdp_dtinisalfamilia date, "
             "fdp_dtfinsalfamilia date, "
             "fdp_sexo varchar(1), "
             "fdp_situacao varchar(1) default 'A', "
             "primary key (fun_codigo, fdp_codigo))")
        .sql("alter table func_dependentes add foreign key (mun_codigo) references municipios (mun_codigo)")
        .sql("alter table func_dependentes add foreign key (fun_codigo) references funcionarios (fun_codigo)")
        .sql("create generator gen_codigofdp")
        .file("adicaltexc_contaspagar.sql");

    return s.take();
}
