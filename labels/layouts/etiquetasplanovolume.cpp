// Shelf labels that spell out the payment conditions, and volume labels numbered per package.
#include "labels/layouts/layouts.h"

#include "data/dataset/dataset.h"

namespace etq {

namespace {

const Tx colour = campo("PRO_COR");


Cd semParcelas(std::initializer_list<int> contagens)
{
    std::vector<int> qs(contagens);
    return Cd([qs](const Rotulo& r) {
        static const char* const nomes[] = {"PRO_QTDEPARC", "PRO_QTDEPARC2", "PRO_QTDEPARC3", "PRO_QTDEPARC4"};
        for (int q : qs)
            if (r.inteiro(nomes[q - 1]) > 0)
                return false;
        return true;
    });
}

Layout m26Gondula()
{
    const Tx vista = porPlano({{{0, 2}, descontado(1)}, {{1}, descontado(2)}, {{3}, P(2)}}, P(1));
    const Tx prazo = porPlano({{{2}, P(1)}, {{3, 13}, P(3)}}, P(2));
    const Tx parc = porPlano({{{0, 2}, parcela(1)}, {{1}, parcela(2, 2)}, {{3, 13}, parcela(3)}});
    const Cd comDesconto = [](const Rotulo& r) {
        return r.item.fieldByName(QStringLiteral("PRO_DESCPRECO1")).asCurrency() > Currency();
    };
    // The two lines of the price block, by the first case that holds.
    auto linhas = [&](bool pplb) {
        struct Par { Cd se; Tx l1, l2; };
        std::vector<Par> pares{
            {planIn({3}), "R$: " + vista + " " + form(), "R$: " + prazo + " A VISTA"},
            {semParcelas({1, 2}), "R$: " + prazo + " A PRAZO", "R$: " + vista + " A VISTA"},
            {comDesconto, "PARCELADO:" + QP() + " X " + parc, "R$: " + vista + " A VISTA"},
            pplb ? Par{{}, "CARTÃO:" + QP() + " X " + parc, "TOTAL:R$: " + vista}
                 : Par{{}, "R$: " + prazo + " A PRAZO", "R$: " + vista + " A VISTA"},
        };
        auto escolhe = [pares](int qual) {
            return Tx([pares, qual](const Rotulo& r) {
                for (const Par& p : pares)
                    if (p.se(r))
                        return (qual == 1 ? p.l1 : p.l2)(r);
                return QString();
            });
        };
        return std::pair{escolhe(1), escolhe(2)};
    };
    const auto [b1, b2] = linhas(true);
    const auto [o1, o2] = linhas(false);
    const Tx s50 = slice(store(), 1, 50);
    Layout l = umaPorVez("M26 - GONDULA - A/Z", "EtiquetaM26_Gondula", lista::ambas, Variante::V1, Desativa::Item);
    l.ramos = {
        {ling::pplb,
         {T(1, 2, 2, 0, 6, s50),
          T(1, 1, 2, 3, 3, dashes(79)),
          T(2, 1, 2, 6, 6, desc(1, 60)),
          T(1, 2, 2, 10, 6, "COR: " + colour),
          B(barCODE128, 2, 2, 7, 13, 6, yes, code()),
          casos({{planIn({3}), {T(3, 1, 2, 12, 60, b1), T(3, 1, 2, 18, 60, b2)}},
                 {{}, {T(3, 1, 2, 12, 55, b1), T(3, 1, 2, 18, 55, b2)}}})},
         {0, 0, 0},
         colunas::c1},
        {ling::todas,
         {T(1, 2, 3, 20, 5, s50),
          T(2, 1, 1, 18, 1, dashes(79)),
          T(1, 1, 3, 14, 5, desc(1, 70)),
          T(1, 1, 3, 10, 5, "COR: " + colour),
          B(barCODE128, 2, 2, 7, 1, 5, yes, code()),
          T(2, 1, 2, 8, 60, o1),
          T(2, 1, 2, 2, 60, o2)},
         {0, 0, 0},
         colunas::c1},
    };
    return l;
}

Layout m34Gondula()
{
    const Tx cnt = porPlano({{{0, 1}, QPMinimo1(2)}, {{2}, QPMinimo1(1)}, {{3}, QPMinimo1(3)}, {{18}, QPMinimo1(4)}});
    const Tx parc = porPlano({{{0}, parcelaMinima1(1, 2)},
                              {{1}, parcelaMinima1(2, 2)},
                              {{2}, parcelaMinima1(1, 1)},
                              {{3}, parcelaMinima1(3, 3)},
                              {{18}, parcelaMinima1(4, 4)}});
    const Tx vista = porPlano({{{0, 2}, descontado(1, true)}, {{1, 3, 18}, descontado(2, true)}}, P(1));
    const Tx prazo = porPlano({{{2}, P(1)}, {{3}, P(3)}, {{18}, P(4)}}, P(2));
    // Emptied before the first item; the plans without a message leave it so.
    const Tx msg = porPlano({{{0, 1, 2, 3}, msg1()}, {{18}, msg2()}});
    auto prazoLinhas = [&](const char* entrada) {
        return Linhas{T(3, 1, 2, 7, 55, "A VISTA R$: " + vista),
                      T(2, 1, 1, 14, 55, "A PRAZO R$: " + cnt + " X " + parc + entrada),
                      T(2, 1, 1, 18, 55, "TOTAL " + modelForm() + " R$ : " + prazo)};
    };
    Layout l = umaPorVez("M34 - GONDULA - Z", "EtiquetaM34_Gondula", lista::zebra, Variante::V1, Desativa::Item);
    l.ramos = {{ling::pplb,
                {T(2, 1, 1, 1, 6, slice(store(), 1, 50)),
                 T(2, 1, 1, 4, 6, desc(1, 60)),
                 T(2, 1, 1, 8, 6, "Cor: " + colour),
                 B(barCODE128, 2, 2, 5, 11, 6, yes, code()),
                 casos({{semParcelas({1, 2, 3, 4}),
                         {T(3, 1, 2, 7, 55, "A VISTA R$: " + vista), T(3, 1, 2, 13, 55, modelForm() + " R$: " + prazo)}},
                        {planIn({18}), prazoLinhas(" s/ent.")},
                        {{}, prazoLinhas(" c/ent.")}}),
                 casos({{naoVazio(msg), T(1, 1, 1, 23, 6, slice(msg, 1, 75))}})},
                {0, 0, 0},
                colunas::c1}};
    return l;
}

Layout m17Gondula()
{
    const Tx pl = porPlano(
        {
            {{0}, "R$ " + P(1) + " A VISTA "},
            {{1}, "R$ " + P(2) + " A PRAZO "},
            {{2}, "R$ " + P(1) + " " + QP() + " X  " + parcela(1) + formSe(" NO ")},
            {{3}, "R$ " + P(2) + " " + QP() + " X  " + parcela(2) + formSe(" NO ")},
            {{4}, P(1) + " A VISTA OU " + P(2) + " NO  " + form()},
            {{5}, P(1) + " A VISTA OU " + QP() + " X " + parcela(2) + " NO  " + form()},
            {{6}, QP() + " X " + parcela(2) + formSe(" NO ")},
            {{7}, P(1) + " A VISTA OU " + QP() + " X " + parcela(1) + formSe(" - ")},
            {{8}, P(2) + " A PRAZO OU " + QP() + " X " + parcela(2) + formSe(" - ")},
            {{9}, ""},
            {{10}, QP() + " X " + parcela(2) + formSe(" - ")},
        },
        P(1));
    const Tx barras = campo("PRO_CODIGOBAR");
    const Tx s = [](const Rotulo& r) {
        const QString b = r.texto("PRO_CODIGOBAR");
        return b.isEmpty() ? r.texto("PRO_CODIGO") : b;
    };
    Layout l = umaPorVez("M17 - GONDULA - A", "EtiquetaM17_Gondula", lista::argox, Variante::V1, Desativa::Fim);
    l.ramos = {
        {ling::pplb,
         {T(2, 2, 1, 20, 10, "=" + store() + "="),
          T(2, 3, 2, 60, 10, desc(1, 20)),
          T(2, 3, 2, 100, 15, desc(21, 40)),
          casos({{lenIn(barras, {13}), B("E30", 3, 3, 50, 140, 20, yes, slice(barras, 1, 12))},
                 {lenIn(barras, {8}), B("E30", 3, 3, 90, 140, 20, yes, slice(barras, 1, 7))},
                 {{}, T(2, 1, 4, 140, 10, "CODIGO: " + barras)}}),
          T(2, 1, 4, 140, 600, "CODIGO: " + code() + "-" + colour),
          casos({{planIn({10}), T(2, 2, 6, 250, 40, "PRECO A VISTA: " + P(1))}}),
          T(2, 2, 6, 370, 40, pl)},
         {0, 0, 0},
         colunas::c1},
        {ling::todas,
         {casos({{lenIn(s, {13}), B("F", 2, 2, 8, 10, 7, yes, slice(s, 1, 12))},
                 {lenIn(s, {8}), B("G", 2, 2, 8, 10, 7, yes, slice(s, 1, 7))},
                 {{}, T(2, 1, 2, 10, 7, s)}}),
          T(2, 2, 2, 10, 35, "PRECO (R$):"),
          T(2, 3, 3, 10, 69, pl),
          T(1, 2, 2, 5, 7, desc(1, 1 << 20))},
         {0, 0, 0},
         colunas::c1},
    };
    return l;
}

Layout m04_50x75()
{
    Layout l = umaPorVez("M04 - 5.0 X 7.5 - Z", "EtiquetaM04_50x75", lista::zebra, Variante::V2, Desativa::Nunca);
    l.ramos = {{ling::todas,
                {B("E30", 3, 2, 12, 22, 58, yes, ean12()),
                 T(3, 1, 2, 3, 28, slice(store(), 1, 50)),
                 T(2, 1, 2, 7, 20, dashes(43)),
                 T(3, 1, 2, 11, 19, desc(1, 40)),
                 T(3, 1, 2, 16, 19, desc(41, 80)),
                 T(3, 2, 2, 26, 19, "R$" + P(1)),
                 T(2, 1, 2, 38, 19, "A VISTA 10% DESCONTO"),
                 T(3, 1, 2, 43, 19, "TELE-ENTREGA " + phone())}}};
    return l;
}

Layout m07Gondula()
{
    const Tx pa = porPlano({{{0}, "R$ " + P(1)}}, "R$ " + P(2));
    const Tx pp = porPlano({{{2, 3},
                             porForma({{{0}, P(1) + " ou " + QP() + " X " + parcela(1) + " BOL"},
                                       {{1}, P(1) + " ou " + QP() + " X " + parcela(1) + " CARNE"},
                                       {{2}, P(1) + " ou " + QP() + " X " + parcela(1) + " CARTAO"},
                                       {{3}, P(1) + " ou " + QP() + " X " + parcela(1) + " CHEQUE"},
                                       {{4}, P(1)}})}});
    const Cd comBarras = [](const Rotulo& r) { return r.esc.edtBarras != QStringLiteral("NÃO"); };
    Layout l = umaPorVez("M07 - GONDULA - Z", "EtiquetaM07_Gondula", lista::zebra, Variante::V2, Desativa::Nunca);
    l.ramos = {{ling::todas,
                {casos({{comBarras, B("E30", 3, 3, 6, 10, 56, yes, ean12())}, {{}, T(1, 2, 2, 10, 56, ean12())}}),
                 T(1, 2, 2, 0, 5, slice(store(), 1, 50)),
                 T(1, 1, 2, 3, 3, dashes(79)),
                 T(1, 2, 2, 6, 5, desc(1, 39)),
                 T(3, 2, 3, 10, 5, pa),
                 casos({{naoVazio(pp), T(1, 2, 2, 18, 5, pp)}})}}};
    return l;
}

// The volume barcode: EAN-13 for 12 or 13 characters, Code 128 for 3 to 11, Code 93 otherwise.
Linhas barrasVolume(double v, double h, double altura)
{
    return casos({{lenIn(code(), {12, 13}), B("E30", 2, 2, altura, v, h, no, code())},
                  {lenBetween(code(), 3, 11), B(barCODE128, 3, 3, altura, v, h, no, code())},
                  {{}, B(barCODE93, 3, 3, altura, v, h, no, code())}});
}

Ramo pplaVolume()
{
    const Tx pl = porPlano({{{0, 2, 4, 5, 7}, "R$: " + P(1)}, {{1, 3, 6, 8}, "R$: " + P(2)}});
    return {ling::ppla,
            {T(2, 2, 1, 20, 8, desc(1, 30)),
             T(2, 2, 1, 16, 8, desc(31, 60)),
             T(2, 2, 1, 12, 8, campo("PRO_MARCA", 1, 30)),
             T(2, 2, 1, 12, 60, "VOL: " + volume() + "/" + volumes()),
             barrasVolume(4, 8, 6),
             T(1, 1, 2, 1, 8, "COD: " + code()),
             T(2, 2, 2, 3, 60, pl)}};
}

Layout m30Gondula()
{
    const Tx pl = pplaVolume().linhas.e.back().conteudo;
    Layout l = umaPorVez("M30 - GONDULA - A/Z", "EtiquetaM30_Gondula", lista::ambas, Variante::V5, Desativa::Nunca);
    l.ramos = {pplaVolume(),
               {ling::todas,
                {T(2, 2, 2, 1, 5, desc(1, 30)),
                 T(2, 2, 2, 5, 5, desc(31, 60)),
                 T(2, 2, 1, 10, 5, campo("PRO_MARCA", 1, 30)),
                 T(2, 2, 2, 11, 52, "Vol.: " + volume() + "/" + volumes()),
                 barrasVolume(13, 5, 6),
                 T(1, 1, 2, 20, 5, "COD: " + code()),
                 T(3, 2, 2, 17, 52, pl).rev()}}};
    return l;
}

Layout m11_100x70()
{
    Layout l = umaPorVez("M11 - 10.0 X 7.0 - A/Z", "EtiquetaM11_100x70", lista::ambas, Variante::V5, Desativa::Nunca);
    l.ramos = {pplaVolume(),
               {ling::todas,
                {T(2, 2, 2, 2, 5, slice(store(), 1, 30)),
                 T(2, 2, 2, 8, 5, QString(30, QLatin1Char('_'))),
                 T(2, 2, 2, 16, 5, desc(1, 32)),
                 T(2, 2, 2, 22, 5, desc(33, 64)),
                 T(2, 1, 2, 31, 5, "No.Ent: " + campo("COM_NUMERO")),
                 T(2, 1, 2, 31, 62, "No.NFe: " + campo("COM_NUMERONF")),
                 T(2, 1, 2, 37, 5, "Dt.Bai.: " + campo("COM_DATABAIXA")),
                 T(2, 1, 2, 37, 62, "Cor.: " + colour),
                 T(2, 1, 2, 43, 5, "COD: " + code()),
                 T(2, 1, 2, 43, 62, "Vol.: " + volume() + "/" + volumes()),
                 barrasVolume(52, 5, 12),
                 Q(4, 0, 2, 50, 62, code())}}};
    return l;
}

}  // namespace

std::vector<Layout> layoutsPlanoVolume()
{
    return {m26Gondula(), m34Gondula(), m17Gondula(), m04_50x75(), m07Gondula(), m30Gondula(), m11_100x70()};
}

}  // namespace etq
