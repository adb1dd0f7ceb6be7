#include "finance/boleto/virubancobanrisul.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/chaveasbace.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <numeric>

using namespace BoletoTexto;

namespace bancobanrisul {
namespace {

// Digits that must all fit their field: cut, they would name another account or title.
QString numerico(const QString& valor, int tamanho, const QString& nome)
{
    QString digitos = SomenteNumeros(valor);
    while (digitos.size() > tamanho && digitos.front() == QLatin1Char('0'))
        digitos.remove(0, 1);
    if (digitos.size() > tamanho)
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até %2 dígitos para o Banrisul: %3").arg(nome).arg(tamanho).arg(valor));
    return digitos;
}

}  // namespace
}  // namespace bancobanrisul

TVIRuBanrisul::TVIRuBanrisul(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 41;
    fpDigito = 8;
    fpNome = QStringLiteral("Banrisul");
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 1;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 20;
    fpCodigosMoraAceitos = QStringLiteral("0123");
    fpOrientacoesBanco.clear();
    fpOrientacoesBanco.append(QStringLiteral("SAC       BANRISUL - 0800 646 1515\r\nOUVIDORIA BANRISUL - 0800 644 2200"));
}

QString TVIRuBanrisul::CalculaDigitosChaveASBACE(const QString& chaveSemDigito)
{
    return ChaveASBACE::Digitos(chaveSemDigito);
}

// An empty agency digit is accepted; the account digit stays required.
bool TVIRuBanrisul::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV && TVIRuBancoClass::CampoObrigatorio(campo);
}

QString TVIRuBanrisul::nossoNumero8(const TVIRuTitulo& titulo) const
{
    return PadLeft(bancobanrisul::numerico(titulo.NossoNumero(), 8, QStringLiteral("Nosso número")), 8,
                   QLatin1Char('0'));
}

QString TVIRuBanrisul::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    const QString n = nossoNumero8(titulo);
    return n + QLatin1Char('.') + CalculaDigitosChaveASBACE(n);
}

// The code's first seven digits; the two after them are its own check digits. Version 103
// gives a thirteen-character code led by the agency.
QString TVIRuBanrisul::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString codigo = versao103() && c.CodigoCedente.size() == 13 ? c.CodigoCedente.mid(4) : c.CodigoCedente;
    const QString digitos = bancobanrisul::numerico(codigo, 9, QStringLiteral("Código do beneficiário"));
    const QString agencia = c.Agencia().trimmed();
    if (agencia.size() > 4)
        throw EVIRuBoleto(QStringLiteral("Agência deve ter até 4 dígitos para o Banrisul: %1").arg(agencia));
    const QString campo = (c.ResponEmissao == TVIRuResponEmissao::tbCliEmite ? QStringLiteral("21") : QStringLiteral("11"))
        + PadLeft(agencia, 4, QLatin1Char('0')) + PadLeft(digitos.left(7), 7, QLatin1Char('0')) + nossoNumero8(titulo)
        + QStringLiteral("40");
    return campo + CalculaDigitosChaveASBACE(campo);
}

QString TVIRuBanrisul::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    if (versao103())
        return c.CodigoCedente.size() == 13 ? c.CodigoCedente : c.Agencia() + c.CodigoCedente;
    QString texto = c.Agencia().left(4);
    if (!c.AgenciaDigito.isEmpty())
        texto += QLatin1Char('-') + c.AgenciaDigito;
    return texto + QLatin1Char('/') + c.CodigoCedente.left(7) + QLatin1Char('-') + c.CodigoCedente.mid(7, 2);
}

QString TVIRuBanrisul::agenciaCodigo13() const
{
    const TVIRuCedente& c = cedente();
    const QString texto = c.Agencia().trimmed().left(4) + SomenteNumeros(c.CodigoCedente);
    if (texto.size() > 13)
        throw EVIRuBoleto(QStringLiteral("Agência e código do beneficiário devem ter até 13 dígitos para o Banrisul: %1").arg(texto));
    return texto;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancobanrisul {
namespace {

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QString agenciaCodigo;
    QDate hoje;
};
using H4 = Header400Ctx;

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 26, "01REMESSA"),
    {27, 13, Pic::Z, [](const H4& c, FieldSink& s) { s.text(c.agenciaCodigo); }},
    Cnab::blanks<H4>(40, 7),
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H4>(77, 18, "041BANRISUL"),
    {95, 6, Pic::A, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H4>(101, 294),
    Cnab::lit<H4>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString agenciaCodigo, nossoNumero, digitos, mensagem, movimento, instrucao1, instrucao2, codigoMora;
    int diasJuros = 0;
    int diasProtestoBaixa = -1;   // none
    int sequencia = 0;
};
using D4 = Detalhe400Ctx;

constexpr Cnab::Code<T, const char*> kComandos400[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaSustarProtesto, "10"},
    {T::toRemessaAlterarNumeroDiasProtesto, "16"},
};

// An amount written only when above zero; blanks otherwise.
void valorOuBrancos(FieldSink& s, Currency v)
{
    if (v > Currency())
        s.cents(v);
}

