#include "core/rounding.h"
#include "registers/calculospreco.h"
#include "registers/simuladorprecos.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

Currency m(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }
Decimal d(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }
// The rounding the test recomputes with: R2 is half away from zero at two places.
Currency R2(const Decimal& x) { return ArredondaValor(2, x).toCurrency(); }
Currency R2(Currency x) { return ArredondaValor(2, x); }
Decimal D(Currency x) { return Decimal(x); }

// The simulator over a plain table, written the way cdsSimp writes: the field's handlers run
// with its new value, then the value is stored.
struct Simulacao {
    explicit Simulacao(const QString& variante)
        : sim(variante, [this](const QString& c) { return valores.value(c); },
              [this](const QString& c, Currency v) { digita(c, v); })
    {
    }
    void digita(const QString& campo, Currency v)
    {
        sim.digitado(campo, v);
        valores[campo] = v;
    }
    void digita(const char* campo, const char* v) { digita(u"PRO_"_s + QLatin1String(campo), m(v)); }
    Currency operator[](const char* campo) const { return valores.value(u"PRO_"_s + QLatin1String(campo)); }
    QHash<QString, Currency> valores;
    SimuladorPrecos sim;
};

}  // namespace

TEST(Precos, IntermediateResultsRoundHalvesToEven)
{
    struct Case { const char* exato; const char* esperado; };
    const Case cases[] = {{"1.00005", "1.0000"}, {"1.00015", "1.0002"}, {"-1.00005", "-1.0000"},
                          {"2.000051", "2.0001"}, {"9.66625", "9.6662"}, {"3.14", "3.14"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exato);
        EXPECT_EQ(m(c.esperado), precos::arredonda4(d(c.exato)));
    }
}

