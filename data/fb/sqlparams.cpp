#include "data/fb/sqlparams.h"

namespace {

bool isIdentStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isIdentChar(QChar c)
{
    return isIdentStart(c) || (c >= u'0' && c <= u'9') || c == u'$';
}

// Walks the text token by token, knowing where literals, comments and quoted names end.
class Scanner {
public:
    explicit Scanner(const QString& s) : m_s(s) {}

    int size() const { return int(m_s.size()); }
    QChar at(int i) const { return i < size() ? m_s[i] : QChar(); }

    // The end of the literal, comment or quoted identifier starting at i, or -1 when none starts there.
    int skipOpaque(int i) const
    {
        const QChar c = at(i);
        if (c == u'\'' || c == u'"')
            return skipQuoted(i, c);
        if (c == u'-' && at(i + 1) == u'-') {
            const int nl = int(m_s.indexOf(u'\n', i));
            return nl < 0 ? size() : nl + 1;
        }
        if (c == u'/' && at(i + 1) == u'*') {
            const int end = int(m_s.indexOf(QStringLiteral("*/"), i + 2));
            return end < 0 ? size() : end + 2;
        }
        if ((c == u'q' || c == u'Q') && at(i + 1) == u'\'' && !isIdentChar(at(i - 1)) && i + 2 < size())
            return skipAlternativeQuote(i);
        return -1;
    }

    // Leading keywords (upper case), skipping blanks and comments, at most `count`.
    QStringList leadingWords(int count) const
    {
        QStringList words;
        int i = 0;
        while (i < size() && words.size() < count) {
            if (at(i).isSpace()) {
                ++i;
                continue;
            }
            const int end = skipOpaque(i);
            if (end >= 0 && at(i) != u'\'' && at(i) != u'"') {
                i = end;
                continue;
            }
            if (!isIdentStart(at(i)))
                break;
            int j = i;
            while (j < size() && isIdentChar(at(j)))
                ++j;
            words << m_s.mid(i, j - i).toUpper();
            i = j;
        }
        return words;
    }

private:
    int skipQuoted(int i, QChar quote) const
    {
        int j = i + 1;
        while (j < size()) {
            if (at(j) == quote) {
                if (at(j + 1) == quote) {  // doubled quote inside
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return size();
    }

    int skipAlternativeQuote(int i) const
    {
        const QChar open = at(i + 2);
        QChar close = open;
        if (open == u'(') close = u')';
        else if (open == u'[') close = u']';
        else if (open == u'{') close = u'}';
        else if (open == u'<') close = u'>';
        for (int j = i + 3; j < size(); ++j) {
            if (at(j) == close && at(j + 1) == u'\'')
                return j + 2;
        }
        return size();
    }

    const QString& m_s;
};

enum class Mode { All, Header, None };

Mode modeFor(const QStringList& w)
{
    auto word = [&](int i) { return i < w.size() ? w[i] : QString(); };
    if (word(0) == u"EXECUTE" && word(1) == u"BLOCK")
        return Mode::Header;
    int k = 0;
    if (word(0) == u"CREATE" || word(0) == u"RECREATE" || word(0) == u"ALTER")
        k = 1;
    else
        return Mode::All;
    if (word(0) == u"CREATE" && word(1) == u"OR" && word(2) == u"ALTER")
        k = 3;
    const QString kind = word(k);
    if (kind == u"PROCEDURE" || kind == u"TRIGGER" || kind == u"FUNCTION" || kind == u"PACKAGE")
        return Mode::None;
    return Mode::All;
}

} // namespace

SqlParams SqlParams::parse(const QString& text)
{
    SqlParams out;
    const Scanner sc(text);
    const QStringList words = sc.leadingWords(5);
    out.verb = words.value(0);
    const Mode mode = modeFor(words);
    if (mode == Mode::None) {
        out.sql = text;
        // Only plain ? markers can still be parameters here (the engine refuses them in bodies).
        return out;
    }
    out.sql.reserve(text.size());
    int depth = 0;
    int i = 0;
    const int n = sc.size();
    while (i < n) {
        const QChar c = sc.at(i);
        const int end = sc.skipOpaque(i);
        if (end >= 0) {
            out.sql += QStringView(text).mid(i, end - i);
            i = end;
            continue;
        }
        if (c == u'(') ++depth;
        else if (c == u')') --depth;
        if (isIdentStart(c)) {  // a whole word, so "AS" inside another word never counts
            int j = i;
            while (j < n && isIdentChar(sc.at(j)))
                ++j;
            const QStringView word = QStringView(text).mid(i, j - i);
            if (mode == Mode::Header && depth == 0 && word.compare(u"AS", Qt::CaseInsensitive) == 0) {
                out.sql += QStringView(text).mid(i);  // the body keeps its :variables
                return out;
            }
            out.sql += word;
            i = j;
            continue;
        }
        if (c == u'?') {
            out.names << QString();
            out.sql += c;
            ++i;
            continue;
        }
        if (c == u':' && isIdentStart(sc.at(i + 1))) {
            int j = i + 1;
            while (j < n && isIdentChar(sc.at(j)))
                ++j;
            out.names << text.mid(i + 1, j - i - 1).toUpper();
            out.sql += u'?';
            i = j;
            continue;
        }
        out.sql += c;
        ++i;
    }
    return out;
}
