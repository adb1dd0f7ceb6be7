#include "finance/boleto/virubancocitibank.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoCitiBank::TVIRuBancoCitiBank(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("CITIBANK");
    fpNumero = 745;
    fpDigito = 5;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 3;
}

bool TVIRuBancoCitiBank::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV && campo != TVIRuCampoObrigatorio::ContaDV;
}

QString TVIRuBancoCitiBank::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int resto = CalcDigito::SomaModulo11(titulo.NossoNumero(), 2, 9);
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

QString TVIRuBancoCitiBank::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString carteira = SomenteNumeros(titulo.Carteira());
    if (carteira.size() > 3 || carteira.isEmpty())
        throw EVIRuBoleto(QStringLiteral("Carteira deve ter até 3 dígitos para o Citibank: %1").arg(titulo.Carteira()));
    // The account's ten digits and its digit, from the second: its last nine digits. A longer
    // or shorter account would shift the free field.
    QString conta = SomenteNumeros(cedente().Conta());
    while (conta.size() > 10 && conta.startsWith(QLatin1Char('0')))
        conta.remove(0, 1);
    if (conta.size() > 10 || titulo.NossoNumero().size() != 11)
        throw EVIRuBoleto(QStringLiteral("Conta deve ter até 10 dígitos para o código de barras do Citibank: %1").arg(cedente().Conta()));
    const QString nove = (PadLeft(conta, 10, QLatin1Char('0')) + cedente().ContaDigito).mid(1, 9);
    return QLatin1Char('3') + PadLeft(carteira, 3, QLatin1Char('0')) + nove + titulo.NossoNumero() + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoCitiBank::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.NossoNumero() + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoCitiBank::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    QString campo = UltimosCaracteres(c.Agencia(), 5);
    if (!c.AgenciaDigito.trimmed().isEmpty())
        campo += QLatin1Char('-') + c.AgenciaDigito;
    campo += QLatin1Char('/') + c.Conta();
    if (!c.ContaDigito.trimmed().isEmpty())
        campo += QLatin1Char('-') + c.ContaDigito;
    return campo;
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance

