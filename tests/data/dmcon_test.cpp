#include "data/dmcon.h"

#include "core/inifile.h"
#include "core/scrambler.h"
#include "data/conexao.h"
#include "data/fb/dberror.h"
#include "data/fb/transaction.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "platform/passwordlibrary.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/recordingsystemmessages.h"
#include "tests/support/outsidetool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Small tables in the shape of the system's, for the lookups.
TestDb::Template lookupTables()
{
    TestDb::Template t;
    t.name = QStringLiteral("dmcon");
    t.version = QStringLiteral("2-") + versaoEsquema();
    t.build = [](Attachment& att) {
        Transaction ddl(att);
        ddl.executeImmediate(QStringLiteral(
            "create table CLIENTES (CLI_CODIGO integer not null primary key, CLI_NOME varchar(60),"
            " CLI_CPF varchar(14), CLI_SITUACAO char(1))"));
        ddl.executeImmediate(QStringLiteral(
            "create table BENSPATRIMONIAIS (BEM_NUMERO integer not null primary key, BEM_CODIGO integer,"
            " BEM_DESCRICAO varchar(60))"));
        ddl.executeImmediate(QStringLiteral(
            "create table VENDAS (VEN_NUMERO integer not null primary key, VEN_OBS varchar(40))"));
        ddl.executeImmediate(QStringLiteral("create generator GEN_CODIGOTESTE"));
        ddl.executeImmediate(QStringLiteral("create procedure ATUAL_VAL (ANOMES integer) as begin end"));
        ddl.commit();
        Transaction dml(att);
        dml.executeImmediate(QStringLiteral(
            "insert into CLIENTES values (1, 'JOSÉ DA SILVA', '111', 'A')"));
        dml.executeImmediate(QStringLiteral(
            "insert into CLIENTES values (2, 'MARIA INATIVA', '222', 'I')"));
        dml.executeImmediate(QStringLiteral(
            "insert into BENSPATRIMONIAIS values (7, 99, 'BALCÃO REFRIGERADO')"));
        dml.executeImmediate(QStringLiteral(
            "insert into BENSPATRIMONIAIS values (99, 7, 'CADEIRA')"));
        dml.executeImmediate(QStringLiteral("insert into VENDAS values (15, 'ENTREGAR À TARDE')"));
        dml.commit();
        // Upgraded once here, so that each start's upgrade finds its work done.
        QTemporaryDir root;
        AtualizarBanco(att, root.path());
    };
    return t;
}

struct Setting { const char* section; const char* key; QString value; };

void writeEndereco(std::initializer_list<Setting> settings)
{
    IniFile ini(TdmCon::arquivoEndereco());
    for (const Setting& s : settings)
        ini.writeString(QLatin1String(s.section), QLatin1String(s.key), s.value);
    ASSERT_TRUE(ini.save()) << ini.errorString().toStdString();
}

QString readEndereco(const char* section, const char* key)
{
    return IniFile(TdmCon::arquivoEndereco()).readString(QLatin1String(section), QLatin1String(key));
}

void storePassword(const TestDb& db, const char* identifier, const QString& password)
{
    ASSERT_TRUE(PasswordLibrary::store(db.execDir(), QLatin1String(identifier),
                                       Embaralhar(QStringLiteral("C"), password)));
}

// A database path that no engine opens.
const QString kNoDatabase = QStringLiteral("/nonexistent/dazuziv/none.fdb");

// A database on the test server, dropped at the end; absent when the environment names no server.
class ServerDb {
public:
    explicit ServerDb(const char* name)
    {
        const auto params = TestDb::serverParams(QStringLiteral("app-%1-%2.fdb").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid()));
        if (!params)
            return;
        m_params = *params;
        try {
            Attachment::create(m_params).detach();
        } catch (const DbError&) {
            Attachment att = Attachment::attach(m_params);  // left by an earlier run
            att.detach();
        }
        m_ok = true;
    }
    ~ServerDb()
    {
        if (!m_ok)
            return;
        try {
            Attachment::attach(m_params).drop();
        } catch (const DbError&) {
        }
    }
    bool ok() const { return m_ok; }
    const ConnectionParams& params() const { return m_params; }

