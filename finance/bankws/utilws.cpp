#include "finance/bankws/utilws.h"

namespace BoletoWSUtil {

QString Digitos(const QString& texto)
{
    QString s;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            s += c;
    return s;
}

qint64 DigitosComoInteiro(const QString& texto)
{
    return Digitos(texto).left(18).toLongLong();
}

QString Data(const QDate& data, const QString& formato)
{
    return data.isValid() ? data.toString(formato) : QString();
}

int DiasEntre(const QDate& de, const QDate& ate)
{
    return de.isValid() && ate.isValid() ? int(de.daysTo(ate)) : 0;
}

Currency ArredondarABNT(Currency valor)
{
    const qint64 raw = valor.raw();   // four places: cents are raw / 100, halves to even
    qint64 cents = raw / 100;
    const qint64 resto = raw % 100;
    if (resto > 50 || (resto == 50 && (cents % 2) != 0))
        ++cents;
    else if (resto < -50 || (resto == -50 && (cents % 2) != 0))
        --cents;
    return Currency::fromRaw(cents * 100);
}

QDate DataAnoMesDia(const QString& texto)
{
    if (texto.size() < 10)
        return {};
    bool a = false, m = false, d = false;
    const QDate data(texto.mid(0, 4).toInt(&a), texto.mid(5, 2).toInt(&m), texto.mid(8, 2).toInt(&d));
    return a && m && d && data.isValid() ? data : QDate();
}

QString Centavos(Currency valor, int largura)
{
    return QString::number(ArredondarABNT(valor).raw() / 100).rightJustified(largura, u'0');
}

Currency MoedaDeTexto(const QString& texto)
{
    return Currency::parse(texto.trimmed()).value_or(Currency());
}

}  // namespace BoletoWSUtil
