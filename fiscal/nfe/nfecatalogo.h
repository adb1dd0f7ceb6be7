// The field catalogues of the NF-e groups: for each element its layout ID, tag, type, size,
// occurrence, alert description, the versions that carry it, how its value is taken from the
// model and how a read text is put back. The XML writer walks them through TGerador; the XML,
// INI and TXT readers and the INI writer walk the same tables.
#pragma once

#include "fiscal/nfe/nfeclasses.h"

#include <QVariant>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

// What a field's rule may look at besides its own group.
struct ContextoNFe {
    const TNFe* nfe = nullptr;
    double versao = 0;
    int modelo = 0;
    QString chave;       // the run's access key
    bool forca938 = false;
    bool forca906 = false;
    bool fatObrigatorio = true;   // the writer's CamposFatObrigatorios
    int idCSRT = 0;
    QString hashCSRT;             // empty: no CSRT configured
    bool comoNoXml = true;        // false: values as the model holds them, without the XML's substitutions
};

// Occurrence codes beyond the layout's 0 and 1.
inline constexpr int kOcorrenciaNFe = 2;  // mandatory on model 55, optional on the NFC-e
inline constexpr int kOcorrencia938 = 3;  // mandatory when the writer forces rejection 938's fields
inline constexpr int kOcorrenciaFat = 4;  // mandatory from 4.00 when billing fields are required

enum class FormaCampo : quint8 {
    Fixo,       // type and size as declared
    Taxa,       // tcDe4 1-7 from 3.10, tcDe2 1-5 before
    Unitario,   // tcDe10 from 2.00, tcDe4 before
    CNPJCPF,    // "CNPJ" or "CPF" by the number's length; id is "id1/id2"
    CNPJCPFSemZeros,
    CNPJ,       // a Brazilian CNPJ with its check digits
    Grupo,      // a nested group the caller writes in this place
};

template <class G>
struct CampoNFe {
    const char* id;
    const char* tag;
    TfscTipoCampo tipo;
    int min;
    int max;
    int ocorrencia;
    const char* descricao;
    QVariant (*valor)(const G&, const ContextoNFe&);
    // The field's text in the XML's form back into the model (see LerValor).
    void (*ler)(G&, const QString&, const ContextoNFe&);
    double desde = 0;   // written from this layout version on
    double ate = 0;     // and below this one; 0 leaves it open
    bool (*quando)(const G&, const ContextoNFe&) = nullptr;       // written only when true
    QString (*confere)(const G&, const ContextoNFe&) = nullptr;   // alert text for a broken rule
    FormaCampo forma = FormaCampo::Fixo;

    bool vale(const G& g, const ContextoNFe& c) const
    {
        return c.versao >= desde && (ate == 0 || c.versao < ate) && (!quando || quando(g, c));
    }
};

template <class G>
using CatalogoNFe = std::span<const CampoNFe<G>>;

// The field of a catalogue by its tag; throws std::logic_error when absent (a program error).
template <class G>
const CampoNFe<G>& CampoPorTag(CatalogoNFe<G> catalogo, const char* tag)
{
    for (const auto& c : catalogo) {
        if (std::strcmp(tag, c.tag) == 0)
            return c;
    }
    throw std::logic_error(std::string("NF-e catalogue without the tag ") + tag);
}

