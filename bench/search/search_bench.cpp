// The customer search as a user runs it: 200,000 customers, the start of a name typed in the
// mode "A partir do início", the rows read into the shared search result. The name index of the
// base schema is what keeps it under 50 ms.
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dmp.h"
#include "data/schema/atualizarbanco.h"
#include "data/search/searchstatement.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCustomers = 200000;

const char* const kFirst[] = {"ANA", "ANTONIO", "BEATRIZ", "BRUNO", "CARLA", "CARLOS", "DANIELA", "DIEGO", "ELAINE",
                              "EDSON", "FABIANA", "FELIPE", "GABRIELA", "GUSTAVO", "HELENA", "HUGO", "ISABEL",
                              "IGOR", "JULIANA", "JOSE", "KARINA", "LUCAS", "MARIA", "MARCOS", "NATALIA", "NELSON",
                              "OLGA", "OSVALDO", "PATRICIA", "PAULO", "RAQUEL", "RAFAEL", "SANDRA", "SERGIO",
                              "TATIANA", "TIAGO", "VANESSA", "VITOR", "ZELIA", "WAGNER"};
const char* const kLast[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES", "PEREIRA",
                             "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS", "CARVALHO", "ALMEIDA", "LOPES",
                             "SOARES", "FERNANDES", "VIEIRA", "BARBOSA", "ROCHA", "DIAS", "NASCIMENTO", "ANDRADE",
                             "MOREIRA", "NUNES", "MARQUES", "MACHADO", "MENDES", "FREITAS", "CARDOSO", "RAMOS",
                             "GONCALVES", "SANTANA", "TEIXEIRA", "ARAUJO", "PINTO", "CAVALCANTE", "MONTEIRO", "MOURA"};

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
        Transaction tx(att);
        tx.executeImmediate(QStringLiteral("insert into municipios (mun_codigo, mun_nome) values (1, 'FORTALEZA')"));
        Statement ins(tx, QStringLiteral("insert into clientes (cli_codigo, cli_nome, mun_codigo, cli_situacao) "
                                         "values (:C, :N, 1, 'A')"));
        for (int i = 1; i <= kCustomers; ++i) {
            const int f = i % 40, l = (i / 40) % 40;
            ins.bind("C", i);
            ins.bind("N", QStringLiteral("%1 %2 %3").arg(QLatin1String(kFirst[f]), QLatin1String(kLast[l])).arg(i));
            ins.execute();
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

void CustomerSearchByNameStart(benchmark::State& state)
{
    SqlConnection con(db().att);
    Tdmp dmp(con);
    SearchRequest request;
    request.key = QStringLiteral("Clie");
    request.buscarPor = QStringLiteral("NOME");
    request.mode = SearchMode::Start;
    request.text = QStringLiteral("MARIA SOUZA");
    const SearchStatement st = buildSearchStatement(*genericSearchKind(request.key), request);
    int rows = 0;
    for (auto _ : state) {
        dmp.abrePesquisa(st.sql, st.params);
        rows = dmp.cdsPesquisa().recordCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(CustomerSearchByNameStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
