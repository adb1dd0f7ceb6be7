// Consignment settlement, re-pricing by table and the pre-sale simulator (57, 58, 63, 85, 88, 89).
#include "moneytesting.h"
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

class SimulatorTest : public OperationsTest {
public:
    SimulatorTest()
    {
        run({QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccomprafiscal, pro_prccusto) values ('P1', 5, 4, 6)"),
             QStringLiteral("insert into produtos (pro_codigo) values ('P2')"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_preco1, pro_preco2, pro_preco3, pro_preco9, est_reserva) "
                            "values ('P1', 1, 10, 12, 13, 19, 5)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_preco1, pro_preco2, pro_preco3, est_reserva) "
                            "values ('P2', 1, 20, 22, 23, 5)"),
             QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 319, 'S')"),
             QStringLiteral("alter sequence gen_numeroven restart with 700")});
    }

    // An open consignment sale: P1 twice with discounts, P2 returned, all in consignment 1.
    void consignada(int numero, const char* preco)
    {
        run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, loj_codigo, cli_codigo, ven_tipo, ven_preco) "
                            "values (%1, 1, 1, 1, 'C', '%2')").arg(numero).arg(QLatin1String(preco)),
             QStringLiteral("insert into vendas_consignadas (vco_numero, ven_numero, sit_codigo) values (1, %1, 1)").arg(numero),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_preco, "
                            "ivd_total, ivd_desconto, ivd_liquido, vco_numero) values (%1, 1, 'P1', 1, 'V', 2, 8, 16, 1, 15, 1)").arg(numero),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_preco, "
                            "ivd_total, ivd_desconto, ivd_liquido, vco_numero) values (%1, 2, 'P2', 1, 'D', 1, 8, 8, 0, 8, 1)").arg(numero)});
    }

    void simulacao(const char* aguardaFabrica, int pp1)
    {
        run({QStringLiteral("insert into simulador (sim_numero, loj_codigo, cli_codigo, fun_codigo, usu_codigo, usu_codigd, sit_codigo, "
                            "sim_aguardafabrica, sim_totalbruto, sim_totaldesc, sim_totalmontagem, sim_totalliquidoentrega, "
                            "pp1_codigo, fp1_codigo, sim_totalpp1, sim_totalppa1, sim_obs) "
                            "values (9, 1, 1, 3, 7, 5, 1, '%1', 100, 10, 20, 30, %2, 2, 140, 140, 'ENTREGAR À TARDE')")
                 .arg(QLatin1String(aguardaFabrica)).arg(pp1),
             QStringLiteral("insert into itenssim (sim_numero, ism_numero, loj_codigo, pro_codigo, ism_qtde, ism_preco, ism_total, "
                            "ism_entregue, ism_montagem, ism_tipoproduto, usu_codigd) values (9, 1, 1, 'P1', 2, 30, 60, 'N', 'S', '1', 1)"),
             QStringLiteral("insert into itenssim (sim_numero, ism_numero, loj_codigo, pro_codigo, ism_qtde, ism_preco, ism_total, "
                            "ism_entregue, ism_montagem, ism_tipoproduto) values (9, 2, 1, 'P2', 1, 40, 40, 'N', 'N', '2')")});
    }

    bool venda85()
    {
        TGerarProcedimentosBD p = operacao(85, true);
        p.IdNumero = 9;
        p.Status = QStringLiteral("I");
        return runI(p);
    }
};

}  // namespace

TEST_F(SimulatorTest, Op57SettlesOnlyTheSalesOpenConsignments)
{
    run({QStringLiteral("insert into vendas_consignadas (vco_numero, ven_numero, sit_codigo) values (1, 50, 1)"),
         QStringLiteral("insert into vendas_consignadas (vco_numero, ven_numero, sit_codigo, vco_databaixa) values (2, 50, 2, '2026-01-01')"),
         QStringLiteral("insert into vendas_consignadas (vco_numero, ven_numero, sit_codigo) values (1, 51, 1)")});
    TGerarProcedimentosBD p = operacao(57, true);
    p.IdNumero = 50;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ven_numero, vco_numero, sit_codigo, iif(vco_databaixa = current_date, 'hoje', "
                                 "iif(vco_databaixa is null, '-', 'antes')) from vendas_consignadas order by 1, 2")),
              QStringList({QStringLiteral("50|1|2|hoje"), QStringLiteral("50|2|2|antes"), QStringLiteral("51|1|1|-")}));
}

