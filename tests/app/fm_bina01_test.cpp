// The cache window: the ticked boxes' files are written, the stores' box with the store
// parameters, and the user is told how it ended.
#include "app/fm_bina01.h"

#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/localcaches.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

bool escrito(const char* arquivo)
{
    return QFile::exists(cacheFilePath(*findCache(QString::fromLatin1(arquivo))));
}

}  // namespace

TEST(TfM_Bina01, WritesTheTickedFilesAndTheStoresBoxWritesTheStoreParameters)
{
    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    RecordingDialogs dialogs;
    TfM_Bina01 janela(con);

    EXPECT_TRUE(janela.caixas().contains(QStringLiteral("Lojas")));
    EXPECT_TRUE(janela.caixas().contains(QStringLiteral("Terminais de Impressões")));
    EXPECT_TRUE(janela.caixas().contains(QStringLiteral("Tabela Regionais de Lojas")));
    EXPECT_FALSE(janela.caixas().contains(QStringLiteral("PerfilLojas")));

    janela.marcarTodas(false);
    janela.marcar(QStringLiteral("Lojas"), true);
    janela.marcar(QStringLiteral("Terminais de Impressões"), true);
    janela.findChild<QPushButton*>(QStringLiteral("btnGerar"))->click();

    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Arquivos gerados com sucesso."));
    EXPECT_TRUE(escrito("Lojas.cds"));
    EXPECT_TRUE(escrito("PerfilLojas.cds"));
    EXPECT_TRUE(escrito("Term_Imp.cds"));
    EXPECT_FALSE(escrito("Municipios.cds"));
    const auto* progresso = janela.findChild<QProgressBar*>(QStringLiteral("pbProgresso"));
    EXPECT_EQ(progresso->value(), 3);
    EXPECT_EQ(progresso->maximum(), 3);
}

TEST(TfM_Bina01, NothingTickedWritesNothingAndSaysSo)
{
    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    RecordingDialogs dialogs;
    TfM_Bina01 janela(con);

    janela.marcarTodas(false);
    EXPECT_FALSE(janela.gerar());
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Marque ao menos um arquivo para gerar."));
    EXPECT_FALSE(escrito("Lojas.cds"));
}

TEST(TfM_Bina01, AFileThatCannotBeWrittenIsNamedAndStopsTheWork)
{
    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    RecordingDialogs dialogs;
    TfM_Bina01 janela(con);
    {
        // A source table gone: the file cannot be read from the database.
        Transaction tx(db.attachment());
        Statement(tx, QStringLiteral("drop table terminais_impressoes")).execute();
        tx.commit();
    }

    janela.marcarTodas(false);
    janela.marcar(QStringLiteral("Terminais de Impressões"), true);
    EXPECT_FALSE(janela.gerar());
    EXPECT_TRUE(dialogs.lastMessage().startsWith(QStringLiteral("Não foi possível gerar o arquivo Term_Imp.cds.\n")))
        << dialogs.lastMessage().toStdString();
    EXPECT_FALSE(escrito("Term_Imp.cds"));
}
