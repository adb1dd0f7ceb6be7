// The commission listings over 100,000 rows to PDF: seller groups, the commission cells
// computed per row (a financed value apportioned, a sale's net less its costs) and their totals.
#include "reports/commissions/salecommission.h"
#include "reports/commissions/sellercommission.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/reports/generatedrows.h"

#include <benchmark/benchmark.h>

namespace {

class GeneratedCommissions : public GeneratedRowCursor {
public:
    using GeneratedRowCursor::GeneratedRowCursor;
    QVariant fieldValue(const QString& name) const override
    {
        const int seller = 1 + m_row / 40;
        if (name == u"FUN_CODIGO")
            return seller;
        if (name == u"FUN_NOME")
            return QStringLiteral("VENDEDOR %1").arg(seller, 6, 10, QLatin1Char('0'));
        if (name == u"FUN_APELIDO")
            return QStringLiteral("VEND%1").arg(seller);
        if (name == u"GRU_CODIGO")
            return m_row % 40;
        if (name == u"GRU_DESCRICAO")
            return QStringLiteral("GRUPO DE PRODUTOS %1").arg(m_row % 40);
        if (name == u"GRU_COMISSAO")
            return QVariant::fromValue(Currency::fromRaw(25000 + m_row % 3 * 5000));
        if (name == u"IVD_QUANT")
            return QVariant::fromValue(Currency::fromUnits(1 + m_row % 9));
        if (name == u"IVD_VENDA")
            return QVariant::fromValue(Currency::fromUnits(100 + m_row % 50));
        if (name == u"IVD_COMISSAO")
            return QVariant::fromValue(Currency::fromRaw((100 + m_row % 50) * 300));
        if (name == u"VEN_VLRFIN")
            return QVariant::fromValue(Currency::fromUnits(m_row % 2 ? 6500 : 0));
        if (name == u"VEN_VLRLIQUIDO")
            return QVariant::fromValue(Currency::fromUnits(5000));
        // The sale rows of the commission by sale.
        if (name == u"VEN_NUMERO")
            return m_row;
        if (name == u"VEN_DATA")
            return QStringLiteral("05/03/2024");
        if (name == u"LOJ_NOMEABR")
            return QStringLiteral("CENTRO");
        if (name == u"VEN_TIPO")
            return QStringLiteral("I");
        if (name == u"CLI_NOME")
            return QStringLiteral("CLIENTE AÇAÍ Nº %1").arg(m_row % 997);
        if (name == u"VEN_TOTALBRUTO")
            return QVariant::fromValue(Currency::fromUnits(110 + m_row % 50));
        if (name == u"VEN_TOTALDESC")
            return QVariant::fromValue(Currency::fromUnits(10));
        if (name == u"VEN_TOTALLIQUIDO")
            return QVariant::fromValue(Currency::fromUnits(100 + m_row % 50));
        if (name == u"VEN_VALORENC" || name == u"VEN_VALORMON" || name == u"VEN_VALORENT")
            return QVariant::fromValue(Currency::fromUnits(m_row % 3));
        if (name == u"FUN_COMISSAO")
            return QVariant::fromValue(Currency::fromRaw(25000));
        return QVariant();
    }
    QString displayText(const QString& name) const override { return fieldValue(name).toString(); }
};

// One model's layout of a commission listing over the generated rows, to PDF.
void layoutToPdf(benchmark::State& state, const ListingDeclaration& declaration, int model, const QString& title)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("comissao.pdf"));
    const ListingLayout layout = declaration.model(model)->layout;
    ListingHeaderLines header;
    header.store = QStringLiteral("1 - CENTRO");
    header.title = title;
    header.period = QStringLiteral("PERÍODO DE 01/03/2024 ATÉ 31/03/2024");
    for (auto _ : state) {
        GeneratedCommissions data(rows);
        auto report = buildListingReport(layout, data, ListingHandOver(), header);
        report->savePdf(path);
    }
    state.counters["rows"] = rows;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

// The commission by seller's first model: groups with the financed value apportioned.
void BM_CommissionBySellerToPdf(benchmark::State& state)
{
    layoutToPdf(state, SellerCommission::declaration(), 1, QStringLiteral("L2.3.15  LISTAGEM DE COMISSÃO POR VENDEDOR"));
}

// The commission by sale's option 01: a percentage of each sale on its net less charge,
// assembly and delivery.
void BM_CommissionBySaleToPdf(benchmark::State& state)
{
    layoutToPdf(state, SaleCommission::declaration(), 1,
                QStringLiteral("L2.3.28  LISTAGEM DE COMISSÃO POR VENDEDOR <<PERÍODO DE 01/03/2024 ATÉ 31/03/2024>>"));
}

}  // namespace

BENCHMARK(BM_CommissionBySaleToPdf)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CommissionBySellerToPdf)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
