// Checks of the codes the fiscal writers put into documents: states, year-month, municipality,
// country, service item, referenced paper invoice, export and drawback numbers, RECOPI, NVE,
// SUFRAMA, and the document numbers through the document validator. None of them throws.
#pragma once

#include <QDate>
#include <QString>

bool CodigoUFValido(int codigo);             // the 27 states and 90, 91
bool SiglaUFValida(const QString& sigla);    // the 27 states and "EX", in capitals
QString SiglaUFDoCodigo(int codigo);         // 90 and 91 give "DF"
bool AAMMValido(const QString& texto);       // four digits, month 01 to 12
bool CodigoMunicipioValido(int codigo);
// 1: in the country table; 0: not in it but its check digit is right; -1: neither.
int CodigoPaisValido(int codigo);
bool ItemListaServicosValido(int item);      // 101 for item 1.01
bool ModeloRefNFValido(int modelo, double versao);
// The export registration's year must lie within a year of `hoje`'s.
bool NumeroREValido(const QString& numero, QDate hoje = QDate::currentDate());
bool NumeroDrawbackValido(const QString& numero, QDate hoje = QDate::currentDate());
bool NumeroRECOPIValido(const QString& numero);
bool NVEValido(const QString& codigo);
bool SUFRAMAValida(const QString& inscricao);

// Through the document validator, which ignores marks (dots, dashes, slashes, blanks) in
// the number; core's CNPJValido and CPFValido of bare digits take a QStringView.
bool CNPJValido(const QString& documento);
bool CPFValido(const QString& documento);
bool CNPJouCPFValido(const QString& documento);  // more than 11 digits: a CNPJ
bool IEValida(const QString& inscricao, const QString& uf);
bool GTINValido(const QString& gtin);
bool PrefixoGTINValido(const QString& gtin);
