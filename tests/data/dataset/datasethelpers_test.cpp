#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/thrown.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const TestDb::Template kHelpers{QStringLiteral("dataset-helpers"), QStringLiteral("2"), [](Attachment& att) {
    Transaction tx(att);
    tx.executeImmediate(QStringLiteral("CREATE TABLE T_GRUPO (GRU_CODIGO INTEGER NOT NULL PRIMARY KEY, "
                                       "GRU_DESCRICAO VARCHAR(40), GRU_OBS BLOB SUB_TYPE TEXT)"));
    tx.executeImmediate(QStringLiteral("CREATE TABLE T_NOTA (NTA_SERIE VARCHAR(20) NOT NULL, NTA_NUMERO INTEGER NOT NULL, "
                                       "NTA_VALOR NUMERIC(15,2))"));
    tx.executeImmediate(QStringLiteral("CREATE TABLE VENDAS (VEN_NUMERO INTEGER NOT NULL PRIMARY KEY, VEN_TOTALDESC NUMERIC(15,2))"));
    tx.executeImmediate(QStringLiteral(
        "CREATE TABLE ITENSVEN (VEN_NUMERO INTEGER NOT NULL, IVD_ITEM INTEGER NOT NULL, IVD_OPERACAO CHAR(1), "
        "IVD_DESCONTO NUMERIC(15,2), IVD_DTINIPROMOCAO DATE, IVD_LIQUIDO NUMERIC(15,2), IVD_TOTAL NUMERIC(15,2))"));
    tx.commit();
    Transaction fill(att);
    fill.executeImmediate(QStringLiteral("INSERT INTO T_GRUPO VALUES (1, 'BEBIDAS', NULL)"));
    fill.executeImmediate(QStringLiteral("INSERT INTO T_GRUPO VALUES (2, 'LIMPEZA', NULL)"));
    fill.executeImmediate(QStringLiteral("INSERT INTO T_NOTA VALUES ('1', 77, 10.5)"));
    // Sale 1: a 10.00 total discount over items of 60 and 40 without item discounts.
    fill.executeImmediate(QStringLiteral("INSERT INTO VENDAS VALUES (1, 10)"));
    fill.executeImmediate(QStringLiteral("INSERT INTO ITENSVEN VALUES (1, 1, 'V', 0, NULL, 60, 60)"));
    fill.executeImmediate(QStringLiteral("INSERT INTO ITENSVEN VALUES (1, 2, 'V', 0, NULL, 40, 40)"));
    // Sale 2: no total discount, one item with its own discount, one service.
    fill.executeImmediate(QStringLiteral("INSERT INTO VENDAS VALUES (2, 0)"));
    fill.executeImmediate(QStringLiteral("INSERT INTO ITENSVEN VALUES (2, 1, 'V', 5, NULL, 45, 50)"));
    fill.executeImmediate(QStringLiteral("INSERT INTO ITENSVEN VALUES (2, 2, 'S', 0, NULL, 20, 20)"));
    fill.commit();
}};

struct Groups {
    explicit Groups(SqlConnection& con)
        : provider(con, QStringLiteral("qrGrup"),
                   QStringLiteral("SELECT GRU_CODIGO, GRU_DESCRICAO, GRU_OBS FROM T_GRUPO WHERE GRU_CODIGO = :GRU_CODIGO "
                                  "OR :GRU_CODIGO = 0"),
                   QStringLiteral("T_GRUPO"))
    {
        provider.setKeyFields(QStringLiteral("GRU_CODIGO"));
        ds.setProvider(&provider);
    }
    SqlProvider provider;
    Dataset ds{QStringLiteral("cdsGrup")};
};

