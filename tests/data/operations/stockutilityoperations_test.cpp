// Fiscal-stock exit of a sale, order receipts, stock utilities and purchase prices (65 to 73).
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

class StockUtilityTest : public OperationsTest {
public:
    StockUtilityTest()
    {
        run({QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccomprafiscal, gru_codigo, pro_situacao) values ('P1', 2, 3, 1, 'A')"),
             QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccomprafiscal, gru_codigo, pro_situacao) values ('P2', null, 4, 2, 'A')"),
             QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_prccomprafiscal, gru_codigo, pro_situacao) values ('P3', 1, 1, 1, 'I')")});
    }

    // One sale of store 1 with two sold items and a returned one.
    void venda(const char* descontoTotal)
    {
        run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, loj_codigo, cli_codigo, ven_obs) values (30, 1, 1, 1, 'ENTREGAR')"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_preco, "
                            "ivd_prcfiscal, ivd_total, ivd_desconto, ivd_liquido, ivd_infadicionais) values (30, 1, 'P1', 1, 'V', 2, 10, 0, 20, 0, 20, 'SÉRIE 123')"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_preco, "
                            "ivd_prcfiscal, ivd_total, ivd_desconto, ivd_liquido) values (30, 2, 'P2', 1, 'V', 1, 10, 8, 10, 0, 10)"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_preco, "
                            "ivd_total, ivd_liquido) values (30, 3, 'P3', 1, 'D', 1, 5, 5, 5)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_apoio, pro_imposto, naf_cfop) values ('P1', 1, 5, '0', 5405)"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_apoio, pro_imposto) values ('P2', 1, 0, 'C')"),
             QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_apoio) values ('P3', 1, 9)"),
             // After the items, whose triggers keep the sale's own totals.
             QStringLiteral("update vendas set ven_totaldesc = %1, fp1_codigo = 2, pp1_codigo = 3, ven_totalpp1 = 30 where ven_numero = 30")
                 .arg(QLatin1String(descontoTotal))});
    }

    bool saidaApoio()
    {
        TGerarProcedimentosBD p = operacao(65, true);
        p.IdNumero = 30;
        p.IdLoja1 = 1;
        p.IdUsuario = 7;
        return runI(p);
    }
};

}  // namespace

TEST_F(StockUtilityTest, Op65WritesTheFiscalExitOfASaleWithItsPaymentRow)
{
    venda("0");
    run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 227, '1')")});
    ASSERT_TRUE(saidaApoio()) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(all(QStringLiteral("select cli_codigo, sit_codigo, loj_codigo, usu_codigo, ven_numero, naf_cfop, sda_especie, sda_obs, sda_numdavpvd, "
                                 "sda_operacao, sda_liquido from saidas_apoio")),
              QStringList{QStringLiteral("1|1|1|7|30|5102|5|ENTREGAR|30|D|30.00")});
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, isa_qtde, isa_preco, isa_total, isa_liquido, isa_percicms, naf_cfop, isa_serial, isa_sit_trib "
                                 "from itens_sda order by 1")),
              QStringList({QStringLiteral("P1|2.0000|10.0000|20.00|20.00|18.00|5405|SÉRIE 123|0"),
                           QStringLiteral("P2|1.0000|10.0000|10.00|10.00|28.00|5102|null|C")}));
    EXPECT_EQ(all(QStringLiteral("select plp_codigo, fpg_codigo, fin_valorfpg, fin_valorpago from financeirosda")),
              QStringList{QStringLiteral("3|2|30.00|30.00")});
    EXPECT_EQ(one(QStringLiteral("select ven_operacao || '-' || (select sda_numero from saidas_apoio) from vendas where ven_numero = 30 "
                                 "and sda_numero = (select sda_numero from saidas_apoio)")),
              QStringLiteral("C-1"));
}

