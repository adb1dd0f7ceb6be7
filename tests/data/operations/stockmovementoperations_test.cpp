// Stock count, freight-document instalments and units stock-control operations (23, 25, 26).
#include "operationstesting.h"
#include "tests/support/printers.h"

TEST_F(OperationsTest, Op23AddsTheCountedQuantityOnlyToAnExistingProductsRow)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into produtos (pro_codigo) values ('P2')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_contagem) values ('P1', 1, 2)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo) values ('P1', 2)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo) values ('P9', 1)")});
    struct Line { const char* produto; int loja; };
    for (const Line& l : {Line{"P1", 1}, Line{"P1", 1}, Line{"P2", 1}, Line{"P9", 1}}) {
        TGerarProcedimentosBD p = operacao(23, false);
        p.IdLoja1 = l.loja;
        p.IdProduto = QString::fromLatin1(l.produto);
        p.Valor = *Currency::parse(QStringLiteral("1.5"));
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    }
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, loj_codigo, coalesce(est_contagem, -1) from estoque order by 1, 2")),
              // P2 has its row in every store from the database, so its count lands there too.
              QStringList({QStringLiteral("P1|1|5.0000"), QStringLiteral("P1|2|-1.0000"), QStringLiteral("P2|1|1.5000"),
                           QStringLiteral("P2|2|-1.0000"), QStringLiteral("P9|1|-1.0000")}));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

class FreightInstalmentsTest : public OperationsTest {
public:
    FreightInstalmentsTest()
    {
        run({QStringLiteral("insert into situacao (sit_codigo) values (1)"),
             QStringLiteral("update or insert into naturezasfiscais (naf_cfop) values (5353) matching (naf_cfop)"),
             QStringLiteral("insert into dacte (dac_numero, sit_codigo, loj_codigo, usu_codigo) values (8, 1, 1, 1)"),
             QStringLiteral("update or insert into formaspag (fpg_codigo) values (4) matching (fpg_codigo)"),
             QStringLiteral("update or insert into planospag (plp_codigo) values (1) matching (plp_codigo)"),
             QStringLiteral("update or insert into planospag (plp_codigo, plp_parcelas, plp_intervalo) values (30, 3, null) matching (plp_codigo)"),
             QStringLiteral("update or insert into planospag (plp_codigo, plp_parcelas) values (2, null) matching (plp_codigo)"),
             QStringLiteral("update or insert into planospag (plp_codigo, plp_parcelas) values (50, 0) matching (plp_codigo)"),
             QStringLiteral("alter sequence gen_numerofdc restart with 10")});
    }

    void parcela(int numero, int plano, const char* valor)
    {
        run({QStringLiteral("insert into dactefinanceiro (dac_numero, fdc_numero, plp_codigo, fpg_codigo, fdc_valor, fdc_dtvenc) "
                            "values (8, %1, %2, 4, %3, '2026-03-10')")
                 .arg(numero)
                 .arg(plano)
                 .arg(QLatin1String(valor))});
    }

    bool dividir(int numero)
    {
        TGerarProcedimentosBD p = operacao(25, true);
        p.IdNumero = 8;
        p.IdNumero2 = numero;
        return runI(p);
    }

    QStringList parcelas() { return all(QStringLiteral("select fdc_numero, plp_codigo, fpg_codigo, fdc_dtvenc, fdc_valor from dactefinanceiro order by 1")); }
};

TEST_F(FreightInstalmentsTest, Op25SplitsSoThatTheInstalmentsAddUpToTheValue)
{
    parcela(1, 30, "100.00");
    ASSERT_TRUE(dividir(1)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(parcelas(), QStringList({QStringLiteral("11|1|4|2026-04-09|33.33"), QStringLiteral("12|1|4|2026-05-09|33.33"),
                                       QStringLiteral("13|1|4|2026-06-08|33.34")}));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação realizada com sucesso")});
}

TEST_F(FreightInstalmentsTest, Op25TakesThePlanCodeWhenThePlanGivesNoCount)
{
    parcela(1, 2, "10.00");
    ASSERT_TRUE(dividir(1));
    EXPECT_EQ(parcelas(), QStringList({QStringLiteral("11|1|4|2026-04-09|5.00"), QStringLiteral("12|1|4|2026-05-09|5.00")}));
}

TEST_F(FreightInstalmentsTest, Op25KeepsTheRowWhenThereIsNothingToSplitInto)
{
    parcela(1, 50, "10.00");
    ASSERT_TRUE(dividir(1));
    ASSERT_TRUE(dividir(7)) << "a row that does not exist";
    EXPECT_EQ(parcelas(), QStringList{QStringLiteral("1|50|4|2026-03-10|10.00")});
}

TEST_F(OperationsTest, Op26UndoesAUnitsStockControlDocumentByItsDirection)
{
    run({QStringLiteral("insert into situacao (sit_codigo) values (1)"),
         QStringLiteral("insert into lojasunidades (lun_codigo, lun_nome, lun_uf, loj_codigo) values (5, 'DEPÓSITO', 'CE', 1)"),
         QStringLiteral("insert into lojasunidades (lun_codigo, lun_nome, lun_uf, loj_codigo) values (6, 'LOJA', 'CE', 1)"),
         QStringLiteral("insert into insumos (ins_codigo) values (1)"),
         QStringLiteral("insert into insumos (ins_codigo) values (2)"),
         QStringLiteral("insert into insumos (ins_codigo) values (3)"),
         QStringLiteral("insert into controle_estoque_unidades (ceu_numero, lun_codigo, sit_codigo, usu_codigo, ceu_data) "
                        "values (40, 5, 1, 1, '2026-03-01')"),
         QStringLiteral("insert into controle_estoque_unidadesitens (ceu_numero, icu_numero, ins_codigo, icu_qtde) values (40, 1, 1, 2)"),
         QStringLiteral("insert into controle_estoque_unidadesitens (ceu_numero, icu_numero, ins_codigo, icu_qtde) values (40, 2, 2, 3)"),
         QStringLiteral("insert into controle_estoque_unidadesitens (ceu_numero, icu_numero, ins_codigo, icu_qtde) values (40, 3, 3, 4)"),
         QStringLiteral("delete from estoque_unidades"),
         QStringLiteral("insert into estoque_unidades (lun_codigo, ins_codigo, est_atual) values (5, 1, 10)"),
         QStringLiteral("insert into estoque_unidades (lun_codigo, ins_codigo, est_atual) values (5, 2, null)"),
         QStringLiteral("insert into estoque_unidades (lun_codigo, ins_codigo, est_atual) values (6, 1, 10)"),
         QStringLiteral("delete from estoque_unidades where ins_codigo = 3")});
    struct Case { const char* behaviour; int tipo; QStringList expected; };
    const Case cases[] = {
        {"an entry is taken off", 1, {QStringLiteral("5|1|8.0000"), QStringLiteral("5|2|-3.0000"), QStringLiteral("6|1|10.0000")}},
        {"an exit is given back", 2, {QStringLiteral("5|1|10.0000"), QStringLiteral("5|2|0.0000"), QStringLiteral("6|1|10.0000")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TGerarProcedimentosBD p = operacao(26, false);
        p.IdNumero = 40;
        p.IdLoja1 = 5;
        p.IdTipo = c.tipo;
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(all(QStringLiteral("select lun_codigo, ins_codigo, est_atual from estoque_unidades order by 1, 2")), c.expected);
    }
}
