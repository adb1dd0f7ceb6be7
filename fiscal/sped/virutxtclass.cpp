#include "fiscal/sped/virutxtclass.h"

#include "core/win1252.h"

#include <QFile>
#include <algorithm>

EVIRuTXTClassErro::EVIRuTXTClassErro(const QString& message)
    : UserError(message)
{
}

QString FormataMensagem(const QString& msg, const QStringList& args)
{
    QString out;
    out.reserve(msg.size() + 32);
    qsizetype next = 0;
    for (qsizetype i = 0; i < msg.size(); ++i) {
        if (msg[i] == u'%' && i + 1 < msg.size() && msg[i + 1] == u's') {
            if (next < args.size())
                out += args[next];
            ++next;
            ++i;
            continue;
        }
        out += msg[i];
    }
    return out;
}

namespace {

// Trimming as the file writers have always done it: every character up to the blank.
QStringView trimControl(QStringView s)
{
    if (s.isEmpty() || (s.front().unicode() > 32 && s.back().unicode() > 32))
        return s;
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

QString integerText(qint64 v)
{
    return QString::number(v);
}

}  // namespace

namespace txtfield {

QStringView trimmed(QStringView s)
{
    return trimControl(s);
}

namespace {

// Digits of m written right to left ending at `end`, two at a time; returns the first.
char* putDigits(char* end, quint64 m)
{
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char* p = end;
    while (m >= 100) {
        const unsigned pair = unsigned(m % 100) * 2;
        m /= 100;
        *--p = kPairs[pair + 1];
        *--p = kPairs[pair];
    }
    if (m >= 10) {
        const unsigned pair = unsigned(m) * 2;
        *--p = kPairs[pair + 1];
        *--p = kPairs[pair];
    } else {
        *--p = char('0' + m);
    }
    return p;
}

quint64 magnitude(qint64 v)
{
    return v < 0 ? quint64(0) - quint64(v) : quint64(v);
}

}  // namespace

void appendInteger(std::string& out, qint64 v)
{
    char buf[24];
    char* end = buf + sizeof buf;
    char* p = putDigits(end, magnitude(v));
    if (v < 0)
        *--p = '-';
    out.append(p, end - p);
}

void appendWin1252(std::string& out, QStringView text)
{
    const qsizetype tamanho = text.size();
    const char16_t* u16 = text.utf16();
    // Nearly every field is Latin-1, which is its own bytes: narrowed and checked in one plain
    // loop the compiler vectorises; anything else is written again the careful way.
    const size_t antes = out.size();
    out.resize(antes + size_t(tamanho));
    char* d = out.data() + antes;
    char16_t outro = 0;
    for (qsizetype i = 0; i < tamanho; ++i) {
        const char16_t u = u16[i];
        d[i] = char(u);
        outro |= char16_t((u > 0xFF) | (char16_t(u - 0x80) < 0x20));
    }
    if (!outro)
        return;
    out.resize(antes);
    // Narrowed through a small buffer and appended a block at a time: a character at a time
    // into the string costs more than the conversion itself.
    char buf[128];
    size_t len = 0;
    const qsizetype n = text.size();
    const char16_t* s = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i];
        char c;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            c = char(u);
        } else if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = '?';
            ++i;
        } else {
            c = toWin1252(text.mid(i, 1)).at(0);
        }
        buf[len++] = c;
        if (len == sizeof buf) {
            out.append(buf, len);
            len = 0;
        }
    }
    if (len > 0)
        out.append(buf, len);
}

void appendFixed(std::string& out, qint64 scaled, int places, char point)
{
    if (places <= 0) {
        appendInteger(out, scaled);
        return;
    }
    // Built right to left in one buffer: fraction, point, whole part, sign.
    static constexpr quint64 kUnits[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                                         10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL,
                                         100000000000ULL, 1000000000000ULL, 10000000000000ULL,
                                         100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
                                         100000000000000000ULL, 1000000000000000000ULL};
    char buf[48];
    char* end = buf + sizeof buf;
    const quint64 m = magnitude(scaled);
    char* p = end;
    if (places < 19) {
        // Two and four places are nearly every field: divided by constants, which the compiler
        // turns into multiplications, instead of by a unit read from the table.
        const quint64 unit = kUnits[places];
        const quint64 fracao = places == 2 ? m % 100 : places == 4 ? m % 10000 : m % unit;
        const quint64 inteiro = places == 2 ? m / 100 : places == 4 ? m / 10000 : m / unit;
        p = putDigits(end, fracao);
        while (end - p < places)
            *--p = '0';
        *--p = point;
        p = putDigits(p, inteiro);
    } else {
        p = putDigits(end, m);
        while (end - p < places + 1)
            *--p = '0';
        p[-1] = p[0];  // the one whole digit before the point
        *p-- = point;
    }
    if (scaled < 0)
        *--p = '-';
    out.append(p, end - p);
}

