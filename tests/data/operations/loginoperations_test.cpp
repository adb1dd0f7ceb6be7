// The operations the login runs: 15 and 87 (first library, own transaction), 142 (caller's, fills
// the pending items) and 4 of the second library.
#include "operationstesting.h"

#include "data/fb/transaction.h"

TEST_F(OperationsTest, Op15CancelsTheStoresOldReservationsAndLogsIt)
{
    run({QStringLiteral("insert into reservas (res_numero, loj_codigo, sit_codigo, res_data) values (1, 1, 1, current_date - 10)"),
         QStringLiteral("insert into reservas (res_numero, loj_codigo, sit_codigo, res_data) values (2, 1, 1, current_date - 2)"),
         QStringLiteral("insert into reservas (res_numero, loj_codigo, sit_codigo, res_data) values (3, 2, 1, current_date - 10)"),
         QStringLiteral("insert into reservas (res_numero, loj_codigo, sit_codigo, res_data) values (4, 1, 2, current_date - 10)")});
    TGerarProcedimentosBD p = operacao(15, true);
    p.IdLoja1 = 1;
    p.IdUsuario = 7;
    p.NumDias = 5;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(all(QStringLiteral("select res_numero, sit_codigo, coalesce(usu_codigo, 0), "
                                 "iif(res_datacanc = current_date, 'hoje', '-') from reservas order by 1")),
              QStringList({QStringLiteral("1|3|7|hoje"), QStringLiteral("2|1|0|-"), QStringLiteral("3|1|0|-"),
                           QStringLiteral("4|2|0|-")}));
    EXPECT_EQ(all(QStringLiteral("select usu_codigo, log_noregistro, cast(log_qtde as integer), log_operacao, log_descricao from logs")),
              QStringList{QStringLiteral("7|1|1|3|RESERVAS CANCELADAS AO LOGAR (5 DIAS)")});
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "operation 15 is silent";
}

TEST_F(OperationsTest, Op87RemovesOldEmptySimulationsAndReleasesExpiredReservations)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into produtos (pro_codigo) values ('P2')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual, est_reserva) values ('P1', 1, 10, 6)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual, est_reserva) values ('P2', 1, 10, 4)"),
         QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, 323, 'S', 30)"),
         QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, 319, 'S', 60)"),
         // empty and 40 days old: goes; empty and 5 days old: stays; empty, old, other store: stays
         QStringLiteral("insert into simulador (sim_numero, loj_codigo, sit_codigo, sim_data) values (1, 1, 1, current_date - 40)"),
         QStringLiteral("insert into simulador (sim_numero, loj_codigo, sit_codigo, sim_data) values (2, 1, 1, current_date - 5)"),
         QStringLiteral("insert into simulador (sim_numero, loj_codigo, sit_codigo, sim_data) values (3, 2, 1, current_date - 40)"),
         // opened two hours ago: its reservation expired; opened ten minutes ago: kept
         QStringLiteral("insert into simulador (sim_numero, loj_codigo, sit_codigo, sim_data, sim_datahoraabertura, sim_aguardafabrica) "
                        "values (4, 1, 1, current_date, dateadd(-120 minute to current_timestamp), 'N')"),
         QStringLiteral("insert into itenssim (sim_numero, ism_numero, loj_codigo, pro_codigo, ism_qtde) values (4, 1, 1, 'P1', 2)"),
         QStringLiteral("insert into itenssim (sim_numero, ism_numero, loj_codigo, pro_codigo, ism_qtde) values (4, 2, 1, 'P1', 1)"),
         QStringLiteral("insert into itenssim (sim_numero, ism_numero, loj_codigo, pro_codigo, ism_qtde) values (4, 3, 1, 'P2', 1)"),
         QStringLiteral("insert into simulador (sim_numero, loj_codigo, sit_codigo, sim_data, sim_datahoraabertura, sim_aguardafabrica) "
                        "values (5, 1, 1, current_date, dateadd(-10 minute to current_timestamp), 'N')"),
         QStringLiteral("insert into itenssim (sim_numero, ism_numero, loj_codigo, pro_codigo, ism_qtde) values (5, 1, 1, 'P1', 1)"),
         // waiting for the factory: never reserved, never cancelled here
         QStringLiteral("insert into simulador (sim_numero, loj_codigo, sit_codigo, sim_data, sim_datahoraabertura, sim_aguardafabrica) "
                        "values (6, 1, 1, current_date, dateadd(-120 minute to current_timestamp), 'S')"),
         QStringLiteral("insert into itenssim (sim_numero, ism_numero, loj_codigo, pro_codigo, ism_qtde) values (6, 1, 1, 'P2', 1)")});
    TGerarProcedimentosBD p = operacao(87, true);
    p.IdLoja1 = 1;
    p.IdUsuario = 7;
    p.Condicao = QStringLiteral("CANCELOU LOGANDO PERFIL 323");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(all(QStringLiteral("select sim_numero, sit_codigo, coalesce(usu_codigo, 0), coalesce(sim_obs, '-'), "
                                 "iif(sim_datacanc = current_date and sim_databaixa = current_date, 'hoje', '-') "
                                 "from simulador order by 1")),
              QStringList({QStringLiteral("2|1|0|-|-"), QStringLiteral("3|1|0|-|-"),
                           QStringLiteral("4|3|7|CANCELOU LOGANDO PERFIL 323|hoje"), QStringLiteral("5|1|0|-|-"),
                           QStringLiteral("6|1|0|-|-")}));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, cast(est_reserva as integer) from estoque where loj_codigo = 1 order by 1")),
              QStringList({QStringLiteral("P1|3"), QStringLiteral("P2|3")}));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // Parameter 323 at 0 deletes no empty simulation.
    run({QStringLiteral("update config_perfil_lojas set cpl_valor = 0 where pfl_codigo = 323"),
         QStringLiteral("update simulador set sim_data = current_date - 400 where sim_numero = 2")});
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from simulador where sim_numero = 2")), QStringLiteral("1"));
}

