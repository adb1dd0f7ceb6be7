#include "finance/boleto/boletotexto.h"

#include "core/win1252.h"

#include <QStringBuilder>
#include <QStringDecoder>

namespace BoletoTexto {

bool SoDigitos(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString PadLeft(QStringView text, int width, QChar fill)
{
    if (width <= 0)
        return {};
    if (text.size() >= width)
        return text.left(width).toString();
    QString out(width, Qt::Uninitialized);
    QChar* d = out.data();
    const qsizetype pad = width - text.size();
    std::fill(d, d + pad, fill);
    std::copy(text.begin(), text.end(), d + pad);
    return out;
}

QString PadRight(QStringView text, int width, QChar fill)
{
    if (width <= 0)
        return {};
    if (text.size() >= width)
        return text.left(width).toString();
    QString out(width, Qt::Uninitialized);
    QChar* d = out.data();
    std::copy(text.begin(), text.end(), d);
    std::fill(d + text.size(), d + width, fill);
    return out;
}

QString ZeroFill(QStringView text, int width)
{
    return PadLeft(text.trimmed(), width, QLatin1Char('0'));
}

QString ZeroFill(qint64 value, int width)
{
    if (value < 0)
        return PadLeft(QString::number(value), width, QLatin1Char('0'));
    return Montador().number(value, width).toString();
}

QString UltimosCaracteres(QStringView text, int count)
{
    return text.size() <= count ? text.toString() : text.right(count).toString();
}

QString PrimeirosCaracteres(QStringView text, int count)
{
    return text.size() <= count ? text.toString() : text.left(count).toString();
}

QString DecodificarArquivoTexto(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return d.decode(bytes.mid(2));
    }
    return fromWin1252(bytes);
}

void UpperAscii(QString& text)
{
    char16_t* d = reinterpret_cast<char16_t*>(text.data());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = d[i];
        // a to z, and the accented letters à to þ (but the sign ÷) 32 code points above theirs.
        const bool minuscula = char16_t(u - u'a') < 26 || (char16_t(u - 0xE0) < 31 && u != 0xF7);
        d[i] = char16_t(u - (minuscula ? 32 : 0));
    }
}

std::optional<qint64> LerInteiro(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 v = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

Currency ArredondaABNT(Currency value, int decimals)
{
    if (decimals >= Currency::kDecimals)
        return value;
    return Currency::fromScaled(EscalaPar(value, decimals), decimals);
}

qint64 EscalaPar(Currency value, int decimals)
{
    qint64 raw = value.raw();
    if (decimals >= Currency::kDecimals) {
        for (int i = Currency::kDecimals; i < decimals; ++i)
            raw *= 10;
        return raw;
    }
    qint64 div = 1;
    for (int i = decimals; i < Currency::kDecimals; ++i)
        div *= 10;
    const bool negative = raw < 0;
    const qint64 a = negative ? -raw : raw;
    qint64 q = a / div;
    const qint64 r = a % div;
    if (2 * r > div || (2 * r == div && (q % 2) == 1))
        ++q;
    return negative ? -q : q;
}

Currency PercentualABNT(Currency percentual, Currency valor)
{
    __extension__ using Int128 = __int128;
    // Two raw scales of 10^4 and the percentage's 100 leave cents after dividing by 10^8.
    const Int128 raw = Int128(percentual.raw()) * valor.raw();
    const Int128 den = 100000000;
    const bool negativo = raw < 0;
    const Int128 a = negativo ? -raw : raw;
    Int128 q = a / den;
    const Int128 r = a % den;
    if (2 * r > den || (2 * r == den && q % 2 == 1))
        ++q;
    return Currency::fromScaled(qint64(negativo ? -q : q), 2);
}

QString FormataValorBR(Currency value)
{
    const qint64 cents = EmCentavos(value);
    const bool negative = cents < 0;
    const qint64 a = negative ? -cents : cents;
    QString inteiro = QString::number(a / 100);
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) % inteiro % QLatin1Char(',')
        % ZeroFill(a % 100, 2);
}

QString FormataMoeda(Currency value)
{
    return QStringLiteral("R$ ") + FormataValorBR(value);
}

QString FormataNumeroGeral(Currency value)
{
    QString s = value.toString(Currency::kDecimals, QLatin1Char(','));
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

QString FormataData(const QDate& date, QStringView format)
{
    QString out;
    out.reserve(format.size());
    const bool nula = !date.isValid();
    for (qsizetype i = 0; i < format.size();) {
        const QStringView rest = format.mid(i);
        if (rest.startsWith(u"yyyy")) {
            out += nula ? QStringLiteral("0000") : ZeroFill(date.year(), 4);
            i += 4;
        } else if (rest.startsWith(u"yy")) {
            out += nula ? QStringLiteral("00") : ZeroFill(date.year() % 100, 2);
            i += 2;
        } else if (rest.startsWith(u"dd")) {
            out += nula ? QStringLiteral("00") : ZeroFill(date.day(), 2);
            i += 2;
        } else if (rest.startsWith(u"mm")) {
            out += nula ? QStringLiteral("00") : ZeroFill(date.month(), 2);
            i += 2;
        } else {
            out += format[i];
            ++i;
        }
    }
    return out;
}

int DiasUteisEntre(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid() || to <= from)
        return 0;
    int count = 0;
    for (QDate d = from.addDays(1); d <= to; d = d.addDays(1)) {
        if (d.dayOfWeek() <= 5)
            ++count;
    }
    return count;
}

QDate AvancaDiasUteis(const QDate& from, int days)
{
    QDate d = from;
    auto passaFimDeSemana = [&d] {
        while (d.dayOfWeek() > 5)
            d = d.addDays(1);
    };
    if (days <= 0) {
        passaFimDeSemana();
        return d;
    }
    for (int i = 0; i < days; ++i) {
        d = d.addDays(1);
        passaFimDeSemana();
    }
    return d;
}

Montador& Montador::add(QStringView text)
{
    const int n = int(std::min<qsizetype>(text.size(), kCapacidade - m_n));
    for (int i = 0; i < n; ++i)
        m_buf[m_n++] = text[i].unicode();
    return *this;
}

Montador& Montador::add(QChar c)
{
    if (m_n < kCapacidade)
        m_buf[m_n++] = c.unicode();
    return *this;
}

Montador& Montador::padLeft(QStringView text, int width, QChar fill)
{
    width = std::min(width, kCapacidade - m_n);
    if (text.size() >= width)
        return add(text.left(width));
    for (qsizetype i = text.size(); i < width; ++i)
        m_buf[m_n++] = fill.unicode();
    return add(text);
}

Montador& Montador::digitsOf(QStringView text)
{
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            add(c);
    }
    return *this;
}

Montador& Montador::number(qint64 value, int width)
{
    char16_t digits[20];
    int n = 0;
    do {
        digits[19 - n] = char16_t('0' + value % 10);
        value /= 10;
        ++n;
    } while (value > 0 && n < 20);
    return padLeft(QStringView(digits + 20 - n, n), width);
}

Montador& Montador::insert(int position, QChar c)
{
    if (m_n >= kCapacidade || position < 0 || position > m_n)
        return *this;
    std::move_backward(m_buf + position, m_buf + m_n, m_buf + m_n + 1);
    m_buf[position] = c.unicode();
    ++m_n;
    return *this;
}

}  // namespace BoletoTexto
