// Shelf labels and other single labels with one price, one label per copy.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

const Tx barras = campo("PRO_CODIGOBAR");
const Tx brand30 = campo("PRO_MARCA", 1, 30);


Layout m21Gondula()
{
    const Tx pr = porPlano({{{1}, P(2)}, {{13}, P(3)}, {{14}, P(4)}}, P(1));
    Layout l = umaPorVez("M21 - GONDULA - A", "EtiquetaM21_Gondula", lista::argox, Variante::V1, Desativa::Fim);
    l.ramos = {{ling::ppla,
                {T(2, 1, 2, 19, 10, desc(1, 40)),
                 T(2, 1, 2, 14, 10, desc(41, 80)),
                 B("E", 2, 2, 8, 5, 10, no, code()),
                 T(3, 3, 2, 5, 58, "R$"),
                 T(3, 2, 3, 5, 70, pr),
                 T(1, 2, 2, 2, 17, code())},
                {0, 0, 0},
                colunas::c1}};
    return l;
}

Layout m22Gondula()
{
    const Tx d1 = code() + " - " + desc(1, 40);
    const Tx d2 = QString(15, QLatin1Char(' ')) + desc(41, 100);
    Layout l = umaPorVez("M22 - GONDULA - A/Z", "EtiquetaM22_Gondula", lista::ambas, Variante::V2, Desativa::Nunca);
    l.iniciar = colunas::c1;
    l.ramos = {
        {ling::pplb,
         {casos({{lenBetween(barras, 12, 14) || lenIn(barras, {7}), B("E30", 3, 3, 8, 14, 6, yes, barras)},
                 {{}, T(2, 1, 2, 14, 6, barras)}}),
          T(2, 1, 2, 3, 6, d1),
          T(2, 1, 2, 9, 6, d2),
          T(2, 2, 3, 14, 52, "R$ " + P(1))}},
        {ling::ppla,
         {casos({{lenBetween(barras, 12, 14), B("F", 3, 3, 8, 13, 6, yes, barras)},
                 {lenIn(barras, {7}), B("G", 3, 3, 8, 13, 6, yes, barras)},
                 {{}, T(2, 1, 2, 13, 6, barras)}}),
          T(2, 1, 2, 7, 6, d1),
          T(2, 1, 2, 0, 6, d2),
          T(2, 2, 3, 15, 52, "R$ " + P(1))}},
    };
    return l;
}

Layout m23Gondula()
{
    const Tx d = desc(1, 30);
    Layout l = umaPorVez("M23 - GONDULA - A/Z", "EtiquetaM23_Gondula", lista::ambas, Variante::V2, Desativa::Nunca);
    l.ramos = {
        {ling::pplb,
         {T(3, 2, 3, 1, 5, d),
          T(3, 2, 3, 12, 40, "R$ " + P(1)),
          T(3, 1, 2, 20, 40, "UNIDADE"),
          T(3, 1, 1, 8, 70, itemNote()),
          T(3, 2, 3, 12, 70, "R$ " + P(2)).rev(),
          T(3, 1, 2, 20, 70, "ATACADO"),
          T(3, 2, 2, 23, 5, storeCurrent()),
          casos({{lenIn(code(), {14, 13, 8}), B("E30", 2, 2, 10, 12, 12, yes, code())},
                 {{}, T(3, 1, 2, 12, 12, "COD.: " + code())}})}},
        {ling::ppla,
         {T(3, 2, 2, 24, 5, d),
          T(3, 2, 2, 12, 34, "R$" + P(1)),
          T(3, 1, 1, 7, 34, "UNIDADE"),
          T(2, 1, 1, 21, 68, itemNote()),
          T(3, 2, 2, 12, 68, "R$" + P(2)).rev(),
          T(3, 1, 1, 7, 68, "ATACADO"),
          T(2, 2, 2, 1, 5, storeCurrent()),
          casos({{lenIn(code(), {14, 13}), B("F", 3, 2, 10, 8, 5, yes, code())},
                 {lenIn(code(), {8}), B("G", 3, 2, 10, 8, 5, yes, code())},
                 {{}, T(3, 1, 2, 12, 5, "COD.: " + code())}})}},
    };
    return l;
}

Layout m24Gondula()
{
    const Tx pl = porPlano({{{0, 2, 4, 5, 7}, "R$: " + P(1)}, {{1, 3, 6, 8}, "R$: " + P(2)}});
    const Tx volumes = inteiro("PRO_VOLUMES");
    Layout l = umaPorVez("M24 - GONDULA 8.0 X 4.0", "EtiquetaM24_Gondula80x40", lista::ambas, Variante::V2,
                       Desativa::Etiqueta);
    l.ramos = {
        {ling::ppla,
         {T(2, 2, 1, 19, 8, desc(1, 30)),
          T(2, 2, 1, 14, 8, desc(31, 60)),
          T(2, 2, 1, 9, 8, brand30 + "        VOL: " + volumes),
          T(2, 2, 1, 3, 8, code()),
          T(2, 2, 2, 3, 60, pl)}},
        {ling::todas,
         {T(2, 2, 2, 1, 5, desc(1, 30)),
          T(2, 2, 2, 5, 5, desc(31, 60) + " - " + brand30),
          T(3, 3, 3, 16, 5, code()),
          T(2, 2, 2, 11, 52, "Vol.: " + volumes),
          T(3, 3, 3, 16, 52, pl).rev()}},
    };
    return l;
}