private:
    ConnectionParams m_params;
    bool m_ok = false;
};

}  // namespace

TEST(TdmConSettings, EachKeyAndItsDefaultWhenEmpty)
{
    struct Case { const char* section; const char* key; QString ConfigEndereco::*field; QString given; QString whenEmpty; };
    const Case cases[] = {
        {"TERMINAL", "SMS", &ConfigEndereco::sSms, QStringLiteral("SIM"), QStringLiteral("NAO")},
        {"TERMINAL", "PORTAINF", &ConfigEndereco::sPortaInf, QStringLiteral("/dev/usb/lp0"), QStringLiteral("LPT1")},
        {"MSN", "VINCULA", &ConfigEndereco::sVincula, QStringLiteral("SIM"), QStringLiteral("NAO")},
        {"BD", "USUARIO", &ConfigEndereco::sUsuarioBanco, QStringLiteral("caixa"), QStringLiteral("sysdba")},
        {"BD", "SENHAPDV", &ConfigEndereco::sSenhaPDV, QStringLiteral("outra"), QStringLiteral("qzvrtplom")},
        {"BD", "CAMINHOPDV", &ConfigEndereco::sCaminhoPDV, QStringLiteral("/dados/pdv.fdb"), QString()},
        {"TERMINAL", "IDIMPRESSORA", &ConfigEndereco::sIdImpressora, QStringLiteral("3"), QString()},
        {"MSN", "MENSAGEM", &ConfigEndereco::sMensagem, QStringLiteral("Obrigado pela preferência"), QString()},
        {"MSN", "MENSAGEMRET", &ConfigEndereco::sMensagemRet, QStringLiteral("Volte sempre"), QString()},
        {"MSN", "FORMAPAGAMENTO", &ConfigEndereco::sFormaPagamento, QStringLiteral("1"), QString()},
        {"MAR", "MARCA", &ConfigEndereco::sMarca, QStringLiteral("PRÓPRIA"), QString()},
        {"EMB", "EMBALAGEM", &ConfigEndereco::sEmbalagem, QStringLiteral("CAIXA"), QString()},
        {"BD", "CAMINHOGED", &ConfigEndereco::sCaminhoGed, QStringLiteral("/srv/ged"), QString()},
        {"PSW", "ID", &ConfigEndereco::sIdSenha, QStringLiteral("12|345"), QString()},
    };
    TestDb db;
    writeEndereco({{"BD", "CAMINHO", kNoDatabase}});
    RecordingSystemMessages messages;
    TdmCon con;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        writeEndereco({{c.section, c.key, QString()}});
        con.LerEndereco();
        EXPECT_EQ(con.config().*c.field, c.whenEmpty);
        writeEndereco({{c.section, c.key, c.given}});
        con.LerEndereco();
        EXPECT_EQ(con.config().*c.field, c.given);
    }
}

TEST(TdmConSettings, NotificationDatabaseAccountIsASetting)
{
    TestDb db;
    writeEndereco({{"BD", "CAMINHO", kNoDatabase}});
    RecordingSystemMessages messages;
    TdmCon con;
    EXPECT_EQ(con.FDConexaoRavo().database, QString());  // none named: no notifications
    EXPECT_EQ(con.FDConexaoRavo().user, QStringLiteral("SYSDBA"));

    writeEndereco({{"RAVO", "SERVIDOR", QStringLiteral("noticias.exemplo")},
                   {"RAVO", "BANCO", QStringLiteral("ravo")},
                   {"RAVO", "USUARIO", QStringLiteral("LEITOR")},
                   {"RAVO", "SENHA", QStringLiteral("12345678")}});
    con.LerEndereco();
    EXPECT_EQ(con.FDConexaoRavo().database, QStringLiteral("noticias.exemplo/3050:ravo"));
    EXPECT_EQ(con.FDConexaoRavo().user, QStringLiteral("LEITOR"));
    EXPECT_EQ(con.FDConexaoRavo().password, QStringLiteral("12345678"));
}

