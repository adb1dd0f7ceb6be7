// Small labels two or three across: 3.2 x 2.5, 5.0 x 2.5 and 2.0 x 3.0.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

const Tx size = campo("PRO_TAM");


Layout m21_32x25()
{
    const Tx loja = "=" + slice(storeCurrent(), 1, 13) + "=";
    Layout l = emLinhas("M21 - 3.2 X 2.5 - A/Z", "EtiquetaM21_32x25", lista::ambas, 3, true);
    l.temperaturaLinha = 30;
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 21, 4, loja),
          T(2, 1, 1, 18, 4, desc(1, 18)),
          T(2, 1, 1, 15, 4, desc(19, 33)),
          T(2, 1, 2, 10, 4, precoAV()),
          B(barCODE128, 2, 1, 7, 3, 5, no, code()).hCol(5, 36, 69),
          T(2, 1, 1, 0, 5, codeLinha()).hCol(5, 36, 69)},
         {0, 32, 64},
         colunas::todas},
        {ling::todas,
         {T(2, 1, 1, 0, 6, loja).hCol(6, 39, 71),
          T(2, 1, 1, 3, 7, desc(1, 18)),
          T(2, 1, 1, 6, 7, desc(19, 33)),
          T(2, 1, 2, 11, 7, precoAV()),
          B(barCODE128, 2, 1, 7, 16, 8, no, code()).hCol(8, 40, 72),
          T(2, 1, 1, 18, 8, codeLinha()).hCol(8, 40, 72)},
         {0, 32, 64},
         colunas::todas},
    };
    return l;
}

Layout m22_32x25()
{
    Layout l = emLinhas("M22 - 3.2 X 2.5 - A/Z", "EtiquetaM22_32x25", lista::ambas, 3, false);
    l.iniciar = colunas::todas;
    l.ramos = {{ling::todas,
                {T(2, 2, 2, 3, 7, "R$ "), T(3, 2, 3, 12, 7, porPlano({{{1, 12}, P(2)}}, P(1)))},
                {0, 33, 64}}};
    return l;
}

Layout m23_32x25()
{
    const Tx pr = porPlano({{{1, 3, 6, 8}, P(2)}, {{11}, P(3)}, {{12}, P(4)}}, P(1));
    Layout l = emLinhas("M23 - 3.2 X 2.5 - A/Z", "EtiquetaM23_32x25", lista::ambas, 3, false);
    l.iniciar = colunas::todas;
    l.ramos = {
        {ling::ppla, {T(1, 2, 2, 10, 3, "R$ "), T(2, 2, 2, 2, 3, pr)}, {0, 31, 61}},
        {ling::todas, {T(1, 2, 2, 2, 7, "R$ "), T(2, 2, 2, 8, 7, pr)}, {0, 31, 62}},
    };
    return l;
}

Layout m26_32x25()
{
    const Tx pl = porPlano({
        {{0}, P(1)},
        {{1}, P(2)},
        {{2}, P(1) + QP() + "X" + parcela(1) + "NO" + form()},
        {{3}, P(2) + QP() + "X " + parcela(2) + "NO" + form()},
        {{4}, "PV " + P(1) + " PP " + P(2)},
        {{5}, "PV " + P(1) + " PP " + QP() + "X" + parcela(2) + form()},
        {{6}, QP() + "X " + parcela(2) + formSeNaoNenhum()},
        {{11}, P(3)},
        {{12}, P(4)},
    });
    Layout l = emLinhas("M26 - 3.2 X 2.5 - A/Z", "EtiquetaM26_32x25", lista::ambas, 3, true);
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 20, 3, desc(1, 18)),
          T(2, 1, 1, 15, 3, desc(19, 36)),
          T(2, 1, 1, 10, 3, "REF: " + ref()),
          T(2, 1, 2, 2, 7, pl).hCol(7, 45, 81),
          T(2, 1, 1, 2, 3, "R$: ")},
         {0, 36, 72},
         colunas::todas},
        {ling::todas,
         {T(2, 1, 1, 1, 3, desc(1, 18)),
          T(2, 1, 1, 5, 3, desc(19, 36)),
          T(2, 1, 1, 10, 3, "REF: " + ref()),
          T(2, 2, 2, 17, 8, pl).hCol(8, 41, 77),
          T(2, 1, 1, 19, 3, "R$: ")},
         {0, 34, 70}},
    };
    return l;
}

Layout m27_32x25()
{
    const Tx ts = "TAM: " + size + " " + precoAV();
    Layout l = emLinhas("M27 - 3.2 X 2.5 - A/Z", "EtiquetaM27_32x25", lista::ambas, 2, true);
    l.temperaturaFim = 30;
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 29, 3, desc(1, 19)),
          T(2, 1, 1, 25, 3, desc(20, 38)),
          T(2, 1, 1, 21, 3, ts),
          casos({{lenIn(codeLinha(), {12, 13}), B("F", 2, 2, 8, 10, 3, yes, codeLinha())},
                 {{}, B(barCODE128, 2, 2, 8, 10, 3, yes, code())}})},
         {0, 47, 0},
         colunas::todas},
        {ling::todas,
         {T(2, 1, 1, 30, 14, desc(1, 19)),
          T(2, 1, 1, 34, 14, desc(20, 38)),
          T(2, 1, 2, 38, 14, ts),
          casos({{lenIn(codeLinha(), {12, 13}), B("E30", 2, 2, 8, 43, 14, yes, codeLinha())},
                 {{}, B(barCODE128, 2, 2, 8, 43, 14, yes, code())}})},
         {0, 48, 0},
         colunas::todas},
    };
    return l;
}

