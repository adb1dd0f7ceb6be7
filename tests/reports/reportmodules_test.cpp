// The report modules' reopening routines: customers, receivables, stock by hierarchy and
// products, each on structured conditions with bound values and orders picked by id.
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "reports/dmre.h"
#include "reports/dmrela.h"
#include "reports/dmvrel.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <gtest/gtest.h>

namespace {

// Every row of a column, in the dataset's order.
QStringList column(Dataset& ds, const char* name)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.fieldByName(QString::fromLatin1(name)).asString();
    return out;
}

class ReportModulesTest : public ::testing::Test {
protected:
    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    TdmRela rela{con};
    TdmRE re{con};

    void SetUp() override
    {
        exec(db.attachment(), {
            "insert into lojas (loj_codigo, loj_nomeabr, loj_valorponto) values (1, 'CENTRO', 0.5)",
            "insert into lojas (loj_codigo, loj_nomeabr) values (2, 'AVENID')",
            "insert into municipios (mun_codigo, mun_nome) values (1, 'FORTALEZA')",
            "insert into rotas (rot_codigo, rot_nome) values (1, 'ROTA NORTE')",
            "insert into conjuges (coj_codigo, coj_nome) values (1, 'JOANA')",
            "insert into empresas (emp_codigo, emp_nome) values (1, 'FABRICA')",
            "insert into funcionarios (fun_codigo, fun_apelido) values (1, 'ANA')",
            "insert into gruposlojas (gpl_codigo, gpl_descricao) values (1, 'VAREJO')",
            "insert into localidades (loc_codigo, loc_nome) values (1, 'SERRINHA')",
            "insert into prestadores (pre_codigo, pre_nome, pre_apelido) values (1, 'PAULO COBRADOR', 'PAULO')",
            "insert into prestadores (pre_codigo, pre_nome, pre_apelido) values (2, 'RUI CORRETOR', 'RUI')",
            "insert into formaspag (fpg_codigo, fpg_descricao) values (3, 'CARNE')",
            // 10 and 12 are listed; 13 names no municipality and never is.
            "insert into clientes (cli_codigo, cli_nome, loj_codigo, mun_codigo, rot_codigo, coj_codigo, emp_codigo,"
            " fun_codigo, gpl_codigo, loc_codigo, fia_codigo, cli_qtdpontos, cli_fone)"
            " values (10, 'BRUNO', 1, 1, 1, 1, 1, 1, 1, 1, 12, 30, '8533330000')",
            "insert into clientes (cli_codigo, cli_nome, loj_codigo, mun_codigo, cli_fone) values (11, 'CLARA', 2, 1, '8599990000')",
            "insert into clientes (cli_codigo, cli_nome, loj_codigo, mun_codigo, cli_fone) values (12, 'ALICE', 1, 1, '8588880000')",
            "insert into clientes (cli_codigo, cli_nome, loj_codigo) values (13, 'DAVI', 1)",
            // Title 1 names CLARA as its guarantor; its customer's own is ALICE.
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_valor, rec_datavenc,"
            " fia_codigo, pre_codigo, cor_codigo) values (1, 1, 10, 3, 'D1', 100, '2024-03-10', 11, 1, 2)",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_valor, rec_datavenc)"
            " values (2, 2, 11, 3, 'D2', 50, '2024-03-05')",
            // The hierarchy: sector 1 > line 1 > section 1 > group 1; brand, supplier, fiscal nature.
            "update or insert into setores (set_codigo, set_descricao) values (1, 'GERAL') matching (set_codigo)",
            "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'SALA', 1) matching (lin_codigo)",
            "insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'MESAS', 1)",
            "insert into grupospro (gru_codigo, gru_descricao, sec_codigo) values (1, 'JANTAR', 1)",
            "insert into marcas (mar_codigo, mar_descricao) values (1, 'TOK')",
            "insert into credores (cre_codigo, cre_nome, cre_fantasia) values (7, 'MOVEIS LTDA', 'MOVEIS')",
            "insert into naturezasfiscais (naf_cfop, naf_descricao, naf_cfopaux) values (5102, 'VENDA', 5405)",
            "insert into enderecamentos (end_codigo, end_descricao) values (1, 'A1')",
            "insert into produtos (pro_codigo, pro_descricao, pro_descfiscal, gru_codigo, cre_codigo, mar_codigo,"
            " pro_prccompra, pro_custofiscal, pro_prccusto, end_codigo) values ('P1', 'MESA', 'MESA FISCAL', 1, 7, 1, 10, 11, 12, 1)",
            "insert into produtos (pro_codigo, pro_descricao, pro_descfiscal, gru_codigo, cre_codigo, mar_codigo,"
            " pro_prccompra) values ('P2', 'CADEIRA', 'CADEIRA FISCAL', 1, 7, 1, 5)",
            // A product gets a stock row in every store; these give them their quantities and prices.
            "update estoque set est_atual = 3, est_apoio = 1, pro_preco1 = 100, pro_preco2 = 90, naf_cfop = 5102"
            " where loj_codigo = 1 and pro_codigo = 'P1'",
            "update estoque set est_atual = 4, est_apoio = 2, pro_preco1 = 100, pro_preco2 = 80, naf_cfop = 5102"
            " where loj_codigo = 2 and pro_codigo = 'P1'",
            "update estoque set est_atual = 6, est_apoio = 0, pro_preco1 = 20, pro_preco2 = 20, naf_cfop = 5102"
            " where pro_codigo = 'P2'",
        });
    }
};

}  // namespace