bool depoisDoVencimento(const TVIRuTitulo& t, const QDate& d) { return d.isValid() && d > t.Vencimento(); }

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 17, "1"),
    {18, 13, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.agenciaCodigo); }},
    Cnab::blanks<D4>(31, 7),
    {38, 25, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 8, Pic::F, [](const D4& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {71, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.digitos); }},
    {73, 32, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.mensagem); }},
    Cnab::blanks<D4>(105, 3),
    {108, 1, Pic::A, [](const D4& c, FieldSink& s) {
         switch (c.titulo->CaracTitulo) {
         case TVIRuCaracTitulo::tcVinculada: s.text(u"C"); break;
         case TVIRuCaracTitulo::tcVendor: s.text(u"F"); break;
         default: s.text(u"1"); break;
         }
     }},
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.movimento); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 8, "041"),
    {148, 2, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuResponEmissao r = c.cedente->ResponEmissao;
         s.text(r == TVIRuResponEmissao::tbBancoEmite ? u"06" : r == TVIRuResponEmissao::tbBancoReemite ? u"04" : u"08");
     }},
    {150, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::B, [](const D4& c, FieldSink& s) { s.text(c.instrucao1); }},
    {159, 2, Pic::B, [](const D4& c, FieldSink& s) { s.text(c.instrucao2); }},
    {161, 1, Pic::B, [](const D4& c, FieldSink& s) { s.text(c.codigoMora); }},
    {162, 12, Pic::N, [](const D4& c, FieldSink& s) { valorOuBrancos(s, c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) {
         if (c.titulo->DataDesconto.isValid())
             s.date(c.titulo->DataDesconto);
     }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { valorOuBrancos(s, c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { valorOuBrancos(s, c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { valorOuBrancos(s, c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.text(p == TVIRuPessoa::pFisica ? u"01" : p == TVIRuPessoa::pJuridica ? u"02" : u"99");
     }},
    {221, 14, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 35, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    Cnab::blanks<D4>(270, 5),
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    Cnab::blanks<D4>(315, 7),
    {322, 3, Pic::N, [](const D4& c, FieldSink& s) {
         const Currency multa = c.titulo->PercentualMulta;
         if (multa > Currency())
             s.number(EscalaPar(multa, 1));
     }},
    {325, 2, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.diasJuros); }},
    {327, 8, Pic::F, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::blanks<D4>(352, 18),
    {370, 2, Pic::N, [](const D4& c, FieldSink& s) {
         if (c.diasProtestoBaixa >= 0)
             s.number(c.diasProtestoBaixa);
     }},
    Cnab::blanks<D4>(372, 23),
    {395, 6, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.sequencia); }},
};

struct Trailer400Ctx {
    qint64 centavos;
    int sequencia;
};
using T4 = Trailer400Ctx;

constexpr Field<T4> kTrailer400[] = {
    Cnab::lit<T4>(1, 27, "9"),
    {28, 13, Pic::N, [](const T4& c, FieldSink& s) { s.number(c.centavos); }},
    Cnab::blanks<T4>(41, 354),
    {395, 6, Pic::N, [](const T4& c, FieldSink& s) { s.number(c.sequencia); }},
};

}  // namespace
}  // namespace bancobanrisul

void TVIRuBanrisul::GerarRegistroHeader400(int, QStringList& remessa)
{
    const bancobanrisul::H4 ctx{&cedente(), agenciaCodigo13(), QDate::currentDate()};
    QString linha = Cnab::fillLayers(ctx, 400, bancobanrisul::kHeader400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBanrisul::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancobanrisul::D4 ctx{&titulo, &cedente()};
    ctx.agenciaCodigo = agenciaCodigo13();
    ctx.nossoNumero = nossoNumero8(titulo);
    ctx.digitos = CalculaDigitosChaveASBACE(ctx.nossoNumero);
    ctx.mensagem = titulo.Mensagem.join(QString()).isEmpty() ? QString() : titulo.Mensagem.value(0);
    ctx.movimento =
        Cnab::lookup(bancobanrisul::kComandos400, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01"));
    // The defaults the title keeps once written.
    ctx.codigoMora = titulo.CodigoMora().isEmpty() ? QStringLiteral("0") : titulo.CodigoMora();
    ctx.instrucao1 = titulo.Instrucao1.trimmed();
    if (bancobanrisul::depoisDoVencimento(titulo, titulo.DataProtesto())) {
        if (ctx.instrucao1.isEmpty())
            ctx.instrucao1 = QStringLiteral("09");
    } else if (bancobanrisul::depoisDoVencimento(titulo, titulo.DataBaixa)) {
        if (ctx.instrucao1.isEmpty())
            ctx.instrucao1 = QStringLiteral("15");
    } else {
        ctx.instrucao1 = QStringLiteral("23");
    }
    ctx.instrucao2 = titulo.Instrucao2.trimmed();
    if (titulo.PercentualMulta > Currency() && ctx.instrucao2.isEmpty())
        ctx.instrucao2 = QStringLiteral("18");
    if (bancobanrisul::depoisDoVencimento(titulo, titulo.DataMoraJuros))
        ctx.diasJuros = int(titulo.Vencimento().daysTo(titulo.DataMoraJuros));
    if (bancobanrisul::depoisDoVencimento(titulo, titulo.DataProtesto()))
        ctx.diasProtestoBaixa = int(titulo.Vencimento().daysTo(titulo.DataProtesto()));
    else if (bancobanrisul::depoisDoVencimento(titulo, titulo.DataBaixa))
        ctx.diasProtestoBaixa = int(titulo.Vencimento().daysTo(titulo.DataBaixa));
    ctx.sequencia = int(remessa.size()) + 1;
    // The record is built whole before it reaches the file or the title.
    QString linha = Cnab::fillLayers(ctx, 400, bancobanrisul::kDetalhe400);
    UpperAscii(linha);
    if (titulo.CodigoMora().isEmpty())
        titulo.setCodigoMora(ctx.codigoMora);
    titulo.Instrucao1 = ctx.instrucao1;
    if (!ctx.instrucao2.isEmpty())
        titulo.Instrucao2 = ctx.instrucao2;
    remessa.append(linha);
}

// The total is the sum of the details already in the file: no running value to leak from one
// remittance (or one thread) into another.
void TVIRuBanrisul::GerarRegistroTrailler400(QStringList& remessa)
{
    qint64 centavos = 0;
    for (int i = 0; i < remessa.size(); ++i) {
        if (remessa.at(i).startsWith(QLatin1Char('1')))
            centavos += Cnab::LineReader(remessa.at(i), i + 1).number(127, 13);
    }
    const bancobanrisul::T4 ctx{centavos, int(remessa.size()) + 1};
    remessa.append(Cnab::fillLayers(ctx, 400, bancobanrisul::kTrailer400));
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance: one batch. A title is P and Q, and R when it carries a fine, so the
// sequence of its segments follows from the titles before it in the list.

namespace bancobanrisul {
namespace {

const QString kFimDeLinha = QStringLiteral("\r\n");

QString inscricao(TVIRuPessoa p)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("1") : p == TVIRuPessoa::pJuridica ? QStringLiteral("2") : QStringLiteral("9");
}

struct Arquivo240Ctx {
    const TVIRuCedente* cedente;
    QString agencia, conta, convenio;
    int numeroRemessa, versaoArquivo, versaoLote;
    QDateTime agora;
    bool v103() const { return versaoArquivo >= 103; }
};
using A2 = Arquivo240Ctx;

void inscricaoCedente(const A2& c, FieldSink& s) { s.text(inscricao(c.cedente->TipoInscricao())); }
void convenio(const A2& c, FieldSink& s) { s.text(c.convenio); }
void agencia(const A2& c, FieldSink& s) { s.text(c.agencia); }
void agenciaDigito(const A2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }
void conta(const A2& c, FieldSink& s) { s.text(c.conta); }
void contaDigito(const A2& c, FieldSink& s) { s.text(c.cedente->ContaDigito.left(1)); }

constexpr Field<A2> kHeaderArquivo240[] = {
    Cnab::lit<A2>(1, 17, "04100000"),
    {18, 1, Pic::A, inscricaoCedente},
    {19, 14, Pic::N, [](const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {33, 13, Pic::N, convenio},
    Cnab::blanks<A2>(46, 7),
    Cnab::lit<A2>(53, 1, "0"),
    {54, 4, Pic::N, agencia},
    {58, 1, Pic::B, agenciaDigito},
    {59, 12, Pic::N, conta},
    {71, 2, Pic::A, contaDigito},
    {73, 30, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<A2>(103, 40, "BANRISUL"),
    Cnab::lit<A2>(143, 1, "1"),
    {144, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {164, 3, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.versaoArquivo); }},
    Cnab::lit<A2>(167, 74, "00000"),
};

constexpr Field<A2> kHeaderLote240[] = {
    Cnab::lit<A2>(1, 11, "04100011R01"),
    {12, 2, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.v103() ? u"" : u"00"); }},
    {14, 3, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.versaoLote); }},
    Cnab::blanks<A2>(17, 1),
    {18, 1, Pic::A, inscricaoCedente},
    {19, 15, Pic::N, [](const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {34, 13, Pic::N, convenio},
    Cnab::blanks<A2>(47, 7),
    {54, 5, Pic::N, agencia},
    {59, 1, Pic::B, agenciaDigito},
    {60, 12, Pic::N, conta},
    {72, 2, Pic::A, contaDigito},
    {74, 30, Pic::A, [](const A2& c, FieldSink& s) {
         // Before version 103 the name sits at the right of its field.
         const QString nome = c.cedente->Nome.left(30);
         s.text(c.v103() ? nome : nome.rightJustified(30, QLatin1Char(' ')));
     }},
    Cnab::blanks<A2>(104, 80),
    {184, 8, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    {200, 41, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.v103() ? u"" : u"00000000"); }},
};

struct Segmento240Ctx {
    const TVIRuTitulo* titulo;
    const A2* arquivo;
    QString movimento, carteira, contrato, nossoNumero, protesto, baixa, diasBaixa, juros;
    int registro = 0;
};
using S2 = Segmento240Ctx;

template <char Letra>
constexpr std::array<Field<S2>, 4> inicioSegmento()
{
    constexpr const char* kLetras[] = {"P", "Q", "R"};
    constexpr int i = Letra == 'P' ? 0 : Letra == 'Q' ? 1 : 2;
    return {{
        Cnab::lit<S2>(1, 8, "04100013"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 2, kLetras[i]),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicioSegmento<'P'>();
constexpr auto kInicioQ = inicioSegmento<'Q'>();
constexpr auto kInicioR = inicioSegmento<'R'>();

constexpr Cnab::Code<T, const char*> kComandos240[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaAlterarJurosMora, "12"},
    {T::toRemessaAlterarMulta, "14"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19"},
    {T::toRemessaOutrasOcorrencias, "31"},
};

bool comMulta(const TVIRuTitulo& t) { return t.PercentualMulta > Currency(); }
bool comDesconto(const TVIRuTitulo& t) { return t.ValorDesconto > Currency(); }

constexpr Field<S2> kSegmentoP[] = {
    {18, 5, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.arquivo->agencia); }},
    {23, 1, Pic::B, [](const S2& c, FieldSink& s) { s.text(c.arquivo->cedente->AgenciaDigito); }},
    {24, 12, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.arquivo->conta); }},
    {36, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.arquivo->cedente->ContaDigito.right(1)); }},
    {38, 20, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {58, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.carteira); }},
    Cnab::lit<S2>(59, 1, "1"),
    {60, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.arquivo->v103() ? u"1" : u"0"); }},
    {61, 1, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(c.arquivo->cedente->ResponEmissao == TVIRuResponEmissao::tbCliEmite ? u"2" : u"1");
     }},
    {62, 1, Pic::A, [](const S2& c, FieldSink& s) {
         if (!c.arquivo->v103())
             s.text(u"0");
         else
             s.text(c.arquivo->cedente->IdentDistribuicao == TVIRuIdentDistribuicao::tbClienteDistribui ? u"2" : u"1");
     }},
    {63, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 8, "00000002"),
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataProcessamento); }},
    {118, 24, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.juros); }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(!comDesconto(t) ? u"0" : t.DataDesconto.isValid() ? u"1" : u"3");
     }},
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.date(comDesconto(t) ? t.DataDesconto : QDate());
     }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero);
     }},
    {221, 3, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.protesto); }},
    {224, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.baixa); }},
    {225, 3, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.diasBaixa); }},
    Cnab::lit<S2>(228, 2, "09"),
    {230, 10, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.arquivo->v103() ? c.contrato : QString()); }},
    {240, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.arquivo->v103() ? u"1" : u""); }},
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(inscricao(c.titulo->Sacado.Pessoa)); }},
    {19, 15, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 8, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::zeros<S2>(154, 16),
    Cnab::blanks<S2>(170, 40),
    Cnab::lit<S2>(210, 31, "000"),
};

