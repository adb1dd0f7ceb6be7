#include "finance/boleto/virucedente.h"

#include "core/validation.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"

using namespace BoletoTexto;

namespace {

// A value that reads as a positive 32-bit integer is written back zero-filled to `size`; other
// text stays as given. Leading zeros beyond the size go, a significant digit never does: cut, the
// number would name another agency or account and the money would go there.
QString ajustaTamanho(const QString& value, int size, const QString& rotulo, const QString& banco)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok || n <= 0)
        return value;
    const QString digitos = QString::number(n);
    if (digitos.size() > size) {
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até %2 dígitos para o banco %3: %4")
                              .arg(rotulo).arg(size).arg(banco, value.trimmed()));
    }
    return PadLeft(digitos, size, QLatin1Char('0'));
}

QString ajustaAgencia(const QString& value, const TVIRuBanco& banco)
{
    return ajustaTamanho(value, banco.TamanhoAgencia(), QStringLiteral("Agência"), banco.Nome());
}

QString ajustaConta(const QString& value, const TVIRuBanco& banco)
{
    return ajustaTamanho(value, banco.TamanhoConta(), QStringLiteral("Conta"), banco.Nome());
}

}  // namespace

void TVIRuCedente::setAgencia(const QString& value)
{
    m_agencia = ajustaAgencia(value, m_boleto->Banco());
}

void TVIRuCedente::setConta(const QString& value)
{
    m_conta = ajustaConta(value, m_boleto->Banco());
}

void TVIRuCedente::ConferirTamanhos() const
{
    ajustaAgencia(m_agencia, m_boleto->Banco());
    ajustaConta(m_conta, m_boleto->Banco());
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