TEST_F(ReportModulesTest, CustomerListingCarriesItsJoinedNamesAndPoints)
{
    SqlFilter store;
    store.add(QStringLiteral("cli.loj_codigo = ?"), {1});
    rela.SqlClie01(store, {TdmRela::ClieNome});
    Dataset& ds = rela.cdsClie01();
    EXPECT_EQ(column(ds, "CLI_NOME"), QStringList({"ALICE", "BRUNO"}));   // DAVI has no municipality
    ds.last();
    EXPECT_EQ(ds.fieldByName("ROT_NOME").asString(), "ROTA NORTE");
    EXPECT_EQ(ds.fieldByName("COJ_NOME").asString(), "JOANA");
    EXPECT_EQ(ds.fieldByName("EMP_NOME").asString(), "FABRICA");
    EXPECT_EQ(ds.fieldByName("FUN_APELIDO").asString(), "ANA");
    EXPECT_EQ(ds.fieldByName("GPL_DESCRICAO").asString(), "VAREJO");
    EXPECT_EQ(ds.fieldByName("MUN_NOME").asString(), "FORTALEZA");
    EXPECT_EQ(ds.fieldByName("LOJ_NOMEABR").asString(), "CENTRO");
    EXPECT_EQ(ds.fieldByName("CLI_TOTPONTOS").asCurrency(), Currency::fromUnits(15));   // 30 points at 0,50

    rela.SqlClie01(SqlFilter(), {TdmRela::ClieCodigo});
    EXPECT_EQ(column(rela.cdsClie01(), "CLI_CODIGO"), QStringList({"10", "11", "12"}));
}