Layout m28_32x25()
{
    const Tx cx = [](const Rotulo& r) {
        const QString c = r.texto("PRO_CODIGO");
        switch (c.size()) {
        case 13: return c.left(12);
        case 14: return c.mid(1);
        case 8: return c.left(7);
        default: return c;
        }
    };
    auto pa = [](const Tx& preco) {
        return porForma({{{0, 1, 2, 3}, "R$ " + preco + " " + form()}, {{4}, "R$ " + preco + " A VISTA"}});
    };
    const Tx paPlano = porPlano({{{0}, pa(P(1))}, {{1}, pa(P(3))}, {{2}, pa(P(1))}, {{3}, pa(P(2))}});
    const Tx pc = porPlano({{{0, 3}, "R$ " + P(3) + " CARTAO"}, {{1, 2}, "R$ " + P(2) + " CARTAO"}});
    const Cd refCurta = [](const Rotulo& r) { return r.texto("PRO_REF").size() < 15; };
    Layout l = emLinhas("M28 - 3.2 X 2.5 - A/Z", "EtiquetaM28_32x25", lista::ambas, 3, true);
    l.ramos = {{ling::pplb,
                {T(2, 1, 1, 0, 2, desc(1, 18)),
                 casos({{lenBetween(cx, 12, 14), B("E30", 2, 2, 4, 3, 2, yes, cx)},
                        {lenIn(cx, {7, 8}), B("E80", 2, 2, 4, 3, 2, yes, cx)},
                        {{}, B(barCODE128, 2, 2, 4, 3, 2, yes, cx).vCol(2, 3, 3)}}),
                 casos({{refCurta, T(2, 1, 2, 9, 2, "REF.: " + ref())}, {{}, T(1, 1, 2, 9, 2, "R:" + slice(ref(), 1, 23))}}),
                 T(2, 1, 2, 13, 2, paPlano),
                 T(2, 1, 2, 17, 2, pc)},
                {0, 36, 71},
                colunas::c23}};
    return l;
}

Layout m05_32x25()
{
    const Tx pr = porPlano({{{0, 2}, "   R$ " + P(1)}, {{1, 3}, "   R$ " + P(2)}});
    Layout l = emLinhas("M05 - 3.2 X 2.5 - A", "EtiquetaM05_32x25", lista::argox, 3, true);
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 20, 5, desc(1, 18)),
          T(2, 1, 1, 16, 5, desc(19, 36)),
          T(2, 1, 2, 10, 5, pr),
          T(1, 1, 2, 0, 9, code()),
          casos({{lenBetween(code(), 12, 14), B("E", 1, 1, 5, 4, 9, no, code())},
                 {{}, B("G", 2, 2, 5, 4, 9, std_, code())}})},
         {0, 30, 62},
         colunas::todas},
        {ling::todas,
         {T(2, 1, 1, 10, 45, "REF: " + ref() + "    " + size),
          T(2, 1, 1, 30, 45, desc(1, 18)),
          T(2, 1, 1, 50, 45, desc(19, 36)),
          T(2, 1, 1, 70, 45, campo("PRO_COR")),
          B("E30", 2, 2, 40, 85, 45, yes, code()),
          T(2, 1, 2, 135, 70, pr).hCol(70, 260, 475)},
         {0, 215, 430},
         colunas::todas},
    };
    return l;
}

Layout m08_50x25()
{
    const Tx pr = porPlano({{{1}, P(2)}, {{13}, P(3)}, {{14}, P(4)}}, P(1));
    Layout l = emLinhas("M08 - 5.0 X 2.5 - Z", "EtiquetaM08_50x25", lista::zebra, 2, false);
    l.iniciar = colunas::todas;
    l.ramos = {{ling::todas,
                {B("E30", 2, 2, 6, 8, 24, yes, ean12()),
                 T(2, 1, 1, 0, 5, slice(store(), 1, 50)),
                 T(2, 1, 1, 2, 1, dashes(33)).em(colunas::c1),
                 T(2, 1, 1, 2, 52, dashes(32)).em(colunas::c2).hCol(52, 52),
                 T(2, 1, 1, 5, 5, desc(1, 30)),
                 T(3, 1, 3, 8, 5, pr),
                 T(2, 1, 1, 16, 5, "A VISTA 10% DESCONTO"),
                 T(2, 1, 2, 19, 5, "TELE-ENTREGA " + phone())},
                {0, 50, 0}}};
    return l;
}

Layout m17_20x30()
{
    Layout l = emLinhas("M17 - 2.0 X 3.0 - Z", "EtiquetaM17_20x30", lista::zebra, 3, false);
    l.iniciar = colunas::todas;
    l.ramos = {{ling::todas,
                {B("E30", 2, 2, 4, 6, 13, no, campo("PRO_CODIGOBAR")).em(colunas::c1),
                 B("E80", 2, 2, 4, 6, 0, no, ean12()).em(colunas::c23).hCol(0, 45, 78),
                 T(1, 1, 1, 0, 5, slice(store(), 1, 23)),
                 T(1, 1, 1, 2, 1, dashes(25)).hCol(1, 36, 68),
                 T(1, 1, 1, 4, 5, desc(1, 23)),
                 T(1, 1, 2, 7, 5, "R$ " + P(1)),
                 T(1, 1, 1, 12, 5, "A VISTA 10% DESCONTO"),
                 T(1, 1, 1, 15, 5, "TELE-ENTR. " + trimmed(phone()))},
                {0, 32, 65}}};
    return l;
}

}  // namespace

std::vector<Layout> layoutsMulti()
{
    return {m21_32x25(), m22_32x25(), m23_32x25(), m26_32x25(), m27_32x25(),
            m28_32x25(), m05_32x25(), m08_50x25(), m17_20x30()};
}

}  // namespace etq
