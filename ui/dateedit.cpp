#include "ui/dateedit.h"

#include "core/dialogs.h"

#include <QKeyEvent>
#include <QLineEdit>

DateEdit::DateEdit(QWidget* parent) : DateEdit(QDate::currentDate(), parent) {}

DateEdit::DateEdit(const QDate& date, QWidget* parent) : QDateEdit(date, parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setDateRange(QDate(1900, 1, 1), QDate(2999, 12, 31));
    setCalendarPopup(true);
}

void DateEdit::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    m_digits.clear();
    m_tracking = false;
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool digit = text.size() == 1 && text.at(0).isDigit();
    if (!digit) {
        if (text != QLatin1String("/")) {
            m_digits.clear();
            m_tracking = false;
        }
        QDateEdit::keyPressEvent(event);
        return;
    }
    // Typed over the whole date: the typing starts at the day, as it reads.
    if (lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text()) {
        m_digits.clear();
        m_tracking = false;
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    // A whole date typed from its day is checked as a whole once its eight digits are in.
    if (m_digits.isEmpty() && !m_tracking && currentSection() == QDateTimeEdit::DaySection) {
        m_tracking = true;
        m_before = date();
    }
    if (m_tracking)
        m_digits += text;
    QDateEdit::keyPressEvent(event);
    if (!m_tracking || m_digits.size() < 8)
        return;
    const QString typed = m_digits.left(2) + u'/' + m_digits.mid(2, 2) + u'/' + m_digits.mid(4, 4);
    m_digits.clear();
    m_tracking = false;
    const QDate wanted = QDate::fromString(typed, QStringLiteral("dd/MM/yyyy"));
    if (wanted.isValid() && wanted >= minimumDate() && wanted <= maximumDate()) {
        setDate(wanted);
        return;
    }
    setDate(m_before);
    MostraMensagem(QStringLiteral("'%1' não é uma data válida.").arg(typed));
}
