// Purchase and fiscal-entry operations (2 to 7, 17, 18, 45).
#include "moneytesting.h"
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

class PurchaseOperationsTest : public OperationsTest {
public:
    PurchaseOperationsTest()
    {
        run({QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_cnpj, cre_situacao) values (3, 'ATACADO', '11222333000181', 'A')"),
             QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
             QStringLiteral("insert into produtos (pro_codigo) values ('P2')")});
    }

    void compra(int numero, int situacao, const QString& gerou)
    {
        run({QStringLiteral("insert into compras (com_numero, cre_codigo, usu_codigo, sit_codigo, com_data, com_numeronf, "
                            "com_vricms, com_tipocompra, com_tipofrete, naf_cfop, com_gerou_apoio) values (%1, 3, 7, %2, "
                            "'2026-03-02', '555', 12.5, '2', '1', null, %3)")
                 .arg(numero)
                 .arg(situacao)
                 .arg(gerou.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + gerou + QLatin1Char('\'')),
             QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_preco, icp_total, naf_cfop, "
                            "pis_codigo, cof_codigo, icp_vlripi, icp_indtot) values (%1, 1, 'P1', 2, 5, 10, 1403, null, 50, 1.5, 'N')")
                 .arg(numero),
             QStringLiteral("insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_preco, icp_total, naf_cfop) "
                            "values (%1, 2, 'P2', 1, 3, 3, 0)")
                 .arg(numero)});
    }
};

}  // namespace

TEST_F(PurchaseOperationsTest, Op4CarriesASettledPurchaseIntoOneFiscalEntry)
{
    compra(20, 2, QString());
    run({QStringLiteral("alter sequence gen_numeroeta restart with 40")});
    TGerarProcedimentosBD p = operacao(4, true);
    p.IdNumero = 20;
    p.IdLoja1 = 2;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(all(QStringLiteral("select eta_numero, cre_codigo, usu_codigo, sit_codigo, loj_codigo, eta_data, eta_numeronf, eta_vricms, "
                                 "eta_vripi, naf_cfop, eta_tipo, eta_tipofrete, eta_tipomov, eta_total from entradas_apoio")),
              QStringList{QStringLiteral("41|3|7|2|2|2026-03-02|555|12.50|0.00|2102|2|1|1|0.00")});
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, ita_qtde, ita_preco, ita_total, naf_cfop, pis_codigo, cof_codigo, icm_codigo, "
                                 "ita_vlripi, ita_indtot, ita_vlrfrete from itens_eta order by pro_codigo")),
              QStringList({QStringLiteral("P1|2.0000|5.0000|10.00|1403|1|50|0|1.50|N|0.00"),
                           QStringLiteral("P2|1.0000|3.0000|3.00|2102|1|1|0|0.00|S|0.00")}));
    EXPECT_EQ(one(QStringLiteral("select eta_numero || com_gerou_apoio from compras")), QStringLiteral("41S"));

    // Carried over once: a second run adds nothing and still succeeds.
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from entradas_apoio")), QStringLiteral("1"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList(2, QStringLiteral("Transação realizada com sucesso")));
}

