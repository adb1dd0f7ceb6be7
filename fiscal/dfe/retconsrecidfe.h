// The answer to the receipt query: the batch's status and, when processed, one protocol per
// document.
#pragma once

#include "fiscal/dfe/dfecomum.h"
#include "fiscal/dfe/leitor.h"

struct TProtDFeCollectionItem {
    QString Id;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taProducao;
    QString verAplic;
    QString chDFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString XMLprotDFe;  // the protocol group as received
    int cMSg = 0;
    QString xMsg;
};

using TProtDFeCollection = TColecaoDFe<TProtDFeCollectionItem>;

class TRetConsReciDFe {
public:
    explicit TRetConsReciDFe(const QString& tagGrupoMsg) : tagGrupoMsg(tagGrupoMsg) {}
    // Reads Leitor.Arquivo; false when the answer group is missing or unreadable.
    // Protocols are read only for status 104 and appended to ProtDFe.
    bool LerXML();

    TLeitor Leitor;
    QString versao;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taProducao;
    QString verAplic;
    QString nRec;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int cMsg = 0;
    QString xMsg;
    TProtDFeCollection ProtDFe;
    QString tagGrupoMsg;
};
