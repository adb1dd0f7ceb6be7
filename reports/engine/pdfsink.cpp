#include "reports/engine/pdfsink.h"

#include "reports/engine/pagepainter.h"
#include "reports/engine/reporterror.h"
#include "reports/engine/textshaper.h"
#include "reports/engine/truetypesubset.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace {

constexpr qreal kPointsPerMm = 72.0 / 25.4;
// What the page model cannot say as PDF text or paths (rich text, a character no embedded face
// has) goes in as a picture of that item at this resolution.
constexpr qreal kPictureDpi = 300.0;
// Page contents are mostly text a row after another: the fastest level already shrinks them
// to a fifth; more costs seconds on a long listing and gains little.
constexpr int kContentCompression = 1;
constexpr int kEmbeddedCompression = 6;

constexpr int kCatalogObject = 1;
constexpr int kPagesObject = 2;
constexpr int kResourcesObject = 3;
constexpr int kInfoObject = 4;
constexpr int kFirstFreeObject = 5;

// A number in the shortest form with up to three decimals (a thousandth of a mm is plenty).
// Writes the number with up to three decimals, trailing zeros dropped, at `at`; returns the
// end. At most 24 characters.
char* putNumber(char* at, qreal value)
{
    qint64 m = qRound64(value * 1000.0);
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* p = end;
    const bool negative = m < 0;
    if (negative)
        m = -m;
    int frac = int(m % 1000);
    m /= 1000;
    if (frac) {
        int places = 3;
        while (frac % 10 == 0) {
            frac /= 10;
            --places;
        }
        while (places--) {
            *--p = char('0' + frac % 10);
            frac /= 10;
        }
        *--p = '.';
    }
    do {
        *--p = char('0' + m % 10);
        m /= 10;
    } while (m);
    if (negative)
        *--p = '-';
    const auto n = end - p;
    std::memcpy(at, p, size_t(n));
    return at + n;
}

void appendNumber(QByteArray& out, qreal value)
{
    char buffer[32];
    out.append(buffer, putNumber(buffer, value) - buffer);
}

// The numbers and the operator in one append: a page holds tens of thousands of them.
void appendNumbers(QByteArray& out, std::initializer_list<qreal> values, const char* op)
{
    char buffer[8 * 32 + 32];
    const size_t tamanhoOp = std::strlen(op);
    if (values.size() > 8 || tamanhoOp > 30) {
        for (qreal v : values) {
            appendNumber(out, v);
            out += ' ';
        }
        out += op;
        out += '\n';
        return;
    }
    char* p = buffer;
    for (qreal v : values) {
        p = putNumber(p, v);
        *p++ = ' ';
    }
    std::memcpy(p, op, tamanhoOp);
    p += tamanhoOp;
    *p++ = '\n';
    out.append(buffer, p - buffer);
}

// A glyph index as two bytes of a literal string, written at `p` (four bytes at most); returns
// the end.
char* putGlyph(char* p, quint32 glyph)
{
    for (const char b : {char((glyph >> 8) & 0xff), char(glyph & 0xff)}) {
        switch (b) {
        case '(':
        case ')':
        case '\\':
            *p++ = '\\';
            *p++ = b;
            break;
        case '\r':
            *p++ = '\\';
            *p++ = 'r';
            break;
        case '\n':
            *p++ = '\\';
            *p++ = 'n';
            break;
        default:
            *p++ = b;
        }
    }
    return p;
}

QByteArray hex16(quint32 v)
{
    return QByteArray::number(v, 16).rightJustified(4, '0').toUpper();
}

QByteArray utf16Text(const QString& text)
{
    QByteArray out = "<FEFF";
    for (const QChar c : text)
        out += hex16(c.unicode());
    out += '>';
    return out;
}

