// Production follow-up into production and warehouse documents (133, 134, 136, 137).
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

// Follow-up 57: P1 (two inputs) planned 10, produced 8, lost unset; P2 (one input) planned 4,
// produced 3, lost 1; P3 without a bill of materials.
class ProductionTest : public OperationsTest {
public:
    ProductionTest()
    {
        run({QStringLiteral("insert into insumos (ins_codigo, ins_prccompra) values (1, 2)"),
             QStringLiteral("insert into insumos (ins_codigo, ins_prccompra) values (2, 0.5)"),
             QStringLiteral("insert into prod_composicoes (pro_codigo, ins_codigo, prc_quant) values ('P1', 1, 3)"),
             QStringLiteral("insert into prod_composicoes (pro_codigo, ins_codigo, prc_quant) values ('P1', 2, 0.25)"),
             QStringLiteral("insert into prod_composicoes (pro_codigo, ins_codigo, prc_quant) values ('P2', 1, 2)"),
             QStringLiteral("insert into prod_composicoes (pro_codigo, ins_codigo, prc_quant) values ('P2', 9, 2)"),
             QStringLiteral("insert into acomp_producao (app_numero) values (57)"),
             QStringLiteral("insert into itensapp (app_numero, iap_numero, pro_codigo, iap_qtdeprevista, iap_qtdeproduzida) values (57, 1, 'P1', 10, 8)"),
             QStringLiteral("insert into itensapp (app_numero, iap_numero, pro_codigo, iap_qtdeprevista, iap_qtdeproduzida, iap_qtdeperdida) "
                            "values (57, 2, 'P2', 4, 3, 1)"),
             QStringLiteral("insert into itensapp (app_numero, iap_numero, pro_codigo, iap_qtdeprevista) values (57, 3, 'P3', 5)")});
    }

    bool gerar(int code, const char* tipo, const char* produto = "", const char* status = "2")
    {
        TGerarProcedimentosBD p = operacao(code, true);
        p.IdNumero = 57;
        p.IdLoja1 = 2;
        p.IdUsuario = 7;
        p.IdDepartamento = 4;
        p.Tipo = QString::fromLatin1(tipo);
        p.IdProduto = QString::fromLatin1(produto);
        p.Status = QString::fromLatin1(status);
        return runI(p);
    }
    QString flags(const char* column) { return one(QStringLiteral("select list(%1, '') from (select %1 from itensapp order by iap_numero)").arg(QLatin1String(column))); }
};

}  // namespace

TEST_F(ProductionTest, Op133TakesOneProductThenTheRestIntoProductionExits)
{
    ASSERT_TRUE(gerar(133, "I", "P2")) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select spd_numero, sit_codigo, loj_codigo, usu_codigo, spd_obs, spd_total, spd_tipomov, "
                                 "iif(spd_data = current_date, 'hoje', '-') from saidas_producao")),
              QStringList{QStringLiteral("1|1|2|7|GERADO DO ACP: NO: 57|0.00|1|hoje")});
    EXPECT_EQ(all(QStringLiteral("select ins_codigo, pro_codigo, isp_qtde, isp_preco, isp_total, isp_qtdepro from itensspd order by isp_numero")),
              QStringList{QStringLiteral("1|P2|8.0000|2.000000|16.00|4.0000")});
    EXPECT_EQ(flags("iap_gerado"), QStringLiteral("NSN"));

    ASSERT_TRUE(gerar(133, "T")) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ins_codigo, pro_codigo, isp_qtde, isp_total from itensspd where spd_numero = 2 order by ins_codigo")),
              QStringList({QStringLiteral("1|P1|30.0000|60.00"), QStringLiteral("2|P1|2.5000|1.25")}));
    EXPECT_EQ(flags("iap_gerado"), QStringLiteral("SSS"));

    // Everything taken: a header without items, and the follow-up points at it.
    ASSERT_TRUE(gerar(133, "T"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from itensspd where spd_numero = 3")), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select spd_numero from acomp_producao")), QStringLiteral("3"));
}

TEST_F(ProductionTest, Op134CountsProducedPlusLostInModeOne)
{
    ASSERT_TRUE(gerar(134, "I", "P2", "1")) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(gerar(134, "I", "P1", "1"));
    EXPECT_EQ(all(QStringLiteral("select epd_numero, ins_codigo, iep_qtde, iep_preco, iep_total from itensepd order by iep_numero")),
              QStringList({QStringLiteral("1|1|8.0000|2.000000|16.00"), QStringLiteral("2|1|24.0000|2.000000|48.00"),
                           QStringLiteral("2|2|2.0000|0.500000|1.00")}))
        << "a missing lost quantity counts as 0";
    EXPECT_EQ(all(QStringLiteral("select epd_numero, sit_codigo, epd_obs from entradas_producao order by 1")),
              QStringList({QStringLiteral("1|1|GERADO DO ACP: NO: 57"), QStringLiteral("2|1|GERADO DO ACP: NO: 57")}));
    EXPECT_EQ(one(QStringLiteral("select epd_numero from acomp_producao")), QStringLiteral("2"));
    EXPECT_EQ(flags("iap_geradoentrada"), QStringLiteral("SSN"));
    EXPECT_EQ(flags("iap_gerado"), QStringLiteral("NNN"));
}

TEST_F(ProductionTest, Ops136And137WriteWarehouseDocumentsAtPlannedQuantities)
{
    ASSERT_TRUE(gerar(136, "")) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(gerar(137, "")) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select eal_numero, sit_codigo, loj_codigo, cre_codigo, usu_codigo, eal_obs from entradas_almox")),
              QStringList{QStringLiteral("1|2|2|1|7|ACOMP. PRODUCAO NÚMERO: 57")});
    EXPECT_EQ(all(QStringLiteral("select sal_numero, sit_codigo, dep_codigo, sal_obs from saidas_almox")),
              QStringList{QStringLiteral("1|2|4|ACOMP. PRODUCAO NÚMERO: 57")});
    const QStringList itens = {QStringLiteral("1|30.0000|2.0000|60.00"), QStringLiteral("1|8.0000|2.0000|16.00"),
                               QStringLiteral("2|2.5000|0.5000|1.25")};
    EXPECT_EQ(all(QStringLiteral("select ins_codigo, iea_qtde, iea_preco, iea_total from itenseal order by ins_codigo, iea_qtde desc")), itens);
    EXPECT_EQ(all(QStringLiteral("select ins_codigo, isa_qtde, isa_preco, isa_total from itenssal order by ins_codigo, isa_qtde desc")), itens);
    EXPECT_EQ(one(QStringLiteral("select eal_numero || '|' || sal_numero from acomp_producao")), QStringLiteral("1|1"));
}

TEST_F(ProductionTest, AFailedDocumentLeavesTheFollowUpAsItWas)
{
    run({QStringLiteral("update acomp_producao set spd_numero = 5"),
         QStringLiteral("alter table itensspd add constraint ck_sem_p1 check (pro_codigo <> 'P1')")});
    EXPECT_FALSE(gerar(133, "T"));
    EXPECT_EQ(one(QStringLiteral("select spd_numero from acomp_producao")), QStringLiteral("5"));
    EXPECT_EQ(flags("iap_gerado"), QStringLiteral("NNN"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from saidas_producao")), QStringLiteral("0"));
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().first().startsWith(QStringLiteral("Transação não efetivada no banco de dados. ")));
}
