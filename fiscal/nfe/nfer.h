// The NF-e and NFC-e XML reader: fills a document model from the XML of the national layout
// (2.00 to 4.00), the bare NFe or the processed nfeProc with its protocol, walking the same
// field catalogues the XML writer walks. The text comes from outside (suppliers' invoices):
// it is parsed once with no network, no DTD and no entity expansion, within size and depth
// limits, and a malformed text is refused with a message instead of being half read.
#pragma once

#include "fiscal/dfe/leitor.h"
#include "fiscal/nfe/nfeclasses.h"

// Larger texts are refused before parsing: a processed invoice of 990 items is far below.
inline constexpr qsizetype kMaxTamanhoXmlNFe = 16 * 1024 * 1024;
// Elements nested deeper than this are refused: the layout, signature and protocol use 10.
inline constexpr int kMaxProfundidadeXmlNFe = 64;

class TNFeR {
public:
    explicit TNFeR(TNFe& nfe);

    // Reads Leitor.Arquivo into NFe; true when read. Throws EVIRuException with the reason for
    // a text that is not a readable NF-e (malformed, too large or deep, a DTD, an infNFe
    // without Id or versao) or holds a value that does not convert. Groups the text lacks
    // keep the model's values; lists the text carries replace the model's.
    bool LerXml();

    TLeitor Leitor;  // holds the text in Arquivo
    TNFe& NFe;
};
