// Sales documents from simulations, re-pricing, card codes and consignment payments (16, 28, 29,
// 30, 42, 43, 44); the item trigger keeps the documents' totals.
#include "moneytesting.h"
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

class SaleDocumentTest : public OperationsTest {
public:
    SaleDocumentTest()
    {
        run({QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccusto, pro_montagem) values ('P1', 5, 6, 'S')"),
             QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccusto) values ('P2', 3, 4)"),
             QStringLiteral("insert into produtos (pro_codigo) values ('P3')"),
             // P3 is the product without stock rows (the database made one per store).
             QStringLiteral("delete from estoque where pro_codigo = 'P3'"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual, pro_preco1, pro_preco2, pro_preco4, pro_preco12, "
                            "pro_desconto2, pro_desconto12) values ('P1', 1, 10, 10, 12, 14, 20, 1, 2)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual, pro_preco1, pro_preco2, pro_preco4, pro_preco12) "
                            "values ('P2', 1, 10, 7, 8, 9, 30)"),
             QStringLiteral("insert into funcionarios (fun_codigo, fun_nome, fun_desconto) values (3, 'VENDEDOR', 5)")});
    }

    void simulacao()
    {
        run({QStringLiteral("insert into simulador (sim_numero, loj_codigo, cli_codigo, fun_codigo, usu_codigo, sit_codigo, "
                            "sim_totalbruto, sim_totaldesc, sim_totalliquido, sim_percdesc, pp1_codigo, fp1_codigo, pp2_codigo, "
                            "fp2_codigo, sim_totalpp1, sim_totalppa1, sim_totalppp1, sim_totalpp2, sim_totalppa2) "
                            "values (8, 1, 1, 3, 7, 1, 100, 10, 90, 10, 4, 2, 5, 3, 60, 55, 1, 30, 29)"),
             QStringLiteral("insert into itenssim (sim_numero, ism_numero, loj_codigo, pro_codigo, ism_qtde, ism_preco, ism_total, "
                            "ism_desconto, ism_percdesconto, ism_liquido, ism_tipoproduto) values (8, 1, 1, 'P1', 2, 30, 60, 6, 10, 54, '1')"),
             QStringLiteral("insert into itenssim (sim_numero, ism_numero, loj_codigo, pro_codigo, ism_qtde, ism_preco, ism_total, "
                            "ism_desconto, ism_percdesconto, ism_liquido, ism_tipoproduto) values (8, 2, 1, 'P2', 1, 40, 40, 4, 10, 36, '1')"),
             QStringLiteral("insert into simuladorseguros (seg_numero, sim_numero, pro_codigo, psg_codigo, seg_qtde, seg_vrtotal) "
                            "values (70, 8, 'P1', 2, 1, 15)"),
             QStringLiteral("alter sequence gen_numeroven restart with 500")});
    }

    bool venda16(const char* condicao)
    {
        TGerarProcedimentosBD p = operacao(16, true);
        p.IdNumero = 8;
        p.Status = QStringLiteral("I");
        p.Condicao = QString::fromLatin1(condicao);
        return runI(p);
    }

    void vendaAberta(int numero, int situacao)
    {
        run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, loj_codigo, cli_codigo) values (%1, 1, 1, 1)").arg(numero),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_preco, "
                            "ivd_total, ivd_liquido) values (%1, 1, 'P1', 1, 'V', 2, 11, 22, 22)").arg(numero),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_preco, "
                            "ivd_total, ivd_liquido) values (%1, 2, 'P2', 1, 'D', 1, 5, 5, 5)").arg(numero),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_preco, "
                            "ivd_total, ivd_liquido) values (%1, 3, 'P3', 1, 'V', 1, 4, 4, 4)").arg(numero),
             QStringLiteral("update vendas set sit_codigo = %2 where ven_numero = %1").arg(numero).arg(situacao)});
    }
};

}  // namespace

