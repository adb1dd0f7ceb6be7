#include "finance/boleto/virubancobic.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutbic.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoBic::TVIRuBancoBic(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("Bradesco");
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

QString TVIRuBancoBic::NossoNumeroBradesco(const TVIRuTitulo& titulo) const
{
    const QString numero = cedente().Modalidade.mid(1, 2) + cedente().CodigoCedente + titulo.NossoNumero();
    // Another length would shift the barcode's free field; the bank could not read it.
    if (numero.size() != 11 || !SoDigitos(numero))
        throw EVIRuBoleto(QStringLiteral("Nosso número do %1 deve ter 11 dígitos (modalidade, código do cedente e "
                                         "número do título): %2")
                              .arg(fpNome, numero));
    return numero;
}

QString TVIRuBancoBic::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    return LayoutBradesco::digitoNossoNumero(titulo.Carteira() + NossoNumeroBradesco(titulo));
}

QString TVIRuBancoBic::CalcularDigitoVerificadorArquivo(const TVIRuTitulo& titulo) const
{
    const QString digitos = cedente().Modalidade + titulo.NossoNumero();
    if (!SoDigitos(digitos))
        throw EVIRuBoleto(QStringLiteral("Modalidade e nosso número devem ser só dígitos para o Bic: %1").arg(digitos));
    const int resto = CalcDigito::SomaModulo11(digitos, 2, 9);
    return resto == 1 ? QStringLiteral("0") : resto == 0 || resto == 10 ? QStringLiteral("1") : QString::number(11 - resto);
}

QString TVIRuBancoBic::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return LayoutBradesco::campoLivre(SomenteNumeros(cedente().Agencia()), titulo.Carteira(), NossoNumeroBradesco(titulo),
                                      cedente().Conta());
}

QString TVIRuBancoBic::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.Carteira() + QLatin1Char('/') + NossoNumeroBradesco(titulo) + QLatin1Char('-')
        + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoBic::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('-') + c.AgenciaDigito + QLatin1Char('/') + c.Conta() + QLatin1Char('-') + c.ContaDigito;
}

// ---------------------------------------------------------------------------------------------
// Code tables: Bic's layout whole, "01" for a type without a row, and its motive texts.

namespace bancobic {
namespace {

const LayoutBic::TabelaOcorrencias& ocorrencias()
{
    static const LayoutBic::TabelaOcorrencias tabela{LayoutBic::ocorrencias()};
    return tabela;
}

}  // namespace
}  // namespace bancobic

TVIRuTipoOcorrencia TVIRuBancoBic::CodOcorrenciaToTipo(int codigo)
{
    return LayoutBic::tipo(bancobic::ocorrencias(), codigo);
}

QString TVIRuBancoBic::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    return LayoutBic::codigo(bancobic::ocorrencias(), tipo, QStringLiteral("01"));
}

QString TVIRuBancoBic::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return LayoutBic::descricao(bancobic::ocorrencias(), TipoOcorrenciaToCod(tipo));
}

TVIRuTipoOcorrencia TVIRuBancoBic::CodOcorrenciaToTipoRemessa(int codigo)
{
    return LayoutBradesco::tipoRemessa({LayoutBic::tiposRemessa()}, codigo);
}

QString TVIRuBancoBic::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    return LayoutBradesco::motivo(LayoutBic::motivos(), tipo, motivo);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancobic {
namespace {

struct H {
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QDate hoje;
};

struct D {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero;   // the number and its file digit
    QString carteira;
    QString ocorrencia;
    QString especie;
    QString instrucoes;
    QString diasProtesto;
    int linhas;
};

void transmissao(FieldSink& s, const TVIRuCedente& c)
{
    digitosQueCabem(s, c.CodigoTransmissao, QStringLiteral("Código de transmissão"));
}

QString tipoInscricao(TVIRuPessoa p, const QString& outra)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("01") : p == TVIRuPessoa::pJuridica ? QStringLiteral("02") : outra;
}

// What both records of a title hold from 2 to 107: beneficiary, transmission code, number.
constexpr Field<D> kInicioDetalhe400[] = {
    {2, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(tipoInscricao(c.cedente->TipoInscricao(), QStringLiteral("  "))); }},
    {4, 15, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {19, 10, Pic::Z, [](const D& c, FieldSink& s) { transmissao(s, *c.cedente); }},
    Cnab::blanks<D>(29, 34),
    Cnab::lit<D>(63, 1, "0"),
    {64, 7, Pic::A, [](const D& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::blanks<D>(71, 37),
};

constexpr Field<H> kHeader400[] = {
    Cnab::lit<H>(1, 11, "01REMESSA02"),
    Cnab::lit<H>(12, 15, "COBRANCA"),
    {27, 10, Pic::Z, [](const H& c, FieldSink& s) { transmissao(s, *c.cedente); }},
    Cnab::blanks<H>(37, 7),
    {44, 3, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Modalidade, QStringLiteral("Modalidade")); }},
    {47, 30, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H>(77, 3, "320"),
    Cnab::lit<H>(80, 15, "BICBANCO"),
    {95, 6, Pic::N, [](const H& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::lit<H>(101, 5, "01600"),
    Cnab::lit<H>(106, 3, "BPI"),
    {109, 7, Pic::N, [](const H& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::blanks<H>(116, 279),
    Cnab::lit<H>(395, 6, "000001"),
};

constexpr Field<D> kDetalhe400[] = {
    Cnab::lit<D>(1, 1, "1"),
    {108, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.carteira); }},
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) { textoQueCabe(s, c.titulo->SeuNumero, QStringLiteral("Seu número")); }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D>(140, 3, "320"),
    Cnab::lit<D>(143, 5, "00900"),
    {148, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<D>(150, 1, "N"),
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const D& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const D& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto;
         if (d.isValid() && d >= QDate(2000, 1, 1))
             s.date(d);
         else
             s.zeros();
     }},
    {180, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(tipoInscricao(c.titulo->Sacado.Pessoa, QStringLiteral("99"))); }},
    {221, 15, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, QStringLiteral("CNPJ/CPF do pagador")); }},
    {236, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {276, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Logradouro + c.titulo->Sacado.Numero); }},
    {316, 12, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    // The CEP's digits: "80010-000" cut to eight would lose its last digit.
    {328, 8, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CEP, QStringLiteral("CEP")); }},
    {336, 15, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {351, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {353, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->PercentualMulta > Currency() ? u"2" : u"3"); }},
    {354, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento().addDays(1)); }},
    {360, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<D>(373, 19),
    {392, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.diasProtesto); }},
    Cnab::lit<D>(394, 1, "9"),
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.linhas + 1); }},
};

