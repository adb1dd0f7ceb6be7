#include "finance/boleto/virubancobanese.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/chaveasbace.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/tabelasbanesebanestes.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>
#include <algorithm>
#include <array>

using namespace BoletoTexto;

TVIRuBancoBanese::TVIRuBancoBanese(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 47;
    fpDigito = 7;
    fpNome = QStringLiteral("Banese");
    fpTamanhoMaximoNossoNum = 9;
    fpTamanhoAgencia = 2;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 2;
}

// Neither the agency digit nor the account digit is required.
bool TVIRuBancoBanese::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV && campo != TVIRuCampoObrigatorio::ContaDV
        && TVIRuBancoClass::CampoObrigatorio(campo);
}

QString TVIRuBancoBanese::nossoNumero8(const TVIRuTitulo& titulo) const
{
    const QString n = PadLeft(SomenteNumeros(titulo.NossoNumero()), 9, QLatin1Char('0'));
    if (n.size() > 9 || n.front() != QLatin1Char('0'))
        throw EVIRuBoleto(QStringLiteral("Nosso número deve ter até 8 dígitos para o Banese: %1").arg(titulo.NossoNumero()));
    return n.right(8);
}

QString TVIRuBancoBanese::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int resto = CalcDigito::SomaModulo11(PadLeft(cedente().Agencia().trimmed(), 3, QLatin1Char('0')) + nossoNumero8(titulo), 2, 9);
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString TVIRuBancoBanese::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return nossoNumero8(titulo) + CalcularDigitoVerificador(titulo);
}

// The key is weighed as exactly 23 digits: an agency or account of another size would give a
// key the bank cannot read, so it is refused.
QString TVIRuBancoBanese::CalcularCampoASBACE(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString agencia = c.Agencia().trimmed();
    if (agencia.size() != 2 || !SoDigitos(agencia))
        throw EVIRuBoleto(QStringLiteral("Agência deve ter 2 dígitos para o Banese: %1").arg(agencia));
    const QString contaDigitos = SomenteNumeros(c.Conta());
    const QString conta = PadLeft(QString::number(LerInteiro(contaDigitos).value_or(0)), 8, QLatin1Char('0'))
        + c.ContaDigito.trimmed();
    if (conta.size() != 9 || !SoDigitos(conta) || contaDigitos.size() != c.Conta().trimmed().size())
        throw EVIRuBoleto(QStringLiteral("Conta e dígito devem ter 8 e 1 dígitos para o Banese: %1-%2").arg(c.Conta(), c.ContaDigito));
    const QString chave = agencia + conta + MontarCampoNossoNumero(titulo) + QStringLiteral("047");
    return chave + ChaveASBACE::Digitos(chave);
}

QString TVIRuBancoBanese::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return CalcularCampoASBACE(titulo);
}

QString TVIRuBancoBanese::MontarCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString barras = TVIRuBancoClass::MontarCodigoBarras(titulo);
    fASBACE = barras.right(25);
    return barras;
}

QString TVIRuBancoBanese::ASBACE() const
{
    QString texto;
    for (int i = 0; i < 6; ++i)
        texto += fASBACE.mid(4 * i, 4) + QLatin1Char(' ');
    return texto + fASBACE.mid(24, 1);
}

QString TVIRuBancoBanese::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('/')
        + PadLeft(QString::number(LerInteiro(SomenteNumeros(c.Conta())).value_or(0)), 8, QLatin1Char('0')) + c.ContaDigito;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancobanese {
namespace {

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QDate hoje;
};
using H4 = Header400Ctx;

QString conta11(const TVIRuCedente& c) { return SomenteNumeros(c.Conta().trimmed().left(11)); }

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 26, "01REMESSA01COBRANCA"),
    {27, 11, Pic::N, [](const H4& c, FieldSink& s) { s.text(conta11(*c.cedente)); }},
    Cnab::blanks<H4>(38, 9),
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H4>(77, 18, "047BANESE"),
    {95, 6, Pic::A, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H4>(101, 294),
    Cnab::lit<H4>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero, movimento, instrucoes, mensagem;
    int sequencia = 0;
};
using D4 = Detalhe400Ctx;

