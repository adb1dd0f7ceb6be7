#include "finance/boleto/virubancohsbc.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutbic.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

namespace bancohsbc {
namespace {

// 11 - the remainder of the weighted sum, 0 for a remainder of 0 or 1.
QString modulo11(QStringView digitos, int ultimoPeso)
{
    const int resto = CalcDigito::SomaModulo11(digitos, 2, ultimoPeso);
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

bool carteiraCNR(const QString& carteira)
{
    const QString c = carteira.trimmed();
    return c == u"CNR" || (SoDigitos(c) && c.toInt() == 2);
}

}  // namespace
}  // namespace bancohsbc

TVIRuBancoHSBC::TVIRuBancoHSBC(TVIRuBanco& owner) : TVIRuBancoLayoutBradesco(owner)
{
    fpNumero = 399;
    fpDigito = 9;
    fpNome = QStringLiteral("HSBC");
    fpTamanhoMaximoNossoNum = 13;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
}

bool TVIRuBancoHSBC::CarteiraCSB(const QString& carteira)
{
    // The carteira setter writes 1 as "001": both name the CSB kind.
    const QString c = carteira.trimmed();
    return c == u"CSB" || (SoDigitos(c) && c.toInt() == 1);
}

int TVIRuBancoHSBC::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&, const QString&)
{
    if (carteira.trimmed().isEmpty())
        throw EVIRuBoleto(QStringLiteral("Banco HSBC requer que a carteira seja informada antes do Nosso Número."));
    fpTamanhoMaximoNossoNum = CarteiraCSB(carteira) ? 5 : 13;
    return fpTamanhoMaximoNossoNum;
}

QString TVIRuBancoHSBC::DataJuliana(const QDate& data)
{
    if (!data.isValid())
        return QStringLiteral("0000");
    return ZeroFill(data.dayOfYear(), 3) + QString::number(data.year() % 10);
}

QString TVIRuBancoHSBC::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const QString numero = PadLeft(UltimosCaracteres(titulo.NossoNumero(), 13), 13, QLatin1Char('0'));
    const QString d1 = bancohsbc::modulo11(numero, 9);
    const QString codigo = cedente().CodigoCedente.trimmed();
    if (!SoDigitos(codigo) || codigo.size() > 15)
        throw EVIRuBoleto(QStringLiteral("Código do cedente deve ser numérico para o HSBC: %1").arg(cedente().CodigoCedente));
    const qint64 soma = (numero + d1 + QLatin1Char('4')).toLongLong() + codigo.toLongLong()
        + FormataData(titulo.Vencimento(), u"ddmmyy").toLongLong();
    return d1 + QLatin1Char('4') + bancohsbc::modulo11(QString::number(soma), 9);
}

QString TVIRuBancoHSBC::NumeroCSB(const TVIRuTitulo& titulo) const
{
    const QString numero = titulo.NossoNumero();
    if (numero.size() > 5)
        return UltimosCaracteres(numero, 10);
    const QString convenio = cedente().Convenio.trimmed();
    if (convenio.size() > 5 || !SoDigitos(PadLeft(convenio, 5, QLatin1Char('0'))))   // cut, it would name another code
        throw EVIRuBoleto(QStringLiteral("Convênio deve ter até 5 dígitos para o HSBC: %1").arg(convenio));
    return PadLeft(convenio, 5, QLatin1Char('0')) + UltimosCaracteres(numero, 5);
}

QString TVIRuBancoHSBC::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    if (CarteiraCSB(titulo.Carteira())) {
        const QString b = NumeroCSB(titulo);
        return UltimosCaracteres(b, 10) + bancohsbc::modulo11(b, 7);
    }
    return titulo.NossoNumero() + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoHSBC::MontarCampoCodigoCedente(const TVIRuTitulo& titulo)
{
    if (CarteiraCSB(titulo.Carteira()))
        return cedente().Agencia() + QLatin1Char('-') + cedente().CodigoCedente;
    return cedente().CodigoCedente;
}

