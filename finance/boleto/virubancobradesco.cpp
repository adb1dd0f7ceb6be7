#include "finance/boleto/virubancobradesco.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutbradesco.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <array>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoBradesco::TVIRuBancoBradesco(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("BRADESCO");
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
    fpDensidadeGravacao = QStringLiteral("06250");
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = QStringLiteral("MX");
    fpCodigosMoraAceitos = QStringLiteral("123");
}

QString TVIRuBancoBradesco::ConverterDigitoFinal()
{
    return DigitoFinalComP();
}

QString TVIRuBancoBradesco::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return LayoutBradesco::campoLivre(SomenteNumeros(cedente().Agencia()), titulo.Carteira(), titulo.NossoNumero(),
                                      cedente().Conta());
}

void TVIRuBancoBradesco::DefineNossoNumeroRemessa(const TVIRuTitulo& titulo, QString& nossoNumero, QString& digito)
{
    const QString nn = titulo.NossoNumero();
    if (cedente().ResponEmissao == TVIRuResponEmissao::tbBancoEmite) {
        if (!nn.isEmpty() && nn != PadLeft(u"0", fpTamanhoMaximoNossoNum, QLatin1Char('0'))) {
            nossoNumero = nn;
            digito = CalcularDigitoVerificador(titulo);
        } else {
            nossoNumero = QString(CalcularTamMaximoNossoNumero(titulo.Carteira(), nn, {}), QLatin1Char('0'));
            digito = QStringLiteral("0");
        }
        return;
    }
    nossoNumero = nn;
    digito = nn.isEmpty() ? QStringLiteral("0") : CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoBradesco::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.Carteira() + QLatin1Char('/') + titulo.NossoNumero() + QLatin1Char('-')
        + CalcularDigitoVerificador(titulo);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 records

namespace bancobradesco {
namespace {

qint64 numeroOuZero(const QString& text)
{
    return LerInteiro(SomenteNumeros(text)).value_or(0);
}

qint64 carteiraNumero(const TVIRuTitulo& t)
{
    return LerInteiro(t.Carteira().trimmed()).value_or(0);
}

struct Mensagem400Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero;
    QString digito;
    int registro;
};

using M4 = Mensagem400Ctx;

template <int N>
void linhaMensagem(const M4& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > N)
        s.text(c.titulo->Mensagem.at(N));
}

// A discount date is written only when it is set.
template <QDate TVIRuTitulo::*Data>
void dataDesconto(const M4& c, FieldSink& s)
{
    const QDate& d = c.titulo->*Data;
    if (d.isValid())
        s.date(d);
    else
        s.zeros();
}

constexpr Field<M4> kMensagem400[] = {
    Cnab::lit<M4>(1, 1, "2"),
    {2, 80, Pic::A, linhaMensagem<1>},
    {82, 80, Pic::A, linhaMensagem<2>},
    {162, 80, Pic::A, linhaMensagem<3>},
    {242, 80, Pic::A, linhaMensagem<4>},
    {322, 6, Pic::N, dataDesconto<&TVIRuTitulo::DataDesconto2>},
    {328, 13, Pic::N, [](const M4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto2); }},
    {341, 6, Pic::N, dataDesconto<&TVIRuTitulo::DataDesconto3>},
    {347, 13, Pic::N, [](const M4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto3); }},
    Cnab::blanks<M4>(360, 7),
    {367, 3, Pic::N, [](const M4& c, FieldSink& s) { s.number(carteiraNumero(*c.titulo)); }},
    {370, 5, Pic::N, [](const M4& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->Agencia())); }},
    {375, 7, Pic::N, [](const M4& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->Conta())); }},
    {382, 1, Pic::A, [](const M4& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    {383, 11, Pic::Z, [](const M4& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {394, 1, Pic::A, [](const M4& c, FieldSink& s) { s.text(c.digito); }},
    {395, 6, Pic::N, [](const M4& c, FieldSink& s) { s.number(c.registro + 1); }},
};

struct Detalhe400Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero;
    QString digito;
    QString carteiraEnvio;
    QString ocorrencia;
    QString especie;
    QString instrucoes;
    QString tipoSacado;
    QString avalistaOuMensagem;
    Currency multa;       // percentage
    Currency moraDiaria;
    int sequencia;
};

using D4 = Detalhe400Ctx;

void nossoNumero(const D4& c, FieldSink& s) { s.text(c.nossoNumero); }
void digitoNossoNumero(const D4& c, FieldSink& s) { s.text(c.digito); }
void sequencia(const D4& c, FieldSink& s) { s.number(c.sequencia); }

QString juntar(std::initializer_list<QStringView> partes)
{
    QString r;
    for (QStringView p : partes) {
        if (!r.isNull())
            r += QLatin1Char(' ');
        r += p;
    }
    return r;
}

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 1, "1"),
    Cnab::zeros<D4>(2, 19),
    Cnab::lit<D4>(21, 1, "0"),
    {22, 3, Pic::N, [](const D4& c, FieldSink& s) { s.number(carteiraNumero(*c.titulo)); }},
    {25, 5, Pic::N, [](const D4& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->Agencia())); }},
    {30, 7, Pic::N, [](const D4& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->Conta())); }},
    {37, 1, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.cedente->ContaDigito.trimmed()); }},
    {38, 25, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    Cnab::lit<D4>(63, 3, "000"),
    {66, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->PercentualMulta > Currency() ? u"2" : u"0"); }},
    {67, 4, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.multa); }},
    {71, 11, Pic::Z, nossoNumero},
    {82, 1, Pic::A, digitoNossoNumero},
    {83, 10, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDescontoAntDia); }},
    {93, 1, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.carteiraEnvio); }},
    Cnab::blanks<D4>(94, 1),
    Cnab::blanks<D4>(95, 10),
    Cnab::blanks<D4>(105, 1),
    Cnab::lit<D4>(106, 1, "2"),
    Cnab::blanks<D4>(107, 2),
    {109, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::N, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 8, "00000000"),
    {148, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<D4>(150, 1, "N"),
    {151, 6, Pic::N, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.moraDiaria); }},
    {174, 6, Pic::N, [](const D4& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto;
         if (d.isValid() && d >= QDate(2000, 1, 1))
             s.date(d);
         else
             s.zeros();
     }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(juntar({p.Logradouro, p.Numero, p.Complemento, p.Bairro}));
     }},
    {315, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Mensagem); }},
    {327, 8, Pic::A, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 60, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.avalistaOuMensagem); }},
    {395, 6, Pic::N, sequencia},
};

