// Price formation: every model's figures, the statement's price scope and the refusals.
#include "registers/markups.h"
#include "registers/markupsdao.h"

#include "core/decimal.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/operations/operationrunner.h"
#include "tests/data/schema/schematesting.h"

#include <gtest/gtest.h>

namespace {

Currency c(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// The test's own arithmetic, in Decimal: p % of b kept to four places, halves to even.
Decimal d(Currency v) { return Decimal::fromScaled(v.raw(), 4); }
Currency quatro(const Decimal& x)
{
    const Decimal cut = x.truncated(4);
    const Decimal rest = (x - cut).abs();
    const Decimal meio = Decimal::fromScaled(5, 5);
    Currency r = *Currency::parse(cut.withScale(4).toString(4, QLatin1Char('.')));
    const bool impar = (r.raw() % 2) != 0;
    const Currency passo = Currency::fromRaw(x < Decimal() ? -1 : 1);
    if (rest > meio || (rest == meio && impar))
        r += passo;
    return r;
}
Currency pct(Currency p, Currency b) { return quatro(Decimal::divide(d(b) * d(p), Decimal::fromScaled(100, 0), 18)); }
Currency eleva(Currency b, Currency p) { return b + pct(p, b); }

TMarkups registro(const char* modelo)
{
    TMarkups m;
    m.Modelo = QString::fromLatin1(modelo);
    m.ProCodigo = QStringLiteral("P1");
    m.LojCodigo = 2;
    return m;
}

struct Esperado {
    const char* coluna;
    Currency valor;
};

struct Caso {
    const char* comportamento;
    TMarkups registro;
    MetodoMarkup metodo;
    std::vector<Esperado> esperado;
    std::vector<const char*> naoEscritas = {};
};

std::vector<Caso> casos()
{
    std::vector<Caso> v;
    using M = MetodoMarkup;
    {
        TMarkups m = registro("G");
        m.PrcCompraUnitPedido = c("10.33");
        m.PercIcmsAnt = c("7.5");
        m.PercPreco[0] = c("30");
        m.PercPreco[1] = c("12.345");
        m.PercPreco[11] = c("1");
        const Currency custo = eleva(c("10.33"), c("7.5"));
        v.push_back({"G: cost with anticipation, a margin not above zero leaves its price at zero", m, M::Markup,
                     {{"PRO_PRCCUSTO", custo.rounded(2)},
                      {"PRO_PRECO1", eleva(custo, c("30")).rounded(2)},
                      {"PRO_PRECO2", eleva(custo, c("12.345")).rounded(2)},
                      {"PRO_PRECO5", Currency()},
                      {"PRO_PRECO12", eleva(custo, c("1")).rounded(2)}}});
    }
    {
        TMarkups m = registro("K");
        m.PrcCompraUnitFiscal = c("19.99");
        m.PercPreco[0] = c("8.25");
        const Currency cf = eleva(c("19.99"), c("8.25"));
        v.push_back({"K: fiscal cost raised by the supplier's percentage", m, M::Markup,
                     {{"PRO_CUSTOFISCAL", cf.rounded(2)}, {"PRO_PRCCOMPRAFISCAL", cf.rounded(2)}},
                     {"PRO_PRECO1"}});
    }
    {
        TMarkups m = registro("S");
        m.PrcCompraUnitPedido = c("30");
        m.PercEntrega = c("5");
        m.PercComissao = c("5");
        m.PercPremiacao = c("5");
        m.PercDespesasAdm = c("5");
        m.PercJuros = c("5");
        m.PercInadimplencia = c("5");
        m.PercImpostos = c("5");
        m.PercPreco[0] = c("5");
        // charges 40: multiplier 1.6667, so 30 gives 50.001, sent as 50.00
        v.push_back({"S: multiplier kept to four places", m, M::Markup,
                     {{"PRO_MARKUPMULTIPLICADOR", c("1.6667")},
                      {"PRO_PRECO1", c("50.00")},
                      {"PRO_PRCCOMPRABRUTO", c("30")},
                      {"PRO_VLRCOMISSAOVENDA", c("2.50")},
                      {"PRO_VLRIPIVENDA", Currency()}}});
    }
    {
        TMarkups m = registro("16");
        m.PrcCompraUnitFiscal = c("7.77");
        m.PercPreco[0] = c("10");
        m.PercPreco[2] = c("33.3");
        v.push_back({"16: margins on the fiscal price, also a zero margin", m, M::Markup,
                     {{"PRO_PRECO1", eleva(c("7.77"), c("10")).rounded(2)},
                      {"PRO_PRECO2", c("7.77")},
                      {"PRO_PRECO3", eleva(c("7.77"), c("33.3")).rounded(2)}},
                     {"PRO_PRECO5", "PRO_PRCCUSTO"}});
    }
    {
        TMarkups m = registro("94");
        m.TipoEntrada = QStringLiteral("F");
        m.PrcCompraUnitFiscal = c("20");
        m.PercFreteAvulso = c("2");
        m.PercIcmsAnt = c("3");
        m.PercIpiCompra = c("1.5");
        m.PercFreteFiscal = c("0.7");
        m.PercOutrosCustos = c("0.3");
        m.PercPreco[0] = c("40");
        // fiscal cost 22.50, cost 22.50 + 0.60 + 0.40 = 23.50, price 31.50
        v.push_back({"94 F: amounts per unit, price 12 of one store", m, M::Markup,
                     {{"PRO_CUSTOFISCAL", c("22.5")},
                      {"PRO_PRCCUSTO", c("23.5")},
                      {"PRO_PRCCOMPRAFISCAL", c("20")},
                      {"PRO_PRECO12", c("31.5")}},
                     {"PRO_PRECO1", "PRO_PRCCOMPRA"}});
    }
    {
        TMarkups m = registro("95");
        m.PrcCompraUnitFiscal = c("12.34");
        m.ValorTotal = c("12.34");
        m.PercIcmsAnt = c("1.1");
        m.PercFreteAvulso = c("2.2");
        m.PercDifIcms = c("3.3");
        v.push_back({"95: cost from the unit total", m, M::Markup,
                     {{"PRO_PRCCUSTO", (c("12.34") + pct(c("6.6"), c("12.34"))).rounded(2)}}, {"PRO_PRECO1"}});
    }
    {
        TMarkups m = registro("96");
        m.PrcCompraUnitFiscal = c("10");
        m.PercDifIcms = c("5");
        m.PercIpiCompra = c("10");
        m.PercPreco[0] = c("20");
        m.PercPreco[1] = c("10");
        // fiscal cost 11.50, price 1 13.80, price 2 15.18, price 3 and 4 13.80
        v.push_back({"96: cascade on price 1; 5 to 12 take price 1", m, M::Markup,
                     {{"PRO_PRECO1", c("13.8")}, {"PRO_PRECO2", c("15.18")}, {"PRO_PRECO3", c("13.8")},
                      {"PRO_PRECO9", c("13.8")}}});
    }
    {
        TMarkups m = registro("97");
        m.PrcCompraUnitFiscal = c("10");
        m.PercPreco[0] = c("15");
        m.PercPreco[3] = c("1");
        v.push_back({"97: margins on the fiscal price; 5 to 12 take price 1", m, M::Markup,
                     {{"PRO_PRECO1", c("11.5")}, {"PRO_PRECO2", c("10")}, {"PRO_PRECO4", c("10.1")},
                      {"PRO_PRECO12", c("11.5")}}});
    }
    {
        TMarkups m = registro("99");
        m.PrcCompraUnitFiscal = c("10");
        m.PrcCompraUnitPedido = c("10");
        m.PercIpiCompra = c("10");
        m.PercIcmsAnt = c("5");
        m.PercFreteFiscal = c("2");
        m.PercFreteAvulso = c("3");
        m.PercPis = c("1");
        m.PercCofins = c("4");
        m.PercImpostos = c("0.5");
        m.PercJuros = c("0.25");
        // fiscal cost 10 + 0.2 + 0.4 + 0.5 + 0.1 + 0.5 + 1 - 0.25 = 12.45, cost 12.75
        v.push_back({"99: costs net of relief, prices 1 and 2 cleared", m, M::Markup,
                     {{"PRO_CUSTOFISCAL", c("12.45")}, {"PRO_PRCCUSTO", c("12.75")}, {"PRO_PRCCOMPRA", c("10")},
                      {"PRO_PRECO1", Currency()}, {"PRO_PRECO2", Currency()}},
                     {"PRO_PRECO3"}});
    }
    for (const char* modelo : {"90", "91"}) {
        TMarkups m = registro(modelo);
        m.PrcCompraUnitFiscal = c("10");
        m.PrcCompraUnitPedido = c("9");
        m.PercSuperSimples = c("4");
        m.PercIcmsAnt = c("3");
        m.PercFreteAvulso = c("2");
        m.PercIcmsCompra = c("7");
        m.PercPreco[0] = c("50");
        const Currency custo = QByteArray(modelo) == "90" ? c("10.6") : c("9.9");
        v.push_back({"90/91: charges on the fiscal price over the order price", m, M::Markup,
                     {{"PRO_PRECO1", eleva(custo, c("50")).rounded(2)}, {"PRO_PRECO2", custo}}});
    }
    {
        TMarkups m = registro("93");
        m.PrcCompraUnitPedido = c("10");
        m.PercOutrosCustos = c("10");
        m.PercSuperSimples = c("5");
        m.PercPreco[0] = c("15");
        v.push_back({"93: factor 1.70 on 10.00 gives 17.00 in four prices", m, M::Markup,
                     {{"PRO_PRECO1", c("17")}, {"PRO_PRECO4", c("17")}, {"PRO_PRCCUSTO", c("10")},
                      {"PRO_CUSTOFISCAL", c("10")}, {"PRO_PRCCOMPRA", c("10")}, {"PRO_PRCCOMPRAFISCAL", c("10")}}});
    }
    {
        TMarkups m = registro("98");
        m.PrcCompraUnitPedido = c("100");
        m.PercIcmsAnt = c("2");
        m.PercIcmsAntCredor = c("1");
        m.PercImpostos = c("10");
        m.PercFreteAvulso = c("5");
        m.PercOutrosCustos = c("10");
        m.PercSuperSimples = c("4");
        m.PercPreco[1] = c("30");
        m.PercPreco[2] = c("20");
        // ant 3, freight 4.5, cost 107.5, other 10.75 -> 118.25, Simples 4.73 -> 122.98
        // additions 3 + 4.5 + 10.75 + 10 + 4.73 = 32.98; price 1 159.874, price 2 147.576
        v.push_back({"98: group margins with Simples and other costs", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("122.98")}, {"PRO_CUSTOFISCAL", c("90")}, {"PRO_PRECO1", c("159.87")},
                      {"PRO_PRECO2", c("147.58")}, {"PRO_PRECO3", c("159.87")}}});
        m.ValorMarkup = 2;
        v.push_back({"98 with setting 2: costs only", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("122.98")}, {"PRO_CUSTOFISCAL", c("90")}}, {"PRO_PRECO1"}});
    }
    {
        TMarkups m = registro("ML");
        m.PercPreco[0] = c("1.235");
        m.PercPreco[3] = c("4");
        v.push_back({"ML: the prices given, sent to the cent", m, M::Markup,
                     {{"PRO_PRECO1", c("1.24")}, {"PRO_PRECO4", c("4")}}, {"PRO_PRCCUSTO"}});
    }
    {
        TMarkups m = registro("A");
        m.PrcCompraUnitPedido = c("3.21");
        m.PercPreco[0] = c("5");
        m.PercPreco[1] = c("6");
        v.push_back({"A: cost is the order price, two prices given", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("3.21")}, {"PRO_PRECO1", c("5")}, {"PRO_PRECO2", c("6")}},
                     {"PRO_PRECO3"}});
    }
    {
        TMarkups m = registro("2");
        m.PrcCompraUnitFiscal = c("10");
        m.PrcCompraUnitPedido = c("8");
        m.PercIpiCompra = c("10");
        m.PercFreteFiscal = c("5");
        m.PercDifIcms = c("2");
        m.PercFreteAvulso = c("5");
        m.PercIcmsSt = c("10");
        m.PercBonificacaoCredor = c("1");
        m.PercPautaFiscal = c("20");
        m.PercSuperSimples = c("4");
        m.PercPis = c("1.65");
        m.PercCofins = c("7.6");
        m.PercPreco[0] = c("30");
        // ipi 1, ff .5, dif .2, fa .4, st .8, bon .08; fiscal cost 12.5; guide 2.5; Simples .6
        // cost 10.98; pis .132, cofins .608; price 1 = 8 + .132 + .608 + .6 + 2.98 + 3.294
        v.push_back({"2: fiscal cost with guideline; price 4 from it, 2 and 3 fall back to price 1", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("10.98")}, {"PRO_CUSTOFISCAL", c("12.5")}, {"PRO_PRECO1", c("15.61")},
                      {"PRO_PRECO2", c("12.32")}, {"PRO_PRECO4", c("15")}, {"PRO_PRECO7", c("15.61")},
                      {"PRO_IPI", c("10")}}});
    }
    {
        TMarkups m = registro("9");
        m.PrcCompraUnitFiscal = c("10");
        m.PrcCompraUnitPedido = c("10");
        m.PercIpiCompra = c("10");
        m.PercIcmsAnt = c("10");
        m.PercSuperSimples = c("5");
        m.PercPreco[0] = c("20");
        // ipi 1, anticipation 1.1, cost 12.1; base 15.125; no guideline: no Simples share
        v.push_back({"9: divisor prices; without a guideline no Simples", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("12.1")}, {"PRO_CUSTOFISCAL", c("11")}, {"PRO_PRECO1", c("15.13")},
                      {"PRO_PRECO2", c("12.1")}, {"PRO_PRCCOMPRA", c("10")}},
                     {"PRO_PRCCOMPRAFISCAL"}});
        m.PercPautaFiscal = c("1");
        v.push_back({"9: with a guideline the Simples share is added", m, M::Markup,
                     {{"PRO_PRECO1", (c("15.125") + pct(c("5"), c("15.125"))).rounded(2)}}});
    }
    {
        TMarkups m = registro("13");
        m.PrcCompraUnitFiscal = c("10");
        m.PrcCompraUnitPedido = c("10");
        m.PercFreteFiscal = c("1");
        m.PercDespesasAdm = c("2");
        m.PercPreco[0] = c("50");
        m.PercPreco[3] = c("10");
        v.push_back({"13: charges on the order price; fiscal cost left as it was", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("10.3")}, {"PRO_PRECO1", c("15.45")}, {"PRO_PRECO4", c("11")}},
                     {"PRO_CUSTOFISCAL"}});
    }
    {
        TMarkups m = registro("14");
        m.PrcCompraUnitPedido = c("8");
        m.PercFreteAvulso = c("5");
        m.PercIcmsAnt = c("5");
        m.PercSuperSimples = c("4");
        m.PercFreteFiscal = c("3");
        m.PercIpiCompra = c("3");
        m.PercPreco[0] = c("30");
        v.push_back({"14: rest 80 gives cost 10.00 and price 1 16.00", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("10")}, {"PRO_CUSTOFISCAL", c("10")}, {"PRO_PRECO1", c("16")},
                      {"PRO_PRECO3", c("16")}}});
    }
    {
        TMarkups m = registro("15");
        m.PrcCompraUnitPedido = c("10");
        m.PercIpiCompra = c("10");
        m.PercIcmsAntCredor = c("2");
        m.PercFreteAvulsoCredor = c("3");
        m.PercFreteFiscal = c("5");
        m.PercLucroCredor = c("25");
        m.PercPreco[0] = c("90");
        v.push_back({"15: the supplier's margin gives four equal prices", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("12")}, {"PRO_PRECO1", c("15")}, {"PRO_PRECO2", c("15")},
                      {"PRO_PRECO4", c("15")}}});
    }
    {
        TMarkups m = registro("35");
        m.PrcCompraUnitPedido = c("10");
        m.PercIpiCompra = c("10");
        m.PercFreteAvulsoCredor = c("1");
        m.PercFreteFiscal = c("2");
        m.PercIcmsSt = c("3");
        m.PercIcmsCompra = c("4");
        m.PercPreco[0] = c("10");
        v.push_back({"35: fiscal cost with IPI only", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("12")}, {"PRO_CUSTOFISCAL", c("11")}, {"PRO_PRECO1", c("13.2")}}});
    }
    {
        TMarkups m = registro("36");
        m.PrcCompraUnitPedido = c("100");
        m.PercIpiCompra = c("10");
        m.PercOutrasDespesasCompra = c("5");
        m.PercIcmsSt = c("5");
        m.PercFreteAvulso = c("3");
        m.PercCofins = c("10");
        m.PercPis = c("10");
        m.PercPreco[0] = c("10");
        // cost 120; no invoice freight: no freight; cofins 12, base 132; pis 13.2, base 145.2
        v.push_back({"36: without invoice freight no freight is added", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("120")}, {"PRO_PRCCOMPRA", c("120")}, {"PRO_VLRPISCOFINSCOMPRA", c("25.2")},
                      {"PRO_PRECO1", c("159.72")}, {"PRO_IPI", c("10")}}});
    }
    {
        TMarkups m = registro("37");
        m.PrcCompraUnitPedido = c("10");
        m.PercIpiCompra = c("1");
        m.PercIcmsSt = c("-5");
        m.PercIcmsAnt = c("0.5");
        m.PercPreco[0] = c("100");
        v.push_back({"37: amounts per unit; prices only", m, M::Markup, {{"PRO_PRECO1", c("23")}},
                     {"PRO_PRCCUSTO", "PRO_PRCCOMPRA"}});
    }
    {
        TMarkups m = registro("89");
        m.PrcCompraUnitFiscal = c("10");
        m.PrcCompraUnitPedido = c("9");
        m.PercIpiCompra = c("10");
        m.PercDifIcms = c("10");
        m.PercFreteFiscal = c("10");
        m.PercPreco[0] = c("50");
        m.PercComissao = c("10");
        m.PercPropaganda = c("5");
        // cost 13.2, price 1 19.8; commission 1.98, advertising .99; profit 3.63
        v.push_back({"89: profit of price 1", m, M::Markup,
                     {{"PRO_PRCCUSTO", c("13.2")}, {"PRO_PRECO1", c("19.8")}, {"PRO_VLRLUCROPRECO1", c("3.63")},
                      {"PRO_VLRCOMISSAOVENDA", c("1.98")}, {"PRO_PRCCOMPRABRUTO", c("9")}}});
    }
    {
        TMarkups m = registro("33");
        m.PrcCompraUnitFiscal = c("10");
        m.PrcCompraUnitPedido = c("10");
        m.PercPreco[0] = c("30.004");
        m.AtualizaPrecoVenda = QStringLiteral("S");
        v.push_back({"33: charges rounded to cents; 30 gives 1.4286 and 14.29", m, M::DivisorMultiplicador,
                     {{"PRO_MARKUPMULTIPLICADOR", c("1.4286")}, {"PRO_PRECO1", c("14.29")}, {"PRO_CUSTOFISCAL", c("10")},
                      {"PRO_PRCCUSTO", c("10")}, {"PRO_VLRLUCROPRECO1", c("4.29")}}});
    }
    {
        TMarkups m = registro("34");
        m.PrcCompraUnitFiscal = c("10");
        m.PrcCompraUnitPedido = c("10");
        m.PercIcmsCompra = c("12");
        m.PercIcmsStCompra = c("1.5");
        m.PercIcmsVenda = c("18");
        m.PercPreco[0] = c("20");
        // ICMS-ST above zero: no ICMS credit, rate cleared; base 11.50; debit 2.07 = difference
        v.push_back({"34: ICMS-ST clears the ICMS credit", m, M::DivisorMultiplicador,
                     {{"PRO_ICMS", Currency()}, {"PRO_CREDITOICMS", Currency()}, {"PRO_VLRDIFICMSCOMPRA", c("2.07")},
                      {"PRO_PERCDIFICMS", c("20.7")}, {"PRO_CUSTOFISCAL", c("9.43")}},
                     {"PRO_PRECO1"}});
    }
    {
        TMarkups m = registro("40");
        m.PrcCompraUnitFiscal = c("10");
        m.PrcCompraUnitPedido = c("10");
        m.PercPreco[0] = c("20");
        m.PercPisCofinsVenda = c("9.25");
        m.AtualizaPrecoVenda = QStringLiteral("S");
        v.push_back({"40: 12.00 / 90.75 x 100 gives 13.22, price 1 only", m, M::DivisorMultiplicador,
                     {{"PRO_PRECO1", c("13.22")}, {"PRO_VLRPISCOFINSVENDA", c("1.22")}, {"PRO_PRCCUSTO", c("10")}},
                     {"PRO_PRECO2"}});
    }
    {
        TMarkups m = registro("38");
        m.PrcCompraUnitFiscal = c("10");
        m.PrcCompraUnitPedido = c("10");
        m.PercPreco[0] = c("20");
        m.PercCustoFinanceiro = c("5");
        m.PercPautaFiscal = c("10");
        m.AtualizaPrecoVenda = QStringLiteral("S");
        // charges 25: multiplier 1.3333, price 13.33; financial cost on price 1 0.67
        v.push_back({"38: financial cost among the charges", m, M::DivisorMultiplicador,
                     {{"PRO_PRECO1", c("13.33")}, {"PRO_VLRCUSTOFINANCEIROVENDA", c("0.67")}, {"PRO_PRECO4", c("11")},
                      {"PRO_PRCCUSTO", c("10.53")}}});
    }
    return v;
}

}  // namespace

