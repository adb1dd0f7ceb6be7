// The sales data module on an upgraded database: a DAV of 500 items saved in one apply (goal
// under 1 s), one item of it changed and saved again, only that row sent (goal under 100 ms),
// and the receivables of five payment lines of 24 instalments each (gerar_venc_rc).
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/attachment.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/operations/operationrunner.h"
#include "data/schema/atualizarbanco.h"
#include "sales/dmv.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kItens = 500;

void executa(Attachment& att, const QString& sql)
{
    Transaction tx(att);
    tx.executeImmediate(sql);
    tx.commit();
}

std::shared_ptr<Dataset> lista(const QString& nome, const QList<QPair<QString, FieldType>>& campos,
                               const QList<QVariantList>& linhas)
{
    auto ds = std::make_shared<Dataset>(nome);
    for (const auto& [campo, tipo] : campos)
        ds->addField(campo, tipo, tipo == FieldType::String ? 20 : 0, tipo == FieldType::Numeric ? 2 : 0);
    ds->createDataSet();
    for (const QVariantList& l : linhas) {
        ds->append();
        for (int i = 0; i < l.size(); ++i)
            ds->field(i).setValue(l[i]);
        ds->post();
    }
    return ds;
}

struct Banco {
    Banco()
    {
        ConnectionParams p;
        p.database = dir.path() + QStringLiteral("/vendas.fdb");
        CreateOptions options;
        options.forcedWrites = false;
        att = Attachment::create(p, options);
        ok = AtualizarBanco(att, dir.path()).ok;
        if (!ok)
            return;
        for (const char* sql :
             {"update or insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_situacao) values (1, 'LOJA', 'L1', 'A') "
              "matching (loj_codigo)",
              "update or insert into grupospro (gru_codigo, gru_descricao) values (1, 'GERAL') matching (gru_codigo)",
              "update or insert into marcas (mar_codigo, mar_descricao) values (1, 'MARCA') matching (mar_codigo)",
              "update or insert into situacao (sit_codigo, sit_descricao) values (1, 'PENDENTE') matching (sit_codigo)",
              "update or insert into formaspag (fpg_codigo, fpg_descricao) values (5, 'CARNE') matching (fpg_codigo)",
              "insert into clientes (cli_codigo, cli_nome) values (1, 'CLIENTE')",
              "insert into produtos (pro_codigo, pro_descricao, mar_codigo, gru_codigo, pro_situacao, pro_tipo) "
              "values ('P1', 'PRODUTO', 1, 1, 'A', 'P')"})
            executa(att, QString::fromLatin1(sql));
        con = std::make_unique<SqlConnection>(att);
        listas.insert(QStringLiteral("cdsCplo"), lista(QStringLiteral("cdsCplo"),
            {{QStringLiteral("LOJ_CODIGO"), FieldType::Integer}, {QStringLiteral("PFL_CODIGO"), FieldType::Integer},
             {QStringLiteral("CPL_PERFIL"), FieldType::String}, {QStringLiteral("CPL_VALOR"), FieldType::Numeric}}, {}));
        listas.insert(QStringLiteral("cdsLoja"), lista(QStringLiteral("cdsLoja"),
            {{QStringLiteral("LOJ_CODIGO"), FieldType::Integer}}, {{1}}));
        listas.insert(QStringLiteral("cdsFunc"), lista(QStringLiteral("cdsFunc"),
            {{QStringLiteral("FUN_CODIGO"), FieldType::Integer}}, {}));
        listas.insert(QStringLiteral("cdsPlan"), lista(QStringLiteral("cdsPlan"),
            {{QStringLiteral("PLP_CODIGO"), FieldType::Integer}, {QStringLiteral("PLP_PARCELAS"), FieldType::Integer},
             {QStringLiteral("PLP_SITUACAO"), FieldType::String}, {QStringLiteral("PLP_DATABASE"), FieldType::Date}},
            {{124, 24, QStringLiteral("A"), QVariant()}}));
        listas.insert(QStringLiteral("cdsForm"), lista(QStringLiteral("cdsForm"),
            {{QStringLiteral("FPG_CODIGO"), FieldType::Integer}, {QStringLiteral("FPG_GERARRECLIQ"), FieldType::String},
             {QStringLiteral("FPG_SITUACAO"), FieldType::String}},
            {{5, QStringLiteral("N"), QStringLiteral("A")}}));
        ops = std::make_unique<OperationEnvironment>([this]() -> Attachment& { return att; });
        dma = std::make_unique<Tdma>();
        dma->sessao().usuario = 1;
        dma->sessao().loja = 1;
        dmv = std::make_unique<Tdmv>(*con, *dma,
                                     [this](const QString& nome) -> Dataset& { return *listas.value(nome); }, *ops);
    }

