// Product prices and codes, purchase batches, bank postings from statement lines, supply items
// from assets and invoice discounts (111, 115, 116, 117, 120, 121).
#include "moneytesting.h"
#include "operationstesting.h"

TEST_F(OperationsTest, Op111SetsTheFirstPriceInEveryStoreAndTheProductsCosts)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("insert into produtos (pro_codigo) values ('P2')"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_preco1) values ('P1', 1, 5)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_preco1) values ('P1', 2, 6)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_preco1) values ('P2', 1, 7)")});
    TGerarProcedimentosBD p = operacao(111, true);
    p.IdProduto = QStringLiteral("P1");
    p.Preco = dinheiro("12.345");
    p.Preco2 = dinheiro("8.10");
    p.Preco3 = dinheiro("7.20");
    p.Preco4 = dinheiro("9.99");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, loj_codigo, pro_preco1 from estoque where pro_preco1 is not null order by 1, 2")),
              QStringList({QStringLiteral("P1|1|12.3500"), QStringLiteral("P1|2|12.3500"), QStringLiteral("P2|1|7.0000")}));
    EXPECT_EQ(all(QStringLiteral("select pro_custofiscal, pro_prccusto, pro_prcvendalucrozero from produtos where pro_codigo = 'P1'")),
              QStringList{QStringLiteral("8.1000|7.2000|9.9900")});
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação realizada com sucesso")});
}

TEST_F(OperationsTest, Op121GivesTheProductTheNextAccountingCode)
{
    run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
         QStringLiteral("alter sequence gen_codigopro restart with 500")});
    TGerarProcedimentosBD p = operacao(121, true);
    p.IdProduto = QStringLiteral("P1");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select pro_codigocontabil from produtos")), QStringLiteral("501"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(OperationsTest, Op116RecordsABatchOnceWithAWholeQuantityAndRemovesAllOfThem)
{
    TGerarProcedimentosBD p = operacao(116, true);
    p.IdNumero = 3;
    p.IdProduto = QStringLiteral("P1");
    p.Data1 = QDate(2027, 1, 31);
    p.Data2 = QDate(2026, 1, 2);
    const std::pair<const char*, const char*> cases[] = {{"L1", "2.5"}, {"L2", "2.4"}, {"L1", "9"}, {"L3", "-1.5"}};
    for (const auto& [lote, qtd] : cases) {
        p.NumDoc = QLatin1String(lote);
        p.Qtd = dinheiro(qtd);
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    }
    EXPECT_EQ(all(QStringLiteral("select com_numero, pro_codigo, lot_numero, lot_dataval, lot_datafab, lot_qtde from itenscomlote order by 3")),
              QStringList({QStringLiteral("3|P1|L1|2027-01-31|2026-01-02|3"), QStringLiteral("3|P1|L2|2027-01-31|2026-01-02|2"),
                           QStringLiteral("3|P1|L3|2027-01-31|2026-01-02|-2")}))
        << "an existing batch is not changed";
    run({QStringLiteral("insert into itenscomlote (com_numero, pro_codigo, lot_numero) values (3, 'P2', 'L1')")});
    p.Tipo = QStringLiteral("E");
    p.NumDoc = QStringLiteral("L1");
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, lot_numero from itenscomlote")), QStringList{QStringLiteral("P2|L1")});
}