TEST(Markups, EveryModelGivesItsFigures)
{
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.comportamento);
        const ResultadoMarkup r = calculaMarkup(caso.registro, caso.metodo);
        ASSERT_TRUE(r.ok) << r.erro.toStdString();
        for (const Esperado& e : caso.esperado) {
            SCOPED_TRACE(e.coluna);
            EXPECT_TRUE(r.escreve(e.coluna));
            EXPECT_EQ(r.valor(e.coluna).raw(), e.valor.raw());
        }
        for (const char* coluna : caso.naoEscritas)
            EXPECT_FALSE(r.escreve(coluna)) << coluna;
    }
}

TEST(Markups, EveryModelOfTheTableHasACase)
{
    QSet<QString> comCaso;
    for (const Caso& caso : casos())
        comCaso.insert(caso.registro.Modelo);
    for (const ModeloMarkup& m : modelosMarkup())
        EXPECT_TRUE(comCaso.contains(QLatin1String(m.codigo))) << m.codigo;
}

TEST(Markups, ZeroDivisorsAndUnknownCodesAreRefusedWithTheirReason)
{
    struct Refusal {
        const char* comportamento;
        TMarkups registro;
        MetodoMarkup metodo;
        QString mensagem;
    };
    std::vector<Refusal> casos;
    TMarkups s = registro("S");
    s.PercImpostos = c("60");
    s.PercPreco[0] = c("40");
    casos.push_back({"S with charges of 100", s, MetodoMarkup::Markup,
                     QStringLiteral("Modelo de markup \"S\": os encargos somam 100,00% e não deixam divisor; os "
                                    "preços não foram formados.")});
    TMarkups nove = registro("9");
    nove.PercPreco[2] = c("100");
    casos.push_back({"9 with a margin of 100", nove, MetodoMarkup::Markup,
                     QStringLiteral("Modelo de markup \"9\": a margem 3 de 100,00% não deixa divisor; os preços "
                                    "não foram formados.")});
    TMarkups quatorze = registro("14");
    quatorze.PercIpiCompra = c("70");
    quatorze.PercPreco[0] = c("30");
    casos.push_back({"14 with a rest equal to a margin", quatorze, MetodoMarkup::Markup,
                     QStringLiteral("Modelo de markup \"14\": a margem 1 de 30,00% iguala o que resta dos "
                                    "percentuais da compra; os preços não foram formados.")});
    quatorze.PercIpiCompra = c("100");
    casos.push_back({"14 with a rest of zero", quatorze, MetodoMarkup::Markup,
                     QStringLiteral("Modelo de markup \"14\": os percentuais da compra somam 100,00% e não deixam "
                                    "divisor; os preços não foram formados.")});
    TMarkups quarenta = registro("40");
    quarenta.PercPisCofinsVenda = c("100");
    casos.push_back({"40 with PIS/COFINS of 100", quarenta, MetodoMarkup::DivisorMultiplicador,
                     QStringLiteral("Modelo de markup \"40\": o PIS/COFINS da venda de 100,00% não deixa divisor; "
                                    "os preços não foram formados.")});
    TMarkups trinta = registro("33");
    trinta.PercIcmsVenda = c("100");
    casos.push_back({"33 with charges of 100", trinta, MetodoMarkup::DivisorMultiplicador,
                     QStringLiteral("Modelo de markup \"33\": os encargos do preço 1 somam 100,00% e não deixam "
                                    "divisor; os preços não foram formados.")});
    TMarkups noventa = registro("94");
    noventa.TipoEntrada = QStringLiteral("X");
    casos.push_back({"94 with another entry type", noventa, MetodoMarkup::Markup,
                     QStringLiteral("Modelo de markup \"94\": o tipo de entrada \"X\" não é \"F\" nem \"A\"; os "
                                    "preços não foram formados.")});
    casos.push_back({"a divisor model through the markup method", registro("33"), MetodoMarkup::Markup,
                     QStringLiteral("Modelo de markup \"33\" desconhecido; os preços não foram formados.")});
    for (const Refusal& r : casos) {
        SCOPED_TRACE(r.comportamento);
        const ResultadoMarkup res = calculaMarkup(r.registro, r.metodo);
        EXPECT_FALSE(res.ok);
        EXPECT_EQ(res.erro, r.mensagem);
        EXPECT_TRUE(res.produtos.empty() && res.estoque.empty());
    }
}

