// Shelf-edge labels of one price, one label at a time, and the 80 x 40 label.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

const Tx c12 = slice(code(), 1, 12);
const Tx c7 = slice(code(), 1, 7);


Layout m02Gondula()
{
    const Tx p1 = porPlano({{{0}, P(1)}, {{1}, P(2)}, {{9}, ""}, {{13}, P(3)}, {{14}, P(4)}}, P(1));
    const Tx p2 = porPlano({{{0}, P(2)}, {{1}, P(2)}, {{13}, P(2)}, {{14}, P(2)}});
    const Cd naoEscalonado = [](const Rotulo& r) { return r.texto("PRO_PRECOESCALONADO") == QLatin1String("N"); };
    const Tx tierFloor = [](const Rotulo& r) { return QString::number(r.inteiro("EST_QTDFIN1") + 1); };
    Layout l = umaPorVez("M02 - GONDULA - A", "EtiquetaM02_Gondula", lista::argox, Variante::V1, Desativa::Fim);
    l.ramos = {{ling::ppla,
                {T(2, 1, 1, 19, 8, "==" + storeCurrent() + "=="),
                 T(2, 1, 2, 14, 8, desc(1, 40)),
                 B("E", 2, 2, 8, 5, 8, no, code()),
                 T(1, 2, 2, 2, 15, code()),
                 casos({{naoEscalonado, {T(3, 2, 3, 5, 70, p1), T(3, 3, 2, 5, 58, "R$")}},
                        {{},
                         {T(1, 1, 2, 20, 74, "**Valor Unitario** :"), T(2, 1, 2, 11, 74, "Und :"),
                          T(2, 1, 1, 11, 82, "R$"), T(2, 1, 3, 11, 86, p1),
                          T(2, 1, 2, 2, 54, "A partir de " + tierFloor + " Und :"), T(2, 1, 1, 2, 82, "R$"),
                          T(2, 1, 3, 2, 86, p2)}}})},
                {0, 0, 0},
                colunas::c1}};
    return l;
}

Layout m03Gondula()
{
    const Tx pt = porPlano({{{0}, "R$: " + P(1)},
                            {{1}, "R$: " + P(2)},
                            {{2, 4, 5}, "R$: " + P(1)},
                            {{3}, "R$ " + P(2)},
                            {{6, 8}, "R$: " + P(2)},
                            {{7}, "R$: " + P(1)}});
    const Tx planText = porPlano({{{0}, QP(2) + " X " + parcela(2, 2) + " R$:" + P(2)},
                                  {{2, 4, 5}, QP() + " X " + form()},
                                  {{3, 6, 8}, QP(2) + " X " + parcela(2, 2)},
                                  {{7}, QP() + " X " + parcela(1)}});
    Layout l = umaPorVez("M03 - GONDULA - A", "EtiquetaM03_Gondula", lista::argox, Variante::V1, Desativa::Fim);
    l.ramos = {
        {ling::ppla,
         {T(2, 2, 1, 26, 7, store()),
          eanSemDigito("F", "G", 2, 2, 12, 9, 7, yes,
                       T(2, 1, 2, 9, 7, "CODIGO: " + code())),
          T(2, 2, 2, 18, 85, "OU"),
          T(3, 2, 2, 16, 35, pt),
          T(2, 1, 2, 9, 35, desc(1, 40)),
          T(2, 2, 2, 3, 7, form() + " " + planText)}},
        {ling::todas,
         {T(2, 2, 2, 0, 30, store()),
          T(3, 3, 3, 35, 220, pt),
          T(2, 1, 2, 90, 220, desc(1, 40)),
          T(2, 1, 2, 130, 30, itemNote()),
          T(3, 2, 2, 160, 30, form() + " " + planText),
          casos({{lenIn(code(), {13, 8}), B("E30", 2, 2, 80, 30, 30, yes, code())},
                 {{}, T(2, 1, 2, 180, 200, "CODIGO: " + code())}})},
         {0, 0, 0},
         colunas::c1},
    };
    return l;
}

