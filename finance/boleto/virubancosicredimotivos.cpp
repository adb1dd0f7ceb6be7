// Sicredi's occurrence tables (a list per layout, looked at before the list both share) and its
// motive texts, chosen by layout, then occurrence, then code. The texts are the bank's, kept
// exactly, odd blanks and dashes included.
#include "finance/boleto/virubancosicredi.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/viruboleto.h"

#include <algorithm>
#include <span>

using namespace BoletoTexto;
using T = TVIRuTipoOcorrencia;

namespace bancosicredimotivos {
namespace {

using Tipo = Cnab::Code<int, T>;
using Texto = Cnab::Code<int, const char16_t*>;

constexpr Tipo kTipos400[] = {
    {7, T::toRetornoIntensaoPagamento},
    {10, T::toRetornoBaixadoInstAgencia},
    {15, T::toRetornoLiquidadoEmCartorio},
    {24, T::toRetornoEntradaRejeitaCEPIrregular},
    {27, T::toRetornoBaixaRejeitada},
    {29, T::toRetornoRejeicaoSacado},
    {32, T::toRetornoInstrucaoRejeitada},
    {33, T::toRetornoAlteracaoDadosNovaEntrada},
    {34, T::toRetornoRetiradoDeCartorio},
    {35, T::toRetornoAceiteSacado},
};
constexpr Texto kTextos400[] = {
    {7, u"07-Intenção de pagamento"},
    {10, u"10-Baixado Conforme Instruções da Cooperativa de Crédito"},
    {15, u"15-Liquidação em Cartório"},
    {24, u"24-Entrada Rejeitada Por Cep Irregular"},
    {27, u"27-Baixa Rejeitada"},
    {29, u"29-Rejeição do Pagador"},
    {32, u"32-Instrução Rejeitada"},
    {33, u"33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, u"34-Retirado de Cartório e Manutenção em Carteira"},
    {35, u"35-Aceite do Pagador"},
};
constexpr Tipo kTipos240[] = {
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto},
    {24, T::toRetornoRetiradoDeCartorio},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},
    {27, T::toRetornoAlteracaoUsoCedente},
    {36, T::toRetornoBaixaRejeitada},
    {51, T::toRetornoTituloDDAReconhecidoPagador},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador},
    {91, T::toRetornoIntensaoPagamento},
};
constexpr Texto kTextos240[] = {
    {7, u"07-Confirmação do Recebimento da Instrução de desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do desconto"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {36, u"36-Baixa Rejeitada"},
    {51, u"51-Título Dda Reconhecido Pelo Pagador"},
    {52, u"52-Título Dda não Reconhecido Pelo Pagador"},
    {91, u"07-Intenção de pagamento"},
};
constexpr Tipo kTiposComuns[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {6, T::toRetornoLiquidado},
    {9, T::toRetornoBaixadoViaArquivo},
    {12, T::toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, T::toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, T::toRetornoRecebimentoInstrucaoAlterarVencimento},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, T::toRetornoEntradaEmCartorio},
    {28, T::toRetornoDebitoTarifas},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {78, T::toRetornoConfRecPedidoNegativacao},
    {79, T::toRetornoConfRecPedidoExclusaoNegativacao},
    {80, T::toRetornoConfEntradaNegativacao},
    {81, T::toRetornoEntradaNegativacaoRejeitada},
    {82, T::toRetornoConfExclusaoNegativacao},
    {83, T::toRetornoExclusaoNegativacaoRejeitada},
    {84, T::toRetornoExcusaoNegativacaoOutrosMotivos},
    {85, T::toRetornoOcorrenciaInfOutrosMotivos},
};
// Read in both layouts, never written back: 10 answers "02" under CNAB 240.
constexpr Tipo kTiposSoLeitura[] = {
    {10, T::toRetornoBaixadoInstAgencia},
};
// Written back only: a plain write-off is reported as "09".
constexpr Tipo kTiposSoEscrita[] = {
    {9, T::toRetornoBaixado},
};
constexpr Texto kTextosComuns[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação"},
    {9, u"09-Baixa"},
    {12, u"12-Confirmação do Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação do Recebimento Instrução Alteração de Vencimento"},
    {17, u"17-Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, u"19-Confirmação do Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23-Entrada de Título em Cartório"},
    {28, u"28-Débito de Tarifas Custas"},
    {30, u"30-Alteração Rejeitada"},
    {78, u"78-Confirmação de Recebimento de Pedido de Negativação"},
    {79, u"79-Confirmação de Recebimento de Pedido Exclusão de Negativação"},
    {80, u"80-Confirmação de Entrada de Negativação"},
    {81, u"81-Entrada de Negativação Rejeitada"},
    {82, u"82-Confirmação de Exclusão de Negativação"},
    {83, u"83-Exclusão de Negativação Rejeitada"},
    {84, u"84-Exclusão de Negativação por Outros Motivos"},
    {85, u"85-Ocorrência Informacional por Outros Motivos"},
};

constexpr Tipo kTiposRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {19, T::toRemessaCancelarInstrucaoProtesto},
    {31, T::toRemessaOutrasOcorrencias},
};

}  // namespace
}  // namespace bancosicredimotivos

