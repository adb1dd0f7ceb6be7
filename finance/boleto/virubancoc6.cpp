#include "finance/boleto/virubancoc6.h"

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

TVIRuBancoC6::TVIRuBancoC6(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("C6BANK");
    fpNumero = 336;
    fpDigito = 0;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 11;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 22;
    fpLayoutVersaoLote = 0;
    fpModuloMultiplicadorInicial = 2;
    fpModuloMultiplicadorFinal = 7;
    fpCodigosMoraAceitos = QStringLiteral("01");
}

namespace bancoc6 {
namespace {

const QDate kInicioDatas(2000, 1, 1);

bool dataValida(const QDate& d) { return d.isValid() && d >= kInicioDatas; }

struct Ctx {
    const TVIRuBancoC6* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QString tipoInscricao;
    QString digito;
    QString ocorrencia;
    QString especie;
    QString instrucoes;
    QString tipoSacado;
    QString cabecaMensagem;
    Currency juros;
    qint64 multa;
    int sequencia;
};

QString juntar(const QString& a, const QString& b, const QString& c)
{
    return a + QLatin1Char(' ') + b + QLatin1Char(' ') + c;
}

constexpr Field<Ctx> kHeader400[] = {
    Cnab::lit<Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Ctx>(12, 8, "COBRANCA"),
    Cnab::blanks<Ctx>(20, 7),
    {27, 12, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    Cnab::blanks<Ctx>(39, 8),
    {47, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Ctx>(77, 3, "336"),
    Cnab::blanks<Ctx>(80, 15),
    {95, 6, Pic::N, [](const Ctx&, FieldSink& s) { s.date(QDate::currentDate()); }},
    Cnab::blanks<Ctx>(101, 8),
    {109, 12, Pic::Z, [](const Ctx& c, FieldSink& s) {
         if (c.cedente->Modalidade == QLatin1String("2"))
             s.zeros();
         else
             s.text(c.cedente->Conta() + c.cedente->ContaDigito);
     }},
    Cnab::blanks<Ctx>(121, 266),
    {387, 8, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<Ctx>(395, 6, "000001"),
};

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
// The minimum or maximum of a divergent payment: the amount, else the percentage.
template <Currency TVIRuTitulo::*Valor, Currency TVIRuTitulo::*Percentual>
void limitePagamento(const Ctx& c, FieldSink& s)
{
    const Currency v = c.titulo->*Valor;
    if (v == Currency())
        return;
    s.cents(v > Currency() ? v : c.titulo->*Percentual);
}

constexpr Field<Ctx> kDetalhe[] = {
    {1, 3, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(QStringLiteral("10") + c.tipoInscricao); }},
    {4, 14, Pic::Z, [](const Ctx& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 12, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.cedente->Conta() + c.cedente->ContaDigito); }},
    Cnab::blanks<Ctx>(30, 8),
    {38, 25, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.text(c.titulo->SeuNumero.isEmpty() ? c.titulo->NumeroDocumento : c.titulo->SeuNumero);
     }},
    Cnab::lit<Ctx>(63, 1, "0"),
    {64, 10, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    {74, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.digito); }},
    Cnab::blanks<Ctx>(75, 8),
    {83, 3, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.latin1(LerInteiro(c.titulo->Carteira()).value_or(0) == 20 ? "336" : "000");
     }},
    Cnab::blanks<Ctx>(86, 21),
    {107, 2, Pic::Z, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    {109, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const Ctx& c, FieldSink& s) {
         s.text(c.titulo->NumeroDocumento.isEmpty() ? c.titulo->SeuNumero : c.titulo->NumeroDocumento);
     }},
    {121, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::blanks<Ctx>(140, 8),
    {148, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<Ctx>(150, 1, "N"),
    {151, 6, Pic::N, [](const Ctx& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.juros); }},
    {174, 6, Pic::N, [](const Ctx& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.date(dataValida(t.DataDesconto) && t.ValorDesconto != Currency() ? t.DataDesconto : QDate());
     }},
    {180, 13, Pic::N, [](const Ctx& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 6, Pic::N, [](const Ctx& c, FieldSink& s) {
         s.date(dataValida(c.titulo->DataMulta) ? c.titulo->DataMulta : QDate());
     }},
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
    // Digits only: a CEP kept with its hyphen would lose its last digit in eight places.
    {327, 8, Pic::A, [](const Ctx& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 30, Pic::A, [](const Ctx& c, FieldSink& s) { s.text(c.cabecaMensagem); }},
    {382, 1, Pic::A, [](const Ctx& c, FieldSink& s) { s.latin1(c.titulo->PercentualMulta > Currency() ? "2" : "0"); }},
    {383, 2, Pic::N, [](const Ctx& c, FieldSink& s) { s.number(c.multa); }},
    Cnab::blanks<Ctx>(385, 1),
    {386, 6, Pic::N, [](const Ctx& c, FieldSink& s) {
         s.date(dataValida(c.titulo->DataMoraJuros) ? c.titulo->DataMoraJuros : QDate());
     }},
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
         const TVIRuTitulo& t = *c.titulo;
         if (t.QtdePagamentoParcial != 0 && t.TipoPagamento != TTipo_Pagamento::tpNao_Aceita_Valor_Divergente)
             s.number(t.QtdePagamentoParcial);
     }},
};

// The type 2 record: the text in four pieces of 80.
struct MensagemCtx {
    const TVIRuTitulo* titulo;
    QString texto;
    int registro;
};

template <int N>
void pedacoMensagem(const MensagemCtx& c, FieldSink& s)
{
    s.text(QStringView(c.texto).mid(qMin<qsizetype>(80 * N, c.texto.size()), 80));
}

constexpr Field<MensagemCtx> kMensagem[] = {
    Cnab::lit<MensagemCtx>(1, 1, "2"),
    {2, 80, Pic::A, pedacoMensagem<0>},
    {82, 80, Pic::A, pedacoMensagem<1>},
    {162, 80, Pic::A, pedacoMensagem<2>},
    {242, 80, Pic::A, pedacoMensagem<3>},
    Cnab::blanks<MensagemCtx>(322, 44),
    {366, 10, Pic::A, [](const MensagemCtx& c, FieldSink& s) {
         s.text(c.titulo->NumeroDocumento.isEmpty() ? c.titulo->SeuNumero : c.titulo->NumeroDocumento);
     }},
    {376, 6, Pic::N, [](const MensagemCtx& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {382, 13, Pic::N, [](const MensagemCtx& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    {395, 6, Pic::N, [](const MensagemCtx& c, FieldSink& s) { s.number(c.registro + 1); }},
};

// ---- code tables -------------------------------------------------------------------------------

constexpr Cnab::Code<int, T> kRemessa[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarUsoEmpresa}, {9, T::toRemessaProtestar},
    {10, T::toRemessaNaoProtestar}, {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {19, T::toRemessaCancelarInstrucaoProtesto}, {31, T::toRemessaOutrasOcorrencias},
    {34, T::toRemessaBaixaporPagtoDiretoCedente}, {90, T::toRemessaOutrasAlteracoes},
};

struct Ocorrencia {
    T tipo;
    const char16_t* descricao;
};

constexpr Cnab::Code<int, Ocorrencia> kRetorno[] = {
    {2, {T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"}},
    {3, {T::toRetornoRegistroRecusado, u"03-Entrada Rejeitada"}},
    {4, {T::toRetornoAlteracaoDadosNovaEntrada, u"04-Alteração de Dados (Entrada)"}},
    {5, {T::toRetornoAlteracaoDadosBaixa, u"05-Alteração de Dados (Baixa)"}},
    {6, {T::toRetornoLiquidado, u"06-Liquidação Normal"}},
    {7, {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, u"07-Liquidação após Baixa"}},
    {8, {T::toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"}},
    {9, {T::toRetornoBaixaSimples, u"09-Baixa Simples"}},
    {10, {T::toRetornoBaixadoViaArquivo, u"10-Baixa comandada do cliente arquivo"}},
    {12, {T::toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"}},
    {13, {T::toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"}},
    {14, {T::toRetornoVencimentoAlterado, u"14-Vencimento Alterado"}},
    {15, {T::toRetornoBaixaRejeitada, u"15-Baixa rejeitada"}},
    {16, {T::toRetornoInstrucaoRejeitada, u"16-Instrução rejeitada"}},
    {17, {T::toRetornoAlteracaoDadosRejeitados, u"17-Alterações de dados rejeitados"}},
    {19, {T::toRetornoRecebimentoInstrucaoProtestar, u"19-Confirma instrução de protesto"}},
    {20, {T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirma instruão de sustação de protesto"}},
    {21, {T::toRetornoRecebimentoInstrucaoNaoProtestar, u"21-Confirma instrução de não protestar"}},
    {23, {T::toRetornoEncaminhadoACartorio, u"23-Protesto enviado a cartório"}},
    {32, {T::toRetornoBaixaPorProtesto, u"32-Baixa por ter sido protestado"}},
    {35, {T::toRetornoAlegacaoDoSacado, u"35-Alegações do sacado"}},
    {36, {T::toRetornoCustasEdital, u"36-Custas de Edital"}},
    {37, {T::toRetornoCustasSustacaoJudicial, u"37-Custas de sustação judicial"}},
    {38, {T::toRetornoTituloSustadoJudicialmente, u"38-Título sustado judicialmente"}},
    {65, {T::toRetornoChequePendenteCompensacao, u"65-Pagamento com Cheque - Aguardando compensação"}},
    {69, {T::toRetornoChequeDevolvido, u"69-Cancelamento de Liquidação por Cheque Devolvido"}},
    {71, {T::toRetornoDevolvidoPeloCartorio, u"71-Protesto cancelado pelo Cartório"}},
    {75, {T::toRetornoLiquidadoParcialmente, u"75-Pagamento Parcial"}},
    {90, {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"90-Instrução de Protesto Rejeitada"}},
    {95, {T::toRetornoAlteracaoUsoCedente, u"95-Troca Uso Empresa"}},
    {96, {T::toRetornoTarifaExtratoPosicao, u"96-Emissão Extrato Mov. Carteira"}},
    {97, {T::toRetornoDespesasSustacaoProtesto, u"97-Tarifa de sustação de protesto"}},
    {98, {T::toRetornoDespesasProtesto, u"98-Tarifa de protesto"}},
    {99, {T::toRetornoCustasProtesto, u"99-Custas de protesto"}},
};

struct Motivo {
    T tipo;
    int codigo;
    const char16_t* texto;
};

constexpr Motivo kMotivos[] = {
    {T::toRetornoAlegacaoDoSacado, 9238, u"9238-Pagador Rejeita Boleto"},
    {T::toRetornoAlegacaoDoSacado, 9239, u"9239-Pagador Aceita Boleto"},
    {T::toRetornoAlteracaoDadosRejeitados, 9052, u"9052-Data de desconto 2 inválida"},
    {T::toRetornoAlteracaoDadosRejeitados, 9104, u"9104-Impedido pela legislação vigente"},
    {T::toRetornoAlteracaoDadosRejeitados, 9113, u"9113-Não permitimos troca de carteira no evento de Alteração de Outros Dados"},
    {T::toRetornoAlteracaoDadosRejeitados, 9114, u"9114-Não permitimos troca de tipo titulo no evento de alteração de outros dados"},
    {T::toRetornoAlteracaoDadosRejeitados, 9230, u"9230-Valor desconto 2 inválido"},
    {T::toRetornoAlteracaoDadosRejeitados, 9250, u"9250-Tipo de autorização para recebimento de valor divergente inválido"},
    {T::toRetornoAlteracaoDadosRejeitados, 9251, u"9251-Indicativo Tipo de valor ou percentual inválido"},
    {T::toRetornoAlteracaoDadosRejeitados, 9252, u"9252-Quantidade de pagamento parcial inválido"},
    {T::toRetornoAlteracaoDadosRejeitados, 9253, u"9253-Quantidade de pagamento parcial inválido, somente é permitido um valor maior ou igual a quantidade de pagamentos já recebido"},
    {T::toRetornoAlteracaoDadosRejeitados, 9254, u"9254-Mínimo não aceito para o título"},
    {T::toRetornoAlteracaoDadosRejeitados, 9255, u"9255-Máximo não aceito para o título"},
    {T::toRetornoAlteracaoDadosRejeitados, 9258, u"9258-Data de desconto 3 inválida"},
    {T::toRetornoAlteracaoDadosRejeitados, 9259, u"9259-Valor desconto 3 inválido"},
    {T::toRetornoAlteracaoDadosRejeitados, 9260, u"9260-Mínimo é obrigatório quando informado o tipo valor ou percentual"},
    {T::toRetornoAlteracaoDadosRejeitados, 9261, u"9261-Tipo de autorização de recebimento de valor divergente não permitio para tipo de título 31"},
    {T::toRetornoAlteracaoDadosRejeitados, 9262, u"9262-Para especie de título diferente de fatura de cartão de crédito não é possível informar o tipo aceita qualquer valor com range mínimo e máximo  preenchido"},
    {T::toRetornoAlteracaoDadosRejeitados, 9263, u"9263-Mínimo e Máximo tem que ser informado para o tipo de autorização de valor divergente igual a 2"},
    {T::toRetornoAlteracaoDadosRejeitados, 9264, u"9264-Mínimo e Máximo não devem ser informados para o tipo de autorização de valor divergente igual a 3"},
    {T::toRetornoAlteracaoDadosRejeitados, 9265, u"9265-Mínimo deve ser informado e Máximo não pode ser informado para o tipo de autorização de valor divergente igual a 4"},
    {T::toRetornoAlteracaoDadosRejeitados, 9266, u"9266-Valor não permitido para tipo de título fatura de cartão de crédito"},
    {T::toRetornoAlteracaoDadosRejeitados, 9267, u"9267-Não é permitido ter juros, multa, abatimento, desconto ou protesto tipo de título fatura de cartão de crédito"},
    {T::toRetornoBaixadoViaArquivo, 0, u"0000-Baixa comandada cliente arquivo"},
    {T::toRetornoBaixaPorProtesto, 9203, u"9203-Baixa protestado"},
    {T::toRetornoBaixaSimples, 9202, u"9202-Baixa decurso prazo - banco"},
    {T::toRetornoBaixaSimples, 9237, u"9237-Baixa por outros motivos"},
    {T::toRetornoCustasEdital, 9207, u"9207-Custas de edital"},
    {T::toRetornoCustasProtesto, 9206, u"9206-Custas de protesto"},
    {T::toRetornoCustasSustacaoJudicial, 9208, u"9208-Custas de sustação de protesto"},
    {T::toRetornoDespesasProtesto, 9205, u"9205-Tarifa de protesto"},
    {T::toRetornoDespesasSustacaoProtesto, 9204, u"9204-Tarifa de sustacao de protesto"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 9108, u"9108-Título pertence a uma espécie que não pode ser protestada"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 9109, u"9109-Protesto não permitido para título com moeda diferente de real"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 9110, u"9110-Cep do sacado não atendido pelos cartórios cadastrados"},
    {T::toRetornoLiquidado, 9105, u"9105-Crédito retido"},
    {T::toRetornoLiquidado, 9210, u"9210-Liquidação em cheque"},
    {T::toRetornoLiquidado, 9216, u"9216-Liquidação no guichê de caixa em dinheiro"},
    {T::toRetornoLiquidado, 9217, u"9217-Liquidação em banco correspondente"},
    {T::toRetornoLiquidado, 9218, u"9218-Liquidação por compensação eletrônica"},
    {T::toRetornoLiquidado, 9219, u"9219-Liquidação por conta"},
    {T::toRetornoLiquidado, 9223, u"9223-Liquidação por STR"},
    {T::toRetornoLiquidadoEmCartorio, 9201, u"9201-Liquidação em cartório"},
    {T::toRetornoLiquidadoParcialmente, 9105, u"9105-Crédito retido"},
    {T::toRetornoLiquidadoParcialmente, 9216, u"9216-Liquidação no guichê de caixa em dinheiro"},
    {T::toRetornoLiquidadoParcialmente, 9217, u"9217-Liquidação em banco correspondente"},
    {T::toRetornoLiquidadoParcialmente, 9218, u"9218-Liquidação por compensação eletrônica"},
    {T::toRetornoLiquidadoParcialmente, 9219, u"9219-Liquidação por conta"},
    {T::toRetornoLiquidadoParcialmente, 9223, u"9223-Liquidação por STR"},
    {T::toRetornoRegistroRecusado, 9000, u"9000-Data vencimento menor que o prazo de aceitação do título"},
    {T::toRetornoRegistroRecusado, 9001, u"9001-Sacado bloqueado por atraso"},
    {T::toRetornoRegistroRecusado, 9002, u"9002-Registro opcional inválido"},
    {T::toRetornoRegistroRecusado, 9003, u"9003-Cep sem praça de cobrança"},
    {T::toRetornoRegistroRecusado, 9004, u"9004-Prazo insuficiente para cobrança do título"},
    {T::toRetornoRegistroRecusado, 9005, u"9005-Campo numérico inválido"},
    {T::toRetornoRegistroRecusado, 9006, u"9006-Campo texto inválido"},
    {T::toRetornoRegistroRecusado, 9007, u"9007-Campo tipo data inválido"},
    {T::toRetornoRegistroRecusado, 9008, u"9008-Caractere inválido"},
    {T::toRetornoRegistroRecusado, 9009, u"9009-Cpf/Cnpj do sacado e emitente devem ser diferentes"},
    {T::toRetornoRegistroRecusado, 9010, u"9010-Data vencimento menor que a data de emissão"},
    {T::toRetornoRegistroRecusado, 9011, u"9011-Data emissão maior que a data atual"},
    {T::toRetornoRegistroRecusado, 9012, u"9012-Uf sacado inválido"},
    {T::toRetornoRegistroRecusado, 9013, u"9013-Uf emitente inválido"},
    {T::toRetornoRegistroRecusado, 9014, u"9014-Campo obrigatório não preenchido"},
    {T::toRetornoRegistroRecusado, 9015, u"9015-Cpf do sacado inválido"},
    {T::toRetornoRegistroRecusado, 9016, u"9016-Cnpj do sacado inválido"},
    {T::toRetornoRegistroRecusado, 9017, u"9017-O nome do sacado enviado não confere com o nome do sacado cadastrado no sistema para este Cnpj/Cpf"},
    {T::toRetornoRegistroRecusado, 9018, u"9018-Tipo do sacado inválido"},
    {T::toRetornoRegistroRecusado, 9019, u"9019-O sacado está bloqueado"},
    {T::toRetornoRegistroRecusado, 9020, u"9020-O endereço do sacado esta com o tamanho esta maior que o permitido"},
    {T::toRetornoRegistroRecusado, 9021, u"9021-Digito do nosso numero inválido"},
    {T::toRetornoRegistroRecusado, 9022, u"9022-Não existe faixa cadastrada para o banco e a conta"},
    {T::toRetornoRegistroRecusado, 9023, u"9023-O nosso numero esta fora da faixa cadastrada para o cedente"},
    {T::toRetornoRegistroRecusado, 9052, u"9052-Data de desconto 2 inválida"},
    {T::toRetornoRegistroRecusado, 9081, u"9081-Prazo insuficiente para cobrança do título neste Cep"},
    {T::toRetornoRegistroRecusado, 9084, u"9084-Seu número do registro opcional diferente da linha do registro do título"},
    {T::toRetornoRegistroRecusado, 9085, u"9085-Data de vencimento do registro opcional diferente da linha do registro do título"},
    {T::toRetornoRegistroRecusado, 9086, u"9086-Valor do título no vencimento do registro opcional diferente da linha do registro do título"},
    {T::toRetornoRegistroRecusado, 9087, u"9087-Os títulos de carteira de cobrança direta só podem ser enviados para contas de cobrnaça direta. acao: confira a carteira e a conta cobrança que está sendo enviada/atribuida ao título"},
    {T::toRetornoRegistroRecusado, 9089, u"9089-Código cmc7 invalido"},
    {T::toRetornoRegistroRecusado, 9090, u"9090-Entrada - nosso número já está sendo utilizado para mesmo banco/conta"},
    {T::toRetornoRegistroRecusado, 9091, u"9091-Cep do sacado não pertence ao estado da federação (Uf) informado"},
    {T::toRetornoRegistroRecusado, 9092, u"9092-Tipo de multa inválido"},
    {T::toRetornoRegistroRecusado, 9093, u"9093-Registro opcional de emitente inválido"},
    {T::toRetornoRegistroRecusado, 9097, u"9097-O campo Nosso Número não foi informado ou não foi possivel identificar o titulo"},
    {T::toRetornoRegistroRecusado, 9098, u"9098-Foi encontrado mais de um título para esse nosso número"},
    {T::toRetornoRegistroRecusado, 9099, u"9099-Preencha o campo de \"conta de cobrança\" no cadastro de carteira por cedente"},
    {T::toRetornoRegistroRecusado, 9100, u"9100-Título possui registro opcional de emitente e a sua configuração não permite envio de títulos de terceiros"},
    {T::toRetornoRegistroRecusado, 9101, u"9101-Título possui emitente, porém seus dados não foram informados"},
    {T::toRetornoRegistroRecusado, 9103, u"9103-Ja existe titulo em aberto cadastrado para este cedente/seu numero/data vencimento/valor e emitente"},
    {T::toRetornoRegistroRecusado, 9104, u"9104-Impedido pela legislação vigente"},
    {T::toRetornoRegistroRecusado, 9106, u"9106-Nosso numero nao informado"},
    {T::toRetornoRegistroRecusado, 9230, u"9230-Valor desconto 2 inválido"},
    {T::toRetornoRegistroRecusado, 9232, u"9232-Sacado pertence a empresa do grupo (coligada)"},
    {T::toRetornoRegistroRecusado, 9233, u"9233-Por solicitação da diretoria de crédito/comercial"},
    {T::toRetornoRegistroRecusado, 9234, u"9234-Inexistência de relação com o cedente"},
    {T::toRetornoRegistroRecusado, 9235, u"9235-Outros"},
    {T::toRetornoRegistroRecusado, 9236, u"9236-Recusado - Outros Motivos"},
    {T::toRetornoRegistroRecusado, 9240, u"9240-Data multa menor que data de vencimento do título"},
    {T::toRetornoRegistroRecusado, 9250, u"9250-Tipo de autorização para recebimento de valor divergente inválido"},
    {T::toRetornoRegistroRecusado, 9251, u"9251-Indicativo Tipo de valor ou percentual inválido"},
    {T::toRetornoRegistroRecusado, 9252, u"9252-Quantidade de pagamento parcial inválido"},
    {T::toRetornoRegistroRecusado, 9254, u"9254-Mínimo não aceito para o título"},
    {T::toRetornoRegistroRecusado, 9255, u"9255-Máximo não aceito para o título"},
    {T::toRetornoRegistroRecusado, 9258, u"9258-Data de desconto 3 inválida"},
    {T::toRetornoRegistroRecusado, 9259, u"9259-Valor desconto 3 inválido"},
    {T::toRetornoRegistroRecusado, 9260, u"9260-Mínimo é obrigatório quando informado o tipo valor ou percentual"},
    {T::toRetornoRegistroRecusado, 9261, u"9261-Tipo de autorização de recebimento de valor divergente não permitio para tipo de título 31"},
    {T::toRetornoRegistroRecusado, 9262, u"9262-Para especie de título diferente de fatura de cartão de crédito não é possível informar o tipo aceita qualquer valor com range mínimo e máximo  preenchido"},
    {T::toRetornoRegistroRecusado, 9263, u"9263-Mínimo e Máximo tem que ser informado para o tipo de autorização de valor divergente igual a 2"},
    {T::toRetornoRegistroRecusado, 9264, u"9264-Mínimo e Máximo não devem ser informados para o tipo de autorização de valor divergente igual a 3"},
    {T::toRetornoRegistroRecusado, 9265, u"9265-Mínimo deve ser informado e Máximo não pode ser informado para o tipo de autorização de valor divergente igual a 4"},
    {T::toRetornoRegistroRecusado, 9266, u"9266-Valor não permitido para tipo de título fatura de cartão de crédito"},
    {T::toRetornoRegistroRecusado, 9267, u"9267-Não é permitido ter juros, multa, abatimento, desconto ou protesto tipo de título fatura de cartão de crédito"},
    {T::toRetornoRegistroRecusado, 9999, u"9999-Cep do sacado inválido"},
    {T::toRetornoTarifaExtratoPosicao, 9213, u"9213-Tarifa de manutenção de título vencido"},
    {T::toRetornoTarifaExtratoPosicao, 9222, u"9222-Emissão extrato mov. carteira"},
    {T::toRetornoTituloSustadoJudicialmente, 0, u"0000-Título sustado judicialmente"},
};

constexpr Cnab::Code<int, const char16_t*> kMotivosGerais[] = {
    {9024, u"9024-Identificação do título inválida"},
    {9025, u"9025-Ocorrência não permitida pois o título esta baixado"},
    {9026, u"9026-Ocorrência não permitida pois o título esta liquidado"},
    {9027, u"9027-Ocorrência não permitida pois o título esta em protesto"},
    {9028, u"9028-Não é permitida alteração de vencimento para carteira de desconto"},
    {9029, u"9029-Situação do título inválida"},
    {9030, u"9030-Não foi possível conceder o abatimento"},
    {9031, u"9031-Não existe abatimento a ser cancelado"},
    {9032, u"9032-Não foi possível prorrogar a data de vencimento do título"},
    {9033, u"9033-Evento não permitido para situação do título"},
    {9034, u"9034-Evento não permitido para cheques"},
    {9035, u"9035-O código do registro esta diferente de 1"},
    {9036, u"9036-Agência inválida"},
    {9037, u"9037-Número da Conta Corrente para depósito Inválido"},
    {9038, u"9038-O Cnpj do cedente passado para o arquivo não confere com o Cnpj do cedente cadastrado para o arquivo"},
    {9040, u"9040-Cnpj do cedente não encontrado no cadastro"},
    {9041, u"9041-Tipo do emitente inválido"},
    {9042, u"9042-Cnpj do emitente inválido"},
    {9045, u"9045-Campo nosso numero deve ter um valor de, no máximo , 10 digitos quando a carteira de cobrança não é direta"},
    {9046, u"9046-No campo nosso número a identificação do título esta inválida"},
    {9047, u"9047-Banco e conta de cobrança direta não informados"},
    {9049, u"9049-Campo aceite enviado com valor nulo ou inválido"},
    {9050, u"9050-Data de emisão inválida"},
    {9051, u"9051-Data de vencimento inválida"},
    {9052, u"9052-Data de desconto inválida"},
    {9053, u"9053-Especie de titulo invalida"},
    {9054, u"9054-Especie de titulo não encontrada"},
    {9055, u"9055-Valor de título inválido"},
    {9056, u"9056-Prazo de cartorio invalido"},
    {9057, u"9057-Valor de abatimento inválido"},
    {9058, u"9058-Valor de desconto inválido"},
    {9059, u"9059-Código de ocorrência inválida ou inexistente"},
    {9060, u"9060-Tipo de mora inválido"},
    {9062, u"9062-Valor de juros ao dia inválido"},
    {9063, u"9063-A data de juros mora é anterior à data de vencimento. Favor verificar estes campos"},
    {9064, u"9064-A data de juros mora inválida"},
    {9065, u"9065-Número da sequência diferente do esperado"},
    {9066, u"9066-Número de sequencia inválido"},
    {9067, u"9067-Registro inválido"},
    {9068, u"9068-Cpf do emitente inválido"},
    {9070, u"9070-Nome do emitente inválido"},
    {9071, u"9071-Endereço do emitente inválido"},
    {9072, u"9072-Cidade do emitente inválida"},
    {9073, u"9073-Cep do emitente inválido"},
    {9074, u"9074-Este contrato não está cadastrado para o cedente"},
    {9075, u"9075-Não é permitida a entrada de títulos vencidos"},
    {9078, u"9078-Não existe endereço, uf e cidade para o título"},
    {9079, u"9079-Nosso número inválido"},
    {9083, u"9083-O cedente não pode enviar esse tipo de título com esta carteira"},
    {9107, u"9107-Tamanho máximo do nosso número para cobrança direta é 10 posições + digito(layout padrao matera/bradesco)"},
    {9224, u"9224-Carteira do Tipo G não pode inserir titulos"},
};

}  // namespace
}  // namespace bancoc6

QString TVIRuBancoC6::ConverterDigitoFinal()
{
    return DigitoFinalComP();
}

QString TVIRuBancoC6::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString codigo = SomenteNumeros(cedente().CodigoCedente);
    const QString carteira = titulo.Carteira();
    // A longer code or another carteira width would move the nosso número inside the barcode.
    if (codigo.size() > 12 || carteira.size() != 2 || !SoDigitos(carteira))
        throw EVIRuBoleto(QStringLiteral("Código do beneficiário (até 12 dígitos) e carteira (2 dígitos) d%3 inválidos: %1 %2")
                              .arg(cedente().CodigoCedente, carteira, fpApelido));
    return PadLeft(codigo, 12) + titulo.NossoNumero() + carteira
        + (cedente().ResponEmissao == TVIRuResponEmissao::tbCliEmite ? QLatin1Char('4') : QLatin1Char('3'));
}

QString TVIRuBancoC6::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.NossoNumero();
}

QString TVIRuBancoC6::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    return cedente().Agencia() + QStringLiteral(" / ")
        + QString::number(LerInteiro(cedente().CodigoCedente).value_or(0));
}

QString TVIRuBancoC6::TipoPagamentoToCodigo(TTipo_Pagamento tipo)
{
    switch (tipo) {
    case TTipo_Pagamento::tpAceita_Qualquer_Valor: return QStringLiteral("1");
    case TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo: return QStringLiteral("2");
    case TTipo_Pagamento::tpSomente_Valor_Minimo: return QStringLiteral("4");
    default: return QStringLiteral("3");
    }
}

TVIRuTipoOcorrencia TVIRuBancoC6::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancoc6::kRemessa, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoC6::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    return ZeroFill(Cnab::reverseLookup(bancoc6::kRemessa, tipo).value_or(1), 2);
}

TVIRuTipoOcorrencia TVIRuBancoC6::CodOcorrenciaToTipo(int codigo)
{
    const auto o = Cnab::lookup(bancoc6::kRetorno, codigo);
    return o ? o->tipo : T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoC6::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const auto& row : bancoc6::kRetorno) {
        if (row.value.tipo == tipo)
            return ZeroFill(row.key, 2);
    }
    return QStringLiteral("02");
}

QString TVIRuBancoC6::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const auto o = Cnab::lookup(bancoc6::kRetorno, TipoOcorrenciaToCod(tipo).toInt());
    return o ? QString::fromUtf16(o->descricao) : QString();
}

QString TVIRuBancoC6::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    const int codigo = int(LerInteiro(motivo).value_or(0));
    if (QString texto = MotivoConhecido(tipo, codigo); !texto.isEmpty())
        return texto;
    return ZeroFill(codigo, 4) + QStringLiteral(" - Outros Motivos");
}

QString TVIRuBancoC6::MotivoConhecido(TVIRuTipoOcorrencia tipo, int codigo)
{
    for (const bancoc6::Motivo& m : bancoc6::kMotivos) {
        if (m.tipo == tipo && m.codigo == codigo)
            return QString::fromUtf16(m.texto);
    }
    if (const auto geral = Cnab::lookup(bancoc6::kMotivosGerais, codigo))
        return *geral;
    return {};
}

// ---- remittance ----------------------------------------------------------------------------------

void TVIRuBancoC6::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    bancoc6::Ctx ctx{this, nullptr, &cedente(), numeroRemessa, {}, {}, {}, {}, {}, {}, {}, {}, 0, 1};
    QString linha = Cnab::fill<bancoc6::Ctx>(bancoc6::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

namespace bancoc6 {
namespace {

const QString& semCnab240()
{
    static const QString kMensagem = QStringLiteral("Não permitido para o layout deste banco.");
    return kMensagem;
}

// Interest per day from the title's interest code, rounded to cents where it is computed.
Currency jurosDiarios(const TVIRuTitulo& t)
{
    const Currency v = t.ValorMoraJuros;
    if (v <= Currency())
        return {};
    switch (t.CodigoMoraJuros) {
    case TVIRuCodigoJuros::cjTaxaMensal: return ArredondaABNT(t.ValorDocumento() / 100 * (v / 30), 2);
    case TVIRuCodigoJuros::cjValorMensal: return ArredondaABNT(v / 30, 2);
    case TVIRuCodigoJuros::cjTaxaDiaria: return ArredondaABNT(v * t.ValorDocumento() / 100, 2);
    default: return v;
    }
}

}  // namespace
}  // namespace bancoc6

QString TVIRuBancoC6::GerarRegistroHeader240(int) { throw EVIRuBoleto(bancoc6::semCnab240()); }

void TVIRuBancoC6::LerRetorno240(const QStringList&) { throw EVIRuBoleto(bancoc6::semCnab240()); }

QString TVIRuBancoC6::registroMensagem(const TVIRuTitulo& titulo, const QString& texto, int nRegistro)
{
    if (texto.isEmpty())
        return {};
    const bancoc6::MensagemCtx ctx{&titulo, texto, nRegistro};
    return Cnab::fill<bancoc6::MensagemCtx>(bancoc6::kMensagem, ctx, 400);
}

QString TVIRuBancoC6::MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro)
{
    return registroMensagem(titulo, titulo.Mensagem.join(QLatin1Char(' ')), nRegistro);
}

void TVIRuBancoC6::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const QString especie = DefineEspecieDoc(titulo);
    if (especie.size() != 2)
        throw EVIRuBoleto(QStringLiteral("Espécie do documento deve ter 2 caracteres para %2: %1").arg(especie, fpApelido));
    // The detail carries the first 30 characters of the messages; the type 2 record the rest.
    QStringList linhas;
    for (const QString& m : titulo.Mensagem)
        linhas.append(m.trimmed());
    const QString mensagem = linhas.join(QLatin1Char(' '));
    const int nLinhas = int(remessa.size());
    bancoc6::Ctx ctx{this, &titulo, &cedente(), 0, DefineTipoInscricao(), CalcularDigitoVerificador(titulo),
                     TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo), especie,
                     DefineInstrucoesProtesto(titulo), DefineTipoSacado(titulo), mensagem.left(30),
                     bancoc6::jurosDiarios(titulo), EscalaPar(CalcularPadraoMulta(titulo), 0), nLinhas + 1};
    QStringList registros{Cnab::fill<bancoc6::Ctx>(bancoc6::kDetalhe, ctx, 710)};
    if (QString resto = registroMensagem(titulo, mensagem.mid(30), nLinhas + 1); !resto.isEmpty())
        registros.append(resto);
    for (QString& r : registros)
        UpperAscii(r);
    remessa += registros;
}

QStringList TVIRuBancoC6::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header", 400, bancoc6::kHeader400);
    p += Cnab::layoutProblems("detalhe", 710, bancoc6::kDetalhe);
    p += Cnab::layoutProblems("mensagem", 400, bancoc6::kMensagem);
    return p;
}

// ---- return ------------------------------------------------------------------------------------------

void TVIRuBancoC6::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QString codigo = header.trimmed(39, 12);
    const QDate dataArquivo = header.date(125, 6);
    const int numeroArquivo = int(header.numberOr(22, 5, 0));
    if (b.LeCedenteRetorno) {
        c.Nome = header.trimmed(47, 30);
        c.setCNPJCPF(primeiro.trimmed(4, 14));
        c.CodigoCedente = codigo;
        c.setAgencia(QStringLiteral("0001"));
        c.setConta(primeiro.trimmed(18, 11));
        c.ContaDigito = primeiro.text(29, 1);
    }
    if (PadLeft(c.CodigoCedente.trimmed(), 12) != codigo)
        throw EVIRuBoleto(QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.")
                              .arg(codigo, c.CodigoCedente));
    if (dataArquivo.isValid())
        b.DataArquivo = dataArquivo;
    b.NumeroArquivo = numeroArquivo;
    c.setTipoInscricao(primeiro.numberOr(2, 2, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoC6::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.setNossoNumero(l.text(63, 10));
    t.setCarteira(l.text(107, 2));
    t.NumeroDocumento = l.text(117, 10);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    const T tipo = t.OcorrenciaOriginal.Tipo;
    if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada || tipo == T::toRetornoRegistroRecusado) {
        for (int pos = 378; pos <= 390; pos += 4) {
            const QString motivo = l.text(pos, 4);
            if (motivo == QLatin1String("0000"))
                continue;
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(tipo, motivo));
        }
    }
    t.DataOcorrencia = l.date(111, 6);
    static constexpr Cnab::Code<int, const char*> kEspecies[] = {
        {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OUT"}};
    if (const auto e = Cnab::lookup(kEspecies, int(l.number(174, 2))))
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
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    if (const QDate d = l.date(296, 6); d.isValid())
        t.DataCredito = d;
}
