// Promotion, whole-stock transfer and promotion-rule copies (132, 138, 139), and the small
// cheque and delivery operations of the second library (3, 7).
#include "operationstesting.h"

TEST_F(OperationsTest, Op132AddsTheStoresPromotionProductsOnce)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into produtos (pro_codigo) values ('P2')"),
         QStringLiteral("insert into produtos (pro_codigo) values ('P3')"),
         QStringLiteral("insert into produtos (pro_codigo) values ('P4')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_dtinipromocao, est_dtfinpromocao) values ('P1', 1, '2026-03-05', '2026-03-20')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_dtinipromocao, est_dtfinpromocao) values ('P2', 1, '2026-02-28', '2026-03-20')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_dtinipromocao, est_dtfinpromocao) values ('P3', 1, '2026-03-05', '2026-04-01')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_dtinipromocao, est_dtfinpromocao) values ('P4', 2, '2026-03-05', '2026-03-20')")});
    TGerarProcedimentosBD p = operacao(132, true);
    p.IdNumero = 9;
    p.IdLoja1 = 1;
    p.Data1 = QDate(2026, 3, 1);
    p.Data2 = QDate(2026, 3, 31);
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(all(QStringLiteral("select nud_numero, pro_codigo from numeros_descontoitens")),
              QStringList{QStringLiteral("9|P1")});
    EXPECT_EQ(dialogs.messageTexts(), QStringList(2, QStringLiteral("Transação realizada com sucesso")));
}

TEST_F(OperationsTest, Op138MovesEveryPositiveStockOfTheOriginInOneSettledTransfer)
{
    rights.insert(8);
    run({QStringLiteral("insert into produtos (pro_codigo, pro_prccompra) values ('P1', 2.5)"),
         QStringLiteral("insert into produtos (pro_codigo) values ('P2')"),
         QStringLiteral("insert into produtos (pro_codigo, pro_prccompra) values ('P3', 1)"),
         QStringLiteral("insert into produtos (pro_codigo, pro_prccompra) values ('P4', 1)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 4)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P2', 1, 3)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P3', 1, 0)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P4', 1, -2)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P5', 1, 8)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 2, 7)")});
    TGerarProcedimentosBD p = operacao(138, true);
    p.IdLoja1 = 1;
    p.IdLoja2 = 2;
    p.IdUsuario = 7;
    p.Data1 = QDate(2026, 3, 10);
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(all(QStringLiteral("select loj_codigoo, loj_codigod, sit_codigo, usu_codigo, tra_data, tra_obs1, tra_tipo, tra_cfop, "
                                 "iif(tra_dataalteracao = current_date, 'hoje', '-') from transferencias")),
              QStringList{QStringLiteral("1|2|2|7|2026-03-10|TRANSFERENCIA FEITA AUTOMATICA|A|5152|hoje")});
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, itr_qtde, itr_preco, itr_total from itenstra order by 1")),
              QStringList({QStringLiteral("P1|4.0000|2.5000|10.00"), QStringLiteral("P2|3.0000|0.0000|0.00")}));
    EXPECT_EQ(one(QStringLiteral("select est_atual from estoque where pro_codigo = 'P1' and loj_codigo = 1")),
              QStringLiteral("4.0000")) << "the transfer itself moves no stock";

    // An origin without stock still gets its header.
    p.IdLoja1 = 2;
    p.IdLoja2 = 1;
    run({QStringLiteral("delete from estoque where loj_codigo = 2")});
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from transferencias where loj_codigoo = 2")), QStringLiteral("1"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from itenstra")), QStringLiteral("2"));
}

