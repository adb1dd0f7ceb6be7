#include "finance/boleto/virubancoindustrialbrasil.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancofibra.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoIndustrialBrasil::TVIRuBancoIndustrialBrasil(TVIRuBanco& owner) : TVIRuBancoOriginal(owner)
{
    fpNome = QStringLiteral("BCO INDUSTRIAL");
    fpNumero = 604;
    fpDigito = 1;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
}

namespace bancoindustrialbrasil {
namespace {

struct Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString digito, codigoMulta, digitoCarteira, comando;
    qint64 multa;
    qint64 diasProtesto;
    int sequencia;
};

QString semAcentos(const QString& s) { return RemoveAcentos(s); }
bool temAvalista(const TVIRuTitulo& t) { return !t.Sacado.SacadoAvalista.CNPJCPF.trimmed().isEmpty(); }
const char* tipoAvalista(const TVIRuTitulo& t) { return t.Sacado.SacadoAvalista.Pessoa == TVIRuPessoa::pFisica ? "03" : "04"; }
void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }
QString endereco(const QString& l, const QString& n, const QString& c)
{
    return semAcentos(l) + QLatin1Char(' ') + n + QLatin1Char(' ') + c;
}

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 15, "COBRANCA"),
    {27, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "604"),
    Cnab::lit<Ctx>(80, 15, "BCO INDUSTRIAL"),
    {95, 6, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::blanks<Ctx>(101, 294),
    Cnab::lit<Ctx>(395, 6, "000001"),
};

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    {2, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         if (temAvalista(*c.titulo))
             return s.latin1(tipoAvalista(*c.titulo));
         s.latin1(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? "01" : "02");
     }},
    {4, 14, Pic::Z, [](const Ctx& c, FieldSink& s) {
         s.digits(temAvalista(*c.titulo) ? c.titulo->Sacado.SacadoAvalista.CNPJCPF : c.cedente->CNPJCPF());
     }},
    {18, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    {38, 25, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 10, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    {73, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.digito); }},
    Cnab::blanks<Ctx>(74, 16),
    {90, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.codigoMulta); }},
    {91, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.multa); }},
    {104, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.multa >= 1 ? "01" : "00"); }},
    Cnab::blanks<Ctx>(106, 2),
    {108, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.digitoCarteira); }},
    {109, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.comando); }},
    {111, 10, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<Ctx>(140, 3, "604"),
    Cnab::zeros<Ctx>(143, 4),
    Cnab::lit<Ctx>(147, 1, "0"),
    {148, 2, Pic::A, [](const Ctx& c, FieldSink& s) {
         static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
             {"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"}, {"RC", "05"}, {"AS", "08"}, {"DS", "12"}, {"CC", "31"}, {"OUT", "99"}};
         for (const auto& e : kEspecies) {
             if (c.titulo->EspecieDoc == QLatin1String(e.key))
                 return s.latin1(e.value);
         }
         s.text(c.titulo->EspecieDoc);
     }},
    {150, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? "A" : "N"); }},
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.diasProtesto < 1 ? "10" : "00"); }},
    Cnab::zeros<Ctx>(159, 2),
    {161, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDesconto); }},
    {180, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->Sacado.Pessoa == TVIRuPessoa::pFisica ? "01" : "02"); }},
    {221, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.NomeSacado)); }},
    Cnab::blanks<Ctx>(265, 10),
    {275, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(endereco(p.Logradouro, p.Numero, p.Complemento));
     }},
    {315, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.Bairro)); }},
    {327, 8, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.Cidade)); }},
    {350, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.UF)); }},
    {352, 30, Pic::B, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista.left(30)); }},
    Cnab::blanks<Ctx>(382, 10),
    {392, 2, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.diasProtesto >= 1 ? c.diasProtesto : 0); }},
    Cnab::lit<Ctx>(394, 1, "0"),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<Ctx> kAvalista400[] = {
    Cnab::lit<Ctx>(1, 1, "5"),
    Cnab::blanks<Ctx>(2, 120),
    {122, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(tipoAvalista(*c.titulo)); }},
    {124, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {138, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(endereco(a.Logradouro, a.Numero, a.Complemento));
     }},
    {178, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.SacadoAvalista.Bairro)); }},
    {190, 8, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CEP); }},
    {198, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.SacadoAvalista.Cidade)); }},
    {213, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(semAcentos(c.titulo->Sacado.SacadoAvalista.UF)); }},
    Cnab::blanks<Ctx>(215, 180),
    {395, 6, Pic::N, sequencia},
};

