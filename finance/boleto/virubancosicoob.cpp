#include "finance/boleto/virubancosicoob.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoSicoob::TVIRuBancoSicoob(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("SICOOB");
    fpNumero = 756;
    fpDigito = 0;
    fpTamanhoMaximoNossoNum = 9;
    fpTamanhoCarteira = 1;
    fpTamanhoConta = 12;
    fpCodigosMoraAceitos = QStringLiteral("0123");
    fpLayoutVersaoArquivo = 81;
    fpLayoutVersaoLote = 40;
}

namespace bancosicoob {
namespace {

// The digits of a value for a place of `tamanho` digits; more would be cut into another
// agency, code or title, so they are refused, and so is a value that is not a number.
QString digitosCampo(QStringView valor, int tamanho, const QString& nome)
{
    const QString v = valor.trimmed().toString();
    const QString digitos = SomenteNumeros(v);
    if (digitos.size() > tamanho || (!v.isEmpty() && !SoDigitos(v)))
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até %2 dígitos para o Sicoob: %3").arg(nome).arg(tamanho).arg(v));
    return PadLeft(digitos, tamanho, QLatin1Char('0'));
}

QString semZerosEsquerda(const QString& numero)
{
    return RetiraZerosEsquerda(numero.trimmed());
}

}  // namespace
}  // namespace bancosicoob

int TVIRuBancoSicoob::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&, const QString&)
{
    switch (LerInteiro(carteira.trimmed()).value_or(0)) {
    case 1: fpTamanhoMaximoNossoNum = fpLayoutVersaoArquivo == 810 ? 8 : 7; break;
    case 9: fpTamanhoMaximoNossoNum = 9; break;
    default: fpTamanhoMaximoNossoNum = 7; break;
    }
    return fpTamanhoMaximoNossoNum;
}

QString TVIRuBancoSicoob::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    if (fpLayoutVersaoArquivo == 810)
        return {};
    const TVIRuCedente& c = cedente();
    const QString numero = fpLayoutVersaoArquivo == -81 ? PrimeirosCaracteres(titulo.NossoNumero(), 6)
                                                        : bancosicoob::semZerosEsquerda(titulo.NossoNumero());
    // Seven places: a longer number would be weighed without its last digits.
    const QString texto = bancosicoob::digitosCampo(c.Agencia(), 4, QStringLiteral("Agência"))
        + bancosicoob::digitosCampo(c.CodigoCedente, 10, QStringLiteral("Código do beneficiário"))
        + bancosicoob::digitosCampo(numero, 7, QStringLiteral("Nosso número"));
    static constexpr int kPesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (int i = 0; i < texto.size(); ++i)
        soma += (texto[i].unicode() - '0') * kPesos[i % 4];
    const int r = soma % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

QString TVIRuBancoSicoob::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString carteira = titulo.Carteira().trimmed();
    if (carteira != QLatin1String("1") && carteira != QLatin1String("3") && carteira != QLatin1String("9"))
        throw EVIRuBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\"."));
    const TVIRuCedente& c = cedente();
    const QString nndv = bancosicoob::semZerosEsquerda(titulo.NossoNumero()) + CalcularDigitoVerificador(titulo);
    const QString modalidade = bancosicoob::digitosCampo(c.Modalidade, 2, QStringLiteral("Modalidade"));
    QString cauda;
    if (carteira == QLatin1String("9")) {
        cauda = bancosicoob::digitosCampo(c.CodigoCedente, 9, QStringLiteral("Código do beneficiário"))
            + bancosicoob::digitosCampo(nndv, 9, QStringLiteral("Nosso número com dígito")) + modalidade;
    } else {
        cauda = modalidade + bancosicoob::digitosCampo(c.CodigoCedente, 7, QStringLiteral("Código do beneficiário"))
            + bancosicoob::digitosCampo(nndv, 8, QStringLiteral("Nosso número com dígito"))
            + ZeroFill(std::max(titulo.Parcela(), 1), 3);
    }
    return carteira + bancosicoob::digitosCampo(c.Agencia(), 4, QStringLiteral("Agência")) + cauda;
}

QString TVIRuBancoSicoob::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('/') + c.CodigoCedente.chopped(std::min<qsizetype>(1, c.CodigoCedente.size()))
        + QLatin1Char('-') + c.CodigoCedente.right(1);
}

