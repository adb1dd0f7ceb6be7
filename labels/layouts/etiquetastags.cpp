// Tall hanging tags printed three across (3.4 x 7.0), the same lines in every language.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

Layout tag(const char* nome, const char* rotina, int listas)
{
    return emLinhas(nome, rotina, listas, 3, false);
}

Layout m07_34x70()
{
    const Tx cor = "Cor: " + campo("PRO_COR");
    const Tx refe = "Ref.: " + ref();
    const Tx tam = "Tam.: " + campo("PRO_TAM");
    Layout l = tag("M07 - 3.4 X 7.0 - Z", "EtiquetaM07_34x70", lista::zebra);
    l.ramos = {{ling::todas,
                {T(2, 1, 2, 8, 1, slice(store(), 1, 20)),
                 T(2, 1, 1, 14, 1, desc(1, 20)),
                 T(2, 1, 1, 17, 1, desc(21, 40)),
                 T(2, 1, 1, 20, 1, cor),
                 T(2, 1, 1, 23, 1, refe),
                 T(2, 1, 1, 26, 1, tam),
                 T(2, 1, 1, 29, 1, valRaw("Troca até ")),
                 casos({{lenIn(code(), {8, 12, 13, 14}),
                         {B("E30", 2, 2, 7, 34, 1, yes, code()), B("E30", 2, 2, 7, 58, 1, yes, code())}},
                        {{}, {T(2, 1, 1, 34, 1, code()), T(2, 1, 1, 58, 1, code())}}}),
                 T(2, 1, 1, 45, 1, cor),
                 T(2, 1, 1, 48, 1, refe),
                 T(2, 1, 1, 51, 1, tam),
                 T(2, 1, 2, 54, 1, "R$ " + Ps(1))},
                {0, 36, 72}}};
    return l;
}

// The lines the two Argox tags share, from the extra text down to "cor/tam".
Linhas cabecalhoTag()
{
    return {T(2, 1, 2, 54, 3, extra()),
            T(2, 1, 1, 50, 3, desc(1, 20)),
            T(2, 1, 1, 47, 3, "Tam: " + campo("PRO_TAM")),
            casos({{barcodesOn() && lenIn(codeLinha(), {7}), B("G", 2, 2, 7, 36, 3, std_, codeLinha())},
                   {barcodesOn() && lenIn(codeLinha(), {12, 13}), B("F", 2, 2, 7, 36, 3, std_, codeLinha())},
                   {{}, T(2, 1, 1, 36, 3, codeLinha())}}),
            T(2, 1, 1, 32, 3, "Troca apenas de"),
            T(2, 1, 1, 28, 3, "cor/tam")};
}

Layout m09_34x70()
{
    const Tx info = campo("PRO_INFOADIC");
    const Tx pl = porPlano({
        {{0, 7}, "R$: " + P(1)},
        {{1, 6, 8}, "R$: " + P(2)},
        {{2}, "R$: " + QP() + " X " + parcela(1)},
        {{3}, "R$ " + QP(2) + " X " + parcela(2, 2)},
        {{10}, "R$: " + P(1)},
        {{11, 15}, "R$: " + P(3)},
        {{12}, "R$: " + P(4)},
        {{13}, "R$: " + parcela(3, 3)},
        {{14}, "R$: " + parcela(4, 4)},
        {{17}, "CARTAO: " + QP() + " X " + parcela(5)},
    });
    const Tx pi = porPlano({
        {{0, 1, 2, 3, 13, 14}, info},
        {{6}, QP() + "  X   " + parcela(2, 2)},
        {{7}, QP() + "  X    " + parcela(1) + formSeNaoNenhum()},
        {{8, 10}, QP() + "  X   " + parcela(2, 2) + formSeNaoNenhum()},
        {{15}, QP(2) + "  X   " + parcela(2, 2) + " " + form()},
        {{17}, form() + ": " + Ps(5)},
    });
    Layout l = tag("M09 - 3.4 X 7.0 - A", "EtiquetaM09_34x70", lista::argox);
    l.desativa = Desativa::Linha;
    l.ramos = {{ling::todas, {cabecalhoTag(), T(2, 1, 2, 15, 3, pl), T(2, 1, 2, 8, 3, pi)}, {0, 36, 72}}};
    return l;
}

Layout m08_34x70()
{
    const Tx av = porPlano({{{2}, "A VISTA: " + P(1)}, {{3}, "A VISTA: " + P(2)}, {{17}, "A VISTA: " + P(3)}});
    const Tx pl = porPlano({
        {{0, 7, 10}, "R$: " + P(1)},
        {{1, 6, 8}, "R$: " + P(2)},
        {{2}, "CARTAO: " + QP(2) + " X " + parcela(2, 2)},
        {{3}, "CARTAO: " + QP() + " X " + parcela(1)},
        {{11, 13, 15}, "R$: " + P(3)},
        {{12, 14}, "R$: " + P(4)},
        {{17}, "CARTAO: " + QP() + " X " + parcela(5)},
    });
    const Tx pi = porPlano({
        {{2}, form() + ": " + Ps(2)},
        {{3}, form() + ": " + Ps(1)},
        {{6}, QP() + "  X   " + parcela(2, 2)},
        {{7}, QP() + "  X    " + parcela(1) + formSeNaoNenhum()},
        {{8, 10}, QP() + "  X   " + parcela(2, 2) + formSeNaoNenhum()},
        {{13}, QP(3) + "  X  " + form()},
        {{14}, QP(4) + "  X  " + form()},
        {{15}, QP(2) + "  X   " + parcela(2, 2) + " " + form()},
        {{17}, form() + ": " + Ps(5)},
    });
    Layout l = tag("M08 - 3.4 X 7.0 - A", "EtiquetaM08_34x70", lista::argox);
    l.desativa = Desativa::Linha;
    l.ramos = {{ling::todas,
                {cabecalhoTag(), T(2, 1, 2, 17, 3, av), T(2, 1, 2, 10, 3, pl), T(2, 1, 2, 3, 3, pi)},
                {0, 36, 72}}};
    return l;
}

}  // namespace

std::vector<Layout> layoutsTags()
{
    return {m07_34x70(), m09_34x70(), m08_34x70()};
}

}  // namespace etq
