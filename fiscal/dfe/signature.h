// The XML-DSig data of a signed fiscal document, and the text template of its signature
// block written through the element writer.
#pragma once

#include "fiscal/dfe/gerador.h"

#include <QString>

class TSignature {
public:
    void Clear();
    void Assign(const TSignature& outra);
    // Writes the block into Gerador.ArquivoFormatoXML; true when the writer has no alerts.
    // A value longer than 999 characters draws an alert, and the block is written all the same.
    bool GerarXML();

    TGerador Gerador;
    QString URI;             // "#" and the Id of the signed element
    QString DigestValue;     // Base64
    QString SignatureValue;  // Base64
    QString X509Certificate; // the signer's certificate, Base64 of its DER
};