TVIRuTipoOcorrencia TVIRuBancoSicredi::CodOcorrenciaToTipo(int codigo)
{
    const auto proprio = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancosicredimotivos::kTipos240, codigo)
                                                              : Cnab::lookup(bancosicredimotivos::kTipos400, codigo);
    if (proprio)
        return *proprio;
    return Cnab::lookup(bancosicredimotivos::kTiposComuns, codigo)
        .value_or(Cnab::lookup(bancosicredimotivos::kTiposSoLeitura, codigo).value_or(T::toRetornoOutrasOcorrencias));
}

QString TVIRuBancoSicredi::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const auto proprio = layout() == TVIRuLayoutRemessa::c240
        ? Cnab::reverseLookup(bancosicredimotivos::kTipos240, tipo)
        : Cnab::reverseLookup(bancosicredimotivos::kTipos400, tipo);
    const int codigo =
        proprio.value_or(Cnab::reverseLookup(bancosicredimotivos::kTiposComuns, tipo)
                             .value_or(Cnab::reverseLookup(bancosicredimotivos::kTiposSoEscrita, tipo).value_or(2)));
    return ZeroFill(codigo, 2);
}

QString TVIRuBancoSicredi::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = TipoOcorrenciaToCod(tipo).toInt();
    const auto proprio = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancosicredimotivos::kTextos240, codigo)
                                                              : Cnab::lookup(bancosicredimotivos::kTextos400, codigo);
    return proprio ? *proprio : Cnab::lookup(bancosicredimotivos::kTextosComuns, codigo).value_or(QString());
}

TVIRuTipoOcorrencia TVIRuBancoSicredi::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancosicredimotivos::kTiposRemessa, codigo).value_or(T::toRemessaRegistrar);
}

// ---------------------------------------------------------------------------------------------
// Motive texts

