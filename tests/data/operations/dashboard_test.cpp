// Operation 131: the dashboard rows, by section, in the variant the login store calls for.
#include "operationstesting.h"

namespace {

class Dashboard : public OperationsTest {
public:
    Dashboard()
    {
        env.painel.DataServidor = QDate::currentDate();
        env.painel.loj_perfil103 = QStringLiteral("S");
        run({QStringLiteral("insert into situacao (sit_codigo, sit_descricao) values (1, 'PENDENTE')"),
             QStringLiteral("insert into situacao (sit_codigo, sit_descricao) values (2, 'BAIXADO')"),
             QStringLiteral("insert into situacao (sit_codigo, sit_descricao) values (3, 'CANCELADO')"),
             QStringLiteral("insert into funcionarios (fun_codigo, fun_apelido) values (3, 'ANA')"),
             QStringLiteral("insert into produtos (pro_codigo, pro_descricao, pro_codigocontabil, pro_unidinversao, pro_pesokg) "
                            "values ('P1', 'CAIXA DE PREGOS', 11, 10, 0.5)"),
             QStringLiteral("insert into produtos (pro_codigo, pro_descricao, pro_codigocontabil) values ('P2', 'MARTELO', 12)"),
             // settled today at 14h by ANA: 5 P1 sold, 1 P1 returned, 2 P2 sold
             QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, fun_codigo, ven_tipo, ven_data, ven_databaixa, "
                            "ven_horabaixa, ven_quant) values (1, 1, 1, 3, 'I', current_date, current_date, '14:10:00', 7)"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (1, 1, 1, 'P1', 'V', 5)"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (1, 2, 1, 'P1', 'D', 1)"),
             QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) values (1, 3, 1, 'P2', 'V', 2)"),
             QStringLiteral("update vendas set sit_codigo = 2, ven_quant = 7 where ven_numero = 1"),
             // a pending document of store 2
             QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_data) values (2, 2, 1, current_date)")});
    }

    QStringList painel(int loja)
    {
        TGerarProcedimentosBD p = operacao(131, false);
        p.IdLoja1 = loja;
        p.IdUsuario = 7;
        if (!runI(p))
            return {QStringLiteral("falhou: ") + env.MensagemErroBD};
        QStringList out;
        for (const QVariantMap& r : env.table(QStringLiteral("cdsMpri")).rows())
            out << QStringList{r[QStringLiteral("OPERACAO")].toString(), r[QStringLiteral("CODIGO")].toString(),
                               r[QStringLiteral("DESCRICAO")].toString(), r[QStringLiteral("QTDDISPONIVEL")].toString(),
                               r[QStringLiteral("QTDVENDIDA")].toString()}
                       .join(QLatin1Char('|'));
        return out;
    }
};

}  // namespace

TEST_F(Dashboard, SalesVariantGivesEverySectionForAllStoresOrOne)
{
    const QStringList todas = painel(0);
    EXPECT_EQ(todas.mid(0, 5), QStringList({QStringLiteral("1|11|CAIXA DE PREGOS|0|5"), QStringLiteral("1|12|MARTELO|0|2"),
                                            QStringLiteral("2|14|14 Hrs|0|1"), QStringLiteral("3|1|PENDENTE|0|1"),
                                            QStringLiteral("3|2|BAIXADO|0|1")}));
    EXPECT_TRUE(todas.contains(QStringLiteral("4|3|ANA|0|1")));
    EXPECT_TRUE(todas.contains(QStringLiteral("7|2|BAIXADO|7|1")));
    EXPECT_TRUE(todas.contains(QStringLiteral("9|2|BAIXADO|7|1")));
    EXPECT_FALSE(todas.join(QLatin1Char(';')).contains(QStringLiteral("8|"))) << "no settled sale last month";
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "operation 131 is silent";

    const QStringList loja2 = painel(2);
    EXPECT_EQ(loja2, QStringList{QStringLiteral("3|1|PENDENTE|0|1")}) << "called twice, only the second call's rows stay";
}

TEST_F(Dashboard, SalesGoalCountsConvertedQuantitiesNetOfReturns)
{
    env.painel.MetaVendaUnidades = Currency(12);
    const QStringList rows = painel(0);
    // P1: (5 - 1) x 10 x 0.5 = 20; P2: 2
    EXPECT_EQ(rows.mid(0, 2), QStringList({QStringLiteral("1|11|CAIXA DE PREGOS|0|20"), QStringLiteral("1|12|MARTELO|0|2")}));
    EXPECT_TRUE(rows.contains(QStringLiteral("9|2|BAIXADO|22|3")));
}

TEST_F(Dashboard, TheLoginStoreChoosesTheVariantOrNone)
{
    struct Case { const char* behaviour; QString cnpj; std::optional<Currency> p324; QString p103; bool built; };
    const Case cases[] = {
        {"the vendor's own company", "11222333000181", Currency(2), "", true},
        {"service orders", "", Currency(2), "", true},
        {"fiscal exits", "", std::nullopt, "N", true},
        {"no setting that names a dashboard", "", Currency(1), "X", false},
    };
    env.painel.cnpjFornecedor = QStringLiteral("11222333000181");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        env.painel.cnpjLojaLogada = c.cnpj;
        env.painel.perfil324 = c.p324;
        env.painel.loj_perfil103 = c.p103;
        const QStringList rows = painel(0);
        if (c.built) {
            EXPECT_FALSE(rows.value(0).startsWith(QStringLiteral("falhou"))) << rows.value(0).toStdString();
        }
        else
            EXPECT_EQ(rows, QStringList{QStringLiteral("falhou: Operação 131 sem comando definido.")});
    }
}