constexpr Field<S2> kSegmentoR[] = {
    Cnab::zeros<S2>(18, 48),
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->MultaValorFixo ? u"1" : u"2"); }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataMulta); }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(t.MultaValorFixo ? EmCentavos(t.PercentualMulta) : EscalaPar(t.PercentualMulta, 1) * 10);
     }},
    Cnab::blanks<S2>(90, 90),
    {180, 61, Pic::A, [](const S2& c, FieldSink& s) {
         if (c.arquivo->v103())
             s.text(QString(20, QLatin1Char(' ')) + QStringLiteral("0000000000000000 000000000000  0"));
         else
             s.text(QString(28, QLatin1Char('0')));
     }},
};

struct Trailer240Ctx {
    int registros;   // every record of the file before the trailers
    int titulos;
    qint64 centavos;
    int versaoLote;
};
using T2 = Trailer240Ctx;

constexpr Field<T2> kTrailerLote240[] = {
    Cnab::lit<T2>(1, 17, "04100015"),
    {18, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.registros); }},
    {24, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.titulos); }},
    {30, 17, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.centavos); }},
    {47, 194, Pic::A, [](const T2& c, FieldSink& s) { s.text(QString(c.versaoLote >= 60 ? 69 : 77, QLatin1Char('0'))); }},
};