constexpr Cnab::Code<T, const char*> kComandos[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaProtestar, "09"}, {T::toRemessaNaoProtestar, "10"},
    {T::toRemessaSustarProtesto, "18"}, {T::toRemessaAlterarValorTitulo, "47"},
};

}  // namespace
}  // namespace bancoindustrialbrasil

QString TVIRuBancoIndustrialBrasil::CodigoCarteira(const QString& carteira)
{
    if (carteira == QLatin1String("D") || carteira == QLatin1String("4"))
        return QStringLiteral("110");
    if (carteira == QLatin1String("6"))
        return QStringLiteral("121");
    return carteira;
}

QString TVIRuBancoIndustrialBrasil::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString carteira = CodigoCarteira(titulo.Carteira());
    const QString livre = c.Agencia() + carteira + c.Operacao + titulo.NossoNumero() + CalcularDigitoVerificador(titulo);
    // Each part must fill its own places: a longer one would shift the nosso número.
    if (livre.size() != 25 || !SoDigitos(livre))
        throw EVIRuBoleto(QStringLiteral("Agência (4), carteira (3) e operação (7) do Industrial devem ser só dígitos: %1 %2 %3")
                              .arg(c.Agencia(), carteira, c.Operacao));
    return livre;
}

QString TVIRuBancoIndustrialBrasil::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    if (titulo.Carteira() != QLatin1String("121") && titulo.Carteira() != QLatin1String("110"))
        throw EVIRuBoleto(QStringLiteral("Carteira Inválida.\nUtilize \"121 ou 110\""));
    const TVIRuCedente& c = cedente();
    return c.Agencia() + c.AgenciaDigito + QLatin1Char('/') + titulo.Carteira() + QLatin1Char('/')
        + PadLeft(titulo.NossoNumero(), 10) + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoIndustrialBrasil::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + c.AgenciaDigito + QLatin1Char('/') + c.CodigoCedente;
}

// ---- remittance ----------------------------------------------------------------------------------

