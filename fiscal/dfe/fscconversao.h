// The coded values shared by every fiscal-document family: the enumerations, the generic
// table-driven conversions and one pair of converters per enumeration. Pure functions.
#pragma once

#include <QString>
#include <QStringView>
#include <span>

// Field type of the text writer and reader.
enum class TfscTipoCampo {
    tcStr, tcInt, tcDat, tcDatHor, tcEsp, tcDe2, tcDe3, tcDe4, tcDe5, tcDe6, tcDe7, tcDe8, tcDe10,
    tcHor, tcDatCFe, tcHorCFe, tcDatVcto, tcDatHorCFe, tcBoolStr, tcStrOrig, tcNumStr, tcInt64,
    tcDe1, tcDatBol
};
enum class TfscTagAssinatura { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };
enum class TfscTipoImpressao { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica };
enum class TfscTipoEmissao {
    teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine
};
enum class TfscTipoAmbiente { taProducao, taHomologacao };
enum class TfscProcessoEmissao {
    peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco
};
enum class TpcteTipoRodado { trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros };
enum class TpcteTipoCarroceria { tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider };
enum class TPosRecibo { prCabecalho, prRodape, prEsquerda };
enum class TPosReciboLayout { prlPadrao, prlBarra };
enum class TfscTamanhoPapel { tpA4, tpA4_2vias, tpA5 };
enum class TfscRegTribISSQN {
    RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, RTISSCooperativa,
    RTISSMEI, RTISSMEEPP, RTISSNenhum
};
enum class TfscUnidTransp { utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros };
enum class TfscUnidCarga { ucContainer, ucULD, ucPallet, ucOutros };
enum class TfscindIEDest { inContribuinte, inIsento, inNaoContribuinte };
enum class TfscindIncentivo { iiSim, iiNao };
enum class TpcteModal { mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal };
enum class TpcteProp { tpTACAgregado, tpTACIndependente, tpOutros };
enum class TUnidMed { uM3, uKG, uTON, uUNIDADE, uLITROS, uMMBTU };
enum class TSituacaoDFe { snAutorizado, snDenegado, snCancelado, snEncerrado };
enum class TTipoNavegacao { tnInterior, tnCabotagem };
enum class TtpIntegra { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
enum class TIndicador { tiSim, tiNao };
enum class TIndicadorEx { tieNenhum, tieSim, tieNao };
enum class TfscTipoNFe { tnEntrada, tnSaida };
enum class TSchemaDFe {
    schresNFe, schresEvento, schprocNFe, schprocEventoNFe, schresCTe, schprocCTe, schprocCTeOS,
    schprocEventoCTe, schresMDFe, schprocMDFe, schprocEventoMDFe, schresBPe, schprocBPe,
    schprocEventoBPe, schprocGTVe, schprocCTeSimp
};

// One row of a conversion table: a code and the value it stands for. A table's first row
// gives the value an unknown code reads as.
template <typename E>
struct CodigoEnumerado {
    const char* codigo;
    E valor;
};

// Code to value: case-insensitive, no trimming; when a code occurs twice the later row wins.
// An unknown text gives the first row's value with ok false.
template <typename E>
E TextoParaEnumerado(bool& ok, QStringView texto, std::span<const CodigoEnumerado<E>> tabela)
{
    int achado = -1;
    for (int i = 0; i < int(tabela.size()); ++i) {
        if (texto.compare(QString::fromUtf8(tabela[i].codigo), Qt::CaseInsensitive) == 0)
            achado = i;
    }
    ok = achado >= 0;
    return tabela[ok ? achado : 0].valor;
}

// Value to code; the last matching row wins; a value not in the table gives an empty text.
template <typename E>
QString EnumeradoParaTexto(E valor, std::span<const CodigoEnumerado<E>> tabela)
{
    const char* achado = "";
    for (const auto& linha : tabela) {
        if (linha.valor == valor)
            achado = linha.codigo;
    }
    return QString::fromUtf8(achado);
}

// The code at the value's ordinal, for lists that hold one code per value in value order.
template <typename E>
QString EnumeradoParaTextoPorIndice(E valor, std::span<const char* const> codigos)
{
    const auto i = std::size_t(valor);
    return i < codigos.size() ? QString::fromUtf8(codigos[i]) : QString();
}

// Declares the pair of converters of one enumeration.
#define DFE_DECLARA_CONVERSORES(Enum, ParaTexto, TextoPara) \
    QString ParaTexto(Enum valor);                          \
    Enum TextoPara(bool& ok, const QString& texto)

// Defines both converters from the one table `Tabela` (a std::array of CodigoEnumerado<Enum>).
#define DFE_DEFINE_CONVERSORES(Enum, ParaTexto, TextoPara, Tabela)                          \
    QString ParaTexto(Enum valor)                                                          \
    {                                                                                      \
        return EnumeradoParaTexto<Enum>(valor, std::span<const CodigoEnumerado<Enum>>(Tabela)); \
    }                                                                                      \
    Enum TextoPara(bool& ok, const QString& texto)                                         \
    {                                                                                      \
        return TextoParaEnumerado<Enum>(ok, texto, std::span<const CodigoEnumerado<Enum>>(Tabela)); \
    }

DFE_DECLARA_CONVERSORES(TfscTipoImpressao, TpImpParaTexto, TextoParaTpImp);
DFE_DECLARA_CONVERSORES(TfscTipoEmissao, TpEmisParaTexto, TextoParaTpEmis);
DFE_DECLARA_CONVERSORES(TfscTipoAmbiente, TpAmbParaTexto, TextoParaTpAmb);
DFE_DECLARA_CONVERSORES(TfscProcessoEmissao, ProcEmiParaTexto, TextoParaProcEmi);
DFE_DECLARA_CONVERSORES(TpcteTipoRodado, TpRodadoParaTexto, TextoParaTpRodado);
DFE_DECLARA_CONVERSORES(TpcteTipoCarroceria, TpCarroceriaParaTexto, TextoParaTpCarroceria);
DFE_DECLARA_CONVERSORES(TfscRegTribISSQN, RegTribISSQNParaTexto, TextoParaRegTribISSQN);
DFE_DECLARA_CONVERSORES(TfscUnidTransp, UnidTranspParaTexto, TextoParaUnidTransp);
DFE_DECLARA_CONVERSORES(TfscUnidCarga, UnidCargaParaTexto, TextoParaUnidCarga);
DFE_DECLARA_CONVERSORES(TfscindIEDest, IndIEDestParaTexto, TextoParaIndIEDest);
DFE_DECLARA_CONVERSORES(TfscindIncentivo, IndIncentivoParaTexto, TextoParaIndIncentivo);
DFE_DECLARA_CONVERSORES(TpcteProp, TpPropParaTexto, TextoParaTpProp);
DFE_DECLARA_CONVERSORES(TUnidMed, UnidMedParaTexto, TextoParaUnidMed);
DFE_DECLARA_CONVERSORES(TpcteModal, TpModalParaTexto, TextoParaTpModal);
DFE_DECLARA_CONVERSORES(TTipoNavegacao, TpNavegacaoParaTexto, TextoParaTpNavegacao);
DFE_DECLARA_CONVERSORES(TtpIntegra, TpIntegraParaTexto, TextoParaTpIntegra);
DFE_DECLARA_CONVERSORES(TIndicador, TIndicadorParaTexto, TextoParaTIndicador);
DFE_DECLARA_CONVERSORES(TIndicadorEx, TIndicadorExParaTexto, TextoParaTIndicadorEx);
DFE_DECLARA_CONVERSORES(TfscTipoNFe, TpNFParaTexto, TextoParaTpNF);
TSituacaoDFe TextoParaSituacaoDFe(bool& ok, const QString& texto);

// Printed names for printouts.
QString TpModalParaDescricao(TpcteModal valor);
QString UnidMedParaDescricao(TUnidMed valor);

// The two-letter state from its IBGE code; empty for a code outside the 27 states.
QString SiglaUFPorCodigo(int codigo);
// The IBGE code of a state abbreviation (case ignored); 0 for anything else.
int CodigoUFDaSigla(const QString& sigla);

// The schema of a distributed document from its schema attribute ("procNFe_v4.00.xsd");
// throws EVIRuException for an unknown name.
TSchemaDFe TextoParaSchemaDFe(const QString& texto);
