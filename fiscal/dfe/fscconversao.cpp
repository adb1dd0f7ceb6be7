#include "fiscal/dfe/fscconversao.h"

#include "fiscal/dfe/vizadaruzudoveziv.h"

#include <array>

namespace {

using TI = TfscTipoImpressao;
constexpr std::array<CodigoEnumerado<TI>, 6> kTpImp{{
    {"0", TI::tiSemGeracao}, {"1", TI::tiRetrato}, {"2", TI::tiPaisagem},
    {"3", TI::tiSimplificado}, {"4", TI::tiNFCe}, {"5", TI::tiMsgEletronica},
}};

using TE = TfscTipoEmissao;
constexpr std::array<CodigoEnumerado<TE>, 9> kTpEmis{{
    {"1", TE::teNormal}, {"2", TE::teContingencia}, {"3", TE::teSCAN}, {"4", TE::teDPEC},
    {"5", TE::teFSDA}, {"6", TE::teSVCAN}, {"7", TE::teSVCRS}, {"8", TE::teSVCSP}, {"9", TE::teOffLine},
}};

constexpr std::array<CodigoEnumerado<TfscTipoAmbiente>, 2> kTpAmb{{
    {"1", TfscTipoAmbiente::taProducao}, {"2", TfscTipoAmbiente::taHomologacao},
}};

using PE = TfscProcessoEmissao;
constexpr std::array<CodigoEnumerado<PE>, 4> kProcEmi{{
    {"0", PE::peAplicativoContribuinte}, {"1", PE::peAvulsaFisco},
    {"2", PE::peAvulsaContribuinte}, {"3", PE::peContribuinteAplicativoFisco},
}};

using TR = TpcteTipoRodado;
constexpr std::array<CodigoEnumerado<TR>, 7> kTpRodado{{
    {"00", TR::trNaoAplicavel}, {"01", TR::trTruck}, {"02", TR::trToco}, {"03", TR::trCavaloMecanico},
    {"04", TR::trVAN}, {"05", TR::trUtilitario}, {"06", TR::trOutros},
}};

using TC = TpcteTipoCarroceria;
constexpr std::array<CodigoEnumerado<TC>, 6> kTpCarroceria{{
    {"00", TC::tcNaoAplicavel}, {"01", TC::tcAberta}, {"02", TC::tcFechada},
    {"03", TC::tcGraneleira}, {"04", TC::tcPortaContainer}, {"05", TC::tcSider},
}};

// The one table out of enumeration order: "0" is "no special regime", also the default.
using RT = TfscRegTribISSQN;
constexpr std::array<CodigoEnumerado<RT>, 7> kRegTribISSQN{{
    {"0", RT::RTISSNenhum}, {"1", RT::RTISSMicroempresaMunicipal}, {"2", RT::RTISSEstimativa},
    {"3", RT::RTISSSociedadeProfissionais}, {"4", RT::RTISSCooperativa}, {"5", RT::RTISSMEI},
    {"6", RT::RTISSMEEPP},
}};

using UT = TfscUnidTransp;
constexpr std::array<CodigoEnumerado<UT>, 7> kUnidTransp{{
    {"1", UT::utRodoTracao}, {"2", UT::utRodoReboque}, {"3", UT::utNavio}, {"4", UT::utBalsa},
    {"5", UT::utAeronave}, {"6", UT::utVagao}, {"7", UT::utOutros},
}};

using UC = TfscUnidCarga;
constexpr std::array<CodigoEnumerado<UC>, 4> kUnidCarga{{
    {"1", UC::ucContainer}, {"2", UC::ucULD}, {"3", UC::ucPallet}, {"4", UC::ucOutros},
}};

using IE = TfscindIEDest;
constexpr std::array<CodigoEnumerado<IE>, 3> kIndIEDest{{
    {"1", IE::inContribuinte}, {"2", IE::inIsento}, {"9", IE::inNaoContribuinte},
}};

constexpr std::array<CodigoEnumerado<TfscindIncentivo>, 2> kIndIncentivo{{
    {"1", TfscindIncentivo::iiSim}, {"2", TfscindIncentivo::iiNao},
}};

using PR = TpcteProp;
constexpr std::array<CodigoEnumerado<PR>, 3> kTpProp{{
    {"0", PR::tpTACAgregado}, {"1", PR::tpTACIndependente}, {"2", PR::tpOutros},
}};

using UM = TUnidMed;
constexpr std::array<CodigoEnumerado<UM>, 6> kUnidMed{{
    {"00", UM::uM3}, {"01", UM::uKG}, {"02", UM::uTON}, {"03", UM::uUNIDADE},
    {"04", UM::uLITROS}, {"05", UM::uMMBTU},
}};

using MD = TpcteModal;
constexpr std::array<CodigoEnumerado<MD>, 6> kTpModal{{
    {"01", MD::mdRodoviario}, {"02", MD::mdAereo}, {"03", MD::mdAquaviario},
    {"04", MD::mdFerroviario}, {"05", MD::mdDutoviario}, {"06", MD::mdMultimodal},
}};
constexpr std::array<CodigoEnumerado<MD>, 6> kTpModalDescricao{{
    {"RODOVIÁRIO", MD::mdRodoviario}, {"AÉREO", MD::mdAereo}, {"AQUAVIÁRIO", MD::mdAquaviario},
    {"FERROVIÁRIO", MD::mdFerroviario}, {"DUTOVIÁRIO", MD::mdDutoviario}, {"MULTIMODAL", MD::mdMultimodal},
}};

constexpr std::array<CodigoEnumerado<TTipoNavegacao>, 2> kTpNavegacao{{
    {"0", TTipoNavegacao::tnInterior}, {"1", TTipoNavegacao::tnCabotagem},
}};

using TG = TtpIntegra;
constexpr std::array<CodigoEnumerado<TG>, 3> kTpIntegra{{
    {"", TG::tiNaoInformado}, {"1", TG::tiPagIntegrado}, {"2", TG::tiPagNaoIntegrado},
}};

constexpr std::array<CodigoEnumerado<TIndicador>, 2> kIndicador{{
    {"1", TIndicador::tiSim}, {"0", TIndicador::tiNao},
}};

constexpr std::array<CodigoEnumerado<TIndicadorEx>, 3> kIndicadorEx{{
    {"", TIndicadorEx::tieNenhum}, {"1", TIndicadorEx::tieSim}, {"0", TIndicadorEx::tieNao},
}};

constexpr std::array<CodigoEnumerado<TfscTipoNFe>, 2> kTpNF{{
    {"0", TfscTipoNFe::tnEntrada}, {"1", TfscTipoNFe::tnSaida},
}};

using SD = TSituacaoDFe;
constexpr std::array<CodigoEnumerado<SD>, 4> kSituacaoDFe{{
    {"1", SD::snAutorizado}, {"2", SD::snDenegado}, {"3", SD::snCancelado}, {"4", SD::snEncerrado},
}};

struct UF {
    int codigo;
    const char* sigla;
};
// The order of every state list of the fiscal code.
constexpr std::array<UF, 27> kUFs{{
    {12, "AC"}, {27, "AL"}, {16, "AP"}, {13, "AM"}, {29, "BA"}, {23, "CE"}, {53, "DF"},
    {32, "ES"}, {52, "GO"}, {21, "MA"}, {51, "MT"}, {50, "MS"}, {31, "MG"}, {15, "PA"},
    {25, "PB"}, {41, "PR"}, {26, "PE"}, {22, "PI"}, {33, "RJ"}, {24, "RN"}, {43, "RS"},
    {11, "RO"}, {14, "RR"}, {42, "SC"}, {35, "SP"}, {28, "SE"}, {17, "TO"},
}};

constexpr std::array<const char*, 16> kNomesSchema{
    "schresNFe", "schresEvento", "schprocNFe", "schprocEventoNFe", "schresCTe", "schprocCTe",
    "schprocCTeOS", "schprocEventoCTe", "schresMDFe", "schprocMDFe", "schprocEventoMDFe",
    "schresBPe", "schprocBPe", "schprocEventoBPe", "schprocGTVe", "schprocCTeSimp",
};

} // namespace