// Present only when the title carries NF-e data: the line is then 444 long.
constexpr Field<D4> kChaveNFe400[] = {
    {401, 44, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->ListaDadosNFe.front()->ChaveNFe); }},
};

constexpr Field<D4> kAvalista400[] = {
    Cnab::lit<D4>(1, 1, "7"),
    {2, 45, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(juntar({a.Logradouro, a.Numero, a.Bairro}).trimmed());
     }},
    {47, 8, Pic::F, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CEP); }},
    {55, 20, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Cidade); }},
    {75, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.UF); }},
    Cnab::blanks<D4>(77, 290),
    {367, 3, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    {370, 5, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }},
    {375, 7, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.cedente->Conta()); }},
    {382, 1, Pic::B, [](const D4& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    {383, 11, Pic::Z, nossoNumero},
    {394, 1, Pic::B, digitoNossoNumero},
    {395, 6, Pic::N, sequencia},
};

}  // namespace
}  // namespace bancobradesco

Currency TVIRuBancoBradesco::CalcularMoraDiaria(const TVIRuTitulo& t)
{
    switch (t.CodigoMoraJuros) {
    case TVIRuCodigoJuros::cjValorDia: return t.ValorMoraJuros;
    case TVIRuCodigoJuros::cjTaxaMensal: return t.ValorMoraJuros * t.ValorDocumento() / 100 / 30;
    case TVIRuCodigoJuros::cjValorMensal: return t.ValorMoraJuros / 30;
    case TVIRuCodigoJuros::cjTaxaDiaria: return t.ValorMoraJuros * t.ValorDocumento() / 100;
    case TVIRuCodigoJuros::cjIsento: break;
    }
    return {};
}

