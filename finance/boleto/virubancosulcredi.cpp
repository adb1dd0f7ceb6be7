#include "finance/boleto/virubancosulcredi.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutbic.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>
#include <array>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoSulcredi::TVIRuBancoSulcredi(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 322;
    fpDigito = 0;
    fpNome = QStringLiteral("SULCREDI");
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 103;
    fpLayoutVersaoLote = 60;
}

namespace bancosulcredi {
namespace {

// Digits that must fit their place whole; a longer value cut to it would name another.
QString digitos(const QString& valor, int largura, const char* nome)
{
    QString d = SomenteNumeros(valor);
    while (d.size() > largura && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    if (d.size() > largura)
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos para a Sulcredi: %3").arg(QString::fromUtf8(nome)).arg(largura).arg(valor));
    return ZeroFill(d, largura);
}

}  // namespace
}  // namespace bancosulcredi

QString TVIRuBancoSulcredi::DefineTipoCarteira(const TVIRuTitulo&)
{
    return cedente().TipoCarteira == TVIRuTipoCarteira::tctSimples ? QStringLiteral("2") : QStringLiteral("1");
}

QString TVIRuBancoSulcredi::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const QString corpo = bancosulcredi::digitos(cedente().Convenio.trimmed(), 7, "Convênio") + QLatin1Char('9')
        + bancosulcredi::digitos(titulo.NossoNumero(), 11, "Nosso número");
    return QString::number(CalcDigito::Modulo10(corpo));
}

QString TVIRuBancoSulcredi::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return bancosulcredi::digitos(cedente().Convenio.trimmed(), 7, "Convênio") + QLatin1Char('9')
        + bancosulcredi::digitos(titulo.NossoNumero(), 11, "Nosso número") + QLatin1Char('-')
        + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoSulcredi::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return QStringLiteral("01") + ZeroFill(MontarCampoNossoNumero(titulo).remove(QLatin1Char('-')), 23);
}

QString TVIRuBancoSulcredi::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    return cedente().Agencia() + QLatin1Char('/') + cedente().Conta();
}

// ---------------------------------------------------------------------------------------------
// CNAB 240

