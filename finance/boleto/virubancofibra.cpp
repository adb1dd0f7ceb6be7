#include "finance/boleto/virubancofibra.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoFibra::TVIRuBancoFibra(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("FIBRA");
    fpNumero = 224;
    fpDigito = 0;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 3;
    fpLayoutVersaoArquivo = 22;
    fpLayoutVersaoLote = 0;
    fpOrientacoesBanco.append(QStringLiteral("TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."));
}

namespace bancofibra {
namespace {

struct Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString tipoInscricao, nossoNumero, tipoMulta, letra, comando, especie, aceite, protesto, tipoSacado,
        tipoAvalista;
    qint64 diasMulta;
    const TVIRuDadosNFe* nfes[3];
    int sequencia;
};

void sequencia(const Ctx& c, FieldSink& s) { s.number(c.sequencia); }
QString endereco(const QString& l, const QString& n, const QString& c)
{
    return l + QLatin1Char(' ') + n + QLatin1Char(' ') + c;
}

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 15, "COBRANCA"),
    {27, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "224"),
    Cnab::lit<Ctx>(80, 15, "FIBRA"),
    {95, 6, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::blanks<Ctx>(101, 294),
    Cnab::lit<Ctx>(395, 6, "000001"),
};

constexpr Field<Ctx> kDetalhe400[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    {2, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.tipoInscricao); }},
    {4, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 20, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    {38, 25, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {63, 11, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::zeros<Ctx>(74, 13),
    Cnab::blanks<Ctx>(87, 3),
    {90, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.tipoMulta); }},
    {91, 13, Pic::N, [](const Ctx& c, FieldSink& s) {
         s.number(c.titulo->PercentualMulta > Currency() ? EscalaPar(c.titulo->PercentualMulta, 2) : 0);
     }},
    {104, 2, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.diasMulta); }},
    Cnab::blanks<Ctx>(106, 2),
    {108, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.letra.left(1)); }},
    {109, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.comando); }},
    {111, 10, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<Ctx>(140, 3, "224"),
    Cnab::zeros<Ctx>(143, 4),
    Cnab::lit<Ctx>(147, 1, "0"),
    {148, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.aceite); }},
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.protesto); }},
    {161, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const Ctx& c, FieldSink& s) {
         const QDate d = c.titulo->DataDesconto;
         s.date(d.isValid() && d >= QDate(2000, 1, 1) ? d : QDate());
     }},
    {180, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    Cnab::blanks<Ctx>(265, 10),
    {275, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(endereco(p.Logradouro, p.Numero, p.Complemento));
     }},
    {315, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::blanks<Ctx>(382, 10),
    {392, 2, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.titulo->DiasDeProtesto()); }},
    Cnab::lit<Ctx>(394, 1, "0"),
    {395, 6, Pic::N, sequencia},
};

template <int N>
void nfe(const Ctx& c, FieldSink& s)
{
    const TVIRuDadosNFe* n = c.nfes[N];
    QString slot = n ? PadRight(n->NumNFe, 15) : QString(15, QLatin1Char(' '));
    slot += n ? ZeroFill(EmCentavos(n->ValorNFe), 13) + FormataData(n->EmissaoNFe, u"ddmmyyyy").rightJustified(8, QLatin1Char('0'))
                    + PadLeft(n->ChaveNFe, 44)
              : QString(65, QLatin1Char('0'));
    s.text(slot);
}

constexpr Field<Ctx> kNFe400[] = {
    Cnab::lit<Ctx>(1, 1, "4"),
    {2, 80, Pic::A, nfe<0>},
    {82, 80, Pic::A, nfe<1>},
    {162, 80, Pic::A, nfe<2>},
    Cnab::blanks<Ctx>(242, 153),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<Ctx> kAvalista400[] = {
    Cnab::lit<Ctx>(1, 1, "5"),
    Cnab::blanks<Ctx>(2, 120),
    {122, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.tipoAvalista); }},
    {124, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {138, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(endereco(a.Logradouro, a.Numero, a.Complemento));
     }},
    {178, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Bairro); }},
    {190, 8, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CEP); }},
    {198, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Cidade); }},
    {213, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.UF); }},
    Cnab::blanks<Ctx>(215, 180),
    {395, 6, Pic::N, sequencia},
};

