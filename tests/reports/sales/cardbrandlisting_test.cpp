// The sales by card brand on the shared sales database: every payment slot (PED) or payment
// row (PDV) under its payment form's brand, the two values with their shares, the four models,
// the chart of model 1, the brand filter and exports.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/cardbrandlisting.h"
#include "tests/reports/engine/readback.h"

namespace {

// The payment slots of the March sales that count: sale, slot, form, plan, value without and
// with financing (centavos). Form 3 has no brand, form 5 is VISA's, form 6 MASTER's.
struct Slot {
    int venda, slot, form, plan;
    qint64 plain, financed;
};
const Slot kBrandSlots[] = {
    {1, 1, 5, 10, 8000, 8800}, {1, 2, 3, 99, 1000, 1000}, {2, 1, 6, 99, 3000, 3000}, {2, 2, 5, 1, 2000, 2200}, {3, 1, 5, 10, 2500, 2500},
};
// Sellers: sales 1 and 3 are ANA's (1), sale 2 BETO's (2).
int sellerOf(int venda)
{
    return venda == 2 ? 2 : 1;
}
int brandOf(int form)
{
    return form == 5 ? 1 : form == 6 ? 2 : 0;
}

class CardBrandTest : public SaleListingTest {
protected:
    ListingRunner brands{con, CardBrandListing::declaration(), context()};
    QStringList chartTitles;
    QStringList chartRows;

    void SetUp() override
    {
        SaleListingTest::SetUp();
        brands.context().menuCode = QStringLiteral("L5.13.8");
        brands.showChart = [this](const QString& title, const Dataset& graf) {
            chartTitles << title;
            Dataset& g = const_cast<Dataset&>(graf);
            for (g.first(); !g.eof(); g.next())
                chartRows << QStringList{g.fieldByName("A").asString(), g.fieldByName("B").displayText(), g.fieldByName("C").displayText()}
                                 .join(u'|');
        };
        QStringList sql = kPlans;
        sql << "insert into bandeiras_cartoes (bac_codigo, bac_descricao) values (1, 'VISA')"
            << "insert into bandeiras_cartoes (bac_codigo, bac_descricao) values (2, 'MASTER')"
            << "insert into formaspag (fpg_codigo, fpg_descricao) values (3, 'DINHEIRO')"
            << "insert into formaspag (fpg_codigo, fpg_descricao, bac_codigo) values (5, 'CARTAO CREDITO', 1)"
            << "insert into formaspag (fpg_codigo, fpg_descricao, bac_codigo) values (6, 'CARTAO DEBITO', 2)"
            << "update planospag set plp_parcelas = plp_codigo"
            << "update vendas set fp1_codigo = null, pp1_codigo = null, ven_totalpp1 = 0, ven_totalppa1 = 0, fp2_codigo = null,"
               " pp2_codigo = null, ven_totalpp2 = 0, ven_totalppa2 = 0";
        for (const Slot& s : kBrandSlots)
            sql << QStringLiteral("update vendas set fp%1_codigo = %2, pp%1_codigo = %3, ven_totalppa%1 = %4, ven_totalpp%1 = %5"
                                  " where ven_numero = %6")
                       .arg(s.slot).arg(s.form).arg(s.plan).arg(cents(s.plain), cents(s.financed)).arg(s.venda);
        // The point of sale: exit 37 pays 50,00 by VISA and 30,00 in cash, invoice 37 100,00 by
        // MASTER; the return exit 38 does not count.
        sql << "insert into naturezasfiscais (naf_cfop, naf_cfopaux) values (5102, 5102)"
            << "insert into naturezasfiscais (naf_cfop, naf_cfopaux) values (1102, 1102)"
            << "insert into financeirosda (sda_numero, fin_numero, fpg_codigo, plp_codigo, fin_valorfpg) values (37, 1, 5, 10, 50)"
            << "insert into financeirosda (sda_numero, fin_numero, fpg_codigo, plp_codigo, fin_valorfpg) values (37, 2, 3, 99, 30)"
            << "insert into financeirosda (sda_numero, fin_numero, fpg_codigo, plp_codigo, fin_valorfpg) values (38, 1, 5, 99, 80)"
            << "insert into financeirontf (ntf_numero, fnf_numero, fpg_codigo, plp_codigo, fnf_valor) values (37, 1, 6, 99, 100)";
        exec(db.attachment(), sql);
    }

