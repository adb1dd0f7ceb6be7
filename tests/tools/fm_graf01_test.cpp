// The chart window over a chart table the test fills: title lines, the three series, shares,
// printing and closing.
#include "tools/fm_graf01.h"

#include "data/dataset/dataset.h"
#include "data/modules/carnedatasets.h"
#include "tests/app/modal.h"
#include "tests/reports/engine/readback.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Row {
    const char* label;
    qint64 cents;
};

class ChartTable {
public:
    explicit ChartTable(std::initializer_list<Row> rows)
    {
        defineCdsGraf(ds);
        ds.createDataSet();
        for (const Row& r : rows) {
            ds.append();
            ds.fieldByName(QStringLiteral("A")).setAsString(QString::fromUtf8(r.label));
            ds.fieldByName(QStringLiteral("C")).setAsCurrency(Currency::fromRaw(r.cents * 100));
            ds.post();
        }
    }
    Dataset ds{QStringLiteral("cdsGraf")};
};

const QString kTitle = QStringLiteral("1 - CENTRO FANTASIA\rPERÍODO DE 01/03/2024 ATÉ 31/03/2024\r"
                                      "GRÁFICO DE VENDAS POR FORMA DE PAGAMENTO\rVALOR TOTAL R$ 400,00");

// Whether the picture holds anything but white and the window's greys: a drawn bar or slice.
bool hasColour(const QImage& image)
{
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const QColor c = image.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60)
                return true;
        }
    return false;
}

}  // namespace

TEST(ChartWindow, AnEmptyTableShowsAnEmptyChartUnderItsTitle)
{
    ChartTable table({});
    TfM_Graf01 w(table.ds, kTitle);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Gráficos"));
    EXPECT_EQ(w.titleLines(), QStringList({"1 - CENTRO FANTASIA", "PERÍODO DE 01/03/2024 ATÉ 31/03/2024",
                                           "GRÁFICO DE VENDAS POR FORMA DE PAGAMENTO", "VALOR TOTAL R$ 400,00"}));
    EXPECT_EQ(w.chart()->title().count(QStringLiteral("<br>")), 3);
    EXPECT_TRUE(w.labels().isEmpty());
    for (int modelo : {TfM_Graf01::Barras, TfM_Graf01::Pizzas, TfM_Graf01::Linhas}) {
        SCOPED_TRACE(modelo);
        w.setModelo(modelo);
        ASSERT_EQ(w.chart()->series().size(), 1);
        QAbstractSeries* series = w.chart()->series()[0];
        if (auto* bars = qobject_cast<QStackedBarSeries*>(series))
            EXPECT_EQ(bars->count(), 0);
        else if (auto* pie = qobject_cast<QPieSeries*>(series))
            EXPECT_EQ(pie->count(), 0);
        else
            EXPECT_EQ(qobject_cast<QLineSeries*>(series)->count(), 0);
        EXPECT_EQ(w.render(QSize(800, 500)).size(), QSize(800, 500));
    }
}

TEST(ChartWindow, EachSeriesShowsOneMarkPerRowWithItsShare)
{
    // A negative row still counts in the total but shows no share.
    ChartTable table({{"DINHEIRO", 30000}, {"CARTÃO", 15000}, {"ESTORNO", -5000}});
    TfM_Graf01 w(table.ds, kTitle);
    EXPECT_EQ(w.total(), Currency::fromUnits(400));
    EXPECT_EQ(w.labels(), QStringList({"DINHEIRO", "CARTÃO", "ESTORNO"}));
    EXPECT_EQ(w.marks(), QStringList({"75,00 %", "37,50 %", "0,00 %"}));

    // Bars first: a bar set per row, so a colour and a legend entry per bar.
    auto bars = [&] { return qobject_cast<QStackedBarSeries*>(w.chart()->series().value(0)); };
    ASSERT_TRUE(bars());
    ASSERT_EQ(bars()->count(), 3);
    EXPECT_EQ(bars()->barSets()[1]->label(), QStringLiteral("CARTÃO"));
    EXPECT_EQ(bars()->barSets()[1]->at(1), 150.0);
    EXPECT_NE(bars()->barSets()[0]->color(), bars()->barSets()[1]->color());
    EXPECT_TRUE(hasColour(w.render(QSize(800, 500))));

    // "Pizzas": a slice per row with its share; clicking the radio button switches.
    w.findChild<QRadioButton*>(QStringLiteral("rbModelo1"))->click();
    EXPECT_EQ(w.modelo(), TfM_Graf01::Pizzas);
    auto* pie = qobject_cast<QPieSeries*>(w.chart()->series().value(0));
    ASSERT_TRUE(pie);
    QStringList slices;
    for (QPieSlice* s : pie->slices())
        slices << s->label();
    EXPECT_EQ(slices, QStringList({"DINHEIRO  75,00 %", "CARTÃO  37,50 %", "ESTORNO  0,00 %"}));
    EXPECT_TRUE(hasColour(w.render(QSize(800, 500))));

    // "Linhas": a point per row.
    w.setModelo(TfM_Graf01::Linhas);
    auto* line = qobject_cast<QLineSeries*>(w.chart()->series().value(0));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->count(), 3);
    EXPECT_EQ(line->at(2).y(), -50.0);

    // Back to "Barras": the bars again, the one series shown.
    w.setModelo(TfM_Graf01::Barras);
    ASSERT_EQ(w.chart()->series().size(), 1);
    ASSERT_TRUE(bars());
    EXPECT_EQ(bars()->count(), 3);
    EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("rbModelo0"))->isChecked());
}

TEST(ChartWindow, PrintingPutsTheTitleAndTheLabelsOnThePage)
{
    ChartTable table({{"DINHEIRO", 30000}, {"CARTÃO", 10000}});
    TfM_Graf01 w(table.ds, kTitle);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grafico.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    w.imprimir(printer);
    const QString text = pdfText(path);
    if (text.isNull())
        TOOL_ABSENT() << "pdftotext is not installed";
    for (const QString& expected : {QStringLiteral("GRÁFICO DE VENDAS POR FORMA DE PAGAMENTO"), QStringLiteral("VALOR TOTAL R$ 400,00"),
                                    QStringLiteral("DINHEIRO"), QStringLiteral("75,00 %")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in " << text.toStdString();
}

TEST(ChartWindow, ExecutarShowsItMaximisedAndEscapeOrFecharCloseIt)
{
    ChartTable table({{"DINHEIRO", 30000}});
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "&Fechar");
        bool seen = false;
        quandoModal([&](QWidget* dialog) {
            seen = true;
            EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
            EXPECT_EQ(static_cast<TfM_Graf01*>(dialog)->titleLines().size(), 4);
            if (escape)
                tecla(dialog, Qt::Key_Escape);
            else
                dialog->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        });
        TfM_Graf01::Executar(table.ds, kTitle);
        EXPECT_TRUE(seen);
    }
    EXPECT_EQ(table.ds.recordCount(), 1);
}