// A zlib stream (what FlateDecode reads) kept from page to page: setting one up per page
// costs more than compressing the page.
class Deflater {
public:
    explicit Deflater(int level)
    {
        if (deflateInit(&m_stream, level) != Z_OK)
            throw ReportError(QStringLiteral("compressão indisponível"));
    }
    ~Deflater() { deflateEnd(&m_stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Valid until the next call.
    QByteArrayView operator()(QByteArrayView data)
    {
        deflateReset(&m_stream);
        const qsizetype bound = qsizetype(deflateBound(&m_stream, uLong(data.size())));
        if (m_out.size() < bound)
            m_out.resize(bound);
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        m_stream.avail_in = uInt(data.size());
        m_stream.next_out = reinterpret_cast<Bytef*>(m_out.data());
        m_stream.avail_out = uInt(m_out.size());
        if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END)
            throw ReportError(QStringLiteral("compressão indisponível"));
        return QByteArrayView(m_out.constData(), qsizetype(m_stream.total_out));
    }

private:
    z_stream m_stream{};
    QByteArray m_out;
};

bool isBlank(QStringView text)
{
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

bool isPainted(const QColor& c)
{
    return c.isValid() && c.alpha() > 0;
}

struct Font {
    QRawFont raw;
    std::unique_ptr<TrueTypeSubset> subset;
    int object = 0;
    QByteArray baseName;
    std::vector<char16_t> unicode;   // by glyph: the character it shows; 0 for glyphs not used
};

struct ShapedLine {
    QList<quint32> glyphs;
    QStringView text;
    qreal x = 0;
    qreal baseline = 0;
    qreal width = 0;
};

} // namespace

struct PdfSink::Impl {
    QString path;
    QPageLayout layout;
    QString title;
    QFile file;
    qint64 position = 0;
    std::vector<qint64> offsets;          // by object number
    int nextObject = kFirstFreeObject;
    QList<int> pages;
    std::vector<Font> fonts;
    QHash<QString, int> fontByKey;
    QList<int> images;                    // object numbers, /Im<index>
    std::vector<ShapedLine> shaped;       // the lines of the text being written
    QHash<qint64, int> imageByKey;
    TextShaper shaper;
    PagePainter picturePainter;
    Deflater pageDeflater{kContentCompression};
    Deflater fileDeflater{kEmbeddedCompression};

    // The page being written, and the graphics state it has set.
    QByteArray content;
    bool inText = false;
    int currentFont = -1;
    qreal currentSize = -1;
    QRgb currentFill = qRgb(0, 0, 0);
    QRgb currentStroke = qRgb(0, 0, 0);
    qreal currentLineWidth = -1;

    int newObject() { return nextObject++; }
    void write(QByteArrayView bytes);
    void beginObject(int number);
    void writeStream(int number, const QByteArray& dictionary, QByteArrayView data);
    void open();
    void finish();

    void resetState();
    void forgetState();
    void beginText();
    void endText();
    void setFill(const QColor& c);
    void setStroke(const QColor& c, qreal width);
    void fillRect(const QRectF& r, const QColor& c);
    void line(QPointF a, QPointF b);
    void frame(const QRectF& r, const FrameLines& frame);

    void page(const RenderedPage& page);
    void item(const RenderedItem& item);
    bool text(const RenderedItem& item);
    void shape(const RenderedItem& item);
    void image(const RenderedItem& item);
    void picture(const RenderedItem& item);
    void placeImage(int index, const QRectF& target);
    int imageObject(const QImage& image);
    int fontFor(const QRawFont& raw);
    void writeFont(const Font& font);
};

void PdfSink::Impl::write(QByteArrayView bytes)
{
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(path));
    position += bytes.size();
}

void PdfSink::Impl::beginObject(int number)
{
    if (offsets.size() <= size_t(number))
        offsets.resize(size_t(number) + 1, 0);
    offsets[size_t(number)] = position;
    write(QByteArray::number(number) + " 0 obj\n");
}

