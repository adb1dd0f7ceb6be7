#include "data/dataset/register.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/dataset/datasethelpers.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/thrown.h"

#include <gtest/gtest.h>

namespace {

const TestDb::Template kFrame{QStringLiteral("register-frame"), QStringLiteral("1"), [](Attachment& att) {
    Transaction tx(att);
    tx.executeImmediate(QStringLiteral("CREATE TABLE ROTAS (ROT_CODIGO INTEGER NOT NULL PRIMARY KEY, "
                                       "ROT_DESCRICAO VARCHAR(40) NOT NULL, ROT_SITUACAO CHAR(1))"));
    tx.executeImmediate(QStringLiteral("CREATE TABLE ROTAS_BAIRROS (ROT_CODIGO INTEGER NOT NULL REFERENCES ROTAS, "
                                       "RTB_NUMERO INTEGER NOT NULL, BAI_CODIGO INTEGER, PRIMARY KEY (ROT_CODIGO, RTB_NUMERO))"));
    tx.executeImmediate(QStringLiteral("CREATE SEQUENCE GEN_CODIGOROT"));
    tx.executeImmediate(QStringLiteral("CREATE SEQUENCE GEN_NUMERORTB"));
    tx.commit();
    Transaction fill(att);
    fill.executeImmediate(QStringLiteral("ALTER SEQUENCE GEN_CODIGOROT RESTART WITH 40"));
    fill.commit();
}};

struct Routes {
    explicit Routes(SqlConnection& con)
        : reg(con, QStringLiteral("Rota"),
              QStringLiteral("SELECT ROT_CODIGO, ROT_DESCRICAO, ROT_SITUACAO FROM ROTAS WHERE ROT_CODIGO = :ROT_CODIGO"),
              QStringLiteral("ROTAS"), QStringLiteral("ROT_CODIGO"))
    {
        Dataset& cds = reg.cds();
        cds.addField(QStringLiteral("ROT_CODIGO"), FieldType::Integer)
            .setOnGetText([](const Field&, const QVariant& v) { return v.toInt() < 0 ? QString() : v.toString(); });
        Field& desc = cds.addField(QStringLiteral("ROT_DESCRICAO"), FieldType::String, 40);
        desc.setRequired(true);
        desc.setDisplayLabel(QStringLiteral("Descrição"));
        cds.addField(QStringLiteral("ROT_SITUACAO"), FieldType::FixedChar, 1)
            .setOnGetText(fixedMapText({{QStringLiteral("A"), QStringLiteral("ATIVO")}, {QStringLiteral("I"), QStringLiteral("INATIVO")}}));
        reg.numberWith(QStringLiteral("GEN_CODIGOROT"), QStringLiteral("ROT_CODIGO"));
        Dataset& bairros = reg.addDetail(QStringLiteral("RtBa"),
                                         QStringLiteral("SELECT ROT_CODIGO, RTB_NUMERO, BAI_CODIGO FROM ROTAS_BAIRROS "
                                                        "WHERE ROT_CODIGO = :ROT_CODIGO ORDER BY RTB_NUMERO"),
                                         QStringLiteral("ROTAS_BAIRROS"), QStringLiteral("ROT_CODIGO;RTB_NUMERO"));
        bairros.addField(QStringLiteral("ROT_CODIGO"), FieldType::Integer);
        bairros.addField(QStringLiteral("RTB_NUMERO"), FieldType::Integer);
        bairros.addField(QStringLiteral("BAI_CODIGO"), FieldType::Integer);
        bairros.onNewRecord = [](Dataset& d) { d.fieldByName(QStringLiteral("RTB_NUMERO")).setValue(-1); };
        reg.numberDetailWith(QStringLiteral("RtBa"), QStringLiteral("GEN_NUMERORTB"), QStringLiteral("RTB_NUMERO"));
        refuseDuplicateInDetail(bairros, QStringLiteral("BAI_CODIGO"), QStringLiteral("BAIRRO já existente na rota"));
    }
    Register reg;
};

void addBairro(Dataset& d, int bairro)
{
    d.append();
    d.fieldByName(QStringLiteral("BAI_CODIGO")).setValue(bairro);
    d.post();
}

}  // namespace