void appendFixed(QString& out, qint64 scaled, int places, QChar point)
{
    std::string bytes;
    appendFixed(bytes, scaled, places, char(point.unicode()));
    out += QLatin1StringView(bytes.data(), qsizetype(bytes.size()));
}

int maskDecimals(QStringView mask)
{
    const qsizetype point = mask.indexOf(u'.');
    if (point < 0)
        return 0;
    int n = 0;
    for (qsizetype i = point + 1; i < mask.size(); ++i) {
        if (mask[i] == u'0' || mask[i] == u'#')
            ++n;
    }
    return n;
}

void appendDate(std::string& out, const QDate& date, QStringView mask)
{
    const QDate d = date.isValid() ? date : QDate(1899, 12, 30);
    auto two = [&out](int v) {
        out += char('0' + v / 10 % 10);
        out += char('0' + v % 10);
    };
    for (qsizetype i = 0; i < mask.size();) {
        const QStringView rest = mask.mid(i);
        if (rest.startsWith(u"yyyy", Qt::CaseInsensitive)) {
            two(d.year() / 100);
            two(d.year() % 100);
            i += 4;
        } else if (rest.startsWith(u"yy", Qt::CaseInsensitive)) {
            two(d.year() % 100);
            i += 2;
        } else if (rest.startsWith(u"dd", Qt::CaseInsensitive)) {
            two(d.day());
            i += 2;
        } else if (rest.startsWith(u"mm", Qt::CaseInsensitive)) {
            two(d.month());
            i += 2;
        } else {
            appendWin1252(out, mask.mid(i, 1));
            ++i;
        }
    }
}

void appendDate(QString& out, const QDate& date, QStringView mask)
{
    std::string bytes;
    appendDate(bytes, date, mask);
    out += fromWin1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

}  // namespace txtfield

TVIRuTXTClass::TVIRuTXTClass() = default;
TVIRuTXTClass::~TVIRuTXTClass() = default;

int TVIRuTXTClass::Add(const QString& AString, bool AddDelimiter)
{
    const QStringView line = m_trimString ? trimControl(AString) : QStringView(AString);
    if (line.isEmpty())
        return -1;
    txtfield::appendWin1252(m_pending, line);
    if (AddDelimiter)
        txtfield::appendWin1252(m_pending, m_delimitador);
    m_pending += "\r\n";
    const int index = m_pendingLines++;
    if (m_linhasBuffer > 0 && m_pendingLines >= m_linhasBuffer)
        WriteBuffer();
    return index;
}

void TVIRuTXTClass::addFinished(const std::string& line)
{
    m_pending += line;
    m_pending += "\r\n";
    ++m_pendingLines;
    if (m_linhasBuffer > 0 && m_pendingLines >= m_linhasBuffer)
        WriteBuffer();
}

