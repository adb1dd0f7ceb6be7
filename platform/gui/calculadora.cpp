#include "platform/gui/calculadora.h"

#include "core/usererror.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

constexpr int kCasas = 10;  // places kept by a division

}  // namespace

TCalculadora::TCalculadora(const QString& inicial, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TCalculadora"));
    setWindowTitle(QStringLiteral("Calculadora"));
    auto* v = new QVBoxLayout(this);
    m_visor = new QLineEdit(this);
    m_visor->setObjectName(QStringLiteral("edtVisor"));
    m_visor->setReadOnly(true);
    m_visor->setAlignment(Qt::AlignRight);
    QFont f = m_visor->font();
    f.setPointSize(f.pointSize() + 4);
    m_visor->setFont(f);
    const std::optional<Decimal> valor = Decimal::parse(inicial.trimmed(), QLatin1Char(','));
    m_visor->setText(valor ? texto(*valor) : QStringLiteral("0"));
    v->addWidget(m_visor);
    auto* grade = new QGridLayout;
    const char* const teclas[5][4] = {{"C", "<", "%", "/"},
                                      {"7", "8", "9", "*"},
                                      {"4", "5", "6", "-"},
                                      {"1", "2", "3", "+"},
                                      {"0", ",", "=", "Ok"}};
    for (int l = 0; l < 5; ++l) {
        for (int c = 0; c < 4; ++c) {
            const QString t = QString::fromLatin1(teclas[l][c]);
            auto* b = new QPushButton(t, this);
            b->setObjectName(QStringLiteral("btn") + t);
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::NoFocus);
            if (t == QLatin1String("Ok"))
                connect(b, &QPushButton::clicked, this, [this] {
                    calcula();
                    if (!m_erro)
                        accept();
                });
            else
                connect(b, &QPushButton::clicked, this, [this, t] { tecla(t); });
            grade->addWidget(b, l, c);
        }
    }
    v->addLayout(grade);
}

QString TCalculadora::texto(const Decimal& d)
{
    return d.normalized().toString(d.normalized().scale(), QLatin1Char(','));
}

QString TCalculadora::visor() const
{
    return m_visor->text();
}

std::optional<Decimal> TCalculadora::resultado() const
{
    if (m_erro)
        return std::nullopt;
    return Decimal::parse(m_visor->text(), QLatin1Char(','));
}

void TCalculadora::calcula()
{
    const std::optional<Decimal> atual = resultado();
    if (!atual || !m_acumulado || m_operacao.isEmpty()) {
        m_operacao.clear();
        return;
    }
    const Decimal a = *m_acumulado;
    const Decimal b = *atual;
    try {
        Decimal r;
        if (m_operacao == QLatin1String("+"))
            r = a + b;
        else if (m_operacao == QLatin1String("-"))
            r = a - b;
        else if (m_operacao == QLatin1String("*"))
            r = (a * b).rounded(kCasas);
        else
            r = Decimal::divide(a, b, kCasas);
        m_visor->setText(texto(r));
    } catch (const DivisionByZero&) {
        m_erro = true;
        m_visor->setText(QStringLiteral("Divisão por zero"));
    } catch (const std::exception&) {
        m_erro = true;
        m_visor->setText(QStringLiteral("Valor muito grande"));
    }
    m_acumulado.reset();
    m_operacao.clear();
    m_novoNumero = true;
}

void TCalculadora::tecla(const QString& t)
{
    if (t == QLatin1String("C")) {
        m_visor->setText(QStringLiteral("0"));
        m_acumulado.reset();
        m_operacao.clear();
        m_novoNumero = true;
        m_erro = false;
        return;
    }
    if (m_erro)
        return;  // only C leaves an error
    if (t.size() == 1 && (t[0].isDigit() || t == QLatin1String(","))) {
        QString atual = m_novoNumero ? QString() : m_visor->text();
        if (t == QLatin1String(",") && atual.contains(QLatin1Char(',')))
            return;
        if (atual == QLatin1String("0") && t != QLatin1String(","))
            atual.clear();
        if (atual.isEmpty() && t == QLatin1String(","))
            atual = QStringLiteral("0");
        m_visor->setText(atual + t);
        m_novoNumero = false;
        return;
    }
    if (t == QLatin1String("<")) {
        if (m_novoNumero)
            return;
        QString atual = m_visor->text();
        atual.chop(1);
        m_visor->setText(atual.isEmpty() || atual == QLatin1String("-") ? QStringLiteral("0") : atual);
        return;
    }
    if (t == QLatin1String("%")) {
        // Percent of the first number: 200 + 10 % gives 200 + 20.
        const std::optional<Decimal> atual = resultado();
        if (!atual)
            return;
        const Decimal base = m_acumulado ? *m_acumulado : Decimal(1);
        const Decimal p = Decimal::divide(base * *atual, Decimal(100), kCasas);
        m_visor->setText(texto(p));
        m_novoNumero = true;
        return;
    }
    if (t == QLatin1String("=")) {
        calcula();
        return;
    }
    // An operation: the pending one first, then this one waits for its second number.
    if (!m_novoNumero || !m_acumulado)
        calcula();
    if (m_erro)
        return;
    m_acumulado = resultado();
    m_operacao = t;
    m_novoNumero = true;
}

void TCalculadora::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        tecla(QStringLiteral("="));
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        tecla(QStringLiteral("<"));
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        tecla(QStringLiteral("C"));
        return;
    }
    if (t.size() == 1 && QStringLiteral("0123456789,+-*/%").contains(t)) {
        tecla(t);
        return;
    }
    if (t == QLatin1String(".")) {
        tecla(QStringLiteral(","));  // the keypad's point is the decimal comma
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TCalculadora::Execute(QLineEdit* campo)
{
    TCalculadora calc(campo ? campo->text() : QString(), campo ? campo->window() : nullptr);
    if (calc.exec() != QDialog::Accepted)
        return false;
    const std::optional<Decimal> r = calc.resultado();
    if (!r || !campo)
        return false;
    campo->setText(texto(*r));
    campo->setFocus();
    return true;
}