TEST(RegisterFrame, NewRecordIsNumberedOnSaveAndShownEmptyBefore)
{
    TestDb db(kFrame);
    SqlConnection con(db.attachment());
    RecordingDialogs dialogs;
    Routes r(con);
    CodigoRetorno() = 0;
    r.reg.openOn(QVariant());
    Dataset& cds = r.reg.cds();
    cds.append();
    EXPECT_EQ(cds.fieldByName(QStringLiteral("ROT_CODIGO")).asInteger(), -1);
    EXPECT_EQ(cds.fieldByName(QStringLiteral("ROT_CODIGO")).displayText(), QString());
    cds.fieldByName(QStringLiteral("ROT_DESCRICAO")).setValue(QStringLiteral("CENTRO"));
    cds.fieldByName(QStringLiteral("ROT_SITUACAO")).setValue(QStringLiteral("A"));
    Dataset& bairros = r.reg.detail(QStringLiteral("RtBa"));
    addBairro(bairros, 7);
    addBairro(bairros, 8);
    EXPECT_EQ(cds.applyUpdates(0), 0);
    EXPECT_EQ(cds.fieldByName(QStringLiteral("ROT_CODIGO")).asInteger(), 41);
    EXPECT_EQ(CodigoRetorno(), 41);
    EXPECT_EQ(cds.fieldByName(QStringLiteral("ROT_SITUACAO")).displayText(), QStringLiteral("ATIVO"));

    r.reg.openOn(41);
    EXPECT_EQ(bairros.recordCount(), 2);
    EXPECT_EQ(bairros.fieldByName(QStringLiteral("RTB_NUMERO")).asInteger(), 1);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST(RegisterFrame, DuplicateCodeInsideADetailIsRefused)
{
    TestDb db(kFrame);
    SqlConnection con(db.attachment());
    Routes r(con);
    r.reg.openOn(QVariant());
    r.reg.cds().append();
    r.reg.cds().fieldByName(QStringLiteral("ROT_DESCRICAO")).setValue(QStringLiteral("NORTE"));
    Dataset& bairros = r.reg.detail(QStringLiteral("RtBa"));
    addBairro(bairros, 7);
    addBairro(bairros, 8);
    bairros.edit();
    EXPECT_NO_THROW(bairros.fieldByName(QStringLiteral("BAI_CODIGO")).setValue(8));  // its own code again
    bairros.post();
    bairros.append();
    try {
        bairros.fieldByName(QStringLiteral("BAI_CODIGO")).setValue(7);
        FAIL() << "duplicate accepted";
    } catch (const ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("BAIRRO já existente na rota"));
    }
}

TEST(RegisterFrame, ADatabaseRefusalShowsTheModulesMessage)
{
    TestDb db(kFrame);
    SqlConnection con(db.attachment());
    RecordingDialogs dialogs;
    Routes r(con);
    r.reg.openOn(QVariant());
    r.reg.cds().append();
    r.reg.cds().fieldByName(QStringLiteral("ROT_DESCRICAO")).setValue(QString(41, QLatin1Char('X')));  // one too long
    EXPECT_EQ(r.reg.cds().applyUpdates(0), 1);
    ASSERT_EQ(dialogs.m_messages.size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().startsWith(
        QStringLiteral("Um erro ocorreu ao tentar gravar o registro!!!\rMensagem Original ")));
    EXPECT_EQ(r.reg.cds().fieldByName(QStringLiteral("ROT_CODIGO")).asInteger(), -1);
    EXPECT_EQ(r.reg.cds().changeCount(), 1);
}

