#include "finance/boleto/virubancobanestes.h"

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

TVIRuBancoBanestes::TVIRuBancoBanestes(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 3;
    fpNome = QStringLiteral("Banestes");
    fpNumero = 21;
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 11;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 40;
    fpCodigosMoraAceitos = QStringLiteral("01239");
}

// Neither the agency digit nor the account digit is required.
bool TVIRuBancoBanestes::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV && campo != TVIRuCampoObrigatorio::ContaDV
        && TVIRuBancoClass::CampoObrigatorio(campo);
}

// Two modulo 11 digits with weights 2 to 13: the second over the number and the first.
QString TVIRuBancoBanestes::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const auto digito = [](const QString& documento) {
        const int resto = CalcDigito::SomaModulo11(documento, 2, 13);
        return QString::number(resto <= 1 ? 0 : 11 - resto);
    };
    const QString n = SomenteNumeros(titulo.NossoNumero());
    const QString d1 = digito(n);
    return d1 + digito(n + d1);
}

QString TVIRuBancoBanestes::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.NossoNumero() + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoBanestes::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    return cedente().Agencia() + QLatin1Char('/') + cedente().Conta();
}

// The key is weighed as exactly 23 digits: a shorter account, a longer modality or a number
// with letters would give a key the bank cannot read, so it is refused.
QString TVIRuBancoBanestes::CalcularCampoASBACE(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString modalidade = c.Modalidade.isEmpty() ? QStringLiteral("4") : c.Modalidade;
    const QString base = titulo.NossoNumero().left(8) + c.Conta().trimmed().left(11) + modalidade + ZeroFill(fpNumero, 3);
    if (base.size() != 23 || !SoDigitos(base))
        throw EVIRuBoleto(QStringLiteral("Nosso número (8), conta (11) e modalidade (1) devem formar 23 dígitos para o Banestes: %1")
                              .arg(base));
    return base + ChaveASBACE::Digitos(base);
}

QString TVIRuBancoBanestes::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return CalcularCampoASBACE(titulo);
}

QString TVIRuBancoBanestes::MontarCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString barras = TVIRuBancoClass::MontarCodigoBarras(titulo);
    fASBACE = barras.right(25);
    return barras;
}

QString TVIRuBancoBanestes::ASBACE() const
{
    QString texto;
    for (int i = 0; i < 6; ++i)
        texto += fASBACE.mid(4 * i, 4) + QLatin1Char(' ');
    return texto + fASBACE.mid(24, 1);
}

QString TVIRuBancoBanestes::conta11() const
{
    const TVIRuCedente& c = cedente();
    const QString conta = SomenteNumeros(c.Conta().trimmed().mid(1) + c.ContaDigito.trimmed());
    if (conta.size() > 11)
        throw EVIRuBoleto(QStringLiteral("Conta e dígito devem ter até 11 dígitos para o Banestes: %1").arg(conta));
    return conta;
}

// ---------------------------------------------------------------------------------------------
// Remittance commands

namespace bancobanestes {
namespace {

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

struct Comando {
    T tipo;
    const char* c240;
    const char* c400;
};

constexpr Comando kComandos[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaConcederDesconto, "07", "12"},
    {T::toRemessaCancelarDesconto, "08", "13"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "20"},
    {T::toRemessaCancelarInstrucaoProtesto, "11", "18"},
    {T::toRemessaAlterarJurosMora, "12", "17"},
    {T::toRemessaNaoCobrarJurosMora, "13", "11"},
    {T::toRemessaAlterarMulta, "14", "15"},
    {T::toRemessaDispensarMulta, "15", "16"},
    {T::toRemessaAlterarDesconto, "16", "14"},
    {T::toRemessaAlterarValorAbatimento, "18", "19"},
    {T::toRemessaAlterarNumeroTituloBeneficiario, "21", "01"},
    {T::toRemessaAlterarDadosPagador, "23", "23"},
    {T::toRemessaAlterarDadosSacadorAvalista, "24", "24"},
    {T::toRemessaRecusaAlegacaoPagador, "30", "01"},
    {T::toRemessaAlterarOutrosDados, "31", "01"},
    {T::toRemessaAlterarDadosRateioCredito, "33", "01"},
    {T::toRemessaPedidoCancelamentoDadosRateioCredito, "34", "01"},
    {T::toRemessaPedidoDesagendamentoDebietoAutom, "35", "01"},
    {T::toRemessaAlterarUsoEmpresa, "01", "07"},
    {T::toRemessaAlterarSeuNumero, "01", "08"},
    {T::toRemessaNaoProtestar, "01", "10"},
};

}  // namespace
}  // namespace bancobanestes

