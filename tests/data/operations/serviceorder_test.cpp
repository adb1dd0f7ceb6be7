// Service orders: orders from quotations, teams and lists on activities, moving an activity,
// allowances and the service invoice (108, 110, 113, 114, 119, 126, 127, 128, 135, 149).
#include "moneytesting.h"
#include "operationstesting.h"

class ServiceOrderTest : public OperationsTest {
public:
    ServiceOrderTest()
    {
        run({QStringLiteral("update lojas set loj_uf = 'CE', loj_iss = 5, loj_inss = 11, loj_irpj = 1.5, loj_csll = 1, loj_pis = 0.65, "
                            "loj_cofins = 3 where loj_codigo = 1"),
             QStringLiteral("update lojas set loj_uf = 'CE' where loj_codigo = 2"),
             QStringLiteral("update clientes set cli_uf = 'PE' where cli_codigo = 1"),
             QStringLiteral("insert into ordensservicos_vo (ods_numero, loj_codigo, cli_codigo, sos_codigo) values (1, 1, 1, 1)"),
             QStringLiteral("insert into ordensservicos_voitens (ods_numero, ios_numero, pro_codigo) values (1, 10, 'S1')"),
             QStringLiteral("insert into ordensservicos_voitens (ods_numero, ios_numero, pro_codigo) values (1, 11, 'S1')"),
             QStringLiteral("insert into ordensservicos_voitens (ods_numero, ios_numero, pro_codigo) values (1, 12, 'S1')"),
             QStringLiteral("insert into equipes_vomembros (equ_codigo, fun_codigo, eme_lider) values (3, 100, 'S')"),
             QStringLiteral("insert into equipes_vomembros (equ_codigo, fun_codigo, eme_lider) values (3, 101, 'N')"),
             QStringLiteral("insert into equipes_vomembros (equ_codigo, fun_codigo, eme_lider) values (4, 102, 'N')")});
    }
};

TEST_F(ServiceOrderTest, Op108And127LoadATeamIntoActivities)
{
    TGerarProcedimentosBD p = operacao(108, true);
    p.IdNumero = 1;
    p.IdNumero2 = 10;
    p.IdLote = 3;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    p.IdProc = 127;
    p.Data1 = QDate(2026, 7, 1);
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ods_numero, ios_numero, fun_codigo, oiq_lider, oiq_dtinicio from ordensservicos_voitensequipes "
                                 "order by 2, 3")),
              QStringList({QStringLiteral("1|10|100|S|null"), QStringLiteral("1|10|101|N|null"),
                           QStringLiteral("1|11|100|S|2026-07-01"), QStringLiteral("1|11|101|N|2026-07-01"),
                           QStringLiteral("1|12|100|S|2026-07-01"), QStringLiteral("1|12|101|N|2026-07-01")}));
    run({QStringLiteral("delete from ordensservicos_voitens where ios_numero <> 10")});
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from ordensservicos_voitensequipes")), QStringLiteral("6"))
        << "an order with only the activity left out gets nothing";
}

TEST_F(ServiceOrderTest, Op110MakesAnOrderFromAQuotation)
{
    run({QStringLiteral("insert into orcamentos_vo (orc_numero, loj_codigo, cli_codigo, prj_codigo, usu_codigo, orc_numeropo, orc_obs) "
                        "values (5, 2, 1, 8, 7, 'PO-9', 'OBRA')"),
         QStringLiteral("insert into orcamentos_voitens (ioc_numero, orc_numero, pro_codigo, ioc_qtde, ioc_preco, ioc_total, ioc_desconto, "
                        "ioc_liquido, ioc_percdesconto, ioc_infoadicionais, ioc_numitem, ioc_numeropo, ioc_principal) "
                        "values (1, 5, 'S1', 2, 50, 100, 10, 90, 10, 'INFO', 1, 'L1', 'S')"),
         QStringLiteral("insert into orcamentos_voitens (ioc_numero, orc_numero, pro_codigo, ioc_qtde, ioc_numitem) values (2, 5, 'S2', 1, 2)"),
         QStringLiteral("alter sequence gen_numeroors restart with 40"), QStringLiteral("alter sequence gen_numeroiod restart with 400")});
    TGerarProcedimentosBD p = operacao(110, true);
    p.IdNumero = 5;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ods_numero, loj_codigo, cli_codigo, sos_codigo, prj_codigo, usu_codigo, ods_numeropo, "
                                 "ods_datalanc - current_date, ods_totalbruto, ods_totaldesc, ods_percdesc, ods_totalliquido, ods_quant, ods_obs, "
                                 "orc_numero from ordensservicos_vo where ods_numero = 41")),
              QStringList{QStringLiteral("41|2|1|1|8|7|PO-9|0|0.00|0.00|0.00|0.00|0.0000|OBRA|5")});
    EXPECT_EQ(all(QStringLiteral("select ios_numero, pro_codigo, ios_qtde, ios_preco, ios_total, ios_desconto, ios_liquido, ios_percdesconto, "
                                 "ios_infoadicionais, ios_numitem, ios_numeropo, ios_principal from ordensservicos_voitens "
                                 "where ods_numero = 41 order by 1")),
              QStringList({QStringLiteral("401|S1|2.0000|50.0000|100.00|10.00|90.00|10.00|INFO|1|L1|S"),
                           QStringLiteral("402|S2|1.0000|null|null|null|null|null|null|2|null|null")}));
    EXPECT_EQ(one(QStringLiteral("select ods_numero from orcamentos_vo")), QStringLiteral("41"));
}

