// The occurrence types: the commands a remittance carries (toRemessa...) and the occurrences a
// return or bank answer reports (toRetorno...), in the fixed order that INI files store.
// Generated from the list of names; each entry carries its neutral description.
#pragma once

#define VIRU_TIPOS_OCORRENCIA(X) \
    X(toRemessaRegistrar, u"Remessa Registrar") \
    X(toRemessaBaixar, u"Remessa Baixar") \
    X(toRemessaDebitarEmConta, u"Remessa Debitar Em Conta") \
    X(toRemessaConcederAbatimento, u"Remessa Conceder Abatimento") \
    X(toRemessaCancelarAbatimento, u"Remessa Cancelar Abatimento") \
    X(toRemessaConcederDesconto, u"Remessa Conceder Desconto") \
    X(toRemessaCancelarDesconto, u"Remessa Cancelar Desconto") \
    X(toRemessaAlterarVencimento, u"Remessa Alterar Vencimento") \
    X(toRemessaAlterarVencimentoSustarProtesto, u"Remessa Alterar Vencimento Sustar Protesto") \
    X(toRemessaProtestar, u"Remessa Protestar") \
    X(toRemessaSustarProtesto, u"Remessa Sustar Protesto") \
    X(toRemessaCancelarInstrucaoProtestoBaixa, u"Remessa Cancelar Instrucao Protesto Baixa") \
    X(toRemessaCancelarInstrucaoProtesto, u"Remessa Cancelar Instrucao Protesto") \
    X(toRemessaDispensarJuros, u"Remessa Dispensar Juros") \
    X(toRemessaAlterarNomeEnderecoSacado, u"Remessa Alterar Nome Endereco Sacado") \
    X(toRemessaAlterarNumeroControle, u"Remessa Alterar Numero Controle") \
    X(toRemessaOutrasOcorrencias, u"Remessa Outras Ocorrencias") \
    X(toRemessaAlterarControleParticipante, u"Remessa Alterar Controle Participante") \
    X(toRemessaAlterarSeuNumero, u"Remessa Alterar SeuNumero") \
    X(toRemessaTransfCessaoCreditoIDProd10, u"Remessa Transf Cessao Credito ID Prod10") \
    X(toRemessaTransferenciaCarteira, u"Remessa Transferencia Carteira") \
    X(toRemessaDevTransferenciaCarteira, u"Remessa Dev Transferencia Carteira") \
    X(toRemessaDesagendarDebitoAutomatico, u"Remessa Desagendar Debito Automatico") \
    X(toRemessaAcertarRateioCredito, u"Remessa Acertar Rateio Credito") \
    X(toRemessaCancelarRateioCredito, u"Remessa Cancelar Rateio Credito") \
    X(toRemessaAlterarUsoEmpresa, u"Remessa Alterar Uso Empresa") \
    X(toRemessaNaoProtestar, u"Remessa Nao Protestar") \
    X(toRemessaProtestoFinsFalimentares, u"Remessa Protesto Fins Falimentares") \
    X(toRemessaBaixaporPagtoDiretoCedente, u"Remessa Baixa Por Pagto Direto Cedente") \
    X(toRemessaCancelarInstrucao, u"Remessa Cancelar Instrucao") \
    X(toRemessaAlterarVencSustarProtesto, u"Remessa Alterar Venc Sustar Protesto") \
    X(toRemessaCedenteDiscordaSacado, u"Remessa Cedente Discorda Sacado") \
    X(toRemessaCedenteSolicitaDispensaJuros, u"Remessa Cedente Solicita Dispensa Juros") \
    X(toRemessaOutrasAlteracoes, u"Remessa Outras Alteracoes") \
    X(toRemessaAlterarModalidade, u"Remessa Alterar Modalidade") \
    X(toRemessaAlterarExclusivoCliente, u"Remessa Alterar Exclusivo Cliente") \
    X(toRemessaNaoCobrarJurosMora, u"Remessa Nao Cobrar Juros Mora") \
    X(toRemessaCobrarJurosMora, u"Remessa Cobrar Juros Mora") \
    X(toRemessaAlterarValorTitulo, u"Remessa Alterar Valor Titulo") \
    X(toRemessaExcluirSacadorAvalista, u"Remessa Excluir Sacador Avalista") \
    X(toRemessaAlterarNumeroDiasProtesto, u"Remessa Alterar Numero Dias Protesto") \
    X(toRemessaAlterarPrazoProtesto, u"Remessa Alterar Prazo Protesto") \
    X(toRemessaAlterarPrazoDevolucao, u"Remessa Alterar Prazo Devolucao") \
    X(toRemessaAlterarOutrosDados, u"Remessa Alterar Outros Dados") \
    X(toRemessaAlterarDadosEmissaoBloqueto, u"Remessa Alterar Dados Emissao Bloqueto") \
    X(toRemessaAlterarProtestoDevolucao, u"Remessa Alterar Protesto Devolucao") \
    X(toRemessaAlterarDevolucaoProtesto, u"Remessa Alterar Devolucao Protesto") \
    X(toRemessaNegativacaoSerasa, u"Remessa Negativacao Serasa") \
    X(toRemessaExcluirNegativacaoSerasa, u"Remessa Excluir Negativacao Serasa") \
    X(toRemessaAlterarJurosMora, u"Remessa Alterar Juros e Mora") \
    X(toRemessaAlterarMulta, u"Remessa Alterar Valor/Percentual Multa") \
    X(toRemessaDispensarMulta, u"Remessa Dispensar Cobrança de Multa") \
    X(toRemessaAlterarDesconto, u"Remessa Alterar Valor/Data de Desconto") \
    X(toRemessaNaoConcederDesconto, u"Remessa Não Conceder Desconto") \
    X(toRemessaAlterarValorAbatimento, u"Remessa Alterar Valor de Abatimento") \
    X(toRemessaAlterarPrazoLimiteRecebimento, u"Remessa Alterar Prazo Limite de Recebimento") \
    X(toRemessaDispensarPrazoLimiteRecebimento, u"Remessa Dispensar Prazo Limite de Recebimento") \
    X(toRemessaAlterarNumeroTituloBeneficiario, u"Remessa Alterar número do título do Beneficiário") \
    X(toRemessaAlterarDadosPagador, u"Remessa Alterar Dados Pagador") \
    X(toRemessaAlterarDadosSacadorAvalista, u"Remessa Alterar dados Sacador/Avalista") \
    X(toRemessaRecusaAlegacaoPagador, u"Remessa Recusa Alegação do Pagador") \
    X(toRemessaAlterarDadosRateioCredito, u"Remessa Alterar Dados Rateio de Crédito") \
    X(toRemessaPedidoCancelamentoDadosRateioCredito, u"Remessa Pedido de Cancelamento Dados do Rateio de Crédito") \
    X(toRemessaPedidoDesagendamentoDebietoAutom, u"Remessa Pedido de Desagendamento do Débito Automático") \
    X(toRemessaAlterarEspecieTitulo, u"Remessa Alterar Espécie de Título") \
    X(toRemessaAlterarContratoCobran, u"Remessa Contrato de Cobrança") \
    X(toRemessaNegativacaoSemProtesto, u"Remessa Negativação Sem Protesto") \
    X(toRemessaBaixaTituloNegativadoSemProtesto, u"Remessa Baixa Título Negativado Sem Protesto") \
    X(toRemessaAlterarValorMinimo, u"Remessa Alterar Valor Mínimo") \
    X(toRemessaAlterarValorMaximo, u"Remessa Alterar Valor Máximo") \
    X(toRemessaExcluirNegativacaoSerasaBaixar, u"Remessa Excluir Negativacao Serasa e Baixar") \
    X(toRemessaPedidoNegativacao, u"Remessa Pedido de negativação") \
    X(toRemessaExcluirNegativacaoBaixar, u"Remessa Excluir negativação e baixar") \
    X(toRemessaExcluirNegativacaoManterEmCarteira, u"Remessa Excluir negativação e manter em carteira") \
    X(toRemessaSustarProtestoBaixarTitulo, u"Remessa Sustar Protesto e baixar") \
    X(toRemessaSustarProtestoManterCarteira, u"Remessa Sustar Protesto e manter em carteira") \
    X(toRemessaRecusaAlegacaoSacado, u"Remessa Resusa Alegação do Sacado") \
    X(toRemessaProtestoAutomatico, u"Remessa Protestar Automaticamente") \
    X(toRemessaAlterarStatusDesconto, u"Remessa Alteração de Status Desconto") \
    X(toRemessaProtestarUrgente, u"Remessa Protestar Urgente") \
    X(toRemessaRegistrarDireta, u"Remessa Registrar Direta") \
    X(toRemessaAlterarNumeroDiasBaixa, u"Remessa Alterar Numero Dias Baixa") \
    X(toRemessaAlterarValorMinimoMaximo, u"Remessa Alterar Valor Mínimo/Máximo") \
    X(toRemessaAlteracaoQuantidadeParcela, u"Remessa Alteração Quantidade Parcelas") \
    X(toRemessaAlteracaoValorNominal, u"Remessa Alteração Valor Nominal") \
    X(toRemessaNaoBaixarAutomaticamente, u"Remessa Não Baixar Automaticamente") \
    X(toRemessaAlteracaoPercentualParaMinimo, u"Remessa Alteração Percentual Para Mínimo") \
    X(toRemessaAlteracaoPercentualParaMaximo, u"Remessa Alteração Percentual Para Máximo") \
    X(toRemessaAlteracaoPercentualParaMinimoMaximo, u"Remessa Alteração Percentual Para Mínimo/Máximo") \
    X(toRemessaProrrogarVencimento, u"Remessa Prorrogar Vencimento") \
    X(toRemessaHibrido, u"Remessa Boleto Hibrido") \
    X(toRetornoAbatimentoCancelado, u"Retorno Abatimento Cancelado") \
    X(toRetornoAbatimentoConcedido, u"Retorno Abatimento Concedido") \
    X(toRetornoAcertoControleParticipante, u"Retorno Acerto Controle Participante") \
    X(toRetornoAcertoDadosRateioCredito, u"Retorno Acerto Dados Rateio Credito") \
    X(toRetornoAcertoDepositaria, u"Retorno Acerto Depositaria") \
    X(toRetornoAguardandoAutorizacaoProtestoEdital, u"Retorno Aguardando Autorizacao Protesto Edital") \
    X(toRetornoAlegacaoDoSacado, u"Retorno Alegacao DoSacado") \
    X(toRetornoAlteracaoDadosBaixa, u"Retorno Alteracao Dados Baixa") \
    X(toRetornoAlteracaoDadosNovaEntrada, u"Retorno Alteracao Dados Nova Entrada") \
    X(toRetornoAlteracaoDadosRejeitados, u"Retorno Alteracao Dados Rejeitados") \
    X(toRetornoAlteracaoDataEmissao, u"Retorno Alteracao Data Emissao") \
    X(toRetornoAlteracaoEspecie, u"Retorno Alteracao Especie") \
    X(toRetornoAlteracaoInstrucao, u"Retorno Alteracao Instrucao") \
    X(toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, u"Retorno Alteracao Opcao Devolucao Para Protesto Confirmada") \
    X(toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, u"Retorno Alteracao Opcao Protesto Para Devolucao Confirmada") \
    X(toRetornoAlteracaoOutrosDadosRejeitada, u"Retorno Alteracao Outros Dados Rejeitada") \
    X(toRetornoAlteracaoReemissaoBloquetoConfirmada, u"Retorno Alteracao Reemissao Bloqueto Confirmada") \
    X(toRetornoAlteracaoSeuNumero, u"Retorno Alteracao Seu Numero") \
    X(toRetornoAlteracaoUsoCedente, u"Retorno Alteracao Uso Cedente") \
    X(toRetornoAlterarDataDesconto, u"Retorno Alterar Data Desconto") \
    X(toRetornoAlterarPrazoLimiteRecebimento, u"Retorno Alterar Prazo Limite Recebimento") \
    X(toRetornoAlterarSacadorAvalista, u"Retorno Alterar Sacador Avalista") \
    X(toRetornoBaixaAutomatica, u"Retorno Baixa Automatica") \
    X(toRetornoBaixaCreditoCCAtravesSispag, u"Retorno Baixa Credito CC Atraves Sispag") \
    X(toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, u"Retorno Baixa Credito CC Atraves Sispag Sem Titulo Corresp") \
    X(toRetornoBaixado, u"Retorno Baixado") \
    X(toRetornoBaixadoFrancoPagamento, u"Retorno Baixado FrancoPagamento") \
    X(toRetornoBaixadoInstAgencia, u"Retorno Baixado InstAgencia") \
    X(toRetornoBaixadoPorDevolucao, u"Retorno Baixado Por Devolucao") \
    X(toRetornoBaixadoViaArquivo, u"Retorno Baixado Via Arquivo") \
    X(toRetornoBaixaLiquidadoEdital, u"Retorno Baixa Liquidado Edital") \
    X(toRetornoBaixaManualConfirmada, u"Retorno Baixa Manual Confirmada") \
    X(toRetornoBaixaOuLiquidacaoEstornada, u"Retorno Baixa Ou Liquidacao Estornada") \
    X(toRetornoBaixaPorProtesto, u"Retorno Baixa Por Protesto") \
    X(toRetornoBaixaPorTerSidoLiquidado, u"Retorno Baixa Por Ter Sido Liquidado") \
    X(toRetornoBaixaRejeitada, u"Retorno Baixa Rejeitada") \
    X(toRetornoBaixaSimples, u"Retorno Baixa Simples") \
    X(toRetornoBaixaSolicitada, u"Retorno Baixa Solicitada") \
    X(toRetornoBaixaTituloNegativadoSemProtesto, u"Retorno Baixa Titulo Negativado Sem Protesto") \
    X(toRetornoBaixaTransferenciaParaDesconto, u"Retorno Baixa Transferencia Para Desconto") \
    X(toRetornoCancelamentoDadosRateio, u"Retorno Cancelamento Dados Rateio") \
    X(toRetornoChequeCompensado, u"Retorno Cheque Compensado") \
    X(toRetornoChequeDevolvido, u"Retorno Cheque Devolvido") \
    X(toRetornoChequePendenteCompensacao, u"Retorno Cheque Pendente Compensacao") \
    X(toRetornoCobrancaContratual, u"Retorno Cobranca Contratual") \
    X(toRetornoCobrancaCreditar, u"Retorno Cobranca Creditar") \
    X(toRetornoComandoRecusado, u"Retorno Comando Recusado") \
    X(toRetornoConfCancelamentoNegativacaoExpressaTarifa, u"Retorno Conf Cancelamento Negativacao Expressa Tarifa") \
    X(toRetornoConfEntradaNegativacaoExpressaTarifa, u"Retorno Conf Entrada Negativacao Expressa Tarifa") \
    X(toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, u"Retorno Conf Exclusao Entrada Negativacao Expressa Por Liquidacao Tarifa") \
    X(toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, u"Retorno Conf Instrucao Transferencia Carteira Modalidade Cobranca") \
    X(toRetornoConfirmacaoAlteracaoBancoSacado, u"Retorno Confirmacao Alteracao Banco Sacado") \
    X(toRetornoConfirmacaoAlteracaoJurosMora, u"Retorno Confirmacao Alteracao Juros Mora") \
    X(toRetornoConfirmacaoEmailSMS, u"Retorno Confirmacao Email SMS") \
    X(toRetornoConfirmacaoEntradaCobrancaSimples, u"Retorno Confirmacao Entrada Cobranca Simples") \
    X(toRetornoConfirmacaoExclusaoBancoSacado, u"Retorno Confirmacao Exclusao Banco Sacado") \
    X(toRetornoConfirmacaoInclusaoBancoSacado, u"Retorno Confirmacao Inclusao Banco Sacado") \
    X(toRetornoConfirmacaoPedidoExclNegativacao, u"Retorno Confirmacao Pedido Excl Negativacao") \
    X(toRetornoConfirmacaoRecebPedidoNegativacao, u"Retorno Confirmacao Receb Pedido Negativacao") \
    X(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, u"Retorno Confirma Recebimento Instrucao NaoNegativar") \
    X(toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, u"Retorno Conf Recebimento Inst Cancelamento Negativacao Expressa") \
    X(toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, u"Retorno Conf Recebimento Inst Entrada Negativacao Expressa") \
    X(toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, u"Retorno Conf Recebimento Inst Exclusao Entrada Negativacao Expressa") \
    X(toRetornoCustasCartorio, u"Retorno Custas Cartorio") \
    X(toRetornoCustasCartorioDistribuidor, u"Retorno Custas Cartorio Distribuidor") \
    X(toRetornoCustasEdital, u"Retorno Custas Edital") \
    X(toRetornoCustasIrregularidade, u"Retorno Custas Irregularidade") \
    X(toRetornoCustasProtesto, u"Retorno Custas Protesto") \
    X(toRetornoCustasSustacao, u"Retorno Custas Sustacao") \
    X(toRetornoCustasSustacaoJudicial, u"Retorno Custas Sustacao Judicial") \
    X(toRetornoDadosAlterados, u"Retorno Dados Alterados") \
    X(toRetornoDebitoCustasAntecipadas, u"Retorno Debito Custas Antecipadas") \
    X(toRetornoDebitoDiretoAutorizado, u"Retorno Debito Direto Autorizado") \
    X(toRetornoDebitoDiretoNaoAutorizado, u"Retorno Debito Direto NaoAutorizado") \
    X(toRetornoDebitoEmConta, u"Retorno Debito Em Conta") \
    X(toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, u"Retorno Debito Mensal Tarifa Aviso Movimentacao Titulos") \
    X(toRetornoDebitoMensalTarifasExtradoPosicao, u"Retorno Debito Mensal Tarifas Extrado Posicao") \
    X(toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, u"Retorno Debito Mensal Tarifas Manutencao Titulos Vencidos") \
    X(toRetornoDebitoMensalTarifasOutrasInstrucoes, u"Retorno Debito Mensal Tarifas Outras Instrucoes") \
    X(toRetornoDebitoMensalTarifasOutrasOcorrencias, u"Retorno Debito Mensal Tarifas Outras Ocorrencias") \
    X(toRetornoDebitoMensalTarifasProtestos, u"Retorno Debito Mensal Tarifas Protestos") \
    X(toRetornoDebitoMensalTarifasSustacaoProtestos, u"Retorno Debito Mensal Tarifas SustacaoProtestos") \
    X(toRetornoDebitoTarifas, u"Retorno Debito Tarifas") \
    X(toRetornoDesagendamentoDebitoAutomatico, u"Retorno Desagendamento Debito Automatico") \
    X(toRetornoDescontoCancelado, u"Retorno Desconto Cancelado") \
    X(toRetornoDescontoConcedido, u"Retorno Desconto Concedido") \
    X(toRetornoDescontoRetificado, u"Retorno Desconto Retificado") \
    X(toRetornoDespesaCartorio, u"Retorno Despesa Cartorio") \
    X(toRetornoDespesasProtesto, u"Retorno Despesas Protesto") \
    X(toRetornoDespesasSustacaoProtesto, u"Retorno Despesas Sustacao Protesto") \
    X(toRetornoDevolvidoPeloCartorio, u"Retorno Devolvido Pelo Cartorio") \
    X(toRetornoDispensarIndexador, u"Retorno Dispensar Indexador") \
    X(toRetornoDispensarPrazoLimiteRecebimento, u"Retorno Dispensar Prazo Limite Recebimento") \
    X(toRetornoEmailSMSRejeitado, u"Retorno Email SMS Rejeitado") \
    X(toRetornoEmissaoBloquetoBancoSacado, u"Retorno Emissao Bloqueto Banco Sacado") \
    X(toRetornoEncaminhadoACartorio, u"Retorno Encaminhado A Cartorio") \
    X(toRetornoEnderecoSacadoAlterado, u"Retorno Endereco Sacado Alterado") \
    X(toRetornoEntradaBorderoManual, u"Retorno Entrada Bordero Manual") \
    X(toRetornoEntradaConfirmadaRateioCredito, u"Retorno Entrada Confirmada Rateio Credito") \
    X(toRetornoEntradaEmCartorio, u"Retorno Entrada Em Cartorio") \
    X(toRetornoEntradaRegistradaAguardandoAvaliacao, u"Retorno Entrada Registrada Aguardando Avaliacao") \
    X(toRetornoEntradaRejeitaCEPIrregular, u"Retorno Entrada Rejeita CEP Irregular") \
    X(toRetornoEntradaRejeitadaCarne, u"Retorno Entrada Rejeitada Carne") \
    X(toRetornoEntradaTituloBancoSacadoRejeitada, u"Retorno Entrada Titulo Banco Sacado Rejeitada") \
    X(toRetornoEqualizacaoVendor, u"Retorno Equalizacao Vendor") \
    X(toRetornoEstornoBaixaLiquidacao, u"Retorno Estorno Baixa Liquidacao") \
    X(toRetornoEstornoPagamento, u"Retorno Estorno Pagamento") \
    X(toRetornoEstornoProtesto, u"Retorno Estorno Protesto") \
    X(toRetornoInstrucaoCancelada, u"Retorno Instrucao Cancelada") \
    X(toRetornoInstrucaoNegativacaoExpressaRejeitada, u"Retorno Instrucao Negativacao Expressa Rejeitada") \
    X(toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"Retorno Instrucao Protesto Rejeitada Sustada Ou Pendente") \
    X(toRetornoInstrucaoRejeitada, u"Retorno Instrucao Rejeitada") \
    X(toRetornoIOFInvalido, u"Retorno IOF Invalido") \
    X(toRetornoJurosDispensados, u"Retorno Juros Dispensados") \
    X(toRetornoLiquidado, u"Retorno Liquidado") \
    X(toRetornoLiquidadoAposBaixaOuNaoRegistro, u"Retorno Liquidado Apos Baixa Ou Nao Registro") \
    X(toRetornoLiquidadoEmCartorio, u"Retorno Liquidado Em Cartorio") \
    X(toRetornoLiquidadoParcialmente, u"Retorno Liquidado Parcialmente") \
    X(toRetornoLiquidadoPorConta, u"Retorno Liquidado PorConta") \
    X(toRetornoLiquidadoSaldoRestante, u"Retorno Liquidado Saldo Restante") \
    X(toRetornoLiquidadoSemRegistro, u"Retorno Liquidado Sem Registro") \
    X(toRetornoManutencaoBancoSacadoRejeitada, u"Retorno Manutencao Banco Sacado Rejeitada") \
    X(toRetornoManutencaoSacadoRejeitada, u"Retorno Manutencao Sacado Rejeitada") \
    X(toRetornoManutencaoTituloVencido, u"Retorno Manutencao Titulo Vencido") \
    X(toRetornoNegativacaoExpressaInformacional, u"Retorno Negativacao Expressa Informacional") \
    X(toRetornoNomeSacadoAlterado, u"Retorno Nome Sacado Alterado") \
    X(toRetornoOcorrenciasDoSacado, u"Retorno Ocorrencias Do Sacado") \
    X(toRetornoOutrasOcorrencias, u"Retorno Outras Ocorrencias") \
    X(toRetornoOutrasTarifasAlteracao, u"Retorno Outras Tarifas Alteracao") \
    X(toRetornoPagadorDDA, u"Retorno Pagador DDA") \
    X(toRetornoPrazoDevolucaoAlterado, u"Retorno Prazo Devolucao Alterado") \
    X(toRetornoPrazoProtestoAlterado, u"Retorno Prazo Protesto Alterado") \
    X(toRetornoProtestado, u"Retorno Protestado") \
    X(toRetornoProtestoImediatoFalencia, u"Retorno Protesto Imediato Falencia") \
    X(toRetornoProtestoOuSustacaoEstornado, u"Retorno Protesto Ou Sustacao Estornado") \
    X(toRetornoProtestoSustado, u"Retorno Protesto Sustado") \
    X(toRetornoRecebimentoInstrucaoAlterarDados, u"Retorno Recebimento Instrucao Alterar Dados") \
    X(toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, u"Retorno Recebimento Instrucao Alterar EnderecoSacado") \
    X(toRetornoRecebimentoInstrucaoAlterarJuros, u"Retorno Recebimento Instrucao Alterar Juros") \
    X(toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"Retorno Recebimento Instrucao Alterar NomeSacado") \
    X(toRetornoRecebimentoInstrucaoAlterarTipoCobranca, u"Retorno Recebimento Instrucao Alterar Tipo Cobranca") \
    X(toRetornoRecebimentoInstrucaoAlterarValorTitulo, u"Retorno Recebimento Instrucao Alterar Valor Titulo") \
    X(toRetornoRecebimentoInstrucaoAlterarVencimento, u"Retorno Recebimento Instrucao Alterar Vencimento") \
    X(toRetornoRecebimentoInstrucaoBaixar, u"Retorno Recebimento Instrucao Baixar") \
    X(toRetornoRecebimentoInstrucaoCancelarAbatimento, u"Retorno Recebimento Instrucao Cancelar Abatimento") \
    X(toRetornoRecebimentoInstrucaoCancelarDesconto, u"Retorno Recebimento Instrucao Cancelar Desconto") \
    X(toRetornoRecebimentoInstrucaoConcederAbatimento, u"Retorno Recebimento Instrucao Conceder Abatimento") \
    X(toRetornoRecebimentoInstrucaoConcederDesconto, u"Retorno Recebimento Instrucao Conceder Desconto") \
    X(toRetornoRecebimentoInstrucaoDispensarJuros, u"Retorno Recebimento Instrucao Dispensar Juros") \
    X(toRetornoRecebimentoInstrucaoNaoProtestar, u"Retorno Recebimento Instrucao Nao Protestar") \
    X(toRetornoRecebimentoInstrucaoProtestar, u"Retorno Recebimento Instrucao Protestar") \
    X(toRetornoRecebimentoInstrucaoSustarProtesto, u"Retorno Recebimento Instrucao Sustar Protesto") \
    X(toRetornoReembolsoDevolucaoDescontoVendor, u"Retorno Reembolso Devolucao Desconto Vendor") \
    X(toRetornoReembolsoNaoEfetuado, u"Retorno Reembolso Nao Efetuado") \
    X(toRetornoReembolsoTransferenciaDescontoVendor, u"Retorno Reembolso Transferencia Desconto Vendor") \
    X(toRetornoRegistroConfirmado, u"Retorno Registro Confirmado") \
    X(toRetornoRegistroRecusado, u"Retorno Registro Recusado") \
    X(toRetornoRelacaoDeTitulos, u"Retorno Relacao De Titulos") \
    X(toRetornoRemessaRejeitada, u"Retorno Remessa Rejeitada") \
    X(toRetornoReservado, u"Retorno Reservado") \
    X(toRetornoRetiradoDeCartorio, u"Retorno Retirado De Cartorio") \
    X(toRetornoSegundaViaInstrumentoProtesto, u"Retorno Segunda Via Instrumento Protesto") \
    X(toRetornoSegundaViaInstrumentoProtestoCartorio, u"Retorno Segunda Via Instrumento Protesto Cartorio") \
    X(toRetornoSolicitacaoImpressaoTituloConfirmada, u"Retorno Solicitacao Impressao Titulo Confirmada") \
    X(toRetornoSustacaoEnvioCartorio, u"Retorno Sustacao Envio Cartorio") \
    X(toRetornoSustadoJudicial, u"Retorno Sustado Judicial") \
    X(toRetornoTarifaAvisoCobranca, u"Retorno Tarifa Aviso Cobranca") \
    X(toRetornoTarifaDeManutencaoDeTitulosVencidos, u"Retorno Tarifa De Manutencao De Titulos Vencidos") \
    X(toRetornoTarifaDeRelacaoDasLiquidacoes, u"Retorno Tarifa De Relacao Das Liquidacoes") \
    X(toRetornoTarifaEmailCobrancaAtivaEletronica, u"Retorno Tarifa Email Cobranca Ativa Eletronica") \
    X(toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, u"Retorno Tarifa Emissao Aviso Movimentacao Titulos") \
    X(toRetornoTarifaEmissaoBoletoEnvioDuplicata, u"Retorno Tarifa Emissao Boleto Envio Duplicata") \
    X(toRetornoTarifaExtratoPosicao, u"Retorno Tarifa Extrato Posicao") \
    X(toRetornoTarifaInstrucao, u"Retorno Tarifa Instrucao") \
    X(toRetornoTarifaMensalBaixasBancosCorrespCarteira, u"Retorno Tarifa Mensal Baixas Bancos Corresp Carteira") \
    X(toRetornoTarifaMensalBaixasCarteira, u"Retorno Tarifa Mensal Baixas Carteira") \
    X(toRetornoTarifaMensalCancelamentoNegativacaoExpressa, u"Retorno Tarifa Mensal Cancelamento Negativacao Expressa") \
    X(toRetornoTarifaMensalEmailCobrancaAtivaEletronica, u"Retorno Tarifa Mensal Email Cobranca AtivaEletronica") \
    X(toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, u"Retorno Tarifa Mensal Emissao Boleto Envio Duplicata") \
    X(toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, u"Retorno Tarifa Mensal Exclusao Entrada Negativacao Expressa") \
    X(toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, u"Retorno Tarifa Mensal Exclusao Negativacao Expressa Por Liquidacao") \
    X(toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, u"Retorno Tarifa Mensal Liquidacoes Bancos Corresp Carteira") \
    X(toRetornoTarifaMensalLiquidacoesCarteira, u"Retorno Tarifa Mensal Liquidacoes Carteira") \
    X(toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, u"Retorno Tarifa Mensal Por Boleto Ate 03 Envio Cobranca Ativa Eletronica") \
    X(toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, u"Retorno Tarifa Mensal Ref Entradas Bancos Corresp Carteira") \
    X(toRetornoTarifaMensalSMSCobrancaAtivaEletronica, u"Retorno Tarifa Mensal SMS Cobranca Ativa Eletronica") \
    X(toRetornoTarifaOcorrencias, u"Retorno Tarifa Ocorrencias") \
    X(toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, u"Retorno Tarifa Por Boleto Ate 03 Envio Cobranca Ativa Eletronica") \
    X(toRetornoTarifaSMSCobrancaAtivaEletronica, u"Retorno Tarifa SMS Cobranca Ativa Eletronica") \
    X(toRetornoTipoCobrancaAlterado, u"Retorno Tipo Cobranca Alterado") \
    X(toRetornoTituloDDANaoReconhecidoPagador, u"Retorno Titulo DDA Nao Reconhecido Pagador") \
    X(toRetornoTituloDDAReconhecidoPagador, u"Retorno Titulo DDA Reconhecido Pagador") \
    X(toRetornoTituloDDARecusadoCIP, u"Retorno Titulo DDA Recusado CIP") \
    X(toRetornoTituloEmSer, u"Retorno Titulo Em Ser") \
    X(toRetornoTituloJaBaixado, u"Retorno Titulo Ja Baixado") \
    X(toRetornoTituloNaoExiste, u"Retorno Titulo Nao Existe") \
    X(toRetornoTituloPagamentoCancelado, u"Retorno Titulo Pagamento Cancelado") \
    X(toRetornoTituloPagoEmCheque, u"Retorno Titulo Pago Em Cheque") \
    X(toRetornoTituloSustadoJudicialmente, u"Retorno Titulo Sustado Judicialmente") \
    X(toRetornoTransferenciaCarteira, u"Retorno Transferencia Carteira") \
    X(toRetornoTransferenciaCarteiraBaixa, u"Retorno Transferencia Carteira Baixa") \
    X(toRetornoTransferenciaCarteiraEntrada, u"Retorno Transferencia Carteira Entrada") \
    X(toRetornoTransferenciaCedente, u"Retorno Transferencia Cedente") \
    X(toRetornoTransitoPagoCartorio, u"Retorno Transito Pago Cartorio") \
    X(toRetornoVencimentoAlterado, u"Retorno Vencimento Alterado") \
    X(toRetornoRejeicaoSacado, u"Retorno Rejeicao Sacado") \
    X(toRetornoAceiteSacado, u"Retorno Aceite Sacado") \
    X(toRetornoLiquidadoOnLine, u"Retorno Liquidado On Line") \
    X(toRetornoEstornoLiquidacaoOnLine, u"Retorno Estorno Liquidacao OnLine") \
    X(toRetornoConfirmacaoAlteracaoValorNominal, u"Retorno Confirmacao Alteracao Valor Nominal") \
    X(toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, u"Retorno Confirmacao Alteracao Valor Percentual Minimo Maximo") \
    X(toTipoOcorrenciaNenhum, u"Tipo Ocorrencia Nenhum") \
    X(toRetornoConfRecPedidoNegativacao, u"Retorno Confirmação de Recebimento de Pedido de Negativação") \
    X(toRetornoConfRecPedidoExclusaoNegativacao, u"Retorno Confirmação de Recebimento de Pedido de Exclusão de Negativação") \
    X(toRetornoConfEntradaNegativacao, u"Retorno Confirmação de Entrada de Negativação") \
    X(toRetornoEntradaNegativacaoRejeitada, u"Retorno Entrada de Negativação Rejeitada") \
    X(toRetornoConfExclusaoNegativacao, u"Retorno Confirmação de Exclusão de Negativação") \
    X(toRetornoExclusaoNegativacaoRejeitada, u"Retorno Exlusão de Negativação Rejeitada") \
    X(toRetornoExcusaoNegativacaoOutrosMotivos, u"Retorno Exclusão e Negativação por Outros Motivos") \
    X(toRetornoOcorrenciaInfOutrosMotivos, u"Retorno Ocorrência Informacional por Outros Motivos") \
    X(toRetornoInclusaoNegativacao, u"Retorno Inclusão de Negativação") \
    X(toRetornoExclusaoNegativacao, u"Retorno Exclusão de Negativação") \
    X(toRetornoEmTransito, u"Retorno Em Transito") \
    X(toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor, u"Retorno Liquidação em Condicional em Cartório Com Cheque do Próprio Devedor") \
    X(toRetornoProtestoSustadoDefinitivo, u"Retorno Título Protestado Sustado Judicialmente em definitivo") \
    X(toRetornoLiquidadoTituloDescontado, u"Retorno Liquidação de Título Descontado") \
    X(toRetornoProtestadoEmCartorio, u"Retorno Protesto Em Cartório") \
    X(toRetornoSustacaoSolicitada, u"Retorno Sustação Solicitada") \
    X(toRetornoTituloDescontado, u"Retorno Título Utilizado Como Garantia em Operação de Desconto") \
    X(toRetornoTituloDescontavel, u"Retorno Título Descontável Com Desistência de Garantia em Operação de Desconto") \
    X(toRetornoIntensaoPagamento, u"Retorno Intenção de Pagamento") \
    X(toRetornoEntradaConfirmadaNaCip, u"Retorno Entrada Confirmada na CIP") \
    X(toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, u"Retorno Confirmação de alteração do valor mínimo/percentual") \
    X(toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, u"Retorno Confirmação de alteração do valor máximo/percentual") \
    X(toRetornoConfirmacaoPedidoDispensaMulta, u"Retorno Confirmação de Pedido de Dispensa de Multa") \
    X(toRetornoConfirmacaoPedidoCobrancaMulta, u"Retorno Confirmação do Pedido de Cobrança de Multa") \
    X(toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo, u"Retorno Confirmação do Pedido de Alteração do Beneficiário do Título") \
    X(toRetornoExcluirProtestoCartaAnuencia, u"Retorno Excluir Protesto Carta Anuencia") \
    X(toRetornoConfirmacaoCancelamentoBaixaAutomatica, u"Retorno Confirmação Cancelamento Baixa Automatica") \
    X(toRetornoConfAlteracaoDiasBaixaAutomatica, u"Retorno Confirmação Alteracao Dias Baixa Automatica") \
    X(toRetornoConfInstrucaoProtesto, u"Retorno Confirmação Instrucao Protesto") \
    X(toRetornoConfInstrucaoSustacaoProtesto, u"Retorno Confirmação Instrucao Sustacao Protesto") \
    X(toRetornoConfInstrucaoNaoProtestar, u"Retorno Confirmação Instrucao Nao Protestar") \
    X(toRetornoConfInstrucaoNaoBaixarAutomaticamente, u"Retorno Confirmação Instrucao Nao Baixar Automaticamente") \
    X(toRetornoAlteracaoPercentualMinimo, u"Retorno Alteracao Percentual Minimo") \
    X(toRetornoAlteracaoPercentualMaximo, u"Retorno Alteracao Percentual Maximo") \
    X(toRetornoAlteracaoPercentualMinimoMaximo, u"Retorno Alteracao Percentual Minimo Maximo") \
    X(toRetornoRecebimentoInstrucaoNaoBaixar, u"Retorno Recebimento Instrucao Nao Baixar") \
    X(toRetornoConfirmacaoProtesto, u"Retorno Confirmacao Protesto") \
    X(toRetornoConfirmacaoSustacao, u"Retorno Confirmacao Sustacao") \
    X(toRetornoProtestoSustadoJudicialmente, u"Retorno Protesto Sustado Judicialmente") \
    X(toRetornoConfInstrucaoSustarProtesto, u"Retorno Confirmação Instrucao Sustar Protesto") \
    X(toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica, u"Retorno Confirmação Instrucao Alteracao Dias Baixa Automatica") \
    X(toRetornoAlteracaoQuantidadeParcela, u"Retorno Alteracao Quantidade Parcela") \

