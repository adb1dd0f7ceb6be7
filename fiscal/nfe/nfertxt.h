// The NF-e TXT reader: fills a document model from a file in the TXT layout of the
// authorities' free issuing program (versions 1.10 to 4.00). Each register's fields are found
// by their place in the version's layout line and put into the model through the same field
// catalogues the XML writer and reader walk. The file comes from outside: its size is
// limited, and a field that does not convert stops the reading with a message.
#pragma once

#include "fiscal/nfe/nfeclasses.h"

#include <QStringList>

// TXT files larger than this are refused.
inline constexpr qint64 kMaxTamanhoTxtNFe = 16 * 1024 * 1024;

class TNFeRTXT {
public:
    explicit TNFeRTXT(TNFe& nfe);

    // Loads the file's lines; false when no file is at the path. Throws EVIRuException for a
    // file that cannot be read or is too large.
    bool CarregarArquivo(const QString& caminhoArquivo);
    // Reads the loaded lines into NFe; false, with the model untouched, when they are not a
    // TXT NF-e of a known version. Throws EVIRuException ("Erro ao ler o campo ...") for a
    // field that does not convert and for a register that needs an entry before it.
    bool LerTxt();

    QStringList ConteudoArquivo;
    TNFe& NFe;
};