TEST_F(PurchaseOperationsTest, Op4LeavesOpenOrCarriedPurchasesAlone)
{
    compra(21, 1, QString());
    compra(22, 2, QStringLiteral("S"));
    for (int numero : {21, 22}) {
        TGerarProcedimentosBD p = operacao(4, true);
        p.IdNumero = numero;
        EXPECT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    }
    EXPECT_EQ(one(QStringLiteral("select count(*) from entradas_apoio")), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from itens_eta")), QStringLiteral("0"));
}

TEST_F(PurchaseOperationsTest, Ops5And7RecomputeTheItemTotalsOfOneDocument)
{
    run({QStringLiteral("insert into itenscom (com_numero, icp_numero, icp_total, icp_vlrseguro, icp_vlrfrete, icp_vlripi, "
                        "icp_vlricmssubst, icp_vlroutras, icp_vlrdesconto) values (1, 1, 100, 1, 2, 3, 4, 5, 6)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, icp_total) values (1, 2, 50)"),
         QStringLiteral("insert into itenscom (com_numero, icp_numero, icp_total, icp_vlrtotal) values (2, 3, 70, 1)"),
         QStringLiteral("insert into itens_eta (eta_numero, ita_numero, ita_total, ita_vlrfrete, ita_vlrdesconto) values (1, 1, 80, 5, 10)"),
         QStringLiteral("insert into itens_eta (eta_numero, ita_numero, ita_total, ita_vlrtotal) values (2, 2, 9, 1)")});
    for (int code : {5, 7}) {
        TGerarProcedimentosBD p = operacao(code, true);
        p.IdNumero = 1;
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    }
    EXPECT_EQ(all(QStringLiteral("select icp_numero, icp_vlrtotal from itenscom order by 1")),
              QStringList({QStringLiteral("1|109.00"), QStringLiteral("2|50.00"), QStringLiteral("3|1.00")}));
    EXPECT_EQ(all(QStringLiteral("select ita_numero, ita_vlrtotal from itens_eta order by 1")),
              QStringList({QStringLiteral("1|75.00"), QStringLiteral("2|1.00")}));
}

TEST_F(PurchaseOperationsTest, Op6SetsTheQuantityStillDueOnOpenOrdersForEveryStore)
{
    run({QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_pedido) values ('P1', 1, 99)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_pedido) values ('P1', 2, 99)"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_pedido) values ('P2', 1, 99)"),
         QStringLiteral("insert into pedidos (ped_numero, loj_codigo, sit_codigo) values (1, 1, 1)"),
         QStringLiteral("insert into pedidos (ped_numero, loj_codigo, sit_codigo) values (2, 2, 1)"),
         QStringLiteral("insert into pedidos (ped_numero, loj_codigo, sit_codigo) values (3, 1, 2)"),
         QStringLiteral("insert into itensped (ped_numero, itp_numero, pro_codigo, itp_qtde, itp_qtdeent) values (1, 1, 'P1', 10, 4)"),
         QStringLiteral("insert into itensped (ped_numero, itp_numero, pro_codigo, itp_qtde) values (2, 2, 'P1', 5)"),
         QStringLiteral("insert into itensped (ped_numero, itp_numero, pro_codigo, itp_qtde) values (3, 3, 'P2', 8)")});
    ASSERT_TRUE(runI(operacao(6, true))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, loj_codigo, est_pedido from estoque order by 1, 2")),
              // P2's row in store 2 is the database's; the operation sets it like every other row.
              QStringList({QStringLiteral("P1|1|11.0000"), QStringLiteral("P1|2|11.0000"), QStringLiteral("P2|1|0.0000"),
                           QStringLiteral("P2|2|0.0000")}));
}

TEST_F(PurchaseOperationsTest, Op45BuysFromTheLowestCodedActiveSupplierOfTheCustomersNumber)
{
    run({QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_cnpj, cre_situacao) values (2, 'ATACADO ANTIGO', '11222333000181', 'I')"),
         QStringLiteral("insert into credores (cre_codigo, cre_nome, cre_cnpj, cre_situacao) values (9, 'ATACADO FILIAL', '11222333000181', 'A')"),
         QStringLiteral("update clientes set cli_cpf_cnpj = '11222333000181' where cli_codigo = 1"),
         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, ipi_cod_ent) values ('P1', 2, 4)"),
         QStringLiteral("insert into notasfiscais (ntf_numero, ntf_notafiscal, cli_codigo, ntf_data, naf_cfop, ntf_serie, ntf_total, "
                        "ntf_vripi, ntf_totaldesc, ntf_tipo) values (60, 1234, 1, '2026-03-04', 5102, '1', 100, 5, 10, 'S')"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, pro_codigo, inf_qtde, inf_preco, inf_total, inf_liquido, "
                        "inf_vrbc, inf_percicms, inf_vrbcipi, inf_percipi, inf_vrfrete) values (60, 1, 'P1', 4, 25, 100, 90, 90, 18, 90, 10, 2)"),
         QStringLiteral("insert into itensntf (ntf_numero, inf_numero, pro_codigo, inf_qtde) values (60, 2, 'P2', 1)"),
         // P2 is the product without a row in store 2 (the database made one per store).
         QStringLiteral("delete from estoque where pro_codigo = 'P2' and loj_codigo = 2"),
         QStringLiteral("alter sequence gen_numerocom restart with 70")});
    TGerarProcedimentosBD p = operacao(45, true);
    p.IdNumero = 60;
    p.IdLoja1 = 2;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(all(QStringLiteral("select com_numero, com_numeronf, cre_codigo, sit_codigo, loj_codigo, naf_cfop, usu_codigo, com_dataemissaonf, "
                                 "com_tipo, com_tipocompra, com_tipofrete, com_gerou_apoio, eta_numero, com_vrtotalnf from compras")),
              QStringList{QStringLiteral("71|1234|3|2|2|5102|7|2026-03-04|A|2|9|S|60|95.00")});
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, icp_qtde, icp_vlricms, icp_vlripi, icp_vlrtotal, ipi_codigo from itenscom")),
              QStringList{QStringLiteral("P1|4.0000|16.20|9.00|101.00|4")})
        << "the product without a stock row in the entry store is left out";
    EXPECT_EQ(one(QStringLiteral("select ntf_gerouentrada from notasfiscais")), QStringLiteral("S"));
}