TEST_F(StockUtilityTest, Op65PricesByTheStoresModeAndSkipsThePaymentWhenTheNetsDiffer)
{
    venda("3");  // 10 % of 30
    run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 227, '3')")});
    ASSERT_TRUE(saidaApoio()) << env.MensagemErroBD.toStdString();
    // Other mode: the fiscal price when there is one, else the price less the sale's discount.
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, isa_preco, isa_total, isa_desconto from itens_sda order by 1")),
              QStringList({QStringLiteral("P1|9.0000|18.00|0.00"), QStringLiteral("P2|8.0000|8.00|0.00")}));
    EXPECT_EQ(one(QStringLiteral("select count(*) from financeirosda")), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select ven_operacao from vendas")), QStringLiteral("C"));
}

TEST_F(StockUtilityTest, Op65ReadsTheFiscalStockModeFromTheStoreAndDropsAnEmptyExit)
{
    venda("0");
    run({QStringLiteral("update lojas set loj_estoqueapoio = 'P' where loj_codigo = 1"),
         QStringLiteral("update estoque set est_apoio = 1 where pro_codigo = 'P1'")});
    ASSERT_TRUE(saidaApoio()) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from saidas_apoio")), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from itens_sda")), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select coalesce(ven_operacao, '-') || coalesce(sda_numero, 0) from vendas")), QStringLiteral("-0"));
}

TEST_F(StockUtilityTest, Ops66And67KeepTheReceivedQuantitiesOfOrders)
{
    run({QStringLiteral("insert into pedidos (ped_numero, sit_codigo) values (4, 1)"),
         QStringLiteral("insert into itensped (ped_numero, itp_numero, pro_codigo, itp_qtde, itp_qtdeent) values (4, 1, 'P1', 5, 1)"),
         QStringLiteral("insert into itensped (ped_numero, itp_numero, pro_codigo, itp_qtde) values (4, 2, 'P2', 2)"),
         QStringLiteral("insert into compras (com_numero, ped_numero) values (8, 4)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde) values (8, 1, 'P1', 4)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde) values (8, 2, 'P2', 2)")});
    const auto estado = [this] {
        return one(QStringLiteral("select list(itp_qtdeent, ';') from (select itp_qtdeent from itensped order by itp_numero)")) + QLatin1Char('|')
            + one(QStringLiteral("select sit_codigo || '|' || trim(iif(ped_databaixa = current_date, 'hoje', '-')) from pedidos"));
    };
    TGerarProcedimentosBD p = operacao(66, true);
    p.IdNumero = 8;
    p.IdTipo = 1;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(estado(), QStringLiteral("5.0000;2.0000|2|hoje")) << "fully received: closed";

    run({QStringLiteral("update pedidos set sit_codigo = 1, ped_databaixa = null")});
    p.IdTipo = 2;
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(estado(), QStringLiteral("1.0000;0.0000|1|-")) << "taking back never closes";

    TGerarProcedimentosBD q = operacao(67, true);
    q.IdNumero = 4;
    q.IdProduto = QStringLiteral("P1");
    q.Qtd = *Currency::parse(QStringLiteral("1.005"));
    q.Tipo = QStringLiteral("I");
    ASSERT_TRUE(runI(q)) << env.MensagemErroBD.toStdString();
    q.Tipo = QStringLiteral("E");
    q.Qtd = *Currency::parse(QStringLiteral("0.5"));
    ASSERT_TRUE(runI(q));
    EXPECT_EQ(estado(), QStringLiteral("1.5100;0.0000|1|-"));
}

TEST_F(StockUtilityTest, StockUtilitiesNeedTheStockUtilityRight)
{
    for (int code : {68, 69, 70}) {
        SCOPED_TRACE(code);
        TGerarProcedimentosBD p = operacao(code, true);
        p.IdLoja1 = 1;
        p.Modelo = QStringLiteral("1");
        EXPECT_FALSE(runI(p));
        EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Usuário sem acesso!"));
    }
    EXPECT_EQ(one(QStringLiteral("select (select count(*) from acertos) + (select count(*) from entradas_apoio) from rdb$database")),
              QStringLiteral("0"));
}

