// Settling a sales document (operation 8) on the embedded database: five payment slots of twelve
// instalments each, 60 titles and 5 cash movements in one statement (budget 20 ms). The work is
// rolled back after each run so every run settles the same pending document. The database writes
// asynchronously, as in the door's own benchmark.
#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"
#include "data/schema/atualizarbanco.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const char* const kPreparo[] = {
    "insert into lojas (loj_codigo, loj_nome) values (1, 'MATRIZ')",
    "insert into usuarios (usu_codigo, usu_nome) values (1, 'ADMIN')",
    "insert into clientes (cli_codigo, cli_nome) values (5, 'MARIA DE SOUZA')",
    "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto) values (4, 'CREDIARIO', '1', 2)",
    "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (6, 'BOLETO', '4')",
    "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (8, 'CARTAO', '0')",
    "insert into feriados (fer_data, fer_tipo) values (current_date + 30, '1')",
    "insert into vendas (ven_numero, loj_codigo, cli_codigo, usu_codigo, sit_codigo, ven_data, ven_totalliquido, "
    "ven_percdescfinanceiro, pp1_codigo, pp2_codigo, pp3_codigo, pp4_codigo, pp5_codigo, fp1_codigo, fp2_codigo, "
    "fp3_codigo, fp4_codigo, fp5_codigo, ven_totalpp1, ven_totalpp2, ven_totalpp3, ven_totalpp4, ven_totalpp5, "
    "ven_database1, ven_database2, ven_database3, ven_database4, ven_database5) "
    "values (900, 1, 5, 1, 1, current_date, 6000.05, 1.5, 12, 12, 12, 12, 12, 4, 6, 8, 4, 6, "
    "1200.01, 1200.01, 1200.01, 1200.01, 1200.01, current_date, current_date, current_date + 5, current_date, current_date)",
};

void BM_SettlementOfFiveSlotsOfTwelveInstalments(benchmark::State& state)
{
    QTemporaryDir dir;
    ConnectionParams params;
    params.database = dir.path() + QStringLiteral("/dazuziv.fdb");
    CreateOptions options;
    options.forcedWrites = false;
    Attachment att = Attachment::create(params, options);
    if (!AtualizarBanco(att, dir.path()).ok) {
        state.SkipWithError("the upgrade failed");
        return;
    }
    for (const char* sql : kPreparo) {
        Transaction tx(att);
        Statement(tx, QString::fromUtf8(sql)).execute();
        tx.commit();
    }
    OperationEnvironment env([&att]() -> Attachment& { return att; });
    TGerarProcedimentosBDII p;
    p.IdProc = 8;
    p.IdNumero = 900;
    p.IdUsuario = 1;
    p.Tipo = QStringLiteral("I");
    p.Modelo = QStringLiteral("I");
    for (auto _ : state) {
        Transaction tx(att);
        env.callerTransaction = [&tx]() { return &tx; };
        if (!runOperation(catalogoOperacoesII(), p, env)) {
            state.SkipWithError(env.MensagemErroBD.toStdString().c_str());
            return;
        }
        state.PauseTiming();
        Statement count(tx, QStringLiteral("select count(*) from contasreceber where ven_numero = 900"));
        count.execute();
        if (!count.fetch() || count.asInt(0) != 60) {
            state.SkipWithError("the settlement did not write 60 titles");
            return;
        }
        tx.rollback();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettlementOfFiveSlotsOfTwelveInstalments)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
