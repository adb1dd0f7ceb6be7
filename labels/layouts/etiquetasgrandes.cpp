// Large labels printed one across and the volume labels that number an item's packages.
#include "labels/layouts/layouts.h"

namespace etq {

namespace {

Layout grande(const char* nome, const char* rotina, int listas, Variante variante, Desativa desativa, int avanco = 600)
{
    Layout l = umaPorVez(nome, rotina, listas, variante, desativa);
    l.avanco = avanco;
    return l;
}

Tx precoPlano0a3()
{
    return porPlano({{{0}, P(1)}, {{1}, P(2)}, {{2}, P(3)}, {{3}, P(4)}});
}

Linhas codigoVolume(double v, double h)
{
    return casos({{lenBetween(code(), 3, 1 << 20), B(barCODE128, 3, 3, 10, v, h, no, code())},
                  {{}, B(barCODE93, 2, 3, 10, v, h, no, code())}});
}

Layout m02_100x50()
{
    Layout l = grande("M02 - 10.0 X 5.0 - A", "EtiquetaM02_100x50", lista::argox, Variante::V1, Desativa::Fim);
    // "Qtd.:" shares the fabrication line's row, to its right, where a 16-character date line ends.
    l.ramos = {{ling::ppla,
                {temperatura(30),
                 T(2, 3, 2, 40, 4, desc(1, 20)),
                 T(2, 3, 2, 35, 4, desc(21, 40)),
                 T(2, 2, 2, 28, 4, fabRaw("Fab.: ")),
                 T(2, 2, 2, 28, 55, "Qtd.: " + qtyText()),
                 T(2, 1, 2, 9, 30, "CODIGO: " + code())},
                {0, 0, 0},
                colunas::c1}};
    return l;
}

Layout m06_68x50()
{
    const Tx pr = "R$ " + precoPlano0a3();
    Layout l = grande("M06 - 6.8 X 5.0 - A/Z", "EtiquetaM06_68x50", lista::ambas, Variante::V1, Desativa::Item, 0);
    l.ramos = {
        {ling::ppla,
         {T(2, 2, 2, 40, 7, desc(1, 21)),
          T(2, 2, 2, 34, 7, desc(22, 42)),
          T(2, 3, 3, 22, 13, pr),
          B(barCODE128, 3, 2, 10, 8, 15, no, code()),
          T(2, 2, 1, 4, 17, code())},
         {0, 0, 0},
         colunas::c1},
        {ling::todas,
         {T(3, 2, 2, 2, 21, desc(1, 18)),
          T(3, 2, 2, 8, 21, desc(19, 36)),
          T(3, 3, 3, 18, 23, pr),
          B(barCODE128, 4, 3, 10, 31, 30, yes, code())},
         {0, 0, 0},
         colunas::c1},
    };
    return l;
}

Layout m07_68x50()
{
    Layout l = grande("M07 - 6.8 X 5.0 - A/Z", "EtiquetaM07_68x50", lista::ambas, Variante::V1, Desativa::Item, 0);
    l.ramos = {{ling::naoPpla,
                {T(4, 1, 1, 1, 21, desc(1, 32)),
                 T(4, 1, 1, 6, 21, desc(33, 64)),
                 T(4, 1, 1, 11, 21, desc(66, 97)),
                 T(4, 1, 1, 16, 21, desc(99, 130)),
                 T(4, 1, 1, 21, 21, "GRU: " + campo("GRU_DESCRICAO", 1, 28)).rev(),
                 T(2, 3, 2, 27, 23, "R$ " + precoPlano0a3()),
                 B(barCODE128, 4, 3, 10, 33, 30, yes, code())},
                {0, 0, 0},
                colunas::c1}};
    return l;
}

Layout m02_68x50()
{
    Layout l = grande("M02 - 6.8 X 5.0 - Z", "EtiquetaM02_68x50", lista::zebra, Variante::V1, Desativa::Item, 0);
    l.ramos = {{ling::pplb,
                {T(3, 2, 2, 3, 28, store()).rev(),
                 T(2, 2, 1, 10, 23, desc(1, 16)),
                 T(2, 2, 1, 14, 23, desc(17, 32)),
                 T(2, 2, 1, 18, 23, "Ref.: " + slice(ref(), 1, 16)),
                 B(barCODE128, 2, 2, 10, 22, 28, yes, campo("PRO_CODIGOBAR")),
                 T(2, 1, 2, 42, 23, "COD.: " + code())},
                {0, 0, 0},
                colunas::c1}};
    return l;
}

Layout m03_100x50()
{
    Layout l = grande("M03 - 10.0 X 5.0 - Z", "EtiquetaM03_100x50", lista::zebra, Variante::V2, Desativa::Etiqueta);
    l.ramos = {{ling::todas,
                {T(2, 2, 2, 2, 5, slice(storeCurrent(), 1, 30)),
                 T(2, 2, 2, 5, 5, dashes(32)),
                 T(2, 2, 2, 10, 5, desc(1, 30)),
                 T(2, 2, 2, 15, 5, desc(31, 60)),
                 casos({{lenIn(code(), {8, 13}), B("E30", 4, 4, 10, 21, 5, yes, code())},
                        {{}, T(3, 3, 3, 21, 5, code())}}),
                 T(2, 2, 2, 24, 60, "Vol.: " + inteiro("PRO_VOLUMES"))}}};
    return l;
}

Layout m04_100x60()
{
    Layout l = grande("M04 - 10.0 X 6.0 - A", "EtiquetaM04_100x60", lista::argox, Variante::V2, Desativa::Etiqueta);
    l.ramos = {{ling::todas,
                {T(2, 2, 2, 36, 22, slice(storeCurrent(), 1, 30)),
                 T(2, 2, 2, 33, 5, dashes(32)),
                 T(2, 2, 2, 27, 5, desc(1, 30)),
                 T(2, 2, 2, 22, 5, desc(31, 60)),
                 T(2, 2, 2, 16, 5, campo("PRO_MARCA")),
                 T(2, 2, 2, 9, 5, fabRaw("Data Fab.: ")),
                 T(2, 2, 2, 3, 5, "Vol.: " + inteiro("PRO_VOLUMES"))}}};
    return l;
}

Layout m14_100x60()
{
    Layout l = grande("M14 - 10.0 X 6.0 - A/Z", "EtiquetaM14_100x60", lista::ambas, Variante::V2, Desativa::Etiqueta);
    l.ramos = {
        {ling::ppla,
         {T(3, 2, 1, 52, 7, desc(1, 24)),
          T(3, 2, 1, 46, 7, desc(25, 48)),
          T(3, 2, 1, 40, 7, desc(50, 73)),
          T(2, 2, 2, 27, 7, "Codigo:"),
          T(2, 2, 2, 19, 12, code()),
          T(2, 2, 2, 11, 7, "Referencia:"),
          T(2, 2, 2, 3, 12, ref()),
          casos({{lenIn(code(), {12, 13}), B("E30", 2, 2, 12, 25, 40, no, code())},
                 {{}, B(barCODE128, 3, 3, 12, 25, 40, no, code())}}),
          T(1, 2, 2, 2, 70, slice(store(), 1, 30))}},
        {ling::todas,
         {T(2, 2, 3, 2, 5, desc(1, 30)),
          T(2, 2, 3, 10, 5, desc(31, 60)),
          T(2, 2, 3, 18, 5, desc(62, 91)),
          T(2, 2, 2, 30, 5, "Codigo:"),
          T(2, 2, 2, 36, 10, code()),
          T(2, 2, 2, 44, 5, "Referencia:"),
          T(2, 2, 2, 50, 10, ref()),
          casos({{lenIn(code(), {12, 13}), B("E30", 2, 2, 12, 35, 62, no, code())},
                 {{}, B(barCODE128, 3, 3, 12, 35, 62, no, code())}}),
          T(1, 2, 2, 53, 65, slice(store(), 1, 30))}},
    };
    return l;
}

Layout m06_105x70()
{
    Layout l = grande("M06 - 10.5 X 7.0 - A", "EtiquetaM06_105x70", lista::argox, Variante::V2, Desativa::Nunca);
    l.ramos = {{ling::todas,
                {B(barCODE128, 3, 3, 10, 54, 3, no, code()),
                 T(2, 2, 2, 49, 3, "COD.: " + code()),
                 T(2, 2, 2, 42, 3, desc(1, 33)),
                 T(2, 2, 2, 36, 3, desc(34, 66)),
                 T(2, 2, 2, 30, 4, "REF.: " + ref()),
                 T(2, 2, 2, 23, 4, "FORNEC.: " + campo("CRE_NOME")),
                 T(2, 2, 1, 17, 4, campo("PRO_INFOADIC", 1, 33)),
                 T(2, 2, 1, 13, 4, campo("PRO_INFOADIC", 34, 66)),
                 T(3, 2, 2, 1, 4, storeCurrent())}}};
    return l;
}

Layout m10_100x50()
{
    const Tx vol = "VOL: " + volume() + "/" + inteiro("PRO_ETIQ");
    Layout l = grande("M10 - 10.0 X 5.0 - A/Z", "EtiquetaM10_100x50", lista::ambas, Variante::V4, Desativa::Nunca);
    l.impressaoNoRamo = true;
    l.ramos = {
        {ling::ppla,
         {T(2, 2, 2, 43, 5, "========== " + slice(store(), 1, 50) + " =========="),
          T(1, 2, 3, 34, 5, desc(1, 42)),
          T(1, 2, 3, 28, 5, desc(43, 84)),
          T(2, 2, 2, 20, 5, vol),
          T(1, 2, 3, 20, 50, "Dt.Entrada: " + dataUltCompra()),
          casos({{lenBetween(code(), 3, 1 << 20), B(barCODE128, 3, 3, 10, 5, 5, no, code())},
                 {lenIn(code(), {2}), B("E80", 2, 2, 10, 4, 5, no, code())},
                 {{}, B(barCODE93, 2, 3, 10, 5, 6, no, code())}}),
          T(1, 2, 2, 2, 5, code())}},
        {ling::pplb,
         {T(3, 2, 2, 1, 3, "======== " + slice(store(), 1, 50) + " ========"),
          T(2, 2, 2, 9, 3, desc(1, 32)),
          T(2, 2, 2, 14, 3, desc(33, 64)),
          T(3, 1, 2, 20, 3, vol),
          T(3, 1, 2, 20, 45, "Dt.Entrada: " + dataUltCompra()),
          codigoVolume(28, 3),
          T(1, 2, 2, 39, 3, code())}},
    };
    return l;
}

Layout m01_25x100()
{
    Layout l = grande("M01 - 2.5 X 10.0 - A/Z", "EtiquetaM01_25x100", lista::ambas, Variante::V4, Desativa::Nunca);
    l.impressaoNoRamo = true;
    l.ramos = {
        {ling::ppla,
         {T(1, 2, 3, 20, 5, desc(1, 39)),
          T(1, 2, 2, 17, 5, desc(40, 78)),
          T(2, 2, 2, 11, 5, "VOL: " + inteiro("PRO_ETIQ") + "/" + volume() + " ID: " + code()).rev(),
          T(2, 1, 1, 13, 75, "DtOP:" + campo("COM_DATABAIXA")),
          T(2, 1, 1, 9, 75, "DtImp:" + serverDate()),
          B(barCODE128, 3, 3, 6, 2, 5, yes, code()),
          T(2, 1, 2, 2, 75, campo("PRO_INFOADIC"))}},
        {ling::pplb,
         {T(1, 2, 2, 0, 5, "<<<<>>>> " + slice(store(), 1, 50) + " <<<<>>>>"),
          T(1, 1, 2, 3, 5, dashes(79)),
          T(1, 2, 2, 6, 5, desc(1, 39)),
          T(1, 2, 2, 10, 5, desc(40, 78)),
          T(3, 2, 3, 15, 45, inteiro("PRO_ETIQ") + "/" + volume() + " " + code()).rev(),
          B(barCODE128, 3, 3, 6, 15, 5, yes, code()),
          T(1, 2, 2, 15, 70, campo("PRO_INFOADIC"))}},
    };
    return l;
}

}  // namespace

std::vector<Layout> layoutsGrandes()
{
    return {m02_100x50(), m06_68x50(), m07_68x50(), m02_68x50(), m03_100x50(),
            m04_100x60(), m14_100x60(), m06_105x70(), m10_100x50(), m01_25x100()};
}

}  // namespace etq
