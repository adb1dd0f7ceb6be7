// Small product labels printed three across (2.8 x 1.5, 3.0 x 2.0 and 3.2 x 2.5).
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

Layout tresColunas(const char* nome, const char* rotina, int listas, bool setupPorLinha)
{
    return emLinhas(nome, rotina, listas, 3, setupPorLinha);
}

Layout m05_28x15()
{
    const Tx pr = porPlano({
        {{0}, "R$: " + P(1)},
        {{1}, "R$: " + P(2)},
        {{2}, P(1) + QP() + "X" + parcela(1) + "NO" + form()},
        {{3}, P(2) + QP() + "X " + parcela(2) + "NO" + form()},
        {{4}, "PV " + P(1) + " PP " + P(2)},
        {{5}, "PV " + P(1) + " PP " + QP() + "X" + parcela(2) + form()},
        {{6}, QP() + "X " + parcela(2) + formSeNaoNenhum()},
    });
    Layout l = tresColunas("M05 - 2.8 X 1.5 - A", "EtiquetaM05_28x15", lista::argox, true);
    l.ramos = {{ling::ppla,
                {T(2, 1, 1, 11, 3, desc(1, 18)), T(2, 1, 1, 8, 3, "COD.:" + code()), T(2, 2, 2, 1, 3, pr)},
                {0, 31, 62},
                colunas::todas}};
    return l;
}

Layout m13_30x20()
{
    const Tx pr = porPlano({{{0, 2}, "R$" + P(1)}, {{1, 3}, "R$" + P(2)}});
    Layout l = tresColunas("M13 - 3.0 X 2.0 - A/Z", "EtiquetaM13_30x20", lista::ambas, false);
    l.temperaturaLinha = 15;
    l.avancoDoComponente = true;
    l.desativa = Desativa::Linha;
    l.ramos = {
        {ling::pplb,
         {T(2, 1, 1, 0, 6, desc(1, 18)).hCol(6, 38, 70),
          T(2, 1, 1, 3, 6, desc(19, 36)).hCol(6, 38, 70),
          T(2, 2, 4, 6, 5, pr).hCol(5, 37, 70),
          T(2, 1, 1, 15, 10, code()).hCol(10, 43, 75)}},
        {ling::ppla,
         {T(2, 1, 1, 16, 3, desc(1, 18)),
          T(2, 1, 1, 13, 3, desc(19, 36)),
          T(2, 1, 2, 8, 6, pr),
          casos({{barcodesOn() && lenIn(codeLinha(), {7}), B("G", 2, 2, 5, 1, 3, yes, codeLinha())},
                 {barcodesOn() && lenIn(codeLinha(), {12, 13}), B("F", 2, 2, 5, 1, 3, yes, codeLinha())},
                 {{}, T(2, 1, 1, 1, 3, codeLinha())}})},
         {0, 32, 64}},
    };
    return l;
}

Layout m14_30x20()
{
    Layout l = tresColunas("M14 - 3.0 X 2.0 - A", "EtiquetaM14_30x20", lista::argox, false);
    l.temperaturaLinha = 20;
    l.avancoDoComponente = true;
    l.desativa = Desativa::Linha;
    l.ramos = {{ling::ppla,
                {casos({{barcodesOn() && lenIn(code(), {8}), B("G", 2, 2, 15, 1, 5, yes, code())},
                        {barcodesOn() && lenIn(code(), {13, 14}), B("F", 2, 2, 15, 1, 5, yes, code())},
                        {{}, T(2, 1, 1, 1, 5, code())}})},
                {0, 31, 62}}};
    return l;
}

Layout m13_32x25()
{
    const Tx pr = porPlano({{{0, 2}, "   R$ " + P(1)}, {{1, 3}, "   R$ " + P(2)}});
    Layout l = tresColunas("M13 - 3.2 X 2.5 - A/Z", "EtiquetaM13_32x25", lista::ambas, true);
    l.iniciar = colunas::c23;
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 17, 5, desc(1, 18)),
          T(2, 1, 1, 14, 5, desc(19, 36)),
          T(2, 1, 2, 9, 9, pr),
          casos({{lenIn(codeB(), {12, 13}), B("F", 2, 2, 5, 1, 5, std_, codeB())},
                 {{}, B("G", 2, 2, 5, 1, 5, std_, codeB())}})},
         {0, 30, 62}},
        {ling::todas,
         {T(2, 1, 1, 0, 5, desc(1, 18)),
          T(2, 1, 1, 3, 5, desc(19, 36)),
          casos({{lenIn(codeB(), {12, 13, 14}), B("E30", 2, 2, 4, 6, 5, yes, codeB())},
                 {lenIn(codeB(), {7, 8}), B("E80", 2, 2, 4, 6, 5, yes, codeB())},
                 {{}, T(2, 1, 2, 6, 5, codeB())}}),
          T(2, 1, 2, 13, 9, "REF.: " + ref()).hCol(9, 42, 74),
          T(2, 1, 2, 17, 7, pr).hCol(7, 40, 72)},
         {0, 33, 66}},
    };
    return l;
}

