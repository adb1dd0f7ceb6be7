// The calculator dialog: digits and the decimal comma, the four operations, percent, clear, and
// "Ok" that hands the result back to the field it was opened from. Exact decimals: nothing is
// lost in a sum of money, and a division by zero says so instead of giving a wrong number.
#pragma once

#include "core/decimal.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

class TCalculadora : public QDialog {
    Q_OBJECT
public:
    explicit TCalculadora(const QString& inicial = QString(), QWidget* parent = nullptr);

    // Opens the calculator on what the field holds; "Ok" writes the result into it.
    static bool Execute(QLineEdit* campo);

    // One key as the buttons and the keyboard send it: "0".."9", ",", "+", "-", "*", "/", "%",
    // "=", "C" (clear) and "<" (the last digit typed).
    void tecla(const QString& t);
    QString visor() const;
    // What the display holds, as a number; nothing after an error.
    std::optional<Decimal> resultado() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void calcula();
    static QString texto(const Decimal& d);
    QLineEdit* m_visor = nullptr;
    std::optional<Decimal> m_acumulado;
    QString m_operacao;
    bool m_novoNumero = true;
    bool m_erro = false;
};
