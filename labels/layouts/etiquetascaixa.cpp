// Single labels: price strips, shelf labels, the 10.0 x 5.0 product labels and the box label.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

const Tx c12 = slice(code(), 1, 12);
const Tx c7 = slice(code(), 1, 7);
const Tx colour = campo("PRO_COR");
const Tx volumes = inteiro("PRO_VOLUMES");

Tx pr9()
{
    return porPlano({{{0, 2, 4, 5, 7}, "R$:" + P(1)}, {{1, 6, 8}, "R$:" + P(2)}, {{3}, "R$" + P(2)}});
}


Layout m04_68x50()
{
    Layout l = umaPorVez("M04 - 6.8 X 5.0 - A/Z", "EtiquetaM04_68x50", lista::ambas, Variante::V2,
                         Desativa::EtiquetaEItem);
    l.iniciar = colunas::c1;
    l.ramos = {
        {ling::ppla,
         {T(2, 2, 3, 38, 6, store()).rev(),
          T(3, 2, 2, 30, 6, " --------------"),
          T(2, 2, 1, 26, 6, desc(1, 19)),
          T(2, 2, 1, 22, 6, desc(20, 35)),
          T(2, 2, 1, 18, 6, "Vol:" + volumes),
          T(2, 2, 1, 18, 30, "Cor:" + colour),
          T(2, 2, 1, 14, 6, "Ref:" + ref()),
          T(2, 2, 1, 10, 6, "Dt Ent:" + dataUltCompra()),
          B(barCODE128, 2, 2, 6, 1, 12, yes, code())}},
        {ling::todas,
         {T(3, 2, 3, 2, 24, store()).rev(),
          T(3, 2, 2, 10, 23, "----------------- "),
          T(2, 2, 1, 15, 22, desc(1, 19)),
          T(2, 2, 1, 18, 22, desc(20, 35)),
          T(2, 2, 1, 23, 22, "Cor:" + colour),
          T(2, 2, 1, 30, 22, "Vol:" + volumes),
          B(barCODE128, 2, 2, 6, 27, 53, yes, code()),
          T(2, 2, 1, 38, 22, "Ref:" + ref()),
          T(2, 2, 1, 42, 22, "Dt Ent:" + dataUltCompra())}},
    };
    return l;
}

Layout m04_95x15()
{
    Layout l = umaPorVez("M04 - 9.5 X 1.5 - A", "EtiquetaM04_95x15", lista::ambas, Variante::V2, Desativa::Etiqueta);
    l.ramos = {{ling::pplb,
                {temperatura(15),
                 T(2, 1, 1, 1, 35, "=" + slice(store(), 1, 20) + "="),
                 casos({{lenIn(code(), {13}), B("E30", 2, 2, 6, 5, 35, yes, code())},
                        {{}, B(barCODE128, 2, 2, 5, 4, 35, yes, code())}}),
                 T(2, 2, 2, 4, 7, pr9())}}};
    return l;
}

Layout m07_100x50()
{
    Layout l = umaPorVez("M07 - 10.0 X 5.0 - Z", "EtiquetaM07_100x50", lista::zebra, Variante::V1, Desativa::Item);
    l.avanco = 0;
    l.ramos = {{ling::pplb,
                {T(3, 4, 2, 4, 50, store()).r90().rev(),
                 T(2, 2, 2, 4, 36, desc(1, 30)).r90(),
                 T(2, 2, 2, 4, 30, desc(31, 60)).r90(),
                 T(2, 2, 1, 4, 24, "CODIGO: " + code()).r90(),
                 T(2, 2, 1, 4, 18, campo("PRO_MARCA")).r90(),
                 T(2, 2, 1, 4, 12, "COR: " + colour).r90()},
                {0, 0, 0},
                colunas::c1}};
    return l;
}

Ramo ppla700x30()
{
    return {ling::ppla,
            {T(2, 1, 1, 21, 5, "==" + store() + "=="),
             T(2, 2, 1, 18, 5, desc(1, 25)),
             eanSemDigito("F", "G", 3, 3, 7, 7, 5, yes,
                          T(2, 1, 2, 7, 5, "CODIGO: " + code())),
             T(2, 2, 2, 2, 5, pr9())},
            {0, 0, 0},
            colunas::c1};
}

Layout m13_700x30()
{
    Layout l = umaPorVez("M13 - 70.0 X 3.0 - A/Z", "EtiquetaM13_700x30", lista::ambas, Variante::V2,
                         Desativa::Etiqueta);
    l.ramos = {ppla700x30(),
               {ling::todas,
                {T(2, 1, 1, 2, 7, "==" + store() + "=="),
                 T(2, 1, 1, 6, 7, desc(1, 36)),
                 T(2, 1, 1, 9, 7, desc(37, 72)),
                 casos({{lenIn(code(), {13}), B("E30", 2, 2, 10, 12, 7, yes, code())},
                        {{}, B(barCODE128, 2, 2, 10, 12, 7, yes, code())}}),
                 T(2, 1, 2, 18, 45, pr9())},
                {0, 0, 0},
                colunas::c1}};
    return l;
}