Layout m04Gondula()
{
    const Tx pt = porPlano({
        {{0}, "R$ " + P(1) + " A VISTA "},
        {{1}, "R$ " + P(2) + " A PRAZO "},
        {{2}, "R$ " + P(1) + " " + QP() + " X  " + parcela(1) + formSe(" NO ")},
        {{3}, "R$ " + P(2) + " " + QP(2) + " X  " + parcela(2) + formSe(" NO ")},
        {{4}, P(1) + " A VISTA OU " + P(2) + " NO  " + form()},
        {{5}, P(1) + " A VISTA OU " + QP() + " X " + parcela(2) + " NO  " + form()},
        {{6}, QP() + " X " + parcela(2, 2) + formSe(" NO ")},
        {{7}, P(1) + " A VISTA OU " + QP() + " X " + parcela(1) + formSe(" - ")},
        {{8}, Tx([](const Rotulo& r) {
             return r.esc.edtFormaPagamento == QLatin1String("NENHUM")
                        ? (P(2) + " A PRAZO OU " + QP() + " X " + parcela(2))(r)
                        : (P(2) + " A VISTA OU " + QP() + " X " + parcela(2, 2) + " - " + form())(r);
         })},
        {{10}, QP() + "  X  " + parcela(2, 2) + formSe(" - ")},
    });
    Layout l = umaPorVez("M04 - GONDULA - A/Z", "EtiquetaM04_Gondula", lista::ambas, Variante::V1, Desativa::Fim);
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 22, 3, "==" + store() + "=="),
          T(2, 2, 1, 19, 3, desc(1, 25)),
          eanSemDigito("F", "G", 2, 2, 8, 7, 3, yes,
                       T(2, 1, 2, 10, 3, "CODIGO: " + code())),
          casos({{planIn({10}), T(2, 2, 2, 12, 3, "PRECO A VISTA: " + P(1))}}),
          T(2, 2, 2, 1, 3, pt)},
         {0, 0, 0},
         colunas::c1},
        {ling::todas,
         {T(2, 1, 2, 2, 2, "=" + store() + "="),
          T(2, 1, 1, 6, 2, desc(1, 20)),
          T(2, 1, 1, 10, 2, desc(21, 40)),
          eanSemDigito("E30", "E30", 3, 3, 8, 14, 2, yes,
                       T(1, 2, 4, 14, 2, "CODIGO: " + code())),
          casos({{planIn({10}), T(2, 1, 1, 18, 4, "PRECO A VISTA: " + P(1))}}),
          T(2, 1, 1, 22, 4, pt)},
         {0, 0, 0},
         colunas::c1},
    };
    return l;
}

// The 3.0 x 2.0 shelf label and "M27 - GONDULA - A/Z" share these lines.
std::vector<Ramo> descricaoEPrecoGrande(const Tx& d2, const Tx& pr)
{
    return {
        {ling::ppla,
         {T(2, 2, 2, 19, 8, desc(1, 26)),
          T(2, 2, 1, 15, 8, d2),
          eanSemDigito("F", "G", 2, 2, 11, 0, 8, yes),
          T(3, 2, 2, 0, 40, "R$"),
          T(2, 3, 4, 0, 48, pr)}},
        {ling::todas,
         {T(2, 2, 2, 15, 55, desc(1, 26)),
          T(3, 2, 1, 60, 55, d2),
          eanSemDigito("E30", "E30", 2, 2, 90, 95, 55, yes),
          T(3, 3, 2, 110, 355, "R$"),
          T(3, 4, 5, 85, 515, pr)},
         {0, 0, 0},
         colunas::c1},
    };
}

