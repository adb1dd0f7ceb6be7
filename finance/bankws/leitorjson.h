// Reading helpers of the JSON answer readers: a missing key gives empty text, 0 or a null date.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

namespace LeitorJson {

QString Texto(const QJsonObject& o, const QString& chave);       // a number is taken as its text
qint64 Inteiro(const QJsonObject& o, const QString& chave);      // a numeric text is read too
Currency Moeda(const QJsonObject& o, const QString& chave);      // number or numeric text
QDate Data(const QJsonObject& o, const QString& chave, const QString& formato);
// The text parsed as a JSON object; false when it is not one.
bool Objeto(const QString& texto, QJsonObject& saida);

}  // namespace LeitorJson