// The codes the readers turn back into the model's enumerations.
#define DZ_NFE_CODIGOS(X)                                                                                         \
    X(TfscIndicadorPagamento, TextoParaIndPag) X(TfscTipoNFe, TextoParaTpNF) X(TfscDestinoOperacao, TextoParaIdDest) \
    X(TfscTipoImpressao, TextoParaTpImp) X(TfscTipoEmissao, TextoParaTpEmis) X(TfscTipoAmbiente, TextoParaTpAmb)   \
    X(TfscFinalidadeNFe, TextoParaFinNFe) X(TfscConsumidorFinal, TextoParaIndFinal)                               \
    X(TfscPresencaComprador, TextoParaIndPres) X(TindIntermed, TextoParaIndIntermed)                              \
    X(TfscProcessoEmissao, TextoParaProcEmi) X(TfscECFModRef, TextoParaECFModRef) X(TfscCRT, TextoParaCRT)         \
    X(TfscindIEDest, TextoParaIndIEDest) X(TfscIndEscala, TextoParaIndEscala) X(TfscIndicadorTotal, TextoParaIndTot) \
    X(TfscTipoViaTransp, TextoParaTpViaTransp) X(TfscTipoIntermedio, TextoParaTpIntermedio)                       \
    X(TfscTipoOperacao, TextoParaVeiculoTipoOperacao) X(TfscCondicaoVeiculo, TextoParaVeiculoCondicao)            \
    X(TfscTipoArma, TextoParaTipoArma) X(TindImport, TextoParaIndImport) X(TfscOrigemMercadoria, TextoParaOrig)   \
    X(TfscCSTIcms, TextoParaCSTICMS) X(TfscCSOSNIcms, TextoParaCSOSNIcms) X(TfscDeterminacaoBaseIcms, TextoParaModBC) \
    X(TfscDeterminacaoBaseIcmsST, TextoParaModBCST) X(TfscMotivoDesoneracaoICMS, TextoParaMotDesICMS)            \
    X(TmotRedAdRem, TextoParaMotRedAdRem) X(TIndicadorEx, TextoParaTIndicadorEx) X(TfscCstIpi, TextoParaCSTIPI)   \
    X(TfscCstPis, TextoParaCSTPIS) X(TIndSomaPISST, TextoParaIndSomaPISST) X(TfscCstCofins, TextoParaCSTCOFINS)    \
    X(TIndSomaCOFINSST, TextoParaIndSomaCOFINSST) X(TfscISSQNcSitTrib, TextoParaISSQNcSitTrib)                    \
    X(TfscindISS, TextoParaIndISS) X(TfscindIncentivo, TextoParaIndIncentivo)                                     \
    X(TfscRegTribISSQN, TextoParaRegTribISSQN) X(TfscModalidadeFrete, TextoParaModFrete)                          \
    X(TfscFormaPagamento, TextoParaFormaPagamento) X(TtpIntegra, TextoParaTpIntegra)                              \
    X(TfscBandeiraCartao, TextoParaBandeiraCartao) X(TfscIndicadorProcesso, TextoParaIndProc) X(TtpAto, TextoParaTpAto)

// A field's text in the XML's form (dates "YYYY-MM-DD", date-times with or without their
// offset, which is dropped, "." as the decimal point) into a model value. An empty text gives
// the empty value; a code outside its table gives the table's first value; a number or date
// that does not convert throws EVIRuException naming the text.
void LerValor(QString& alvo, const QString& texto);
void LerValor(int& alvo, const QString& texto);
void LerValor(double& alvo, const QString& texto);
void LerValor(Currency& alvo, const QString& texto);
void LerValor(Decimal& alvo, const QString& texto);
void LerValor(QDateTime& alvo, const QString& texto);
#define DZ_NFE_DECLARA_LER(E, F) void LerValor(E& alvo, const QString& texto);
DZ_NFE_CODIGOS(DZ_NFE_DECLARA_LER)
#undef DZ_NFE_DECLARA_LER
// These four refuse a code outside their table with the conversion's own error.
void LerValor(TtpGuia& alvo, const QString& texto);
void LerValor(TindMultaJuros& alvo, const QString& texto);
void LerValor(TtpCompraGov& alvo, const QString& texto);
void LerValor(TindPerecimento& alvo, const QString& texto);

// A decimal as the text the field writer takes.
QVariant ValorDecimal(const Decimal& d);
// The value of a date field: null when not given.
QVariant ValorData(const QDateTime& d);

