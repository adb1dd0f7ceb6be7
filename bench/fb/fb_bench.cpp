// Throughput of the Firebird door on an embedded database: prepared inserts and reading back.
// The database writes asynchronously so the numbers show the door and the engine, not the disk.
#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 20000;

struct BenchDb {
    BenchDb()
    {
        ConnectionParams p;
        p.database = dir.path() + QStringLiteral("/bench.fdb");
        CreateOptions options;
        options.forcedWrites = false;
        att = Attachment::create(p, options);
    }
    void ddl(const QString& sql)
    {
        Transaction tx(att);
        tx.executeImmediate(sql);
        tx.commit();
    }
    void fill(Transaction& tx)
    {
        Statement ins(tx, QStringLiteral("insert into itens (id, descricao, preco, qtde, data, ativo)"
                                         " values (:id, :descricao, :preco, :qtde, :data, :ativo)"));
        const QString descricao = QStringLiteral("Produto de teste com acentuação");
        const QDate date(2024, 1, 15);
        for (int i = 0; i < kRows; ++i) {
            ins.bind("id", i);
            ins.bind("descricao", descricao);
            ins.bind("preco", Currency::fromRaw(qint64(i) * 137));
            ins.bind("qtde", Currency::fromRaw(qint64(i % 100) * 10000));
            ins.bind("data", date);
            ins.bind("ativo", (i & 1) == 0);
            ins.execute();
        }
    }
    QTemporaryDir dir;
    Attachment att;
};

const char* kTable = "recreate table itens (id integer not null, descricao varchar(60), preco numeric(15,4),"
                     " qtde numeric(15,3), data date, ativo boolean)";

void PreparedInserts(benchmark::State& state)
{
    BenchDb db;
    for (auto _ : state) {
        state.PauseTiming();
        db.ddl(QString::fromLatin1(kTable));
        state.ResumeTiming();
        Transaction tx(db.att);
        db.fill(tx);
        tx.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(PreparedInserts)->Unit(benchmark::kMillisecond);

void ReadBack(benchmark::State& state)
{
    BenchDb db;
    db.ddl(QString::fromLatin1(kTable));
    {
        Transaction tx(db.att);
        db.fill(tx);
        tx.commit();
    }
    for (auto _ : state) {
        Transaction tx(db.att, TxOptions::readOnlyCommitted());
        Statement q(tx, QStringLiteral("select id, descricao, preco, qtde, data, ativo from itens"));
        q.execute();
        Currency total;
        qint64 ids = 0;
        int active = 0;
        qsizetype chars = 0;
        while (q.fetch()) {
            ids += q.asInt64("id");
            chars += q.asString("descricao").size();
            total += q.asCurrency("preco");
            total += q.asCurrency("qtde");
            active += q.asBool("ativo") ? 1 : 0;
            benchmark::DoNotOptimize(q.asDate("data"));
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(ids + active + chars);
        tx.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(ReadBack)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
