// The receivables renegotiation executor: old titles marked, new instalments created.
#include "operationstesting.h"

#include "data/fb/transaction.h"
#include "data/operations/renegotiation.h"
#include "moneytesting.h"

namespace {

TGerarProcRenegociacao parcelas(const char* valor, int n, const char* entrada)
{
    TGerarProcRenegociacao p;
    p.IdProc = 2;
    p.LoteDocs = QStringLiteral("10,11");
    p.NumRenegociacao = 8;
    p.Usu_codigo = 7;
    p.Cli_codigo = 1;
    p.Fpg_codigo = 4;
    p.Loj_codigo = 2;
    p.Rec_valor = dinheiro(valor);
    p.Rec_parcela = n;
    p.Rec_datavenc = QDate(2027, 1, 31);
    p.Entrada = QLatin1String(entrada);
    return p;
}

}  // namespace

class RenegotiationTest : public OperationsTest {
public:
    RenegotiationTest()
    {
        run({QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, rec_situacao, rec_diasatraso, rec_porconta, pre_codigo) "
                            "values (10, 1, 'A', 40, 5, 3)"),
             QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, rec_situacao, rec_diasatraso, rec_porconta, pre_codigo) "
                            "values (11, 1, 'A', 10, 0, 3)"),
             QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, rec_situacao) values (12, 1, 'A')"),
             QStringLiteral("alter sequence gen_numerorec restart with 100")});
        hoje = one(QStringLiteral("select current_date from rdb$database"));
    }
    QString hoje;
};