TEST_F(StockUtilityTest, Op68And69AlignOneStockWithTheOther)
{
    rights.insert(8);
    run({QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual, est_apoio, pis_codigoent, cof_codigoent) values ('P1', 1, 4, 2, 70, 71)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual, est_apoio) values ('P2', 1, -1, 0)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual, est_apoio) values ('P3', 2, 6, 6)"),
         QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, 218, 'S', null)"),
         QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, 212, 'S', 40)")});
    TGerarProcedimentosBD p = operacao(68, true);
    p.IdLoja1 = 1;
    p.IdUsuario = 7;
    p.Data1 = QDate(2026, 3, 31);
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select loj_codigo, sit_codigo, usu_codigo, eta_data, eta_dataemissaonf, naf_cfop, eta_numeronf, cre_codigo, "
                                 "eta_especie, eta_obs1, eta_tipomov from entradas_apoio")),
              QStringList{QStringLiteral("1|2|7|2026-03-31|2026-03-31|1102|1|1|1|ACERTO FEITO AUTOMATICAMENTE PELO USUARIO-7|3")});
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, ita_qtde, ita_preco, ita_total, ita_vlrtotal, naf_cfop, icm_codigo, pis_codigo, cof_codigo "
                                 "from itens_eta")),
              QStringList{QStringLiteral("P1|4.0000|3.0000|12.00|12.00|1102|40|70|71")});

    p.IdProc = 69;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select loj_codigo, sit_codigo, usu_codigo, ace_data, ace_tipo, ace_obs1 from acertos")),
              QStringList{QStringLiteral("1|2|7|2026-03-31|1|ACERTO FEITO AUTOMATICAMENTE PELO USUARIO-7")});
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, iac_tipoace, iac_qtde, iac_qtdecontada, iac_estatual, iac_preco, iac_total from itensace")),
              QStringList{QStringLiteral("P1|E|2.00000000|2.00000000|2.0000|3.0000|6.00")});
}

