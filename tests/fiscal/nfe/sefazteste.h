// An NF-e component pointed at the local stand-in of the tax authorities: the company's
// certificate of the run, the stand-in's CA trusted, a service table of test addresses, and
// the saved files, schemas and secret key in a fresh folder.
#pragma once

#include "fiscal/nfe/virunfe.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class ServidorSefaz;

struct NFeDeTeste {
    NFeDeTeste();
    QTemporaryDir pasta;
    TVIRuNFe nfe;
    QStringList log;
    QDateTime agora = QDateTime::currentDateTime();
    QString pastaSalvar() const { return pasta.filePath(QStringLiteral("Docs")); }
};

// The table of test addresses: SP (NF-e and NFC-e) and MT with their own, AC redirected to
// SVRS (whose address carries the SVRS domain), all at the stand-in.
QString tabelaDeTeste(const ServidorSefaz& servidor);