// ---- the writer, on a database ----

namespace {

class MarkupsDbTest : public ::testing::Test {
public:
    MarkupsDbTest() : env([this]() -> Attachment& { return db.attachment(); })
    {
        env.callerTransaction = [this] { return tx.get(); };
        exec(db.attachment(),
             {QStringLiteral("insert into produtos (pro_codigo, pro_prccompra, pro_custofiscal) values ('P1', 7, 3)"),
              QStringLiteral("insert into produtos (pro_codigo, pro_prccompra) values ('D''AGUA', 7)"),
              QStringLiteral("insert into produtos (pro_codigo, pro_prccompra) values ('D''AGUAX', 7)")});
        for (int loja : {1, 2, 3})
            for (const char* pro : {"P1", "D''AGUA", "D''AGUAX"})
                exec(db.attachment(),
                     {QStringLiteral("insert into estoque (pro_codigo, loj_codigo, pro_preco1, pro_preco2, pro_preco3, "
                                     "pro_preco4, pro_preco12) values ('%1', %2, 1, 2, 3, 4, 12)")
                          .arg(QLatin1String(pro))
                          .arg(loja)});
        tx = std::make_unique<Transaction>(db.attachment());
    }

    // Prices 1 to 4 and 12 of every store, "store:p1/p2/p3/p4/p12", after committing the caller's work.
    QStringList precos(const char* pro = "P1")
    {
        if (tx) {
            tx->commit();
            tx.reset();
        }
        return rows(db.attachment(), QStringLiteral("select loj_codigo || ':' || cast(pro_preco1 as numeric(15,2)) "
                                                    "|| '/' || cast(pro_preco2 as numeric(15,2)) || '/' || "
                                                    "cast(pro_preco3 as numeric(15,2)) || '/' || cast(pro_preco4 as "
                                                    "numeric(15,2)) || '/' || cast(pro_preco12 as numeric(15,2)) "
                                                    "from estoque where pro_codigo = '%1' order by loj_codigo")
                                         .arg(QLatin1String(pro)));
    }
    QString produto(const char* colunas, const char* pro = "P1")
    {
        if (tx) {
            tx->commit();
            tx.reset();
        }
        return rows(db.attachment(), QStringLiteral("select %1 from produtos where pro_codigo = '%2'")
                                         .arg(QLatin1String(colunas), QLatin1String(pro)))
            .value(0);
    }

