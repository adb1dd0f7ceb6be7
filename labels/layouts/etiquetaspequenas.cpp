// Small labels three across: 2.8 x 1.5, 3.5 x 1.5 and 3.0 x 2.0.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

const Tx c12 = slice(code(), 1, 12);
const Tx c7 = slice(code(), 1, 7);
const Tx size = campo("PRO_TAM");


// The 2.8 x 1.5 labels with supplier, description and the abbreviated store: one PPLA branch,
// the other languages' lines at the horizontal positions given (text, barcode, code).
Layout supplier28x15(const char* nome, const char* rotina, std::array<double, 3> hTexto,
                     std::array<double, 3> hE30, std::array<double, 3> h128, std::array<double, 3> hCodigo)
{
    const Tx sup = inteiro("CRE_CODIGO") + "-" + campo("CRE_NOME", 1, 15);
    const Tx pr = porPlano({{{0}, " R$" + P(1)}, {{1}, " R$" + P(2)}, {{2}, " R$" + P(3)}, {{3}, " R$" + P(4)}});
    auto hc = [](Elemento e, const std::array<double, 3>& h) { return e.hCol(h[0], h[1], h[2]); };
    // A code of 9 to 11 characters gets its barcode only in the columns whose minimum it reaches.
    const int minimo[] = {8, 12, 10};
    Linhas barras128{};
    for (int c = 0; c < 3; ++c) {
        Elemento e = B(barCODE128, 2, 2, 2, 6, 0, no, code()).em(1 << c);
        e.hColunas = std::array<double, 3>{h128[size_t(c)], h128[size_t(c)], h128[size_t(c)]};
        e.condicao = !lenIn(code(), {13}) && lenBetween(code(), minimo[c], 1 << 20);
        barras128.e.push_back(std::move(e));
    }
    Layout l = emLinhas(nome, rotina, lista::ambas, 3, true);
    l.temperaturaLinha = 30;
    l.ramos = {
        {ling::ppla,
         {T(1, 1, 1, 12, 4, sup).hCol(4, 34, 65),
          T(1, 1, 1, 10, 4, desc(1, 21)).hCol(4, 34, 65),
          T(1, 1, 1, 8, 4, desc(22, 42)).hCol(4, 34, 65),
          casos({{lenIn(code(), {13}), B("F", 2, 2, 2, 3, 2, yes, code()).hCol(2, 34, 65)},
                 {lenIn(code(), {8}), B("G", 2, 2, 2, 3, 2, yes, code()).hCol(2, 34, 65)},
                 {{}, T(2, 1, 1, 3, 4, code()).hCol(4, 34, 65)}}),
          T(2, 1, 1, 0, 4, storeAbbr() + pr).hCol(4, 34, 65)},
         {0, 0, 0},
         colunas::todas},
        {ling::todas,
         {hc(T(1, 1, 1, 0, 0, sup), hTexto),
          hc(T(1, 1, 1, 2, 0, desc(1, 21)), hTexto),
          hc(T(1, 1, 1, 4, 0, desc(22, 42)), hTexto),
          casos({{lenIn(code(), {13}), hc(B("E30", 2, 2, 2, 6, 0, no, code()), hE30)}}),
          barras128,
          hc(T(1, 1, 1, 9, 0, code()), hCodigo),
          hc(T(2, 1, 1, 11, 0, storeAbbr() + pr), hTexto)},
         {0, 0, 0},
         colunas::todas},
    };
    return l;
}