TEST_F(RenegotiationTest, OldTitlesAreMarkedRenegotiated)
{
    TGerarProcRenegociacao p;
    p.IdProc = 1;
    p.LoteDocs = QStringLiteral("10, 11");
    p.NumRenegociacao = 8;
    p.Usu_codigo = 7;
    ASSERT_TRUE(executarRenegociacao(p, env)) << env.MensagemErroBD.toStdString();
    const QString cols = QStringLiteral(
        "select rec_numero, rec_situacao, rec_status, cast(rec_datapag as date), usu_codigoreneg, rec_diasatraso, rec_porconta, "
        "pre_codigo, rec_datareneg, rec_numrenegociacao from contasreceber order by rec_numero");
    EXPECT_EQ(all(cols), QStringList({QStringLiteral("10|R|R|%1|7|0|0.00|3|%1|8").arg(hoje),
                                      QStringLiteral("11|R|R|%1|7|0|0.00|3|%1|8").arg(hoje),
                                      QStringLiteral("12|A|null|null|null|null|null|null|null|null")}));
    p.LoteDocs = QStringLiteral("12");
    p.Pre_codigo = 9;  // a collector is written when given
    ASSERT_TRUE(executarRenegociacao(p, env));
    EXPECT_EQ(one(QStringLiteral("select pre_codigo from contasreceber where rec_numero = 12")), QStringLiteral("9"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(RenegotiationTest, AListThatIsNotNumbersIsRefusedAndTheMessageIsKeptForTheCaller)
{
    struct Case { const char* behaviour; const char* lote; QString mensagem; };
    const Case cases[] = {
        {"an empty list", "", QStringLiteral("Lista de números vazia.")},
        {"a list with text in it", "10) or (1=1", QStringLiteral("Lista de números inválida: \"10) or (1=1\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TGerarProcRenegociacao p;
        p.IdProc = 1;
        p.LoteDocs = QLatin1String(c.lote);
        EXPECT_FALSE(executarRenegociacao(p, env));
        EXPECT_EQ(env.MensagemErroBD, c.mensagem);
    }
    // The message of a failure stays through a later successful step.
    TGerarProcRenegociacao vazio = parcelas("0", 0, "N");
    ASSERT_TRUE(executarRenegociacao(vazio, env));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Lista de números inválida: \"10) or (1=1\""));
    EXPECT_EQ(one(QStringLiteral("select count(*) from contasreceber where rec_situacao = 'R'")), QStringLiteral("0"));
    TGerarProcRenegociacao outra;
    outra.IdProc = 3;
    EXPECT_FALSE(executarRenegociacao(outra, env));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Renegociação 3 inexistente."));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(RenegotiationTest, InstalmentsAddUpAndFallDueMonthByMonthFromTheFirstDay)
{
    TGerarProcRenegociacao p = parcelas("100.00", 10, "N");
    p.Conta = QStringLiteral("001-9");
    p.Autorizacao = QStringLiteral("AUT1");
    p.NSU = QStringLiteral("NSU1");
    p.Pre_codigo = 3;
    p.Fun_codigo = 4;
    p.LoteDocs = QString(650, QLatin1Char('1'));
    ASSERT_TRUE(executarRenegociacao(p, env)) << env.MensagemErroBD.toStdString();
    const QStringList linhas = all(QStringLiteral(
        "select rec_numero, rec_doc, rec_datavenc, rec_valor, rec_valorpago, rec_numrenegociacao, rec_datareneg, cli_codigo, fpg_codigo, "
        "loj_codigo, usu_codigoreneg, usu_codigo, rec_situacao, rec_datalanc, char_length(rec_observacoes), ban_conta, rec_cartao, "
        "rec_resumocartao, pre_codigo, fun_codigo from contasreceber where rec_numero > 12 order by rec_numero"));
    ASSERT_EQ(linhas.size(), 10);
    Currency soma;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const QStringList c = linhas[i - 1].split(QLatin1Char('|'));
        EXPECT_EQ(c[1], c[0] + (i < 10 ? QStringLiteral("-R/0%1") : QStringLiteral("-R/%1")).arg(i));
        // The 31st returns to each month's end instead of drifting to the 28th.
        EXPECT_EQ(c[2], QDate(2027, 1, 31).addMonths(i - 1).toString(Qt::ISODate));
        EXPECT_EQ(c[3], QStringLiteral("10.00"));
        soma += dinheiro(c[3].toLatin1().constData());
        EXPECT_EQ(c.mid(4).join(QLatin1Char('|')),
                  QStringLiteral("%1|8|%2|1|4|2|7|7|A|%2|600|001-9|AUT1|NSU1|3|4").arg(c[3], hoje));
    }
    EXPECT_EQ(soma, dinheiro("100.00"));

    // 100.00 in three: the cents the division leaves go to the last one; a down payment is "-R/00".
    run({QStringLiteral("delete from contasreceber where rec_numero > 12")});
    ASSERT_TRUE(executarRenegociacao(parcelas("100.00", 3, "N"), env));
    ASSERT_TRUE(executarRenegociacao(parcelas("20.00", 2, "S"), env));
    EXPECT_EQ(all(QStringLiteral("select substring(rec_doc from position('-' in rec_doc)), rec_valor, rec_datavenc, ban_conta, pre_codigo, "
                                 "fun_codigo, rec_observacoes from contasreceber where rec_numero > 12 order by rec_numero")),
              QStringList({QStringLiteral("-R/01|33.33|2027-01-31|null|null|null|10,11"), QStringLiteral("-R/02|33.33|2027-02-28|null|null|null|10,11"),
                           QStringLiteral("-R/03|33.34|2027-03-31|null|null|null|10,11"), QStringLiteral("-R/00|10.00|2027-01-31|null|null|null|10,11"),
                           QStringLiteral("-R/00|10.00|2027-02-28|null|null|null|10,11")}));
}

TEST_F(RenegotiationTest, RunsInsideTheCallersTransaction)
{
    {
        Transaction tx(att());
        env.callerTransaction = [&tx]() { return &tx; };
        TGerarProcRenegociacao p;
        p.IdProc = 1;
        p.LoteDocs = QStringLiteral("10");
        ASSERT_TRUE(executarRenegociacao(p, env));
        ASSERT_TRUE(executarRenegociacao(parcelas("50.00", 2, "N"), env));
        tx.rollback();
        env.callerTransaction = nullptr;
    }
    EXPECT_EQ(one(QStringLiteral("select count(*) from contasreceber")), QStringLiteral("3"));
    EXPECT_EQ(one(QStringLiteral("select rec_situacao from contasreceber where rec_numero = 10")), QStringLiteral("A"));
}
