#include "finance/boleto/layoutinterbs2.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/codetable.h"

#include <span>

using T = TVIRuTipoOcorrencia;

namespace {

using Motivo = Cnab::Code<int, const char16_t*>;

constexpr Cnab::Code<T, const char*> kCodigoRetorno[] = {
    {T::toRetornoRegistroConfirmado, "02"},
    {T::toRetornoRegistroRecusado, "03"},
    {T::toRetornoAlteracaoDadosNovaEntrada, "04"},
    {T::toRetornoAlteracaoDadosBaixa, "05"},
    {T::toRetornoLiquidado, "06"},
    {T::toRetornoBaixaSimples, "07"},
    {T::toRetornoLiquidadoParcialmente, "07"},
    {T::toRetornoLiquidadoEmCartorio, "08"},
    {T::toRetornoBaixaPorTerSidoLiquidado, "10"},
    {T::toRetornoTituloEmSer, "11"},
    {T::toRetornoAbatimentoConcedido, "12"},
    {T::toRetornoAbatimentoCancelado, "13"},
    {T::toRetornoVencimentoAlterado, "14"},
    {T::toRetornoBaixaRejeitada, "15"},
    {T::toRetornoInstrucaoRejeitada, "16"},
    {T::toRetornoAlteracaoDadosRejeitados, "17"},
    {T::toRetornoCobrancaContratual, "18"},
    {T::toRetornoRecebimentoInstrucaoProtestar, "19"},
    {T::toRetornoRecebimentoInstrucaoSustarProtesto, "20"},
    {T::toRetornoRecebimentoInstrucaoNaoProtestar, "21"},
    {T::toRetornoEncaminhadoACartorio, "23"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24"},
    {T::toRetornoAlegacaoDoSacado, "25"},
    {T::toRetornoTarifaAvisoCobranca, "26"},
    {T::toRetornoTarifaExtratoPosicao, "27"},
    {T::toRetornoTarifaDeRelacaoDasLiquidacoes, "28"},
    {T::toRetornoTarifaDeManutencaoDeTitulosVencidos, "29"},
    {T::toRetornoDebitoTarifas, "30"},
    {T::toRetornoBaixaPorProtesto, "32"},
    {T::toRetornoCustasProtesto, "33"},
    {T::toRetornoCustasSustacao, "34"},
    {T::toRetornoCustasCartorioDistribuidor, "35"},
    {T::toRetornoCustasEdital, "36"},
    {T::toRetornoTarifaEmissaoBoletoEnvioDuplicata, "37"},
    {T::toRetornoTarifaInstrucao, "38"},
    {T::toRetornoTarifaOcorrencias, "39"},
    {T::toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, "40"},
    {T::toRetornoDebitoMensalTarifasExtradoPosicao, "41"},
    {T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "42"},
    {T::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, "43"},
    {T::toRetornoDebitoMensalTarifasOutrasOcorrencias, "44"},
    {T::toRetornoDebitoMensalTarifasProtestos, "45"},
    {T::toRetornoDebitoMensalTarifasSustacaoProtestos, "46"},
    {T::toRetornoBaixaTransferenciaParaDesconto, "47"},
    {T::toRetornoCustasSustacaoJudicial, "48"},
    {T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "51"},
    {T::toRetornoTarifaMensalBaixasCarteira, "52"},
    {T::toRetornoTarifaMensalBaixasBancosCorrespCarteira, "53"},
    {T::toRetornoTarifaMensalLiquidacoesCarteira, "54"},
    {T::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "55"},
    {T::toRetornoCustasIrregularidade, "56"},
    {T::toRetornoInstrucaoCancelada, "57"},
    {T::toRetornoBaixaCreditoCCAtravesSispag, "59"},
    {T::toRetornoEntradaRejeitadaCarne, "60"},
    {T::toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, "61"},
    {T::toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, "62"},
    {T::toRetornoTituloSustadoJudicialmente, "63"},
    {T::toRetornoEntradaConfirmadaRateioCredito, "64"},
    {T::toRetornoChequePendenteCompensacao, "65"},
    {T::toRetornoChequeDevolvido, "69"},
    {T::toRetornoEntradaRegistradaAguardandoAvaliacao, "71"},
    {T::toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, "72"},
    {T::toRetornoConfirmacaoEntradaCobrancaSimples, "73"},
    {T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "74"},
    {T::toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, "75"},
    {T::toRetornoChequeCompensado, "76"},
    {T::toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, "77"},
    {T::toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, "78"},
    {T::toRetornoNegativacaoExpressaInformacional, "79"},
    {T::toRetornoConfEntradaNegativacaoExpressaTarifa, "80"},
    {T::toRetornoConfCancelamentoNegativacaoExpressaTarifa, "82"},
    {T::toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, "83"},
    {T::toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, "85"},
    {T::toRetornoTarifaEmailCobrancaAtivaEletronica, "86"},
    {T::toRetornoTarifaSMSCobrancaAtivaEletronica, "87"},
    {T::toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, "88"},
    {T::toRetornoTarifaMensalEmailCobrancaAtivaEletronica, "89"},
    {T::toRetornoTarifaMensalSMSCobrancaAtivaEletronica, "90"},
    {T::toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, "91"},
    {T::toRetornoTarifaMensalCancelamentoNegativacaoExpressa, "92"},
    {T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, "93"},
};

constexpr Cnab::Code<int, T> kComandoRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarUsoEmpresa},
    {8, T::toRemessaAlterarSeuNumero},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtesto},
    {11, T::toRemessaProtestoFinsFalimentares},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {30, T::toRemessaExcluirSacadorAvalista},
    {31, T::toRemessaOutrasAlteracoes},
    {34, T::toRemessaBaixaporPagtoDiretoCedente},
    {35, T::toRemessaCancelarInstrucao},
    {37, T::toRemessaAlterarVencimentoSustarProtesto},
    {38, T::toRemessaCedenteDiscordaSacado},
    {47, T::toRemessaCedenteSolicitaDispensaJuros},
};