TEST(RegisterFrame, CancellingKeepsMasterAndDetailsTogether)
{
    TestDb db(kFrame);
    SqlConnection con(db.attachment());
    Routes r(con);
    Dataset& cds = r.reg.cds();
    Dataset& bairros = r.reg.detail(QStringLiteral("RtBa"));
    keepMasterAndDetailsTogether(cds);
    r.reg.openOn(QVariant());
    cds.append();
    cds.fieldByName(QStringLiteral("ROT_DESCRICAO")).setValue(QStringLiteral("SUL"));
    addBairro(bairros, 3);
    addBairro(bairros, 4);
    ASSERT_EQ(cds.applyUpdates(0), 0);
    const int code = cds.fieldByName(QStringLiteral("ROT_CODIGO")).asInteger();

    // A cancelled detail takes the master's pending edit with it.
    r.reg.openOn(code);
    cds.edit();
    cds.fieldByName(QStringLiteral("ROT_DESCRICAO")).setValue(QStringLiteral("SUL NOVO"));
    bairros.edit();
    bairros.fieldByName(QStringLiteral("BAI_CODIGO")).setValue(5);
    bairros.cancel();
    EXPECT_EQ(cds.state(), Dataset::State::Browse);
    EXPECT_EQ(cds.fieldByName(QStringLiteral("ROT_DESCRICAO")).asString(), QStringLiteral("SUL"));
    EXPECT_EQ(bairros.fieldByName(QStringLiteral("BAI_CODIGO")).asInteger(), 3);

    // A cancelled master shows its details again, or none when it has no record left.
    cds.edit();
    cds.cancel();
    EXPECT_TRUE(bairros.active());
    EXPECT_EQ(bairros.recordCount(), 2);
    r.reg.openOn(QVariant());
    cds.append();
    cds.cancel();
    EXPECT_FALSE(cds.hasCurrent());
    EXPECT_FALSE(bairros.active());
}

