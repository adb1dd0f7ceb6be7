// Small labels three across: 2.8 x 1.5 and 3.0 x 2.0 with description, price and code.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

const Tx barras = campo("PRO_CODIGOBAR");


Tx precoPorPlano4(const char* prefixo)
{
    const QString p = QString::fromUtf8(prefixo);
    return porPlano({{{0}, p + P(1)}, {{1}, p + P(2)}, {{2}, p + P(3)}, {{3}, p + P(4)}});
}

Layout m15_30x20()
{
    const Tx p15 = porPlano({{{0, 2, 4, 5}, "R$: " + P(1)},
                             {{1, 3, 6}, "R$: " + P(2)},
                             {{7}, "R$: " + P(1) + " A VISTA"},
                             {{8}, "R$: " + P(2) + " A VISTA"}});
    Layout l = emLinhas("M15 - 3.0 X 2.0 - Z", "EtiquetaM15_30x20", lista::zebra, 3, true);
    l.ramos = {
        {ling::ppla, Linhas{}, {0, 0, 0}, colunas::todas},
        {ling::naoPpla,
         {T(2, 1, 2, 1, 7, slice(store(), 1, 18)),
          T(2, 1, 1, 5, 7, code()),
          T(2, 1, 1, 8, 7, desc(1, 18)),
          T(2, 1, 1, 11, 7, desc(19, 36)),
          T(2, 1, 2, 14, 11, p15).hCol(11, 44, 75)},
         {0, 32, 64},
         colunas::todas},
    };
    return l;
}

Layout m07_28x15()
{
    const Tx pr = porPlano({{{0, 2}, "   R$ " + P(1)}, {{1, 3}, "   R$ " + P(2)}});
    Layout l = emLinhas("M07 - 2.8 X 1.5 - A/Z", "EtiquetaM07_28x15", lista::zebra, 3, false);
    l.iniciar = colunas::todas;
    l.ramos = {{ling::pplb,
                {T(1, 1, 1, 1, 9, desc(1, 20)),
                 T(1, 1, 1, 3, 9, desc(21, 40)),
                 T(2, 1, 1, 5, 9, pr),
                 B(barCODE128, 2, 1, 3, 7, 9, yes, code())},
                {0, 31, 61}}};
    return l;
}

Layout m07_30x20()
{
    Layout l = emLinhas("M07 - 3.0 X 2.0 - A/Z", "EtiquetaM07_30x20", lista::ambas, 3, true);
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 16, 3, desc(1, 18)),
          T(2, 1, 1, 13, 3, desc(19, 36)),
          T(2, 1, 1, 10, 10, ref()),
          casos({{lenIn(codeLinha(), {12, 13}), B("F", 2, 2, 6, 1, 3, yes, codeLinha())},
                 {lenIn(codeLinha(), {7}), B("G", 2, 2, 6, 1, 3, yes, codeLinha())},
                 {{}, T(2, 1, 2, 1, 3, codeLinha())}})},
         {0, 32, 64},
         colunas::todas},
        {ling::todas,
         {T(2, 1, 1, 1, 8, desc(1, 18)),
          T(2, 1, 1, 4, 8, desc(19, 36)),
          T(2, 1, 2, 7, 16, ref()),
          casos({{lenIn(codeLinha(), {7, 12, 13}), B("E30", 2, 2, 4, 12, 8, yes, codeLinha())},
                 {{}, B("1", 2, 2, 4, 10, 8, yes, code())}})},
         {0, 31, 63},
         colunas::todas},
    };
    return l;
}