TEST_F(SaleDocumentTest, Op16TurnsASimulationIntoAnOpenSaleWithItsItemsInsuranceAndPlan)
{
    simulacao();
    run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 129, '2')")});
    ASSERT_TRUE(venda16("N")) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select ven_numero || '|' || sit_codigo || '|' || ven_tipo || '|' || fun_codigo || '|' || usu_codigo "
                                 "|| '|' || ven_totaldesc || '|' || ven_totalliquido || '|' || ven_percdesc || '|' || ven_sacrificada "
                                 "|| '|' || pp1_codigo || '|' || fp1_codigo || '|' || pp2_codigo || '|' || fp2_codigo || '|' || "
                                 "ven_totalpp1 || '|' || ven_totalppa1 || '|' || ven_totalpp2 || '|' || ven_totalppa2 || '|' || "
                                 "iif(ven_database2 = current_date, 'hoje', 'fora') || '|' || iif(ven_database3 is null, 'nula', 'data') from vendas")),
              QStringLiteral("501|1|I|3|7|10.00|90.00|10.00|S|4|2|5|3|61.00|56.00|30.00|29.00|hoje|nula"))
        << "a 10% discount is past the seller's 5%";
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, ivd_operacao, ivd_qtde, ivd_preco, ivd_total, ivd_desconto, ivd_liquido, "
                                 "ivd_prcfiscal, ivd_prcavista, ivd_prccompra, ivd_montagem from itensven order by pro_codigo")),
              QStringList({QStringLiteral("P1|V|2.0000|30.0000|60.00|6.00|54.00|12.0000|10.0000|5.0000|S"),
                           QStringLiteral("P2|V|1.0000|40.0000|40.00|4.00|36.00|8.0000|7.0000|3.0000|N")}));
    EXPECT_EQ(one(QStringLiteral("select ven_totalbruto from vendas")), QStringLiteral("100.00")) << "kept by the item trigger";
    EXPECT_EQ(all(QStringLiteral("select seg_numero, ven_numero, seg_vrtotal from seguros")), QStringList{QStringLiteral("70|501|15.00")});
    EXPECT_EQ(one(QStringLiteral("select sit_codigo || '|' || ven_numero || '|' || sim_gerou || '|' || "
                                 "iif(sim_databaixa = current_date, 'hoje', 'fora') from simulador")),
              QStringLiteral("2|501|S|hoje"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação realizada com sucesso")});
}

TEST_F(SaleDocumentTest, Op16FromTheTillKeepsTheItemTotalsAndPricesFiscallyFromTable4)
{
    simulacao();
    run({QStringLiteral("update simulador set sim_totalbruto = 0")});
    ASSERT_TRUE(venda16("")) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select ven_totalbruto || '|' || ven_totaldesc || '|' || ven_totalliquido || '|' || ven_sacrificada "
                                 "from vendas")),
              QStringLiteral("100.00|10.00|90.00|N"))
        << "the totals follow the items, not the simulation; no gross total means no sacrifice check";
    EXPECT_EQ(all(QStringLiteral("select ivd_prcfiscal from itensven order by pro_codigo")),
              QStringList({QStringLiteral("14.0000"), QStringLiteral("9.0000")}));
}

TEST_F(SaleDocumentTest, Op28RepricesSoldItemsFromATableAndRecomputesTheTotals)
{
    struct Case { const char* behaviour; const char* tabela; QStringList precos; const char* totais; };
    const Case cases[] = {
        {"table 2 less its discount", "2", {"1|11.0000|22.00", "2|5.0000|5.00", "3|4.0000|4.00"}, "21.00|21.00|21.00|0.00"},
        {"any other table is table 12", "15", {"1|18.0000|36.00", "2|5.0000|5.00", "3|4.0000|4.00"}, "35.00|35.00|35.00|0.00"},
        {"a text that is no number is table 12", "x", {"1|18.0000|36.00", "2|5.0000|5.00", "3|4.0000|4.00"}, "35.00|35.00|35.00|0.00"},
    };
    int numero = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        vendaAberta(++numero, 1);
        TGerarProcedimentosBD p = operacao(28, false);
        p.IdNumero = numero;
        p.IdLoja1 = 1;
        p.Tabela = QString::fromLatin1(c.tabela);
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(all(QStringLiteral("select ivd_numero, ivd_preco, ivd_total from itensven where ven_numero = %1 order by 1").arg(numero)),
                  c.precos)
            << "the returned item keeps its price; a product the store has no price for keeps its own";
        EXPECT_EQ(one(QStringLiteral("select ven_totalbruto || '|' || ven_totalliquido || '|' || ven_totalpp1 || '|' || ven_totaldesc "
                                     "from vendas where ven_numero = %1").arg(numero)),
                  QString::fromLatin1(c.totais));
    }
}

