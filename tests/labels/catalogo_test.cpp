// The second catalogue of layouts: the behaviours each layout's labels rely on, the bytes of one
// layout per frame variant in every language, and ZPL II barcodes read back to the item's code.
#include "data/dataset/dataset.h"
#include "labels/etiquetasmodelo.h"
#include "labels/printer/labelprinter.h"
#include "tests/labels/labelfixture.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/outsidetool.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Ajuste = std::function<void(ItemEtiqueta&)>;

ItemEtiqueta item(const Ajuste& ajuste = {})
{
    ItemEtiqueta i;
    if (ajuste)
        ajuste(i);
    return i;
}
ItemEtiqueta codigo(const QString& c, int qtde = 1)
{
    return item([&](ItemEtiqueta& i) { i.codigo = c; i.qtde = qtde; });
}
ItemEtiqueta copias(int qtde)
{
    return item([&](ItemEtiqueta& i) { i.qtde = qtde; });
}
std::function<void(EscolhasEtiqueta&)> plano(int p, const char* forma = "CARNE", int indice = 1)
{
    return [=](EscolhasEtiqueta& e) {
        e.edtPlanoPagamento = p;
        e.edtFormaPagamento = QString::fromLatin1(forma);
        e.edtFormaPagamentoIndex = indice;
    };
}

struct Case {
    const char* behaviour;
    const char* layout;
    int lang;
    std::function<void(EscolhasEtiqueta&)> choices;
    QList<ItemEtiqueta> items;
    QStringList expected;  // in this order, others between; the whole run when `exact`
    QStringList absent = {};     // no call starts with these
    bool exact = false;
};

void confere(const Case& c)
{
    SCOPED_TRACE(c.behaviour);
    RecordingDialogs dialogs;
    EscolhasEtiqueta e = escolhasPadrao(c.lang);
    if (c.choices)
        c.choices(e);
    auto itens = itensEtiqueta(c.items);
    const QStringList calls = rodaLayout(QString::fromUtf8(c.layout), e, *itens);
    if (c.exact)
        EXPECT_EQ(calls, c.expected);
    else
        EXPECT_TRUE(containsInOrder(calls, c.expected)) << calls.join(u'\n').toStdString();
    for (const QString& a : c.absent)
        for (const QString& call : calls)
            EXPECT_FALSE(call.startsWith(a)) << call.toStdString();
}

const QString kDesc = u"CAMISA POLO MANGA CURTA ALGODÃO PIMA AZUL-MARINHO TAMANHO GG EXTRA LONGA"_s;

}  // namespace

