#include "fiscal/nfe/nfeconversao.h"

#include "fiscal/dfe/vizadaruzudoveziv.h"

#include <array>

namespace {

template <typename E, std::size_t N>
using Tabela = std::array<CodigoEnumerado<E>, N>;

using IP = TfscIndicadorPagamento;
constexpr Tabela<IP, 4> kIndPag{{{"0", IP::ipVista}, {"1", IP::ipPrazo}, {"2", IP::ipOutras}, {"", IP::ipNenhum}}};

using MB = TfscDeterminacaoBaseIcms;
constexpr Tabela<MB, 5> kModBC{{{"0", MB::dbiMargemValorAgregado}, {"1", MB::dbiPauta}, {"2", MB::dbiPrecoTabelado},
                                {"3", MB::dbiValorOperacao}, {"", MB::dbiNenhum}}};

using MS = TfscDeterminacaoBaseIcmsST;
constexpr Tabela<MS, 8> kModBCST{{{"0", MS::dbisPrecoTabelado}, {"1", MS::dbisListaNegativa}, {"2", MS::dbisListaPositiva},
                                  {"3", MS::dbisListaNeutra}, {"4", MS::dbisMargemValorAgregado}, {"5", MS::dbisPauta},
                                  {"6", MS::dbisValordaOperacao}, {"", MS::dbisNenhum}}};

using MD = TfscMotivoDesoneracaoICMS;
constexpr Tabela<MD, 15> kMotDes{{{"1", MD::mdiTaxi}, {"2", MD::mdiDeficienteFisico}, {"3", MD::mdiProdutorAgropecuario},
                                  {"4", MD::mdiFrotistaLocadora}, {"5", MD::mdiDiplomaticoConsular},
                                  {"6", MD::mdiAmazoniaLivreComercio}, {"7", MD::mdiSuframa}, {"8", MD::mdiVendaOrgaosPublicos},
                                  {"9", MD::mdiOutros}, {"10", MD::mdiDeficienteCondutor}, {"11", MD::mdiDeficienteNaoCondutor},
                                  {"12", MD::mdiOrgaoFomento}, {"16", MD::mdiOlimpiadaRio2016}, {"90", MD::mdiSolicitadoFisco},
                                  {"", MD::mdiNenhum}}};

using CI = TfscCstIpi;
constexpr Tabela<CI, 14> kCstIpi{{{"00", CI::ipi00}, {"49", CI::ipi49}, {"50", CI::ipi50}, {"99", CI::ipi99},
                                  {"01", CI::ipi01}, {"02", CI::ipi02}, {"03", CI::ipi03}, {"04", CI::ipi04},
                                  {"05", CI::ipi05}, {"51", CI::ipi51}, {"52", CI::ipi52}, {"53", CI::ipi53},
                                  {"54", CI::ipi54}, {"55", CI::ipi55}}};

using PR = TfscIndicadorProcesso;
constexpr Tabela<PR, 6> kIndProc{{{"0", PR::ipSEFAZ}, {"1", PR::ipJusticaFederal}, {"2", PR::ipJusticaEstadual},
                                  {"3", PR::ipSecexRFB}, {"4", PR::ipCONFAZ}, {"9", PR::ipOutros}}};

using CR = TfscCRT;
// The leading empty code makes an absent CRT read as the normal regime.
constexpr Tabela<CR, 5> kCRT{{{"", CR::crtRegimeNormal}, {"1", CR::crtSimplesNacional}, {"2", CR::crtSimplesExcessoReceita},
                              {"3", CR::crtRegimeNormal}, {"4", CR::crtMEI}}};

using IT = TfscIndicadorTotal;
constexpr Tabela<IT, 2> kIndTot{{{"0", IT::itNaoSomaTotalNFe}, {"1", IT::itSomaTotalNFe}}};

using EC = TfscECFModRef;
constexpr Tabela<EC, 4> kECF{{{"", EC::ECFModRefVazio}, {"2B", EC::ECFModRef2B}, {"2C", EC::ECFModRef2C}, {"2D", EC::ECFModRef2D}}};

using ST = TfscISSQNcSitTrib;
constexpr Tabela<ST, 5> kSitTrib{{{"", ST::ISSQNcSitTribVazio}, {"N", ST::ISSQNcSitTribNORMAL}, {"R", ST::ISSQNcSitTribRETIDA},
                                  {"S", ST::ISSQNcSitTribSUBSTITUTA}, {"I", ST::ISSQNcSitTribISENTA}}};

using DO = TfscDestinoOperacao;
constexpr Tabela<DO, 3> kIdDest{{{"1", DO::doInterna}, {"2", DO::doInterestadual}, {"3", DO::doExterior}}};

using CF = TfscConsumidorFinal;
constexpr Tabela<CF, 2> kIndFinal{{{"0", CF::cfNao}, {"1", CF::cfConsumidorFinal}}};

using PC = TfscPresencaComprador;
constexpr Tabela<PC, 7> kIndPres{{{"0", PC::pcNao}, {"1", PC::pcPresencial}, {"2", PC::pcInternet}, {"3", PC::pcTeleatendimento},
                                  {"4", PC::pcEntregaDomicilio}, {"5", PC::pcPresencialForaEstabelecimento}, {"9", PC::pcOutros}}};

using FP = TfscFormaPagamento;
struct FormaPag { const char* codigo; FP valor; const char* descricao; };
constexpr std::array<FormaPag, 21> kFormas{{
    {"01", FP::fpDinheiro, "Dinheiro"}, {"02", FP::fpCheque, "Cheque"},
    {"03", FP::fpCartaoCredito, "Cartão de Crédito"}, {"04", FP::fpCartaoDebito, "Cartão de Débito"},
    {"05", FP::fpCreditoLoja, "Cartão da Loja (Private Label)"}, {"10", FP::fpValeAlimentacao, "Vale Alimentação"},
    {"11", FP::fpValeRefeicao, "Vale Refeição"}, {"12", FP::fpValePresente, "Vale Presente"},
    {"13", FP::fpValeCombustivel, "Vale Combustível"}, {"14", FP::fpDuplicataMercantil, "Duplicata Mercantil"},
    {"15", FP::fpBoletoBancario, "Boleto Bancário"}, {"16", FP::fpDepositoBancario, "Deposito Bancário"},
    {"17", FP::fpPagamentoInstantaneo, "PIX - Dinâmico"}, {"18", FP::fpTransfBancario, "Transferência Bancária"},
    {"19", FP::fpProgramaFidelidade, "Programa Fidelidade"}, {"90", FP::fpSemPagamento, "Sem Pagamento"},
    {"98", FP::fpRegimeEspecial, "Regime Especial NFF"}, {"99", FP::fpOutro, "Outro"},
    {"20", FP::fpPagamentoInstantaneoEstatico, "PIX - Estático"}, {"21", FP::fpCreditoEmLojaPorDevolucao, "Crédito em Loja"},
    {"22", FP::fpFalhaHardware, "Falha de hardware do sistema emissor"},
}};
const auto kFormaPag = [] {
    std::array<CodigoEnumerado<FP>, 21> t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = {kFormas[i].codigo, kFormas[i].valor};
    return t;
}();

using BC = TfscBandeiraCartao;
struct Bandeira { const char* codigo; BC valor; const char* descricao; };
constexpr std::array<Bandeira, 29> kBandeiras{{
    {"01", BC::bcVisa, "Visa"}, {"02", BC::bcMasterCard, "MasterCard"}, {"03", BC::bcAmericanExpress, "AmericanExpress"},
    {"04", BC::bcSorocred, "Sorocred"}, {"05", BC::bcDinersClub, "Diners Club"}, {"06", BC::bcElo, "Elo"},
    {"07", BC::bcHipercard, "Hipercard"}, {"08", BC::bcAura, "Aura"}, {"09", BC::bcCabal, "Cabal"},
    {"10", BC::bcAlelo, "Alelo"}, {"11", BC::bcBanesCard, "BanesCard"}, {"12", BC::bcCalCard, "CalCard"},
    {"13", BC::bcCredz, "Credz"}, {"14", BC::bcDiscover, "Discover"}, {"15", BC::bcGoodCard, "GoodCard"},
    {"16", BC::bcGreenCard, "GreenCard"}, {"17", BC::bcHiper, "Hiper"}, {"18", BC::bcJcB, "JcB"},
    {"19", BC::bcMais, "Mais"}, {"20", BC::bcMaxVan, "MaxVan"}, {"21", BC::bcPolicard, "Policard"},
    {"22", BC::bcRedeCompras, "RedeCompras"}, {"23", BC::bcSodexo, "Sodexo"}, {"24", BC::bcValeCard, "ValeCard"},
    {"25", BC::bcVerocheque, "Verocheque"}, {"26", BC::bcVR, "VR"}, {"27", BC::bcTicket, "Ticket"},
    {"99", BC::bcOutros, "Outros"}, {"", BC::bcNenhum, ""},
}};
const auto kBandeira = [] {
    std::array<CodigoEnumerado<BC>, 29> t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = {kBandeiras[i].codigo, kBandeiras[i].valor};
    return t;
}();

using VT = TfscTipoViaTransp;
constexpr Tabela<VT, 13> kViaTransp{{{"1", VT::tvMaritima}, {"2", VT::tvFluvial}, {"3", VT::tvLacustre}, {"4", VT::tvAerea},
                                     {"5", VT::tvPostal}, {"6", VT::tvFerroviaria}, {"7", VT::tvRodoviaria}, {"8", VT::tvConduto},
                                     {"9", VT::tvMeiosProprios}, {"10", VT::tvEntradaSaidaFicta}, {"11", VT::tvCourier},
                                     {"12", VT::tvEmMaos}, {"13", VT::tvPorReboque}}};

using TI = TfscTipoIntermedio;
constexpr Tabela<TI, 3> kIntermedio{{{"1", TI::tiContaPropria}, {"2", TI::tiContaOrdem}, {"3", TI::tiEncomenda}}};

using IS = TfscindISS;
constexpr Tabela<IS, 7> kIndISS{{{"1", IS::iiExigivel}, {"2", IS::iiNaoIncidencia}, {"3", IS::iiIsencao}, {"4", IS::iiExportacao},
                                 {"5", IS::iiImunidade}, {"6", IS::iiExigSuspDecisaoJudicial}, {"7", IS::iiExigSuspProcessoAdm}}};

using TA = TfscTipoAutor;
constexpr Tabela<TA, 6> kTipoAutor{{{"1", TA::taEmpresaEmitente}, {"2", TA::taEmpresaDestinataria}, {"3", TA::taEmpresa},
                                    {"5", TA::taFisco}, {"6", TA::taRFB}, {"9", TA::taOutros}}};

using IO = TfscIndOperacao;
constexpr Tabela<IO, 3> kIndOp{{{"1", IO::ioConsultaCSC}, {"2", IO::ioNovoCSC}, {"3", IO::ioRevogaCSC}}};

using SP = TIndSomaPISST;
constexpr Tabela<SP, 3> kSomaPIS{{{"", SP::ispNenhum}, {"0", SP::ispPISSTNaoCompoe}, {"1", SP::ispPISSTCompoe}}};
using SC = TIndSomaCOFINSST;
constexpr Tabela<SC, 3> kSomaCOFINS{{{"", SC::iscNenhum}, {"0", SC::iscCOFINSSTNaoCompoe}, {"1", SC::iscCOFINSSTCompoe}}};

using FN = TfscFinalidadeNFe;
constexpr Tabela<FN, 6> kFinNFe{{{"1", FN::fnNormal}, {"2", FN::fnComplementar}, {"3", FN::fnAjuste}, {"4", FN::fnDevolucao},
                                 {"5", FN::fnCredito}, {"6", FN::fnDebito}}};

using TO = TfscTipoOperacao;
constexpr Tabela<TO, 4> kTpOp{{{"1", TO::toVendaConcessionaria}, {"2", TO::toFaturamentoDireto}, {"3", TO::toVendaDireta},
                               {"0", TO::toOutros}}};
using CV = TfscCondicaoVeiculo;
constexpr Tabela<CV, 3> kCondVeic{{{"1", CV::cvAcabado}, {"2", CV::cvInacabado}, {"3", CV::cvSemiAcabado}}};
using AR = TfscTipoArma;
constexpr Tabela<AR, 2> kTpArma{{{"0", AR::taUsoPermitido}, {"1", AR::taUsoRestrito}}};
using IE = TfscIndEscala;
constexpr Tabela<IE, 3> kIndEscala{{{"S", IE::ieRelevante}, {"N", IE::ieNaoRelevante}, {"", IE::ieNenhum}}};
using MF = TfscModalidadeFrete;
constexpr Tabela<MF, 6> kModFrete{{{"0", MF::mfContaEmitente}, {"1", MF::mfContaDestinatario}, {"2", MF::mfContaTerceiros},
                                   {"3", MF::mfProprioRemetente}, {"4", MF::mfProprioDestinatario}, {"9", MF::mfSemFrete}}};
using AU = TAutorizacao;
constexpr Tabela<AU, 3> kAutorizacao{{{"0", AU::taNaoPermite}, {"1", AU::taPermite}, {"", AU::taNaoInformar}}};
using II = TindIntermed;
constexpr Tabela<II, 3> kIndIntermed{{{"", II::iiSemOperacao}, {"0", II::iiOperacaoSemIntermediador},
                                      {"1", II::iiOperacaoComIntermediador}}};
using AT = TtpAto;
constexpr Tabela<AT, 6> kTpAto{{{"", AT::taNenhum}, {"08", AT::taTermoAcordo}, {"10", AT::taRegimeEspecial},
                                {"12", AT::taAutorizacaoEspecifica}, {"14", AT::taAjusteSNIEF}, {"15", AT::taConvenioICMS}}};
using IM = TindImport;
constexpr Tabela<IM, 2> kIndImport{{{"0", IM::iiNacional}, {"1", IM::iiImportado}}};
using MR = TmotRedAdRem;
constexpr Tabela<MR, 2> kMotRedAdRem{{{"1", MR::motTranspColetivo}, {"9", MR::motOutros}}};
using TM = TtpMotivo;
constexpr Tabela<TM, 4> kTpMotivo{{{"1", TM::tmNaoEncontrado}, {"2", TM::tmRecusa}, {"3", TM::tmInexistente}, {"4", TM::tmOutro}}};

// Exact pairs: one code per ordinal.
constexpr std::array<const char*, 8> kTpGuia{"", "1", "2", "3", "4", "5", "6", "7"};
constexpr std::array<const char*, 3> kIndMultaJuros{"", "0", "1"};
constexpr std::array<const char*, 4> kTpCompraGov{"1", "2", "3", "4"};
constexpr std::array<const char*, 2> kIndPerecimento{"", "1"};

template <typename E, std::size_t N>
E textoExato(const QString& texto, const std::array<const char*, N>& codigos, const char* nome)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (texto == QLatin1String(codigos[i]))
            return E(i);
    }
    throw EVIRuException(QStringLiteral("Valor string inválido para %1: %2").arg(QLatin1String(nome), texto));
}

