// The vocabulary of the SPED ICMS/IPI blocks: exceptions, the enumerations of the record
// fields (members in file order, so a member's position is its code where no conversion is
// named) and the conversions of enumerations into the codes the file carries.
#pragma once

#include "core/usererror.h"

#include <QString>

class EVIRuSPEDException : public UserError {
public:
    explicit EVIRuSPEDException(const QString& message);
};

class EVIRuSPEDFiscalException : public EVIRuSPEDException {
public:
    using EVIRuSPEDException::EVIRuSPEDException;
};

enum TVIRuIndMov { imComDados, imSemDados };
enum TVIRuIndPerfil { pfPerfilA, pfPerfilB, pfPerfilC, pfPerfilD, pfNenhum };
enum TVIRuIndAtiv { atIndustrial, atOutros };
enum TVIRuVersaoLeiauteSPEDFiscal {
    vlVersao100, vlVersao101, vlVersao102, vlVersao103, vlVersao104, vlVersao105, vlVersao106,
    vlVersao107, vlVersao108, vlVersao109, vlVersao110, vlVersao111, vlVersao112, vlVersao113,
    vlVersao114, vlVersao115, vlVersao116, vlVersao117, vlVersao118
};
enum TVIRuCodFin { raOriginal, raSubstituto };
enum TVIRuTipoItem {
    tiMercadoriaRevenda, tiMateriaPrima, tiEmbalagem, tiProdutoProcesso, tiProdutoAcabado,
    tiSubproduto, tiProdutoIntermediario, tiMaterialConsumo, tiAtivoImobilizado, tiServicos,
    tiOutrosInsumos, tiOutras
};
enum TVIRuIndOper { tpEntradaAquisicao, tpSaidaPrestacao };
enum TVIRuIndEmit { edEmissaoPropria, edTerceiros };
enum TVIRuIndPgto { tpVista, tpPrazo, tpOutros, tpSemPagamento, tpNenhum };
enum TVIRuIndFrt {
    tfPorContaEmitente, tfPorContaDestinatario, tfPorContaTerceiros, tfProprioPorContaRemetente,
    tfProprioPorContaDestinatario, tfSemCobrancaFrete, tfNenhum
};
enum TVIRuOrigemProcesso { opSefaz, opJusticaFederal, opJusticaEstadual, opSecexRFB, opOutros, opNenhum };
enum TVIRuIndTipoOperacaoST { toCombustiveisLubrificantes, toLeasingVeiculos, toRecusadeRecebimento };
enum TVIRuDoctoArrecada { daEstadualArrecadacao, daGNRE };
enum TVIRuTipoTransporte {
    ttRodoviario, ttFerroviario, ttRodoFerroviario, ttAquaviario, ttDutoviario, ttAereo, ttOutros
};
enum TVIRuDoctoImporta { diImportacao, diSimplificadaImport };
enum TVIRuTipoTitulo { tcDuplicata, tcCheque, tcPromissoria, tcRecibo, tcOutros };
enum TVIRuIndMovFisica { mfSim, mfNao };
enum TVIRuApuracaoIPI { iaMensal, iaDecendial, iaNenhum };
enum TVIRuTipoBaseMedicamento {
    bmCalcTabeladoSugerido, bmCalMargemAgregado, bmCalListNegativa, bmCalListaPositiva, bmCalListNeutra
};
enum TVIRuTipoProduto { tpSimilar, tpGenerico, tpMarca };
enum TVIRuTipoArmaFogo { tafPermitido, tafRestrito };
enum TVIRuIndVeicOper { tovVendaPConcess, tovFaturaDireta, tovVendaDireta, tovVendaDConcess, tovVendaOutros };
enum TVIRuCodSit {
    sdRegular, sdExtempRegular, sdCancelado, sdCanceladoExtemp, sdDoctoDenegado,
    sdDoctoNumInutilizada, sdFiscalCompl, sdExtempCompl, sdRegimeEspecNEsp
};
enum TVIRuIndProp { piInformante, piInformanteNoTerceiro, piTerceiroNoInformante };
enum TVIRuMovimentoBens { mbcSI, mbcIM, mbcIA, mbcCI, mbcMC, mbcBA, mbcAT, mbcPE, mbcOT };
enum TVIRuGrupoTensao {
    gtNenhum, gtA1, gtA2, gtA3, gtA3a, gtA4, gtAS, gtB107, gtB108, gtB209, gtB2Rural,
    gtB2Irrigacao, gtB3, gtB4a, gtB4b
};
enum TVIRuTpLigacao { tlNenhum, tlMonofasico, tlBifasico, tlTrifasico };
enum TVIRuConhecEmbarque {
    ceAWB, ceMAWB, ceHAWB, ceCOMAT, ceRExpressas, ceEtiqREspressas, ceHrExpressas, ceAV7, ceBL, ceMBL, ceHBL,
    ceCTR, ceDSIC, ceComatBL, ceRWB, ceHRWB, ceTifDta, ceCP2, ceNaoIATA, ceMNaoIATA, ceHNaoIATA, ceCOutros
};
enum TVIRuClasseConsumo {
    ccComercial, ccConsumoProprio, ccIluminacaoPublica, ccIndustrial, ccPoderPublico, ccResidencial, ccRural,
    ccServicoPublico
};
enum TVIRuDispositivo { cdaFormSeguranca, cdaFSDA, cdaNFe, cdaFormContinuo, cdaBlocos, cdaJogosSoltos };
enum TVIRuMotInv {
    miFinalPeriodo, miMudancaTributacao, miBaixaCadastral, miRegimePagamento,
    miDeterminacaoFiscos, miControleMercadoriaSujeitaST
};
enum TVIRuIndicadorDeducao { tidCompensacaoISS, tidBeneficioFiscal, tidDecisaoAdministrativa, tidOutros };
enum TVIRuIndicadorProcesso { tipSefin, tipJusticaFederal, tipJusticaEstadual, tipOutros };
enum TVIRuIndicadorObrigacao { tioISSProprio, tioISSSubstituto, tioISSUniprofissionais };
enum TVIRuFinalidadeEmissaoDocumentoEletronico { fedcNaoDefinida, fedcNormal, fedcSubstituicao, fedcNormalComAjuste };
enum TVIRuIndicadorDestinatarioAcessante {
    iedaContribuinteICMS, iedaContribuinteIsentoInscricaoCadastroICMS, iedaNaoContribuinte
};
enum TVIRuFinEmissaoFaturaEletronica { ffcNaoDefinida, ffcNormal, ffcSubstituicao, ffcAjuste };
enum TVIRuTipoFaturamentoDocumentoEletronico { tfdeFaturamentoNormal, tfdeFaturamentoCentralizado, tfdeCofaturamento };
enum TVIRuIndicadorFormaPagto { fpgPrePago, fpgPosPago };
using TCodMotRes = int;  // 0 (no reason), 1 to 6 and 9

// Conversions; a value outside the members gives an empty text (0 for CodigoTipoLigacao),
// except the three that throw EVIRuSPEDFiscalException as noted.
QString CodigoVersaoLeiaute(int v);
QString CodigoIndOper(int v);
QString CodigoIndEmit(int v);
QString CodigoSituacao(int v);
QString CodigoGrupoTensao(int v);
QString CodigoPerfil(int v);
QString CodigoMovimentoBens(int v);
QString CodigoMotivoRessarcimento(int v);
QString CodigoIndicadorDeducao(int v);
QString CodigoIndicadorProcesso(int v);
QString CodigoIndicadorObrigacao(int v);
int CodigoTipoLigacao(int v);
QString CodigoFinalidadeDocEletronico(int v);  // throws outside the members
int CodigoDestinatarioAcessante(int v);        // throws outside the members
QString CodigoFinalidadeFatura(int v);         // throws outside the members
QString CodigoTipoFaturamento(int v);
QString CodigoFormaPagto(int v);
QString CodigoTipoOperacaoST(int v);
