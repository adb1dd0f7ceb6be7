#include "core/texts.h"

#include "core/win1252.h"

#include <QStringList>
#include <QVariant>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

template <typename Keep>
QString keepOnly(QStringView text, Keep keep)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (keep(c))
            out += c;
    }
    return out;
}

QString withoutChars(QStringView text, QStringView drop)
{
    return keepOnly(text, [drop](QChar c) { return !drop.contains(c); });
}

char baseLetter(char16_t b)
{
    if (b >= 192 && b <= 196) return 'A';
    if (b == 199) return 'C';
    if (b >= 200 && b <= 203) return 'E';
    if (b >= 204 && b <= 207) return 'I';
    if (b == 209) return 'N';
    if (b >= 210 && b <= 214) return 'O';
    if (b >= 217 && b <= 220) return 'U';
    if (b >= 224 && b <= 228) return 'a';
    if (b == 231) return 'c';
    if (b >= 232 && b <= 235) return 'e';
    if (b >= 236 && b <= 239) return 'i';
    if (b == 241) return 'n';
    if (b >= 242 && b <= 246) return 'o';
    if (b >= 249 && b <= 252) return 'u';
    if (b == 8 || b == 10 || b == 13 || (b >= 32 && b <= 126))
        return char(b);
    return ' ';
}

// Kept at the ends of a text: printable ASCII and accented letters.
bool keptAtEnd(QChar c)
{
    return (c >= u'!' && c <= u'~') || (c.unicode() >= 0xC0 && c.isLetter());
}

bool isBlank(QChar c)
{
    return c.unicode() <= u' ';
}

// Items of a comma text: commas and blanks separate, double quotes group.
QStringList commaItems(QStringView text)
{
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] { while (i < n && isBlank(text[i])) ++i; };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < n && !isBlank(text[i]) && text[i] != u',')
                item += text[i++];
        }
        items.append(item);
        skipBlanks();
        if (i < n && text[i] == u',') {
            ++i;
            if (i == n)
                items.append(QString());
            skipBlanks();
        }
    }
    return items;
}

}  // namespace

QString RetiraMascara(QStringView text)
{
    return withoutChars(text, u".-/, :");
}

QString RetiraPontos(QStringView text)
{
    return withoutChars(text, u".");
}

QString ValorTextoSQL(QStringView text)
{
    return RetiraPontos(text).replace(u',', u'.');
}

QString VirgulaParaPonto(QStringView text)
{
    return text.toString().replace(u',', u'.');
}

QString SomenteNumeros(QStringView text)
{
    return keepOnly(text, isAsciiDigit);
}

QString SomenteNumerosVirgula(QStringView text)
{
    return keepOnly(text, [](QChar c) { return isAsciiDigit(c) || c == u','; });
}

bool EhDigito(char c)
{
    return c >= '0' && c <= '9';
}

QByteArray ExtraiDigitos(QByteArrayView text)
{
    QByteArray out;
    for (char c : text) {
        if (EhDigito(c))
            out += c;
    }
    return out;
}

bool EhNumerico(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

QString LimpaExtremos(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first <= last && !keptAtEnd(text[first]))
        ++first;
    while (last >= first && !keptAtEnd(text[last]))
        --last;
    return text.mid(first, last - first + 1).toString();
}

QString RetiraZerosEsquerda(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    qsizetype start = 0;
    while (end - start > 1 && (isBlank(text[start]) || text[start] == u'0'))
        ++start;
    return text.mid(start, end - start).toString();
}

QString RemoveAcentos(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond 16 bits is one character, and one space.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        out += LetraSemAcento(text[i]);
    }
    return out;
}

QChar LetraSemAcento(QChar c)
{
    return QLatin1Char(baseLetter(c.unicode()));
}

QString TextoParaUTF8(QByteArrayView text)
{
    return fromWin1252(text);
}

QString RemoveCaracteresEspeciais(QStringView text)
{
    return withoutChars(text, u"~`!@#$%^&*()_-+=|\\<>?/\u00E6][\";:");
}

QString RemoveEspacosDuplos(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u' ' && out.endsWith(u' '))
            continue;
        out += c;
    }
    return out;
}

QString CapitalizaNome(QStringView text)
{
    QString out = text.toString().toLower();
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (i == 0 || out[i - 1] == u' ')
            out[i] = out[i].toUpper();
    }
    for (const char16_t* word : {u" da ", u" de ", u" do ", u" das ", u" dos ", u" e "}) {
        const QString w = QString::fromUtf16(word);
        out.replace(w, w, Qt::CaseInsensitive);
    }
    return out;
}

bool ContemVirgula(QStringView text)
{
    return text.contains(u',');
}

int ContaVirgulas(QStringView text)
{
    return int(text.count(u','));
}

QString ListaEntreAspas(QStringView list)
{
    QStringList quoted;
    for (const QString& item : commaItems(list)) {
        QString v = item.trimmed();
        v.replace(u'\'', QStringLiteral("''"));
        quoted.append(QLatin1Char('\'') + v + QLatin1Char('\''));
    }
    return quoted.join(u',');
}

QString IIfTexto(bool flag, const QString& whenTrue, const QString& whenFalse)
{
    return flag ? whenTrue : whenFalse;
}

QString IIfIgual(QStringView x, QStringView y, const QString& whenEqual, const QString& whenDifferent)
{
    return x == y ? whenEqual : whenDifferent;
}

QVariant IIfVariant(bool flag, const QVariant& whenTrue, const QVariant& whenFalse)
{
    return flag ? whenTrue : whenFalse;
}