namespace bancosulcredi {
namespace {

struct Cabecalho {
    const TVIRuBancoSulcredi* banco;
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QDateTime agora;
};
using C = Cabecalho;

void bancoC(const C& c, FieldSink& s) { s.number(c.banco->Numero()); }
void inscricao(const C& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"1" : u"2"); }
void convenio(const C& c, FieldSink& s) { s.text(c.cedente->Convenio); }
void agencia(const C& c, FieldSink& s) { s.text(digitos(c.cedente->Agencia(), 5, "Agência")); }
void conta(const C& c, FieldSink& s) { s.text(digitos(c.cedente->Conta(), 12, "Conta")); }
void digitoConta(const C& c, FieldSink& s)
{
    if (c.cedente->ContaDigito.size() > 1)
        throw EVIRuBoleto(QStringLiteral("Dígito da conta deve ter 1 caractere para a Sulcredi: %1").arg(c.cedente->ContaDigito));
    s.text(c.cedente->ContaDigito);
}
void digitoAgenciaConta(const C& c, FieldSink& s) { s.text(c.cedente->DigitoVerificadorAgenciaConta); }
void nomeCedente(const C& c, FieldSink& s) { s.text(c.cedente->Nome); }

constexpr Field<C> kHeaderArquivo[] = {
    {1, 3, Pic::N, bancoC},
    Cnab::lit<C>(4, 5, "00000"),
    Cnab::blanks<C>(9, 9),
    {18, 1, Pic::A, inscricao},
    {19, 14, Pic::Z, [](const C& c, FieldSink& s) { s.text(digitos(c.cedente->CNPJCPF(), 14, "CNPJ/CPF")); }},
    {33, 20, Pic::B, convenio},
    {53, 5, Pic::Z, agencia},
    Cnab::blanks<C>(58, 1),
    {59, 12, Pic::Z, conta},
    {71, 1, Pic::F, digitoConta},
    {72, 1, Pic::A, digitoAgenciaConta},
    {73, 30, Pic::A, nomeCedente},
    {103, 30, Pic::A, [](const C& c, FieldSink& s) { s.text(c.banco->Nome()); }},
    Cnab::blanks<C>(133, 10),
    Cnab::lit<C>(143, 1, "1"),
    {144, 8, Pic::N, [](const C& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const C& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const C& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {164, 3, Pic::N, [](const C& c, FieldSink& s) { s.number(c.banco->LayoutVersaoArquivo()); }},
    {167, 5, Pic::N, [](const C& c, FieldSink& s) { s.text(c.banco->DensidadeGravacao()); }},
    Cnab::blanks<C>(172, 69),
};

constexpr Field<C> kHeaderLote[] = {
    {1, 3, Pic::N, bancoC},
    Cnab::lit<C>(4, 8, "00011R01"),
    Cnab::blanks<C>(12, 2),
    {14, 3, Pic::N, [](const C& c, FieldSink& s) { s.number(c.banco->LayoutVersaoLote()); }},
    Cnab::blanks<C>(17, 1),
    {18, 1, Pic::A, inscricao},
    {19, 15, Pic::Z, [](const C& c, FieldSink& s) { s.text(digitos(c.cedente->CNPJCPF(), 15, "CNPJ/CPF")); }},
    {34, 20, Pic::B, convenio},
    {54, 5, Pic::Z, agencia},
    Cnab::blanks<C>(59, 1),
    {60, 12, Pic::Z, conta},
    {72, 1, Pic::F, digitoConta},
    {73, 1, Pic::A, digitoAgenciaConta},
    {74, 30, Pic::A, nomeCedente},
    Cnab::blanks<C>(104, 80),
    {184, 8, Pic::N, [](const C& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::N, [](const C& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<C>(200, 8, "00000000"),
    Cnab::blanks<C>(208, 33),
};

struct Segmento {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int banco;
    QString ocorrencia, carteira, registro, documento, especie;
    QString moraCodigo, moraData, moraValor, descontoCodigo, descontoData;
    QString protesto, baixa, tipoSacado, tipoAvalista, nossoNumero, multaCodigo, multaData;
    int numero;
};
using S = Segmento;

template <char Letra>
constexpr std::array<Field<S>, 7> inicio()
{
    constexpr const char* kLetra = Letra == 'P' ? "P" : Letra == 'Q' ? "Q" : "R";
    return {{
        {1, 3, Pic::N, [](const S& c, FieldSink& s) { s.number(c.banco); }},
        Cnab::lit<S>(4, 4, "0001"),
        Cnab::lit<S>(8, 1, "3"),
        {9, 5, Pic::N, [](const S& c, FieldSink& s) { s.number(c.numero); }},
        Cnab::lit<S>(14, 1, kLetra),
        Cnab::blanks<S>(15, 1),
        {16, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.ocorrencia); }},
    }};
}
constexpr auto kInicioP = inicio<'P'>();
constexpr auto kInicioQ = inicio<'Q'>();
constexpr auto kInicioR = inicio<'R'>();

template <QString S::*Campo>
void texto(const S& c, FieldSink& s) { s.text(c.*Campo); }

constexpr Field<S> kSegmentoP[] = {
    {18, 5, Pic::Z, [](const S& c, FieldSink& s) { s.text(digitos(c.cedente->Agencia(), 5, "Agência")); }},
    Cnab::blanks<S>(23, 1),
    {24, 12, Pic::Z, [](const S& c, FieldSink& s) { s.text(digitos(c.cedente->Conta(), 12, "Conta")); }},
    {36, 1, Pic::Z, [](const S& c, FieldSink& s) {
         if (c.cedente->ContaDigito.size() > 1)
             throw EVIRuBoleto(QStringLiteral("Dígito da conta deve ter 1 caractere para a Sulcredi: %1").arg(c.cedente->ContaDigito));
         s.text(c.cedente->ContaDigito);
     }},
    {37, 1, Pic::B, [](const S& c, FieldSink& s) { s.text(c.cedente->DigitoVerificadorAgenciaConta); }},
    {38, 20, Pic::Z, texto<&S::nossoNumero>},
    {58, 1, Pic::A, texto<&S::carteira>},
    {59, 1, Pic::A, texto<&S::registro>},
    {60, 1, Pic::A, texto<&S::documento>},
    Cnab::lit<S>(61, 2, "22"),
    {63, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S>(101, 6, "000000"),
    {107, 2, Pic::A, texto<&S::especie>},
    {109, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, texto<&S::moraCodigo>},
    {119, 8, Pic::A, texto<&S::moraData>},
    {127, 15, Pic::Z, texto<&S::moraValor>},
    {142, 1, Pic::A, texto<&S::descontoCodigo>},
    {143, 8, Pic::A, texto<&S::descontoData>},
    {151, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 3, Pic::A, texto<&S::protesto>},
    {224, 4, Pic::A, texto<&S::baixa>},
    Cnab::lit<S>(228, 2, "09"),
    Cnab::zeros<S>(230, 10),
    Cnab::lit<S>(240, 1, "1"),
};

constexpr Field<S> kSegmentoQ[] = {
    {18, 1, Pic::A, texto<&S::tipoSacado>},
    {19, 15, Pic::Z, [](const S& c, FieldSink& s) { s.text(digitos(c.titulo->Sacado.CNPJCPF, 15, "CNPJ/CPF do pagador")); }},
    {34, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado.trimmed()); }},
    {74, 40, Pic::A, [](const S& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {114, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro.trimmed()); }},
    {129, 8, Pic::Z, [](const S& c, FieldSink& s) { s.text(digitos(c.titulo->Sacado.CEP, 8, "CEP")); }},
    {137, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade.trimmed()); }},
    {152, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, texto<&S::tipoAvalista>},
    // The guarantor's document as a number: its dots and slash in a number field would be refused.
    {155, 15, Pic::Z, [](const S& c, FieldSink& s) {
         s.text(digitos(c.titulo->Sacado.SacadoAvalista.CNPJCPF, 15, "CNPJ/CPF do avalista"));
     }},
    {170, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::lit<S>(210, 3, "000"),
    Cnab::blanks<S>(213, 28),
};

constexpr Field<S> kSegmentoR[] = {
    Cnab::lit<S>(18, 1, "0"),
    Cnab::zeros<S>(19, 23),
    Cnab::lit<S>(42, 1, "0"),
    Cnab::zeros<S>(43, 23),
    {66, 1, Pic::A, texto<&S::multaCodigo>},
    {67, 8, Pic::A, texto<&S::multaData>},
    {75, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<S>(90, 110),
    Cnab::zeros<S>(200, 16),
    Cnab::blanks<S>(216, 1),
    Cnab::zeros<S>(217, 12),
    Cnab::blanks<S>(229, 2),
    Cnab::lit<S>(231, 1, "0"),
    Cnab::blanks<S>(232, 9),
};

}  // namespace
}  // namespace bancosulcredi

QString TVIRuBancoSulcredi::GerarRegistroHeader240(int numeroRemessa)
{
    const bancosulcredi::C ctx{this, &cedente(), numeroRemessa, QDateTime::currentDateTime()};
    return Cnab::fill<bancosulcredi::C>(bancosulcredi::kHeaderArquivo, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancosulcredi::C>(bancosulcredi::kHeaderLote, ctx, 240);
}

QString TVIRuBancoSulcredi::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    bancosulcredi::S c{&titulo, &cedente(), fpNumero, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                       DefineCaracteristicaTitulo(titulo), DefineTipoCarteira(titulo), DefineTipoDocumento(),
                       DefineEspecieDoc(titulo), DefineCodigoMoraJuros(titulo), {}, {}, DefineCodigoDesconto(titulo),
                       DefineDataDesconto(titulo, u"ddmmyyyy"), QStringLiteral("300"), QStringLiteral("    "),
                       DefineTipoSacado(titulo).mid(1, 1), DefineTipoSacadoAvalista(titulo),
                       MontarCampoNossoNumero(titulo).remove(QLatin1Char('-')), DefineCodigoMulta(titulo),
                       DefineDataMulta(titulo, u"ddmmyyyy"), QtdRegsLote + 1};
    // Interest truncated to cents: below a cent there is none to charge.
    if (titulo.ValorMoraJuros.raw() / 100 <= 0) {
        c.moraCodigo = QStringLiteral("3");
        c.moraData = QStringLiteral("00000000");
    } else {
        c.moraData = DefineDataMoraJuros(titulo, u"ddmmyyyy");
    }
    c.moraValor = ZeroFill(EmCentavos(titulo.ValorMoraJuros), 15);
    if (titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0) {
        if (titulo.DiasDeProtesto() > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto de %1 dias não cabe em 2 dígitos para a Sulcredi").arg(titulo.DiasDeProtesto()));
        c.protesto = DefineTipoDiasProtesto(titulo) + ZeroFill(titulo.DiasDeProtesto(), 2);
    }
    if (titulo.DataBaixa.isValid() && titulo.DataBaixa > titulo.Vencimento()) {
        const qint64 dias = titulo.Vencimento().daysTo(titulo.DataBaixa);
        if (dias > 999)
            throw EVIRuBoleto(QStringLiteral("Prazo de baixa de %1 dias não cabe em 3 dígitos para a Sulcredi").arg(dias));
        c.baixa = QLatin1Char('1') + ZeroFill(dias, 3);
    }
    if (c.especie.size() > 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do documento não cabe em 2 caracteres para a Sulcredi: %1").arg(c.especie));
    QString texto = Cnab::fillLayers(c, 240, bancosulcredi::kInicioP, bancosulcredi::kSegmentoP);
    ++c.numero;
    texto += QStringLiteral("\r\n") + Cnab::fillLayers(c, 240, bancosulcredi::kInicioQ, bancosulcredi::kSegmentoQ);
    ++c.numero;
    texto += QStringLiteral("\r\n") + Cnab::fillLayers(c, 240, bancosulcredi::kInicioR, bancosulcredi::kSegmentoR);
    QtdRegsLote = c.numero;
    ++QtdRegsCobranca;
    VlrRegsCobranca = VlrRegsCobranca + titulo.ValorDocumento();
    return texto;
}

namespace bancosulcredi {
namespace {

struct Trailler {
    int banco;
    int registros;
    int titulos;
    Currency total;
};
using TR = Trailler;

constexpr Field<TR> kTraillerLote[] = {
    {1, 3, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.banco); }},
    Cnab::lit<TR>(4, 5, "00015"),
    Cnab::blanks<TR>(9, 9),
    // The batch's records: its header, the segments and this trailer.
    {18, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.registros + 2); }},
    {24, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.titulos); }},
    {30, 17, Pic::N, [](const TR& c, FieldSink& s) { s.cents(c.total); }},
    Cnab::zeros<TR>(47, 69),
    Cnab::blanks<TR>(116, 125),
};

