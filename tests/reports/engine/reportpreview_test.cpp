#include "reports/engine/bandreport.h"
#include "reports/engine/memorydatasource.h"
#include "reports/engine/reportpreview.h"
#include "tests/reports/engine/readback.h"
#include "tests/reports/engine/reporttesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/outsidetool.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Three pages of ten rows, numbered.
struct ThreePages {
    MemoryDataSource ds{{QStringLiteral("N")}};
    BandReport report{QStringLiteral("qrR_Test")};
    ThreePages()
    {
        for (int i = 1; i <= 30; ++i)
            ds.appendRow({i});
        smallPage(report, 100, 140);   // body 100 mm: 10 rows of 10 mm
        report.title = QStringLiteral("[ LISTAGEM DE TESTE ]");
        report.dataSource = &ds;
        report.addBand(BandKind::Detail, QStringLiteral("DT"), 10)
            ->addDataText(QStringLiteral("qrN"), QRectF(0, 0, 30, 4), QStringLiteral("N"));
        report.addBand(BandKind::PageFooter, QStringLiteral("PF"), 10)
            ->addSystemData(QStringLiteral("qrPag"), QRectF(0, 0, 30, 4), SystemDataKind::PageNumber, QStringLiteral("Página "));
    }
};

template <typename T>
T* child(QWidget& w, const char* name)
{
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace

TEST(ReportPreview, NavigatesThePages)
{
    ThreePages r;
    ReportPreview preview(r.report);
    preview.preparePages();
    QLabel* label = child<QLabel>(preview, "lblPagina");
    ASSERT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 3"));
    EXPECT_FALSE(child<QPushButton>(preview, "btnAnterior")->isEnabled());

    child<QPushButton>(preview, "btnProxima")->click();
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_EQ(label->text(), QStringLiteral("Página 2 de 3"));
    child<QPushButton>(preview, "btnUltima")->click();
    EXPECT_EQ(preview.currentPage(), 3);
    EXPECT_FALSE(child<QPushButton>(preview, "btnProxima")->isEnabled());
    child<QPushButton>(preview, "btnAnterior")->click();
    EXPECT_EQ(preview.currentPage(), 2);
    child<QPushButton>(preview, "btnPrimeira")->click();
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("[ LISTAGEM DE TESTE ]"));
    EXPECT_EQ(preview.pages().at(2).band(QStringLiteral("PF"))->texts(), QStringList{QStringLiteral("Página 3")});
}

TEST(ReportPreview, ZoomsToPageWidthActualSizeAndWholePage)
{
    ThreePages r;
    ReportPreview preview(r.report);
    preview.resize(1000, 700);
    preview.show();
    preview.preparePages();
    QWidget* view = child<QWidget>(preview, "pageView");
    QScrollArea* scroll = child<QScrollArea>(preview, "scrollArea");

    child<QPushButton>(preview, "btnZoom100")->click();
    EXPECT_EQ(preview.zoomFactor(), 1.0);
    const int actualWidth = view->width();

    child<QPushButton>(preview, "btnLargura")->click();
    EXPECT_EQ(preview.zoomMode(), PreviewZoom::PageWidth);
    EXPECT_GT(view->width(), actualWidth);
    EXPECT_LE(view->width(), scroll->viewport()->width() + 1);
    EXPECT_GE(view->width(), scroll->viewport()->width() - 2);

    child<QPushButton>(preview, "btnPaginaInteira")->click();
    EXPECT_LE(view->height(), scroll->viewport()->height() + 1);
    EXPECT_LT(preview.zoomFactor(), 2.0);
    EXPECT_FALSE(preview.grab().isNull());
}

TEST(ReportPreview, PrintsTheKeptPagesToAPrinter)
{
    ThreePages r;
    ReportPreview preview(r.report);
    preview.preparePages();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("impresso.pdf")));

    preview.printTo(printer);

    const QString text = pdfText(printer.outputFileName());
    if (text.isNull())
        TOOL_ABSENT() << "pdftotext is not installed";
    EXPECT_EQ(text.count(u'\f'), 3);
    for (const char* expected : {"Página 1", "Página 2", "Página 3", "30"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST(ReportPreview, SaveAndExportButtonsWriteTheChosenFile)
{
    ThreePages r;
    ReportPreview preview(r.report);
    preview.preparePages();
    QTemporaryDir dir;
    QList<ExportFormat> asked;
    preview.setFileChooser([&](ExportFormat format) {
        asked.append(format);
        return dir.filePath(QStringLiteral("saida.") + ReportExport::suffix(format));
    });

    child<QPushButton>(preview, "btnSalvarPdf")->click();
    child<QAction>(preview, "actCsv")->trigger();
    child<QAction>(preview, "actXlsx")->trigger();
    child<QAction>(preview, "actTexto")->trigger();

    EXPECT_EQ(asked, (QList<ExportFormat>{ExportFormat::Pdf, ExportFormat::Csv, ExportFormat::Xlsx, ExportFormat::Text}));
    for (const char* name : {"saida.pdf", "saida.csv", "saida.xlsx", "saida.txt"})
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(name)))) << name;
    QFile csv(dir.filePath(QStringLiteral("saida.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(csv.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 30);
}

TEST(ReportPreview, AFailedSaveShowsTheMessageAndACancelledOneDoesNothing)
{
    RecordingDialogs dialogs;
    ThreePages r;
    ReportPreview preview(r.report);
    preview.preparePages();
    QString chosen;
    preview.setFileChooser([&](ExportFormat) { return chosen; });

    child<QPushButton>(preview, "btnSalvarPdf")->click();
    EXPECT_TRUE(dialogs.m_messages.isEmpty());

    chosen = QStringLiteral("/nonexistent-folder/saida.csv");
    child<QAction>(preview, "actCsv")->trigger();
    ASSERT_EQ(dialogs.m_messages.size(), 1);
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Não foi possível gravar o arquivo /nonexistent-folder/saida.csv"));
    EXPECT_EQ(dialogs.m_messages.last().kind, MsgKind::Erro);
}

TEST(BandReport, PreviewOpensModallyWithThePagesAndCloses)
{
    ThreePages r;
    r.report.previewMaximized = false;
    int seenPages = -1;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        seenPages = preview->pageCount();
        preview->findChild<QPushButton*>(QStringLiteral("btnFechar"))->click();
    });

    ReportPreview::showModal(r.report);

    EXPECT_EQ(seenPages, 3);
}

TEST(BandReport, PrintGoesStraightToThePrinterWithTheReportsPaper)
{
    ThreePages r;
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("direto.pdf")));

    r.report.print(printer);

    EXPECT_EQ(printer.pageLayout().pageSize().size(QPageSize::Millimeter), QSizeF(100, 140));
    const QString text = pdfText(printer.outputFileName());
    if (text.isNull())
        TOOL_ABSENT() << "pdftotext is not installed";
    EXPECT_EQ(text.count(u'\f'), 3);
}