QString TVIRuBancoSicoob::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    if (fpLayoutVersaoArquivo == 810)
        return titulo.NossoNumero();
    const int tamanho = CalcularTamMaximoNossoNumero(titulo.Carteira(), {}, {});
    return PadLeft(bancosicoob::semZerosEsquerda(titulo.NossoNumero()), tamanho, QLatin1Char('0')) + QLatin1Char('-')
        + CalcularDigitoVerificador(titulo);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancosicoob {
namespace {

struct Sicoob400 {
    TVIRuBancoSicoob* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int numeroRemessa = 0;
    QDate hoje;
    QString ocorrencia, especie, nossoNumero, mensagem;
    int sequencia = 0;
};
using S4 = Sicoob400;

QString primeiro(const QString& texto)
{
    return texto.isEmpty() ? QStringLiteral(" ") : texto.left(1);
}

void agencia4(const S4& c, FieldSink& s) { s.text(digitosCampo(c.cedente->Agencia(), 4, QStringLiteral("Agência"))); }
void sequencia(const S4& c, FieldSink& s) { s.number(c.sequencia); }

constexpr Field<S4> kHeader400[] = {
    Cnab::lit<S4>(1, 11, "01REMESSA01"),
    {12, 8, Pic::A, [](const S4&, FieldSink& s) { s.text(u"COBRANÇA"); }},
    Cnab::blanks<S4>(20, 7),
    {27, 4, Pic::B, [](const S4& c, FieldSink& s) {
         digitosCampo(c.cedente->Agencia(), 4, QStringLiteral("Agência"));
         s.digits(c.cedente->Agencia());
     }},
    {31, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(primeiro(c.cedente->AgenciaDigito)); }},
    {32, 9, Pic::N, [](const S4& c, FieldSink& s) {
         s.text(digitosCampo(c.cedente->CodigoCedente, 9, QStringLiteral("Código do beneficiário")));
     }},
    Cnab::blanks<S4>(41, 6),
    {47, 30, Pic::B, [](const S4& c, FieldSink& s) { s.text(PrimeirosCaracteres(c.cedente->Nome, 30)); }},
    Cnab::lit<S4>(77, 18, "756BANCOOBCED"),
    {95, 6, Pic::A, [](const S4& c, FieldSink& s) { s.date(c.hoje); }},
    {101, 7, Pic::N, [](const S4& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::blanks<S4>(108, 287),
    Cnab::lit<S4>(395, 6, "000001"),
};

QString tipoPessoa2(TVIRuPessoa p)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("01") : p == TVIRuPessoa::pJuridica ? QStringLiteral("02")
                                                                                           : QStringLiteral("99");
}

constexpr Field<S4> kDetalhe400[] = {
    Cnab::lit<S4>(1, 1, "1"),
    {2, 2, Pic::A, [](const S4& c, FieldSink& s) {
         s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"01" : u"02");
     }},
    {4, 14, Pic::B, [](const S4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 4, Pic::A, agencia4},
    {22, 1, Pic::N, [](const S4& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {23, 8, Pic::N, [](const S4& c, FieldSink& s) {
         s.number(LerInteiro(digitosCampo(c.cedente->Conta(), 12, QStringLiteral("Conta"))).value_or(0));
     }},
    {31, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(primeiro(c.cedente->ContaDigito)); }},
    Cnab::lit<S4>(32, 6, "000000"),
    {38, 25, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.titulo->SeuNumero.trimmed()); }},
    {63, 12, Pic::N, [](const S4& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {75, 2, Pic::N, [](const S4& c, FieldSink& s) { s.number(std::max(c.titulo->Parcela(), 1)); }},
    Cnab::lit<S4>(77, 2, "00"),
    Cnab::blanks<S4>(79, 7),
    Cnab::lit<S4>(86, 16, "0000000000000000"),
    Cnab::blanks<S4>(102, 4),
    {106, 1, Pic::A, [](const S4& c, FieldSink& s) {
         s.text(c.cedente->ResponEmissao == TVIRuResponEmissao::tbCliEmite ? u"2" : u"1");
     }},
    {107, 2, Pic::N, [](const S4& c, FieldSink& s) { s.text(digitosCampo(c.cedente->Modalidade, 2, QStringLiteral("Modalidade"))); }},
    {109, 2, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento.trimmed()); }},
    {121, 6, Pic::A, [](const S4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const S4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S4>(140, 3, "756"),
    {143, 4, Pic::A, agencia4},
    {147, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(primeiro(c.cedente->AgenciaDigito)); }},
    {148, 2, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"1" : u"0"); }},
    {151, 6, Pic::A, [](const S4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::N, [](const S4& c, FieldSink& s) { s.text(c.titulo->Instrucao1.trimmed()); }},
    {159, 2, Pic::N, [](const S4& c, FieldSink& s) { s.text(c.titulo->Instrucao2.trimmed()); }},
    {161, 6, Pic::N, [](const S4& c, FieldSink& s) { s.number(EscalaPar(c.titulo->ValorMoraJuros, 4)); }},
    {167, 6, Pic::N, [](const S4& c, FieldSink& s) { s.number(EscalaPar(c.titulo->PercentualMulta, 4)); }},
    {173, 1, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.banco->DefineCarteiraEnvio(*c.titulo)); }},
    {174, 6, Pic::A, [](const S4& c, FieldSink& s) { s.date(c.titulo->DataDesconto); }},
    {180, 13, Pic::N, [](const S4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::lit<S4>(193, 1, "9"),
    Cnab::zeros<S4>(194, 25),
    {219, 2, Pic::A, [](const S4& c, FieldSink& s) { s.text(tipoPessoa2(c.titulo->Sacado.Pessoa)); }},
    {221, 14, Pic::Z, [](const S4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 37, Pic::A, [](const S4& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Logradouro + QLatin1Char(' ') + c.titulo->Sacado.Numero);
     }},
    {312, 15, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    // Digits only: "80010-000" in eight places would lose its last digit.
    {327, 8, Pic::A, [](const S4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 40, Pic::A, [](const S4& c, FieldSink& s) { s.text(c.mensagem); }},
    {392, 2, Pic::N, [](const S4& c, FieldSink& s) { s.number(c.titulo->DiasDeProtesto()); }},
    Cnab::blanks<S4>(394, 1),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<S4> kTrailler400[] = {
    Cnab::lit<S4>(1, 1, "9"),
    Cnab::blanks<S4>(2, 393),
    {395, 6, Pic::N, sequencia},
};

QString registro400(std::span<const Field<S4>> tabela, const S4& ctx)
{
    QString linha = Cnab::fill<S4>(tabela, ctx, 400);
    UpperAscii(linha);
    return linha;
}

QString ocorrencia400(T tipo)
{
    static constexpr Cnab::Code<T, const char*> kCodigos[] = {
        {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
        {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaAlterarNumeroControle, "08"},
        {T::toRemessaProtestar, "09"}, {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
        {T::toRemessaDispensarJuros, "11"}, {T::toRemessaAlterarDadosPagador, "12"},
        {T::toRemessaOutrasOcorrencias, "31"}, {T::toRemessaAlterarOutrosDados, "31"},
        {T::toRemessaBaixaporPagtoDiretoCedente, "34"},
    };
    return Cnab::lookup(kCodigos, tipo).value_or(QStringLiteral("01"));
}

}  // namespace
}  // namespace bancosicoob

void TVIRuBancoSicoob::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    bancosicoob::S4 ctx{this, nullptr, &cedente()};
    ctx.numeroRemessa = numeroRemessa;
    ctx.hoje = QDate::currentDate();
    remessa.append(bancosicoob::registro400(bancosicoob::kHeader400, ctx));
}

void TVIRuBancoSicoob::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    if (titulo.Carteira().isEmpty())
        throw EVIRuBoleto(QStringLiteral("Carteira Inválida.\r\n"));
    bancosicoob::S4 ctx{this, &titulo, &cedente()};
    ctx.ocorrencia = bancosicoob::ocorrencia400(titulo.OcorrenciaOriginal.Tipo);
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"},
    };
    const QString especie = titulo.EspecieDoc.trimmed();
    ctx.especie = titulo.EspecieDoc;
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.key))
            ctx.especie = QLatin1String(e.value);
    }
    ctx.nossoNumero = titulo.NossoNumero() + CalcularDigitoVerificador(titulo);
    for (const QString& linha : titulo.Mensagem)
        ctx.mensagem += linha.trimmed();
    ctx.mensagem = PrimeirosCaracteres(ctx.mensagem, 40);
    ctx.sequencia = int(remessa.size()) + 1;
    remessa.append(bancosicoob::registro400(bancosicoob::kDetalhe400, ctx));
}

