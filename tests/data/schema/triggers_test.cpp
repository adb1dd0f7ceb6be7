// The triggers and procedures that the steps and the base schema install, by their effect on rows.
#include "data/fb/dberror.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

class Installed : public ::testing::Test {
protected:
    Installed() : db(upgradedTemplate()) {}

    void run(const QStringList& statements) { exec(db.attachment(), statements); }
    QString one(const QString& sql) { return value(db.attachment(), sql); }
    QStringList all(const QString& sql) { return rows(db.attachment(), sql); }

    // The rows most triggers need to point at.
    void registers()
    {
        run({"insert into lojas (loj_codigo, loj_nomeabr) values (1, 'LJ1')",
             "insert into usuarios (usu_codigo, usu_apelido) values (5, 'ANA')",
             "insert into situacao (sit_codigo, sit_descricao) values (1, 'PENDENTE')",
             "insert into credores (cre_codigo, cre_nome, pcc_codigocdp) "
             "values (1, 'FORNECEDOR ALFA LTDA DISTRIBUIDORA DE TECIDOS', '2.1.1')"});
    }

    TestDb db;
};

}  // namespace

TEST_F(Installed, PurchaseOrderItemsKeepTheOrderTotalsAndTheStockOnOrder)
{
    run({"insert into pedidos (ped_numero, loj_codigo, sit_codigo, ped_dataprevisao) values (1, 1, 1, '2024-05-10')",
         "insert into pedidos (ped_numero, loj_codigo, sit_codigo, ped_dataprevisao) values (2, 1, 1, '2024-05-03')",
         "insert into pedidos (ped_numero, loj_codigo, sit_codigo, ped_dataprevisao) values (3, 1, 2, '2024-04-01')",
         "insert into estoque (pro_codigo, loj_codigo, est_pedido) values ('P1', 1, 0)"});
    const QString header = "select ped_total, ped_quantidade, ped_vripi, ped_vrfrete, ped_vrdesconto, ped_liquido, "
                           "ped_vlrtotal, ped_vricms from pedidos where ped_numero = 1";
    const QString stock = "select est_pedido, est_dataprevisao from estoque where pro_codigo = 'P1' and loj_codigo = 1";

    // An order whose totals were never set gets them from its first item.
    run({"insert into itensped (ped_numero, itp_numero, pro_codigo, itp_qtde, itp_total, itp_vlripi, itp_vlrfrete, "
         "itp_vlrdesconto, itp_liquido, itp_vlrtotal, itp_vlricms) values (1, 1, 'P1', 10, 100, 10, 5, 2, 98, 115, 17)"});
    EXPECT_EQ(all(header), QStringList({"100.00|10.0000|10.00|5.00|2.00|98.00|115.00|17.00"}));
    EXPECT_EQ(all(stock), QStringList({"10.0000|2024-05-10"}));

    // A second open order of the same store with an earlier date.
    run({"insert into itensped (ped_numero, itp_numero, pro_codigo, itp_qtde, itp_total) values (2, 1, 'P1', 3, 30)"});
    EXPECT_EQ(all(stock), QStringList({"13.0000|2024-05-03"}));

    // IPI from 10 to 4: the header drops by 6, the stock on order does not move.
    run({"update itensped set itp_vlripi = 4 where ped_numero = 1 and itp_numero = 1"});
    EXPECT_EQ(one("select ped_vripi from pedidos where ped_numero = 1"), "4.00");
    EXPECT_EQ(all(stock), QStringList({"13.0000|2024-05-03"}));

    run({"update itensped set itp_qtde = 12 where ped_numero = 1 and itp_numero = 1"});
    EXPECT_EQ(one("select ped_quantidade from pedidos where ped_numero = 1"), "12.0000");
    EXPECT_EQ(all(stock), QStringList({"15.0000|2024-05-03"}));

    // An emptied value takes its part out and leaves the other totals alone.
    run({"update itensped set itp_vlrfrete = null where ped_numero = 1 and itp_numero = 1"});
    EXPECT_EQ(all(header), QStringList({"100.00|12.0000|4.00|0.00|2.00|98.00|115.00|17.00"}));

    run({"delete from itensped where ped_numero = 2"});
    EXPECT_EQ(all(stock), QStringList({"12.0000|2024-05-10"}));

    // An item moved to another order leaves the first one's totals.
    run({"update itensped set ped_numero = 3 where ped_numero = 1"});
    EXPECT_EQ(all(header), QStringList({"0.00|0.0000|0.00|0.00|0.00|0.00|0.00|0.00"}));
    EXPECT_EQ(one("select ped_total from pedidos where ped_numero = 3"), "100.00");

    run({"delete from itensped"});
    EXPECT_EQ(one("select ped_total from pedidos where ped_numero = 3"), "0.00");
    EXPECT_EQ(all(stock), QStringList({"0.0000|null"}));
}

