#include "finance/boleto/virubancobrb.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;

namespace {

// A value longer than its place in the key is refused: cut, it would name another account or title.
QString campoNumerico(const QString& valor, int tamanho, const QString& nome)
{
    const QString digitos = SomenteNumeros(valor);
    if (digitos.size() > tamanho || digitos.size() != valor.trimmed().size())
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até %2 %3 para o BRB: %4")
                              .arg(nome)
                              .arg(tamanho)
                              .arg(tamanho == 1 ? QStringLiteral("dígito") : QStringLiteral("dígitos"))
                              .arg(valor));
    return PadLeft(digitos, tamanho, QLatin1Char('0'));
}

// The title's number is stored padded to twelve; its value must fit the key's six digits.
QString numeroNaChave(const QString& nossoNumero)
{
    QString digitos = nossoNumero.trimmed();
    if (digitos.isEmpty() || !SoDigitos(digitos))
        throw EVIRuBoleto(QStringLiteral("Nosso número inválido para o BRB: %1").arg(nossoNumero));
    while (digitos.size() > 1 && digitos.front() == QLatin1Char('0'))
        digitos.remove(0, 1);
    if (digitos.size() > 6)
        throw EVIRuBoleto(QStringLiteral("Nosso número deve ter até 6 dígitos para o BRB: %1").arg(digitos));
    return PadLeft(digitos, 6, QLatin1Char('0'));
}

}  // namespace

TVIRuBancoBRB::TVIRuBancoBRB(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 1;
    fpNome = QStringLiteral("BRB");
    fpNumero = 70;
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
    fpLayoutVersaoArquivo = 75;
}

QString TVIRuBancoBRB::CalculaDigitosChaveASBACE(const QString& digitos23)
{
    int d1 = CalcDigito::Modulo10(digitos23);
    for (;;) {
        const int resto = CalcDigito::SomaModulo11(digitos23 + QString::number(d1), 2, 7);
        if (resto == 0)
            return QString::number(d1) + QLatin1Char('0');
        if (resto > 1)
            return QString::number(d1) + QString::number(11 - resto);
        d1 = (d1 + 1) % 10;   // remainder 1 has no digit: the first one moves on
    }
}

QString TVIRuBancoBRB::MontarChaveASBACE(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString modalidade = c.Modalidade.trimmed();
    if (modalidade.isEmpty())
        throw EVIRuBoleto(QStringLiteral("Campo Modalidade não informado, impossivel continuar."));
    if (modalidade.size() > 1)
        throw EVIRuBoleto(QStringLiteral("Modalidade deve ter 1 caractere para o BRB: %1").arg(modalidade));
    const QString digitos = QStringLiteral("000") + campoNumerico(c.Agencia(), 3, QStringLiteral("Agência"))
        + campoNumerico(c.Conta(), 6, QStringLiteral("Conta"))
        + campoNumerico(c.ContaDigito, 1, QStringLiteral("Dígito da conta")) + modalidade
        + numeroNaChave(titulo.NossoNumero()) + ZeroFill(fpNumero, 3);
    return digitos + CalculaDigitosChaveASBACE(digitos);
}

QString TVIRuBancoBRB::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return MontarChaveASBACE(titulo);
}

QString TVIRuBancoBRB::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return MontarChaveASBACE(titulo).mid(13, 12);
}

QString TVIRuBancoBRB::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    const QString conta = campoNumerico(c.Conta(), 6, QStringLiteral("Conta"));
    return QStringLiteral("000-") + campoNumerico(c.Agencia(), 3, QStringLiteral("Agência")) + QLatin1Char('.')
        + conta.left(3) + QLatin1Char('.') + conta.mid(3) + QLatin1Char('-')
        + campoNumerico(c.ContaDigito, 1, QStringLiteral("Dígito da conta"));
}