constexpr Cnab::Code<T, const char*> kComandos400[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "20"},
    {T::toRemessaCancelarInstrucaoProtesto, "18"},
    {T::toRemessaAlterarNumeroControle, "08"},
    {T::toRemessaOutrasOcorrencias, "31"},
};

bool clienteEmite(TVIRuResponEmissao r)
{
    return r == TVIRuResponEmissao::tbCliEmite || r == TVIRuResponEmissao::tbBancoNaoReemite;
}

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 1, "1"),
    {2, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"01" : u"02"); }},
    {4, 14, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 11, Pic::N, [](const D4& c, FieldSink& s) { s.text(conta11(*c.cedente)); }},
    Cnab::blanks<D4>(29, 9),
    {38, 25, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 10, Pic::F, [](const D4& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {73, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->PercentualMulta > Currency() ? u"1" : u"0"); }},
    {74, 9, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<D4>(83, 6),
    Cnab::lit<D4>(89, 4, "0000"),
    {93, 1, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(a.CNPJCPF.isEmpty() ? u"0" : a.Pessoa == TVIRuPessoa::pFisica ? u"1" : a.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"9");
     }},
    {94, 14, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {108, 1, Pic::N, [](const D4& c, FieldSink& s) {
         s.text(QString::number(LerInteiro(c.titulo->Carteira().trimmed()).value_or(0)).left(1));
     }},
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.movimento); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    Cnab::lit<D4>(127, 3, "000"),
    {130, 10, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 3, "047"),
    {143, 7, Pic::A, [](const D4& c, FieldSink& s) { s.text(clienteEmite(c.cedente->ResponEmissao) ? u"0050101" : u"0000021"); }},
    {150, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->ValorMoraJuros > Currency() ? u"0" : u"9"); }},
    {162, 12, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) {
         const QDate d = c.titulo->DataDesconto;
         s.date(d.isValid() && d >= QDate(2000, 1, 1) ? d : QDate());
     }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.text(p == TVIRuPessoa::pFisica ? u"01" : p == TVIRuPessoa::pJuridica ? u"02" : u"99");
     }},
    {221, 14, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Logradouro + c.titulo->Sacado.Numero); }},
    {315, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.mensagem); }},
    Cnab::lit<D4>(392, 3, "000"),
    {395, 6, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.sequencia); }},
};

}  // namespace
}  // namespace bancobanese

