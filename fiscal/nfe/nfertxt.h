// The NF-e TXT reader: fills a document model from a file in the TXT layout of the
// authorities' free issuing program (versions 1.10 to 4.00). Each register's fields are found
// by their place in the version's layout line and put into the model through the same field
// catalogues the XML writer and reader walk. The file comes from outside: its size is
// limited, and a field that does not convert stops the reading with a message.
#pragma once

#include "fiscal/nfe/nfeclasses.h"

#include <QStringList>

// The largest TXT read by default: twice the 500 KB message the authorisation service takes.
// No NF-e the layouts allow is larger, and its TXT form is smaller than its XML.
inline constexpr qint64 kMaxTamanhoTxtNFe = 1024 * 1024;

class TNFeRTXT {
public:
    explicit TNFeRTXT(TNFe& nfe);

    // Loads the file's lines; false when no file is at the path. Throws EVIRuException for a
    // file that cannot be read or is larger than TamanhoMaximo (refused before it is read).
    bool CarregarArquivo(const QString& caminhoArquivo);
    // Reads the loaded lines into NFe; false, with the model untouched, when they are not a
    // TXT NF-e of a known version. Throws EVIRuException ("Erro ao ler o campo ...") for a
    // field that does not convert, for a register that needs an entry before it, and for
    // lines larger in all than TamanhoMaximo (the model untouched).
    bool LerTxt();

    QStringList ConteudoArquivo;
    TNFe& NFe;
    qint64 TamanhoMaximo = kMaxTamanhoTxtNFe;  // in bytes (characters for ConteudoArquivo)
};
