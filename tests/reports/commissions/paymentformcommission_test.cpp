// The seller commission by payment form: each slot earns its form's rate; settled sales add to
// "BAIXADOS", sales entered before the period and cancelled in it are reversed.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/paymentformcommission.h"

TEST_F(CommissionTest, EachPaymentSlotEarnsItsFormsRateAndCancellationsOfEarlierSalesAreReversed)
{
    exec(db.attachment(), {
        "update formaspag set fpg_comissao = 2 where fpg_codigo = 3",
        "insert into formaspag (fpg_codigo, fpg_descricao, fpg_comissao) values (6, 'CHEQUE', 5)",
        // BETO's chairs: 60,00 by card at 2 % and 40,00 by cheque at 5 %.
        "update vendas set ven_totalpp1 = 60, fp2_codigo = 6, ven_totalpp2 = 40 where ven_numero = 3",
        // His tables were sold in February and cancelled on 20 March.
        "update vendas set ven_data = '2024-02-25' where ven_numero = 5",
    });
    const QString settled = QStringLiteral("3|12/03/2024|12/03/2024|BAIXADA|BEATRIZ|600,00|60,00|10,00|540,00|CARTAO|CHEQUE||"
                                           "60,00|40,00|0,00|3,20|||");
    ListingOutcome out = runOnly(PaymentFormCommission::withEntry(), {{"edtCodigoVen", QStringLiteral("2")}, {"cbData", 0}});
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("NÚMERO|DATA|DT. BAIXA|SITUAÇÃO|CLIENTE|BRUTO|DESCONTO|% D/A|LÍQUIDO|F. PAG. 1|F. PAG. 2|F. PAG. 3|"
                             "VALOR 1|VALOR 2|VALOR 3|COMISSÃO|BAIXADOS:|ESTORNOS:|LÍQUIDO:"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({settled, "5|25/02/2024||ESTORNO|BEATRIZ|800,00|0,00|0,00|800,00|CARTAO|||800,00|0,00|0,00|16,00|||"}));
    // The reversal takes its amounts off and its commission goes to "ESTORNOS:".
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), QStringList({"SUB-TOTAL:|-200,00|60,00|-260,00|3,20|16,00|-12,80"}));

    // By settlement date the cancelled sale has no date in the period.
    out = runOnly(PaymentFormCommission::byCredit(), {{"edtCodigoVen", QStringLiteral("2")}});
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), QStringList({settled}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|600,00|60,00|540,00|3,20|0,00|3,20"}));

    // A sale paid only through a form outside the list is not listed with entry.
    exec(db.attachment(), {"insert into formaspag (fpg_codigo, fpg_descricao, fpg_comissao) values (5, 'CREDIARIO', 1)",
                           "update vendas set fp1_codigo = 5, fp2_codigo = null where ven_numero = 3"});
    out = runOnly(PaymentFormCommission::withEntry(), {{"edtCodigoVen", QStringLiteral("2")}, {"cbData", 0}});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).size(), 1);
}