void TVIRuBancoBanese::GerarRegistroHeader400(int, QStringList& remessa)
{
    const bancobanese::H4 ctx{&cedente(), QDate::currentDate()};
    QString linha = Cnab::fillLayers(ctx, 400, bancobanese::kHeader400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoBanese::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancobanese::D4 ctx{&titulo, &cedente()};
    ctx.nossoNumero = nossoNumero8(titulo) + CalcularDigitoVerificador(titulo);
    ctx.movimento =
        Cnab::lookup(bancobanese::kComandos400, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01"));
    const QDate protesto = titulo.DataProtesto();
    if (protesto.isValid() && protesto > titulo.Vencimento()) {
        const qint64 dias = titulo.Vencimento().daysTo(protesto);
        if (dias > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto acima de 99 dias para o Banese: %1").arg(dias));
        ctx.instrucoes = QStringLiteral("P6") + ZeroFill(dias, 2);
    } else {
        const QString i1 = titulo.Instrucao1.trimmed();
        const QString i2 = titulo.Instrucao2.trimmed();
        if (i1.size() > 2 || i2.size() > 2)
            throw EVIRuBoleto(QStringLiteral("Instruções devem ter até 2 caracteres para o Banese: %1 %2").arg(i1, i2));
        ctx.instrucoes = PadLeft(i1, 2, QLatin1Char('0')) + PadLeft(i2, 2, QLatin1Char('0'));
    }
    ctx.mensagem = titulo.Mensagem.join(QString()).isEmpty() ? QString() : titulo.Mensagem.value(0);
    ctx.sequencia = int(remessa.size()) + 1;
    QString linha = Cnab::fillLayers(ctx, 400, bancobanese::kDetalhe400);
    UpperAscii(linha);
    remessa.append(linha);
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance: one batch; every title is segments P, Q and R numbered by the title's
// place in the list, so nothing is counted between calls.

namespace bancobanese {
namespace {

const QString kFimDeLinha = QStringLiteral("\r\n");

struct Arquivo240Ctx {
    const TVIRuCedente* cedente;
    int numeroRemessa;
    bool homologacao;
    QDateTime agora;
};
using A2 = Arquivo240Ctx;

void inscricaoCedente(const A2& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"1" : u"2"); }
void convenio(const A2& c, FieldSink& s) { s.text(c.cedente->Convenio); }
void agencia(const A2& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }
void agenciaDigito(const A2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }
void conta(const A2& c, FieldSink& s) { s.text(c.cedente->Conta()); }
void contaDigito(const A2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }

constexpr Field<A2> kHeaderArquivo240[] = {
    Cnab::lit<A2>(1, 17, "04700000"),
    {18, 1, Pic::A, inscricaoCedente},
    {19, 14, Pic::N, [](const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {33, 20, Pic::N, convenio},
    {53, 5, Pic::N, agencia},
    {58, 1, Pic::N, agenciaDigito},
    {59, 12, Pic::N, conta},
    {71, 1, Pic::N, contaDigito},
    Cnab::blanks<A2>(72, 1),
    {73, 30, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<A2>(103, 40, "BANESE"),
    Cnab::lit<A2>(143, 1, "1"),
    {144, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<A2>(164, 28, "10100000"),
    {192, 20, Pic::B, [](const A2& c, FieldSink& s) { s.text(c.homologacao ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO"); }},
    Cnab::blanks<A2>(212, 29),
};

constexpr Field<A2> kHeaderLote240[] = {
    Cnab::lit<A2>(1, 17, "04700011R01  060"),
    {18, 1, Pic::A, inscricaoCedente},
    {19, 15, Pic::N, [](const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {34, 20, Pic::N, convenio},
    {54, 5, Pic::N, agencia},
    {59, 1, Pic::N, agenciaDigito},
    {60, 12, Pic::N, conta},
    {72, 1, Pic::N, contaDigito},
    Cnab::blanks<A2>(73, 1),
    {74, 30, Pic::B, [](const A2& c, FieldSink& s) { s.text(c.cedente->Nome.left(30)); }},
    Cnab::blanks<A2>(104, 80),
    {184, 8, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<A2>(200, 41, "00000000"),
};

struct Segmento240Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString movimento;
    int registro = 0;
    QString nossoNumero;   // the eight digits and their check digit
};
using S2 = Segmento240Ctx;

template <char Letra>
constexpr std::array<Field<S2>, 4> inicioSegmento()
{
    constexpr const char* kLetras[] = {"P", "Q", "R"};
    constexpr int i = Letra == 'P' ? 0 : Letra == 'Q' ? 1 : 2;
    return {{
        Cnab::lit<S2>(1, 8, "04700013"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 2, kLetras[i]),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicioSegmento<'P'>();
constexpr auto kInicioQ = inicioSegmento<'Q'>();
constexpr auto kInicioR = inicioSegmento<'R'>();

QString especie240(const QString& especie)
{
    static constexpr const char* kEspecies[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE",
                                                "NCI", "NCR", "NP",  "NPR", "TM", "TS", "NS", "RC", "FAT",
                                                "ND",  "AP",  "ME",  "PC",  "NF", "DD", "CPR"};
    const QString e = especie.trimmed().toUpper();
    for (int i = 0; i < int(std::size(kEspecies)); ++i) {
        if (e == QLatin1String(kEspecies[i]))
            return ZeroFill(i + 1, 2);
    }
    return QStringLiteral("99");
}

bool comJuros(const TVIRuTitulo& t) { return t.ValorMoraJuros > Currency(); }
bool comDesconto(const TVIRuTitulo& t) { return t.ValorDesconto > Currency(); }
bool comMulta(const TVIRuTitulo& t) { return t.PercentualMulta > Currency(); }
bool comProtesto(const TVIRuTitulo& t) { return t.DataProtesto().isValid() && t.DiasDeProtesto() > 0; }
bool baixaDepois(const TVIRuTitulo& t) { return t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento(); }

constexpr Field<S2> kSegmentoP[] = {
    {18, 5, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }},
    {23, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {24, 12, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.cedente->Conta()); }},
    {36, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<S2>(37, 1),
    {38, 20, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::lit<S2>(58, 5, "11122"),
    {63, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 6, "00000"),
    {107, 2, Pic::B, [](const S2& c, FieldSink& s) { s.text(especie240(c.titulo->EspecieDoc)); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const QString& mora = c.titulo->CodigoMora();
         s.text(!mora.isEmpty() ? QStringView(mora).left(1) : comJuros(*c.titulo) ? u"1" : u"3");
     }},
    {119, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(comJuros(*c.titulo) ? c.titulo->DataMoraJuros : QDate()); }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(comDesconto(*c.titulo) ? u"1" : u"0"); }},
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(comDesconto(*c.titulo) ? c.titulo->DataDesconto : QDate()); }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::Z, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero);
     }},
    {221, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(comProtesto(*c.titulo) ? u"1" : u"3"); }},
    {222, 2, Pic::N, [](const S2& c, FieldSink& s) { s.number(comProtesto(*c.titulo) ? c.titulo->DiasDeProtesto() : 0); }},
    {224, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento() && !baixaDepois(t) ? u"2" : u"1");
     }},
    {225, 3, Pic::N, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(baixaDepois(t) ? t.Vencimento().daysTo(t.DataBaixa) : 60);
     }},
    Cnab::lit<S2>(228, 13, "0900000000001"),
};

void textoDireita(FieldSink& s, const QString& texto, int largura) { s.text(texto.left(largura)); }

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1"); }},
    {19, 15, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::B, [](const S2& c, FieldSink& s) { textoDireita(s, c.titulo->Sacado.NomeSacado, 40); }},
    {74, 40, Pic::B, [](const S2& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         textoDireita(s, p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento, 40);
     }},
    {114, 15, Pic::B, [](const S2& c, FieldSink& s) { textoDireita(s, c.titulo->Sacado.Bairro, 15); }},
    {129, 8, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::B, [](const S2& c, FieldSink& s) { textoDireita(s, c.titulo->Sacado.Cidade, 15); }},
    {152, 2, Pic::B, [](const S2& c, FieldSink& s) { textoDireita(s, c.titulo->Sacado.UF, 2); }},
    {154, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(a.NomeAvalista.isEmpty() ? u"0" : a.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1");
     }},
    {155, 15, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 40, Pic::B, [](const S2& c, FieldSink& s) { textoDireita(s, c.titulo->Sacado.SacadoAvalista.NomeAvalista, 40); }},
    Cnab::zeros<S2>(210, 23),
    Cnab::blanks<S2>(233, 8),
};

constexpr Field<S2> kSegmentoR[] = {
    Cnab::zeros<S2>(18, 48),
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(!comMulta(*c.titulo) ? u"0" : c.titulo->MultaValorFixo ? u"1" : u"2");
     }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.date(!comMulta(t) ? QDate() : t.DataMulta.isValid() ? t.DataMulta : t.Vencimento().addDays(1));
     }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<S2>(90, 110),
    Cnab::zeros<S2>(200, 29),
    Cnab::blanks<S2>(229, 2),
    Cnab::lit<S2>(231, 10, "0"),
};

struct Trailer240Ctx {
    int registros;   // every record of the list, headers included
    int titulos;
    qint64 centavos;
};
using T2 = Trailer240Ctx;

constexpr Field<T2> kTrailerLote240[] = {
    Cnab::lit<T2>(1, 17, "04700015"),
    {18, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.registros); }},
    {24, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.titulos); }},
    {30, 17, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.centavos); }},
    Cnab::zeros<T2>(47, 69),
    Cnab::blanks<T2>(116, 125),
};

