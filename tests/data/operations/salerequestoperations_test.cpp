// Sale surcharge, customer from a delivery sale and transfer of a stock request (173, 176, 191).
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

class SaleRequestTest : public OperationsTest {
public:
    SaleRequestTest()
    {
        run({QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
             QStringLiteral("insert into produtos (pro_codigo) values ('P2')"),
             QStringLiteral("insert into produtos (pro_codigo) values ('P3')")});
    }

    void vendaComAcrescimo()
    {
        run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, loj_codigo, cli_codigo) values (40, 1, 1, 1)"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_total, ivd_liquido) "
                            "values (40, 1, 'P1', 1, 'V', 1, 33.33, 33.33)"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_total, ivd_liquido, "
                            "ivd_promocional, ivd_acrescimo) values (40, 2, 'P2', 1, 'V', 1, 10, 10.5, 1, 0.5)"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_total, ivd_liquido, "
                            "ivd_promocional) values (40, 3, 'P3', 1, 'V', 1, 20, 20, 0)"),
             QStringLiteral("update vendas set ven_totalbruto = 63.33, fun_comissao = 4 where ven_numero = 40")});
    }

    bool acrescimo()
    {
        TGerarProcedimentosBD p = operacao(173, true);
        p.IdNumero = 40;
        p.IdLoja1 = 1;
        p.Perc = 10;
        p.Valor = 6;
        return runI(p);
    }
};

}  // namespace

TEST_F(SaleRequestTest, Op173SpreadsTheSurchargeOverNonPromotionalItems)
{
    vendaComAcrescimo();
    ASSERT_TRUE(acrescimo()) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ivd_numero, ivd_acrescimo, ivd_liquido, coalesce(ivd_percacresc, -1) from itensven order by 1")),
              QStringList({QStringLiteral("1|3.33|36.66|10.0000"), QStringLiteral("2|0.50|10.50|-1.0000"),
                           QStringLiteral("3|2.00|22.00|10.0000")}))
        << "the items keep the percentage, not the amount";
    EXPECT_EQ(one(QStringLiteral("select ven_totalacresc || '|' || ven_totalliquido || '|' || ven_percacresc || '|' || fun_comissao from vendas")),
              QStringLiteral("5.83|69.16|10.00|0.00"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(SaleRequestTest, Op173WithRoundingCorrectionPutsTheShortfallOnOneItem)
{
    vendaComAcrescimo();
    run({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 249, '1')")});
    ASSERT_TRUE(acrescimo()) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select sum(ivd_acrescimo) || '|' || sum(ivd_liquido) from itensven")), QStringLiteral("6.00|69.33"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from itensven where ivd_liquido = ivd_total + ivd_acrescimo")), QStringLiteral("3"));
    EXPECT_EQ(one(QStringLiteral("select ven_totalacresc || '|' || ven_totalliquido from vendas")), QStringLiteral("6.00|69.33"));
}

TEST_F(SaleRequestTest, Op176RegistersTheTypedCustomerOnceAndLinksTheSale)
{
    run({QStringLiteral("update clientes set cli_clientepadrao = 'S' where cli_codigo = 1"),
         QStringLiteral("insert into vendas (ven_numero, sit_codigo, loj_codigo, cli_codigo, ven_nomecli, ven_endcli, ven_bairrocli, ven_muncli, "
                        "ven_ufcli, ven_celcli, ven_cpfcnpj) values (41, 1, 1, 1, 'MARIA JOSÉ', 'RUA A', 'CENTRO', 2304400, 'CE', "
                        "'85999990000', '12345678909')"),
         QStringLiteral("alter sequence gen_codigocli restart with 500")});
    TGerarProcedimentosBD p = operacao(176, true);
    p.IdNumero = 41;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select cli_codigo, cli_nome, cli_endereco, cli_bairro, mun_codigo, cli_uf, cli_celular, cli_cpf_cnpj "
                                 "from clientes where cli_codigo > 1")),
              QStringList{QStringLiteral("501|MARIA JOSÉ|RUA A|CENTRO|2304400|CE|85999990000|12345678909")});
    EXPECT_EQ(one(QStringLiteral("select cli_codigo from vendas")), QStringLiteral("501"));

    ASSERT_FALSE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from clientes")), QStringLiteral("2"));
    ASSERT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_TRUE(dialogs.messageTexts().last().contains(QStringLiteral("Venda já vinculada a um cliente cadastrado")))
        << dialogs.messageTexts().last().toStdString();
}

