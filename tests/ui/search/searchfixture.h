// A started program for the search windows: dmCon on a fresh upgraded database, Tdma with a
// logged user at store 1, Tdmp; messages recorded; keys typed as a person would.
#pragma once

#include "core/inifile.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "tests/app/modal.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/recordingsystemmessages.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

// Types a text character by character into a widget, as key presses.
inline void digita(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

class SearchFixture : public ::testing::Test {
protected:
    explicit SearchFixture(const QString& formaPagamento = QString())
    {
        markEveryStep(db.root());
        IniFile ini(TdmCon::arquivoEndereco());
        ini.writeString(QStringLiteral("BD"), QStringLiteral("CAMINHO"), db.path());
        if (!formaPagamento.isEmpty())
            ini.writeString(QStringLiteral("MSN"), QStringLiteral("FORMAPAGAMENTO"), formaPagamento);
        EXPECT_TRUE(ini.save());
        con = std::make_unique<TdmCon>();
        EXPECT_TRUE(con->lConectado());
        dma = std::make_unique<Tdma>();
        dmp = std::make_unique<Tdmp>();
        dma->sessao().usuario = 7;
        dma->sessao().loja = 1;
    }
    Attachment& att() { return con->sqlCon(); }
    void sql(const QStringList& statements) { exec(att(), statements); }

    TestDb db{upgradedTemplate()};
    RecordingSystemMessages messages;
    RecordingDialogs dialogs;
    std::unique_ptr<TdmCon> con;
    std::unique_ptr<Tdma> dma;
    std::unique_ptr<Tdmp> dmp;
};
