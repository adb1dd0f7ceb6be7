#include "finance/boleto/tabelasbanesebanestes.h"

#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"

namespace TabelasBaneseBanestes {

namespace {

using T = TVIRuTipoOcorrencia;
using Texto = Cnab::Code<int, const char16_t*>;

// The banks' texts, kept exactly (their spellings included).
constexpr Ocorrencia kOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira - Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, u"05-Transferencia Carteira - Baixa"},
    {6, T::toRetornoLiquidado, u"06-Liquidação"},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, T::toRetornoBaixado, u"09-Baixa"},
    {11, T::toRetornoTituloEmSer, u"11-Título em Carteira(Em Ser)"},
    {12, T::toRetornoAbatimentoConcedido, u"12-Confirmação do Recebimento de Instruções de Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, u"13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {14, T::toRetornoVencimentoAlterado, u"14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {21, T::toRetornoSegundaViaInstrumentoProtesto, u"21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {22, T::toRetornoSegundaViaInstrumentoProtestoCartorio, u"22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, T::toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório"},
    {24, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, T::toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, T::toRetornoDadosAlterados, u"27-Confirmação do Pedido de Alteração Outros Dados"},
    {28, T::toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {29, T::toRetornoOcorrenciasDoSacado, u"29-Ocorrência do Sacado", true},
    {30, T::toRetornoAlteracaoDadosRejeitados, u"30-Alteração de Outros Dados Rejeitada"},
    {33, T::toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito", true},
    {34, T::toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito", true},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, u"35-Confirmação do Cancelamento do Débito Automático Agendado", true},
    {40, T::toRetornoAlteracaoSeuNumero, u"40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {42, T::toRetornoRecebimentoInstrucaoAlterarDados, u"42-Confirmação da Alteração dos Dados do Sacado"},
    {43, T::toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Sacado"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA Não Reconhecido pelo Sacado"},
    {53, T::toRetornoTituloDDARecusadoCIP, u"53-Título DDA Recusado pela CIP"},
    {98, T::toRetornoProtestado, u"98-Instrução de Protesto Processada"},
    {99, T::toRetornoRemessaRejeitada, u"99-Remessa Rejeitada"},
};

constexpr Texto kMotivosRejeicao[] = {
    {1, u"CODIGO DO BANCO INVALIDO"},
    {2, u"CODIGO DO REGISTRO DETALHE INVALIDO"},
    {3, u"CODIGO DE SEGMENTO INVALIDO"},
    {4, u"CODIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA"},
    {5, u"CODIGO DE MOVIMENTO INVALIDO"},
    {6, u"TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
    {7, u"AGENCIA/CONTA/DV INVALIDO"},
    {8, u"NOSSO NUMERO INVALIDO"},
    {9, u"NOSSO NUMERO DUPLICADO"},
    {10, u"CARTEIRA INVALIDA"},
    {11, u"FORMA DE CADASTRAMENTO DE TITULO INVALIDA"},
    {12, u"TIPO DE DOCUMENTO INVALIDO"},
    {13, u"IDENTIFICAÇÃO DA EMISSAO DE BOLETA INVALIDA"},
    {14, u"IDENTIFICAÇÃO DA DISTRIBUIÇAO DA BOLETA INVALIDA"},
    {15, u"CARACTERISTICAS DA COBRANÇA INCOMPATIVEIS"},
    {16, u"DATA DE VENCIMENTO INVALIDA"},
    {17, u"DATA DE VENCIMENTO ANTERIOR A DATA DE EMISSAO"},
    {18, u"VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {19, u"TITULOS A CARGO DE BANCOS CORRESPODENTES COM VENCIMENTO INFERIOR A XX DIAS"},
    {20, u"VALOR DO TITULO INVALIDO"},
    {21, u"ESPECIE DO TITULO INVALIDO"},
    {22, u"ESPECIE DO TITULO NAO PERMITIDO PARA A CARTEIRA"},
    {23, u"ACEITE INVALIDO"},
    {24, u"DATA DA EMISSÃO INVALIDA"},
    {25, u"DATA DA EMISSÃO POSTERIOR A DATA DE ENTRADA"},
    {26, u"CODIGO DE JUROS E MORA INVALIDO"},
    {27, u"VALOR/TAXA JUROS INVALIDO"},
    {28, u"CODIGO DO DESCONTO INVALIDO"},
    {29, u"VALOR DO DESCONTO MAIOR OU IGUAL VALOR DO TITULO"},
    {30, u"DESCONTO A CONCEDER NAO CONFERE"},
    {31, u"CONCESSÃO DE DESCONTO - JA EXISTE DESCONTO ANTERIOR"},
    {32, u"VALOR DO IOF INVALIDO"},
    {33, u"VALOR DO ABATIMENTO INVALIDO"},
    {34, u"VALOR DO ABATIMENTO MAIOR OU IGUAL AO TITULO"},
    {35, u"VALOR A CONCEDER NAO CONFERE"},
    {36, u"CONCESSÃO DE ABATIMENTO - JA EXISTE ABATIMENTO ANTERIOR"},
    {37, u"CODIGO PARA PROTESTO INVALIDO"},
    {38, u"PRAZO PARA PROTESTO INVALIDO"},
    {39, u"PEDIDO DE PROTESTO NAO PERMITIDO PARA O TITULO"},
    {40, u"TITULO COM ORDEM DE PROTESTO EMITIDA"},
    {41, u"PEDIDO CANCELAMENTO/SUSTAÇÃO PARA TITULO SEM INSTRUÇÃO DE PROTESTO"},
    {42, u"CODIGO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    {43, u"PRAZO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    {44, u"CODIGO DA MOEDA INVALIDO"},
    {45, u"NOME DO SACADO NAO INFORMADO"},
    {46, u"TIPO/NUMERO DE INSCRIÇÃO DO SACADO INVALIDO"},
    {47, u"ENDEREÇO DO SACADO NÃO INFORMADO"},
    {48, u"CEP INVALIDO"},
    {49, u"CEP SEM PRAÇA DE COBRANÇA (NAO LOCALIZADO)"},
    {50, u"CEP REFERENTE A UM BANCO CORRESPODENTE"},
    {51, u"CEP INCOMPATIVEL COM A UNIDADE DA FEDERAÇÃO"},
    {52, u"UNIDADE DA FEDERAÇÃO INVALIDA"},
    {53, u"TIPO/NUMERO INSCRIÇÃO DO SACADOR/AVALISTA INVALIDO"},
    {54, u"SACADOR AVALISTA NAO INFORMADO"},
    {55, u"NOSSO NUMERO NO BANCO CORRESPODENTE NAO INFORMADO"},
    {56, u"CODIGO DO BANCO CORRESPODENTE NAO INFORMADO"},
    {57, u"CODIGO DA MULTA INVALIDO"},
    {58, u"DATA DA MULTA INVALIDA"},
    {59, u"VALOR PERCENTUAL DA MULTA INVALIDA"},
    {60, u"MOVIMENTO PARA TITULO NAO CADASTRADO"},
    {61, u"ALTERAÇÃO DA AGÊNCIA COBRADORA DV INVALIDO"},
    {62, u"TIPO IMPRESSÃO INVALIDA"},
    {63, u"ENTRADA TITULO JA CADASTRADO"},
    {64, u"NUMERO LINHA INVALIDO"},
    {65, u"CODIGO BANCO PARA DEBITO INVALIDO"},
    {66, u"AGENCIA / CC /DV PARA DEBITO INVALIDO"},
    {67, u"DADOS PARA DEBITO INCOMPATIVEL COM A IDENTIFICACAO DA EMISSAO DO BOLETO"},
    {68, u"DEBITO AUTOMATICO AGENDADO"},
    {69, u"DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {70, u"DÉBITO NÃO AGENDADO - SACADO NÃO CONSTA DO CADASTRO DE AUTORIZANTE"},
    {71, u"DÉBITO NÃO AGENDADO - CEDENTE NÃO AUTORIZADO PELO SACADO"},
    {72, u"DÉBITO NÃO AGENDADO - CEDENTE NÃO PARTICIPA DA MODALIDADE DÉBITO AUTOMÁTICO"},
    {73, u"DÉBITO NÃO AGENDADO - CÓDIGO DE MOEDA DIFERENTE DE REAL (R$)"},
    {74, u"DÉBITO NÃO AGENDADO - DATA VENCIMENTO INVÁLIDA"},
    {75, u"DÉBITO NÃO AGENDADO, CONFORME SEU PEDIDO, TÍTULO NÃO REGISTRADO"},
    {76, u"DÉBITO NÃO AGENDADO, TIPO/NUM. INSCRIÇÃO DO DEBITADO, INVÁLIDO"},
    {77, u"TRANSFERÊNCIA PARA DESCONTO NÃO PERMITIDA PARA A CARTEIRA DO TÍTULO"},
    {78, u"DATA INFERIOR OU IGUAL AO VENCIMENTO PARA DÉBITO AUTOMÁTICO"},
    {79, u"DATA JUROS DE MORA INVÁLIDO"},
    {80, u"DATA DO DESCONTO INVÁLIDA"},
    {81, u"TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
    {82, u"TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
    {83, u"LIMITE EXCEDIDO"},
    {84, u"NÚMERO AUTORIZAÇÃO INEXISTENTE"},
    {85, u"TÍTULO COM PAGAMENTO VINCULADO"},
    {86, u"SEU NÚMERO INVÁLIDO"},
    {92, u"SACADO ELETRÔNICO - DDA"},
    {98, u"ERRO NA FORMAÇÃO DO CARNÊ"},
};

constexpr Texto kMotivosLiquidacaoBaixa[] = {
    {1, u"POR SALDO"}, {2, u"POR CONTA"}, {3, u"NO PROPRIO BANCO"}, {4, u"COMPENSAÇÃO ELETRONICA"},
    {5, u"COMPENSAÇÃO CONVENCIONAL"}, {6, u"POR MEIO ELETRÔNICO"}, {7, u"DEPOIS DE FERIADO LOCAL"}, {8, u"EM CARTÓRIO"},
    {9, u"COMANDADA BANCO"}, {10, u"COMANDADA CLIENTE ARQUIVO"}, {11, u"COMANDADA CLIENTE ONLINE"},
    {12, u"DECURSO PRAZO CLIENTE"}, {13, u"DECURSO PRAZO BANCO"}, {14, u"PROTESTADO"}, {15, u"TITULO EXCLUIDO"},
};

constexpr Texto kMotivosTarifa[] = {
    {1, u"TARIFAS DE EXTRATO DE POSIÇÃO"},
    {2, u"TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
    {3, u"TARIFA DE SUSTAÇÃO"},
    {4, u"TARIFA DE PROTESTO"},
    {5, u"TARIFA DE OUTRAS INSTRUÇOES"},
    {6, u"TARIFA DE OUTRAS OCORRENCIAS"},
    {7, u"TARIFA DE ENVIO DE DUPLICATA AO SACADO"},
    {8, u"CUSTAS DE PROTESTO"},
    {9, u"CUSTAS DE SUSTAÇÃO DE PROTESTO"},
    {10, u"CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
    {11, u"CUSTAS DE EDITAL"},
    {12, u"TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO"},
    {13, u"TARIFA SOBRE REGISTRO COBRADO NA BAIXA"},
    {14, u"TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA"},
    {15, u"TARIFA SOBRE RATEIO DE CRÉDITO"},
    {16, u"TARIFA SOBRE INFORMAÇÃO VIA FAX"},
    {17, u"TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"},
    {18, u"TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
    {19, u"TARIFA SOBRE ARQUIVO MENSAL"},
    {20, u"TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
};

}  // namespace

std::span<const Ocorrencia> Ocorrencias()
{
    return kOcorrencias;
}

std::optional<QString> MotivoRejeicao(int motivo)
{
    return Cnab::lookup(kMotivosRejeicao, motivo);
}

std::optional<QString> MotivoLiquidacaoBaixa(int motivo)
{
    return Cnab::lookup(kMotivosLiquidacaoBaixa, motivo);
}

std::optional<QString> MotivoTarifa(int motivo)
{
    return Cnab::lookup(kMotivosTarifa, motivo);
}

QString EspecieRetorno400(const Cnab::LineReader& l)
{
    if (l.raw(174, 2).trimmed().isEmpty())
        return QStringLiteral("99");
    switch (l.number(174, 2)) {
    case 1: case 21: return QStringLiteral("DM");
    case 2: case 22: return QStringLiteral("NP");
    case 3: case 23: return QStringLiteral("NS");
    case 4: case 24: return QStringLiteral("CS");
    case 5: case 25: return QStringLiteral("RC");
    case 10: case 30: return QStringLiteral("LC");
    case 11: case 31: return QStringLiteral("DS");
    default: return QStringLiteral("DV");
    }
}

}  // namespace TabelasBaneseBanestes