    TestDb db{upgradedTemplate()};
    OperationEnvironment env;
    std::unique_ptr<Transaction> tx;
    MarkupsWriter writer;
};

}  // namespace

TEST_F(MarkupsDbTest, MarkupModelsWriteEveryStoreOrTheirOne)
{
    TMarkups g = registro("G");
    g.PrcCompraUnitPedido = c("10");
    g.PercPreco[0] = c("12.345");  // 11.2345: cast and sent to the cent
    g.PercPreco[11] = c("50");
    ASSERT_TRUE(TMarkupsDAO::Executar(g, env, writer)) << env.MensagemErroBD.toStdString();
    TMarkups ml = registro("ML");
    ml.PercPreco[0] = c("9.99");
    ASSERT_TRUE(TMarkupsDAO::Executar(ml, env, writer)) << env.MensagemErroBD.toStdString();
    TMarkups n4 = registro("94");
    n4.TipoEntrada = QStringLiteral("A");
    n4.LojCodigo = 3;
    n4.PrcCompraUnitFiscal = c("10");
    n4.PrcCompraUnitPedido = c("11");
    n4.PercPreco[0] = c("10");
    ASSERT_TRUE(TMarkupsDAO::Executar(n4, env, writer)) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(precos(), QStringList({QStringLiteral("1:11.23/0.00/0.00/0.00/15.00"),
                                     QStringLiteral("2:9.99/0.00/0.00/0.00/15.00"),
                                     QStringLiteral("3:11.23/0.00/0.00/0.00/11.00")}));
    EXPECT_EQ(produto("pro_prccusto, pro_prccompra, pro_prccompraant"), QStringLiteral("10.0000|11.0000|7.0000"));
}

