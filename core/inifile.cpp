#include "core/inifile.h"

#include "core/win1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <limits>

namespace {

bool isAscii(const QByteArray& bytes)
{
    for (char c : bytes) {
        if (quint8(c) >= 0x80)
            return false;
    }
    return true;
}

// Windows-1252 is the file's code page; a file saved as UTF-8 by a Linux editor (with a
// BOM, or valid UTF-8 with accented letters) is read as such and written back in 1252.
QString decodeFile(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWin1252(bytes);
}

QString oneLine(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

// A value that the reader would trim or unquote is written inside double quotes, so it reads
// back as written (a scrambled password can end in a blank).
QString quotedIfNeeded(const QString& value)
{
    if (value.isEmpty())
        return value;
    const QChar first = value.front();
    const bool blankEdge = value.front().isSpace() || value.back().isSpace();
    const bool looksQuoted = value.size() >= 2 && (first == QLatin1Char('"') || first == QLatin1Char('\''))
                             && value.back() == first;
    return blankEdge || looksQuoted ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

IniFile::IniFile(const QString& fileName)
    : m_fileName(fileName)
{
    if (m_fileName.isEmpty())
        return;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_wasRead = true;
    parse(decodeFile(file.readAll()));
}

IniFile IniFile::fromText(const QString& content)
{
    IniFile ini{QString()};
    ini.parse(content);
    return ini;
}

void IniFile::parse(const QString& content)
{
    QStringList texts = content.split(QLatin1Char('\n'));
    if (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    m_lines.clear();
    m_lines.reserve(texts.size());
    for (QString& text : texts) {
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        m_lines.push_back(parseLine(text));
    }
}

IniFile::Line IniFile::parseLine(const QString& text)
{
    Line line;
    line.text = text;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1Char('['))) {
        const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = trimmed.mid(1, close - 1).trimmed();
        }
        return line;
    }
    if (trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
        return line;
    const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return line;
    const QString key = trimmed.left(eq).trimmed();
    if (key.isEmpty())
        return line;
    line.kind = Kind::Key;
    line.name = key;
    return line;
}

QString IniFile::valueOf(const Line& line)
{
    QString value = line.text.mid(line.text.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    return value;
}

qsizetype IniFile::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        if (m_lines[i].kind == Kind::Section && sameName(m_lines[i].name, section))
            return i;
    }
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < qsizetype(m_lines.size()) && m_lines[i].kind != Kind::Section)
        ++i;
    return i;
}

qsizetype IniFile::findKey(const QString& section, const QString& key) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return -1;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Kind::Key && sameName(m_lines[i].name, key))
            return i;
    }
    return -1;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const qsizetype i = findKey(section, key);
    return i < 0 ? defaultValue : valueOf(m_lines[i]);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    QString text = readString(section, key).trimmed();
    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }
    int base = 10;
    if (text.startsWith(QLatin1Char('$'))) {
        base = 16;
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        text.remove(0, 2);
    }
    if (text.isEmpty() || text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))
        return defaultValue;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, base);
    if (!ok)
        return defaultValue;
    const qint64 signedValue = negative ? -value : value;
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
        return defaultValue;
    return int(signedValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const QString cleanValue = quotedIfNeeded(oneLine(value));
    m_modified = true;
    const qsizetype at = findKey(section, key);
    if (at >= 0) {
        Line& line = m_lines[at];
        line.text = line.name + QLatin1Char('=') + cleanValue;
        return;
    }
    const QString keyName = oneLine(key).trimmed();
    Line newLine{keyName + QLatin1Char('=') + cleanValue, Kind::Key, keyName};
    const qsizetype header = findSection(section);
    if (header < 0) {
        const QString sectionName = oneLine(section).trimmed();
        m_lines.push_back(Line{QLatin1Char('[') + sectionName + QLatin1Char(']'), Kind::Section, sectionName});
        m_lines.push_back(std::move(newLine));
        return;
    }
    // After the section's last non-blank line, so a blank line before the next section stays there.
    qsizetype insertAt = sectionEnd(header);
    while (insertAt > header + 1 && m_lines[insertAt - 1].text.trimmed().isEmpty())
        --insertAt;
    m_lines.insert(m_lines.begin() + insertAt, std::move(newLine));
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const
{
    return findSection(section) >= 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return findKey(section, key) >= 0;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Line& line : m_lines) {
        if (line.kind != Kind::Section)
            continue;
        if (!names.contains(line.name, Qt::CaseInsensitive))
            names.append(line.name);
    }
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    for (const auto& [key, value] : readSection(section))
        names.append(key);
    return names;
}

QList<std::pair<QString, QString>> IniFile::readSection(const QString& section) const
{
    QList<std::pair<QString, QString>> pairs;
    QStringList seen;
    const qsizetype header = findSection(section);
    if (header < 0)
        return pairs;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line& line = m_lines[i];
        if (line.kind != Kind::Key || seen.contains(line.name, Qt::CaseInsensitive))
            continue;
        seen.append(line.name);
        pairs.append({line.name, valueOf(line)});
    }
    return pairs;
}

void IniFile::eraseSection(const QString& section)
{
    for (qsizetype header = findSection(section); header >= 0; header = findSection(section)) {
        m_lines.erase(m_lines.begin() + header, m_lines.begin() + sectionEnd(header));
        m_modified = true;
    }
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    const qsizetype at = findKey(section, key);
    if (at < 0)
        return;
    m_lines.erase(m_lines.begin() + at);
    m_modified = true;
}

bool IniFile::save()
{
    QString content;
    for (const Line& line : m_lines) {
        content += line.text;
        content += QLatin1String("\r\n");
    }
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    file.write(toWin1252(content));
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_error.clear();
    m_modified = false;
    m_wasRead = true;
    return true;
}