TEST(RegisterFrame, TheFourCodeChecksFillOrRefuseAlike)
{
    TestDb db(kFrame);
    SqlConnection con(db.attachment());
    RecordingDialogs dialogs;
    {
        Transaction tx(db.attachment());
        tx.executeImmediate(QStringLiteral("INSERT INTO ROTAS VALUES (1, 'CENTRO', 'A')"));
        tx.commit();
    }
    Dataset list(QStringLiteral("cdsRota"));
    list.addField(QStringLiteral("ROT_CODIGO"), FieldType::Integer);
    list.addField(QStringLiteral("ROT_DESCRICAO"), FieldType::String, 40);
    list.createDataSet();
    list.append();
    list.fieldByName(QStringLiteral("ROT_CODIGO")).setValue(1);
    list.fieldByName(QStringLiteral("ROT_DESCRICAO")).setValue(QStringLiteral("CENTRO"));
    list.post();
    Routes routes(con);

    const QString message = QStringLiteral("ROTA não cadastrada");
    const QList<QPair<QString, QString>> copies{{QStringLiteral("DESCRICAO"), QStringLiteral("ROT_DESCRICAO")}};
    struct Case {
        const char* behaviour;
        CodeCheck check;
    };
    const Case cases[] = {
        {"in a cached list", CodeCheck::inList(list, QStringLiteral("ROT_CODIGO"), message, copies).clearsWhenEmpty()},
        {"in a cached list found by name",
         CodeCheck::inList(QStringLiteral("cdsRota"), QStringLiteral("ROT_CODIGO"), message, copies).clearsWhenEmpty()},
        {"with a one-row lookup query",
         CodeCheck::byQuery(QStringLiteral("SELECT ROT_DESCRICAO FROM ROTAS WHERE ROT_CODIGO = :ROT_CODIGO"), message, copies)
             .codeParameter(QStringLiteral("ROT_CODIGO"))
             .clearsWhenEmpty()},
        {"with a look-up of one column",
         CodeCheck::byColumn(QStringLiteral("ROTAS"), QStringLiteral("ROT_CODIGO"), QStringLiteral("ROT_DESCRICAO"),
                             QStringLiteral("DESCRICAO"), message)
             .clearsWhenEmpty()},
        {"by reopening a register",
         CodeCheck::inRegister(routes.reg.cds(), QStringLiteral("ROT_CODIGO"), message, copies).clearsWhenEmpty()},
    };
    const ListResolver lists = [&list](const QString& name) -> Dataset& {
        if (name != list.objectName())
            throw DatasetError(name);
        return list;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Dataset rec(QStringLiteral("cdsEntr"));
        rec.addField(QStringLiteral("ROT_CODIGO"), FieldType::Integer).setOnValidate(codeValidator(c.check, &con, lists));
        rec.addField(QStringLiteral("DESCRICAO"), FieldType::String, 40);
        rec.createDataSet();
        rec.append();
        Field& code = rec.fieldByName(QStringLiteral("ROT_CODIGO"));
        code.setValue(1);
        EXPECT_EQ(rec.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("CENTRO"));
        EXPECT_EQ(thrownMessage([&] { code.setValue(9); }), QStringLiteral("ROTA não cadastrada"));
        EXPECT_EQ(code.asInteger(), 1);  // the old value stays
        EXPECT_EQ(rec.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("CENTRO"));
        code.clear();  // clearing needs no look-up and empties what it filled
        EXPECT_TRUE(rec.fieldByName(QStringLiteral("DESCRICAO")).isNull());
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

TEST(RegisterFrame, ACodeCheckReadsEmptyCodesAndItsSourceTheSameWay)
{
    TestDb db(kFrame);
    SqlConnection con(db.attachment());
    {
        Transaction tx(db.attachment());
        tx.executeImmediate(QStringLiteral("INSERT INTO ROTAS VALUES (1, 'CENTRO', 'A')"));
        tx.executeImmediate(QStringLiteral("INSERT INTO ROTAS VALUES (2, '', 'I')"));
        tx.commit();
    }
    const QString message = QStringLiteral("ROTA não cadastrada");
    const QString byCode = QStringLiteral("SELECT ROT_DESCRICAO FROM ROTAS WHERE ROT_CODIGO = :CODIGO");
    const QList<QPair<QString, QString>> copies{{QStringLiteral("DESCRICAO"), QStringLiteral("ROT_DESCRICAO")}};
    struct Case {
        const char* behaviour;
        CodeCheck check;
        QVariant typed;
        QString refusal;       // empty: accepted
        QVariant description;  // what the copied field holds afterwards
    };
    const Case cases[] = {
        {"zero is no code where declared", CodeCheck::byQuery(byCode, message, copies).zeroIsEmpty().clearsWhenEmpty(), 0,
         QString(), QVariant()},
        {"zero is a code otherwise", CodeCheck::byQuery(byCode, message, copies), 0, message, QStringLiteral("ANTES")},
        {"a text code is read trimmed", CodeCheck::byQuery(byCode, message, copies), QStringLiteral(" 1 "), QString(),
         QStringLiteral("CENTRO")},
        {"a blank text is no code and clears", CodeCheck::byQuery(byCode, message, copies), QStringLiteral("  "), QString(),
         QVariant()},
        {"a text not found clears before refusing", CodeCheck::byQuery(byCode, message, copies), QStringLiteral("7"),
         message, QVariant()},
        {"a one-column look-up refuses an empty description",
         CodeCheck::byColumn(QStringLiteral("ROTAS"), QStringLiteral("ROT_CODIGO"), QStringLiteral("ROT_DESCRICAO"),
                             QStringLiteral("DESCRICAO"), message),
         2, message, QStringLiteral("ANTES")},
        {"a query's other bound values restrict it",
         CodeCheck::byQuery(byCode + QStringLiteral(" AND ROT_SITUACAO = :SITUACAO"), message, copies)
             .bind(QStringLiteral("SITUACAO"), QStringLiteral("I")),
         1, message, QStringLiteral("ANTES")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Dataset rec(QStringLiteral("cdsEntr"));
        rec.addField(QStringLiteral("CODIGO"), FieldType::String, 10).setOnValidate(codeValidator(c.check, &con));
        rec.addField(QStringLiteral("DESCRICAO"), FieldType::String, 40);
        rec.createDataSet();
        rec.append();
        rec.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("ANTES"));
        EXPECT_EQ(thrownMessage([&] { codeValidator(c.check, &con)(rec.fieldByName(QStringLiteral("CODIGO")), c.typed); }),
                  c.refusal.isEmpty() ? QStringLiteral("(nothing thrown)") : c.refusal);
        EXPECT_EQ(rec.fieldByName(QStringLiteral("DESCRICAO")).value(), c.description);
    }
}

TEST(RegisterFrame, AListCheckWithoutItsListSaysSo)
{
    Dataset rec(QStringLiteral("cdsEntr"));
    rec.addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer)
        .setOnValidate(codeValidator(CodeCheck::inList(QStringLiteral("cdsLoja"), QStringLiteral("LOJ_CODIGO"),
                                                       QStringLiteral("LOJA não cadastrada"))));
    rec.createDataSet();
    rec.append();
    EXPECT_EQ(thrownMessage([&] { rec.fieldByName(QStringLiteral("LOJ_CODIGO")).setValue(1); }),
              QStringLiteral("lista cdsLoja indisponível"));
}
