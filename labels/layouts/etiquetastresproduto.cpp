// Product labels three across: 3.2 x 2.5 clothing, section and promotion labels, the 3.4 x 7.0 tag.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

const Tx size = campo("PRO_TAM");
const Tx colour = campo("PRO_COR");


// code[1..12] of a 13-character code, code[1..7] of an 8-character one, otherwise the code.
Tx codec()
{
    return Tx([](const Rotulo& r) {
        const QString c = r.texto("PRO_CODIGO");
        return c.size() == 13 ? c.left(12) : c.size() == 8 ? c.left(7) : c;
    });
}

// The section of the product; a product not found keeps the previous item's section.
Tx secao()
{
    return slice(lembrado(QStringLiteral("secao"),
                          [](const Rotulo& r) -> std::optional<QString> {
                              if (!r.esc.secaoDoProduto)
                                  return std::nullopt;
                              return r.esc.secaoDoProduto(r.texto("PRO_CODIGO"));
                          }),
                 1, 16);
}

std::optional<EstoqueEtiqueta> estoque(const Rotulo& r)
{
    if (!r.esc.estoqueNaLoja)
        return std::nullopt;
    return r.esc.estoqueNaLoja(r.texto("PRO_CODIGO"));
}

Layout m14_32x25()
{
    Layout l = emLinhas("M14 - 3.2 X 2.5 - Z", "EtiquetaM14_32x25", lista::zebra, 3, false);
    l.iniciar = colunas::todas;
    l.impressaoNoRamo = true;
    l.ramos = {
        {ling::ppla,
         {casos({{lenIn(codeLinha(), {12, 13, 14}), B("F", 2, 2, 30, 25, 33, std_, codeLinha()).hCol(33, 405, 765)},
                 {lenIn(codeLinha(), {7}), B("G", 2, 2, 30, 25, 33, std_, codeLinha()).hCol(33, 405, 765)}}),
          T(1, 1, 1, 210, 47, desc(1, 19)).hCol(47, 405, 765),
          T(1, 1, 1, 180, 47, desc(20, 39)).hCol(47, 405, 765),
          T(2, 1, 1, 138, 47, P(1)).em(colunas::c1),
          T(2, 2, 4, 138, 0, P(1)).em(colunas::c23).hCol(47, 405, 765)}},
        {ling::pplb,
         {T(2, 1, 1, 0, 5, desc(1, 19)),
          T(2, 1, 1, 3, 5, desc(20, 39)),
          T(2, 1, 1, 6, 5, "Secao: " + secao()),
          T(2, 2, 2, 9, 5, "R$" + P(1)),
          casos({{lenIn(codeLinha(), {7, 8, 12, 13, 14}), B("E30", 2, 2, 5, 13, 5, yes, codeLinha())},
                 {{}, T(2, 1, 1, 13, 5, "COD.:" + codeLinha())}})},
         {0, 32, 65}},
    };
    return l;
}

Layout m04_34x70()
{
    const Tx pr = porPlano({{{0, 2, 4, 5, 7, 10, 16}, "R$: " + P(1)},
                            {{1, 3, 6, 8}, "R$: " + P(2)},
                            {{11, 13, 15}, "R$: " + P(3)},
                            {{12, 14}, "R$: " + P(4)}});
    const Tx card = porPlano({{{16}, QP(2) + " X " + parcela(2, 2) + " NO CARTAO "}});
    const Tx carne = porPlano({{{16}, QP(3) + " X " + parcela(3, 3) + " NO CARNE  "}});
    Layout l = emLinhas("M04 - 3.4 X 7.0 - A", "EtiquetaM04_34x70", lista::argox, 3, false);
    l.ramos = {{ling::todas,
                {T(2, 1, 2, 52, 3, slice(store(), 1, 20)),
                 T(2, 1, 1, 48, 3, desc(1, 20)),
                 T(2, 1, 1, 44, 3, "Tam: " + size),
                 casos({{barcodesOn() && lenIn(codeLinha(), {7}), B("G", 2, 2, 5, 36, 3, std_, codeLinha())},
                        {barcodesOn() && lenIn(codeLinha(), {12, 13}), B("F", 2, 2, 5, 36, 3, std_, codeLinha())},
                        {{}, T(2, 1, 1, 36, 3, codeLinha())}}),
                 T(2, 1, 2, 15, 3, carne),
                 T(2, 1, 2, 9, 3, card),
                 T(2, 1, 3, 3, 3, pr + " A VISTA")},
                {0, 36, 72}}};
    return l;
}

