// Shelf-edge labels: description, the code as a barcode and a large price.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

Layout m01Gondula()
{
    const Tx pr = porPlano({{{0}, P(1)}, {{1}, P(2)}});
    Layout l{.nome = QStringLiteral("M01 - GONDULA - Z"), .rotina = QStringLiteral("EtiquetaM01_Gondula"),
             .listas = lista::zebra, .variante = Variante::V2};
    l.formataDatas = true;
    l.iniciar = colunas::c1;
    l.ramos = {
        {ling::pplb,
         {T(2, 1, 2, 1, 8, "==" + storeCurrent() + "=="),
          T(2, 1, 1, 1, 60, fab("Fab:")),
          T(2, 1, 1, 1, 80, val("Val:")),
          T(2, 1, 3, 5, 8, desc(1, 55)),
          casos({{lenIn(code(), {13}), B("E30", 2, 2, 8, 11, 8, yes, code())},
                 {{}, B(barCODE128, 3, 3, 8, 11, 8, yes, code())}}),
          T(3, 3, 3, 13, 57, "R$"),
          T(3, 3, 3, 13, 67, pr)}},
        {ling::ppla,
         {T(2, 1, 1, 180, 50, "==" + storeCurrent() + "=="),
          T(2, 1, 2, 120, 50, desc(1, 40)),
          casos({{lenIn(code(), {8}), B("G", 2, 3, 70, 10, 50, std_, slice(code(), 1, 7))},
                 {lenIn(code(), {13}), B("F", 2, 3, 70, 10, 50, std_, slice(code(), 1, 12))},
                 {{}, T(2, 1, 2, 10, 50, code())}}),
          casos({{!planIn({9}), {T(3, 3, 2, 5, 470, "R$"), T(3, 2, 3, 5, 620, pr)}},
                 {{}, T(2, 1, 2, 5, 470, ".")}})}},
    };
    return l;
}

Layout m13Gondula()
{
    const Tx pr = porPlano({{{0}, "R$ " + P(1)}, {{1}, "R$ " + P(2)}, {{2}, "R$ " + P(3)}, {{3}, "R$ " + P(4)}}, " ");
    Layout l{.nome = QStringLiteral("M13 - GONDULA - A/Z"), .rotina = QStringLiteral("EtiquetaM13_Gondula"),
             .variante = Variante::V2};
    l.ramos = {
        {ling::pplb,
         {T(2, 2, 2, 1, 6, desc(1, 30)),
          T(2, 2, 2, 5, 6, "REF.: " + ref()),
          T(3, 3, 2, 10, 40, pr),
          T(2, 2, 2, 18, 40, storeCurrent()),
          B(barCODE128, 3, 2, 10, 10, 6, yes, code())}},
        {ling::todas,
         {T(2, 2, 1, 19, 5, desc(1, 30)),
          T(2, 2, 1, 16, 5, "REF.: " + ref()),
          T(2, 2, 1, 10, 55, pr),
          T(2, 2, 1, 2, 55, storeCurrent()),
          B(barCODE128, 2, 2, 10, 1, 6, yes, code())}},
    };
    return l;
}

Layout m14Gondula()
{
    const Tx pr = porPlano({{{0}, "R$ " + P(1)}, {{11}, ""}}, "R$ " + P(2));
    const Tx cd = [](const Rotulo& r) {
        const QString c = r.texto("PRO_CODIGO");
        return c.size() == 13 || c.size() == 8 ? c.left(c.size() - 1) : QString();
    };
    const Cd barras = [](const Rotulo& r) { return r.esc.edtBarras != QStringLiteral("NÃO"); };
    Layout l{.nome = QStringLiteral("M14 - GONDULA - Z"), .rotina = QStringLiteral("EtiquetaM14_Gondula"),
             .listas = lista::zebra, .variante = Variante::V2};
    l.ramos = {
        {ling::todas,
         {casos({{barras, B("E30", 3, 3, 6, 10, 56, yes, cd)}, {{}, T(1, 2, 2, 10, 56, "Cod.: " + code())}}),
          T(1, 2, 2, 0, 5, slice(store(), 1, 50)),
          T(1, 1, 2, 3, 3, dashes(79)),
          T(1, 2, 2, 6, 5, desc(1, 39)),
          T(1, 2, 2, 9, 5, "Cor : " + campo("PRO_COR")),
          T(3, 2, 3, 13, 5, pr)}},
    };
    return l;
}

Layout m16Gondula()
{
    const Tx pc = porPlano({{{0}, P(2)}}, P(1));  // card price
    const Tx pd = porPlano({{{1}, P(2)}}, P(1));  // cash price
    const Tx barras = campo("PRO_CODIGOBAR");
    Layout l{.nome = QStringLiteral("M16 - GONDULA - A/Z"), .rotina = QStringLiteral("EtiquetaM16_Gondula"),
             .variante = Variante::V1, .desativa = Desativa::Fim};
    l.iniciar = colunas::c1;
    l.ramos = {
        {ling::pplb,
         {T(2, 2, 2, 0, 10, desc(1, 26)),
          T(2, 2, 2, 5, 10, desc(27, 56)),
          casos({{lenIn(barras, {7, 12, 13}), B("E30", 3, 2, 9, 9, 10, yes, barras)},
                 {{}, T(2, 1, 2, 9, 10, barras)}}),
          T(2, 2, 2, 20, 10, "COD.: " + code()),
          T(2, 2, 2, 9, 40, "R$" + pc + " NO CARTAO"),
          T(2, 2, 2, 14, 40, "R$" + pd + " NO DINHEIRO"),
          T(3, 2, 1, 20, 70, "UNIDADE")}},
        {ling::todas,
         {T(1, 2, 3, 19, 6, desc(1, 40)),
          T(1, 2, 3, 15, 6, desc(41, 120)),
          B(barCODE128, 6, 2, 7, 7, 6, no, code()),
          T(1, 2, 3, 11, 52, "R$" + pc + "NO CARTAO"),
          T(1, 2, 3, 6, 52, "R$" + pd + "NO DINHEIRO"),
          T(1, 2, 3, 1, 52, "UNIDADE"),
          T(1, 2, 3, 1, 6, "COD.: " + code())}},
    };
    return l;
}

}  // namespace

std::vector<Layout> layoutsGondula()
{
    return {m01Gondula(), m13Gondula(), m14Gondula(), m16Gondula()};
}

}  // namespace etq