TEST(TdmConConnection, EmbeddedDatabaseConnectsWithoutAnyPassword)
{
    TestDb db(upgradedTemplate());
    markEveryStep(db.root());  // the upgrade then has nothing to send
    writeEndereco({{"BD", "CAMINHO", db.path()}});
    RecordingSystemMessages messages;
    TdmCon con;
    EXPECT_TRUE(con.lConectado());
    EXPECT_FALSE(con.lModoLocal());
    EXPECT_TRUE(con.conectado());
    EXPECT_EQ(con.sSenhaBanco(), QStringLiteral("semsenha"));  // no password library: the "none" word
    EXPECT_EQ(messages.m_messages.size(), 0);
}

TEST(TdmConConnection, FirstIdentifierThatWorksLeavesTheSettingAlone)
{
    TestDb db(upgradedTemplate());
    markEveryStep(db.root());  // the upgrade then has nothing to send
    writeEndereco({{"BD", "CAMINHO", db.path()}, {"PSW", "ID", QStringLiteral("12|345")}});
    storePassword(db, "12", QStringLiteral("primeira"));
    storePassword(db, "345", QStringLiteral("segunda"));
    RecordingSystemMessages messages;
    TdmCon con;
    EXPECT_TRUE(con.lConectado());
    EXPECT_EQ(con.sSenhaBanco(), QStringLiteral("primeira"));
    EXPECT_EQ(readEndereco("PSW", "ID"), QStringLiteral("12|345"));
}

TEST(TdmConConnection, PasswordOfEachIdentifier)
{
    struct Case { const char* behaviour; QString id; int modo; QString expected; };
    const Case cases[] = {
        {"first of two", QStringLiteral("12|345"), 1, QStringLiteral("doze")},
        {"second of two", QStringLiteral("12|345"), 2, QStringLiteral("trezentos")},
        {"short text is one identifier for mode 1", QStringLiteral("345"), 1, QStringLiteral("trezentos")},
        {"short text is one identifier for mode 2", QStringLiteral("345"), 2, QStringLiteral("trezentos")},
        {"second takes three characters", QStringLiteral("12|3456"), 2, QStringLiteral("trezentos")},
        {"no bar in a longer text: no password", QStringLiteral("123456"), 1, QString()},
        {"bar past the sixth character: no password", QStringLiteral("123456|789"), 2, QString()},
    };
    TestDb db;
    storePassword(db, "12", QStringLiteral("doze"));
    storePassword(db, "345", QStringLiteral("trezentos"));
    storePassword(db, "0", QStringLiteral("padrao"));
    writeEndereco({{"BD", "CAMINHO", kNoDatabase}});
    RecordingSystemMessages messages;
    TdmCon con;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writeEndereco({{"PSW", "ID", QStringLiteral("12|345")}});
        con.LerEndereco();
        con.ObterSenhaBanco(1);  // a previous password that must not survive
        writeEndereco({{"PSW", "ID", c.id}});
        con.LerEndereco();
        con.ObterSenhaBanco(c.modo);
        EXPECT_EQ(con.sSenhaBanco(), c.expected);
    }
}

TEST(TdmConConnection, EmptyIdentifierUsesTheLibrarysDefaultTextUnchanged)
{
    TestDb db;
    ASSERT_TRUE(PasswordLibrary::store(db.execDir(), QStringLiteral("0"), QStringLiteral("textoliteral")));
    writeEndereco({{"BD", "CAMINHO", kNoDatabase}});
    RecordingSystemMessages messages;
    TdmCon con;
    EXPECT_EQ(con.sSenhaBanco(), QStringLiteral("textoliteral"));
}

