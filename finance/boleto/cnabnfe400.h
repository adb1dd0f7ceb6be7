// The type 4 records of a title's NF-e that some CNAB 400 layouts append after the detail:
// three NF-e to a record (number, value, issue date, access key); a slot without one holds
// blanks and zeros.
#pragma once

#include <QStringList>

class TVIRuTitulo;

namespace Cnab {

// The records, numbered from `linhas` + 1 (the lines already in the file).
QStringList registrosNFe400(const TVIRuTitulo& titulo, int linhas);
QStringList problemasNFe400();   // gaps and overlaps of the record's table

}  // namespace Cnab