Layout m06Gondula()
{
    Layout l = umaPorVez("M06 - GONDULA - A/Z", "EtiquetaM06_Gondula", lista::ambas, Variante::V2, Desativa::Etiqueta);
    l.ramos = {ppla700x30(),
               {ling::todas,
                {T(2, 2, 1, 2, 9, "==" + store() + "=="),
                 T(2, 2, 1, 6, 9, desc(1, 30)),
                 T(2, 2, 1, 9, 9, desc(31, 40)),
                 casos({{lenIn(code(), {8, 13}), B("E30", 2, 2, 10, 12, 9, yes, code())},
                        {{}, T(2, 1, 2, 12, 9, "CODIGO: " + code())}}),
                 T(3, 3, 2, 18, 40, pr9())},
                {0, 0, 0},
                colunas::c1}};
    return l;
}

Layout m08_100x50()
{
    // The barcode by the code's length, at the branch's vertical position.
    auto barras = [](double v, int estreita93, double altura13) {
        return casos({{lenIn(code(), {12, 13}), B("E30", 2, 2, altura13, v, v == 1 ? 53 : 60, yes, code())},
                      {lenIn(code(), {8}), B("G", 2, 2, 18, v, 65, yes, code())},
                      {lenIn(code(), {7}), B("E30", 2, 2, 18, v, 65, yes, code())},
                      {lenBetween(code(), 3, 6), B(barCODE128, 2, 2, 18, v, 65, yes, code())},
                      {{}, B(barCODE93, 2, estreita93, 18, v, 65, yes, code())}});
    };
    Layout l = umaPorVez("M08 - 10.0 X 5.0 - A/Z", "EtiquetaM08_100x50", lista::ambas, Variante::V2, Desativa::Nunca);
    l.ramos = {
        {ling::ppla,
         {T(2, 2, 2, 41, 6, storeCurrent()),
          T(2, 2, 2, 33, 6, desc(1, 30)),
          T(2, 2, 2, 27, 6, desc(31, 60)),
          T(2, 2, 2, 18, 6, "COD: " + code()),
          T(2, 2, 2, 11, 6, "VOL: " + volumes),
          T(2, 2, 2, 2, 6, "REF: " + ref()),
          barras(1, 3, 11)}},
        {ling::todas,
         {T(2, 2, 2, 2, 6, storeCurrent()),
          T(2, 2, 2, 10, 6, desc(1, 30)),
          T(2, 2, 2, 16, 6, desc(31, 60)),
          T(2, 2, 2, 25, 6, "COD: " + code()),
          T(2, 2, 2, 32, 6, "VOL: " + volumes),
          T(2, 2, 2, 40, 6, "REF: " + ref()),
          barras(25, 2, 18)}},
    };
    return l;
}

}  // namespace

// The shelf label with the barcode of the code in PPLB and of the barcode field in PPLA, whose
// branch runs the setup again before it starts its label.
std::vector<Ramo> ramosCodigoEBarras(const Tx& preco, int multV, const Tx& descPplb, Linhas topoPpla)
{
    const Tx barras = campo("PRO_CODIGOBAR");
    return {
        {ling::pplb,
         {T(2, 1, multV, 2, 6, descPplb),
          T(2, 1, multV, 7, 6, desc(44, 101)),
          casos({{lenIn(code(), {7, 12, 13, 14}), B("E30", 3, 3, 8, 13, 6, yes, c12)},
                 {lenIn(code(), {8}), B("E30", 3, 3, 8, 13, 6, yes, c7)},
                 {{}, T(2, 1, 2, 13, 6, code())}}),
          T(2, 2, 3, 13, 52, "R$ " + preco),
          T(1, 1, 2, 20, 70, "Dt.Impr: " + serverDate())}},
        {ling::ppla,
         {std::move(topoPpla),
          casos({{lenBetween(barras, 12, 14), B("F", 3, 3, 7, 1, 10, yes, barras)},
                 {lenIn(barras, {7}), B("G", 3, 3, 7, 1, 10, yes, barras)},
                 {{}, T(2, 1, 2, 1, 10, barras)}}),
          T(2, 2, 3, 5, 54, "R$ " + preco),
          T(1, 1, 2, 1, 75, "Dt.Impr: " + serverDate())},
         {0, 0, 0},
         colunas::c1,
         true},
    };
}

namespace {

Layout m20Gondula()
{
    Layout l = umaPorVez("M20 - GONDULA - A/Z", "EtiquetaM20_Gondula", lista::ambas, Variante::V2, Desativa::Nunca);
    l.impressaoNoRamo = true;
    l.ramos = ramosCodigoEBarras(porPlano({{{0}, P(1)}, {{1}, P(2)}, {{11}, P(3)}, {{12}, P(4)}}), 2,
                                 ean12() + " - " + desc(1, 43),
                                 {T(2, 1, 2, 19, 10, code() + " - " + desc(1, 43)), T(2, 1, 2, 13, 10, desc(44, 101))});
    return l;
}

}  // namespace

std::vector<Layout> layoutsCaixa()
{
    return {m04_68x50(), m04_95x15(), m07_100x50(), m13_700x30(), m06Gondula(), m08_100x50(), m20Gondula()};
}

}  // namespace etq