QStringList TVIRuTXTClass::Conteudo() const
{
    QStringList lines = fromWin1252(QByteArrayView(m_pending.data(), qsizetype(m_pending.size())))
                            .split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

void TVIRuTXTClass::ClearConteudo()
{
    m_pending.clear();
    m_pendingLines = 0;
}

void TVIRuTXTClass::WriteBuffer()
{
    if (m_nomeArquivo.isEmpty())
        throw EVIRuTXTClassErro(QStringLiteral("\"NomeArquivo\" não especificado"));
    QFile file(m_nomeArquivo);
    // Unbuffered: the lines are one block already, a second copy through Qt's buffer only costs.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw EVIRuTXTClassErro(file.errorString());
    if (file.write(m_pending.data(), qint64(m_pending.size())) != qint64(m_pending.size()))
        throw EVIRuTXTClassErro(file.errorString());
    file.close();
    if (m_linhasBuffer > 0)
        ClearConteudo();
}

void TVIRuTXTClass::LoadFromFile()
{
    if (m_nomeArquivo.isEmpty())
        throw EVIRuTXTClassErro(QStringLiteral("\"Nome do Arquivo\" não especificado"));
    QFile file(m_nomeArquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw EVIRuTXTClassErro(file.errorString());
    const QByteArray bytes = file.readAll();
    QString text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : fromWin1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    ClearConteudo();
    for (const QString& line : std::as_const(lines)) {
        txtfield::appendWin1252(m_pending, line);
        m_pending += "\r\n";
        ++m_pendingLines;
    }
}

void TVIRuTXTClass::Reset()
{
    ClearConteudo();
    if (!m_nomeArquivo.isEmpty() && QFile::exists(m_nomeArquivo))
        QFile::remove(m_nomeArquivo);
}

void TVIRuTXTClass::Check(bool Condicao, const QString& Msg)
{
    if (!Condicao && m_onError)
        m_onError(Msg);
}

void TVIRuTXTClass::Check(bool Condicao, const QString& Msg, const QStringList& Fmt)
{
    const QString text = FormataMensagem(Msg, Fmt);
    Check(Condicao, text);
}

QString TVIRuTXTClass::cleanText(const QString& value) const
{
    QString text = value;
    if (m_replaceDelimitador && !m_delimitador.isEmpty())
        text.remove(m_delimitador);
    if (m_trimString)
        text = trimControl(text).toString();
    return text;
}

QString TVIRuTXTClass::RFill(const QString& Value, int Size, QChar Caracter) const
{
    QString text = m_trimString ? trimControl(Value).toString() : Value;
    if (Size >= 1 && text.size() > Size)
        text.truncate(Size);
    else if (Size > text.size())
        text += QString(Size - text.size(), Caracter);
    if (Caracter == u'?')
        text.replace(u' ', u'?');
    return m_delimitador + text;
}

QString TVIRuTXTClass::LFill(const QString& Value, int Size, bool Nulo, QChar Caracter) const
{
    if (Nulo && Value.isEmpty())
        return m_delimitador;
    QString text = cleanText(Value);
    if (Size >= 1 && text.size() > Size)
        text.truncate(Size);
    else if (Size > text.size())
        text.prepend(QString(Size - text.size(), Caracter));
    return m_delimitador + text;
}

QString TVIRuTXTClass::LFill(qint64 Value, int Size, bool Nulo, QChar Caracter) const
{
    if (Nulo && Value == 0)
        return m_delimitador;
    return LFill(integerText(Value), Size, false, Caracter);
}

QString TVIRuTXTClass::LFill(ScaledNumber Value, int Size, int Decimal, bool Nulo, QChar Caracter,
                             const QString& Mascara) const
{
    const QString mask = Mascara.isEmpty() ? m_curMascara : Mascara;
    if (Nulo && Value.isZero())
        return m_delimitador;
    if (!mask.isEmpty() && mask != u"#") {
        const int places = txtfield::maskDecimals(mask);
        const ScaledNumber four(Value.scaledTo(4, true), 4);
        QString out = m_delimitador;
        txtfield::appendFixed(out, four.scaledTo(places), places, u',');
        return out;
    }
    const qint64 digits = Value.scaledTo(qMax(Decimal, 0));
    if (Nulo)
        return LFill(digits, Size, true, Caracter);
    return LFill(integerText(digits), Size, false, Caracter);
}

QString TVIRuTXTClass::LFill(const QDate& Value, const QString& Mask, bool Nulo) const
{
    if (Nulo && !Value.isValid())
        return m_delimitador;
    QString out = m_delimitador;
    txtfield::appendDate(out, Value, Mask);
    return out;
}

QString TVIRuTXTClass::DFill(ScaledNumber Value, int Decimal, bool Nulo) const
{
    if (Nulo && Value.isZero())
        return m_delimitador;
    const int places = qMax(Decimal, 0);
    QString out = m_delimitador;
    txtfield::appendFixed(out, Value.scaledTo(places), places, u',');
    return out;
}

QString TVIRuTXTClass::VDFill(std::optional<ScaledNumber> Value, int Decimal) const
{
    if (!Value)
        return m_delimitador;
    return DFill(*Value, Decimal, false);
}

QString TVIRuTXTClass::VLFill(std::optional<ScaledNumber> Value, int Size, int Decimal,
                              QChar Caracter, const QString& Mascara) const
{
    if (!Value)
        return m_delimitador;
    return LFill(*Value, Size, Decimal, false, Caracter, Mascara);
}