template <typename E, std::size_t N>
QString codigoExato(E valor, const std::array<const char*, N>& codigos)
{
    return EnumeradoParaTextoPorIndice(valor, std::span<const char* const>(codigos));
}

using LO = TLayOut;
constexpr Tabela<LO, 17> kServicos{{
    {"NfeRecepcao", LO::LayNfeRecepcao}, {"NfeRetRecepcao", LO::LayNfeRetRecepcao},
    {"NfeCancelamento", LO::LayNfeCancelamento}, {"NfeInutilizacao", LO::LayNfeInutilizacao},
    {"NfeConsultaProtocolo", LO::LayNfeConsulta}, {"NfeStatusServico", LO::LayNfeStatusServico},
    {"NfeConsultaCadastro", LO::LayNfeCadastro}, {"RecepcaoEvento", LO::LayNFeCCe},
    {"RecepcaoEvento", LO::LayNFeEvento}, {"RecepcaoEvento", LO::LayNFeEventoAN},
    {"NfeConsultaDest", LO::LayNFeConsNFeDest}, {"NfeDownloadNF", LO::LayNFeDownloadNFe},
    {"NfeAutorizacao", LO::LayNfeAutorizacao}, {"NfeRetAutorizacao", LO::LayNfeRetAutorizacao},
    {"AdministrarCSCNFCe", LO::LayAdministrarCSCNFCe}, {"NFeDistribuicaoDFe", LO::LayDistDFeInt},
    {"EventoEPEC", LO::LayNFCeEPEC},
}};