TEST_F(StockUtilityTest, Op70ZeroesThePhysicalStockByOneAdjustment)
{
    rights.insert(8);
    run({QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 4)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P2', 1, -2)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P3', 1, 5)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 2, 9)")});
    struct Case { const char* behaviour; const char* tipo; const char* situacao; int grupo; QStringList itens; };
    const Case cases[] = {
        {"everything of the store", "T", "T", 0,
         {QStringLiteral("P1|S|4.00000000|2.0000|8.00|4.0000"), QStringLiteral("P2|E|2.00000000|4.0000|8.00|-2.0000"),
          QStringLiteral("P3|S|5.00000000|1.0000|5.00|5.0000")}},
        {"positive balances of active items", "P", "A", 0, {QStringLiteral("P1|S|4.00000000|2.0000|8.00|4.0000")}},
        {"negative balances of group 2", "N", "T", 2, {QStringLiteral("P2|E|2.00000000|4.0000|8.00|-2.0000")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        run({QStringLiteral("delete from itensace"), QStringLiteral("delete from acertos")});
        TGerarProcedimentosBD p = operacao(70, true);
        p.IdLoja1 = 1;
        p.IdUsuario = 7;
        p.Data1 = QDate(2026, 3, 31);
        p.Modelo = QStringLiteral("1");
        p.Tipo = QString::fromLatin1(c.tipo);
        p.Situacao = QString::fromLatin1(c.situacao);
        p.IdGrupo = c.grupo;
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(one(QStringLiteral("select ace_tipo || '|' || iif(ace_databaixa = current_date, 'hoje', '-') from acertos")),
                  QStringLiteral("0|hoje"));
        EXPECT_EQ(all(QStringLiteral("select pro_codigo, iac_tipoace, iac_qtde, iac_preco, iac_total, iac_estatual from itensace order by 1")),
                  c.itens);
    }
}

TEST_F(StockUtilityTest, Op70WritesAnExitAndAnEntryForTheOtherStocksAndDropsAnEmptyOne)
{
    rights.insert(8);
    run({QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_apoio, pis_codigo, cof_codigo) values ('P1', 1, 4, 1, 2)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_apoio, pis_codigoent, cof_codigoent) values ('P2', 1, -2, 50, 51)"),
         QStringLiteral("insert into insumos (ins_codigo, ins_prccompra, gpi_codigo, ins_situacao) values (1, 2.5, 1, 'A')"),
         QStringLiteral("insert into insumos (ins_codigo, ins_prccompra, gpi_codigo, ins_situacao) values (2, null, 1, 'A')"),
         QStringLiteral("insert into estoque_insumos (ins_codigo, loj_codigo, est_atual, est_producao) values (1, 1, 3, -1)"),
         QStringLiteral("insert into estoque_insumos (ins_codigo, loj_codigo, est_atual, est_producao) values (2, 1, -4, 0)")});
    TGerarProcedimentosBD p = operacao(70, true);
    p.IdLoja1 = 1;
    p.IdUsuario = 7;
    p.Data1 = QDate(2026, 3, 31);
    p.Situacao = QStringLiteral("T");

    p.Modelo = QStringLiteral("2");
    p.Tipo = QStringLiteral("P");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from entradas_apoio")), QStringLiteral("0")) << "the empty entry is deleted";
    EXPECT_EQ(all(QStringLiteral("select s.sit_codigo, s.cli_codigo, s.naf_cfop, s.sda_especie, s.sda_tipomov, i.pro_codigo, i.isa_qtde, i.isa_preco, "
                                 "i.isa_total, i.naf_cfop, i.pis_codigo, i.cof_codigo from saidas_apoio s join itens_sda i on i.sda_numero = s.sda_numero")),
              QStringList{QStringLiteral("2|1|null|5|3|P1|4.0000|3.0000|12.00|null|1|2")}) << "a store without parameters 217 and 218 has no CFOP";

    p.Modelo = QStringLiteral("3");
    p.Tipo = QStringLiteral("T");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select e.cre_codigo, e.sit_codigo, e.eal_data, i.ins_codigo, i.iea_qtde, i.iea_preco, i.iea_total "
                                 "from entradas_almox e join itenseal i on i.eal_numero = e.eal_numero")),
              QStringList{QStringLiteral("1|2|2026-03-31|2|4.0000|0.0000|0.00")});
    EXPECT_EQ(all(QStringLiteral("select i.ins_codigo, i.isa_qtde, i.isa_preco, i.isa_total from saidas_almox s join itenssal i on i.sal_numero = s.sal_numero")),
              QStringList{QStringLiteral("1|3.0000|2.5000|7.50")});

    p.Modelo = QStringLiteral("4");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select i.ins_codigo, i.iep_qtde, i.iep_total from entradas_producao e join itensepd i on i.epd_numero = e.epd_numero")),
              QStringList{QStringLiteral("1|1.0000|2.50")});
    EXPECT_EQ(one(QStringLiteral("select count(*) from saidas_producao")), QStringLiteral("0"));

    p.Modelo = QStringLiteral("9");
    EXPECT_FALSE(runI(p));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Modelo de estoque inválido: \"9\""));
}

TEST_F(StockUtilityTest, Ops72And73DistributeAnOrderItemAndKeepThePreviousPurchasePrice)
{
    run({QStringLiteral("update lojas set loj_situacao = 'A'"),
         QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_situacao) values (3, 'FECHADA', 'FEC', 'I')")});
    TGerarProcedimentosBD p = operacao(72, true);
    p.IdNumero = 12;
    p.Status = QStringLiteral("I");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select itp_numero, loj_codigo, pdl_qtde from pedidosdistribuicaolojas order by loj_codigo")),
              QStringList({QStringLiteral("12|1|0.0000"), QStringLiteral("12|2|0.0000")}));
    p.Status = QStringLiteral("E");
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from pedidosdistribuicaolojas")), QStringLiteral("0"));

    TGerarProcedimentosBD q = operacao(73, true);
    q.IdProduto = QStringLiteral("P1");
    q.Preco = *Currency::parse(QStringLiteral("2.755"));
    ASSERT_TRUE(runI(q)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select pro_prccompraant || '|' || pro_prccompra from produtos where pro_codigo = 'P1'")),
              QStringLiteral("2.0000|2.7600"));
}