constexpr Field<T2> kTrailerArquivo240[] = {
    Cnab::lit<T2>(1, 17, "04199999"),
    Cnab::lit<T2>(18, 6, "000001"),
    {24, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.registros + 2); }},
    Cnab::lit<T2>(30, 211, "000000"),
};

}  // namespace
}  // namespace bancobanrisul

QString TVIRuBanrisul::GerarRegistroHeader240(int numeroRemessa)
{
    const TVIRuCedente& c = cedente();
    const bancobanrisul::A2 ctx{&c,
                                bancobanrisul::numerico(c.Agencia(), 4, QStringLiteral("Agência")),
                                bancobanrisul::numerico(c.Conta(), 12, QStringLiteral("Conta")),
                                bancobanrisul::numerico(c.Convenio, 13, QStringLiteral("Convênio")),
                                numeroRemessa,
                                fpLayoutVersaoArquivo,
                                fpLayoutVersaoLote,
                                QDateTime::currentDateTime()};
    return Cnab::fillLayers(ctx, 240, bancobanrisul::kHeaderArquivo240) + bancobanrisul::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancobanrisul::kHeaderLote240);
}

QString TVIRuBanrisul::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const auto& lista = boleto().ListadeBoletos();
    const auto pos = std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.get() == &titulo; });
    if (pos == lista.end())
        throw EVIRuBoleto(QStringLiteral("Título fora da lista de boletos não pode ser gravado na remessa"));
    const bancobanrisul::A2 arquivo{&c, bancobanrisul::numerico(c.Agencia(), 5, QStringLiteral("Agência")),
                                    bancobanrisul::numerico(c.Conta(), 12, QStringLiteral("Conta")), {}, 0,
                                    fpLayoutVersaoArquivo, fpLayoutVersaoLote, {}};
    bancobanrisul::S2 ctx{&titulo, &arquivo};
    ctx.movimento =
        Cnab::lookup(bancobanrisul::kComandos240, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01"));
    switch (titulo.CaracTitulo) {
    case TVIRuCaracTitulo::tcSimples: ctx.carteira = QStringLiteral("1"); ctx.contrato = QStringLiteral("805076"); break;
    case TVIRuCaracTitulo::tcVinculada: ctx.carteira = QStringLiteral("2"); break;
    case TVIRuCaracTitulo::tcCaucionada: ctx.carteira = QStringLiteral("3"); break;
    case TVIRuCaracTitulo::tcDescontada: ctx.carteira = QStringLiteral("4"); ctx.contrato = QStringLiteral("603015"); break;
    default: ctx.carteira = QStringLiteral("1"); break;
    }
    ctx.nossoNumero = SomenteNumeros(MontarCampoNossoNumero(titulo));

    // Protest: a flag and the days; more than 99 days would not fit and is refused.
    const TVIRuTitulo& t = titulo;
    qint64 diasProtesto = t.DataProtesto().isValid() ? qAbs(t.Vencimento().daysTo(t.DataProtesto())) : 0;
    if (diasProtesto > 99)
        throw EVIRuBoleto(QStringLiteral("Prazo de protesto acima de 99 dias para o Banrisul: %1").arg(diasProtesto));
    ctx.protesto = (diasProtesto == 0 ? QStringLiteral("0") : QStringLiteral("1")) + ZeroFill(diasProtesto, 2);
    if (versao103() && t.CodigoNegativacao == TVIRuCodigoNegativacao::cnNaoProtestar)
        ctx.protesto = QStringLiteral("300");

    // A blank code is no code: the blank this writer leaves on the title must not refuse the
    // same title in the next remittance.
    ctx.baixa = t.Instrucao2.trimmed();
    if (ctx.baixa.isEmpty())
        ctx.baixa = t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento() ? QStringLiteral("1") : QStringLiteral(" ");
    else if (ctx.baixa != u"0" && ctx.baixa != u"1" && ctx.baixa != u"2")
        throw EVIRuBoleto(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
    if (t.DataBaixa.isValid()) {
        const qint64 dias = qAbs(t.Vencimento().daysTo(t.DataBaixa));
        if (dias > 999)
            throw EVIRuBoleto(QStringLiteral("Prazo de baixa acima de 999 dias para o Banrisul: %1").arg(dias));
        ctx.diasBaixa = ZeroFill(dias, 3);
    }

    auto juros = [&](const QString& codigo) {
        return codigo + FormataData(t.DataMoraJuros, u"ddmmyyyy") + ZeroFill(EmCentavos(t.ValorMoraJuros), 15);
    };
    if (!versao103()) {
        ctx.juros = t.DataMoraJuros.isValid() ? juros(QStringLiteral("1")) : QString(24, QLatin1Char('0'));
    } else {
        const QString codigo = t.CodigoMora() == u"1" ? QStringLiteral("1") : t.CodigoMora() == u"2" ? QStringLiteral("2") : QString();
        ctx.juros = QLatin1Char('3') + QString(23, QLatin1Char('0'));
        if (t.CaracTitulo != TVIRuCaracTitulo::tcDescontada && t.ValorMoraJuros > Currency() && !codigo.isEmpty()) {
            if (codigo == u"2" && t.ValorMoraJuros > Currency::fromScaled(9999, 2))
                throw EVIRuBoleto(QStringLiteral("Percentual ValorMoraJuros não pode ser maior que 99,99% !"));
            ctx.juros = juros(codigo);
        }
    }

    // Built whole before anything reaches the title or the file.
    const int anteriores = int(std::accumulate(
        lista.begin(), pos, 0, [](int n, const auto& o) { return n + (bancobanrisul::comMulta(*o) ? 3 : 2); }));
    QStringList segmentos;
    auto segmento = [&](const auto& inicio, const auto& tabela) {
        ctx.registro = anteriores + int(segmentos.size()) + 1;
        segmentos.append(Cnab::fillLayers(ctx, 240, inicio, tabela));
    };
    segmento(bancobanrisul::kInicioP, bancobanrisul::kSegmentoP);
    segmento(bancobanrisul::kInicioQ, bancobanrisul::kSegmentoQ);
    if (bancobanrisul::comMulta(t))
        segmento(bancobanrisul::kInicioR, bancobanrisul::kSegmentoR);
    if (titulo.Instrucao2.trimmed().isEmpty())
        titulo.Instrucao2 = ctx.baixa;
    return segmentos.join(bancobanrisul::kFimDeLinha);
}

// Counts and total come from the records already in the list: nothing is carried over from an
// abandoned remittance.
QString TVIRuBanrisul::GerarRegistroTrailler240(const QStringList& remessa)
{
    bancobanrisul::T2 ctx{0, int(std::max<qsizetype>(0, remessa.size() - 1)), 0, fpLayoutVersaoLote};
    for (const QString& item : remessa) {
        const QStringList registros = item.split(bancobanrisul::kFimDeLinha);
        ctx.registros += int(registros.size());
        for (const QString& r : registros) {
            if (r.size() == 240 && r.at(7) == QLatin1Char('3') && r.at(13) == QLatin1Char('P'))
                ctx.centavos += Cnab::LineReader(r, 0).number(86, 15);
        }
    }
    return Cnab::fillLayers(ctx, 240, bancobanrisul::kTrailerLote240) + bancobanrisul::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancobanrisul::kTrailerArquivo240);
}

