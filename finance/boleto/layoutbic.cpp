#include "finance/boleto/layoutbic.h"

#include "finance/boleto/boletotexto.h"

namespace LayoutBic {

namespace {

using T = TVIRuTipoOcorrencia;

constexpr CodigoOcorrencia kOcorrencias[] = {
    {2, {T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"}},
    {3, {T::toRetornoRegistroRecusado, u"03-Entrada Rejeitada"}},
    {6, {T::toRetornoLiquidado, u"06-Liquidação normal"}},
    {9, {T::toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"}},
    {10, {T::toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções da Agência"}},
    {11, {T::toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos pendentes"}},
    {12, {T::toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"}},
    {13, {T::toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"}},
    {14, {T::toRetornoVencimentoAlterado, u"14-Vencimento Alterado"}},
    {15, {T::toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"}},
    {16, {T::toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado"}},
    {17, {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"}},
    {18, {T::toRetornoAcertoDepositaria, u"18-Acerto de Depositária"}},
    {19, {T::toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"}},
    {20, {T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"}},
    {21, {T::toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"}},
    {22, {T::toRetornoTituloPagamentoCancelado, u"22-Titulo com Pagamento Cancelado"}},
    {23, {T::toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"}},
    {24, {T::toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada rejeitada por CEP Irregular"}},
    {27, {T::toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"}},
    {28, {T::toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"}},
    {29, {T::toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Sacado"}},
    {30, {T::toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"}},
    {32, {T::toRetornoComandoRecusado, u"32-Instrução Rejeitada"}},
    {33, {T::toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"}},
    {34, {T::toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"}},
    {35, {T::toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"}},
};

constexpr CodigoRemessa kTiposRemessa[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {8, T::toRemessaAlterarNumeroControle}, {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa}, {19, T::toRemessaCancelarInstrucaoProtesto},
    {31, T::toRemessaOutrasOcorrencias},
};

}  // namespace

std::span<const CodigoOcorrencia> ocorrencias() { return kOcorrencias; }
std::span<const CodigoRemessa> tiposRemessa() { return kTiposRemessa; }

TVIRuTipoOcorrencia tipo(const TabelaOcorrencias& tabela, int codigo)
{
    if (const CodigoOcorrencia* row = tabela.find(codigo))
        return row->value.tipo;
    return codigo == 99 ? T::toRetornoRegistroRecusado : T::toRetornoOutrasOcorrencias;
}

QString codigo(const TabelaOcorrencias& tabela, TVIRuTipoOcorrencia tipo, const QString& semCodigo)
{
    const CodigoOcorrencia* row = tabela.findIf([tipo](const CodigoOcorrencia& r) { return r.value.tipo == tipo; });
    return row ? BoletoTexto::ZeroFill(row->key, 2) : semCodigo;
}

QString descricao(const TabelaOcorrencias& tabela, const QString& codigo)
{
    const CodigoOcorrencia* row = tabela.find(int(BoletoTexto::LerInteiro(codigo).value_or(0)));
    return row ? QString::fromUtf16(row->value.descricao) : QString();
}

const LayoutBradesco::TabelaMotivos& motivos()
{
    static constexpr LayoutBradesco::Motivo kProprios[] = {
        {{T::toRetornoBaixaRejeitada, 42}, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
        {{T::toRetornoComandoRecusado, 28}, u"28-Código de desconto via Telebradesco inválido"},
        {{T::toRetornoDebitoTarifas, 13}, u"13-Tarifa titulo pago no Bradesco"},
        {{T::toRetornoDebitoTarifas, 110}, u"110-Tarifa reg/pagto Bradesco Expresso"},
    };
    static const LayoutBradesco::TabelaMotivos tabela{LayoutBradesco::motivos(), kProprios};
    return tabela;
}

}  // namespace LayoutBic