constexpr Cnab::Code<int, T> kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado}, {4, T::toRetornoAlteracaoDadosNovaEntrada},
    {5, T::toRetornoAlteracaoDadosBaixa}, {6, T::toRetornoLiquidado}, {7, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {8, T::toRetornoLiquidadoEmCartorio}, {9, T::toRetornoBaixaSimples}, {10, T::toRetornoBaixadoViaArquivo},
    {12, T::toRetornoAbatimentoConcedido}, {13, T::toRetornoAbatimentoCancelado}, {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoBaixaRejeitada}, {16, T::toRetornoInstrucaoRejeitada}, {17, T::toRetornoAlteracaoDadosRejeitados},
    {19, T::toRetornoRecebimentoInstrucaoProtestar}, {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoConfInstrucaoNaoProtestar}, {23, T::toRetornoEncaminhadoACartorio},
    {32, T::toRetornoBaixaPorProtesto}, {35, T::toRetornoAlegacaoDoSacado}, {36, T::toRetornoCustasEdital},
    {37, T::toRetornoCustasSustacaoJudicial}, {38, T::toRetornoSustadoJudicial},
    {65, T::toRetornoChequePendenteCompensacao}, {69, T::toRetornoChequeDevolvido}, {71, T::toRetornoEstornoProtesto},
    {72, T::toRetornoBaixaAutomatica}, {74, T::toRetornoConfirmacaoCancelamentoBaixaAutomatica},
    {75, T::toRetornoLiquidadoParcialmente}, {90, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {95, T::toRetornoAlteracaoUsoCedente}, {96, T::toRetornoTarifaExtratoPosicao}, {97, T::toRetornoCustasSustacao},
    {98, T::toRetornoTarifaInstrucao}, {99, T::toRetornoCustasProtesto},
};

constexpr Cnab::Code<int, const char16_t*> kDescricao[] = {
    {2, u"02-Entrada Confirmada"}, {3, u"03-Entrada Rejeitada"}, {5, u"05-Campo Livre Alterado"},
    {6, u"06-Liquidação Normal"}, {8, u"08-Liquidação em Cartório"}, {9, u"09-Baixa Automática"},
    {10, u"10-Baixa por ter sido liquidado"}, {12, u"12-Abatimento Concedido"}, {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"}, {15, u"15-Baixa Rejeitada"}, {16, u"16-Instrução Rejeitada"},
    {19, u"19-Confirma instrução de protesto"}, {20, u"20-Confirma instruão de sustação de protesto"},
    {22, u"22-Confirma recebimento de ordem de não protestar"}, {23, u"23-Protesto enviado a cartório"},
    {24, u"24-Confirma recebimento de ordem de não protestar"}, {28, u"28-Débito de Tarifas/Custas – Correspondentes"},
    {40, u"40-Tarifa de Entrada (debitada na Liquidação)"}, {43, u"43-Baixado por ter sido protestado"},
    {96, u"96-Tarifa Sobre Instruções - Mês Anterior"}, {97, u"97-Tarifa de Baixas - Mês Anterior"},
    {98, u"98-Tarifa de Entradas - Mês Anterior"}, {99, u"99-Custas de protesto - Mês Anterior"},
};

constexpr Cnab::Code<const char*, T> kRemessa[] = {
    {"02", T::toRemessaBaixar}, {"04", T::toRemessaConcederAbatimento}, {"06", T::toRemessaAlterarVencimento},
    {"09", T::toRemessaProtestar}, {"18", T::toRemessaCancelarInstrucaoProtestoBaixa},
};

}  // namespace
}  // namespace bancofibra

QString TVIRuBancoFibra::GetLocalPagamento()
{
    return QStringLiteral("Pagavel em toda rede bancaria");
}

QString TVIRuBancoFibra::ConverterDigitoFinal()
{
    return fpModulo.ModuloFinal == 1 ? QStringLiteral("P") : QString::number(fpModulo.DigitoFinal);
}

QString TVIRuBancoFibra::CodigoCarteira(const QString& carteira)
{
    if (carteira == QLatin1String("D"))
        return QStringLiteral("110");
    if (carteira == QLatin1String("6"))
        return QStringLiteral("121");
    return carteira;
}

QString TVIRuBancoFibra::LetraCarteira(const QString& carteira)
{
    switch (LerInteiro(carteira).value_or(-1)) {
    case 110: return QStringLiteral("D");
    case 121: return QStringLiteral("6");
    default: return carteira;
    }
}

QString TVIRuBancoFibra::DigitoNossoNumero(const TVIRuTitulo& titulo)
{
    return QString::number(CalcDigito::Modulo10(PadLeft(cedente().Agencia(), 4) + PadLeft(CodigoCarteira(titulo.Carteira()), 3)
                                                + PadLeft(titulo.NossoNumero(), 10)));
}

