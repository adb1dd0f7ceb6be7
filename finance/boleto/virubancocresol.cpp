#include "finance/boleto/virubancocresol.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <array>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoCresol::TVIRuBancoCresol(TVIRuBanco& owner) : TVIRuBancoCresolSCRS(owner)
{
    fpNome = QStringLiteral("Cresol");
    fpNumero = 133;
    fpDigito = 3;
    fpCodigosMoraAceitos = QStringLiteral("012");
    fpNumeroCorrespondente = 0;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
}

QString TVIRuBancoCresol::DefineCodigoMulta(const TVIRuTitulo& titulo)
{
    return titulo.PercentualMulta > Currency() ? QStringLiteral("2") : QStringLiteral("1");
}

QString TVIRuBancoCresol::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.NossoNumero() + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoCresol::GerarRegistroHeader240(int numeroRemessa)
{
    struct Restaura {
        QString& nome;
        QString antes;
        ~Restaura() { nome = antes; }
    } restaura{fpNome, fpNome};
    fpNome = QStringLiteral("CRESOL CONFEDERAÇÃO");
    return TVIRuBancoClass::GerarRegistroHeader240(numeroRemessa);
}

QString TVIRuBancoCresol::DefinerCnpjCPFRetorno240(const Cnab::LineReader& linha)
{
    return SomenteNumeros(linha.at(18) == QLatin1Char('2') ? linha.raw(19, 14) : linha.raw(22, 11));
}

namespace bancocresol {
namespace {

struct Segmento {
    TVIRuBancoCresol* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString movimento;
    QString nossoNumero;
    QString emissao;
    QString especie;
    QString protesto;   // code and days
    int registro;
};
using S = Segmento;

template <char Letra>
constexpr std::array<Field<S>, 7> inicio()
{
    constexpr const char* kLetra = Letra == 'P' ? "P" : Letra == 'Q' ? "Q" : "R";
    return {{
        {1, 3, Pic::N, [](const S& c, FieldSink& s) { s.number(c.banco->Numero()); }},
        Cnab::lit<S>(4, 4, "0001"),
        Cnab::lit<S>(8, 1, "3"),
        {9, 5, Pic::N, [](const S& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S>(14, 1, kLetra),
        Cnab::blanks<S>(15, 1),
        {16, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicio<'P'>();
constexpr auto kInicioQ = inicio<'Q'>();
constexpr auto kInicioR = inicio<'R'>();

// Digits of a number field that must fit whole.
void digitosQueCabem(FieldSink& s, const QString& valor, const char* nome)
{
    const QString d = SomenteNumeros(valor);
    if (d.size() > s.width())
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos do arquivo: %3").arg(QLatin1String(nome)).arg(s.width()).arg(valor));
    s.text(d);
}

template <Currency TVIRuTitulo::*Valor>
void sePositivo(const S& c, FieldSink& s)
{
    if (c.titulo->*Valor > Currency())
        s.cents(c.titulo->*Valor);
    else
        s.zeros();
}

void dataSe(FieldSink& s, bool condicao, const QDate& data)
{
    if (condicao && data.isValid())
        s.date(data);
    else
        s.zeros();
}

constexpr Field<S> kSegmentoP[] = {
    {18, 5, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Agencia(), "Agência"); }},
    Cnab::lit<S>(23, 1, "0"),
    {24, 12, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.cedente->Conta(), "Conta"); }},
    {36, 1, Pic::Z, [](const S& c, FieldSink& s) {
         if (c.cedente->ContaDigito.size() > 1)
             throw EVIRuBoleto(QStringLiteral("Dígito da conta deve ter 1 caractere para a Cresol: %1").arg(c.cedente->ContaDigito));
         s.text(c.cedente->ContaDigito);
     }},
    Cnab::blanks<S>(37, 1),
    Cnab::lit<S>(38, 8, "00000000"),
    {46, 12, Pic::Z, [](const S& c, FieldSink& s) { s.text(c.nossoNumero); }},
    // The carteira's value in its one digit ("09" is 9, not its first character).
    {58, 1, Pic::N, [](const S& c, FieldSink& s) { s.number(LerInteiro(c.titulo->Carteira()).value_or(0)); }},
    Cnab::lit<S>(59, 2, "00"),
    {61, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.emissao); }},
    {62, 1, Pic::A, [](const S& c, FieldSink& s) {
         s.text(c.titulo->CarteiraEnvio == TVIRuCarteiraEnvio::tceCedente ? u"2" : u"1");
     }},
    {63, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S>(101, 5, "00000"),
    Cnab::blanks<S>(106, 1),
    {107, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.especie); }},
    {109, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S& c, FieldSink& s) {
         s.text(c.titulo->CodigoMora().isEmpty() ? QStringLiteral("0") : c.titulo->CodigoMora().left(1));
     }},
    {119, 8, Pic::N, [](const S& c, FieldSink& s) {
         dataSe(s, c.titulo->ValorMoraJuros > Currency(), c.titulo->DataMoraJuros);
     }},
    {127, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {142, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.banco->TipoDescontoToString(c.titulo->TipoDesconto)); }},
    {143, 8, Pic::N, [](const S& c, FieldSink& s) {
         dataSe(s, c.titulo->ValorDesconto > Currency(), c.titulo->DataDesconto);
     }},
    {151, 15, Pic::N, sePositivo<&TVIRuTitulo::ValorDesconto>},
    {166, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 3, Pic::A, [](const S& c, FieldSink& s) { s.text(c.protesto); }},
    Cnab::lit<S>(224, 1, "0"),
    Cnab::blanks<S>(225, 3),
    Cnab::lit<S>(228, 13, "0900000000000"),
};