constexpr std::array<const char*, 35> kSchemas{
    "Erro", "Nfe", "cancNFe", "InutNFe", "EnvCCe", "EnvEventoCancNFe", "EnvConfRecebto", "EnvEPEC",
    "consReciNFe", "consSitNFe", "consStatServ", "consCad", "envEvento", "consNFeDest", "downloadNFe",
    "retEnviNFe", "admCscNFCe", "distDFeInt", "eventoEPEC", "CancSubst", "PedProrrog1", "PedProrrog2",
    "CanPedProrrog1", "CanPedProrrog2", "ManifDestConfirmacao", "ManifDestCiencia",
    "ManifDestDesconhecimento", "ManifDestOperNaoRealizada", "CompEntrega", "CancCompEntrega",
    "AtorInteressadoNFe", "InsucessoEntregaNFe", "CancInsucessoEntregaNFe", "ConcFinanceira",
    "CancConcFinanceira"};

using SN = TSchemaNFe;
constexpr Tabela<SN, 19> kPrefixos{{
    {"e110110", SN::schEnvCCe}, {"e110111", SN::schcancNFe}, {"e110112", SN::schCancSubst},
    {"e110140", SN::schEnvEPEC}, {"e111500", SN::schPedProrrog1}, {"e111501", SN::schPedProrrog2},
    {"e111502", SN::schCanPedProrrog1}, {"e111503", SN::schCanPedProrrog2},
    {"e210200", SN::schManifDestConfirmacao}, {"e210210", SN::schManifDestCiencia},
    {"e210220", SN::schManifDestDesconhecimento}, {"e210240", SN::schManifDestOperNaoRealizada},
    {"e110130", SN::schCompEntrega}, {"e110131", SN::schCancCompEntrega}, {"e110150", SN::schAtorInteressadoNFe},
    {"e110192", SN::schInsucessoEntregaNFe}, {"e110193", SN::schCancInsucessoEntregaNFe},
    {"e110750", SN::schConcFinanceira}, {"e110751", SN::schCancConcFinanceira},
}};