TEST_F(Installed, TransportDocumentTotalsFollowItsComponents)
{
    registers();
    run({"insert into naturezasfiscais (naf_cfop, naf_descricao) values (5353, 'TRANSPORTE')",
         "insert into produtos (pro_codigo, pro_descricao) values ('FRETE', 'FRETE')",
         "insert into dacte (dac_numero, sit_codigo, loj_codigo, usu_codigo) values (1, 1, 1, 5)",
         "insert into dactecomponentes (dac_numero, cpt_numero, pro_codigo, cpt_qtde, cpt_total) values (1, 1, 'FRETE', 1, 100)",
         "insert into dactecomponentes (dac_numero, cpt_numero, pro_codigo, cpt_qtde, cpt_total) values (1, 2, 'FRETE', 1, 50)"});
    const QString totals = "select dac_totalservicos, dac_totalareceber from dacte where dac_numero = 1";
    EXPECT_EQ(all(totals), QStringList({"150.0000|150.0000"}));

    run({"update dactecomponentes set cpt_total = 80 where cpt_numero = 2"});
    EXPECT_EQ(all(totals), QStringList({"180.0000|180.0000"}));

    run({"update dactecomponentes set cpt_qtde = 2 where cpt_numero = 2"});
    EXPECT_EQ(all(totals), QStringList({"180.0000|180.0000"}));

    run({"delete from dactecomponentes where cpt_numero = 1"});
    EXPECT_EQ(all(totals), QStringList({"80.0000|80.0000"}));
}

TEST_F(Installed, NewInputGetsAStockRowInEveryUnit)
{
    registers();
    run({"insert into insumos (ins_codigo, ins_descricao) values (1, 'ANTES')"});
    for (int unit = 1; unit <= 3; ++unit)
        run({QStringLiteral("insert into lojasunidades (lun_codigo, lun_nome, lun_uf, loj_codigo) values (%1, 'U', 'CE', 1)")
                 .arg(unit)});
    run({"insert into insumos (ins_codigo, ins_descricao) values (2, 'DEPOIS')"});

    EXPECT_EQ(one("select count(*) from estoque_unidades where ins_codigo = 1"), "0");
    EXPECT_EQ(all("select lun_codigo, est_atual from estoque_unidades where ins_codigo = 2 order by lun_codigo"),
              QStringList({"1|0.0000", "2|0.0000", "3|0.0000"}));
}

TEST_F(Installed, UnitStockFollowsTheItemsOfItsMovements)
{
    registers();
    run({"insert into lojasunidades (lun_codigo, lun_nome, lun_uf, loj_codigo) values (1, 'COZINHA', 'CE', 1)",
         "insert into insumos (ins_codigo, ins_descricao) values (7, 'FARINHA')",
         "update estoque_unidades set est_atual = 20 where lun_codigo = 1 and ins_codigo = 7",
         "insert into controle_estoque_unidades (ceu_numero, lun_codigo, ceu_tipomov, sit_codigo, usu_codigo, ceu_data) "
         "values (1, 1, 'S', 1, 5, '2024-05-10')",
         "insert into controle_estoque_unidades (ceu_numero, lun_codigo, ceu_tipomov, sit_codigo, usu_codigo, ceu_data) "
         "values (2, 1, 'E', 1, 5, '2024-05-10')"});
    const QString stock = "select est_atual from estoque_unidades where lun_codigo = 1 and ins_codigo = 7";
    const QString exitTotals = "select ceu_total, ceu_quantidade from controle_estoque_unidades where ceu_numero = 1";

    run({"insert into controle_estoque_unidadesitens (ceu_numero, icu_numero, ins_codigo, icu_qtde, icu_total) "
         "values (1, 1, 7, 5, 50)"});
    EXPECT_EQ(one(stock), "15.0000");
    EXPECT_EQ(all(exitTotals), QStringList({"50.00|5.00"}));

    // A changed item moves the stock and the totals by the difference.
    run({"update controle_estoque_unidadesitens set icu_qtde = 8, icu_total = 80 where ceu_numero = 1"});
    EXPECT_EQ(one(stock), "12.0000");
    EXPECT_EQ(all(exitTotals), QStringList({"80.00|8.00"}));

    run({"delete from controle_estoque_unidadesitens where ceu_numero = 1"});
    EXPECT_EQ(one(stock), "20.0000");
    EXPECT_EQ(all(exitTotals), QStringList({"0.00|0.00"}));

    run({"insert into controle_estoque_unidadesitens (ceu_numero, icu_numero, ins_codigo, icu_qtde, icu_total) "
         "values (2, 1, 7, 4, 40)"});
    EXPECT_EQ(one(stock), "24.0000");
}