Layout m02_35x15()
{
    const Tx pr = porPlano(
        {{{0}, "   R$ " + P(1)}, {{1}, "   R$ " + P(2)}, {{2}, "   R$ " + P(3)}, {{3}, "   R$ " + P(4)}});
    const Cd curta = [](const Rotulo& r) { return r.texto("PRO_DESCRICAO").size() <= 22; };
    Layout l = emLinhas("M02 - 3.5 X 1.5 - A/Z", "EtiquetaM02_35x15", lista::ambas, 3, true);
    l.checaPlano = true;
    l.ramos = {
        {ling::ppla,
         {casos({{curta, {T(1, 1, 2, 11, 3, desc(1, 1 << 20)).hCol(3, 32, 64), T(1, 1, 2, 7, 6, pr).hCol(6, 35, 66)}},
                 {{},
                  {T(1, 1, 2, 11, 3, desc(1, 22)).hCol(3, 32, 64), T(1, 1, 2, 8, 3, desc(23, 44)).hCol(3, 32, 64),
                   T(1, 1, 2, 5, 6, pr).hCol(6, 35, 64)}}}),
          casos({{lenIn(code(), {12, 13, 14}), B("F", 2, 2, 2, 1, 3, yes, code()).hCol(3, 32, 64)},
                 {lenIn(code(), {8}), B("G", 2, 2, 2, 1, 3, yes, code()).hCol(3, 32, 64)},
                 {{}, {T(2, 2, 2, 1, 3, code()).em(colunas::c1), T(2, 1, 1, 1, 0, code()).em(colunas::c23).hCol(3, 32, 64)}}})},
         {0, 0, 0},
         colunas::c1},
        {ling::todas,
         {T(1, 1, 1, 0, 6, desc(1, 20)).hCol(6, 39, 73),
          T(1, 1, 1, 2, 6, desc(21, 40)).hCol(6, 39, 73),
          T(1, 1, 2, 4, 8, pr).hCol(8, 41, 74),
          casos({{lenIn(code(), {8, 13, 14}), B("E30", 2, 2, 4, 7, 6, yes, code()).hCol(6, 39, 73)},
                 {{}, T(2, 1, 1, 7, 6, code()).hCol(6, 39, 73)}})},
         {0, 0, 0},
         colunas::c1},
    };
    return l;
}

Layout m18_30x20()
{
    Layout l = emLinhas("M18 - 3.0 X 2.0 - A", "EtiquetaM18_30x20", lista::argox, 3, true);
    l.temperaturaLinha = 50;
    l.desativa = Desativa::Linha;
    l.ramos = {{ling::ppla,
                {T(2, 1, 1, 17, 4, desc(1, 18)).hCol(4, 40, 77),
                 T(2, 1, 1, 14, 4, desc(19, 36)).hCol(4, 40, 77),
                 B(barCODE128, 1, 1, 7, 6, 4, no, code()).hCol(4, 40, 77),
                 T(2, 1, 1, 2, 4, code()).hCol(4, 40, 77).vCol(2, 3, 3)},
                {0, 0, 0},
                colunas::todas}};
    return l;
}

Layout m04_30x20()
{
    const Tx pr = porPlano({{{0, 2}, " R$ " + P(1)}, {{1, 3}, " R$ " + P(2)}});
    const Tx location = campo("PRO_ENDERECO");
    Layout l = emLinhas("M04 - 3.0 X 2.0 - A", "EtiquetaM04_30x20", lista::argox, 3, true);
    l.desativa = Desativa::Linha;
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 16, 4, desc(1, 18)).hCol(4, 36, 68),
          T(2, 1, 1, 13, 4, ref()).hCol(4, 36, 68),
          T(2, 1, 1, 10, 4, location).hCol(4, 36, 68),
          T(2, 1, 1, 7, 8, pr).hCol(8, 42, 74),
          casos({{lenIn(code(), {13}), B("F", 2, 2, 5, 0, 4, std_, c12).hCol(4, 36, 68)},
                 {lenIn(code(), {8}), B("G", 2, 2, 5, 0, 4, std_, c7).hCol(4, 36, 68)},
                 {{}, T(2, 1, 1, 0, 4, code()).hCol(4, 36, 68)}})},
         {0, 0, 0},
         colunas::todas},
        // Column 1 of these lines is drawn before the label is started.
        {ling::todas,
         {T(2, 1, 1, 10, 30, desc(1, 18)).hCol(30, 250, 460),
          T(2, 1, 1, 30, 30, ref()).hCol(30, 250, 460),
          T(2, 1, 1, 50, 30, location).hCol(30, 250, 460),
          T(2, 1, 1, 70, 100, pr).hCol(100, 310, 510),
          casos({{lenIn(code(), {8, 13, 14}), B("E30", 2, 2, 30, 90, 30, yes, c12).hCol(30, 250, 460)},
                 {{}, T(2, 1, 1, 90, 30, code()).hCol(30, 250, 460)}})},
         {0, 0, 0},
         colunas::c23},
    };
    return l;
}

