// The schema upgrade on an embedded database: the whole catalogue on an empty database (budget
// 10 s) and the start of an up-to-date one (budget 0.2 s). The database writes asynchronously,
// as in the door's own benchmark, so the numbers show the upgrade and the engine, not the disk.
#include "data/fb/attachment.h"
#include "data/schema/atualizarbanco.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Installation {
    Installation()
    {
        ConnectionParams p;
        p.database = dir.path() + QStringLiteral("/dazuziv.fdb");
        CreateOptions options;
        options.forcedWrites = false;
        att = Attachment::create(p, options);
    }
    QTemporaryDir dir;
    Attachment att;
};

void BM_UpgradeOfAnEmptyDatabase(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<Installation>();
        state.ResumeTiming();
        const ResultadoAtualizacao r = AtualizarBanco(db->att, db->dir.path());
        if (!r.ok || !r.falhas.isEmpty()) {
            state.SkipWithError("the upgrade failed");
            return;
        }
        state.counters["statements"] = r.comandosEnviados;
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpgradeOfAnEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartOfAnUpToDateDatabase(benchmark::State& state)
{
    Installation db;
    if (!AtualizarBanco(db.att, db.dir.path()).ok) {
        state.SkipWithError("the first upgrade failed");
        return;
    }
    for (auto _ : state) {
        const ResultadoAtualizacao r = AtualizarBanco(db.att, db.dir.path());
        if (!r.ok || r.comandosEnviados != 0) {
            state.SkipWithError("an up-to-date start sent statements");
            return;
        }
    }
}
BENCHMARK(BM_StartOfAnUpToDateDatabase)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);  // the installation paths ask for the program's folder
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
