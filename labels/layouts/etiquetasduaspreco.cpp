// Price and product labels two across: 5.3 x 3.5 and 5.0 x 2.5.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {


Layout m04_53x35()
{
    Layout l = emLinhas("M04 - 5.3 X 3.5 - A", "EtiquetaM04_53x35", lista::argox, 2, false);
    l.ramos = {{ling::ppla,
                {temperatura(50),
                 B(barCODE128, 1, 2, 5, 26, 4, no, code()).hCol(4, 59),
                 T(2, 1, 1, 23, 4, code()).hCol(4, 59),
                 T(2, 1, 1, 23, 30, slice(storeCurrent(), 1, 16)).hCol(30, 84),
                 T(2, 1, 1, 20, 30, serverDate()).hCol(30, 84),
                 T(2, 1, 1, 19, 4, "DE " + P(2)).hCol(4, 59),
                 casos({{intMaior("PRO_QTDEPARC3", 0),
                         T(2, 1, 1, 14, 30, "OU " + QP(3) + " x " + parcela(3, 3)).hCol(30, 84)}}),
                 casos({{intMaior("PRO_QTDEPARC4", 0),
                         T(2, 1, 1, 11, 30, "   " + QP(4) + " x " + parcela(4, 4)).hCol(30, 84)}}),
                 T(2, 1, 3, 11, 4, "POR " + P(1)).hCol(4, 59),
                 T(2, 1, 1, 8, 4, desc(1, 28)).hCol(4, 59),
                 T(2, 1, 1, 5, 4, desc(29, 56)).hCol(4, 59),
                 T(2, 1, 1, 2, 4, desc(57, 84)).hCol(4, 59)},
                {0, 0, 0},
                colunas::todas}};
    return l;
}

Layout m07_50x25()
{
    const Tx dashes28 = dashes(28);
    Layout l = emLinhas("M07 - 5.0 X 2.5 - Z", "EtiquetaM07_50x25", lista::zebra, 2, false);
    l.ramos = {
        {ling::ppla,
         {casos({{lenIn(ean12(), {12, 13, 14}), B("F", 2, 2, 50, 100, 280, std_, ean12())},
                 {lenIn(ean12(), {7}), B("G", 2, 2, 50, 100, 280, std_, ean12())}}),
          T(2, 1, 1, 210, 70, storeCurrent()),
          T(2, 1, 1, 180, 70, desc(1, 28)),
          T(2, 1, 2, 120, 70, "R$ " + P(1)),
          T(2, 1, 1, 70, 70, itemNote()),
          T(2, 1, 2, 10, 70, "TELE-ENTREGA " + phoneCurrent())},
         {0, 500, 0},
         colunas::todas},
        {ling::todas,
         {casos({{lenIn(ean12(), {7, 12, 13, 14}), B("E30", 2, 2, 4, 7, 22, yes, ean12())}}),
          T(2, 1, 1, 0, 4, storeCurrent()),
          T(2, 1, 1, 2, 6, dashes28),
          T(2, 1, 1, 4, 4, desc(1, 28)),
          T(2, 1, 3, 7, 4, "R$ " + P(1)),
          T(2, 1, 1, 15, 4, itemNote()),
          T(2, 1, 2, 18, 4, "TELE-ENTREGA " + phoneCurrent())},
         {0, 52, 0}},
    };
    return l;
}

Layout m01_50x25()
{
    const Tx pv = porPlano({{{0}, P(1)}, {{1}, P(2)}, {{11}, P(3)}, {{12}, P(4)}}, P(1));
    const Tx sublinhado = QString(28, QLatin1Char('_'));
    const Tx unit = campo("PRO_UNIDADE");
    // The barcode of ean8, its bar widths by column.
    auto barras = [](double v, double h1, double h2, std::array<int, 2> e30c1, std::array<int, 2> tresc1,
                     std::array<int, 2> tresc2) {
        auto col = [&](int mascara, double h, std::array<int, 2> e30, std::array<int, 2> tres) {
            return emColunas(casos({{lenIn(ean8(), {12, 13}), B("E30", e30[0], e30[1], 7, v, h, yes, ean8())},
                                    {lenIn(ean8(), {8}), B("3", tres[0], tres[1], 7, v, h, yes, ean8())},
                                    {{}, B(barCODE128, 2, 2, 7, v, h, yes, ean8())}}),
                             mascara);
        };
        return Linhas{col(colunas::c1, h1, e30c1, tresc1), col(colunas::c2, h2, {2, 2}, tresc2)};
    };
    Layout l = emLinhas("M01 - 5.0 X 2.5 - A/Z", "EtiquetaM01_50x25", lista::ambas, 2, true);
    l.temperaturaLinha = 15;
    l.ramos = {
        {ling::ppla,
         {barras(2, 5, 55, {1, 2}, {3, 2}, {4, 2}),
          T(2, 1, 1, 21, 5, desc(1, 25)).hCol(5, 55),
          T(2, 1, 1, 18, 5, desc(26, 50)).hCol(5, 55),
          T(2, 1, 1, 17, 5, sublinhado).hCol(5, 55),
          T(2, 1, 1, 14, 5, ref()).hCol(5, 55),
          T(2, 1, 1, 14, 24, "R$").hCol(24, 73),
          T(2, 1, 2, 12, 28, pv).hCol(28, 77),
          T(2, 1, 1, 12, 42, unit).hCol(42, 92)}},
        {ling::todas,
         {barras(13, 8, 57, {2, 2}, {4, 2}, {4, 2}),
          T(2, 1, 1, 1, 8, desc(1, 25)).hCol(8, 57),
          T(2, 1, 1, 4, 8, desc(26, 50)).hCol(8, 57),
          T(2, 1, 1, 6, 8, sublinhado).hCol(8, 55),
          T(2, 1, 1, 9, 8, ref()).hCol(8, 57),
          T(2, 1, 1, 9, 24, "R$").hCol(24, 73),
          T(2, 1, 2, 9, 28, pv).hCol(28, 77),
          T(2, 1, 1, 14, 45, unit).hCol(45, 94)}},
    };
    return l;
}

