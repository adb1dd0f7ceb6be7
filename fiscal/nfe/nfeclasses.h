// One NF-e (model 55) or NFC-e (model 65) in memory, group by group as the national layout
// has it, tax-reform groups included. Values only: the writers and readers hold every rule.
// Every group is a value owned by its parent, so copying a document (or `Assign`) is deep.
#pragma once

#include "fiscal/dfe/fsccst.h"
#include "fiscal/dfe/signature.h"
#include "fiscal/nfe/colecao.h"
#include "fiscal/nfe/nfeconversao.h"
#include "fiscal/nfe/procnfe.h"

#include "core/currency.h"
#include "core/decimal.h"

#include <QDateTime>
#include <QString>

// Gives a group the model's Assign: a deep copy of another of its kind.
template <typename T>
struct TAtribuivel {
    void Assign(const T& outro) { static_cast<T&>(*this) = outro; }
};

// ---- root and header ----

struct TinfNFe : TAtribuivel<TinfNFe> {
    QString ID;         // "NFe" and the access key
    double Versao = 0;  // layout version, 4.00
};

struct TRefNF : TAtribuivel<TRefNF> {
    int cUF = 0;
    QString AAMM;
    QString CNPJ;
    int modelo = 0;
    int serie = 0;
    int nNF = 0;
};

struct TRefNFP : TAtribuivel<TRefNFP> {
    int cUF = 0;
    QString AAMM;
    QString CNPJCPF;
    QString IE;
    QString modelo;
    int serie = 0;
    int nNF = 0;
};

struct TRefECF : TAtribuivel<TRefECF> {
    TfscECFModRef modelo = TfscECFModRef::ECFModRefVazio;
    QString nECF;
    QString nCOO;
};

struct TNFrefCollectionItem : TAtribuivel<TNFrefCollectionItem> {
    QString refNFe;
    QString refNFeSig;
    QString refCTe;
    TRefNF RefNF;
    TRefECF RefECF;
    TRefNFP RefNFP;
};
using TNFrefCollection = TColecao<TNFrefCollectionItem>;

struct TgCompraGov : TAtribuivel<TgCompraGov> {
    TtpCompraGov tpCompraGov = TtpCompraGov::tcgUniao;
    Decimal pRedutor;
};

struct TIde : TAtribuivel<TIde> {
    int cUF = 0;
    int cNF = 0;
    QString natOp;
    TfscIndicadorPagamento indPag = TfscIndicadorPagamento::ipVista;
    int modelo = 0;
    int serie = 0;
    int nNF = 0;
    QDateTime dEmi;
    QDateTime dSaiEnt;
    QDateTime hSaiEnt;
    TfscTipoNFe tpNF = TfscTipoNFe::tnEntrada;
    TfscDestinoOperacao idDest = TfscDestinoOperacao::doInterna;
    int cMunFG = 0;
    TNFrefCollection NFref;
    TfscTipoImpressao tpImp = TfscTipoImpressao::tiSemGeracao;
    TfscTipoEmissao tpEmis = TfscTipoEmissao::teNormal;
    int cDV = 0;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taProducao;
    TfscFinalidadeNFe finNFe = TfscFinalidadeNFe::fnNormal;
    TfscConsumidorFinal indFinal = TfscConsumidorFinal::cfNao;
    TfscPresencaComprador indPres = TfscPresencaComprador::pcNao;
    TindIntermed indIntermed = TindIntermed::iiSemOperacao;
    TfscProcessoEmissao procEmi = TfscProcessoEmissao::peAplicativoContribuinte;
    QString verProc;
    QDateTime dhCont;
    QString xJust;
    int cMunFGIBS = 0;
    TindMultaJuros indMultaJuros = TindMultaJuros::timjNenhum;
    TgCompraGov gCompraGov;
    QString tipoNotaCredito;
};

// enderEmit and enderDest.
struct TEndereco : TAtribuivel<TEndereco> {
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 1058;
    QString xPais = QStringLiteral("BRASIL");
    QString fone;
};
using TenderEmit = TEndereco;
using TEnderDest = TEndereco;

struct TEmit : TAtribuivel<TEmit> {
    QString CNPJCPF;
    QString xNome;
    QString xFant;
    TenderEmit EnderEmit;
    QString IE;
    QString IEST;
    QString IM;
    QString CNAE;
    TfscCRT CRT = TfscCRT::crtRegimeNormal;
};

