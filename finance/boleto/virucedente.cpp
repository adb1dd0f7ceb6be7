#include "finance/boleto/virucedente.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"

using namespace BoletoTexto;

namespace {

// A value that reads as a 32-bit integer is written back zero-filled to `size`.
QString ajustaTamanho(const QString& value, int size, bool aceitaZero)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok || (n == 0 && !aceitaZero) || n < 0)
        return value;
    return PadLeft(QString::number(n), size, QLatin1Char('0'));
}

int digitoMod11(QStringView digits, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        soma += (digits[i].unicode() - '0') * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// Check digits of CPF (11 digits) and CNPJ (14 digits); marks are ignored.
bool CPFValido(QStringView cpf)
{
    const QString d = SomenteNumeros(cpf);
    if (d.size() != 11 || d.count(d[0]) == 11)
        return false;
    return digitoMod11(QStringView(d).left(9), 11) == d[9].unicode() - '0'
        && digitoMod11(QStringView(d).left(10), 11) == d[10].unicode() - '0';
}

bool CNPJValido(QStringView cnpj)
{
    const QString d = SomenteNumeros(cnpj);
    if (d.size() != 14 || d.count(d[0]) == 14)
        return false;
    return digitoMod11(QStringView(d).left(12), 9) == d[12].unicode() - '0'
        && digitoMod11(QStringView(d).left(13), 9) == d[13].unicode() - '0';
}

}  // namespace

void TVIRuCedente::setAgencia(const QString& value)
{
    m_agencia = ajustaTamanho(value, m_boleto->Banco().TamanhoAgencia(), false);
}

void TVIRuCedente::setConta(const QString& value)
{
    m_conta = ajustaTamanho(value, m_boleto->Banco().TamanhoConta(), false);
}

void TVIRuCedente::setCNPJCPF(const QString& value)
{
    if (value == m_cnpjcpf)
        return;
    QString d = SomenteNumeros(value);
    if (d.isEmpty()) {
        m_cnpjcpf.clear();
        return;
    }
    const bool cpf = m_tipoInscricao == TVIRuPessoa::pFisica || d.size() == 11;
    const int size = cpf ? 11 : 14;
    d = UltimosCaracteres(d, size);
    d = PadLeft(d, size, QLatin1Char('0'));
    if (cpf && !CPFValido(d))
        throw EVIRuBoleto(QStringLiteral("CPF inválido: %1").arg(value));
    if (!cpf && !CNPJValido(d))
        throw EVIRuBoleto(QStringLiteral("CNPJ inválido: %1").arg(value));
    if (cpf) {
        m_cnpjcpf = d.left(3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3)
            + QLatin1Char('-') + d.right(2);
    } else {
        m_cnpjcpf = d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3)
            + QLatin1Char('/') + d.mid(8, 4) + QLatin1Char('-') + d.right(2);
    }
}