QString TVIRuBancoBanestes::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    const bool c240 = layout() == TVIRuLayoutRemessa::c240;
    for (const bancobanestes::Comando& c : bancobanestes::kComandos) {
        if (c.tipo == tipo)
            return QLatin1String(c240 ? c.c240 : c.c400);
    }
    return QStringLiteral("01");
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance: one batch; every title is segments P, Q, R and S numbered by the title's
// place in the list, and the trailer's counts come from the titles, so nothing is carried
// between calls.

namespace bancobanestes {
namespace {

const QString kFimDeLinha = QStringLiteral("\r\n");

struct Arquivo240Ctx {
    const TVIRuCedente* cedente;
    int numeroRemessa, versaoArquivo, versaoLote;
    QDateTime agora;
};
using A2 = Arquivo240Ctx;

void inscricao(const A2& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pJuridica ? u"2" : u"1"); }
void conta12(const A2& c, FieldSink& s) { s.digits(c.cedente->Conta()); }

constexpr Field<A2> kHeaderArquivo240[] = {
    Cnab::lit<A2>(1, 17, "02100000"),
    {18, 1, Pic::A, inscricao},
    {19, 14, Pic::N, [](const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    Cnab::blanks<A2>(33, 20),
    Cnab::lit<A2>(53, 6, "00000"),
    {59, 12, Pic::N, conta12},
    Cnab::lit<A2>(71, 2, "00"),
    {73, 30, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<A2>(103, 40, "BANESTES"),
    Cnab::lit<A2>(143, 1, "1"),
    {144, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {164, 3, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.versaoArquivo); }},
    Cnab::lit<A2>(167, 74, "00000REMESSA"),
};

constexpr Field<A2> kHeaderLote240[] = {
    Cnab::lit<A2>(1, 13, "02100011R01"),
    {14, 3, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.versaoLote); }},
    Cnab::blanks<A2>(17, 1),
    {18, 1, Pic::A, inscricao},
    {19, 15, Pic::N, [](const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    Cnab::blanks<A2>(34, 20),
    Cnab::lit<A2>(54, 6, "00000"),
    {60, 12, Pic::N, conta12},
    Cnab::lit<A2>(72, 2, "0"),
    {74, 30, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::blanks<A2>(104, 80),
    {184, 8, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<A2>(200, 41, "00000000"),
};

struct Segmento240Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString movimento, nossoNumero, carteira, tipoDesconto, tipoDesconto2;
    int registro = 0;
};
using S2 = Segmento240Ctx;

template <char Letra>
constexpr std::array<Field<S2>, 4> inicioSegmento()
{
    constexpr const char* kLetras[] = {"P", "Q", "R", "S"};
    constexpr int i = Letra == 'P' ? 0 : Letra == 'Q' ? 1 : Letra == 'R' ? 2 : 3;
    return {{
        Cnab::lit<S2>(1, 8, "02100013"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 2, kLetras[i]),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicioSegmento<'P'>();
constexpr auto kInicioQ = inicioSegmento<'Q'>();
constexpr auto kInicioR = inicioSegmento<'R'>();
constexpr auto kInicioS = inicioSegmento<'S'>();

QString especie240(const QString& especie)
{
    static constexpr const char* kEspecies[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                                "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                                "RC",  "FAT", "ND",  "AP", "ME",  "PC", "NF", "DD"};
    for (int i = 0; i < int(std::size(kEspecies)); ++i) {
        if (especie == QLatin1String(kEspecies[i]))
            return ZeroFill(i + 1, 2);
    }
    return QStringLiteral("99");
}

bool semDesconto(TVIRuTipoDesconto t)
{
    return t == TVIRuTipoDesconto::tdNaoConcederDesconto || t == TVIRuTipoDesconto::tdCancelamentoDesconto;
}
bool baixaDepois(const TVIRuTitulo& t) { return t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento(); }
QString linhaMensagem(const TVIRuTitulo& t, int k) { return t.Mensagem.value(k).left(40); }

constexpr Field<S2> kSegmentoP[] = {
    Cnab::lit<S2>(18, 5, "00000"),
    Cnab::blanks<S2>(23, 1),
    {24, 12, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.cedente->Conta()); }},
    Cnab::lit<S2>(36, 2, "0"),
    {38, 10, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::blanks<S2>(48, 10),
    {58, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.carteira); }},
    Cnab::lit<S2>(59, 2, "1"),
    {61, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuResponEmissao r = c.cedente->ResponEmissao;
         s.text(r == TVIRuResponEmissao::tbCliEmite ? u"2" : r == TVIRuResponEmissao::tbBancoEmite ? u"1" : u"4");
     }},
    {62, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->CarteiraEnvio == TVIRuCarteiraEnvio::tceCedente ? u"2" : u"1"); }},
    {63, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 6, "000000"),
    {107, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(especie240(c.titulo->EspecieDoc)); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(QStringView(c.titulo->CodigoMora()).left(1)); }},
    {119, 8, Pic::A, [](const S2& c, FieldSink& s) {
         s.date(c.titulo->CodigoMora() == u"3" ? QDate() : c.titulo->DataMoraJuros);
     }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.tipoDesconto); }},
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) {
         s.date(semDesconto(c.titulo->TipoDesconto) ? QDate() : c.titulo->DataDesconto);
     }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 1, Pic::A, [](const S2& c, FieldSink& s) {
         switch (c.titulo->CodigoNegativacao) {
         case TVIRuCodigoNegativacao::cnProtestarCorrido: s.text(u"1"); break;
         case TVIRuCodigoNegativacao::cnProtestarUteis: s.text(u"2"); break;
         case TVIRuCodigoNegativacao::cnNaoProtestar: s.text(u"3"); break;
         case TVIRuCodigoNegativacao::cnCancelamento: s.text(u"9"); break;
         default: s.text(u"0"); break;
         }
     }},
    {222, 2, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.titulo->DiasDeProtesto()); }},
    {224, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(baixaDepois(*c.titulo) ? u"1" : u"2"); }},
    {225, 3, Pic::N, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(baixaDepois(t) ? t.Vencimento().daysTo(t.DataBaixa) : 0);
     }},
    Cnab::lit<S2>(228, 13, "090000000000"),
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1"); }},
    {19, 15, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Logradouro); }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 8, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.SacadoAvalista.Pessoa;
         s.text(p == TVIRuPessoa::pFisica ? u"1" : p == TVIRuPessoa::pJuridica ? u"2" : u"0");
     }},
    {155, 15, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::lit<S2>(210, 3, "000"),
    Cnab::blanks<S2>(213, 6),
    Cnab::lit<S2>(219, 22, "0000"),
};

