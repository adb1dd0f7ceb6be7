// Medium labels printed two across (4.0 x 2.0 to 5.0 x 2.5) and the square 4.0 x 4.0 labels.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

Layout duasColunas(const char* nome, const char* rotina, int listas, bool setupPorLinha)
{
    Layout l = emLinhas(nome, rotina, listas, 2, setupPorLinha);
    if (!setupPorLinha)
        l.iniciar = colunas::todas;
    return l;
}

const Tx precoPlano01()
{
    return porPlano({{{0}, "R$ " + P(1)}, {{1}, "R$ " + P(2)}});
}

Layout m07_40x20()
{
    const Tx pr = porPlano({{{0}, "   R$ " + P(1)}, {{1}, "   R$ " + P(2)}, {{2}, "   R$ " + P(3)}, {{3}, "   R$ " + P(4)}});
    Layout l = duasColunas("M07 - 4.0 X 2.0 - Z", "EtiquetaM07_40x20", lista::zebra, true);
    l.checaPlano = true;
    l.ramos = {{ling::pplb,
                {T(2, 1, 2, 0, 13, desc(1, 24)).hCol(13, 54),
                 T(2, 1, 2, 4, 13, desc(25, 48)).hCol(13, 54),
                 T(2, 1, 2, 8, 16, pr).hCol(16, 56),
                 casos({{lenIn(code(), {8, 13, 14}), B("E30", 2, 2, 4, 12, 13, yes, code()).hCol(13, 54)},
                        {{}, T(2, 1, 1, 12, 13, code()).hCol(13, 54)}})},
                {0, 0, 0},
                colunas::todas}};
    return l;
}

Layout m11_40x30()
{
    Layout l = duasColunas("M11 - 4.0 X 3.0 - A/Z", "EtiquetaM11_40x30", lista::ambas, false);
    l.iniciar = 0;
    l.ramos = {{ling::naoPpla,
                {T(3, 1, 1, 0, 13, storeCurrent()).rev().hCol(13, 55),
                 T(1, 2, 1, 4, 13, desc(1, 12)).hCol(13, 55),
                 T(1, 2, 1, 7, 13, desc(13, 24)).hCol(13, 55),
                 casos({{lenIn(code(), {13}), B("E30", 2, 2, 8, 10, 14, yes, code()).hCol(14, 55)},
                        {{}, B(barCODE128, 2, 2, 8, 10, 14, yes, code()).hCol(14, 55)}}),
                 T(2, 3, 1, 4, 50, precoPlano01()).r90().hCol(50, 92)},
                {0, 0, 0},
                colunas::todas}};
    return l;
}

Layout m09_48x25()
{
    const Tx pr = precoPlano01();
    Layout l = duasColunas("M09 - 4.8 X 2.5 - A/Z", "EtiquetaM09_48x25", lista::ambas, false);
    l.ramos = {
        {ling::ppla,
         {T(3, 1, 1, 19, 6, storeCurrent()).rev(),
          T(1, 2, 1, 16, 6, desc(1, 14)),
          T(1, 2, 1, 13, 6, desc(15, 28)),
          casos({{lenIn(code(), {12, 13}), B("F", 2, 2, 8, 4, 6, no, code())},
                 {lenBetween(code(), 3, 11), B(barCODE128, 2, 2, 8, 4, 6, no, code())},
                 {{}, B(barCODE93, 2, 2, 8, 4, 6, no, code())}}),
          T(1, 1, 2, 1, 7, code()),
          T(1, 1, 4, 16, 42, pr).r270().hCol(42, 92)},
         {0, 51}},
        {ling::todas,
         {T(3, 1, 1, 2, 8, storeCurrent()).rev(),
          T(1, 2, 1, 6, 8, desc(1, 13)),
          T(1, 2, 1, 9, 8, desc(14, 26)),
          casos({{lenIn(code(), {12, 13}), B("E30", 2, 2, 8, 13, 8, no, code())},
                 {lenBetween(code(), 3, 11), B(barCODE128, 3, 2, 8, 13, 8, no, code())},
                 {{}, B(barCODE93, 3, 3, 8, 13, 8, no, code())}}),
          T(2, 1, 1, 21, 9, code()),
          T(2, 3, 1, 6, 48, pr).r90().hCol(48, 98)},
         {0, 51}},
    };
    return l;
}