QString TVIRuBancoHSBC::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    // Each part must fit its digits: cut, the barcode would name another account or number.
    auto numero = [](const QString& valor, int largura, const QString& nome) {
        const QString d = SomenteNumeros(valor);
        if (d.size() > largura)
            throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos do código de barras: %3").arg(nome).arg(largura).arg(valor));
        return PadLeft(d, largura, QLatin1Char('0'));
    };
    const QString carteira = titulo.Carteira();
    const TVIRuCedente& c = cedente();
    if (CarteiraCSB(carteira)) {
        // The ten-digit number and its digit: eleven of the field's 25 digits.
        return MontarCampoNossoNumero(titulo) + numero(c.Agencia(), 4, QStringLiteral("Agência"))
            + numero(c.Conta(), 5, QStringLiteral("Conta")) + numero(c.ContaDigito, 2, QStringLiteral("Dígito da conta"))
            + QStringLiteral("001");
    }
    if (bancohsbc::carteiraCNR(carteira)) {
        const QString codigo = c.CodigoCedente.trimmed();
        if (!SoDigitos(codigo))
            throw EVIRuBoleto(QStringLiteral("Código do cedente deve ser numérico para o HSBC: %1").arg(c.CodigoCedente));
        return numero(codigo, 7, QStringLiteral("Código do cedente")) + numero(titulo.NossoNumero(), 13, QStringLiteral("Nosso número"))
            + DataJuliana(titulo.Vencimento()) + QLatin1Char('2');
    }
    throw EVIRuBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""));
}

// ---------------------------------------------------------------------------------------------
// Code tables: Bic's with HSBC's rows (22, 31, 38), "02" for a type without a row; code 16 is
// read as a normal payment.

namespace bancohsbc {
namespace {

constexpr LayoutBic::CodigoOcorrencia kOcorrenciasProprias[] = {
    {22, {T::toRetornoRecebimentoInstrucaoAlterarDados, u"22-Titulo com Pagamento Cancelado"}},
    {31, {T::toRetornoLiquidadoPorConta, u"31-Liquidação normal em Cheque/Compensação/Banco Correspondente"}},
    {38, {T::toRetornoLiquidadoSemRegistro, u"38-Liquidação de título não registrado - em dinheiro"}},
};

const LayoutBic::TabelaOcorrencias& ocorrencias()
{
    static const LayoutBic::TabelaOcorrencias tabela{LayoutBic::ocorrencias(), kOcorrenciasProprias};
    return tabela;
}

}  // namespace
}  // namespace bancohsbc

TVIRuTipoOcorrencia TVIRuBancoHSBC::CodOcorrenciaToTipo(int codigo)
{
    return codigo == 16 ? T::toRetornoLiquidado : LayoutBic::tipo(bancohsbc::ocorrencias(), codigo);
}

QString TVIRuBancoHSBC::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    return LayoutBic::codigo(bancohsbc::ocorrencias(), tipo, QStringLiteral("02"));
}

QString TVIRuBancoHSBC::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return LayoutBic::descricao(bancohsbc::ocorrencias(), TipoOcorrenciaToCod(tipo));
}

TVIRuTipoOcorrencia TVIRuBancoHSBC::CodOcorrenciaToTipoRemessa(int codigo)
{
    return LayoutBradesco::tipoRemessa({LayoutBic::tiposRemessa()}, codigo);
}

