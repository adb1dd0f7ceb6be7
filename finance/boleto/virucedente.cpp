#include "finance/boleto/virucedente.h"

#include "core/validation.h"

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
