// Receivable titles of a document, boleto marks and settlements, and the postings of a document
// (64, 74, 98, 102, 105).
#include "moneytesting.h"
#include "operationstesting.h"

namespace {
const QString kHoje = QStringLiteral("iif(%1 = current_date, 'hoje', cast(%1 as varchar(30)))");
QString hoje(const char* column) { return kHoje.arg(QLatin1String(column)); }
}  // namespace

class ReceivableOpsTest : public OperationsTest {
public:
    ReceivableOpsTest() { semear(); }
    void semear()
    {
        run({QStringLiteral("delete from contasreceber"), QStringLiteral("delete from ccveiculos"), QStringLiteral("delete from itensban"),
             QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, rec_doc, rec_situacao, rec_datapag, usu_codigo, "
                            "mtc_codigo, rec_dataestorno, rec_diasatraso, rec_porconta, fpg_codigo) "
                            "values (1, 1, 'D10', 'L', '2026-01-05', 1, 3, '2026-01-06', 4, 9, 2)"),
             QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, rec_doc, rec_situacao, fpg_codigo) "
                            "values (2, 1, 'D10', 'L', 2)"),
             QStringLiteral("insert into contasreceber (rec_numero, cli_codigo, rec_doc, rec_situacao, fpg_codigo) "
                            "values (3, 1, 'D11', 'A', 2)"),
             QStringLiteral("insert into ccveiculos (ccv_numero, ccv_documento) values (1, 'D10')"),
             QStringLiteral("insert into itensban (itb_numero, itb_documento) values (1, 'D10')"),
             QStringLiteral("insert into itensban (itb_numero, itb_documento) values (2, 'D11')")});
    }
    TGerarProcedimentosBD titulos(const char* tipo, int motivo)
    {
        TGerarProcedimentosBD p = operacao(64, true);
        p.NumDoc = QStringLiteral("D10");
        p.Tipo = QLatin1String(tipo);
        p.IdUsuario = 7;
        p.IdMotivo = motivo;
        return p;
    }
};

TEST_F(ReceivableOpsTest, Op64ReopensTheDocumentsTitlesAndRemovesItsVehicleAndBankPostings)
{
    ASSERT_TRUE(runI(titulos("A", 0))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select rec_numero, rec_situacao, rec_datapag, usu_codigo, ")
                  + hoje("rec_dataalteracao") + QStringLiteral(", rec_diasatraso, rec_porconta, mtc_codigo, rec_dataestorno "
                                                              "from contasreceber order by 1")),
              QStringList({QStringLiteral("1|A|null|7|hoje|0|0.00|3|2026-01-06"), QStringLiteral("2|A|null|7|hoje|0|0.00|null|null"),
                           QStringLiteral("3|A|null|null|null|null|null|null|null")}))
        << "no reason given: the reason columns keep their values";
    EXPECT_EQ(all(QStringLiteral("select itb_documento from itensban")), QStringList{QStringLiteral("D11")});
    EXPECT_EQ(one(QStringLiteral("select count(*) from ccveiculos")), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "silent on success";
}

TEST_F(ReceivableOpsTest, Op64ByKindWithAReason)
{
    struct Case {
        const char* tipo;
        QStringList titulos;
        QString bancos;
    };
    const Case cases[] = {
        {"E", {QStringLiteral("3|A|null|null")}, QStringLiteral("2")},
        {"C", {QStringLiteral("1|C|5|hoje"), QStringLiteral("2|C|5|hoje"), QStringLiteral("3|A|null|null")}, QStringLiteral("2")},
        {"R", {QStringLiteral("1|R|5|hoje"), QStringLiteral("2|R|5|hoje"), QStringLiteral("3|A|null|null")}, QStringLiteral("2")},
        {"M", {QStringLiteral("1|L|5|hoje"), QStringLiteral("2|L|5|hoje"), QStringLiteral("3|A|null|null")}, QStringLiteral("2")},
        {"X", {QStringLiteral("1|L|3|2026-01-06"), QStringLiteral("2|L|null|null"), QStringLiteral("3|A|null|null")}, QStringLiteral("2")},
    };
    for (const Case& c : cases) {
        semear();
        ASSERT_TRUE(runI(titulos(c.tipo, 5))) << c.tipo << env.MensagemErroBD.toStdString();
        EXPECT_EQ(all(QStringLiteral("select rec_numero, rec_situacao, mtc_codigo, ") + hoje("rec_dataestorno")
                      + QStringLiteral(" from contasreceber order by 1")),
                  c.titulos)
            << c.tipo;
        EXPECT_EQ(one(QStringLiteral("select count(*) from itensban")), c.bancos) << c.tipo << ": bank postings stay";
        EXPECT_EQ(one(QStringLiteral("select count(*) from ccveiculos")), QLatin1String(c.tipo) == QLatin1String("X") ? "1" : "0");
    }
}