TEST_F(ServiceOrderTest, Op113And114LoadListsAndOp119MovesAnActivitysRecords)
{
    run({QStringLiteral("insert into composicaolistavistoria_vo (ltv_codigo, lvi_codigo, ltv_percentual) values (2, 21, 40)"),
         QStringLiteral("insert into composicaolistavistoria_vo (ltv_codigo, lvi_codigo, ltv_percentual) values (2, 22, 60)"),
         QStringLiteral("insert into composicaolistaexecucoes_vo (lte_codigo, lex_codigo, lte_percentual) values (6, 61, 100)"),
         QStringLiteral("insert into ordensservicos_voitensfatur (oif_numero, ods_numero, ios_numero) values (1, 1, 11)"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero) values (1, 1, 11)")});
    TGerarProcedimentosBD p = operacao(113, true);
    p.IdNumero = 1;
    p.IdNumero2 = 11;
    p.IdLote = 2;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    p.IdProc = 114;
    p.IdLote = 6;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ods_numero, ios_numero, lvi_codigo, oiv_percentual from ordensservicos_voitensvistoria order by 3")),
              QStringList({QStringLiteral("1|11|21|40.00"), QStringLiteral("1|11|22|60.00")}));
    EXPECT_EQ(all(QStringLiteral("select ods_numero, ios_numero, sos_codigo, lex_codigo, oie_percentual from ordensservicos_voitensexecucoes")),
              QStringList{QStringLiteral("1|11|1|61|100.00")});

    TGerarProcedimentosBD m = operacao(119, true);
    m.IdNumero = 12;
    m.IdNumero2 = 11;
    ASSERT_TRUE(runI(m)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select list(distinct ios_numero) from (select ios_numero from ordensservicos_voitensequipes union all "
                                 "select ios_numero from ordensservicos_voitensexecucoes union all select ios_numero from "
                                 "ordensservicos_voitensfatur union all select ios_numero from ordensservicos_voitensvistoria)")),
              QStringLiteral("12"));
    EXPECT_EQ(all(QStringLiteral("select ios_numero from ordensservicos_voitens order by 1")),
              QStringList({QStringLiteral("10"), QStringLiteral("12")}));
}