Layout m08_28x15()
{
    const Tx pr = precoPorPlano4("   R$ ");
    const Cd curta = [](const Rotulo& r) { return r.texto("PRO_DESCRICAO").size() <= 22; };
    Layout l = emLinhas("M08 - 2.8 X 1.5 - A/Z", "EtiquetaM08_28x15", lista::ambas, 3, true);
    l.checaPlano = true;
    l.ramos = {
        {ling::ppla,
         {casos({{curta, {T(1, 1, 2, 11, 4, desc(1, 1 << 20)), T(1, 1, 2, 7, 7, pr).hCol(7, 37, 68)}},
                 {{},
                  {T(1, 1, 2, 11, 4, desc(1, 22)), T(1, 1, 2, 8, 4, desc(23, 44)),
                   T(1, 1, 2, 5, 7, pr).hCol(7, 37, 68)}}}),
          casos({{lenBetween(barras, 12, 14), B("F", 2, 2, 2, 1, 4, yes, barras)},
                 {lenIn(barras, {8}), B("G", 2, 2, 2, 1, 4, yes, barras)},
                 {{}, {T(2, 2, 2, 1, 4, code()).em(colunas::c1), T(2, 1, 1, 1, 4, code()).em(colunas::c23)}}})},
         {0, 31, 62},
         colunas::c1},
        {ling::pplb,
         {T(1, 1, 1, 0, 9, desc(1, 20)).hCol(9, 39, 70),
          T(1, 1, 1, 2, 9, desc(21, 40)).hCol(9, 39, 70),
          T(1, 1, 2, 4, 10, pr).hCol(10, 41, 71),
          B(barCODE128, 2, 1, 4, 7, 11, no, barras).hCol(11, 41, 72),
          T(2, 1, 1, 11, 10, barras).hCol(10, 40, 71)},
         {0, 0, 0},
         colunas::todas},
    };
    return l;
}

Layout m08_30x20()
{
    Layout l = emLinhas("M08 - 3.0 X 2.0 - Z", "EtiquetaM08_30x20", lista::zebra, 3, false);
    l.iniciar = colunas::todas;
    l.nadaSemRamo = true;
    l.ramos = {{ling::pplb,
                {casos({{lenIn(ean(), {7, 12, 13, 14}), B("E30", 2, 2, 5, 14, 3, yes, ean())}}),
                 T(1, 1, 2, 2, 3, desc(1, 24)),
                 T(1, 1, 2, 5, 3, desc(25, 72)),
                 T(2, 1, 3, 8, 10, "R$ " + P(1))},
                {0, 36, 73}}};
    return l;
}

Layout m06_28x15()
{
    Layout l = emLinhas("M06 - 2.8 X 1.5 - Z", "EtiquetaM06_28x15", lista::zebra, 3, false);
    l.iniciar = colunas::todas;
    l.modeloPorItem = true;
    l.ramos = {
        {ling::pplb,
         {casos({{lenIn(ean(), {7, 8, 12, 13, 14}), B("E30", 2, 2, 4, 9, 12, yes, ean())}}),
          T(1, 1, 1, 3, 12, desc(1, 20)),
          T(2, 1, 1, 6, 19, "R$ " + P(1)).hCol(19, 47, 77)},
         {0, 30, 60}},
        {ling::todas,
         {casos({{lenIn(ean(), {13}), B("F", 1, 2, 40, 35, 40, yes, ean()).hCol(40, 390, 740)},
                 {lenIn(ean(), {8}), B("G", 1, 2, 40, 35, 40, yes, ean()).hCol(40, 390, 740)},
                 {{}, T(2, 1, 2, 35, 40, ean()).hCol(40, 390, 740)}}),
          T(1, 1, 1, 199, 40, desc(1, 20)).hCol(40, 395, 745),
          T(1, 1, 1, 175, 40, desc(21, 40)).hCol(40, 395, 745),
          T(2, 1, 2, 115, 115, "R$ " + P(1)).hCol(115, 498, 810)}},
    };
    return l;
}

}  // namespace

std::vector<Layout> layoutsTresPequenas()
{
    return {m15_30x20(), m07_28x15(), m07_30x20(), m08_28x15(), m08_30x20(), m06_28x15()};
}

}  // namespace etq