using EV = TfscTpEvento;
constexpr Tabela<EV, 36> kEventos{{
    {"-99999", EV::teNaoMapeado}, {"110110", EV::teCCe}, {"110111", EV::teCancelamento},
    {"110112", EV::teCancSubst}, {"110140", EV::teEPECNFe}, {"111500", EV::tePedProrrog1},
    {"111501", EV::tePedProrrog2}, {"111502", EV::teCanPedProrrog1}, {"111503", EV::teCanPedProrrog2},
    {"210200", EV::teManifDestConfirmacao}, {"210210", EV::teManifDestCiencia},
    {"210220", EV::teManifDestDesconhecimento}, {"210240", EV::teManifDestOperNaoRealizada},
    {"610600", EV::teRegistroCTe}, {"610614", EV::teMDFeAutorizadoComCTe}, {"790700", EV::teAverbacaoExportacao},
    {"990900", EV::teVistoriaSuframa}, {"990910", EV::teConfInternalizacao}, {"110180", EV::teComprEntrega},
    {"610554", EV::teRegPasAutMDFeComCte}, {"610510", EV::teRegPasNfeProMDFe},
    {"610615", EV::teCancelamentoMDFeAutComCTe}, {"610610", EV::teMDFeAutorizado},
    {"110130", EV::teComprEntregaNFe}, {"110131", EV::teCancComprEntregaNFe}, {"110150", EV::teAtorInteressadoNFe},
    {"610130", EV::teComprEntregaCTe}, {"610131", EV::teCancComprEntregaCTe}, {"610601", EV::teCTeCancelado},
    {"110192", EV::teInsucessoEntregaNFe}, {"110193", EV::teCancInsucessoEntregaNFe},
    {"610514", EV::teRegPasNfeProMDFeCte}, {"610500", EV::teRegistroPassagemNFe},
    {"110750", EV::teConcFinanceira}, {"110751", EV::teCancConcFinanceira}, {"510630", EV::teRegistroPassagemMDFe},
}};