    using Settings = std::initializer_list<std::pair<const char*, QVariant>>;
    ListingOutcome list(int model, int source, Settings set = {}, ListingOutput output = ListingOutput::Pages,
                        const QString& path = {})
    {
        FilterValues v = CardBrandListing::startValues(kMar, QStringLiteral("S"));
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QStringLiteral("cbModelo"), model - 1);
        v.set(QStringLiteral("cbSistema"), source);
        for (const auto& [control, value] : set)
            v.set(QString::fromLatin1(control), value);
        ListingRequest r;
        r.model = model;
        r.values = v;
        r.output = output;
        r.path = path;
        return brands.run(r);
    }

    // The two values summed over the counted slots `keep` takes.
    static std::pair<qint64, qint64> sums(const std::function<bool(const Slot&)>& keep)
    {
        qint64 a = 0, b = 0;
        for (const Slot& s : kBrandSlots)
            if (brandOf(s.form) && keep(s)) {
                a += s.plain;
                b += s.financed;
            }
        return {a, b};
    }
};

QString row(const QStringList& keys, std::pair<qint64, qint64> v, std::pair<qint64, qint64> total)
{
    return (keys + QStringList{money(v.first), percent(v.first, total.first), money(v.second), percent(v.second, total.second)})
        .join(u'|');
}

}  // namespace