Currency netOfSale(SqlConnection& con, int modo, int venda)
{
    const QString closing = modo == 3 ? QStringLiteral("0") : QStringLiteral("0 as numeric(18,2))");
    const QString sql = QStringLiteral("select sum(x) from (select ") + SqlValorLiquidoItens(modo) + closing
                        + QStringLiteral(" as x from vendas ven join itensven ivd on ivd.ven_numero = ven.ven_numero "
                                         "where ven.ven_numero = :v) t");
    Currency result;
    withTransaction(con, [&](Transaction& tx) {
        Statement st(tx, modo == 3 ? QString(sql).replace(QStringLiteral("select sum(x)"), QStringLiteral("select sum(cast(x as numeric(18,2)))")) : sql);
        st.bind(QStringLiteral("v"), DbValue(venda));
        st.execute();
        st.fetch();
        result = st.asCurrency(0);
    });
    return result;
}

}  // namespace

TEST(DatasetHelpers, RequiredFieldsNameTheFirstMissingOne)
{
    RecordingDialogs dialogs;
    Dataset ds;
    ds.addField(QStringLiteral("A"), FieldType::String, 10).setRequired(true);
    Field& b = ds.addField(QStringLiteral("B"), FieldType::String, 10);
    b.setRequired(true);
    b.setDisplayLabel(QStringLiteral("Descrição"));
    ds.createDataSet();
    QStringList focused;
    QObject::connect(&ds, &Dataset::focusRequested, [&](const QString& name) { focused << name; });

    ds.append();
    ds.fieldByName(QStringLiteral("A")).setValue(QStringLiteral("   "));  // spaces count as filled
    ds.fieldByName(QStringLiteral("B")).setValue(QStringLiteral(""));
    EXPECT_FALSE(VerificaCamposObrigatorios(ds));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Preencha o campo \" Descrição\""));
    EXPECT_EQ(focused, QStringList{QStringLiteral("B")});
    // Posting applies the same rule and says the same words.
    EXPECT_EQ(thrownMessage([&] { ds.post(); }), QStringLiteral("Preencha o campo \" Descrição\""));
    EXPECT_EQ(ds.state(), Dataset::State::Insert);
    ds.fieldByName(QStringLiteral("B")).setValue(QStringLiteral("x"));
    EXPECT_TRUE(VerificaCamposObrigatorios(ds));
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST(DatasetHelpers, DocumentSituationGuards)
{
    RecordingDialogs dialogs;
    Dataset ds;
    ds.addField(QStringLiteral("SIT_CODIGO"), FieldType::Integer);
    ds.addField(QStringLiteral("SOS_CODIGO"), FieldType::Integer);

    struct Case { const char* behaviour; bool (*check)(Dataset&); int sit; bool ok; const char* message; };
    const Case cases[] = {
        {"pending refused", VerificaDocPendenteCancelado, 1, false, "DOCUMENTO está pendente."},
        {"cancelled refused", VerificaDocPendenteCancelado, 3, false, "DOCUMENTO está cancelado."},
        {"settled passes the pending check", VerificaDocPendenteCancelado, 2, true, ""},
        {"cancelled only", VerificaDocCancelado, 3, false, "DOCUMENTO está cancelado."},
        {"settled refused", VerificaDocBaixadoCancelado, 2, false, "DOCUMENTO está baixado."},
        {"approved refused", VerificaDocBaixadoCancelado, 4, false, "DOCUMENTO está aprovado."},
        {"pending may be settled", VerificaDocBaixadoCancelado, 1, true, ""},
        {"service order concluded", VerificaOSConcluidaCancelada, 5, false, "DOCUMENTO está Concluído."},
        {"service order cancelled", VerificaOSConcluidaCancelada, 4, false, "DOCUMENTO está cancelado."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        dialogs.clear();
        ds.close();
        ds.createDataSet();
        ds.append();
        ds.fieldByName(QStringLiteral("SIT_CODIGO")).setValue(c.sit);
        ds.fieldByName(QStringLiteral("SOS_CODIGO")).setValue(c.sit);
        ds.post();
        EXPECT_EQ(c.check(ds), c.ok);
        EXPECT_EQ(dialogs.lastMessage(), QString::fromUtf8(c.message));
    }

    ds.close();
    dialogs.clear();
    EXPECT_FALSE(VerificaDocBaixadoCancelado(ds));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Nenhum registro selecionado "));
    ds.createDataSet();  // open without rows: the situation of no row reads as 0
    EXPECT_TRUE(VerificaDocPendenteCancelado(ds));
    EXPECT_TRUE(VerificaDocCancelado(ds));
    EXPECT_FALSE(RegistroSelecionado(ds));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Nenhum registro selecionado."));
}

TEST(DatasetHelpers, RecordAndDeleteThroughTheDatabase)
{
    TestDb db(kHelpers);
    SqlConnection con(db.attachment());
    RecordingDialogs dialogs;
    Groups g(con);

    IncluiRegistroCds(g.ds, QStringLiteral("GRU_CODIGO"));  // a closed master opens empty
    EXPECT_EQ(g.ds.state(), Dataset::State::Insert);
    EXPECT_EQ(g.ds.recordCount(), 0);
    g.ds.fieldByName(QStringLiteral("GRU_CODIGO")).setValue(1);  // collides with BEBIDAS
    g.ds.fieldByName(QStringLiteral("GRU_DESCRICAO")).setValue(QStringLiteral("NOVO"));
    EXPECT_FALSE(GravaRegistroCds(g.ds));
    EXPECT_TRUE(dialogs.lastMessage().startsWith(QStringLiteral("Transação não efetivada no banco de dados !\r\rMensagem Original:\r")));
    EXPECT_TRUE(dialogs.lastMessage().contains(QStringLiteral("PRIMARY")) || dialogs.lastMessage().contains(QStringLiteral("unique")));
    EXPECT_EQ(g.ds.fieldByName(QStringLiteral("GRU_DESCRICAO")).asString(), QStringLiteral("NOVO"));  // kept to correct
    // The throwing form carries the same words and the database's own text as the cause.
    try {
        gravaRegistro(g.ds);
        FAIL() << "a duplicate key was recorded";
    } catch (const UserError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Transação não efetivada no banco de dados !"));
        EXPECT_TRUE(e.cause().contains(QStringLiteral("PRIMARY")) || e.cause().contains(QStringLiteral("unique")))
            << e.cause().toStdString();
    }
    g.ds.fieldByName(QStringLiteral("GRU_CODIGO")).setValue(3);
    EXPECT_TRUE(GravaRegistroCds(g.ds));
    EXPECT_EQ(ConsultaCampo(con, QStringLiteral("T_GRUPO"), QStringLiteral("GRU_DESCRICAO"), QStringLiteral("GRU_CODIGO"), 3),
              QStringLiteral("NOVO"));

    dialogs.clear();
    dialogs.answer(MsgAnswer::Sim);
    dialogs.answer(MsgAnswer::Nao);
    EXPECT_FALSE(ExcluirRegistro(g.ds));  // Não at the second question
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(dialogs.m_questions.size(), 2);
    EXPECT_EQ(dialogs.m_questions[1].text, QStringLiteral("Confirma ?"));

    EXPECT_TRUE(ExcluirRegistro(g.ds));  // the recorder answers Sim
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("EXCLUSÃO efetuada com sucesso!"));
    EXPECT_EQ(ConsultaCampo(con, QStringLiteral("T_GRUPO"), QStringLiteral("GRU_DESCRICAO"), QStringLiteral("GRU_CODIGO"), 3),
              QString());
}

