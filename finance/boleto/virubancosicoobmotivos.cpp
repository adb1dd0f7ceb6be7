// Sicoob's occurrence tables (a code for each type written back, a type for each code read,
// not mirror images of each other) and its motive texts in three groups: rejections (the
// FEBRABAN wording), settlements and write-offs, and fees.
#include "finance/boleto/virubancosicoob.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/codetable.h"

using namespace BoletoTexto;
using T = TVIRuTipoOcorrencia;

namespace bancosicoobmotivos {
namespace {

struct Ocorrencia {
    T tipo;
    int codigo;
    const char16_t* texto;   // null: the code has no description
};

constexpr Ocorrencia kOcorrencias[] = {
    {T::toRetornoRegistroRecusado, 3, u"03-COMANDO RECUSADO"},
    {T::toRetornoTransferenciaCarteiraEntrada, 4, u"04-TRANSFERENCIA DE CARTEIRA - ENTRADA"},
    {T::toRetornoTransferenciaCarteiraBaixa, 5, u"05-LIQUIDAÇÃO SEM REGISTRO"},
    {T::toRetornoLiquidado, 6, u"06-LIQUIDAÇÃO NORMAL"},
    {T::toRetornoBaixaTransferenciaParaDesconto, 7, nullptr},
    {T::toRetornoBaixaSimples, 9, u"09-BAIXA DE TÍTULO"},
    {T::toRetornoBaixaSolicitada, 10, u"10-BAIXA SOLICITADA"},
    {T::toRetornoTituloEmSer, 11, u"11-TÍTULOS EM SER"},
    {T::toRetornoAbatimentoConcedido, 12, u"12-ABATIMENTO CONCEDIDO"},
    {T::toRetornoAbatimentoCancelado, 13, u"13-ABATIMENTO CANCELADO"},
    {T::toRetornoVencimentoAlterado, 14, u"14-ALTERAÇÃO DE VENCIMENTO"},
    {T::toRetornoLiquidadoEmCartorio, 15, u"15-LIQUIDAÇÃO EM CARTÓRIO"},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, 17, nullptr},
    {T::toRetornoRecebimentoInstrucaoProtestar, 19, u"19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
    {T::toRetornoDebitoEmConta, 20, u"20-DÉBITO EM CONTA"},
    {T::toRetornoNomeSacadoAlterado, 21, u"21-ALTERAÇÃO DE NOME DO SACADO"},
    {T::toRetornoEnderecoSacadoAlterado, 22, u"22-ALTERAÇÃO DE ENDEREÇO SACADO"},
    {T::toRetornoEncaminhadoACartorio, 23, u"23-ENCAMINHADO A PROTESTO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 24, u"24-SUSTAR PROTESTO"},
    {T::toRetornoBaixaPorProtesto, 25, u"25-BAIXADO E PROTESTADO"},
    {T::toRetornoInstrucaoRejeitada, 26, u"26-INSTRUÇÃO REJEITADA"},
    {T::toRetornoDadosAlterados, 27, u"27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    {T::toRetornoDebitoTarifas, 28, u"28-DÉBITO DE TARIFAS/CUSTAS"},
    {T::toRetornoAlteracaoDadosRejeitados, 30, u"30-ALTERAÇÃO DADOS REJEITADA"},
    {T::toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, 48,
     u"48-CONFIRMAÇÃO INSTR. TRANSFERENCIA DE CARTEIRA"},
    {T::toRetornoDespesasProtesto, 96, u"96-DESPESAS DE PROTESTO"},
    {T::toRetornoDespesasSustacaoProtesto, 97, u"97-DESPESAS DE SUSTAÇÃO DE PROTESTO"},
    {T::toRetornoDebitoCustasAntecipadas, 98, u"98-DESPESAS DE CUSTAS ANTECIPADAS"},
};

constexpr Cnab::Code<int, T> kTipos[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, T::toRetornoBaixaSimples},
    {10, T::toRetornoBaixaSolicitada},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoLiquidadoEmCartorio},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoRecebimentoInstrucaoProtestar},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},
    {27, T::toRetornoDadosAlterados},
    {28, T::toRetornoDebitoTarifas},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {40, T::toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {42, T::toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {43, T::toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {48, T::toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {51, T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, T::toRetornoTarifaMensalBaixasCarteira},
    {53, T::toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {98, T::toRetornoProtestado},
    {99, T::toRetornoRegistroRecusado},
};

constexpr Cnab::Code<int, T> kTiposRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {11, T::toRemessaDispensarJuros},
    {12, T::toRemessaAlterarDadosPagador},
    {31, T::toRemessaOutrasOcorrencias},
    {34, T::toRemessaBaixaporPagtoDiretoCedente},
};

using Texto = Cnab::Code<int, const char16_t*>;

constexpr Texto kRejeicoes[] = {
    {0, u"Outros Motivos"},
    {1, u"Código do Banco Inválido"},
    {2, u"Código do Registro Detalhe Inválido"},
    {3, u"Código do Segmento Inválido"},
    {4, u"Código de Movimento Não Permitido para Carteira"},
    {5, u"Código de Movimento Inválido"},
    {6, u"Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {7, u"Agência/Conta/DV Inválido"},
    {8, u"Nosso Número Inválido"},
    {9, u"Nosso Número Duplicado"},
    {10, u"Carteira Inválida"},
    {11, u"Forma de Cadastramento do Título Inválido"},
    {12, u"Tipo de Documento Inválido"},
    {13, u"Identificação da Emissão do Boleto de Pagamento Inválida"},
    {14, u"Identificação da Distribuição do Boleto de Pagamento Inválida"},
    {15, u"Características da Cobrança Incompatíveis"},
    {16, u"Data de Vencimento Inválida"},
    {17, u"Data de Vencimento Anterior a Data de Emissão"},
    {18, u"Vencimento Fora do Prazo de Operação"},
    {19, u"Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, u"Valor do Título Inválido"},
    {21, u"Espécie do Título Inválida"},
    {22, u"Espécie do Título Não Permitida para a Carteira"},
    {23, u"Aceite Inválido"},
    {24, u"Data da Emissão Inválida"},
    {25, u"Data da Emissão Posterior a Data de Entrada"},
    {26, u"Código de Juros de Mora Inválido"},
    {27, u"Valor/Taxa de Juros de Mora Inválido"},
    {28, u"Código do Desconto Inválido"},
    {29, u"Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, u"Desconto a Conceder Não Confere"},
    {31, u"Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, u"Valor do IOF Inválido"},
    {33, u"Valor do Abatimento Inválido"},
    {34, u"Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, u"Valor a Conceder Não Confere"},
    {36, u"Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, u"Código para Protesto Inválido"},
    {38, u"Prazo para Protesto Inválido"},
    {39, u"Pedido de Protesto Não Permitido para o Título"},
    {40, u"Título com Ordem de Protesto Emitida"},
    {41, u"Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, u"Código para Baixa/Devolução Inválido"},
    {43, u"Prazo para Baixa/Devolução Inválido"},
    {44, u"Código da Moeda Inválido"},
    {45, u"Nome do Pagador Não Informado"},
    {46, u"Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, u"Endereço do Pagador Não Informado"},
    {48, u"CEP Inválido"},
    {49, u"CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, u"CEP Referente a um Banco Correspondente"},
    {51, u"CEP incompatível com a Unidade da Federação"},
    {52, u"Unidade da Federação Inválida"},
    {53, u"Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, u"Sacador/Avalista Não Informado"},
    {55, u"Nosso número no Banco Correspondente Não Informado"},
    {56, u"Código do Banco Correspondente Não Informado"},
    {57, u"Código da Multa Inválido"},
    {58, u"Data da Multa Inválida"},
    {59, u"Valor/Percentual da Multa Inválido"},
    {60, u"Movimento para Título Não Cadastrado"},
    {61, u"Alteração da Agência Cobradora/DV Inválida"},
    {62, u"Tipo de Impressão Inválido"},
    {63, u"Entrada para Título já Cadastrado"},
    {64, u"Número da Linha Inválido"},
    {65, u"Código do Banco para Débito Inválido"},
    {66, u"Agência/Conta/DV para Débito Inválido"},
    {67, u"Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento"},
    {68, u"Débito Automático Agendado"},
    {69, u"Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, u"Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, u"Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72, u"Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito Automático"},
    {73, u"Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, u"Débito Não Agendado - Data Vencimento Inválida"},
    {75, u"Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, u"Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, u"Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, u"Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, u"Data Juros de Mora Inválido"},
    {80, u"Data do Desconto Inválida"},
    {81, u"Tentativas de Débito Esgotadas - Baixado"},
    {82, u"Tentativas de Débito Esgotadas - Pendente"},
    {83, u"Limite Excedido"},
    {84, u"Número Autorização Inexistente"},
    {85, u"Título com Pagamento Vinculado"},
    {86, u"Seu Número Inválido"},
    {87, u"e-mail/SMS enviado"},
    {88, u"e-mail Lido"},
    {89, u"e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, u"e-mail devolvido - caixa postal cheia"},
    {91, u"e-mail/número do celular do Pagador não informado"},
    {92, u"Pagador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {93, u"Código para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {94, u"Código da Carteira inválido para envio e-mail"},
    {95, u"Contrato não permite o envio de e-mail"},
    {96, u"Número de contrato inválido"},
    {97, u"Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {98, u"Rejeição de dispensa de prazo limite de recebimento"},
    {99, u"Rejeição da alteração do número do título dado pelo Beneficiário"},
    {101, u"Rejeição da alteração do número controle do participante"},
    {102, u"Rejeição da alteração dos dados do Pagador"},
    {103, u"Rejeição da alteração dos dados do Sacador/avalista"},
    {104, u"Pagador DDA"},
    {105, u"Registro Rejeitado – Título já Liquidado"},
    {106, u"Código do Convenente Inválido ou Encerrado"},
    {107, u"Título já se encontra na situação Pretendida"},
    {108, u"Valor do Abatimento inválido para cancelamento"},
    {109, u"Não autoriza pagamento parcial"},
    {201, u"Autoriza recebimento parcial"},
    {202, u"Valor Nominal do Título Conflitante"},
    {203, u"Tipo de Pagamento Inválido"},
    {204, u"Valor Máximo/Percentual Inválido"},
    {205, u"Valor Mínimo/Percentual Inválido"},
};
static_assert(std::size(kRejeicoes) == 114);

constexpr Texto kLiquidacoes[] = {
    {1, u"Por Saldo"},
    {2, u"Por Conta"},
    {3, u"Liquidação no Guichê de Caixa em Dinheiro"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Por Meio Eletrônico"},
    {7, u"Após Feriado Local"},
    {8, u"Em Cartório"},
    {9, u"Comandada Banco"},
    {10, u"Comandada Cliente Arquivo"},
    {11, u"Comandada Cliente On-line"},
    {12, u"Decurso Prazo - Cliente"},
    {13, u"Decurso Prazo - Banco"},
    {14, u"Protestado"},
    {15, u"Título Excluído"},
    {30, u"Liquidação no Guichê de Caixa em Cheque"},
    {31, u"Liquidação em banco correspondente"},
    {32, u"Liquidação Terminal de Auto-Atendimento"},
    {33, u"Liquidação na Internet (Home banking)"},
    {34, u"Liquidado Office Banking"},
    {35, u"Liquidado Correspondente em Dinheiro"},
    {36, u"Liquidado Correspondente em Cheque"},
    {37, u"Liquidado por meio de Central de Atendimento (Telefone)"},
};

constexpr Texto kTarifas[] = {
    {1, u"Tarifa de Extrato de Posição"},
    {2, u"Tarifa de Manutenção de Título Vencido"},
    {3, u"Tarifa de Sustação"},
    {4, u"Tarifa de Protesto"},
    {5, u"Tarifa de Outras Instruções"},
    {6, u"Tarifa de Outras Ocorrências"},
    {7, u"Tarifa de Envio de Duplicata ao Pagador"},
    {8, u"Custas de Protesto"},
    {9, u"Custas de Sustação de Protesto"},
    {10, u"Custas de Cartório Distribuidor"},
    {11, u"Custas de Edital"},
    {12, u"Tarifa Sobre Devolução de Título Vencido"},
    {13, u"Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"Tarifa Sobre Reapresentação Automática"},
    {15, u"Tarifa Sobre Rateio de Crédito"},
    {16, u"Tarifa Sobre Informações Via Fax"},
    {17, u"Tarifa Sobre Prorrogação de Vencimento"},
    {18, u"Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, u"Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, u"Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
};

}  // namespace
}  // namespace bancosicoobmotivos

QString TVIRuBancoSicoob::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const bancosicoobmotivos::Ocorrencia& o : bancosicoobmotivos::kOcorrencias) {
        if (o.tipo == tipo)
            return ZeroFill(o.codigo, 2);
    }
    return QStringLiteral("02");
}

QString TVIRuBancoSicoob::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    for (const bancosicoobmotivos::Ocorrencia& o : bancosicoobmotivos::kOcorrencias) {
        if (o.tipo == tipo)
            return o.texto ? QString::fromUtf16(o.texto) : QString();
    }
    return QStringLiteral("02-CONFIRMAÇÃO ENTRADA TÍTULO");
}

TVIRuTipoOcorrencia TVIRuBancoSicoob::CodOcorrenciaToTipo(int codigo)
{
    return Cnab::lookup(bancosicoobmotivos::kTipos, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

TVIRuTipoOcorrencia TVIRuBancoSicoob::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancosicoobmotivos::kTiposRemessa, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoSicoob::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    std::optional<QString> texto;
    switch (tipo) {
    case T::toRetornoAlteracaoDadosRejeitados:
    case T::toRetornoInstrucaoRejeitada:
    case T::toRetornoRegistroConfirmado:
    case T::toRetornoRegistroRecusado:
        texto = Cnab::lookup(bancosicoobmotivos::kRejeicoes, motivo);
        break;
    case T::toRetornoBaixaPorProtesto:
    case T::toRetornoBaixaSimples:
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case T::toRetornoTransferenciaCarteira:
        texto = Cnab::lookup(bancosicoobmotivos::kLiquidacoes, motivo);
        break;
    case T::toRetornoDebitoTarifas:
        texto = Cnab::lookup(bancosicoobmotivos::kTarifas, motivo);
        break;
    default:
        return {};
    }
    // A number of more than two digits keeps its first two.
    return texto.value_or(PrimeirosCaracteres(ZeroFill(motivo, 2), 2) + QStringLiteral(" - Outros Motivos"));
}
