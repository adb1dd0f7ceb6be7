// Producing every local reference cache from a database the size of a shop with 20,000
// products (tax and CEST tables by NCM, every municipality, a few thousand people), and loading
// them all back as the login does.
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/localcaches.h"
#include "data/schema/atualizarbanco.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProducts = 20000;

// Rows per source table: the tables that grow with the product file get one per product.
int rowsFor(const QString& table)
{
    static const QHash<QString, int> sizes = {
        {QStringLiteral("TABELA_FONTE_IBPTAX"), kProducts}, {QStringLiteral("TABELA_CEST"), kProducts},
        {QStringLiteral("CODIGOSATIVIDADES_PROD_SERVICOS"), kProducts / 2}, {QStringLiteral("MUNICIPIOS"), 5570},
        {QStringLiteral("FUNCIONARIOS"), 2000}, {QStringLiteral("PRESTADORES"), 2000}, {QStringLiteral("USUARIOS"), 500},
        {QStringLiteral("NATUREZASFISCAIS"), 600}, {QStringLiteral("FATORES"), 3000}, {QStringLiteral("CONFIG_PERFIL_LOJAS"), 4000},
    };
    return sizes.value(table, 50);
}

struct BenchDb {
    BenchDb()
    {
        QDir(dir.path()).mkpath(QStringLiteral("EXEC"));
        qputenv("DAZUZIV_ROOT", QFile::encodeName(dir.path()));
        ConnectionParams p;
        p.database = dir.path() + QStringLiteral("/bench.fdb");
        CreateOptions options;
        options.forcedWrites = false;
        att = Attachment::create(p, options);
        const ResultadoAtualizacao r = AtualizarBanco(att, dir.path());
        if (!r.ok)
            throw std::runtime_error(r.erro.toStdString());
        fill();
    }

    void fill()
    {
        static const QRegularExpression from(QStringLiteral(" FROM (\\w+) (\\w+)"));
        QSet<QString> seen;
        Transaction tx(att);
        for (const CacheDefinition& def : cacheDefinitions()) {
            if (!def.producible())
                continue;
            const auto m = from.match(QString::fromLatin1(def.source));
            const QString table = m.captured(1), alias = m.captured(2);
            if (seen.contains(table))
                continue;
            seen.insert(table);
            QStringList names, types;
            for (const QString& part : QString::fromLatin1(def.columns).split(QLatin1Char(' '))) {
                const QString name = part.section(QLatin1Char(':'), 0, 0);
                if (QString::fromLatin1(def.source).contains(alias + QLatin1Char('.') + name)) {
                    names << name;
                    types << part.section(QLatin1Char(':'), 1);
                }
            }
            QStringList marks;
            for (const QString& n : names)
                marks << QLatin1Char(':') + n;
            Statement ins(tx, QStringLiteral("insert into %1 (%2) values (%3)")
                                  .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            const int rows = rowsFor(table);
            for (int i = 1; i <= rows; ++i) {
                for (int c = 0; c < names.size(); ++c) {
                    const QString& t = types[c];
                    const QByteArray n = names[c].toLatin1();
                    if (names[c].endsWith(QLatin1String("_SITUACAO")))
                        ins.bind(n.constData(), QStringLiteral("A"));
                    else if (t == QLatin1String("I"))
                        ins.bind(n.constData(), i);
                    else if (t.startsWith(QLatin1Char('N')))  // N or Nn: a decimal
                        ins.bind(n.constData(), Currency::fromRaw(qint64(i) * 1234));
                    else if (t == QLatin1String("D"))
                        ins.bind(n.constData(), QDate(2025, 1, 1).addDays(i % 365));
                    else if (t == QLatin1String("M"))
                        ins.bind(n.constData(), QStringLiteral("Texto da carta número %1").arg(i));
                    else
                        ins.bind(n.constData(), QStringLiteral("%1 Descrição").arg(i).left(t.mid(1).toInt()));
                }
                ins.execute();
            }
        }
        tx.commit();
    }

    QTemporaryDir dir;
    Attachment att;
};

BenchDb& db()
{
    static BenchDb instance;
    return instance;
}

void ProduceAllCaches(benchmark::State& state)
{
    SqlConnection con(db().att);
    for (auto _ : state)
        produceCaches(con, 0);
    state.SetItemsProcessed(state.iterations() * 35);
}
BENCHMARK(ProduceAllCaches)->Unit(benchmark::kMillisecond);

void LoadAllCaches(benchmark::State& state)
{
    SqlConnection con(db().att);
    produceCaches(con, 0);
    for (auto _ : state) {
        int rows = 0;
        for (const CacheDefinition& def : cacheDefinitions()) {
            Dataset ds;
            loadCache(ds, def, nullptr);
            rows += ds.recordCount();
        }
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * 36);
}
BENCHMARK(LoadAllCaches)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
