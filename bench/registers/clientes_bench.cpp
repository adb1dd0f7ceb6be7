// The customer register's model search by CPF/CNPJ (model 2) among 200,000 customers on the
// embedded database: the code looked up and the customer opened with its details (budget 20 ms;
// the document index of the base schema keeps it there).
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/schema/atualizarbanco.h"
#include "registers/registrosclientes.h"
#include "registers/servicoclientes.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kClientes = 200000;

QString documento(int i) { return QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')); }

struct BancoClientes {
    BancoClientes()
    {
        ConnectionParams p;
        p.database = dir.path() + QStringLiteral("/clientes.fdb");
        CreateOptions options;
        options.forcedWrites = false;
        att = Attachment::create(p, options);
        ok = AtualizarBanco(att, dir.path()).ok;
        if (!ok)
            return;
        Transaction tx(att);
        Statement ins(tx, QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_cpf_cnpj, cli_situacao) "
                                         "values (:C, :N, :D, 'A')"));
        for (int i = 1; i <= kClientes; ++i) {
            ins.bind("C", i);
            ins.bind("N", QStringLiteral("CLIENTE %1").arg(i));
            ins.bind("D", documento(i));
            ins.execute();
        }
        tx.commit();
    }
    QTemporaryDir dir;
    Attachment att;
    bool ok = false;
};

Dataset& listaVazia(const QString& nome)
{
    static std::vector<std::unique_ptr<Dataset>> listas;
    auto ds = std::make_unique<Dataset>(nome);
    ds->addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
    ds->addField(QStringLiteral("PFL_CODIGO"), FieldType::Integer);
    ds->addField(QStringLiteral("CPL_PERFIL"), FieldType::String, 2);
    ds->addField(QStringLiteral("CPL_VALOR"), FieldType::Numeric, 18, 2);
    ds->createDataSet();
    listas.push_back(std::move(ds));
    return *listas.back();
}

void BM_LocalizaClientePorCpfCnpj(benchmark::State& state)
{
    static BancoClientes banco;
    if (!banco.ok) {
        state.SkipWithError("the upgrade failed");
        return;
    }
    SqlConnection con(banco.att);
    RegistrosClientes r(con, [](const QString& nome) -> Dataset& { return listaVazia(nome); },
                        {[] { return 1; }, [] { return QStringList(); }});
    ServicoClientes s(r, AmbienteClientes());
    int i = 0;
    for (auto _ : state) {
        const int alvo = 1 + (i++ * 7919) % kClientes;
        if (!s.localizaModelo(2, documento(alvo)) || s.ultimoNumero() != alvo) {
            state.SkipWithError("the customer was not found");
            return;
        }
    }
}
BENCHMARK(BM_LocalizaClientePorCpfCnpj)->Unit(benchmark::kMillisecond);

}  // namespace