DFE_DEFINE_CONVERSORES(TfscTipoImpressao, TpImpParaTexto, TextoParaTpImp, kTpImp)
DFE_DEFINE_CONVERSORES(TfscTipoEmissao, TpEmisParaTexto, TextoParaTpEmis, kTpEmis)
DFE_DEFINE_CONVERSORES(TfscTipoAmbiente, TpAmbParaTexto, TextoParaTpAmb, kTpAmb)
DFE_DEFINE_CONVERSORES(TfscProcessoEmissao, ProcEmiParaTexto, TextoParaProcEmi, kProcEmi)
DFE_DEFINE_CONVERSORES(TpcteTipoRodado, TpRodadoParaTexto, TextoParaTpRodado, kTpRodado)
DFE_DEFINE_CONVERSORES(TpcteTipoCarroceria, TpCarroceriaParaTexto, TextoParaTpCarroceria, kTpCarroceria)
DFE_DEFINE_CONVERSORES(TfscRegTribISSQN, RegTribISSQNParaTexto, TextoParaRegTribISSQN, kRegTribISSQN)
DFE_DEFINE_CONVERSORES(TfscUnidTransp, UnidTranspParaTexto, TextoParaUnidTransp, kUnidTransp)
DFE_DEFINE_CONVERSORES(TfscUnidCarga, UnidCargaParaTexto, TextoParaUnidCarga, kUnidCarga)
DFE_DEFINE_CONVERSORES(TfscindIEDest, IndIEDestParaTexto, TextoParaIndIEDest, kIndIEDest)
DFE_DEFINE_CONVERSORES(TfscindIncentivo, IndIncentivoParaTexto, TextoParaIndIncentivo, kIndIncentivo)
DFE_DEFINE_CONVERSORES(TpcteProp, TpPropParaTexto, TextoParaTpProp, kTpProp)
DFE_DEFINE_CONVERSORES(TUnidMed, UnidMedParaTexto, TextoParaUnidMed, kUnidMed)
DFE_DEFINE_CONVERSORES(TpcteModal, TpModalParaTexto, TextoParaTpModal, kTpModal)
DFE_DEFINE_CONVERSORES(TTipoNavegacao, TpNavegacaoParaTexto, TextoParaTpNavegacao, kTpNavegacao)
DFE_DEFINE_CONVERSORES(TtpIntegra, TpIntegraParaTexto, TextoParaTpIntegra, kTpIntegra)
DFE_DEFINE_CONVERSORES(TIndicador, TIndicadorParaTexto, TextoParaTIndicador, kIndicador)
DFE_DEFINE_CONVERSORES(TIndicadorEx, TIndicadorExParaTexto, TextoParaTIndicadorEx, kIndicadorEx)
DFE_DEFINE_CONVERSORES(TfscTipoNFe, TpNFParaTexto, TextoParaTpNF, kTpNF)

