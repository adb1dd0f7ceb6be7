#include "fiscal/sped/virutxtclass.h"

#include "core/win1252.h"

#include <QFile>

EVIRuTXTClassErro::EVIRuTXTClassErro(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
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
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

void appendDigits(QString& out, quint64 v)
{
    char buf[24];
    int n = 0;
    do {
        buf[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    while (n)
        out += QLatin1Char(buf[--n]);
}

QString integerText(qint64 v)
{
    QString s;
    if (v < 0)
        s += u'-';
    appendDigits(s, v < 0 ? quint64(0) - quint64(v) : quint64(v));
    return s;
}

}  // namespace

namespace txtfield {

QStringView trimmed(QStringView s)
{
    return trimControl(s);
}

void appendInteger(QString& out, qint64 v)
{
    if (v < 0)
        out += u'-';
    appendDigits(out, v < 0 ? quint64(0) - quint64(v) : quint64(v));
}

void appendFixed(QString& out, qint64 scaled, int places, QChar point)
{
    quint64 magnitude = scaled < 0 ? quint64(0) - quint64(scaled) : quint64(scaled);
    if (scaled < 0)
        out += u'-';
    if (places <= 0) {
        appendDigits(out, magnitude);
        return;
    }
    quint64 divisor = 1;
    for (int i = 0; i < places; ++i)
        divisor *= 10;
    appendDigits(out, magnitude / divisor);
    out += point;
    const quint64 fraction = magnitude % divisor;
    char buf[24];
    quint64 f = fraction;
    for (int i = places - 1; i >= 0; --i) {
        buf[i] = char('0' + f % 10);
        f /= 10;
    }
    out.append(QLatin1StringView(buf, places));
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

void appendDate(QString& out, const QDate& date, QStringView mask)
{
    const QDate d = date.isValid() ? date : QDate(1899, 12, 30);
    auto two = [&out](int v) {
        out += QLatin1Char(char('0' + v / 10 % 10));
        out += QLatin1Char(char('0' + v % 10));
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
            out += mask[i];
            ++i;
        }
    }
}

}  // namespace txtfield

TVIRuTXTClass::TVIRuTXTClass() = default;
TVIRuTXTClass::~TVIRuTXTClass() = default;

int TVIRuTXTClass::Add(const QString& AString, bool AddDelimiter)
{
    QString line = m_trimString ? trimControl(AString).toString() : AString;
    if (line.isEmpty())
        return -1;
    if (AddDelimiter)
        line += m_delimitador;
    m_conteudo.append(std::move(line));
    const int index = int(m_conteudo.size()) - 1;
    if (m_linhasBuffer > 0 && m_conteudo.size() >= m_linhasBuffer)
        WriteBuffer();
    return index;
}

void TVIRuTXTClass::addFinished(QString&& line)
{
    m_conteudo.append(std::move(line));
    if (m_linhasBuffer > 0 && m_conteudo.size() >= m_linhasBuffer)
        WriteBuffer();
}

void TVIRuTXTClass::WriteBuffer()
{
    if (m_nomeArquivo.isEmpty())
        throw EVIRuTXTClassErro(QStringLiteral("\"NomeArquivo\" não especificado"));
    qsizetype size = 0;
    for (const QString& line : std::as_const(m_conteudo))
        size += line.size() + 2;
    // One byte per character: the Latin-1 range maps straight, the rest through the table.
    // The batch buffer is kept between flushes: fresh pages cost more than the encoding.
    QByteArray& bytes = m_bytes;
    bytes.resize(size);
    char* out = bytes.data();
    for (const QString& line : std::as_const(m_conteudo)) {
        const QChar* c = line.constData();
        const QChar* end = c + line.size();
        for (; c != end; ++c) {
            const char16_t u = c->unicode();
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                *out++ = char(u);
                continue;
            }
            if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate()) {
                *out++ = '?';
                ++c;
                continue;
            }
            *out++ = toWin1252(QStringView(c, 1)).at(0);
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.resize(out - bytes.constData());
    QFile file(m_nomeArquivo);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EVIRuTXTClassErro(file.errorString());
    if (file.write(bytes) != bytes.size())
        throw EVIRuTXTClassErro(file.errorString());
    file.close();
    if (m_linhasBuffer > 0)
        m_conteudo.clear();
}

void TVIRuTXTClass::LoadFromFile()
{
    if (m_nomeArquivo.isEmpty())
        throw EVIRuTXTClassErro(QStringLiteral("\"Nome do Arquivo\" não especificado"));
    QFile file(m_nomeArquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw EVIRuTXTClassErro(file.errorString());
    const QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else
        text = fromWin1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_conteudo = text.split(u'\n');
    if (!m_conteudo.isEmpty() && m_conteudo.last().isEmpty())
        m_conteudo.removeLast();
}

void TVIRuTXTClass::Reset()
{
    m_conteudo.clear();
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
