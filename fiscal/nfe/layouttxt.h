// The TXT layout of the NF-e (the pipe-separated form of the authorities' free issuing
// program): one layout line per register, "<marker>REGISTER|tag¨|tag¨...", in the four layout
// versions. The XML writer fills it while writing (TGerador's TXT steps); the TXT reader
// finds a field by its place in its register's line.
#pragma once

#include <QString>

// The layout of "1.10", "2.00", "3.10" or "4.00" (exact text), upper-cased, each line
// followed by a line feed and a carriage return; empty for any other version.
QString MontarLayoutTXT(const QString& versao);