TEST_F(MarkupsDbTest, PreviousPurchasePriceIsTheOneBeforeTheUpdate)
{
    TMarkups m = registro("93");
    m.PrcCompraUnitPedido = c("10");
    m.PercPreco[0] = c("30");
    ASSERT_TRUE(TMarkupsDAO::Executar(m, env, writer));
    EXPECT_EQ(produto("pro_prccompra, pro_prccompraant, pro_custofiscal"), QStringLiteral("10.0000|7.0000|10.0000"));
    EXPECT_EQ(precos().value(1), QStringLiteral("2:17.00/17.00/17.00/17.00/12.00"));
}

TEST_F(MarkupsDbTest, CommonPriceStatementAndModel13KeepsTheFiscalCost)
{
    TMarkups m = registro("13");
    m.PrcCompraUnitPedido = c("10");
    m.PercPreco[0] = c("10");
    ASSERT_TRUE(TMarkupsDAO::Executar(m, env, writer));
    EXPECT_EQ(precos().value(0), QStringLiteral("1:11.00/11.00/11.00/11.00/11.00"));
    EXPECT_EQ(produto("pro_prccusto, pro_custofiscal"), QStringLiteral("10.0000|3.0000"));
}

TEST_F(MarkupsDbTest, CodeWithAnApostropheMatchesExactly)
{
    TMarkups m = registro("A");
    m.ProCodigo = QStringLiteral("D'AGUA");
    m.PercPreco[0] = c("5");
    ASSERT_TRUE(TMarkupsDAO::Executar(m, env, writer));
    EXPECT_EQ(precos("D''AGUA").value(0), QStringLiteral("1:5.00/0.00/3.00/4.00/12.00"));
    EXPECT_EQ(precos("D''AGUAX").value(0), QStringLiteral("1:1.00/2.00/3.00/4.00/12.00"));
}