TEST_F(CardBrandTest, EachModelTotalsTheSlotsUnderTheirBrandWithBothShares)
{
    const auto total = sums([](const Slot&) { return true; });
    const auto visa = sums([](const Slot& s) { return brandOf(s.form) == 1; });
    const auto master = sums([](const Slot& s) { return brandOf(s.form) == 2; });

    const ListingOutcome m1 = list(1, 0);
    ASSERT_TRUE(m1.message.isEmpty()) << m1.message.toStdString();
    EXPECT_EQ(headerLines(m1.pages),
              QStringLiteral("1 - CENTRO|L5.13.8  LISTAGEM DE VENDAS POR BANDEIRA|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(m1.pages, QStringLiteral("QRBand3")),
              QStringList({row({"2", "MASTER"}, master, total), row({"1", "VISA"}, visa, total)}));
    EXPECT_EQ(summary(m1.pages), row({"TOTAL:"}, total, total));

    const ListingOutcome m2 = list(2, 0);
    EXPECT_EQ(textsOf(m2.pages, QStringLiteral("QRBand3")),
              QStringList({row({"6", "CARTAO DEBITO"}, master, total), row({"5", "CARTAO CREDITO"}, visa, total)}));

    // Sellers, then brands; BETO paid with both.
    auto of = [](int seller, int brand) {
        return sums([=](const Slot& s) { return sellerOf(s.venda) == seller && brandOf(s.form) == brand; });
    };
    EXPECT_EQ(textsOf(list(3, 0).pages, QStringLiteral("QRBand3")),
              QStringList({row({"1", "VISA"}, of(1, 1), total), row({"2", "MASTER"}, of(2, 2), total),
                           row({"1", "VISA"}, of(2, 1), total)}));

    // Instalment counts: the cash plan 99 has none, plans 1 and 10 their own counts.
    auto plan = [](int p) { return sums([=](const Slot& s) { return s.plan == p; }); };
    EXPECT_EQ(textsOf(list(4, 0).pages, QStringLiteral("QRBand3")),
              QStringList({row({"6", "CARTAO DEBITO", "0"}, plan(99), total), row({"5", "CARTAO CREDITO", "1"}, plan(1), total),
                           row({"5", "CARTAO CREDITO", "10"}, plan(10), total)}));
}

TEST_F(CardBrandTest, PointOfSaleGivesEqualValuesAndTheBrandFilterNarrows)
{
    const std::pair<qint64, qint64> visa{5000, 5000}, master{10000, 10000}, total{15000, 15000};
    EXPECT_EQ(textsOf(list(1, 1).pages, QStringLiteral("QRBand3")),
              QStringList({row({"2", "MASTER"}, master, total), row({"1", "VISA"}, visa, total)}));
    EXPECT_EQ(textsOf(list(1, 1, {{"edtCodigoBac", "1"}}).pages, QStringLiteral("QRBand3")),
              QStringList({row({"1", "VISA"}, visa, visa)}));
    const auto pedVisa = sums([](const Slot& s) { return brandOf(s.form) == 1; });
    EXPECT_EQ(textsOf(list(1, 0, {{"edtCodigoBac", "1"}}).pages, QStringLiteral("QRBand3")),
              QStringList({row({"1", "VISA"}, pedVisa, pedVisa)}));
    for (const char* hostile : {"1 OR 1=1", "1'; delete from vendas; --"}) {
        const ListingOutcome out = list(1, 0, {{"edtCodigoBac", hostile}});
        EXPECT_TRUE(out.pages.isEmpty());
        EXPECT_FALSE(out.message.isEmpty());
    }
    // Model 4 and PED model 2 say it with one "!".
    EXPECT_EQ(list(4, 0, {{"edtCodigoSit", "1"}}).message, QStringLiteral("Nenhum registro a ser listado!"));
    EXPECT_EQ(list(2, 0, {{"edtCodigoSit", "1"}}).message, QStringLiteral("Nenhum registro a ser listado!"));
    EXPECT_EQ(list(1, 0, {{"edtCodigoSit", "1"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    EXPECT_EQ(list(2, 1, {{"edtCodigoSit", "1"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
}

TEST_F(CardBrandTest, ChartOfModelOneOnlyOthersRefuseOrPrint)
{
    const ListingOutcome chart = list(1, 0, {{"cbSaida", 1}});
    ASSERT_EQ(chartTitles.size(), 1);
    const QStringList lines = chartTitles[0].split(u'\r');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("1 - CENTRO FANTASIA"));
    EXPECT_EQ(lines[2], QStringLiteral("GRÁFICO DE VENDAS POR BANDEIRA"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("VALOR TOTAL SEM FINANCEIRO R$ "))) << lines[3].toStdString();
    const auto visa = sums([](const Slot& s) { return brandOf(s.form) == 1; });
    EXPECT_EQ(chartRows, QStringList({QStringLiteral("MASTER|2,00|") + money(3000), QStringLiteral("VISA|1,00|") + money(visa.first)}));

    EXPECT_EQ(list(2, 0, {{"cbSaida", 1}}).message, QStringLiteral("Nenhum gráfico Disponível para este modelo!!"));
    EXPECT_EQ(list(2, 1, {{"cbSaida", 1}}).message, QStringLiteral("Nenhum gráfico Disponível para este modelo!!"));
    const ListingOutcome printed = list(3, 0, {{"cbSaida", 1}});
    EXPECT_TRUE(printed.message.isEmpty());
    EXPECT_FALSE(printed.pages.isEmpty());
    EXPECT_EQ(chartTitles.size(), 1);
}

TEST_F(CardBrandTest, ExportsToPdfAndXlsxReadBack)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bandeiras.pdf"));
    const QString xlsx = dir.filePath(QStringLiteral("bandeiras.xlsx"));
    ASSERT_TRUE(list(2, 0, {}, ListingOutput::Pdf, pdf).message.isEmpty());
    ASSERT_TRUE(list(2, 0, {}, ListingOutput::Xlsx, xlsx).message.isEmpty());
    const QString text = pdfText(pdf);
    if (!text.isNull()) {
        EXPECT_TRUE(text.contains(QStringLiteral("CARTAO DEBITO")));
    }
    const QStringList cells = xlsxCells(xlsx).values();
    EXPECT_TRUE(cells.contains(QStringLiteral("VISA")));
}