QStringList TVIRuBanrisul::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 400", 400, bancobanrisul::kHeader400);
    p += Cnab::layoutProblems("detalhe 400", 400, bancobanrisul::kDetalhe400);
    p += Cnab::layoutProblems("trailer 400", 400, bancobanrisul::kTrailer400);
    p += Cnab::layoutProblems("header de arquivo 240", 240, bancobanrisul::kHeaderArquivo240);
    p += Cnab::layoutProblems("header de lote 240", 240, bancobanrisul::kHeaderLote240);
    p += Cnab::layoutProblems("segmento P", 240, bancobanrisul::kInicioP, bancobanrisul::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancobanrisul::kInicioQ, bancobanrisul::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancobanrisul::kInicioR, bancobanrisul::kSegmentoR);
    p += Cnab::layoutProblems("trailer de lote 240", 240, bancobanrisul::kTrailerLote240);
    p += Cnab::layoutProblems("trailer de arquivo 240", 240, bancobanrisul::kTrailerArquivo240);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Returns

namespace bancobanrisul {
namespace {

QString naoEhRetorno(const TVIRuBoleto& b, const QString& nome)
{
    return QLatin1Char('"') + b.NomeArqRetorno + QStringLiteral("\" não é um arquivo de retorno do(a) ") + nome.toUpper();
}

}  // namespace
}  // namespace bancobanrisul

// The nosso número is the eight digits the remittance wrote; its two check digits follow it.
void TVIRuBanrisul::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const Cnab::LineReader header(retorno.value(0), 1);
    if (header.numberOr(77, 3, -1) != fpNumero)
        throw EVIRuBoleto(bancobanrisul::naoEhRetorno(b, fpNome));
    header.requireLength(400);
    const QString nome = header.trimmed(47, 30);
    QString agencia = header.trimmed(27, 4);
    QString codigo = header.trimmed(31, 9);
    if (SomenteNumeros(agencia + codigo).size() == 12) {
        agencia = PadLeft(header.trimmed(27, 3), 4, QLatin1Char('0'));
        codigo = header.trimmed(30, 9);
    }
    const int numeroArquivo = int(header.number(386, 9));
    const QDate dataArquivo = header.date(95, 6);
    if (!b.LeCedenteRetorno
        && (agencia != SomenteNumeros(c.Agencia()) || codigo != SomenteNumeros(c.CodigoCedente)))
        throw EVIRuBoleto(QStringLiteral("Agência\\Conta do arquivo inválido"));
    b.NumeroArquivo = numeroArquivo;
    b.DataArquivo = dataArquivo;
    // The file names the beneficiary only when the user asked for it to be read.
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    c.setCNPJCPF(QString());
    c.Convenio.clear();
    c.setAgencia(agencia);
    c.AgenciaDigito.clear();
    c.setConta(codigo);
    c.ContaDigito.clear();
}

void TVIRuBanrisul::LerDetalheRetorno400(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    l.number(63, 8);   // a number with letters is refused, not read as another
    t.setNossoNumero(l.text(63, 8));
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.text(117, 10);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorOutrasDespesas = l.amount(189, 13);
    if (const QDate v = l.date(147, 6); v.isValid())
        t.setVencimento(v);
    if (const QDate d = l.date(296, 6); d.isValid())
        t.DataCredito = d;
    t.DataOcorrencia = l.date(111, 6);
    const int codigo = int(l.number(109, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    if (codigo != 3 && codigo != 16 && codigo != 18)
        return;
    for (int pos = 383; pos <= 391; pos += 2) {
        const QString motivo = l.text(pos, 2);
        if (motivo == u"  ")
            continue;
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo.trimmed()));
    }
}

void TVIRuBanrisul::LerCabecalhoRetorno240(const Cnab::LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    if (header.numberOr(1, 3, -1) != fpNumero)
        throw EVIRuBoleto(bancobanrisul::naoEhRetorno(b, fpNome));
    header.requireLength(240);
    const Cnab::LineReader lote(fpLoteRetorno240, 2);
    lote.requireLength(240);
    const QString nome = header.trimmed(73, 30);
    const QString convenio = lote.trimmed(34, 13);
    const QString agencia = lote.trimmed(54, 5);
    const QString agenciaDigito = lote.trimmed(59, 1);
    const QString conta = lote.trimmed(60, 12);
    const QString contaDigito = lote.trimmed(72, 1);
    const TVIRuPessoa pessoa = header.at(18) == QLatin1Char('1') ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica;
    QString cnpjcpf = SomenteNumeros(lote.text(20, 14));
    if (pessoa == TVIRuPessoa::pFisica)
        cnpjcpf = cnpjcpf.right(11);
    const int numeroArquivo = int(header.number(158, 6));
    const QDate dataArquivo = header.date(144, 8);
    const QDate dataCredito = lote.date(200, 8);
    ValidarDadosRetorno(agencia, conta, cnpjcpf, false);
    b.NumeroArquivo = numeroArquivo;
    b.DataArquivo = dataArquivo;
    b.DataCreditoLanc = dataCredito;
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    c.setTipoInscricao(pessoa);
    try {
        c.setCNPJCPF(cnpjcpf);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.Convenio = convenio;
    c.setAgencia(agencia);
    c.AgenciaDigito = agenciaDigito;
    c.setConta(conta);
    c.ContaDigito = contaDigito;
}

void TVIRuBanrisul::LerSegmentoTRetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    switch (l.at(133).unicode()) {
    case u'1': t.Sacado.Pessoa = TVIRuPessoa::pFisica; t.Sacado.CNPJCPF = l.text(138, 11); break;
    case u'2': t.Sacado.Pessoa = TVIRuPessoa::pJuridica; t.Sacado.CNPJCPF = l.text(135, 14); break;
    default: t.Sacado.Pessoa = TVIRuPessoa::pOutras; t.Sacado.CNPJCPF = l.text(134, 15); break;
    }
    t.Sacado.NomeSacado = l.trimmed(149, 40);
    t.NumeroDocumento = l.trimmed(59, 15);
    t.SeuNumero = l.trimmed(106, 25).isEmpty() ? t.NumeroDocumento : l.text(106, 25);
    t.setCarteira(l.text(58, 1));
    l.number(38, 8);   // a number with letters is refused, not read as another
    t.setNossoNumero(l.trimmed(38, 8));
    if (const QDate v = l.date(74, 8); v.isValid())
        t.setVencimento(v);
    t.setValorDocumento(l.amount(82, 15));
    t.ValorDespesaCobranca = l.amount(199, 15);
    const int codigo = l.raw(16, 2) == u"AB" ? 999 : int(l.number(16, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    for (int pos = 214; pos <= 222; pos += 2) {
        const QString motivo = l.text(pos, 2);
        if (motivo == u"  ")
            continue;
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo.trimmed()));
    }
}