TEST_F(OperationsTest, Op142FillsThePendingItemsOfTheStoreInTheCallersTransaction)
{
    run({QStringLiteral("insert into solicitacoes (sol_numero, loj_codigoo, loj_codigod, sit_codigo, sol_data, sol_hora, sol_obs_origem) "
                        "values (11, 2, 1, 1, '2026-03-01', '10:30:00', 'URGENTE')"),
         QStringLiteral("insert into solicitacoes (sol_numero, loj_codigoo, loj_codigod, sit_codigo, sol_data) values (12, 2, 1, 2, '2026-03-01')"),
         QStringLiteral("insert into transferencias (tra_numero, loj_codigoo, loj_codigod, sit_codigo, tra_data, tra_obs1) "
                        "values (21, 2, 1, 1, '2026-03-02', 'MERCADORIA')"),
         QStringLiteral("insert into assistencias (ass_codigo, ass_fantasia) values (1, 'ASSIST TEC')"),
         QStringLiteral("insert into ped_assistencias (pas_numero, loj_codigo, ass_codigo, cli_codigo, sit_codigo, "
                        "pas_dataprevisao, pas_dataprevisaocliente) values (31, 1, 1, 1, 1, current_date - 3, current_date - 1)"),
         QStringLiteral("insert into saidas_apoio (sda_numero, loj_codigo, sit_codigo, sda_data) values (41, 1, 1, current_date - 1)"),
         QStringLiteral("insert into saidas_apoio (sda_numero, loj_codigo, sit_codigo, sda_data) values (42, 1, 1, current_date)"),
         QStringLiteral("insert into notasfiscais (ntf_numero, loj_codigo, sit_codigo, ntf_data) values (51, 1, 1, current_date)"),
         QStringLiteral("insert into notasfiscais (ntf_numero, loj_codigo, sit_codigo, ntf_data) values (52, 1, 1, current_date - 2)"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_data, ven_tipo) values (61, 1, 1, current_date - 1, 'O')"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_data, ven_tipo) values (62, 1, 1, current_date - 1, 'I')"),
         QStringLiteral("insert into lotacao_almox (lta_numero, loj_codigo, fun_codigo, sit_codigo, lta_data, lta_dataprazoentrega) "
                        "values (71, 1, 99, 1, current_date - 9, current_date)"),
         QStringLiteral("insert into agendacompromissos (agc_numero, loj_codigo, agc_situacao, agc_dataagendada, agc_historico) "
                        "values (81, 1, 'P', current_date, 'LIGAR PARA O CLIENTE')"),
         QStringLiteral("insert into saidas_apoio (sda_numero, loj_codigo, cli_codigo, sit_codigo, sda_data, sda_formaemissao) "
                        "values (91, 1, 1, 2, current_date, '2')")});
    Transaction caller(att());
    env.callerTransaction = [&caller] { return &caller; };
    TGerarProcedimentosBD p = operacao(142, false);
    p.IdLoja1 = 1;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    caller.commit();

    QStringList got;
    for (const QVariantMap& r : env.table(QStringLiteral("cdsPndc")).rows())
        got << QStringList{r[QStringLiteral("PED_OPERACAO")].toString(), r[QStringLiteral("PED_NUMERO")].toString(),
                           r[QStringLiteral("PED_LOJA")].toString(), r[QStringLiteral("PED_OBS")].toString()}
                   .join(QLatin1Char('|'));
    EXPECT_EQ(got, QStringList({QStringLiteral("SOLICITAÇÕES|11|FIL|URGENTE"),
                                QStringLiteral("TRANSFÊRENCIAS|21|FIL|MERCADORIA"),
                                QStringLiteral("PED. ASSISTÊNCIAS|31|MTZ|ASSIST TEC"),
                                QStringLiteral("PED. ASSISTÊNCIAS|31|MTZ|JOSÉ DA SILVA"),
                                QStringLiteral("CUPOM FISCAL|41|MTZ|CFe PENDENTE"),
                                QStringLiteral("NOTA FISCAL|52|MTZ|NFe PENDENTE"),
                                QStringLiteral("O.S.|61|MTZ|O.S. PENDENTE"),
                                QStringLiteral("LOT. ALMOX.|71|MTZ|EMPRESTIMO PENDENTE"),
                                QStringLiteral("AGENDA COMPROMISSOS|81|MTZ|LIGAR PARA O CLIENTE"),
                                QStringLiteral("CUPONS EM CONTIGÊNCIAS|91|MTZ|JOSÉ DA SILVA")}));
    const QVariantMap first = env.table(QStringLiteral("cdsPndc")).rows().value(0);
    EXPECT_EQ(first[QStringLiteral("PED_DATA")].toDate(), QDate(2026, 3, 1));
    EXPECT_EQ(first[QStringLiteral("PED_HORA")].toTime(), QTime(10, 30));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // A second run for a store with nothing pending leaves the dataset empty.
    p.IdLoja1 = 2;
    ASSERT_TRUE(runI(p));
    EXPECT_TRUE(env.table(QStringLiteral("cdsPndc")).rows().isEmpty());
}