Currency TVIRuBancoBradesco::CalcularPercentualMulta(const TVIRuTitulo& t)
{
    if (!t.MultaValorFixo)
        return t.PercentualMulta;
    if (t.ValorDocumento() <= Currency())
        return {};
    return t.PercentualMulta * 100 / t.ValorDocumento();
}

QString TVIRuBancoBradesco::MontarRegistroDetalhe400(const TVIRuTitulo& titulo, int linhas)
{
    bancobradesco::D4 ctx{&titulo, &cedente(), {}, {}, DefineCarteiraEnvio(titulo),
                          TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo), DefineEspecieDoc(titulo),
                          DefineInstrucoesProtesto(titulo), DefineTipoSacado(titulo), {},
                          CalcularPercentualMulta(titulo), CalcularMoraDiaria(titulo), linhas + 1};
    DefineNossoNumeroRemessa(titulo, ctx.nossoNumero, ctx.digito);
    const TVIRuSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty())
        ctx.avalistaOuMensagem = PadLeft(SomenteNumeros(a.CNPJCPF), 15) + QStringLiteral("  ") + PadRight(a.NomeAvalista, 43);
    else if (!titulo.Mensagem.isEmpty())
        ctx.avalistaOuMensagem = titulo.Mensagem.first();
    QString linha =
        Cnab::fill<bancobradesco::D4>(bancobradesco::kDetalhe400, ctx, titulo.ListaDadosNFe.empty() ? 400 : 444);
    if (!titulo.ListaDadosNFe.empty())
        Cnab::fillInto<bancobradesco::D4>(linha, bancobradesco::kChaveNFe400, ctx);
    return linha;
}

QString TVIRuBancoBradesco::MontarRegistroAvalista400(const TVIRuTitulo& titulo, int linhas)
{
    bancobradesco::D4 ctx{&titulo, &cedente(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, linhas + 1};
    DefineNossoNumeroRemessa(titulo, ctx.nossoNumero, ctx.digito);
    return Cnab::fill<bancobradesco::D4>(bancobradesco::kAvalista400, ctx, 400);
}

QString TVIRuBancoBradesco::montarMensagens400(const TVIRuTitulo& titulo, int nRegistro)
{
    if (titulo.Mensagem.size() < 2)
        return {};
    bancobradesco::M4 ctx{&titulo, &cedente(), {}, {}, nRegistro};
    DefineNossoNumeroRemessa(titulo, ctx.nossoNumero, ctx.digito);
    return Cnab::fill<bancobradesco::M4>(bancobradesco::kMensagem400, ctx, 400);
}

QString TVIRuBancoBradesco::MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro)
{
    // The title keeps its messages in the form the bank prints them.
    QStringList& mensagem = const_cast<TVIRuTitulo&>(titulo).Mensagem;
    for (QString& m : mensagem)
        m = RemoveAcentos(m.toUpper());
    return montarMensagens400(titulo, nRegistro);
}

void TVIRuBancoBradesco::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    auto anexar = [&remessa](QString linha) {
        UpperAscii(linha);
        remessa.append(std::move(linha));
    };
    anexar(MontarRegistroDetalhe400(titulo, int(remessa.size())));
    if (QString mensagens = MontaInstrucoesCNAB400(titulo, int(remessa.size())); !mensagens.isEmpty())
        anexar(std::move(mensagens));
    if (!titulo.Sacado.SacadoAvalista.NomeAvalista.isEmpty())
        anexar(MontarRegistroAvalista400(titulo, int(remessa.size())));
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 segments

namespace bancobradesco {
namespace {

struct Segmento240Ctx {
    TVIRuBancoBradesco* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString ocorrencia;
    QString digito;
    int registro;   // sequence in the batch
};

using S2 = Segmento240Ctx;

void ocorrencia240(const S2& c, FieldSink& s) { s.text(c.ocorrencia); }

template <char Segmento>
constexpr std::array<Field<S2>, 7> inicioSegmento()
{
    constexpr const char* kLetra = Segmento == 'P' ? "P" : Segmento == 'Q' ? "Q" : "R";
    return {{
        {1, 3, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.banco->Numero()); }},
        Cnab::lit<S2>(4, 4, "0001"),
        Cnab::lit<S2>(8, 1, "3"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 1, kLetra),
        Cnab::blanks<S2>(15, 1),
        {16, 2, Pic::N, ocorrencia240},
    }};
}

