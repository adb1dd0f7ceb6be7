#include "finance/boleto/virubancopefisa.h"

#include "core/texts.h"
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

TVIRuBancoPefisa::TVIRuBancoPefisa(TVIRuBanco& owner) : TVIRuBancoC6(owner)
{
    fpNome = QStringLiteral("PEFISA");
    fpApelido = QStringLiteral("a Pefisa");
    fpNumero = 174;
    fpTamanhoConta = 12;
    fpCodigosMoraAceitos.clear();
}

namespace bancopefisa {
namespace {

const QDate kInicioDatas(2000, 1, 1);

bool dataValida(const QDate& d) { return d.isValid() && d >= kInicioDatas; }

struct Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QString tipoInscricao;
    QString digito;
    QString ocorrencia;
    QString especie;
    QString aceite;
    QString instrucoes;
    QString tipoSacado;
    Currency juros;
    qint64 multa;
    int sequencia;
};

QString juntar(const QString& a, const QString& b, const QString& c)
{
    return a + QLatin1Char(' ') + b + QLatin1Char(' ') + c;
}

const QString& documento(const TVIRuTitulo& t) { return t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento; }

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 8, "COBRANCA"),
    Cnab::blanks<Ctx>(20, 7),
    {27, 12, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    Cnab::blanks<Ctx>(39, 8),
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "174"),
    Cnab::blanks<Ctx>(80, 15),
    {95, 6, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::blanks<Ctx>(101, 286),
    {387, 8, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<Ctx>(395, 6, "000001"),
};

template <QDate TVIRuTitulo::*Data>
void dataOuZeros(const Ctx& c, FieldSink& s)
{
    s.date(dataValida(c.titulo->*Data) ? c.titulo->*Data : QDate());
}
template <QDate TVIRuTitulo::*Data>
void dataOuEspacos(const Ctx& c, FieldSink& s)
{
    if (dataValida(c.titulo->*Data))
        s.date(c.titulo->*Data);
}
template <Currency TVIRuTitulo::*Valor>
void valorOuEspacos(const Ctx& c, FieldSink& s)
{
    if (c.titulo->*Valor > Currency())
        s.cents(c.titulo->*Valor);
}
template <Currency TVIRuTitulo::*Valor, Currency TVIRuTitulo::*Percentual>
void limitePagamento(const Ctx& c, FieldSink& s)
{
    const Currency v = c.titulo->*Valor;
    if (v == Currency())
        return;
    s.cents(v > Currency() ? v : c.titulo->*Percentual);
}

constexpr Field<Ctx> kDetalhe[] = {
    Cnab::lit<Ctx>(1, 1, "1"),
    {2, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.tipoInscricao); }},
    {4, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoTransmissao); }},
    Cnab::blanks<Ctx>(30, 8),
    {38, 25, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.text(c.titulo->SeuNumero.isEmpty() ? c.titulo->NumeroDocumento : c.titulo->SeuNumero);
     }},
    {63, 12, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.text(QLatin1Char('0') + c.titulo->NossoNumero() + c.digito);
     }},
    Cnab::blanks<Ctx>(75, 32),
    {107, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    {109, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(documento(*c.titulo)); }},
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::blanks<Ctx>(140, 8),
    {148, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.aceite); }},
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.juros); }},
    {174, 6, Pic::N, dataOuZeros<&TVIRuTitulo::DataDesconto>},
    {180, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 6, Pic::N, dataOuZeros<&TVIRuTitulo::DataMulta>},
    Cnab::blanks<Ctx>(199, 7),
    {206, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(juntar(p.Logradouro, p.Numero, p.Complemento));
     }},
    {315, 12, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::A, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::blanks<Ctx>(352, 30),
    {382, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->PercentualMulta > Currency() ? "2" : "0"); }},
    {383, 2, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.multa); }},
    Cnab::blanks<Ctx>(385, 1),
    {386, 6, Pic::N, dataOuZeros<&TVIRuTitulo::DataMoraJuros>},
    {392, 2, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.titulo->DiasDeProtesto()); }},
    Cnab::blanks<Ctx>(394, 1),
    {395, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.sequencia); }},
    {401, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.tipoInscricao); }},
    {403, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {417, 40, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    {457, 40, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.text(juntar(c.cedente->Logradouro, c.cedente->NumeroRes, c.cedente->Complemento));
     }},
    {497, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Cidade); }},
    {512, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->UF); }},
    {514, 8, Pic::A, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CEP); }},
    {522, 120, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Email); }},
    {642, 6, Pic::N, dataOuEspacos<&TVIRuTitulo::DataDesconto2>},
    {648, 13, Pic::N, valorOuEspacos<&TVIRuTitulo::ValorDesconto2>},
    {661, 6, Pic::N, dataOuEspacos<&TVIRuTitulo::DataDesconto3>},
    {667, 13, Pic::N, valorOuEspacos<&TVIRuTitulo::ValorDesconto3>},
    {680, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(TVIRuBancoC6::TipoPagamentoToCodigo(c.titulo->TipoPagamento)); }},
    {681, 1, Pic::A, [](const Ctx& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         if (t.ValorMinPagamento != Currency() && t.ValorMaxPagamento != Currency())
             s.latin1(t.PercentualMinPagamento > Currency() ? "P" : "V");
     }},
    {682, 13, Pic::N, limitePagamento<&TVIRuTitulo::ValorMinPagamento, &TVIRuTitulo::PercentualMinPagamento>},
    {695, 13, Pic::N, limitePagamento<&TVIRuTitulo::ValorMaxPagamento, &TVIRuTitulo::PercentualMaxPagamento>},
    Cnab::blanks<Ctx>(708, 1),
    {709, 2, Pic::N, [](const Ctx& c, FieldSink& s) {
         if (c.titulo->QtdePagamentoParcial != 0)
             s.number(c.titulo->QtdePagamentoParcial);
     }},
};