void TVIRuBanrisul::LerSegmentoURetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    if (l.at(14) != QLatin1Char('U'))
        return;
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorPago = l.amount(78, 15);
    t.ValorRecebido = l.amount(93, 15);
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
    t.DataOcorrencia = l.date(138, 8);
    t.DataCredito = l.date(146, 8);
}

// ---------------------------------------------------------------------------------------------
// Code tables: each layout's own rows, then the rows both share.

namespace bancobanrisul {
namespace {

using Tipo = Cnab::Code<int, T>;
using Codigo = Cnab::Code<T, const char*>;
using Texto = Cnab::Code<int, const char16_t*>;

constexpr Tipo kTipos240[] = {
    {4, T::toRetornoTransferenciaCarteira}, {5, T::toRetornoReembolsoDevolucaoDescontoVendor},
    {7, T::toRetornoLiquidadoParcialmente}, {9, T::toRetornoBaixado}, {11, T::toRetornoTituloEmSer},
    {15, T::toRetornoProtestoImediatoFalencia}, {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {24, T::toRetornoReservado}, {25, T::toRetornoBaixaPorProtesto}, {26, T::toRetornoInstrucaoRejeitada},
    {27, T::toRetornoDadosAlterados}, {28, T::toRetornoDebitoTarifas}, {30, T::toRetornoAlteracaoDadosRejeitados},
};

constexpr Tipo kTipos400[] = {
    {4, T::toRetornoBaixaLiquidadoEdital}, {7, T::toRetornoLiquidadoParcialmente},
    {8, T::toRetornoLiquidadoSaldoRestante}, {10, T::toRetornoBaixadoInstAgencia},
    {15, T::toRetornoLiquidadoEmCartorio}, {16, T::toRetornoDadosAlterados}, {18, T::toRetornoAlteracaoInstrucao},
    {21, T::toRetornoAguardandoAutorizacaoProtestoEdital}, {22, T::toRetornoProtestoSustado},
    {25, T::toRetornoBaixadoPorDevolucao}, {26, T::toRetornoDevolvidoPeloCartorio}, {30, T::toRetornoCobrancaCreditar},
    {31, T::toRetornoTransitoPagoCartorio}, {32, T::toRetornoReembolsoTransferenciaDescontoVendor},
    {33, T::toRetornoReembolsoDevolucaoDescontoVendor}, {34, T::toRetornoReembolsoNaoEfetuado},
    {40, T::toRetornoBaixaPorProtesto}, {41, T::toRetornoDespesasProtesto},
    {42, T::toRetornoRecebimentoInstrucaoAlterarDados}, {43, T::toRetornoRelacaoDeTitulos},
    {44, T::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos}, {45, T::toRetornoSustacaoEnvioCartorio},
    {46, T::toRetornoDebitoTarifas}, {47, T::toRetornoPagadorDDA}, {68, T::toRetornoAcertoDadosRateioCredito},
    {69, T::toRetornoCancelamentoDadosRateio},
};

constexpr Tipo kTiposComuns[] = {
    {2, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado}, {6, T::toRetornoLiquidado},
    {12, T::toRetornoAbatimentoConcedido}, {13, T::toRetornoAbatimentoCancelado}, {14, T::toRetornoVencimentoAlterado},
    {19, T::toRetornoRecebimentoInstrucaoProtestar}, {20, T::toRetornoInstrucaoCancelada},
    {23, T::toRetornoEntradaEmCartorio}, {999, T::toRetornoEmTransito},
};

constexpr Codigo kCodigos240[] = {
    {T::toRetornoAlteracaoDadosRejeitados, "30"}, {T::toRetornoBaixado, "09"}, {T::toRetornoBaixaPorProtesto, "25"},
    {T::toRetornoDadosAlterados, "27"}, {T::toRetornoDebitoTarifas, "28"}, {T::toRetornoInstrucaoRejeitada, "26"},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17"}, {T::toRetornoProtestoImediatoFalencia, "15"},
    {T::toRetornoReembolsoDevolucaoDescontoVendor, "05"}, {T::toRetornoReservado, "24"},
    {T::toRetornoTituloEmSer, "11"}, {T::toRetornoTransferenciaCarteira, "04"},
};

constexpr Codigo kCodigos400[] = {
    {T::toRetornoAcertoDadosRateioCredito, "68"}, {T::toRetornoAguardandoAutorizacaoProtestoEdital, "21"},
    {T::toRetornoAlteracaoInstrucao, "18"}, {T::toRetornoBaixadoInstAgencia, "10"},
    {T::toRetornoBaixadoPorDevolucao, "25"}, {T::toRetornoBaixaLiquidadoEdital, "04"},
    {T::toRetornoBaixaPorProtesto, "40"}, {T::toRetornoCancelamentoDadosRateio, "69"},
    {T::toRetornoCobrancaCreditar, "30"}, {T::toRetornoDadosAlterados, "16"},
    {T::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, "44"}, {T::toRetornoDebitoTarifas, "46"},
    {T::toRetornoDespesasProtesto, "41"}, {T::toRetornoDevolvidoPeloCartorio, "26"},
    {T::toRetornoLiquidadoEmCartorio, "15"}, {T::toRetornoLiquidadoParcialmente, "07"},
    {T::toRetornoLiquidadoSaldoRestante, "08"}, {T::toRetornoPagadorDDA, "47"}, {T::toRetornoProtestoSustado, "22"},
    {T::toRetornoRecebimentoInstrucaoAlterarDados, "42"}, {T::toRetornoReembolsoDevolucaoDescontoVendor, "33"},
    {T::toRetornoReembolsoNaoEfetuado, "34"}, {T::toRetornoReembolsoTransferenciaDescontoVendor, "32"},
    {T::toRetornoRelacaoDeTitulos, "43"}, {T::toRetornoSustacaoEnvioCartorio, "45"},
    {T::toRetornoTransitoPagoCartorio, "31"},
};

constexpr Codigo kCodigosComuns[] = {
    {T::toRetornoAbatimentoCancelado, "13"}, {T::toRetornoAbatimentoConcedido, "12"},
    {T::toRetornoEntradaEmCartorio, "23"}, {T::toRetornoInstrucaoCancelada, "20"}, {T::toRetornoLiquidado, "06"},
    {T::toRetornoRecebimentoInstrucaoProtestar, "19"}, {T::toRetornoRegistroRecusado, "03"},
    {T::toRetornoVencimentoAlterado, "14"}, {T::toRetornoEmTransito, "999"},
};

constexpr Texto kDescricoes240[] = {
    {2, u"02–Entrada Confirmada"},
    {3, u"03–Entrada Rejeitada"},
    {4, u"04–Reembolso e Transf. ou Transf. de Carteira"},
    {5, u"05–Reembolso e Devolucao Desconto e Vendor"},
    {6, u"06–Liquidação"},
    {9, u"09–Baixa"},
    {11, u"11–Títulos em Carteira (em ser)"},
    {12, u"12–Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13–Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14–Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, u"15–Confirmação de Protesto Imediato por Falencia"},
    {17, u"17–Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19–Confirmação Recebimento Instrução de Protesto"},
    {20, u"20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23–Remessa a Cartório"},
    {24, u"24–Reservado"},
    {25, u"25–Protestado e Baixado"},
    {26, u"26–Instrução Rejeitada"},
    {27, u"27–Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28–Débito de Tarifas/Custo"},
    {30, u"30–Alteração de Dados Rejeitada"},
    {999, u"AB – Cobrança a Creditar (em trânsito)*"},
};

constexpr Texto kDescricoes400[] = {
    {2, u"02–Confirmação de entrada"},
    {3, u"03–Entrada Rejeitada"},
    {4, u"04-Baixa de Título Liquidado por Edital"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação Parcial"},
    {8, u"08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {9, u"09-Devolução Automática"},
    {10, u"10-Baixado Conforme Instruções"},
    {11, u"11-Arquivo Levantamento"},
    {12, u"12-Concessão de Abatimento"},
    {13, u"13-Cancelamento de Abatimento"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Pagamento em Cartório"},
    {16, u"16-Alteração de Dados"},
    {18, u"18-Alteração de Instruções"},
    {19, u"19-Confirmação de Instrução Protesto"},
    {20, u"20-Confirmação de Instrução para Sustar Protesto"},
    {21, u"21-Aguardando Autorização para Protesto por Edital"},
    {22, u"22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {23, u"23-Confirmação da Entrada em Cartório"},
    {25, u"25-Devolução, Liquidado Anteriormente"},
    {26, u"26-Devolvido pelo Cartório - Erro de Informação"},
    {30, u"30-Cobrança a Creditar"},
    {31, u"31-Título em Trânsito pago em Cartório"},
    {32, u"32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {33, u"33-Reembolso e Devolução Desconto e Vendor"},
    {34, u"34-Reembolso não Efetuado por Falta de Saldo"},
    {40, u"40-Baixa de Títulos Protestados"},
    {41, u"41-Despesas de Aponte"},
    {42, u"42-Alteração de Título"},
    {43, u"43-Relação de Títulos"},
    {44, u"44-Manutenção Mensal"},
    {45, u"45-Sustação de Cartório e Envio de Título a Cartório"},
    {46, u"46-Fornecimento de Formulário Pré-Impresso"},
    {47, u"47-Confirmação de Entrada-Pagador DDA"},
    {68, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, u"69-Cancelamento dos Dados do Rateio"},
};

constexpr Cnab::Code<int, T> kRemessa[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {9, T::toRemessaProtestar}, {10, T::toRemessaSustarProtesto},
    {16, T::toRemessaAlterarNumeroDiasProtesto},
};

constexpr Texto kMotivosRejeicao[] = {
    {1, u"01-Código do Banco inválido"},
    {2, u"02-Agencia/Conta/Numero de controle - Invalido cobranca partilhada"},
    {4, u"04-Código do movimento nao permitido para a carteira"},
    {5, u"05-Código do movimento inválido"},
    {8, u"08-Nosso Número inválido"},
    {9, u"09-Nosso Número duplicado"},
    {10, u"10-Carteira inválida"},
    {15, u"15-Características da cobrança incompatíveis - Analisar motivos(*)"},
    {16, u"16-Data de vencimento inválida - Analisar motivos(*)"},
    {17, u"17-Data de vencimento anterior a data de emissão"},
    {18, u"18-Vencimento fora do prazo de operação"},
    {20, u"20-Valor do título inválido (não numérico)"},
    {21, u"21-Espécie de título inválida (arquivo de registro)"},
    {23, u"23-Aceite inválido - verifica conteúdo válido"},
    {24, u"24-Data de emissão inválida - verifica se a data é numérica e se está no formato válido"},
    {25, u"25-Data de emissão posterior à data de processamento"},
    {26, u"26-Código de juros de mora inválido"},
    {27, u"27-Valor/Taxa de juros de mora inválido"},
    {28, u"28-Código de desconto inválido"},
    {29, u"29-Valor do desconto maior ou igual ao valor do título"},
    {30, u"30-Desconto a conceder não confere - Analisar motivos(*)"},
    {32, u"32-Valor de IOF inválido - Analisar motivos(*)"},
    {33, u"33-Valor do abatimento inválido - Analisar motivos(*)"},
    {34, u"34-Valor do abatimento maior ou igual ao valor do título"},
    {37, u"37-Código para protesto inválido - rejeita o título se o campo for diferente de branco,0,1 ou 3"},
    {38, u"38-Prazo para protesto inválido - se o código for 1 verifica se o campo é numérico"},
    {39, u"39-Pedido de protesto não permitido para o título - não permite protesto para as carteiras R,S,N e X"},
    {40, u"40-Título com ordem de protesto emitida (para retorno de alteração)"},
    {41, u"41-Pedido de cancelamento/sustação de protesto inválido"},
    {42, u"42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco,0,1 ou 2"},
    {43, u"43-Prazo para baixa/devolução inválido - se o código é 1 verifica se o campo prazo é numérico"},
    {44, u"44-Código da moeda inválido"},
    {45, u"45-Nome do Pagador inválido ou alteração do Pagador não permitida"},
    {46, u"46-Tipo/número de inscrição do Pagador inválido"},
    {47, u"47-Endereço não informado ou alteração de endereço não permitida"},
    {48, u"48-CEP inválido ou alteração de CEP não permitida"},
    {49, u"49-CEP sem praça de cobrança ou alteração de cidade não permitida"},
    {50, u"50-CEP referente a um Banco correspondente"},
    {52, u"52-UF inválida ou alteração de UF não permitida"},
    {53, u"53-Tipo/número de inscrição do Sacador/Avalista inválido"},
    {54, u"54-Sacador/Avalista não informado - para a espécie AD o nome do Sacador é obrigatório"},
    {57, u"57-Código da multa inválido"},
    {58, u"58-Data da multa inválida"},
    {59, u"59-Valor/Percentual da multa inválido"},
    {60, u"60-Movimento para título não cadastrado - alteração ou devolução"},
    {62, u"62-Tipo de impressão inválido - Segmento 3S - Analisar motivos(*)"},
    {63, u"63-Entrada de título já cadastrado"},
    {79, u"79-Data de juros de mora inválido - valida data ou prazo na instrução de juros"},
    {80, u"80-Data do documento inválida - valida data ou prazo da instrução de desconto"},
    {81, u"81-CEP inválido do Sacador"},
    {83, u"83-Tipo/número de inscrição do Sacador inválido"},
    {84, u"84-Sacador não informado"},
    {86, u"86-Seu número inválido (para retorno de alteração)"},
};

constexpr Texto kMotivosBaixa[] = {
    {9, u"Comandado Banco"},
    {10, u"Comandado cliente Arquivo"},
    {11, u"Comandado cliente On-Line"},
    {12, u"Decurso prazo - cliente"},
};

constexpr Texto kMotivosTarifa[] = {
    {1, u"Tarifa de extrato de posição"},
    {2, u"Tarifa de manutenção de título vencido"},
    {3, u"Tarifa de sustação e envio para cartório"},
    {4, u"Tarifa de protesto"},
    {5, u"Tarifa de outras instruções"},
    {6, u"Tarifa de outras ocorrências(Registro/Liquidação)"},
    {7, u"Tarifa de envio de duplicata ao sacado"},
    {8, u"Custas de protesto"},
    {9, u"Custas de Sustação de Protesto"},
    {10, u"Custas do cartório distribuidor"},
    {11, u"Reservado"},
};

constexpr Texto kMotivosLiquidacao[] = {
    {1, u"Por saldo - Reservado"},
    {2, u"Por conta (parcial)"},
    {3, u"No próprio banco"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Por meio Eletrônico"},
    {7, u"Reservado"},
    {8, u"Em Cartório"},
};

constexpr Texto kMotivosEmSer[] = {
    {70, u"Título não selecionado por erro no CNPJ/CPF ou endereço"},
    {76, u"Banco aguarda cópia autenticada do documento"},
    {77, u"Título selecionado falta seu número"},
    {78, u"Título rejeitado pelo cartório por estar irregular"},
    {79, u"Título não selecionado - praça não atendida"},
    {80, u"Cartório aguarda autorização para protestar por edital"},
    {90, u"Protesto sustado por solicitação do cedente"},
    {91, u"Protesto sustado por alteração no vencimento"},
    {92, u"Aponte cobrado de título sustado"},
    {93, u"Protesto sustado por alteração no prazo do protesto"},
    {95, u"Entidade Pública"},
    {97, u"Título em cartório"},
};

}  // namespace
}  // namespace bancobanrisul

TVIRuTipoOcorrencia TVIRuBanrisul::CodOcorrenciaToTipo(int codigo)
{
    const auto proprio = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancobanrisul::kTipos240, codigo)
                                                              : Cnab::lookup(bancobanrisul::kTipos400, codigo);
    return proprio.value_or(
        Cnab::lookup(bancobanrisul::kTiposComuns, codigo).value_or(bancobanrisul::T::toRetornoOutrasOcorrencias));
}

QString TVIRuBanrisul::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const auto proprio = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancobanrisul::kCodigos240, tipo)
                                                              : Cnab::lookup(bancobanrisul::kCodigos400, tipo);
    return proprio.value_or(Cnab::lookup(bancobanrisul::kCodigosComuns, tipo).value_or(QStringLiteral("02")));
}

QString TVIRuBanrisul::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    if (layout() == TVIRuLayoutRemessa::c240)
        return Cnab::lookup(bancobanrisul::kDescricoes240, codigo).value_or(QString());
    return Cnab::lookup(bancobanrisul::kDescricoes400, codigo).value_or(QStringLiteral("Outras ocorrências"));
}

TVIRuTipoOcorrencia TVIRuBanrisul::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancobanrisul::kRemessa, codigo).value_or(bancobanrisul::T::toRemessaRegistrar);
}

QString TVIRuBanrisul::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    const int codigo = int(LerInteiro(motivo).value_or(0));
    const QString outros = ZeroFill(codigo, 2) + QStringLiteral(" - Outros Motivos");
    switch (tipo) {
        case bancobanrisul::T::toRetornoAlteracaoDadosRejeitados:
        case bancobanrisul::T::toRetornoInstrucaoRejeitada:
        case bancobanrisul::T::toRetornoRegistroRecusado:
            return Cnab::lookup(bancobanrisul::kMotivosRejeicao, codigo).value_or(outros);
        case bancobanrisul::T::toRetornoBaixado:
            return motivo == u"AA" ? QStringLiteral("Baixa por pagamento")
                                   : Cnab::lookup(bancobanrisul::kMotivosBaixa, codigo).value_or(outros);
        case bancobanrisul::T::toRetornoDebitoTarifas:
            return motivo == u"AA" ? QStringLiteral("Tarifa de formulário Pré-Impresso")
                                   : Cnab::lookup(bancobanrisul::kMotivosTarifa, codigo).value_or(outros);
        case bancobanrisul::T::toRetornoLiquidado:
        case bancobanrisul::T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return Cnab::lookup(bancobanrisul::kMotivosLiquidacao, codigo).value_or(outros);
        case bancobanrisul::T::toRetornoRegistroConfirmado:
            return motivo == u"A4" ? QStringLiteral("Sacado DDA") : outros;
        case bancobanrisul::T::toRetornoTituloEmSer:
            return Cnab::lookup(bancobanrisul::kMotivosEmSer, codigo).value_or(outros);
        default:
            return outros;
    }
}
