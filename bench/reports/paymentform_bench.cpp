// The sales by payment form over 100,000 sales paid in five slots each, to PDF: the five-slot
// union on the database and the layout, with the peak memory, which must not grow with the
// sales (the database sums them; only the totals reach the layout).
#include "data/dataset/sqlconnection.h"
#include "reports/sales/paymentformlisting.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/reports/benchdatabase.h"
#include "bench/reports/generatedrows.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

const char* const kSetUp[] = {
    "insert into lojas (loj_codigo, loj_nomeabr) values (1, 'CENTRO')",
    "insert into lojas (loj_codigo, loj_nomeabr) values (2, 'AVENID')",
    "insert into formaspag (fpg_codigo, fpg_descricao, fpg_desconto) values (1, 'DINHEIRO', 0)",
    "insert into formaspag (fpg_codigo, fpg_descricao, fpg_desconto) values (2, 'CARTAO', 3)",
    "insert into formaspag (fpg_codigo, fpg_descricao, fpg_desconto) values (3, 'CHEQUE', 0)",
    "insert into formaspag (fpg_codigo, fpg_descricao, fpg_desconto) values (4, 'CARNE', 0)",
    "insert into formaspag (fpg_codigo, fpg_descricao, fpg_desconto) values (5, 'PIX', 0)",
    // Straight into the table, as settled sales of March.
    "execute block as declare n integer = 1; begin while (n <= 100000) do begin"
    " insert into vendas (ven_numero, loj_codigo, sit_codigo, usu_codigo, ven_tipo, ven_data, ven_databaixa,"
    " fp1_codigo, fp2_codigo, fp3_codigo, fp4_codigo, fp5_codigo, pp1_codigo, pp2_codigo, pp3_codigo, pp4_codigo, pp5_codigo,"
    " ven_totalppa1, ven_totalppa2, ven_totalppa3, ven_totalppa4, ven_totalppa5,"
    " ven_totalpp1, ven_totalpp2, ven_totalpp3, ven_totalpp4, ven_totalpp5)"
    " values (:n, 1 + mod(:n, 2), 2, 1, 'I', date '2024-03-01' + mod(:n, 28), date '2024-03-01' + mod(:n, 28),"
    " 1, 2, 3, 4, 5, 99, 1, 2, 3, 4, 10, 20, 30, 40, 50, 10, 21, 32, 43, 54); n = n + 1; end end",
};

void BM_PaymentFormListingToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    std::optional<Attachment> banco = bancoDeBench(dir, kSetUp);
    if (!banco) {
        state.SkipWithError("the upgrade failed");
        return;
    }
    Attachment& att = *banco;
    SqlConnection con(att);
    ListingContext context;
    context.loginStore = 1;
    context.menuCode = QStringLiteral("L5.13.12");
    ListingRunner runner(con, PaymentFormListing::declaration(), context);
    PaymentFormListing::setUp(runner, con);
    FilterValues v = PaymentFormListing::startValues(QDate(2024, 3, 1), 1, QStringLiteral("S"));
    v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
    v.set(QStringLiteral("edtCodigoLoj"), QString());
    const QString path = dir.filePath(QStringLiteral("formas.pdf"));
    const long before = peakRssKb();
    int rows = 0;
    for (auto _ : state) {
        ListingRequest r;
        r.model = int(state.range(0));
        v.set(QStringLiteral("cbModelo"), r.model);
        r.values = v;
        r.output = ListingOutput::Pdf;
        r.path = path;
        const ListingOutcome out = runner.run(r);
        if (!out.message.isEmpty()) {
            state.SkipWithError(out.message.toStdString().c_str());
            return;
        }
        rows = out.rows;
    }
    state.counters["rows"] = rows;
    state.counters["peak_rss_growth_MB"] = double(peakRssKb() - before) / 1024.0;
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024.0;
}

}  // namespace

// Model 1 (forms) and model 2 (stores and forms): 500,000 slots summed on the database.
BENCHMARK(BM_PaymentFormListingToPdf)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