QString TVIRuBancoFibra::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString carteira = CodigoCarteira(titulo.Carteira());
    // Each part must fill its own places: a longer one would shift the nosso número.
    if (c.Agencia().size() > 4 || carteira.size() > 3 || c.Operacao.size() > 7)
        throw EVIRuBoleto(QStringLiteral("Agência (4), carteira (3) e operação (7) do Fibra não cabem no código de barras: %1 %2 %3")
                              .arg(c.Agencia(), carteira, c.Operacao));
    const QString livre = PadLeft(c.Agencia(), 4) + PadLeft(carteira, 3) + PadLeft(c.Operacao, 7)
        + PadLeft(titulo.NossoNumero(), 10) + DigitoNossoNumero(titulo);
    if (!SoDigitos(livre))
        throw EVIRuBoleto(QStringLiteral("Código de barras do Fibra só aceita dígitos: %1").arg(livre));
    return livre;
}

QString TVIRuBancoFibra::DefineEspecieDoc(const TVIRuTitulo& titulo)
{
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"CQ", "03"}, {"LC", "04"}, {"REC", "05"}, {"AS", "08"}, {"DS", "12"}, {"CC", "31"}, {"OUT", "99"}};
    const QString e = titulo.EspecieDoc.trimmed().toUpper();
    for (const auto& row : kEspecies) {
        if (e == QLatin1String(row.key))
            return QLatin1String(row.value);
    }
    return titulo.EspecieDoc;
}

int TVIRuBancoFibra::DefinePosicaoNossoNumeroRetorno()
{
    return layout() == TVIRuLayoutRemessa::c240 ? 38 : 63;
}

bool TVIRuBancoFibra::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV && campo != TVIRuCampoObrigatorio::ContaDV;
}

TVIRuTipoOcorrencia TVIRuBancoFibra::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancofibra::kRetorno, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

QString TVIRuBancoFibra::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const auto& row : bancofibra::kRetorno) {
        if (row.value == tipo)
            return ZeroFill(row.key, 2);
    }
    return {};
}

QString TVIRuBancoFibra::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancofibra::kDescricao, int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0)))
        .value_or(QString());
}

TVIRuTipoOcorrencia TVIRuBancoFibra::CodOcorrenciaToTipoRemessa(int codigo)
{
    for (const auto& row : bancofibra::kRemessa) {
        if (QLatin1String(row.key).toInt() == codigo)
            return row.value;
    }
    return T::toRemessaRegistrar;
}

QString TVIRuBancoFibra::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    for (const auto& row : bancofibra::kRemessa) {
        if (row.value == tipo)
            return QLatin1String(row.key);
    }
    return QStringLiteral("01");
}

QString TVIRuBancoFibra::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return CodigoCarteira(titulo.Carteira()) + QLatin1Char('/') + titulo.NossoNumero() + QLatin1Char('-')
        + DigitoNossoNumero(titulo);
}

QString TVIRuBancoFibra::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    return PadLeft(cedente().Agencia(), 4) + QLatin1Char('/') + PadLeft(cedente().Conta(), 9);
}

// ---- remittance ----------------------------------------------------------------------------------