void TVIRuBancoIndustrialBrasil::GerarRegistroHeader400(int, QStringList& remessa)
{
    bancoindustrialbrasil::Ctx ctx{};
    ctx.cedente = &cedente();
    QString linha = Cnab::fill<bancoindustrialbrasil::Ctx>(bancoindustrialbrasil::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoIndustrialBrasil::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancoindustrialbrasil::Ctx ctx{};
    ctx.titulo = &titulo;
    ctx.cedente = &cedente();
    ctx.digito = CalcularDigitoVerificador(titulo);
    if (titulo.MultaValorFixo) {
        // A fixed fine is an amount: it goes in cents, whatever the title's value.
        ctx.codigoMulta = QStringLiteral("1");
        ctx.multa = EmCentavos(titulo.PercentualMulta);
    } else if (titulo.PercentualMulta > Currency()) {
        ctx.codigoMulta = QStringLiteral("2");
        ctx.multa = EscalaPar(titulo.PercentualMulta, 4);
    } else {
        ctx.codigoMulta = QStringLiteral("0");
    }
    switch (LerInteiro(titulo.Carteira()).value_or(0)) {
    case 4:
    case 110: ctx.digitoCarteira = QStringLiteral("4"); break;
    case 6:
    case 121: ctx.digitoCarteira = QStringLiteral("6"); break;
    default: ctx.digitoCarteira = QStringLiteral("0"); break;
    }
    ctx.comando =
        Cnab::lookup(bancoindustrialbrasil::kComandos, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01"));
    const QString especie = titulo.EspecieDoc;
    // A wider kind would be cut into another kind's code.
    if (especie.size() > 2 && especie != QLatin1String("CHQ") && especie != QLatin1String("OUT"))
        throw EVIRuBoleto(QStringLiteral("Espécie do documento não cabe em 2 posições do arquivo do Industrial: %1").arg(especie));
    ctx.diasProtesto = titulo.DiasDeProtesto();
    if (ctx.diasProtesto == 0 && titulo.DataProtesto().isValid() && titulo.Vencimento().isValid())
        ctx.diasProtesto = std::abs(titulo.Vencimento().daysTo(titulo.DataProtesto()));
    int seq = int(remessa.size()) + 1;
    ctx.sequencia = seq;
    QStringList registros{Cnab::fill<bancoindustrialbrasil::Ctx>(bancoindustrialbrasil::kDetalhe400, ctx, 400)};
    if (bancoindustrialbrasil::temAvalista(titulo)) {
        ctx.sequencia = ++seq;
        registros.append(Cnab::fill<bancoindustrialbrasil::Ctx>(bancoindustrialbrasil::kAvalista400, ctx, 400));
    }
    for (QString& r : registros)
        UpperAscii(r);
    const auto& lista = titulo.ListaDadosNFe;
    for (std::size_t i = 0; i < lista.size(); i += 3) {
        const TVIRuDadosNFe* nfes[3] = {};
        for (std::size_t k = 0; k < 3 && i + k < lista.size(); ++k)
            nfes[k] = lista[i + k].get();
        registros.append(TVIRuBancoFibra::RegistroNFe400(nfes, ++seq));
    }
    remessa += registros;
}

QStringList TVIRuBancoIndustrialBrasil::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancoindustrialbrasil::kHeader400);
    p += Cnab::layoutProblems("detalhe", 400, bancoindustrialbrasil::kDetalhe400);
    p += Cnab::layoutProblems("avalista", 400, bancoindustrialbrasil::kAvalista400);
    return p;
}

// ---- return ------------------------------------------------------------------------------------------

void TVIRuBancoIndustrialBrasil::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QDate data = header.date(95, 6);
    const QString codigo = primeiro.text(18, 20);
    if (b.LeCedenteRetorno) {
        c.Nome = header.trimmed(47, 30);
        c.setCNPJCPF(primeiro.trimmed(4, 14));
        c.CodigoCedente = codigo.trimmed();
    }
    if (c.CodigoCedente.trimmed() != codigo.trimmed())
        throw EVIRuBoleto(QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.").arg(codigo, c.CodigoCedente));
    b.DataArquivo = data;
    c.setTipoInscricao(primeiro.numberOr(2, 2, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoIndustrialBrasil::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.setCarteira(l.text(83, 3));
    t.setNossoNumero(l.text(63, 10));
    t.NumeroDocumento = l.text(117, 10);
    const T tipo = CodOcorrenciaToTipo(int(l.numberOr(109, 2, 0)));
    t.OcorrenciaOriginal.Tipo = tipo;
    if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada || tipo == T::toRetornoRegistroRecusado) {
        for (int pos = 378; pos <= 382; pos += 2) {
            const QString codigo = l.text(pos, 2);
            if (codigo == QLatin1String("00"))
                continue;
            t.MotivoRejeicaoComando.append(codigo);
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(tipo, codigo));
        }
    }
    t.DataOcorrencia = l.date(111, 6);
    static constexpr Cnab::Code<int, const char*> kEspecies[] = {
        {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OUT"}};
    if (const auto e = Cnab::lookup(kEspecies, int(l.numberOr(174, 2, 0))))
        t.EspecieDoc = *e;
    switch (l.number(108, 1)) {
    case 1: t.CaracTitulo = TVIRuCaracTitulo::tcSimples; break;
    case 2: t.CaracTitulo = TVIRuCaracTitulo::tcVinculada; break;
    case 3: t.CaracTitulo = TVIRuCaracTitulo::tcCaucionada; break;
    case 4: t.CaracTitulo = TVIRuCaracTitulo::tcDescontada; break;
    default: break;
    }
    if (const QDate d = l.date(147, 6); d.isValid())
        t.setVencimento(d);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    if (const QDate d = l.date(386, 6); d.isValid())
        t.DataCredito = d;
}