TEST_F(Installed, WarehouseEntryBecomesAnExitWithItsItems)
{
    run({"insert into entradas_almox (eal_numero, dep_codigo, sit_codigo, loj_codigo, usu_codigo, eal_data, eal_hora, eal_obs) "
         "values (4, 2, 1, 1, 3, '2024-05-10', '08:30:00', 'DEVOLUÇÃO')",
         "insert into itenseal (eal_numero, iea_numero, ins_codigo, iea_qtde, iea_preco, iea_total) values (4, 1, 7, 2, 5, 10)",
         "insert into itenseal (eal_numero, iea_numero, ins_codigo, iea_qtde, iea_preco, iea_total) values (4, 2, 8, 1, 3.5, 3.5)",
         "insert into itenseal (eal_numero, iea_numero, ins_codigo, iea_qtde, iea_preco, iea_total) values (4, 3, 9, 3, 1, 3)",
         "execute procedure g_saida_da_entrada_almox(4, 9)"});

    const QString exit = one("select sal_numero from entradas_almox where eal_numero = 4");
    EXPECT_EQ(all("select sal_numero, dep_codigo, sit_codigo, loj_codigo, usu_codigo, sal_data, sal_hora, sal_obs, eal_numero "
                  "from saidas_almox"),
              QStringList({exit + "|2|1|1|9|2024-05-10|08:30:00.000|DEVOLUÇÃO|4"}));
    EXPECT_EQ(all("select sal_numero, isa_numero, ins_codigo, isa_qtde, isa_preco, isa_total from itenssal order by isa_numero"),
              QStringList({exit + "|1|7|2.0000|5.0000|10.00", exit + "|2|8|1.0000|3.5000|3.50",
                           exit + "|3|9|3.0000|1.0000|3.00"}));

    run({"execute procedure g_saida_da_entrada_almox(99, 9)"});
    EXPECT_EQ(one("select count(*) from saidas_almox"), "1");
}

TEST_F(Installed, PurchaseInstalmentsWriteTheirPayables)
{
    registers();
    run({"insert into compras (com_numero, loj_codigo, cre_codigo, com_numeronf) values (1, 1, 1, '1234')"});
    const QString payables = "select pag_documento, pag_valor, pag_total, pag_situacao, pag_historico, pag_tipodoc, "
                             "pag_pendencia, pag_porconta, pag_provisaocontabil, usu_codigo from contaspagar order by pag_numero";
    const QString fiscal = "select pgf_documento, pgf_doc, pgf_valor, pgf_situacao, pgf_historico from contaspagarfiscal";

    run({"insert into contaspag_fin (fin_numero, com_numero, fin_documento, fin_valor, fin_datavenc, fin_fisco, usu_codigo) "
         "values (1, 1, 'D1', 100, '2024-06-10', 'S', 5)"});
    EXPECT_EQ(all(payables), QStringList({"D1|100.00|100.00|A|ET:1NF:1234-FORNECEDOR ALFA LTDA DISTRIBUI|F|N|0.00|S|5"}));
    EXPECT_EQ(all(fiscal), QStringList({"F1|D1|100.00|A|ET:1NF:1234-FORNECEDOR ALFA LTDA DISTRIBUI"}));

    // A second instalment with the same document replaces the older payable.
    run({"insert into contaspag_fin (fin_numero, com_numero, fin_documento, fin_valor, fin_fisco, usu_codigo) "
         "values (2, 1, 'D1', 50, 'N', 5)"});
    EXPECT_EQ(one("select count(*) || ':' || max(pag_valor) from contaspagar where pag_documento = 'D1'"), "1:50.00");

    // An open payable follows its instalment; the fiscal payable is written again.
    const QString number = one("select pag_numero from contaspagar where pag_documento = 'D1'");
    run({"update contaspag_fin set fin_valor = 80 where fin_numero = 1"});
    EXPECT_EQ(one("select pag_numero || ':' || pag_valor from contaspagar where pag_documento = 'D1'"), number + ":80.00");
    EXPECT_EQ(all(fiscal), QStringList({"F1|D1|80.00|A|REF ENT NUM:1"}));

    // Deleting the instalment while its payable is open takes both payables away.
    run({"delete from contaspag_fin where fin_numero = 1"});
    EXPECT_EQ(one("select count(*) from contaspagar where pag_documento = 'D1'"), "0");
    EXPECT_EQ(one("select count(*) from contaspagarfiscal"), "0");

    // A settled payable stays when its instalment goes, whatever else is open.
    run({"insert into contaspag_fin (fin_numero, com_numero, fin_documento, fin_valor, usu_codigo) values (3, 1, 'D3', 30, 5)",
         "insert into contaspag_fin (fin_numero, com_numero, fin_documento, fin_valor, usu_codigo) values (4, 1, 'D4', 40, 5)",
         "update contaspagar set pag_situacao = 'L', pag_valortesouraria = 30 where pag_documento = 'D3'",
         "delete from contaspag_fin where fin_numero = 3"});
    EXPECT_EQ(one("select pag_situacao from contaspagar where pag_documento = 'D3'"), "L");

    // A changed document number takes the payable along.
    run({"update contaspag_fin set fin_documento = 'D5' where fin_numero = 4"});
    EXPECT_EQ(all("select pag_documento, pag_valor from contaspagar where pag_documento in ('D4', 'D5')"),
              QStringList({"D5|40.00"}));
}