constexpr Field<S> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1"); }},
    {19, 15, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, "CNPJ/CPF do pagador"); }},
    {34, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {114, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    // The CEP's digits: "80010-000" cut to eight would lose its last digit.
    {129, 8, Pic::Z, [](const S& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CEP, "CEP"); }},
    {137, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::lit<S>(154, 1, "0"),
    Cnab::zeros<S>(155, 15),
    Cnab::blanks<S>(170, 40),
    Cnab::lit<S>(210, 3, "000"),
    Cnab::blanks<S>(213, 28),
};

bool comDesconto(TVIRuTipoDesconto tipo) { return tipo != TVIRuTipoDesconto::tdNaoConcederDesconto; }

template <TVIRuTipoDesconto TVIRuTitulo::*Tipo, QDate TVIRuTitulo::*Data, Currency TVIRuTitulo::*Valor>
constexpr std::array<Field<S>, 3> desconto(int inicio)
{
    return {{
        {quint16(inicio), 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.banco->TipoDescontoToString(c.titulo->*Tipo)); }},
        {quint16(inicio + 1), 8, Pic::N, [](const S& c, FieldSink& s) {
             dataSe(s, comDesconto(c.titulo->*Tipo), c.titulo->*Data);
         }},
        {quint16(inicio + 9), 15, Pic::N, [](const S& c, FieldSink& s) {
             if (comDesconto(c.titulo->*Tipo) && c.titulo->*Valor > Currency())
                 s.cents(c.titulo->*Valor);
             else
                 s.zeros();
         }},
    }};
}
constexpr auto kDesconto2 = desconto<&TVIRuTitulo::TipoDesconto2, &TVIRuTitulo::DataDesconto2, &TVIRuTitulo::ValorDesconto2>(18);
constexpr auto kDesconto3 = desconto<&TVIRuTitulo::TipoDesconto3, &TVIRuTitulo::DataDesconto3, &TVIRuTitulo::ValorDesconto3>(42);

constexpr Field<S> kSegmentoR[] = {
    {66, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.banco->DefineCodigoMulta(*c.titulo)); }},
    {67, 8, Pic::A, [](const S& c, FieldSink& s) { s.text(c.banco->DefineDataMulta(*c.titulo, u"ddmmyyyy")); }},
    {75, 15, Pic::N, sePositivo<&TVIRuTitulo::PercentualMulta>},
    Cnab::blanks<S>(90, 110),
    Cnab::zeros<S>(200, 16),
    Cnab::blanks<S>(216, 1),
    Cnab::zeros<S>(217, 12),
    Cnab::blanks<S>(229, 2),
    Cnab::lit<S>(231, 1, "0"),
    Cnab::blanks<S>(232, 9),
};

