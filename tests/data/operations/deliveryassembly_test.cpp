// Delivery and assembly lots (75 to 84, 92, 94 to 97, 99, 103, 104).
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

class DeliveryAssemblyTest : public OperationsTest {
public:
    DeliveryAssemblyTest()
    {
        run({QStringLiteral("insert into veiculos (vei_placa, mot_codigo) values ('ABC1234', 4)"),
             QStringLiteral("insert into veiculos (vei_placa, mot_codigo) values ('ZZZ9999', 4)"),
             QStringLiteral("insert into veiculos (vei_placa, mot_codigo) values ('XYZ5678', 6)"),
             QStringLiteral("alter sequence gen_numerolot restart with 40"),
             QStringLiteral("alter sequence gen_numeroent restart with 100"),
             QStringLiteral("alter sequence gen_numeromon restart with 200")});
    }

    void venda(int numero, int situacao, const char* carregou, const QString& lote = QStringLiteral("null"),
               const char* retorno = "V")
    {
        run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, loj_codigo, ven_carregou, ven_loteentrega, ven_retornoentrega) "
                            "values (%1, %2, 1, '%3', %4, '%5')")
                 .arg(numero).arg(situacao).arg(QLatin1String(carregou), lote, QLatin1String(retorno))});
    }
    void entrega(int numero, int venda, int situacao)
    {
        run({QStringLiteral("insert into entregas (ent_numero, ven_numero, sit_codigo, tbs_codigo, ent_imprimir) values (%1, %2, %3, 1, 'N')")
                 .arg(numero).arg(venda).arg(situacao)});
    }
    bool lista(int code, const QString& condicao)
    {
        TGerarProcedimentosBD p = operacao(code, true);
        p.Condicao = condicao;
        p.IdPrestador = 6;
        p.IdUsuario = 7;
        p.Data1 = QDate(2026, 3, 2);
        return runI(p);
    }
    bool lote(int code, int numero)
    {
        TGerarProcedimentosBD p = operacao(code, true);
        p.IdNumero = numero;
        p.IdPrestador = 6;
        p.IdUsuario = 7;
        return runI(p);
    }
    QStringList entregas() { return all(QStringLiteral("select ent_numero, ven_numero, sit_codigo, tbs_codigo, coalesce(pre_codigo, 0), "
                                                        "coalesce(vei_placa, '-'), coalesce(sep_codigo, 0) from entregas order by 1")); }
};

}  // namespace

TEST_F(DeliveryAssemblyTest, Op75LotsTheLoadedSalesAndOpensOneDeliveryEach)
{
    venda(1, 2, "S", QStringLiteral("null"), "R");
    venda(2, 2, "S", QStringLiteral("0"));
    venda(3, 2, "S");
    venda(4, 2, "S", QStringLiteral("9"));
    venda(5, 2, "N");
    entrega(10, 2, 2);
    entrega(11, 3, 1);
    TGerarProcedimentosBD p = operacao(75, true);
    p.IdPrestador = 4;
    p.IdSeparador = 8;
    p.Data1 = QDate(2026, 3, 1);
    p.IdUsuario = 7;
    env.CodigoRetorno() = 0;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(env.CodigoRetorno(), 41);
    EXPECT_EQ(all(QStringLiteral("select ven_numero, coalesce(ven_loteentrega, 0) from vendas order by 1")),
              QStringList({QStringLiteral("1|41"), QStringLiteral("2|41"), QStringLiteral("3|41"), QStringLiteral("4|9"), QStringLiteral("5|0")}));
    EXPECT_EQ(entregas(), QStringList({QStringLiteral("10|2|2|1|0|-|0"), QStringLiteral("11|3|1|1|0|-|0"),
                                       QStringLiteral("101|1|1|2|4|ABC1234|8"), QStringLiteral("102|2|1|1|4|ABC1234|0")}))
        << "a return delivery opens with status 2; a sale with a settled delivery gets a second, without picker";

    p.IdSeparador = 0;
    env.CodigoRetorno() = 0;
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(env.CodigoRetorno(), 0) << "no sale waiting returns no row";
    EXPECT_EQ(one(QStringLiteral("select gen_id(gen_numerolot, 0) from rdb$database")), QStringLiteral("42")) << "the lot number is spent";
}