TEST_F(ReportModulesTest, ReceivablesGuarantorIsTheCustomersOnlyUnderC)
{
    SqlFilter title;
    title.add(QStringLiteral("rec.rec_numero = ?"), {1});
    struct Case { const char* basis; const char* name; const char* phone; };
    const Case cases[] = {
        {"C", "ALICE", "8588880000"},   // the customer's own guarantor
        {"T", "CLARA", "8599990000"},   // anything else: the one the title names
        {"", "CLARA", "8599990000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basis);
        rela.SqlRece01(title, QString::fromLatin1(c.basis));
        Dataset& ds = rela.cdsRece01();
        ASSERT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(ds.fieldByName("FIA_NOME").asString(), QString::fromLatin1(c.name));
        EXPECT_EQ(ds.fieldByName("FIA_FONE").asString(), QString::fromLatin1(c.phone));
        EXPECT_EQ(ds.fieldByName("CLI_NOME").asString(), "BRUNO - 10");
        EXPECT_EQ(ds.fieldByName("LOC_NOME").asString(), "SERRINHA");
        EXPECT_EQ(ds.fieldByName("PRE_APELIDO").asString(), "PAULO");
        EXPECT_EQ(ds.fieldByName("COR_NOME").asString(), "RUI CORRETOR");
        EXPECT_EQ(ds.fieldByName("FPG_DESCRICAO").asString(), "CARNE");
    }
    rela.SqlRece01(SqlFilter(), QStringLiteral("C"), {TdmRela::ReceVencimento});
    EXPECT_EQ(column(rela.cdsRece01(), "REC_DOC"), QStringList({"D2", "D1"}));
}

TEST_F(ReportModulesTest, StockSumsTheChosenColumnsPerHierarchyRow)
{
    SqlFilter condition;
    condition.add(QStringLiteral("pro.pro_situacao is distinct from ?"), {QStringLiteral("I")});
    condition.addList(QStringLiteral(" and est.loj_codigo in (?)"), {1, 2});

    // Price 1 is alike in both stores: one row of P1 with the stock of both.
    re.SqlEsto(TdmRE::CompraCustoFiscal, 1, TdmRE::EstoqueFisico, {TdmRE::OrdemDescricao}, condition);
    Dataset& ds = re.cdsEsto24();
    EXPECT_EQ(column(ds, "PRO_CODIGO"), QStringList({"P2", "P1"}));
    ds.last();
    EXPECT_EQ(ds.fieldByName("EST_ATUAL").asCurrency(), Currency::fromUnits(7));
    EXPECT_EQ(ds.fieldByName("PRO_PRCCOMPRA").asCurrency(), Currency::fromUnits(11));
    EXPECT_EQ(ds.fieldByName("PRO_PRCVENDA").asCurrency(), Currency::fromUnits(100));
    EXPECT_EQ(ds.fieldByName("SET_DESCRICAO").asString(), "GERAL");
    EXPECT_EQ(ds.fieldByName("LIN_DESCRICAO").asString(), "SALA");
    EXPECT_EQ(ds.fieldByName("SEC_DESCRICAO").asString(), "MESAS");
    EXPECT_EQ(ds.fieldByName("CRE_FANTASIA").asString(), "MOVEIS");

    // Price 2 differs between the stores: a row per price; the fiscal stock; no order at all.
    re.SqlEsto(TdmRE::CompraPreco, 2, TdmRE::EstoqueFiscal, {}, condition);
    EXPECT_TRUE(re.sqlEsto24().endsWith(QStringLiteral("group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20")));
    QStringList rows;
    Dataset& fiscal = re.cdsEsto24();
    for (fiscal.first(); !fiscal.eof(); fiscal.next())
        rows << fiscal.fieldByName("PRO_CODIGO").asString() + ":" + fiscal.fieldByName("PRO_PRCVENDA").asString() + ":"
                    + fiscal.fieldByName("EST_ATUAL").asString();
    rows.sort();
    EXPECT_EQ(rows, QStringList({"P1:80:2", "P1:90:1", "P2:20:0"}));
}

TEST_F(ReportModulesTest, ProductListingGivesARowPerStockRowWithTheChosenDescription)
{
    SqlFilter store;
    store.add(QStringLiteral("est.loj_codigo = ?"), {1});
    re.SqlProd01(store, TdmRE::DescricaoFiscal, {TdmRE::OrdemGrupo, TdmRE::OrdemDescricaoFiscal});
    Dataset& ds = re.cdsProd01();
    EXPECT_EQ(column(ds, "PRO_DESCRICAO"), QStringList({"CADEIRA FISCAL", "MESA FISCAL"}));
    ds.last();
    EXPECT_EQ(ds.fieldByName("NAF_CFOP").asInteger(), 5405);   // the nature's auxiliary CFOP
    EXPECT_EQ(ds.fieldByName("END_DESCRICAO").asString(), "A1");
    EXPECT_EQ(ds.fieldByName("SET_DESCRICAO").asString(), "GERAL");
    EXPECT_EQ(ds.fieldByName("CRE_NOME").asString(), "MOVEIS LTDA");

    re.SqlProd01(SqlFilter(), TdmRE::DescricaoNormal, {TdmRE::OrdemCodigo});
    EXPECT_EQ(column(re.cdsProd01(), "PRO_CODIGO"), QStringList({"P1", "P1", "P2", "P2"}));

    re.SqlLhsg01();
    EXPECT_EQ(column(re.cdsLhsg01(), "GRU_DESCRICAO"), QStringList({"JANTAR"}));
}

TEST_F(ReportModulesTest, HostileConditionTextIsAValueAndOrdersComeOnlyFromTheTables)
{
    const QString hostile = QStringLiteral("x' or '1'='1'; delete from clientes --");
    const QString shortHostile = QStringLiteral("' or 1=1 --");   // within the 14 of a product code
    SqlFilter byName;
    byName.add(QStringLiteral("cli.cli_nome = ?"), {hostile});
    rela.SqlClie01(byName);
    EXPECT_TRUE(rela.cdsClie01().isEmpty());
    rela.SqlRece01(byName, hostile);   // an unknown basis is the title's guarantor
    EXPECT_TRUE(rela.cdsRece01().isEmpty());
    SqlFilter byCode;
    byCode.add(QStringLiteral("pro.pro_codigo = ?"), {shortHostile});
    re.SqlEsto(TdmRE::CompraPreco, 1, TdmRE::EstoqueFisico, {}, byCode);
    EXPECT_TRUE(re.cdsEsto24().isEmpty());
    re.SqlProd01(byCode);
    EXPECT_TRUE(re.cdsProd01().isEmpty());
    EXPECT_EQ(value(db.attachment(), "select count(*) from clientes"), "4");

    EXPECT_THROW(rela.SqlClie01(SqlFilter(), {99}), std::invalid_argument);
    EXPECT_THROW(re.SqlEsto(TdmRE::CompraPreco, 10, TdmRE::EstoqueFisico, {}, SqlFilter()), std::invalid_argument);
    EXPECT_THROW(re.SqlEsto(TdmRE::CompraPreco, 1, TdmRE::EstoqueFisico, {TdmRE::OrdemEnderecamento}, SqlFilter()),
                 std::invalid_argument);
    EXPECT_THROW(re.SqlProd01(SqlFilter(), 3), std::invalid_argument);
}


TEST_F(ReportModulesTest, ApproximateTaxRatesOfOneStateAndNcm)
{
    exec(db.attachment(), {"insert into tabela_fonte_ibptax (tci_uf, tci_ncm, tci_aliqnac, tci_aliqint, tci_aliqest,"
                           " tci_aliqmun, tci_chave) values ('CE', '94036000', 13.45, 15.2, 18, 0, 'A1B2')"});
    TdmVRel vrel(con);
    Dataset& ds = vrel.qrIBPTAX(QStringLiteral("CE"), QStringLiteral("94036000"));
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName("TCI_ALIQNAC").asCurrency(), Currency::fromRaw(134500));
    EXPECT_EQ(ds.fieldByName("TCI_ALIQEST").asCurrency(), Currency::fromUnits(18));
    EXPECT_EQ(ds.fieldByName("TCI_CHAVE").asString(), "A1B2");
    EXPECT_TRUE(vrel.qrIBPTAX(QStringLiteral("SP"), QStringLiteral("94036000")).isEmpty());

    RecordingDialogs dialogs;
    TdmVRel::reconcileError(ds, QStringLiteral("lock conflict"));
    EXPECT_EQ(dialogs.lastMessage(),
              QStringLiteral("ATENÇÃO: Transações não efetivadas no banco de dados!\rMensagem Original lock conflict"));
}