constexpr Cnab::Code<T, const char*> kMovimentos[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"}, {T::toRemessaCancelarInstrucaoProtesto, "11"},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies[] = {
    {u"CH", "01"}, {u"DM", "02"}, {u"DMI", "02"}, {u"DS", "04"}, {u"DSI", "04"}, {u"DR", "06"},
    {u"LC", "07"}, {u"NP", "12"}, {u"RC", "17"}, {u"ND", "19"}, {u"BDP", "32"},
};

constexpr Cnab::Code<TVIRuResponEmissao, const char*> kEmissoes[] = {
    {TVIRuResponEmissao::tbCliEmite, "2"}, {TVIRuResponEmissao::tbBancoEmite, "1"},
    {TVIRuResponEmissao::tbBancoReemite, "3"}, {TVIRuResponEmissao::tbBancoNaoReemite, "4"},
};

}  // namespace
}  // namespace bancocresol

QString TVIRuBancoCresol::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const std::optional<QString> emissao = Cnab::lookup(bancocresol::kEmissoes, cedente().ResponEmissao);
    if (!emissao)   // the bank has no code for a slip it pre-issues
        throw EVIRuBoleto(QStringLiteral("Responsável pela emissão não aceito pela Cresol"));
    titulo.Sacado.Pessoa = SomenteNumeros(titulo.Sacado.CNPJCPF).size() >= 12 ? TVIRuPessoa::pJuridica : TVIRuPessoa::pFisica;
    if (titulo.CodigoMora().isEmpty() && titulo.ValorMoraJuros > Currency()) {
        if (titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjValorDia)
            titulo.setCodigoMora(QStringLiteral("1"));
        else if (titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjTaxaMensal)
            titulo.setCodigoMora(QStringLiteral("2"));
        else
            throw EVIRuBoleto(QStringLiteral("Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !"));
    }
    const QString nn = titulo.NossoNumero();
    bancocresol::S ctx{
        this,
        &titulo,
        &cedente(),
        Cnab::lookup(bancocresol::kMovimentos, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01")),
        LerInteiro(nn).value_or(1) == 0 ? nn : nn + CalcularDigitoVerificador(titulo),
        *emissao,
        Cnab::lookup(bancocresol::kEspecies, titulo.EspecieDoc).value_or(QStringLiteral("99")),
        QStringLiteral("300"),
        0};
    if (titulo.DiasDeProtesto() > 0) {
        if (titulo.DiasDeProtesto() > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto de %1 dias não cabe em 2 dígitos para a Cresol").arg(titulo.DiasDeProtesto()));
        ctx.protesto = QLatin1Char('1') + ZeroFill(titulo.DiasDeProtesto(), 2);
    }
    // The segments are built whole before the batch counter moves for them.
    const bool comR = bancocresol::comDesconto(titulo.TipoDesconto2) || bancocresol::comDesconto(titulo.TipoDesconto3)
        || titulo.PercentualMulta > Currency();
    ctx.registro = QtdRegsLote + 1;
    QString texto = Cnab::fillLayers(ctx, 240, bancocresol::kInicioP, bancocresol::kSegmentoP);
    ++ctx.registro;
    texto += QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancocresol::kInicioQ, bancocresol::kSegmentoQ);
    if (comR) {
        ++ctx.registro;
        texto += QStringLiteral("\r\n")
            + Cnab::fillLayers(ctx, 240, bancocresol::kInicioR, bancocresol::kDesconto2, bancocresol::kDesconto3,
                               bancocresol::kSegmentoR);
    }
    QtdRegsLote = ctx.registro;
    return texto;
}

QStringList TVIRuBancoCresol::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("segmento P", 240, bancocresol::kInicioP, bancocresol::kSegmentoP)
        + layoutProblems("segmento Q", 240, bancocresol::kInicioQ, bancocresol::kSegmentoQ)
        + layoutProblems("segmento R", 240, bancocresol::kInicioR, bancocresol::kDesconto2, bancocresol::kDesconto3,
                         bancocresol::kSegmentoR);
}
