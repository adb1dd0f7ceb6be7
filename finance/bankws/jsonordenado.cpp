#include "finance/bankws/jsonordenado.h"

QString JsonTexto(const QString& valor)
{
    QString s;
    s.reserve(valor.size() + 2);
    s += u'"';
    for (QChar c : valor) {
        switch (c.unicode()) {
        case u'"': s += QLatin1String("\\\""); break;
        case u'\\': s += QLatin1String("\\\\"); break;
        case u'\n': s += QLatin1String("\\n"); break;
        case u'\r': s += QLatin1String("\\r"); break;
        case u'\t': s += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                s += c;
        }
    }
    s += u'"';
    return s;
}

QString JsonNumero(Currency valor)
{
    QString s = valor.toString(4, u'.');
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s;
}

JsonObjeto& JsonObjeto::cru(const QString& chave, const QString& valorJson)
{
    if (!m_corpo.isEmpty())
        m_corpo += u',';
    m_corpo += JsonTexto(chave) + u':' + valorJson;
    return *this;
}

JsonObjeto& JsonObjeto::texto(const QString& chave, const QString& valor) { return cru(chave, JsonTexto(valor)); }
JsonObjeto& JsonObjeto::nulo(const QString& chave) { return cru(chave, QStringLiteral("null")); }
JsonObjeto& JsonObjeto::inteiro(const QString& chave, qint64 valor) { return cru(chave, QString::number(valor)); }
JsonObjeto& JsonObjeto::numero(const QString& chave, Currency valor) { return cru(chave, JsonNumero(valor)); }
JsonObjeto& JsonObjeto::logico(const QString& chave, bool valor)
{
    return cru(chave, valor ? QStringLiteral("true") : QStringLiteral("false"));
}
JsonObjeto& JsonObjeto::objeto(const QString& chave, const JsonObjeto& valor) { return cru(chave, valor.json()); }
JsonObjeto& JsonObjeto::array(const QString& chave, const JsonArray& valor) { return cru(chave, valor.json()); }

JsonArray& JsonArray::objeto(const JsonObjeto& valor)
{
    if (!m_corpo.isEmpty())
        m_corpo += u',';
    m_corpo += valor.json();
    return *this;
}

JsonArray& JsonArray::texto(const QString& valor)
{
    if (!m_corpo.isEmpty())
        m_corpo += u',';
    m_corpo += JsonTexto(valor);
    return *this;
}