TEST_F(ReportModulesTest, CardAccountBalanceCarriedForwardIsCreditsLessDebits)
{
    exec(db.attachment(), {
        "insert into conta_corrente_cartoes (ccc_numero, loj_codigo, fpg_codigo, ccc_valor, ccc_tipo, ccc_historico,"
        " ccc_data, usu_codigo) values (1, 1, 3, 100, 'C', 'VENDAS', '2024-03-01', 1)",
        "insert into conta_corrente_cartoes (ccc_numero, loj_codigo, fpg_codigo, ccc_valor, ccc_tipo, ccc_historico,"
        " ccc_data, usu_codigo) values (2, 1, 3, 30.5, 'D', 'TAXA', '2024-03-02', 1)",
        "insert into conta_corrente_cartoes (ccc_numero, loj_codigo, fpg_codigo, ccc_valor, ccc_tipo, ccc_historico,"
        " ccc_data, usu_codigo) values (3, 1, 4, 20, 'C', 'VENDAS', '2024-03-09', 1)",
    });
    SqlFilter before;
    before.add(QStringLiteral("ccc.ccc_data < ?"), {QDate(2024, 3, 5)});
    EXPECT_EQ(rela.qrCcca01(before), Currency::fromRaw(695000));     // 100 - 30,50
    EXPECT_EQ(rela.qrCcca01(SqlFilter()), Currency::fromRaw(895000));
    SqlFilter none;
    none.add(QStringLiteral("ccc.ccc_data < ?"), {QDate(2024, 1, 1)});
    EXPECT_EQ(rela.qrCcca01(none), Currency());                        // no earlier entry: zero

    const QMap<int, Currency> perForm = rela.qrCcca03(SqlFilter());
    EXPECT_EQ(perForm.value(3), Currency::fromRaw(695000));
    EXPECT_EQ(perForm.value(4), Currency::fromUnits(20));
}