const LayoutBradesco::TabelaMotivos& TVIRuBancoHSBC::Motivos() const
{
    return LayoutBic::motivos();
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance (CSB slips)

namespace bancohsbc {
namespace {

struct H {
    const TVIRuCedente* cedente;
    QDate hoje;
};

struct D {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero;
    QString ocorrencia;
    QString especie;
    QString abatimentoMulta;
    QString diasProtesto;
    int linhas;
};

void agencia(FieldSink& s, const TVIRuCedente& c)
{
    digitosQueCabem(s, c.Agencia(), QStringLiteral("Agência"));
}

void contaComDigito(FieldSink& s, const TVIRuCedente& c)
{
    digitosQueCabem(s, SomenteNumeros(c.Conta()) + c.ContaDigito, QStringLiteral("Conta"));
}

void instrucao(FieldSink& s, const QString& valor)
{
    const QString v = valor.trimmed();
    if (!v.isEmpty() && !SoDigitos(v))
        throw EVIRuBoleto(QStringLiteral("Instrução deve ter até 2 dígitos para o HSBC: %1").arg(valor));
    digitosQueCabem(s, v, QStringLiteral("Instrução"));
}

void dataDesconto(const D& c, FieldSink& s)
{
    const QDate& d = c.titulo->DataDesconto;
    if (d.isValid() && d >= QDate(2000, 1, 1))
        s.date(d);
    else
        s.zeros();
}

// The CEP's eight digits, split in five and three: a hyphen would take a digit's place.
QString cep(const TVIRuTitulo& t)
{
    const QString d = SomenteNumeros(t.Sacado.CEP);
    if (d.size() != 8)
        throw EVIRuBoleto(QStringLiteral("CEP do pagador deve ter 8 dígitos: %1").arg(t.Sacado.CEP));
    return d;
}

constexpr Field<H> kHeader400[] = {
    Cnab::lit<H>(1, 11, "01REMESSA01"),
    Cnab::lit<H>(12, 15, "COBRANCA"),
    Cnab::lit<H>(27, 1, "0"),
    {28, 4, Pic::Z, [](const H& c, FieldSink& s) { agencia(s, *c.cedente); }},
    Cnab::lit<H>(32, 2, "55"),
    {34, 4, Pic::Z, [](const H& c, FieldSink& s) { agencia(s, *c.cedente); }},
    {38, 7, Pic::Z, [](const H& c, FieldSink& s) { contaComDigito(s, *c.cedente); }},
    Cnab::blanks<H>(45, 2),
    {47, 30, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H>(77, 3, "399"),
    Cnab::lit<H>(80, 15, "HSBC"),
    {95, 6, Pic::N, [](const H& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::lit<H>(101, 8, "01600BPI"),
    Cnab::blanks<H>(109, 2),
    Cnab::lit<H>(111, 7, "LANCV08"),
    Cnab::blanks<H>(118, 277),
    Cnab::lit<H>(395, 6, "000001"),
};

constexpr Field<D> kDetalhe400[] = {
    Cnab::lit<D>(1, 3, "102"),
    {4, 14, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    Cnab::lit<D>(18, 1, "0"),
    {19, 4, Pic::Z, [](const D& c, FieldSink& s) { agencia(s, *c.cedente); }},
    Cnab::lit<D>(23, 2, "55"),
    {25, 4, Pic::Z, [](const D& c, FieldSink& s) { agencia(s, *c.cedente); }},
    {29, 7, Pic::Z, [](const D& c, FieldSink& s) { contaComDigito(s, *c.cedente); }},
    Cnab::blanks<D>(36, 2),
    {38, 25, Pic::A, [](const D& c, FieldSink& s) { textoQueCabe(s, c.titulo->SeuNumero, QStringLiteral("Seu número")); }},
    {63, 11, Pic::A, [](const D& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {74, 6, Pic::N, dataDesconto},
    {80, 11, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {91, 6, Pic::N, dataDesconto},
    {97, 11, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::lit<D>(108, 1, "1"),
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) { textoQueCabe(s, c.titulo->NumeroDocumento, QStringLiteral("Número do documento")); }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D>(140, 8, "39900000"),
    {148, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<D>(150, 1, "N"),
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::Z, [](const D& c, FieldSink& s) { instrucao(s, c.titulo->Instrucao1); }},
    {159, 2, Pic::Z, [](const D& c, FieldSink& s) { instrucao(s, c.titulo->Instrucao2); }},
    {161, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, dataDesconto},
    {180, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::A, [](const D& c, FieldSink& s) { s.text(c.abatimentoMulta); }},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.text(p == TVIRuPessoa::pFisica ? u"01" : p == TVIRuPessoa::pJuridica ? u"02" : u"99");
     }},
    {221, 14, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, QStringLiteral("CNPJ/CPF do pagador")); }},
    {235, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 38, Pic::A, [](const D& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + p.Numero + p.Complemento);
     }},
    Cnab::blanks<D>(313, 2),
    {315, 12, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::A, [](const D& c, FieldSink& s) { s.text(cep(*c.titulo)); }},
    {335, 15, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 39, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Avalista()); }},
    {391, 1, Pic::A, [](const D& c, FieldSink& s) {
         if (c.cedente->ResponEmissao != TVIRuResponEmissao::tbCliEmite)
             s.text(u"S");
     }},
    {392, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.diasProtesto); }},
    Cnab::lit<D>(394, 1, "9"),
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.linhas + 1); }},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies[] = {
    {u"DP", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"}, {u"DS", "10"}, {u"SD", "08"}, {u"CE", "09"}, {u"PD", "98"},
};

// A count of days that must fit its digits.
QString dias(qint64 n, int largura, const QString& nome)
{
    const QString texto = QString::number(std::abs(n));
    if (texto.size() > largura)
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos do arquivo: %3 dias").arg(nome).arg(largura).arg(texto));
    return PadLeft(texto, largura, QLatin1Char('0'));
}

// The abatement, or the fine by the first instruction, in the 13 characters from 206.
QString abatimentoOuMulta(const TVIRuTitulo& t, const QString& ocorrencia)
{
    const Currency multa = t.PercentualMulta;
    const QString instrucao = t.Instrucao1.trimmed();
    auto cents = [](Currency valor, int largura, const QString& nome) {
        const qint64 c = EmCentavos(valor);
        const QString texto = QString::number(c);
        if (c < 0 || texto.size() > largura)
            throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos do arquivo: %3").arg(nome).arg(largura).arg(FormataValorBR(valor)));
        return PadLeft(texto, largura, QLatin1Char('0'));
    };
    auto diasMora = [&t] {
        if (!t.DataMoraJuros.isValid())
            throw EVIRuBoleto(QStringLiteral("Data de mora não informada: a multa do HSBC conta os dias a partir dela"));
        return dias(t.DataMoraJuros.daysTo(t.Vencimento()), 3, QStringLiteral("Prazo da multa"));
    };
    auto valorMulta = [&] {
        return cents(t.ValorDocumento() * multa / qint64(100), 10, QStringLiteral("Multa"));
    };
    const bool temMulta = multa > Currency();
    if ((ocorrencia == u"04" || ocorrencia == u"05") && t.ValorAbatimento > Currency())
        return cents(t.ValorAbatimento, 13, QStringLiteral("Abatimento"));
    if ((instrucao == u"15" || instrucao == u"16") && temMulta)
        return FormataData(t.DataMoraJuros, u"ddmmyy") + cents(multa, 4, QStringLiteral("Percentual de multa")) + QStringLiteral("   ");
    if (instrucao == u"22" && temMulta)
        return valorMulta() + diasMora();
    if (instrucao == u"24" && temMulta)
        return valorMulta() + QStringLiteral("000");
    if ((instrucao == u"73" || instrucao == u"74") && temMulta)
        return QStringLiteral("      ") + cents(multa, 4, QStringLiteral("Percentual de multa")) + diasMora();
    return QString(13, QLatin1Char('0'));
}

}  // namespace
}  // namespace bancohsbc