Layout m03_50x25()
{
    Layout l = emLinhas("M03 - 5.0 X 2.5 - Z", "EtiquetaM03_50x25", lista::zebra, 2, false);
    l.iniciar = colunas::todas;
    l.ramos = {{ling::todas,
                {casos({{lenIn(ean12(), {7, 12, 13, 14}), B("E30", 2, 2, 5, 16, 15, yes, ean12()).hCol(15, 66)}}),
                 T(2, 1, 2, 0, 15, storeCurrent()).hCol(15, 66),
                 T(2, 1, 2, 3, 3, dashes(35)).hCol(3, 52),
                 T(2, 2, 1, 6, 5, desc(1, 14)).hCol(5, 55),
                 T(2, 2, 1, 9, 5, desc(15, 28)).hCol(5, 55),
                 T(2, 1, 2, 12, 5, "REF: " + ref()).hCol(5, 55)}}};
    return l;
}

Layout m02_50x25()
{
    const Cd oferta = [](const Rotulo& r) { return r.texto("PRO_ROTATIVIDADE") == QLatin1String("O"); };
    const Tx fab = dataEdit(&EscolhasEtiqueta::edtDataFab), val = dataEdit(&EscolhasEtiqueta::edtDataVal);
    auto preco = [](int mascara, double h, const Tx& texto) { return T(2, 1, 2, 8, h, texto).em(mascara); };
    using namespace colunas;
    Layout l = emLinhas("M02 - 5.0 X 2.5 - A", "EtiquetaM02_50x25", lista::argox, 2, false);
    l.ramos = {{ling::ppla,
                {casos({{barcodesOn(),
                         casos({{lenIn(ean12c(), {12, 13, 14}), B("F", 2, 2, 6, 14, 1, std_, ean12c()).hCol(1, 52)},
                                {lenIn(ean12c(), {7}), B("G", 2, 2, 6, 14, 1, std_, ean12c()).hCol(1, 52)}})},
                        {{}, T(2, 1, 1, 14, 1, ean12c()).hCol(1, 52)}}),
                 T(2, 1, 1, 20, 28, slice(storeCurrent(), 1, 12)).hCol(28, 79),
                 casos({{dataPreenchida(&EscolhasEtiqueta::edtDataFab) && dataPreenchida(&EscolhasEtiqueta::edtDataVal),
                         {T(2, 1, 1, 17, 28, "FAB:").hCol(28, 79), T(2, 1, 1, 17, 34, fab).hCol(34, 85),
                          T(2, 1, 1, 14, 28, "VAL:").hCol(28, 79), T(2, 1, 1, 14, 34, val).hCol(34, 85)}}}),
                 casos({{planIn({0}), {preco(c1, 28, "R$ :" + P(1)), preco(c2, 79, "R$ :" + P(1))}},
                        {planIn({1}), {preco(c1, 28, "R$ :" + P(2)), preco(c2, 79, "R$ :" + P(2))}},
                        {planIn({2}),
                         {preco(c1, 3, "R$ AV: " + P(1) + " " + QP() + " x " + parcela(1)),
                          preco(c2, 52, "R$ " + P(1) + " " + QP() + " x " + parcela(1))}},
                        {planIn({3}),
                         {preco(c1, 3, "R$ AV: " + P(1) + " " + QP(2) + " x " + parcela(2, 2)),
                          preco(c2, 52, "R$ " + P(1) + " " + QP(2) + " x " + parcela(2, 2))}},
                        {planIn({4}),
                         {preco(c1, 3, "R$ AV: " + P(1) + " AP: " + P(2)),
                          preco(c2, 52, "R$ AV: " + P(1) + " AP: " + P(2))}},
                        {planIn({10}) && !oferta,
                         {preco(c1, 3, "R$ AV: " + P(1) + " ou " + QP(2) + " x " + parcela(2, 2)),
                          preco(c2, 52, "R$ AV " + P(1) + " ou " + QP(2) + " x " + parcela(2, 2))}},
                        {planIn({10}),
                         {preco(c1, 3, "R$ AV:" + P(1) + "   OFERTA "), preco(c2, 52, "R$ AV " + P(1) + "   OFERTA ")}}}),
                 T(2, 1, 1, 4, 3, desc(1, 28)).hCol(3, 52),
                 T(2, 1, 1, 1, 3, desc(29, 56)).hCol(3, 52)},
                {0, 0, 0},
                colunas::todas}};
    return l;
}

}  // namespace

std::vector<Layout> layoutsDuasPreco()
{
    return {m04_53x35(), m07_50x25(), m01_50x25(), m03_50x25(), m02_50x25()};
}

}  // namespace etq
