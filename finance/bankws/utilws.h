// Small conversions the bank clients share.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QString>

namespace BoletoWSUtil {

QString Digitos(const QString& texto);
qint64 DigitosComoInteiro(const QString& texto);            // 0 when there are none
QString Data(const QDate& data, const QString& formato);    // empty for a null date
int DiasEntre(const QDate& de, const QDate& ate);           // ate - de, 0 when one is null
// "YYYY-MM-DD", possibly followed by a time: characters 1-4, 6-7 and 9-10; null when unreadable.
QDate DataAnoMesDia(const QString& texto);
// The value to two places, a half going to the even neighbour (ABNT NBR 5891).
Currency ArredondarABNT(Currency valor);
// Whole cents (halves to even) zero-filled to `largura`.
QString Centavos(Currency valor, int largura);
// A money value from a JSON number or text ("12.34"); 0 when it does not convert.
Currency MoedaDeTexto(const QString& texto);

}  // namespace BoletoWSUtil
