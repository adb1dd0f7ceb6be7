// The CrediSIS code tables: a list per layout looked up before a list common to both, and
// motive texts mostly shared with Banco do Brasil's layout and Ailos's tariffs.
#include "finance/boleto/virubancocredisis.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/virubancoailos.h"
#include "finance/boleto/virubancobrasil.h"
#include "finance/boleto/viruboleto.h"

using namespace BoletoTexto;
using T = TVIRuTipoOcorrencia;
using Textos = TVIRuBancoBrasil::Textos;

namespace bancocredisismotivos {
namespace {

using CodigoTipo = Cnab::Code<int, T>;

constexpr CodigoTipo kTipos240[] = {
    {3, T::toRetornoRegistroRecusado}, {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa}, {15, T::toRetornoBaixadoFrancoPagamento},
    {17, T::toRetornoLiquidadoSemRegistro}, {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, T::toRetornoRetiradoDeCartorio}, {25, T::toRetornoBaixaPorProtesto}, {26, T::toRetornoInstrucaoRejeitada},
    {27, T::toRetornoAlteracaoUsoCedente}, {28, T::toRetornoDebitoTarifas}, {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoDadosRejeitados}, {50, T::toRetornoChequePendenteCompensacao},
};

constexpr CodigoTipo kTipos400[] = {
    {3, T::toRetornoComandoRecusado}, {5, T::toRetornoLiquidadoSemRegistro}, {7, T::toRetornoLiquidadoPorConta},
    {8, T::toRetornoLiquidadoSaldoRestante}, {10, T::toRetornoBaixaSolicitada}, {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoConfirmacaoAlteracaoJurosMora}, {20, T::toRetornoDebitoEmConta}, {21, T::toRetornoNomeSacadoAlterado},
    {22, T::toRetornoEnderecoSacadoAlterado}, {24, T::toRetornoProtestoSustado}, {25, T::toRetornoJurosDispensados},
    {28, T::toRetornoManutencaoTituloVencido}, {31, T::toRetornoDescontoConcedido}, {32, T::toRetornoDescontoCancelado},
    {33, T::toRetornoDescontoRetificado}, {34, T::toRetornoAlterarDataDesconto},
    {35, T::toRetornoRecebimentoInstrucaoAlterarJuros}, {36, T::toRetornoRecebimentoInstrucaoDispensarJuros},
    {37, T::toRetornoDispensarIndexador}, {38, T::toRetornoDispensarPrazoLimiteRecebimento},
    {39, T::toRetornoAlterarPrazoLimiteRecebimento}, {46, T::toRetornoChequePendenteCompensacao},
    {72, T::toRetornoTipoCobrancaAlterado}, {96, T::toRetornoDespesasProtesto},
    {97, T::toRetornoDespesasSustacaoProtesto}, {98, T::toRetornoDebitoCustasAntecipadas},
};
constexpr CodigoTipo kTiposComuns[] = {
    {2, T::toRetornoRegistroConfirmado}, {6, T::toRetornoLiquidado}, {9, T::toRetornoBaixaAutomatica},
    {11, T::toRetornoTituloEmSer}, {12, T::toRetornoAbatimentoConcedido}, {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado}, {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {23, T::toRetornoEntradaEmCartorio}, {44, T::toRetornoChequeDevolvido},
};
// Type to code: not quite the lists above read backwards (03 reads as a refused command under
// CNAB 400, yet that type has no code; the automatic write-off has one only under CNAB 240).
using TipoCodigo = Cnab::Code<T, int>;

constexpr TipoCodigo kCodigos240[] = {
    {T::toRetornoTransferenciaCarteiraEntrada, 4}, {T::toRetornoTransferenciaCarteiraBaixa, 5},
    {T::toRetornoBaixaAutomatica, 9}, {T::toRetornoBaixadoFrancoPagamento, 15}, {T::toRetornoLiquidadoSemRegistro, 17},
    {T::toRetornoRecebimentoInstrucaoSustarProtesto, 20}, {T::toRetornoRetiradoDeCartorio, 24},
    {T::toRetornoBaixaPorProtesto, 25}, {T::toRetornoInstrucaoRejeitada, 26}, {T::toRetornoAlteracaoUsoCedente, 27},
    {T::toRetornoDebitoTarifas, 28}, {T::toRetornoOcorrenciasDoSacado, 29}, {T::toRetornoAlteracaoDadosRejeitados, 30},
    {T::toRetornoChequePendenteCompensacao, 50},
};

constexpr TipoCodigo kCodigos400[] = {
    {T::toRetornoLiquidadoSemRegistro, 5}, {T::toRetornoLiquidadoPorConta, 7}, {T::toRetornoLiquidadoSaldoRestante, 8},
    {T::toRetornoBaixaSolicitada, 10}, {T::toRetornoLiquidadoEmCartorio, 15}, {T::toRetornoConfirmacaoAlteracaoJurosMora, 16},
    {T::toRetornoDebitoEmConta, 20}, {T::toRetornoNomeSacadoAlterado, 21}, {T::toRetornoEnderecoSacadoAlterado, 22},
    {T::toRetornoProtestoSustado, 24}, {T::toRetornoJurosDispensados, 25}, {T::toRetornoManutencaoTituloVencido, 28},
    {T::toRetornoDescontoConcedido, 31}, {T::toRetornoDescontoCancelado, 32}, {T::toRetornoDescontoRetificado, 33},
    {T::toRetornoAlterarDataDesconto, 34}, {T::toRetornoRecebimentoInstrucaoAlterarJuros, 35},
    {T::toRetornoRecebimentoInstrucaoDispensarJuros, 36}, {T::toRetornoDispensarIndexador, 37},
    {T::toRetornoDispensarPrazoLimiteRecebimento, 38}, {T::toRetornoAlterarPrazoLimiteRecebimento, 39},
    {T::toRetornoChequePendenteCompensacao, 46}, {T::toRetornoTipoCobrancaAlterado, 72},
    {T::toRetornoDespesasProtesto, 96}, {T::toRetornoDespesasSustacaoProtesto, 97}, {T::toRetornoDebitoCustasAntecipadas, 98},
};

constexpr TipoCodigo kCodigosComuns[] = {
    {T::toRetornoRegistroRecusado, 3}, {T::toRetornoLiquidado, 6}, {T::toRetornoTituloEmSer, 11},
    {T::toRetornoAbatimentoConcedido, 12}, {T::toRetornoAbatimentoCancelado, 13}, {T::toRetornoVencimentoAlterado, 14},
    {T::toRetornoRecebimentoInstrucaoProtestar, 19}, {T::toRetornoEntradaEmCartorio, 23}, {T::toRetornoChequeDevolvido, 44},
};

bool umDe(T tipo, std::initializer_list<T> tipos) { return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end(); }

// A text of the shared table without its "NN-" code (this bank's CNAB 240 motives carry none).
std::optional<QString> semCodigo(std::optional<QString> texto)
{
    if (texto && texto->size() > 3 && texto->at(2) == QLatin1Char('-'))
        return texto->mid(3);
    return texto;
}

}  // namespace
}  // namespace bancocredisismotivos

TVIRuTipoOcorrencia TVIRuBancoCredisis::CodOcorrenciaToTipo(int codigo)
{
    const auto porLayout = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancocredisismotivos::kTipos240, codigo)
                                                                : Cnab::lookup(bancocredisismotivos::kTipos400, codigo);
    if (porLayout)
        return *porLayout;
    return Cnab::lookup(bancocredisismotivos::kTiposComuns, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

QString TVIRuBancoCredisis::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    auto codigo = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancocredisismotivos::kCodigos240, tipo)
                                                       : Cnab::lookup(bancocredisismotivos::kCodigos400, tipo);
    if (!codigo)
        codigo = Cnab::lookup(bancocredisismotivos::kCodigosComuns, tipo);
    return ZeroFill(codigo.value_or(2), 2);
}

