// The main receivables listing's customer-by-customer layout over 100,000 titles to PDF: a
// group per customer, the charges worked per row as of the day and their sums.
#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"
#include "reports/receivables/encargosreceber.h"
#include "reports/receivables/receivableslisting.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/reports/generatedrows.h"

#include <benchmark/benchmark.h>

namespace {

class GeneratedTitles : public GeneratedRowCursor {
public:
    using GeneratedRowCursor::GeneratedRowCursor;
    QVariant fieldValue(const QString& name) const override
    {
        const int customer = 1 + m_row / 12;
        if (name == u"CLI_NOME")
            return QStringLiteral("CLIENTE AÇAÍ Nº %1 - %1").arg(customer, 6, 10, QLatin1Char('0'));
        if (name == u"REC_VALOR")
            return QVariant::fromValue(Currency::fromRaw(1000000 + m_row % 977 * 137));
        if (name == u"REC_VALORDESC")
            return QVariant::fromValue(Currency::fromUnits(m_row % 3));
        if (name == u"FPG_DESCONTO")
            return QVariant::fromValue(Currency());
        if (name == u"REC_DATAVENC")
            return QDate(2026, 1, 1).addDays(m_row % 120);
        if (name == u"REC_DOC")
            return QStringLiteral("%1-%2/12").arg(m_row).arg(m_row % 12 + 1);
        if (name == u"LOJ_CODIGO")
            return 1;
        if (name == u"REC_SITUACAO")
            return QStringLiteral("A");
        if (name == u"FPG_DESCRICAO")
            return QStringLiteral("CARNÊ");
        if (name == u"CLI_BAIRRO")
            return QStringLiteral("CENTRO");
        return QVariant();
    }
    QString displayText(const QString& name) const override { return fieldValue(name).toString(); }
};

void BM_ReceivablesByCustomerToPdf(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("receber.pdf"));
    const ListingLayout layout = ReceivablesListing::declaration().model(1)->layout;
    ListingHandOver hand;
    ParametrosEncargos& p = hand.part<ParametrosEncargos>();
    p.taxaMensal = Currency(3);
    p.multa = Currency(2);
    p.dataServidor = QDate(2026, 3, 10);
    p.dataEstacao = QDate(2026, 3, 12);
    ListingHeaderLines header;
    header.store = QStringLiteral("1 - CENTRO");
    header.title = QStringLiteral("C6.7  LISTAGEM DE CONTAS A RECEBER POR CLIENTE");
    header.period = QStringLiteral("PERÍODO DE 01/01/2026 ATÉ 30/04/2026");
    for (auto _ : state) {
        GeneratedTitles data(rows);
        auto report = buildListingReport(layout, data, hand, header);
        report->savePdf(path);
    }
    state.counters["rows"] = rows;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

}  // namespace

BENCHMARK(BM_ReceivablesByCustomerToPdf)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
