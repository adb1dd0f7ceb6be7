// The document-with-protocol file (nfeProc, cteProc, mdfeProc): the signed document wrapped
// with the authority's authorisation protocol, taken from a saved receipt-query answer, a
// saved situation-query answer or the protocol fields the program already knows.
#pragma once

#include "fiscal/dfe/viruxmlbase.h"

#include <QDateTime>
#include <QString>

class TProcDFe {
public:
    // For example "4.00", xmlns="http://www.portalfiscal.inf.br/nfe", "nfeProc", "NFe".
    TProcDFe(const QString& versao, const QString& nameSpace, const QString& tagGrupo, const QString& tagDFe);
    void Assign(const TProcDFe& outro);  // every public field; version, namespace and tags stay
    // The wrapped file's text, empty when it cannot be built. A missing file and a document
    // without key throw EVIRuException.
    QString GerarXML();

    QString PathDFe;
    QString PathRetConsReciDFe;
    QString PathRetConsSitDFe;
    QString Id;
    TVIRuTipoAmbiente tpAmb = TVIRuTipoAmbiente::taProducao;
    QString verAplic;
    QString chDFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    int cMsg = 0;
    QString xMsg;
    QString XML_DFe;
    QString XML_prot;

private:
    QString protocoloDaResposta(const QString& arquivo);
    QString protocoloDaSituacao(const QString& arquivo) const;
    QString protocoloDosCampos() const;

    QString m_versao;
    QString m_nameSpace;
    QString m_tagGrupo;
    QString m_tagDFe;
};
