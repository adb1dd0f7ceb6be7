// Current-account and cheque statements for a period, and cheque lots (144, 145, 147, 151).
#include "moneytesting.h"
#include "operationstesting.h"

namespace {

struct Movimento {
    int numero;
    int loja;
    QDate data;
    const char* tipo;
    const char* valor;
};

// One statement line as the tests read it: number|sale|store|date|type|value.
QString linha(const QVariantMap& row)
{
    return QStringList({row.value(QStringLiteral("CCC_NUMERO")).toString(), row.value(QStringLiteral("VEN_NUMERO")).toString(),
                        row.value(QStringLiteral("LOJ_NOMEABR")).toString(), row.value(QStringLiteral("CCC_DATA")).toDate().toString(Qt::ISODate),
                        row.value(QStringLiteral("CCC_HISTORICO")).toString(), row.value(QStringLiteral("CCC_TIPO")).toString(),
                        row.value(QStringLiteral("CCC_VALOR")).value<Currency>().toString(2)})
        .join(QLatin1Char('|'));
}

// The balance rows the statement must show, computed here from the movements.
QString saldo(const char* numero, const QDate& data, const char* historico, Currency valor, const QString& loja = QString())
{
    return QStringLiteral("%1||%2|%3|%4|%5|%6")
        .arg(QLatin1String(numero), loja, data.toString(Qt::ISODate), QLatin1String(historico),
             valor < Currency() ? QStringLiteral("D") : QStringLiteral("C"), (valor < Currency() ? -valor : valor).toString(2));
}

}  // namespace

class StatementOpsTest : public OperationsTest {
public:
    const QDate inicio{2026, 3, 1};
    const QDate fim{2026, 3, 31};
    const QList<Movimento> movimentos = {
        {1, 1, QDate(2026, 2, 10), "C", "100.00"}, {2, 2, QDate(2026, 2, 28), "D", "150.00"},
        {3, 1, QDate(2026, 3, 1), "C", "80.00"},   {4, 2, QDate(2026, 3, 15), "D", "12.50"},
        {5, 1, QDate(2026, 3, 31), "C", "7.25"},   {6, 1, QDate(2026, 4, 1), "C", "999.00"},
    };
    Currency antes(int loja) const
    {
        Currency s;
        for (const Movimento& m : movimentos)
            if (m.data < inicio && (loja == 0 || m.loja == loja))
                s += QLatin1String(m.tipo) == QLatin1String("C") ? dinheiro(m.valor) : -dinheiro(m.valor);
        return s;
    }
    QStringList esperado(int loja, bool cheques)
    {
        Currency s = antes(loja);
        QStringList out{saldo("-1", inicio.addDays(-1), "SALDO ANTERIOR", s)};
        QString ultimaLoja;
        for (const Movimento& m : movimentos) {
            if (m.data < inicio || m.data > fim || (loja != 0 && m.loja != loja))
                continue;
            s += QLatin1String(m.tipo) == QLatin1String("C") ? dinheiro(m.valor) : -dinheiro(m.valor);
            ultimaLoja = m.loja == 1 ? QStringLiteral("MTZ") : QStringLiteral("FIL");
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                       .arg(m.numero)
                       .arg(m.numero * 10)
                       .arg(ultimaLoja, m.data.toString(Qt::ISODate),
                            cheques ? QStringLiteral("TITULAR") : QStringLiteral("MOV %1").arg(m.numero), QLatin1String(m.tipo),
                            dinheiro(m.valor).toString(2));
        }
        out << saldo("900000000", fim, "SALDO FINAL", s, ultimaLoja);
        return out;
    }
    QStringList lido(const char* dataset)
    {
        QStringList out;
        for (const QVariantMap& row : env.table(QLatin1String(dataset)).rows())
            out << linha(row);
        return out;
    }
};