TEST_F(DeliveryAssemblyTest, LotsMoveReleaseSettleAndGoBackThroughTheirOperations)
{
    venda(1, 2, "S", QStringLiteral("30"));
    venda(2, 2, "S", QStringLiteral("30"));
    venda(3, 1, "S", QStringLiteral("30"));
    venda(4, 2, "S", QStringLiteral("0"));
    entrega(10, 1, 1);
    entrega(11, 2, 2);
    entrega(12, 3, 1);
    entrega(13, 4, 1);

    ASSERT_TRUE(lote(97, 30));
    ASSERT_TRUE(lote(97, 0)) << "lot 0 is no lot";
    EXPECT_EQ(all(QStringLiteral("select ent_numero, coalesce(pre_codigo, 0) from entregas order by 1")),
              QStringList({QStringLiteral("10|6"), QStringLiteral("11|0"), QStringLiteral("12|6"), QStringLiteral("13|0")}));
    ASSERT_TRUE(lote(103, 30));
    EXPECT_EQ(all(QStringLiteral("select ent_numero, coalesce(vei_placa, '-') from entregas order by 1")),
              QStringList({QStringLiteral("10|XYZ5678"), QStringLiteral("11|XYZ5678"), QStringLiteral("12|XYZ5678"), QStringLiteral("13|-")}));

    ASSERT_TRUE(lista(92, QStringLiteral(" 30 ")));
    EXPECT_EQ(one(QStringLiteral("select count(*) from vendas where ven_emitirnfe = 'S' and ven_aguardafabrica = 'N'")), QStringLiteral("3"));
    EXPECT_EQ(all(QStringLiteral("select ent_numero, tbs_codigo from entregas order by 1")),
              QStringList({QStringLiteral("10|2"), QStringLiteral("11|1"), QStringLiteral("12|2"), QStringLiteral("13|1")}));

    ASSERT_TRUE(lote(94, 30));
    EXPECT_EQ(all(QStringLiteral("select ent_numero, sit_codigo, tbs_codigo, coalesce(usu_codigo, 0), "
                                 "iif(ent_databaixa = current_date, 'hoje', '-') from entregas order by 1")),
              QStringList({QStringLiteral("10|2|3|7|hoje"), QStringLiteral("11|2|1|0|-"), QStringLiteral("12|1|2|0|-"),
                           QStringLiteral("13|1|1|0|-")}))
        << "only the settled sales' open deliveries are settled";

    ASSERT_TRUE(lista(99, QStringLiteral("3,4")));
    EXPECT_EQ(all(QStringLiteral("select ven_numero, ven_loteentrega from vendas order by 1")),
              QStringList({QStringLiteral("1|30"), QStringLiteral("2|30"), QStringLiteral("3|41"), QStringLiteral("4|41")}));
    ASSERT_TRUE(lista(76, QStringLiteral("4")));
    EXPECT_EQ(one(QStringLiteral("select ven_loteentrega from vendas where ven_numero = 4")), QStringLiteral("42"));
    EXPECT_EQ(one(QStringLiteral("select tbs_codigo || '|' || pre_codigo || '|' || vei_placa || '|' || usu_codigo from entregas "
                                 "where ent_numero = 13")),
              QStringLiteral("3|6|XYZ5678|7"));

    ASSERT_TRUE(lote(77, 30));
    EXPECT_EQ(all(QStringLiteral("select ven_numero, coalesce(ven_loteentrega, 0) from vendas order by 1")),
              QStringList({QStringLiteral("1|0"), QStringLiteral("2|0"), QStringLiteral("3|41"), QStringLiteral("4|42")}));
    EXPECT_EQ(all(QStringLiteral("select ent_numero from entregas order by 1")), QStringList({QStringLiteral("12"), QStringLiteral("13")}));
}