TSituacaoDFe TextoParaSituacaoDFe(bool& ok, const QString& texto)
{
    return TextoParaEnumerado<TSituacaoDFe>(ok, texto, std::span<const CodigoEnumerado<TSituacaoDFe>>(kSituacaoDFe));
}

QString TpModalParaDescricao(TpcteModal valor)
{
    return EnumeradoParaTexto<TpcteModal>(valor, std::span<const CodigoEnumerado<TpcteModal>>(kTpModalDescricao));
}

QString UnidMedParaDescricao(TUnidMed valor)
{
    switch (valor) {
    case TUnidMed::uM3: return QStringLiteral("M3");
    case TUnidMed::uKG: return QStringLiteral("KG");
    case TUnidMed::uTON: return QStringLiteral("TON");
    case TUnidMed::uUNIDADE: return QStringLiteral("UND");
    case TUnidMed::uLITROS: return QStringLiteral("LT");
    case TUnidMed::uMMBTU: return QStringLiteral("MMBTU");
    }
    return QStringLiteral("NÃO DEFINIDO");
}

QString SiglaUFPorCodigo(int codigo)
{
    for (const UF& uf : kUFs) {
        if (uf.codigo == codigo)
            return QString::fromLatin1(uf.sigla);
    }
    return {};
}

int CodigoUFDaSigla(const QString& sigla)
{
    const QString s = sigla.trimmed().toUpper();
    for (const UF& uf : kUFs) {
        if (s == QLatin1String(uf.sigla))
            return uf.codigo;
    }
    return 0;
}

TSchemaDFe TextoParaSchemaDFe(const QString& texto)
{
    const int sublinhado = texto.indexOf(QLatin1Char('_'));
    QString nome = sublinhado >= 0 ? texto.left(sublinhado) : texto;
    if (!nome.startsWith(QLatin1String("sch"), Qt::CaseSensitive))
        nome.prepend(QLatin1String("sch"));
    for (std::size_t i = 0; i < kNomesSchema.size(); ++i) {
        if (nome.compare(QLatin1StringView(kNomesSchema[i]), Qt::CaseInsensitive) == 0)
            return TSchemaDFe(i);
    }
    throw EVIRuException(QStringLiteral("\"%1\" não é um valor TSchemaDFe válido.").arg(nome));
}