void PdfSink::Impl::writeStream(int number, const QByteArray& dictionary, QByteArrayView data)
{
    beginObject(number);
    write("<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n");
    write(data);
    write("\nendstream\nendobj\n");
}

void PdfSink::Impl::open()
{
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(path));
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

void PdfSink::Impl::resetState()
{
    inText = false;
    currentFont = -1;
    currentSize = -1;
    currentFill = qRgb(0, 0, 0);
    currentStroke = qRgb(0, 0, 0);
    currentLineWidth = -1;
}

// After Q the state is whatever it was before q: set everything again when next needed.
void PdfSink::Impl::forgetState()
{
    resetState();
    currentFill = 0;
    currentStroke = 0;
}

void PdfSink::Impl::beginText()
{
    if (inText)
        return;
    content += "BT\n";
    inText = true;
}

void PdfSink::Impl::endText()
{
    if (!inText)
        return;
    content += "ET\n";
    inText = false;
}

void PdfSink::Impl::setFill(const QColor& c)
{
    if (c.rgb() == currentFill)
        return;
    currentFill = c.rgb();
    appendNumbers(content, {c.redF(), c.greenF(), c.blueF()}, "rg");
}

void PdfSink::Impl::setStroke(const QColor& c, qreal width)
{
    // The thinnest line a 1200 dpi device draws: hairlines stay visible when zoomed.
    width = qMax<qreal>(width, 0.02);
    if (c.rgb() != currentStroke) {
        currentStroke = c.rgb();
        appendNumbers(content, {c.redF(), c.greenF(), c.blueF()}, "RG");
    }
    if (width != currentLineWidth) {
        currentLineWidth = width;
        appendNumbers(content, {width}, "w");
    }
}

void PdfSink::Impl::fillRect(const QRectF& r, const QColor& c)
{
    if (!isPainted(c))
        return;
    endText();
    setFill(c);
    appendNumbers(content, {r.x(), r.y(), r.width(), r.height()}, "re f");
}

void PdfSink::Impl::line(QPointF a, QPointF b)
{
    appendNumbers(content, {a.x(), a.y()}, "m");
    appendNumbers(content, {b.x(), b.y()}, "l S");
}

void PdfSink::Impl::frame(const QRectF& r, const FrameLines& lines)
{
    if (lines.isEmpty())
        return;
    endText();
    setStroke(lines.color, lines.width);
    if (lines.top)
        line(r.topLeft(), r.topRight());
    if (lines.bottom)
        line(r.bottomLeft(), r.bottomRight());
    if (lines.left)
        line(r.topLeft(), r.bottomLeft());
    if (lines.right)
        line(r.topRight(), r.bottomRight());
}

void PdfSink::Impl::page(const RenderedPage& page)
{
    QSizeF size = page.size;
    if (size.isEmpty())
        size = layout.fullRect(QPageLayout::Millimeter).size();
    content.resize(0);   // keeps its room for the next page
    resetState();
    // Millimetres from the top left corner, as the page model is laid out.
    appendNumbers(content, {kPointsPerMm, 0, 0, -kPointsPerMm, 0, size.height() * kPointsPerMm}, "cm");
    content += "2 J\n";
    for (const RenderedBand& band : page.bands) {
        if (band.background.isValid() && band.background != Qt::white)
            fillRect(band.rect, band.background);
        for (const RenderedItem& i : band.items)
            item(i);
        frame(band.rect, band.frame);
    }
    endText();

    const int contents = newObject();
    writeStream(contents, "/Filter /FlateDecode", pageDeflater(content));
    const int pageObject = newObject();
    beginObject(pageObject);
    QByteArray dict = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    appendNumber(dict, size.width() * kPointsPerMm);
    dict += ' ';
    appendNumber(dict, size.height() * kPointsPerMm);
    dict += "] /Resources 3 0 R /Contents " + QByteArray::number(contents) + " 0 R >>\nendobj\n";
    write(dict);
    pages.append(pageObject);
}

