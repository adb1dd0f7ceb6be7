// Driver change, delivery returns, item removal, call closing and production follow-up (106, 107,
// 109, 112, 118).
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

class SalesDeliveryTest : public OperationsTest {
public:
    SalesDeliveryTest()
    {
        run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, loj_codigo, cli_codigo, fun_codigo, ven_data, ven_obs, "
                            "ven_dtprevisaoent) values (10, 1, 1, 1, 3, '2026-02-01', 'PORTA BRANCA', '2026-02-20')"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_total, ivd_liquido) "
                            "values (10, 1, 'P1', 1, 'V', 2, 20, 20)"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_total, ivd_liquido) "
                            "values (10, 2, 'P2', 1, 'V', 1, 15, 15)"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_total, ivd_liquido) "
                            "values (10, 3, 'P1', 1, 'V', 3, 30, 30)"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo, ivd_operacao, ivd_qtde, ivd_total, ivd_liquido) "
                            "values (10, 4, 'P1', 1, 'D', 1, 10, 10)")});
    }

    bool op(int code, int numero, int numero2 = 0)
    {
        TGerarProcedimentosBD p = operacao(code, true);
        p.IdNumero = numero;
        p.IdNumero2 = numero2;
        p.IdPrestador = 6;
        p.Situacao = QStringLiteral("F");
        return runI(p);
    }
};

}  // namespace

TEST_F(SalesDeliveryTest, Op112DeletesOneItemAndTheTriggerTakesItOffTheTotals)
{
    ASSERT_EQ(one(QStringLiteral("select ven_totalbruto || '|' || ven_totalliquido from vendas")), QStringLiteral("55.00|55.00"));
    ASSERT_TRUE(op(112, 10, 2)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ivd_numero from itensven order by 1")),
              QStringList({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(one(QStringLiteral("select ven_totalbruto || '|' || ven_totalliquido from vendas")), QStringLiteral("40.00|40.00"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    run({QStringLiteral("update vendas set sit_codigo = 2")});
    EXPECT_FALSE(op(112, 10, 1)) << "a settled sale keeps its items";
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("DAV BAIXADO OU CANCELADO"))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from itensven")), QStringLiteral("3"));
}

TEST_F(SalesDeliveryTest, Op118OpensTheFollowUpWithNetQuantitiesPerProduct)
{
    env.usuarioLogado = [] { return 7; };
    run({QStringLiteral("alter sequence gen_numeroapp restart with 30")});
    env.CodigoRetorno() = 0;
    ASSERT_TRUE(op(118, 10)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(env.CodigoRetorno(), 31);
    EXPECT_EQ(one(QStringLiteral("select app_numero || '|' || sit_codigo || '|' || loj_codigo || '|' || usu_codigo || '|' || fun_codigo "
                                 "|| '|' || fun_codigv || '|' || app_obs || '|' || ven_numero || '|' || ven_data || '|' || "
                                 "app_dataentrega || '|' || cli_codigo from acomp_producao")),
              QStringLiteral("31|1|1|7|3|3|PORTA BRANCA|10|2026-02-01|2026-02-20|1"));
    EXPECT_EQ(all(QStringLiteral("select pro_codigo, iap_qtdeprevista, usu_codigo from itensapp order by 1")),
              QStringList({QStringLiteral("P1|4.0000|7"), QStringLiteral("P2|1.0000|7")}))
        << "two sold items of P1 less the returned one";
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação realizada com sucesso")});

    dialogs.clear();
    env.CodigoRetorno() = 0;
    EXPECT_FALSE(op(118, 99));
    EXPECT_EQ(env.CodigoRetorno(), 0);
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("VENDA não cadastrada"))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from acomp_producao")), QStringLiteral("1"));
    EXPECT_EQ(one(QStringLiteral("select gen_id(gen_numeroapp, 0) from rdb$database")), QStringLiteral("31"));
}

TEST_F(SalesDeliveryTest, Op106And109MoveAndMarkDeliveries)
{
    run({QStringLiteral("insert into vendas (ven_numero, sit_codigo, ven_loteentrega) values (20, 2, 5)"),
         QStringLiteral("insert into vendas (ven_numero, sit_codigo, ven_loteentrega) values (21, 2, 5)"),
         QStringLiteral("insert into vendas (ven_numero, sit_codigo, ven_loteentrega) values (22, 2, null)"),
         QStringLiteral("insert into entregas (ent_numero, ven_numero, sit_codigo, tbs_codigo, pre_codigo) values (1, 20, 1, 1, 4)"),
         QStringLiteral("insert into entregas (ent_numero, ven_numero, sit_codigo, tbs_codigo, pre_codigo) values (2, 20, 2, 3, 4)"),
         QStringLiteral("insert into entregas (ent_numero, ven_numero, sit_codigo, tbs_codigo, pre_codigo) values (3, 21, 2, 3, 4)")});
    ASSERT_TRUE(op(106, 20, 8)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select ent_numero, pre_codigo from entregas order by 1")),
              QStringList({QStringLiteral("1|6"), QStringLiteral("2|6"), QStringLiteral("3|4")}));
    EXPECT_EQ(one(QStringLiteral("select ven_loteentrega from vendas where ven_numero = 20")), QStringLiteral("8"));

    struct Case { const char* behaviour; int cancelada; const char* marca; };
    const Case cases[] = {
        {"in a lot with a pending delivery", 20, "C"},
        {"in a lot with every delivery done", 21, "-"},
        {"without a lot", 22, "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ASSERT_TRUE(op(109, 10, c.cancelada)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(one(QStringLiteral("select coalesce(ven_retornoentrega, '-') from vendas where ven_numero = %1").arg(c.cancelada)),
                  QString::fromLatin1(c.marca));
    }
    EXPECT_EQ(all(QStringLiteral("select ent_numero, sit_codigo, tbs_codigo from entregas order by 1")),
              QStringList({QStringLiteral("1|3|6"), QStringLiteral("2|2|3"), QStringLiteral("3|2|3")}));
    EXPECT_EQ(one(QStringLiteral("select ven_retornoentrega from vendas where ven_numero = 10")), QStringLiteral("T"));
}

TEST_F(SalesDeliveryTest, Op107ClosesACallWhateverItsStatus)
{
    run({QStringLiteral("insert into callcenter (cal_numero, cal_status, cal_databaixa) values (3, 'F', '2026-01-01')")});
    ASSERT_TRUE(op(107, 3)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select cal_status || '|' || iif(cal_databaixa = current_date, 'hoje', '-') || '|' || "
                                 "iif(cal_horabaixa is null, '-', 'hora') from callcenter")),
              QStringLiteral("F|hoje|hora"));
}