TEST_F(DeliveryAssemblyTest, PrintFlagsMarkOnlySettledSalesNotYetPrinted)
{
    venda(1, 2, "S");
    venda(2, 1, "S");
    run({QStringLiteral("update vendas set ven_imp_romaneio = 'N', ven_imp_etiqentrega = 'N'"),
         QStringLiteral("update vendas set ven_datainicioentrega = '2026-01-05' where ven_numero = 1")});
    entrega(10, 1, 1);
    entrega(11, 2, 1);
    ASSERT_TRUE(lista(96, QStringLiteral("1,2")));
    ASSERT_TRUE(lista(95, QStringLiteral("1,2")));
    EXPECT_EQ(all(QStringLiteral("select ven_numero, ven_imp_romaneio, ven_imp_etiqentrega, "
                                 "iif(ven_datainicioentrega = current_date, 'hoje', iif(ven_datainicioentrega is null, '-', 'outra')) "
                                 "from vendas order by 1")),
              QStringList({QStringLiteral("1|S|S|hoje"), QStringLiteral("2|N|N|-")}))
        << "the manifest keeps a start date already set; the labels set it again";
    EXPECT_EQ(all(QStringLiteral("select ent_numero, ent_imprimir from entregas order by 1")),
              QStringList({QStringLiteral("10|S"), QStringLiteral("11|S")}));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(DeliveryAssemblyTest, AssembliesAreCreatedLottedAssignedSettledAndPrinted)
{
    venda(1, 1, "S");
    venda(2, 2, "S");
    venda(3, 2, "S");
    run({QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_montagem) "
                        "values (1, 1, 'P1', 1, 'V', 1, 'S')"),
         QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_montagem) "
                        "values (1, 2, 'P2', 1, 'V', 1, 'N')"),
         QStringLiteral("update vendas set sit_codigo = 2 where ven_numero = 1"),
         QStringLiteral("insert into montagens (mon_numero, ven_numero, sit_codigo, tbs_codigo) values (150, 3, 2, 103)")});
    ASSERT_TRUE(lista(78, QStringLiteral("1,2,3")));
    ASSERT_TRUE(lista(78, QStringLiteral("1")));
    EXPECT_EQ(all(QStringLiteral("select mon_numero, ven_numero, sit_codigo, tbs_codigo, coalesce(usu_codigo, 0) from montagens order by 1")),
              QStringList({QStringLiteral("150|3|2|103|0"), QStringLiteral("201|1|1|101|7"), QStringLiteral("202|2|1|101|7")}));
    EXPECT_EQ(all(QStringLiteral("select ivd_numero, coalesce(mon_numero, 0) from itensven order by 1")),
              QStringList({QStringLiteral("1|201"), QStringLiteral("2|0")}));

    ASSERT_TRUE(lista(79, QStringLiteral("1")));
    ASSERT_TRUE(lista(80, QStringLiteral("2")));
    EXPECT_EQ(all(QStringLiteral("select mon_numero, coalesce(mon_numlote, 0), tbs_codigo, coalesce(pre_codigo, 0), mon_datasaida "
                                 "from montagens where sit_codigo = 1 order by 1")),
              QStringList({QStringLiteral("201|41|102|6|2026-03-02"), QStringLiteral("202|0|102|6|2026-03-02")}));
    ASSERT_TRUE(lista(84, QStringLiteral("1,2")));
    EXPECT_EQ(one(QStringLiteral("select count(*) from montagens where mon_imprimir = 'S'")), QStringLiteral("2"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from vendas where ven_imp_montagem = 'S'")), QStringLiteral("2"));

    ASSERT_TRUE(lote(83, 41));
    EXPECT_EQ(one(QStringLiteral("select count(*) from montagens where mon_numlote is not null")), QStringLiteral("0"));
    run({QStringLiteral("update montagens set mon_numlote = 41 where mon_numero in (150, 201)")});
    ASSERT_TRUE(lote(82, 41));
    ASSERT_TRUE(lista(81, QStringLiteral("2")));
    EXPECT_EQ(all(QStringLiteral("select mon_numero, sit_codigo, tbs_codigo, iif(mon_databaixa = current_date, 'hoje', '-') "
                                 "from montagens order by 1")),
              QStringList({QStringLiteral("150|2|103|-"), QStringLiteral("201|2|102|hoje"), QStringLiteral("202|2|103|hoje")}))
        << "a lot settles its open assemblies only, keeping their status";
}

TEST_F(DeliveryAssemblyTest, Op104CountsThePeriodsSalesByDeliveryStage)
{
    // Settled on 10/03 (one postponed to 20/03), waiting for the factory or not, printed or in a lot.
    run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, ven_databaixa, ven_aguardafabrica) values (1, 1, '2026-03-10', 'S')"),
         QStringLiteral("insert into vendas (ven_numero, sit_codigo, ven_databaixa, ven_aguardafabrica, ven_imp_etiqentrega, ven_imp_romaneio) "
                        "values (2, 1, '2026-03-10', 'N', 'S', 'S')"),
         QStringLiteral("insert into vendas (ven_numero, sit_codigo, ven_databaixa, ven_aguardafabrica, ven_loteentrega) "
                        "values (3, 1, '2026-03-10', 'N', 5)"),
         QStringLiteral("insert into vendas (ven_numero, sit_codigo, ven_databaixa, ven_dataadiaentrega, ven_aguardafabrica) "
                        "values (4, 1, '2026-03-10', '2026-03-20', 'N')"),
         QStringLiteral("insert into vendas (ven_numero, sit_codigo, ven_databaixa, ven_aguardafabrica) values (5, 1, '2026-03-10', 'N')")});
    for (int v : {1, 2, 4, 5})
        run({QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_entregue) "
                            "values (%1, 1, 'P1', 1, 'V', 'N')").arg(v)});
    run({QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_entregue, ret_codigo) "
                        "values (3, 1, 'P1', 1, 'V', 'N', 3)"),
         QStringLiteral("update vendas set sit_codigo = 2 where ven_numero < 5")});
    TGerarProcedimentosBD p = operacao(104, true);
    p.Data1 = QDate(2026, 3, 1);
    p.Data2 = QDate(2026, 3, 15);
    p.IdLoja1 = 1;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    // To deliver, labels, manifest, in a lot, waiting for the factory: one each; the postponed sale
    // counts in its own period only.
    for (const Currency& v : env.ValorRetorno)
        EXPECT_EQ(v, Currency::fromUnits(1));
    p.Data1 = QDate(2026, 3, 16);
    p.Data2 = QDate(2026, 3, 31);
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(env.ValorRetorno[0], Currency::fromUnits(1));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(DeliveryAssemblyTest, AHostileListChangesNothing)
{
    venda(1, 2, "S", QStringLiteral("30"));
    entrega(10, 1, 1);
    run({QStringLiteral("insert into montagens (mon_numero, ven_numero, sit_codigo) values (150, 1, 1)")});
    const QStringList antes = all(QStringLiteral("select * from vendas")) + entregas()
                              + all(QStringLiteral("select * from montagens"));
    for (int code : {76, 78, 79, 80, 81, 84, 92, 95, 96, 99}) {
        for (const char* hostil : {"1) or (1=1", "1;delete from vendas", "1,a", "1.5", "99999999999"}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(code).arg(QLatin1String(hostil)).toStdString());
            dialogs.clear();
            EXPECT_FALSE(lista(code, QString::fromLatin1(hostil)));
            EXPECT_EQ(dialogs.messageTexts().size(), 1);
        }
    }
    EXPECT_EQ(all(QStringLiteral("select * from vendas")) + entregas() + all(QStringLiteral("select * from montagens")), antes);
    EXPECT_EQ(one(QStringLiteral("select gen_id(gen_numerolot, 0) from rdb$database")), QStringLiteral("40"));
    EXPECT_FALSE(lista(92, QStringLiteral("30,31"))) << "a release names one lot";
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Número de lote inválido: \"30,31\""));
}
