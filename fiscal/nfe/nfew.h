// The NF-e and NFC-e XML writer: builds the access key into the model, writes every group of
// the document in the layout's order through TGerador, the NFC-e supplementary data, the
// signature template when asked, and the nfeProc envelope when the model holds a protocol.
// A broken field rule never stops a run: it becomes an alert line, and the run's result is
// true only without alerts. With GerarTXTSimultaneamente the same run fills the TXT layout.
#pragma once

#include "fiscal/nfe/nfecatalogo.h"

#include <QString>

// A field's own overrides where one group writes it differently from its catalogue row.
struct TNFeWAjuste {
    int ocorrencia = -1;
    const char* id = nullptr;
    TfscTipoCampo tipo = TfscTipoCampo::tcStrOrig;  // tcStrOrig: keep the row's type
    int min = 0;
    int max = 0;
    const char* descricao = nullptr;
};

class TNFeW {
public:
    struct TGeradorOpcoes {
        const bool GerarTagIPIparaNaoTributado = true;
        bool GerarTXTSimultaneamente = false;
        bool NormatizarMunicipios = false;
        TfscTagAssinatura GerarTagAssinatura = TfscTagAssinatura::taSomenteSeAssinada;
        QString PathArquivoMunicipios;
        const bool ValidarInscricoes = false;
        const bool ValidarListaServicos = false;
        bool CamposFatObrigatorios = true;
        TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
        TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
    };

    explicit TNFeW(TNFe& nfe);

    // One run; true when no alert was raised.
    bool GerarXml();
    // The access key followed by "-nfe.xml".
    QString ObterNomeArquivo() const;

    TGerador Gerador;
    TNFe& NFe;
    TGeradorOpcoes Opcoes;
    int IdCSRT = 0;
    QString CSRT;
    // Carried only: a run takes version, model, environment and emission from the document.
    TfscVersaoDF VersaoDF = TfscVersaoDF::ve400;
    TfscModeloDF ModeloDF = TfscModeloDF::moNFe;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taProducao;
    TfscTipoEmissao tpEmis = TfscTipoEmissao::teNormal;

private:
    using Ajuste = TNFeWAjuste;

    template <class G>
    void campo(const CampoNFe<G>& c, const G& g, const Ajuste& a = {});
    template <class G>
    void campo(CatalogoNFe<G> catalogo, const char* tag, const G& g, const Ajuste& a = {});
    template <class G, class F>
    void escrever(CatalogoNFe<G> catalogo, const G& g, F&& subgrupo);
    template <class G>
    void escrever(CatalogoNFe<G> catalogo, const G& g);
    void alertaLimite(const char* id, const char* tag, const char* descricao, int maximo);
    void omitirRegistroTXT(const char* registro);

    void GerarInfNFe();
    void GerarIde();
    void GerarNFref();
    void GerarEmit();
    void GerarAvulsa();
    void GerarDest();
    void GerarRetirada();
    void GerarEntrega();
    void GerarAutXML();
    void GerarDet();
    void GerarDetProd(int i);
    void GerarComb(const TComb& comb);
    void GerarImposto(int i);
    void GerarICMS(int i);
    void GerarIPI(int i);
    void GerarII(int i);
    void GerarPIS(int i);
    void GerarPISST(int i);
    void GerarCOFINS(int i);
    void GerarCOFINSST(int i);
    void GerarISSQN(int i);
    void GerarICMSUFDest(int i);
    void GerarImpostoDevol(int i);
    void GerarObsItem(int i);
    void GerarTotal();
    void GerarTransp();
    void GerarCobr();
    void GerarPag();
    void GerarInfIntermed();
    void GerarInfAdic();
    void GerarExporta();
    void GerarCompra();
    void GerarCana();
    void GerarInfRespTec();
    void GerarAgropecuario();
    // Code, name and UF of a municipality as written: abroad for a foreign country.
    template <class L>
    L AjustarMunicipioUF(const L& local) const;

    ContextoNFe m_ctx;
    QString m_versao;  // "4.00"
};
