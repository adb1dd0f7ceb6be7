// NF-e events: the request model (identification and a detail whose content depends on the
// type), the authority's result per event, the batch writer of envEvento, and the readers of
// a batch answer, a stored event and the situation answer. One declared table of the event
// types tells descriptions, schemas, routing area and file names to everyone.
#pragma once

#include "core/currency.h"
#include "fiscal/dfe/dfessltypes.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/fsctpevento.h"
#include "fiscal/dfe/signature.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/nfeclasses.h"
#include "fiscal/nfe/nfeconversao.h"

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <vector>

class EventoException : public VIZAdARuZudoveziv {
public:
    using VIZAdARuZudoveziv::VIZAdARuZudoveziv;
};

// Where a batch goes, by its first event.
enum class TAreaEvento { Propria, AN, SVRS, SVRSSeNFe };

// One row of the table of event types the NF-e writes.
struct TipoEventoNFe {
    TfscTpEvento tipo;
    const char* descEvento;       // short, written in descEvento
    const char* descImpressa;     // printed; null: the short one
    TSchemaNFe schema;
    TAreaEvento area;
    const char* sufixoArquivo;    // batch file name suffix; null: none
    bool nomePelaChave;           // the batch file is named by the first key, else by idLote
};

// The row of a type; null for the types the NF-e does not write.
const TipoEventoNFe* TipoEventoNFeDe(TfscTpEvento tipo);

template <class T>
class TListaEventos {
public:
    int Count() const { return int(m_itens.size()); }
    T& New() { m_itens.push_back(std::make_unique<T>()); return *m_itens.back(); }
    T& Add() { return New(); }
    T& operator[](int i) const { return *m_itens.at(std::size_t(i)); }
    T& GetItem(int i) const { return *m_itens.at(std::size_t(i)); }
    void SetItem(int i, std::unique_ptr<T> item) { m_itens.at(std::size_t(i)) = std::move(item); }
    void Clear() { m_itens.clear(); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

private:
    std::vector<std::unique_ptr<T>> m_itens;
};

struct TDestinatario {
    QString UF, CNPJCPF, idEstrangeiro, IE;
};

struct TitemPedidoCollectionItem {
    Currency qtdeItem;
    int numItem = 0;
};
struct TdetPagCollectionItem {
    TfscIndicadorPagamento indPag = TfscIndicadorPagamento::ipNenhum;
    TfscFormaPagamento tPag = TfscFormaPagamento::fpDinheiro;
    QString xPag;
    Currency vPag;
    QDateTime dPag;
    QString CNPJPag, UFPag, CNPJIF;
    TfscBandeiraCartao tBand = TfscBandeiraCartao::bcVisa;
    QString cAut, CNPJReceb, UFReceb;
};

class TDetEvento {
public:
    QString versao;
    QString descEvento;
    QString xCorrecao;
    QString xCondUso() const { return m_xCondUso; }
    // Empty: the correction letter's condition of use.
    void setxCondUso(const QString& valor);
    QString nProt;
    QString xJust;
    int cOrgaoAutor = 0;
    TfscTipoAutor tpAutor = TfscTipoAutor::taEmpresaEmitente;
    QString verAplic;
    QDateTime dhEmi;
    TfscTipoNFe tpNF = TfscTipoNFe::tnSaida;
    QString IE;
    TDestinatario dest;
    Currency vNF, vICMS, vST;
    TListaEventos<TitemPedidoCollectionItem> itemPedido;
    QString idPedidoCancelado;
    QString chNFeRef;
    QDateTime dhEntrega;
    QString nDoc;
    QString xNome;
    double latGPS = 0;
    double longGPS = 0;
    QString hashComprovante;
    QDateTime dhHashComprovante;
    QString nProtEvento;
    TListaEventos<TautXMLCollectionItem> autXML;
    TAutorizacao tpAutorizacao = TAutorizacao::taNaoInformar;
    QDateTime dhTentativaEntrega;
    int nTentativa = 0;
    TtpMotivo tpMotivo = TtpMotivo::tmNaoEncontrado;
    QString xJustMotivo;
    QString hashTentativaEntrega;
    QDateTime dhHashTentativaEntrega;
    QString UF;
    TListaEventos<TdetPagCollectionItem> detPag;