void TVIRuBancoSicoob::GerarRegistroTrailler400(QStringList& remessa)
{
    bancosicoob::S4 ctx{this, nullptr, &cedente()};
    ctx.sequencia = int(remessa.size()) + 1;
    remessa.append(bancosicoob::registro400(bancosicoob::kTrailler400, ctx));
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance

namespace bancosicoob {
namespace {

struct Sicoob240 {
    TVIRuBancoSicoob* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int numeroRemessa = 0;
    QDateTime agora;
    qint64 registro = 0;
    QString movimento, nossoNumero, emissao, especie, protesto, dias, codigoMora, modalidade;
    QString mensagem[5];
    TVIRuPessoa pessoa = TVIRuPessoa::pFisica;
};
using S2 = Sicoob240;

QString primeiroOuZero(const QString& texto)
{
    return texto.isEmpty() ? QStringLiteral("0") : texto.left(1);
}

void banco240(const S2&, FieldSink& s) { s.latin1("756"); }
void agencia240(const S2& c, FieldSink& s) { s.text(digitosCampo(c.cedente->Agencia(), 4, QStringLiteral("Agência"))); }
void conta240(const S2& c, FieldSink& s) { s.text(digitosCampo(c.cedente->Conta(), 12, QStringLiteral("Conta"))); }
void inscricao240(const S2& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"1" : u"2"); }
void nome240(const S2& c, FieldSink& s) { s.text(c.cedente->Nome); }
void remessa240(const S2& c, FieldSink& s) { s.number(c.numeroRemessa); }
void hoje240(const S2& c, FieldSink& s) { s.date(c.agora.date()); }

constexpr Field<S2> kHeaderArquivo240[] = {
    {1, 3, Pic::A, banco240},
    Cnab::lit<S2>(4, 5, "00000"),
    Cnab::blanks<S2>(9, 9),
    {18, 1, Pic::A, inscricao240},
    {19, 14, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {33, 20, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.cedente->Convenio); }},
    Cnab::lit<S2>(53, 1, "0"),
    {54, 4, Pic::A, agencia240},
    {58, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(primeiroOuZero(c.cedente->AgenciaDigito)); }},
    {59, 12, Pic::A, conta240},
    {71, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(primeiroOuZero(c.cedente->ContaDigito)); }},
    {72, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(primeiroOuZero(c.cedente->DigitoVerificadorAgenciaConta)); }},
    {73, 30, Pic::A, nome240},
    Cnab::lit<S2>(103, 30, "SICOOB"),
    Cnab::blanks<S2>(133, 10),
    Cnab::lit<S2>(143, 1, "1"),
    {144, 8, Pic::A, hoje240},
    {152, 6, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, remessa240},
    {164, 3, Pic::N, [](const S2& c, FieldSink& s) {
         const int v = c.banco->LayoutVersaoArquivo();
         s.number(v == 810 || v == -81 ? 81 : v);
     }},
    Cnab::lit<S2>(167, 5, "00000"),
    Cnab::blanks<S2>(172, 69),
};

