// The document-number validator of the fiscal code: CNPJ, CPF, state registration (each
// state's own rule), GTIN. Each check returns an empty text for a valid document and the
// reason otherwise. Marks (dots, dashes, slashes, blanks) are ignored; any other character
// makes the number invalid.
#pragma once

#include <QString>

QString ValidarCNPJ(const QString& documento);
QString ValidarCPF(const QString& documento);
// `uf` is the two-letter state; "ISENTO" is accepted for every state.
QString ValidarIE(const QString& inscricao, const QString& uf);
QString ValidarGTIN(const QString& gtin);        // GTIN-8, 12, 13 or 14 check digit
QString ValidarPrefixoGTIN(const QString& gtin); // the GS1 prefix of a GTIN-8/12/13/14

// The CPF test the access-key check also needs: eleven digits with their two check digits.
bool CPFDocumentoValido(const QString& documento);

// Modulo 11 with weights 2 to `pesoMaximo` repeating from the rightmost digit; a remainder
// of 0 or 1 gives 0, any other remainder r gives 11 - r.
int DigitoModulo11(QStringView digitos, int pesoMaximo = 9);