constexpr Field<D> kAvalista400[] = {
    Cnab::lit<D>(1, 1, "2"),
    {108, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {148, 2, Pic::A, [](const D& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         if (!a.NomeAvalista.trimmed().isEmpty())
             s.text(SomenteNumeros(a.CNPJCPF).size() == 14 ? u"02" : u"01");
     }},
    {150, 15, Pic::Z, [](const D& c, FieldSink& s) {
         digitosQueCabem(s, c.titulo->Sacado.SacadoAvalista.CNPJCPF, QStringLiteral("CNPJ/CPF do avalista"));
     }},
    Cnab::blanks<D>(165, 230),
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.linhas + 2); }},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"CS", "04"}, {u"ND", "11"}, {u"DS", "12"},
};

// An instruction code as two digits; anything longer names another instruction and is refused.
QString doisDigitos(const QString& valor)
{
    const QString v = valor.trimmed();
    if (v.size() > 2 || (!v.isEmpty() && !SoDigitos(v)))
        throw EVIRuBoleto(QStringLiteral("Instrução deve ter até 2 dígitos para o Bic: %1").arg(valor));
    return PadLeft(v, 2, QLatin1Char('0'));
}

}  // namespace
}  // namespace bancobic

void TVIRuBancoBic::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    QString linha =
        Cnab::fill<bancobic::H>(bancobic::kHeader400, {&cedente(), numeroRemessa, QDate::currentDate()}, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoBic::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    bancobic::D ctx{&titulo, &c, {}, {}, {}, {}, {}, QStringLiteral("  "), int(remessa.size())};
    if (titulo.NossoNumero().size() > 6)
        throw EVIRuBoleto(QStringLiteral("Nosso número deve ter até 6 dígitos para o Bic: %1").arg(titulo.NossoNumero()));
    ctx.nossoNumero = c.ResponEmissao != TVIRuResponEmissao::tbCliEmite && titulo.NossoNumero().isEmpty()
        ? QStringLiteral("0")
        : titulo.NossoNumero() + CalcularDigitoVerificadorArquivo(titulo);

    // Only carteira 09 has a code of one character in this layout; another one would push the
    // rest of the record to the right.
    const QString carteira = PadLeft(titulo.Carteira().trimmed(), 2, QLatin1Char('0'));
    if (carteira != u"09")
        throw EVIRuBoleto(QStringLiteral("Carteira %1 sem código na remessa do Bic: só a carteira 09 é aceita").arg(carteira));
    ctx.carteira = QStringLiteral("4");

    const std::optional<int> codigo = Cnab::reverseLookup(Cnab::Changes<int, T>{LayoutBic::tiposRemessa()},
                                                          titulo.OcorrenciaOriginal.Tipo);
    ctx.ocorrencia = codigo ? ZeroFill(*codigo, 2) : QStringLiteral("01");

    const QString especie = titulo.EspecieDoc.trimmed();
    const std::optional<QString> codigoEspecie = Cnab::lookup(bancobic::kEspecies, QStringView(especie));
    if (!codigoEspecie && especie.size() > 2)   // "DMI" cut to "DM" would be another species
        throw EVIRuBoleto(QStringLiteral("Espécie do documento não cabe em 2 caracteres do arquivo: %1").arg(especie));
    ctx.especie = codigoEspecie ? *codigoEspecie : especie;

    const QDate& protesto = titulo.DataProtesto();
    if (protesto.isValid() && protesto > titulo.Vencimento()) {
        const qint64 dias = titulo.Vencimento().daysTo(protesto);
        if (dias > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto não cabe em 2 dígitos do arquivo: %1 dias").arg(dias));
        ctx.instrucoes = QStringLiteral("0700");
        ctx.diasProtesto = ZeroFill(dias, 2);
    } else if (ctx.ocorrencia != u"31") {
        ctx.instrucoes = bancobic::doisDigitos(titulo.Instrucao1) + bancobic::doisDigitos(titulo.Instrucao2);
    } else {
        ctx.instrucoes = QStringLiteral("9999");
    }

    QString detalhe = Cnab::fillLayers(ctx, 400, bancobic::kInicioDetalhe400, bancobic::kDetalhe400);
    QString avalista = Cnab::fillLayers(ctx, 400, bancobic::kInicioDetalhe400, bancobic::kAvalista400);
    UpperAscii(detalhe);
    UpperAscii(avalista);
    remessa.append(detalhe);
    remessa.append(avalista);
}

QStringList TVIRuBancoBic::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, bancobic::kHeader400)
        + layoutProblems("detalhe 400", 400, bancobic::kInicioDetalhe400, bancobic::kDetalhe400)
        + layoutProblems("avalista 400", 400, bancobic::kInicioDetalhe400, bancobic::kAvalista400);
}