TEST_F(OperationsTest, Op4CancelsAbandonedSalesAndPutsTheirStockBack)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 10)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 2, 10)"),
         QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, 350, 'S', 30)"),
         // abandoned: an hour old, one sold and one returned item
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_datahoraabertura) "
                        "values (1, 1, 1, dateadd(-60 minute to current_timestamp))"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (1, 1, 1, 'P1', 'V', 3.005)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (1, 2, 1, 'P1', 'D', 1)"),
         // too recent; no opening time; store without the parameter; already settled
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_datahoraabertura) "
                        "values (2, 1, 1, dateadd(-5 minute to current_timestamp))"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo) values (3, 1, 1)"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_datahoraabertura) "
                        "values (4, 2, 1, dateadd(-600 minute to current_timestamp))"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (4, 1, 2, 'P1', 'V', 5)"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_datahoraabertura) "
                        "values (5, 1, 2, dateadd(-600 minute to current_timestamp))")});
    TGerarProcedimentosBDII p = operacao(4, true);
    p.IdUsuario = 7;
    ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(all(QStringLiteral("select ven_numero, sit_codigo, coalesce(usu_codigo, 0), "
                                 "iif(ven_datacanc = current_date and ven_databaixa = current_date and ven_horabaixa is not null, 'hoje', '-') "
                                 "from vendas order by 1")),
              QStringList({QStringLiteral("1|3|7|hoje"), QStringLiteral("2|1|0|-"), QStringLiteral("3|1|0|-"),
                           QStringLiteral("4|1|0|-"), QStringLiteral("5|2|0|-")}));
    // 10 + 3.01 (the quantity at two places) - 1
    EXPECT_EQ(all(QStringLiteral("select loj_codigo, est_atual from estoque order by 1")),
              QStringList({QStringLiteral("1|12.0100"), QStringLiteral("2|10.0000")}));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "operation 4 is silent";
}
