// The values printed on a slip, by name, computed once per title from the title, its bank, the
// beneficiary, the payer and the payer's guarantor. Every layout reads the same names.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QHash>
#include <QString>

class TVIRuBoleto;
class TVIRuBoletoFCClass;
class TVIRuTitulo;

namespace SlipValues {

// "dd/mm/yyyy"; empty for no date (no slip prints the day before the calendar starts).
QString data(const QDate& d);
// "1.234,56".
QString valor(Currency v);
// A tax number as printed: 14 letters and digits as a CNPJ, else its digits as a CPF
// zero-filled to 11; empty stays empty.
QString documento(const QString& cnpjcpf);
// The bank code box: number with three digits, "-", the digit or "X" from 10 on.
QString codigoBanco(int numero, int digito);

// Every named value of the title at `indice`; `hoje` stands in for a missing processing date.
QHash<QString, QString> calcular(TVIRuBoleto& boleto, const TVIRuBoletoFCClass& fc, int indice, const QDate& hoje);

}  // namespace SlipValues
