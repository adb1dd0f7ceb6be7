// Numbers, dates and fixed-width fields as the listings, printouts and SQL texts write them.
// Brazilian settings throughout: decimal ",", thousands ".", rounding half away from zero.
// Money and quantities come as Currency; a double is refused at compile time so that no
// caller formats binary noise by accident.
#pragma once

#include "core/currency.h"
#include "core/decimal.h"

#include <QString>
#include <QStringView>
#include <concepts>

class QDate;
class QDateTime;
class QTime;

// Formats with a picture: "0" a digit always written, "#" a digit written when significant,
// "," in the integer part asks for thousands separators, "." marks the decimal point; text in
// single or double quotes and other characters before or after the digits are written as they
// stand. Up to three sections "positive;negative;zero": the negative one is written without a
// minus sign, the zero one when the value rounds to zero; an empty section falls back to the
// first. Decimals beyond the picture are rounded half away from zero, and a value that rounds
// to zero carries no minus sign. The one picture formatter of the program.
QString formatPicture(Currency value, QStringView picture, QChar decimalPoint = QLatin1Char(','),
                      QChar thousandsSeparator = QLatin1Char('.'));
QString formatPicture(const Decimal& value, QStringView picture, QChar decimalPoint = QLatin1Char(','),
                      QChar thousandsSeparator = QLatin1Char('.'));
QString formatPicture(qint64 value, QStringView picture, QChar decimalPoint = QLatin1Char(','),
                      QChar thousandsSeparator = QLatin1Char('.'));

// Date and time pictures, in Portuguese: d dd (day), ddd dddd (weekday "seg", "segunda-feira"),
// ddddd (short date), dddddd (long date), m mm (month; minutes right after h or hh), mmm mmmm
// ("mar", "março"), yy yyyy, h hh, n nn (minutes), s ss, z zzz, c (date and time), t tt
// (short and long time), quoted literals; other characters as they stand. An empty picture
// writes "dd/mm/yyyy", with " hh:nn:ss" when the value has a time of day; an invalid value
// writes nothing. "dd 'de' mmmm 'de' yyyy" gives "05 de março de 2024".
QString formatPicture(const QDateTime& value, QStringView picture);
QString formatPicture(const QDate& value, QStringView picture);
QString formatPicture(const QTime& value, QStringView picture);  // empty picture: "hh:nn:ss"
QString longMonthName(int month);    // "janeiro".."dezembro"; empty outside 1..12
QString longDayName(int dayOfWeek);  // 1 = Monday, as QDate::dayOfWeek; empty outside 1..7

QString FormataValor(Currency value);   // "###,##0.00"
QString FormataValor3(Currency value);  // "###,##0.000"
QString FormataInteiro(qint64 value);   // "###,##0"
QString FormataInteiro(Currency value); // rounded to a whole number first
// 0 to 7 decimals; any other count writes two. Currency holds four places, so places five
// to seven are zeros; a Decimal writes the places it holds (0,123456 at six).
QString FormataValorDecimais(int decimals, Currency value);
QString FormataValorDecimais(int decimals, const Decimal& value);
// The display pattern for 0 to 6 decimals; any other count, 7 included, gives two.
QString MascaraDecimais(int decimals);

// Plain numbers for SQL texts and files: "0" for zero, else two (or `decimals`) places and
// no thousands separator. The decimal point is the caller's choice: "." for SQL, "," where a
// printout wants the Brazilian form.
QString FormataNumeroSQL(Currency value, QChar decimalPoint = QLatin1Char('.'));
// 2 to 5 decimals; any other count writes six.
QString FormataNumeroSQLDecimais(int decimals, Currency value, QChar decimalPoint = QLatin1Char('.'));
QString FormataNumeroSQLDecimais(int decimals, const Decimal& value, QChar decimalPoint = QLatin1Char('.'));
// Month-first quoted literal: '12/31/2024'. Empty for an invalid date.
QString FormataDataSQL(const QDate& date);
// '14/05/09' for 14:05:09. Empty for an invalid time.
QString FormataHoraSQL(const QTime& time);

// The number padded with zeros to `width`; a minus sign goes first (-5 at 4 gives -005).
// A longer number is returned whole.
QString ZerosEsquerda(qint64 value, int width);
QString RepeteTexto(QStringView text, int count);
// The text cut to `width`, then filled to exactly `width` with repetitions of `fill`: in front
// when `side` is "L", behind otherwise. An empty fill leaves the text short.
QString PreencheTexto(QStringView text, QStringView side, QStringView fill, int width);
// "99.999.999/9999-99" from the 14 digits of a CNPJ (marks in the input are ignored); empty
// when the text does not hold exactly 14 digits.
QString FormataCNPJ(QStringView cnpj);

// Floating point is not money: pass Currency (or a whole number where one is meant).
template <std::floating_point T> QString FormataValor(T) = delete;
template <std::floating_point T> QString FormataValor3(T) = delete;
template <std::floating_point T> QString FormataInteiro(T) = delete;
template <std::floating_point T> QString FormataValorDecimais(int, T) = delete;
template <std::floating_point T> QString FormataNumeroSQL(T, QChar = QLatin1Char('.')) = delete;
template <std::floating_point T> QString FormataNumeroSQLDecimais(int, T, QChar = QLatin1Char('.')) = delete;
template <std::floating_point T> QString ZerosEsquerda(T, int) = delete;