TEST_F(SaleRequestTest, Op191TransfersTheCoveredItemsAndFlagsOnlyThose)
{
    run({QStringLiteral("update lojas set loj_estoqueatual = 'S' where loj_codigo = 1"),
         QStringLiteral("insert into solicitacoes (sol_numero) values (9)"),
         QStringLiteral("insert into solicitacoes (sol_numero) values (10)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 5)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P2', 1, 1)"),
         QStringLiteral("insert into itenssol (sol_numero, its_numero, pro_codigo, its_qtde, its_qtdeatend, its_preco, its_serial, its_item, "
                        "loj_codo, loj_codd, its_geroutransferencia) values (9, 1, 'P1', 8, 4, 2.5, 'S1', 1, 1, 2, 'N')"),
         QStringLiteral("insert into itenssol (sol_numero, its_numero, pro_codigo, its_qtde, its_preco, loj_codo, loj_codd, its_geroutransferencia) "
                        "values (9, 2, 'P2', 3, 1, 1, 2, 'N')"),
         QStringLiteral("insert into itenssol (sol_numero, its_numero, pro_codigo, its_qtde, its_preco, loj_codo, loj_codd, its_geroutransferencia) "
                        "values (9, 3, 'P1', 1, 1, 2, 1, 'N')"),
         QStringLiteral("insert into itenssol (sol_numero, its_numero, pro_codigo, its_qtde, its_preco, loj_codo, loj_codd, its_geroutransferencia) "
                        "values (10, 4, 'P1', 1, 1, 1, 2, 'N')"),
         QStringLiteral("alter sequence gen_numerotra restart with 20")});
    TGerarProcedimentosBD p = operacao(191, true);
    p.IdNumero = 9;
    p.IdNumero2 = 1;
    p.IdNumero3 = 2;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select tra_numero, loj_codigoo, loj_codigod, sit_codigo, usu_codigo, tra_tipo, tra_cfop, tra_gerou_apoio, "
                                 "tra_gerou_nf, sol_numero from transferencias")),
              QStringList{QStringLiteral("21|1|2|1|7|F|5152|N|N|9")});
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, itr_qtde, itr_preco, itr_total, itr_serial, coalesce(itr_item, 0) from itenstra")),
              QStringList{QStringLiteral("P1|4.0000|2.5000|10.00|S1|0")});
    EXPECT_EQ(all(QStringLiteral("select its_numero, its_geroutransferencia from itenssol order by 1")),
              QStringList({QStringLiteral("1|S"), QStringLiteral("2|N"), QStringLiteral("3|N"), QStringLiteral("4|N")}))
        << "the item the origin's stock does not cover stays pending";
}

TEST_F(SaleRequestTest, Op11TransfersARequestOnceFromItsOriginToItsDestination)
{
    run({QStringLiteral("insert into solicitacoes (sol_numero, loj_codigoo, loj_codigod) values (9, 2, 1)"),
         QStringLiteral("insert into itenssol (sol_numero, its_numero, pro_codigo, its_qtde, its_qtdeatend, its_preco) values (9, 1, 'P1', 8, 4, 2.5)"),
         QStringLiteral("insert into itenssol (sol_numero, its_numero, pro_codigo, its_qtde, its_preco) values (9, 2, 'P2', 3, null)"),
         QStringLiteral("insert into itenssol (sol_numero, its_numero, pro_codigo, its_qtde) values (9, 3, 'P9', 1)")});
    TGerarProcedimentosBD p = operacao(11, true);
    p.IdNumero = 9;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select loj_codigoo, loj_codigod, sit_codigo, usu_codigo, tra_tipo, tra_cfop, sol_numero from transferencias")),
              QStringList{QStringLiteral("2|1|1|7|F|5152|9")});
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, itr_qtde, itr_preco, itr_total from itenstra order by 1")),
              QStringList({QStringLiteral("P1|4.0000|2.5000|10.00"), QStringLiteral("P2|3.0000|0.0000|0.00")}));

    EXPECT_FALSE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from transferencias")), QStringLiteral("1"));
    EXPECT_TRUE(dialogs.messageTexts().last().contains(QStringLiteral("Transferência já gerada")))
        << dialogs.messageTexts().last().toStdString();
}

TEST_F(SaleRequestTest, Op177WritesTheWarehouseExitOfARequisitionOnce)
{
    run({QStringLiteral("insert into requisicao_insumos (rei_numero, dep_codigo, sit_codigo, loj_codigo, usu_codigo, rei_data) "
                        "values (15, 3, 1, 2, 1, '2026-03-01')"),
         QStringLiteral("insert into itensrei (rei_numero, ins_codigo, iri_qtde, iri_preco, iri_total) values (15, 1, 2, 1.5, 3)"),
         QStringLiteral("insert into itensrei (rei_numero, ins_codigo, iri_qtde, iri_preco, iri_total) values (15, 4, 0.5, 10, 5)"),
         QStringLiteral("alter sequence gen_numerosal restart with 30")});
    TGerarProcedimentosBD p = operacao(177, true);
    p.IdNumero = 15;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select sal_numero, dep_codigo, sit_codigo, loj_codigo, usu_codigo, sal_total, sal_quantidade, sal_obs from saidas_almox")),
              QStringList{QStringLiteral("31|3|2|2|7|8.00|2.5000|REQUISIÇÃO DE INSUMOS NÚMERO: 15")});
    EXPECT_EQ(all(QStringLiteral("select ins_codigo, isa_qtde, isa_preco, isa_total from itenssal order by 1")),
              QStringList({QStringLiteral("1|2.0000|1.5000|3.00"), QStringLiteral("4|0.5000|10.0000|5.00")}));
    EXPECT_EQ(one(QStringLiteral("select sal_numero from requisicao_insumos")), QStringLiteral("31"));

    EXPECT_FALSE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from saidas_almox")), QStringLiteral("1"));
    EXPECT_TRUE(dialogs.messageTexts().last().contains(QStringLiteral("Saída já foi gerada no Almoxarifado."))) << dialogs.messageTexts().last().toStdString();
}