constexpr Field<T2> kTrailerArquivo240[] = {
    Cnab::lit<T2>(1, 17, "04799999"),
    Cnab::lit<T2>(18, 6, "000001"),
    {24, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.registros + 2); }},
    Cnab::lit<T2>(30, 211, "000000"),
};

}  // namespace
}  // namespace bancobanese

QString TVIRuBancoBanese::GerarRegistroHeader240(int numeroRemessa)
{
    const bancobanese::A2 ctx{&cedente(), numeroRemessa, boleto().Homologacao, QDateTime::currentDateTime()};
    return Cnab::fillLayers(ctx, 240, bancobanese::kHeaderArquivo240) + bancobanese::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancobanese::kHeaderLote240);
}

QString TVIRuBancoBanese::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const auto& lista = boleto().ListadeBoletos();
    const auto pos = std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.get() == &titulo; });
    if (pos == lista.end())
        throw EVIRuBoleto(QStringLiteral("Título fora da lista de boletos não pode ser gravado na remessa"));
    // The nosso número proper and its digit: the field keeps every digit, where the digits from
    // the number's third character on would lose the first of the eight.
    const bancobanese::S2 ctx{&titulo, &cedente(), TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                              int(pos - lista.begin()) + 1,
                              titulo.NossoNumero().trimmed().isEmpty() ? QString() : MontarCampoNossoNumero(titulo)};
    return Cnab::fillLayers(ctx, 240, bancobanese::kInicioP, bancobanese::kSegmentoP) + bancobanese::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancobanese::kInicioQ, bancobanese::kSegmentoQ) + bancobanese::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancobanese::kInicioR, bancobanese::kSegmentoR);
}

