// The seller layouts ("6 - Síntese por Vendedor", "13 - Agrupada Data e Vendedores") and the
// discount analysis ("7 - Análise de Descontos"): their rows, subtotals and totals read back
// from the pages and compared with sums of the test's sales.
#include "tests/reports/sales/salelistingfixture.h"

namespace {

const Sale& sale(int numero)
{
    for (const Sale& s : kSales)
        if (s.numero == numero)
            return s;
    throw std::out_of_range("no such sale");
}

}  // namespace

TEST_F(SaleListingTest, SellerSynthesisSumsEachSellerAndStoreWithTheTotalsOwnPercentage)
{
    // BETO's only sale grows to 2.000,00 with 100,00 off: 5 % on his line.
    exec(db.attachment(), {"update vendas set ven_totalbruto = 2000, ven_totaldesc = 100, ven_totalliquido = 1900"
                           " where ven_numero = 2"});
    FilterValues v = march(6);
    v.set(QStringLiteral("cbOrdem"), 2);   // "3 - Valor do Desconto": the largest discount first
    const ListingOutcome out = run(6, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    ASSERT_EQ(out.pages.size(), 1);
    EXPECT_EQ(out.pages[0].size.toSize(), QSize(216, 279));   // Letter portrait

    // The header lines once on a title band; no page footer, so no page number and no date.
    EXPECT_EQ(bandSequence(out.pages), QStringLiteral("Cab_Pag QRBand1 QRBand2 QRBand2 QRBand2 Rodape"));
    EXPECT_EQ(headerLines(out.pages),
              QStringLiteral("1 - CENTRO|L6.21  LISTAGEM DE VENDAS POR VENDEDOR|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_FALSE(out.pages[0].texts().join(u'|').contains(QStringLiteral("PÁGINA")));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("CÓDIGO|VENDEDOR|LOJA|QT.VDA|QT.ITEM|VDA BRT.|VLR. DESC.|% PERC|VDA LÍQ"));

    // Sales 1 and 3 are ANA's in two stores, sale 2 BETO's.
    const qint64 beto = 200000, betoOff = 10000;
    const Sale& s1 = sale(1);
    const Sale& s3 = sale(3);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")),
              QStringList({QStringLiteral("2|BETO|CENTRO|1|1,00|%1|%2|5,00|%3").arg(money(beto), money(betoOff), money(beto - betoOff)),
                           QStringLiteral("1|ANA|CENTRO|1|2,00|%1|%2|%3|%4")
                               .arg(money(s1.bruto), money(s1.desconto), percent(s1.desconto, s1.bruto), money(s1.bruto - s1.desconto)),
                           QStringLiteral("1|ANA|AVENID|1|2,00|%1|%2|%3|%4")
                               .arg(money(s3.bruto), money(s3.desconto), percent(s3.desconto, s3.bruto),
                                    money(s3.bruto - s3.desconto))}));
    // The total's percentage is its own discount over its own gross (5,40), not the lines'
    // average (10,56).
    const qint64 gross = beto + s1.bruto + s3.bruto;
    const qint64 off = betoOff + s1.desconto + s3.desconto;
    EXPECT_EQ(summary(out.pages), QStringLiteral("TOTAL:|3|5|%1|%2|%3|%4")
                                      .arg(money(gross), money(off), percent(off, gross), money(gross - off)));
    EXPECT_EQ(percent(off, gross), QStringLiteral("5,40"));
}

TEST_F(SaleListingTest, DateAndSellerListingSubtotalsEachDate)
{
    // Sale 2 settles on sale 1's day: that date has two sellers, 15/03 one.
    exec(db.attachment(), {"update vendas set ven_databaixa = '2024-03-05' where ven_numero = 2"});
    const ListingOutcome out = run(13, march(13));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    ASSERT_FALSE(out.pages.isEmpty());
    EXPECT_EQ(out.pages[0].size.toSize(), QSize(216, 279));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("CÓD.|VENDEDOR|CÓD|LOJA|QTD. ATEND|QTD.ITENS|VLR. BRUTO|VLR. DESC|% DESC|VLR. LÍQUIDO|TK MÉDIO"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"05/03/2024", "15/03/2024"}));

    // A line per seller and store: one attendance and one item each; net = gross - discount,
    // and the average ticket is the net over the attendances.
    const auto line = [](const Sale& s) {
        return QStringLiteral("%1|%2|%3|%4|1,00|1,00|%5|%6|%7|%8|%8")
            .arg(s.vendedor)
            .arg(s.vendedor == 1 ? QStringLiteral("ANA") : QStringLiteral("BETO"))
            .arg(s.loja)
            .arg(s.loja == 1 ? QStringLiteral("CENTRO") : QStringLiteral("AVENID"),
                 money(s.bruto), money(s.desconto), percent(s.desconto, s.bruto), money(s.bruto - s.desconto));
    };
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), QStringList({line(sale(1)), line(sale(2)), line(sale(3))}));

    // Subtotals and total: attendances, items, gross, discount, (gross - net) / gross, net and
    // net per attendance (two attendances on 05/03: 140,00 / 2).
    const auto totals = [](QList<int> numeros) {
        qint64 gross = 0, off = 0;
        for (int n : numeros) {
            gross += sale(n).bruto;
            off += sale(n).desconto;
        }
        const qint64 count = numeros.size();
        return QStringLiteral("%1|%1|%2|%3|%4|%5|%6")
            .arg(count)
            .arg(money(gross), money(off), percent(off, gross), money(gross - off), money((gross - off) / count));
    };
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), QStringList({totals({1, 2}), totals({3})}));
    EXPECT_EQ(summary(out.pages), "TOTAL:|" + totals({1, 2, 3}));
    EXPECT_EQ(totals({1, 2}), QStringLiteral("2|2|150,00|10,00|6,67|140,00|70,00"));
}

