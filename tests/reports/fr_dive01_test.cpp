#include "reports/engine/csvexport.h"
#include "reports/engine/listingheader.h"
#include "reports/engine/memorydatasource.h"
#include "reports/engine/reporterror.h"
#include "reports/engine/reportexport.h"
#include "reports/fr_dive01.h"
#include "tests/reports/engine/readback.h"
#include "tests/reports/engine/reporttesting.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

MemoryDataSource listingRows()
{
    MemoryDataSource ds({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    ds.appendRow({1, QStringLiteral("AÇÚCAR CRISTAL")});
    ds.appendRow({2, QStringLiteral("FEIJÃO PRETO")});
    ds.appendRow({1234, QStringLiteral("MAÇÃ GALA; \"GRAÚDA\"")});
    return ds;
}

// The listing as a register form fills it before its preview.
void fill(TfR_Dive01& layout)
{
    layout.qrLoja->caption = QStringLiteral("LOJA CENTRO");
    layout.qrTitulo->caption = ListingHeader::title(QStringLiteral("L2.19"), QStringLiteral("LISTAGEM DE PERFIL LOJAS"));
    layout.qrUsuario->caption = QStringLiteral("JOÃO");
    layout.qrR_Dive01.setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
}

} // namespace

TEST(TfR_Dive01, ListsCodeAndDescriptionUnderTheHeader)
{
    MemoryDataSource ds = listingRows();
    TfR_Dive01 layout(ds);
    fill(layout);

    const QList<RenderedPage> pages = layout.qrR_Dive01.render();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(bandSequence(pages), QStringLiteral("QRBand1 QRBand2 QRBand3 QRBand3 QRBand3 QRBand4 Rodape"));
    EXPECT_EQ(pages[0].band(QStringLiteral("QRBand1"))->texts(),
              (QStringList{QStringLiteral("LOJA CENTRO"), QStringLiteral("L2.19  LISTAGEM DE PERFIL LOJAS")}));
    EXPECT_EQ(pages[0].band(QStringLiteral("QRBand2"))->texts(), (QStringList{QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO")}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand3")),
              (QStringList{QStringLiteral("1|AÇÚCAR CRISTAL"), QStringLiteral("2|FEIJÃO PRETO"),
                           QStringLiteral("1234|MAÇÃ GALA; \"GRAÚDA\"")}));
    EXPECT_EQ(pages[0].band(QStringLiteral("QRBand3"), 1)->background, QColor(0xF7, 0xF7, 0xF7));
    EXPECT_EQ(pages[0].band(QStringLiteral("QRBand4"))->texts(),
              (QStringList{QStringLiteral("Quant. de Registro(s):"), QStringLiteral("3")}));
    EXPECT_EQ(pages[0].band(QStringLiteral("Rodape"))->texts(),
              (QStringList{QStringLiteral("PÁGINA: 1"), QStringLiteral("Usuário: "), QStringLiteral("JOÃO"),
                           QStringLiteral("05/03/2024 14:07:09")}));
    EXPECT_EQ(layout.qrR_Dive01.title, QStringLiteral("L2.19  LISTAGEM DE PERFIL LOJAS"));
}

TEST(TfR_Dive01, ManyRowsRepeatHeaderColumnsAndFooterOnEveryPage)
{
    MemoryDataSource ds({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    for (int i = 1; i <= 120; ++i)
        ds.appendRow({i, QStringLiteral("ITEM %1").arg(i)});
    TfR_Dive01 layout(ds);
    fill(layout);

    const QList<RenderedPage> pages = layout.qrR_Dive01.render();
    ASSERT_EQ(pages.size(), 3);
    int rows = 0;
    for (const RenderedPage& page : pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(page.bands.first().name, QStringLiteral("QRBand1"));
        EXPECT_EQ(page.bands.at(1).name, QStringLiteral("QRBand2"));
        EXPECT_EQ(page.bands.last().name, QStringLiteral("Rodape"));
        EXPECT_EQ(page.band(QStringLiteral("Rodape"))->texts().first(), QStringLiteral("PÁGINA: %1").arg(page.number));
        for (const RenderedBand& b : page.bands)
            if (b.name == u"QRBand3")
                ++rows;
    }
    EXPECT_EQ(rows, 120);
    EXPECT_EQ(pages.last().band(QStringLiteral("QRBand4"))->texts().last(), QStringLiteral("120"));
}

TEST(TfR_Dive01, PdfKeepsTheTextsAndAccents)
{
    MemoryDataSource ds = listingRows();
    TfR_Dive01 layout(ds);
    fill(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.pdf"));

    layout.qrR_Dive01.savePdf(path);

    const QString text = pdfText(path);
    if (text.isNull())
        TOOL_ABSENT() << "pdftotext is not installed";
    // pdftotext joins the title's two blanks after the menu code into one.
    for (const char* expected : {"LOJA CENTRO", "L2.19 LISTAGEM DE PERFIL LOJAS", "CÓDIGO", "DESCRIÇÃO", "AÇÚCAR CRISTAL",
                                 "FEIJÃO PRETO", "MAÇÃ GALA; \"GRAÚDA\"", "Quant. de Registro(s):", "PÁGINA: 1", "Usuário:",
                                 "JOÃO"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected)));
    }
    // Codes and descriptions stay on their rows.
    const QString layoutText = pdfText(path, true);
    EXPECT_TRUE(layoutText.contains(QRegularExpression(QStringLiteral("1234\\s+MAÇÃ GALA")))) << layoutText.toStdString();
}

TEST(TfR_Dive01, CsvReadsBackRowByRow)
{
    MemoryDataSource ds = listingRows();
    TfR_Dive01 layout(ds);
    fill(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.csv"));

    layout.qrR_Dive01.exportTo(ExportFormat::Csv, path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("LOJA CENTRO"),
                         QStringLiteral("L2.19  LISTAGEM DE PERFIL LOJAS"),
                         QStringLiteral("CÓDIGO;DESCRIÇÃO"),
                         QStringLiteral("1;AÇÚCAR CRISTAL"),
                         QStringLiteral("2;FEIJÃO PRETO"),
                         QStringLiteral("1234;\"MAÇÃ GALA; \"\"GRAÚDA\"\"\""),
                         QStringLiteral("Quant. de Registro(s):;3"),
                     }));
}

TEST(TfR_Dive01, XlsxReadsBackWithNumbersAsNumbers)
{
    MemoryDataSource ds = listingRows();
    TfR_Dive01 layout(ds);
    fill(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.xlsx"));

    layout.qrR_Dive01.exportTo(ExportFormat::Xlsx, path);

    const QMap<QString, QString> cells = xlsxCells(path);
    const QMap<QString, QString> types = xlsxCellTypes(path);
    EXPECT_EQ(cells.value(QStringLiteral("A1")), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(cells.value(QStringLiteral("A2")), QStringLiteral("L2.19  LISTAGEM DE PERFIL LOJAS"));
    EXPECT_EQ(cells.value(QStringLiteral("A3")), QStringLiteral("CÓDIGO"));
    EXPECT_EQ(cells.value(QStringLiteral("B3")), QStringLiteral("DESCRIÇÃO"));
    EXPECT_EQ(cells.value(QStringLiteral("A4")), QStringLiteral("1"));
    EXPECT_EQ(types.value(QStringLiteral("A4")), QStringLiteral("n"));
    EXPECT_EQ(cells.value(QStringLiteral("B4")), QStringLiteral("AÇÚCAR CRISTAL"));
    EXPECT_EQ(cells.value(QStringLiteral("A6")), QStringLiteral("1234"));
    EXPECT_EQ(cells.value(QStringLiteral("B6")), QStringLiteral("MAÇÃ GALA; \"GRAÚDA\""));
    EXPECT_EQ(cells.value(QStringLiteral("A7")), QStringLiteral("Quant. de Registro(s):"));
    EXPECT_EQ(cells.value(QStringLiteral("B7")), QStringLiteral("3"));
    EXPECT_EQ(types.value(QStringLiteral("B7")), QStringLiteral("n"));
    EXPECT_FALSE(cells.contains(QStringLiteral("A8")));
}

TEST(TfR_Dive01, PlainTextKeepsColumnsAndPages)
{
    MemoryDataSource ds = listingRows();
    TfR_Dive01 layout(ds);
    fill(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.txt"));

    layout.qrR_Dive01.exportTo(ExportFormat::Text, path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines.at(0), QStringLiteral("LOJA CENTRO"));
    EXPECT_TRUE(lines.at(1).trimmed() == QStringLiteral("L2.19  LISTAGEM DE PERFIL LOJAS")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(u' '));   // centred
    EXPECT_EQ(lines.at(2), QStringLiteral("CÓDIGO      DESCRIÇÃO"));
    EXPECT_EQ(lines.at(3), QStringLiteral("1           AÇÚCAR CRISTAL"));
    EXPECT_EQ(lines.at(5), QStringLiteral("1234        MAÇÃ GALA; \"GRAÚDA\""));
    EXPECT_TRUE(lines.at(7).startsWith(QStringLiteral("PÁGINA: 1"))) << lines.at(7).toStdString();
}

TEST(TfR_Dive01, AnUnwritableFileIsReportedNotIgnored)
{
    MemoryDataSource ds = listingRows();
    TfR_Dive01 layout(ds);
    fill(layout);
    const QString path = QStringLiteral("/nonexistent-folder/listagem");
    for (ExportFormat format : {ExportFormat::Pdf, ExportFormat::Text, ExportFormat::Csv, ExportFormat::Xlsx}) {
        SCOPED_TRACE(ReportExport::suffix(format).toStdString());
        const QString file = path + u'.' + ReportExport::suffix(format);
        try {
            layout.qrR_Dive01.exportTo(format, file);
            ADD_FAILURE() << "no error";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Não foi possível gravar o arquivo ") + file);
        }
        EXPECT_FALSE(QFile::exists(file));
    }
}