TEST_F(ReceivableOpsTest, Op74MarksEachListedTitleAndOp105StoresTheBanksNumber)
{
    TGerarProcedimentosBD p = operacao(74, true);
    p.LoteDocs = QStringLiteral("1, 3");
    p.Status = QStringLiteral("S");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select rec_numero, rec_gerouremessabanco, ") + hoje("rec_datagerouremessabanco")
                  + QStringLiteral(" from contasreceber order by 1")),
              QStringList({QStringLiteral("1|S|hoje"), QStringLiteral("2|null|null"), QStringLiteral("3|S|hoje")}));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Transação realizada com sucesso")});

    p.LoteDocs = QStringLiteral("1; delete from contasreceber");
    EXPECT_FALSE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select count(*) from contasreceber")), QStringLiteral("3"));

    TGerarProcedimentosBD n = operacao(105, true);
    n.IdNumero = 2;
    n.NumDoc = QStringLiteral("00012345'6");
    ASSERT_TRUE(runI(n)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select rec_numero from contasreceber where rec_nossonumbancoboleto = '00012345''6'")),
              QStringList{QStringLiteral("2")});
}

TEST_F(ReceivableOpsTest, Op98SettlesAnOpenTitleAndCreditsTheAmountPaidToTheBank)
{
    run({QStringLiteral("alter sequence gen_numeroitb restart with 40")});
    TGerarProcedimentosBD p = operacao(98, true);
    p.IdNumero = 3;
    p.IdNumero2 = 77;
    p.IdLoja1 = 2;
    p.IdUsuario = 7;
    p.Data1 = QDate(2026, 3, 2);
    p.Data2 = QDate(2026, 3, 4);
    p.IdFormaPag = 0;
    p.IdFormaPag2 = 9;
    p.Valor = dinheiro("100.00");
    p.ValorJuros = dinheiro("3.50");
    p.ValorDesconto = dinheiro("1.25");
    p.ValorMulta = dinheiro("2.00");
    p.Conta1 = QStringLiteral("0001-5");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select loj_codigo, cast(rec_datapag as date), usu_codigo, fpg_codigo, rec_valorpago, rec_valorjuros, "
                                 "rec_valordesc, rec_valormulta, ban_conta, rec_lote, rec_situacao from contasreceber where rec_numero = 3")),
              QStringList{QStringLiteral("2|2026-03-02|7|2|100.00|3.50|1.25|2.00|0001-5|77|L")})
        << "payment form 0 keeps the title's";
    EXPECT_EQ(all(QStringLiteral("select itb_numero, itb_lote, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico, "
                                 "ban_conta, his_codigo, itb_data, itb_compensado, usu_codigo, ") + hoje("itb_dataalteracao")
                  + QStringLiteral(", itb_confirmado from itensban where itb_numero > 2")),
              QStringList{QStringLiteral("41|77|D11|2|9|100.00|C|JOSÉ DA SILVA|0001-5|1|2026-03-04|S|7|hoje|S")});

    // Settled already: nothing changes, nothing is posted.
    p.Valor = dinheiro("5.00");
    ASSERT_TRUE(runI(p));
    EXPECT_EQ(one(QStringLiteral("select rec_valorpago from contasreceber where rec_numero = 3")), QStringLiteral("100.00"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from itensban")), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(ReceivableOpsTest, Op102DeletesTheDocumentsTreasuryBankAndCostCentrePostings)
{
    run({QStringLiteral("insert into tesouraria (tes_numero, tes_documento) values (1, 'D10')"),
         QStringLiteral("insert into tesouraria (tes_numero, tes_documento) values (2, 'D12')"),
         QStringLiteral("insert into itenscen (itc_numero, itc_documento) values (1, 'D10')")});
    TGerarProcedimentosBD p = operacao(102, true);
    p.NumDoc = QStringLiteral("D10");
    ASSERT_TRUE(runI(p)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select tes_documento from tesouraria")), QStringList{QStringLiteral("D12")});
    EXPECT_EQ(all(QStringLiteral("select itb_documento from itensban")), QStringList{QStringLiteral("D11")});
    EXPECT_EQ(one(QStringLiteral("select count(*) from itenscen")), QStringLiteral("0"));
    p.NumDoc = QStringLiteral("NADA");
    EXPECT_TRUE(runI(p)) << "a document without postings deletes nothing and succeeds";
}