// Counts and total come from the records already in the list.
QString TVIRuBancoBanese::GerarRegistroTrailler240(const QStringList& remessa)
{
    bancobanese::T2 ctx{0, int(std::max<qsizetype>(0, remessa.size() - 1)), 0};
    for (const QString& item : remessa) {
        const QStringList registros = item.split(bancobanese::kFimDeLinha);
        ctx.registros += int(registros.size());
        for (const QString& r : registros) {
            if (r.size() == 240 && r.at(7) == QLatin1Char('3') && r.at(13) == QLatin1Char('P'))
                ctx.centavos += Cnab::LineReader(r, 0).number(86, 15);
        }
    }
    return Cnab::fillLayers(ctx, 240, bancobanese::kTrailerLote240) + bancobanese::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancobanese::kTrailerArquivo240);
}

QStringList TVIRuBancoBanese::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 400", 400, bancobanese::kHeader400);
    p += Cnab::layoutProblems("detalhe 400", 400, bancobanese::kDetalhe400);
    p += Cnab::layoutProblems("header de arquivo 240", 240, bancobanese::kHeaderArquivo240);
    p += Cnab::layoutProblems("header de lote 240", 240, bancobanese::kHeaderLote240);
    p += Cnab::layoutProblems("segmento P", 240, bancobanese::kInicioP, bancobanese::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancobanese::kInicioQ, bancobanese::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancobanese::kInicioR, bancobanese::kSegmentoR);
    p += Cnab::layoutProblems("trailer de lote 240", 240, bancobanese::kTrailerLote240);
    p += Cnab::layoutProblems("trailer de arquivo 240", 240, bancobanese::kTrailerArquivo240);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Returns