TEST_F(ServiceOrderTest, Op128ReplacesTheOrdersAllowanceBatch)
{
    run({QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero, fun_codigo, oiq_dtinicio, "
                        "oiq_dtfinalfinanceiro, oiq_valordiaria, oiq_valorpartida, oiq_valorfinal, oiq_numlote) "
                        "values (1, 1, 10, 100, '2026-07-10', '2026-07-12', 100, 150, 0, 5)"),
         // the same stay on another activity: paid once
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero, fun_codigo, oiq_dtinicio, "
                        "oiq_dtfinalfinanceiro, oiq_valordiaria, oiq_valorpartida, oiq_valorfinal, oiq_numlote) "
                        "values (2, 1, 11, 100, '2026-07-10', '2026-07-12', 100, 150, 0, 5)"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero, fun_codigo, oiq_dtinicio, "
                        "oiq_dtfinalfinanceiro, oiq_valordiaria, oiq_valorpartida, oiq_valorfinal) "
                        "values (3, 1, 10, 101, '2026-07-11', '2026-07-11', 80, 0, 90)"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero, fun_codigo, oiq_dtinicio, "
                        "oiq_valordiaria) values (4, 1, 10, 102, '2026-07-11', 70)"),
         QStringLiteral("insert into ccf (ccf_numero, ccf_numlote, ods_numero) values (98, 5, 1)"),
         QStringLiteral("insert into ccf (ccf_numero, ccf_numlote, ods_numero) values (99, 6, 1)"),
         QStringLiteral("insert into itenscen (itc_numero, itc_numlote) values (98, 5)"),
         QStringLiteral("alter sequence gen_numerolot restart with 8"), QStringLiteral("alter sequence gen_numeroccf restart with 0")});
    TGerarProcedimentosBD p = operacao(128, true);
    p.IdNumero = 1;
    p.IdNumero3 = 5;
    p.IdLoja1 = 1;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select fun_codigo, loj_codigo, fpg_codigo, ccf_documento, cen_codigo, ccf_valor, ccf_tipo, ccf_historico, "
                                 "ccf_data, usu_codigo, ccf_numlote, ccf_tesouraria, ods_numero from ccf order by ccf_numlote, fun_codigo, ccf_data")),
              QStringList({QStringLiteral("null|null|null|null|null|null|null|null|null|null|6|null|1"),
                           QStringLiteral("100|1|1|F1|67|150.00|D|REF NUM.OS-1|2026-07-10|7|9|N|1"),
                           QStringLiteral("100|1|1|F2|67|100.00|D|REF NUM.OS-1|2026-07-11|7|9|N|1"),
                           QStringLiteral("100|1|1|F3|67|100.00|D|REF NUM.OS-1|2026-07-12|7|9|N|1"),
                           QStringLiteral("101|1|1|F4|67|90.00|D|REF NUM.OS-1|2026-07-11|7|9|N|1")}));
    EXPECT_EQ(all(QStringLiteral("select itc_numlote, itc_documento, cen_codigo, itc_valor, itc_historico, itc_data - current_date, loj_codigo, "
                                 "usu_codigo from itenscen order by itc_documento")),
              QStringList({QStringLiteral("9|F1|67|150.00|REF NUM.OS-1|0|1|7"), QStringLiteral("9|F2|67|100.00|REF NUM.OS-1|0|1|7"),
                           QStringLiteral("9|F3|67|100.00|REF NUM.OS-1|0|1|7"), QStringLiteral("9|F4|67|90.00|REF NUM.OS-1|0|1|7")}));
    EXPECT_EQ(all(QStringLiteral("select oiq_numero, oiq_numlote from ordensservicos_voitensequipes order by 1")),
              QStringList({QStringLiteral("1|9"), QStringLiteral("2|9"), QStringLiteral("3|9"), QStringLiteral("4|9")}))
        << "a member without a final date gets the batch but no entries";
    p.IdNumero3 = 9;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) || '/' || count(distinct ccf_numlote) from ccf where ccf_numlote <> 6")), QStringLiteral("4/1"));
}