namespace bancocitibank {
namespace {

struct H {
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QDateTime agora;
};

struct S {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString movimento;
    QString nossoNumero;
    QString emissao;
    QString protesto;   // code and days
    int registro;
};

struct R {
    int linhas;   // entries of the remittance when the trailer is built (header and one per slip)
    Currency total;
};

QString tipoCedente(const TVIRuCedente& c)
{
    return c.TipoInscricao() == TVIRuPessoa::pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

QString tipoPessoa(TVIRuPessoa p)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("1") : p == TVIRuPessoa::pJuridica ? QStringLiteral("2") : QStringLiteral("9");
}

constexpr Field<H> kHeaderArquivo[] = {
    Cnab::lit<H>(1, 8, "74500000"),
    Cnab::blanks<H>(9, 9),
    {18, 1, Pic::A, [](const H& c, FieldSink& s) { s.text(tipoCedente(*c.cedente)); }},
    {19, 14, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {33, 20, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    Cnab::lit<H>(53, 5, "00000"),
    Cnab::blanks<H>(58, 1),
    {59, 12, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Conta(), QStringLiteral("Conta")); }},
    Cnab::blanks<H>(71, 2),
    {73, 30, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H>(103, 30, "CITIBANK"),
    Cnab::blanks<H>(133, 10),
    Cnab::lit<H>(143, 1, "1"),
    {144, 8, Pic::N, [](const H& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const H& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const H& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<H>(164, 8, "04001600"),
    Cnab::blanks<H>(172, 69),
};

constexpr Field<H> kHeaderLote[] = {
    Cnab::lit<H>(1, 11, "74500011R01"),
    Cnab::blanks<H>(12, 2),
    Cnab::lit<H>(14, 3, "030"),
    Cnab::blanks<H>(17, 1),
    {18, 1, Pic::A, [](const H& c, FieldSink& s) { s.text(tipoCedente(*c.cedente)); }},
    {19, 15, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {34, 20, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    Cnab::lit<H>(54, 5, "00000"),
    Cnab::blanks<H>(59, 1),
    {60, 12, Pic::Z, [](const H& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Conta(), QStringLiteral("Conta")); }},
    Cnab::blanks<H>(72, 2),
    {74, 30, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::blanks<H>(104, 80),
    Cnab::lit<H>(184, 8, "00000000"),
    {192, 8, Pic::N, [](const H& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<H>(200, 8, "00000000"),
    Cnab::blanks<H>(208, 33),
};

constexpr Field<S> kSegmentoP[] = {
    Cnab::lit<S>(1, 8, "74500013"),
    {9, 5, Pic::N, [](const S& c, FieldSink& s) { s.number(c.registro); }},
    Cnab::lit<S>(14, 1, "P"),
    Cnab::blanks<S>(15, 1),
    {16, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.movimento); }},
    Cnab::lit<S>(18, 5, "00000"),
    Cnab::blanks<S>(23, 1),
    {24, 12, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Conta(), QStringLiteral("Conta")); }},
    Cnab::blanks<S>(36, 2),
    {38, 12, Pic::A, [](const S& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::blanks<S>(50, 8),
    {58, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.cedente->Modalidade.left(1)); }},
    Cnab::lit<S>(59, 1, "1"),
    Cnab::blanks<S>(60, 1),
    {61, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.emissao + c.emissao); }},
    {63, 10, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    Cnab::blanks<S>(73, 5),
    {78, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S>(101, 5, "00000"),
    Cnab::blanks<S>(106, 1),
    {107, 2, Pic::A, [](const S& c, FieldSink& s) {
         const QString e = c.titulo->EspecieDoc.trimmed().toUpper();
         s.text(e == u"DM" || e == u"DMI" ? u"03" : u"99");
     }},
    {109, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    Cnab::lit<S>(118, 9, "100000000"),
    {127, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    Cnab::lit<S>(142, 1, "1"),
    {143, 8, Pic::N, [](const S& c, FieldSink& s) {
         if (c.titulo->ValorDesconto != Currency())
             s.date(c.titulo->Vencimento());
         else
             s.zeros();
     }},
    {151, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {221, 3, Pic::A, [](const S& c, FieldSink& s) { s.text(c.protesto); }},
    {224, 1, Pic::A, [](const S& c, FieldSink& s) {
         const QDate& baixa = c.titulo->DataBaixa;
         s.text(baixa.isValid() && baixa > c.titulo->Vencimento() ? u"1" : u"2");
     }},
    Cnab::blanks<S>(225, 3),
    Cnab::lit<S>(228, 12, "090000000000"),
    Cnab::blanks<S>(240, 1),
};

constexpr Field<S> kSegmentoQ[] = {
    Cnab::lit<S>(1, 8, "74500013"),
    {9, 5, Pic::N, [](const S& c, FieldSink& s) { s.number(c.registro + 1); }},
    Cnab::lit<S>(14, 1, "Q"),
    Cnab::blanks<S>(15, 1),
    {16, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.movimento); }},
    {18, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(tipoPessoa(c.titulo->Sacado.Pessoa)); }},
    {19, 15, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, QStringLiteral("CNPJ/CPF do pagador")); }},
    {34, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text((p.Numero.isEmpty() ? p.Logradouro : p.Logradouro + QStringLiteral(", ") + p.Numero).trimmed());
     }},
    {114, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 8, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CEP, QStringLiteral("CEP")); }},
    {137, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(LerInteiro(SomenteNumeros(a.CNPJCPF)).value_or(0) == 0 ? QStringLiteral("0") : tipoPessoa(a.Pessoa));
     }},
    // The guarantor's digits: a mask ("529.982.247-25") would put its dots in a number field.
    {155, 15, Pic::F, [](const S& c, FieldSink& s) {
         digitosQueCabem(s, c.titulo->Sacado.SacadoAvalista.CNPJCPF, QStringLiteral("CNPJ/CPF do avalista"));
     }},
    {170, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::lit<S>(210, 9, "000000000"),
    Cnab::blanks<S>(219, 22),
};