TEST(TdmConConnection, NoDatabaseAtAllStartsWithoutConnectionAndSaysNothing)
{
    TestDb db;
    writeEndereco({{"BD", "CAMINHO", kNoDatabase}});
    RecordingSystemMessages messages;
    TdmCon con;
    EXPECT_FALSE(con.lConectado());
    EXPECT_FALSE(con.lModoLocal());
    EXPECT_FALSE(con.conectado());
    EXPECT_EQ(messages.m_messages.size(), 0);
    EXPECT_TRUE(con.ultimoErroConexao().contains(QStringLiteral("none.fdb"))) << con.ultimoErroConexao().toStdString();
    EXPECT_THROW(con.sqlCon(), DbError);
    // Each attempt, with the database's reason, is in the log folder.
    QFile log(db.root() + "/Logs/Conexao_" + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Only the owner reads the log, nor the folder's list.
    EXPECT_EQ(log.permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(QFile::permissions(db.root() + "/Logs"),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                  | QFileDevice::WriteUser | QFileDevice::ExeUser);
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count(QStringLiteral("banco /nonexistent/dazuziv/none.fdb")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("erro: ") + con.ultimoErroConexao()));
}

TEST(TdmConConnection, LocalDatabaseAfterTheNovaConexaoMessage)
{
    TestDb db(upgradedTemplate());
    markEveryStep(db.root());  // the upgrade then has nothing to send
    writeEndereco({{"BD", "CAMINHO", kNoDatabase}, {"BD", "CAMINHOPDV", db.path()}});
    RecordingSystemMessages messages;
    TdmCon con;
    EXPECT_TRUE(con.lConectado());
    EXPECT_TRUE(con.lModoLocal());
    EXPECT_TRUE(con.conectado());
    ASSERT_EQ(messages.m_messages.size(), 1);
    EXPECT_EQ(messages.m_messages[0].caption, QStringLiteral("Nova Conexão"));
    // The system's text, then the database's own reason.
    EXPECT_TRUE(messages.m_messages[0].text.startsWith(QStringLiteral(
        "Conexão com o banco de dados.\r\nSERVIDOR não encontrado.  \r\nEnter para tentar uma Conexão Local\r\n")))
        << messages.m_messages[0].text.toStdString();
    EXPECT_TRUE(messages.m_messages[0].text.contains(QStringLiteral("none.fdb")));
    EXPECT_EQ(messages.m_messages[0].icon, SystemMessageBox::Icon::Error);
}

TEST(TdmConConnection, LocalDatabaseMissingTooLeavesTheProgramWithoutConnection)
{
    TestDb db;
    writeEndereco({{"BD", "CAMINHO", kNoDatabase}, {"BD", "CAMINHOPDV", kNoDatabase + QStringLiteral("2")}});
    RecordingSystemMessages messages;
    TdmCon con;
    EXPECT_FALSE(con.lConectado());
    EXPECT_FALSE(con.lModoLocal());
    EXPECT_EQ(messages.m_messages.size(), 1);
}

TEST(TdmConServer, PasswordIdentifiersOnARealServer)
{
    struct Case {
        const char* behaviour;
        QString id;
        const char* rightIdentifier;  // the one whose password the server takes
        QString idAfter;
        bool local;
    };
    const Case cases[] = {
        {"first identifier right keeps the order", QStringLiteral("12|345"), "12", QStringLiteral("12|345"), false},
        {"second identifier connects and is written first", QStringLiteral("12|345"), "345", QStringLiteral("345|12"), false},
        {"short identifier is tried twice, then the local database", QStringLiteral("345"), "12", QStringLiteral("345"), true},
    };
    // The server holds every fourth refused login within 8 s for 8 s (per address and per
    // user): these cases refuse three. Which texts give no password at all is
    // PasswordOfEachIdentifier's business, without a server.
    ServerDb server("ids");
    if (!server.ok())
        TOOL_ABSENT() << "no Firebird server named in the environment";
    // One installation for every case, its steps marked: the server database gets the base
    // schema from the first start only.
    TestDb db(upgradedTemplate());
    markEveryStep(db.root());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writeEndereco({{"BD", "CAMINHO", server.params().database},
                       {"BD", "CAMINHOPDV", db.path()},
                       {"PSW", "ID", c.id}});
        for (const char* identifier : {"12", "345"})
            storePassword(db, identifier, qstrcmp(identifier, c.rightIdentifier) == 0 ? server.params().password
                                                                                    : QStringLiteral("errada"));
        RecordingSystemMessages messages;
        TdmCon con;
        EXPECT_TRUE(con.lConectado());
        EXPECT_EQ(con.lModoLocal(), c.local);
        EXPECT_EQ(readEndereco("PSW", "ID"), c.idAfter);
        ASSERT_EQ(messages.m_messages.size(), c.local ? 1 : 0);
        if (c.local) {
            EXPECT_EQ(messages.m_messages[0].caption, QStringLiteral("Nova Conexão"));
        }
    }
}

class TdmConLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeEndereco({{"BD", "CAMINHO", db.path()}});
        markEveryStep(db.root());
        con = std::make_unique<TdmCon>();
        ASSERT_TRUE(con->lConectado()) << con->ultimoErroConexao().toStdString();
        dialogs.clear();  // what the upgrade says of these small tables is not the lookups' business
    }

    TestDb db{lookupTables()};
    RecordingSystemMessages systemMessages;
    RecordingDialogs dialogs;
    std::unique_ptr<TdmCon> con;
};

TEST_F(TdmConLookups, GetPesq1SelectsByTheFieldsPrefixAndCodigo)
{
    EXPECT_EQ(con->getPesq1(QStringLiteral("clientes"), QStringLiteral("cli_nome"), 1), QStringLiteral("JOSÉ DA SILVA"));
    EXPECT_EQ(con->getPesq1(QStringLiteral("clientes"), QStringLiteral("cli_nome"), 3), QString());
    EXPECT_EQ(dialogs.m_messages.size(), 0);
}

TEST_F(TdmConLookups, GetPesq1OnFixedAssetsSelectsByNumero)
{
    // BEM_NUMERO 7 is the counter; BEM_CODIGO 7 would be the chair.
    EXPECT_EQ(con->getPesq1(QStringLiteral("benspatrimoniais"), QStringLiteral("bem_descricao"), 7),
              QStringLiteral("BALCÃO REFRIGERADO"));
    EXPECT_EQ(con->getPesq1(QStringLiteral("BENSPATRIMONIAIS"), QStringLiteral("bem_descricao"), 7),
              QStringLiteral("CADEIRA"));
}

TEST_F(TdmConLookups, GetPesqNSelectsByNumero)
{
    EXPECT_EQ(con->getPesqN(QStringLiteral("vendas"), QStringLiteral("ven_obs"), 15), QStringLiteral("ENTREGAR À TARDE"));
}

TEST_F(TdmConLookups, GetPesqASelectsByTheGivenFieldAndText)
{
    EXPECT_EQ(con->getPesqA(QStringLiteral("clientes"), QStringLiteral("cli_nome"), QStringLiteral("cli_cpf"),
                            QStringLiteral("222")),
              QStringLiteral("MARIA INATIVA"));
}

TEST_F(TdmConLookups, GetPesqAAFindsActiveRowsOnly)
{
    EXPECT_EQ(con->getPesqAA(QStringLiteral("clientes"), QStringLiteral("cli_nome"), QStringLiteral("cli_cpf"),
                             QStringLiteral("111")),
              QStringLiteral("JOSÉ DA SILVA"));
    EXPECT_EQ(con->getPesqAA(QStringLiteral("clientes"), QStringLiteral("cli_nome"), QStringLiteral("cli_cpf"),
                             QStringLiteral("222")),
              QString());
}