TEST_F(SimulatorTest, Op58RepricesOneSaleClearsDiscountsAndKeepsConsignmentTotals)
{
    consignada(30, "2");
    run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 128, '1')"),
         QStringLiteral("update clientes set cli_preco = '3' where cli_codigo = 1")});
    TGerarProcedimentosBD p = operacao(58, true);
    p.IdNumero = 30;
    p.IdLoja1 = 1;
    p.IdCliente = 1;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ivd_numero, ivd_preco, ivd_total, ivd_desconto, ivd_liquido, ivd_prcfiscal from itensven order by 1")),
              QStringList({QStringLiteral("1|12.0000|24.00|0.00|22.00|13.0000"), QStringLiteral("2|22.0000|22.00|0.00|22.00|23.0000")}))
        << "the document's table 2 for the price, the customer's table 3 for the fiscal price";
    EXPECT_EQ(one(QStringLiteral("select ven_totalbruto || '|' || ven_totaldesc || '|' || ven_totalliquido from vendas")),
              QStringLiteral("2.00|0.00|2.00"))
        << "the sold item less the returned one, counted once";
    EXPECT_EQ(one(QStringLiteral("select vco_total from vendas_consignadas")), QStringLiteral("0.00"));
}

TEST_F(SimulatorTest, Op63RepricesTheCustomersOpenConsignmentSales)
{
    struct Case { const char* behaviour; const char* tabela; const char* itens; const char* totais; };
    const Case cases[] = {
        {"table 9; a price the table lacks is 0", "9", "1|19.0000|38.00|36.00", "38.00|1.00|37.00|37.00|37.00"},
        {"a table past 9 is table 1", "10", "1|10.0000|20.00|18.00", "0.00|1.00|-1.00|-1.00|-1.00"},
    };
    int aberta = 31;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        aberta += 2;
        consignada(aberta, "1");
        consignada(aberta + 1, "1");
        run({QStringLiteral("update vendas set sit_codigo = 2 where ven_numero = %1").arg(aberta + 1)});
        TGerarProcedimentosBD p = operacao(63, true);
        p.IdCliente = 1;
        p.Tabela = QString::fromLatin1(c.tabela);
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(one(QStringLiteral("select ivd_numero || '|' || ivd_preco || '|' || ivd_total || '|' || ivd_liquido from itensven "
                                     "where ven_numero = %1 and ivd_numero = 1").arg(aberta)),
                  QString::fromLatin1(c.itens))
            << "the discount stays";
        EXPECT_EQ(one(QStringLiteral("select ven_totalbruto || '|' || ven_totaldesc || '|' || ven_totalliquido || '|' || ven_totalpp1 "
                                     "|| '|' || ven_totalppa1 from vendas where ven_numero = %1").arg(aberta)),
                  QString::fromLatin1(c.totais));
        EXPECT_EQ(one(QStringLiteral("select ivd_preco from itensven where ven_numero = %1 and ivd_numero = 1").arg(aberta + 1)),
                  QStringLiteral("8.0000"))
            << "a settled sale is left alone";
    }
}

TEST_F(SimulatorTest, Op85TurnsASimulationIntoASaleAndReleasesItsReservation)
{
    simulacao("N", 4);
    // A forecast on a Sunday is postponed to the Saturday before.
    QDate domingo = QDate::currentDate().addDays(7);
    while (domingo.dayOfWeek() != 7)
        domingo = domingo.addDays(1);
    run({QStringLiteral("update simulador set sim_dataprevisaoentrega = '%1'").arg(domingo.toString(Qt::ISODate))});
    env.CodigoRetorno() = -1;
    ASSERT_TRUE(venda85()) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(env.CodigoRetorno(), 701);
    // Gross 150 with assembly and delivery, paid 140: a 6.6667% discount; items carry the 50% of
    // assembly and delivery over the simulation's own gross.
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, ivd_preco, ivd_total, ivd_desconto, ivd_percdesconto, ivd_liquido, ivd_prcavista, "
                                 "coalesce(ivd_prcfiscal, 0), ivd_montagem, coalesce(usu_codigd, 0), fun_codigo from itensven order by 1")),
              QStringList({QStringLiteral("P1|45.0000|90.00|6.00|6.67|84.00|30.0000|4.0000|S|0|3"),
                           QStringLiteral("P2|60.0000|60.00|4.00|6.67|56.00|40.0000|0.0000|N|0|3")}));
    EXPECT_EQ(one(QStringLiteral("select sit_codigo || '|' || ven_totalbruto || '|' || ven_totaldesc || '|' || ven_totalliquido || '|' "
                                 "|| ven_percdesc || '|' || ven_valormon || '|' || ven_valorent || '|' || pp1_codigo || '|' || "
                                 "ven_totalpp1 || '|' || ven_retornoentrega || '|' || usu_codigd || '|' || sim_numero || '|' || "
                                 "ven_obs || '|' || (ven_dtprevisaoent - ven_dataadiaentrega) from vendas")),
              QStringLiteral("4|150.00|10.00|140.00|6.67|20.00|30.00|4|140.00|V|5|9|ENTREGAR À TARDE|1"))
        << "the item trigger keeps gross and discount";
    EXPECT_EQ(one(QStringLiteral("select sit_codigo || '|' || ven_numero || '|' || sim_gerou from simulador")), QStringLiteral("2|701|S"));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, est_reserva from estoque where loj_codigo = 1 order by 1")),
              QStringList({QStringLiteral("P1|3.0000"), QStringLiteral("P2|4.0000")}));
}

