// Tall 3.4 x 7.0 tags, 3.2 x 2.5 labels three across and the 10.0 x 5.0 label two across.
#include "labels/layouts/layouts.h"

namespace etq {

Tx precoAV()
{
    return porPlano({{{0, 2, 4, 5}, "R$: " + P(1)},
                     {{1, 3, 6}, "R$: " + P(2)},
                     {{7}, "R$:" + P(1) + " AV"},
                     {{8}, "R$: " + P(2) + " AV"},
                     {{10}, "R$: " + P(1) + " AV"}});
}

namespace {

const Tx size = campo("PRO_TAM");


Layout m01_34x70()
{
    const Tx pt = porPlano({{{0, 2, 4, 5, 7, 10}, "R$: " + P(1)},
                            {{1, 3, 6, 8}, "R$: " + P(2)},
                            {{11, 13, 15}, "R$: " + P(3)},
                            {{12, 14}, "R$: " + P(4)}});
    const Tx planText = porPlano({
        {{2, 3, 4, 5}, QP() + "  X  " + form()},
        {{6}, QP() + "  X   " + parcela(2, 2)},
        {{7}, QP() + "  X    " + parcela(1) + formSeNaoNenhum()},
        {{8, 10}, QP() + "  X   " + parcela(2, 2) + formSeNaoNenhum()},
        {{13}, QP(3) + "  X  " + form()},
        {{14}, QP(4) + "  X  " + form()},
        {{15}, QP(2) + "  X   " + parcela(2, 2) + " " + form()},
    });
    Layout l = emLinhas("M01 - 3.4 X 7.0 - A", "EtiquetaM01_34x70", lista::argox, 3, false);
    l.ramos = {{ling::todas,
                {T(2, 1, 2, 54, 3, slice(store(), 1, 20)),
                 T(2, 1, 1, 50, 3, desc(1, 20)),
                 T(2, 1, 1, 47, 3, "Tam: " + size),
                 casos({{barcodesOn() && lenIn(codeLinha(), {7}), B("G", 2, 2, 7, 36, 3, std_, codeLinha())},
                        {barcodesOn() && lenIn(codeLinha(), {12, 13}), B("F", 2, 2, 7, 36, 3, std_, codeLinha())},
                        {{}, T(2, 1, 1, 36, 3, codeLinha())}}),
                 T(2, 1, 1, 32, 3, "Troca apenas de"),
                 T(2, 1, 1, 28, 3, "cor/tam"),
                 T(2, 1, 2, 17, 3, pt + " A VISTA"),
                 T(2, 1, 2, 11, 3, planText),
                 T(2, 1, 2, 6, 3, QP() + " X CARTAO"),
                 T(2, 1, 2, 1, 6, extra())},
                {0, 36, 72}}};
    return l;
}

// Each item its own texts and count, walked as the other tags of its kind are.
Layout m02_34x70()
{
    const Tx sufixoA = porForma({{{0}, " X BOLETO "}, {{1}, " X CARNE "}, {{2}, " X CARTAO "}, {{3}, " X CHEQUE "}});
    const Tx sufixoB = porForma({{{0}, " BOL"}, {{1}, " CARNE"}, {{2}, " CARTAO"}, {{3}, " CHEQUE"}});
    auto linha = [&](const Tx& preco) {
        return porForma({{{0, 1, 2, 3}, "R$ " + preco + " " + QP() + sufixoA}, {{4}, "R$ " + preco}});
    };
    auto linhaB = [&](const Tx& preco, int n) {
        return porForma({{{0, 1, 2, 3}, preco + " " + QP() + "X" + parcela(n) + sufixoB}, {{4}, preco}});
    };
    const Tx pt = porPlano({{{0}, linha(P(1))}, {{1}, linha(P(2))}, {{2}, linhaB(P(1), 1)}, {{3}, linhaB(P(2), 2)}});
    const Tx cc = [](const Rotulo& r) {
        const QString c = r.texto("PRO_CODIGO");
        return c.size() == 13 ? c.left(12) : c;
    };
    Layout l = emLinhas("M02 - 3.4 X 7.0 - Z", "EtiquetaM02_34x70", lista::zebra, 3, true);
    l.desativaLinhaParcial = false;
    l.ramos = {{ling::pplb,
                {T(3, 1, 1, 12, 1, slice(store(), 1, 16)).hCol(1, 36, 73),
                 T(2, 1, 1, 15, 1, "Troca ate __/__/__").hCol(1, 36, 73),
                 T(2, 1, 1, 18, 1, "REF " + ref() + " " + size).hCol(1, 36, 73),
                 T(3, 1, 1, 21, 1, desc(1, 17)).hCol(1, 36, 73),
                 T(3, 1, 1, 24, 1, desc(18, 34)).hCol(1, 36, 73),
                 T(2, 1, 1, 27, 1, campo("PRO_COR")).hCol(1, 36, 73),
                 B("E30", 2, 2, 8, 32, 1, yes, cc).hCol(1, 36, 73),
                 T(2, 1, 1, 50, 2, "REF.: " + ref() + " " + size).hCol(2, 38, 73),
                 B("E30", 2, 2, 5, 54, 1, yes, cc).hCol(1, 36, 73),
                 T(2, 1, 2, 64, 1, pt).hCol(1, 36, 73)},
                {0, 0, 0},
                colunas::todas}};
    return l;
}

Layout m03_34x70()
{
    const Tx pt = porPlano({{{0, 2, 4, 5}, "R$: " + P(1)},
                            {{1, 3, 6}, "R$: " + P(2)},
                            {{7}, "R$: " + P(1) + " A VISTA"},
                            {{8}, "R$: " + P(2) + " A VISTA"}});
    const Tx planText = porPlano({{{2, 3, 4, 5}, QP() + "  X  " + form()},
                                  {{6}, QP() + "  X   " + parcela(2)},
                                  {{7}, QP() + "  X    " + parcela(2) + " " + form()},
                                  {{8}, QP() + "  X   " + parcela(2) + " " + form()}});
    const Tx ref20 = slice(ref(), 1, 20);
    auto barras = [&](double altura, int mascara) {
        return emColunas(
            casos({{barcodesOn() && lenIn(codeLinha(), {7}), B("G", 2, 2, altura, 26, 3, std_, codeLinha())},
                   {barcodesOn() && lenIn(codeLinha(), {12, 13}), B("F", 2, 2, altura, 26, 3, std_, codeLinha())},
                   {{}, T(2, 1, 1, 26, 3, codeLinha())}}),
            mascara);
    };
    Layout l = emLinhas("M03 - 3.4 X 7.0 - A/Z", "EtiquetaM03_34x70", lista::ambas, 3, true);
    l.ramos = {
        {ling::ppla,
         {T(2, 3, 3, 52, 3, slice(store(), 1, 7)),
          T(2, 1, 1, 48, 3, desc(1, 20)),
          T(2, 1, 1, 44, 3, desc(21, 40)),
          T(2, 1, 1, 40, 3, "REF:" + ref20).em(colunas::c1),
          T(2, 1, 1, 40, 3, "REF: " + ref20).em(colunas::c23),
          T(2, 1, 1, 36, 3, "TAM:" + size),
          barras(5, colunas::c1 | colunas::c2),
          barras(6, colunas::c3),
          T(2, 1, 1, 12, 3, "TAM:" + size + " REF:" + ref20),
          T(2, 1, 2, 7, 3, pt),
          T(2, 1, 1, 3, 3, planText)},
         {0, 36, 72},
         colunas::todas},
        {ling::todas,
         {T(2, 3, 3, 8, 1, slice(store(), 1, 7)),
          T(2, 1, 1, 16, 1, desc(1, 20)),
          T(2, 1, 1, 20, 1, desc(21, 40)),
          T(2, 1, 1, 24, 1, "REF:" + ref20),
          T(2, 1, 2, 28, 1, "TAM:" + size),
          B("E30", 2, 2, 5, 32, 1, yes, codeLinha()),
          B("E30", 2, 2, 5, 46, 1, yes, codeLinha()),
          T(2, 1, 1, 54, 1, "REF:" + ref20),
          T(2, 1, 2, 58, 1, "TAM:" + size + " " + pt),
          T(2, 1, 1, 64, 1, planText)},
         {0, 36, 72},
         colunas::todas},
    };
    return l;
}

Layout m18_32x25()
{
    const Tx loja = "=" + storeCurrent() + "=";
    Layout l = emLinhas("M18 - 3.2 X 2.5 - A/Z", "EtiquetaM18_32x25", lista::ambas, 3, true);
    l.temperaturaLinha = 30;
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 21, 4, loja),
          T(2, 1, 1, 18, 4, desc(1, 18)),
          T(2, 1, 1, 15, 4, desc(19, 33)),
          T(2, 1, 1, 12, 4, "TAM: " + size),
          T(2, 1, 1, 9, 4, precoAV()),
          casos({{lenIn(codeLinha(), {12, 13}), B("F", 2, 2, 5, 1, 4, yes, codeLinha())},
                 {lenIn(codeLinha(), {7}), B("G", 2, 2, 5, 1, 4, yes, codeLinha())},
                 {{}, T(2, 1, 2, 2, 4, "COD: " + codeLinha())}})},
         {0, 32, 64},
         colunas::todas},
        {ling::todas,
         {T(2, 1, 1, 0, 6, loja).hCol(6, 39, 71),
          T(2, 1, 1, 3, 7, desc(1, 18)).hCol(7, 39, 71),
          T(2, 1, 1, 6, 7, desc(19, 33)).hCol(7, 39, 71),
          T(2, 1, 1, 9, 7, "TAM: " + size).hCol(7, 39, 71),
          T(2, 1, 2, 12, 7, precoAV()).hCol(7, 39, 71),
          B(barCODE128, 2, 1, 5, 16, 7, no, code()).hCol(7, 39, 71),
          T(2, 1, 1, 21, 7, code()).hCol(7, 39, 71)},
         {0, 0, 0},
         colunas::todas},
    };
    return l;
}

