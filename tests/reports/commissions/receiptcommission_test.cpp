// The commission on receipts by seller: each paid receivable brings in the items of its sale at
// the product's (at the sale's store), the group's or the seller's percentage, one line per
// seller with the paid value counted once per sale.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/receiptcommission.h"
#include "tests/reports/engine/readback.h"

#include <QTemporaryDir>

TEST_F(CommissionTest, ReceiptsEarnEachItemsShareAtTheChosenPercentage)
{
    exec(db.attachment(), {
        "insert into estoque (pro_codigo, loj_codigo, pro_comissao) values ('P1', 1, 2)",
        "insert into estoque (pro_codigo, loj_codigo, pro_comissao) values ('P2', 1, 3)",
        "insert into estoque (pro_codigo, loj_codigo, pro_comissao) values ('P2', 2, 4)",
        // Sale 1 paid in two instalments of 700,00, sale 3 in one of 540,00, sale 2 in April.
        "insert into contasreceber (rec_numero, loj_codigo, ven_numero, rec_doc, rec_situacao, rec_datapag, rec_valorpago)"
        " values (1, 1, 1, 'A1-2/01', 'L', '2024-03-10', 700)",
        "insert into contasreceber (rec_numero, loj_codigo, ven_numero, rec_doc, rec_situacao, rec_datapag, rec_valorpago)"
        " values (2, 1, 1, 'A1-2/02', 'L', '2024-03-20', 700)",
        "insert into contasreceber (rec_numero, loj_codigo, ven_numero, rec_doc, rec_situacao, rec_datapag, rec_valorpago)"
        " values (3, 2, 3, 'B1-1/01', 'L', '2024-03-12', 540)",
        "insert into contasreceber (rec_numero, loj_codigo, ven_numero, rec_doc, rec_situacao, rec_datapag, rec_valorpago)"
        " values (4, 1, 2, 'C1-1/01', 'L', '2024-04-02', 250)",
    });
    const ListingDeclaration d = ReceiptCommission::declaration();
    // ANA, per instalment: the tables 1000/700 = 142,8571 % of 700,00 = 999,9997 at 2 % = 20,0000;
    // the chairs 400/700 = 57,1429 % = 400,0003 at 3 % = 12,0000; twice, on 700,00 paid once.
    // BETO: 600/540 = 111,1111 % of 540,00 = 599,9999 at 4 % = 24,0000.
    struct Case { int percent; QStringList lines; const char* totals; };
    const Case cases[] = {
        {0, {"1|ANA SILVA|700,00|64,00", "2|BETO SOUZA|540,00|24,00"}, "TOTAL:|1.240,00|88,00"},
        // Groups: tables 5 % (50,0000), chairs 2,5 % (10,0000 and 15,0000).
        {1, {"1|ANA SILVA|700,00|120,00", "2|BETO SOUZA|540,00|15,00"}, "TOTAL:|1.240,00|135,00"},
        // The sellers' 5 % and 2 %.
        {2, {"1|ANA SILVA|700,00|140,00", "2|BETO SOUZA|540,00|12,00"}, "TOTAL:|1.240,00|152,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const ListingOutcome out = runOnly(d, {{"cbPercentual", c.percent}});
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), c.lines);
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({QString::fromLatin1(c.totals)}));
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
                  QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÃO VENDEDOR|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    }
    EXPECT_EQ(textsOf(runOnly(d, {{"edtCodigoVen", "2"}}).pages, QStringLiteral("QRBand6")),
              QStringList({"2|BETO SOUZA|540,00|24,00"}));
    EXPECT_EQ(runOnly(d, {{"edtCodigoLoj", "9"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    EXPECT_TRUE(runOnly(d, {{"edtCodigoVen", "2 or 1=1"}}).message.startsWith(QStringLiteral("Valor inválido em")));

    QTemporaryDir dir;
    ListingRunner listing(con, d, context());
    ListingRequest r;
    r.model = 1;
    r.values = defaultValues(d, kMar);
    r.values.set(QStringLiteral("edtAte"), kEnd);
    r.output = ListingOutput::Xlsx;
    r.path = dir.filePath(QStringLiteral("recebimentos.xlsx"));
    ASSERT_TRUE(listing.run(r).message.isEmpty());
    EXPECT_TRUE(xlsxCells(r.path).values().contains(QStringLiteral("BETO SOUZA")));
    r.output = ListingOutput::Pdf;
    r.path = dir.filePath(QStringLiteral("recebimentos.pdf"));
    ASSERT_TRUE(listing.run(r).message.isEmpty());
    const QString text = pdfText(r.path);
    if (!text.isNull())
        EXPECT_TRUE(text.contains(QStringLiteral("ANA SILVA")));
}