TEST_F(MarkupsDbTest, DivisorMethodWritesThePricesOfStoresWithParameter328)
{
    exec(db.attachment(),
         {QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (1, 328, 'S')"),
          QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (2, 328, 'N')"),
          QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil) values (3, 328, 'S')")});
    TMarkups m = registro("33");
    m.PrcCompraUnitFiscal = c("10");
    m.PrcCompraUnitPedido = c("10");
    m.PercPreco[0] = c("30");
    m.AtualizaPrecoVenda = QStringLiteral("N");
    ASSERT_TRUE(TMarkupsDAO::ExecutarDivisorMultiplicador(m, env, writer));
    m.PrcCompraUnitPedido = c("20");
    m.AtualizaPrecoVenda = QStringLiteral("S");
    ASSERT_TRUE(TMarkupsDAO::ExecutarDivisorMultiplicador(m, env, writer)) << env.MensagemErroBD.toStdString();
    TMarkups q = registro("40");
    q.ProCodigo = QStringLiteral("D'AGUA");
    q.PrcCompraUnitFiscal = c("10");
    q.PrcCompraUnitPedido = c("10");
    q.PercPreco[0] = c("20");
    q.PercPisCofinsVenda = c("9.25");
    q.AtualizaPrecoVenda = QStringLiteral("S");
    ASSERT_TRUE(TMarkupsDAO::ExecutarDivisorMultiplicador(q, env, writer)) << env.MensagemErroBD.toStdString();
    // base 20 raised by nothing: fiscal cost 20, price 1 28.57, prices 2, 3 with margin 0: 20, price 4 20
    EXPECT_EQ(precos(), QStringList({QStringLiteral("1:28.57/20.00/20.00/20.00/12.00"),
                                     QStringLiteral("2:1.00/2.00/3.00/4.00/12.00"),
                                     QStringLiteral("3:28.57/20.00/20.00/20.00/12.00")}));
    EXPECT_EQ(produto("pro_prccompra, pro_markupmultiplicador"), QStringLiteral("20.0000|1.4286"));
    EXPECT_EQ(precos("D''AGUA"), QStringList({QStringLiteral("1:13.22/2.00/3.00/4.00/12.00"),
                                              QStringLiteral("2:1.00/2.00/3.00/4.00/12.00"),
                                              QStringLiteral("3:13.22/2.00/3.00/4.00/12.00")}));
}

TEST_F(MarkupsDbTest, RefusalsWriteNothingAndLeaveTheMessage)
{
    TMarkups s = registro("S");
    s.PrcCompraUnitPedido = c("10");
    s.PercImpostos = c("100");
    EXPECT_FALSE(TMarkupsDAO::Executar(s, env, writer));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Modelo de markup \"S\": os encargos somam 100,00% e não deixam "
                                                 "divisor; os preços não foram formados."));
    TMarkups x = registro("ZZ");
    EXPECT_FALSE(TMarkupsDAO::Executar(x, env, writer));
    EXPECT_EQ(env.MensagemErroBD, QStringLiteral("Modelo de markup \"ZZ\" desconhecido; os preços não foram formados."));
    EXPECT_FALSE(TMarkupsDAO::ExecutarDivisorMultiplicador(registro("G"), env, writer));
    EXPECT_EQ(precos().value(0), QStringLiteral("1:1.00/2.00/3.00/4.00/12.00"));
    EXPECT_EQ(produto("pro_prccompra, pro_prccusto"), QStringLiteral("7.0000|null"));
}