Layout m10_48x25()
{
    const Tx vol = "Vol: " + volume() + "/" + inteiro("PRO_ETIQ");
    Layout l = duasColunas("M10 - 4.8 X 2.5 - A/Z", "EtiquetaM10_48x25", lista::ambas, false);
    l.volumesPorCopia = true;
    l.ramos = {
        {ling::ppla,
         {T(2, 2, 1, 20, 4, slice(store(), 1, 50)),
          T(1, 1, 2, 16, 4, desc(1, 36)),
          T(1, 1, 2, 12, 4, desc(37, 72)),
          T(2, 1, 1, 8, 4, vol),
          T(1, 1, 2, 8, 21, "cod :" + code()).hCol(21, 72),
          T(1, 1, 2, 4, 4, "Dt.Entrada:"),
          T(1, 1, 2, 1, 4, dataUltCompra()),
          casos({{lenIn(code(), {12, 13}), B("F", 2, 2, 6, 1, 21, no, code()).hCol(21, 72)},
                 {lenBetween(code(), 7, 11), B("E80", 2, 2, 6, 1, 16, no, code()).hCol(16, 67)},
                 {lenBetween(code(), 2, 6), B("E80", 2, 2, 6, 1, 21, no, code()).hCol(21, 72)},
                 {{}, B(barCODE93, 2, 3, 6, 1, 21, no, code()).hCol(21, 72)}})},
         {0, 50}},
        {ling::todas,
         {T(3, 2, 1, 2, 5, slice(store(), 1, 50)),
          T(2, 1, 1, 6, 5, desc(1, 30)),
          T(2, 1, 1, 9, 5, desc(31, 60)),
          T(2, 1, 1, 13, 5, vol),
          T(2, 1, 1, 13, 22, "cod :" + code()).hCol(22, 71),
          T(2, 1, 1, 18, 5, "Dt.Entrada:"),
          T(2, 1, 1, 21, 5, dataUltCompra()),
          casos({{lenIn(code(), {12, 13}), B("E30", 2, 2, 6, 18, 21, no, code())},
                 {lenBetween(code(), 2, 11), B(barCODE128, 3, 2, 6, 18, 23, no, code())},
                 {{}, B(barCODE93, 3, 3, 6, 18, 23, no, code())}})},
         {0, 50}},
    };
    return l;
}

Layout m14_48x25()
{
    const Tx pr = porPlano({{{0, 2, 4, 5, 7}, "R$ " + P(1)}, {{1, 3, 6, 8}, "R$ " + P(2)}});
    Layout l = duasColunas("M14 - 4.8 X 2.5 - A/Z", "EtiquetaM14_48x25", lista::ambas, false);
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 21, 7, desc(1, 28)),
          T(2, 1, 1, 17, 7, desc(29, 56)),
          T(3, 1, 1, 11, 17, pr),
          B(barCODE128, 2, 2, 6, 4, 6, no, code()),
          T(2, 1, 1, 1, 18, code())},
         {0, 50}},
        {ling::todas,
         {T(3, 1, 1, 0, 6, desc(1, 25)),
          T(3, 1, 1, 3, 6, desc(26, 50)),
          T(3, 1, 2, 8, 16, pr),
          B(barCODE128, 3, 2, 6, 13, 10, yes, code())},
         {0, 50}},
    };
    return l;
}

Layout m06_50x25()
{
    // The code is cut by the length of the barcode field, not of the code.
    const Tx cd = [](const Rotulo& r) {
        const QString c = r.texto("PRO_CODIGO");
        const int barras = int(r.texto("PRO_CODIGOBAR").size());
        return barras == 13 ? c.left(12) : barras == 8 ? c.left(7) : c;
    };
    Layout l = duasColunas("M06 - 5.0 X 2.5 - A", "EtiquetaM06_50x25", lista::argox, false);
    l.ramos = {{ling::ppla,
                {temperatura(30),
                 T(2, 1, 1, 21, 4, desc(1, 28)),
                 T(2, 1, 1, 18, 4, "CNPJ: " + campo("CRE_CNPJ")),
                 T(2, 1, 1, 13, 4, fabRaw("Dt. Emb.: ")),
                 T(2, 2, 1, 8, 12, "R$ " + P(1)),
                 T(2, 1, 1, 3, 4, "COD.: " + cd)},
                {0, 50}}};
    return l;
}

Layout m13_40x40()
{
    Layout l = duasColunas("M13 - 4.0 X 4.0 - A/Z", "EtiquetaM13_40x40", lista::ambas, false);
    l.ramos = {{ling::pplb,
                {L(36, 1, 0, 4),
                 T(1, 1, 2, 3, 5, desc(1, 27)),
                 T(1, 1, 2, 7, 5, desc(28, 54)),
                 T(1, 1, 2, 11, 5, desc(56, 82)),
                 L(36, 1, 15, 4),
                 T(1, 1, 3, 18, 5, "Cod: " + code()),
                 T(1, 1, 2, 23, 5, "Ref: " + slice(ref(), 1, 22)),
                 casos({{lenIn(code(), {12, 13}), B("E30", 2, 2, 7, 27, 6, no, code())},
                        {{}, B(barCODE128, 3, 2, 7, 27, 6, no, code())}}),
                 T(1, 1, 1, 35, 6, slice(store(), 1, 28))},
                {0, 45}}};
    return l;
}

Layout m08_40x40()
{
    Layout l{.nome = QStringLiteral("M08 - 4.0 X 4.0 - T"), .rotina = QStringLiteral("EtiquetaM08_40x40"),
             .listas = lista::zebra, .variante = Variante::V2};
    l.ramos = {{ling::pplb,
                {T(1, 2, 2, 2, 1, desc(1, 18)),
                 T(1, 2, 2, 8, 1, desc(19, 36)),
                 T(1, 2, 2, 14, 1, desc(38, 55)),
                 T(1, 2, 3, 20, 8, precoPlano01()),
                 casos({{lenBetween(code(), 0, 2), B(barCODE93, 3, 3, 8, 28, 5, yes, code())},
                        {{}, B(barCODE128, 3, 3, 8, 28, 5, yes, code())}})},
                {0, 0, 0},
                colunas::c1}};
    return l;
}

}  // namespace

std::vector<Layout> layoutsDuasColunas()
{
    return {m07_40x20(), m11_40x30(), m09_48x25(), m10_48x25(), m14_48x25(), m06_50x25(), m13_40x40(), m08_40x40()};
}

}  // namespace etq