TEST(CatalogoEtiquetas, ShelfAndSingleLabelsAsTheirTablesGiveThem)
{
    const Case cases[] = {
        {"a PPLA-only shelf label on PPLB prints its copies with nothing drawn", "M02 - GONDULA - A", 2, {},
         {copias(2)}, {u"setup"_s, u"print 2 adv 600"_s, u"off"_s}, {}, true},
        {"tiered prices: the unit price and the price from the next quantity", "M02 - GONDULA - A", 1, plano(0),
         {item([](ItemEtiqueta& i) { i.precoEscalonado = u"S"_s; i.qtdFin1 = 5; })},
         {u"T f2 1x2 at 11,74 : Und :"_s, u"T f2 1x3 at 11,86 : 120,00"_s,
          u"T f2 1x2 at 2,54 : A partir de 6 Und :"_s, u"T f2 1x3 at 2,86 : 135,50"_s}},
        {"without tiers one large price", "M02 - GONDULA - A", 1, plano(0),
         {item([](ItemEtiqueta& i) { i.precoEscalonado = u"N"_s; })},
         {u"T f3 2x3 at 5,70 : 120,00"_s, u"T f3 3x2 at 5,58 : R$"_s}, {u"T f2 1x2 at 11,74"_s}},
        {"an EAN-13 as F of 12 digits", "M03 - GONDULA - A", 1, {}, {item()},
         {u"B \"F\" 2/2 h12 at 9,7 yes : 789123456789"_s}},
        {"an EAN-8 as G of 7 digits", "M03 - GONDULA - A", 1, {}, {codigo(u"12345670"_s)},
         {u"B \"G\" 2/2 h12 at 9,7 yes : 1234567"_s}},
        {"another code as text", "M03 - GONDULA - A", 1, {}, {codigo(u"ABCDE12345"_s)},
         {u"T f2 1x2 at 9,7 : CODIGO: ABCDE12345"_s}},
        {"plan 2 without the form when it is NENHUM", "M04 - GONDULA - A/Z", 1, plano(2, "NENHUM", 5), {item()},
         {u"T f2 2x2 at 1,3 : R$ 120,00 10 X  12,00"_s}},
        {"plan 2 with the form", "M04 - GONDULA - A/Z", 1, plano(2), {item()},
         {u"T f2 2x2 at 1,3 : R$ 120,00 10 X  12,00 NO CARNE"_s}},
        {"plan 10 adds the cash price", "M04 - GONDULA - A/Z", 3, plano(10), {item()},
         {u"T f2 1x1 at 18,4 : PRECO A VISTA: 120,00"_s, u"T f2 1x1 at 22,4 : 10  X  45,17 - CARNE"_s}},
        {"an 11-character code: no barcode, no code; today's date after the description", "M05 - GONDULA - A", 1,
         plano(0), {codigo(u"12345678901"_s)}, {u"T f2 2x1 at 15,8 : GODÃO PIMA AZUL-MARI-07/03/2024"_s},
         {u"B "_s, u"T f2 1x2 at 9"_s}},
        {"one print per copy, each followed by off", "M05 - 80 X 40 - Z", 3, {}, {copias(3)},
         {u"print 1 adv 600"_s, u"off"_s, u"print 1 adv 600"_s, u"off"_s, u"print 1 adv 600"_s, u"off"_s}},
        {"no copies, nothing", "M05 - 80 X 40 - Z", 3, {}, {copias(0)}, {}, {}, true},
        {"a strip on PPLA: one print and off per copy, nothing drawn", "M04 - 9.5 X 1.5 - A", 1, {}, {copias(2)},
         {u"setup"_s, u"print 1 adv 600"_s, u"off"_s, u"setup"_s, u"print 1 adv 600"_s, u"off"_s}, {}, true},
        {"PPLA: F of 12 digits", "M13 - 70.0 X 3.0 - A/Z", 1, {}, {item()},
         {u"B \"F\" 3/3 h7 at 7,5 yes : 789123456789"_s}},
        {"other languages: E30 of all 13", "M13 - 70.0 X 3.0 - A/Z", 3, {}, {item()},
         {u"B \"E30\" 2/2 h10 at 12,7 yes : 7891234567895"_s}},
        {"PPLA: a 10-character code as text", "M13 - 70.0 X 3.0 - A/Z", 1, {}, {codigo(u"ABCDE12345"_s)},
         {u"T f2 1x2 at 7,5 : CODIGO: ABCDE12345"_s}},
        {"elsewhere as Code 128", "M13 - 70.0 X 3.0 - A/Z", 3, {}, {codigo(u"ABCDE12345"_s)},
         {u"B barCODE128 2/2 h10 at 12,7 yes : ABCDE12345"_s}},
        {"plan 3's price has no colon", "M13 - 70.0 X 3.0 - A/Z", 1, plano(3), {item()},
         {u"T f2 2x2 at 2,5 : R$135,50"_s}},
        {"characters 41 on of the description are left out", "M06 - GONDULA - A/Z", 3, {},
         {item([](ItemEtiqueta& i) { i.descricao = QString(30, u'A') + QString(10, u'B') + u"CCCCC"_s; })},
         {u"T f2 2x1 at 6,9 : "_s + QString(30, u'A'), u"T f2 2x1 at 9,9 : BBBBBBBBBB"_s}},
        {"5 characters: Code 128", "M08 - 10.0 X 5.0 - A/Z", 1, {}, {codigo(u"ABCDE"_s)},
         {u"B barCODE128 2/2 h18 at 1,65 yes : ABCDE"_s}},
        {"10 characters: Code 93", "M08 - 10.0 X 5.0 - A/Z", 1, {}, {codigo(u"ABCDE12345"_s)},
         {u"B barCODE93 2/3 h18 at 1,65 yes : ABCDE12345"_s}},
        {"plan 5: R$ without a value", "M20 - GONDULA - A/Z", 2, plano(5), {item()},
         {u"T f2 2x3 at 13,52 : R$ "_s}},
        {"ZPL II: the setup and nothing else", "M20 - GONDULA - A/Z", 3, {}, {item()}, {u"setup"_s}, {}, true},
        {"PPLA runs the setup again before starting", "M20 - GONDULA - A/Z", 1, {}, {item()},
         {u"setup"_s, u"setup"_s, u"start"_s, u"T f2 1x2 at 19,10 : 7891234567895 - "_s + kDesc.left(43)}},
        {"one label of 4 copies, no advance", "M07 - 10.0 X 5.0 - Z", 2, {}, {copias(4)},
         {u"T f3 4x2 at 4,50 r90 rev : LOJA CENTRO"_s, u"print 4 adv 0"_s, u"off"_s}},
        {"no copies still a label of 0 copies", "M07 - 10.0 X 5.0 - Z", 2, {}, {copias(0)},
         {u"print 0 adv 0"_s, u"off"_s}},
        {"the box label closes every item, also one without copies", "M04 - 6.8 X 5.0 - A/Z", 3, {}, {copias(0)},
         {u"off"_s}, {}, true},
        {"a store name of 22 characters starts at 0", "M35 - GONDULA - A", 1,
         [](EscolhasEtiqueta& e) { e.lojaLogin.fantasia = QString(22, u'L'); }, {item()},
         {u"T f2 1x2 at 20,0 : --- "_s + QString(22, u'L') + u" ---"_s}},
        {"of 17 at 34", "M35 - GONDULA - A", 1, [](EscolhasEtiqueta& e) { e.lojaLogin.fantasia = QString(17, u'L'); },
         {item()}, {u"T f2 1x2 at 20,34 : --- "_s + QString(17, u'L') + u" ---"_s}},
        {"ZPL II gets no print", "M35 - GONDULA - A", 3, {}, {item()}, {u"setup"_s}, {}, true},
        {"PPLB: both description lines share characters 44 to 58", "M35 - GONDULA - A", 2, {}, {item()},
         {u"T f2 1x1 at 2,6 : 789123456789 - "_s + kDesc.left(58), u"T f2 1x1 at 7,6 : "_s + kDesc.mid(43, 58)}},
        {"one print of all copies with nothing drawn", "M21 - GONDULA - A", 2, {}, {copias(3)},
         {u"setup"_s, u"print 3 adv 600"_s, u"off"_s}, {}, true},
        {"an 8-character barcode field as text", "M22 - GONDULA - A/Z", 2, {},
         {item([](ItemEtiqueta& i) { i.codigoBarras = u"12345670"_s; })},
         {u"T f2 1x2 at 14,6 : 12345670"_s, u"T f2 1x2 at 9,6 : "_s + QString(15, u' ') + kDesc.mid(40)}},
        {"a 7-character one as G in PPLA", "M22 - GONDULA - A/Z", 1, {},
         {item([](ItemEtiqueta& i) { i.codigoBarras = u"1234567"_s; })}, {u"B \"G\" 3/3 h8 at 13,6 yes : 1234567"_s}},
        {"a 12-character code as text, the wholesale price reversed", "M23 - GONDULA - A/Z", 2, {},
         {codigo(u"789123456789"_s)},
         {u"T f3 2x3 at 12,70 rev : R$ 135,50"_s, u"T f3 1x2 at 12,12 : COD.: 789123456789"_s}},
        {"no volumes read 0; plan 9 no price", "M24 - GONDULA 8.0 X 4.0", 1, plano(9),
         {item([](ItemEtiqueta& i) { i.volumesNulo = true; })},
         {u"T f2 2x1 at 9,8 : PIMA        VOL: 0"_s, u"T f2 2x2 at 3,60 : "_s}},
        {"the same free text for every item", "M25 - GONDULA - TEXTO", 1, {}, {item(), codigo(u"1"_s)},
         {u"T f2 2x2 at 19,5 : PROMOÇÃO"_s, u"T f2 2x2 at 19,5 : PROMOÇÃO"_s}},
        {"no barcode for 12 or 14 characters", "M27 - GONDULA - A/Z", 1, {},
         {codigo(u"789123456789"_s), codigo(u"17891234567892"_s)}, {}, {u"B "_s}},
        {"the label carries the item twice", "M28 - GONDULA - A/Z", 1, plano(0), {item()},
         {u"T f2 1x1 at 19,5 : "_s + kDesc.left(28), u"T f3 1x1 at 2,35 : 120,00"_s,
          u"T f2 1x1 at 19,54 : "_s + kDesc.left(28), u"T f3 1x1 at 2,84 : 120,00"_s}},
        {"plan 4 prints a single blank", "M29 - GONDULA - A/Z", 2, plano(4), {item()},
         {u"T f2 2x2 at 10,40 :  "_s}},
    };
    for (const Case& c : cases)
        confere(c);
}

