// Bank postings of credits and movement lines, bank registration marks (165, 178, 189, 192),
// the vehicle statement, its treasury side and trip-settlement copies (166, 167, 179).
#include "moneytesting.h"
#include "operationstesting.h"

namespace {
const char* const kItensBan =
    "select itb_numero, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico, ban_conta, itb_data, "
    "itb_compensado, usu_codigo, itb_dataalteracao - current_date, itb_confirmado from itensban order by 1";
}

TEST_F(OperationsTest, Op165KeepsOnePostingPerCreditAndDeletesIt)
{
    run({QStringLiteral("alter sequence gen_numeroitb restart with 20")});
    TGerarProcedimentosBD p = operacao(165, false);
    p.IdNumero = 507;
    p.IdTipo = 1;
    p.IdLoja1 = 2;
    p.Valor = dinheiro("10.00");
    p.Tipo = QStringLiteral("C");
    p.Historico = QStringLiteral("CRÉDITO");
    p.Conta1 = QStringLiteral("0001-5");
    p.Data1 = QDate(2026, 6, 1);
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    run({QStringLiteral("update itensban set itb_compensado = 'S'")});
    p.Valor = dinheiro("12.50");
    p.Data1 = QDate(2026, 6, 2);
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QString::fromLatin1(kItensBan)),
              QStringList{QStringLiteral("21|O507|2|1|12.50|C|CRÉDITO|0001-5|2026-06-02|N|7|0|S")});

    p.IdTipo = 2;
    EXPECT_FALSE(runI(p));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Operação 165 sem comando definido."));
    p.IdTipo = 3;
    p.IdNumero = 508;
    ASSERT_TRUE(runI(p)) << "a credit without posting deletes nothing";
    EXPECT_EQ(one(QStringLiteral("select count(*) from itensban")), QStringLiteral("1"));
    p.IdNumero = 507;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from itensban")), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(OperationsTest, Op192PostsAMovementLineUnderItsOwnNumber)
{
    run({QStringLiteral("alter sequence gen_numeroitb restart with 30")});
    TGerarProcedimentosBD p = operacao(192, true);
    p.IdLoja1 = 1;
    p.Valor = dinheiro("7.777");
    p.Tipo = QStringLiteral("D");
    p.Historico = QStringLiteral("TARIFA");
    p.Conta1 = QStringLiteral("0002-3");
    p.Data1 = QDate(2026, 6, 3);
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(all(QString::fromLatin1(kItensBan)),
              QStringList({QStringLiteral("31|B31|1|1|7.78|D|TARIFA|0002-3|2026-06-03|N|7|0|S"),
                           QStringLiteral("32|B32|1|1|7.78|D|TARIFA|0002-3|2026-06-03|N|7|0|S")}));
}