TEST(DatasetHelpers, QuickReadsBindValuesAndRefuseNames)
{
    TestDb db(kHelpers);
    SqlConnection con(db.attachment());
    EXPECT_EQ(ConsultaCampoTexto(con, QStringLiteral("T_NOTA"), QStringLiteral("NTA_VALOR"), QStringLiteral("NTA_SERIE"),
                                 QStringLiteral("NTA_NUMERO"), QStringLiteral("1"), 77),
              QStringLiteral("10.50"));
    EXPECT_EQ(ConsultaCampoTexto(con, QStringLiteral("T_NOTA"), QStringLiteral("NTA_VALOR"), QStringLiteral("NTA_SERIE"),
                                 QStringLiteral("NTA_NUMERO"), QStringLiteral("1' OR '1'='1"), 77),
              QString());
    EXPECT_THROW(ConsultaCampo(con, QStringLiteral("T_GRUPO; DROP TABLE T_NOTA"), QStringLiteral("GRU_DESCRICAO"),
                               QStringLiteral("GRU_CODIGO"), 1),
                 DbError);
    EXPECT_TRUE(ExisteRegistro(con, QStringLiteral("SELECT 1 FROM T_GRUPO WHERE GRU_DESCRICAO = :D"),
                               {{QStringLiteral("D"), QStringLiteral("LIMPEZA")}}));
    EXPECT_FALSE(ExisteRegistro(con, QStringLiteral("SELECT 1 FROM T_GRUPO WHERE GRU_DESCRICAO = :D"),
                                {{QStringLiteral("D"), QStringLiteral("NADA")}}));
}