struct MensagemCtx {
    const TVIRuTitulo* titulo;
    int registro;
};

template <int N>
void linhaMensagem(const MensagemCtx& c, FieldSink& s)
{
    s.text(c.titulo->Mensagem.value(N));
}

constexpr Field<MensagemCtx> kMensagem[] = {
    Cnab::lit<MensagemCtx>(1, 1, "2"),
    {2, 80, Pic::A, linhaMensagem<1>},
    {82, 80, Pic::A, linhaMensagem<2>},
    {162, 80, Pic::A, linhaMensagem<3>},
    {242, 80, Pic::A, linhaMensagem<4>},
    Cnab::blanks<MensagemCtx>(322, 44),
    {366, 10, Pic::A, [](const MensagemCtx& c, FieldSink& s) { s.text(documento(*c.titulo)); }},
    {376, 6, Pic::N, [](const MensagemCtx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {382, 13, Pic::N, [](const MensagemCtx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    {395, 6, Pic::N, [](const MensagemCtx& c, FieldSink& s) { s.number(c.registro + 1); }},
};

constexpr Cnab::Code<int, T> kRemessa[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarUsoEmpresa}, {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa}, {19, T::toRemessaCancelarInstrucaoProtesto},
    {31, T::toRemessaOutrasAlteracoes},
};

constexpr Cnab::Code<int, T> kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoAlteracaoDadosNovaEntrada}, {5, T::toRetornoAlteracaoDadosBaixa},
    {6, T::toRetornoLiquidado}, {7, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {8, T::toRetornoLiquidadoEmCartorio}, {9, T::toRetornoBaixaSimples}, {10, T::toRetornoBaixadoViaArquivo},
    {12, T::toRetornoAbatimentoConcedido}, {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado}, {15, T::toRetornoBaixaRejeitada}, {16, T::toRetornoInstrucaoRejeitada},
    {17, T::toRetornoAlteracaoDadosRejeitados}, {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto}, {21, T::toRetornoConfInstrucaoNaoProtestar},
    {23, T::toRetornoEncaminhadoACartorio}, {32, T::toRetornoBaixaPorProtesto},
    {35, T::toRetornoAlegacaoDoSacado}, {36, T::toRetornoCustasEdital}, {37, T::toRetornoCustasSustacaoJudicial},
    {38, T::toRetornoSustadoJudicial}, {65, T::toRetornoChequePendenteCompensacao},
    {69, T::toRetornoChequeDevolvido}, {71, T::toRetornoEstornoProtesto}, {72, T::toRetornoBaixaAutomatica},
    {74, T::toRetornoConfirmacaoCancelamentoBaixaAutomatica}, {75, T::toRetornoLiquidadoParcialmente},
    {90, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente}, {95, T::toRetornoAlteracaoUsoCedente},
    {96, T::toRetornoTarifaExtratoPosicao}, {97, T::toRetornoCustasSustacao}, {98, T::toRetornoTarifaInstrucao},
    {99, T::toRetornoCustasProtesto},
};

constexpr Cnab::Code<int, const char16_t*> kDescricoes[] = {
    {2, u"02-Entrada Confirmada"}, {3, u"03-Entrada Rejeitada"}, {4, u"04-Alteração de Dados (Entrada)"},
    {5, u"05-Alteração de Dados (Baixa)"}, {6, u"06-Liquidação Normal"}, {7, u"07-Liquidação após Baixa"},
    {8, u"08-Liquidação em Cartório"}, {9, u"09-Baixa Simples"}, {10, u"10-Baixa comandada do cliente arquivo"},
    {12, u"12-Abatimento Concedido"}, {13, u"13-Abatimento Cancelado"}, {14, u"14-Vencimento Alterado"},
    {15, u"15-Baixa rejeitada"}, {16, u"16-Instrução rejeitada"}, {17, u"17-Alterações de dados rejeitados"},
    {19, u"19-Confirma instrução de protesto"}, {20, u"20-Confirma instruão de sustação de protesto"},
    {21, u"21-Confirma instrução de não protestar"}, {23, u"23-Protesto enviado a cartório"},
    {32, u"32-Baixa por ter sido protestado"}, {35, u"35-Alegações do sacado"}, {36, u"36-Custas de Edital"},
    {37, u"37-Custas de sustação judicial"}, {38, u"38-Título sustado judicialmente"},
    {65, u"65-Pagamento com Cheque - Aguardando compensação"},
    {69, u"69-Cancelamento de Liquidação por Cheque Devolvido"}, {71, u"71-Protesto cancelado pelo Cartório"},
    {75, u"75-Pagamento Parcial"}, {90, u"90-Instrução de Protesto Rejeitada"}, {95, u"95-Troca Uso Empresa"},
    {96, u"96-Emissão Extrato Mov. Carteira"}, {97, u"97-Tarifa de sustação de protesto"},
    {98, u"98-Tarifa de protesto"}, {99, u"99-Custas de protesto"},
};

constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
    {"DM", "01"}, {"DS", "02"}, {"NP", "03"}, {"NS", "04"}, {"REC", "05"}, {"LC", "06"},
    {"FC", "07"}, {"CN", "08"}, {"CT", "09"}, {"CQ", "10"}, {"CS", "11"}, {"MS", "12"},
    {"ND", "13"}, {"DD", "15"}, {"CPS", "17"}, {"FT", "31"}, {"OUT", "99"},
};

Currency jurosDiarios(const TVIRuTitulo& t)
{
    const Currency v = t.ValorMoraJuros;
    if (v <= Currency())
        return {};
    switch (t.CodigoMoraJuros) {
    case TVIRuCodigoJuros::cjTaxaMensal: return ArredondaABNT(t.ValorDocumento() * v / 100 / 30, 2);
    case TVIRuCodigoJuros::cjValorMensal: return ArredondaABNT(v / 30, 2);
    case TVIRuCodigoJuros::cjTaxaDiaria: return ArredondaABNT(t.ValorDocumento() * v / 100, 2);
    default: return v;
    }
}

// A fixed fine is an amount: the bank wants it as a whole percentage of the document.
qint64 percentualMulta(const TVIRuTitulo& t)
{
    if (!t.MultaValorFixo)
        return EscalaPar(t.PercentualMulta, 0);
    if (t.ValorDocumento() <= Currency())
        return 0;
    return EscalaPar(t.PercentualMulta * 100 / t.ValorDocumento(), 0);
}

// The bank's files carry plain upper-case letters.
QString paraArquivo(const QString& linha)
{
    QString r = RemoveAcentos(linha);
    UpperAscii(r);
    return r;
}

}  // namespace
}  // namespace bancopefisa