void PdfSink::Impl::item(const RenderedItem& item)
{
    if (item.kind == RenderedKind::RichText) {
        picture(item);
        return;
    }
    if (item.kind == RenderedKind::Text) {
        // Shaped first: a text no embedded face can show goes in whole as a picture.
        if (!text(item))
            picture(item);
        return;
    }
    if (item.kind != RenderedKind::Shape)
        fillRect(item.rect, item.background);
    if (item.kind == RenderedKind::Shape)
        shape(item);
    else
        image(item);
    frame(item.rect, item.frame);
}

bool PdfSink::Impl::text(const RenderedItem& item)
{
    const QRectF& r = item.rect;
    const qreal em = TextShaper::emMm(item.font);
    const qreal ascent = shaper.ascentMm(item.font);
    const qreal lineHeight = shaper.lineHeightMm(item.font);

    // Most items print one line: no list made for them.
    const qsizetype count = item.lines.isEmpty() ? 1 : item.lines.size();
    size_t lines = 0;
    QRawFont raw;
    bool tooWide = false;
    for (qsizetype i = 0; i < count; ++i) {
        const QString& text = item.lines.isEmpty() ? item.text : item.lines.at(i);
        if (isBlank(text))
            continue;
        // Kept from item to item, so their glyph lists keep their room.
        ShapedLine& l = lines < shaped.size() ? shaped[lines] : shaped.emplace_back();
        ++lines;
        if (!shaper.glyphs(item.font, text, l.glyphs, l.width, raw))
            return false;
        l.text = text;
        l.baseline = r.top() + ascent + i * lineHeight;
        l.x = r.left();
        if (item.alignment & Qt::AlignRight)
            l.x = r.right() - l.width;
        else if (item.alignment & Qt::AlignHCenter)
            l.x = r.center().x() - l.width / 2;
        tooWide = tooWide || l.width > r.width() + 0.01;
    }

    fillRect(r, item.background);
    if (lines > 0) {
        const int index = fontFor(raw);
        Font& f = fonts[size_t(index)];
        if (tooWide) {
            // Too wide for its box: the box clips, as on screen.
            endText();
            content += "q\n";
            appendNumbers(content, {r.x(), r.y() - lineHeight, r.width(), r.height() + 2 * lineHeight}, "re W n");
        }
        beginText();
        if (currentFont != index || currentSize != em) {
            currentFont = index;
            currentSize = em;
            content += "/F";
            appendNumber(content, index);
            content += ' ';
            appendNumbers(content, {em}, "Tf");
        }
        setFill(item.color);
        for (size_t n = 0; n < lines; ++n) {
            const ShapedLine& l = shaped[n];
            appendNumbers(content, {1, 0, 0, -1, l.x, l.baseline}, "Tm");
            // The glyphs gathered in a buffer and appended a block at a time.
            char buffer[512];
            char* p = buffer;
            *p++ = '(';
            for (qsizetype g = 0; g < l.glyphs.size(); ++g) {
                const quint32 glyph = l.glyphs.at(g);
                if (p - buffer > qsizetype(sizeof buffer) - 16) {
                    content.append(buffer, p - buffer);
                    p = buffer;
                }
                p = putGlyph(p, glyph);
                if (glyph >= f.unicode.size())
                    f.unicode.resize(glyph + 1, 0);
                if (!f.unicode[glyph])
                    f.unicode[glyph] = l.text.at(g).unicode();
            }
            std::memcpy(p, ") Tj\n", 5);
            p += 5;
            content.append(buffer, p - buffer);
        }
        if (item.font.underline() || item.font.strikeOut()) {
            endText();
            setStroke(item.color, em * 0.05);
            for (size_t n = 0; n < lines; ++n) {
                const ShapedLine& l = shaped[n];
                const qreal y = item.font.underline() ? l.baseline + em * 0.1 : l.baseline - ascent * 0.3;
                line(QPointF(l.x, y), QPointF(l.x + l.width, y));
            }
        }
        if (tooWide) {
            endText();
            content += "Q\n";
            forgetState();
        }
    }
    frame(r, item.frame);
    return true;
}