constexpr auto kInicioP = inicioSegmento<'P'>();
constexpr auto kInicioQ = inicioSegmento<'Q'>();
constexpr auto kInicioR = inicioSegmento<'R'>();

// An amount written only when it is above zero (zeros otherwise).
template <Currency TVIRuTitulo::*Valor>
void sePositivo(const S2& c, FieldSink& s)
{
    const Currency v = c.titulo->*Valor;
    if (v > Currency())
        s.cents(v);
    else
        s.zeros();
}

void dataLonga(FieldSink& s, const QString& ddmmyyyy) { s.text(ddmmyyyy); }

constexpr Field<S2> kSegmentoP[] = {
    {18, 5, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }},
    {23, 1, Pic::F, [](const S2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {24, 12, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.cedente->Conta()); }},
    {36, 1, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<S2>(37, 1),
    {38, 3, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    Cnab::lit<S2>(41, 5, "00000"),
    {46, 11, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    {57, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.digito); }},
    {58, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineCaracteristicaTitulo(*c.titulo)); }},
    Cnab::lit<S2>(59, 2, "11"),
    {61, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineResponsEmissao()); }},
    {62, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineResponsEmissao()); }},
    {63, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::N, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 6, "000000"),
    {107, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineEspecieDoc(*c.titulo)); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineAceite(*c.titulo)); }},
    {110, 8, Pic::N, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineCodigoMoraJuros(*c.titulo)); }},
    {119, 8, Pic::N, [](const S2& c, FieldSink& s) {
         dataLonga(s, c.banco->DefineDataMoraJuros(*c.titulo, u"ddmmyyyy"));
     }},
    {127, 15, Pic::N, sePositivo<&TVIRuTitulo::ValorMoraJuros>},
    {142, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineCodigoDesconto(*c.titulo)); }},
    {143, 8, Pic::N, [](const S2& c, FieldSink& s) {
         dataLonga(s, c.banco->DefineDataDesconto(*c.titulo, u"ddmmyyyy"));
     }},
    {151, 15, Pic::N, sePositivo<&TVIRuTitulo::ValorDesconto>},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(c.titulo->SeuNumero.isEmpty() ? c.titulo->NumeroDocumento : c.titulo->SeuNumero);
     }},
    {221, 3, Pic::N, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         if (t.DataProtesto().isValid() && t.DiasDeProtesto() > 0)
             s.text(c.banco->DefineTipoDiasProtesto(t) + ZeroFill(t.DiasDeProtesto(), 2));
         else
             s.text(u"300");
     }},
    {224, 4, Pic::N, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         if (t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento())
             s.text(QLatin1Char('1') + ZeroFill(t.Vencimento().daysTo(t.DataBaixa), 3));
         else
             s.text(u"2000");
     }},
    Cnab::lit<S2>(228, 12, "090000000000"),
    Cnab::blanks<S2>(240, 1),
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::N, [](const S2& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1");
     }},
    {19, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(juntar({p.Logradouro, p.Numero, p.Complemento, p.Bairro}));
     }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 8, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::lit<S2>(154, 1, "0"),
    {155, 15, Pic::F, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::lit<S2>(210, 3, "000"),
    Cnab::blanks<S2>(213, 28),
};

bool descontoExtra(TVIRuTipoDesconto tipo) { return tipo != TVIRuTipoDesconto::tdNaoConcederDesconto; }

template <TVIRuTipoDesconto TVIRuTitulo::*Tipo, QDate TVIRuTitulo::*Data, Currency TVIRuTitulo::*Valor>
constexpr std::array<Field<S2>, 3> descontoR(int inicio)
{
    return {{
        {quint16(inicio), 1, Pic::N, [](const S2& c, FieldSink& s) {
             s.text(c.banco->TipoDescontoToString(c.titulo->*Tipo));
         }},
        {quint16(inicio + 1), 8, Pic::N, [](const S2& c, FieldSink& s) {
             const QDate& d = c.titulo->*Data;
             if (descontoExtra(c.titulo->*Tipo) && d.isValid())
                 s.date(d);
             else
                 s.zeros();
         }},
        {quint16(inicio + 9), 15, Pic::N, [](const S2& c, FieldSink& s) {
             const Currency v = c.titulo->*Valor;
             if (descontoExtra(c.titulo->*Tipo) && v > Currency())
                 s.cents(v);
             else
                 s.zeros();
         }},
    }};
}

