// The date editor as a clerk types into it: a whole date over a selected one, a date that does
// not exist, and the range it shows.
#include "ui/dateedit.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

void typeKeys(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        const int key = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : (ch == u'/' ? Qt::Key_Slash : Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

}  // namespace

TEST(DateEdit, AWholeDateTypedOverTheSelectedOneTakesItsPlace)
{
    RecordingDialogs dialogs;
    struct Case { const char* behaviour; const char* typed; QDate expected; const char* message; };
    const Case cases[] = {
        {"digits only", "17122025", QDate(2025, 12, 17), ""},
        {"with the bars", "05/01/2026", QDate(2026, 1, 5), ""},
        {"a day February lacks keeps the date and says so", "31022025", QDate(2026, 12, 1),
         "'31/02/2025' não é uma data válida."},
        {"the thirteenth month", "01132025", QDate(2026, 12, 1), "'01/13/2025' não é uma data válida."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        dialogs.clear();
        DateEdit edit(QDate(2026, 12, 1));
        edit.show();
        QApplication::setActiveWindow(&edit);
        edit.setFocus();
        edit.selectAll();
        typeKeys(&edit, QLatin1String(c.typed));
        EXPECT_EQ(edit.date(), c.expected);
        EXPECT_EQ(dialogs.lastMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(edit.text(), c.expected.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

TEST(DateEdit, NeverShowsAYearBefore1900)
{
    DateEdit edit;
    edit.setDate(QDate(1, 12, 1));
    EXPECT_GE(edit.date().year(), 1900);
    EXPECT_NE(edit.text().right(4), QStringLiteral("0000"));
}
