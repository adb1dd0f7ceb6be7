// Price formation: the calculation alone, and a purchase posting pricing 100,000 products of
// five stores each in one transaction (model "G" through ExecutarMarkup, model "33" writing the
// prices of the stores with parameter 328 through the divisor method).
#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/operations/operationrunner.h"
#include "registers/dmpr.h"
#include "registers/markups.h"
#include "registers/markupsdao.h"

#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProdutos = 100000;
constexpr int kLojas = 5;

QString codigo(int i) { return QStringLiteral("P%1").arg(i); }

TMarkups registro(const char* modelo, int i)
{
    TMarkups m;
    m.Modelo = QString::fromLatin1(modelo);
    m.ProCodigo = codigo(i);
    m.LojCodigo = 1;
    m.PrcCompraUnitFiscal = Currency::fromRaw(100000 + i);
    m.PrcCompraUnitPedido = Currency::fromRaw(95000 + i);
    m.PercIcmsAnt = Currency::fromRaw(75000);
    m.PercIpiCompra = 5;
    m.PercIcmsCompra = 12;
    m.PercIcmsVenda = 18;
    m.PercPisCofinsVenda = Currency::fromRaw(92500);
    m.PercComissaoVenda = 3;
    for (int p = 0; p < 12; ++p)
        m.PercPreco[p] = Currency(10 + p);
    m.AtualizaPrecoVenda = QStringLiteral("S");
    return m;
}

void BM_Calculo(benchmark::State& state, const char* modelo, MetodoMarkup metodo)
{
    std::vector<TMarkups> registros;
    registros.reserve(kProdutos);
    for (int i = 0; i < kProdutos; ++i)
        registros.push_back(registro(modelo, i));
    for (auto _ : state) {
        for (const TMarkups& m : registros) {
            ResultadoMarkup r = calculaMarkup(m, metodo);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kProdutos);
}
BENCHMARK_CAPTURE(BM_Calculo, G, "G", MetodoMarkup::Markup)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculo, 33, "33", MetodoMarkup::DivisorMultiplicador)->Unit(benchmark::kMillisecond);

// An embedded database with the products, their five store rows and parameter 328 on stores 1 and 3.
struct BancoPrecos {
    BancoPrecos()
    {
        ConnectionParams p;
        p.database = dir.path() + QStringLiteral("/precos.fdb");
        CreateOptions options;
        options.forcedWrites = false;
        att = Attachment::create(p, options);
        QSet<QString> produtos, estoque;
        for (const auto& [modelo, metodo] : {std::pair{"G", MetodoMarkup::Markup},
                                             std::pair{"33", MetodoMarkup::DivisorMultiplicador}}) {
            const ResultadoMarkup r = calculaMarkup(registro(modelo, 0), metodo);
            for (const ValorColuna& v : r.produtos)
                produtos.insert(QLatin1String(v.coluna));
            for (const ValorColuna& v : r.estoque)
                estoque.insert(QLatin1String(v.coluna));
        }
        QString cp, ce;
        for (const QString& c : produtos)
            cp += QStringLiteral(", %1 numeric(18,4)").arg(c);
        for (const QString& c : estoque)
            ce += QStringLiteral(", %1 numeric(18,4)").arg(c);
        ddl(QStringLiteral("create table produtos (pro_codigo varchar(14) not null primary key, "
                           "pro_prccompraant numeric(18,4)%1)").arg(cp));
        ddl(QStringLiteral("create table estoque (pro_codigo varchar(14) not null, loj_codigo integer not null%1, "
                           "primary key (pro_codigo, loj_codigo))").arg(ce));
        ddl(QStringLiteral("create table config_perfil_lojas (loj_codigo integer not null, pfl_codigo integer not "
                           "null, cpl_perfil varchar(2), cpl_valor numeric(18,2), primary key (loj_codigo, pfl_codigo))"));
        Transaction tx(att);
        Statement prod(tx, QStringLiteral("insert into produtos (pro_codigo) values (:p)"));
        Statement est(tx, QStringLiteral("insert into estoque (pro_codigo, loj_codigo) values (:p, :l)"));
        for (int i = 0; i < kProdutos; ++i) {
            prod.bind("p", codigo(i));
            prod.execute();
            est.bind("p", codigo(i));
            for (int l = 1; l <= kLojas; ++l) {
                est.bind("l", l);
                est.execute();
            }
        }
        tx.executeImmediate(QStringLiteral("insert into config_perfil_lojas values (1, 328, 'S', null)"));
        tx.executeImmediate(QStringLiteral("insert into config_perfil_lojas values (3, 328, 'S', null)"));
        tx.commit();
    }
    void ddl(const QString& sql)
    {
        Transaction tx(att);
        tx.executeImmediate(sql);
        tx.commit();
    }
    QTemporaryDir dir;
    Attachment att;
};

void BM_Gravacao(benchmark::State& state, bool divisor)
{
    BancoPrecos banco;
    OperationEnvironment env([&banco]() -> Attachment& { return banco.att; });
    Tdmpr dmpr;
    std::unique_ptr<Transaction> tx;
    env.callerTransaction = [&tx] { return tx.get(); };
    const Currency z;
    for (auto _ : state) {
        tx = std::make_unique<Transaction>(banco.att);
        for (int i = 0; i < kProdutos; ++i) {
            const TMarkups m = registro(divisor ? "33" : "G", i);
            const Currency* p = m.PercPreco;
            const bool ok = divisor
                ? ExecutarMarkupDivisorMultiplicador(
                      m.Modelo, m.LojCodigo, m.ProCodigo, m.PrcCompraUnitFiscal, m.PrcCompraUnitPedido, z, z, z, z, z,
                      z, m.PercIpiCompra, m.PercIcmsCompra, z, z, z, m.PercIcmsVenda, m.PercPisCofinsVenda, z, z,
                      m.PercComissaoVenda, z, z, z, z, z, z, z, z, z, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7],
                      p[8], p[9], p[10], p[11], z, z, z, m.AtualizaPrecoVenda)
                : ExecutarMarkup(m.LojCodigo, 0, m.Modelo, m.ProCodigo, QStringLiteral("N"), m.PrcCompraUnitFiscal,
                                 m.PrcCompraUnitPedido, z, z, z, z, z, z, z, m.PercIcmsAnt, z, z, z, z, z, z, z, z, z,
                                 z, z, z, z, z, z, z, z, z, z, z, z, z, z, z, p[0], p[1], p[2], p[3], p[4], p[5], p[6],
                                 p[7], p[8], p[9], p[10], p[11], z);
            if (!ok) {
                state.SkipWithError(env.MensagemErroBD.toStdString().c_str());
                return;
            }
        }
        tx->commit();
        tx.reset();
    }
    state.SetItemsProcessed(state.iterations() * kProdutos);
}
BENCHMARK_CAPTURE(BM_Gravacao, G, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Gravacao, 33, true)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

// main() with the Qt application the schema upgrade needs is in produtos_bench.cpp.
