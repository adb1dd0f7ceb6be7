// The 44-digit access key of every fiscal document: built from the document's data, checked,
// taken apart and printed; and the random numeric code that goes into a new key.
#pragma once

#include <QDate>
#include <QString>

// `codigoNumerico` -1 or 0 draws a code, below -1 writes zeros; `digitoExtra` -1 means none
// (with one, positions 36-43 hold that digit and a 7-digit code).
QString MontarChaveAcesso(int codigoUF, const QString& documento, int serie, QDate emissao,
                          qint64 numero, int tipoEmissao, qint64 codigoNumerico, int modelo,
                          int digitoExtra = -1);

// A code of `digitos` (7 or 8) digits that CodigoNumericoValido accepts.
qint64 SortearCodigoNumerico(qint64 numeroDocumento, int digitos = 8);
// False for the document number itself, the codes of one repeated digit and the ascending
// sequences the authorities forbid; lengths other than 7 and 8 are refused.
bool CodigoNumericoValido(qint64 codigo, qint64 numeroDocumento, int digitos = 8);

QString ModeloDaChave(const QString& chave);
int CodigoUFDaChave(const QString& chave);
qint64 SerieDaChave(const QString& chave);        // model 59: the SAT equipment number
int TipoEmissaoDaChave(const QString& chave);     // 0 for model 59
qint64 CodigoNumericoDaChave(const QString& chave); // throws EVIRuException for a non-numeric model
int DigitoDaChave(const QString& chave);
QString CNPJCPFDaChave(const QString& chave);     // 14 digits, or 11 for a CPF issuer

// Digits only must make 44, with the right check digit, state, year-month and issuer document.
bool ChaveDFeValida(const QString& chave);
bool ChaveAcessoValida(const QString& chave);     // the same rules

QString ChaveAcessoFormatada(const QString& chave);       // groups of four digits
QString NumeroDocumentoFormatado(const QString& numero);  // 000.005.678
QString FormataNumeroNFSe(const QString& numero);         // 2024.00000000123