TEST_F(ServiceOrderTest, Op126CreatesTheServiceInvoiceOfAnActivityAndAddsAnother)
{
    env.painel.DataServidor = QDate(2026, 8, 9);
    run({QStringLiteral("insert into produtos (pro_codigo, cli_codigo) values ('S1', 1)"),
         QStringLiteral("insert into produtos (pro_codigo) values ('S2')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pis_codigo, cnr_codigo, tcs_codigo, pro_imposto) values ('S1', 1, 1, 4, 6, '040')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo) values ('S2', 1)"),
         QStringLiteral("insert into ordensservicos_voitens (ods_numero, ios_numero, pro_codigo, ios_vlrliberado1, ios_vlrliberado2, "
                        "ios_totalliberado) values (1, 13, 'S2', 40, 0, 45)"),
         QStringLiteral("alter sequence gen_numerontf restart with 70"), QStringLiteral("alter sequence gen_numerontfs1 restart with 300"),
         QStringLiteral("alter sequence gen_numerorps restart with 41"), QStringLiteral("alter sequence gen_numeroinf restart with 0")});
    TGerarProcedimentosBD p = operacao(126, true);
    p.IdTipo = 1;
    p.IdNumero = 1;
    p.IdNumero2 = 10;
    p.IdLoja1 = 1;
    p.IdUsuario = 7;
    p.Valor = dinheiro("250.00");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ntf_numero, ntf_notafiscal, cli_codigo, sit_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_data - current_date, "
                                 "ntf_total, ntf_emitida, tra_codigo, usu_codigo, ntf_especie, ntf_prazo, ntf_serie, ven_numero, ntf_tiponfe, "
                                 "ntf_perciss, ntf_seqnfs, ntf_rps, ntf_mescompetencia = lpad(cast(extract(month from current_date) as varchar(2)), 2, '0') || '/' || "
                                 "extract(year from current_date) from notasfiscais")),
              QStringList{QStringLiteral("71|301|1|1|1|6933|S|0|0.00|N|1|7|7|1|1|1|S|5.00|42|202608090000042|true")});
    EXPECT_EQ(all(QStringLiteral("select ntf_numero, inf_numero, pro_codigo, inf_qtde, inf_preco, inf_total, inf_liquido, inf_valordesc, "
                                 "inf_percicms, naf_cfop, icm_codigo, pis_codigo, cof_codigo, inf_vrbc, cnr_codigo, tcs_codigo, inf_sit_trib, "
                                 "inf_item, inf_percinss, inf_percir, inf_perccsll, inf_percpis, inf_perccofins, ipi_codigo from itensntf")),
              QStringList{QStringLiteral("71|1|S1|1.0000|250.0000|250.00|250.00|0.00|5.00|6933|0|1|7|250.00|4|6|040|1|11.00|1.50|1.00|0.65|3.00|53")});
    EXPECT_EQ(all(QStringLiteral("select ntf_notafiscal, ios_dtultfaturamento - current_date from ordensservicos_voitens where ios_numero = 10")),
              QStringList{QStringLiteral("71|0")});

    // A second billing through an added item fills only the second-billing marks.
    TGerarProcedimentosBD a = p;
    a.IdTipo = 2;
    a.IdNumero2 = 13;
    a.IdNumero3 = 71;
    a.Valor2 = dinheiro("1.00");
    ASSERT_TRUE(runI(a)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, inf_total, naf_cfop, pis_codigo, inf_vrbc, inf_sit_trib, inf_item from itensntf order by inf_item")),
              QStringList({QStringLiteral("S1|250.00|6933|1|250.00|040|1"), QStringLiteral("S2|40.00|5933|7|45.00|1|2")}));
    EXPECT_EQ(all(QStringLiteral("select ntf_notafiscal, ios_dtultfaturamento, ntf_notafiscal2, ios_dtultfaturamento2 - current_date "
                                 "from ordensservicos_voitens where ios_numero = 13")),
              QStringList{QStringLiteral("null|null|71|0")});

    // A store outside 1 to 5 has no printed number; a failing invoice draws no RPS number.
    run({QStringLiteral("insert into lojas (loj_codigo, loj_nome) values (8, 'OITO')"),
         QStringLiteral("update ordensservicos_vo set loj_codigo = 8")});
    p.IdLoja1 = 8;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ntf_notafiscal, ntf_seqnfs from notasfiscais where loj_codigo = 8")), QStringList{QStringLiteral("null|43")});
    run({QStringLiteral("create exception nota_recusada 'NOTA RECUSADA'"),
         QStringLiteral("create trigger recusa_nota for itensntf before insert as begin exception nota_recusada; end")});
    p.IdLoja1 = 1;
    run({QStringLiteral("update ordensservicos_vo set loj_codigo = 1")});
    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(dialogs.messageTexts().last().startsWith(QStringLiteral("Transação não efetivada no banco de dados. ")));
    EXPECT_EQ(one(QStringLiteral("select gen_id(gen_numerorps, 0) from rdb$database")), QStringLiteral("43"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from notasfiscais")), QStringLiteral("2")) << "rolled back whole";
}

TEST_F(ServiceOrderTest, Op135ReplacesOneMembersAllowancesAndKeepsTheOthersCostCentreEntries)
{
    run({QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero, ios_numero, fun_codigo, oiq_dtinicio, "
                        "oiq_dtfinalfinanceiro, oiq_valordiaria, oiq_valorpartida, oiq_valorfinal, oiq_numlote) "
                        "values (1, 1, 10, 100, '2026-07-10', '2026-07-12', 100, 150, 0, 5)"),
         QStringLiteral("insert into ccf (ccf_numero, fun_codigo, ccf_documento, ccf_valor, ccf_tipo, ccf_data, ccf_numlote) "
                        "values (1, 100, 'F1', 100, 'D', '2026-07-10', 5)"),
         QStringLiteral("insert into ccf (ccf_numero, fun_codigo, ccf_documento, ccf_valor, ccf_tipo, ccf_data, ccf_numlote) "
                        "values (2, 100, 'F2', 0, 'D', '2026-07-11', 5)"),
         QStringLiteral("insert into ccf (ccf_numero, fun_codigo, ccf_documento, ccf_valor, ccf_tipo, ccf_data, ccf_numlote) "
                        "values (3, 101, 'F3', 80, 'D', '2026-07-10', 5)"),
         QStringLiteral("insert into itenscen (itc_numero, itc_numlote, itc_documento) values (91, 5, 'F1')"),
         QStringLiteral("insert into itenscen (itc_numero, itc_numlote, itc_documento) values (93, 5, 'F3')"),
         QStringLiteral("alter sequence gen_numerolot restart with 8"), QStringLiteral("alter sequence gen_numeroccf restart with 10")});
    TGerarProcedimentosBD p = operacao(135, true);
    p.IdNumero = 1;
    p.IdNumero2 = 1;
    p.IdNumero3 = 5;
    p.IdPrestador = 100;
    p.IdCentro = 44;
    p.IdLoja1 = 2;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select fun_codigo, ccf_documento, cen_codigo, loj_codigo, ccf_valor, ccf_data, ccf_historico, ccf_numlote, "
                                 "ccf_tesouraria, ods_numero from ccf order by ccf_numero")),
              QStringList({QStringLiteral("100|F2|null|null|0.00|2026-07-11|null|5|null|null"),
                           QStringLiteral("101|F3|null|null|80.00|2026-07-10|null|5|null|null"),
                           QStringLiteral("100|F11|44|2|150.00|2026-07-10|REF NUM.OS-1|9|N|1"),
                           QStringLiteral("100|F12|44|2|100.00|2026-07-12|REF NUM.OS-1|9|N|1")}))
        << "the zero-valued day stays and gets nothing new";
    EXPECT_EQ(all(QStringLiteral("select itc_documento, itc_numlote, ods_numero, cen_codigo, itc_valor, itc_data from itenscen order by 1")),
              QStringList({QStringLiteral("F11|9|1|44|150.00|2026-07-10"), QStringLiteral("F12|9|1|44|100.00|2026-07-12"),
                           QStringLiteral("F3|5|null|null|null|null")}))
        << "another member's cost-centre entry of the old batch stays";
    EXPECT_EQ(one(QStringLiteral("select oiq_numlote from ordensservicos_voitensequipes")), QStringLiteral("9"));

    p.IdNumero3 = 9;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from ccf where fun_codigo = 100 and ccf_valor > 0")), QStringLiteral("3"))
        << "the second run's batch no longer holds the zero day, so all three days are posted";

    p.IdPrestador = 101;  // not the row's member: nothing posted, the batch number is used up
    p.IdNumero3 = 5;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from ccf where fun_codigo = 101")), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select oiq_numlote from ordensservicos_voitensequipes")), QStringLiteral("10"));
}

TEST_F(ServiceOrderTest, Op149SetsTheSituationOfTheListedActivities)
{
    run({QStringLiteral("insert into ordensservicos_vo (ods_numero, loj_codigo) values (2, 1)"),
         QStringLiteral("insert into ordensservicos_voitens (ods_numero, ios_numero) values (2, 20)")});
    TGerarProcedimentosBD p = operacao(149, true);
    p.IdNumero = 4;
    p.LoteDocs = QStringLiteral("10,20");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ios_numero, sos_codigo from ordensservicos_voitens order by 1")),
              QStringList({QStringLiteral("10|4"), QStringLiteral("11|null"), QStringLiteral("12|null"), QStringLiteral("20|4")}));
}