TEST_F(Installed, FiscalEntryInstalmentsWriteTheirPayables)
{
    registers();
    run({"insert into entradas_apoio (eta_numero, loj_codigo, cre_codigo, eta_numeronf) values (1, 1, 1, '77')",
         "insert into contaspag_eta (fin_numero, eta_numero, fin_documento, fin_valor, fin_fisco, usu_codigo) "
         "values (1, 1, 'E1', 100, 'S', 5)",
         "insert into contaspag_eta (fin_numero, eta_numero, fin_documento, fin_valor, fin_fisco, usu_codigo) "
         "values (2, 1, 'E2', 60, 'N', 5)"});
    EXPECT_EQ(all("select pag_documento, pag_tipodoc, pag_historico from contaspagar order by pag_documento"),
              QStringList({"E1|F|ET:1 NF:77-FORNECEDOR ALFA LTDA DISTRIBUI", "E2|A|ET:1 NF:77-FORNECEDOR ALFA LTDA DISTRIBUI"}));

    // A change writes the payable anew, under a new number.
    const QString before = one("select pag_numero from contaspagar where pag_documento = 'E2'");
    run({"update contaspag_eta set fin_valor = 65 where fin_numero = 2"});
    EXPECT_EQ(one("select count(*) from contaspagar where pag_documento = 'E2' and pag_valor = 65"), "1");
    EXPECT_NE(one("select pag_numero from contaspagar where pag_documento = 'E2'"), before);

    // A new document number leaves no payable behind under the old one.
    run({"update contaspag_eta set fin_documento = 'E3' where fin_numero = 2"});
    EXPECT_EQ(all("select pag_documento, pag_valor from contaspagar where pag_documento in ('E2', 'E3')"),
              QStringList({"E3|65.00"}));

    run({"delete from contaspag_eta where fin_numero = 1"});
    EXPECT_EQ(one("select count(*) from contaspagar where pag_documento = 'E1'"), "0");
}

TEST_F(Installed, PayableWriterUsesTheStoreParameters)
{
    registers();
    run({"insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 242, 'S')",
         "insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 275, 'S')"});
    const QString call = "execute procedure inc_alt_exc_pag(%1, 3, 1, 2, %2, '%3', %4, 'A', 'HIST', '2024-06-10', %4, "
                         "null, 5, 'F', 'N', '%5', '2024-05-01')";
    const QString row = "select ban_conta, pcc_codigocdp, pcc_codigodvp, pag_provisaocontabil, pag_valor, pag_datacompetencia "
                        "from contaspagar where pag_documento = '%1'";

    run({call.arg("1", "'N'", "X1", "10", "I"), call.arg("1", "'001'", "X2", "10", "I"),
         call.arg("2", "'N'", "X3", "10", "I")});
    EXPECT_EQ(all(row.arg("X1")), QStringList({"null|2.1.1|null|N|10.00|2024-05-01"}));
    EXPECT_EQ(all(row.arg("X2")), QStringList({"001|null|2.1.1|N|10.00|2024-05-01"}));
    EXPECT_EQ(all(row.arg("X3")), QStringList({"null|null|null|S|10.00|2024-05-01"}));  // a store without the parameters

    run({call.arg("1", "'001'", "X2", "20", "A")});
    EXPECT_EQ(all(row.arg("X2")), QStringList({"001|null|2.1.1|N|20.00|2024-05-01"}));

    run({call.arg("1", "'001'", "X2", "20", "Z")});
    EXPECT_EQ(one("select count(*) from contaspagar where pag_documento = 'X2'"), "1");
    run({call.arg("1", "'001'", "X2", "20", "S")});
    EXPECT_EQ(one("select count(*) from contaspagar where pag_documento = 'X2'"), "0");
}