using VD = TfscVersaoDF;
constexpr Tabela<VD, 4> kVersoes{{{"2.00", VD::ve200}, {"3.00", VD::ve300}, {"3.10", VD::ve310}, {"4.00", VD::ve400}}};
using VQ = TfscVersaoQrCode;
constexpr Tabela<VQ, 4> kVersoesQr{{{"0", VQ::veqr000}, {"1", VQ::veqr100}, {"2", VQ::veqr200}, {"3", VQ::veqr300}}};
using MO = TfscModeloDF;
constexpr Tabela<MO, 2> kModelos{{{"55", MO::moNFe}, {"65", MO::moNFCe}}};

// "NN-TEXT" from a fixed list, or the number/text followed by the fallback.
QString descricaoNumerada(int codigo, std::span<const char* const> textos, int primeiro, const QString& semCodigo)
{
    const int i = codigo - primeiro;
    if (i >= 0 && i < int(textos.size()) && textos[std::size_t(i)][0] != '\0')
        return QString::fromUtf8(textos[std::size_t(i)]);
    return semCodigo;
}

int inteiroDoTexto(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

DFE_DEFINE_CONVERSORES(TfscIndicadorPagamento, IndPagParaTexto, TextoParaIndPag, kIndPag)
DFE_DEFINE_CONVERSORES(TfscDeterminacaoBaseIcms, ModBCParaTexto, TextoParaModBC, kModBC)
DFE_DEFINE_CONVERSORES(TfscDeterminacaoBaseIcmsST, ModBCSTParaTexto, TextoParaModBCST, kModBCST)
DFE_DEFINE_CONVERSORES(TfscMotivoDesoneracaoICMS, MotDesICMSParaTexto, TextoParaMotDesICMS, kMotDes)
DFE_DEFINE_CONVERSORES(TfscCstIpi, CSTIPIParaTexto, TextoParaCSTIPI, kCstIpi)
DFE_DEFINE_CONVERSORES(TfscIndicadorProcesso, IndProcParaTexto, TextoParaIndProc, kIndProc)
DFE_DEFINE_CONVERSORES(TfscCRT, CRTParaTexto, TextoParaCRT, kCRT)
DFE_DEFINE_CONVERSORES(TfscIndicadorTotal, IndTotParaTexto, TextoParaIndTot, kIndTot)
DFE_DEFINE_CONVERSORES(TfscECFModRef, ECFModRefParaTexto, TextoParaECFModRef, kECF)
DFE_DEFINE_CONVERSORES(TfscISSQNcSitTrib, ISSQNcSitTribParaTexto, TextoParaISSQNcSitTrib, kSitTrib)
DFE_DEFINE_CONVERSORES(TfscDestinoOperacao, IdDestParaTexto, TextoParaIdDest, kIdDest)
DFE_DEFINE_CONVERSORES(TfscConsumidorFinal, IndFinalParaTexto, TextoParaIndFinal, kIndFinal)
DFE_DEFINE_CONVERSORES(TfscPresencaComprador, IndPresParaTexto, TextoParaIndPres, kIndPres)
DFE_DEFINE_CONVERSORES(TfscFormaPagamento, FormaPagamentoParaTexto, TextoParaFormaPagamento, kFormaPag)
DFE_DEFINE_CONVERSORES(TfscBandeiraCartao, BandeiraCartaoParaTexto, TextoParaBandeiraCartao, kBandeira)
DFE_DEFINE_CONVERSORES(TfscTipoViaTransp, TpViaTranspParaTexto, TextoParaTpViaTransp, kViaTransp)
DFE_DEFINE_CONVERSORES(TfscTipoIntermedio, TpIntermedioParaTexto, TextoParaTpIntermedio, kIntermedio)
DFE_DEFINE_CONVERSORES(TfscindISS, IndISSParaTexto, TextoParaIndISS, kIndISS)
DFE_DEFINE_CONVERSORES(TfscTipoAutor, TipoAutorParaTexto, TextoParaTipoAutor, kTipoAutor)
DFE_DEFINE_CONVERSORES(TfscIndOperacao, IndOperacaoParaTexto, TextoParaIndOperacao, kIndOp)
DFE_DEFINE_CONVERSORES(TIndSomaPISST, IndSomaPISSTParaTexto, TextoParaIndSomaPISST, kSomaPIS)
DFE_DEFINE_CONVERSORES(TIndSomaCOFINSST, IndSomaCOFINSSTParaTexto, TextoParaIndSomaCOFINSST, kSomaCOFINS)
DFE_DEFINE_CONVERSORES(TfscFinalidadeNFe, FinNFeParaTexto, TextoParaFinNFe, kFinNFe)
DFE_DEFINE_CONVERSORES(TfscTipoOperacao, VeiculoTipoOperacaoParaTexto, TextoParaVeiculoTipoOperacao, kTpOp)
DFE_DEFINE_CONVERSORES(TfscCondicaoVeiculo, VeiculoCondicaoParaTexto, TextoParaVeiculoCondicao, kCondVeic)
DFE_DEFINE_CONVERSORES(TfscTipoArma, TipoArmaParaTexto, TextoParaTipoArma, kTpArma)
DFE_DEFINE_CONVERSORES(TfscIndEscala, IndEscalaParaTexto, TextoParaIndEscala, kIndEscala)
DFE_DEFINE_CONVERSORES(TfscModalidadeFrete, ModFreteParaTexto, TextoParaModFrete, kModFrete)
DFE_DEFINE_CONVERSORES(TAutorizacao, AutorizacaoParaTexto, TextoParaAutorizacao, kAutorizacao)
DFE_DEFINE_CONVERSORES(TindIntermed, IndIntermedParaTexto, TextoParaIndIntermed, kIndIntermed)
DFE_DEFINE_CONVERSORES(TtpAto, TpAtoParaTexto, TextoParaTpAto, kTpAto)
DFE_DEFINE_CONVERSORES(TindImport, IndImportParaTexto, TextoParaIndImport, kIndImport)
DFE_DEFINE_CONVERSORES(TmotRedAdRem, MotRedAdRemParaTexto, TextoParaMotRedAdRem, kMotRedAdRem)
DFE_DEFINE_CONVERSORES(TtpMotivo, TpMotivoParaTexto, TextoParaTpMotivo, kTpMotivo)

QString TpGuiaParaTexto(TtpGuia valor) { return codigoExato(valor, kTpGuia); }
TtpGuia TextoParaTpGuia(const QString& texto) { return textoExato<TtpGuia>(texto, kTpGuia, "TtpGuia"); }
QString IndMultaJurosParaTexto(TindMultaJuros valor) { return codigoExato(valor, kIndMultaJuros); }
TindMultaJuros TextoParaIndMultaJuros(const QString& texto)
{
    return textoExato<TindMultaJuros>(texto, kIndMultaJuros, "TindMultaJuros");
}
QString TpCompraGovParaTexto(TtpCompraGov valor) { return codigoExato(valor, kTpCompraGov); }
TtpCompraGov TextoParaTpCompraGov(const QString& texto)
{
    return textoExato<TtpCompraGov>(texto, kTpCompraGov, "TtpCompraGov");
}
QString IndPerecimentoParaTexto(TindPerecimento valor) { return codigoExato(valor, kIndPerecimento); }
TindPerecimento TextoParaIndPerecimento(const QString& texto)
{
    return textoExato<TindPerecimento>(texto, kIndPerecimento, "TindPerecimento");
}

QString IndProcParaDescricao(TfscIndicadorProcesso valor)
{
    static constexpr std::array<const char*, 6> kTextos{"SEFAZ", "JUSTIÇA FEDERAL", "JUSTIÇA ESTADUAL", "SECEX / RFB",
                                                        "CONFAZ", "OUTROS"};
    return descricaoNumerada(int(valor), kTextos, 0, {});
}

QString FormaPagamentoParaDescricao(TfscFormaPagamento valor, const QString& xPag)
{
    if (valor == FP::fpOutro && !xPag.isEmpty())
        return xPag;
    QString texto;
    for (const auto& f : kFormas) {
        if (f.valor == valor)
            texto = QString::fromUtf8(f.descricao);
    }
    return texto;
}

QString BandeiraCartaoParaDescricao(TfscBandeiraCartao valor)
{
    QString texto;
    for (const auto& b : kBandeiras) {
        if (b.valor == valor)
            texto = QString::fromUtf8(b.descricao);
    }
    return texto;
}

QString VeiculoTipoOperacaoParaDescricao(TfscTipoOperacao valor)
{
    static constexpr std::array<const char*, 4> kTextos{"1-VENDA CONCESSIONÁRIA", "2-FAT. DIRETO CONS. FINAL",
                                                        "3-VENDA DIRETA", "0-OUTROS"};
    return descricaoNumerada(int(valor), kTextos, 0, {});
}

QString VeiculoCondicaoParaDescricao(TfscCondicaoVeiculo valor)
{
    static constexpr std::array<const char*, 3> kTextos{"1-ACABADO", "2-INACABADO", "3-SEMI-ACABADO"};
    return descricaoNumerada(int(valor), kTextos, 0, {});
}

QString TipoArmaParaDescricao(TfscTipoArma valor)
{
    static constexpr std::array<const char*, 2> kTextos{"0-USO PERMITIDO", "1-USO RESTRITO"};
    return descricaoNumerada(int(valor), kTextos, 0, {});
}

QString ModFreteParaDescricao(TfscModalidadeFrete valor, TfscVersaoDF versao)
{
    static constexpr std::array<const char*, 6> kAntigos{"0 - EMITENTE", "1 - DEST/REM", "2 - TERCEIROS",
                                                         "3 - PROP/REMT", "4 - PROP/DEST", "9 - SEM FRETE"};
    static constexpr std::array<const char*, 6> k400{"0 - REMETENTE", "1 - DESTINATARIO", "2 - TERCEIROS",
                                                     "3 - PROP/REMT", "4 - PROP/DEST", "9 - SEM FRETE"};
    switch (versao) {
    case VD::ve200:
    case VD::ve300:
    case VD::ve310:
        return descricaoNumerada(int(valor), kAntigos, 0, {});
    case VD::ve400:
        return descricaoNumerada(int(valor), k400, 0, {});
    }
    return {};
}

QString VeiculoRestricaoParaDescricao(int codigo)
{
    static constexpr std::array<const char*, 10> kTextos{"0-NÃO HÁ", "1-ALIENAÇÃO FIDUCIÁRIA", "2-RESERVA DE DOMICÍLIO",
                                                         "3-RESERVA DE DOMÍNIO", "4-PENHOR DE VEÍCULOS", "", "", "", "",
                                                         "9-OUTRAS"};
    return descricaoNumerada(codigo, kTextos, 0, QString::number(codigo) + QStringLiteral("NÃO DEFINIDO"));
}

QString VeiculoCorDENATRANParaDescricao(const QString& codigo)
{
    static constexpr std::array<const char*, 16> kTextos{
        "01-AMARELO", "02-AZUL", "03-BEGE", "04-BRANCA", "05-CINZA", "06-DOURADA", "07-GRENÁ", "08-LARANJA",
        "09-MARROM", "10-PRATA", "11-PRETA", "12-ROSA", "13-ROXA", "14-VERDE", "15-VERMELHA", "16-FANTASIA"};
    return descricaoNumerada(inteiroDoTexto(codigo), kTextos, 1, codigo + QStringLiteral("NÃO DEFINIDA"));
}

QString VeiculoVINParaDescricao(const QString& codigo)
{
    if (codigo == QLatin1String("R"))
        return QStringLiteral("R-REMARCADO");
    if (codigo == QLatin1String("N"))
        return QStringLiteral("N-NORMAL");
    return QStringLiteral("NÃO DEFINIDA");
}

QString VeiculoEspecieParaDescricao(int codigo)
{
    static constexpr std::array<const char*, 7> kTextos{"01-PASSAGEIRO", "02-CARGA", "03-MISTO", "04-CORRIDA",
                                                        "05-TRAÇÃO", "06-ESPECIAL", "07-COLEÇÃO"};
    return descricaoNumerada(codigo, kTextos, 1, QString::number(codigo) + QStringLiteral("NÃO DEFINIDA"));
}

QString VeiculoTipoParaDescricao(int codigo)
{
    static constexpr std::array<const char*, 26> kTextos{
        "01-BICICLETA", "02-CICLOMOTOR", "03-MOTONETA", "04-MOTOCICLETA", "05-TRICICLO", "06-AUTOMÓVEL",
        "07-MICROONIBUS", "08-ONIBUS", "09-BONDE", "10-REBOQUE", "11-SEMI-REBOQUE", "12-CHARRETE",
        "13-CAMIONETA", "14-CAMINHÃO", "15-CARROÇA", "16-CARRO DE MÃO", "17-CAMINHÃO TRATOR",
        "18-TRATOR DE RODAS", "19-TRATOR DE ESTEIRAS", "20-TRATOR MISTO", "21-QUADRICICLO",
        "22-CHASSI/PLATAFORMA", "23-CAMINHONETE", "24-SIDE-CAR", "25-UTILITÁRIO", "26-MOTOR-CASA"};
    return descricaoNumerada(codigo, kTextos, 1, QString::number(codigo) + QStringLiteral("NÃO DEFINIDO"));
}

QString VeiculoCombustivelParaDescricao(const QString& codigo)
{
    static constexpr std::array<const char*, 18> kTextos{
        "01-ÁLCOOL", "02-GASOLINA", "03-DIESEL", "04-GASOGÊNIO", "05-GÁS METANO", "06-ELETRICO/F INTERNA",
        "07-ELETRICO/F EXTERNA", "08-GASOLINA/GNC", "09-ÁLCOOL/GNC", "10-DIESEL / GNC",
        "11-VIDE CAMPO OBSERVAÇÃO", "12-ÁLCOOL/GNV", "13-GASOLINA/GNV", "14-DIESEL/GNV",
        "15-GÁS NATURAL VEICULAR", "16-ÁLCOOL/GASOLINA", "17-GASOLINA/ÁLCOOL/GNV", "18-GASOLINA/ELÉTRICO"};
    return descricaoNumerada(inteiroDoTexto(codigo), kTextos, 1, codigo + QStringLiteral("NÃO DEFINIDO"));
}

QString LayOutParaServico(TLayOut valor)
{
    return EnumeradoParaTexto<LO>(valor, std::span<const CodigoEnumerado<LO>>(kServicos));
}

TLayOut ServicoParaLayOut(bool& ok, const QString& servico)
{
    return TextoParaEnumerado<LO>(ok, servico, std::span<const CodigoEnumerado<LO>>(kServicos));
}

TSchemaNFe LayOutParaSchemaNFe(TLayOut valor)
{
    switch (valor) {
    case LO::LayNfeRecepcao:
    case LO::LayNfeAutorizacao: return SN::schNfe;
    case LO::LayNfeRetRecepcao: return SN::schconsReciNFe;
    case LO::LayNfeCancelamento: return SN::schcancNFe;
    case LO::LayNfeInutilizacao: return SN::schInutNFe;
    case LO::LayNfeConsulta: return SN::schconsSitNFe;
    case LO::LayNfeStatusServico: return SN::schconsStatServ;
    case LO::LayNfeCadastro: return SN::schconsCad;
    case LO::LayNFeCCe:
    case LO::LayNFeEvento:
    case LO::LayNFeEventoAN: return SN::schenvEvento;
    case LO::LayNFeConsNFeDest: return SN::schconsNFeDest;
    case LO::LayNFeDownloadNFe: return SN::schdownloadNFe;
    case LO::LayNfeRetAutorizacao: return SN::schretEnviNFe;
    case LO::LayAdministrarCSCNFCe: return SN::schadmCscNFCe;
    case LO::LayDistDFeInt: return SN::schdistDFeInt;
    case LO::LayNFCeEPEC: return SN::scheventoEPEC;
    default: return SN::schErro;
    }
}

QString SchemaNFeParaTexto(TSchemaNFe valor)
{
    return EnumeradoParaTextoPorIndice(valor, std::span<const char* const>(kSchemas));
}

QString TpEventoParaPrefixoSchema(TSchemaNFe valor)
{
    return EnumeradoParaTexto<SN>(valor, std::span<const CodigoEnumerado<SN>>(kPrefixos));
}

TfscTpEvento TextoParaTpEventoNFe(bool& ok, const QString& codigo)
{
    return TextoParaEnumerado<EV>(ok, codigo, std::span<const CodigoEnumerado<EV>>(kEventos));
}

void RegistrarEventosNFe()
{
    AdicionaConversorEventoDFe(&TextoParaTpEventoNFe, QStringLiteral("NFe"));
}

QString VersaoDFParaTexto(TfscVersaoDF valor)
{
    return EnumeradoParaTexto<VD>(valor, std::span<const CodigoEnumerado<VD>>(kVersoes));
}

double VersaoDFParaNumero(TfscVersaoDF valor)
{
    switch (valor) {
    case VD::ve200: return 2;
    case VD::ve300: return 3;
    case VD::ve310: return 3.1;
    case VD::ve400: return 4;
    }
    return 0;
}

TfscVersaoDF NumeroParaVersaoDF(bool& ok, double numero)
{
    ok = true;
    if (numero < 3)
        return VD::ve200;
    if (numero < 3.1)
        return VD::ve300;
    if (numero < 4)
        return VD::ve310;
    return VD::ve400;
}

QString VersaoQrCodeParaTexto(TfscVersaoQrCode valor)
{
    return EnumeradoParaTexto<VQ>(valor, std::span<const CodigoEnumerado<VQ>>(kVersoesQr));
}

double VersaoQrCodeParaNumero(TfscVersaoQrCode valor)
{
    const int i = int(valor);
    return i >= 0 && i <= 3 ? double(i) : 0.0;
}

QString ModeloDFParaTexto(TfscModeloDF valor)
{
    return EnumeradoParaTexto<MO>(valor, std::span<const CodigoEnumerado<MO>>(kModelos));
}

TfscModeloDF TextoParaModeloDF(bool& ok, const QString& texto)
{
    return TextoParaEnumerado<MO>(ok, texto, std::span<const CodigoEnumerado<MO>>(kModelos));
}

QString ModeloDFParaPrefixo(TfscModeloDF valor)
{
    return valor == MO::moNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}