constexpr Field<R> kTrailerLote[] = {
    Cnab::lit<R>(1, 8, "74500015"),
    Cnab::blanks<R>(9, 9),
    {18, 6, Pic::N, [](const R& c, FieldSink& s) { s.number(2 * c.linhas); }},
    {24, 6, Pic::N, [](const R& c, FieldSink& s) { s.number(c.linhas - 1); }},
    {30, 17, Pic::N, [](const R& c, FieldSink& s) { s.cents(c.total); }},
    Cnab::zeros<R>(47, 69),
    Cnab::blanks<R>(116, 125),
};

constexpr Field<R> kTrailerArquivo[] = {
    Cnab::lit<R>(1, 8, "74599999"),
    Cnab::blanks<R>(9, 9),
    Cnab::lit<R>(18, 6, "000001"),
    {24, 6, Pic::N, [](const R& c, FieldSink& s) { s.number(2 * c.linhas + 2); }},
    Cnab::lit<R>(30, 6, "000000"),
    Cnab::blanks<R>(36, 205),
};

constexpr Cnab::Code<T, const char*> kMovimentos[] = {
    {T::toRemessaBaixar, "02"},           {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaConcederDesconto, "07"}, {T::toRemessaProtestar, "09"},          {T::toRemessaSustarProtesto, "11"},
};

}  // namespace
}  // namespace bancocitibank

QString TVIRuBancoCitiBank::GerarRegistroHeader240(int numeroRemessa)
{
    const bancocitibank::H ctx{&cedente(), numeroRemessa, QDateTime::currentDateTime()};
    const QString texto = Cnab::fill<bancocitibank::H>(bancocitibank::kHeaderArquivo, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancocitibank::H>(bancocitibank::kHeaderLote, ctx, 240);
    m_totalDocumentos = Currency();
    QtdRegsLote = 0;
    return texto;
}

QString TVIRuBancoCitiBank::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    bancocitibank::S ctx{
        &titulo,
        &cedente(),
        Cnab::lookup(bancocitibank::kMovimentos, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01")),
        titulo.NossoNumero() + CalcularDigitoVerificador(titulo),
        {},
        QStringLiteral("300"),
        QtdRegsLote + 1};
    switch (cedente().ResponEmissao) {
    case TVIRuResponEmissao::tbCliEmite: ctx.emissao = QStringLiteral("2"); break;
    case TVIRuResponEmissao::tbBancoEmite: ctx.emissao = QStringLiteral("1"); break;
    default:   // the bank has no code for it: the record would be two characters short
        throw EVIRuBoleto(QStringLiteral("Responsável pela emissão não aceito pelo Citibank"));
    }
    const QDate& protesto = titulo.DataProtesto();
    if (protesto.isValid() && protesto > titulo.Vencimento()) {
        const qint64 dias = titulo.Vencimento().daysTo(protesto);
        if (dias > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto não cabe em 2 dígitos do arquivo: %1 dias").arg(dias));
        ctx.protesto = QLatin1Char('1') + ZeroFill(dias, 2);
    }
    const QString texto = Cnab::fill<bancocitibank::S>(bancocitibank::kSegmentoP, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancocitibank::S>(bancocitibank::kSegmentoQ, ctx, 240);
    QtdRegsLote += 2;
    m_totalDocumentos += titulo.ValorDocumento();
    return texto;
}

QString TVIRuBancoCitiBank::GerarRegistroTrailler240(const QStringList& remessa)
{
    const bancocitibank::R ctx{int(remessa.size()), m_totalDocumentos};
    const QString texto = Cnab::fill<bancocitibank::R>(bancocitibank::kTrailerLote, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancocitibank::R>(bancocitibank::kTrailerArquivo, ctx, 240);
    m_totalDocumentos = Currency();
    QtdRegsLote = 0;
    return texto;
}

QStringList TVIRuBancoCitiBank::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header de arquivo", 240, bancocitibank::kHeaderArquivo)
        + layoutProblems("header de lote", 240, bancocitibank::kHeaderLote)
        + layoutProblems("segmento P", 240, bancocitibank::kSegmentoP)
        + layoutProblems("segmento Q", 240, bancocitibank::kSegmentoQ)
        + layoutProblems("trailer de lote", 240, bancocitibank::kTrailerLote)
        + layoutProblems("trailer de arquivo", 240, bancocitibank::kTrailerArquivo);
}
