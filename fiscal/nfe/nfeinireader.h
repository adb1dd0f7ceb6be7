// The NF-e INI reader: fills a document model from the INI text that TNFeIniWriter writes,
// also accepting the older descriptive key names (Codigo for cNF, Numero for nNF...) and a
// number written with "," or "." as decimal mark. Sections the text lacks leave the model as
// it was; numbered sections are read while they exist. The text comes from outside: its
// size is limited and nothing in it reaches a path or a command.
#pragma once

#include "fiscal/nfe/nfeclasses.h"

// INI texts larger than this are refused before reading.
inline constexpr qsizetype kMaxTamanhoIniNFe = 16 * 1024 * 1024;

// The INI text of `textoOuArquivo` (the text itself, or the file it names), checked as LerIni
// checks it.
QString TextoIniNFe(const QString& textoOuArquivo);
// A number written with "," or "." as decimal mark, in the XML's form; empty when it is none.
QString NumeroIniNFe(const QString& texto);

class TNFeIniReader {
public:
    explicit TNFeIniReader(TNFe& nfe);
    // `textoOuArquivo` is the INI text itself (it holds "[", "]" and "=") or the name of an
    // INI file. True when read; throws EVIRuException for a name that is not valid, a file
    // that does not exist, a text too large, or a value that cannot be read.
    bool LerIni(const QString& textoOuArquivo);

    TNFe& NFe;
    TfscVersaoDF VersaoDF = TfscVersaoDF::ve400;  // the version when [infNFe] has none
    int Ambiente = 2;                              // tpAmb when the text has none
    int tpEmis = 1;                                // tpEmis when the text has none
};