TEST(DatasetHelpers, NetValueOfSoldItems)
{
    TestDb db(kHelpers);
    SqlConnection con(db.attachment());
    EXPECT_TRUE(SqlValorLiquidoItens(0).startsWith(QStringLiteral(" cast(sum(")));
    EXPECT_TRUE(SqlValorLiquidoItens(3).startsWith(QStringLiteral(" (case")));
    EXPECT_TRUE(SqlValorLiquidoItens(2).endsWith(QStringLiteral("end) - ")));
    EXPECT_EQ(SqlValorLiquidoItens(5), QString());
    EXPECT_EQ(SqlValorLiquidoItens(0), SqlValorLiquidoItens(4));

    EXPECT_EQ(netOfSale(con, 0, 1), Currency(90));  // the total discount shared out: 54 + 36
    EXPECT_EQ(netOfSale(con, 0, 2), Currency(45));  // item discount: its net; the service is not a sale
    EXPECT_EQ(netOfSale(con, 1, 2), Currency(20));  // services only
    EXPECT_EQ(netOfSale(con, 2, 2), Currency(65));
    EXPECT_EQ(netOfSale(con, 3, 1), Currency(90));
}

TEST(DatasetHelpers, LocalCacheIsWrittenUnderTheRoot)
{
    TestDb db(kHelpers);
    SqlConnection con(db.attachment());
    Groups g(con);
    g.ds.setParam(QStringLiteral("GRU_CODIGO"), 0);
    ASSERT_TRUE(SalvaCdsLocal(g.ds, QStringLiteral("Grupos.cds")));
    EXPECT_FALSE(g.ds.active());
    Dataset back;
    back.loadFromFile(db.root() + QStringLiteral("/Dados/Grupos.cds"));
    EXPECT_EQ(back.recordCount(), 2);
}

TEST(DatasetHelpers, DateFieldsTakeTypedDatesAndRefuseTheRest)
{
    RecordingDialogs dialogs;
    Dataset ds;
    Field& data = ds.addField(QStringLiteral("VEN_DATA"), FieldType::Date);
    usaValidaDataCampo(data);
    ds.createDataSet();
    ds.append();

    data.setAsString(QStringLiteral("29/02/2024"));
    EXPECT_EQ(data.asDate(), QDate(2024, 2, 29));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    data.setAsString(QStringLiteral("  /  /    "));  // the empty mask clears without a word
    EXPECT_TRUE(data.isNull());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    data.setAsString(QStringLiteral("01/01/2024"));
    data.setAsString(QStringLiteral("31/02/2024"));
    EXPECT_TRUE(data.isNull());
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("DATA inválida. Digite novamente."));
}