constexpr Field<TR> kTraillerArquivo[] = {
    {1, 3, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.banco); }},
    Cnab::lit<TR>(4, 5, "99999"),
    Cnab::blanks<TR>(9, 9),
    Cnab::lit<TR>(18, 6, "000001"),
    {24, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.registros + 4); }},
    Cnab::lit<TR>(30, 6, "000000"),
    Cnab::blanks<TR>(36, 205),
};

}  // namespace
}  // namespace bancosulcredi

QString TVIRuBancoSulcredi::GerarRegistroTrailler240(const QStringList&)
{
    struct Zera {
        TVIRuBancoClass* b;
        ~Zera()
        {
            b->QtdRegsLote = 0;
            b->QtdRegsCobranca = 0;
            b->VlrRegsCobranca = Currency();
        }
    } zera{this};
    const bancosulcredi::TR ctx{fpNumero, QtdRegsLote, QtdRegsCobranca, VlrRegsCobranca};
    return Cnab::fill<bancosulcredi::TR>(bancosulcredi::kTraillerLote, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancosulcredi::TR>(bancosulcredi::kTraillerArquivo, ctx, 240);
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancosulcredi {
namespace {

const LayoutBic::TabelaOcorrencias& ocorrencias()
{
    static const LayoutBic::TabelaOcorrencias tabela{LayoutBic::ocorrencias()};
    return tabela;
}

constexpr LayoutBradesco::Motivo kMotivosProprios[] = {
    {{T::toRetornoBaixaRejeitada, 42}, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {{T::toRetornoComandoRecusado, 28}, u"28-Código de desconto via Telebradesco inválido"},
    {{T::toRetornoDebitoTarifas, 13}, u"13-Tarifa titulo pago no Bradesco"},
    {{T::toRetornoDebitoTarifas, 110}, u"110-Tarifa reg/pagto Bradesco Expresso"},
};

constexpr Cnab::Code<int, T> kRemessas[] = {
    {2, T::toRemessaBaixar}, {3, T::toRemessaProtestoFinsFalimentares}, {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento}, {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaConcederDesconto},
    {8, T::toRemessaCancelarDesconto}, {9, T::toRemessaProtestar}, {10, T::toRemessaSustarProtestoBaixarTitulo},
    {11, T::toRemessaSustarProtestoManterCarteira}, {12, T::toRemessaAlterarJurosMora}, {13, T::toRemessaDispensarJuros},
    {14, T::toRemessaAlterarMulta}, {15, T::toRemessaDispensarMulta}, {16, T::toRemessaAlterarDesconto},
    {17, T::toRemessaNaoConcederDesconto}, {18, T::toRemessaAlterarValorAbatimento},
    {19, T::toRemessaAlterarPrazoLimiteRecebimento}, {20, T::toRemessaDispensarPrazoLimiteRecebimento},
    {21, T::toRemessaAlterarNumeroTituloBeneficiario}, {22, T::toRemessaAlterarNumeroControle},
    {23, T::toRemessaAlterarDadosPagador}, {24, T::toRemessaAlterarDadosSacadorAvalista},
    {30, T::toRemessaRecusaAlegacaoPagador}, {31, T::toRemessaAlterarOutrosDados},
    {33, T::toRemessaAlterarDadosRateioCredito}, {34, T::toRemessaPedidoCancelamentoDadosRateioCredito},
    {35, T::toRemessaPedidoDesagendamentoDebietoAutom}, {40, T::toRemessaAlterarProtestoDevolucao},
    {42, T::toRemessaAlterarEspecieTitulo}, {43, T::toRemessaTransferenciaCarteira},
    {44, T::toRemessaAlterarContratoCobran}, {45, T::toRemessaNegativacaoSemProtesto},
    {46, T::toRemessaBaixaTituloNegativadoSemProtesto}, {47, T::toRemessaAlterarValorTitulo},
    {48, T::toRemessaAlterarValorMinimo}, {49, T::toRemessaAlterarValorMaximo}, {61, T::toRemessaHibrido},
};

}  // namespace
}  // namespace bancosulcredi

TVIRuTipoOcorrencia TVIRuBancoSulcredi::CodOcorrenciaToTipo(int codigo)
{
    return LayoutBic::tipo(bancosulcredi::ocorrencias(), codigo);
}

QString TVIRuBancoSulcredi::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    return LayoutBic::codigo(bancosulcredi::ocorrencias(), tipo, QStringLiteral("02"));
}

QString TVIRuBancoSulcredi::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return LayoutBic::descricao(bancosulcredi::ocorrencias(), TipoOcorrenciaToCod(tipo));
}

QString TVIRuBancoSulcredi::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    static const LayoutBradesco::TabelaMotivos tabela{LayoutBradesco::motivos(), bancosulcredi::kMotivosProprios};
    return LayoutBradesco::motivo(tabela, tipo, motivo);
}