    // A new DAV with kItens items, posted, not yet saved.
    void novaVenda()
    {
        dmv->AbreVenda(QVariant());
        Dataset& vend = dmv->cdsVend();
        vend.append();
        for (const auto& [campo, valor] : {std::pair{"VEN_TIPO", QVariant(QStringLiteral("I"))},
                                           std::pair{"SIT_CODIGO", QVariant(1)}, std::pair{"CLI_CODIGO", QVariant(1)},
                                           std::pair{"LOJ_CODIGO", QVariant(1)}, std::pair{"FUN_CODIGO", QVariant(0)},
                                           std::pair{"FEN_CODIGO", QVariant(QStringLiteral("S"))}})
            vend.fieldByName(QLatin1String(campo)).setValue(valor);
        vend.fieldByName(QStringLiteral("VEN_DATA")).setValue(QDate(2026, 3, 10));
        Dataset& itve = dmv->cdsItve();
        for (int i = 0; i < kItens; ++i) {
            itve.append();
            itve.fieldByName(QStringLiteral("PRO_CODIGO")).setValue(QStringLiteral("P1"));
            itve.fieldByName(QStringLiteral("LOJ_CODIGO")).setValue(1);
            itve.fieldByName(QStringLiteral("IVD_QTDE")).setValue(1 + i % 7);
            itve.fieldByName(QStringLiteral("IVD_PRECO")).setValue(QVariant::fromValue(Currency::fromRaw(19990)));
            itve.post();
        }
    }

    QTemporaryDir dir;
    Attachment att;
    bool ok = false;
    std::unique_ptr<SqlConnection> con;
    QHash<QString, std::shared_ptr<Dataset>> listas;
    std::unique_ptr<OperationEnvironment> ops;
    std::unique_ptr<Tdma> dma;
    std::unique_ptr<Tdmv> dmv;
};

Banco& banco()
{
    static Banco b;  // one upgraded database for the whole run
    return b;
}

void BM_SalvaVenda500Itens(benchmark::State& state)
{
    Banco& b = banco();
    if (!b.ok) {
        state.SkipWithError("upgrade failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        b.novaVenda();
        state.ResumeTiming();
        if (b.dmv->cdsVend().applyUpdates(0) != 0)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SalvaVenda500Itens)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AlteraUmItem(benchmark::State& state)
{
    Banco& b = banco();
    if (!b.ok) {
        state.SkipWithError("upgrade failed");
        return;
    }
    b.novaVenda();
    b.dmv->cdsVend().applyUpdates(0);
    Dataset& itve = b.dmv->cdsItve();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        itve.setRecNo(1 + n % kItens);
        itve.edit();
        itve.fieldByName(QStringLiteral("IVD_QTDE")).setValue(2 + n % 5);
        itve.post();
        ++n;
        state.ResumeTiming();
        if (b.dmv->cdsVend().applyUpdates(0) != 0)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_AlteraUmItem)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GerarVencRc5Linhas24Parcelas(benchmark::State& state)
{
    Banco& b = banco();
    if (!b.ok) {
        state.SkipWithError("upgrade failed");
        return;
    }
    b.dmv->AbreVenda(b.dmv->cdsVend().fieldByName(QStringLiteral("VEN_NUMERO")).value());
    Dataset& vend = b.dmv->cdsVend();
    vend.edit();
    for (int n = 1; n <= 5; ++n) {
        vend.fieldByName(QStringLiteral("FP%1_CODIGO").arg(n)).setValue(5);
        vend.fieldByName(QStringLiteral("PP%1_CODIGO").arg(n)).setValue(124);
        vend.fieldByName(QStringLiteral("VEN_TOTALPP%1").arg(n)).setValue(QVariant::fromValue(Currency::fromRaw(12345670)));
    }
    for (auto _ : state) {
        if (!b.dmv->Gerar_Financeiro_Dav())
            state.SkipWithError(b.dma->cMensagemErro.toStdString().c_str());
    }
}
BENCHMARK(BM_GerarVencRc5Linhas24Parcelas)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
