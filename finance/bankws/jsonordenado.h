// A compact JSON writer that keeps keys in the order they are added (the bank APIs' request
// bodies have a fixed key order, which QJsonObject does not keep). A child is copied into its
// parent when added, so it is complete first.
#pragma once

#include "core/currency.h"

#include <QString>

class JsonArray;

class JsonObjeto {
public:
    JsonObjeto& texto(const QString& chave, const QString& valor);
    JsonObjeto& inteiro(const QString& chave, qint64 valor);
    JsonObjeto& numero(const QString& chave, Currency valor);   // in units, point as separator
    JsonObjeto& logico(const QString& chave, bool valor);
    JsonObjeto& nulo(const QString& chave);                     // the literal null
    JsonObjeto& objeto(const QString& chave, const JsonObjeto& valor);
    JsonObjeto& array(const QString& chave, const JsonArray& valor);
    bool vazio() const { return m_corpo.isEmpty(); }
    QString json() const { return u'{' + m_corpo + u'}'; }

private:
    JsonObjeto& cru(const QString& chave, const QString& valorJson);
    QString m_corpo;
};

class JsonArray {
public:
    JsonArray& objeto(const JsonObjeto& valor);
    JsonArray& texto(const QString& valor);
    QString json() const { return u'[' + m_corpo + u']'; }

private:
    QString m_corpo;
};

QString JsonTexto(const QString& valor);        // a JSON string literal
QString JsonNumero(Currency valor);             // "12.5", "100", "-0.0001"