TEST_F(StatementOpsTest, Op147ListsTheCustomersStatementWithItsBalances)
{
    run({QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'DINHEIRO')")});
    for (const Movimento& m : movimentos)
        run({QStringLiteral("insert into ccc (ccc_numero, cli_codigo, loj_codigo, fpg_codigo, ven_numero, ccc_data, ccc_historico, ccc_valor, "
                            "ccc_tipo, ccc_tipodoc) values (%1, 1, %2, 1, %3, '%4', 'MOV %1', %5, '%6', 'R')")
                 .arg(m.numero)
                 .arg(m.loja)
                 .arg(m.numero * 10)
                 .arg(m.data.toString(Qt::ISODate), QLatin1String(m.valor), QLatin1String(m.tipo))});
    // Another customer's entry and one without an existing payment form stay out of the period.
    run({QStringLiteral("insert into ccc (ccc_numero, cli_codigo, loj_codigo, fpg_codigo, ccc_data, ccc_valor, ccc_tipo) "
                        "values (7, 2, 1, 1, '2026-03-02', 500, 'C')"),
         QStringLiteral("insert into ccc (ccc_numero, cli_codigo, loj_codigo, fpg_codigo, ccc_data, ccc_valor, ccc_tipo) "
                        "values (8, 1, 1, 99, '2026-03-03', 40, 'C')")});

    TGerarProcedimentosBD p = operacao(147, false);
    p.IdCliente = 1;
    p.Data1 = inicio;
    p.Data2 = fim;
    for (int loja : {0, 1}) {
        p.IdLoja1 = loja;
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(lido("cdsPesqCccl"), esperado(loja, false)) << "store " << loja;
    }
    const QVariantMap abertura = env.table(QStringLiteral("cdsPesqCccl")).rows().first();
    EXPECT_TRUE(abertura.value(QStringLiteral("VEN_NUMERO")).isNull()) << "sale 0 stays empty";
    EXPECT_EQ(abertura.value(QStringLiteral("FPG_DESCRICAO")).toString(), QStringLiteral(" "));
    EXPECT_EQ(abertura.value(QStringLiteral("CCC_TIPODOC")).toString(), QStringLiteral("N"));
    EXPECT_EQ(env.table(QStringLiteral("cdsPesqCccl")).rows()[1].value(QStringLiteral("FPG_DESCRICAO")).toString(), QStringLiteral("DINHEIRO"));

    // A later period counts the entry without payment form in its opening balance.
    p.IdLoja1 = 0;
    p.Data1 = QDate(2026, 4, 2);
    p.Data2 = QDate(2026, 4, 30);
    ASSERT_TRUE(runI(p));
    const Currency abre = antes(0) + dinheiro("80.00") - dinheiro("12.50") + dinheiro("7.25") + dinheiro("999.00") + dinheiro("40.00");
    EXPECT_EQ(lido("cdsPesqCccl"), QStringList({saldo("-1", QDate(2026, 4, 1), "SALDO ANTERIOR", abre),
                                                saldo("900000000", QDate(2026, 4, 30), "SALDO FINAL", abre)}));

    // A customer without entries: two zero rows of type C.
    p.IdCliente = 5;
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(lido("cdsPesqCccl"), QStringList({saldo("-1", QDate(2026, 4, 1), "SALDO ANTERIOR", Currency()),
                                                saldo("900000000", QDate(2026, 4, 30), "SALDO FINAL", Currency())}));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(StatementOpsTest, Op151ListsTheChequeAccountWithTheAccountHolder)
{
    run({QStringLiteral("insert into contas_banc (cba_conta, cba_titular) values ('0001-5', 'TITULAR')")});
    for (const Movimento& m : movimentos)
        run({QStringLiteral("insert into cccheques (ccc_numero, cli_codigo, loj_codigo, ven_numero, ccc_data, ccc_valor, ccc_tipo, "
                            "ccc_cheque, cba_conta) values (%1, %2, %2, %3, '%4', %5, '%6', 'CH%1', '0001-5')")
                 .arg(m.numero)
                 .arg(m.loja)
                 .arg(m.numero * 10)
                 .arg(m.data.toString(Qt::ISODate), QLatin1String(m.valor), QLatin1String(m.tipo))});
    run({QStringLiteral("insert into cccheques (ccc_numero, cli_codigo, loj_codigo, ccc_data, ccc_valor, ccc_tipo) "
                        "values (9, 1, 77, '2026-03-05', 5, 'C')")});  // a store that does not exist: left out
    TGerarProcedimentosBD p = operacao(151, false);
    p.Data1 = inicio;
    p.Data2 = fim;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(lido("cdsPesqCcch"), esperado(0, true)) << "customer 0 and store 0: the whole account";
    EXPECT_EQ(env.table(QStringLiteral("cdsPesqCcch")).rows()[1].value(QStringLiteral("CCC_CHEQUE")).toString(), QStringLiteral("CH3"));
    EXPECT_EQ(env.table(QStringLiteral("cdsPesqCcch")).rows().first().value(QStringLiteral("CCC_CHEQUE")).toString(), QStringLiteral(" "));
    p.IdCliente = 2;
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(lido("cdsPesqCcch"), esperado(2, true)) << "the customer filter (here the same codes as the stores)";
}

TEST_F(OperationsTest, Op144And145PutTreasuryPostingsIntoALotAndTakeThemOut)
{
    run({QStringLiteral("insert into tesouraria (tes_numero, tes_lote) values (1, null)"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_lote) values (2, 3)"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_lote) values (3, null)")});
    TGerarProcedimentosBD p = operacao(144, true);
    p.IdNumero = 8;
    p.LoteDocs = QStringLiteral("1,3,42");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select tes_numero, tes_lote from tesouraria order by 1")),
              QStringList({QStringLiteral("1|8"), QStringLiteral("2|3"), QStringLiteral("3|8")}));
    p.IdProc = 145;
    p.LoteDocs = QStringLiteral("3, 2");
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(all(QStringLiteral("select tes_numero, tes_lote from tesouraria order by 1")),
              QStringList({QStringLiteral("1|8"), QStringLiteral("2|null"), QStringLiteral("3|null")}));
    p.LoteDocs = QStringLiteral("1 or 1=1");
    EXPECT_FALSE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select tes_lote from tesouraria where tes_numero = 1")), QStringLiteral("8"));
    EXPECT_EQ(dialogs.messageTexts().size(), 3);
}