constexpr auto kDesconto2 = descontoR<&TVIRuTitulo::TipoDesconto2, &TVIRuTitulo::DataDesconto2, &TVIRuTitulo::ValorDesconto2>(18);
constexpr auto kDesconto3 = descontoR<&TVIRuTitulo::TipoDesconto3, &TVIRuTitulo::DataDesconto3, &TVIRuTitulo::ValorDesconto3>(42);

constexpr Field<S2> kSegmentoR[] = {
    {66, 1, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.banco->DefineCodigoMulta(*c.titulo)); }},
    {67, 8, Pic::N, [](const S2& c, FieldSink& s) { dataLonga(s, c.banco->DefineDataMulta(*c.titulo, u"ddmmyyyy")); }},
    {75, 15, Pic::N, sePositivo<&TVIRuTitulo::PercentualMulta>},
    Cnab::blanks<S2>(90, 38),
    Cnab::lit<S2>(128, 8, "00000000"),
    Cnab::blanks<S2>(136, 64),
    Cnab::lit<S2>(200, 16, "0000000000000000"),
    Cnab::blanks<S2>(216, 1),
    Cnab::lit<S2>(217, 12, "000000000000"),
    Cnab::blanks<S2>(229, 2),
    Cnab::lit<S2>(231, 1, "3"),
    Cnab::blanks<S2>(232, 9),
};

}  // namespace
}  // namespace bancobradesco

QString TVIRuBancoBradesco::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    bancobradesco::S2 ctx{this, &titulo, &cedente(), TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                          CalcularDigitoVerificador(titulo), 0};
    ctx.registro = ++QtdRegsLote;
    QString texto = Cnab::fillLayers(ctx, 240, bancobradesco::kInicioP, bancobradesco::kSegmentoP);
    ctx.registro = ++QtdRegsLote;
    texto += QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancobradesco::kInicioQ, bancobradesco::kSegmentoQ);
    if (bancobradesco::descontoExtra(titulo.TipoDesconto2) || bancobradesco::descontoExtra(titulo.TipoDesconto3)
        || titulo.PercentualMulta > Currency()) {
        ctx.registro = ++QtdRegsLote;
        texto += QStringLiteral("\r\n")
            + Cnab::fillLayers(ctx, 240, bancobradesco::kInicioR, bancobradesco::kDesconto2, bancobradesco::kDesconto3,
                               bancobradesco::kSegmentoR);
    }
    return texto;
}

QStringList TVIRuBancoBradesco::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("detalhe 400 tipo 1", 400, bancobradesco::kDetalhe400)
        + layoutProblems("detalhe 400 tipo 1 com NF-e", 444, bancobradesco::kDetalhe400, bancobradesco::kChaveNFe400)
        + layoutProblems("mensagens 400 tipo 2", 400, bancobradesco::kMensagem400)
        + layoutProblems("avalista 400 tipo 7", 400, bancobradesco::kAvalista400)
        + layoutProblems("segmento P", 240, bancobradesco::kInicioP, bancobradesco::kSegmentoP)
        + layoutProblems("segmento Q", 240, bancobradesco::kInicioQ, bancobradesco::kSegmentoQ)
        + layoutProblems("segmento R", 240, bancobradesco::kInicioR, bancobradesco::kDesconto2,
                         bancobradesco::kDesconto3, bancobradesco::kSegmentoR);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

void TVIRuBancoBradesco::LerRetorno400(const QStringList& retorno)
{
    struct Restaura {
        int& tamanho;
        int antes;
        ~Restaura() { tamanho = antes; }
    } restaura{fpTamanhoMaximoNossoNum, fpTamanhoMaximoNossoNum};
    if (boleto().LerNossoNumeroCompleto)
        fpTamanhoMaximoNossoNum = 12;
    TVIRuBancoClass::LerRetorno400(retorno);
}

