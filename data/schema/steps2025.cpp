// Catalogue steps of 2025, in running order.
#include "data/schema/catalogue.h"
#include "data/schema/steplist.h"

namespace {

const char* const kYesNo = "S-SIM|N-NÃO";

void addJanuary(StepList& s)
{
    s.step("01-03.01.2025", "PRM-PRM_TITULO", StepGuard::column("PROMOCOES", "PRM_TITULO"))
        .add("promocoes", {"prm_titulo varchar(200) character set win1252 collate win1252", "tps_codigo integer",
                           "prm_pago integer", "prm_dt_lanc date"});

    s.step("01-06.01.2025", "VEN-SUP_CODIGO", StepGuard::column("VENDAS", "SUP_CODIGO"))
        .add("vendas", {"sup_codigo integer", "sup_comissao numeric(15,2)"})
        .add("funcionarios", {"fun_comissao_supervisor numeric(15,2)"})
        .sql("alter table vendas add foreign key (sup_codigo) references funcionarios (fun_codigo)");

    s.step("01-08.01.2025", "PMS-PERFIL USUARIOS 399/400", StepGuard::userPermission(399))
        .sql("alter table usuarios alter usu_perfis type varchar(600)")
        .file("adicaltexc_c_perfil_usuarios.sql")
        .userPermission(399, 21, "N", kYesNo, "CONTA CORRENTE DE CREDORES - LISTAGENS")
        .userPermission(400, 20, "N", kYesNo, "ACOMP. DERIVADOS DE PETRÓLEO - LISTAGENS");

    s.step("01-15.01.2025", "CDE-TOP_CODIGO", StepGuard::column("CONTROLEDEMANDAS", "TOP_CODIGO"))
        .add("controledemandas", {"top_codigo integer", "cal_numero integer"})
        .sql("alter table controledemandas add foreign key (top_codigo) references topicos (top_codigo)");

    s.step("01-16.01.2025", "PED-PED_NOTAFISCAL", StepGuard::column("PEDIDOS", "PED_NOTAFISCAL"))
        .add("pedidos", {"ped_notafiscal integer"})
        .add("entradas_apoio", {"ped_numero integer"})
        .add("notasfiscais", {"ped_numero integer"});

    s.step("01-20.01.2025", "VEN-VEN_ID_ECOMMERCE", StepGuard::column("VENDAS", "VEN_ID_ECOMMERCE"))
        .add("vendas", {"ven_id_ecommerce integer"})
        .add("produtos", {"pro_id_ecommerce integer"})
        .add("grupospro", {"gru_id_ecommerce integer"})
        .add("seccao", {"sec_id_ecommerce integer"})
        .add("prod_grades", {"prg_id_ecommerce integer"})
        .add("itensven", {"ivd_id_ecommerce integer"})
        .add("clientes", {"cli_id_ecommerce integer"})
        .add("vendas", {"ven_id_st varchar(50) character set win1252 collate win1252"})
        .add("clientes", {"cli_id_st varchar(50) character set win1252 collate win1252"})
        .add("produtos", {"pro_id_st varchar(50) character set win1252 collate win1252"});

    s.step("02-20.01.2025", "PERFIL_LOJAS - 435", StepGuard::storeParameter(435))
        .storeParameterRow(435, "N", 0, "S-SIM | N-NÃO ",
                           "ACRESCENTAR PERCENTUAL + CASHBACK NO FINANCEIRO E COMPARAR COM A VENDA")
        .userPermission(401, 4, "N", kYesNo,
                        "DAV - VURURIDAVO - LIBERAR VENDA COM CASHBACK * PERCENTUAL MENOR QUE O VALOR DA VENDA");

    s.step("01-23.01.2025", "PERFIL_LOJAS - 436", StepGuard::storeParameter(436))
        .storeParameterRow(436, "1", 0, "1-NFe | 2-NFPe ", "MODELO DE NF AO INICIAL");
}

void addFebruaryToApril(StepList& s)
{
    s.step("01-03.02.2025", "USU-FUL_CODIGO", StepGuard::column("USUARIOS", "FUL_CODIGO"))
        .add("usuarios", {"ful_codigo integer"});

    s.step("01-06.02.2025", "PMS-PERFIL USUARIOS 402", StepGuard::userPermission(402))
        .userPermission(402, 9, "N", kYesNo, "ALTERAR DATA DE LANÇAMENTO DO FLUXO DE CAIXA");

    s.step("01-12.02.2025", "VEN_VEN_ID_ECOMMERCE", StepGuard::index("VENDAS", "VEN_VEN_ID_ECOMMERCE"))
        .sql("create asc index ven_ven_id_ecommerce on vendas (ven_id_ecommerce)")
        .sql("create asc index pro_pro_id_ecommerce on produtos (pro_id_ecommerce)")
        .sql("create asc index gru_gru_id_ecommerce on grupospro (gru_id_ecommerce)")
        .sql("create asc index sec_sec_id_ecommerce on seccao (sec_id_ecommerce)")
        .sql("create asc index prg_prg_id_ecommerce on prod_grades (prg_id_ecommerce)")
        .sql("create asc index ivd_ivd_id_ecommerce on itensven (ivd_id_ecommerce)")
        .sql("create asc index cli_cli_id_ecommerce on clientes (cli_id_ecommerce)");

    s.step("01-14.02.2025", "ITR-USU_CODIGO", StepGuard::column("ITENSTRA", "USU_CODIGO"))
        .add("itenstra", {"usu_codigo integer", "itr_data date default current_date"});

    s.step("01-20.02.2025", "VEN-VEN_CANCELADA_ST", StepGuard::column("VENDAS", "VEN_CANCELADA_ST"))
        .add("vendas", {"ven_cancelada_st varchar(1)"});

    s.step("01-26.02.2025", "ICP-ICP_DEDUZDESONERACAO", StepGuard::column("ITENSCOM", "ICP_DEDUZDESONERACAO"))
        .add("itenscom", {"icp_deduzdesoneracao varchar(1)"})
        .add("itens_eta", {"ita_deduzdesoneracao varchar(1)"});

    s.step("02-26.02.2025", "TRIGGER ADICALTEXC_MNE", StepGuard::trigger("ADICALTEXC_MNE"))
        .file("adicaltexc_mne.sql");

    s.step("01-12.03.2025", "TRA-TRA_IMPEDIRITENS", StepGuard::column("TRANSFERENCIAS", "TRA_IMPEDIRITENS"))
        .add("transferencias", {"tra_impediritens varchar(1) default 'N'"})
        .sql("update transferencias set tra_impediritens = 'N'");

    s.step("01-14.03.2025", "PMS-PERFIL USUARIOS 404", StepGuard::userPermission(404))
        .userPermission(404, 24, "S", kYesNo, "IMPEDIR/DESEMPEDIDIR ADICIONAR/EXCLUIR ITENS NA TRANSFERÊNCIA");

    s.step("01-18.03.2025", "PRO-PRO_NUMFCI", StepGuard::column("PRODUTOS", "PRO_NUMFCI"))
        .add("produtos", {"pro_numfci varchar(40)"});

    s.step("01-20.03.2025", "NTF-NTF_TIPOCOMPRAGOV", StepGuard::column("NOTASFISCAIS", "NTF_TIPOCOMPRAGOV"))
        .add("notasfiscais", {"ntf_tipocompragov varchar(1) default '2'", "ntf_percredutorcompragov numeric(15,2)"});

    s.step("01-25.03.2025", "ADICALTEXC_EST_VENDA", StepGuard::none())
        .sql("drop trigger adicaltexc_est_venda")
        .file("adicaltexc_est_vendas.sql");

    s.step("01-07.04.2025", "PMS-PERFIL USUARIOS 405", StepGuard::userPermission(405))
        .userPermission(405, 4, "N", kYesNo, "LIBERA FORMA DE PAGAMENTO BLOQUEADA NO DAV")
        .add("formaspag", {"fpg_bloqueada varchar(1) default 'N'"})
        .sql("update formaspag set fpg_bloqueada = 'N'");

    s.step("01-15.04.2025", "ORP-ORDENSPRODUCAO", StepGuard::column("ORDENSPRODUCAO", "COM_NUMERO2"))
        .add("ordensproducao", {"com_numero2 integer"});

    s.step("01-25.04.2025", "TRA-PRE_CODIGO", StepGuard::column("TRANSFERENCIAS", "PRE_CODIGO"))
        .add("transferencias", {"pre_codigo integer"});
}

}  // namespace

SchemaCatalogue steps2025()
{
    StepList s;
    addJanuary(s);
    addFebruaryToApril(s);
    return s.take();
}
