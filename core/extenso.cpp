#include "core/extenso.h"

#include <QStringList>

namespace {

const char16_t* const kUnits[] = {u"", u"Um", u"Dois", u"Três", u"Quatro", u"Cinco", u"Seis", u"Sete", u"Oito", u"Nove"};
const char16_t* const kTeens[] = {u"", u"Onze", u"Doze", u"Treze", u"Quatorze", u"Quinze", u"Dezesseis",
                                  u"Dezessete", u"Dezoito", u"Dezenove"};
const char16_t* const kTens[] = {u"", u"Dez", u"Vinte", u"Trinta", u"Quarenta", u"Cinquenta", u"Sessenta",
                                 u"Setenta", u"Oitenta", u"Noventa"};
const char16_t* const kHundreds[] = {u"", u"Cento", u"Duzentos", u"Trezentos", u"Quatrocentos", u"Quinhentos",
                                     u"Seiscentos", u"Setecentos", u"Oitocentos", u"Novecentos"};

const QString kAnd = QStringLiteral(" e ");

QString groupWords(int h, int t, int u)
{
    QString units;
    QString tens;
    if (t == 1 && u != 0) {
        units = QString::fromUtf16(kTeens[u]);
    } else {
        tens = QString::fromUtf16(kTens[t]);
        units = QString::fromUtf16(kUnits[u]);
    }
    QString hundreds;
    if (h == 1 && tens.isEmpty() && units.isEmpty())
        hundreds = QStringLiteral("cem");
    else
        hundreds = QString::fromUtf16(kHundreds[h]);

    QString out = hundreds;
    if (!hundreds.isEmpty() && (!tens.isEmpty() || !units.isEmpty()))
        out += kAnd;
    out += tens;
    if (!tens.isEmpty() && !units.isEmpty())
        out += kAnd;
    out += units;
    return out;
}

QString groupWords(qint64 group)
{
    return groupWords(int(group / 100), int(group / 10 % 10), int(group % 10));
}

QString scaled(qint64 group, const char* one, const char* many)
{
    const QString words = groupWords(group);
    if (words.isEmpty())
        return words;
    return words + QLatin1Char(' ') + QString::fromUtf8(group == 1 ? one : many);
}

struct Group {
    QString words;
    bool weighsItself;  // whether its own " e " also asks for a comma after it
};

// Joins the non-empty groups: ", " after a group when the groups after it hold an " e " (or
// the group itself does, where it weighs itself), else " e ".
QString joinGroups(const QList<Group>& groups)
{
    QString out;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        if (g.words.isEmpty())
            continue;
        QString rest;
        for (qsizetype j = i + 1; j < groups.size(); ++j)
            rest += groups[j].words;
        out += g.words;
        if (rest.isEmpty())
            continue;
        const bool comma = (g.weighsItself && g.words.contains(kAnd)) || rest.contains(kAnd);
        out += comma ? QStringLiteral(", ") : kAnd;
    }
    return out;
}

}  // namespace

QString ValorGrupoPorExtenso(QStringView group)
{
    if (group.size() != 3)
        return QString();
    for (QChar c : group) {
        if (c < u'0' || c > u'9')
            return QString();
    }
    return groupWords(group[0].unicode() - u'0', group[1].unicode() - u'0', group[2].unicode() - u'0');
}

QString ValorPorExtenso(Currency amount)
{
    if (amount.isNegative())
        return QStringLiteral("Menos ") + ValorPorExtenso(-amount);
    const qint64 cents = amount.toScaled(2);
    if (cents == 0)
        return QString();
    const qint64 whole = cents / 100;

    // Values beyond the billions go on into trillions by the same rules.
    const QString trillions = scaled(whole / 1000000000000LL % 1000, "Trilhão", "Trilhões");
    const QString billions = scaled(whole / 1000000000 % 1000, "Bilhão", "Bilhões");
    const QString millions = scaled(whole / 1000000 % 1000, "Milhão", "Milhões");
    const QString thousands = scaled(whole / 1000 % 1000, "Mil", "Mil");
    const QString units = groupWords(whole % 1000);
    const QString centsText = groupWords(cents % 100);

    QString result;
    if (thousands.isEmpty() && units.isEmpty()) {
        // Only millions and above: "Dois Bilhões e Dois Milhões de Reais", every group kept.
        result = joinGroups({{trillions, true}, {billions, true}, {millions, true}}) + QStringLiteral(" de Reais");
    } else {
        result = joinGroups({{trillions, true}, {billions, true}, {millions, true}, {thousands, false}, {units, false}})
                 + (whole == 1 ? QStringLiteral(" Real") : QStringLiteral(" Reais"));
    }

    if (centsText.isEmpty())
        return result;
    const QString centsWords = centsText + (cents % 100 == 1 ? QStringLiteral(" Centavo") : QStringLiteral(" Centavos"));
    if (whole == 0)
        return centsWords;
    return result + kAnd + centsWords;
}
