// The document-distribution messages of the national environment: the request distDFeInt
// and the answer retDistDFeInt, whose documents come gzip-compressed in Base64. Delivered
// documents are third-party input: each is inflated to a fixed limit and read with the
// hardened reader.
#pragma once

#include "core/currency.h"
#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/fsctpevento.h"

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <vector>

// A delivered document larger than this once inflated is refused.
inline constexpr qsizetype kMaxDocumentoDistribuido = 10 * 1024 * 1024;

struct TresDFe {
    QString chDFe, CNPJCPF, xNome, IE;
    QDateTime dhEmi;
    TfscTipoNFe tpNF = TfscTipoNFe::tnSaida;
    Currency vNF;
    QString digVal;
    QDateTime dhRecbto;
    QString nProt;
    TSituacaoDFe cSitDFe = TSituacaoDFe::snAutorizado;
};

struct TresEvento {
    int cOrgao = 0;
    QString CNPJCPF, chDFe;
    QDateTime dhEvento;
    TfscTpEvento tpEvento = TfscTpEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString xEvento;
    QDateTime dhRecbto;
    QString nProt;
};

struct TprocEvento_DetEvento {
    QString versao, descEvento, nProt, xJust, xCorrecao;
    int tpAutor = 0;
    QString verAplic;
};

struct TprocEvento_RetInfEvento {
    QString Id;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo, chDFe;
    TfscTpEvento tpEvento = TfscTpEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest, emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;
};

struct TprocEvento {
    QString Id;
    int cOrgao = 0;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString CNPJ, chDFe;
    QDateTime dhEvento;
    TfscTpEvento tpEvento = TfscTpEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString verEvento;
    TprocEvento_DetEvento detEvento;
    TprocEvento_RetInfEvento RetinfEvento;
};

struct TdocZipCollectionItem {
    QString NSU;
    TSchemaDFe schema = TSchemaDFe::schresNFe;
    QString InfZip;
    TresDFe resDFe;
    TresEvento resEvento;
    TprocEvento procEvento;
    QString XML;
    QString NomeArq;
};

class TDistDFeInt {
public:
    TDistDFeInt(const QString& versao, const QString& nameSpace, const QString& tagGrupoMsg, const QString& tagConsChDFe,
                const QString& tagChDFe, bool gerarcUFAutor);

    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString Chave;
    QStringList ListaDeAlertas;
    QString XML;

    bool GerarXML();
    QString ObterNomeArquivo() const;

private:
    QString m_versao, m_nameSpace, m_tagGrupoMsg, m_tagConsChDFe, m_tagChDFe;
    bool m_gerarcUFAutor;
};

class TRetDistDFeInt {
public:
    explicit TRetDistDFeInt(const QString& tpDFe);

    QString Arquivo;   // the answer text to read
    QString versao;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QDateTime dhResp;
    QString ultNSU, maxNSU;
    std::vector<std::unique_ptr<TdocZipCollectionItem>> docZip;
    QByteArray XML;

    // False without a retDistDFeInt; a document that does not inflate, is too large or is
    // not XML raises, and the documents read before it stay.
    bool LerXml();

    // Base64 then gzip (or zlib), to the limit; raises with a message otherwise.
    static QByteArray Descompactar(const QString& base64);

private:
    QString m_tpDFe;
};