    static const QString& CondicaoDeUsoCCe();

private:
    QString m_xCondUso;
};

class TInfEvento {
public:
    QString id;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString CNPJ;
    // The stored code, else the state of the key.
    int cOrgao() const;
    void setcOrgao(int valor) { m_cOrgao = valor; }
    QString chNFe;
    QDateTime dhEvento;
    TfscTpEvento tpEvento = TfscTpEvento::teCCe;
    int nSeqEvento = 0;
    QString versaoEvento;
    TDetEvento detEvento;

    QString DescEvento() const;
    QString TipoEvento() const;
    static QString DescricaoTipoEvento(TfscTpEvento tipo);

private:
    int m_cOrgao = 0;
};

// Copies the identification and the detail's single fields; the detail's lists stay as they are.
void CopiarEvento(const TInfEvento& de, TInfEvento& para);

struct TRetchNFePendCollectionItem {
    QString ChavePend;
};

class TRetInfEvento {
public:
    QString Id;
    QString NomeArquivo;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chNFe;
    TfscTpEvento tpEvento = TfscTpEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;
    TListaEventos<TRetchNFePendCollectionItem> chNFePend;
    QString XML;
};

struct TInfEventoCollectionItem {
    TInfEvento InfEvento;
    TSignature signature;
    TRetInfEvento RetInfEvento;
    QString XML;
};
struct TRetInfEventoCollectionItem {
    TRetInfEvento RetInfEvento;
};

// The event batch and its writer.
class TEventoNFe {
public:
    qint64 idLote = 0;
    TListaEventos<TInfEventoCollectionItem> Evento;
    QString Versao = QStringLiteral("1.00");
    QString XmlEnvio;
    QStringList ListaDeAlertas;
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    QString QuebraLinha = QStringLiteral(";");
    TTimeZoneConf TimeZoneConf;

    bool GerarXml();
    QString ObterNomeArquivo(TfscTpEvento tipo) const;

    bool LerXML(const QString& arquivo);
    bool LerXMLFromString(const QString& texto);
    // INI content or the path of an INI file; the whole batch is replaced.
    bool LerFromIni(const QString& ini, bool cce = false);

private:
    QString infEvento(TInfEventoCollectionItem& item);
    QString detEvento(const TInfEvento& ev);
    QString campo(const QString& tag, const QString& valor, const QString& idAlerta = {}, int min = 0, int max = 0,
                  bool obrigatorio = true);
    QString dhUTC(const QDateTime& dh, const QString& uf) const;
};

// The component's batch of correction letters, sent through the event batch.
struct TCartaCorrecao {
    TEventoNFe CCe;
};

// Reads a batch answer (retEnvEvento) and a stored event (envEvento, evento, procEventoNFe).
class TRetEventoNFe {
public:
    qint64 idLote = 0;
    QString versao;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    int cOrgao = 0;
    QString xMotivo;
    TListaEventos<TRetInfEventoCollectionItem> retEvento;
    TInfEvento InfEvento;
    TSignature signature;
    QString XML;
    QString XmlRetorno;

    bool LerXml();
};

struct TRetEventoNFeCollectionItem {
    TRetEventoNFe RetEventoNFe;
};

struct TRetCancNFe {
    QString versao;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QDateTime dhRecbto;
    int cStat = 0;
    int cUF = 0;
    QString chNFE;
    QString verAplic;
    QString nProt;
    QString xMotivo;
};

// The authorisation protocol as the situation answer carries it.
struct TProtNFeSit {
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic, chDFe;
    QDateTime dhRecbto;
    QString nProt, digVal;
    int cStat = 0;
    QString xMotivo;
    int cMsg = 0;
    QString xMsg;
};

// Reads the situation answer (retConsSitNFe).
class TRetConsSitNFe {
public:
    QString versao;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString chNfe;
    TProtNFeSit protNFe;
    TRetCancNFe retCancNFe;
    QString nRec;
    QString XMLprotNFe;
    TListaEventos<TRetEventoNFeCollectionItem> procEventoNFe;
    QString XmlRetorno;

    bool LerXml();
};