struct TAvulsa : TAtribuivel<TAvulsa> {
    QString CNPJ;
    QString xOrgao;
    QString matr;
    QString xAgente;
    QString fone;
    QString UF;
    QString nDAR;
    QDateTime dEmi;
    Currency vDAR;
    QString repEmi;
    QDateTime dPag;
};

struct TDest : TAtribuivel<TDest> {
    QString CNPJCPF;
    QString idEstrangeiro;
    QString xNome;
    TEnderDest EnderDest;
    TfscindIEDest indIEDest = TfscindIEDest::inContribuinte;
    QString IE;
    QString ISUF;
    QString IM;
    QString Email;
};

// retirada and entrega: a place with its own party.
struct TLocal : TAtribuivel<TLocal> {
    QString CNPJCPF;
    QString xNome;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    QString fone;
    QString Email;
    QString IE;
};
using TRetirada = TLocal;
using TEntrega = TLocal;

struct TautXMLCollectionItem : TAtribuivel<TautXMLCollectionItem> {
    QString CNPJCPF;
};
using TautXMLCollection = TColecao<TautXMLCollectionItem>;

// ---- items and product groups ----

struct TNVECollectionItem { QString NVE; };
using TNVECollection = TColecao<TNVECollectionItem>;

struct TAdiCollectionItem {
    int nAdicao = 0;
    int nSeqAdi = 0;
    QString cFabricante;
    Currency vDescDI;
    QString nDraw;
};
using TAdiCollection = TColecao<TAdiCollectionItem>;

struct TDICollectionItem {
    QString nDi;
    QDateTime dDi;
    QString xLocDesemb;
    QString UFDesemb;
    QDateTime dDesemb;
    TfscTipoViaTransp tpViaTransp = TfscTipoViaTransp::tvMaritima;
    Currency vAFRMM;
    TfscTipoIntermedio tpIntermedio = TfscTipoIntermedio::tiContaPropria;
    QString CNPJ;
    QString UFTerceiro;
    QString cExportador;
    TAdiCollection adi;
};
using TDICollection = TColecao<TDICollectionItem>;

struct TdetExportCollectionItem {
    QString nDraw;
    QString nRE;
    QString chNFe;
    Currency qExport;
};
using TdetExportCollection = TColecao<TdetExportCollectionItem>;

struct TRastroCollectionItem {
    QString nLote;
    Currency qLote;
    QDateTime dFab;
    QDateTime dVal;
    QString cAgreg;
};
using TRastroCollection = TColecao<TRastroCollectionItem>;

struct TMedCollectionItem {
    QString cProdANVISA;
    QString xMotivoIsencao;
    QString nLote;
    Currency qLote;
    QDateTime dFab;
    QDateTime dVal;
    Currency vPMC;
};
using TMedCollection = TColecao<TMedCollectionItem>;

struct TArmaCollectionItem {
    TfscTipoArma tpArma = TfscTipoArma::taUsoPermitido;
    QString nSerie;
    QString nCano;
    QString descr;
};
using TArmaCollection = TColecao<TArmaCollectionItem>;

struct TCredPresumidoCollectionItem {
    QString cCredPresumido;
    Decimal pCredPresumido;
    Decimal vCredPresumido;
};
using TCredPresumidoCollection = TColecao<TCredPresumidoCollectionItem>;

struct TveicProd : TAtribuivel<TveicProd> {
    TfscTipoOperacao tpOP = TfscTipoOperacao::toVendaConcessionaria;
    QString chassi;
    QString cCor;
    QString xCor;
    QString pot;
    QString Cilin;
    QString pesoL;
    QString pesoB;
    QString nSerie;
    QString tpComb;
    QString nMotor;
    QString CMT;
    QString dist;
    int anoMod = 0;
    int anoFab = 0;
    QString tpPint;
    int tpVeic = 0;
    int espVeic = 0;
    QString VIN;
    TfscCondicaoVeiculo condVeic = TfscCondicaoVeiculo::cvAcabado;
    QString cMod;
    QString cCorDENATRAN;
    int lota = 0;
    int tpRest = 0;

    // The printed text of the fuel type: "02 - GASOLINA" for "2" or "02".
    QString CombDescricao() const;
};