constexpr Field<S2> kSegmentoR[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.tipoDesconto2); }},
    {19, 8, Pic::A, [](const S2& c, FieldSink& s) {
         s.date(semDesconto(c.titulo->TipoDesconto2) ? QDate() : c.titulo->DataDesconto2);
     }},
    {27, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto2); }},
    Cnab::zeros<S2>(42, 24),
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->CodigoMulta == TVIRuCodigoMulta::cmValorFixo ? u"1" : u"2"); }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataMulta); }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<S2>(90, 10),
    {100, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(linhaMensagem(*c.titulo, 0)); }},
    {140, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(linhaMensagem(*c.titulo, 1)); }},
    Cnab::blanks<S2>(180, 20),
    Cnab::zeros<S2>(200, 16),
    Cnab::blanks<S2>(216, 1),
    Cnab::zeros<S2>(217, 15),
    Cnab::blanks<S2>(232, 9),
};

constexpr Field<S2> kSegmentoS[] = {
    Cnab::lit<S2>(18, 1, "3"),
    {19, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(linhaMensagem(*c.titulo, 0)); }},
    {59, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(linhaMensagem(*c.titulo, 1)); }},
    {99, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(linhaMensagem(*c.titulo, 2)); }},
    {139, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(linhaMensagem(*c.titulo, 3)); }},
    {179, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(linhaMensagem(*c.titulo, 4)); }},
    Cnab::blanks<S2>(219, 22),
};

struct Trailer240Ctx {
    int registros = 0;
    int simples = 0, caucionada = 0, desconto = 0;
    Currency totalSimples, totalCaucionada, totalDesconto;
};
using T2 = Trailer240Ctx;