TEST_F(SaleDocumentTest, Op28OnASettledSaleFailsWholeWithTheDatabaseMessage)
{
    vendaAberta(40, 2);
    TGerarProcedimentosBD p = operacao(28, true);
    p.IdNumero = 40;
    p.IdLoja1 = 1;
    p.Tabela = QStringLiteral("12");
    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("DAV BAIXADO OU CANCELADO"))) << env.MensagemErroBD.toStdString();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().first().startsWith(QStringLiteral("Transação não efetivada no banco de dados. ")));
    EXPECT_EQ(one(QStringLiteral("select ven_totalbruto from vendas where ven_numero = 40")), QStringLiteral("21.00"));
    EXPECT_EQ(one(QStringLiteral("select ivd_preco from itensven where ven_numero = 40 and ivd_numero = 1")), QStringLiteral("11.0000"));
}

TEST_F(SaleDocumentTest, Op29RepricesAProposalAndAnEmptyOneTotalsZero)
{
    run({QStringLiteral("insert into propostas (pro_numero, loj_codigo, sit_codigo, pro_totalbruto) values (5, 1, 1, 0)"),
         QStringLiteral("insert into itenspro (pro_numero, ipr_numero, loj_codigo, pro_codigo, ipr_qtde, ipr_total) values (5, 1, 1, 'P1', 3, 3)"),
         QStringLiteral("insert into itenspro (pro_numero, ipr_numero, loj_codigo, pro_codigo, ipr_qtde, ipr_total) values (5, 2, 1, 'P2', 1, 1)"),
         QStringLiteral("insert into propostas (pro_numero, loj_codigo, sit_codigo) values (6, 1, 1)")});
    for (int numero : {5, 6}) {
        TGerarProcedimentosBD p = operacao(29, false);
        p.IdNumero = numero;
        p.IdLoja1 = 1;
        p.Tabela = QStringLiteral("2");
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    }
    EXPECT_EQ(all(QStringLiteral("select ipr_numero, ipr_preco, ipr_total, ipr_liquido from itenspro order by 1")),
              QStringList({QStringLiteral("1|11.0000|33.00|33.00"), QStringLiteral("2|8.0000|8.00|8.00")}));
    EXPECT_EQ(all(QStringLiteral("select pro_numero, pro_totalbruto, pro_totalliquido from propostas order by 1")),
              QStringList({QStringLiteral("5|41.00|41.00"), QStringLiteral("6|0.00|0.00")}));
}

TEST_F(SaleDocumentTest, Op30RecordsTheCardCodeOnlyInAColumnThatExists)
{
    run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, loj_codigo) values (20, 2, 1)"),
         QStringLiteral("insert into contasreceber (rec_numero, ven_numero, fpg_codigo) values (1, 20, 4)"),
         QStringLiteral("insert into contasreceber (rec_numero, ven_numero, fpg_codigo) values (2, 20, 5)")});
    TGerarProcedimentosBD p = operacao(30, true);
    p.IdNumero = 20;
    p.Tabela = QStringLiteral("3");
    p.CVCartao = QStringLiteral("AB'12");
    p.IdFormaPag = 4;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select ven_cartao3 || '|' || coalesce(ven_cartao1, '-') from vendas")), QStringLiteral("AB'12|-"));
    EXPECT_EQ(all(QStringLiteral("select rec_numero, coalesce(rec_cartao, '-') from contasreceber order by 1")),
              QStringList({QStringLiteral("1|AB'12"), QStringLiteral("2|-")}));
    for (const char* posicao : {"0", "6", "1; drop table vendas", ""}) {
        SCOPED_TRACE(posicao);
        dialogs.clear();
        p.Tabela = QString::fromLatin1(posicao);
        EXPECT_FALSE(runI(p));
        EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Posição de pagamento inválida: \"%1\"").arg(p.Tabela));
        EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação não efetivada no banco de dados. ") + env.MensagemErroBD});
    }
}