void TVIRuBancoBradesco::LerRetorno400Transacao4(TVIRuTitulo* titulo, const LineReader& linha)
{
    TVIRuBancoClass::LerRetorno400Transacao4(titulo, linha);
    const QString url = linha.trimmed(29, 77);
    const QString txId = linha.trimmed(106, 35);
    if (url.isEmpty() || txId.isEmpty())
        return;
    // A PIX line belongs to the title before it; without one there is nothing to attach it to.
    if (!titulo)
        linha.fail(QStringLiteral("registro 4 (PIX) sem um registro 1 antes dele"));
    titulo->QrCode().PIXQRCodeDinamico(url, txId, *titulo);
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancobradesco {
namespace {

// The shared tables; Bradesco names the guarantor of code 43 as the final beneficiary.
constexpr LayoutBradesco::CodigoOcorrencia kRetorno240Proprios[] = {
    {43, {T::toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Beneficiário Final"}},
};

const LayoutBradesco::Ocorrencias& ocorrencias()
{
    using namespace LayoutBradesco;
    static const Ocorrencias tabelas{{ocorrenciasComuns()}, {ocorrencias400()}, {ocorrencias240(), kRetorno240Proprios}};
    return tabelas;
}

struct CodigosRemessa {
    const char* c240;
    const char* c400;
};

constexpr Cnab::Code<T, CodigosRemessa> kCodigosRemessa[] = {
    {T::toRemessaBaixar, {"02", "02"}},
    {T::toRemessaProtestoFinsFalimentares, {"01", "03"}},
    {T::toRemessaConcederAbatimento, {"04", "04"}},
    {T::toRemessaCancelarAbatimento, {"05", "05"}},
    {T::toRemessaAlterarVencimento, {"06", "06"}},
    {T::toRemessaConcederDesconto, {"07", "01"}},
    {T::toRemessaAlterarControleParticipante, {"01", "07"}},
    {T::toRemessaCancelarDesconto, {"08", "01"}},
    {T::toRemessaAlterarNumeroControle, {"01", "08"}},
    {T::toRemessaProtestar, {"09", "09"}},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, {"10", "18"}},
    {T::toRemessaCancelarInstrucaoProtesto, {"11", "19"}},
    {T::toRemessaDispensarJuros, {"13", "01"}},
    {T::toRemessaDispensarMulta, {"15", "01"}},
    {T::toRemessaAlterarValorTitulo, {"01", "20"}},
    {T::toRemessaTransferenciaCarteira, {"01", "23"}},
    {T::toRemessaDevTransferenciaCarteira, {"01", "24"}},
    {T::toRemessaAlterarNomeEnderecoSacado, {"31", "01"}},
    {T::toRemessaOutrasOcorrencias, {"01", "31"}},
    {T::toRemessaNegativacaoSemProtesto, {"45", "01"}},
    {T::toRemessaBaixaTituloNegativadoSemProtesto, {"46", "01"}},
};

}  // namespace
}  // namespace bancobradesco

TVIRuTipoOcorrencia TVIRuBancoBradesco::CodOcorrenciaToTipo(int codigo)
{
    return bancobradesco::ocorrencias().tipo(layout(), codigo);
}

QString TVIRuBancoBradesco::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    return bancobradesco::ocorrencias().codigo(layout(), tipo, QStringLiteral("02"));
}

QString TVIRuBancoBradesco::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return bancobradesco::ocorrencias().descricao(layout(), TipoOcorrenciaToCod(tipo));
}

TVIRuTipoOcorrencia TVIRuBancoBradesco::CodOcorrenciaToTipoRemessa(int codigo)
{
    return LayoutBradesco::tipoRemessa({LayoutBradesco::tiposRemessa()}, codigo);
}

QString TVIRuBancoBradesco::codigoRemessa(TVIRuTipoOcorrencia tipo, bool c240)
{
    const std::optional<bancobradesco::CodigosRemessa> codigos = Cnab::lookup(bancobradesco::kCodigosRemessa, tipo);
    if (!codigos)
        return QStringLiteral("01");
    return QLatin1String(c240 ? codigos->c240 : codigos->c400);
}

QString TVIRuBancoBradesco::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    return codigoRemessa(tipo, layout() == TVIRuLayoutRemessa::c240);
}
