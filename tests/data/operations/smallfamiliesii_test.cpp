// Site service orders, insurance lines, hour bank, time clock, note taxes and sales flags.
#include "operationstesting.h"

namespace {

const QString kSucesso = QStringLiteral("Transação realizada com sucesso");

}  // namespace

TEST_F(OperationsTest, SiteServiceOrderItemsAndCrewDates)
{
    run({QStringLiteral("insert into ordensservicos_vo (ods_numero) values (1)"),
         QStringLiteral("insert into ordensservicos_vo (ods_numero) values (2)"),
         QStringLiteral("insert into ordensservicos_voitens (ods_numero, ios_numero, sos_codigo) values (1, 1, 1)"),
         QStringLiteral("insert into ordensservicos_voitens (ods_numero, ios_numero, sos_codigo) values (1, 2, 5)"),
         QStringLiteral("insert into ordensservicos_voitens (ods_numero, ios_numero, sos_codigo) values (2, 1, 1)"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero) values (1, 1)"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero) values (2, 1)"),
         QStringLiteral("insert into ordensservicos_voitensequipes (oiq_numero, ods_numero) values (3, 2)")});
    TGerarProcedimentosBDII p = operacao(10, true);
    p.IdNumero = 1;
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(all(QStringLiteral("select sos_codigo from ordensservicos_voitens order by ods_numero, ios_numero")),
              QStringList({QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("1")}));
    p.IdProc = 11;
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(all(QStringLiteral("select sos_codigo from ordensservicos_voitens order by ods_numero, ios_numero")),
              QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
    p.IdNumero = 99;  // an order without items still succeeds
    ASSERT_TRUE(runII(p));

    const struct { int code; const char* column; } datas[] = {{13, "oiq_dtfinal"}, {26, "oiq_dtfinalfinanceiro"}, {27, "oiq_dtinicio"}};
    for (const auto& d : datas) {
        SCOPED_TRACE(d.code);
        TGerarProcedimentosBDII q = operacao(d.code, false);
        q.Data1 = QDate(2026, 4, d.code);
        q.LoteDocs = QStringLiteral("1,3");
        ASSERT_TRUE(runII(q)) << env.MensagemErroBD.toStdString();
        const QString dia = QDate(2026, 4, d.code).toString(Qt::ISODate);
        EXPECT_EQ(all(QStringLiteral("select %1 from ordensservicos_voitensequipes order by oiq_numero").arg(QLatin1String(d.column))),
                  QStringList({dia, QStringLiteral("null"), dia}));
        q.LoteDocs = QString();
        EXPECT_FALSE(runII(q));
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList(6, kSucesso));
}

