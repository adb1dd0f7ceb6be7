// The sales by seller and payment condition (model 1: every sale under its seller and class,
// three levels of totals) over 25,000 and 100,000 generated sales to PDF; the peak memory
// stays flat as the rows grow, since rows are made on demand and pages streamed.
#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"
#include "reports/sales/conditionlisting.h"

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// Sales in the model's order: 5,000 per seller, each seller's in three classes.
class GeneratedSales : public ReportDataSource {
public:
    explicit GeneratedSales(int count) : m_count(count) {}
    void first() override { m_row = 0; m_eof = m_count == 0; }
    void next() override
    {
        if (m_row + 1 < m_count)
            ++m_row;
        else
            m_eof = true;
    }
    void prior() override
    {
        m_eof = false;
        if (m_row > 0)
            --m_row;
    }
    bool eof() const override { return m_eof; }
    int recordNumber() const override { return m_count ? m_row + 1 : 0; }
    int recordCount() const override { return m_count; }
    QVariant fieldValue(const QString& name) const override
    {
        if (name == u"VEN_NUMERO")
            return m_row + 1;
        if (name == u"VEN_TOTALBRUTO")
            return QVariant::fromValue(Currency::fromUnits(100 + m_row % 50));
        if (name == u"VEN_TOTALDESC")
            return QVariant::fromValue(Currency::fromUnits(m_row % 7));
        if (name == u"VEN_TOTALLIQUIDO")
            return QVariant::fromValue(Currency::fromUnits(100 + m_row % 50 - m_row % 7));
        if (name == u"VEN_VALORMON" || name == u"VEN_VALORENT")
            return QVariant::fromValue(Currency::fromUnits(m_row % 3));
        if (name == u"VEN_DATA")
            return QDate(2024, 3, 1 + m_row % 28);
        return displayText(name);
    }
    QString displayText(const QString& name) const override
    {
        if (name == u"FUN_APELIDO")
            return QStringLiteral("VENDEDOR %1").arg(m_row / 5000, 3, 10, QLatin1Char('0'));
        if (name == u"CONDICAOPAG") {
            const char* const classes[] = {"A VISTA     ", "COM ENTRADA ", "SEM ENTRADA "};
            return QString::fromLatin1(classes[(m_row % 5000) / 1700]);
        }
        if (name == u"CLI_NOME")
            return QStringLiteral("CLIENTE AÇAÍ DE TESTE Nº %1").arg(m_row % 997);
        if (name == u"LOJ_NOMEABR")
            return QStringLiteral("CENTRO");
        if (name == u"VEN_TIPO")
            return QStringLiteral("I");
        if (name == u"VEN_DATA")
            return QDate(2024, 3, 1 + m_row % 28).toString(QStringLiteral("dd/MM/yyyy"));
        const QVariant v = name == u"VEN_NUMERO" || name.startsWith(u"VEN_T") || name.startsWith(u"VEN_V") ? fieldValue(name) : QVariant();
        return v.isValid() ? v.toString() : QString();
    }

private:
    int m_count;
    int m_row = 0;
    bool m_eof = true;
};

void BM_ConditionListingToPdf(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("condicoes.pdf"));
    const ListingLayout layout = ConditionListing::declaration().model(1)->layout;
    ListingHeaderLines header;
    header.store = QStringLiteral("1 - CENTRO");
    header.title = QStringLiteral("L5.13.10  ") + layout.title;
    header.period = QStringLiteral("PERÍODO DE 01/03/2024 ATÉ 31/03/2024");
    for (auto _ : state) {
        GeneratedSales data(rows);
        auto report = buildListingReport(layout, data, ListingHandOver(), header);
        report->savePdf(path);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["rows"] = rows;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

}  // namespace

BENCHMARK(BM_ConditionListingToPdf)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