// One column set of "M08 - 3.2 X 2.5": the columns differ in more than their place.
Linhas m08Coluna(bool ppla, int mascara, std::array<double, 3> h, std::array<double, 3> hPreco)
{
    const bool primeira = mascara == colunas::c1;
    const int multCodigo = primeira ? 2 : 1;
    Linhas codigo = ppla ? casos({{lenIn(code(), {8}), B("G", 2, 2, 7, 6, 3, primeira ? std_ : yes, code())},
                                  {lenIn(code(), {12, 13, 14}), B("F", 2, 2, 7, 6, 3, primeira ? std_ : yes, code())},
                                  {{}, T(2, 1, multCodigo, 6, 3, code())}})
                         : casos({{primeira ? lenIn(code(), {7, 12, 13}) : lenIn(code(), {8, 12, 13, 14}),
                                   B("E30", 2, 2, 7, 9, 5, yes, code())},
                                  {{}, T(2, 1, multCodigo, 9, 5, code())}});
    const Tx pr = porPlano({{{0, 2, 4, 5, 7}, "R$: " + P(1)}, {{1, 3, 6, 8}, "R$: " + P(2)}});
    Linhas linhas = ppla ? Linhas{T(2, 1, 1, 19, 3, desc(1, 20)), T(2, 1, 1, 16, 3, "REF: " + ref()), codigo,
                                  T(2, 1, 2, 1, 9, pr)}
                         : Linhas{T(2, 1, 1, 3, 5, desc(1, 20)), T(2, 1, 1, 6, 5, "REF: " + ref()), codigo,
                                  T(2, 1, 2, 18, 11, pr)};
    for (size_t i = 0; i < linhas.e.size(); ++i) {
        Elemento& e = linhas.e[i];
        e.em(mascara);
        e.hColunas = i + 1 == linhas.e.size() ? hPreco : h;
    }
    return linhas;
}

Layout m08_32x25()
{
    Layout l = tresColunas("M08 - 3.2 X 2.5 - A/Z", "EtiquetaM08_32x25", lista::ambas, true);
    l.iniciar = colunas::todas;
    l.ramos = {
        {ling::ppla, {m08Coluna(true, colunas::c1, {3, 0, 0}, {9, 0, 0}), m08Coluna(true, colunas::c23, {0, 34, 67}, {0, 41, 75})}},
        {ling::pplb, {m08Coluna(false, colunas::c1, {5, 0, 0}, {11, 0, 0}), m08Coluna(false, colunas::c23, {0, 37, 67}, {0, 44, 74})}},
    };
    return l;
}

Layout m09_32x25()
{
    Layout l = tresColunas("M09 - 3.2 X 2.5 - A/Z", "EtiquetaM09_32x25", lista::ambas, true);
    l.ramos = {
        {ling::ppla,
         {T(2, 1, 1, 18, 4, desc(1, 18)).vCol(18, 18, 17),
          T(2, 1, 1, 15, 4, desc(19, 36)).vCol(15, 15, 14),
          casos({{lenIn(barLinha(), {12, 13}), B("F", 2, 2, 4, 7, 4, yes, barLinha())},
                 {lenIn(barLinha(), {7}), B("G", 2, 2, 4, 7, 4, yes, barLinha())},
                 {{}, T(2, 1, 2, 7, 4, barLinha())}}),
          T(2, 1, 1, 4, 4, "COD.: " + code()).hCol(4, 35, 76),
          T(2, 1, 1, 1, 4, "REF.: " + ref())},
         {0, 31, 63},
         colunas::todas},
        {ling::pplb,
         {T(2, 1, 1, 1, 5, desc(1, 18)),
          T(2, 1, 1, 4, 5, desc(19, 36)),
          casos({{lenIn(barLinha(), {7, 12, 13}), B("E30", 2, 2, 6, 7, 5, yes, barLinha())},
                 {{}, T(2, 1, 2, 7, 5, barLinha())}}),
          T(2, 1, 1, 15, 5, "COD.: " + code()),
          T(2, 1, 1, 18, 5, "REF.: " + ref())},
         {0, 33, 66},
         colunas::todas},
    };
    return l;
}

Layout m11_32x25()
{
    const Tx preco = porPlano({{{0, 2}, P(1)}, {{1}, P(3)}, {{3}, P(2)}});
    const Tx pr = [preco](const Rotulo& r) {
        const int f = r.esc.edtFormaPagamentoIndex;
        const QString p = preco(r);
        if (p.isEmpty() || f < 0 || f > 4)
            return QString();
        return QStringLiteral("R$ ") + p + (f == 4 ? QStringLiteral(" A VISTA") : QLatin1Char(' ') + r.esc.edtFormaPagamento);
    };
    const Tx pc = porPlano({{{0, 3}, "R$ " + P(3) + " CARTAO"}, {{1, 2}, "R$ " + P(2) + " CARTAO"}});
    Layout l = tresColunas("M11 - 3.2 X 2.5 - Z", "EtiquetaM11_32x25", lista::zebra, true);
    l.ramos = {{ling::pplb,
                {T(2, 1, 1, 0, 5, desc(1, 18)),
                 casos({{lenIn(codeB(), {12, 13, 14}), B("E30", 2, 2, 4, 3, 5, yes, codeB())},
                        {lenIn(codeB(), {7, 8}), B("E80", 2, 2, 4, 3, 5, yes, codeB())},
                        {{}, T(2, 1, 2, 3, 5, codeB())}}),
                 casos({{lenBetween(ref(), 0, 14), T(2, 1, 2, 9, 5, "REF.: " + ref()).hCol(5, 38, 70)},
                        {{}, T(1, 1, 2, 9, 5, "R:" + slice(ref(), 1, 23)).hCol(5, 38, 70)}}),
                 T(2, 1, 2, 13, 5, pr),
                 T(2, 1, 2, 17, 5, pc)},
                {0, 33, 66},
                colunas::c23}};
    return l;
}

}  // namespace

std::vector<Layout> layoutsTresColunas()
{
    return {m05_28x15(), m13_30x20(), m14_30x20(), m13_32x25(), m08_32x25(), m09_32x25(), m11_32x25()};
}

}  // namespace etq
