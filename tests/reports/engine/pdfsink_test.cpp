#include "reports/engine/pagepainter.h"
#include "reports/engine/pdfsink.h"
#include "reports/engine/renderedpage.h"
#include "reports/engine/reporterror.h"
#include "tests/reports/engine/readback.h"
#include "tests/support/outsidetool.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

RenderedItem textItem(const QString& text, QRectF rect, Qt::Alignment alignment = Qt::AlignLeft, bool bold = false)
{
    RenderedItem i;
    i.kind = RenderedKind::Text;
    i.text = text;
    i.rect = rect;
    i.alignment = alignment;
    i.font = QFont(QStringLiteral("Tahoma"));
    i.font.setPointSizeF(10);
    i.font.setBold(bold);
    return i;
}

// A logo with a transparent corner, the same picture on every page.
QImage logo()
{
    QImage img(40, 20, QImage::Format_ARGB32);
    img.fill(QColor(20, 60, 160));
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, 10, 10, Qt::transparent);
    return img;
}

// What a listing page holds: a shaded row, framed and bold headings, right-aligned amounts,
// accents, a box, an underlined and a rich text, and the store's logo.
RenderedPage listingPage(int number, const QImage& storeLogo)
{
    RenderedPage page;
    page.number = number;
    page.size = QSizeF(120, 80);
    RenderedBand header;
    header.name = QStringLiteral("cabecalho");
    header.rect = QRectF(10, 10, 100, 20);
    header.frame.bottom = true;
    RenderedItem picture;
    picture.kind = RenderedKind::Image;
    picture.rect = QRectF(10, 10, 20, 10);
    picture.image = storeLogo;
    header.items.append(picture);
    header.items.append(textItem(QStringLiteral("LISTAGEM DE VENDAS — PÁGINA %1").arg(number), QRectF(32, 12, 78, 6),
                                 Qt::AlignLeft, true));
    RenderedItem underlined = textItem(QStringLiteral("Período sublinhado"), QRectF(32, 20, 78, 6));
    underlined.font.setUnderline(true);
    header.items.append(underlined);
    page.bands.append(header);

    RenderedBand row;
    row.name = QStringLiteral("detalhe");
    row.rect = QRectF(10, 32, 100, 7);
    row.background = QColor(0xF7, 0xF7, 0xF7);
    RenderedItem name = textItem(QStringLiteral("AÇAÍ, PÃO, MAÇÃ E CAFÉ"), QRectF(12, 33, 60, 5));
    name.frame = FrameLines::all();
    row.items.append(name);
    row.items.append(textItem(QStringLiteral("1.234,56"), QRectF(80, 33, 28, 5), Qt::AlignRight));
    page.bands.append(row);

    RenderedBand summary;
    summary.name = QStringLiteral("resumo");
    summary.rect = QRectF(10, 42, 100, 28);
    RenderedItem box;
    box.kind = RenderedKind::Shape;
    box.rect = QRectF(12, 44, 40, 20);
    box.brush = QColor(0xDD, 0xDD, 0xDD);
    summary.items.append(box);
    RenderedItem rich = textItem(QStringLiteral("Observação"), QRectF(60, 44, 48, 10));
    rich.kind = RenderedKind::RichText;
    rich.html = QStringLiteral("<b>Observação</b> em <i>itálico</i>");
    summary.items.append(rich);
    page.bands.append(summary);
    return page;
}

QString writeTwoPages(const QTemporaryDir& dir, QList<RenderedPage>* kept = nullptr)
{
    const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
    const QImage storeLogo = logo();
    PdfSink sink(path, QPageLayout());
    sink.begin(ReportInfo{QStringLiteral("LISTAGEM DE VENDAS"), QSizeF(120, 80), false});
    for (int n : {1, 2}) {
        RenderedPage page = listingPage(n, storeLogo);
        if (kept)
            kept->append(page);
        sink.addPage(std::move(page));
    }
    sink.end();
    return path;
}

} // namespace

TEST(PdfSink, ReadersGetTheTextsWithTheirAccentsPageByPage)
{
    QTemporaryDir dir;
    const QString text = pdfText(writeTwoPages(dir), true);
    if (text.isNull())
        TOOL_ABSENT() << "pdftotext is not installed";
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        const QString& page = pages.at(n - 1);
        for (const QString& expected : {QStringLiteral("LISTAGEM DE VENDAS — PÁGINA %1").arg(n),
                                        QStringLiteral("Período sublinhado"), QStringLiteral("AÇAÍ, PÃO, MAÇÃ E CAFÉ"),
                                        QStringLiteral("1.234,56")})
            EXPECT_TRUE(page.contains(expected)) << page.toStdString() << "\nlacks " << expected.toStdString();
    }
}

TEST(PdfSink, PagesLookAsThePreviewDrawsThem)
{
    QTemporaryDir dir;
    QList<RenderedPage> pages;
    const QString path = writeTwoPages(dir, &pages);
    constexpr int dpi = 100;
    const QImage printed = pdfPageImage(path, 2, dpi);
    if (printed.isNull())
        TOOL_ABSENT() << "pdftoppm is not installed";
    PagePainter painter;
    const QImage drawn = painter.toImage(pages.at(1), dpi).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(printed.size(), drawn.size());
    // Edges are smoothed and rounded differently by a pixel; a shifted, mirrored or missing
    // element differs in many more.
    auto near = [&](int x, int y) {
        const int a = printed.constScanLine(y)[x];
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = qBound(0, x + dx, drawn.width() - 1);
                const int ny = qBound(0, y + dy, drawn.height() - 1);
                if (qAbs(a - int(drawn.constScanLine(ny)[nx])) <= 100)
                    return true;
            }
        return false;
    };
    qsizetype differing = 0;
    qsizetype inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            differing += !near(x, y);
            inked += drawn.constScanLine(y)[x] < 128;
        }
    EXPECT_GT(inked, drawn.width() * drawn.height() / 40);
    EXPECT_LT(differing, inked / 20) << differing << " of " << inked;
}

TEST(PdfSink, TheLogoGoesInOnceAndAReportWithoutPagesWritesNoFile)
{
    QTemporaryDir dir;
    QFile file(writeTwoPages(dir));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-1.4"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // The logo and its transparency, then the two rich texts (one per page) and theirs.
    EXPECT_EQ(bytes.count("/Subtype /Image"), 2 + 4);

    const QString empty = dir.filePath(QStringLiteral("vazio.pdf"));
    PdfSink sink(empty, QPageLayout());
    sink.begin(ReportInfo{});
    sink.end();
    EXPECT_FALSE(QFile::exists(empty));
}

TEST(PdfSink, AGenerationStoppedHalfWayLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("interrompido.pdf"));
    {
        PdfSink sink(path, QPageLayout());
        sink.begin(ReportInfo{});
        sink.addPage(listingPage(1, logo()));
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PdfSink, AFileThatCannotBeWrittenIsReportedByName)
{
    PdfSink sink(QStringLiteral("/nonexistent-folder/saida.pdf"), QPageLayout());
    sink.begin(ReportInfo{});
    try {
        sink.addPage(listingPage(1, logo()));
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível gravar o arquivo /nonexistent-folder/saida.pdf"));
    }
}
