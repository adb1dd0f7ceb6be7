// Receivables and cash from notes (12, 75, 76) and the integrated card settlement (16).
#include "operationstesting.h"

#include "moneytesting.h"

namespace {

const QString kSucesso = QStringLiteral("Transação realizada com sucesso");

}  // namespace

class NoteReceivablesTest : public OperationsTest {
public:
    NoteReceivablesTest()
    {
        run({QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_prazopag) values (5, 'MARIA DE SOUZA', 45)"),
             QStringLiteral("insert into notasfiscais (ntf_numero, ntf_notafiscal, cli_codigo, loj_codigo, ntf_liquido) values (123, 9876, 5, 2, 350.75)"),
             QStringLiteral("insert into notasfiscais (ntf_numero, ntf_notafiscal, cli_codigo, loj_codigo, ntf_liquido) values (124, 9877, 1, 1, 10)")});
        h = QDate::fromString(one(QStringLiteral("select current_date from rdb$database")), Qt::ISODate);
    }

    bool nota(int code, int numero, int fiscal = 0)
    {
        TGerarProcedimentosBDII p = operacao(code, true);
        p.IdNumero = numero;
        p.IdNumero2 = fiscal;
        p.IdUsuario = 7;
        return runII(p);
    }

    QString hoje() const { return h.toString(Qt::ISODate); }
    QDate h;
};

TEST_F(NoteReceivablesTest, ServiceInvoiceReceivableIsReplacedWhenRunAgain)
{
    const QString cols = QStringLiteral(
        "select rec_doc, ven_numero, cli_codigo, loj_codigo, fpg_codigo, usu_codigo, rec_situacao, rec_datalanc, rec_datavenc, "
        "rec_valor, rec_valorpago, rec_numnf from contasreceber");
    ASSERT_TRUE(nota(12, 123)) << env.MensagemErroBD.toStdString();
    const QString primeiro = one(QStringLiteral("select rec_numero from contasreceber"));
    ASSERT_TRUE(nota(12, 123));
    EXPECT_EQ(all(cols), QStringList{QStringLiteral("123O/1|123|5|2|1|7|A|%1|%2|350.75|350.75|9876").arg(hoje(), h.addDays(45).toString(Qt::ISODate))});
    EXPECT_NE(one(QStringLiteral("select rec_numero from contasreceber")), primeiro);
    EXPECT_EQ(dialogs.messageTexts(), QStringList({kSucesso, kSucesso}));

    // A customer without a term pays in 30 days; a note that does not exist writes nothing.
    ASSERT_TRUE(nota(12, 124));
    EXPECT_EQ(one(QStringLiteral("select rec_datavenc from contasreceber where rec_doc = '124O/1'")), h.addDays(30).toString(Qt::ISODate));
    EXPECT_FALSE(nota(12, 999));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("NOTA FISCAL 999 INEXISTENTE"))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from contasreceber")), QStringLiteral("2"));
}

TEST_F(NoteReceivablesTest, CardSettlementSettlesTheTitleAndPostsTheBankItem)
{
    run({QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, loj_codigo, fpg_codigo, rec_valor, rec_situacao, rec_doc) "
                        "values (1, 5, 2, 8, 100.00, 'A', 'V1')"),
         QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, loj_codigo, fpg_codigo, rec_valor, rec_situacao, rec_doc) "
                        "values (2, 5, 2, 8, 50.00, 'A', 'V2')"),
         QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, loj_codigo, fpg_codigo, rec_valor, rec_situacao, rec_doc) "
                        "values (3, 5, 2, 5, 50.00, 'A', 'V3')")});
    auto cartao = [&](int titulo, const char* conta1, const char* conta2) {
        TGerarProcedimentosBDII p = operacao(16, true);
        p.IdNumero = titulo;
        p.IdNumero2 = 77;
        p.IdUsuario = 7;
        p.Data1 = QDate(2026, 3, 10);
        p.ValorDesconto = dinheiro("2.345");
        p.Conta1 = QLatin1String(conta1);
        p.Conta2 = QLatin1String(conta2);
        return runII(p);
    };
    ASSERT_TRUE(cartao(1, "", "")) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(cartao(2, "001-9", "")) << env.MensagemErroBD.toStdString();
    ASSERT_TRUE(cartao(3, "001-9", "4"));  // employee account: untouched
    EXPECT_EQ(all(QStringLiteral("select rec_numero, rec_situacao, rec_conciliacaointegrada, rec_dataconciliacao, ban_conta, rec_valordesc, "
                                 "rec_valorpago, usu_codigo, rec_lote, cast(rec_datapag as date) from contasreceber order by rec_numero")),
              QStringList({QStringLiteral("1|L|S|%1|null|2.35|97.65|7|77|2026-03-10").arg(hoje()),
                           QStringLiteral("2|L|S|%1|001-9|2.35|47.65|7|77|2026-03-10").arg(hoje()),
                           QStringLiteral("3|A|null|null|null|null|null|null|null|null")}));
    EXPECT_EQ(all(QStringLiteral("select itb_lote, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico, ban_conta, "
                                 "his_codigo, itb_data, itb_compensado, usu_codigo, cen_codigo, itb_dataalteracao, itb_confirmado from itensban")),
              QStringList{QStringLiteral("77|V2|2|1|47.65|C|MARIA DE SOUZA|001-9|1|2026-03-10|S|7|null|%1|S").arg(hoje())});
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());  // a silent operation

    // The cost centre is a code: bound as a number, a text that is not one refused before the database.
    run({QStringLiteral("update contasreceber set rec_situacao = 'A' where rec_numero = 2"), QStringLiteral("delete from itensban")});
    ASSERT_TRUE(cartao(2, "001-9", " 4 ")) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select cen_codigo from itensban")), QStringLiteral("4"));
    EXPECT_FALSE(cartao(2, "001-9", "4) or (1=1"));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Centro de custo inválido: \"4) or (1=1\""));
    EXPECT_EQ(one(QStringLiteral("select count(*) from itensban")), QStringLiteral("1"));
}