QString TVIRuBancoPefisa::GetLocalPagamento()
{
    return QStringLiteral("Pagavel em toda rede bancaria");
}

QString TVIRuBancoPefisa::DefineEspecieDoc(const TVIRuTitulo& titulo)
{
    const QString especie = titulo.EspecieDoc.trimmed().toUpper();
    for (const auto& row : bancopefisa::kEspecies) {
        if (especie == QLatin1String(row.key))
            return QLatin1String(row.value);
    }
    return titulo.EspecieDoc;
}

QString TVIRuBancoPefisa::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return QLatin1Char('0') + titulo.Carteira() + titulo.NossoNumero() + QLatin1Char(' ')
        + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoPefisa::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    return cedente().Agencia() + QLatin1Char('/') + cedente().CodigoCedente;
}

TVIRuTipoOcorrencia TVIRuBancoPefisa::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancopefisa::kRemessa, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoPefisa::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    return ZeroFill(Cnab::reverseLookup(bancopefisa::kRemessa, tipo).value_or(1), 2);
}

TVIRuTipoOcorrencia TVIRuBancoPefisa::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancopefisa::kRetorno, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

QString TVIRuBancoPefisa::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    return ZeroFill(Cnab::reverseLookup(bancopefisa::kRetorno, tipo).value_or(2), 2);
}