constexpr Motivo kMotivosAlegacaoDoSacado[] = {
    {1313, u"SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {1321, u"SOLICITA A DISPENSA DOS JUROS DE MORA"},
    {1339, u"NÃO RECEBEU A MERCADORIA"},
    {1347, u"A MERCADORIA CHEGOU ATRASADA"},
    {1354, u"A MERCADORIA CHEGOU AVARIADA"},
    {1362, u"A MERCADORIA CHEGOU INCOMPLETA"},
    {1370, u"A MERCADORIA NÃO CONFERE COM O PEDIDO"},
    {1388, u"A MERCADORIA ESTÁ À DISPOSIÇÃO"},
    {1396, u"DEVOLVEU A MERCADORIA"},
    {1404, u"NÃO RECEBEU A FATURA"},
    {1412, u"A FATURA ESTÁ EM DESACORDO COM A NOTA FISCAL"},
    {1420, u"O PEDIDO DE COMPRA FOI CANCELADO"},
    {1438, u"A DUPLICATA FOI CANCELADA"},
    {1446, u"QUE NADA DEVE OU COMPROU"},
    {1453, u"QUE MANTÉM ENTENDIMENTOS COM O SACADOR"},
    {1461, u"QUE PAGARÁ O TÍTULO EM:"},
    {1479, u"QUE PAGOU O TÍTULO DIRETAMENTE AO CEDENTE EM:"},
    {1487, u"QUE PAGARÁ O TÍTULO DIRETAMENTE AO CEDENTE EM:"},
    {1495, u"QUE O VENCIMENTO CORRETO É:"},
    {1503, u"QUE TEM DESCONTO OU ABATIMENTO DE:"},
    {1719, u"SACADO NÃO FOI LOCALIZADO; CONFIRMAR ENDEREÇO"},
    {1727, u"SACADO ESTÁ EM REGIME DE CONCORDATA"},
    {1735, u"SACADO ESTÁ EM REGIME DE FALÊNCIA"},
    {1750, u"SACADO SE RECUSA A PAGAR JUROS BANCÁRIOS"},
    {1768, u"SACADO SE RECUSA A PAGAR COMISSÃO DE PERMANÊNCIA"},
    {1776, u"NÃO FOI POSSÍVEL A ENTREGA DO BLOQUETO AO SACADO"},
    {1784, u"BLOQUETO NÃO ENTREGUE, MUDOU-SE/DESCONHECIDO"},
    {1792, u"BLOQUETO NÃO ENTREGUE, CEP ERRADO/INCOMPLETO"},
    {1800, u"BLOQUETO NÃO ENTREGUE, NÚMERO NÃO EXISTE/ENDEREÇO INCOMPLETO"},
    {1818, u"BLOQUETO NÃO RETIRADO PELO SACADO. REENVIADO PELO CORREIO"},
    {1826, u"ENDEREÇO DE E-MAIL INVÁLIDO. BLOQUETO ENVIADO PELO CORREIO"},
};

constexpr Motivo kMotivosAlteracaoDadosRejeitados[] = {
    {2, u"AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {4, u"SIGLA DO ESTADO INVÁLIDA"},
    {5, u"DATA DE VENCIMENTO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {6, u"VALOR DO TÍTULO COM OUTRA ALTERAÇÃO SIMULTÂNEA"},
    {8, u"NOME DO SACADO COM O MESMO CONTEÚDO"},
    {9, u"AGÊNCIA/CONTA INCORRETA"},
    {11, u"CEP INVÁLIDO"},
    {13, u"SEU NÚMERO COM O MESMO CONTEÚDO"},
    {16, u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
    {21, u"AGÊNCIA COBRADORA NÃO CONSTA NO CADASTRO DE DEPOSITÁRIA OU EM ENCERRAMENTO"},
    {53, u"INSTRUÇÃO COM O MESMO CONTEÚDO"},
    {54, u"DATA VENCIMENTO PARA BANCOS CORRESPONDENTES INFERIOR AO ACEITO PELO BANCO"},
    {55, u"ALTERAÇÕES IGUAIS PARA O MESMO CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {56, u"CGC/CPF INVÁLIDO NÃO NUMÉRICO OU ZERADO"},
    {57, u"PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
    {60, u"VALOR DE IOF - ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE N.S. - MOEDA VARIÁVEL"},
    {61, u"TÍTULO JÁ BAIXADO OU LIQUIDADO OU NÃO EXISTE TÍTULO CORRESPONDENTE NO SISTEMA"},
    {66, u"ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE NOTAS DE SEGUROS - MOEDA VARIÁVEL"},
    {81, u"ALTERAÇÃO BLOQUEADA - TÍTULO COM PROTESTO"},
};

constexpr Motivo kMotivosBaixaRejeitada[] = {
    {1, u"CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {4, u"NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
    {5, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {6, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {7, u"COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {8, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
};

constexpr Motivo kMotivosChequeDevolvido[] = {
    {11, u"CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {12, u"CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO "},
    {13, u"CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {14, u"PRÁTICA ESPÚRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {20, u"FOLHA DE CHEQUE CANCELADA POR SOLICITAÇÃO DO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {21, u"CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO PELO EMITENTE OU PELO PORTADOR - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {22, u"DIVERGÊNCIA OU INSUFICIÊNCIA DE ASSINATURAb - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {23, u"CHEQUES EMITIDOS POR ENTIDADES E ÓRGÃOS DA ADMINISTRAÇÃO PÚBLICA FEDERAL DIRETA E INDIRETA, EM DESACORDO COM OS REQUISITOS CONSTANTES DO ARTIGO 74, § 2º, DO DECRETO-LEI Nº 200, DE 25.02.1967. - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {24, u"BLOQUEIO JUDICIAL OU DETERMINAÇÃO DO BANCO CENTRAL DO BRASIL - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {25, u"CANCELAMENTO DE TALONÁRIO PELO BANCO SACADO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {28, u"CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO OCASIONADA POR FURTO OU ROUBO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {29, u"CHEQUE BLOQUEADO POR FALTA DE CONFIRMAÇÃO DO RECEBIMENTO DO TALONÁRIO PELO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {30, u"FURTO OU ROUBO DE MALOTES - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {31, u"ERRO FORMAL (SEM DATA DE EMISSÃO, COM O MÊS GRAFADO NUMERICAMENTE, AUSÊNCIA DE ASSINATURA, NÃO-REGISTRO DO VALOR POR EXTENSO) - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {32, u"AUSÊNCIA OU IRREGULARIDADE NA APLICAÇÃO DO CARIMBO DE COMPENSAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {33, u"DIVERGÊNCIA DE ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {34, u"CHEQUE APRESENTADO POR ESTABELECIMENTO BANCÁRIO QUE NÃO O INDICADO NO CRUZAMENTO EM PRETO, SEM O ENDOSSO-MANDATO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {35, u"CHEQUE FRAUDADO, EMITIDO SEM PRÉVIO CONTROLE OU RESPONSABILIDADE DO ESTABELECIMENTO BANCÁRIO (\"CHEQUE UNIVERSAL\"), OU AINDA COM ADULTERAÇÃO DA PRAÇA SACADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {36, u"CHEQUE EMITIDO COM MAIS DE UM ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {40, u"MOEDA INVÁLIDA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {41, u"CHEQUE APRESENTADO A BANCO QUE NÃO O SACADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {42, u"CHEQUE NÃO-COMPENSÁVEL NA SESSÃO OU SISTEMA DE COMPENSAÇÃO EM QUE FOI APRESENTADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {43, u"CHEQUE, DEVOLVIDO ANTERIORMENTE PELOS MOTIVOS 21, 22, 23, 24, 31 OU 34, NÃO-PASSÍVEL DE REAPRESENTAÇÃO EM VIRTUDE DE PERSISTIR O MOTIVO DA DEVOLUÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {44, u"CHEQUE PRESCRITO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {45, u"CHEQUE EMITIDO POR ENTIDADE OBRIGADA A REALIZAR MOVIMENTAÇÃO E UTILIZAÇÃO DE RECURSOS FINANCEIROS DO TESOURO NACIONAL MEDIANTE ORDEM BANCÁRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {48, u"CHEQUE DE VALOR SUPERIOR AO ESTABELECIDO, EMITIDO SEM A IDENTIFICAÇÃO DO BENEFICIÁRIO, DEVENDO SER DEVOLVIDO A QUALQUER TEMPO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {49, u"REMESSA NULA, CARACTERIZADA PELA REAPRESENTAÇÃO DE CHEQUE DEVOLVIDO PELOS MOTIVOS 12, 13, 14, 20, 25, 28, 30, 35, 43, 44 E 45, PODENDO A SUA DEVOLUÇÃO OCORRER A QUALQUER TEMPO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
};

constexpr Motivo kMotivosCobrancaContratual[] = {
    {16, u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {40, u"NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {41, u"AUTOMATICAMENTE REJEITADA"},
    {42, u"CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
};

constexpr Motivo kMotivosRegistroRecusado[] = {
    {3, u"AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {4, u"ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {5, u"DATA VENCIMENTO -PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
    {7, u"VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {8, u"NOME DO SACADO -NÃO INFORMADO OU DESLOCADO"},
    {9, u"AGENCIA/CONTA -AGÊNCIA ENCERRADA"},
    {10, u"LOGRADOURO -NÃO INFORMADO OU DESLOCADO"},
    {11, u"CEP -CEP NÃO NUMÉRICO"},
    {12, u"SACADOR / AVALISTA -NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {13, u"ESTADO/CEP -CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {14, u"NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {15, u"NOSSO NÚMERO -NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {18, u"DATA DE ENTRADA -DATA DE ENTRADA INVÁLIDA PARA OPERAR COM ESTA CARTEIRA"},
    {19, u"OCORRÊNCIA -OCORRÊNCIA INVÁLIDA"},
    {21, u"AG. COBRADORA - CARTEIRA NÃO ACEITA DEPOSITÁRIA CORRESPONDENTE/ESTADO DA AGÊNCIA DIFERENTE DO ESTADO DO SACADO/AG. COBRADORA NÃO CONSTA NO CADASTRO OU ENCERRANDO"},
    {22, u"CARTEIRA -CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)"},
    {26, u"AGÊNCIA/CONTA -AGÊNCIA/CONTA NÃO LIBERADA PARA OPERAR COM COBRANÇA"},
    {27, u"CNPJ INAPTO -CNPJ DO CEDENTE INAPTO"},
    {29, u"CÓDIGO EMPRESA -CATEGORIA DA CONTA INVÁLIDA"},
    {30, u"ENTRADA BLOQUEADA -ENTRADAS BLOQUEADAS, CONTA SUSPENSA EM COBRANÇA"},
    {31, u"AGÊNCIA/CONTA -CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {35, u"VALOR DO IOF -IOF MAIOR QUE 5%"},
    {36, u"QTDADE DE MOEDA -QUANTIDADE DE MOEDA INCOMPATÍVEL COM VALOR DO TÍTULO"},
    {37, u"CNPJ/CPF DO SACADO -NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {42, u"NOSSO NÚMERO -NOSSO NÚMERO FORA DE FAIXA"},
    {52, u"AG. COBRADORA -EMPRESA NÃO ACEITA BANCO CORRESPONDENTE"},
    {53, u"AG. COBRADORA -EMPRESA NÃO ACEITA BANCO CORRESPONDENTE - COBRANÇA MENSAGEM"},
    {54, u"DATA DE VENCTO -BANCO CORRESPONDENTE - TÍTULO COM VENCIMENTO INFERIOR A 15 DIAS"},
    {55, u"DEP/BCO CORRESP -CEP NÃO PERTENCE À DEPOSITÁRIA INFORMADA"},
    {56, u"DT VENCTO/BCO CORRESP -VENCTO SUPERIOR A 180 DIAS DA DATA DE ENTRADA"},
    {57, u"DATA DE VENCTO -CEP SÓ DEPOSITÁRIA BCO DO BRASIL COM VENCTO INFERIOR A 8 DIAS"},
    {60, u"ABATIMENTO -VALOR DO ABATIMENTO INVÁLIDO"},
    {61, u"JUROS DE MORA -JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {63, u"DESCONTO DE ANTECIPAÇÃO -VALOR DA IMPORTÂNCIA POR DIA DE DESCONTO (IDD) NÃO PERMITIDO"},
    {64, u"DATA DE EMISSÃO -DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {65, u"TAXA FINANCTO -TAXA INVÁLIDA (VENDOR)"},
    {66, u"DATA DE VENCTO -INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
    {67, u"VALOR/QTIDADE -VALOR DO TÍTULO/QUANTIDADE DE MOEDA INVÁLIDO"},
    {68, u"CARTEIRA -CARTEIRA INVÁLIDA"},
    {69, u"CARTEIRA -CARTEIRA INVÁLIDA PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {70, u"AGÊNCIA/CONTA -CEDENTE NÃO CADASTRADO PARA FAZER RATEIO DE CRÉDITO"},
    {78, u"AGÊNCIA/CONTA -DUPLICIDADE DE AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO DE CRÉDITO"},
    {80, u"AGÊNCIA/CONTA -QUANTIDADE DE CONTAS BENEFICIÁRIAS DO RATEIO MAIOR DO QUE O PERMITIDO (MÁXIMO DE 30 CONTAS POR TÍTULO)"},
    {81, u"AGÊNCIA/CONTA -CONTA PARA RATEIO DE CRÉDITO INVÁLIDA / NÃO PERTENCE AO ITAÚ"},
    {82, u"DESCONTO/ABATI-MENTO -DESCONTO/ABATIMENTO NÃO PERMITIDO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {83, u"VALOR DO TÍTULO -VALOR DO TÍTULO MENOR QUE A SOMA DOS VALORES ESTIPULADOS PARA RATEIO"},
    {84, u"AGÊNCIA/CONTA -AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO É A CENTRALIZADORA DE CRÉDITO DO CEDENTE"},
    {85, u"AGÊNCIA/CONTA -AGÊNCIA/CONTA DO CEDENTE É CONTRATUAL / RATEIO DE CRÉDITO NÃO PERMITIDO"},
    {86, u"TIPO DE VALOR -CÓDIGO DO TIPO DE VALOR INVÁLIDO / NÃO PREVISTO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {87, u"AGÊNCIA/CONTA -REGISTRO TIPO 4 SEM INFORMAÇÃO DE AGÊNCIAS/CONTAS BENEFICIÁRIAS DO RATEIO"},
    {90, u"NRO DA LINHA -COBRANÇA MENSAGEM - NÚMERO DA LINHA DA MENSAGEM INVÁLIDO"},
    {91, u"DAC -DAC AGÊNCIA / CONTA CORRENTE INVÁLIDO"},
    {92, u"DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
    {93, u"ESTADO -SIGLA ESTADO INVÁLIDA"},
    {94, u"ESTADO -SIGLA ESTADA INCOMPATÍVEL COM CEP DO SACADO"},
    {95, u"CEP -CEP DO SACADO NÃO NUMÉRICO OU INVÁLIDO"},
    {96, u"ENDEREÇO -ENDEREÇO / NOME / CIDADE SACADO INVÁLIDO"},
    {97, u"SEM MENSAGEM -COBRANÇA MENSAGEM SEM MENSAGEM (SÓ DE CAMPOS FIXOS), PORÉM COM REGISTRO DO TIPO 7 OU 8"},
    {98, u"FLASH INVÁLIDO -REGISTRO MENSAGEM SEM FLASH CADASTRADO OU FLASH INFORMADO DIFERENTE DO CADASTRADO"},
    {99, u"FLASH INVÁLIDO -CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM CORRESPONDENTE"},
};

constexpr Motivo kMotivosInstrucaoCancelada[] = {
    {1156, u"NÃO PROTESTAR"},
    {2261, u"DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
};

constexpr Motivo kMotivosInstrucaoProtestoRejeitadaSustadaOuPendente[] = {
    {1610, u"DOCUMENTAÇÃO SOLICITADA AO CEDENTE"},
    {3111, u"SUSTAÇÃO SOLICITADA AG. CEDENTE"},
    {3228, u"ATOS DA CORREGEDORIA ESTADUAL"},
    {3244, u"PROTESTO SUSTADO / CEDENTE NÃO ENTREGOU A DOCUMENTAÇÃO"},
    {3269, u"DATA DE EMISSÃO DO TÍTULO INVÁLIDA/IRREGULAR"},
    {3301, u"CGC/CPF DO SACADO INVÁLIDO/INCORRETO"},
    {3319, u"SACADOR/AVALISTA E PESSOA FÍSICA"},
    {3327, u"CEP DO SACADO INCORRETO"},
    {3335, u"DEPOSITÁRIA INCOMPATÍVEL COM CEP DO SACADO"},
    {3343, u"CGC/CPF SACADOR INVALIDO/INCORRETO"},
    {3350, u"ENDEREÇO DO SACADO INSUFICIENTE"},
    {3368, u"PRAÇA PAGTO INCOMPATÍVEL COM ENDEREÇO"},
    {3376, u"FALTA NÚMERO/ESPÉCIE DO TÍTULO"},
    {3384, u"TÍTULO ACEITO S/ ASSINATURA DO SACADOR"},
    {3392, u"TÍTULO ACEITO S/ ENDOSSO CEDENTE OU IRREGULAR"},
    {3400, u"TÍTULO SEM LOCAL OU DATA DE EMISSÃO"},
    {3418, u"TÍTULO ACEITO COM VALOR EXTENSO DIFERENTE DO NUMÉRICO"},
    {3426, u"TÍTULO ACEITO DEFINIR ESPÉCIE DA DUPLICATA"},
    {3434, u"DATA EMISSÃO POSTERIOR AO VENCIMENTO"},
    {3442, u"TÍTULO ACEITO DOCUMENTO NÃO PROSTESTÁVEL"},
    {3459, u"TÍTULO ACEITO EXTENSO VENCIMENTO IRREGULAR"},
    {3467, u"TÍTULO ACEITO FALTA NOME FAVORECIDO"},
    {3475, u"TÍTULO ACEITO FALTA PRAÇA DE PAGAMENTO"},
    {3483, u"TÍTULO ACEITO FALTA CPF ASSINANTE CHEQUE"},
};

constexpr Motivo kMotivosInstrucaoRejeitada[] = {
    {1, u"INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {6, u"NOSSO NÚMERO IGUAL A ZEROS"},
    {9, u"CGC/CPF DO SACADOR/AVALISTA INVÁLIDO"},
    {10, u"VALOR DO ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {14, u"REGISTRO EM DUPLICIDADE"},
    {15, u"CGC/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
    {21, u"TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {22, u"TÍTULO BAIXADO OU LIQUIDADO"},
    {23, u"INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {24, u"INSTRUÇÃO INCOMPATÍVEL - EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {25, u"INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {26, u"INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {27, u"INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {28, u"JÁ EXISTE UMA MESMA INSTRUÇÃO CADASTRADA ANTERIORMENTE PARA O TÍTULO"},
    {29, u"VALOR LÍQUIDO + VALOR DO ABATIMENTO DIFERENTE DO VALOR DO TÍTULO REGISTRADO, OU VALORDO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {30, u"EXISTE UMA INSTRUÇÃO DE NÃO PROTESTAR ATIVA PARA O TÍTULO"},
    {31, u"EXISTE UMA OCORRÊNCIA DO SACADO QUE BLOQUEIA A INSTRUÇÃO"},
    {32, u"DEPOSITÁRIA DO TÍTULO = 9999 OU CARTEIRA NÃO ACEITA PROTESTO"},
    {33, u"ALTERAÇÃO DE VENCIMENTO IGUAL À REGISTRADA NO SISTEMA OU QUE TORNA O TÍTULO VENCIDO"},
    {34, u"INSTRUÇÃO DE EMISSÃO DE AVISO DE COBRANÇA PARA TÍTULO VENCIDO ANTES DO VENCIMENTO"},
    {35, u"SOLICITAÇÃO DE CANCELAMENTO DE INSTRUÇÃO INEXISTENTE"},
    {36, u"TÍTULO SOFRENDO ALTERAÇÃO DE CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {37, u"INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA"},
};

constexpr Motivo kMotivosRegistroConfirmado[] = {
    {1, u"CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
};

struct Lista {
    T tipo;
    std::span<const Motivo> motivos;
};

const Lista kListas[] = {
    {T::toRetornoAlegacaoDoSacado, kMotivosAlegacaoDoSacado},
    {T::toRetornoAlteracaoDadosRejeitados, kMotivosAlteracaoDadosRejeitados},
    {T::toRetornoBaixaRejeitada, kMotivosBaixaRejeitada},
    {T::toRetornoChequeDevolvido, kMotivosChequeDevolvido},
    {T::toRetornoCobrancaContratual, kMotivosCobrancaContratual},
    {T::toRetornoEntradaRejeitadaCarne, kMotivosRegistroRecusado},
    {T::toRetornoRegistroRecusado, kMotivosRegistroRecusado},
    {T::toRetornoInstrucaoCancelada, kMotivosInstrucaoCancelada},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, kMotivosInstrucaoProtestoRejeitadaSustadaOuPendente},
    {T::toRetornoInstrucaoRejeitada, kMotivosInstrucaoRejeitada},
    {T::toRetornoRegistroConfirmado, kMotivosRegistroConfirmado},
};

}  // namespace

namespace LayoutInterBS2 {

QString TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo, const char* codigoBaixaSimples)
{
    if (tipo == T::toRetornoBaixaSimples)
        return QLatin1String(codigoBaixaSimples);
    return Cnab::lookup(kCodigoRetorno, tipo).value_or(QStringLiteral("02"));
}

QString DescricaoDoCodigo(const QString& codigo)
{
    switch (BoletoTexto::LerInteiro(codigo).value_or(0)) {
    case 2: return QStringLiteral("02-Entrada Confirmada");
    case 3: return QStringLiteral("03-Entrada Rejeitada");
    case 6: return QStringLiteral("06-Liquidação Normal");
    case 7: return QStringLiteral("07-Baixa Simples");
    default: return {};
    }
}

TVIRuTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(kComandoRemessa, codigo).value_or(T::toRemessaRegistrar);
}

QString CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    for (const Lista& lista : kListas) {
        if (lista.tipo != tipo)
            continue;
        for (const Motivo& m : lista.motivos) {
            if (m.key == motivo)
                return QString::fromUtf16(m.value);
        }
    }
    // A wide code keeps all its digits: cutting 1314 to "13" would name another reason.
    return QStringLiteral("%1 - Outros Motivos").arg(motivo, 2, 10, QLatin1Char('0'));
}

}  // namespace LayoutInterBS2
