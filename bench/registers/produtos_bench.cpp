// The products module on an upgraded database of 100,000 products and 20 stores (the stock rows
// made by the database's own triggers): opening one product with every satellite (budget 30 ms)
// and applying a change of the product and its 20 stock rows (budget 30 ms).
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/schema/atualizarbanco.h"
#include "registers/registrosprodutos.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kProdutos = 100000;
constexpr int kLojas = 20;

void executa(Attachment& att, const QString& sql)
{
    Transaction tx(att);
    tx.executeImmediate(sql);
    tx.commit();
}

struct BancoProdutos {
    BancoProdutos()
    {
        ConnectionParams p;
        p.database = dir.path() + QStringLiteral("/produtos.fdb");
        CreateOptions options;
        options.forcedWrites = false;
        att = Attachment::create(p, options);
        ok = AtualizarBanco(att, dir.path()).ok;
        if (!ok)
            return;
        for (const char* sql :
             {"update or insert into setores (set_codigo, set_descricao) values (1, 'MOVEIS') matching (set_codigo)",
              "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'SALA', 1) matching (lin_codigo)",
              "update or insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'GERAL', 1) matching (sec_codigo)",
              "update or insert into grupospro (gru_codigo, gru_descricao, sec_codigo) values (1, 'GERAL', 1) "
              "matching (gru_codigo)",
              "update or insert into marcas (mar_codigo, mar_descricao) values (1, 'MARCA') matching (mar_codigo)",
              "update or insert into credores (cre_codigo, cre_nome, cre_situacao) values (1, 'FORNECEDOR', 'A') "
              "matching (cre_codigo)"})
            executa(att, QString::fromLatin1(sql));
        {
            Transaction tx(att);
            Statement prod(tx, QStringLiteral(
                "insert into produtos (pro_codigo, pro_descricao, pro_descfiscal, mar_codigo, gru_codigo, cre_codigo, "
                "pro_situacao, pro_tabela, pro_tipo, pro_montagem, ica_codigo, pro_unidade, pro_prccompra, pro_prccusto) "
                "values (:p, :d, :d, 1, 1, 1, 'A', 'S', 'P', 'N', 0, 'UN', 50, 60)"));
            for (int i = 0; i < kProdutos; ++i) {
                prod.bind("p", QStringLiteral("P%1").arg(i));
                prod.bind("d", QStringLiteral("PRODUTO %1").arg(i));
                prod.execute();
            }
            tx.commit();
        }
        // Each new store gets its stock row for every product from the store trigger (a store the
        // upgrade made got them from the product trigger).
        for (int l = 1; l <= kLojas; ++l) {
            executa(att, QStringLiteral("update or insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_situacao) "
                                        "values (%1, 'LOJA %1', 'L%1', 'A') matching (loj_codigo)").arg(l));
            for (int p : {106, 108, 147})
                executa(att, QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) "
                                            "values (%1, %2, 'N') matching (loj_codigo, pfl_codigo)").arg(l).arg(p));
        }
        const QString alvo = QStringLiteral("'P%1'").arg(kProdutos / 2);
        for (const QString& sql :
             {QStringLiteral("insert into kitsprodutos (pro_codigo, prk_codigo, prk_qtde) values (%1, 'P1', 2)"),
              QStringLiteral("insert into prod_agregados (pro_codigo, pra_codigo) values (%1, 'P2')"),
              QStringLiteral("insert into pecas_assist (pro_codigo, pca_codigo, pca_descricao, pca_qtde) values (%1, 1, 'PECA', 1)"),
              QStringLiteral("insert into prod_similares (pro_codigo, prs_codigo) values (%1, 'P3')"),
              QStringLiteral("insert into prod_fornec (pro_codigo, cre_codigo, pra_codigo) values (%1, 1, 'F1')"),
              QStringLiteral("insert into lotespro (pro_codigo, lot_numero, loj_codigo) values (%1, 'L1', 1)"),
              QStringLiteral("insert into produtosfichatecnica (pro_codigo, pft_codigo, fct_quant) values (%1, 'P4', 1)")})
            executa(att, sql.arg(alvo));
    }
    QTemporaryDir dir;
    Attachment att;
    bool ok = false;
};

BancoProdutos& banco()
{
    static BancoProdutos b;  // built once: 2,000,000 stock rows take a while
    return b;
}

Dataset& listaVazia(const QString& nome)
{
    static std::vector<std::unique_ptr<Dataset>> listas;
    auto ds = std::make_unique<Dataset>(nome);
    ds->addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
    ds->addField(QStringLiteral("PFL_CODIGO"), FieldType::Integer);
    ds->addField(QStringLiteral("CPL_PERFIL"), FieldType::String, 2);
    ds->createDataSet();
    listas.push_back(std::move(ds));
    return *listas.back();
}

void BM_AbreProdutoComSatelites(benchmark::State& state)
{
    if (!banco().ok) {
        state.SkipWithError("the upgrade failed");
        return;
    }
    SqlConnection con(banco().att);
    RegistrosProdutos r(con, [](const QString& nome) -> Dataset& { return listaVazia(nome); },
                        {[] { return 1; }, [] { return QStringList(); }});
    const QString codigo = QStringLiteral("P%1").arg(kProdutos / 2);
    for (auto _ : state) {
        r.registro(QStringLiteral("Prod")).openOn(codigo);
        if (r.registro(QStringLiteral("Prod")).detail(QStringLiteral("Esto")).recordCount() != kLojas) {
            state.SkipWithError("the product opened without its 20 stock rows");
            return;
        }
    }
}
BENCHMARK(BM_AbreProdutoComSatelites)->Unit(benchmark::kMillisecond);

void BM_GravaProdutoEVinteLojas(benchmark::State& state)
{
    if (!banco().ok) {
        state.SkipWithError("the upgrade failed");
        return;
    }
    SqlConnection con(banco().att);
    RegistrosProdutos r(con, [](const QString& nome) -> Dataset& { return listaVazia(nome); },
                        {[] { return 1; }, [] { return QStringList(); }});
    const QString codigo = QStringLiteral("P%1").arg(kProdutos / 2 + 1);
    r.registro(QStringLiteral("Prod")).openOn(codigo);
    Dataset& prod = r.cds(QStringLiteral("Prod"));
    Dataset& esto = r.registro(QStringLiteral("Prod")).detail(QStringLiteral("Esto"));
    int volta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++volta;
        prod.edit();
        prod.fieldByName(QStringLiteral("PRO_DESCRICAO")).setValue(QStringLiteral("ALTERADO %1").arg(volta));
        for (esto.first(); !esto.eof(); esto.next()) {
            esto.edit();
            esto.fieldByName(QStringLiteral("EST_MINIMO")).setAsCurrency(Currency(volta));
            esto.fieldByName(QStringLiteral("PRO_PRECO1")).setAsCurrency(Currency(100 + volta));
            esto.post();
        }
        prod.post();
        state.ResumeTiming();
        const ResultadoGravacao g = r.aplicaProduto();
        if (g.erros != 0) {
            state.SkipWithError("the apply failed");
            return;
        }
    }
}
BENCHMARK(BM_GravaProdutoEVinteLojas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);  // the installation paths ask for the program's folder
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

