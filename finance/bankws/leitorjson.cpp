#include "finance/bankws/leitorjson.h"

#include <QJsonDocument>

namespace LeitorJson {

QString Texto(const QJsonObject& o, const QString& chave)
{
    const QJsonValue v = o.value(chave);
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'f', -1);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

qint64 Inteiro(const QJsonObject& o, const QString& chave)
{
    const QJsonValue v = o.value(chave);
    if (v.isDouble())
        return qint64(v.toDouble());
    return v.toString().trimmed().toLongLong();
}

Currency Moeda(const QJsonObject& o, const QString& chave)
{
    const QJsonValue v = o.value(chave);
    if (v.isDouble())
        return Currency::fromDouble(v.toDouble());
    return Currency::parse(v.toString().trimmed()).value_or(Currency());
}

QDate Data(const QJsonObject& o, const QString& chave, const QString& formato)
{
    const QString texto = Texto(o, chave).trimmed();
    return texto.isEmpty() ? QDate() : QDate::fromString(texto.left(formato.size()), formato);
}

bool Objeto(const QString& texto, QJsonObject& saida)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    saida = doc.object();
    return true;
}

}  // namespace LeitorJson