TEST_F(OperationsTest, Op139CopiesAPromotionRuleWithItsItemsToAnotherStore)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into regras_promocoes (rpr_numero, rpr_data, rpr_hora, rpr_descricao, loj_codigo, usu_codigo, "
                        "rpr_inicioval, rpr_fimval, rpr_situacao) values (5, '2026-01-02', '08:15:00', 'VERÃO', 1, 7, "
                        "'2026-01-05', '2026-02-05', 'A')"),
         QStringLiteral("insert into regras_promocoesitens (rpr_numero, rpi_numero, pro_codigo, rpi_desconto, rpi_compara, rpi_tipodesconto) "
                        "values (5, 1, 'P1', 10, 2, '1')"),
         QStringLiteral("insert into regras_promocoesitens (rpr_numero, rpi_numero, rpi_desconto, rpi_compara, rpi_tipodesconto) "
                        "values (5, 2, 5, 0, '2')"),
         QStringLiteral("alter sequence gen_numerorpr restart with 40"),
         QStringLiteral("alter sequence gen_numerorpi restart with 70")});
    TGerarProcedimentosBD p = operacao(139, true);
    p.IdNumero = 5;
    p.IdLoja1 = 2;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(all(QStringLiteral("select rpr_numero, rpr_data, rpr_hora, rpr_descricao, loj_codigo, usu_codigo, rpr_inicioval, "
                                 "rpr_fimval, rpr_situacao from regras_promocoes order by 1")),
              QStringList({QStringLiteral("5|2026-01-02|08:15:00.000|VERÃO|1|7|2026-01-05|2026-02-05|A"),
                           QStringLiteral("41|2026-01-02|08:15:00.000|VERÃO|2|7|2026-01-05|2026-02-05|A")}));
    EXPECT_EQ(all(QStringLiteral("select rpi_numero, coalesce(pro_codigo, '-'), rpi_desconto, rpi_tipodesconto "
                                 "from regras_promocoesitens where rpr_numero = 41 order by 1")),
              QStringList({QStringLiteral("71|P1|10.00|1"), QStringLiteral("72|-|5.00|2")}));

    // A rule that does not exist copies nothing and still succeeds.
    p.IdNumero = 999;
    EXPECT_TRUE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from regras_promocoes")), QStringLiteral("2"));
}

TEST_F(OperationsTest, Op3LinksAndUnlinksEveryTreasuryChequeOfThatNumber)
{
    run({QStringLiteral("insert into tesouraria (tes_numero, tes_cheque, tes_tipo) values (1, '000123', 'C')"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_cheque, tes_tipo) values (2, '000123', 'C')"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_cheque, tes_tipo) values (3, '000123', 'D')"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_cheque, tes_tipo) values (4, '000999', 'C')")});
    const QString state = QStringLiteral(
        "select tes_numero, coalesce(bor_numero, 0), coalesce(des_codigo, 0) from tesouraria order by 1");
    struct Case { const char* behaviour; int tipo; QStringList expected; };
    const Case cases[] = {
        {"1 links", 1, {"1|50|8", "2|50|8", "3|0|0", "4|0|0"}},
        {"another kind changes nothing", 0, {"1|50|8", "2|50|8", "3|0|0", "4|0|0"}},
        {"2 unlinks", 2, {"1|0|0", "2|0|0", "3|0|0", "4|0|0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TGerarProcedimentosBDII p = operacao(3, false);
        p.IdTipo = c.tipo;
        p.IdNumero = 50;
        p.IdNumero2 = 8;
        p.NumCheque = QStringLiteral("000123");
        ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(all(state), c.expected);
    }
}

TEST_F(OperationsTest, Op7CallsOffTheEarlierDeliveryOfAnExchange)
{
    const QString state = QStringLiteral(
        "select ven_numero, coalesce(ven_retornoentrega, '-') from vendas order by 1");
    const QString deliveries = QStringLiteral("select ent_numero, sit_codigo, coalesce(tbs_codigo, 0) from entregas order by 1");
    struct Case {
        const char* behaviour;
        int lote;
        QStringList entregas;  // sit_codigo of the earlier sale's deliveries
        QString earlierMark;
        QStringList expectedDeliveries;
    };
    const Case cases[] = {
        {"no load: called off with its pending delivery", 0, {"1", "2"}, "C", {"1|3|6", "2|2|0"}},
        {"in a load with a pending delivery", 5, {"1"}, "C", {"1|3|6"}},
        {"in a load, nothing delivered", 5, {}, "C", {}},
        {"in a load and delivered: left alone", 5, {"2"}, "-", {"1|2|0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        run({QStringLiteral("delete from entregas"), QStringLiteral("delete from vendas"),
             QStringLiteral("insert into vendas (ven_numero, loj_codigo, ven_loteentrega) values (100, 1, %1)").arg(c.lote),
             QStringLiteral("insert into vendas (ven_numero, loj_codigo) values (101, 1)")});
        for (int i = 0; i < c.entregas.size(); ++i)
            run({QStringLiteral("insert into entregas (ent_numero, ven_numero, sit_codigo) values (%1, 100, %2)")
                     .arg(i + 1)
                     .arg(c.entregas[i])});
        TGerarProcedimentosBDII p = operacao(7, false);
        p.IdNumero = 101;
        p.IdNumero2 = 100;
        ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(all(state), QStringList({QStringLiteral("100|") + c.earlierMark, QStringLiteral("101|T")}));
        EXPECT_EQ(all(deliveries), c.expectedDeliveries);
    }
}
