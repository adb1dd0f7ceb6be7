#include "reports/engine/textshaper.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextDocument>

#include <algorithm>
#include <iterator>

namespace {

constexpr qreal kReferencePixels = 100.0;   // faces are measured at this em size
constexpr qreal kMmPerPoint = 25.4 / 72.0;

bool isWeightBold(const QFont& f) { return f.weight() >= QFont::DemiBold; }

} // namespace

struct TextShaper::Face {
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;      // at kReferencePixels
    };
    QFont font;                 // resolved family, reference pixel size
    QRawFont raw;
    bool styleMatches = true;
    qreal ascent = 0;
    qreal descent = 0;
    QHash<char16_t, Glyph> glyphs;   // beyond Latin-1
    // Latin-1, nearly every character a listing prints, read by index: 0 not looked up yet,
    // 1 drawable, -1 not.
    Glyph latin[256];
    signed char latinState[256] = {};
    QHash<int, QRawFont> sized;  // by pixel size in 1/64 px

    // False for a character the face cannot draw.
    bool glyph(char16_t c, Glyph& out)
    {
        if (c < 256) {
            if (latinState[c] == 0) {
                latin[c] = lookUp(c);
                latinState[c] = latin[c].index != 0 || QChar(c).isSpace() ? 1 : -1;
            }
            out = latin[c];
            return latinState[c] > 0;
        }
        const auto it = glyphs.constFind(c);
        if (it != glyphs.cend()) {
            out = it.value();
            return out.index != 0 || QChar(c).isSpace();
        }
        const Glyph g = lookUp(c);
        glyphs.insert(c, g);
        out = g;
        return g.index != 0 || QChar(c).isSpace();
    }

    Glyph lookUp(char16_t c) const
    {
        Glyph g;
        if (raw.isValid() && !QChar::isSurrogate(c)) {
            const QList<quint32> idx = raw.glyphIndexesForString(QString(QChar(c)));
            if (idx.size() == 1) {
                g.index = idx.at(0);
                const QList<QPointF> adv = raw.advancesForGlyphIndexes(idx, QRawFont::UseDesignMetrics);
                g.advance = adv.isEmpty() ? 0 : adv.at(0).x();
            }
        }
        if (g.index == 0 && QChar(c).isSpace()) {
            g.advance = QFontMetricsF(font).horizontalAdvance(QChar(c));
        }
        return g;
    }

    const QRawFont& atPixelSize(qreal px)
    {
        const int key = qRound(px * 64);
        auto it = sized.find(key);
        if (it == sized.end()) {
            QRawFont r = raw;
            r.setPixelSize(key / 64.0);
            it = sized.insert(key, r);
        }
        return it.value();
    }
};

TextShaper::TextShaper()
    : m_richTextDevice(1, 1, QImage::Format_RGB32)
{
    const int dotsPerMeter = qRound(kRichTextDpi / 0.0254);
    m_richTextDevice.setDotsPerMeterX(dotsPerMeter);
    m_richTextDevice.setDotsPerMeterY(dotsPerMeter);
}

TextShaper::~TextShaper() = default;

QString TextShaper::resolvedFamily(const QString& designed)
{
    const QString f = designed.trimmed().toLower();
    if (f.startsWith(u"dejavu"))
        return designed;
    if (f.contains(u"courier") || f.contains(u"mono") || f == u"fixedsys" || f == u"lucida console")
        return QStringLiteral("DejaVu Sans Mono");
    if (f.contains(u"times") || f.contains(u"serif") || f == u"georgia" || f == u"garamond")
        return f.contains(u"sans") ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Serif");
    return QStringLiteral("DejaVu Sans");
}

qreal TextShaper::emMm(const QFont& font)
{
    const qreal pt = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return pt * kMmPerPoint;
}

TextShaper::Face& TextShaper::face(const QFont& font)
{
    // A face is its family, weight and slant: those few are compared, not the whole font.
    const QString family = font.family();
    const bool bold = isWeightBold(font);
    const bool italic = font.italic();
    for (const RecentFace& r : m_recent) {
        if (r.face && r.bold == bold && r.italic == italic
            && (r.family.constData() == family.constData() ? r.family.size() == family.size() : r.family == family))
            return *r.face;
    }
    Face& f = findFace(font);
    std::move_backward(std::begin(m_recent), std::end(m_recent) - 1, std::end(m_recent));
    m_recent[0] = RecentFace{family, bold, italic, &f};
    return f;
}

TextShaper::Face& TextShaper::findFace(const QFont& font)
{
    const QString family = resolvedFamily(font.family());
    const bool bold = isWeightBold(font);
    const bool italic = font.italic();
    QString key = family;
    key += bold ? u'B' : u'-';
    key += italic ? u'I' : u'-';
    auto it = m_faces.constFind(key);
    if (it != m_faces.cend())
        return *it.value();

    auto f = std::make_shared<Face>();
    f->font = QFont(family);
    f->font.setBold(bold);
    f->font.setItalic(italic);
    f->font.setPixelSize(int(kReferencePixels));
    f->font.setHintingPreference(QFont::PreferNoHinting);
    f->raw = QRawFont::fromFont(f->font);
    if (f->raw.isValid()) {
        f->raw.setPixelSize(kReferencePixels);
        f->ascent = f->raw.ascent();
        f->descent = f->raw.descent();
        f->styleMatches = !italic || f->raw.style() != QFont::StyleNormal;
    } else {
        const QFontMetricsF fm(f->font);
        f->ascent = fm.ascent();
        f->descent = fm.descent();
        f->styleMatches = false;
    }
    m_faces.insert(key, f);
    return *f;
}

