// The small search windows built at run time over a dataset the caller has opened: natures of
// operation and revenue codes, NCM codes, and document species with their SPED equivalents. The
// user browses the grid or picks in the lookup box; the code of the current row comes back.
#pragma once

#include <QString>

class Dataset;

// Field 0 of the current row when the window closes, read as a whole number.
int PesquisaTabelaDS(Dataset& ds, const QString& titulo, int codigo);
// Field 0 of the current row as text.
QString PesquisaTabelaNCM(Dataset& ds, const QString& titulo, const QString& codigo);
QString PesquisaEspecieSPED(Dataset& ds, const QString& titulo, const QString& codigo);
