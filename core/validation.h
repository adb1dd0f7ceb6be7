// Check digits and the checks registers and fiscal forms run before they store a value.
// None of them throws: text that is not what a routine expects gives false, -1 or empty.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <concepts>
#include <optional>

// Modulus-11 check of a CPF: exactly 11 digits, no marks; one digit repeated is refused.
bool CPFValido(QStringView digits);
// Modulus-11 check of a CNPJ: exactly 14 digits, no marks; one digit repeated is refused.
bool CNPJValido(QStringView digits);
// Marks dropped, then 11 digits must be a CPF and 14 a CNPJ; any other count is false.
bool ValidaCPFCNPJ(QStringView text);

int DigitoEAN8(QStringView digits);      // exactly 7 digits; -1 otherwise
int DigitoEAN13(QStringView digits);     // of the first 12, which must be digits; -1 otherwise
QString DigitoGTIN14(QStringView digits);// of the first 13, which must be digits; empty otherwise

// Check digit of the first 43 digits of an access key; -1 when they are not 43 digits.
int DigitoChaveAcesso(QStringView digits43);
// An IBGE state code (35 for SP...).
bool UFCodigoValido(int code);
// A 44-digit access key (marks dropped): check digit, state code, year and month, and the
// issuer's CNPJ, or CPF for series 920 to 969.
bool ValidaChaveAcesso(QStringView text);

// At least one character before the first "@" and, after it, a "." with two characters or
// more before it.
bool ValidaEmail(QStringView text);

// True when the text is a date in the short format; else shows "DATA inválida".
bool ValidaData(QStringView text);

// What a date field takes from typed text. The dataset layer assigns `data` (nullopt clears
// the field) and, when `recusada`, puts back the normal cursor.
struct DataDigitada {
    std::optional<QDate> data;
    bool recusada = false;  // the text was not a date; "DATA inválida. Digite novamente." was shown
};
// The empty edit masks ("  /  /    " and the like) clear the field without a word.
DataDigitada ValidaDataCampo(QStringView text);

// The CFOP fitting the direction: "E" turns 5xxx/6xxx into 1xxx/2xxx, "S" the reverse, both
// with "CFOP inválido para esta operação! Sugestão-> " and the suggestion; "I" inverts silently.
// Anything else is returned unchanged.
QString ValidaCFOPOperacao(QStringView cfop, QStringView direcao);
// Whether the CFOP suits the direction ("S" or "E") and whether the partner's state is the
// store's (store 0 or unknown: the logged store). False when the store's state is unknown.
bool ValidaCFOPUF(int loja, int cfop, QStringView ufParceiro, QStringView direcao);

// True when the amounts are equal; else shows `mensagem` and returns false.
bool ConfereValores(const QString& mensagem, Currency a, Currency b);

template <typename A, typename B>
    requires(std::floating_point<A> || std::floating_point<B>)
bool ConfereValores(const QString&, A, B) = delete;  // compare Currency, never doubles