TEST(Precos, PurchaseValuesCreditsAndModelBCost)
{
    CompraProduto c;
    c.prcCompra = m("100");
    c.descontoCompra = m("5");
    EXPECT_EQ(m("5"), calculos::valorDoPercentual(c.prcCompra, c.descontoCompra));
    c.prcCompra = m("200");
    EXPECT_EQ(m("10"), calculos::atualizaValoresCompra(c).vlrDescontoCompra);
    c.prcCompra = m("33.33");
    c.percIcmsStCompra = m("7.777");
    EXPECT_EQ(R2(D(m("33.33")) * d("0.07777")), calculos::atualizaValoresCompra(c).vlrIcmsStCompra);

    // IPI over price less discount plus other expenses, insurance and fiscal freight.
    CompraProduto ipi;
    ipi.prcCompra = m("100");
    ipi.vlrDescontoCompra = m("10");
    ipi.vlrOutrasDespCompra = m("2");
    ipi.vlrSeguroCompra = m("1");
    ipi.vlrFreteFiscalCompra = m("5");
    ipi.freteAvulso = m("50");  // not part of the base
    ipi.ipi = m("10");
    EXPECT_EQ(m("9.8"), calculos::valorIpiCompra(ipi));

    // ICMS 18 % over 100 less 10 % plus 5 % freight, with 10 % IPI: base 104.50, credit 18.81.
    CompraProduto icms;
    icms.prcCompra = m("100");
    icms.descontoCompra = m("10");
    icms.freteFiscal = m("5");
    icms.ipi = m("10");
    icms.icms = m("18");
    EXPECT_EQ(m("18.81"), calculos::creditosIcms(icms, std::nullopt).creditoIcms);
    EXPECT_EQ(Currency(), calculos::creditosIcms(icms, std::nullopt).vlrPisCofinsCompra);
    EXPECT_EQ(m("9.6662"), calculos::creditosIcms(icms, m("9.25")).vlrPisCofinsCompra);  // 9.66625, half to even

    struct Case { const char* behaviour; const char* p; const char* ipi; const char* frete; const char* icms;
                  const char* custo; };
    const Case cases[] = {
        {"the figures 100 x 1.10 x 1.05 x 1.12", "100", "10", "5", "12", "129.36"},
        // 35.6631, then 36.9113085 -> 36.9113, then 43.555334 -> 43.5553
        {"each step rounded to four places", "33.33", "7", "3.5", "18", "43.5553"},
        {"no percentages keep the price", "50", "0", "0", "0", "50"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        CompraProduto b;
        b.prcCompra = m(k.p);
        b.ipi = m(k.ipi);
        b.freteFiscal = m(k.frete);
        b.icms = m(k.icms);
        EXPECT_EQ(m(k.custo), calculos::custoModeloB(b));
    }
}

TEST(Precos, Model5SuggestsTwoPricesAndRefusesWhatLeavesNothingOf100)
{
    CompraProduto c;
    c.prcCompra = m("100");
    c.maVista = m("20");
    auto s = calculos::sugestaoModelo5(c, Currency(), Currency());
    ASSERT_TRUE(s);
    EXPECT_EQ(m("100"), s->prcCusto);
    EXPECT_EQ(m("125"), s->precoSugerido1);

    // Every step at four places: g = 110 / 0.88 = 125; b = 130 / 0.9 = 144.4444, / 0.95 = 152.0467;
    // m1 = 190.0584 - b = 38.0117, d1 = 1.5205; m2 = 217.2096 - b = 65.1629, d2 = 2.6065.
    c.ipi = m("10");
    c.freteFiscal = m("5");
    c.icmsAnt = m("12");
    c.maPrazo = m("30");
    c.creDifIcms = m("4");
    c.vrMontagem = m("10");
    c.vrEntrega = m("5");
    s = calculos::sugestaoModelo5(c, m("10"), m("5"));
    ASSERT_TRUE(s);
    EXPECT_EQ(m("131.5205"), s->custoFiscal);
    EXPECT_EQ(m("153.5672"), s->prcCusto);
    EXPECT_EQ(m("206.5789"), s->precoSugerido1);
    EXPECT_EQ(m("234.8161"), s->precoSugerido2);

    struct Case { const char* behaviour; const char* icmsAnt; const char* adm; const char* var; const char* mv; };
    for (const Case& k : {Case{"cash markup of 100", "0", "0", "0", "100"}, Case{"earlier ICMS of 120", "120", "0", "0", "20"},
                          Case{"administrative expenses of 100", "0", "100", "0", "20"},
                          Case{"variable expenses of 100", "0", "0", "100", "20"}}) {
        SCOPED_TRACE(k.behaviour);
        CompraProduto r;
        r.prcCompra = m("100");
        r.icmsAnt = m(k.icmsAnt);
        r.maVista = m(k.mv);
        EXPECT_FALSE(calculos::sugestaoModelo5(r, m(k.adm), m(k.var)).has_value());
    }
}

TEST(Precos, StorePriceMargins)
{
    struct Case { const char* behaviour; const char* liquido; const char* custo; bool calcula; const char* lucro;
                  const char* margem; };
    const Case cases[] = {
        {"price 80 over purchase price 50", "80", "50", true, "30", "60"},
        {"a third rounded to four places", "80", "60", true, "20", "33.3333"},
        {"a net price of 0 gives 0", "0", "50", true, "0", "0"},
        {"no cost basis changes nothing", "80", "0", false, "0", "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        const auto r = calculos::margemPreco(m(k.liquido), m(k.custo));
        ASSERT_EQ(k.calcula, r.has_value());
        if (!r)
            continue;
        EXPECT_EQ(m(k.lucro), r->lucro);
        EXPECT_EQ(m(k.margem), r->margem);
    }
    // A store row as read: the cost basis of parameter 147, the sale value of parameter 108 and the
    // promotion, at two places.
    struct Lida { const char* behaviour; bool promocao; const char* p108; const char* p147; const char* lucro;
                  const char* margem; };
    const Lida lidas[] = {
        {"the price over the purchase price", false, "S", "1", "50", "100"},
        {"the net price under 108 N", false, "N", "1", "40", "80"},
        {"the cost basis other than 1", false, "S", "2", "40", "66.67"},
        {"the net price in a promotion under 108 D", true, "D", "1", "40", "80"},
        {"the promotional price otherwise", true, "N", "1", "25", "50"},
    };
    for (const Lida& k : lidas) {
        SCOPED_TRACE(k.behaviour);
        calculos::PrecoLoja p{m("50"), m("60"), m("100"), m("10"), m("75"), k.promocao,
                              QString::fromLatin1(k.p108), QString::fromLatin1(k.p147)};
        const MargemPreco r = calculos::margemLida(p);
        EXPECT_EQ(m(k.lucro), r.lucro);
        EXPECT_EQ(m(k.margem), r.margem);
    }
    calculos::PrecoLoja semPreco{m("50"), m("60"), Currency(), Currency(), Currency(), false, u"S"_s, u"1"_s};
    EXPECT_EQ(Currency(), calculos::margemLida(semPreco).margem);  // a price of 0 shows margin 0

    const auto v = calculos::precosPeloPreco2(m("200"), m("10"), m("20"), m("5"));
    EXPECT_EQ(m("180"), v.preco1);
    EXPECT_EQ(m("240"), v.preco3);
    EXPECT_EQ(m("210"), v.preco4);
    EXPECT_EQ(m("37.5"), calculos::margemSobreVenda(m("30"), m("80")));
    EXPECT_EQ(Currency(), calculos::margemSobreVenda(Currency(), m("80")));
    EXPECT_EQ(Currency(), calculos::margemSobreVenda(m("30"), Currency()));
}

// The figures of the standard simulator: markup, sale price, sale-side values and instalments.
TEST(Simulador, StandardSalePriceFromNetPriceII)
{
    Simulacao s(u""_s);
    s.sim.setFatores({{3, d("0.35")}, {12, d("1")}});
    s.digita("PRCCOMPRALIQUIDOII", "100");
    s.digita("PERCICMSVENDA", "10");
    s.digita("PERCCOMISSAO", "5");
    s.digita("PERCLUCROPRECO1", "15");
    EXPECT_EQ(m("1.4286"), s["MARKUPMULTIPLICADOR"]);
    EXPECT_EQ(m("142.86"), s["PRECOVENDA1"]);
    EXPECT_EQ(m("14.29"), s["VLRICMSVENDA"]);
    EXPECT_EQ(m("7.14"), s["VLRCOMISSAO"]);
    EXPECT_EQ(m("21.43"), s["TOTALDESPESASVENDA"]);
    EXPECT_EQ(m("121.43"), s["VALORMARGEMCONTRIBUICAO"]);
    EXPECT_EQ(m("117.65"), s["VALORVENDAMARGEMZERO"]);
    EXPECT_EQ(m("121.43"), s["VALORCUSTODAVENDA"]);
    EXPECT_EQ(m("100"), s["PRCCOMPRALIQUIDOII"]);  // the standard keeps it as typed
    EXPECT_EQ(m("50.001"), s["VALORPARCELA3"]);
    EXPECT_EQ(m("150.003"), s["TOTALPARCELA3"]);
    EXPECT_EQ(m("11.905"), s["VALORPARCELA12"]);
    EXPECT_EQ(m("142.86"), s["TOTALPARCELA12"]);
    EXPECT_EQ(Currency(), s["VALORPARCELA2"]);  // no plan 2: untouched

    // A sale price typed with 20 % of expenses and net price III 100 gives a profit of 30 %.
    Simulacao r(u""_s);
    r.digita("PRCCOMPRALIQUIDOII", "100");
    r.digita("PERCICMSVENDA", "20");
    r.digita("PRCVENDASIMULAR", "200");
    EXPECT_EQ(m("30"), r["PERCLUCROPRECO1"]);
    EXPECT_EQ(m("200"), r["PRECOVENDA1"]);
    r.digita("PRCVENDASIMULAR", "0");
    EXPECT_EQ(m("30"), r["PERCLUCROPRECO1"]);
}

TEST(Simulador, InstalmentsOffUnderParameter82AndNothingAt100Percent)
{
    Simulacao s(u""_s);
    s.sim.setFatores({{3, d("0.35")}, {99, d("0.9")}});
    s.sim.setParcelasDesligadas(true);
    s.digita("PRCCOMPRALIQUIDOII", "100");
    s.digita("PERCLUCROPRECO1", "20");
    EXPECT_EQ(m("125"), s["PRECOVENDA1"]);
    EXPECT_EQ(m("112.5"), s["PRECOAVISTA"]);  // plan 99 still sets the cash price
    EXPECT_EQ(Currency(), s["VALORPARCELA3"]);

    // Sale-side percentages and profit of 100: nothing is divided, the fields stay as they were.
    s.digita("PERCICMSVENDA", "80");
    EXPECT_EQ(m("125"), s["PRECOVENDA1"]);
    EXPECT_EQ(m("1.25"), s["MARKUPMULTIPLICADOR"]);
    EXPECT_EQ(Currency(), s["PERCDESPESASVENDA"]);
    EXPECT_EQ(Currency(), s["VLRICMSVENDA"]);
}

// Model 89: net price II 115.50, cash and sale price 138.60; its sale-side values and variable cost.
TEST(Simulador, Model89)
{
    Simulacao s(u"89"_s);
    s.digita("PRCCOMPRA", "100");
    s.digita("PERCLUCROPRECO1", "20");
    s.digita("PERCIPICOMPRA", "10");
    s.digita("PERCFRTFISCAL", "5");
    EXPECT_EQ(m("115.5"), s["PRCCOMPRALIQUIDOII"]);
    EXPECT_EQ(m("138.6"), s["PRECOAVISTA"]);
    EXPECT_EQ(m("138.6"), s["PRECOVENDA1"]);
    s.digita("PERCCOMISSAO", "5");
    EXPECT_EQ(m("6.93"), s["VLRCOMISSAO"]);
    EXPECT_EQ(m("122.43"), s["VLRCUSTOVARIAVEL"]);
    EXPECT_EQ(m("16.17"), s["VLRLUCROPRECO1"]);
    EXPECT_EQ(m("16.17"), s["VALORMARGEMCONTRIBUICAO"]);
}

// Every variant from one purchase: after the inputs are typed, the purchase price, the
// second ICMS-ST and the profit typed again, the results agree with the variant's formulas recomputed here from the inputs.
TEST(Simulador, VariantsAgreeWithTheirFormulas)
{
    for (const char* variante : {"", "33", "34", "38", "40"}) {
        SCOPED_TRACE(variante);
        Simulacao s(QString::fromLatin1(variante));
        const QString v = QString::fromLatin1(variante);
        const std::pair<const char*, const char*> entradas[] = {
            {"PRCCOMPRA", "123.45"},      {"PERCDESCONTO", "3"},       {"PERCOUTRASDESP", "1.5"},
            {"PERCSEGURO", "0.7"},        {"PERCFRTAVULSO", "2"},      {"PERCFRTFISCAL", "4"},
            {"PERCIPICOMPRA", "6.5"},     {"PERCICMSSTCOMPRA", "3"},   {"PERCICMSCOMPRA", "12"},
            {"PERCDIFICMSCOMPRA", "1.5"}, {"PERCCOFINSPISCOMPRA", "9.25"}, {"PERCICMSSTCOMPRAII", "2"},
            {"PERCCUSTOFINANCEIRO", "2"}, {"PERCICMSVENDA", "18"},     {"PERCCOFINSPISVENDA", "3.65"},
            {"PERCCOMISSAO", "5"},        {"PERCDESPADM", "4.333"},    {"PERCDESPVAR", "2"},
            {"PERCPREMIACAO", "1"},       {"PERCLUCROPRECO1", "12"},   {"PRCCOMPRA", "123.45"},
            // 40's new purchase price leaves net price II to the next credit typed
            {"PERCICMSSTCOMPRAII", "2"},  {"PERCLUCROPRECO1", "12"}};
        for (const auto& [campo, valor] : entradas)
            s.digita(campo, valor);

        const Currency prc = s["PRCCOMPRA"];
        const Currency desconto = R2(D(prc) * d("0.03"));
        EXPECT_EQ(desconto, s["VLRDESCONTO"]);
        const Currency liqI = R2(s["VLRFRTAVULSO"] + s["VLRFRTFISCAL"] + s["VLRICMSSTCOMPRA"] + s["VLRSEGURO"]
                                 + s["VLROUTRASDESP"] + prc - desconto);
        EXPECT_EQ(liqI, s["PRCCOMPRALIQUIDOI"]);
        const Currency creditos = s["VLRICMSCOMPRA"] + s["VLRDIFICMSCOMPRA"] + s["VLRCREDITOICMSFRETE"]
                                  + s["VLRCOFINSPISCOMPRA"];
        if (v.isEmpty())
            EXPECT_EQ(Currency(), s["PRCCOMPRALIQUIDOII"]);  // never typed: the standard leaves it
        else
            EXPECT_EQ(R2(liqI + s["VLRIPICOMPRA"] + s["VLRICMSSTCOMPRAII"] - creditos), s["PRCCOMPRALIQUIDOII"]);
        const Currency liqII = s["PRCCOMPRALIQUIDOII"];

        Currency soma = m("18") + m("3.65") + m("5") + m("4.333") + m("2");
        if (v == u"38"_s)
            soma += m("2");
        EXPECT_EQ(R2(soma + m("1")), s["PERCDESPESASVENDA"]);
        Currency custoFin;
        if (v == u"33"_s)
            custoFin = R2(D(prc - desconto) * d("0.02"));
        if (v == u"34"_s)
            custoFin = R2(D(s["VLRICMSSTCOMPRAII"] + s["VLRIPICOMPRA"] + s["VLRFRTAVULSO"] + s["VLRFRTFISCAL"]
                            + s["VLRSEGURO"] + s["VLROUTRASDESP"] + prc - (s["VLRCOFINSPISCOMPRA"] + desconto))
                          * d("0.02"));
        Currency venda;
        if (v == u"40"_s) {
            const Decimal bruto = D(liqII) * d("1.12");
            venda = R2(Decimal::divide(Decimal(precos::arredonda4(bruto)) * Decimal(100), D(m("96.35")), 12));
        } else {
            const Currency markup = precos::arredonda4(Decimal::divide(Decimal(100), D(Currency(100) - R2(soma + m("12"))), 12));
            EXPECT_EQ(markup, s["MARKUPMULTIPLICADOR"]);
            venda = R2(D(markup) * D((v == u"33"_s || v == u"34"_s) ? custoFin + liqII : liqII));
        }
        EXPECT_EQ(venda, s["PRECOVENDA1"]);
        if (v == u"38"_s)
            custoFin = R2(D(venda) * d("0.02"));
        if (v != u""_s && v != u"40"_s) {
            EXPECT_EQ(custoFin, s["VLRCUSTOFINANCEIRO"]);
        }
        const Currency liqIII = v == u"38"_s ? liqII : s["VLRCUSTOFINANCEIRO"] + liqII;
        EXPECT_EQ(liqIII, s["PRCCOMPRALIQUIDOIII"]);
        Currency total = v == u"38"_s ? custoFin : Currency();
        for (const char* p : {"18", "3.65", "5", "4.33", "2"})
            total += R2(D(venda) * D(m(p)) * d("0.01"));
        EXPECT_EQ(total, s["TOTALDESPESASVENDA"]);
        EXPECT_EQ(venda - total, s["VALORMARGEMCONTRIBUICAO"]);
        EXPECT_EQ(liqIII + total, s["VALORCUSTODAVENDA"]);
        const Currency lucro = R2(D(venda) * d("0.12"));
        EXPECT_EQ(lucro, s["VLRLUCROPRECO1"]);
        if (v == u"38"_s) {
            EXPECT_EQ(venda - lucro, s["VALORVENDAMARGEMZERO"]);
        }
        else
            EXPECT_EQ(R2(Decimal::divide(D(liqIII) * Decimal(100), D(Currency(100) - R2(soma + m("1"))), 12)),
                      s["VALORVENDAMARGEMZERO"]);
    }
}

// Variant 40: a new purchase price recomputes the discount from its percentage, as the others do.
TEST(Simulador, Variant40RecomputesTheDiscountFromItsPercentage)
{
    Simulacao s(u"40"_s);
    s.digita("PRCCOMPRA", "100");
    s.digita("PERCDESCONTO", "10");
    EXPECT_EQ(m("10"), s["VLRDESCONTO"]);
    s.digita("PRCCOMPRA", "250");
    EXPECT_EQ(m("25"), s["VLRDESCONTO"]);
}