QString TVIRuBancoCredisis::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    const bool c240 = layout() == TVIRuLayoutRemessa::c240;
    return TVIRuBancoBrasil::Texto(c240 ? Textos::Descricao240 : Textos::Descricao400, codigo).value_or(QString());
}

QString TVIRuBancoCredisis::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    using B = TVIRuBancoBrasil;
    std::optional<QString> texto;
    if (layout() == TVIRuLayoutRemessa::c240) {
        if (bancocredisismotivos::umDe(
                tipo, {T::toRetornoBaixaAutomatica, T::toRetornoLiquidado, T::toRetornoLiquidadoSemRegistro})
            && motivo != 99)
            texto = bancocredisismotivos::semCodigo(B::Texto(Textos::Liquidacao240, motivo));
        else if (tipo == T::toRetornoDebitoTarifas && !TVIRuBancoAilos::TextoTarifa(motivo).isEmpty())
            texto = TVIRuBancoAilos::TextoTarifa(motivo);
        else if (tipo == T::toRetornoRegistroRecusado && motivo <= 99)
            texto = bancocredisismotivos::semCodigo(B::Texto(Textos::Rejeicao240, motivo));
    } else {
        if (tipo == T::toRetornoComandoRecusado)
            texto = B::Texto(Textos::Rejeicao400, motivo);
        else if (bancocredisismotivos::umDe(
                     tipo,
                     {T::toRetornoLiquidado, T::toRetornoLiquidadoEmCartorio, T::toRetornoLiquidadoPorConta,
                      T::toRetornoLiquidadoSaldoRestante, T::toRetornoLiquidadoSemRegistro}))
            texto = B::Texto(Textos::Liquidacao400, motivo);
        else if (bancocredisismotivos::umDe(tipo, {T::toRetornoTipoCobrancaAlterado, T::toRetornoTituloPagoEmCheque}))
            texto = B::Texto(Textos::TituloCheque400, motivo);
    }
    // The groups of both layouts replace the texts of the motives they have.
    std::optional<QString> comum;
    if (bancocredisismotivos::umDe(
            tipo, {T::toRetornoBaixaAutomatica, T::toRetornoBaixaSolicitada, T::toRetornoDebitoEmConta})) {
        comum = motivo == 15 && layout() != TVIRuLayoutRemessa::c240 ? QStringLiteral("15-Protestado")
                                                                      : B::Texto(Textos::Baixa240, motivo);
    } else if (tipo == T::toRetornoRegistroConfirmado) {
        comum = B::Texto(Textos::Entrada240, motivo);
    }
    return comum.value_or(texto.value_or(QString()));
}
