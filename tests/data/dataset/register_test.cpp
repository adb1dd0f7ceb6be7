#include "data/dataset/register.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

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