Layout m05Gondula()
{
    Layout l = umaPorVez("M05 - GONDULA - A", "EtiquetaM05_Gondula", lista::argox, Variante::V1, Desativa::Fim);
    l.ramos = descricaoEPrecoGrande(desc(27, 46) + "-" + hoje(), porPlano({{{0}, P(1)}, {{1}, P(2)}}));
    return l;
}

Layout m18Gondula()
{
    const Tx pr = porPlano({{{0, 2, 4, 5, 7}, P(1)}, {{1, 3, 6, 8}, P(2)}});
    const Tx planText = porPlano({{{2, 4, 5}, QP() + " X " + form()},
                                  {{3, 6, 8}, QP() + " X " + parcela(2)},
                                  {{7}, QP() + " X " + parcela(1)}});
    Layout l = umaPorVez("M18 - GONDULA - A", "EtiquetaM18_Gondula", lista::argox, Variante::V1, Desativa::Fim);
    l.ramos = {
        {ling::ppla,
         {T(2, 2, 1, 22, 7, store()),
          T(3, 2, 2, 13, 7, form() + " " + planText),
          eanSemDigito("F", "G", 2, 2, 8, 2, 7, yes,
                       T(2, 1, 2, 5, 7, "CODIGO: " + code())),
          T(2, 1, 2, 8, 35, desc(1, 40)),
          T(2, 1, 2, 2, 34, unidade()),
          T(2, 1, 2, 2, 60, "R$ " + pr)},
         {0, 0, 0},
         colunas::c1},
        {ling::todas,
         {T(2, 1, 1, 220, 30, "==" + store() + "=="),
          T(2, 1, 2, 160, 30, desc(1, 40)),
          eanSemDigito("E30", "E30", 2, 2, 90, 15, 55, yes,
                       T(2, 1, 2, 100, 40, "CODIGO: " + code())),
          T(3, 3, 2, 15, 450, "R$"),
          T(3, 4, 3, 15, 590, pr)},
         {0, 0, 0},
         colunas::c1},
    };
    return l;
}

Layout m05_80x40()
{
    const Tx pt = porPlano({{{0, 2, 4, 5, 7}, "R$:" + P(1)}, {{1, 6, 8}, "R$:" + P(2)}, {{3}, "R$" + P(2)}});
    Layout l = umaPorVez("M05 - 80 X 40 - Z", "EtiquetaM05_80x40", lista::zebra, Variante::V2, Desativa::Etiqueta);
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 250, 60, "==" + store() + "=="),
          T(2, 2, 1, 230, 60, desc(1, 25)),
          casos({{lenIn(code(), {13}), B("F", 2, 2, 90, 120, 60, yes, c12)},
                 {lenIn(code(), {8}), B("G", 2, 2, 90, 130, 60, yes, c7)},
                 {{}, T(2, 1, 2, 130, 60, "CODIGO: " + code())}}),
          T(2, 2, 2, 100, 60, pt)},
         {0, 0, 0},
         colunas::c1},
        {ling::todas,
         {T(2, 2, 1, 6, 9, "==" + store() + "=="),
          T(3, 2, 2, 10, 9, desc(1, 25)),
          casos({{lenIn(code(), {8, 13}), B("E30", 2, 2, 8, 16, 9, yes, code())},
                 {{}, T(2, 1, 2, 18, 9, "CODIGO: " + code())}}),
          T(3, 3, 2, 20, 40, pt)},
         {0, 0, 0},
         colunas::c1},
    };
    return l;
}

}  // namespace

std::vector<Layout> layoutsGondulaPreco()
{
    return {m02Gondula(), m03Gondula(), m04Gondula(), m05Gondula(), m18Gondula(), m05_80x40()};
}

// "M27 - GONDULA - A/Z" draws the lines of "M05 - GONDULA - A" with its own second line.
std::vector<Ramo> ramosDescricaoEPrecoGrande(const Tx& d2, const Tx& pr)
{
    return descricaoEPrecoGrande(d2, pr);
}

}  // namespace etq