constexpr Field<S2> kHeaderLote240[] = {
    {1, 3, Pic::A, banco240},
    Cnab::lit<S2>(4, 8, "00011R01"),
    Cnab::blanks<S2>(12, 2),
    {14, 3, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.banco->LayoutVersaoLote()); }},
    Cnab::blanks<S2>(17, 1),
    {18, 1, Pic::A, inscricao240},
    {19, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    Cnab::blanks<S2>(34, 20),
    Cnab::lit<S2>(54, 1, "0"),
    {55, 4, Pic::A, agencia240},
    {59, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {60, 12, Pic::A, conta240},
    {72, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<S2>(73, 1),
    {74, 30, Pic::A, nome240},
    Cnab::blanks<S2>(104, 80),
    {184, 8, Pic::N, remessa240},
    {192, 8, Pic::A, hoje240},
    Cnab::lit<S2>(200, 8, "00000000"),
    Cnab::blanks<S2>(208, 33),
};

template <char Segmento>
constexpr std::array<Field<S2>, 6> inicio240()
{
    return {{
        {1, 3, Pic::A, banco240},
        Cnab::lit<S2>(4, 5, "00013"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 1, Segmento == 'P' ? "P" : Segmento == 'Q' ? "Q" : Segmento == 'R' ? "R" : "S"),
        Cnab::blanks<S2>(15, 1),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicio240<'P'>();
constexpr auto kInicioQ = inicio240<'Q'>();
constexpr auto kInicioR = inicio240<'R'>();
constexpr auto kInicioS = inicio240<'S'>();

void descontoCodigo(const S2& c, FieldSink& s, TVIRuTipoDesconto tipo)
{
    s.text(c.banco->TVIRuBancoClass::TipoDescontoToString(tipo));
}

constexpr Field<S2> kSegmentoP[] = {
    Cnab::lit<S2>(18, 1, "0"),
    {19, 4, Pic::A, agencia240},
    {23, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {24, 12, Pic::A, conta240},
    {36, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<S2>(37, 1),
    {38, 10, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {48, 2, Pic::N, [](const S2& c, FieldSink& s) { s.number(std::max(c.titulo->Parcela(), 1)); }},
    {50, 2, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.modalidade); }},
    Cnab::lit<S2>(52, 1, "4"),
    Cnab::blanks<S2>(53, 5),
    {58, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    Cnab::lit<S2>(59, 1, "0"),
    Cnab::blanks<S2>(60, 1),
    {61, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.emissao); }},
    {62, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineCarteiraEnvio(*c.titulo)); }},
    {63, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 5, "00000"),
    Cnab::blanks<S2>(106, 1),
    {107, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.especie); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineAceite(*c.titulo)); }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoMora.left(1)); }},
    {119, 8, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineDataMoraJuros(*c.titulo, u"ddmmyyyy")); }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) {
         if (c.codigoMora != QLatin1String("0"))
             s.cents(c.titulo->ValorMoraJuros);
         else
             s.zeros();
     }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) { descontoCodigo(c, s, c.titulo->TipoDesconto); }},
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->TVIRuBancoClass::DefineDataDesconto(*c.titulo, u"ddmmyyyy")); }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(std::max(c.titulo->ValorDesconto, Currency())); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.protesto); }},
    {222, 2, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.dias); }},
    Cnab::lit<S2>(224, 1, "0"),
    Cnab::blanks<S2>(225, 3),
    Cnab::lit<S2>(228, 2, "09"),
    {230, 10, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.cedente->Operacao); }},
    Cnab::blanks<S2>(240, 1),
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1"); }},
    {19, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    // Digits only: "80010-000" in eight places would lose its last digit.
    {129, 8, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         if (a.CNPJCPF.isEmpty())
             s.text(u"0");
         else
             s.text(a.Pessoa == TVIRuPessoa::pFisica ? u"1" : a.Pessoa == TVIRuPessoa::pJuridica ? u"2"
                        : a.Pessoa == TVIRuPessoa::pOutras ? u"9" : u" ");
     }},
    {155, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 30, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::blanks<S2>(200, 10),
    Cnab::lit<S2>(210, 3, "000"),
    Cnab::blanks<S2>(213, 28),
};