TEST_F(Installed, PayableSettledInPartLeavesTheRestOpen)
{
    struct Case { const char* behaviour; const char* settle; const char* rest; };
    const Case cases[] = {
        {"60 of 100 from the treasury", "pag_valortesouraria = 60", "40.00"},
        {"the full amount, treasury and bank", "pag_valortesouraria = 50, pag_valorbanco = 50", "none"},
        {"60 from the bank with no treasury value", "pag_valorbanco = 60", "40.00"},
        {"90 with a discount of 10", "pag_valortesouraria = 90, pag_vrdescacresc = 10", "none"},
        {"100 with a surcharge of 5", "pag_valortesouraria = 100, pag_valoracrescimo = 5", "5.00"},
    };
    int number = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ++number;
        run({QStringLiteral("insert into contaspagar (pag_numero, cre_codigo, pag_documento, pag_valor, pag_total, "
                            "pag_situacao, pag_historico, usu_codigo) values (%1, 1, 'DOC%1', 100, 0, 'A', 'ALUGUEL', 5)")
                 .arg(number),
             QStringLiteral("update contaspagar set pag_situacao = 'L', %1 where pag_numero = %2").arg(c.settle).arg(number)});
        EXPECT_EQ(one(QStringLiteral("select pag_valor || '|' || pag_total || '|' || pag_situacao || '|' || pag_documento "
                                     "|| '|' || usu_codigo from contaspagar where pag_numero_ant = %1")
                          .arg(number)),
                  QString::fromUtf8(c.rest) == "none"
                      ? QString("none")
                      : QStringLiteral("%1|%1|A|DOC%2|5").arg(QString::fromUtf8(c.rest)).arg(number));
    }
}

TEST_F(Installed, DeletedPayableIsLoggedAndReopensTheOneItWasSplitFrom)
{
    run({"insert into contaspagar (pag_numero, pag_documento, pag_valor, pag_total, pag_situacao, pag_historico, usu_codigo) "
         "values (1000, 'NF-000012345/01', 100, 0, 'A', 'ALUGUEL', 5)",
         "update contaspagar set pag_situacao = 'L', pag_valortesouraria = 60, pag_datapag = '2024-05-10', "
         "ban_conta = '001', pag_total = 60 where pag_numero = 1000"});
    const QString rest = one("select pag_numero from contaspagar where pag_numero_ant = 1000");

    run({QStringLiteral("delete from contaspagar where pag_numero = %1").arg(rest)});

    EXPECT_EQ(all("select usu_codigo, usu_codigl, log_noregistro, log_descricao, log_qtde, log_valor, log_doc, log_operacao, "
                  "log_menu from logs"),
              QStringList({QStringLiteral("5|5|%1|PAG-NF-000012345/01-ALUGUEL|1.00|40.00|NF-0000123|3|CP").arg(rest)}));
    EXPECT_EQ(all("select pag_situacao, pag_valortesouraria, pag_valorbanco, pag_vrdescacresc, pag_valoracrescimo, "
                  "pag_datapag, ban_conta, pag_total from contaspagar where pag_numero = 1000"),
              QStringList({"A|0.00|0.00|0.00|0.00|null|null|100.00"}));
}

TEST_F(Installed, LogProcedureWritesOneRowWithItsModule)
{
    run({"execute procedure gerar_logs_v3(2, 7, 55, 'VENDA CANCELADA', 3, 12.5, '123', 1, 'VD')"});
    EXPECT_EQ(all("select usu_codigo, usu_codigl, log_noregistro, log_descricao, log_qtde, log_valor, log_doc, log_operacao, "
                  "log_menu, log_data = current_date from logs"),
              QStringList({"2|7|55|VENDA CANCELADA|3.00|12.50|123|1|VD|true"}));
}

TEST_F(Installed, YearMonthProcedureRefusesAnInvalidMonth)
{
    EXPECT_NO_THROW(run({"execute procedure atual_val(202405)"}));
    struct Case { const char* behaviour; const char* anomes; };
    const Case cases[] = {{"month 13", "202413"}, {"month 0", "202400"}, {"no year", "12"}, {"null", "null"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        try {
            run({QStringLiteral("execute procedure atual_val(%1)").arg(c.anomes)});
            ADD_FAILURE() << "accepted";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains("ANO/MÊS inválido")) << e.message().toStdString();
        }
    }
}