TEST_F(OperationsTest, Op115PostsAStatementLineOnlyForAHistoryThatIntegrates)
{
    run({QStringLiteral("insert into histbancarios (his_codigo, his_codigohistorico, cen_codigo, his_integraccb) values (4, 'TAR', 12, 'S')"),
         QStringLiteral("insert into histbancarios (his_codigo, his_codigohistorico, his_integraccb) values (5, 'DEP', null)"),
         QStringLiteral("insert into histbancarios (his_codigo, his_codigohistorico, his_integraccb) values (6, 'NAO', 'N')"),
         QStringLiteral("alter sequence gen_numeroitb restart with 10")});
    TGerarProcedimentosBD p = operacao(115, true);
    p.Valor = dinheiro("30.00");
    p.IdLoja1 = 2;
    p.Conta1 = QStringLiteral("0001-5");
    p.Data1 = QDate(2026, 5, 6);
    p.IdUsuario = 7;
    struct Case {
        const char* historico;
        const char* tipo;
        int centro;
    };
    const Case cases[] = {{"TAR", "D", 0}, {"TAR", "D", 5}, {"DEP", "D", 0}, {"TAR", "C", 5}, {"NAO", "D", 0}, {"XXX", "C", 0}};
    for (const Case& c : cases) {
        p.Historico = QLatin1String(c.historico);
        p.Tipo = QLatin1String(c.tipo);
        p.IdCentro = c.centro;
        ASSERT_TRUE(runI(p)) << c.historico << env.MensagemErroBD.toStdString();
    }
    EXPECT_EQ(all(QStringLiteral("select itb_numero, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico, cen_codigo, "
                                 "ban_conta, his_codigo, itb_data, itb_compensado, usu_codigo, itb_dataalteracao - current_date, itb_confirmado "
                                 "from itensban order by 1")),
              QStringList({QStringLiteral("11|B11|2|1|30.00|D|TAR|12|0001-5|4|2026-05-06|N|7|0|S"),
                           QStringLiteral("12|B12|2|1|30.00|D|TAR|5|0001-5|4|2026-05-06|N|7|0|S"),
                           QStringLiteral("13|B13|2|1|30.00|D|DEP|null|0001-5|5|2026-05-06|N|7|0|S"),
                           QStringLiteral("14|B14|2|1|30.00|C|TAR|null|0001-5|null|2026-05-06|N|7|0|S")}));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(OperationsTest, Op117CreatesASupplyItemFromAnAssetForTheLoggedUser)
{
    env.usuarioLogado = [] { return 7; };
    run({QStringLiteral("insert into benspatrimoniais (bem_numero, bem_tipo, bem_tombo, bem_valor, cre_codigo, bem_unidade, bem_marca, gpi_codigo) "
                        "values (9, 'FURADEIRA', '00321', 450.50, 3, 'UN', 'BOSCH', 4)"),
         QStringLiteral("alter sequence gen_codigoins restart with 70")});
    TGerarProcedimentosBD p = operacao(117, true);
    p.IdNumero = 9;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ins_codigo, ins_descricao, ins_datacadastro - current_date, ins_prccompra, cre_codigo, ins_unidade, "
                                 "ins_marca, gpi_codigo, usu_codigo, ins_situacao, bem_numero from insumos")),
              QStringList{QStringLiteral("71|FURADEIRA-TB-00321|0|450.5000|3|UN|BO|4|7|A|9")});
    EXPECT_EQ(one(QStringLiteral("select ins_codigo from benspatrimoniais")), QStringLiteral("71"));
}

TEST_F(OperationsTest, Op120SpreadsTheInvoiceDiscountOverItsItemsAndTaxes)
{
    run({QStringLiteral("insert into notasfiscais (ntf_numero, ntf_percdesc, ntf_total) values (1, 10, 300)"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, inf_total, inf_percicms, inf_perc_red_icms, inf_percipi) "
                        "values (1, 1, 100, 18, null, 5)"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, inf_total, inf_percicms, inf_perc_red_icms, inf_percipi) "
                        "values (1, 2, 200, 12, 50, 0)"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, inf_total, inf_percicms, inf_percipi) values (1, 3, 0.05, 0, null)")});
    TGerarProcedimentosBD p = operacao(120, true);
    p.IdNumero = 1;
    for (int i = 0; i < 2; ++i) {  // the same figures each run
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(all(QStringLiteral("select inf_valordesc, inf_percdesc, inf_liquido, inf_vrbc, inf_vrbcipi, inf_vricms from itensntf order by inf_numero")),
                  QStringList({QStringLiteral("10.00|10.00|90.00|90.00|90.00|16.20"), QStringLiteral("20.00|10.00|180.00|90.00|0.00|10.80"),
                               QStringLiteral("0.01|10.00|0.04|0.00|0.00|0.00")}));
        EXPECT_EQ(all(QStringLiteral("select ntf_totaldesc, ntf_vrbasecalc, ntf_vricms, ntf_vripi, ntf_liquido, ntf_percdesc from notasfiscais")),
                  QStringList{QStringLiteral("30.01|180.00|27.00|4.50|269.99|10.00")});
    }
    run({QStringLiteral("update notasfiscais set ntf_percdesc = 0")});
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(all(QStringLiteral("select inf_valordesc, inf_liquido from itensntf order by inf_numero")),
              QStringList({QStringLiteral("0.00|100.00"), QStringLiteral("0.00|200.00"), QStringLiteral("0.00|0.05")}));
}
