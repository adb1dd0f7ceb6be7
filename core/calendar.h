// Portuguese month and weekday names, date parts, month arithmetic and time differences.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>
#include <optional>

// "Janeiro" to "Dezembro" ("Marco" without cedilla, as the printouts have it); empty outside 1..12.
QString NomeMes(int month);
// 1 is Sunday: "Domingo" .. "Sábado", or the first three letters; empty outside 1..7.
QString NomeDiaSemana(int day, bool abreviado = false);
// Day for part 0, month for 1, year for 2, 0 for any other part.
int ParteData(int part, const QDate& date);
// The date moved forward by whole months; a day the target month lacks becomes its last day
// (31 January plus one month is the end of February). Zero or fewer months return the date.
QDate AvancaMeses(int months, const QDate& date);
// Time from start to end; when end comes before start the period crosses midnight
// (23:00:00 to 01:00:00 is 02:00:00). Invalid when either time is.
QTime DiferencaHoras(const QTime& inicio, const QTime& fim);
// The same for "hh:mm:ss" texts ("hh:mm" also read); the result as "hh:mm:ss", empty when
// either text is not a time.
QString DiferencaHoras(QStringView inicio, QStringView fim);

// A date typed in the short format dd/mm/yyyy (one-digit day and month, two-digit years and
// a missing year read as the program always has); nullopt when the text is not a date.
// `today` fixes the two-digit-year window and the missing year; invalid means the clock's date.
std::optional<QDate> parseShortDate(QStringView text, QDate today = QDate());
