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
#include "finance/receivables/pesquisareceber.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCustomers = 200000;
constexpr int kTitles = 200000;
constexpr int kStores = 20;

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
        // Receivable titles of 20 stores, launched and due over a year, a third of them settled.
        Statement loja(tx, QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (:L, :N, :N)"));
        for (int l = 1; l <= kStores; ++l) {
            loja.bind("L", l);
            loja.bind("N", QStringLiteral("LJ%1").arg(l));
            loja.execute();
        }
        tx.executeImmediate(QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'DINHEIRO')"));
        Statement tit(tx, QStringLiteral("insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, "
                                         "rec_doc, rec_situacao, rec_datalanc, rec_datavenc, rec_valor, rec_valorpago) "
                                         "values (:R, :L, :C, 1, :D, :S, :DL, :DV, 100, 100)"));
        const QDate inicio(2026, 1, 1);
        for (int i = 1; i <= kTitles; ++i) {
            tit.bind("R", i);
            tit.bind("L", i % kStores + 1);
            tit.bind("C", i % kCustomers + 1);
            tit.bind("D", QStringLiteral("%1/1").arg(i));
            tit.bind("S", i % 3 == 0 ? QStringLiteral("L") : QStringLiteral("A"));
            tit.bind("DL", inicio.addDays(i % 365));
            tit.bind("DV", inicio.addDays(i % 365 + 30));
            tit.execute();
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

// The receivables form's period search: one store's open titles falling due in a month, read
// into the result its grid shows. Target: under 1 s.
void ReceivablesPeriodSearch(benchmark::State& state)
{
    SqlConnection con(db().att);
    Tdmp dmp(con);
    PeriodoReceber p;
    p.tipoData = PeriodoReceber::Vencimento;
    p.de = QDate(2026, 3, 1);
    p.ate = QDate(2026, 3, 31);
    p.situacao = PeriodoReceber::Aberto;
    p.usuLivre = QStringLiteral("N");
    p.lojaLogada = 7;
    p.dataServidor = QDate(2026, 3, 9);
    const ConsultaReceber c = consultaPeriodo(p);
    int rows = 0;
    for (auto _ : state) {
        dmp.PesquisasReceber(c.filtro, c.ordem);
        rows = dmp.cdsPesqRec().recordCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(ReceivablesPeriodSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