TEST_F(PurchaseOperationsTest, Op45WithoutAnActiveSupplierChangesNothing)
{
    run({QStringLiteral("update clientes set cli_cpf_cnpj = '99888777000166' where cli_codigo = 1"),
         QStringLiteral("insert into notasfiscais (ntf_numero, cli_codigo, ntf_gerouentrada) values (61, 1, 'N')")});
    TGerarProcedimentosBD p = operacao(45, true);
    p.IdNumero = 61;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from compras")), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select ntf_gerouentrada from notasfiscais")), QStringLiteral("N"));
}

TEST_F(PurchaseOperationsTest, Op18WritesAnOrdersPayablesOnce)
{
    run({QStringLiteral("insert into pedidos (ped_numero, loj_codigo, cre_codigo, sit_codigo) values (6, 2, 3, 1)"),
         QStringLiteral("insert into financeiroped (ped_numero, fpd_numero, fpg_codigo, fpd_valor, fpd_parcelas, fpd_dtvenc1, fpd_intervalo) "
                        "values (6, 1, 1, 50, 2, '2026-04-10', 15)"),
         QStringLiteral("insert into financeiroped (ped_numero, fpd_numero, fpg_codigo, fpd_valor, fpd_parcelas, fpd_dtvenc1) "
                        "values (6, 2, 2, 20, null, '2026-05-01')")});
    TGerarProcedimentosBD p = operacao(18, true);
    p.IdNumero = 6;
    p.IdUsuario = 7;
    p.Status = QStringLiteral("I");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select loj_codigo, cre_codigo, fpg_codigo, pag_documento, pag_valor, pag_situacao, pag_datavenc, usu_codigo "
                                 "from contaspagar order by pag_datavenc")),
              QStringList({QStringLiteral("2|3|1|PED6-1|50.00|A|2026-04-10|7"), QStringLiteral("2|3|1|PED6-2|50.00|A|2026-04-25|7"),
                           QStringLiteral("2|3|2|PED6-1|20.00|A|2026-05-01|7")}));
    EXPECT_EQ(one(QStringLiteral("select ped_gerarcp from pedidos")), QStringLiteral("S"));

    EXPECT_FALSE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from contaspagar")), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.messageTexts().last().contains(QStringLiteral("FINANCEIRO ja gerado"))) << dialogs.messageTexts().last().toStdString();
}

TEST_F(PurchaseOperationsTest, Op3InvoicesAPurchaseBackToItsSupplierOnce)
{
    compra(50, 2, QString());
    run({QStringLiteral("update lojas set loj_uf = 'CE' where loj_codigo = 2"),
         QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_cpf_cnpj, cli_uf) values (8, 'ATACADO', '11222333000181', 'PE')"),
         QStringLiteral("alter sequence gen_numerontf2 restart with 300")});
    TGerarProcedimentosBD p = operacao(3, true);
    p.IdNumero = 50;
    p.IdLoja1 = 2;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(all(QStringLiteral("select ntf_notafiscal, cli_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_finalidade, ntf_emitida, "
                                 "usu_codigo, com_numero, ntf_total, ntf_liquido, ntf_quantidade from notasfiscais")),
              QStringList{QStringLiteral("301|8|2|6202|S|4|N|7|50|13.00|13.00|3.0000")});
    EXPECT_EQ(all(QStringLiteral("select i.inf_item, i.pro_codigo, i.inf_qtde, i.inf_preco, i.inf_total, i.naf_cfop "
                                 "from itensntf i order by i.inf_item")),
              (QStringList{QStringLiteral("1|P1|2.0000|5.0000|10.00|6202"), QStringLiteral("2|P2|1.0000|3.0000|3.00|6202")}));

    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Já existe nota fiscal de saída da compra 50.")))
        << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from notasfiscais")), QStringLiteral("1"));
}