constexpr Field<T2> kTrailerLote240[] = {
    Cnab::lit<T2>(1, 17, "02100015"),
    {18, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.registros + 2); }},
    {24, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.simples); }},
    {30, 17, Pic::N, [](const T2& c, FieldSink& s) { s.cents(c.totalSimples); }},
    Cnab::zeros<T2>(47, 29),
    {76, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.caucionada); }},
    {82, 17, Pic::N, [](const T2& c, FieldSink& s) { s.cents(c.totalCaucionada); }},
    Cnab::zeros<T2>(99, 3),
    {102, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.desconto); }},
    {108, 17, Pic::N, [](const T2& c, FieldSink& s) { s.cents(c.totalDesconto); }},
    Cnab::zeros<T2>(125, 3),
    Cnab::blanks<T2>(128, 113),
};

constexpr Field<T2> kTrailerArquivo240[] = {
    Cnab::lit<T2>(1, 17, "02199999"),
    Cnab::lit<T2>(18, 223, "000000000000000000"),
};

bool caucionada(const QString& carteira)
{
    return carteira == u"13" || LerInteiro(carteira.trimmed()).value_or(-1) == 3;
}

}  // namespace
}  // namespace bancobanestes

QString TVIRuBancoBanestes::GerarRegistroHeader240(int numeroRemessa)
{
    const bancobanestes::A2 ctx{&cedente(), numeroRemessa, fpLayoutVersaoArquivo, fpLayoutVersaoLote,
                                QDateTime::currentDateTime()};
    return Cnab::fillLayers(ctx, 240, bancobanestes::kHeaderArquivo240) + bancobanestes::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancobanestes::kHeaderLote240);
}

QString TVIRuBancoBanestes::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const auto& lista = boleto().ListadeBoletos();
    const auto pos = std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.get() == &titulo; });
    if (pos == lista.end())
        throw EVIRuBoleto(QStringLiteral("Título fora da lista de boletos não pode ser gravado na remessa"));
    if (SomenteNumeros(cedente().Conta()).size() > 12)
        throw EVIRuBoleto(QStringLiteral("Conta deve ter até 12 dígitos para o Banestes: %1").arg(cedente().Conta()));
    bancobanestes::S2 ctx{&titulo, &cedente()};
    ctx.movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    ctx.nossoNumero = SomenteNumeros(titulo.NossoNumero()) + CalcularDigitoVerificador(titulo);
    const int carteira = int(LerInteiro(titulo.Carteira().trimmed()).value_or(-1));
    const QString codigo = carteira == 1 || carteira == 11 ? QStringLiteral("1") : carteira == 13 ? QStringLiteral("3") : titulo.Carteira();
    ctx.carteira = codigo.isEmpty() ? QStringLiteral(" ") : codigo.left(1);
    ctx.tipoDesconto = TipoDescontoToString(titulo.TipoDesconto);
    ctx.tipoDesconto2 = TipoDescontoToString(titulo.TipoDesconto2);
    const int primeiro = int(pos - lista.begin()) * 4;
    QStringList segmentos;
    auto segmento = [&](const auto& inicio, const auto& tabela) {
        ctx.registro = primeiro + int(segmentos.size()) + 1;
        segmentos.append(Cnab::fillLayers(ctx, 240, inicio, tabela));
    };
    segmento(bancobanestes::kInicioP, bancobanestes::kSegmentoP);
    segmento(bancobanestes::kInicioQ, bancobanestes::kSegmentoQ);
    segmento(bancobanestes::kInicioR, bancobanestes::kSegmentoR);
    segmento(bancobanestes::kInicioS, bancobanestes::kSegmentoS);
    return segmentos.join(bancobanestes::kFimDeLinha);
}

// Counts and totals come from the titles of the remittance.
QString TVIRuBancoBanestes::GerarRegistroTrailler240(const QStringList&)
{
    bancobanestes::T2 ctx;
    for (const auto& t : boleto().ListadeBoletos()) {
        ctx.registros += 4;
        if (t->Carteira() == u"01") {
            ++ctx.desconto;
            ctx.totalDesconto += t->ValorDocumento();
        } else if (bancobanestes::caucionada(t->Carteira())) {
            ++ctx.caucionada;
            ctx.totalCaucionada += t->ValorDocumento();
        } else {
            ++ctx.simples;
            ctx.totalSimples += t->ValorDocumento();
        }
    }
    return Cnab::fillLayers(ctx, 240, bancobanestes::kTrailerLote240) + bancobanestes::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancobanestes::kTrailerArquivo240);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancobanestes {
namespace {

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QString conta;
    QDate hoje;
};
using H4 = Header400Ctx;

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 26, "01REMESSA01COBRANCA"),
    {27, 11, Pic::N, [](const H4& c, FieldSink& s) { s.text(c.conta); }},
    Cnab::blanks<H4>(38, 9),
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H4>(77, 18, "021BANESTES"),
    {95, 6, Pic::A, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H4>(101, 294),
    Cnab::lit<H4>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString conta, nossoNumero, movimento, instrucoes;
    int sequencia = 0;
};
using D4 = Detalhe400Ctx;