void PdfSink::Impl::shape(const RenderedItem& item)
{
    endText();
    const QRectF& r = item.rect;
    setStroke(item.penColor, item.penWidth);
    const bool filled = isPainted(item.brush);
    if (filled)
        setFill(item.brush);
    switch (item.shape) {
    case ShapeKind::Rectangle:
        appendNumbers(content, {r.x(), r.y(), r.width(), r.height()}, filled ? "re B" : "re S");
        break;
    case ShapeKind::Ellipse: {
        const qreal k = 0.5522847498;
        const qreal rx = r.width() / 2;
        const qreal ry = r.height() / 2;
        const QPointF c = r.center();
        appendNumbers(content, {c.x() + rx, c.y()}, "m");
        appendNumbers(content, {c.x() + rx, c.y() + k * ry, c.x() + k * rx, c.y() + ry, c.x(), c.y() + ry}, "c");
        appendNumbers(content, {c.x() - k * rx, c.y() + ry, c.x() - rx, c.y() + k * ry, c.x() - rx, c.y()}, "c");
        appendNumbers(content, {c.x() - rx, c.y() - k * ry, c.x() - k * rx, c.y() - ry, c.x(), c.y() - ry}, "c");
        appendNumbers(content, {c.x() + k * rx, c.y() - ry, c.x() + rx, c.y() - k * ry, c.x() + rx, c.y()}, "c");
        content += filled ? "b\n" : "s\n";
        break;
    }
    case ShapeKind::HorizontalLine:
        line(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
    case ShapeKind::VerticalLine:
        line(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    case ShapeKind::TopAndBottom:
        line(r.topLeft(), r.topRight());
        line(r.bottomLeft(), r.bottomRight());
        break;
    case ShapeKind::RightAndLeft:
        line(r.topLeft(), r.bottomLeft());
        line(r.topRight(), r.bottomRight());
        break;
    }
}

void PdfSink::Impl::image(const RenderedItem& item)
{
    if (item.image.isNull())
        return;
    endText();
    const QRectF target = PagePainter::fittedImage(item.rect, item.image.size(), item.imageFit, 1.0);
    if (!item.pixelated) {
        placeImage(imageObject(item.image), target);
        return;
    }
    setFill(Qt::black);
    for (const QRectF& block : PagePainter::darkModuleBlocks(item.image, target))
        appendNumbers(content, {block.x(), block.y(), block.width(), block.height()}, "re");
    content += "f\n";
}

void PdfSink::Impl::picture(const RenderedItem& item)
{
    const qreal s = kPictureDpi / 25.4;
    const QRectF area = item.rect.adjusted(-0.5, -0.5, 0.5, 0.5);
    QImage img(qMax(1, qCeil(area.width() * s)), qMax(1, qCeil(area.height() * s)), QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(qRound(kPictureDpi / 0.0254));
    img.setDotsPerMeterY(qRound(kPictureDpi / 0.0254));
    img.fill(Qt::transparent);
    RenderedBand band;
    band.rect = item.rect;
    band.items.append(item);
    RenderedPage one;
    one.bands.append(band);
    {
        QPainter p(&img);
        p.translate(-area.x() * s, -area.y() * s);
        picturePainter.paint(p, one, s);
    }
    endText();
    placeImage(imageObject(img), QRectF(area.topLeft(), QSizeF(img.width() / s, img.height() / s)));
}

void PdfSink::Impl::placeImage(int index, const QRectF& t)
{
    content += "q\n";
    appendNumbers(content, {t.width(), 0, 0, -t.height(), t.x(), t.y() + t.height()}, "cm");
    content += "/Im" + QByteArray::number(index) + " Do\nQ\n";
}

int PdfSink::Impl::imageObject(const QImage& image)
{
    // The same logo on every page goes in once.
    const auto known = imageByKey.constFind(image.cacheKey());
    if (known != imageByKey.cend())
        return known.value();

    const bool alpha = image.hasAlphaChannel();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(rgb.width() * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    const QByteArray size = "/Width " + QByteArray::number(image.width()) + " /Height " + QByteArray::number(image.height());

    int mask = 0;
    if (alpha) {
        const QImage a = image.convertToFormat(QImage::Format_Alpha8);
        QByteArray levels;
        levels.reserve(a.width() * a.height());
        for (int y = 0; y < a.height(); ++y)
            levels.append(reinterpret_cast<const char*>(a.constScanLine(y)), a.width());
        mask = newObject();
        writeStream(mask,
                    "/Type /XObject /Subtype /Image " + size
                        + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Interpolate true /Filter /FlateDecode",
                    fileDeflater(levels));
    }
    const int object = newObject();
    QByteArray dict = "/Type /XObject /Subtype /Image " + size
        + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Interpolate true /Filter /FlateDecode";
    if (mask)
        dict += " /SMask " + QByteArray::number(mask) + " 0 R";
    writeStream(object, dict, fileDeflater(pixels));
    images.append(object);
    const int index = int(images.size()) - 1;
    imageByKey.insert(image.cacheKey(), index);
    return index;
}

int PdfSink::Impl::fontFor(const QRawFont& raw)
{
    for (size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i].raw == raw)
            return int(i);
    const QString key = raw.familyName() + u'|' + raw.styleName() + u'|' + QString::number(raw.weight()) + u'|'
        + QString::number(int(raw.style()));
    const auto known = fontByKey.constFind(key);
    if (known != fontByKey.cend())
        return known.value();
    Font f;
    f.raw = raw;
    f.subset = std::make_unique<TrueTypeSubset>(raw);
    f.object = newObject();
    QByteArray name = raw.familyName().toLatin1();
    name.replace(' ', "");
    const QString style = raw.styleName();
    if (!style.isEmpty() && style != u"Book" && style != u"Regular")
        name += '-' + style.toLatin1().replace(' ', "");
    // A subset's name starts with six capitals of its own.
    const int n = int(fonts.size());
    QByteArray tag = "DZ";
    for (int d : {n / 17576 % 26, n / 676 % 26, n / 26 % 26, n % 26})
        tag += char('A' + d);
    f.baseName = tag + '+' + name;
    fonts.push_back(std::move(f));
    fontByKey.insert(key, n);
    return n;
}

void PdfSink::Impl::writeFont(const Font& f)
{
    const TrueTypeSubset& t = *f.subset;
    QSet<quint32> used;
    for (size_t g = 0; g < f.unicode.size(); ++g)
        if (f.unicode[g])
            used.insert(quint32(g));
    QList<quint32> sorted(used.cbegin(), used.cend());
    std::sort(sorted.begin(), sorted.end());
    const QByteArray file = t.fontFile(used);
    const int fileObject = newObject();
    writeStream(fileObject, "/Length1 " + QByteArray::number(file.size()) + " /Filter /FlateDecode",
                fileDeflater(file));

    const int descriptor = newObject();
    const QList<int> box = t.boundingBox();
    beginObject(descriptor);
    write("<< /Type /FontDescriptor /FontName /" + f.baseName + " /Flags 32 /FontBBox ["
          + QByteArray::number(box.at(0)) + ' ' + QByteArray::number(box.at(1)) + ' ' + QByteArray::number(box.at(2))
          + ' ' + QByteArray::number(box.at(3)) + "] /ItalicAngle "
          + (f.raw.style() == QFont::StyleNormal ? "0" : "-12") + " /Ascent " + QByteArray::number(t.ascent())
          + " /Descent " + QByteArray::number(t.descent()) + " /CapHeight " + QByteArray::number(t.ascent())
          + " /StemV 80 /FontFile2 " + QByteArray::number(fileObject) + " 0 R >>\nendobj\n");

    QByteArray widths;
    for (quint32 glyph : sorted) {
        widths += QByteArray::number(glyph) + " [";
        appendNumber(widths, t.advance(glyph));
        widths += "] ";
    }
    const int cidFont = newObject();
    beginObject(cidFont);
    write("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + f.baseName
          + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor "
          + QByteArray::number(descriptor) + " 0 R /DW 1000 /W [" + widths + "] /CIDToGIDMap /Identity >>\nendobj\n");

    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (qsizetype from = 0; from < sorted.size(); from += 100) {
        const qsizetype count = qMin<qsizetype>(100, sorted.size() - from);
        cmap += QByteArray::number(count) + " beginbfchar\n";
        for (qsizetype i = from; i < from + count; ++i)
            cmap += '<' + hex16(sorted.at(i)) + "> <" + hex16(f.unicode[sorted.at(i)]) + ">\n";
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    const int toUnicode = newObject();
    writeStream(toUnicode, "/Filter /FlateDecode", fileDeflater(cmap));

    beginObject(f.object);
    write("<< /Type /Font /Subtype /Type0 /BaseFont /" + f.baseName + " /Encoding /Identity-H /DescendantFonts ["
          + QByteArray::number(cidFont) + " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>\nendobj\n");
}

void PdfSink::Impl::finish()
{
    for (const Font& f : fonts)
        writeFont(f);

    QByteArray resources = "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font <<";
    for (size_t i = 0; i < fonts.size(); ++i)
        resources += " /F" + QByteArray::number(qulonglong(i)) + ' ' + QByteArray::number(fonts[i].object) + " 0 R";
    resources += " >> /XObject <<";
    for (qsizetype i = 0; i < images.size(); ++i)
        resources += " /Im" + QByteArray::number(i) + ' ' + QByteArray::number(images.at(i)) + " 0 R";
    resources += " >> >>\nendobj\n";
    beginObject(kResourcesObject);
    write(resources);

    QByteArray kids;
    for (int p : pages)
        kids += QByteArray::number(p) + " 0 R ";
    beginObject(kPagesObject);
    write("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size()) + " >>\nendobj\n");
    beginObject(kCatalogObject);
    write("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    beginObject(kInfoObject);
    QByteArray info = "<< /Title " + utf16Text(title);
    const QString creator = QCoreApplication::applicationName();
    if (!creator.isEmpty())
        info += " /Creator " + utf16Text(creator) + " /Producer " + utf16Text(creator);
    write(info + " >>\nendobj\n");

    const qint64 xref = position;
    QByteArray table = "xref\n0 " + QByteArray::number(nextObject) + "\n0000000000 65535 f \n";
    offsets.resize(size_t(nextObject), 0);
    for (int i = 1; i < nextObject; ++i)
        table += QByteArray::number(offsets[size_t(i)]).rightJustified(10, '0') + " 00000 n \n";
    write(table);
    write("trailer\n<< /Size " + QByteArray::number(nextObject) + " /Root 1 0 R /Info 4 0 R >>\nstartxref\n"
          + QByteArray::number(xref) + "\n%%EOF\n");
    if (!file.flush())
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(path));
    file.close();
}

PdfSink::PdfSink(const QString& path, const QPageLayout& layout)
    : d(std::make_unique<Impl>())
{
    d->path = path;
    d->layout = layout;
}

PdfSink::~PdfSink()
{
    // A generation that stopped half-way leaves no file a reader would call damaged.
    if (d->file.isOpen()) {
        d->file.close();
        d->file.remove();
    }
}

void PdfSink::begin(const ReportInfo& info)
{
    d->title = info.title;
}

void PdfSink::addPage(RenderedPage&& page)
{
    if (!d->file.isOpen())
        d->open();
    d->page(page);
}

void PdfSink::end()
{
    if (d->file.isOpen())
        d->finish();
}
