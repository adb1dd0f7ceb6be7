// The item movement by date over 100,000 sale items of March, to PDF: the item rows reach the
// layout one by one, so the peak memory shows whether the run keeps them all.
#include "data/dataset/sqlconnection.h"
#include "reports/sales/movementlisting.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/reports/benchdatabase.h"
#include "bench/reports/generatedrows.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

const char* const kMovementSetUp[] = {
    "insert into situacao (sit_codigo, sit_descricao) values (1, 'PENDENTE')",
    "insert into situacao (sit_codigo, sit_descricao) values (2, 'BAIXADA')",
    "insert into lojas (loj_codigo, loj_nomeabr) values (1, 'CENTRO')",
    "update or insert into usuarios (usu_codigo, usu_apelido) values (1, 'ZENTRAVOLO') matching (usu_codigo)",
    "insert into funcionarios (fun_codigo, fun_apelido) values (1, 'ANA')",
    "insert into credores (cre_codigo, cre_nome) values (7, 'FABRICA A')",
    "update or insert into setores (set_codigo, set_descricao) values (1, 'CASA') matching (set_codigo)",
    "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'INTERIOR', 1) matching (lin_codigo)",
    "insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'SALA', 1)",
    "insert into grupospro (gru_codigo, gru_descricao, sec_codigo) values (1, 'MOVEIS', 1)",
    "insert into municipios (mun_codigo, mun_nome) values (1, 'FORTALEZA')",
    "insert into clientes (cli_codigo, cli_nome, mun_codigo) values (10, 'ANTONIO', 1)",
    "insert into produtos (pro_codigo, pro_descricao, gru_codigo, cre_codigo) values ('P1', 'MESA', 1, 7)",
    "insert into produtos (pro_codigo, pro_descricao, gru_codigo, cre_codigo) values ('P2', 'CADEIRA', 1, 7)",
    // 10,000 pending sales of ten items each, then settled: items go in while a sale is pending.
    "execute block as declare n integer = 1; begin while (n <= 10000) do begin"
    " insert into vendas (ven_numero, sit_codigo) values (:n, 1); n = n + 1; end end",
    "execute block as declare n integer = 1; begin while (n <= 100000) do begin"
    " insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, fun_codigo, ivd_operacao, ivd_qtde,"
    " ivd_preco, ivd_total, ivd_desconto, ivd_liquido) values (1 + mod(:n - 1, 10000), :n, 1,"
    " iif(mod(:n, 2) = 0, 'P1', 'P2'), 1, 'V', 1, 10, 10, 0, 10); n = n + 1; end end",
    "execute block as declare n integer = 1; begin while (n <= 10000) do begin"
    " update vendas set loj_codigo = 1, cli_codigo = 10, fun_codigo = 1, sit_codigo = 2, usu_codigo = 1, ven_tipo = 'I',"
    " ven_data = date '2024-03-01' + mod(:n, 28), ven_databaixa = date '2024-03-01' + mod(:n, 28),"
    " ven_totalbruto = 100, ven_totaldesc = 0, ven_totalliquido = 100, ven_percdesc = 0, ven_quant = 10,"
    " fp1_codigo = 1, pp1_codigo = 99, ven_totalpp1 = 100 where ven_numero = :n; n = n + 1; end end",
};

void BM_ItemMovementToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    std::optional<Attachment> banco = bancoDeBench(dir, kMovementSetUp);
    if (!banco) {
        state.SkipWithError("the upgrade failed");
        return;
    }
    Attachment& att = *banco;
    SqlConnection con(att);
    ListingContext context;
    context.loginStore = 1;
    context.menuCode = QStringLiteral("L6.20");
    context.stores = {ListingStore{1, "LOJA CENTRO LTDA", "CENTRO", "CENTRO", "12345678000199", "0612345", "RUA A", "10",
                                   "60000-000", "ALDEOTA", "FORTALEZA", "CE"}};
    ListingRunner runner(con, MovementListing::declaration(), context);
    FilterValues v = MovementListing::startValues(QDate(2024, 3, 1), 1, QStringLiteral("S"));
    v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
    v.set(QStringLiteral("edtCodigoLoj"), QString());
    v.set(QStringLiteral("edtCodigoSit"), QStringLiteral("2"));
    v.set(QStringLiteral("cbSistema"), 0);
    const QString path = dir.filePath(QStringLiteral("movimento.pdf"));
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
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

}  // namespace

// Model 1: the items by date, each item a line.
BENCHMARK(BM_ItemMovementToPdf)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
