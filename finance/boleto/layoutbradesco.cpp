#include "finance/boleto/layoutbradesco.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virutitulo.h"

namespace LayoutBradesco {

namespace {

using T = TVIRuTipoOcorrencia;

constexpr CodigoOcorrencia kRetornoComum[] = {
    {2, {T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"}},
    {3, {T::toRetornoRegistroRecusado, u"03-Entrada Rejeitada"}},
    {6, {T::toRetornoLiquidado, u"06-Liquidação Normal"}},
    {9, {T::toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"}},
    {11, {T::toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos Pendentes"}},
    {12, {T::toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"}},
    {13, {T::toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"}},
    {14, {T::toRetornoVencimentoAlterado, u"14-Vencimento Alterado"}},
    {17, {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"}},
    {19, {T::toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"}},
    {20, {T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"}},
    {23, {T::toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"}},
    {28, {T::toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"}},
    {29, {T::toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"}},
    {30, {T::toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"}},
    {35, {T::toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"}},
    {73, {T::toRetornoConfirmacaoRecebPedidoNegativacao, u"73-Confirmação Recebimento Pedido de Negativação"}},
};

constexpr CodigoOcorrencia kRetorno400[] = {
    {10, {T::toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções da Agência"}},
    {15, {T::toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"}},
    {16, {T::toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado"}},
    {18, {T::toRetornoAcertoDepositaria, u"18-Acerto de Depositária"}},
    {21, {T::toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"}},
    {22, {T::toRetornoTituloPagamentoCancelado, u"22-Titulo com Pagamento Cancelado"}},
    {24, {T::toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada Rejeitada por CEP Irregular"}},
    {25, {T::toRetornoProtestoImediatoFalencia, u"25-Confirmação Recebimento Instrução de Protesto Falimentar"}},
    {27, {T::toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"}},
    {32, {T::toRetornoComandoRecusado, u"32-Instrução Rejeitada"}},
    {33, {T::toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"}},
    {34, {T::toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"}},
    {40, {T::toRetornoEstornoPagamento, u"40-Estorno de Pagamento"}},
    {55, {T::toRetornoTituloSustadoJudicialmente, u"55-Sustado Judicial"}},
    {68, {T::toRetornoAcertoDadosRateioCredito, u"68-Acerto dos Dados do Rateio de Crédito"}},
    {69, {T::toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos Dados do Rateio"}},
    {74, {T::toRetornoConfirmacaoPedidoExclNegativacao, u"74-Confirmação Pedido de Exclusão de Negatativação"}},
};

constexpr CodigoOcorrencia kRetorno240[] = {
    {4, {T::toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"}},
    {5, {T::toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"}},
    {7, {T::toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"}},
    {8, {T::toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"}},
    {15, {T::toRetornoBaixadoFrancoPagamento, u"15-Franco de Pagamento"}},
    {24, {T::toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"}},
    {25, {T::toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"}},
    {26, {T::toRetornoComandoRecusado, u"26-Instrução Rejeitada"}},
    {27, {T::toRetornoRecebimentoInstrucaoAlterarDados, u"27-Confirmação do Pedido de Alteração de Outros Dados"}},
    {33, {T::toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"}},
    {34, {T::toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"}},
    {36, {T::toRetornoConfirmacaoEmailSMS, u"36-Confirmação de Envio de E-mail/SMS"}},
    {37, {T::toRetornoEmailSMSRejeitado, u"37-Envio de E-mail/SMS Rejeitado"}},
    {38, {T::toRetornoAlterarPrazoLimiteRecebimento, u"38-Confirmação de Alteração do Prazo Limite de Recebimento"}},
    {39, {T::toRetornoDispensarPrazoLimiteRecebimento, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"}},
    {40, {T::toRetornoAlteracaoSeuNumero, u"40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"}},
    {41, {T::toRetornoAcertoControleParticipante, u"41-Confirmação da Alteração do Número Controle do Participante"}},
    {42, {T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da Alteração dos Dados do Pagador"}},
    {43, {T::toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Sacador/Avalista"}},
    {44, {T::toRetornoChequeDevolvido, u"44-Título Pago com Cheque Devolvido"}},
    {45, {T::toRetornoChequeCompensado, u"45-Título Pago com Cheque Compensado"}},
    {46, {T::toRetornoRecebimentoInstrucaoSustarProtesto, u"46-Instrução para Cancelar Protesto Confirmada"}},
    {47, {T::toRetornoProtestoImediatoFalencia, u"47-Instrução para Protesto para Fins Falimentares Confirmada"}},
    {48, {T::toRemessaTransferenciaCarteira, u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"}},
    {49, {T::toRetornoTipoCobrancaAlterado, u"49-Alteração de Contrato de Cobrança"}},
    {50, {T::toRetornoChequePendenteCompensacao, u"50-Título Pago com Cheque Pendente de Liquidação"}},
    {51, {T::toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Pagador"}},
    {52, {T::toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não Reconhecido pelo Pagador"}},
    {53, {T::toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"}},
    {54, {T::toRetornoBaixaTituloNegativadoSemProtesto, u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"}},
};

constexpr CodigoRemessa kTiposRemessa[] = {
    {2, T::toRemessaBaixar}, {3, T::toRemessaProtestoFinsFalimentares},
    {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle}, {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa}, {19, T::toRemessaCancelarInstrucaoProtesto},
    {22, T::toRemessaTransfCessaoCreditoIDProd10}, {23, T::toRemessaTransferenciaCarteira},
    {24, T::toRemessaDevTransferenciaCarteira}, {31, T::toRemessaOutrasOcorrencias},
    {68, T::toRemessaAcertarRateioCredito}, {69, T::toRemessaCancelarRateioCredito},
};

}  // namespace

QString digitoNossoNumero(QStringView digitos)
{
    const int resto = CalcDigito::SomaModulo11(digitos, 2, 7);
    if (resto == 1)
        return QStringLiteral("P");
    return QString::number(resto == 0 ? 0 : 11 - resto);
}

QString campoLivre(QStringView agencia, const QString& carteira, QStringView nossoNumero, QStringView conta)
{
    using namespace BoletoTexto;
    // A free field of another length would make a barcode the bank cannot read.
    if (carteira.size() != 2 || !SoDigitos(carteira))
        throw EVIRuBoleto(QStringLiteral("Carteira inválida para o código de barras: \"%1\"; informe dois dígitos.")
                              .arg(carteira));
    Montador m;
    m.padLeft(agencia, 4).add(carteira).padLeft(nossoNumero, 11).padLeft(UltimosCaracteres(conta, 7), 7).add(u'0');
    return m.toString();
}

namespace {

// An instruction code of the title as two digits; anything else is refused, not cut.
QString doisDigitos(const QString& valor, const QString& nome, const QString& banco)
{
    using BoletoTexto::SoDigitos;
    const QString v = valor.trimmed();
    if (v.isEmpty())
        return QStringLiteral("00");
    if (v.size() > 2 || !SoDigitos(v))
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até 2 dígitos para o %2: %3").arg(nome, banco, v));
    return v.rightJustified(2, QLatin1Char('0'));
}

}  // namespace

QString instrucoes400(const TVIRuTitulo& titulo, const QString& ocorrencia, const QString& banco)
{
    using namespace BoletoTexto;
    const QDate& protesto = titulo.DataProtesto();
    if (protesto.isValid() && titulo.Vencimento().isValid() && protesto > titulo.Vencimento()) {
        const qint64 dias = titulo.Vencimento().daysTo(protesto);
        if (dias > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto de %1 dias não cabe em 2 dígitos para o %2").arg(dias).arg(banco));
        return QStringLiteral("06") + ZeroFill(dias, 2);
    }
    if (ocorrencia == QLatin1String("31"))
        return QStringLiteral("9999");
    return doisDigitos(titulo.Instrucao1, QStringLiteral("Instrução 1"), banco)
        + doisDigitos(titulo.Instrucao2, QStringLiteral("Instrução 2"), banco);
}

std::span<const CodigoOcorrencia> ocorrenciasComuns() { return kRetornoComum; }
std::span<const CodigoOcorrencia> ocorrencias400() { return kRetorno400; }
std::span<const CodigoOcorrencia> ocorrencias240() { return kRetorno240; }
std::span<const CodigoRemessa> tiposRemessa() { return kTiposRemessa; }

const Ocorrencias& ocorrencias()
{
    static const Ocorrencias tabelas{{kRetornoComum}, {kRetorno400}, {kRetorno240}};
    return tabelas;
}

const CodigoOcorrencia* Ocorrencias::porCodigo(TVIRuLayoutRemessa layout, int codigo) const
{
    const TabelaOcorrencias& doLayout = layout == TVIRuLayoutRemessa::c240 ? c240 : c400;
    const CodigoOcorrencia* row = doLayout.find(codigo);
    return row ? row : comum.find(codigo);
}

const CodigoOcorrencia* Ocorrencias::porTipo(TVIRuLayoutRemessa layout, TVIRuTipoOcorrencia tipo) const
{
    const auto doTipo = [tipo](const CodigoOcorrencia& row) { return row.value.tipo == tipo; };
    const TabelaOcorrencias& doLayout = layout == TVIRuLayoutRemessa::c240 ? c240 : c400;
    const CodigoOcorrencia* row = doLayout.findIf(doTipo);
    return row ? row : comum.findIf(doTipo);
}

TVIRuTipoOcorrencia Ocorrencias::tipo(TVIRuLayoutRemessa layout, int codigo) const
{
    const CodigoOcorrencia* row = porCodigo(layout, codigo);
    return row ? row->value.tipo : T::toRetornoOutrasOcorrencias;
}

QString Ocorrencias::codigo(TVIRuLayoutRemessa layout, TVIRuTipoOcorrencia tipo, const QString& semCodigo) const
{
    const CodigoOcorrencia* row = porTipo(layout, tipo);
    return row ? BoletoTexto::ZeroFill(row->key, 2) : semCodigo;
}

QString Ocorrencias::descricao(TVIRuLayoutRemessa layout, const QString& codigo) const
{
    const CodigoOcorrencia* row = porCodigo(layout, int(BoletoTexto::LerInteiro(codigo).value_or(0)));
    return row ? QString::fromUtf16(row->value.descricao) : QString();
}

TVIRuTipoOcorrencia tipoRemessa(const Cnab::Changes<int, TVIRuTipoOcorrencia>& tabela, int codigo)
{
    return Cnab::lookup(tabela, codigo).value_or(T::toRemessaRegistrar);
}

}  // namespace LayoutBradesco