TEST(CatalogoEtiquetas, RowsAcrossAsTheirTablesGiveThem)
{
    const QString promo = u"7891234567895"_s;
    const Case cases[] = {
        {"a full row after temperature 30 and no closing", "M02 - 2.8 X 1.5 - A/Z", 1, {}, {copias(3)},
         {u"set temperature 30"_s, u"print 1 adv 600"_s}, {u"off"_s}},
        {"a 9-character code reaches the barcode's minimum in column 1 only", "M02 - 2.8 X 1.5 - A/Z", 2, {},
         {codigo(u"123456789"_s, 3)},
         {u"B barCODE128 2/2 h2 at 6,9 no : 123456789"_s, u"T f1 1x1 at 9,11 : 123456789"_s,
          u"T f1 1x1 at 9,41 : 123456789"_s, u"T f1 1x1 at 9,72 : 123456789"_s},
         {u"B barCODE128 2/2 h2 at 6,40"_s, u"B barCODE128 2/2 h2 at 6,71"_s}},
        {"a long description on two lines, the price lower", "M02 - 3.5 X 1.5 - A/Z", 1, {},
         {item([](ItemEtiqueta& i) { i.descricao = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"_s; })},
         {u"T f1 1x2 at 11,3 : ABCDEFGHIJKLMNOPQRSTUV"_s, u"T f1 1x2 at 8,3 : WXYZ1234"_s,
          u"T f1 1x2 at 5,6 :    R$ 99,90"_s}},
        {"22 characters on one line", "M02 - 3.5 X 1.5 - A/Z", 1, {},
         {item([](ItemEtiqueta& i) { i.descricao = u"ABCDEFGHIJKLMNOPQRSTUV"_s; })},
         {u"T f1 1x2 at 11,3 : ABCDEFGHIJKLMNOPQRSTUV"_s, u"T f1 1x2 at 7,6 :    R$ 99,90"_s}},
        {"rows run on across items and each ends with off", "M18 - 3.0 X 2.0 - A", 1, {},
         {codigo(u"111"_s, 2), codigo(u"222"_s, 2)},
         {u"T f2 1x1 at 2,4 : 111"_s, u"T f2 1x1 at 3,40 : 111"_s, u"T f2 1x1 at 3,77 : 222"_s,
          u"set temperature 50"_s, u"print 1 adv 600"_s, u"off"_s, u"T f2 1x1 at 2,4 : 222"_s,
          u"set temperature 50"_s, u"print 1 adv 600"_s, u"off"_s}},
        {"barcodes off: the code as text, column 2 higher", "M05 - 3.0 X 2.0 - A", 1,
         [](EscolhasEtiqueta& e) { e.edtBarras = u"NÃO"_s; }, {copias(3)},
         {u"T f2 1x1 at 1,3 : 7891234567895"_s, u"T f2 1x1 at 4,35 : 7891234567895"_s,
          u"T f2 1x1 at 1,67 : 7891234567895"_s}},
        {"14 digits: F of the first 13", "M06 - 3.0 X 2.0 - A/Z", 1, {}, {codigo(u"17891234567892"_s)},
         {u"B \"F\" 2/2 h4 at 1,4 yes : 1789123456789"_s}},
        {"11 digits: type 1 of the whole code", "M06 - 3.0 X 2.0 - A/Z", 3, {}, {codigo(u"12345678901"_s)},
         {u"B \"1\" 2/2 h4 at 10,7 yes : 12345678901"_s}},
        {"an 8-digit code unchanged, 14 digits cut to 12", "M04 - 3.0 X 2.0 - A", 2, {},
         {codigo(u"12345670"_s), codigo(u"17891234567892"_s)},
         {u"B \"E30\" 2/2 h30 at 90,30 yes : 12345670"_s, u"B \"E30\" 2/2 h30 at 90,250 yes : 178912345678"_s}},
        {"column 1 of the other languages is drawn before the label starts", "M04 - 3.0 X 2.0 - A", 3, {},
         {copias(2)}, {u"setup"_s, u"T f2 1x1 at 10,30 : "_s + kDesc.left(18), u"start"_s}},
        {"plan 7 without the form", "M01 - 3.4 X 7.0 - A", 1, plano(7, "NENHUM", 5),
         {item([](ItemEtiqueta& i) { i.precos[0] = 15000; })}, {u"T f2 1x2 at 11,3 : 10  X    15,00"_s}},
        {"plan 7 with the form", "M01 - 3.4 X 7.0 - A", 1, plano(7, "CARTAO", 2),
         {item([](ItemEtiqueta& i) { i.precos[0] = 15000; })}, {u"T f2 1x2 at 11,3 : 10  X    15,00 CARTAO"_s}},
        {"the tag walks every item with its own price", "M02 - 3.4 X 7.0 - Z", 2, plano(0),
         {item([](ItemEtiqueta& i) { i.descricao = u"ARROZ"_s; }),
          item([](ItemEtiqueta& i) { i.descricao = u"FEIJÃO"_s; i.precos[0] = 990; })},
         {u"T f3 1x1 at 21,1 : ARROZ"_s, u"T f2 1x2 at 64,1 : R$ 120,00 10 X CARNE "_s,
          u"T f3 1x1 at 21,36 : FEIJÃO"_s, u"T f2 1x2 at 64,36 : R$ 9,90 10 X CARNE "_s}},
        {"form index 5: no price, and no closing after the partial row", "M02 - 3.4 X 7.0 - Z", 2,
         plano(0, "NENHUM", 5), {item()}, {u"T f2 1x2 at 64,1 : "_s, u"print 1 adv 600"_s}, {u"off"_s}},
        {"14 digits: both barcodes of the first 13", "M03 - 3.4 X 7.0 - A/Z", 3, {},
         {codigo(u"17891234567892"_s)},
         {u"B \"E30\" 2/2 h5 at 32,1 yes : 1789123456789"_s, u"B \"E30\" 2/2 h5 at 46,1 yes : 1789123456789"_s}},
        {"an odd count leaves column 1, printed at temperature 30 and closed", "M12 - 10.0 X 5.0 - A/Z", 1, {},
         {copias(3)},
         {u"set temperature 30"_s, u"print 1 adv 600"_s, u"set temperature 30"_s, u"print 1 adv 600"_s, u"off"_s}},
        {"2 characters: no barcode", "M12 - 10.0 X 5.0 - A/Z", 2, {}, {codigo(u"12"_s)},
         {u"T f2 1x1 at 21,7 : 12"_s}, {u"B "_s}},
        {"9 characters: Code 128 of the whole code", "M12 - 10.0 X 5.0 - A/Z", 2, {}, {codigo(u"123456789"_s)},
         {u"B barCODE128 2/1 h4 at 16,7 no : 123456789"_s}},
        {"temperature only before the partial row", "M03 - 3.2 X 2.5 - A/Z", 1, {}, {copias(4)},
         {u"B \"F\" 2/2 h8 at 2,67 yes : 789123456789"_s, u"print 1 adv 600"_s, u"setup"_s,
          u"set temperature 30"_s, u"print 1 adv 600"_s, u"off"_s}},
        {"three items: a full row and a half row", "M03 - 5.0 X 2.5 - Z", 3, {},
         {item([](ItemEtiqueta& i) { i.ref = u"A"_s; }), item([](ItemEtiqueta& i) { i.ref = u"B"_s; }),
          item([](ItemEtiqueta& i) { i.ref = u"C"_s; })},
         {u"T f2 1x2 at 12,5 : REF: A"_s, u"T f2 1x2 at 12,55 : REF: B"_s, u"print 1 adv 600"_s,
          u"T f2 1x2 at 12,5 : REF: C"_s, u"print 1 adv 600"_s, u"off"_s}},
        {"instalment lines only for counts above 0", "M04 - 5.3 X 3.5 - A", 1, {},
         {item([](ItemEtiqueta& i) { i.parcelas[2] = 0; i.parcelas[3] = 3; })},
         {u"T f2 1x1 at 11,30 :    3 x 50,00"_s}, {u"T f2 1x1 at 14,30"_s}},
        {"an 8-character code: type 3, its widths by column", "M01 - 5.0 X 2.5 - A/Z", 1, {},
         {codigo(u"12345670"_s, 2)},
         {u"B \"3\" 3/2 h7 at 2,5 yes : 12345670"_s, u"B \"3\" 4/2 h7 at 2,55 yes : 12345670"_s}},
        {"no EAN anywhere: an empty Code 128; plan 7 prints price 1", "M01 - 5.0 X 2.5 - A/Z", 1, plano(7),
         {item([](ItemEtiqueta& i) { i.codigo = u"ABCDE12345"_s; i.codigoBarras.clear(); })},
         {u"B barCODE128 2/2 h7 at 2,5 yes : "_s, u"T f2 1x2 at 12,28 : 120,00"_s}},
        {"barcodes off: the code as text", "M02 - 5.0 X 2.5 - A", 1, [](EscolhasEtiqueta& e) { e.edtBarras = u"NÃO"_s; },
         {item()}, {u"T f2 1x1 at 14,1 : 789123456789"_s}, {u"T f2 1x1 at 17,28"_s}},
        {"both dates filled", "M02 - 5.0 X 2.5 - A", 1,
         [](EscolhasEtiqueta& e) { e.edtDataFab = u"05/03/2024"_s; e.edtDataVal = u"05/04/2024"_s; },
         {codigo(u"ABCDE12345"_s)},
         {u"T f2 1x1 at 17,28 : FAB:"_s, u"T f2 1x1 at 17,34 : 05/03/24"_s, u"T f2 1x1 at 14,28 : VAL:"_s,
          u"T f2 1x1 at 14,34 : 05/04/24"_s}},
        {"a 9-character code without a barcode field: no barcode", "M07 - 5.0 X 2.5 - Z", 3, {},
         {item([](ItemEtiqueta& i) { i.codigo = u"123456789"_s; i.codigoBarras.clear(); })}, {u"T f2 1x1 at 0,4 : LOJA ALDEOTA"_s},
         {u"B "_s}},
        {"PPLA: blank rows, started once", "M15 - 3.0 X 2.0 - Z", 1, {}, {copias(3)},
         {u"setup"_s, u"start"_s, u"print 1 adv 600"_s}, {}, true},
        {"a 10-character code: type 1 elsewhere", "M07 - 3.0 X 2.0 - A/Z", 3, {}, {codigo(u"ABCDE12345"_s)},
         {u"B \"1\" 2/2 h4 at 10,8 yes : ABCDE12345"_s}},
        {"14 characters: E30 of the first 13", "M07 - 3.0 X 2.0 - A/Z", 3, {}, {codigo(u"17891234567892"_s)},
         {u"B \"E30\" 2/2 h4 at 12,8 yes : 1789123456789"_s}},
        {"ZPL II: blank rows", "M08 - 2.8 X 1.5 - A/Z", 3, {}, {copias(3)}, {u"setup"_s, u"print 1 adv 600"_s}, {},
         true},
        {"PPLA: nothing at all", "M08 - 3.0 X 2.0 - Z", 1, {}, {copias(3)}, {}, {}, true},
        {"PPLB with an 8-character code: no barcode", "M08 - 3.0 X 2.0 - Z", 2, {}, {codigo(u"12345670"_s)},
         {u"T f2 1x3 at 8,10 : R$ 120,00"_s}, {u"B "_s}},
        {"PPLB: the language set before the item, E30", "M06 - 2.8 X 1.5 - Z", 2, {}, {codigo(u"12345670"_s)},
         {u"set language 2"_s, u"B \"E30\" 2/2 h4 at 9,12 yes : 12345670"_s}},
        {"the other block: G", "M06 - 2.8 X 1.5 - Z", 3, {}, {codigo(u"12345670"_s)},
         {u"B \"G\" 1/2 h40 at 35,40 yes : 12345670"_s}},
        {"PPLA: a full row and a partial one", "M14 - 3.2 X 2.5 - Z", 1, {}, {copias(4)},
         {u"print 1 adv 600"_s, u"print 1 adv 600"_s, u"off"_s}},
        {"ZPL II: nothing printed", "M14 - 3.2 X 2.5 - Z", 3, {}, {copias(4)}, {}, {u"print"_s, u"off"_s}},
        {"the section; a product not found keeps the previous one", "M14 - 3.2 X 2.5 - Z", 2, {},
         {item(), codigo(u"999"_s)},
         {u"T f2 1x1 at 6,5 : Secao: CALÇADOS FEMININ"_s, u"T f2 1x1 at 6,37 : Secao: CALÇADOS FEMININ"_s,
          u"T f2 1x1 at 13,37 : COD.:999"_s}},
        {"plan 16: card and carne lines", "M04 - 3.4 X 7.0 - A", 1, plano(16), {item()},
         {u"T f2 1x2 at 15,3 : 0 X  NO CARNE  "_s, u"T f2 1x2 at 9,3 : 3 X 45,17 NO CARTAO "_s,
          u"T f2 1x3 at 3,3 : R$: 120,00 A VISTA"_s}},
        {"plan 9: the cash words alone", "M04 - 3.4 X 7.0 - A", 1, plano(9), {item()},
         {u"T f2 1x3 at 3,3 :  A VISTA"_s}},
        {"a 10-character code as text, larger in column 1", "M04 - 3.2 X 2.5 - A/Z", 1, {},
         {codigo(u"ABCDE12345"_s, 2)}, {u"T f2 1x2 at 5,3 : ABCDE12345"_s, u"T f2 1x1 at 6,35 : ABCDE12345"_s}},
        {"in promotion: the former and the new price", "M29 - 3.2 X 2.5 - A/Z", 1, {}, {codigo(promo)},
         {u"T f2 1x1 at 14,5 : De:150"_s, u"T f3 1x1 at 9,5 : Por:R$: 120,00"_s}},
        {"promotion ended: the new price only", "M29 - 3.2 X 2.5 - A/Z", 1, {}, {codigo(u"12345670"_s)},
         {u"T f3 1x1 at 9,5 : Por:R$: 120,00"_s}, {u"T f2 1x1 at 14,5"_s}},
        {"no stock row: neither", "M29 - 3.2 X 2.5 - A/Z", 2, {}, {codigo(u"999"_s)}, {u"T f2 1x1 at 21,7 : 999"_s},
         {u"T f2 2x1 at 6,5"_s, u"T f3 1x2 at 10,5"_s}},
        {"PPLA: the barcode field's barcode in column 3, the code's text in column 1 only",
         "M20 - 3.2 X 2.5 - A/Z", 1, {},
         {item([](ItemEtiqueta& i) { i.codigo = u"111"_s; i.codigoBarras = u"222"_s; i.qtde = 3; })},
         {u"B barCODE128 1/1 h4 at 8,3 no : 111"_s, u"T f2 1x1 at 5,3 : 111"_s,
          u"B barCODE128 1/1 h4 at 4,35 no : 111"_s, u"B barCODE128 1/1 h4 at 4,67 no : 222"_s},
         {u"T f2 1x1 at 5,35"_s, u"T f2 1x1 at 5,67"_s}},
        {"plan 9: an empty price line", "M21 - 3.2 X 2.5 - A/Z", 1, plano(9), {item()},
         {u"T f2 1x2 at 10,4 : "_s}},
        {"the whole code as Code 128, its first 12 digits under it", "M21 - 3.2 X 2.5 - A/Z", 1, {}, {item()},
         {u"B barCODE128 2/1 h7 at 3,5 no : 7891234567895"_s, u"T f2 1x1 at 0,5 : 789123456789"_s}},
        {"no plan chosen: price 1", "M22 - 3.2 X 2.5 - A/Z", 3, plano(-1), {item()},
         {u"T f3 2x3 at 12,7 : 120,00"_s}},
        {"two across: a full row, then column 1 at temperature 30", "M27 - 3.2 X 2.5 - A/Z", 3, {},
         {codigo(u"12345678901"_s, 3)},
         {u"B barCODE128 2/2 h8 at 43,14 yes : 12345678901"_s, u"print 1 adv 600"_s, u"set temperature 30"_s,
          u"print 1 adv 600"_s, u"off"_s}},
        {"14 characters: the last 14 less the first as E30", "M28 - 3.2 X 2.5 - A/Z", 2, {},
         {codigo(u"17891234567892"_s)}, {u"B \"E30\" 2/2 h4 at 3,2 yes : 7891234567892"_s}},
        {"8 characters: the first 7 as E80", "M28 - 3.2 X 2.5 - A/Z", 2, {}, {codigo(u"12345670"_s)},
         {u"B \"E80\" 2/2 h4 at 3,2 yes : 1234567"_s}},
        {"Code 128 higher in column 1; a long reference cut", "M28 - 3.2 X 2.5 - A/Z", 2, {},
         {item([](ItemEtiqueta& i) {
             i.codigo = u"ABCDE12345"_s;
             i.qtde = 2;
             i.ref = u"REFERENCIA-LONGA-0001-XYZ-999"_s;
         })},
         {u"B barCODE128 2/2 h4 at 2,2 yes : ABCDE12345"_s, u"T f1 1x2 at 9,2 : R:REFERENCIA-LONGA-0001-X"_s,
          u"B barCODE128 2/2 h4 at 3,38 yes : ABCDE12345"_s}},
        {"E of 13 characters at 1/1, G of 8 at 2/2", "M05 - 3.2 X 2.5 - A", 1, {},
         {item(), codigo(u"12345670"_s)},
         {u"B \"E\" 1/1 h5 at 4,9 no : 7891234567895"_s, u"B \"G\" 2/2 h5 at 4,39 std : 12345670"_s}},
        {"the barcode field in column 1, ean12 in columns 2 and 3", "M17 - 2.0 X 3.0 - Z", 3, {}, {copias(3)},
         {u"B \"E30\" 2/2 h4 at 6,13 no : 7891234567895"_s, u"B \"E80\" 2/2 h4 at 6,45 no : 789123456789"_s,
          u"B \"E80\" 2/2 h4 at 6,78 no : 789123456789"_s}},
        {"no EAN: the barcode sent empty", "M08 - 5.0 X 2.5 - Z", 3, {},
         {item([](ItemEtiqueta& i) { i.codigo = u"ABCDE12345"_s; i.codigoBarras.clear(); })},
         {u"B \"E30\" 2/2 h6 at 8,24 yes : "_s}},
    };
    for (const Case& c : cases)
        confere(c);
}

TEST(CatalogoEtiquetas, PaymentPlanAndVolumeLabelsAsTheirTablesGiveThem)
{
    auto semParcelas = [](ItemEtiqueta& i) { i.parcelas[0] = i.parcelas[1] = i.parcelas[2] = i.parcelas[3] = 0; };
    const Case cases[] = {
        {"no instalments: the term price and the discounted cash price", "M26 - GONDULA - A/Z", 3, plano(0),
         {item([&](ItemEtiqueta& i) { semParcelas(i); i.precos[0] = 10000; i.descPreco[0] = 1000; })},
         {u"T f2 1x2 at 8,60 : R$: 135,50 A PRAZO"_s, u"T f2 1x2 at 2,60 : R$: 90,00 A VISTA"_s}},
        {"a discount with instalments", "M26 - GONDULA - A/Z", 3, plano(0),
         {item([](ItemEtiqueta& i) { i.parcelas[0] = 5; i.precos[0] = 10000; i.descPreco[0] = 1000; })},
         {u"T f2 1x2 at 8,60 : PARCELADO:5 X 20,00"_s, u"T f2 1x2 at 2,60 : R$: 90,00 A VISTA"_s}},
        {"PPLB without a discount: card and total", "M26 - GONDULA - A/Z", 2, plano(0),
         {item([](ItemEtiqueta& i) { i.parcelas[0] = 5; i.precos[0] = 10000; })},
         {u"T f3 1x2 at 12,55 : CARTÃO:5 X 20,00"_s, u"T f3 1x2 at 18,55 : TOTAL:R$: 100,00"_s}},
        {"the other languages: term and cash", "M26 - GONDULA - A/Z", 3, plano(0),
         {item([](ItemEtiqueta& i) { i.parcelas[0] = 5; i.precos[0] = 10000; })},
         {u"T f2 1x2 at 8,60 : R$: 135,50 A PRAZO"_s, u"T f2 1x2 at 2,60 : R$: 100,00 A VISTA"_s}},
        {"a discount of half a ten-thousandth rounds to even", "M26 - GONDULA - A/Z", 3, plano(0),
         {item([](ItemEtiqueta& i) { i.parcelas[0] = 5; i.precos[0] = 1; i.descPreco[0] = 50; })},
         {u"T f2 1x2 at 2,60 : R$: 0,01 A VISTA"_s}},
        {"plan 18: a count of 0 taken as 1, without entry", "M34 - GONDULA - Z", 2, plano(18),
         {item([](ItemEtiqueta& i) { i.parcelas[3] = 0; i.parcelas[0] = 3; })},
         {u"T f2 1x1 at 14,55 : A PRAZO R$: 1 X 150,00 s/ent."_s, u"T f2 1x1 at 18,55 : TOTAL CARNE R$ : 150,00"_s,
          u"T f1 1x1 at 23,6 : SEM ENTRADA"_s}},
        {"no instalments at all: cash and the saved model's form", "M34 - GONDULA - Z", 2, plano(0),
         {item(semParcelas)},
         {u"T f3 1x2 at 7,55 : A VISTA R$: 120,00"_s, u"T f3 1x2 at 13,55 : CARNE R$: 135,50"_s,
          u"T f1 1x1 at 23,6 : OFERTA VÁLIDA ENQUANTO DURAREM OS ESTOQUES DESTA LOJA E DAS DEMAIS LOJAS DA"_s}},
        {"no saved model reads as no form; other plans print no message", "M34 - GONDULA - Z", 2,
         [](EscolhasEtiqueta& e) { e.edtPlanoPagamento = 5; e.etqForma.clear(); }, {item(semParcelas)},
         {u"T f3 1x2 at 13,55 :  R$: 135,50"_s}, {u"T f1 1x1 at 23,6"_s}},
        {"plan 4 keeps NENHUM", "M17 - GONDULA - A", 2, plano(4, "NENHUM", 5), {item()},
         {u"T f2 2x6 at 370,40 : 120,00 A VISTA OU 135,50 NO  NENHUM"_s}},
        {"plan 6 leaves NENHUM out", "M17 - GONDULA - A", 2, plano(6, "NENHUM", 5), {item()},
         {u"T f2 2x6 at 370,40 : 10 X 13,55"_s}},
        {"no barcode field: G of the code's first 7", "M17 - GONDULA - A", 3, {},
         {item([](ItemEtiqueta& i) { i.codigo = u"12345670"_s; i.codigoBarras.clear(); })},
         {u"B \"G\" 2/2 h8 at 10,7 yes : 1234567"_s}},
        {"barcodes NÃO: ean12 as text", "M07 - GONDULA - Z", 3, [](EscolhasEtiqueta& e) { e.edtBarras = u"NÃO"_s; },
         {item()}, {u"T f1 2x2 at 10,56 : 789123456789"_s}},
        {"plan 2 and PRAZO: price 1 alone", "M07 - GONDULA - Z", 3, plano(2, "PRAZO", 4), {item()},
         {u"T f1 2x2 at 18,5 : 120,00"_s}},
        {"the barcode sent also when empty", "M04 - 5.0 X 7.5 - Z", 3, {},
         {item([](ItemEtiqueta& i) { i.codigo = u"ABC"_s; i.codigoBarras.clear(); })},
         {u"B \"E30\" 3/2 h12 at 22,58 yes : "_s, u"print 1 adv 600"_s}, {u"off"_s}},
        {"one volume reads 0/1", "M30 - GONDULA - A/Z", 1, {},
         {item([](ItemEtiqueta& i) { i.volumes = 1; })}, {u"T f2 2x1 at 12,60 : VOL: 0/1"_s}},
        {"no volumes, no label", "M30 - GONDULA - A/Z", 1, {}, {item([](ItemEtiqueta& i) { i.volumes = 0; })}, {}, {},
         true},
        {"11 characters: Code 128; 2: Code 93", "M30 - GONDULA - A/Z", 3, {},
         {item([](ItemEtiqueta& i) { i.codigo = u"12345678901"_s; i.volumes = 1; }),
          item([](ItemEtiqueta& i) { i.codigo = u"12"_s; i.volumes = 1; })},
         {u"B barCODE128 3/3 h6 at 13,5 no : 12345678901"_s, u"B barCODE93 3/3 h6 at 13,5 no : 12"_s}},
        {"the package label: entry, volume and a QR code of the code", "M11 - 10.0 X 7.0 - A/Z", 3, {},
         {item([](ItemEtiqueta& i) { i.volumes = 3; })},
         {u"T f2 1x2 at 43,62 : Vol.: 1/3"_s, u"B \"E30\" 2/2 h12 at 52,5 no : 7891234567895"_s,
          u"Q m4 e0 t2 at 50,62 : 7891234567895"_s, u"T f2 1x2 at 43,62 : Vol.: 3/3"_s}},
    };
    for (const Case& c : cases)
        confere(c);
}

namespace {

// A layout's run on two items (three copies, an EAN-13 and an EAN-8) through the component, as
// the bytes its printer gets.
QByteArray bytesDoLayout(const char* layout, int lang)
{
    ItemEtiqueta a = copias(2);
    a.volumes = 2;
    ItemEtiqueta b = codigo(u"12345670"_s);
    b.volumes = 1;
    auto itens = itensEtiqueta({a, b});
    Componente comp;
    EscolhasEtiqueta e = escolhasPadrao(lang);
    e.edtPlanoPagamento = 0;
    etq::executa(*layoutEtiqueta(QString::fromUtf8(layout)), e, *itens, comp.etq);
    return comp.bytes();
}

}  // namespace

// The bytes of one layout of each frame variant in each language, against the reference files
// kept in tests/labels/data/bytes (DZ_UPDATE_GOLDEN=1 writes them anew for review).
TEST(CatalogoEtiquetas, OneLayoutPerFrameSendsItsReferenceBytesInEachLanguage)
{
    static const char* const linguagens[] = {"", "ppla", "pplb", "zpl", "epl2"};
    const QString dir = qEnvironmentVariable("DZ_SOURCE_DIR", QStringLiteral(DZ_SOURCE_DIR_FALLBACK)) +
                        u"/tests/labels/data/bytes/"_s;
    struct Case { const char* layout; const char* rotina; };
    for (const Case& c : {Case{"M04 - GONDULA - A/Z", "EtiquetaM04_Gondula"},
                          Case{"M13 - 70.0 X 3.0 - A/Z", "EtiquetaM13_700x30"},
                          Case{"M21 - 3.2 X 2.5 - A/Z", "EtiquetaM21_32x25"},
                          Case{"M30 - GONDULA - A/Z", "EtiquetaM30_Gondula"}}) {
        for (int lang = 1; lang <= 4; ++lang) {
            SCOPED_TRACE(std::string(c.layout) + " " + linguagens[lang]);
            const QByteArray got = bytesDoLayout(c.layout, lang);
            EXPECT_FALSE(got.isEmpty());
            QFile f(dir + u"%1_%2.prn"_s.arg(QLatin1String(c.rotina), QLatin1String(linguagens[lang])));
            if (qEnvironmentVariableIsSet("DZ_UPDATE_GOLDEN")) {
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(got);
                continue;
            }
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            EXPECT_EQ(got, f.readAll());
        }
    }
}

// ZPL II of a shelf label and of a row across, drawn by an outside renderer: the barcode reads
// back to the item's code.
TEST(CatalogoEtiquetas, ZplLabelsDecodeBackToTheItemsCode)
{
    struct Case { const char* layout; QString decoded; };
    const Case cases[] = {
        {"M04 - GONDULA - A/Z", u"EAN-13:7891234567895"_s},
        {"M21 - 3.2 X 2.5 - A/Z", u"CODE-128:7891234567895"_s},
    };
    QList<QByteArray> etiquetas;
    for (const Case& c : cases) {
        auto itens = itensEtiqueta({item()});
        Componente comp;
        etq::executa(*layoutEtiqueta(QString::fromUtf8(c.layout)), escolhasPadrao(3), *itens, comp.etq);
        etiquetas << comp.bytes();
    }
    QString motivo;
    const std::optional<QStringList> lidos = decodificaZpl(etiquetas, &motivo);
    if (!lidos)
        TOOL_ABSENT() << motivo.toStdString();
    for (qsizetype i = 0; i < lidos->size(); ++i) {
        SCOPED_TRACE(cases[i].layout);
        EXPECT_EQ((*lidos)[i], cases[i].decoded);
    }
}

// Every layout through the component in every language, on items with codes of every length the
// barcodes refuse (empty, 2, 9, 10 and 14 characters under EAN types): the printer gets bytes and
// nothing is refused on the way.
TEST(CatalogoEtiquetas, EveryLayoutReachesThePrinterInEveryLanguageWhateverTheCodeLength)
{
    RecordingDialogs dialogs;
    QList<ItemEtiqueta> itens;
    for (const QString& c : {QString(), u"12"_s, u"123456789"_s, u"ABCDE12345"_s, u"17891234567892"_s}) {
        ItemEtiqueta i = codigo(c, 2);
        i.codigoBarras = c;
        itens << i;
    }
    for (const etq::Layout& l : layoutsEtiqueta()) {
        for (int lang = 1; lang <= 4; ++lang) {
            SCOPED_TRACE(l.nome.toStdString() + " " + std::to_string(lang));
            auto ds = itensEtiqueta(itens);
            Componente comp;
            EscolhasEtiqueta e = escolhasPadrao(lang);
            EXPECT_NO_THROW(etq::executa(l, e, *ds, comp.etq));
        }
    }
}