void TVIRuBancoBanese::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const Cnab::LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    header.requireLength(400);
    const Cnab::LineReader primeiro(retorno.value(1), 2);
    primeiro.requireLength(400);
    const QString nome = header.trimmed(47, 30);
    const QString conta = header.trimmed(27, 11);
    const QDate dataArquivo = header.date(95, 6);
    const qint64 tipo = primeiro.number(2, 2);
    const QString cnpjcpf = tipo == 1 ? primeiro.text(7, 11) : primeiro.text(4, 14);
    if (!b.LeCedenteRetorno) {
        if (cnpjcpf != SomenteNumeros(c.CNPJCPF()))
            throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        if (LerInteiro(conta).value_or(-1) != LerInteiro(SomenteNumeros(c.Conta())).value_or(-2))
            throw EVIRuBoleto(QStringLiteral("Agencia\\Conta do arquivo inválido"));
    }
    b.DataArquivo = dataArquivo;
    // The file names the beneficiary only when the user asked for it to be read.
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    c.setTipoInscricao(tipo == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    try {
        c.setCNPJCPF(cnpjcpf);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.setConta(conta);
}

void TVIRuBancoBanese::LerDetalheRetorno400(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.text(117, 10);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    for (int pos = 378; pos <= 384; pos += 2) {
        const QString motivo = l.raw(pos, 2) == u"  " ? QStringLiteral("00") : l.text(pos, 2);
        t.MotivoRejeicaoComando.append(motivo);
        if (motivo != u"00")
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(pos, 2))));
    }
    t.DataOcorrencia = l.date(111, 6);
    t.EspecieDoc = TabelasBaneseBanestes::EspecieRetorno400(l);
    if (const QDate v = l.date(147, 6); v.isValid())
        t.setVencimento(v);
    t.setValorDocumento(l.amount(156, 10));
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    t.ValorRecebido = l.amount(254, 13);
    l.number(63, 8);   // a number with letters is refused, not read as another
    t.setNossoNumero(l.text(63, 8));
    t.setCarteira(l.text(108, 1));
    t.ValorDespesaCobranca = l.amount(176, 13);
    if (const QDate d = l.date(111, 6); d.isValid()) {
        t.DataCredito = d;
        t.DataBaixa = d;
    }
    t.CodigoLiquidacao = l.text(83, 2);
}