constexpr Field<S2> kSegmentoR[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { descontoCodigo(c, s, c.titulo->TipoDesconto2); }},
    {19, 8, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.date(t.ValorDesconto2 > Currency() ? t.DataDesconto2 : QDate());
     }},
    {27, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(std::max(c.titulo->ValorDesconto2, Currency())); }},
    Cnab::lit<S2>(42, 1, "0"),
    Cnab::zeros<S2>(43, 8),
    Cnab::zeros<S2>(51, 15),
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(t.PercentualMulta <= Currency() ? u"0" : t.MultaValorFixo ? u"1" : u"2");
     }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) {
         s.date(c.titulo->PercentualMulta > Currency() ? c.titulo->DataMulta : QDate());
     }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(std::max(c.titulo->PercentualMulta, Currency())); }},
    Cnab::blanks<S2>(90, 110),
    {200, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataLimitePagto); }},
    Cnab::zeros<S2>(208, 8),
    Cnab::blanks<S2>(216, 1),
    Cnab::zeros<S2>(217, 12),
    Cnab::blanks<S2>(229, 2),
    Cnab::lit<S2>(231, 1, "0"),
    Cnab::blanks<S2>(232, 9),
};

template <int N>
void pedacoMensagem(const S2& c, FieldSink& s)
{
    s.text(c.mensagem[N]);
}

constexpr Field<S2> kSegmentoS[] = {
    Cnab::lit<S2>(18, 1, "3"),
    {19, 40, Pic::A, pedacoMensagem<0>},
    {59, 40, Pic::A, pedacoMensagem<1>},
    {99, 40, Pic::A, pedacoMensagem<2>},
    {139, 40, Pic::A, pedacoMensagem<3>},
    {179, 40, Pic::A, pedacoMensagem<4>},
    Cnab::blanks<S2>(219, 22),
};

struct Trailler240 {
    qint64 entradas;
    Currency total;
};
using TR = Trailler240;

constexpr Field<TR> kTraillerLote240[] = {
    Cnab::lit<TR>(1, 8, "75600015"),
    Cnab::blanks<TR>(9, 9),
    {18, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(4 * c.entradas - 2); }},
    {24, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.entradas - 1); }},
    {30, 17, Pic::N, [](const TR& c, FieldSink& s) { s.cents(c.total); }},
    Cnab::zeros<TR>(47, 69),
    Cnab::blanks<TR>(116, 125),
};

constexpr Field<TR> kTraillerArquivo240[] = {
    Cnab::lit<TR>(1, 8, "75699999"),
    Cnab::blanks<TR>(9, 9),
    Cnab::lit<TR>(18, 6, "000001"),
    {24, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(4 * c.entradas); }},
    Cnab::lit<TR>(30, 6, "000000"),
    Cnab::blanks<TR>(36, 205),
};