bool clienteEmite(TVIRuResponEmissao r)
{
    return r == TVIRuResponEmissao::tbCliEmite || r == TVIRuResponEmissao::tbBancoNaoReemite;
}

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 1, "1"),
    {2, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"01" : u"02"); }},
    {4, 14, Pic::F, [](const D4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 11, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.conta); }},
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
    {108, 1, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(QString::number(LerInteiro(c.titulo->Carteira().trimmed()).value_or(0)).left(1));
     }},
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.movimento); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    Cnab::lit<D4>(127, 3, "000"),
    {130, 10, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 3, "021"),
    {143, 7, Pic::A, [](const D4& c, FieldSink& s) { s.text(clienteEmite(c.cedente->ResponEmissao) ? u"0050101" : u"0000021"); }},
    {150, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->CodigoMoraJuros == TVIRuCodigoJuros::cjValorDia ? u"0" : u"1"); }},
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
    {352, 40, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(c.titulo->Mensagem.join(QString()).isEmpty() ? QString() : c.titulo->Mensagem.value(0));
     }},
    Cnab::lit<D4>(392, 3, "000"),
    {395, 6, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.sequencia); }},
};

}  // namespace
}  // namespace bancobanestes

void TVIRuBancoBanestes::GerarRegistroHeader400(int, QStringList& remessa)
{
    const bancobanestes::H4 ctx{&cedente(), conta11(), QDate::currentDate()};
    QString linha = Cnab::fillLayers(ctx, 400, bancobanestes::kHeader400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoBanestes::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancobanestes::D4 ctx{&titulo, &cedente()};
    ctx.conta = conta11();
    ctx.nossoNumero = titulo.NossoNumero().left(8) + CalcularDigitoVerificador(titulo);
    ctx.movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const QDate protesto = titulo.DataProtesto();
    if (protesto.isValid() && protesto > titulo.Vencimento()) {
        const qint64 dias = titulo.Vencimento().daysTo(protesto);
        if (dias > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto acima de 99 dias para o Banestes: %1").arg(dias));
        ctx.instrucoes = QStringLiteral("P6") + ZeroFill(dias, 2);
    } else {
        const QString i1 = titulo.Instrucao1.trimmed();
        const QString i2 = titulo.Instrucao2.trimmed();
        if (i1.size() > 2 || i2.size() > 2)
            throw EVIRuBoleto(QStringLiteral("Instruções devem ter até 2 caracteres para o Banestes: %1 %2").arg(i1, i2));
        ctx.instrucoes = PadLeft(i1, 2, QLatin1Char('0')) + PadLeft(i2, 2, QLatin1Char('0'));
    }
    ctx.sequencia = int(remessa.size()) + 1;
    QString linha = Cnab::fillLayers(ctx, 400, bancobanestes::kDetalhe400);
    UpperAscii(linha);
    remessa.append(linha);
}

QStringList TVIRuBancoBanestes::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 400", 400, bancobanestes::kHeader400);
    p += Cnab::layoutProblems("detalhe 400", 400, bancobanestes::kDetalhe400);
    p += Cnab::layoutProblems("header de arquivo 240", 240, bancobanestes::kHeaderArquivo240);
    p += Cnab::layoutProblems("header de lote 240", 240, bancobanestes::kHeaderLote240);
    p += Cnab::layoutProblems("segmento P", 240, bancobanestes::kInicioP, bancobanestes::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancobanestes::kInicioQ, bancobanestes::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancobanestes::kInicioR, bancobanestes::kSegmentoR);
    p += Cnab::layoutProblems("segmento S", 240, bancobanestes::kInicioS, bancobanestes::kSegmentoS);
    p += Cnab::layoutProblems("trailer de lote 240", 240, bancobanestes::kTrailerLote240);
    p += Cnab::layoutProblems("trailer de arquivo 240", 240, bancobanestes::kTrailerArquivo240);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Returns

void TVIRuBancoBanestes::LerCabecalhoRetorno240(const Cnab::LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    if (header.numberOr(1, 3, -1) != fpNumero)
        throw EVIRuBoleto(b.NomeArqRetorno + QStringLiteral(" não é um arquivo do ") + fpNome);
    header.requireLength(240);
    const Cnab::LineReader lote(fpLoteRetorno240, 2);
    lote.requireLength(240);
    if (lote.at(9) != QLatin1Char('T'))
        throw EVIRuBoleto(b.NomeArqRetorno + QStringLiteral(" não é um arquivo de retorno."));
    const qint64 conta = header.number(59, 12);
    const bool fisica = header.at(18) == QLatin1Char('1');
    const QDate dataArquivo = header.date(144, 8);
    if (b.LeCedenteRetorno) {
        c.setConta(QString::number(conta));
        c.Nome = header.text(73, 30);
        c.setTipoInscricao(fisica ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
        try {
            c.setCNPJCPF(fisica ? header.text(22, 11) : header.text(19, 14));
        } catch (const EVIRuBoleto&) {
            // a number the beneficiary refuses keeps the previous one
        }
    } else {
        if (header.number(19, 14) != LerInteiro(SomenteNumeros(c.CNPJCPF())).value_or(-1))
            throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido."));
        if (conta != LerInteiro(SomenteNumeros(c.Conta())).value_or(-1))
            throw EVIRuBoleto(QStringLiteral("Conta do arquivo inválida."));
    }
    b.DataArquivo = dataArquivo;
}

void TVIRuBancoBanestes::LerSegmentoTRetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
    l.number(38, 8);   // a number with letters is refused, not read as another
    t.setNossoNumero(l.text(38, 8));
    t.setCarteira(l.text(58, 1));
    t.NumeroDocumento = l.text(59, 15);
    t.SeuNumero = l.text(106, 25);
    if (const QDate v = l.date(74, 8); v.isValid())
        t.setVencimento(v);
    t.setValorDocumento(l.amount(82, 15));
    t.ValorDespesaCobranca = l.amount(199, 15);
    switch (l.at(133).unicode()) {
    case u'1': t.Sacado.Pessoa = TVIRuPessoa::pFisica; t.Sacado.CNPJCPF = l.text(138, 11); break;
    case u'2': t.Sacado.Pessoa = TVIRuPessoa::pJuridica; t.Sacado.CNPJCPF = l.text(135, 14); break;
    default: t.Sacado.Pessoa = TVIRuPessoa::pOutras; t.Sacado.CNPJCPF = l.trimmed(134, 15); break;
    }
    t.Sacado.NomeSacado = l.text(149, 40);
    for (int pos = 214; pos <= 220; pos += 2) {
        if (l.trimmed(pos, 2).isEmpty())
            continue;
        t.MotivoRejeicaoComando.append(l.text(pos, 2));
        t.DescricaoMotivoRejeicaoComando.append(
            fpVIRuBanco->CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(pos, 2))));
    }
    static constexpr const char* kEspecies[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                                "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                                "RC",  "FAT", "ND",  "AP", "ME",  "PC", "NF", "DD"};
    const qint64 especie = l.number(222, 2);
    t.EspecieDoc = especie >= 1 && especie <= 24 ? QLatin1String(kEspecies[especie - 1])
        : especie == 32                           ? QStringLiteral("BDP")
                                                  : QString();
}

void TVIRuBancoBanestes::LerSegmentoURetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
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
    if (const QDate d = l.date(138, 8); d.isValid())
        t.DataOcorrencia = d;
}