TEST_F(OperationsTest, Op178And189MarkReceivablesAsRegisteredWithTheirQrCode)
{
    run({QStringLiteral("insert into contasreceber (rec_numero, rec_nossonumbancoboleto) values (1, '000111')"),
         QStringLiteral("insert into contasreceber (rec_numero, rec_nossonumbancoboleto) values (2, '000222')"),
         QStringLiteral("insert into contasreceber (rec_numero, rec_nossonumbancoboleto) values (3, '000333')")});
    const QString qr = QStringLiteral("00020101021226'; delete from contasreceber; --5204000053039865802BR");
    TGerarProcedimentosBD p = operacao(178, true);
    p.LoteDocs = QStringLiteral("1,3");
    p.Status = QStringLiteral("S");
    p.Conta1 = qr;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    p.IdProc = 189;
    p.LoteDocs = QStringLiteral("000222");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    p.LoteDocs = QStringLiteral("999");
    p.Conta1 = QStringLiteral("OUTRO");
    ASSERT_TRUE(runI(p)) << "no receivable with that number: nothing changes";
    EXPECT_EQ(all(QStringLiteral("select rec_numero, rec_gerouremessabanco, rec_qrcodepix = '%1', rec_datagerouremessabanco - current_date "
                                 "from contasreceber order by 1")
                      .arg(QString(qr).replace(QStringLiteral("'"), QStringLiteral("''")))),
              QStringList({QStringLiteral("1|S|true|0"), QStringLiteral("2|S|true|0"), QStringLiteral("3|S|true|0")}));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

class VehicleStatementTest : public OperationsTest {
public:
    struct Lancamento {
        int numero;
        int loja;
        int cliente;
        QDate data;
        const char* tipo;
        const char* valor;
    };
    const QList<Lancamento> lancamentos = {
        {1, 1, 1, QDate(2026, 1, 5), "C", "50.00"},  {2, 2, 1, QDate(2026, 1, 20), "D", "200.00"},
        {3, 1, 2, QDate(2026, 2, 1), "C", "30.00"},  {4, 2, 1, QDate(2026, 2, 10), "D", "15.50"},
        {5, 1, 1, QDate(2026, 2, 28), "C", "100.00"}, {6, 1, 1, QDate(2026, 3, 1), "D", "1.00"},
    };
    const QDate inicio{2026, 2, 1};
    const QDate fim{2026, 2, 28};
    VehicleStatementTest()
    {
        run({QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'DINHEIRO')")});
        for (const Lancamento& l : lancamentos)
            run({QStringLiteral("insert into ccveiculos (ccv_numero, vei_placa, loj_codigo, cli_codigo, fpg_codigo, ccv_data, ccv_tipo, "
                                "ccv_valor, ccv_historico) values (%1, 'ABC1D23', %2, %3, 1, '%4', '%5', %6, 'L%1')")
                     .arg(l.numero)
                     .arg(l.loja)
                     .arg(l.cliente)
                     .arg(l.data.toString(Qt::ISODate), QLatin1String(l.tipo), QLatin1String(l.valor))});
        run({QStringLiteral("insert into ccveiculos (ccv_numero, vei_placa, loj_codigo, ccv_data, ccv_tipo, ccv_valor) "
                            "values (9, 'OUT0A00', 1, '2026-02-02', 'C', 999)")});
    }
    static QString sinal(Currency v) { return v < Currency() ? QStringLiteral("D") : QStringLiteral("C"); }
    static QString abs(Currency v) { return (v < Currency() ? -v : v).toString(2); }
    QStringList esperado(int loja, int cliente) const
    {
        const auto entra = [&](const Lancamento& l) { return (loja == 0 || l.loja == loja) && (cliente == 0 || l.cliente == cliente); };
        const auto valor = [](const Lancamento& l) {
            return QLatin1String(l.tipo) == QLatin1String("C") ? dinheiro(l.valor) : -dinheiro(l.valor);
        };
        Currency saldo;
        for (const Lancamento& l : lancamentos)
            if (entra(l) && l.data < inicio)
                saldo += valor(l);
        QStringList out{QStringLiteral("-1|null|%1| |SALDO ANTERIOR|%2|%3").arg(inicio.addDays(-1).toString(Qt::ISODate), sinal(saldo), abs(saldo))};
        QString loja_;
        for (const Lancamento& l : lancamentos) {
            if (!entra(l) || l.data < inicio || l.data > fim)
                continue;
            saldo += valor(l);
            loja_ = l.loja == 1 ? QStringLiteral("MTZ") : QStringLiteral("FIL");
            out << QStringLiteral("%1|%2|%3|DINHEIRO|L%1|%4|%5")
                       .arg(l.numero)
                       .arg(loja_, l.data.toString(Qt::ISODate), QLatin1String(l.tipo), dinheiro(l.valor).toString(2));
        }
        out << QStringLiteral("900000000|%1|%2| |SALDO FINAL|%3|%4")
                   .arg(loja_.isEmpty() ? QStringLiteral("null") : loja_, fim.toString(Qt::ISODate), sinal(saldo), abs(saldo));
        return out;
    }
    QStringList lido()
    {
        QStringList out;
        for (const QVariantMap& r : env.table(QStringLiteral("cdsPesqCcve")).rows()) {
            QStringList c;
            for (const char* f : {"CCV_NUMERO", "LOJ_NOMEABR", "CCV_DATA", "FPG_DESCRICAO", "CCV_HISTORICO", "CCV_TIPO"}) {
                const QVariant v = r.value(QLatin1String(f));
                c << (v.isNull() ? QStringLiteral("null") : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
            }
            c << r.value(QStringLiteral("CCV_VALOR")).value<Currency>().toString(2);
            out << c.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(VehicleStatementTest, Op166ListsThePlatesStatementLineByLine)
{
    TGerarProcedimentosBD p = operacao(166, false);
    p.IDPlaca = QStringLiteral("ABC1D23");
    p.Data1 = inicio;
    p.Data2 = fim;
    for (const auto& [loja, cliente] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{2, 1}}) {
        p.IdLoja1 = loja;
        p.IdCliente = cliente;
        ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(lido(), esperado(loja, cliente)) << loja << "/" << cliente;
    }
    EXPECT_EQ(lido().first(), QStringLiteral("-1|null|2026-01-31| |SALDO ANTERIOR|D|200.00")) << "earlier debits above the credits";

    p.IDPlaca = QStringLiteral("SEM0000");
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(lido(), QStringList({QStringLiteral("-1|null|2026-01-31| |SALDO ANTERIOR|C|0.00"),
                                   QStringLiteral("900000000|null|2026-02-28| |SALDO FINAL|C|0.00")}));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(OperationsTest, Op167KeepsTheTreasurySideOfAVehicleDebit)
{
    run({QStringLiteral("alter sequence gen_numerotes restart with 60")});
    TGerarProcedimentosBD p = operacao(167, false);
    p.IdNumero = 12;
    p.IdLoja1 = 2;
    p.IdFormaPag = 3;
    p.Valor = dinheiro("80.00");
    p.Historico = QStringLiteral("COMBUSTÍVEL");
    p.IdUsuario = 7;
    const char* const tesouraria =
        "select tes_numero, tes_documento, loj_codigo, fpg_codigo, tes_valor, tes_tipo, tes_historico, tes_data - current_date, "
        "tes_dataalteracao - current_date, usu_codigo, cli_codigo, tes_confirmado from tesouraria order by 1";

    p.Modelo = QStringLiteral("A");  // no treasury posting yet: one is created
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    p.Modelo = QStringLiteral("I");
    p.IdCliente = 1;
    p.IdNumero = 13;
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(all(QString::fromLatin1(tesouraria)),
              QStringList({QStringLiteral("61|V12|2|3|80.00|D|COMBUSTÍVEL|0|0|7|null|S"),
                           QStringLiteral("62|V13|2|3|80.00|D|COMBUSTÍVEL|0|0|7|1|S")}));
    p.Modelo = QStringLiteral("A");
    p.Valor = dinheiro("90.00");
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(all(QStringLiteral("select tes_numero, tes_documento, tes_valor from tesouraria order by 1")),
              QStringList({QStringLiteral("61|V12|80.00"), QStringLiteral("63|V13|90.00")}));
    p.Modelo = QStringLiteral("E");
    ASSERT_TRUE(runI(p));
    p.IdNumero = 14;
    ASSERT_TRUE(runI(p)) << "nothing to delete";
    EXPECT_EQ(all(QStringLiteral("select tes_documento from tesouraria")), QStringList{QStringLiteral("V12")});
    p.Modelo = QStringLiteral("Z");
    EXPECT_FALSE(runI(p));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Operação 167 sem comando definido."));
}

TEST_F(OperationsTest, Op179CopiesATripSettlementWithZeroTotalsAndItsLines)
{
    run({QStringLiteral("insert into acertos_viagens (acv_numero, loj_codigo, fun_codigo, usu_codigo, sit_codigo, acv_datalanc, acv_hora, "
                        "acv_dataini, acv_datafin, acv_horaini, acv_horafin, acv_duracao, acv_destino, acv_servico, acv_kmini, acv_kmfin, "
                        "acv_kmrodado, acv_documento, acv_totalcre, acv_totaldeb, acv_totalsal) values (4, 1, 5, 1, 2, '2026-01-02', "
                        "'08:00:00', '2026-01-03', '2026-01-06', '07:00:00', '18:00:00', '4 DIAS', 'FORTALEZA', 'ENTREGA', 100, 900, 800, "
                        "'DOC4', 300, 120, 180)"),
         QStringLiteral("insert into itensavi (iav_numero, acv_numero, iav_data, iav_documento, iav_historico, ins_codigo, iav_tipo, "
                        "iav_qtde, iav_preco, iav_total) values (1, 4, '2026-01-03', 'NF1', 'DIESEL', 8, 'D', 40, 6.5, 260)"),
         QStringLiteral("insert into itensavi (iav_numero, acv_numero, iav_data, iav_historico, iav_tipo, iav_total) "
                        "values (2, 4, '2026-01-04', 'FRETE', 'C', 300)"),
         QStringLiteral("alter sequence gen_numeroavf restart with 10"), QStringLiteral("alter sequence gen_numeroiavf restart with 50")});
    TGerarProcedimentosBD p = operacao(179, true);
    p.IdNumero = 4;
    p.IdUsuario = 7;
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    const QString colunas = QStringLiteral("loj_codigo, fun_codigo, sit_codigo, acv_datalanc, acv_hora, acv_dataini, acv_datafin, acv_horaini, "
                                           "acv_horafin, acv_duracao, acv_destino, acv_servico, acv_kmini, acv_kmfin, acv_kmrodado, acv_documento");
    EXPECT_EQ(all(QStringLiteral("select ") + colunas + QStringLiteral(" from acertos_viagens where acv_numero = 11")),
              all(QStringLiteral("select ") + colunas + QStringLiteral(" from acertos_viagens where acv_numero = 4")));
    EXPECT_EQ(all(QStringLiteral("select usu_codigo, acv_totalcre, acv_totaldeb, acv_totalsal from acertos_viagens where acv_numero = 11")),
              QStringList{QStringLiteral("7|0.00|0.00|0.00")});
    EXPECT_EQ(all(QStringLiteral("select iav_numero, iav_data, iav_documento, iav_historico, ins_codigo, iav_tipo, iav_qtde, iav_preco, "
                                 "iav_total from itensavi where acv_numero = 11 order by 1")),
              QStringList({QStringLiteral("51|2026-01-03|NF1|DIESEL|8|D|40.0000|6.5000|260.00"),
                           QStringLiteral("52|2026-01-04|null|FRETE|null|C|null|null|300.00")}));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação realizada com sucesso")});
}
