#include "app/programstart.h"

#include "app/fcaixadialogo.h"
#include "app/fcaixamensagem.h"
#include "app/fprincipal.h"
#include "app/ftelaabert.h"
#include "app/program/creationorder.h"
#include "app/singleinstance.h"
#include "core/inifile.h"
#include "app/flogin.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/primeirainstalacao.h"
#include "tests/app/modal.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"
#include "tests/support/recordingsystemmessages.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeEndereco(const char* section, const char* key, const QString& value)
{
    IniFile ini(TdmCon::arquivoEndereco());
    ini.writeString(QLatin1String(section), QLatin1String(key), value);
    ASSERT_TRUE(ini.save());
}

std::vector<ProgramStart::Entry> ordemDeTeste(QStringList& criados)
{
    std::vector<ProgramStart::Entry> ordem;
    for (const char* name : {"primeiro", "segundo", "terceiro"})
        ordem.push_back({name, [&criados, name]() -> QObject* {
                             criados << QLatin1String(name);
                             return new QObject;
                         }});
    return ordem;
}

const QStringList kCreationOrder = {
    "TdmCon", "Tdmp", "Tdmc", "Tdmb", "TdmCompr", "TdmTransf", "Tdma", "Tdmv", "Tdmr", "TdmRela",
    "Tdmf", "TdmRE", "Tdmrce", "Tdmccc", "TdmRV", "Tdmrf", "Tdmpag", "Tdmua", "TdmBin", "TfPrincipal",
    "TdmRele", "TdmReld", "Tdmass", "Tdmetq", "Tdmponto", "Tdmms", "Tdmrr", "Tdmbp", "Tdmrsv", "Tdmrs",
    "Tdmdep", "Tdmad", "Tdms", "Tdmve", "Tdmcons", "Tdmx", "Tdmrg", "TdmSpfi", "TdmCal", "TdmExp",
    "TdmSppc", "TdmSga", "Tdmm", "TdmPAF", "TdmCont", "TdmRSF", "Tdmnfc", "TDmcol", "TdmGraf", "Tdmp2",
    "Tdmpr", "TfDmComum", "Tdmo", "Tdmra", "TdmNfse", "Tdmd", "Tdmcee", "TFCaixaDialogo", "TFCaixaMensagem", "TfGeradorRel",
    "TfCamposGeradorRel", "TfReport", "Tdmfol", "TdmOtb", "Tdme", "TdmOsrel", "Tdmfarma", "Tdmk", "TdmVRel",
};

}  // namespace

TEST(ProgramStart, AnotherRunningProgramStopsTheStartWhenTheSettingAsks)
{
    TestDb db;
    writeEndereco("MenuPrincipal", "AbrirVururidavo", QStringLiteral("0"));
    QTemporaryDir locks;
    SingleInstance outra(QStringLiteral("Vururidavo"), locks.path());
    ASSERT_FALSE(outra.outraInstanciaAtiva());

    RecordingSystemMessages messages;
    QStringList criados;
    ProgramStart start(ordemDeTeste(criados), locks.path());
    EXPECT_FALSE(start.start());
    ASSERT_EQ(messages.m_messages.size(), 1);
    EXPECT_EQ(messages.m_messages[0].text, QStringLiteral("Já existe um Ravo em execução."));
    EXPECT_EQ(criados, QStringList());
    EXPECT_TRUE(start.objects().empty());
    EXPECT_FALSE(TfTelaAbert::exists());
}

