// The enumerations of the boleto component. Their order is part of the contract: INI files
// store a value as its position counted from 0.
#pragma once

#include "finance/boleto/tipoocorrenciadefs.h"

#include <QString>
#include <QStringView>

enum class TVIRuPessoa { pFisica, pJuridica, pOutras, pNenhum };
enum class TVIRuAceiteTitulo { atSim, atNao };
enum class TVIRuTipoDiasIntrucao { diCorridos, diUteis };
enum class TVIRuTipoImpressao { tipCarne, tipNormal };
enum class TVIRuTipoDesconto {
    tdNaoConcederDesconto, tdValorFixoAteDataInformada, tdPercentualAteDataInformada,
    tdValorAntecipacaoDiaCorrido, tdValorAntecipacaoDiaUtil, tdPercentualSobreValorNominalDiaCorrido,
    tdPercentualSobreValorNominalDiaUtil, tdCancelamentoDesconto
};
enum class TVIRuCodigoDesconto { cdSemDesconto, cdValorFixo, cdPercentual };
enum class TVIRuCodigoJuros { cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria };
enum class TVIRuCodigoMulta { cmValorFixo, cmPercentual, cmIsento };
enum class TVIRuCodigoNegativacao {
    cnNenhum, cnProtestarCorrido, cnProtestarUteis, cnNaoProtestar, cnNegativar, cnNaoNegativar,
    cnCancelamento, cnNegativarUteis
};
enum class TVIRuCarteiraEnvio { tceCedente, tceBanco, tceBancoEmail };
enum class TVIRuCaracTitulo {
    tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor, tcDireta, tcSimplesRapComReg,
    tcCaucionadaRapComReg, tcDiretaEspecial
};
enum class TTipo_Pagamento {
    tpAceita_Qualquer_Valor, tpAceita_Valores_entre_Minimo_Maximo, tpNao_Aceita_Valor_Divergente,
    tpSomente_Valor_Minimo
};
enum class TVIRuResponEmissao { tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite, tbBancoPreEmite };
enum class TVIRuIdentDistribuicao { tbBancoDistribui, tbClienteDistribui };
enum class TVIRuTipoCarteira { tctSimples, tctRegistrada, tctEletronica };
enum class TVIRuIntegradoraBoleto { tibNenhum, tibKobana };
enum class TVIRuPIXTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };
enum class TVIRuComplementoOcorrenciaOutrosDados {
    TCompDesconto, TCompJurosDia, TCompDescontoDiasAntecipacao, TCompDataLimiteDesconto,
    TCompCancelaProtestoAutomatico, TCompCarteiraCobranca, TCompCancelaNegativacaoAutomatica
};
enum class TVIRuLayoutRemessa { c400, c240 };

// Web-service settings and query filter.
enum class TNivelLog { logNenhum, logSimples, logNormal, logCompleto, logParanoico };
enum class TTipoAmbienteWS { tawsProducao, tawsHomologacao, tawsSandBox };
enum class TOperacao {
    tpInclui, tpAltera, tpBaixa, tpConsulta, tpConsultaDetalhe, tpPIXCriar, tpPIXCancelar,
    tpPIXConsultar, tpCancelar, tpTicket
};
enum class TVIRuIndicadorSituacaoBoleto { isbNenhum, isbAberto, isbBaixado, isbCancelado };
enum class TVIRuIndicadorBoletoVencido { ibvNenhum, ibvNao, ibvSim };
enum class TMetodoHTTP { htPOST, htGET, htPATCH, htPUT, htDELETE };

#define VIRU_ENUM_ENTRY(name, description) name,
enum class TVIRuTipoOcorrencia { VIRU_TIPOS_OCORRENCIA(VIRU_ENUM_ENTRY) };
#undef VIRU_ENUM_ENTRY
inline constexpr int kTiposOcorrencia = int(TVIRuTipoOcorrencia::toRetornoAlteracaoQuantidadeParcela) + 1;

// The name of a type as written in INI files ("toRetornoLiquidado") and its neutral description.
QString TipoOcorrenciaNome(TVIRuTipoOcorrencia tipo);
QString TipoOcorrenciaDescricaoPadrao(TVIRuTipoOcorrencia tipo);
bool EhTipoRemessa(TVIRuTipoOcorrencia tipo);
bool EhTipoRetorno(TVIRuTipoOcorrencia tipo);

// The charge types; the value chooses the bank class (ordinal values stored by INI files).
enum class TVIRuTipoCobranca {
    cobNenhum, cobBancoDoBrasil, cobSantander, cobCaixaEconomica, cobCaixaSicob, cobBradesco, cobItau,
    cobBancoMercantil, cobSicred, cobBancoob, cobBanrisul, cobBanestes, cobHSBC, cobBancoDoNordeste,
    cobBRB, cobBicBanco, cobBradescoSICOOB, cobBancoSafra, cobSafraBradesco, cobBancoCECRED,
    cobBancoDaAmazonia, cobBancoDoBrasilSICOOB, cobUniprime, cobUnicredRS, cobBanese, cobCrediSIS,
    cobUnicredES, cobBancoCresolSCRS, cobCitiBank, cobBancoABCBrasil, cobDaycoval, cobUniprimeNortePR,
    cobBancoPine, cobBancoPineBradesco, cobUnicredSC, cobBancoAlfa, cobBancoDoBrasilAPI,
    cobBancoDoBrasilWS, cobBancoCresol, cobMoneyPlus, cobBancoC6, cobBancoRendimento, cobBancoInter,
    cobBancoSofisaSantander, cobBS2, cobPenseBankAPI, cobBTGPactual, cobBancoOriginal,
    cobBancoVotorantim, cobBancoPefisa, cobBancoFibra, cobBancoSofisaItau, cobBancoIndustrialBrasil,
    cobBancoAthenaBradesco, cobBancoQITechSCD, cobBancoUY3, cobBancoBocomBBM, cobBancoSicoob,
    cobBancoSisprime, cobBancoAilos, cobBancoCora, cobBancoSulcredi
};
inline constexpr int kTiposCobranca = int(TVIRuTipoCobranca::cobBancoSulcredi) + 1;