TEST_F(PurchaseOperationsTest, Op3RefusesWhatItCannotInvoice)
{
    compra(51, 2, QString());
    const struct {
        int compra;
        bool cliente;
        const char* mensagem;
    } casos[] = {
        {99, true, "Compra 99 não cadastrada."},
        {51, false, "Fornecedor da compra 51 sem cadastro de cliente com o mesmo CNPJ/CPF."},
    };
    for (const auto& c : casos) {
        if (c.cliente)
            run({QStringLiteral("update or insert into clientes (cli_codigo, cli_nome, cli_cpf_cnpj) values (8, 'ATACADO', '11222333000181') matching (cli_codigo)")});
        else
            run({QStringLiteral("delete from clientes where cli_codigo = 8")});
        TGerarProcedimentosBD p = operacao(3, true);
        p.IdNumero = c.compra;
        p.IdLoja1 = 2;
        p.IdUsuario = 7;
        EXPECT_FALSE(runI(p));
        EXPECT_TRUE(env.MensagemErroBD.contains(QString::fromUtf8(c.mensagem))) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(one(QStringLiteral("select count(*) from notasfiscais")), QStringLiteral("0"));
    }
}

TEST_F(PurchaseOperationsTest, Op2InvoicesAFiscalEntrysTransferOnceAndMarksTheEntry)
{
    run({QStringLiteral("update lojas set loj_uf = 'CE'"),
         QStringLiteral("update lojas set cli_codigo = 1 where loj_codigo = 2"),
         QStringLiteral("insert into entradas_apoio (eta_numero, loj_codigo, cre_codigo, eta_gerou_nf) values (40, 1, 3, 'N')"),
         QStringLiteral("insert into itens_eta (eta_numero, ita_numero, pro_codigo, ita_qtde, ita_preco, ita_total) values (40, 1, 'P2', 3, 4, 12)"),
         QStringLiteral("alter sequence gen_numerontf1 restart with 80")});
    TGerarProcedimentosBD p = operacao(2, true);
    p.IdNumero = 40;
    p.IdLoja1 = 1;
    p.IdLoja2 = 2;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(all(QStringLiteral("select n.ntf_notafiscal, n.cli_codigo, n.loj_codigo, n.naf_cfop, n.ntf_tipo, n.ntf_total, "
                                 "i.inf_item, i.pro_codigo, i.inf_qtde, i.inf_preco, i.naf_cfop "
                                 "from notasfiscais n join itensntf i on i.ntf_numero = n.ntf_numero")),
              QStringList{QStringLiteral("81|1|1|5152|S|12.00|1|P2|3.0000|4.0000|5152")});
    EXPECT_EQ(one(QStringLiteral("select eta_gerou_nf from entradas_apoio")), QStringLiteral("S"));

    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Nota Fiscal já gerada."))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from notasfiscais")), QStringLiteral("1"));

    run({QStringLiteral("update entradas_apoio set eta_gerou_nf = 'N'"), QStringLiteral("update lojas set cli_codigo = null")});
    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Loja de destino 2 sem cliente cadastrado para a nota fiscal.")))
        << env.MensagemErroBD.toStdString();
}

TEST_F(PurchaseOperationsTest, Op17SellsAFiscalEntrysGoodsForTheTypedTotalOnce)
{
    run({QStringLiteral("update lojas set loj_uf = 'CE'"),
         QStringLiteral("update clientes set cli_uf = 'CE' where cli_codigo = 1"),
         QStringLiteral("insert into entradas_apoio (eta_numero, loj_codigo, cre_codigo, eta_gerou_nf) values (41, 2, 3, 'N')"),
         QStringLiteral("insert into itens_eta (eta_numero, ita_numero, pro_codigo, ita_qtde, ita_preco, ita_total) values (41, 1, 'P1', 1, 10, 10)"),
         QStringLiteral("insert into itens_eta (eta_numero, ita_numero, pro_codigo, ita_qtde, ita_preco, ita_total) values (41, 2, 'P2', 2, 10, 20)"),
         QStringLiteral("alter sequence gen_numerontf2 restart with 5")});
    TGerarProcedimentosBD p = operacao(17, true);
    p.IdNumero = 41;
    p.IdLoja1 = 2;
    p.IdLoja2 = 1;
    p.IdUsuario = 7;
    p.Valor = dinheiro("100.00");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();

    EXPECT_EQ(one(QStringLiteral("select ntf_notafiscal || '|' || cli_codigo || '|' || naf_cfop || '|' || ntf_total from notasfiscais")),
              QStringLiteral("6|1|5102|100.00"));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, inf_qtde, inf_preco, inf_total, inf_liquido from itensntf order by inf_item")),
              (QStringList{QStringLiteral("P1|1.0000|33.3300|33.33|33.33"), QStringLiteral("P2|2.0000|33.3350|66.67|66.67")}))
        << "the last line takes the rounding";
    EXPECT_EQ(one(QStringLiteral("select eta_gerou_nf from entradas_apoio")), QStringLiteral("S"));

    EXPECT_FALSE(runI(p));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Nota Fiscal já gerada."))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from notasfiscais")), QStringLiteral("1"));
}
