// The field checks the text-file writers run before they write a value. They only answer;
// the writer turns a false answer into a message and still writes the value.
#pragma once

#include "core/currency.h"

#include <QString>

bool TXTValidaUF(const QString& UF);                    // empty is invalid
bool TXTValidaCEP(const QString& CEP, const QString& UF);  // eight digits in the state's range
bool TXTValidaCNPJ(const QString& CNPJ);                // empty is valid
bool TXTValidaCPF(const QString& CPF);                  // empty is valid
bool TXTValidaIE(const QString& IE, const QString& UF);    // empty is invalid
// Models "06" and "28": "01" to "08"; model "29": the water-supply classes; any other model: true.
bool TXTValidaClasseConsumo(const QString& modelo, const QString& classe);
bool TXTValidaCodGenero(const QString& genero);         // "00" to "99"
bool TXTValidaCodMunicipio(int codigo);
// Prefixed with "0" up to `tamanho`; never cut.
QString TXTZerosEsquerda(const QString& texto, int tamanho);
QChar TXTIfThenChar(bool condicao, QChar primeiro, QChar segundo);
Currency TXTIfThenCurrency(bool condicao, Currency primeiro, Currency segundo);
