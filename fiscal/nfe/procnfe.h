// The authorisation protocol of one NF-e, and the writer of the processed document nfeProc:
// the signed NFe followed by its protNFe. Built from the given texts, or from the signed file
// and a saved receipt or situation answer, or from the protocol values held here.
#pragma once

#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/gerador.h"

#include <QDateTime>
#include <QString>

class TProcNFe {
public:
    // Copies the protocol and the paths; the writer stays this object's own.
    void Assign(const TProcNFe& outro);
    // True when no alert was raised; the document is Gerador.ArquivoFormatoXML. Nothing is
    // written while an alert stands.
    bool GerarXML();

    TGerador Gerador;
    QString PathNFe;
    QString PathRetConsReciNFe;
    QString PathRetConsSitNFe;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taProducao;
    QString verAplic;
    QString chNFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString Versao;
    int cMsg = 0;
    QString xMsg;
    QString XML_NFe;
    QString XML_prot;
};

// The NF-e namespace, as the published schemas declare it.
inline constexpr char16_t kNamespaceNFe[] = u"http://www.portalfiscal.inf.br/nfe";

// A date-time as the layout writes it ("2024-05-17T14:03:09"), followed by the offset of the
// program-wide time-zone setting for the state `uf` when `comFuso`.
QString DataHoraNFe(const QDateTime& dataHora, const QString& uf, bool comFuso = true);