TEST_F(SimulatorTest, Op85WaitingForTheFactoryKeepsTheReservation)
{
    simulacao("S", 4);
    ASSERT_TRUE(venda85()) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select sit_codigo || '|' || ven_retornoentrega || '|' || iif(ven_dataadiaentrega is null, 'sem', 'com') "
                                 "from vendas")),
              QStringLiteral("4|F|sem"));
    EXPECT_EQ(one(QStringLiteral("select sum(est_reserva) from estoque")), QStringLiteral("10.0000"));
}

TEST_F(SimulatorTest, Op85WithoutAFirstPlanLeavesNoSaleBehind)
{
    simulacao("N", 0);
    env.CodigoRetorno() = -1;
    ASSERT_TRUE(venda85()) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(env.CodigoRetorno(), 0);
    EXPECT_EQ(one(QStringLiteral("select (select count(*) from vendas) + (select count(*) from itensven) from rdb$database")),
              QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select sit_codigo from simulador")), QStringLiteral("1"));
    EXPECT_EQ(one(QStringLiteral("select sum(est_reserva) from estoque")), QStringLiteral("10.0000"));
}

TEST_F(SimulatorTest, Op88CancelsAndReleasesOnlyAnOpenSimulationsReservation)
{
    simulacao("N", 4);
    TGerarProcedimentosBD p = operacao(88, true);
    p.IdNumero = 9;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select sit_codigo || '|' || usu_codigo || '|' || sim_obs || '|' || "
                                 "iif(sim_datacanc = current_date, 'hoje', '-') from simulador")),
              QStringLiteral("3|7|CANCELADO MANUALMENTE|hoje"));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, est_reserva from estoque where loj_codigo = 1 order by 1")),
              QStringList({QStringLiteral("P1|3.0000"), QStringLiteral("P2|4.0000")}))
        << "the second cancellation gives nothing back again";
}

TEST_F(SimulatorTest, Op88RefusesASimulationThatAlreadyBecameASale)
{
    simulacao("N", 4);
    ASSERT_TRUE(venda85()) << env.MensagemErroBD.toStdString();
    const QString simulador = QStringLiteral("select sit_codigo || '|' || ven_numero || '|' || sim_gerou || '|' || usu_codigo || '|' || "
                                             "coalesce(sim_obs, '-') || '|' || coalesce(cast(sim_datacanc as varchar(10)), '-') from simulador");
    const QString venda = QStringLiteral("select sit_codigo || '|' || sim_numero || '|' || ven_totalliquido from vendas");
    // LIST keeps no order of its own: it follows the ordered derived table.
    const QString reservas = QStringLiteral("select list(r) from (select pro_codigo || '=' || est_reserva as r from estoque "
                                            "where loj_codigo = 1 order by pro_codigo)");
    const QString antes = one(simulador) + QLatin1Char(' ') + one(venda) + QLatin1Char(' ') + one(reservas);
    EXPECT_EQ(antes, QStringLiteral("2|701|S|7|ENTREGAR À TARDE|- 4|9|140.00 P1=3.0000,P2=4.0000"));
    dialogs.clear();

    TGerarProcedimentosBD p = operacao(88, true);
    p.IdNumero = 9;
    p.IdUsuario = 8;
    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("SIMULAÇÃO JÁ TRANSFORMADA NA VENDA 701: NÃO PODE SER CANCELADA")))
        << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(simulador) + QLatin1Char(' ') + one(venda) + QLatin1Char(' ') + one(reservas), antes)
        << "the simulation, its sale and the stock stay as the sale left them";
}

TEST_F(SimulatorTest, Op89DiscountsTheProductItems)
{
    simulacao("N", 4);
    run({QStringLiteral("insert into itenssim (sim_numero, ism_numero, loj_codigo, pro_codigo, ism_qtde, ism_preco, ism_total, ism_tipoproduto) "
                        "values (9, 3, 1, 'P2', 1, 33.33, 33.33, '3')")});
    struct Case { const char* perc; QStringList itens; };
    const Case cases[] = {
        {"12.5", {"1|7.50|12.50|52.50|7", "2|5.00|12.50|35.00|7", "3|-|-|-|0"}},
        {"0", {"1|0.00|0.00|60.00|7", "2|0.00|0.00|40.00|7", "3|-|-|-|0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perc);
        TGerarProcedimentosBD p = operacao(89, true);
        p.IdNumero = 9;
        p.Preco = dinheiro(c.perc);
        p.IdUsuario = 7;
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(all(QStringLiteral("select ism_numero, coalesce(cast(ism_desconto as varchar(20)), '-'), "
                                     "coalesce(cast(ism_percdesconto as varchar(20)), '-'), coalesce(cast(ism_liquido as varchar(20)), '-'), "
                                     "coalesce(usu_codigd, 0) from itenssim order by 1")),
                  c.itens);
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}