TEST_F(SaleDocumentTest, Op42To44PayConsignedGoodsInALotAndUndoTheLot)
{
    run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, loj_codigo, cli_codigo) values (60, 1, 1, 1)"),
         QStringLiteral("insert into vendas_consignadas (vco_numero, ven_numero, sit_codigo) values (1, 60, 1)"),
         QStringLiteral("insert into vendas_consignadas (vco_numero, ven_numero, sit_codigo) values (2, 60, 1)"),
         QStringLiteral("insert into vendas_consignadas (vco_numero, ven_numero, sit_codigo) values (3, 60, 1)"),
         QStringLiteral("alter sequence gen_numerocxa restart with 9")});
    struct Linha { int turno; const char* banco; const char* situacao; const char* valor; };
    for (const Linha& l : {Linha{0, "", "A", "20.004"}, Linha{3, "001", "L", "10"}}) {
        TGerarProcedimentosBD p = operacao(42, false);
        p.IdNumero = 60;
        p.IdUsuario = 7;
        p.IdFormaPag = 2;
        p.IdLoja1 = 1;
        p.IdCliente = 1;
        p.Historico = QStringLiteral("JOSÉ DA SILVA");
        p.Valor = dinheiro(l.valor);
        p.IdTurno = l.turno;
        p.IdLote = 5;
        p.Situacao = QString::fromLatin1(l.situacao);
        p.Data1 = QDate(2026, 1, 10);
        p.Conta1 = QString::fromLatin1(l.banco);
        p.LoteDocs = QStringLiteral("1,3");
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    }
    EXPECT_EQ(all(QStringLiteral("select cxa_numero, cxa_doc, cxa_valorpago, tur_codigo, cxa_lote, cxa_tipo, cxa_tipodoc from caixas order by 1")),
              QStringList({QStringLiteral("10|C/6010|20.00|9|5|C|R"), QStringLiteral("11|C/6011|10.00|3|5|C|R")}))
        << "without a shift the movement keeps the default one";
    EXPECT_EQ(all(QStringLiteral("select rec_situacao, rec_valor, coalesce(ban_conta, '-'), iif(rec_datapag is null, '-', 'paga'), "
                                 "rec_datavenc, rec_observacoes, rec_lote from contasreceber order by rec_numero")),
              QStringList({QStringLiteral("A|20.00|-|-|2026-01-10|1,3|5"), QStringLiteral("L|10.00|001|paga|2026-01-10|1,3|5")}));

    TGerarProcedimentosBD baixa = operacao(43, false);
    baixa.IdNumero = 60;
    baixa.IdUsuario = 7;
    baixa.IdLote = 5;
    baixa.Valor = dinheiro("30");
    baixa.LoteDocs = QStringLiteral("1) or (1=1");
    EXPECT_FALSE(runI(baixa)) << "a hostile list is refused before the database";
    EXPECT_EQ(one(QStringLiteral("select count(*) from vendas_consignadas where sit_codigo = 2")), QStringLiteral("0"));
    baixa.LoteDocs = QStringLiteral("1, 3");
    ASSERT_TRUE(runI(baixa)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select vco_numero, sit_codigo, coalesce(vco_lote, 0), coalesce(usu_codigo, 0) from vendas_consignadas order by 1")),
              QStringList({QStringLiteral("1|2|5|7"), QStringLiteral("2|1|0|0"), QStringLiteral("3|2|5|7")}));
    EXPECT_EQ(one(QStringLiteral("select ven_porconta from vendas")), QStringLiteral("30.00"));

    TGerarProcedimentosBD estorno = operacao(44, false);
    estorno.IdNumero = 60;
    estorno.IdLote = 5;
    ASSERT_TRUE(runI(estorno)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select ven_porconta from vendas")), QStringLiteral("0.00"));
    EXPECT_EQ(one(QStringLiteral("select (select count(*) from caixas) + (select count(*) from contasreceber) from rdb$database")),
              QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from vendas_consignadas where sit_codigo = 1 and vco_lote is null")), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "42 to 44 leave the telling to the consignment form";
}

TEST_F(SaleDocumentTest, Op44WithALotWithoutCashLeavesZeroOnAccountNotNull)
{
    run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, loj_codigo) values (61, 1, 1)")});
    TGerarProcedimentosBD p = operacao(44, false);
    p.IdNumero = 61;
    p.IdLote = 99;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select ven_porconta from vendas")), QStringLiteral("0.00"));
}