QString TVIRuBancoPefisa::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancopefisa::kDescricoes, TipoOcorrenciaToCod(tipo).toInt()).value_or(QString());
}

QString TVIRuBancoPefisa::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    return MotivoConhecido(tipo, motivo);
}

QString TVIRuBancoPefisa::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    return MotivoConhecido(tipo, int(LerInteiro(motivo.trimmed().isEmpty() ? QStringLiteral("0") : motivo).value_or(-1)));
}

QString TVIRuBancoPefisa::GerarRegistroHeader240(int)
{
    throw EVIRuBoleto(QStringLiteral("Não implementado CNAB240"));
}

void TVIRuBancoPefisa::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    // A longer code would be cut to another beneficiary's.
    if (c.CodigoCedente.size() > 12)
        throw EVIRuBoleto(QStringLiteral("Código do beneficiário da Pefisa deve ter até 12 caracteres: %1").arg(c.CodigoCedente));
    bancopefisa::Ctx ctx{nullptr, &c, numeroRemessa, {}, {}, {}, {}, {}, {}, {}, {}, 0, 1};
    remessa.append(bancopefisa::paraArquivo(Cnab::fill<bancopefisa::Ctx>(bancopefisa::kHeader400, ctx, 400)));
}

QString TVIRuBancoPefisa::MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro)
{
    if (titulo.Mensagem.size() <= 1)
        return {};
    const bancopefisa::MensagemCtx ctx{&titulo, nRegistro};
    return Cnab::fill<bancopefisa::MensagemCtx>(bancopefisa::kMensagem, ctx, 400);
}

void TVIRuBancoPefisa::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    const QString especie = DefineEspecieDoc(titulo);
    // Cutting these would send the title under another account, number or kind.
    if (c.CodigoTransmissao.size() > 12)
        throw EVIRuBoleto(QStringLiteral("Código de transmissão da Pefisa deve ter até 12 caracteres: %1").arg(c.CodigoTransmissao));
    if (especie.size() != 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do documento deve ter 2 caracteres para a Pefisa: %1").arg(especie));
    if (titulo.Mensagem.size() > 5)
        throw EVIRuBoleto(QStringLiteral("A Pefisa aceita até 5 linhas de mensagem por título."));
    const int nLinhas = int(remessa.size());
    bancopefisa::Ctx ctx{&titulo, &c, 0, DefineTipoInscricao(), CalcularDigitoVerificador(titulo),
                         TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo), especie, DefineAceite(titulo),
                         DefineInstrucoesProtesto(titulo), DefineTipoSacado(titulo), bancopefisa::jurosDiarios(titulo),
                         bancopefisa::percentualMulta(titulo), nLinhas + 1};
    QStringList registros{Cnab::fill<bancopefisa::Ctx>(bancopefisa::kDetalhe, ctx, 710)};
    if (QString mensagem = MontaInstrucoesCNAB400(titulo, nLinhas + 1); !mensagem.isEmpty())
        registros.append(mensagem);
    for (QString& r : registros)
        r = bancopefisa::paraArquivo(r);
    remessa += registros;
}