void TVIRuBancoFibra::GerarRegistroHeader400(int, QStringList& remessa)
{
    bancofibra::Ctx ctx{};
    ctx.cedente = &cedente();
    QString linha = Cnab::fill<bancofibra::Ctx>(bancofibra::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

QString TVIRuBancoFibra::GerarRegistroHeader240(int)
{
    throw EVIRuBoleto(QStringLiteral("Não implementado CNAB240"));
}

void TVIRuBancoFibra::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancofibra::Ctx ctx{};
    ctx.titulo = &titulo;
    ctx.cedente = &cedente();
    ctx.tipoInscricao = DefineTipoInscricao();
    ctx.nossoNumero = PadLeft(titulo.NossoNumero(), 10) + DigitoNossoNumero(titulo);
    ctx.tipoMulta = titulo.PercentualMulta <= Currency() ? QStringLiteral("0")
        : titulo.MultaValorFixo ? QStringLiteral("2") : QStringLiteral("1");
    ctx.diasMulta = titulo.DataMulta.isValid() && titulo.DataMulta > titulo.Vencimento()
        ? titulo.Vencimento().daysTo(titulo.DataMulta) : 0;
    ctx.letra = LetraCarteira(titulo.Carteira());
    ctx.comando = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    ctx.especie = DefineEspecieDoc(titulo);
    // A wider kind would be cut into another kind's code.
    if (ctx.especie.size() > 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do documento não cabe em 2 posições do arquivo do Fibra: %1").arg(titulo.EspecieDoc));
    ctx.aceite = DefineAceite(titulo);
    ctx.protesto = DefineInstrucoesProtesto(titulo);
    ctx.tipoSacado = DefineTipoSacado(titulo);
    ctx.tipoAvalista = DefineTipoSacadoAvalista(titulo);
    int seq = int(remessa.size()) + 1;
    ctx.sequencia = seq;
    QStringList registros{Cnab::fill<bancofibra::Ctx>(bancofibra::kDetalhe400, ctx, 400)};
    const auto& lista = titulo.ListaDadosNFe;
    for (std::size_t i = 0; i < lista.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k)
            ctx.nfes[k] = i + k < lista.size() ? lista[i + k].get() : nullptr;
        registros.append(RegistroNFe400(ctx.nfes, ++seq));
    }
    if (!titulo.Sacado.SacadoAvalista.CNPJCPF.trimmed().isEmpty()) {
        ctx.sequencia = ++seq;
        registros.append(Cnab::fill<bancofibra::Ctx>(bancofibra::kAvalista400, ctx, 400));
    }
    // The bank reads plain letters: an accented name would reach it as another character.
    for (QString& r : registros) {
        r = RemoveAcentos(r);
        UpperAscii(r);
    }
    remessa += registros;
}

QString TVIRuBancoFibra::RegistroNFe400(const TVIRuDadosNFe* const (&nfes)[3], int sequencia)
{
    bancofibra::Ctx ctx{};
    std::copy(std::begin(nfes), std::end(nfes), std::begin(ctx.nfes));
    ctx.sequencia = sequencia;
    return Cnab::fill<bancofibra::Ctx>(bancofibra::kNFe400, ctx, 400);
}

QStringList TVIRuBancoFibra::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancofibra::kHeader400);
    p += Cnab::layoutProblems("detalhe", 400, bancofibra::kDetalhe400);
    p += Cnab::layoutProblems("nfe", 400, bancofibra::kNFe400);
    p += Cnab::layoutProblems("avalista", 400, bancofibra::kAvalista400);
    return p;
}

// ---- return ------------------------------------------------------------------------------------------

void TVIRuBancoFibra::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QString codigo = header.trimmed(27, 20);
    const QDate data = header.date(95, 6);
    if (!b.LeCedenteRetorno && codigo != c.CodigoCedente.trimmed())
        throw EVIRuBoleto(QStringLiteral("Convênio: %1 do arquivo não correspondem aos dados do Cedente!").arg(codigo));
    m_nomeCedenteRetorno = header.trimmed(47, 30);
    b.DataArquivo = data;
    c.setTipoInscricao(primeiro.numberOr(2, 2, 0) == 11 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoFibra::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    if (boleto().LeCedenteRetorno) {
        TVIRuCedente& c = cedente();
        c.Nome = m_nomeCedenteRetorno;
        t.setCarteira(l.text(83, 3));
        c.setAgencia(l.trimmed(18, 4));
        c.setConta(l.trimmed(22, 16));
    }
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.text(117, 10);
    t.EspecieDoc = l.text(174, 2);
    t.EspecieDoc = DefineEspecieDoc(t);
    const T tipo = CodOcorrenciaToTipo(int(l.numberOr(90, 2, 0)));
    t.OcorrenciaOriginal.Tipo = tipo;
    if (tipo == T::toRetornoRegistroRecusado)
        t.DescricaoMotivoRejeicaoComando.append(l.text(241, 140));
    t.setNossoNumero(l.text(63, 10));
    if (const QDate d = l.date(111, 6); d.isValid())
        t.DataOcorrencia = d;
    if (const QDate d = l.date(147, 6); d.isValid())
        t.setVencimento(d);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    // A refused entry carries its reasons over 241-380, where the others carry these amounts.
    if (tipo != T::toRetornoRegistroRecusado) {
        t.ValorDesconto = l.amount(241, 13);
        t.ValorMoraJuros = l.amount(267, 13);
        t.ValorRecebido = l.amount(254, 13);
        t.ValorPago = t.ValorRecebido;
    }
    if (const QDate d = l.date(386, 6); d.isValid())
        t.DataCredito = d;
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.Liquidacao.Banco = int(l.numberOr(166, 3, -1));
    t.Liquidacao.Agencia = l.text(169, 4);
    t.Liquidacao.Origem.clear();
}