void TVIRuBancoBanese::LerCabecalhoRetorno240(const Cnab::LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    conferirBancoRetorno(header.numberOr(1, 3, -1));
    header.requireLength(240);
    const Cnab::LineReader lote(fpLoteRetorno240, 2);
    lote.requireLength(240);
    const QString nome = header.trimmed(73, 30);
    const QString agencia = header.trimmed(53, 5);
    const QString conta = header.trimmed(59, 5);
    const QString contaDigito = header.text(64, 1);
    const int numeroArquivo = int(header.number(158, 6));
    const QDate dataArquivo = lote.date(192, 8);
    const QDate dataCredito = lote.date(200, 8);
    const QString cnpjcpf = c.TipoInscricao() == TVIRuPessoa::pJuridica ? UltimosCaracteres(lote.trimmed(19, 15), 14)
                                                                         : UltimosCaracteres(lote.trimmed(23, 11), 11);
    ValidarDadosRetorno(agencia, conta + contaDigito, cnpjcpf, true);
    b.NumeroArquivo = numeroArquivo;
    if (dataArquivo.isValid())
        b.DataArquivo = dataArquivo;
    if (dataCredito.isValid())
        b.DataCreditoLanc = dataCredito;
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    try {
        c.setCNPJCPF(cnpjcpf);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.setAgencia(agencia);
    c.AgenciaDigito = QStringLiteral("0");
    c.setConta(conta);
    c.ContaDigito = contaDigito;
    c.CodigoCedente = conta + contaDigito;
    c.setTipoInscricao(lote.at(18) == QLatin1Char('1') ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoBanese::LerSegmentoTRetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.trimmed(106, 25);
    t.NumeroDocumento = l.text(59, 11);
    const int codigo = int(l.number(16, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    t.Sacado.NomeSacado = l.text(149, 40);
    if (const QDate v = l.date(74, 8); v.isValid())
        t.setVencimento(v);
    t.setValorDocumento(l.amount(82, 15));
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.setCarteira(l.text(40, 2));
    // Fifteen positions: leading zeros are not digits of the number, so a full field still fits.
    t.setNossoNumero(QString::number(l.number(42, 15)));
    if (codigo == 6 || codigo == 9 || codigo == 17) {
        t.CodigoLiquidacao = l.text(214, 2);
        t.CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(int(l.number(214, 2)));
        const qint64 forma = l.number(216, 2);
        t.Liquidacao.FormaPagto = forma == 1 ? QStringLiteral("Dinheiro") : forma == 2 ? QStringLiteral("Cheque") : QString();
    }
    if (t.SeuNumero.count(QLatin1Char('0')) == t.SeuNumero.size()) {
        t.SeuNumero = t.NossoNumero();
        t.NumeroDocumento = t.NossoNumero();
    }
    if (codigo == 2 || codigo == 3 || codigo == 26 || codigo == 30) {
        if (const int motivo = int(l.number(214, 2)); motivo != 0) {
            t.MotivoRejeicaoComando.append(QString::number(motivo));
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
        }
    }
    const int banco = int(l.number(97, 3));
    t.Liquidacao.Banco = banco == 0 ? 104 : banco;
    t.Liquidacao.Agencia = l.text(100, 5);
    t.Liquidacao.Origem.clear();
}

void TVIRuBancoBanese::LerSegmentoURetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    if (l.at(14) == QLatin1Char('W')) {
        t.MotivoRejeicaoComando.append(l.text(29, 2));
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(CodOcorrenciaToTipo(int(l.number(16, 2))), int(l.number(29, 2))));
        return;
    }
    if (l.at(14) != QLatin1Char('U'))
        return;
    if (l.number(138, 6) != 0)
        t.DataOcorrencia = l.date(138, 8);
    if (l.number(146, 6) != 0)
        t.DataCredito = l.date(146, 8);
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorPago = l.amount(78, 15);
    t.ValorRecebido = l.amount(93, 15);
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancobanese {
namespace {

using Texto = Cnab::Code<int, const char16_t*>;
using TabelasBaneseBanestes::Ocorrencia;

constexpr Texto kCanais[] = {
    {2, u"Casa Lotérica"}, {3, u"Agências CAIXA"}, {4, u"Compensação Eletrônica"}, {5, u"Compensação Convencional"},
    {6, u"Internet Banking"}, {7, u"Correspondente Bancário"}, {8, u"Em Cartório"},
};

}  // namespace
}  // namespace bancobanese

TVIRuTipoOcorrencia TVIRuBancoBanese::CodOcorrenciaToTipo(int codigo)
{
    const bool c240 = layout() == TVIRuLayoutRemessa::c240;
    for (const bancobanese::Ocorrencia& o : TabelasBaneseBanestes::Ocorrencias()) {
        if (o.codigo == codigo && (c240 || !o.so240))
            return o.tipo;
    }
    return bancobanese::T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoBanese::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const bool c240 = layout() == TVIRuLayoutRemessa::c240;
    for (const bancobanese::Ocorrencia& o : TabelasBaneseBanestes::Ocorrencias()) {
        if (o.tipo == tipo && (c240 || !o.so240))
            return ZeroFill(o.codigo, 2);
    }
    return QStringLiteral("02");
}

QString TVIRuBancoBanese::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    const bool c240 = layout() == TVIRuLayoutRemessa::c240;
    for (const bancobanese::Ocorrencia& o : TabelasBaneseBanestes::Ocorrencias()) {
        if (o.codigo == codigo && (c240 || !o.so240))
            return QString::fromUtf16(o.descricao);
    }
    return {};
}

// The lists are shared with Banestes; Banese reads its own part of each.
QString TVIRuBancoBanese::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    using namespace TabelasBaneseBanestes;
    const QString outros = ZeroFill(motivo, 2) + QStringLiteral(" - Outros Motivos");
    switch (tipo) {
        case bancobanese::T::toRetornoBaixado:
            return motivo >= 9 ? MotivoLiquidacaoBaixa(motivo).value_or(outros) : outros;
        case bancobanese::T::toRetornoEntradaRejeitadaCarne:
        case bancobanese::T::toRetornoRegistroRecusado:
            return motivo <= 68 ? MotivoRejeicao(motivo).value_or(outros) : outros;
        case bancobanese::T::toRetornoLiquidado:
            return motivo <= 8 ? MotivoLiquidacaoBaixa(motivo).value_or(outros) : outros;
        case bancobanese::T::toRetornoTarifaOcorrencias:
            return MotivoTarifa(motivo).value_or(outros);
        default:
            return {};
    }
}

QString TVIRuBancoBanese::CodigoLiquidacao_Descricao(int codigo)
{
    return Cnab::lookup(bancobanese::kCanais, codigo).value_or(QString());
}