QStringList TVIRuBancoPefisa::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancopefisa::kHeader400);
    p += Cnab::layoutProblems("detalhe", 710, bancopefisa::kDetalhe);
    p += Cnab::layoutProblems("mensagem", 400, bancopefisa::kMensagem);
    return p;
}

void TVIRuBancoPefisa::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    const QString conta = header.trimmed(27, 11);
    const QString digito = header.text(38, 1);
    const QString codigo = header.trimmed(39, 12);
    const qint64 tipoInscricao = primeiro.numberOr(2, 2, 0);
    const QString cnpjcpf = tipoInscricao == 11 ? primeiro.text(7, 11) : primeiro.text(4, 14);
    // Compared without leading zeros: the file's account is one digit narrower than ours.
    const QString doArquivo = RetiraZerosEsquerda(QString(conta + digito));
    if (!b.LeCedenteRetorno
        && (doArquivo != RetiraZerosEsquerda(c.CodigoTransmissao)
            || doArquivo != RetiraZerosEsquerda(QString(c.Conta() + c.ContaDigito))))
        throw EVIRuBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
    b.NumeroArquivo = int(LerInteiro(header.text(109, 5)).value_or(0));
    if (const QDate d = header.date(95, 6); d.isValid())
        b.DataArquivo = d;
    if (const QDate d = header.date(380, 6); d.isValid())
        b.DataCreditoLanc = d;
    c.setTipoInscricao(tipoInscricao == 11 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    try {
        c.setCNPJCPF(cnpjcpf);
    } catch (const EVIRuBoleto&) {
        // an invalid number keeps the previous one
    }
    c.CodigoCedente = codigo;
    c.Nome.clear();
    c.setAgencia(QString());
    c.AgenciaDigito.clear();
    c.setConta(conta);
    c.ContaDigito = digito;
    c.CodigoTransmissao = conta + digito;
}

void TVIRuBancoPefisa::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.text(117, 10);
    const int ocorrencia = int(l.number(109, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    if (const QDate d = l.date(111, 6); d.isValid())
        t.DataOcorrencia = d;
    if (const QDate d = l.date(147, 6); d.isValid())
        t.setVencimento(d);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorPago = t.ValorRecebido;
    t.setNossoNumero(l.text(71, 10));
    t.setCarteira(l.text(22, 3));
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorOutrasDespesas = l.amount(189, 13);
    t.Liquidacao.Banco = int(LerInteiro(l.text(166, 3)).value_or(-1));
    t.Liquidacao.Agencia = l.text(169, 4);
    t.Liquidacao.Origem.clear();
    if (const QDate d = l.date(296, 6); d.isValid())
        t.DataCredito = d;

    const T tipo = t.OcorrenciaOriginal.Tipo;
    if (ocorrencia == 19) {
        const QString aceito = l.text(295, 1);
        t.MotivoRejeicaoComando.append(aceito);
        t.DescricaoMotivoRejeicaoComando.append(aceito == QLatin1String("A") ? QStringLiteral("A - Aceito")
                                                                             : QStringLiteral("D - Desprezado"));
        return;
    }
    static constexpr int kSempre[] = {2, 6, 9, 10, 15, 17};
    const bool sempre = std::find(std::begin(kSempre), std::end(kSempre), ocorrencia) != std::end(kSempre);
    for (int i = 0; i < 5; ++i) {
        const int motivo = int(l.number(319 + 2 * i, 2));
        const QString campo = ZeroFill(motivo, 2);
        if (motivo != 0 || (i == 0 && sempre)) {
            t.MotivoRejeicaoComando.append(campo);
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(tipo, motivo));
        } else if (i == 0) {
            t.MotivoRejeicaoComando.append(QStringLiteral("00"));
            t.DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
        }
    }
}