Layout m25Gondula()
{
    Layout l = umaPorVez("M25 - GONDULA - TEXTO", "EtiquetaM25_Gondula", lista::zebra, Variante::V2, Desativa::Etiqueta);
    l.ramos = {
        {ling::ppla, {T(2, 2, 2, 19, 5, extra())}},
        {ling::todas,
         {T(1, 2, 2, 4, 10, slice(itemNote(), 1, 34)),
          T(1, 2, 2, 8, 10, slice(itemNote(), 35, 68)),
          T(1, 2, 2, 12, 10, slice(itemNote(), 69, 102)),
          T(1, 2, 2, 16, 10, slice(itemNote(), 103, 136))}},
    };
    return l;
}

Layout m27Gondula()
{
    Layout l = umaPorVez("M27 - GONDULA - A/Z", "EtiquetaM27_Gondula", lista::ambas, Variante::V1, Desativa::Fim);
    l.ramos = ramosDescricaoEPrecoGrande(desc(27, 46), porPlano({{{0}, P(1)}, {{1}, P(2)}}));
    return l;
}

Layout m28Gondula()
{
    const Tx pr = porPlano({{{0}, P(1)}, {{1}, P(2)}});
    Layout l = umaPorVez("M28 - GONDULA - A/Z", "EtiquetaM28_Gondula", lista::ambas, Variante::V1, Desativa::Fim);
    l.ramos = {
        {ling::ppla,
         duasVezes({T(2, 1, 1, 19, 5, desc(1, 28)),
                    T(2, 1, 1, 15, 5, desc(29, 56)),
                    T(2, 1, 1, 11, 31, hoje()),
                    eanSemDigito("F", "G", 2, 2, 9, 2, 3, yes),
                    T(2, 1, 1, 2, 31, "R$"),
                    T(3, 1, 1, 2, 35, pr)},
                   49)},
        {ling::todas,
         duasVezes({T(1, 1, 3, 1, 5, desc(1, 32)),
                    T(1, 1, 3, 6, 5, desc(33, 64)),
                    T(1, 1, 3, 11, 33, hoje()),
                    eanSemDigito("E30", "E30", 2, 2, 10, 11, 5, yes),
                    T(1, 1, 2, 19, 33, "R$"),
                    T(1, 1, 3, 18, 37, pr)},
                   50),
         {0, 0, 0},
         colunas::c1},
    };
    return l;
}

Layout m29Gondula()
{
    const Tx pl = porPlano({{{0}, "R$ " + P(1)}, {{1}, "R$ " + P(2)}, {{2}, "R$ " + P(3)}, {{3}, "R$ " + P(4)}}, " ");
    const Tx d = desc(1, 30);
    Layout l = umaPorVez("M29 - GONDULA - A/Z", "EtiquetaM29_Gondula", lista::ambas, Variante::V2, Desativa::Nunca);
    l.ramos = {
        {ling::pplb,
         {T(2, 2, 2, 1, 6, d),
          T(2, 2, 2, 5, 6, "REF.: " + ref()),
          T(2, 2, 2, 10, 40, pl),
          T(2, 2, 2, 15, 40, storeCurrent()),
          B(barCODE128, 3, 2, 6, 10, 6, yes, code())}},
        {ling::todas,
         {T(2, 2, 1, 19, 5, d),
          T(2, 2, 1, 16, 5, "REF.: " + ref()),
          T(2, 2, 1, 10, 55, pl),
          T(2, 2, 1, 2, 55, storeCurrent()),
          B(barCODE128, 2, 2, 10, 1, 6, yes, code())}},
    };
    return l;
}

// Where the store line of "M35 - GONDULA - A" starts, by the length of its text.
double inicioDaLoja(const Rotulo& r)
{
    switch (fatia(r.esc.lojaLogin.fantasia, 1, 40).size()) {
    case 18: return 30;
    case 24: return 26;
    case 26: return 24;
    case 28: return 20;
    case 30: return 15;
    default: break;
    }
    const qsizetype n = fatia(r.esc.lojaLogin.fantasia, 1, 40).size();
    return n <= 17 ? 34 : n >= 31 ? 10 : 0;
}

Layout m35Gondula()
{
    const Tx pr = porPlano({{{0}, P(1)}, {{1}, P(2)}, {{11}, P(3)}, {{12}, P(4)}});
    Elemento loja = T(2, 1, 2, 20, 0, "--- " + slice(store(), 1, 40) + " ---");
    loja.hPor = inicioDaLoja;
    Layout l = umaPorVez("M35 - GONDULA - A", "EtiquetaM35_Gondula", lista::argox, Variante::V2, Desativa::Nunca);
    l.impressaoNoRamo = true;
    l.ramos = ramosCodigoEBarras(pr, 1, ean12() + " - " + desc(1, 58),
                                 {loja, T(2, 1, 2, 13, 10, code() + " - " + desc(1, 51))});
    return l;
}

}  // namespace

std::vector<Layout> layoutsGondulaUnica()
{
    return {m21Gondula(), m22Gondula(), m23Gondula(), m24Gondula(), m25Gondula(),
            m27Gondula(), m28Gondula(), m29Gondula(), m35Gondula()};
}

}  // namespace etq