Layout m03_32x25()
{
    const Tx ts = "TAM: " + size + " " + precoAV();
    Layout l = emLinhas("M03 - 3.2 X 2.5 - A/Z", "EtiquetaM03_32x25", lista::ambas, 3, true);
    l.temperaturaFim = 30;
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 21, 4, desc(1, 15)),
          T(2, 1, 1, 17, 4, desc(16, 30)),
          T(2, 1, 1, 13, 4, ts),
          casos({{lenIn(codeLinha(), {12, 13}), B("F", 2, 2, 8, 2, 4, yes, codeLinha())},
                 {lenIn(codeLinha(), {7}), B("G", 2, 2, 8, 2, 4, yes, codeLinha())},
                 {{}, T(2, 1, 2, 2, 4, codeLinha())}})},
         {0, 31, 63},
         colunas::todas},
        {ling::todas,
         {T(2, 1, 1, 0, 8, desc(1, 15)),
          T(2, 1, 1, 4, 8, desc(16, 30)),
          T(2, 1, 2, 8, 8, ts),
          casos({{lenIn(codeLinha(), {7, 12, 13}), B("E30", 2, 2, 8, 13, 8, yes, codeLinha())},
                 {{}, T(2, 1, 2, 13, 8, codeLinha())}})},
         {0, 31, 63},
         colunas::todas},
    };
    return l;
}