TEST(ProgramStart, OtherSettingsNeverLookForAnotherProgram)
{
    struct Case { const char* behaviour; const char* value; bool outraRodando; };
    const Case cases[] = {
        {"setting 0 and nobody else", "0", false},
        {"setting 1 with another running", "1", true},
        {"no setting with another running", nullptr, true},
        {"setting 00 is not 0", "00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TestDb db;
        if (c.value)
            writeEndereco("MenuPrincipal", "AbrirVururidavo", QLatin1String(c.value));
        QTemporaryDir locks;
        SingleInstance outra(QStringLiteral("Vururidavo"), locks.path());
        if (c.outraRodando) {
            ASSERT_FALSE(outra.outraInstanciaAtiva());
        }

        RecordingSystemMessages messages;
        QStringList criados;
        ProgramStart start(ordemDeTeste(criados), locks.path());
        EXPECT_TRUE(start.start());
        EXPECT_EQ(messages.m_messages.size(), 0);
        EXPECT_EQ(criados, QStringList({"primeiro", "segundo", "terceiro"}));
        EXPECT_EQ(start.objects().back()->objectName(), QStringLiteral("terceiro"));
        EXPECT_TRUE(TfTelaAbert::exists());  // until the main window frees it
    }
    EXPECT_FALSE(TfTelaAbert::exists());
}

TEST(ProgramStart, EveryModuleAndFormInItsPlaceWithItsInstance)
{
    TestDb db;
    writeEndereco("BD", "CAMINHO", db.path());
    QTemporaryDir locks;
    RecordingSystemMessages messages;
    {
        ProgramStart start(creationOrder(), locks.path());
        ASSERT_TRUE(start.start());
        QStringList classes;
        for (const auto& object : start.objects())
            classes << QLatin1String(object->metaObject()->className());
        EXPECT_EQ(classes, kCreationOrder);
        EXPECT_TRUE(dmCon().lConectado());
        EXPECT_EQ(start.objects()[19].get(), static_cast<QObject*>(&fPrincipal()));
        EXPECT_EQ(fPrincipal().objectName(), QStringLiteral("fPrincipal"));
        EXPECT_EQ(FCaixaDialogo().objectName(), QStringLiteral("FCaixaDialogo"));
        EXPECT_EQ(FCaixaMensagem().objectName(), QStringLiteral("FCaixaMensagem"));
        EXPECT_EQ(start.objects()[47]->objectName(), QStringLiteral("Dmcol"));

        fPrincipal().show();
        EXPECT_FALSE(TfTelaAbert::exists());  // the main window freed the splash
        EXPECT_FALSE(fPrincipal().encerrando());
        fPrincipal().hide();
    }
    EXPECT_FALSE(TdmCon::exists());
    EXPECT_FALSE(TfPrincipal::exists());
    EXPECT_EQ(messages.m_messages.size(), 0);
}

TEST(ProgramStart, WithoutDatabaseTheMainWindowSaysSoAndEndsTheProgram)
{
    TestDb db;
    writeEndereco("BD", "CAMINHO", QStringLiteral("/nonexistent/dazuziv.fdb"));
    QTemporaryDir locks;
    RecordingSystemMessages messages;
    ProgramStart start(creationOrder(), locks.path());
    ASSERT_TRUE(start.start());  // the modules exist all the same
    EXPECT_EQ(start.objects().size(), 69u);
    EXPECT_FALSE(dmCon().lConectado());
    EXPECT_EQ(messages.m_messages.size(), 0);

    fPrincipal().show();
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);  // the quit meant for the loop
    fPrincipal().hide();
    EXPECT_FALSE(TfTelaAbert::exists());
    EXPECT_TRUE(fPrincipal().encerrando());
    ASSERT_EQ(messages.m_messages.size(), 1);
    EXPECT_EQ(messages.m_messages[0].caption, QStringLiteral("Conexão"));
    const QString reason = dmCon().ultimoErroConexao();
    EXPECT_TRUE(reason.contains(QStringLiteral("/nonexistent/dazuziv.fdb"))) << reason.toStdString();
    EXPECT_EQ(messages.m_messages[0].text, QStringLiteral("Conexão com o banco de dados não encontrada. Verifique sua "
                                                         "rede ou procure o responsável pela TI.\n") + reason);
    EXPECT_EQ(messages.m_messages[0].icon, SystemMessageBox::Icon::Error);
}

TEST(ProgramStart, ANewInstallationGetsItsAdministratorAndEndsAtTheLoginWindow)
{
    TestDb db;
    writeEndereco("BD", "CAMINHO", db.path());
    QTemporaryDir locks;
    RecordingSystemMessages messages;
    RecordingDialogs dialogs;
    qputenv(kVariavelSenhaAdmin, "admin123");
    ProgramStart start(creationOrder(), locks.path());
    ASSERT_TRUE(start.start());
    ASSERT_TRUE(dmCon().lConectado());
    fPrincipal().show();
    QString titulo;
    quandoModal([&](QWidget* w) {
        auto* login = qobject_cast<TfLogin*>(w);
        ASSERT_NE(login, nullptr);
        titulo = login->windowTitle();
        login->findChild<QLineEdit*>(QStringLiteral("edtCodigoUsu"))->setText(QStringLiteral("1"));
        login->edtCodigoUsuEnter();
        login->findChild<QLineEdit*>(QStringLiteral("edtSenha"))->setText(QStringLiteral("ADMIN123"));
        login->btnEntrarClick();
    });
    fPrincipal().entradaInicial();
    EXPECT_EQ(titulo, QStringLiteral("Dazuziv Ezirozired - Login"));
    EXPECT_EQ(dialogs.lastMessage(), QString());
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariavelSenhaAdmin));  // taken once, not left behind
    EXPECT_EQ(dma().sessao().usuario, 1);
    EXPECT_EQ(dma().sessao().user.value(QStringLiteral("USU_APELIDO")).toString(), QStringLiteral("ZENTRAVOLO"));
    EXPECT_EQ(dma().sessao().loja, 1);
    EXPECT_TRUE(dma().sessao().hasRight(500));
    EXPECT_TRUE(fPrincipal().isVisible());  // the main window stays behind the login
    EXPECT_FALSE(precisaPrimeiraInstalacao(dmCon().conexao()));
    // The administrator's own login writes no log row.
    EXPECT_EQ(value(db.attachment(), QStringLiteral("SELECT COUNT(*) FROM LOGS")), QStringLiteral("0"));
    fPrincipal().hide();
}