TEST_F(NoteReceivablesTest, NoteReceivablesAndTheirCancellationDoNotDoubleOnRerun)
{
    run({QStringLiteral("insert into financeirontf (ntf_numero, fnf_numero, fpg_codigo, fnf_valor, fnf_dtvenc) values (123, 1, 1, 100.00, '2026-04-01')"),
         QStringLiteral("insert into financeirontf (ntf_numero, fnf_numero, fpg_codigo, fnf_valor, fnf_dtvenc) values (123, 2, 4, 250.75, '2026-05-01')")});
    ASSERT_TRUE(nota(75, 123, 9876)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select rec_doc, rec_numnf, ntf_numero, cli_codigo, loj_codigo, fpg_codigo, rec_datalanc, rec_datavenc, "
                                 "rec_situacao, cast(rec_datapag as date), rec_valor, rec_valorpago from contasreceber order by rec_numero")),
              QStringList({QStringLiteral("123-N/1|9876|123|5|2|1|%1|2026-04-01|L|%1|100.00|100.00").arg(hoje()),
                           QStringLiteral("123-N/2|9876|123|5|2|4|%1|2026-05-01|A|null|250.75|250.75").arg(hoje())}));
    const QString caixas = QStringLiteral(
        "select cxa_doc, ven_numero, usu_codigo, cli_codigo, fpg_codigo, loj_codigo, cxa_data, cxa_datavenc, cxa_datavenda, cxa_tipo, "
        "cxa_tipodoc, cxa_valordoc, cxa_valorpago, cxa_historico from caixas order by cxa_numero");
    const QStringList credito = {QStringLiteral("123-N/1|123|7|5|1|2|%1|%1|%1|C|E|100.00|100.00|MARIA DE SOUZA").arg(hoje()),
                                 QStringLiteral("123-N/2|123|7|5|4|2|%1|%1|%1|C|V|250.75|250.75|MARIA DE SOUZA").arg(hoje())};
    EXPECT_EQ(all(caixas), credito);
    EXPECT_EQ(one(QStringLiteral("select ntf_geroufinanceiro from notasfiscais where ntf_numero = 123")), QStringLiteral("S"));

    for (int vez = 0; vez < 2; ++vez)  // run again: no second set of debits
        ASSERT_TRUE(nota(76, 123)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(caixas), credito + QStringList({QStringLiteral("123-NC/1|123|7|5|1|2|%1|%1|%1|D|X|100.00|100.00|CANC-MARIA DE SOUZA").arg(hoje()),
                                                  QStringLiteral("123-NC/2|123|7|5|4|2|%1|%1|%1|D|X|250.75|250.75|CANC-MARIA DE SOUZA").arg(hoje())}));
    EXPECT_EQ(all(QStringLiteral("select rec_situacao, rec_dataalteracao, usu_codigo, cast(rec_datapag as date) from contasreceber")),
              QStringList({QStringLiteral("C|%1|7|%1").arg(hoje()), QStringLiteral("C|%1|7|%1").arg(hoje())}));
    EXPECT_EQ(one(QStringLiteral("select ntf_geroufinanceiro from notasfiscais where ntf_numero = 123")), QStringLiteral("S"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{kSucesso});  // 76 is silent

    // A note without payment lines only gets its flag.
    ASSERT_TRUE(nota(75, 124));
    EXPECT_EQ(one(QStringLiteral("select ntf_geroufinanceiro || (select count(*) from contasreceber where ntf_numero = 124) "
                                 "from notasfiscais where ntf_numero = 124")),
              QStringLiteral("S0"));
}

TEST_F(NoteReceivablesTest, AFailureLeavesNothingHalfWritten)
{
    // The second line's title number is already taken: the first line's rows go with it.
    const int proximo = one(QStringLiteral("select gen_id(gen_numerorec, 0) from rdb$database")).toInt();
    run({QStringLiteral("insert into financeirontf (ntf_numero, fnf_numero, fpg_codigo, fnf_valor, fnf_dtvenc) values (123, 1, 1, 100.00, '2026-04-01')"),
         QStringLiteral("insert into financeirontf (ntf_numero, fnf_numero, fpg_codigo, fnf_valor) values (123, 2, 4, 10)"),
         QStringLiteral("insert into contasreceber (rec_numero, rec_doc) values (%1, 'OCUPADO')").arg(proximo + 2)});
    EXPECT_FALSE(nota(75, 123));
    EXPECT_EQ(all(QStringLiteral("select rec_doc from contasreceber")), QStringList{QStringLiteral("OCUPADO")});
    EXPECT_EQ(one(QStringLiteral("select count(*) from caixas")), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("select coalesce(ntf_geroufinanceiro, 'N') from notasfiscais where ntf_numero = 123")), QStringLiteral("N"));
}