Layout m12_100x50()
{
    const Tx loja = "=" + storeCurrent() + "=";
    const Tx size8 = slice(size, 1, 8);
    Layout l = emLinhas("M12 - 10.0 X 5.0 - A/Z", "EtiquetaM12_100x50", lista::ambas, 2, true);
    l.temperaturaLinha = 30;
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 21, 4, loja),
          T(2, 1, 1, 18, 4, desc(1, 29)),
          T(2, 1, 1, 15, 4, desc(30, 58)),
          T(2, 1, 1, 12, 4, "TAM: " + size8),
          T(2, 1, 1, 12, 21, precoAV()),
          T(2, 1, 1, 9, 4, "COD: " + codeLinha()),
          casos({{lenIn(codeLinha(), {12, 13}), B("F", 2, 2, 5, 1, 4, no, codeLinha())},
                 {{}, B(barCODE128, 2, 2, 5, 1, 4, no, codeLinha())}})},
         {0, 49, 0},
         colunas::todas},
        {ling::todas,
         {T(2, 1, 1, 0, 7, loja).hCol(7, 52),
          T(2, 1, 1, 3, 7, desc(1, 18)).em(colunas::c1),
          T(2, 1, 1, 3, 52, desc(1, 29)).em(colunas::c2),
          T(2, 1, 1, 6, 7, desc(19, 33)).em(colunas::c1),
          T(2, 1, 1, 6, 52, desc(30, 58)).em(colunas::c2),
          T(2, 1, 1, 9, 7, "TAM: " + size8).hCol(7, 52),
          T(2, 1, 2, 12, 7, precoAV()).hCol(7, 52),
          casos({{lenIn(codeLinha(), {12, 13}), B("E30", 2, 2, 4, 16, 5, no, codeLinha()).hCol(5, 52)},
                 {lenBetween(codeLinha(), 3, 11), B(barCODE128, 2, 1, 4, 16, 7, no, code()).hCol(7, 52)}}),
          T(2, 1, 1, 21, 7, code()).hCol(7, 52)},
         {0, 0, 0},
         colunas::todas},
    };
    return l;
}

}  // namespace

std::vector<Layout> layoutsTagsLargas()
{
    return {m01_34x70(), m02_34x70(), m03_34x70(), m18_32x25(), m03_32x25(), m12_100x50()};
}

}  // namespace etq
