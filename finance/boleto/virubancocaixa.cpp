#include "finance/boleto/virubancocaixa.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;

namespace {

EVIRuBoleto carteiraInvalida()
{
    return EVIRuBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""));
}

bool bancoEmite(const TVIRuTitulo& titulo) { return titulo.CarteiraEnvio != TVIRuCarteiraEnvio::tceCedente; }

}  // namespace

TVIRuCaixaEconomica::TVIRuCaixaEconomica(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 0;
    fpNome = QStringLiteral("Caixa Economica Federal");
    fpNumero = 104;
    fpTamanhoAgencia = 5;
    fpTamanhoMaximoNossoNum = 15;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 50;
    fpLayoutVersaoLote = 30;
    fpCodigosMoraAceitos = QStringLiteral("123");
    fpOrientacoesBanco.clear();
    fpOrientacoesBanco.append(
        QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                       "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                       "Ouvidoria: 0800 725 7474 - ")
        + kEnderecoWeb);
}

QString TVIRuCaixaEconomica::GetLocalPagamento()
{
    return QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite");
}

QString TVIRuCaixaEconomica::DefineAceiteSN(const TVIRuTitulo& titulo)
{
    return titulo.Aceite == TVIRuAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N");
}

// A beneficiary without an agency check digit is accepted.
bool TVIRuCaixaEconomica::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV && TVIRuBancoClass::CampoObrigatorio(campo);
}

int TVIRuCaixaEconomica::CarteiraToModalidade(const QString& carteira, const TVIRuTitulo& titulo)
{
    int primeiro = 0;
    if (carteira == QLatin1String("RG"))
        primeiro = 1;
    else if (carteira == QLatin1String("SR"))
        primeiro = 2;
    else
        throw carteiraInvalida();
    return primeiro * 10 + (bancoEmite(titulo) ? 1 : 4);
}

QString TVIRuCaixaEconomica::MontarModalidade(const TVIRuTitulo& titulo)
{
    return QString::number(CarteiraToModalidade(titulo.Carteira(), titulo));
}

QString TVIRuCaixaEconomica::ModalidadeToCarteira(int modalidade)
{
    switch (modalidade) {
    case 11: case 14: return QStringLiteral("RG");
    case 21: case 24: return QStringLiteral("SR");
    default:
        throw EVIRuBoleto(QStringLiteral("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""));
    }
}

// A number longer than fifteen digits is refused: cut, it would name another title.
QString TVIRuCaixaEconomica::MontarNossoNumeroComModalidade(const TVIRuTitulo& titulo)
{
    const QString modalidade = MontarModalidade(titulo);
    const QString numero = SomenteNumeros(titulo.NossoNumero());
    if (numero.size() > 15)
        throw EVIRuBoleto(QStringLiteral("Nosso número deve ter até 15 dígitos para a Caixa: %1")
                              .arg(titulo.NossoNumero()));
    return modalidade + PadLeft(numero, 15, QLatin1Char('0'));
}

// A code longer than its place is refused: cut, the slip would pay another beneficiary.
QString TVIRuCaixaEconomica::MontarCodigoBeneficiario()
{
    const bool sete = (fpLayoutVersaoArquivo == 107 && fpLayoutVersaoLote == 67) || fpLayoutVersaoArquivo == 7;
    const int tamanho = sete ? 7 : 6;
    const QString codigo = cedente().CodigoCedente.trimmed();
    if (codigo.size() > tamanho || (!codigo.isEmpty() && !SoDigitos(codigo)))
        throw EVIRuBoleto(QStringLiteral("Código do beneficiário deve ter até %1 dígitos para a Caixa: %2")
                              .arg(tamanho)
                              .arg(codigo));
    return PadLeft(codigo, tamanho, QLatin1Char('0'));
}

// Weights 9 down to 2 from the right; the digit is the remainder, 10 giving 0.
QString TVIRuCaixaEconomica::digitoModulo11(const QString& digitos)
{
    const int resto = CalcDigito::SomaModulo11(digitos, 9, 2);
    return QString::number(resto == 10 ? 0 : resto);
}

QString TVIRuCaixaEconomica::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    return digitoModulo11(MontarNossoNumeroComModalidade(titulo));
}

QString TVIRuCaixaEconomica::CalcularDVCedente(const TVIRuTitulo&)
{
    return digitoModulo11(MontarCodigoBeneficiario());
}

// Beneficiary code (with its digit unless it has 7 digits), then the nosso número with the
// two modality digits interleaved, then the free field's own digit.
QString TVIRuCaixaEconomica::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString n = MontarNossoNumeroComModalidade(titulo);
    QString codigo = MontarCodigoBeneficiario();
    if (codigo.size() != 7)
        codigo += CalcularDVCedente(titulo);
    QString livre = codigo + n.mid(2, 3) + n.at(0) + n.mid(5, 3) + n.at(1) + n.mid(8, 9);
    return livre + digitoModulo11(livre);
}

QString TVIRuCaixaEconomica::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return MontarNossoNumeroComModalidade(titulo) + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuCaixaEconomica::MontarCampoCodigoCedente(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    return UltimosCaracteres(c.Agencia(), 4) + QLatin1Char('/') + c.CodigoCedente + QLatin1Char('-')
        + CalcularDVCedente(titulo);
}