Layout m05_30x20()
{
    Layout l = emLinhas("M05 - 3.0 X 2.0 - A", "EtiquetaM05_30x20", lista::argox, 3, false);
    l.temperaturaLinha = 50;
    l.ramos = {{ling::ppla,
                {T(2, 1, 1, 16, 3, desc(1, 18)),
                 T(2, 1, 1, 13, 3, desc(19, 36)),
                 T(2, 1, 1, 10, 3, "REF: " + ref()),
                 T(2, 1, 1, 7, 3, "TAM: " + size),
                 casos({{barcodesOn() && lenIn(code(), {12, 13, 14}), B("F", 2, 2, 4, 1, 3, std_, codeLinha())},
                        {barcodesOn() && lenIn(code(), {8}), B("G", 2, 2, 4, 1, 3, std_, codeLinha())},
                        {barcodesOn(), T(2, 1, 1, 1, 3, codeLinha())},
                        {{}, T(2, 1, 1, 1, 3, code()).vCol(1, 4, 1)}})},
                {0, 32, 64},
                colunas::todas}};
    return l;
}

Layout m06_30x20()
{
    const Tx pt = porPlano({
        {{0}, "R$: " + P(1)},
        {{1}, "R$: " + P(2)},
        {{2}, QP() + " X " + parcela(1) + " " + form()},
        {{3}, QP(2) + " X " + parcela(2, 2) + " " + form()},
        {{4}, "PV " + P(1) + " PP " + P(2)},
        {{5}, "PV " + P(1) + " PP " + QP() + " X " + parcela(2) + " " + form()},
        {{6}, QP(2) + "X " + parcela(2) + formSeNaoNenhum()},
    });
    Layout l = emLinhas("M06 - 3.0 X 2.0 - A/Z", "EtiquetaM06_30x20", lista::ambas, 3, true);
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 14, 4, desc(1, 18)),
          T(2, 1, 1, 11, 4, desc(19, 36)),
          T(2, 1, 1, 8, 9, pt).hCol(9, 40, 70),
          casos({{lenIn(codeLinha(), {12, 13}), B("F", 2, 2, 4, 1, 4, yes, codeLinha())},
                 {lenIn(codeLinha(), {7}), B("G", 2, 2, 4, 1, 4, yes, codeLinha())},
                 {{}, T(2, 1, 2, 5, 4, codeLinha()).vCol(5, 1, 1)}})},
         {0, 31, 63},
         colunas::todas},
        {ling::todas,
         {T(2, 1, 1, 0, 7, desc(1, 18)),
          T(2, 1, 1, 2, 7, desc(19, 36)),
          T(2, 1, 2, 6, 7, pt),
          casos({{lenIn(codeLinha(), {12, 13}), B("E30", 2, 2, 4, 10, 7, yes, codeLinha())},
                 {{}, B("1", 2, 2, 4, 10, 7, yes, code())}})},
         {0, 33, 65},
         colunas::todas},
    };
    return l;
}

}  // namespace

std::vector<Layout> layoutsPequenas()
{
    return {supplier28x15("M02 - 2.8 X 1.5 - A/Z", "EtiquetaM02_28x15", {8, 39, 70}, {7, 38, 69}, {9, 40, 71},
                          {11, 41, 72}),
            supplier28x15("M11 - 2.8 X 1.5 - A/Z", "EtiquetaM11_28x15", {3, 33, 63}, {1, 31, 61}, {1, 31, 61},
                          {5, 35, 65}),
            m02_35x15(), m18_30x20(), m04_30x20(), m05_30x20(), m06_30x20()};
}

}  // namespace etq