struct TCIDE { Currency qBCProd, vAliqProd, vCIDE; };
struct TICMSComb { Currency vBCICMS, vICMS, vBCICMSST, vICMSST; };
struct TICMSInter { Currency vBCICMSSTDest, vICMSSTDest; };
struct TICMSCons { Currency vBCICMSSTCons, vICMSSTCons; QString UFcons; };
struct Tencerrante { int nBico = 0, nBomba = 0, nTanque = 0; Currency vEncIni, vEncFin; };
struct TorigCombCollectionItem {
    TindImport indImport = TindImport::iiNacional;
    int cUFOrig = 0;
    Currency pOrig;
};
using TorigCombCollection = TColecao<TorigCombCollectionItem>;

struct TComb : TAtribuivel<TComb> {
    int cProdANP = 0;
    Currency pMixGN;
    QString descANP;
    Currency pGLP;
    Currency pGNn;
    Currency pGNi;
    Currency vPart;
    QString CODIF;
    Currency qTemp;
    QString UFcons;
    TCIDE CIDE;
    TICMSComb ICMS;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
    Currency pBio;
    TorigCombCollection origComb;
};

struct TProd : TAtribuivel<TProd> {
    QString cProd;
    int nItem = 0;
    QString cEAN;
    QString cBarra;
    QString xProd;
    QString NCM;
    TNVECollection NVE;
    QString EXTIPI;
    QString CFOP;
    QString uCom;
    Currency qCom;
    Decimal vUnCom;       // up to 10 places
    Currency vProd;
    QString cEANTrib;
    QString cBarraTrib;
    QString uTrib;
    Currency qTrib;
    Decimal vUnTrib;
    Currency vFrete;
    Currency vSeg;
    Currency vDesc;
    Currency vOutro;
    TfscIndicadorTotal IndTot = TfscIndicadorTotal::itSomaTotalNFe;
    TDICollection DI;
    QString xPed;
    QString nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    TveicProd veicProd;
    TMedCollection med;
    TArmaCollection arma;
    TComb comb;
    QString nRECOPI;
    QString nFCI;
    QString CEST;
    TfscIndEscala indEscala = TfscIndEscala::ieNenhum;
    QString CNPJFab;
    QString cBenef;
    TCredPresumidoCollection CredPresumido;
};

// ---- item taxes ----

struct TICMS : TAtribuivel<TICMS> {
    TfscOrigemMercadoria orig = TfscOrigemMercadoria::oeNacional;
    TfscCSTIcms CST = TfscCSTIcms::cst00;
    TfscCSOSNIcms CSOSN = TfscCSOSNIcms::csosnVazio;
    TfscDeterminacaoBaseIcms modBC = TfscDeterminacaoBaseIcms::dbiMargemValorAgregado;
    Currency pRedBC, vBC, pICMS, vICMS;
    TfscDeterminacaoBaseIcmsST modBCST = TfscDeterminacaoBaseIcmsST::dbisPrecoTabelado;
    Currency pMVAST, pRedBCST, vBCST, pICMSST, vICMSST;
    QString UFST;
    Currency pBCOp, vBCSTRet, vICMSSTRet;
    TfscMotivoDesoneracaoICMS motDesICMS = TfscMotivoDesoneracaoICMS::mdiTaxi;
    Currency pCredSN, vCredICMSSN, vBCSTDest, vICMSSTDest, vICMSDeson, vICMSOp, pDif, vICMSDif;
    Currency vBCFCP, pFCP, vFCP, vBCFCPST, pFCPST, vFCPST, vBCFCPSTRet, pFCPSTRet, vFCPSTRet;
    Currency pST, pRedBCEfet, vBCEfet, pICMSEfet, vICMSEfet, vICMSSubstituto, vICMSSTDeson;
    TfscMotivoDesoneracaoICMS motDesICMSST = TfscMotivoDesoneracaoICMS::mdiTaxi;
    Currency pFCPDif, vFCPDif, vFCPEfet;
    Currency adRemICMS, vICMSMono, qBCMono, adRemICMSReten, vICMSMonoReten, qBCMonoReten, pRedAdRem;
    TmotRedAdRem motRedAdRem = TmotRedAdRem::motTranspColetivo;
    Currency vICMSMonoOp, vICMSMonoDif, adRemICMSRet, vICMSMonoRet, qBCMonoRet;
    TIndicadorEx indDeduzDeson = TIndicadorEx::tieNenhum;
    QString cBenefRBC;
};