void TVIRuBancoHSBC::GerarRegistroHeader400(int, QStringList& remessa)
{
    QString linha = Cnab::fill<bancohsbc::H>(bancohsbc::kHeader400, {&cedente(), QDate::currentDate()}, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoHSBC::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    // The record has room for the CSB number only; a CNR one would push the rest to the right.
    if (!CarteiraCSB(titulo.Carteira()))
        throw EVIRuBoleto(QStringLiteral("Remessa CNAB 400 do HSBC aceita só a carteira CSB: %1").arg(titulo.Carteira()));
    bancohsbc::D ctx{&titulo, &cedente(), MontarCampoNossoNumero(titulo), {}, {}, {}, QStringLiteral("  "),
                     int(remessa.size())};
    const std::optional<int> codigo = Cnab::reverseLookup(Cnab::Changes<int, T>{LayoutBic::tiposRemessa()},
                                                          titulo.OcorrenciaOriginal.Tipo);
    ctx.ocorrencia = codigo ? ZeroFill(*codigo, 2) : QStringLiteral("01");
    const QString especie = titulo.EspecieDoc.trimmed();
    const std::optional<QString> codigoEspecie = Cnab::lookup(bancohsbc::kEspecies, QStringView(especie));
    if (!codigoEspecie && especie.size() > 2)   // "DMI" cut to "DM" would be another species
        throw EVIRuBoleto(QStringLiteral("Espécie do documento não cabe em 2 caracteres do arquivo: %1").arg(especie));
    ctx.especie = codigoEspecie ? *codigoEspecie : especie;
    ctx.abatimentoMulta = bancohsbc::abatimentoOuMulta(titulo, ctx.ocorrencia);
    if (titulo.DataProtesto().isValid())
        ctx.diasProtesto =
            bancohsbc::dias(titulo.Vencimento().daysTo(titulo.DataProtesto()), 2, QStringLiteral("Prazo de protesto"));
    QString linha = Cnab::fill<bancohsbc::D>(bancohsbc::kDetalhe400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

QStringList TVIRuBancoHSBC::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, bancohsbc::kHeader400)
        + layoutProblems("detalhe 400", 400, bancohsbc::kDetalhe400);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

namespace bancohsbc {
namespace {

// A CSB title holds five digits, but the files carry its whole field (agreement code, number,
// check digit): the number is taken from it rather than refused as too long.
QString nossoNumeroRetorno(const TVIRuTitulo& t, const QString& campo)
{
    const QString numero = campo.trimmed();
    if (!TVIRuBancoHSBC::CarteiraCSB(t.Carteira()) || numero.size() <= 5)
        return numero;
    return UltimosCaracteres(numero, 11).mid(5, 5);
}

}  // namespace
}  // namespace bancohsbc

void TVIRuBancoHSBC::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    m_retornoCNR = header.trimmed(12, 15) == u"COBRANCA CNR";
    const QString agencia = header.trimmed(28, 4);
    const QString conta = header.trimmed(38, 5);
    const qint64 tipoInscricao = primeiro.numberOr(2, 2, 0);
    const QString documento = tipoInscricao == 11 ? primeiro.text(7, 11) : tipoInscricao == 14 ? primeiro.text(4, 14) : QString();

    b.NumeroArquivo = int(header.numberOr(389, 5, 0));
    b.DataArquivo = header.date(95, 6);
    if (!m_retornoCNR)
        b.DataCreditoLanc = header.date(120, 6);
    if (!b.LeCedenteRetorno) {
        if (!documento.isEmpty() && documento != SomenteNumeros(c.CNPJCPF()))
            throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        const qint64 codigo = header.numberOr(109, 11, -1);
        const QString codigoCedente = SomenteNumeros(c.CodigoCedente);
        if (codigo != LerInteiro(codigoCedente).value_or(0))
            throw EVIRuBoleto(QStringLiteral("Cedente do arquivo inválido\r\rInformado = %1\rEsperado = %2")
                                  .arg(codigoCedente, header.text(109, 11)));
        if (agencia != SomenteNumeros(c.Agencia()))
            throw EVIRuBoleto(QStringLiteral("Agencia do arquivo inválido\r\rInformado = %1\rEsperado = %2")
                                  .arg(SomenteNumeros(c.Agencia()), agencia));
        const qint64 contaArquivo = header.numberOr(38, 5, -1);
        const qint64 contaCedente = LerInteiro(SomenteNumeros(c.Conta())).value_or(0);
        if (contaArquivo != contaCedente)
            throw EVIRuBoleto(QStringLiteral("Conta do arquivo inválido\r\rInformado = %1\rEsperado = %2")
                                  .arg(contaCedente)
                                  .arg(std::max<qint64>(contaArquivo, 0)));
    }
    c.Nome = header.trimmed(47, 30);
    if (!m_retornoCNR && !documento.isEmpty()) {
        try {
            c.setCNPJCPF(documento);
        } catch (const EVIRuBoleto&) {
            // a number the beneficiary refuses keeps the previous one
        }
    }
    c.setAgencia(agencia);
    c.setConta(conta);
    c.ContaDigito = header.text(43, 2);
    c.AgenciaDigito.clear();
    c.setTipoInscricao(tipoInscricao == 11 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoHSBC::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = m_retornoCNR ? l.text(117, 6) : l.text(38, 25);
    t.NumeroDocumento = l.text(117, 10);
    const int ocorrencia = int(l.number(109, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    t.DataOcorrencia = l.date(111, 6);
    t.setVencimento(l.date(147, 6));
    t.setValorDocumento(l.amount(153, 13));
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.setCarteira(l.text(108, 1));
    t.setNossoNumero(m_retornoCNR ? l.text(63, 13) : bancohsbc::nossoNumeroRetorno(t, l.text(127, 11)));
    if (m_retornoCNR && l.number(83, 6) != 0)
        t.DataCredito = l.date(83, 6);
    LerMotivosRetorno400(l, ocorrencia, t);
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 return

void TVIRuBancoHSBC::LerRetorno240(const QStringList& retorno)
{
    m_loteRetorno240 = retorno.value(1);
    TVIRuBancoLayoutBradesco::LerRetorno240(retorno);
}

void TVIRuBancoHSBC::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    if (header.text(1, 3) != u"399")
        conferirBancoRetorno(-1);
    const LineReader lote(m_loteRetorno240, 2);
    lote.requireLength(240);
    b.NumeroArquivo = int(header.numberOr(158, 6, 0));
    b.DataArquivo = header.date(144, 8);
    if (lote.number(200, 6) != 0)
        b.DataCreditoLanc = lote.date(200, 8);
    const QString documento = c.TipoInscricao() == TVIRuPessoa::pJuridica ? UltimosCaracteres(lote.trimmed(19, 15), 14)
                                                                         : UltimosCaracteres(lote.trimmed(23, 11), 11);
    const QString agencia = header.trimmed(53, 5);
    const QString conta = header.trimmed(59, 12);
    const QString digito = header.text(71, 1);
    ValidarDadosRetorno(agencia, conta + digito, documento, true);
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = header.trimmed(73, 30);
    try {
        c.setCNPJCPF(documento);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.setAgencia(agencia);
    c.AgenciaDigito = QStringLiteral("0");
    c.setConta(conta);
    c.ContaDigito = digito;
    c.CodigoCedente = conta + digito;
    c.setTipoInscricao(lote.text(18, 1) == u"1" ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoHSBC::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
    t.setCarteira(l.text(58, 1));
    t.setNossoNumero(bancohsbc::nossoNumeroRetorno(t, l.text(38, 13)));
    t.SeuNumero = l.trimmed(59, 15);
    t.NumeroDocumento = l.text(59, 15);
    t.setVencimento(l.date(74, 8));
    t.setValorDocumento(l.amount(82, 15));
    const qint64 banco = l.numberOr(97, 3, -1);
    t.Liquidacao.Banco = int(banco == 0 ? fpNumero : banco);
    t.Liquidacao.Agencia = l.text(100, 5);
    t.Liquidacao.Origem.clear();
    t.Liquidacao.FormaPagto.clear();
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.CodigoLiquidacao = l.text(214, 10);
    for (int pos = 214; pos < 224; pos += 2) {
        const QString motivo = l.trimmed(pos, 2);
        if (motivo.isEmpty())
            continue;
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(pos, 2))));
    }
}

void TVIRuBancoHSBC::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorPago = l.amount(78, 15);
    t.ValorRecebido = l.amount(93, 15);
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
    if (l.number(138, 6) != 0)
        t.DataOcorrencia = l.date(138, 8);
    if (l.number(146, 6) != 0)
        t.DataCredito = l.date(146, 8);
}