TEST_F(TdmConLookups, ValuesAreBoundNeverWrittenIntoTheText)
{
    EXPECT_EQ(con->getPesqA(QStringLiteral("clientes"), QStringLiteral("cli_nome"), QStringLiteral("cli_cpf"),
                            QStringLiteral("x' or '1'='1")),
              QString());
    EXPECT_EQ(dialogs.m_messages.size(), 0);
}

TEST_F(TdmConLookups, NamesThatAreNotIdentifiersAreRefusedWithTheRoutinesText)
{
    struct Case { const char* behaviour; QString tabela; QString campo; };
    const Case cases[] = {
        {"a second statement in the table", QStringLiteral("clientes; delete from clientes"), QStringLiteral("cli_nome")},
        {"an expression in the field", QStringLiteral("clientes"), QStringLiteral("cli_nome from clientes --")},
        {"an empty field", QStringLiteral("clientes"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        dialogs.clear();
        EXPECT_EQ(con->getPesq1(c.tabela, c.campo, 1), QString());
        ASSERT_EQ(dialogs.m_messages.size(), 1);
        EXPECT_TRUE(dialogs.lastMessage().endsWith(QStringLiteral(" na rotina getPesquisa! ")))
            << dialogs.lastMessage().toStdString();
    }
    dialogs.clear();
    EXPECT_EQ(con->getPesqA(QStringLiteral("clientes"), QStringLiteral("cli_nome"), QStringLiteral("1=1 or cli_cpf"),
                            QStringLiteral("1")),
              QString());
    ASSERT_EQ(dialogs.m_messages.size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().endsWith(QStringLiteral(" na rotina getPesquisa!")));
    EXPECT_EQ(dialogs.m_messages[0].kind, MsgKind::Informacao);
}

TEST_F(TdmConLookups, DatabaseErrorShowsItsTextAndGivesEmpty)
{
    EXPECT_EQ(con->getPesq1(QStringLiteral("clientes"), QStringLiteral("cli_inexistente"), 1), QString());
    ASSERT_EQ(dialogs.m_messages.size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().contains(QStringLiteral("CLI_INEXISTENTE"))) << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(dialogs.lastMessage().endsWith(QStringLiteral(" na rotina getPesquisa! ")));
}

TEST_F(TdmConLookups, GeneratorAdvancesByOneOnEveryCall)
{
    const qint64 first = con->GetNewGenerator(QStringLiteral("GEN_CODIGOTESTE"));
    EXPECT_EQ(con->GetNewGenerator(QStringLiteral("GEN_CODIGOTESTE")), first + 1);
    EXPECT_EQ(con->GetNewGenerator(QStringLiteral("gen_codigoteste")), first + 2);
}

TEST_F(TdmConLookups, GeneratorErrorsReachTheCaller)
{
    EXPECT_THROW(con->GetNewGenerator(QStringLiteral("GEN_INEXISTENTE")), DbError);
    EXPECT_THROW(con->GetNewGenerator(QStringLiteral("GEN_CODIGOTESTE,1) from rdb$database --")), DbError);
}

TEST_F(TdmConLookups, ServerDateTableListAndYearMonthProcedure)
{
    const TdmCon::DataHora agora = con->qrData();
    EXPECT_EQ(agora.data, QDate::currentDate());
    EXPECT_TRUE(agora.hora.isValid());
    const QStringList tabelas = con->qrTabe();
    EXPECT_TRUE(tabelas.contains(QStringLiteral("CLIENTES"))) << tabelas.join(u',').toStdString();
    EXPECT_FALSE(tabelas.contains(QStringLiteral("RDB$DATABASE")));
    EXPECT_NO_THROW(con->qrAnoMes(202412));
}

TEST_F(TdmConLookups, LocalConnectionOpensApartFromItsParameters)
{
    writeEndereco({{"BD", "CAMINHOPDV", db.path()}});
    con->LerEndereco();
    TConexao conexao(QStringLiteral("L"));
    ConnectionParams params;
    ASSERT_TRUE(con->FDConexaoBeforeConnect(conexao, params));
    EXPECT_EQ(params.database, db.path());
    EXPECT_EQ(params.user, QStringLiteral("SYSDBA"));
    EXPECT_EQ(conexao.FPorta, 3050);
    EXPECT_EQ(conexao.FDriver, QStringLiteral("FB"));
    EXPECT_EQ(params.port, 3050);
    EXPECT_EQ(params.characterSet, QStringLiteral("WIN1252"));
    EXPECT_EQ(params.dialect, 3);
    EXPECT_TRUE(con->abreFDConexao(conexao));
    EXPECT_TRUE(con->FDConexao().isAttached());
    con->fechaFDConexao();
    EXPECT_THROW(con->FDConexao(), DbError);
}

TEST(TdmConDisplay, CodeFieldsShowTheirTexts)
{
    struct Case { const char* behaviour; QString (*handler)(const QVariant&); QVariant value; QString expected; };
    const Case cases[] = {
        {"saved key", &TdmCon::MostraID, 42, QStringLiteral("42")},
        {"zero key", &TdmCon::MostraID, 0, QStringLiteral("0")},
        {"provisional key", &TdmCon::MostraID, -1, QString()},
        {"no key", &TdmCon::MostraID, QVariant(), QString()},
        {"sim", &TdmCon::MostraSN, QStringLiteral("S"), QStringLiteral("SIM")},
        {"não", &TdmCon::MostraSN, QStringLiteral("N"), QStringLiteral("NÃO")},
        {"crédito", &TdmCon::MostraSN, QStringLiteral("C"), QStringLiteral("CRÉDITO")},
        {"débito", &TdmCon::MostraSN, QStringLiteral("D"), QStringLiteral("DÉBITO")},
        {"outros", &TdmCon::MostraSN, QStringLiteral("O"), QStringLiteral("OUTROS")},
        {"unknown letter", &TdmCon::MostraSN, QStringLiteral("X"), QString()},
        {"lower case is another value", &TdmCon::MostraSN, QStringLiteral("s"), QString()},
        {"ativo", &TdmCon::MostraST, QStringLiteral("A"), QStringLiteral("ATIVO")},
        {"inativo", &TdmCon::MostraST, QStringLiteral("I"), QStringLiteral("INATIVO")},
        {"férias", &TdmCon::MostraST, QStringLiteral("F"), QStringLiteral("FÉRIAS")},
        {"licença", &TdmCon::MostraST, QStringLiteral("L"), QStringLiteral("LICENÇA")},
        {"nenhum", &TdmCon::MostraST, QStringLiteral("0"), QStringLiteral("NENHUM")},
        {"cientizado", &TdmCon::MostraST, QStringLiteral("1"), QStringLiteral("CIENTIZADO")},
        {"confirmado", &TdmCon::MostraST, QStringLiteral("2"), QStringLiteral("CONFIRMADO")},
        {"desconhecido", &TdmCon::MostraST, QStringLiteral("3"), QStringLiteral("DESCONHECIDO")},
        {"não realizada", &TdmCon::MostraST, QStringLiteral("4"), QStringLiteral("NÃO REALIZADA")},
        {"situation outside the list", &TdmCon::MostraST, QStringLiteral("5"), QString()},
        {"externo", &TdmCon::MostraTP, QStringLiteral("E"), QStringLiteral("EXTERNO")},
        {"interno", &TdmCon::MostraTP, QStringLiteral("I"), QStringLiteral("INTERNO")},
        {"empty type", &TdmCon::MostraTP, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(c.handler(c.value), c.expected);
    }
}

TEST(TdmConConnection, FailedUpgradeIsReportedAndKeepsTheServerConnection)
{
    TestDb db(upgradedTemplate());
    // A folder where the upgrade's marker file must go: the upgrade cannot record its steps.
    ASSERT_TRUE(QDir(db.root()).mkpath(QStringLiteral("AtualizaRAVO/DataRAVO.txt/x")));
    writeEndereco({{"BD", "CAMINHO", db.path()}, {"BD", "CAMINHOPDV", db.path()}});
    RecordingSystemMessages messages;
    TdmCon con;
    EXPECT_TRUE(con.lConectado());
    EXPECT_FALSE(con.lModoLocal());
    EXPECT_EQ(con.sqlCon().params().database, db.path());
    EXPECT_FALSE(con.ultimoErroAtualizacao().isEmpty());
    ASSERT_EQ(messages.m_messages.size(), 1);
    EXPECT_EQ(messages.m_messages[0].caption, QStringLiteral("Atualização do banco de dados"));
    EXPECT_TRUE(messages.m_messages[0].text.startsWith(QStringLiteral("A atualização do banco de dados não terminou.\n")))
        << messages.m_messages[0].text.toStdString();
}

// Objects the upgrade's check finds missing are told to the user, not only written to the log;
// a log that cannot be written is said to be so, never pointed to.
TEST(TdmConConnection, MissingObjectsAfterTheUpgradeAreToldToTheUser)
{
    struct Case { const char* behaviour; bool logFolderIsAFile; const char* detalhes; };
    const Case cases[] = {
        {"log folder writable", false, "Detalhes em "},
        {"log folder cannot be written", true, "Os detalhes não puderam ser gravados em "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TestDb db(upgradedTemplate());
        markEveryStep(db.root());
        exec(db.attachment(), {"alter table lojas drop loj_google_maps_key"});
        db.attachment().detach();
        if (c.logFolderIsAFile) {
            QDir(db.root() + "/Logs").removeRecursively();
            QFile blocker(db.root() + "/Logs");
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        writeEndereco({{"BD", "CAMINHO", db.path()}});
        RecordingSystemMessages system;
        RecordingDialogs dialogs;
        TdmCon con;
        EXPECT_TRUE(con.lConectado());
        ASSERT_EQ(dialogs.m_messages.size(), 1) << dialogs.messageTexts().join('\n').toStdString();
        const QString logFile = QDir::toNativeSeparators(db.root() + "/Logs/AtualizaBanco_"
                                                         + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
        EXPECT_EQ(dialogs.m_messages[0].text,
                  "A atualização do banco de dados terminou, mas faltam no banco de dados:\n"
                  "column LOJAS.LOJ_GOOGLE_MAPS_KEY (01-11.11.2024)\n"
                  + QString::fromUtf8(c.detalhes) + logFile + ". Procure o responsável pela TI.");
        EXPECT_EQ(dialogs.m_messages[0].kind, MsgKind::Erro);
        EXPECT_EQ(system.m_messages.size(), 0);
    }
}

// The connection context the database's code reads back, set through the procedure the base
// schema creates.
TEST(TdmConConnection, DefineContextoSetsTheConnectionsKey)
{
    TestDb db(upgradedTemplate());
    SqlConnection con(db.attachment());
    RecordingDialogs dialogs;
    DefineContexto(con, 4711);
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(value(db.attachment(), "select rdb$get_context('USER_SESSION', 'CONTEXTO') from rdb$database"), "4711");

    TestDb plain;  // a database without the procedure: the routine's text follows the engine's
    SqlConnection bare(plain.attachment());
    DefineContexto(bare, 1);
    ASSERT_EQ(dialogs.m_messages.size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().contains("SET_CONTEXTO")) << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(dialogs.lastMessage().endsWith(" na rotina setcontexto.")) << dialogs.lastMessage().toStdString();
}
