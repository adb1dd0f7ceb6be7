// The NF-e code tables: every coded field of the layout as an enumeration with its layout
// code both ways and, for the fields the printouts show, its printed text; the services,
// schemas, layout versions, models and event codes of the NF-e. Pure functions.
#pragma once

#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/fsctpevento.h"

#include <QString>

enum class TfscIndicadorPagamento : quint8 { ipVista, ipPrazo, ipOutras, ipNenhum };
enum class TfscDeterminacaoBaseIcms : quint8 {
    dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum
};
// 255: no value given (empty code).
enum class TfscDeterminacaoBaseIcmsST : quint8 {
    dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra,
    dbisMargemValorAgregado, dbisPauta, dbisValordaOperacao, dbisNenhum = 255
};
enum class TfscMotivoDesoneracaoICMS : quint8 {
    mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora,
    mdiDiplomaticoConsular, mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos,
    mdiOutros, mdiDeficienteCondutor, mdiDeficienteNaoCondutor, mdiOrgaoFomento,
    mdiOlimpiadaRio2016, mdiSolicitadoFisco, mdiNenhum = 255
};
enum class TfscCstIpi : quint8 {
    ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55
};
enum class TfscIndicadorProcesso : quint8 { ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipCONFAZ, ipOutros };
enum class TfscCRT : quint8 { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI };
enum class TfscIndicadorTotal : quint8 { itSomaTotalNFe, itNaoSomaTotalNFe };
enum class TfscECFModRef : quint8 { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
enum class TfscISSQNcSitTrib : quint8 {
    ISSQNcSitTribVazio, ISSQNcSitTribNORMAL, ISSQNcSitTribRETIDA, ISSQNcSitTribSUBSTITUTA, ISSQNcSitTribISENTA
};
enum class TfscDestinoOperacao : quint8 { doInterna, doInterestadual, doExterior };
enum class TfscConsumidorFinal : quint8 { cfNao, cfConsumidorFinal };
enum class TfscPresencaComprador : quint8 {
    pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento, pcOutros
};
enum class TfscFormaPagamento : quint8 {
    fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao,
    fpValeRefeicao, fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario,
    fpDepositoBancario, fpPagamentoInstantaneo, fpTransfBancario, fpProgramaFidelidade,
    fpSemPagamento, fpRegimeEspecial, fpOutro, fpPagamentoInstantaneoEstatico,
    fpCreditoEmLojaPorDevolucao, fpFalhaHardware
};
// 255: no brand given (empty code).
enum class TfscBandeiraCartao : quint8 {
    bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard,
    bcAura, bcCabal, bcAlelo, bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard,
    bcGreenCard, bcHiper, bcJcB, bcMais, bcMaxVan, bcPolicard, bcRedeCompras, bcSodexo,
    bcValeCard, bcVerocheque, bcVR, bcTicket, bcOutros, bcNenhum = 255
};
enum class TfscTipoViaTransp : quint8 {
    tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria, tvRodoviaria, tvConduto,
    tvMeiosProprios, tvEntradaSaidaFicta, tvCourier, tvEmMaos, tvPorReboque
};
enum class TfscTipoIntermedio : quint8 { tiContaPropria, tiContaOrdem, tiEncomenda };
enum class TfscindISS : quint8 {
    iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial, iiExigSuspProcessoAdm
};
enum class TfscTipoAutor : quint8 { taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros };
enum class TfscIndOperacao : quint8 { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };
enum class TIndSomaPISST : quint8 { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };
enum class TIndSomaCOFINSST : quint8 { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };
enum class TfscFinalidadeNFe : quint8 { fnNormal, fnComplementar, fnAjuste, fnDevolucao, fnCredito, fnDebito };
enum class TfscTipoOperacao : quint8 { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
enum class TfscCondicaoVeiculo : quint8 { cvAcabado, cvInacabado, cvSemiAcabado };
enum class TfscTipoArma : quint8 { taUsoPermitido, taUsoRestrito };
enum class TfscIndEscala : quint8 { ieRelevante, ieNaoRelevante, ieNenhum };
enum class TfscModalidadeFrete : quint8 {
    mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente, mfProprioDestinatario, mfSemFrete
};
enum class TAutorizacao : quint8 { taNaoPermite, taPermite, taNaoInformar };
enum class TindIntermed : quint8 { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };
enum class TtpAto : quint8 { taNenhum, taTermoAcordo, taRegimeEspecial, taAutorizacaoEspecifica, taAjusteSNIEF, taConvenioICMS };
enum class TindImport : quint8 { iiNacional, iiImportado };
enum class TmotRedAdRem : quint8 { motTranspColetivo, motOutros };
enum class TtpMotivo : quint8 { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
enum class TtpGuia : quint8 { tpgNenhum, tpgGTA, tpgTTA, tpgDTA, tpgATV, tpgPTV, tpgGTV, tpgGuiaFlorestal };
enum class TindMultaJuros : quint8 { timjNenhum, timjMulta, timjJuros };
enum class TtpCompraGov : quint8 { tcgUniao, tcgEstados, tcgDistritoFederal, tcgMunicipios };
enum class TindPerecimento : quint8 { tipNenhum, tipPercimento };

// Services, schemas, versions and models.
enum class TLayOut : quint8 {
    LayNfeRecepcao, LayNfeRetRecepcao, LayNfeCancelamento, LayNfeInutilizacao, LayNfeConsulta,
    LayNfeStatusServico, LayNfeCadastro, LayNFeCCe, LayNFeEvento, LayNFeEventoAN,
    LayNFeConsNFeDest, LayNFeDownloadNFe, LayNfeAutorizacao, LayNfeRetAutorizacao,
    LayAdministrarCSCNFCe, LayDistDFeInt, LayNFCeEPEC, LayNFeURLQRCode, LayURLConsultaNFe,
    LayURLConsultaNFCe
};
enum class TSchemaNFe : quint8 {
    schErro, schNfe, schcancNFe, schInutNFe, schEnvCCe, schEnvEventoCancNFe, schEnvConfRecebto,
    schEnvEPEC, schconsReciNFe, schconsSitNFe, schconsStatServ, schconsCad, schenvEvento,
    schconsNFeDest, schdownloadNFe, schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC,
    schCancSubst, schPedProrrog1, schPedProrrog2, schCanPedProrrog1, schCanPedProrrog2,
    schManifDestConfirmacao, schManifDestCiencia, schManifDestDesconhecimento,
    schManifDestOperNaoRealizada, schCompEntrega, schCancCompEntrega, schAtorInteressadoNFe,
    schInsucessoEntregaNFe, schCancInsucessoEntregaNFe, schConcFinanceira, schCancConcFinanceira
};
enum class TfscVersaoDF : quint8 { ve200, ve300, ve310, ve400 };
enum class TfscVersaoQrCode : quint8 { veqr000, veqr100, veqr200, veqr300 };
enum class TfscModeloDF : quint8 { moNFe, moNFCe };
enum class TStatusVIRuNFe : quint8 {
    stIdle, stNFeStatusServico, stNFeRecepcao, stNFeRetRecepcao, stNFeConsulta, stNFeCancelamento,
    stNFeInutilizacao, stNFeRecibo, stNFeCadastro, stNFeEmail, stNFeCCe, stNFeEvento,
    stConsNFeDest, stDownloadNFe, stAdmCSCNFCe, stDistDFeInt, stEnvioWebService
};
enum class TForcarGeracaoTag : quint8 { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };
enum class TfscInformacoesDePagamento : quint8 { eipNunca, eipAdicionais, eipQuadro };
enum class TfscImprimeDescAcrescItem : quint8 { idaiSempre, idaiNunca, idaiComValor };
enum class TImprimirUnidQtdeValor : quint8 { iuComercial, iuTributavel, iuComercialETributavel };
enum class TfscPercentualTributos : quint8 { ptValorProdutos, ptValorNF, ptPersonalizado };
enum class TfscindISSRet : quint8 { iirSim, iirNao };

DFE_DECLARA_CONVERSORES(TfscIndicadorPagamento, IndPagParaTexto, TextoParaIndPag);
DFE_DECLARA_CONVERSORES(TfscDeterminacaoBaseIcms, ModBCParaTexto, TextoParaModBC);
DFE_DECLARA_CONVERSORES(TfscDeterminacaoBaseIcmsST, ModBCSTParaTexto, TextoParaModBCST);
DFE_DECLARA_CONVERSORES(TfscMotivoDesoneracaoICMS, MotDesICMSParaTexto, TextoParaMotDesICMS);
DFE_DECLARA_CONVERSORES(TfscCstIpi, CSTIPIParaTexto, TextoParaCSTIPI);
DFE_DECLARA_CONVERSORES(TfscIndicadorProcesso, IndProcParaTexto, TextoParaIndProc);
DFE_DECLARA_CONVERSORES(TfscCRT, CRTParaTexto, TextoParaCRT);
DFE_DECLARA_CONVERSORES(TfscIndicadorTotal, IndTotParaTexto, TextoParaIndTot);
DFE_DECLARA_CONVERSORES(TfscECFModRef, ECFModRefParaTexto, TextoParaECFModRef);
DFE_DECLARA_CONVERSORES(TfscISSQNcSitTrib, ISSQNcSitTribParaTexto, TextoParaISSQNcSitTrib);
DFE_DECLARA_CONVERSORES(TfscDestinoOperacao, IdDestParaTexto, TextoParaIdDest);
DFE_DECLARA_CONVERSORES(TfscConsumidorFinal, IndFinalParaTexto, TextoParaIndFinal);
DFE_DECLARA_CONVERSORES(TfscPresencaComprador, IndPresParaTexto, TextoParaIndPres);
DFE_DECLARA_CONVERSORES(TfscFormaPagamento, FormaPagamentoParaTexto, TextoParaFormaPagamento);
DFE_DECLARA_CONVERSORES(TfscBandeiraCartao, BandeiraCartaoParaTexto, TextoParaBandeiraCartao);
DFE_DECLARA_CONVERSORES(TfscTipoViaTransp, TpViaTranspParaTexto, TextoParaTpViaTransp);
DFE_DECLARA_CONVERSORES(TfscTipoIntermedio, TpIntermedioParaTexto, TextoParaTpIntermedio);
DFE_DECLARA_CONVERSORES(TfscindISS, IndISSParaTexto, TextoParaIndISS);
DFE_DECLARA_CONVERSORES(TfscTipoAutor, TipoAutorParaTexto, TextoParaTipoAutor);
DFE_DECLARA_CONVERSORES(TfscIndOperacao, IndOperacaoParaTexto, TextoParaIndOperacao);
DFE_DECLARA_CONVERSORES(TIndSomaPISST, IndSomaPISSTParaTexto, TextoParaIndSomaPISST);
DFE_DECLARA_CONVERSORES(TIndSomaCOFINSST, IndSomaCOFINSSTParaTexto, TextoParaIndSomaCOFINSST);
DFE_DECLARA_CONVERSORES(TfscFinalidadeNFe, FinNFeParaTexto, TextoParaFinNFe);
DFE_DECLARA_CONVERSORES(TfscTipoOperacao, VeiculoTipoOperacaoParaTexto, TextoParaVeiculoTipoOperacao);
DFE_DECLARA_CONVERSORES(TfscCondicaoVeiculo, VeiculoCondicaoParaTexto, TextoParaVeiculoCondicao);
DFE_DECLARA_CONVERSORES(TfscTipoArma, TipoArmaParaTexto, TextoParaTipoArma);
DFE_DECLARA_CONVERSORES(TfscIndEscala, IndEscalaParaTexto, TextoParaIndEscala);
DFE_DECLARA_CONVERSORES(TfscModalidadeFrete, ModFreteParaTexto, TextoParaModFrete);
DFE_DECLARA_CONVERSORES(TAutorizacao, AutorizacaoParaTexto, TextoParaAutorizacao);
DFE_DECLARA_CONVERSORES(TindIntermed, IndIntermedParaTexto, TextoParaIndIntermed);
DFE_DECLARA_CONVERSORES(TtpAto, TpAtoParaTexto, TextoParaTpAto);
DFE_DECLARA_CONVERSORES(TindImport, IndImportParaTexto, TextoParaIndImport);
DFE_DECLARA_CONVERSORES(TmotRedAdRem, MotRedAdRemParaTexto, TextoParaMotRedAdRem);
DFE_DECLARA_CONVERSORES(TtpMotivo, TpMotivoParaTexto, TextoParaTpMotivo);

// The exact pairs: one code per value; an unknown code throws EVIRuException.
QString TpGuiaParaTexto(TtpGuia valor);
TtpGuia TextoParaTpGuia(const QString& texto);
QString IndMultaJurosParaTexto(TindMultaJuros valor);
TindMultaJuros TextoParaIndMultaJuros(const QString& texto);
QString TpCompraGovParaTexto(TtpCompraGov valor);
TtpCompraGov TextoParaTpCompraGov(const QString& texto);
QString IndPerecimentoParaTexto(TindPerecimento valor);
TindPerecimento TextoParaIndPerecimento(const QString& texto);

// Printed texts.
QString IndProcParaDescricao(TfscIndicadorProcesso valor);
QString FormaPagamentoParaDescricao(TfscFormaPagamento valor, const QString& xPag = {});
QString BandeiraCartaoParaDescricao(TfscBandeiraCartao valor);
QString VeiculoTipoOperacaoParaDescricao(TfscTipoOperacao valor);
QString VeiculoCondicaoParaDescricao(TfscCondicaoVeiculo valor);
QString TipoArmaParaDescricao(TfscTipoArma valor);
QString ModFreteParaDescricao(TfscModalidadeFrete valor, TfscVersaoDF versao);
QString VeiculoRestricaoParaDescricao(int codigo);
QString VeiculoCorDENATRANParaDescricao(const QString& codigo);
QString VeiculoVINParaDescricao(const QString& codigo);
QString VeiculoEspecieParaDescricao(int codigo);
QString VeiculoTipoParaDescricao(int codigo);
QString VeiculoCombustivelParaDescricao(const QString& codigo);

// Services and schemas.
QString LayOutParaServico(TLayOut valor);
TLayOut ServicoParaLayOut(bool& ok, const QString& servico);
TSchemaNFe LayOutParaSchemaNFe(TLayOut valor);
QString SchemaNFeParaTexto(TSchemaNFe valor);
QString TpEventoParaPrefixoSchema(TSchemaNFe valor);
TfscTpEvento TextoParaTpEventoNFe(bool& ok, const QString& codigo);
// Registers the NF-e event parser under "NFe" (a second call changes nothing).
void RegistrarEventosNFe();

QString VersaoDFParaTexto(TfscVersaoDF valor);
double VersaoDFParaNumero(TfscVersaoDF valor);
TfscVersaoDF NumeroParaVersaoDF(bool& ok, double numero);
QString VersaoQrCodeParaTexto(TfscVersaoQrCode valor);
double VersaoQrCodeParaNumero(TfscVersaoQrCode valor);
QString ModeloDFParaTexto(TfscModeloDF valor);
TfscModeloDF TextoParaModeloDF(bool& ok, const QString& texto);
QString ModeloDFParaPrefixo(TfscModeloDF valor);
