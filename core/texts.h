// Cleaning of typed and stored text, comma lists and the small choice helpers.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

class QVariant;

QString RetiraMascara(QStringView text);       // drops . - / , space and :
QString RetiraPontos(QStringView text);        // drops every "."
QString ValorTextoSQL(QStringView text);       // "1.050,75" -> "1050.75"
QString VirgulaParaPonto(QStringView text);
QString SomenteNumeros(QStringView text);      // keeps "0" to "9" only
QString SomenteNumerosVirgula(QStringView text);
bool EhDigito(char c);
QByteArray ExtraiDigitos(QByteArrayView text); // SomenteNumeros on 8-bit text
bool EhNumerico(QStringView text);             // the empty text counts as numeric
// Drops the characters outside "!" to "~" at both ends (spaces, control characters, "€",
// "«»"), except accented letters, which are kept.
QString LimpaExtremos(QStringView text);
// Drops trailing blanks, then leading blanks and zeros, but never the last character:
// "000" gives "0".
QString RetiraZerosEsquerda(QStringView text);
// Accented letters to their base letter; anything else outside printable ASCII (line feed,
// carriage return and backspace excepted) becomes a space, one per character, so a text keeps
// its width in fixed-width files. Letters without a base letter (æ, ß, Ø, Ý...) become spaces.
QString RemoveAcentos(QStringView text);
QChar LetraSemAcento(QChar c);  // one character of RemoveAcentos
// 8-bit text of the Windows code page as a string.
QString TextoParaUTF8(QByteArrayView text);
QString RemoveCaracteresEspeciais(QStringView text);
QString RemoveEspacosDuplos(QStringView text);
// Proper case for names: "JOÃO DA SILVA E SOUZA" gives "João da Silva e Souza".
QString CapitalizaNome(QStringView text);

bool ContemVirgula(QStringView text);
int ContaVirgulas(QStringView text);
// "1, 2,3" gives "'1','2','3'" for an IN list. Items split at commas and blanks (double
// quotes keep blanks inside an item); a single quote inside an item is doubled, so an item
// can never end the literal early.
QString ListaEntreAspas(QStringView list);

QString IIfTexto(bool flag, const QString& whenTrue, const QString& whenFalse);
QString IIfIgual(QStringView x, QStringView y, const QString& whenEqual, const QString& whenDifferent);
QVariant IIfVariant(bool flag, const QVariant& whenTrue, const QVariant& whenFalse);