TVIRuTipoOcorrencia TVIRuBancoSulcredi::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancosulcredi::kRemessas, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoSulcredi::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    const std::optional<int> codigo = Cnab::reverseLookup(bancosulcredi::kRemessas, tipo);
    return codigo ? ZeroFill(*codigo, 2) : QStringLiteral("01");
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 return

void TVIRuBancoSulcredi::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    lerHeaderArquivo240(header);
    const QString nome = header.trimmed(73, 30);
    const QString cnpjcpf = SomenteNumeros(header.raw(19, 14));
    const QString convenio = header.trimmed(33, 20);
    if (!b.LeCedenteRetorno && SomenteNumeros(c.CNPJCPF()) != cnpjcpf)
        throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    if (b.LeCedenteRetorno) {
        c.Nome = nome;
        c.setCNPJCPF(cnpjcpf);
        c.Convenio = convenio;
    }
    c.setTipoInscricao(header.numberOr(18, 1, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoSulcredi::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(106, 25);
    t.NumeroDocumento = l.text(59, 15);
    t.setCarteira(l.text(58, 1));
    if (const QDate d = l.date(74, 8); d.isValid())
        t.setVencimento(d);
    t.setValorDocumento(l.amount(82, 15));
    t.setNossoNumero(l.text(42, 11));
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.numberOr(16, 2, 0)));
    for (int pos = 214; pos <= 222; pos += 2) {
        const QString codigo = l.text(pos, 2);
        if (codigo.trimmed().isEmpty())
            continue;
        t.MotivoRejeicaoComando.append(codigo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(pos, 2))));
    }
    if (t.NumeroDocumento.trimmed().isEmpty())
        t.NumeroDocumento = t.NossoNumero();
}

void TVIRuBancoSulcredi::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorRecebido = l.amount(78, 15);
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
    if (const QDate d = l.date(138, 8); d.isValid())
        t.DataOcorrencia = d;
    if (const QDate d = l.date(146, 8); d.isValid())
        t.DataCredito = d;
}

QStringList TVIRuBancoSulcredi::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header de arquivo", 240, bancosulcredi::kHeaderArquivo)
        + layoutProblems("header de lote", 240, bancosulcredi::kHeaderLote)
        + layoutProblems("segmento P", 240, bancosulcredi::kInicioP, bancosulcredi::kSegmentoP)
        + layoutProblems("segmento Q", 240, bancosulcredi::kInicioQ, bancosulcredi::kSegmentoQ)
        + layoutProblems("segmento R", 240, bancosulcredi::kInicioR, bancosulcredi::kSegmentoR)
        + layoutProblems("trailer de lote", 240, bancosulcredi::kTraillerLote)
        + layoutProblems("trailer de arquivo", 240, bancosulcredi::kTraillerArquivo);
}
