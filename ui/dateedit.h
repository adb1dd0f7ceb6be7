// The date editor of filters and forms: a whole date typed over a selected one takes its place,
// a date that does not exist is refused with a message (the last good date stays), and dates
// before 1900 or after 2999 are never shown.
#pragma once

#include <QDateEdit>

class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
    explicit DateEdit(const QDate& date, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QString m_digits;  // the digits of a date being typed from its day
    bool m_tracking = false;
    QDate m_before;    // the date shown when the typing started
};