struct TIPI : TAtribuivel<TIPI> {
    QString clEnq;
    QString CNPJProd;
    QString cSelo;
    int qSelo = 0;
    QString cEnq;
    TfscCstIpi CST = TfscCstIpi::ipi00;
    Currency vBC, qUnid, vUnid, pIPI, vIPI;
};

struct TII : TAtribuivel<TII> { Currency vBc, vDespAdu, vII, vIOF; };

struct TPIS : TAtribuivel<TPIS> {
    TfscCstPis CST = TfscCstPis::pis01;
    Currency vBC, pPIS, vPIS, qBCProd, vAliqProd;
};

struct TPISST : TAtribuivel<TPISST> {
    Currency vBc, pPis, qBCProd, vAliqProd, vPIS;
    TIndSomaPISST indSomaPISST = TIndSomaPISST::ispNenhum;
};

struct TCOFINS : TAtribuivel<TCOFINS> {
    TfscCstCofins CST = TfscCstCofins::cof01;
    Currency vBC, pCOFINS, vCOFINS, vBCProd, vAliqProd, qBCProd;
};

struct TCOFINSST : TAtribuivel<TCOFINSST> {
    Currency vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS;
    TIndSomaCOFINSST indSomaCOFINSST = TIndSomaCOFINSST::iscNenhum;
};

struct TISSQN : TAtribuivel<TISSQN> {
    Currency vBC, vAliq, vISSQN;
    int cMunFG = 0;
    QString cListServ;
    TfscISSQNcSitTrib cSitTrib = TfscISSQNcSitTrib::ISSQNcSitTribVazio;
    Currency vDeducao, vOutro, vDescIncond, vDescCond;
    TfscindISSRet indISSRet = TfscindISSRet::iirSim;
    Currency vISSRet;
    TfscindISS indISS = TfscindISS::iiExigivel;
    QString cServico;
    int cMun = 0;
    int cPais = 0;
    QString nProcesso;
    TfscindIncentivo indIncentivo = TfscindIncentivo::iiSim;
};

struct TICMSUFDest : TAtribuivel<TICMSUFDest> {
    Currency vBCUFDest, vBCFCPUFDest, pFCPUFDest, pICMSUFDest, pICMSInter, pICMSInterPart,
        vFCPUFDest, vICMSUFDest, vICMSUFRemet;
};

// Tax-reform groups: exact decimals (rates and amounts), integer codes.
struct TgImpSel { Decimal vBCImpSel, pImpSel, pImpSelEspec; QString uTrib; Decimal qTrib, vImpSel; };
struct Tseletivo { int CST = 0; int cClassTrib = 0; TgImpSel gImpSel; };
struct TgIBSCBSCredPres { int cCredPres = 0; Decimal pCredPres, vCredPres, vCredPresCondSus; };
struct TgDif { Decimal pDif, vDif; };
struct TgDevTrib { Decimal vDevTrib; };
struct TgRed { Decimal pRedAliq, pAliqEfet; };
struct TgDeson { int CST = 0; int cClassTrib = 0; Decimal vBC, pAliq, vDeson; };
struct TgIBSUF { Decimal pIBSUF, vTribOp; TgDif gDif; TgDevTrib gDevTrib; TgRed gRed; TgDeson gDeson; Decimal vIBSUF; };
struct TgIBSMun { Decimal pIBSMun, vTribOp; TgDif gDif; TgDevTrib gDevTrib; TgRed gRed; TgDeson gDeson; Decimal vIBSMun; };
struct TgCBS {
    Decimal pCBS, vTribOp;
    TgIBSCBSCredPres gCBSCredPres;
    TgDif gDif;
    TgDevTrib gDevTrib;
    TgRed gRed;
    TgDeson gDeson;
    Decimal vCBS;
};
struct TgIBSCBS { Decimal vBC; TgIBSUF gIBSUF; TgIBSMun gIBSMun; TgIBSCBSCredPres gIBSCredPres; TgCBS gCBS; };
struct TgIBSCBSMono {
    Decimal qBCMono, adRemIBS, adRemCBS, vIBSMono, vCBSMono, qBCMonoReten, adRemIBSReten, vIBSMonoReten,
        pCredPresIBS, vCredPresIBS, pCredPresCBS, vCredPresCBS, pDifIBS, vIBSMonoDif, pDifCBS, vCBSMonoDif,
        vTotIBSMono, vTotCBSMono;
};
struct TIBSCBSSel : TAtribuivel<TIBSCBSSel> {
    Tseletivo seletivo;
    int CST = 0;
    int cClassTrib = 0;
    TindPerecimento indPerecimento = TindPerecimento::tipNenhum;
    TgIBSCBS gIBSCBS;
    TgIBSCBSMono gIBSCBSMono;
};