QString movimento240(T tipo)
{
    static constexpr Cnab::Code<T, const char*> kCodigos[] = {
        {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
        {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaConcederDesconto, "07"},
        {T::toRemessaCancelarDesconto, "08"}, {T::toRemessaProtestar, "09"},
        {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"}, {T::toRemessaCancelarInstrucaoProtesto, "11"},
        {T::toRemessaAlterarJurosMora, "12"}, {T::toRemessaDispensarJuros, "13"}, {T::toRemessaAlterarMulta, "14"},
        {T::toRemessaDispensarMulta, "15"}, {T::toRemessaAlterarPrazoLimiteRecebimento, "19"},
        {T::toRemessaDispensarPrazoLimiteRecebimento, "20"}, {T::toRemessaAlterarDadosPagador, "23"},
        {T::toRemessaOutrasOcorrencias, "31"}, {T::toRemessaAlterarOutrosDados, "31"},
    };
    return Cnab::lookup(kCodigos, tipo).value_or(QStringLiteral("01"));
}

QString especie240(const QString& especie)
{
    static constexpr Cnab::Code<const char*, const char*> kCodigos[] = {
        {"CH", "01"}, {"DM", "02"}, {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"DR", "06"}, {"LC", "07"},
        {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"}, {"NPR", "13"}, {"TM", "14"},
        {"TS", "15"}, {"NS", "16"}, {"RC", "17"}, {"FAT", "18"}, {"ND", "19"}, {"AP", "20"}, {"ME", "21"},
        {"PC", "22"}, {"NF", "23"}, {"DD", "24"}, {"BDP", "32"},
    };
    for (const auto& e : kCodigos) {
        if (especie == QLatin1String(e.key))
            return QLatin1String(e.value);
    }
    return QStringLiteral("99");
}

}  // namespace
}  // namespace bancosicoob

QString TVIRuBancoSicoob::GerarRegistroHeader240(int numeroRemessa)
{
    bancosicoob::S2 ctx{this, nullptr, &cedente()};
    ctx.numeroRemessa = numeroRemessa;
    ctx.agora = QDateTime::currentDateTime();
    const QString texto = Cnab::fill<bancosicoob::S2>(bancosicoob::kHeaderArquivo240, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancosicoob::S2>(bancosicoob::kHeaderLote240, ctx, 240);
    FNumeroSequencialRegistroNoLote = 0;
    return texto;
}

QString TVIRuBancoSicoob::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    bancosicoob::S2 ctx{this, &titulo, &c};
    const QString nn = titulo.NossoNumero();
    ctx.nossoNumero = nn.isEmpty() || nn.count(QLatin1Char('0')) == nn.size()
        ? nn : MontarCampoNossoNumero(titulo).remove(QLatin1Char('-'));
    QString texto;
    for (const QString& linha : titulo.Mensagem)
        texto += linha;
    texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    for (int i = 0; i < 5; ++i)
        ctx.mensagem[i] = texto.mid(40 * i, 40);
    ctx.movimento = bancosicoob::movimento240(titulo.OcorrenciaOriginal.Tipo);
    switch (c.ResponEmissao) {
    case TVIRuResponEmissao::tbCliEmite: ctx.emissao = QStringLiteral("2"); break;
    case TVIRuResponEmissao::tbBancoEmite: ctx.emissao = QStringLiteral("1"); break;
    case TVIRuResponEmissao::tbBancoReemite: ctx.emissao = QStringLiteral("3"); break;
    case TVIRuResponEmissao::tbBancoNaoReemite: ctx.emissao = QStringLiteral("4"); break;
    default:
        throw EVIRuBoleto(QStringLiteral("Emissão pré-impressa pelo banco não tem código no CNAB 240 do Sicoob"));
    }
    ctx.pessoa = SomenteNumeros(titulo.Sacado.CNPJCPF).size() > 11 ? TVIRuPessoa::pJuridica : TVIRuPessoa::pFisica;
    ctx.especie = bancosicoob::especie240(titulo.EspecieDoc);

    QString codigoProtesto;
    switch (titulo.CodigoNegativacao) {
    case TVIRuCodigoNegativacao::cnProtestarCorrido: codigoProtesto = QStringLiteral("1"); break;
    case TVIRuCodigoNegativacao::cnProtestarUteis: codigoProtesto = QStringLiteral("2"); break;
    case TVIRuCodigoNegativacao::cnNegativar: codigoProtesto = QStringLiteral("8"); break;
    default:
        codigoProtesto = titulo.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diUteis ? QStringLiteral("2")
                                                                                       : QStringLiteral("1");
    }
    const int dias = codigoProtesto == QLatin1String("8") ? titulo.DiasDeNegativacao() : titulo.DiasDeProtesto();
    if (dias > 99)
        throw EVIRuBoleto(QStringLiteral("Prazo acima de 99 dias para o Sicoob: %1").arg(dias));
    ctx.protesto = dias > 0 ? codigoProtesto : QStringLiteral("3");
    ctx.dias = dias > 0 ? ZeroFill(dias, 2) : QStringLiteral("00");

    QString mora = titulo.CodigoMora();
    if (mora.isEmpty()) {
        mora = QStringLiteral("0");
        if (titulo.ValorMoraJuros > Currency()) {
            if (titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjValorDia)
                mora = QStringLiteral("1");
            else if (titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjTaxaMensal)
                mora = QStringLiteral("2");
        }
    }
    if (titulo.ValorMoraJuros <= Currency())
        mora = QStringLiteral("0");
    ctx.codigoMora = mora;
    ctx.modalidade = c.Modalidade.trimmed().isEmpty()
        ? QStringLiteral("02")
        : bancosicoob::digitosCampo(c.Modalidade, 2, QStringLiteral("Modalidade"));

    // The four segments are built before the counters move or the title changes.
    ctx.registro = FNumeroSequencialRegistroNoLote + 1;
    QString registros = Cnab::fillLayers(ctx, 240, bancosicoob::kInicioP, bancosicoob::kSegmentoP);
    ctx.registro = FNumeroSequencialRegistroNoLote + 2;
    registros += QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancosicoob::kInicioQ, bancosicoob::kSegmentoQ);
    ctx.registro = FNumeroSequencialRegistroNoLote + 3;
    registros += QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancosicoob::kInicioR, bancosicoob::kSegmentoR);
    ctx.registro = FNumeroSequencialRegistroNoLote + 4;
    registros += QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancosicoob::kInicioS, bancosicoob::kSegmentoS);
    titulo.setCodigoMora(mora);
    titulo.Sacado.Pessoa = ctx.pessoa;
    FNumeroSequencialRegistroNoLote += 4;
    fpValorTotalDocs += titulo.ValorDocumento();
    return registros;
}

