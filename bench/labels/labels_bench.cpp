// 10,000 labels of a three-across layout to printer bytes in each language: the time on one
// core, and the memory, which must not grow with the label count (each row goes to the port
// when it is printed and is not kept).
#include "core/currency.h"
#include "data/dataset/dataset.h"
#include "labels/etiquetasmodelo.h"
#include "labels/labeldatasets.h"
#include "labels/printer/viruetq.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

class CountingPort : public RawPrinterPort {
public:
    explicit CountingPort(qint64* total) : m_total(total) {}
    void send(const QByteArray& bytes) override { *m_total += bytes.size(); }

private:
    qint64* m_total;
};

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::unique_ptr<Dataset> items(int count, int copies)
{
    auto ds = createMemoryDataset(QStringLiteral("cdsEtiqProd"), labelDatasetFields(QStringLiteral("cdsEtiqProd")));
    for (int i = 0; i < count; ++i) {
        ds->append();
        ds->fieldByName(QStringLiteral("PRO_CODIGO")).setValue(QStringLiteral("789%1").arg(1000000000 + i));
        ds->fieldByName(QStringLiteral("PRO_DESCRICAO")).setValue(QStringLiteral("PRODUTO DE TESTE NÚMERO %1 COM DESCRIÇÃO").arg(i));
        ds->fieldByName(QStringLiteral("PRO_QTDE")).setValue(copies);
        ds->fieldByName(QStringLiteral("PRO_PRECO1")).setValue(QVariant::fromValue(Currency::fromScaled(1990 + i, 2)));
        ds->fieldByName(QStringLiteral("PRO_REF")).setValue(QStringLiteral("REF%1").arg(i));
        ds->post();
    }
    return ds;
}

void BM_ThreeAcrossLabels(benchmark::State& state)
{
    static const char* const dll[] = {"", "etqPpla", "etqPplb", "etqZPLII", "etqEpl2"};
    const int labels = 10000;
    auto list = items(labels / 10, 10);
    EscolhasEtiqueta e;
    e.edtDll = QString::fromLatin1(dll[state.range(0)]);
    e.edtPlanoPagamento = 0;
    e.edtPorta = QStringLiteral("LPT1");
    const etq::Layout& layout = *layoutEtiqueta(QStringLiteral("M13 - 3.2 X 2.5 - A/Z"));
    qint64 bytes = 0;
    for (auto _ : state) {
        TVIRuETQ etq([&bytes](const QString&) { return std::make_unique<CountingPort>(&bytes); });
        etq::executa(layout, e, *list, etq);
    }
    state.counters["labels"] = labels;
    state.counters["MB_sent"] = double(bytes) / state.iterations() / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = double(peakRssKb()) / 1024.0;
}

}  // namespace

BENCHMARK(BM_ThreeAcrossLabels)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