CatalogoNFe<TIde> CatalogoIde();
CatalogoNFe<TRefNF> CatalogoRefNF();
CatalogoNFe<TRefNFP> CatalogoRefNFP();
CatalogoNFe<TRefECF> CatalogoRefECF();
CatalogoNFe<TEmit> CatalogoEmit();
CatalogoNFe<TEndereco> CatalogoEnderEmit();
CatalogoNFe<TAvulsa> CatalogoAvulsa();
CatalogoNFe<TDest> CatalogoDest();
CatalogoNFe<TEndereco> CatalogoEnderDest();
CatalogoNFe<TLocal> CatalogoRetirada();
CatalogoNFe<TLocal> CatalogoEntrega();
CatalogoNFe<TProd> CatalogoProd();
CatalogoNFe<TCredPresumidoCollectionItem> CatalogoGCred();
CatalogoNFe<TDICollectionItem> CatalogoDI();
CatalogoNFe<TdetExportCollectionItem> CatalogoDetExport();
CatalogoNFe<TdetExportCollectionItem> CatalogoExportInd();
CatalogoNFe<TAdiCollectionItem> CatalogoAdi();
CatalogoNFe<TRastroCollectionItem> CatalogoRastro();
CatalogoNFe<TveicProd> CatalogoVeicProd();
CatalogoNFe<TMedCollectionItem> CatalogoMed();
CatalogoNFe<TArmaCollectionItem> CatalogoArma();
CatalogoNFe<TComb> CatalogoComb();
CatalogoNFe<TCIDE> CatalogoCIDE();
CatalogoNFe<Tencerrante> CatalogoEncerrante();
CatalogoNFe<TorigCombCollectionItem> CatalogoOrigComb();
CatalogoNFe<TICMS> CatalogoICMS();
CatalogoNFe<TIPI> CatalogoIPI();
CatalogoNFe<TII> CatalogoII();
CatalogoNFe<TPIS> CatalogoPIS();
CatalogoNFe<TPISST> CatalogoPISST();
CatalogoNFe<TCOFINS> CatalogoCOFINS();
CatalogoNFe<TCOFINSST> CatalogoCOFINSST();
CatalogoNFe<TISSQN> CatalogoISSQN();
CatalogoNFe<TICMSUFDest> CatalogoICMSUFDest();
CatalogoNFe<TICMSTot> CatalogoICMSTot();
CatalogoNFe<TISSQNtot> CatalogoISSQNtot();
CatalogoNFe<TretTrib> CatalogoRetTrib();
CatalogoNFe<TTransporta> CatalogoTransporta();
CatalogoNFe<TretTransp> CatalogoRetTransp();
CatalogoNFe<TveicTransp> CatalogoVeicTransp();
CatalogoNFe<TReboqueCollectionItem> CatalogoReboque();
CatalogoNFe<TVolCollectionItem> CatalogoVol();
CatalogoNFe<TFat> CatalogoFat();
CatalogoNFe<TDupCollectionItem> CatalogoDup();
CatalogoNFe<TpagCollectionItem> CatalogoDetPag();
CatalogoNFe<TpagCollectionItem> CatalogoCard();
CatalogoNFe<TInfAdic> CatalogoInfAdic();
CatalogoNFe<TprocRefCollectionItem> CatalogoProcRef();
CatalogoNFe<TExporta> CatalogoExporta();
CatalogoNFe<TCompra> CatalogoCompra();
CatalogoNFe<Tcana> CatalogoCana();
CatalogoNFe<TDeducCollectionItem> CatalogoDeduc();
CatalogoNFe<TinfRespTec> CatalogoInfRespTec();
CatalogoNFe<TinfIntermed> CatalogoInfIntermed();
// The tax-reform groups, which only the INI text carries.
CatalogoNFe<TIBSCBSSel> CatalogoIBSCBSSel();
CatalogoNFe<Tseletivo> CatalogoSeletivo();
CatalogoNFe<TgImpSel> CatalogoGImpSel();
CatalogoNFe<TgIBSCBS> CatalogoGIBSCBS();
CatalogoNFe<TgIBSUF> CatalogoGIBSUF();
CatalogoNFe<TgIBSMun> CatalogoGIBSMun();
CatalogoNFe<TgCBS> CatalogoGCBS();
CatalogoNFe<TgIBSCBSCredPres> CatalogoGCredPres();
CatalogoNFe<TgIBSCBSMono> CatalogoGIBSCBSMono();
CatalogoNFe<TIBSCBSSelTot> CatalogoIBSCBSSelTot();
CatalogoNFe<TgSel> CatalogoGSel();
CatalogoNFe<TgIBS> CatalogoGIBSTot();
CatalogoNFe<TgIBSUFTot> CatalogoGIBSUFTot();
CatalogoNFe<TgIBSMunTot> CatalogoGIBSMunTot();
CatalogoNFe<TgCBSTot> CatalogoGCBSTot();
CatalogoNFe<TgMono> CatalogoGMono();
