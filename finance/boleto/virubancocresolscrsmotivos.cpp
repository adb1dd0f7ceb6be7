// CresolSCRS's motive texts: groups of occurrence types, each looked up by letter code, by
// number, or both. Where a group's numbers are the layout's shared texts, it takes them from
// the shared table instead of repeating them.
#include "finance/boleto/virubancocresolscrs.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/layoutbradesco.h"
#include "finance/boleto/virubancoailos.h"

#include <algorithm>

using T = TVIRuTipoOcorrencia;

namespace bancocresolscrsmotivos {
namespace {

using PorLetra = Cnab::Code<QStringView, const char16_t*>;
using PorNumero = Cnab::Code<int, const char16_t*>;

struct Grupo {
    std::span<const T> tipos;
    std::span<const PorLetra> letras;
    std::span<const PorNumero> numeros;
    std::span<const T> doLayout;     // shared tables whose numbered texts the group also takes
    bool porNumero;                  // whether a motive not found by letter is looked up by number
    bool naoIdentificados;           // the fallback says "Motivos não identificados"
    std::span<const PorNumero> comuns = {};   // numbered texts another bank's table holds
};

constexpr T kAbatimentoCancelado[] = {T::toRetornoAbatimentoCancelado};
constexpr PorNumero kNumAbatimentoCancelado[] = {{0, u"00-Ocorrência aceita, abatimento cancelado"}};
constexpr T kAbatimentoConcedido[] = {T::toRetornoAbatimentoConcedido};
constexpr PorNumero kNumAbatimentoConcedido[] = {{0, u"00-Ocorrência aceita, abatimento concedido"}};

constexpr T kRejeicoes[] = {
    T::toRetornoAlteracaoDadosRejeitados, T::toRetornoAlteracaoOutrosDadosRejeitada, T::toRetornoComandoRecusado,
    T::toRetornoInstrucaoRejeitada,      T::toRetornoRegistroConfirmado,             T::toRetornoRegistroRecusado,
};
constexpr PorLetra kLetrasRejeicoes[] = {
    {u"A1", u"A1-Rejeição da alteração do número controle do participante"},
    {u"A2", u"A2-Rejeição da alteração dos dados do sacado"},
    {u"A3", u"A3-Rejeição da alteração dos dados do sacador/avalista"},
    {u"A4", u"A4-Sacado DDA"},
    {u"A5", u"A5-Registro Rejeitado - Título já Liquidado"},
    {u"A6", u"A6-Código do Convenente Inválido ou Encerrado"},
    {u"A7", u"A7-Título se já encontra na situação Pretendida"},
    {u"A8", u"A8-Valor do Abatimento inválido para cancelamento"},
    {u"A9", u"A9-Não autoriza pagamento parcial"},
    {u"B1", u"B1-Autoriza recebimento parcial"},
};
constexpr PorNumero kNumRejeicoes[] = {
    {0, u"00-Ocorrência aceita, entrada confirmada"},
    {1, u"01-Código do Banco Inválido"},
    {8, u"08-Nosso Número Inválido"},
    {9, u"09-Nosso Número Duplicado"},
    {48, u"48-CEP Inválido"},
    {60, u"60-Movimento para Título Não Cadastrado"},
    {63, u"63-Entrada para Título já Cadastrado"},
    {87, u"87-e-mail/SMS enviado"},
    {99, u"99-Rejeição da alteração do número do título dado pelo cedente"},
};
// The other refusal reasons are the layout's own texts of refused instructions and data.
constexpr T kRejeicoesDoLayout[] = {T::toRetornoComandoRecusado, T::toRetornoAlteracaoOutrosDadosRejeitada};

constexpr T kBaixadoInstAgencia[] = {T::toRetornoBaixadoInstAgencia};

constexpr T kLiquidacoes[] = {
    T::toRetornoBaixadoViaArquivo, T::toRetornoLiquidado, T::toRetornoLiquidadoAposBaixaOuNaoRegistro,
};
// Accepted settlement, then the layout's CNAB 240 settlement channels as Ailos holds them.
constexpr PorNumero kNumLiquidacoes[] = {{0, u"00-Ocorrência aceita, liquidação normal"}};

constexpr T kBaixaRejeitada[] = {T::toRetornoBaixaRejeitada};
constexpr PorNumero kNumBaixaRejeitada[] = {
    {0, u"00-Ocorrência aceita, baixa rejeitada"},
    {4, u"04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, u"07-Agencia/Conta/Digito invalidos"},
    {8, u"08-Nosso numero invalido"},
    {10, u"10-Carteira invalida"},
    {15, u"15-Carteira/Agencia/Conta/Nosso Numero invalidos"},
    {40, u"40-Titulo com ordem de protesto emitido"},
    {42, u"42-Codigo para baixa/devolucao invalido"},
    {60, u"60-Movimento para titulo nao cadastrado"},
    {77, u"77-Transferencia para desconto nao permitido para a carteira"},
    {85, u"85-Titulo com pagamento vinculado"},
};

constexpr T kDebitoTarifas[] = {T::toRetornoDebitoTarifas};
constexpr PorNumero kNumDebitoTarifas[] = {
    {1, u"01-Tarifa de Extrato de Posição"},
    {2, u"02-Tarifa de Manutenção de Título Vencido"},
    {3, u"03-Tarifa de Sustação"},
    {4, u"04-Tarifa de Protesto"},
    {5, u"05-Tarifa de Outras Instruções"},
    {6, u"06-Tarifa de Outras Ocorrências"},
    {7, u"07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, u"08-Custas de Protesto"},
    {9, u"09-Custas de Sustação de Protesto"},
    {10, u"10-Custas de Cartório Distribuidor"},
    {11, u"11-Custas de Edital"},
    {12, u"12-Tarifa de Devolução de Título Vencido"},
    {13, u"13-Tarifa de Registro"},
    {14, u"14-Tarifa de Reapresentação Automática"},
    {15, u"15-Tarifa de Rateio de Crédito"},
    {16, u"16-Tarifa de Fax"},
    {17, u"17-Tarifa de Prorrogação de Vencimento"},
    {18, u"18-Tarifa de Alteração de Desconto"},
    {19, u"19-Tarifa de Arquivo Mensal"},
    {20, u"20-Tarifa de Emissão de Boleto pelo Banco"},
};

constexpr T kDesagendamento[] = {T::toRetornoDesagendamentoDebitoAutomatico};

constexpr T kEntradaEmCartorio[] = {T::toRetornoEntradaEmCartorio};
constexpr PorLetra kLetrasCartorio[] = {
    {u"G2", u"G2-Título aceito: sem a assinatura do sacado"},
    {u"G3", u"G3-Título aceito: rasurado ou rasgado"},
    {u"G4", u"G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {u"G6", u"G6-Título aceito: sem endosso ou cedente irregular"},
    {u"G7", u"G7-Título aceito: valor por extenso diferente do valor numérico"},
};

constexpr T kCepIrregular[] = {T::toRetornoEntradaRejeitaCEPIrregular};
constexpr PorNumero kNumCepIrregular[] = {{48, u"48-CEP irregular"}};
constexpr T kLiquidadoEmCartorio[] = {T::toRetornoLiquidadoEmCartorio};
constexpr PorNumero kNumLiquidadoEmCartorio[] = {{0, u"00-Ocorrência aceita, liquidação em cartório"}};

constexpr T kOcorrenciasDoSacado[] = {T::toRetornoOcorrenciasDoSacado};
constexpr PorLetra kLetrasSacado[] = {{u"M2", u"M2-Não reconhecimento da dívida pelo sacado"}};

constexpr T kProtestar[] = {T::toRetornoRecebimentoInstrucaoProtestar};
constexpr PorLetra kLetrasProtestar[] = {{u"A", u"A-Aceito"}, {u"D", u"D-Desprezado"}};
constexpr T kSustarProtesto[] = {T::toRetornoRecebimentoInstrucaoSustarProtesto};
constexpr PorNumero kNumSustarProtesto[] = {{0, u"00-Ocorrência aceita, sustação de protesto"}};
constexpr T kVencimentoAlterado[] = {T::toRetornoVencimentoAlterado};
constexpr PorNumero kNumVencimentoAlterado[] = {{0, u"00-Ocorrência aceita, vencimento alterado"}};

constexpr T kNegativacaoRejeitada[] = {T::toRetornoEntradaNegativacaoRejeitada, T::toRetornoExclusaoNegativacaoRejeitada};
constexpr PorLetra kLetrasNegativacao[] = {{u"S1", u"S1 – Rejeitado pela empresa de negativação parceira."}};
constexpr T kExclusaoOutrosMotivos[] = {T::toRetornoExcusaoNegativacaoOutrosMotivos};
constexpr PorLetra kLetrasExclusao[] = {
    {u"N1", u"N1-Decurso de Prazo"},
    {u"N2", u"N2-Determinação Judicial"},
    {u"N3", u"N3-Solicitação de Empresa Conveniada"},
    {u"N4", u"N4-Devolução de Comunicado pelos Correios"},
    {u"N5", u"N5-Diversos"},
};
constexpr T kInformacionalOutrosMotivos[] = {T::toRetornoOcorrenciaInfOutrosMotivos};

const Grupo kGrupos[] = {
    {kAbatimentoCancelado, {}, kNumAbatimentoCancelado, {}, true, false},
    {kAbatimentoConcedido, {}, kNumAbatimentoConcedido, {}, true, false},
    {kRejeicoes, kLetrasRejeicoes, kNumRejeicoes, kRejeicoesDoLayout, true, false},
    {kBaixadoInstAgencia, {}, {}, kBaixadoInstAgencia, true, false},
    {kLiquidacoes, {}, kNumLiquidacoes, {}, true, false, TVIRuBancoAilos::Liquidacoes240()},
    {kBaixaRejeitada, {}, kNumBaixaRejeitada, {}, true, false},
    {kDebitoTarifas, {}, kNumDebitoTarifas, {}, true, false},
    {kDesagendamento, {}, {}, kDesagendamento, true, false},
    {kEntradaEmCartorio, kLetrasCartorio, {}, {}, false, false},
    {kCepIrregular, {}, kNumCepIrregular, {}, true, false},
    {kLiquidadoEmCartorio, {}, kNumLiquidadoEmCartorio, {}, true, false},
    {kOcorrenciasDoSacado, kLetrasSacado, {}, kOcorrenciasDoSacado, true, false},
    {kProtestar, kLetrasProtestar, {}, {}, false, false},
    {kSustarProtesto, {}, kNumSustarProtesto, {}, true, false},
    {kVencimentoAlterado, {}, kNumVencimentoAlterado, {}, true, false},
    {kNegativacaoRejeitada, kLetrasNegativacao, {}, {}, false, true},
    {kExclusaoOutrosMotivos, kLetrasExclusao, {}, {}, false, false},
    {kInformacionalOutrosMotivos, std::span<const PorLetra>(kLetrasExclusao).subspan(3), {}, {}, false, false},
};

}  // namespace
}  // namespace bancocresolscrsmotivos

QString TVIRuBancoCresolSCRS::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    // The fallback keeps the whole code as written, zero-filled to two characters.
    const QString codigo = motivo.size() < 2 ? motivo.rightJustified(2, QLatin1Char('0')) : motivo;
    const auto grupo =
        std::find_if(std::begin(bancocresolscrsmotivos::kGrupos), std::end(bancocresolscrsmotivos::kGrupos),
                     [tipo](const bancocresolscrsmotivos::Grupo& g) {
                         return std::find(g.tipos.begin(), g.tipos.end(), tipo) != g.tipos.end();
                     });
    if (grupo == std::end(bancocresolscrsmotivos::kGrupos))
        return codigo + QStringLiteral(" - Motivos não identificados");
    for (const bancocresolscrsmotivos::PorLetra& row : grupo->letras) {
        if (row.key == motivo)
            return QString::fromUtf16(row.value);
    }
    if (grupo->porNumero) {
        const int numero = int(BoletoTexto::LerInteiro(motivo).value_or(-1));
        for (std::span<const bancocresolscrsmotivos::PorNumero> numeros : {grupo->numeros, grupo->comuns}) {
            for (const bancocresolscrsmotivos::PorNumero& row : numeros) {
                if (row.key == numero)
                    return QString::fromUtf16(row.value);
            }
        }
        for (T doLayout : grupo->doLayout) {
            const LayoutBradesco::TabelaMotivos compartilhada{LayoutBradesco::motivos()};
            if (const auto texto = Cnab::lookup(compartilhada, {doLayout, numero}))
                return *texto;
        }
    }
    return codigo + (grupo->naoIdentificados ? QStringLiteral(" - Motivos não identificados")
                                             : QStringLiteral(" - Outros Motivos"));
}

QString TVIRuBancoCresolSCRS::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia, int)
{
    return {};
}