TEST_F(OperationsTest, InsuranceLinesOfASaleAndOfASimulationShareTheirNumbers)
{
    TGerarProcedimentosBDII p = operacao(14, true);
    p.IdNumero = 10;
    p.IdNumero2 = 2;
    p.IdUsuario = 7;
    p.IdProduto = QStringLiteral("TV 42'");
    p.IdDepartamento = 3;
    p.Preco = *Currency::parse(QStringLiteral("99.995"));
    p.Valor = *Currency::parse(QStringLiteral("199.99"));
    p.Data1 = QDate(2027, 1, 1);
    p.Data2 = QDate(2027, 1, 2);
    p.Data3 = QDate(2028, 1, 1);
    p.Qtd = Currency::fromUnits(12);
    p.Preco2 = *Currency::parse(QStringLiteral("2500.001"));
    ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
    p.IdProc = 15;
    p.Preco3 = *Currency::parse(QStringLiteral("1.234"));
    p.Preco4 = *Currency::parse(QStringLiteral("80.5"));
    ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
    const QString comum = QStringLiteral("7|TV 42'|3|1.00|100.00|199.99|2027-01-01|2027-01-02|2028-01-01|12.00|2500.00");
    EXPECT_EQ(all(QStringLiteral("select seg_numero, ven_numero, ivd_numero, usu_codigo, pro_codigo, psg_codigo, seg_qtde, "
                                 "seg_vrunit, seg_vrtotal, seg_fim_gar_fab, seg_inic_gar_seg, seg_fim_gar_seg, seg_tempogar_fab, "
                                 "seg_vrproduto, iif(seg_datalanc = current_date and seg_inic_gar_fab = current_date, 'hoje', '') "
                                 "from seguros")),
              QStringList{QStringLiteral("1|10|2|") + comum + QStringLiteral("|hoje")});
    EXPECT_EQ(all(QStringLiteral("select seg_numero, sim_numero, ism_numero, usu_codigo, pro_codigo, psg_codigo, seg_qtde, "
                                 "seg_vrunit, seg_vrtotal, seg_fim_gar_fab, seg_inic_gar_seg, seg_fim_gar_seg, seg_tempogar_fab, "
                                 "seg_vrproduto, seg_vriof, seg_vrpremioliquido from simuladorseguros")),
              QStringList{QStringLiteral("2|10|2|") + comum + QStringLiteral("|1.23|80.50")});
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(OperationsTest, DayOffBecomesAnHourBankDebitOfItsKind)
{
    run({QStringLiteral("insert into ccf (ccf_numero, fun_codigo) values (1, 5)"),
         QStringLiteral("insert into ccf (ccf_numero, fun_codigo) values (2, 5)")});
    const struct { int kind; const char* row; } kinds[] = {{1, "08:00:00.000|17:00:00.000|FOLGA|9.00"},
                                                           {2, "08:00:00.000|16:00:00.000|FOLGA|8.00"},
                                                           {3, "08:00:00.000|12:00:00.000|FOLGA MANHÃ|4.00"},
                                                           {4, "14:00:00.000|18:00:00.000|FOLGA TARDE|4.00"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        run({QStringLiteral("delete from bancoshoras"), QStringLiteral("update ccf set ccf_geroubancohora = 'N'")});
        TGerarProcedimentosBDII p = operacao(17, true);
        p.IdTipo = k.kind;
        p.Data1 = QDate(2026, 5, 4);
        p.IdNumero = 5;
        p.IdNumero2 = 2;
        p.IdUsuario = 7;
        ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(all(QStringLiteral("select bch_data, fun_codigo, bch_tipo, usu_codigo, bch_horaini, bch_horafin, bch_historico, "
                                     "bch_valor from bancoshoras")),
                  QStringList{QStringLiteral("2026-05-04|5|D|7|") + QString::fromUtf8(k.row)});
        EXPECT_EQ(all(QStringLiteral("select ccf_geroubancohora from ccf order by ccf_numero")),
                  QStringList({QStringLiteral("N"), QStringLiteral("S")}));
    }
    for (const int bad : {0, 5, -1}) {
        TGerarProcedimentosBDII p = operacao(17, false);
        p.IdTipo = bad;
        p.IdNumero2 = 1;
        EXPECT_FALSE(runII(p));
        EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Tipo de folga inválido: %1").arg(bad));
    }
    EXPECT_EQ(one(QStringLiteral("select ccf_geroubancohora from ccf where ccf_numero = 1")), QStringLiteral("N"));
}

TEST_F(OperationsTest, TimeClockDayForEveryoneWhoClockedInThePeriodOnce)
{
    run({QStringLiteral("insert into ponto (fun_codigo, pon_data) values (1, '2026-03-02')"),
         QStringLiteral("insert into ponto (fun_codigo, pon_data) values (1, '2026-03-03')"),
         QStringLiteral("insert into ponto (fun_codigo, pon_data) values (2, '2026-03-05')"),
         QStringLiteral("insert into ponto (fun_codigo, pon_data, usu_codigo) values (3, '2026-03-04', 1)"),
         QStringLiteral("insert into ponto (fun_codigo, pon_data) values (3, '2026-03-10')"),
         QStringLiteral("insert into ponto (fun_codigo, pon_data) values (4, '2026-02-01')")});
    TGerarProcedimentosBDII p = operacao(47, true);
    p.Data1 = QDate(2026, 3, 1);
    p.Data2 = QDate(2026, 3, 5);
    p.Data3 = QDate(2026, 3, 10);
    p.IdUsuario = 7;
    p.IdMotivo = 3;
    p.Historico = QStringLiteral("ATESTADO D'ÁGUA'; delete from ponto");
    ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(runII(p)) << "twice adds nothing";
    p.IdProc = 46;
    p.Data3 = QDate(2026, 3, 4);
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(all(QStringLiteral("select fun_codigo, usu_codigo, jus_codigo, pon_historico from ponto where pon_data = '2026-03-10' order by 1")),
              QStringList({QStringLiteral("1|7|3|ATESTADO D'ÁGUA'; delete from ponto"),
                           QStringLiteral("2|7|3|ATESTADO D'ÁGUA'; delete from ponto"), QStringLiteral("3|null|null|null")}));
    EXPECT_EQ(all(QStringLiteral("select fun_codigo, usu_codigo, jus_codigo from ponto where pon_data = '2026-03-04' order by 1")),
              QStringList({QStringLiteral("1|7|null"), QStringLiteral("2|7|null"), QStringLiteral("3|1|null")}));
    EXPECT_EQ(one(QStringLiteral("select count(*) from ponto")), QStringLiteral("10"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList(3, kSucesso));
}

TEST_F(OperationsTest, NoteTaxesClearedAndAddedItemByItem)
{
    run({QStringLiteral("insert into notasfiscais (ntf_numero, ntf_vrbcfcp, ntf_vrfcp, ntf_vricmsuf_dest, ntf_vricmsuf_rem, ntf_vrbasecalc, ntf_vricms) "
                        "values (5, 9, 9, 9, 9, 9, 9)"),
         QStringLiteral("insert into notasfiscais (ntf_numero, ntf_vrfcp) values (6, 9)"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, inf_percfcp, inf_vrbcfcp, inf_vrfcp, inf_vricmsuf_dest, "
                        "inf_vricmsuf_rem, inf_percicms, inf_vricms, inf_vrbc) values (5, 1, 9, 9, 9, 9, 9, 9, 9, 9)"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, inf_percfcp, inf_vrbcfcp, inf_vrfcp, inf_vricmsuf_dest, "
                        "inf_vricmsuf_rem, inf_percicms, inf_vricms, inf_vrbc) values (5, 2, 9, 9, 9, 9, 9, 9, 9, 9)"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, inf_vrfcp) values (6, 1, 9)")});
    const auto itens = [this](const char* cols) {
        return all(QStringLiteral("select %1 from itensntf order by ntf_numero, inf_numero").arg(QLatin1String(cols)));
    };
    const auto nota = [this](const char* cols) {
        return one(QStringLiteral("select %1 from notasfiscais where ntf_numero = 5").arg(QLatin1String(cols)));
    };
    TGerarProcedimentosBDII p = operacao(18, true);
    p.IdNumero = 5;
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(itens("inf_percfcp || '|' || inf_vrbcfcp || '|' || inf_vrfcp"),
              QStringList({QStringLiteral("0.00|0.00|0.00"), QStringLiteral("0.00|0.00|0.00"), QStringLiteral("null")}));
    p.IdProc = 19;
    p.Preco = Currency::fromUnits(2);
    for (const int item : {1, 2}) {
        p.IdNumero2 = item;
        p.Preco2 = Currency::fromUnits(100 * item);
        p.Preco3 = *Currency::parse(item == 1 ? QStringLiteral("2.005") : QStringLiteral("4"));
        ASSERT_TRUE(runII(p)) << env.MensagemErroBD.toStdString();
    }
    EXPECT_EQ(itens("inf_percfcp || '|' || inf_vrbcfcp || '|' || inf_vrfcp"),
              QStringList({QStringLiteral("2.00|100.00|2.01"), QStringLiteral("2.00|200.00|4.00"), QStringLiteral("null")}));
    EXPECT_EQ(nota("ntf_vrbcfcp || '|' || ntf_vrfcp"), QStringLiteral("300.00|6.01"));
    p.IdNumero2 = 0;  // an item must be named
    EXPECT_FALSE(runII(p));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Item da nota não informado."));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QStringLiteral("Transação não efetivada no banco de dados. Item da nota não informado.")});
    dialogs.clear();

    p.IdProc = 20;
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(nota("ntf_vricmsuf_dest || '|' || ntf_vricmsuf_rem"), QStringLiteral("0.00|0.00"));
    p.IdProc = 21;
    p.IdNumero2 = 2;
    p.Preco = Currency::fromUnits(3);
    p.Preco2 = Currency::fromUnits(1);
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(itens("inf_vricmsuf_dest || '|' || inf_vricmsuf_rem"),
              QStringList({QStringLiteral("0.00|0.00"), QStringLiteral("3.00|1.00"), QStringLiteral("null")}));
    EXPECT_EQ(nota("ntf_vricmsuf_dest || '|' || ntf_vricmsuf_rem"), QStringLiteral("3.00|1.00"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    p.IdProc = 68;
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(itens("inf_percicms || '|' || inf_vricms || '|' || inf_vrbc"),
              QStringList({QStringLiteral("0.00|0.00|0.00"), QStringLiteral("0.00|0.00|0.00"), QStringLiteral("null")}));
    EXPECT_EQ(nota("ntf_vrbasecalc || '|' || ntf_vricms"), QStringLiteral("0.00|0.00"));
    EXPECT_EQ(one(QStringLiteral("select ntf_vrfcp from notasfiscais where ntf_numero = 6")), QStringLiteral("9.00"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kSucesso});
}

TEST_F(OperationsTest, KitchenTurnstileAndPixFlags)
{
    run({QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_impcozinha) values (40, 1, 1, 'S')"),
         QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_impcozinha) values (41, 2, 1, 'S')"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo) values (40, 1, 1)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo) values (40, 2, 1)"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo) values (41, 1, 2)")});
    TGerarProcedimentosBDII p = operacao(52, true);
    p.IdNumero = 1;
    p.IdNumero2 = 40;
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(all(QStringLiteral("select ven_numero, ivd_numero, ivd_impresso from itensven order by 1, 2")),
              QStringList({QStringLiteral("40|1|S"), QStringLiteral("40|2|null"), QStringLiteral("41|1|null")}));
    EXPECT_EQ(all(QStringLiteral("select ven_impcozinha from vendas order by ven_numero")),
              QStringList({QStringLiteral("N"), QStringLiteral("S")}));

    p = operacao(70, true);
    p.IdNumero = 41;
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(all(QStringLiteral("select ven_criouxmlcatraca from vendas order by ven_numero")),
              QStringList({QStringLiteral("N"), QStringLiteral("S")}));

    p = operacao(65, true);
    p.IdNumero = 40;
    p.IdNumero2 = 3;
    p.IdProduto = QStringLiteral("E1234'5; --");
    ASSERT_TRUE(runII(p));
    EXPECT_EQ(one(QStringLiteral("select ven_pagoupix || '|' || coalesce(ven_cartao1, '-') || '|' || ven_cartao3 || '|' || "
                                 "ven_nsu3 || '|' || coalesce(ven_nsu2, '-') from vendas where ven_numero = 40")),
              QStringLiteral("S|-|E1234'5; --|E1234'5; --|-"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    for (const int slot : {0, 6}) {
        p.IdNumero = 41;
        p.IdNumero2 = slot;
        EXPECT_FALSE(runII(p));
        EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Posição de pagamento inválida: \"%1\"").arg(slot));
    }
    EXPECT_EQ(one(QStringLiteral("select coalesce(ven_pagoupix, '-') from vendas where ven_numero = 41")), QStringLiteral("-"));
}
