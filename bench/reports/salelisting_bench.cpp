// The general sales listing's item layout (model 1, portrait) over 100,000 sale items to PDF:
// the layout's rules, group-free totals and the shared frame, from rows made on demand.
#include "reports/engine/bandreport.h"
#include "reports/engine/pagesink.h"
#include "reports/engine/reportdatasource.h"
#include "reports/sales/salelisting_models.h"

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/reports/generatedrows.h"

#include <benchmark/benchmark.h>

namespace {

class GeneratedItems : public GeneratedRowCursor {
public:
    using GeneratedRowCursor::GeneratedRowCursor;
    QVariant fieldValue(const QString& name) const override
    {
        const QVariant v = number(name);
        return v.isValid() ? v : QVariant(text(name));
    }
    QString displayText(const QString& name) const override
    {
        const QString t = text(name);
        return t.isNull() ? number(name).toString() : t;
    }

private:
    // Fields the layout reads and this source does not generate are empty.
    QVariant number(const QString& name) const
    {
        if (name == u"VEN_NUMERO")
            return 1 + m_row / 3;
        if (name == u"IVD_TOTAL")
            return QVariant::fromValue(Currency::fromUnits(100 + m_row % 50));
        if (name == u"IVD_DESCONTO")
            return QVariant::fromValue(Currency::fromUnits(m_row % 7));
        if (name == u"IVD_LIQUIDO")
            return QVariant::fromValue(Currency::fromUnits(100 + m_row % 50 - m_row % 7));
        if (name == u"IVD_OPERACAO")
            return m_row % 11 ? QStringLiteral("V") : QStringLiteral("D");
        return QVariant();
    }
    QString text(const QString& name) const
    {
        if (name == u"VEN_DATA")
            return QDate(2024, 3, 1 + m_row % 28).toString(QStringLiteral("dd/MM/yyyy"));
        if (name == u"CLI_NOME")
            return QStringLiteral("CLIENTE AÇAÍ Nº %1").arg(m_row % 997);
        if (name == u"PRO_CODIGO")
            return QString::number(7890000 + m_row % 5000);
        if (name == u"PRO_DESCRICAO")
            return QStringLiteral("PRODUTO DE TESTE MESA DE JANTAR %1").arg(m_row % 5000);
        if (name == u"IVD_QTDE")
            return QStringLiteral("1,0000");
        if (name == u"IVD_PRECO")
            return QStringLiteral("100,0000");
        return QString();
    }

};

void BM_SaleListingItemsToPdf(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vendas.pdf"));
    const ListingLayout layout = SaleListing::saleModelLayout(QStringLiteral("TfR_Vend79"));
    ListingHeaderLines header;
    header.store = QStringLiteral("1 - CENTRO");
    header.title = QStringLiteral("L2.20.1  LISTAGEM DE VENDAS ANALÍTICA");
    header.period = QStringLiteral("PERÍODO DE 01/03/2024 ATÉ 31/03/2024");
    for (auto _ : state) {
        GeneratedItems data(rows);
        auto report = buildListingReport(layout, data, ListingHandOver(), header);
        report->savePdf(path);
    }
    state.counters["rows"] = rows;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

// The same pages laid out and dropped: what the PDF itself costs is the difference.
void BM_SaleListingItemsLaidOut(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const ListingLayout layout = SaleListing::saleModelLayout(QStringLiteral("TfR_Vend79"));
    ListingHeaderLines header;
    header.store = QStringLiteral("1 - CENTRO");
    header.title = QStringLiteral("L2.20.1  LISTAGEM DE VENDAS ANALÍTICA");
    header.period = QStringLiteral("PERÍODO DE 01/03/2024 ATÉ 31/03/2024");
    int pages = 0;
    for (auto _ : state) {
        GeneratedItems data(rows);
        auto report = buildListingReport(layout, data, ListingHandOver(), header);
        PageCounter counter;
        report->generate(counter);
        pages = counter.count;
    }
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
}

}  // namespace

BENCHMARK(BM_SaleListingItemsLaidOut)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaleListingItemsToPdf)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
