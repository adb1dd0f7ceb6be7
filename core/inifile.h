// An INI file read and written the way Windows profile files behave: sections and keys
// case-insensitive, the first of repeated sections or keys wins, a missing key gives the
// caller's default, every line (comments, unknown lines) kept in place on rewrite, text in
// Windows-1252 on disk with CRLF line ends. Values are taken literally (no escapes); like
// Windows, reading trims blanks and one pair of enclosing quotes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class IniFile {
public:
    // Reads the file now; a missing or unreadable file reads as empty.
    explicit IniFile(const QString& fileName);
    // An INI document in memory (no file; save() refuses).
    static IniFile fromText(const QString& content);

    const QString& fileName() const { return m_fileName; }
    // True when the file was read (it existed).
    bool wasRead() const { return m_wasRead; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Decimal, or hexadecimal with "0x" or "$"; anything else gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // A number other than 0 is true.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // Changes the key's line in place, or adds it at the end of its section (and the section
    // at the end of the file). Line breaks in the value become blanks, so a value can never
    // add lines of its own. Nothing reaches the disk before save().
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);  // "1" or "0"

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    // The keys and read values of a section, in file order.
    QList<std::pair<QString, QString>> readSection(const QString& section) const;

    // Removes every occurrence of the section with all its lines.
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    bool isModified() const { return m_modified; }
    // Writes the whole file atomically; false (with errorString()) when it cannot.
    bool save();
    QString errorString() const { return m_error; }

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        QString text;
        Kind kind = Kind::Other;
        QString name;   // section or key name, trimmed
    };

    void parse(const QString& content);
    static Line parseLine(const QString& text);
    qsizetype findSection(const QString& section) const;
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findKey(const QString& section, const QString& key) const;
    static QString valueOf(const Line& line);

    QString m_fileName;
    std::vector<Line> m_lines;
    QString m_error;
    bool m_wasRead = false;
    bool m_modified = false;
};
