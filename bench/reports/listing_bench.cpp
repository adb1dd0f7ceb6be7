// A code-and-description listing of many rows to PDF: the time on one core, and the memory,
// which must not grow with the row count (pages are drawn and dropped one at a time).
#include "reports/engine/listingheader.h"
#include "reports/engine/reportdatasource.h"
#include "reports/engine/reportexport.h"
#include "reports/fr_dive01.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench/reports/generatedrows.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// Rows made on demand, so the data itself takes no memory.
class GeneratedRows : public GeneratedRowCursor {
public:
    using GeneratedRowCursor::GeneratedRowCursor;
    QVariant fieldValue(const QString& name) const override
    {
        if (name == u"CODIGO")
            return m_row;
        return displayText(name);
    }
    QString displayText(const QString& name) const override
    {
        if (name == u"CODIGO")
            return QString::number(m_row);
        return QStringLiteral("PRODUTO DE TESTE AÇÚCAR CRISTAL Nº %1").arg(m_row);
    }
};

void listingToPdf(benchmark::State& state, ExportFormat format)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.") + ReportExport::suffix(format));
    for (auto _ : state) {
        GeneratedRows data(rows);
        TfR_Dive01 layout(data);
        ListingHeader::fill(layout.qrR_Dive01, QStringLiteral("LOJA CENTRO"), QStringLiteral("L2.19"),
                            QStringLiteral("LISTAGEM DE PRODUTOS"));
        layout.qrUsuario->caption = QStringLiteral("JOÃO");
        layout.qrR_Dive01.exportTo(format, path);
    }
    state.counters["rows"] = rows;
    state.counters["peak_rss_MB"] = double(peakRssKb()) / 1024.0;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

void BM_ListingToPdf(benchmark::State& state) { listingToPdf(state, ExportFormat::Pdf); }
void BM_ListingToXlsx(benchmark::State& state) { listingToPdf(state, ExportFormat::Xlsx); }

} // namespace

// The smaller run first: peak memory may only rise by what the larger file's writer keeps.
BENCHMARK(BM_ListingToPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ListingToXlsx)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