TEST_F(SaleListingTest, DiscountAnalysisShowsEachSaleWithItsAuthoriserPlansAndItems)
{
    exec(db.attachment(), kPaymentForms + QStringList{
                           "update or insert into usuarios (usu_codigo, usu_apelido) values (2, 'GERENTE') matching (usu_codigo)",
                           "update vendas set usu_codigd = 2 where ven_numero in (1, 2, 3)"});
    const QString heads = QStringLiteral("TOTAL |QTD.|VL. BRUTO|VL. DESC.|%|VL. LÍQ.|AUTORIZADOR:|");
    const QString planHeads = QStringLiteral("|PLANO|FORMA PAG.|VALOR");
    const auto saleLine = [&](int numero, const QString& authoriser) {
        const Sale& s = sale(numero);
        return heads + authoriser
               + QStringLiteral("|DAV:|%1|DATA:|%2|LOJA:|%3|VENDEDOR:|%4|VENDA|%5,00|%6|%7|%8|%9")
                     .arg(s.numero)
                     .arg(s.data.toString(QStringLiteral("dd/MM/yyyy")))
                     .arg(s.loja)
                     .arg(s.vendedor == 1 ? QStringLiteral("ANA") : QStringLiteral("BETO"))
                     .arg(s.qtde)
                     .arg(money(s.bruto), money(s.desconto), percent(s.desconto, s.bruto), money(s.bruto - s.desconto))
               + planHeads;
    };
    // The authoriser shows when the sale has a discount and the user's limit lies above it:
    // sale 1 gives 10 %, sale 3 16,67 %, sale 2 nothing.
    struct Case {
        const char* behaviour;
        const char* limit;
        const char* sale1;
        const char* sale3;
    };
    const Case cases[] = {
        {"a limit above 10 % covers sale 1 only", "12", "GERENTE - 12,00 % ", ""},
        {"a limit equal to the discount does not", "10", "", ""},
        {"a limit above both covers both", "20", "GERENTE - 20,00 % ", "GERENTE - 20,00 % "},
        {"no limit covers nothing", "0", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        exec(db.attachment(), {QStringLiteral("update usuarios set usu_percdesc = %1 where usu_codigo = 2").arg(QLatin1String(c.limit))});
        const ListingOutcome out = run(7, march(7));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")),
                  QStringList({saleLine(1, QLatin1String(c.sale1)), saleLine(2, QString()), saleLine(3, QLatin1String(c.sale3))}));
    }

    const ListingOutcome out = run(7, march(7));
    ASSERT_FALSE(out.pages.isEmpty());
    EXPECT_EQ(out.pages[0].size.toSize(), QSize(279, 216));   // Letter landscape
    EXPECT_EQ(headerLines(out.pages),
              QStringLiteral("1 - CENTRO|L6.21  LISTAGEM DE VENDAS PARA ANÁLISE DE DESCONTOS - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    // The plans under the sale: 99 alone is "AVISTA"; sale 2 pays ten instalments and an entry.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("ChildBand1")),
              QStringList({"AVISTA|DINHEIRO|90,00", "10\n99|DINHEIRO\nCARTAO DE CREDITO PARCELADO|30,00\n20,00",
                           "1|CARTAO DE CREDITO PARCELADO|25,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("ChildBand2")),
              QStringList(3, QStringLiteral("CÓDIGO|CLIENTE|CÓDIGO|PRODUTO|OP.|QTD.|VDA BRT|VLR.DESC|%|VDA. LÍQ")));
    const auto item = [](int numero) {
        const Sale& s = sale(numero);
        return QStringLiteral("%1|%2|%3|%4|VDA|%5,0000|%6|%7||%8")
            .arg(s.cliente)
            .arg(s.cliente == 10 ? QStringLiteral("ANTONIO") : QStringLiteral("BEATRIZ"))
            .arg(QLatin1String(s.produto))
            .arg(QLatin1String(s.produto) == u"P1" ? QStringLiteral("MESA") : QStringLiteral("CADEIRA"))
            .arg(s.qtde)
            .arg(money(s.bruto), money(s.desconto), money(s.bruto - s.desconto));
    };
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), QStringList({item(1), item(2), item(3)}));
    // Outside surcharge mode the sale's footer line stays empty.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRPBand1")), QStringList(3, QString()));
    // The quantity total is the sales' quantities, with two decimals.
    qint64 quantity = 0;
    for (const Sale& s : kSales)
        if (defaultMarch(s))
            quantity += s.qtde;
    const qint64 gross = sum(defaultMarch, &Sale::bruto);
    const qint64 off = sum(defaultMarch, &Sale::desconto);
    EXPECT_EQ(summary(out.pages),
              QStringLiteral("TOTAL:|%1|%2|%3|%4").arg(money(quantity * 100), money(gross), money(off), money(gross - off)));
}

TEST_F(SaleListingTest, DiscountAnalysisInSurchargeModeShowsHowFarTheNetLiesAboveTheDayPrices)
{
    // Day prices go in while the sales are pending; their totals are then written back.
    // Sale 1: 2 x 40,00 = 80,00 under a net of 90,00. Sale 2: no day price, only a promotional
    // discount, which counts only beside a day price. Sale 3: 2 x (10,00 + 1,00) = 22,00
    // under 25,00.
    QStringList sql = {"update vendas set sit_codigo = 1 where ven_numero in (1, 2, 3)",
                       "update itensven set ivd_prcvendadia = 40 where ven_numero = 1",
                       "update itensven set ivd_prcvendadia = 0, ivd_vrdesc_prom = 40 where ven_numero = 2",
                       "update itensven set ivd_prcvendadia = 10, ivd_vrdesc_prom = 1 where ven_numero = 3"};
    for (int n : {1, 2, 3}) {
        const Sale& s = sale(n);
        sql << QStringLiteral("update vendas set sit_codigo = %1, ven_totalbruto = %2, ven_totaldesc = %3, ven_totalliquido = %4,"
                              " ven_quant = %5 where ven_numero = %6")
                   .arg(s.situacao)
                   .arg(cents(s.bruto), cents(s.desconto), cents(s.bruto - s.desconto))
                   .arg(s.qtde)
                   .arg(n);
    }
    exec(db.attachment(), sql);
    FilterValues v = march(7);
    v.set(QStringLiteral("cbVendacomAcrescimo"), 0);   // "S - Sim": sales above their cash price
    const ListingOutcome out = run(7, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(out.handOver.part<SaleHandOver>().valorAuxiliarListagem, Currency::fromUnits(1));
    // (net - reference) / reference x 100: 10 / 80 and 3 / 22; sale 2 has nothing to compare with.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRPBand1")),
              QStringList({" % de Acréscimo: " + percent(1000, 8000), QString(), " % de Acréscimo: " + percent(300, 2200)}));
    EXPECT_EQ(percent(300, 2200), QStringLiteral("13,64"));
}

TEST_F(SaleListingTest, SellerSynthesisPrintsItsHeaderOnceAndNothingAtThePageFoot)
{
    // Sixty more sellers with a sale each: the lines run over two pages.
    QStringList sql;
    for (int n = 0; n < 60; ++n) {
        sql << QStringLiteral("insert into funcionarios (fun_codigo, fun_apelido) values (%1, 'VEND%1')").arg(100 + n);
        sql << QStringLiteral("insert into vendas (ven_numero, loj_codigo, cli_codigo, fun_codigo, sit_codigo, usu_codigo, ven_tipo,"
                              " ven_data, ven_databaixa, ven_totalbruto, ven_totaldesc, ven_totalliquido, ven_quant)"
                              " values (%1, 1, 12, %2, 2, 1, 'I', '2024-03-20', '2024-03-20', 10, 1, 9, 1)")
                   .arg(1000 + n)
                   .arg(100 + n);
    }
    exec(db.attachment(), sql);
    const ListingOutcome out = run(6, march(6));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    ASSERT_GE(out.pages.size(), 2);
    EXPECT_TRUE(bandSequence(out.pages).startsWith(QStringLiteral("Cab_Pag QRBand1 QRBand2")));
    EXPECT_EQ(bandSequence(out.pages).count(QStringLiteral("Cab_Pag")), 1);
    // Nothing below the 22,5 mm bottom margin of the Letter page: no page number, no date.
    const qreal limit = 279.4 - 22.5;
    for (const RenderedPage& page : out.pages) {
        SCOPED_TRACE(page.number);
        qreal lowest = 0;
        for (const RenderedBand& band : page.bands)
            lowest = std::max(lowest, band.rect.bottom());
        EXPECT_LE(lowest, limit + 0.01);
        EXPECT_FALSE(page.texts().join(u'|').contains(QStringLiteral("PÁGINA")));
    }
    qreal firstPageEnd = 0;
    for (const RenderedBand& band : out.pages[0].bands)
        firstPageEnd = std::max(firstPageEnd, band.rect.bottom());
    EXPECT_GT(firstPageEnd, limit - 5);   // the first page is full down to the margin
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).size(), 63);
}
