#include "finance/boleto/layoutinterbs2.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/layoutitau.h"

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

// The banks read Itaú's motive lists less the rows Itaú added later; only the list of protest
// instructions is their own.
constexpr int kSemAlegacaoDoSacado[] = {1834, 1842};
constexpr int kSemAlteracaoDadosRejeitados[] = {12, 20, 23, 41, 42, 43, 67, 72, 73, 74, 75, 76, 87};
constexpr int kSemBaixaRejeitada[] = {10, 11};
constexpr int kSemRegistroRecusado[] = {62};
constexpr int kSemInstrucaoRejeitada[] = {3, 11, 19, 20, 38, 40, 41, 42, 43, 45, 47, 48, 49, 50, 51};
constexpr Motivo kInstrucaoRejeitada[] = {
    {15, u"CGC/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
};
constexpr int kSemRegistroConfirmado[] = {2, 3};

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

using Tabela = Cnab::Changes<int, const char16_t*>;

Tabela itau(T tipo, std::span<const int> sem = {}, std::span<const Motivo> proprios = {})
{
    return Tabela{LayoutItau::motivos(tipo), proprios, sem};
}

struct Lista {
    T tipo;
    Tabela motivos;
};

const Lista kListas[] = {
    {T::toRetornoAlegacaoDoSacado, itau(T::toRetornoAlegacaoDoSacado, kSemAlegacaoDoSacado)},
    {T::toRetornoAlteracaoDadosRejeitados, itau(T::toRetornoAlteracaoDadosRejeitados, kSemAlteracaoDadosRejeitados)},
    {T::toRetornoBaixaRejeitada, itau(T::toRetornoBaixaRejeitada, kSemBaixaRejeitada)},
    {T::toRetornoChequeDevolvido, itau(T::toRetornoChequeDevolvido)},
    {T::toRetornoCobrancaContratual, itau(T::toRetornoCobrancaContratual)},
    {T::toRetornoEntradaRejeitadaCarne, itau(T::toRetornoRegistroRecusado, kSemRegistroRecusado)},
    {T::toRetornoRegistroRecusado, itau(T::toRetornoRegistroRecusado, kSemRegistroRecusado)},
    {T::toRetornoInstrucaoCancelada, itau(T::toRetornoInstrucaoCancelada)},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, Tabela{{}, kMotivosInstrucaoProtestoRejeitadaSustadaOuPendente}},
    {T::toRetornoInstrucaoRejeitada, itau(T::toRetornoInstrucaoRejeitada, kSemInstrucaoRejeitada, kInstrucaoRejeitada)},
    {T::toRetornoRegistroConfirmado, itau(T::toRetornoRegistroConfirmado, kSemRegistroConfirmado)},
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
        if (const auto texto = Cnab::lookup(lista.motivos, motivo))
            return *texto;
    }
    // A wide code keeps all its digits: cutting 1314 to "13" would name another reason.
    return QStringLiteral("%1 - Outros Motivos").arg(motivo, 2, 10, QLatin1Char('0'));
}

}  // namespace LayoutInterBS2