qreal TextShaper::widthMm(const QFont& font, QStringView text)
{
    Face& f = face(font);
    qreal w = 0;
    Face::Glyph g;
    for (const QChar c : text) {
        if (!f.glyph(c.unicode(), g)) {
            // A character the face lacks: measure the whole text the slow way.
            return QFontMetricsF(f.font).horizontalAdvance(text.toString()) / kReferencePixels * emMm(font);
        }
        w += g.advance;
    }
    return w / kReferencePixels * emMm(font);
}

qsizetype TextShaper::fittingLength(const QFont& font, QStringView text, qreal limitMm)
{
    Face& f = face(font);
    const qreal em = emMm(font);
    qreal w = 0;
    Face::Glyph g;
    for (qsizetype n = 0; n < text.size(); ++n) {
        if (!f.glyph(text[n].unicode(), g)) {
            // A character the face lacks: the prefixes from here on are measured whole.
            while (n < text.size() && widthMm(font, text.left(n + 1)) <= limitMm)
                ++n;
            return n;
        }
        // The same sum, in the same order, as widthMm of the prefix.
        w += g.advance;
        if (!(w / kReferencePixels * em <= limitMm))
            return n;
    }
    return text.size();
}

qreal TextShaper::ascentMm(const QFont& font)
{
    return face(font).ascent / kReferencePixels * emMm(font);
}

qreal TextShaper::lineHeightMm(const QFont& font)
{
    const Face& f = face(font);
    return (f.ascent + f.descent) / kReferencePixels * emMm(font);
}

QStringList TextShaper::lines(const QFont& font, const QString& text, bool wrap, qreal widthMm)
{
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    const QStringList hard = normalised.split(u'\n');
    if (!wrap || widthMm <= 0)
        return hard;

    QStringList out;
    const qreal space = this->widthMm(font, u" ");
    for (const QString& line : hard) {
        if (this->widthMm(font, line) <= widthMm + 1e-6) {
            out.append(line);
            continue;
        }
        QString current;
        qreal currentWidth = 0;
        for (const QString& word : line.split(u' ')) {
            const qreal w = this->widthMm(font, word);
            if (!current.isEmpty() && currentWidth + space + w <= widthMm + 1e-6) {
                current += u' ';
                current += word;
                currentWidth += space + w;
                continue;
            }
            if (!current.isEmpty())
                out.append(current);
            current = word;
            currentWidth = w;
            // A word longer than the line is cut where it no longer fits.
            while (currentWidth > widthMm + 1e-6 && current.size() > 1) {
                const qsizetype n = std::max<qsizetype>(1, fittingLength(font, current, widthMm + 1e-6));
                out.append(current.left(n));
                current = current.mid(n);
                currentWidth = this->widthMm(font, current);
            }
        }
        out.append(current);
    }
    return out;
}

bool TextShaper::shape(const QFont& font, QStringView text, qreal pxPerMm, QGlyphRun& run, qreal& widthPx)
{
    if (font.underline() || font.strikeOut())
        return false;
    Face& f = face(font);
    if (!f.raw.isValid() || !f.styleMatches)
        return false;
    const qreal pixelSize = emMm(font) * pxPerMm;
    const qreal scale = pixelSize / kReferencePixels;
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    qreal x = 0;
    Face::Glyph g;
    for (const QChar c : text) {
        if (!f.glyph(c.unicode(), g))
            return false;
        indexes.append(g.index);
        positions.append(QPointF(x, 0));
        x += g.advance * scale;
    }
    run.setRawFont(f.atPixelSize(pixelSize));
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    widthPx = x;
    return true;
}

bool TextShaper::glyphs(const QFont& font, QStringView text, QList<quint32>& indexes, qreal& widthMm, QRawFont& rawFace)
{
    Face& f = face(font);
    if (!f.raw.isValid() || !f.styleMatches)
        return false;
    indexes.resize(0);
    indexes.reserve(text.size());
    qreal x = 0;
    Face::Glyph g;
    for (const QChar c : text) {
        if (!f.glyph(c.unicode(), g))
            return false;
        indexes.append(g.index);
        x += g.advance;
    }
    widthMm = x / kReferencePixels * emMm(font);
    rawFace = f.raw;
    return true;
}

void TextShaper::prepareRichText(QTextDocument& doc, const QString& html, const QFont& font, qreal widthMm)
{
    QFont f = font;
    f.setFamily(resolvedFamily(font.family()));
    doc.documentLayout()->setPaintDevice(&m_richTextDevice);
    doc.setDefaultFont(f);
    doc.setDocumentMargin(0);
    if (Qt::mightBeRichText(html))
        doc.setHtml(html);
    else
        doc.setPlainText(html);
    doc.setTextWidth(widthMm / 25.4 * kRichTextDpi);
}

qreal TextShaper::richTextHeightMm(const QString& html, const QFont& font, qreal widthMm)
{
    QTextDocument doc;
    prepareRichText(doc, html, font, widthMm);
    return doc.size().height() * 25.4 / kRichTextDpi;
}