Layout m04_32x25()
{
    const Tx pr = porPlano({{{0, 2, 4, 5, 7}, "R$: " + P(1)}, {{1, 3, 6, 8}, "R$: " + P(2)}});
    using namespace colunas;
    Layout l = emLinhas("M04 - 3.2 X 2.5 - A/Z", "EtiquetaM04_32x25", lista::ambas, 3, true);
    l.iniciar = c1;
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 21, 3, desc(1, 20)).hCol(3, 34, 67),
          T(2, 1, 1, 18, 3, "Tam:" + size).em(c1),
          T(2, 1, 1, 18, 3, "Tam: " + size).em(c23).hCol(3, 34, 67),
          T(2, 1, 1, 15, 3, "REF: " + ref()).hCol(3, 34, 67),
          emColunas(casos({{lenIn(codec(), {7}), B("G", 2, 2, 6, 5, 3, std_, codec())},
                           {lenIn(codec(), {12, 13}), B("F", 2, 2, 6, 5, 3, std_, codec())},
                           {{}, T(2, 1, 2, 5, 3, codec())}}),
                    c1),
          emColunas(casos({{lenIn(codec(), {7}), B("G", 2, 2, 6, 6, 0, yes, codec()).hCol(0, 35, 67)},
                           {lenIn(codec(), {12, 13}), B("F", 2, 2, 6, 6, 0, yes, codec()).hCol(0, 35, 67)},
                           {{}, T(2, 1, 1, 6, 0, codec()).hCol(0, 35, 67)}}),
                    c23),
          T(2, 1, 2, 1, 11, pr).hCol(11, 42, 74)}},
        {ling::pplb,
         {T(2, 1, 1, 0, 5, desc(1, 20)),
          T(2, 1, 1, 3, 5, "Tam:" + size).em(c1),
          T(2, 1, 1, 3, 5, "Tam: " + size).em(c23),
          T(2, 1, 1, 6, 5, "REF: " + ref()),
          casos({{lenIn(codec(), {7, 12, 13}), B("E30", 2, 2, 7, 9, 5, yes, codec())},
                 {{}, {T(2, 1, 2, 9, 5, codec()).em(c1), T(2, 1, 1, 9, 5, codec()).em(c23)}}}),
          T(2, 1, 2, 18, 11, pr).hCol(11, 44, 76)},
         {0, 32, 64}},
    };
    return l;
}

Layout m29_32x25()
{
    const Tx pr = porPlano({{{0, 2, 4, 5, 7}, "R$: " + P(1)}, {{1, 3, 6, 8}, "R$: " + P(2)}});
    const Cd achou = [](const Rotulo& r) { return estoque(r).has_value(); };
    const Cd promocao = [](const Rotulo& r) {
        const std::optional<EstoqueEtiqueta> e = estoque(r);
        return e && e->inicioPromocao.isValid() && e->fimPromocao.isValid() && r.esc.dataServidor >= e->inicioPromocao &&
               r.esc.dataServidor <= e->fimPromocao;
    };
    const Tx anterior = [](const Rotulo& r) {
        const std::optional<EstoqueEtiqueta> e = estoque(r);
        return e ? e->preco1 : QString();
    };
    const Tx ref13 = slice(ref(), 1, 13);
    Layout l = emLinhas("M29 - 3.2 X 2.5 - A/Z", "EtiquetaM29_32x25", lista::ambas, 3, true);
    l.iniciar = colunas::c1;
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 21, 5, desc(1, 19)),
          T(2, 1, 1, 18, 5, "R:" + ref13),
          T(2, 1, 1, 18, 22, "T:" + size),
          casos({{achou && promocao, T(2, 1, 1, 14, 5, "De:" + anterior)}}),
          casos({{achou, T(3, 1, 1, 9, 5, "Por:" + pr)}}),
          casos({{lenIn(code(), {13}), B("F", 2, 2, 5, 4, 7, no, code())},
                 {{}, B(barCODE128, 2, 2, 5, 4, 5, no, code())}}),
          T(2, 1, 1, 1, 7, code())},
         {0, 32, 64}},
        {ling::pplb,
         {T(3, 1, 1, 0, 5, desc(1, 17)),
          T(2, 1, 1, 3, 5, "R:" + ref13),
          T(2, 1, 1, 3, 22, "T:" + size).hCol(22, 54, 88),
          casos({{achou && promocao, T(2, 2, 1, 6, 5, "De:" + anterior)}}),
          casos({{achou, T(3, 1, 2, 10, 5, "Por:" + pr)}}),
          casos({{lenIn(code(), {12, 13}), B("E30", 2, 2, 5, 15, 5, no, code())},
                 {{}, B(barCODE128, 2, 2, 5, 15, 5, no, code())}}),
          T(2, 1, 1, 21, 7, code()).hCol(7, 37, 72)},
         {0, 32, 64}},
    };
    return l;
}

Layout m20_32x25()
{
    const Tx pr = porPlano({{{0, 2}, "   R$ " + P(1)}, {{1, 3}, "   R$ " + P(2)}});
    const Tx tc = "TAM: " + size + " COR: " + colour;
    using namespace colunas;
    Layout l = emLinhas("M20 - 3.2 X 2.5 - A/Z", "EtiquetaM20_32x25", lista::ambas, 3, true);
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 21, 3, "REF: " + ref()),
          T(2, 1, 1, 18, 3, desc(1, 18)),
          T(2, 1, 1, 15, 3, desc(19, 36)),
          T(2, 1, 1, 12, 3, tc),
          B(barCODE128, 1, 1, 4, 8, 3, no, code()).em(c1),
          T(2, 1, 1, 5, 3, code()).em(c1),
          B(barCODE128, 1, 1, 4, 4, 3, no, code()).em(c2),
          B(barCODE128, 1, 1, 4, 4, 3, no, campo("PRO_CODIGOBAR")).em(c3),
          T(2, 1, 2, 0, 3, pr)},
         {0, 32, 64},
         c23},
        {ling::todas,
         {T(2, 1, 1, 2, 4, "REF:" + ref()).em(c1),
          T(2, 1, 1, 2, 4, "REF: " + ref()).em(c23),
          T(2, 1, 1, 5, 4, desc(1, 18)),
          T(2, 1, 1, 8, 4, desc(19, 36)),
          T(2, 1, 1, 10, 4, tc),
          B("E30", 2, 2, 5, 12, 4, yes, code()),
          T(2, 1, 2, 19, 3, pr).hCol(3, 38, 74)},
         {0, 35, 71},
         todas},
    };
    return l;
}

}  // namespace

std::vector<Layout> layoutsTresProduto()
{
    return {m14_32x25(), m04_34x70(), m04_32x25(), m29_32x25(), m20_32x25()};
}

}  // namespace etq