namespace bancosicredimotivos {
namespace {

using Motivo = Cnab::Code<const char*, const char16_t*>;

// CNAB 240, rejections: numeric codes by value.
constexpr Texto kRejeicoes240[] = {
    {1, u"01 - Código do banco inválido"},
    {2, u"02 - Código do registro detalhe inválido"},
    {3, u"03 - Código do segmento inválido"},
    {4, u"04 - Código de movimento não permitido para carteira"},
    {5, u"05 - Código de movimento inválido"},
    {6, u"06 - Tipo/número de inscrição do beneficiário inválidos"},
    {7, u"07 - Agência/conta/DV inválido"},
    {8, u"08 - Nosso número inválido"},
    {9, u"09 - Nosso número duplicado"},
    {10, u"10 - Carteira inválida"},
    {11, u"11 - Forma de cadastramento do título inválido"},
    {12, u"12 - Tipo de documento inválido"},
    {13, u"13 - Identificação da emissão do boleto inválida"},
    {14, u"14 - Identificação da distribuição do boleto inválida"},
    {15, u"15 - Características da cobrança incompatíveis"},
    {16, u"16 - Data de vencimento inválida"},
    {17, u"17 - Data de vencimento anterior à data de emissão"},
    {18, u"18 - Vencimento fora do prazo de operação"},
    {19, u"19 - Título a cargo de bancos correspondentes com vencimento inferior a XX dias"},
    {20, u"20 - Valor do título inválido"},
    {21, u"21 - Espécie do título inválida"},
    {22, u"22 - Espécie do título não permitida para a carteira"},
    {23, u"23 - Aceite inválido"},
    {24, u"24 - Data da emissão inválida"},
    {25, u"25 - Data da emissão posterior à data de entrada"},
    {26, u"26 - Código de juros de mora inválido"},
    {27, u"27 - Valor/taxa de juros de mora inválido"},
    {28, u"28 - Código do desconto inválido"},
    {29, u"29 - Valor do desconto maior ou igual ao valor do título"},
    {30, u"30 - Desconto a conceder não confere"},
    {31, u"31 - Concessão de desconto - já existe desconto anterior"},
    {32, u"32 - Valor do IOF inválido"},
    {33, u"33 - Valor do abatimento inválido"},
    {34, u"34 - Valor do abatimento maior ou igual ao valor do título"},
    {35, u"35 - Valor a conceder não confere"},
    {36, u"36 - Concessão de abatimento - já existe abatimento anterior"},
    {37, u"37 - Código para protesto inválido"},
    {38, u"38 - Prazo para protesto inválido"},
    {39, u"39 - Pedido de protesto não permitido para o título"},
    {40, u"40 - Título com ordem de protesto emitida"},
    {41, u"41 - Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {42, u"42 - Código para baixa/devolução inválido"},
    {43, u"43 - Prazo para baixa/devolução inválido"},
    {44, u"44 - Código da moeda inválido"},
    {45, u"45 - Nome do pagador não informado"},
    {46, u"46 - Tipo/número de inscrição do pagador inválidos"},
    {47, u"47 - Endereço do pagador não informado"},
    {48, u"48 - CEP inválido"},
    {49, u"49 - CEP sem praça de cobrança (não localizado)"},
    {50, u"50 - CEP referente a um banco correspondente"},
    {51, u"51 - CEP incompatível com a unidade da federação"},
    {52, u"52 - Unidade da federação inválida"},
    {53, u"53 - Tipo/número de inscrição do sacador/avalista inválidos"},
    {54, u"54 - Sacador/avalista não informado"},
    {55, u"55 - Nosso número no banco correspondente não informado"},
    {56, u"56 - Código do banco correspondente não informado"},
    {57, u"57 - Código da multa inválido"},
    {58, u"58 - Data da multa inválida"},
    {59, u"59 - Valor/percentual da multa inválido"},
    {60, u"60 - Movimento para título não cadastrado"},
    {61, u"61 - Alteração da agência cobradora/DV inválida"},
    {62, u"62 - Tipo de impressão inválido"},
    {63, u"63 - Entrada para título já cadastrado"},
    {64, u"64 - Número da linha inválido"},
    {79, u"79 - Data de juros de mora inválida"},
    {80, u"80 - Data do desconto inválida"},
    {84, u"84 - Número de autorização inexistente"},
    {85, u"85 - Título com pagamento vinculado"},
    {86, u"86 - Seu número inválido"},
    {87, u"87 - e-mail/SMS enviado"},
    {88, u"88 - e-mail lido"},
    {89, u"89 - e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, u"90 - e-mail devolvido - caixa postal cheia"},
    {91, u"91 - e-mail/número do celular do pagador não informado"},
    {92, u"92 - Pagador optante por boleto eletrônico - e-mail não enviado"},
    {93, u"93 - Código para emissão de boleto não permite envio de e-mail"},
    {94, u"94 - Código da carteira inválido para envio de e-mail"},
    {95, u"95 - Contrato não permite o envio de e-mail"},
    {96, u"96 - Número de contrato inválido"},
    {97, u"97 - Rejeição da alteração do prazo limite de recebimento"},
    {98, u"98 - Rejeição de dispensa de prazo limite de recebimento"},
    {99, u"99 - Rejeição da alteração do número do título dado pelo beneficiário"},
};
constexpr Motivo kRejeicoes240Letras[] = {
    {"P3", u"P3 -  Chave Inválida"},
    {"P6", u"P6 -  txid em duplicidade/invalido"},
    {"P2", u"P2 -  Confirmado SEM QrCode"},
    {"P1", u"P1 -  Confirmado COM QrCode"},
    {"A8", u"A8 -  Valor do Abatimento inválido para cancelamento"},
    {"A7", u"A7 -  Título já se encontra na situação Pretendida"},
    {"A6", u"A6 -  Código do Convenente Inválido ou Encerrado"},
    {"A5", u"A5 - Registro Rejeitado – Título já Liquidado"},
    {"A4", u"A4 - Sacado DDA"},
    {"A3", u"A3 - Rejeição da alteração dos dados do sacador/avalista"},
    {"A2", u"A2 - Rejeição da alteração dos dados do sacado"},
    {"A1", u"A1 - Rejeição da alteração do número controle do participante"},
};
constexpr Texto kCanais240[] = {
    {1, u"01 - Por saldo"},
    {2, u"02 - Por conta"},
    {3, u"03 - Liquidação no guichê de caixa em dinheiro"},
    {4, u"04 - Compensação eletrônica"},
    {5, u"05 - Compensação convencional"},
    {6, u"06 - Por meio eletrônico"},
    {7, u"07 - Após feriado local"},
    {8, u"08 - Em cartório"},
    {30, u"30 - Liquidação no guichê de caixa em cheque"},
    {31, u"31 - Liquidação em banco correspondente"},
    {61, u"61 - Liquidação PIX "},
};
constexpr Texto kBaixas240[] = {
    {9, u"09 - Comandada banco"},
    {10, u"10 - Comandada cliente arquivo"},
    {11, u"11 - Comandada cliente on-line"},
    {12, u"12 - Decurso prazo - cliente"},
    {13, u"13 - Decurso prazo - banco"},
    {14, u"14 - Protestado"},
    {15, u"15 - Título excluído"},
};
constexpr Texto kTarifas240[] = {
    {1, u"01 - Tarifa de extrato de posição"},
    {2, u"02 - Tarifa de manutenção de título vencido"},
    {3, u"03 - Tarifa de sustação"},
    {4, u"04 - Tarifa de protesto"},
    {5, u"05 - Tarifa de outras instruções"},
    {6, u"06 - Tarifa de outras ocorrências"},
    {8, u"08 - Custas de protesto"},
    {9, u"09 - Custas de sustação de protesto"},
    {10, u"10 - Custas de cartório distribuidor"},
    {11, u"11 - Custas de edital"},
    {12, u"12 - Tarifa sobre devolução de título vencido"},
    {13, u"13 - Tarifa sobre registro cobrada na baixa/liquidação"},
    {17, u"17 - Tarifa sobre prorrogação de vencimento"},
    {18, u"18 - Tarifa sobre alteração de abatimento/desconto"},
    {19, u"19 - Tarifa sobre arquivo mensal (Em ser)"},
    {20, u"20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco"},
};
constexpr Motivo kTarifas240Letras[] = {
    {"S5", u"S5 - Tarifa de Exclusão Negativação"},
    {"S4", u"S4 - Tarifa de Inclusão Negativação"},
};

// CNAB 400: the bank's texts by code; a group lists the codes it knows, and its own rows,
// looked at first, hold the texts that differ from these.
constexpr Motivo kTextosMotivos400[] = {
    {"01", u"01-Código do Banco inválido"},
    {"02", u"02-Código do registro detalhe inválido"},
    {"03", u"03-Código da ocorrência inválido"},
    {"04", u"04-Código de ocorrência não permitida para a carteira"},
    {"05", u"05-Código da ocorrência não numérico"},
    {"07", u"07-Agência\\Conta\\dígito inválidos"},
    {"08", u"08-Nosso número inválido"},
    {"09", u"09-Nosso número duplicado"},
    {"10", u"10-Carteira inválida"},
    {"15", u"15-Agência\\Carteira\\Conta\\nosso número inválidos"},
    {"16", u"16-Data de vencimento inválida"},
    {"17", u"17-Data de vencimento anterior à data de emissão"},
    {"18", u"18-Vencimento fora do prazo de operação"},
    {"20", u"20-Valor do título inválido"},
    {"21", u"21-Espécie do título inválida"},
    {"22", u"22-Espécie não permitida para a carteira"},
    {"24", u"24-Data de emissão inválida"},
    {"28", u"28-Não implementado"},
    {"29", u"29-Valor do desconto maior/igual ao valor do título"},
    {"31", u"31-Concessão de desconto não permitida"},
    {"33", u"33-Valor do abatimento inválido"},
    {"34", u"34-Valor do abatimento maior/igual ao valor do título"},
    {"36", u"36-Concessão de abatimento não permitida"},
    {"38", u"38-Prazo para protesto inválido"},
    {"39", u"39-Pedido de protesto não permitido para o título"},
    {"40", u"40-Título com ordem de protesto emitida"},
    {"41", u"41-Pedido de cancelamento/sustação sem instrução de protesto"},
    {"44", u"44-Agência cedente não prevista"},
    {"45", u"45-Nome do sacado não informado"},
    {"46", u"46-Tipo/número de inscrição do sacado inválidos"},
    {"47", u"47-Endereço do sacado não informado"},
    {"48", u"48-CEP irregular"},
    {"49", u"49-CEP sem praça de cobrança"},
    {"50", u"50-CEP referente a um banco correspondente"},
    {"60", u"60-Movimento para título não cadastrado"},
    {"63", u"63-Entrada para título já cadastrado"},
    {"A1", u"A1-Praça do sacado não cadastrada"},
    {"A2", u"A2-Tipo de cobrança do título divergente com a praça do sacado"},
    {"A3", u"A3-Cooperativa/agência depositária divergente"},
    {"A4", u"A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo Sacado e Emitente iguais)"},
    {"A5", u"A5-Sacado não cadastrado"},
    {"A6", u"A6-Data da instrução/ocorrência inválida"},
    {"B4", u"B4-Tipo de moeda inválido"},
    {"B5", u"B5-Tipo de desconto/juros inválido"},
    {"B6", u"B6-Mensagem padrão não cadastrada"},
    {"B7", u"B7-Seu número inválido"},
    {"B8", u"B8-Percentual de multa inválido"},
    {"B9", u"B9-Valor ou percentual de juros inválido"},
    {"C1", u"C1-Data limite para concessão de desconto inválida"},
    {"C2", u"C2-Aceite do título inválido"},
    {"C3", u"C3-Campo alterado na instrução 31 inválido"},
    {"C4", u"C4-Título ainda não foi confirmado pela centralizadora"},
    {"C5", u"C5-Título rejeitado pela centralizadora"},
    {"C6", u"C6-Título já liquidado"},
    {"C7", u"C7-Título já baixado"},
    {"C8", u"C8-Existe a mesma instrução pendente de confirmação para este título"},
    {"C9", u"C9-Instrução prévia de concessão de abatimento não existe ou não confirmada"},
    {"D1", u"D1-Título dentro do prazo de vencimento (em dia)"},
    {"D2", u"D2-Espécie de documento não permite protesto de título"},
    {"D5", u"D5-Quantidade inválida no pedido de bloquetos pré-impressos da cobrança sem registro"},
    {"D7", u"D7-Cidade ou Estado do sacado não informado"},
    {"D9", u"D9-Registro mensagem para título não cadastrado"},
    {"F3", u"F3-Prazo para protesto inválido"},
    {"F6", u"F6-Nosso número/Número da parcela fora de sequência - total de parcelas inválido"},
    {"F7", u"F7-Falta de comprovante de prestação de serviço"},
    {"F8", u"F8-Nome do cedente incompleto/incorreto"},
    {"F9", u"F9-CNPJ/CPF incompatível com o nome do sacado/sacador avalista"},
    {"G1", u"G1-CNPJ/CPF do sacado incompatível com a espécie"},
    {"G4", u"G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {"G5", u"G5-Praça de pagamento incompatível com o endereço"},
    {"G8", u"G8-Saldo do título menor que o abatimento/desconto solicitado"},
    {"G9", u"G9-Título com data de vencimento alterada para data anterior à emissão"},
    {"H1", u"H1-Título com desconto/abatimento concedido não permite alteração de valor"},
    {"H7", u"H7-Espécie de documento necessita cedente ou avalista pessoa jurídica"},
    {"H9", u"H9-Dados do título não conferem com o arquivo"},
    {"I1", u"I1-Sacador/avalista não cadastrado"},
    {"I2", u"I2-Aguardar um dia útil após o vencimento para protestar"},
    {"I3", u"I3-Data de vencimento alterada para dia não útil"},
    {"I4", u"I4-Tipo de pessoa do sacado inválido"},
    {"I5", u"I5-Tipo de documento do sacado inválido"},
    {"I6", u"I6-Nome do sacador/avalista não informado"},
    {"I7", u"I7-CNPJ/CPF do sacador/avalista inválido"},
    {"I8", u"I8-Endereço do sacador/avalista não informado"},
    {"I9", u"I9-CEP do sacador/avalista inválido"},
    {"J1", u"J1-Cidade do sacador/avalista não informada"},
    {"J2", u"J2-UF do sacador/avalista inválida"},
    {"J3", u"J3-Rua/Número inexistente no endereço"},
    {"J4", u"J4-Sacado e sacador/avalista são a mesma pessoa"},
    {"J5", u"J5-Número da parcela inválido"},
    {"J6", u"J6-Total de parcelas inválido"},
    {"J7", u"J7-Data de desconto inválida"},
    {"J8", u"J8-Valor do desconto inválido"},
    {"J9", u"J9-Tipo de juros inválido"},
    {"K1", u"K1-Valor dos juros inválido"},
    {"K2", u"K2-Data limite de desconto posterior ao vencimento"},
    {"K3", u"K3-Tipo de impressão inválido"},
    {"K4", u"K4-Emissão do bloqueto pelo banco não permitida"},
    {"K5", u"K5-Tipo de carteira inválido"},
    {"K6", u"K6-Código de geração do nosso número inválido"},
    {"K7", u"K7-Instrução de protesto inválida"},
    {"K8", u"K8-Dias para protesto inválido"},
    {"K9", u"K9-Instrução não permitida para título vencido"},
    {"L1", u"L1-Negativação automática não permitida para o beneficiário"},
    {"L2", u"L2-Prazo para negativação inválido"},
    {"L3", u"L3-Instrução de negativação inválida"},
    {"L4", u"L4-Título com negativação automática não permite a alteração"},
    {"L6", u"L6-Tipo de comando de instrução inválida para beneficiário pessoa física."},
    {"L7", u"L7-Não permitido cadastro de boleto com negativação automática e protesto automático simultaneamente"},
};

// Each group: its occurrence types, its codes, its own texts, and its fallback's wording.
struct Grupo400 {
    std::span<const T> tipos;
    std::span<const char* const> codigos;
    std::span<const Motivo> proprios;
    bool naoIdentificados;   // fallback " - Motivos não identificados" instead of " - Outros Motivos"
};

constexpr T kGrupoAbatimentoCancelado[] = {T::toRetornoAbatimentoCancelado};
constexpr T kGrupoAbatimentoConcedido[] = {T::toRetornoAbatimentoConcedido};
constexpr T kGrupoBaixadoViaArquivo[] = {T::toRetornoBaixadoViaArquivo};
constexpr T kGrupoLiquidadoEmCartorio[] = {T::toRetornoLiquidadoEmCartorio};
constexpr T kGrupoSustarProtesto[] = {T::toRetornoRecebimentoInstrucaoSustarProtesto};
constexpr T kGrupoRegistroConfirmado[] = {T::toRetornoRegistroConfirmado};
constexpr T kGrupoVencimentoAlterado[] = {T::toRetornoVencimentoAlterado};
constexpr T kGrupoNovaEntrada[] = {T::toRetornoAlteracaoDadosNovaEntrada};
constexpr T kGrupoAlteracaoRejeitada[] = {T::toRetornoAlteracaoDadosRejeitados};
constexpr T kGrupoBaixadoInstAgencia[] = {T::toRetornoBaixadoInstAgencia};
constexpr T kGrupoBaixaRejeitada[] = {T::toRetornoBaixaRejeitada};
constexpr T kGrupoTarifas[] = {T::toRetornoDebitoTarifas};
constexpr T kGrupoCartorio[] = {T::toRetornoEntradaEmCartorio};
constexpr T kGrupoCep[] = {T::toRetornoEntradaRejeitaCEPIrregular};
constexpr T kGrupoInstrucaoRejeitada[] = {T::toRetornoInstrucaoRejeitada};
constexpr T kGrupoLiquidado[] = {T::toRetornoLiquidado};
constexpr T kGrupoLiquidadoAposBaixa[] = {T::toRetornoLiquidadoAposBaixaOuNaoRegistro};
constexpr T kGrupoSacado[] = {T::toRetornoOcorrenciasDoSacado};
constexpr T kGrupoProtestar[] = {T::toRetornoRecebimentoInstrucaoProtestar};
constexpr T kGrupoRecusado[] = {T::toRetornoRegistroRecusado};
constexpr T kGrupoNegativacaoRejeitada[] = {T::toRetornoEntradaNegativacaoRejeitada,
                                            T::toRetornoExclusaoNegativacaoRejeitada};
constexpr T kGrupoExclusaoNegativacao[] = {T::toRetornoExcusaoNegativacaoOutrosMotivos};
constexpr T kGrupoInformacional[] = {T::toRetornoOcorrenciaInfOutrosMotivos};
constexpr T kGrupoIntencao[] = {T::toRetornoIntensaoPagamento};

constexpr const char* kSoZero[] = {"00"};
constexpr Motivo kAbatimentoCancelado[] = {{"00", u"00-Ocorrência aceita, abatimento cancelado"}};
constexpr Motivo kAbatimentoConcedido[] = {{"00", u"00-Ocorrência aceita, abatimento concedido"}};
constexpr Motivo kBaixadoViaArquivo[] = {{"00", u"00-Ocorrência aceita, baixado automaticamente via arquivo"}};
constexpr Motivo kLiquidadoEmCartorio[] = {{"00", u"00-Ocorrência aceita, liquidação em cartório"}};
constexpr Motivo kSustarProtesto[] = {{"00", u"00-Ocorrência aceita, sustação de protesto"}};
constexpr Motivo kRegistroConfirmado[] = {{"00", u"00-Ocorrência aceita, entrada confirmada"}};
constexpr Motivo kVencimentoAlterado[] = {{"00", u"00-Ocorrência aceita, vencimento alterado"}};

constexpr const char* kCodigosNovaEntrada[] = {"H4"};
constexpr Motivo kNovaEntrada[] = {{"H4", u"H4-Alteração de Carteira"}};
constexpr const char* kCodigosAlteracaoRejeitada[] = {"C5", "C6", "C7", "01", "05", "08", "15",
                                                      "28", "29", "33", "34", "38", "39", "40", "60"};
constexpr Motivo kAlteracaoRejeitada[] = {{"40", u"40-Título com ordem de protesto emitido"}};
constexpr const char* kCodigosBaixadoInstAgencia[] = {"00", "14"};
constexpr Motivo kBaixadoInstAgencia[] = {
    {"14", u"14-Titulo protestado"},
    {"00", u"00-Ocorrência aceita, baixado cfe. instruções na agência"},
};
constexpr const char* kCodigosBaixaRejeitada[] = {"A1", "C5", "C6", "C7", "00", "07", "08", "10", "15", "40", "60"};
constexpr Motivo kBaixaRejeitada[] = {{"00", u"00-Ocorrência aceita, baixa rejeitada"}};
constexpr const char* kCodigosTarifas[] = {"A9", "B1", "B2", "B3", "E1", "F5", "S4", "S5", "03", "04", "08"};
constexpr Motivo kTarifas[] = {
    {"A9", u"A9-Tarifa de manutenção de título vencido"},
    {"B1", u"B1-Tarifa de baixa da carteira"},
    {"B2", u"B2-Não implementado"},
    {"B3", u"B3-Tarifa de registro de entrada do título"},
    {"E1", u"E1-Não implementado"},
    {"F5", u"F5-Tarifa de entrada na rede SICREDI"},
    {"S4", u"S4-Tarifa de inclusão negativação"},
    {"S5", u"S5-Tarifa de exclusão negativação"},
    {"03", u"03-Tarifa de sustação"},
    {"04", u"04-Tarifa de protesto"},
    {"08", u"08-Tarifa de custas de protesto"},
};
constexpr const char* kCodigosCartorio[] = {"G2", "G3", "G4", "G6", "G7"};
constexpr Motivo kCartorio[] = {
    {"G2", u"G2-Título aceito: sem a assinatura do sacado"},
    {"G3", u"G3-Título aceito: rasurado ou rasgado"},
    {"G6", u"G6-Título aceito: sem endosso ou cedente irregular"},
    {"G7", u"G7-Título aceito: valor por extenso diferente do valor numérico"},
};
constexpr const char* kCodigosCep[] = {"48"};
constexpr const char* kCodigosInstrucaoRejeitada[] = {
    "A1", "A2", "A4", "A5", "A6", "B4", "B5", "B6", "B7", "B8", "B9", "C4", "C5", "C6", "C7", "D2", "F3", "F7", "F8",
    "F9", "G1", "G5", "G8", "G9", "H1", "L3", "L4", "J8", "I9", "K9", "A3", "C8", "C9", "J3", "D1", "K1", "G4", "L6",
    "01", "02", "03", "04", "05", "07", "08", "10", "15", "16", "17", "21", "22", "24", "29", "31", "33", "34", "36",
    "38", "39", "40", "41", "45", "46", "47", "60",
};
constexpr const char* kCodigosLiquidado[] = {"A8", "C7", "H5", "H6", "H8", "X1", "X2", "X3", "X4", "X5",
                                             "X0", "X6", "X7", "X8", "X9", "XA", "XB", "C6", "00"};
constexpr Motivo kLiquidado[] = {
    {"A8", u"A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
    {"H5", u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
    {"H6", u"H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - Via compensação"},
    {"H8", u"H8-Recebimento de liquidação fora da rede Sicredi - Contingência Via Compe"},
    {"X1", u"X1-Regularização centralizadora - Rede Sicredi"},
    {"X2", u"X2-Regularização centralizadora - Compensação"},
    {"X3", u"X3-Regularização centralizadora - Banco correspondente"},
    {"X4", u"X4-Regularização centralizadora - VLB Inferior - via Compensação"},
    {"X5", u"X5-Regularização centralizadora - VLB Superior - via Compensação"},
    {"X0", u"X0-Pago com cheque"},
    {"X6", u"X6-Pago com cheque - bloqueado 24 horas"},
    {"X7", u"X7-Pago com cheque - bloqueado 48 horas"},
    {"X8", u"X8-Pago com cheque - bloqueado 72 horas"},
    {"X9", u"X9-Pago com cheque - bloqueado 96 horas"},
    {"XA", u"XA-Pago com cheque - bloqueado 120 horas"},
    {"XB", u"XB-Pago com cheque - bloqueado 144 horas"},
    {"C6", u"C6-Título já Liquidado"},
    {"00", u"00-Ocorrência aceita, liquidação normal"},
};
constexpr const char* kCodigosLiquidadoAposBaixa[] = {"A8", "C6", "H5", "H6", "H8", "C7", "00"};
constexpr Motivo kLiquidadoAposBaixa[] = {
    {"A8", u"A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
    {"H5", u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - via compensação"},
    {"H6", u"H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - via compensação"},
    {"H8", u"H8-Recebimento de liquidação fora da rede Sicredi - Contingência via compe"},
    {"00", u"00-Ocorrência aceita, liquidação após baixa"},
};
constexpr const char* kCodigosSacado[] = {"M2"};
constexpr Motivo kSacado[] = {{"M2", u"M2-Não reconhecimento da dívida pelo sacado"}};
constexpr const char* kCodigosProtestar[] = {"A", "D"};
constexpr Motivo kProtestar[] = {{"D", u"D-Desprezado"}, {"A", u"A-Aceito"}};
constexpr const char* kCodigosRecusado[] = {
    "A1", "A2", "A3", "A4", "B4", "B5", "B6", "B7", "B8", "B9", "C5", "C6", "D5", "D7", "F6", "H7", "H9", "I1", "I2", "I3",
    "I4", "I5", "I6", "I7", "I8", "I9", "J1", "J2", "J3", "J4", "J5", "J6", "J7", "J8", "J9", "K1", "K2", "K3", "K4", "K5",
    "K6", "K7", "K8", "K9", "L1", "L2", "L3", "L4", "C1", "C2", "C3", "C4", "C7", "C8", "C9", "A6", "L7", "D9",
    "02", "03", "04", "05", "08", "09", "10", "16", "18", "20", "21", "22", "24", "38", "44", "45", "46", "47", "48",
    "49", "50", "63",
};
constexpr const char* kCodigosNegativacaoRejeitada[] = {"S1"};
constexpr Motivo kNegativacaoRejeitada[] = {{"S1", u"S1 – Rejeitado pela empresa de negativação parceira."}};
constexpr const char* kCodigosExclusaoNegativacao[] = {"N1", "N2", "N3", "N4", "N5"};
constexpr const char* kCodigosInformacional[] = {"N4", "N5"};
constexpr Motivo kNegativacao[] = {
    {"N1", u"N1-Decurso de Prazo"},
    {"N2", u"N2-Determinação Judicial"},
    {"N3", u"N3-Solicitação de Empresa Conveniada"},
    {"N4", u"N4-Devolução de Comunicado pelos Correios"},
    {"N5", u"N5-Diversos"},
};
constexpr const char* kCodigosIntencao[] = {"H5"};
constexpr Motivo kIntencao[] = {
    {"H5", u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
};

const Grupo400 kGrupos400[] = {
    {kGrupoAbatimentoCancelado, kSoZero, kAbatimentoCancelado, false},
    {kGrupoAbatimentoConcedido, kSoZero, kAbatimentoConcedido, false},
    {kGrupoBaixadoViaArquivo, kSoZero, kBaixadoViaArquivo, false},
    {kGrupoLiquidadoEmCartorio, kSoZero, kLiquidadoEmCartorio, false},
    {kGrupoSustarProtesto, kSoZero, kSustarProtesto, false},
    {kGrupoRegistroConfirmado, kSoZero, kRegistroConfirmado, false},
    {kGrupoVencimentoAlterado, kSoZero, kVencimentoAlterado, false},
    {kGrupoNovaEntrada, kCodigosNovaEntrada, kNovaEntrada, false},
    {kGrupoAlteracaoRejeitada, kCodigosAlteracaoRejeitada, kAlteracaoRejeitada, false},
    {kGrupoBaixadoInstAgencia, kCodigosBaixadoInstAgencia, kBaixadoInstAgencia, false},
    {kGrupoBaixaRejeitada, kCodigosBaixaRejeitada, kBaixaRejeitada, false},
    {kGrupoTarifas, kCodigosTarifas, kTarifas, false},
    {kGrupoCartorio, kCodigosCartorio, kCartorio, false},
    {kGrupoCep, kCodigosCep, {}, false},
    {kGrupoInstrucaoRejeitada, kCodigosInstrucaoRejeitada, {}, false},
    {kGrupoLiquidado, kCodigosLiquidado, kLiquidado, false},
    {kGrupoLiquidadoAposBaixa, kCodigosLiquidadoAposBaixa, kLiquidadoAposBaixa, false},
    {kGrupoSacado, kCodigosSacado, kSacado, false},
    {kGrupoProtestar, kCodigosProtestar, kProtestar, false},
    {kGrupoRecusado, kCodigosRecusado, {}, false},
    {kGrupoNegativacaoRejeitada, kCodigosNegativacaoRejeitada, kNegativacaoRejeitada, true},
    {kGrupoExclusaoNegativacao, kCodigosExclusaoNegativacao, kNegativacao, false},
    {kGrupoInformacional, kCodigosInformacional, kNegativacao, false},
    {kGrupoIntencao, kCodigosIntencao, kIntencao, false},
};

QString textoDe(std::span<const Motivo> tabela, const QString& codigo)
{
    for (const Motivo& m : tabela) {
        if (codigo == QLatin1String(m.key))
            return QString::fromUtf16(m.value);
    }
    return {};
}

// The code right-aligned in two with zeros (a longer one keeps its first two), then the wording.
QString reserva(const QString& codigo, const char16_t* sufixo)
{
    return PadLeft(codigo, 2, QLatin1Char('0')) + QString::fromUtf16(sufixo);
}

}  // namespace
}  // namespace bancosicredimotivos

QString TVIRuBancoSicredi::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    const QString codigo = motivo.trimmed();
    const std::optional<qint64> numero = LerInteiro(codigo);
    if (layout() == TVIRuLayoutRemessa::c240) {
        const int valor = int(numero.value_or(-1));
        auto semTexto = [&](std::span<const bancosicredimotivos::Motivo> letras) {
            return numero ? bancosicredimotivos::reserva(codigo, u" - Outros motivos")
                          : bancosicredimotivos::textoDe(letras, codigo);
        };
        switch (tipo) {
        case T::toRetornoAlteracaoDadosRejeitados:
        case T::toRetornoInstrucaoRejeitada:
        case T::toRetornoRegistroConfirmado:
        case T::toRetornoRegistroRecusado:
            return Cnab::lookup(bancosicredimotivos::kRejeicoes240, valor)
                .value_or(semTexto(bancosicredimotivos::kRejeicoes240Letras));
        case T::toRetornoBaixado:
        case T::toRetornoBaixadoViaArquivo:
            if (const auto baixa = Cnab::lookup(bancosicredimotivos::kBaixas240, int(numero.value_or(0))))
                return *baixa;
            [[fallthrough]];
        case T::toRetornoLiquidado:
        case T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return Cnab::lookup(bancosicredimotivos::kCanais240, int(numero.value_or(0)))
                .value_or(bancosicredimotivos::reserva(codigo, u" - Outros motivos"));
        case T::toRetornoDebitoTarifas:
            if (!numero) {
                const QString letra = bancosicredimotivos::textoDe(bancosicredimotivos::kTarifas240Letras, codigo);
                return letra.isEmpty() ? bancosicredimotivos::reserva(codigo, u" - Outros motivos") : letra;
            }
            return Cnab::lookup(bancosicredimotivos::kTarifas240, valor)
                .value_or(bancosicredimotivos::reserva(codigo, u" - Outros motivos"));
        default:
            return bancosicredimotivos::reserva(codigo, u" - Outros motivos");
        }
    }
    // A numeric code is matched by its value, so "1" is "01".
    const QString chave = numero ? ZeroFill(*numero, 2) : codigo;
    for (const bancosicredimotivos::Grupo400& g : bancosicredimotivos::kGrupos400) {
        if (std::find(g.tipos.begin(), g.tipos.end(), tipo) == g.tipos.end())
            continue;
        const bool conhecido = std::any_of(g.codigos.begin(), g.codigos.end(),
                                           [&](const char* c) { return chave == QLatin1String(c); });
        if (conhecido) {
            QString texto = bancosicredimotivos::textoDe(g.proprios, chave);
            if (texto.isEmpty())
                texto = bancosicredimotivos::textoDe(bancosicredimotivos::kTextosMotivos400, chave);
            if (!texto.isEmpty())
                return texto;
        }
        return bancosicredimotivos::reserva(
            codigo, g.naoIdentificados ? u" - Motivos não identificados" : u" - Outros Motivos");
    }
    return bancosicredimotivos::reserva(codigo, u" - Motivos não identificados");
}