void TVIRuBancoBanestes::LerCabecalhoRetorno400(const QStringList& retorno)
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
        if (conta != UltimosCaracteres(SomenteNumeros(c.Conta()), int(conta.size())))
            throw EVIRuBoleto(QStringLiteral("Agencia\\Conta do arquivo inválido"));
    }
    b.DataArquivo = dataArquivo;
    // The file names the beneficiary only when the user asked for it to be read.
    if (!b.LeCedenteRetorno)
        return;
    c.setTipoInscricao(tipo == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    c.Nome = nome;
    try {
        c.setCNPJCPF(cnpjcpf);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.setConta(conta);
}

void TVIRuBancoBanestes::LerDetalheRetorno400(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.text(117, 10);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    for (int pos = 319; pos <= 327; pos += 2) {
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
    t.ValorPago = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorRecebido = t.ValorPago - t.ValorDespesaCobranca;
    l.number(63, 8);   // a number with letters is refused, not read as another
    t.setNossoNumero(l.text(63, 8));
    t.setCarteira(l.text(108, 1));
    if (const QDate d = l.date(111, 6); d.isValid()) {
        t.DataCredito = d;
        t.DataBaixa = d;
    }
    t.CodigoLiquidacao = l.text(83, 2);
}

// ---------------------------------------------------------------------------------------------
// Code tables: the occurrences and three motive lists are shared with Banese.

namespace bancobanestes {
namespace {

constexpr Cnab::Code<int, const char16_t*> kMotivosOutras[] = {
    {1, u"REMESSA EM DUPLICIDADE"},
    {2, u"ERRO NA SEQUÊNCIA DO REGISTRO"},
    {3, u"CÓDIGO DO BANCO INVÁLIDO"},
    {4, u"CEDENTE NÃO CADASTRADO"},
    {5, u"REGISTRO NÃO É HEADER"},
    {6, u"ARQUIVO NAO É REMESSA"},
    {7, u"SERVIÇO NÃO É COBRANCA"},
    {8, u"CONTA CORRENTE DIFERENTE DO REGISTRO HEADER"},
    {9, u"CÓDIGO DE OCORRÊNCIA INVÁLIDO"},
    {10, u"ERRO NA SEQUÊNCIA DO LOTE"},
    {11, u"NÚMERO DO LOTE DO REGISTRO DETALHES DIFERE DO REGISTRO DE HEADER"},
    {12, u"FALTA REGISTRO DE TRAILLER DO ARQUIVO"},
    {13, u"NÚMERO DO LOTE DO REGISTRO TRAILLER DIFERE DO REGISTRO DE HEADER"},
    {14, u"ERRO NA QUANTIDADE DE REGISTRO DO LOTE"},
    {15, u"NÚMERO DO LOTE DO REGISTRO TRAILLER INVÁLIDO"},
    {16, u"ERRO NA QUANTIDADE DE LOTES DO ARQUIVO"},
    {17, u"CÓDIGO DO SEGMENTO FORA DE ORDEM"},
    {18, u"CÓDIGO DO REGISTRO FORA DE ORDEM"},
    {19, u"CÓDIGO DO REGISTRO INVÁLIDO"},
    {99, u"OUTROS MOTIVOS"},
};

}  // namespace
}  // namespace bancobanestes

TVIRuTipoOcorrencia TVIRuBancoBanestes::CodOcorrenciaToTipo(int codigo)
{
    for (const auto& o : TabelasBaneseBanestes::Ocorrencias()) {
        if (o.codigo == codigo)
            return o.tipo;
    }
    return bancobanestes::T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoBanestes::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const auto& o : TabelasBaneseBanestes::Ocorrencias()) {
        if (o.tipo == tipo)
            return ZeroFill(o.codigo, 2);
    }
    return QStringLiteral("02");
}

QString TVIRuBancoBanestes::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    for (const auto& o : TabelasBaneseBanestes::Ocorrencias()) {
        if (o.codigo == codigo)
            return QString::fromUtf16(o.descricao);
    }
    return {};
}

QString TVIRuBancoBanestes::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    using namespace TabelasBaneseBanestes;
    const QString outros = QString::number(motivo).rightJustified(2, QLatin1Char('0')).left(2) + QStringLiteral(" - Outros Motivos");
    switch (tipo) {
        case bancobanestes::T::toRetornoRegistroConfirmado:
        case bancobanestes::T::toRetornoRegistroRecusado:
        case bancobanestes::T::toRetornoInstrucaoRejeitada:
        case bancobanestes::T::toRetornoAlteracaoDadosRejeitados:
            return MotivoRejeicao(motivo).value_or(outros);
        case bancobanestes::T::toRetornoBaixado:
        case bancobanestes::T::toRetornoLiquidado:
        case bancobanestes::T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return MotivoLiquidacaoBaixa(motivo).value_or(outros);
        case bancobanestes::T::toRetornoDebitoTarifas:
        case bancobanestes::T::toRetornoTarifaOcorrencias:
            return MotivoTarifa(motivo).value_or(outros);
        case bancobanestes::T::toRetornoOutrasOcorrencias:
            return Cnab::lookup(bancobanestes::kMotivosOutras, motivo).value_or(QString());
        default:
            return {};
    }
}