struct TImposto : TAtribuivel<TImposto> {
    Currency vTotTrib;
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
    TIBSCBSSel IBSCBSSel;
};

struct TobsItem { QString xCampo, xTexto; };
struct TDFeReferenciado { QString chaveAcesso; int nItem = 0; };

struct TDetCollectionItem : TAtribuivel<TDetCollectionItem> {
    TProd Prod;
    TImposto Imposto;
    Currency pDevol;
    Currency vIPIDevol;
    QString infAdProd;
    TobsItem obsCont;
    TobsItem obsFisco;
    TDFeReferenciado DFeReferenciado;
};
using TDetCollection = TColecao<TDetCollectionItem>;

struct TdefensivoCollectionItem { QString nReceituario, CPFRespTec; };
using TdefensivoCollection = TColecao<TdefensivoCollectionItem>;
struct TguiaTransito { QString UFGuia; TtpGuia tpGuia = TtpGuia::tpgNenhum; QString serieGuia, nGuia; };
struct Tagropecuario : TAtribuivel<Tagropecuario> {
    TdefensivoCollection defensivo;
    TguiaTransito guiaTransito;
};

// ---- totals, transport, billing, payment and closing ----

struct TICMSTot : TAtribuivel<TICMSTot> {
    Currency vBC, vICMS, vICMSDeson, vFCPUFDest, vICMSUFDest, vICMSUFRemet, vFCP, vBCST, vST, vFCPST,
        vFCPSTRet, vProd, vFrete, vSeg, vDesc, vII, vIPI, vIPIDevol, vPIS, vCOFINS, vOutro, vNF,
        vTotTrib, vICMSMono, vICMSMonoReten, vICMSMonoRet, qBCMono, qBCMonoReten, qBCMonoRet;
};

struct TISSQNtot : TAtribuivel<TISSQNtot> {
    Currency vServ, vBC, vISS, vPIS, vCOFINS;
    QDateTime dCompet;
    Currency vDeducao, vOutro, vDescIncond, vDescCond, vISSRet;
    TfscRegTribISSQN cRegTrib = TfscRegTribISSQN::RTISSMicroempresaMunicipal;
};

struct TretTrib : TAtribuivel<TretTrib> { Currency vRetPIS, vRetCOFINS, vRetCSLL, vBCIRRF, vIRRF, vBCRetPrev, vRetPrev; };

struct TTotal : TAtribuivel<TTotal> {
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
};

struct TgSel { Decimal vBCSel, vImpSel; };
struct TgIBSUFTot { Decimal vDif, vDevTrib, vDeson, vIBSUF; };
struct TgIBSMunTot { Decimal vDif, vDevTrib, vDeson, vIBSMun, vIBSTot; };
struct TgIBS { TgIBSUFTot gIBSUFTot; TgIBSMunTot gIBSMunTot; Decimal vCresPres, vCredPresCondSus; };
struct TgCBSTot { Decimal vCresPres, vCredPresCondSus, vDif, vDevTrib, vDeson, vCBS; };
struct TgMono { Decimal vTotIBSMono, vTotCBSMono; };
struct TIBSCBSSelTot : TAtribuivel<TIBSCBSSelTot> {
    TgSel gSel;
    Decimal vBCIBSCBS;
    TgIBS gIBS;
    TgCBSTot gCBS;
    TgMono gMono;
    Decimal vTotNF;
};

struct TTransporta { QString CNPJCPF, xNome, IE, xEnder, xMun, UF; };
struct TretTransp { Currency vServ, vBCRet, pICMSRet, vICMSRet; QString CFOP; int cMunFG = 0; };
struct TveicTransp { QString placa, UF, RNTC; };
struct TReboqueCollectionItem { QString placa, UF, RNTC; };
using TReboqueCollection = TColecao<TReboqueCollectionItem>;
struct TLacresCollectionItem { QString nLacre; };
using TLacresCollection = TColecao<TLacresCollectionItem>;
struct TVolCollectionItem {
    int qVol = 0;
    QString esp;
    QString marca;
    QString nVol;
    Currency pesoL;
    Currency pesoB;
    TLacresCollection Lacres;
};
using TVolCollection = TColecao<TVolCollectionItem>;

