// The number and date pictures that layouts and fields print with, in the Brazilian regional
// form: decimal comma, thousands point, day/month/year and Portuguese month and day names.
#pragma once

#include <QString>

class Currency;
class QDate;
class QDateTime;
class QVariant;

namespace DisplayFormat {

// Number pictures: "0" fixed digit, "#" optional digit, "." decimal point, "," thousands
// grouping, quoted literals, up to three sections "positive;negative;zero". Rounding is half
// away from zero. An empty picture prints the plain value without grouping or trailing zeros.
QString number(Currency value, const QString& picture);
QString number(double value, const QString& picture);
QString number(qint64 value, const QString& picture);

// Date pictures: d dd ddd dddd ddddd, m mm mmm mmmm (minutes after h), yy yyyy, h hh, n nn,
// s ss, z zzz, c, t, tt, "/" and ":" separators, quoted literals. An empty picture prints the
// short date ("dd/mm/yyyy"), or date and time for a value with a time of day.
QString dateTime(const QDateTime& value, const QString& picture);
QString date(const QDate& value, const QString& picture = QString());

// The display text of a field value with its picture: numbers, Currency, dates and times as
// above, text as stored; a null value gives an empty text.
QString value(const QVariant& value, const QString& picture = QString());

// A value as money for sums: numbers, Currency and numeric text; anything else is zero.
Currency toCurrency(const QVariant& value);
bool isInteger(const QVariant& value);
bool isNumber(const QVariant& value);   // integers, floating point and Currency

QString longMonthName(int month);   // "janeiro".."dezembro"
QString longDayName(int dayOfWeek); // 1 = Monday, as QDate::dayOfWeek

}
