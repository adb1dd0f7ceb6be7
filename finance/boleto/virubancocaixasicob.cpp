#include "finance/boleto/virubancocaixasicob.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;

namespace {

// Weights 2 to 9 from the right; 11 minus the remainder, 0 or 1 giving 0.
QString digitoPesos2a9(const QString& digitos)
{
    const int resto = CalcDigito::SomaModulo11(digitos, 2, 9);
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

}  // namespace

TVIRuCaixaEconomicaSICOB::TVIRuCaixaEconomicaSICOB(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 0;
    fpNome = QStringLiteral("Caixa Economica Federal");
    fpNumero = 104;
    fpTamanhoMaximoNossoNum = 0;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 8;
    fpOrientacoesBanco.clear();
    fpOrientacoesBanco.append(
        QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                       "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                       "Ouvidoria: 0800 725 7474\r\n")
        + QString(5, QLatin1Char(' ')) + kEnderecoWeb + QString(6, QLatin1Char(' ')));
}

QString TVIRuCaixaEconomicaSICOB::GetLocalPagamento()
{
    return QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite");
}

// A beneficiary without an agency check digit is accepted.
bool TVIRuCaixaEconomicaSICOB::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV && TVIRuBancoClass::CampoObrigatorio(campo);
}

int TVIRuCaixaEconomicaSICOB::convenio() const
{
    bool ok = false;
    const int n = cedente().Convenio.left(3).toInt(&ok);
    return ok ? n : 0;
}

int TVIRuCaixaEconomicaSICOB::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&,
                                                          const QString& conv)
{
    bool ok = false;
    const int n = conv.left(3).toInt(&ok);
    return ok && n == 870 && carteira == QLatin1String("SR") ? 15 : 10;
}

QString TVIRuCaixaEconomicaSICOB::MontarNossoNumeroComCarteira(const TVIRuTitulo& titulo)
{
    const QString n = SomenteNumeros(titulo.NossoNumero());
    const QString carteira = titulo.Carteira();
    if (carteira == QLatin1String("SR")) {
        if (convenio() == 870 && cedente().TipoCarteira == TVIRuTipoCarteira::tctEletronica)
            return QLatin1Char('8') + UltimosCaracteres(n, 14).rightJustified(14, QLatin1Char(' '));
        return QStringLiteral("82") + UltimosCaracteres(n, 8).rightJustified(8, QLatin1Char(' '));
    }
    if (carteira == QLatin1String("CS"))
        return UltimosCaracteres(n, 10).rightJustified(10, QLatin1Char('0'));
    return QLatin1Char('9') + UltimosCaracteres(n, 9).rightJustified(9, QLatin1Char('0'));
}

// Weights 9 down to 2 from the right; the digit is the remainder, 10 giving 0.
QString TVIRuCaixaEconomicaSICOB::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int resto = CalcDigito::SomaModulo11(SomenteNumeros(MontarNossoNumeroComCarteira(titulo)), 9, 2);
    return QString::number(resto == 10 ? 0 : resto);
}

QString TVIRuCaixaEconomicaSICOB::CalcularDVCedente(bool usaAgencia)
{
    const TVIRuCedente& c = cedente();
    const QString documento = usaAgencia ? UltimosCaracteres(c.Agencia(), 4) + UltimosCaracteres(c.CodigoCedente, 11)
                                         : UltimosCaracteres(c.CodigoCedente, 8);
    return digitoPesos2a9(SomenteNumeros(documento));
}

QString TVIRuCaixaEconomicaSICOB::CalcularDVAgenciaConta(bool contaCurta)
{
    const TVIRuCedente& c = cedente();
    return digitoPesos2a9(SomenteNumeros(
        c.Agencia() + UltimosCaracteres(c.CodigoCedente, 8).rightJustified(contaCurta ? 8 : 12, QLatin1Char('0'))));
}

int TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(const QString& carteira)
{
    if (carteira == QLatin1String("CR"))
        return 12;
    if (carteira == QLatin1String("SR"))
        return 14;
    if (carteira == QLatin1String("DE"))
        return 41;
    return 11;
}

QString TVIRuCaixaEconomicaSICOB::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return MontarNossoNumeroComCarteira(titulo) + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuCaixaEconomicaSICOB::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    const QString codigo = c.CodigoCedente;
    const QString operacao = codigo.mid(qMax(0, int(codigo.size()) - 11), 3);
    return UltimosCaracteres(c.Agencia(), 4) + QLatin1Char('.') + operacao + QLatin1Char('.')
        + UltimosCaracteres(codigo, 8) + QLatin1Char('-') + CalcularDVCedente(true);
}

// A code or agency that would not fit, or a number short of digits, is refused: cut or
// blank-filled, the barcode would pay another beneficiary or not scan at all.
QString TVIRuCaixaEconomicaSICOB::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString codigo = c.CodigoCedente.trimmed();
    const QString agencia = SomenteNumeros(c.Agencia());
    if (codigo.size() > 11 || !SoDigitos(codigo))
        throw EVIRuBoleto(QStringLiteral("Código do beneficiário deve ter até 11 dígitos para a Caixa SICOB: %1")
                              .arg(codigo));
    if (agencia.size() > 4 && agencia.left(agencia.size() - 4).toInt() != 0)
        throw EVIRuBoleto(QStringLiteral("Agência deve ter até 4 dígitos para a Caixa SICOB: %1").arg(c.Agencia()));
    const QString n = MontarNossoNumeroComCarteira(titulo);
    if (!SoDigitos(n))
        throw EVIRuBoleto(QStringLiteral("Nosso número incompleto para a Caixa SICOB: %1").arg(n.trimmed()));
    const QString k = codigo.rightJustified(11, QLatin1Char('0'));
    const QString a = agencia.right(4).rightJustified(4, QLatin1Char('0'));
    if (n.size() <= 11)
        return n + a + k;
    return k.right(5) + a + QStringLiteral("87") + n.right(14);
}