struct TTransp : TAtribuivel<TTransp> {
    TfscModalidadeFrete modFrete = TfscModalidadeFrete::mfContaEmitente;
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection Vol;
    TReboqueCollection Reboque;
    QString vagao;
    QString balsa;
};

struct TFat { QString nFat; Currency vOrig, vDesc, vLiq; };
struct TDupCollectionItem { QString nDup; QDateTime dVenc; Currency vDup; };
using TDupCollection = TColecao<TDupCollectionItem>;
struct TCobr : TAtribuivel<TCobr> {
    TFat Fat;
    TDupCollection Dup;
};

struct TpagCollectionItem : TAtribuivel<TpagCollectionItem> {
    TfscIndicadorPagamento indPag = TfscIndicadorPagamento::ipNenhum;
    TfscFormaPagamento tPag = TfscFormaPagamento::fpDinheiro;
    QString xPag;
    Currency vPag;
    TtpIntegra tpIntegra = TtpIntegra::tiNaoInformado;
    QString CNPJ;
    TfscBandeiraCartao tBand = TfscBandeiraCartao::bcNenhum;
    QString cAut;
    QDateTime dPag;
    QString CNPJPag;
    QString UFPag;
    QString CNPJReceb;
    QString idTermPag;
};

// The payments with the change given (vTroco).
class TpagCollection : public TColecao<TpagCollectionItem> {
public:
    Currency vTroco;
};

struct TinfIntermed : TAtribuivel<TinfIntermed> { QString CNPJ, idCadIntTran; };

struct TobsContCollectionItem { QString xCampo, xTexto; };
using TobsContCollection = TColecao<TobsContCollectionItem>;
using TobsFiscoCollectionItem = TobsContCollectionItem;
using TobsFiscoCollection = TColecao<TobsFiscoCollectionItem>;
struct TprocRefCollectionItem {
    QString nProc;
    TfscIndicadorProcesso indProc = TfscIndicadorProcesso::ipSEFAZ;
    TtpAto tpAto = TtpAto::taNenhum;
};
using TprocRefCollection = TColecao<TprocRefCollectionItem>;

struct TInfAdic : TAtribuivel<TInfAdic> {
    QString infAdFisco;
    QString infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;
};

struct TExporta : TAtribuivel<TExporta> { QString UFembarq, xLocEmbarq, UFSaidaPais, xLocExporta, xLocDespacho; };
struct TCompra : TAtribuivel<TCompra> { QString xNEmp, xPed, xCont; };

struct TForDiaCollectionItem { int dia = 0; Currency qtde; };
using TForDiaCollection = TColecao<TForDiaCollectionItem>;
struct TDeducCollectionItem { QString xDed; Currency vDed; };
using TDeducCollection = TColecao<TDeducCollectionItem>;
struct Tcana : TAtribuivel<Tcana> {
    QString safra;
    QString ref;
    TForDiaCollection fordia;
    Decimal qTotMes, qTotAnt, qTotGer;
    TDeducCollection deduc;
    Currency vFor, vTotDed, vLiqFor;
};

struct TinfNFeSupl : TAtribuivel<TinfNFeSupl> { QString qrCode, urlChave; };

struct TinfRespTec : TAtribuivel<TinfRespTec> {
    QString CNPJ, xContato, email, fone;
    int idCSRT = 0;
    QString hashCSRT;
};

class TNFe : public TAtribuivel<TNFe> {
public:
    TinfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TRetirada Retirada;
    TEntrega Entrega;
    TautXMLCollection autXML;
    TDetCollection Det;
    TTotal Total;
    TTransp Transp;
    TCobr Cobr;
    TpagCollection pag;
    TinfIntermed infIntermed;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    Tcana cana;
    TinfNFeSupl infNFeSupl;
    TSignature signature;
    TProcNFe procNFe;
    TinfRespTec infRespTec;
    Tagropecuario agropecuario;
    TIBSCBSSelTot IBSCBSSelTot;
};