QString TVIRuBancoSicoob::GerarRegistroTrailler240(const QStringList& remessa)
{
    const bancosicoob::TR ctx{remessa.size(), fpValorTotalDocs};
    const QString texto = Cnab::fill<bancosicoob::TR>(bancosicoob::kTraillerLote240, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancosicoob::TR>(bancosicoob::kTraillerArquivo240, ctx, 240);
    fpValorTotalDocs = Currency();
    return texto;
}

QStringList TVIRuBancoSicoob::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 400", 400, bancosicoob::kHeader400);
    p += Cnab::layoutProblems("detalhe 400", 400, bancosicoob::kDetalhe400);
    p += Cnab::layoutProblems("trailer 400", 400, bancosicoob::kTrailler400);
    p += Cnab::layoutProblems("header de arquivo 240", 240, bancosicoob::kHeaderArquivo240);
    p += Cnab::layoutProblems("header de lote 240", 240, bancosicoob::kHeaderLote240);
    p += Cnab::layoutProblems("segmento P", 240, bancosicoob::kInicioP, bancosicoob::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancosicoob::kInicioQ, bancosicoob::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancosicoob::kInicioR, bancosicoob::kSegmentoR);
    p += Cnab::layoutProblems("segmento S", 240, bancosicoob::kInicioS, bancosicoob::kSegmentoS);
    p += Cnab::layoutProblems("trailer de lote 240", 240, bancosicoob::kTraillerLote240);
    p += Cnab::layoutProblems("trailer de arquivo 240", 240, bancosicoob::kTraillerArquivo240);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Returns

void TVIRuBancoSicoob::nossoNumeroRetorno(const LineReader& l, int inicio, TVIRuTitulo& t)
{
    const int anterior = fpLayoutVersaoArquivo;
    const bool completo = boleto().LerNossoNumeroCompleto || anterior == 810;
    const int tamanho = completo ? 8 : 7;
    l.number(inicio, tamanho);   // a number with letters would be stored as another one
    struct Volta {
        int& versao;
        int valor;
        ~Volta() { versao = valor; }
    } volta{fpLayoutVersaoArquivo, anterior};
    fpLayoutVersaoArquivo = completo ? 810 : 81;
    t.setNossoNumero(l.text(inicio, tamanho));
}

void TVIRuBancoSicoob::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    if (header.text(1, 9) != QLatin1String("02RETORNO"))
        throw EVIRuBoleto(b.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
    header.requireLength(400);
    const LineReader segunda(retorno.value(1), 2);
    const QString codigo = header.trimmed(32, 8);
    const QDate data = header.date(95, 6);
    const int numero = int(header.number(101, 7));
    // The second line is a detail only when the file has one; a trailer there carries no dates.
    const bool temDetalhe = segunda.at(1) == QLatin1Char('1');
    const QDate credito = temDetalhe ? segunda.date(111, 6) : QDate();
    const QString documento = segunda.trimmed(4, 14);
    b.DataArquivo = data;
    b.NumeroArquivo = numero;
    b.DataCreditoLanc = credito;
    if (!b.LeCedenteRetorno || !temDetalhe)
        return;
    c.CodigoCedente = codigo;
    c.Nome = header.trimmed(47, 30);
    c.setCNPJCPF(documento);
    c.setAgencia(segunda.trimmed(18, 4));
    c.AgenciaDigito = segunda.trimmed(22, 1);
    c.setConta(segunda.trimmed(23, 8));
    c.ContaDigito = segunda.trimmed(31, 1);
    c.setTipoInscricao(segunda.numberOr(2, 2, 0) == 11 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoSicoob::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.text(117, 10);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    lerDatasValores400(l, t);
    t.setCarteira(l.text(107, 2));
    nossoNumeroRetorno(l, 67, t);
    t.ValorDespesaCobranca = l.amount(182, 7);
    t.ValorOutrasDespesas = l.amount(189, 13);
    if (const QDate d = l.date(176, 6); d.isValid())
        t.DataCredito = d;
}

void TVIRuBancoSicoob::LerRetorno240(const QStringList& retorno)
{
    m_retorno = &retorno;
    struct Esquece {
        const QStringList*& r;
        ~Esquece() { r = nullptr; }
    } esquece{m_retorno};
    TVIRuBancoClass::LerRetorno240(retorno);
}

void TVIRuBancoSicoob::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    lerHeaderArquivo240(header);
    header.requireLength(240);
    const LineReader lote(m_retorno ? m_retorno->value(1) : QString(), 2);
    if (b.LeCedenteRetorno)
        c.setTipoInscricao(lote.numberOr(18, 1, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    const QString nome = header.trimmed(73, 30);
    const QString agencia = header.trimmed(53, 5);
    const QString conta = header.trimmed(59, 12);
    const QString digito = header.text(71, 1);
    if (lote.number(200, 6) != 0)
        b.DataCreditoLanc = lote.date(200, 8);
    const QString documento = c.TipoInscricao() == TVIRuPessoa::pJuridica ? UltimosCaracteres(lote.trimmed(19, 15), 14)
                                                                          : UltimosCaracteres(lote.trimmed(23, 11), 11);
    if (!b.LeCedenteRetorno) {
        if (documento != SomenteNumeros(c.CNPJCPF()))
            throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        if (header.number(53, 5) != LerInteiro(SomenteNumeros(c.Agencia())).value_or(-1))
            throw EVIRuBoleto(QStringLiteral("Agencia do arquivo %1 inválida, config %2").arg(agencia, SomenteNumeros(c.Agencia())));
        const QString configurada = SomenteNumeros(c.Conta()) + c.ContaDigito;
        if (conta + digito != configurada)
            throw EVIRuBoleto(QStringLiteral("Conta do arquivo %1 inválida, config %2").arg(conta, configurada));
    } else {
        c.Nome = nome;
        c.setCNPJCPF(documento);
        c.setAgencia(agencia);
        c.AgenciaDigito = QStringLiteral("0");
        c.setConta(conta);
        c.ContaDigito = digito;
        c.CodigoCedente = conta + digito;
    }
    c.setConta(RetiraZerosEsquerda(c.Conta()));
}

void TVIRuBancoSicoob::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.trimmed(106, 25);
    t.NumeroDocumento = l.text(59, 15);
    const int codigo = int(l.number(16, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    // Day, month and the year's last two digits (the century's digits at 78-79 are not read).
    if (l.number(74, 8) != 0) {
        int ano = l.raw(80, 2).toInt();
        ano += ano < 50 ? 2000 : 1900;
        const QDate venc(ano, l.raw(76, 2).toInt(), l.raw(74, 2).toInt());
        if (!venc.isValid())
            l.fail(QStringLiteral("data inválida nas posições 74 a 81 (\"%1\")").arg(l.raw(74, 8)));
        t.setVencimento(venc);
    }
    t.setValorDocumento(l.amount(82, 15));
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.setCarteira(l.text(58, 1));
    nossoNumeroRetorno(l, 40, t);
    if (codigo == 6 || codigo == 9 || codigo == 17)
        t.CodigoLiquidacao = l.text(214, 2);
    switch (l.at(133).unicode()) {
    case u'1':
        t.Sacado.Pessoa = TVIRuPessoa::pFisica;
        t.Sacado.CNPJCPF = l.text(138, 11);
        break;
    case u'2':
        t.Sacado.Pessoa = TVIRuPessoa::pJuridica;
        t.Sacado.CNPJCPF = l.text(135, 14);
        break;
    default: t.Sacado.Pessoa = TVIRuPessoa::pOutras; break;
    }
    t.Sacado.NomeSacado = l.trimmed(149, 40);
    for (int pos = 214; pos <= 222; pos += 2) {
        if (const int motivo = int(l.number(pos, 2)); motivo != 0) {
            t.MotivoRejeicaoComando.append(ZeroFill(motivo, 2));
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
        }
    }
}

void TVIRuBancoSicoob::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    if (l.at(14) == QLatin1Char('W')) {
        const int motivo = int(l.number(29, 2));
        t.MotivoRejeicaoComando.append(l.text(29, 2));
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(CodOcorrenciaToTipo(int(l.number(16, 2))), motivo));
        return;
    }
    if (l.at(14) != QLatin1Char('U'))
        return;
    if (l.number(138, 6) != 0)
        t.DataOcorrencia = l.date(138, 8);
    if (l.number(146, 6) != 0)
        t.DataCredito = l.date(146, 8);
    t.ValorPago = l.amount(78, 15);
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorRecebido = l.amount(93, 15);
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
}
