#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "data/modules/dma.h"
#include "labels/etiquetasmodelo.h"
#include "labels/printer/labelprinter.h"
#include "tests/labels/labelfixture.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString dataDir()
{
    return qEnvironmentVariable("DZ_SOURCE_DIR", QStringLiteral(DZ_SOURCE_DIR_FALLBACK)) + u"/tests/labels/data/"_s;
}

// Items that take every branch the layouts test: EAN-13, EAN-8, 14, 7 and 12 characters, no
// instalments, no volumes, no copies.
std::unique_ptr<Dataset> itensVariados()
{
    ItemEtiqueta a;
    a.qtde = 2;
    ItemEtiqueta b;
    b.codigo = u"12345670"_s;
    b.descricao = u"AÇÚCAR CRISTAL 1KG"_s;
    b.parcelas[0] = b.parcelas[1] = b.parcelas[2] = b.parcelas[3] = 0;
    b.codigoBarras = QString();
    b.ref = u"REFERENCIA-MUITO-LONGA-123456"_s;
    b.precos[0] = 1250;
    ItemEtiqueta c;
    c.codigo = u"17891234567892"_s;
    c.codigoBarras = u"17891234567892"_s;
    ItemEtiqueta d;
    d.codigo = u"1234567"_s;
    d.codigoBarras = u"789123456789"_s;
    d.qtde = 3;
    d.etiq = 0;
    d.volumesNulo = true;
    ItemEtiqueta e;
    e.codigo = u"789123456789"_s;
    e.qtde = 0;
    return itensEtiqueta({a, b, c, d, e});
}

// The item list's run in the four languages, as one text.
QString chamadasNasLinguagens(const QString& layout, int plano)
{
    static const char* const nomes[] = {"", "PPLA", "PPLB", "ZPL II", "EPL2"};
    QString out;
    for (int lang = 1; lang <= 4; ++lang) {
        auto itens = itensVariados();
        EscolhasEtiqueta e = escolhasPadrao(lang);
        e.edtPlanoPagamento = plano;
        e.edtDataFab = u"05/03/2024"_s;
        out += u"== "_s + QLatin1String(nomes[lang]) + u"\n"_s + rodaLayout(layout, e, *itens).join(u'\n') + u"\n"_s;
    }
    return out;
}

// Compares a run with its reference file, or writes the file when DZ_UPDATE_GOLDEN is set.
void confereReferencia(const QString& arquivo, const QByteArray& obtido)
{
    QFile f(dataDir() + arquivo);
    if (qEnvironmentVariableIsSet("DZ_UPDATE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obtido);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(obtido), QString::fromUtf8(f.readAll())) << arquivo.toStdString();
}

// Two items that take the price tables' branches: one with discounts, tiered prices, a unit and
// the offer rotation; one without instalments, with an 8-digit code and no barcode field.
std::unique_ptr<Dataset> itensDePreco()
{
    ItemEtiqueta a;
    a.descPreco[0] = 1000;
    a.descPreco[1] = 550;
    a.precoEscalonado = u"S"_s;
    a.qtdFin1 = 5;
    a.unidade = u"CX"_s;
    a.rotatividade = u"O"_s;
    a.endereco = u"CORREDOR 4 PRAT. B"_s;
    a.creCodigo = 27;
    ItemEtiqueta b;
    b.codigo = u"12345670"_s;
    b.codigoBarras = QString();
    b.descricao = u"AÇÚCAR CRISTAL 1KG"_s;
    b.parcelas[0] = b.parcelas[1] = b.parcelas[2] = b.parcelas[3] = 0;
    b.precoEscalonado = u"N"_s;
    b.volumes = 0;
    return itensEtiqueta({a, b});
}

// A layout's runs for every plan (none chosen included) and payment form in each language, and
// with barcodes off; a run identical to an earlier one is written as its name.
QString chamadasPorPlano(const QString& layout)
{
    static const char* const nomes[] = {"", "PPLA", "PPLB", "ZPL II", "EPL2"};
    struct Forma { const char* nome; int indice; };
    const Forma formas[] = {{"NENHUM", 5}, {"CARNE", 1}, {"CARTAO", 2}, {"PRAZO", 4}};
    RecordingDialogs dialogs;
    QHash<QString, QString> vistos;
    QString out;
    auto registra = [&](const QString& nome, const EscolhasEtiqueta& e) {
        auto itens = itensDePreco();
        QString calls;
        try {
            calls = rodaLayout(layout, e, *itens).join(u'\n');
        } catch (const etq::Interrompido&) {
            calls = u"(stopped: "_s + dialogs.lastMessage() + u")"_s;
        }
        if (vistos.contains(calls)) {
            out += u"== "_s + nome + u" = "_s + vistos.value(calls) + u"\n"_s;
            return;
        }
        vistos.insert(calls, nome);
        out += u"== "_s + nome + u"\n"_s + calls + u"\n"_s;
    };
    for (int lang = 1; lang <= 4; ++lang) {
        for (int plano = -1; plano <= 18; ++plano) {
            for (const Forma& f : formas) {
                EscolhasEtiqueta e = escolhasPadrao(lang);
                e.edtPlanoPagamento = plano;
                e.edtFormaPagamento = QString::fromLatin1(f.nome);
                e.edtFormaPagamentoIndex = f.indice;
                registra(u"%1 plano %2 %3"_s.arg(QLatin1String(nomes[lang])).arg(plano).arg(QLatin1String(f.nome)), e);
            }
        }
        EscolhasEtiqueta e = escolhasPadrao(lang);
        e.edtBarras = u"NÃO"_s;
        registra(u"%1 sem barras"_s.arg(QLatin1String(nomes[lang])), e);
    }
    return out;
}

}  // namespace

// Every layout's calls in every language over items that take its branches, against the call
// lists kept in tests/labels/data/layouts (DZ_UPDATE_GOLDEN=1 writes them anew for review).
TEST(LayoutsEtiqueta, EveryLayoutSendsItsCallListInEachLanguage)
{
    ASSERT_EQ(layoutsEtiqueta().size(), 99u);
    for (const etq::Layout& l : layoutsEtiqueta()) {
        SCOPED_TRACE(l.nome.toStdString());
        for (int plano : {2, 9})
            confereReferencia(u"layouts/%1_plano%2.txt"_s.arg(l.rotina).arg(plano),
                              chamadasNasLinguagens(l.nome, plano).toUtf8());
    }
}

// Every layout's price texts and branches by plan and payment form, against the files kept in
// tests/labels/data/planos.
TEST(LayoutsEtiqueta, EveryLayoutSendsItsPricesByPlanAndFormInEachLanguage)
{
    for (const etq::Layout& l : layoutsEtiqueta()) {
        SCOPED_TRACE(l.nome.toStdString());
        confereReferencia(u"planos/%1.txt"_s.arg(l.rotina), chamadasPorPlano(l.nome).toUtf8());
    }
}

TEST(LayoutsEtiqueta, TheirBehavioursAsTheLabelsRelyOnThem)
{
    struct Case {
        const char* behaviour;
        QString layout;
        int lang;
        std::function<void(EscolhasEtiqueta&)> choices;
        std::function<void(ItemEtiqueta&)> item;
        QStringList expected;  // lines that follow each other in this order, others between
    };
    auto nada = [](auto&) {};
    const Case cases[] = {
        {"texts joined without blanks; instalment from price 1 over 10",
         u"M05 - 2.8 X 1.5 - A"_s, 1, nada, nada, {u"T f2 2x2 at 1,3 : 120,0010X12,00NOCARNE"_s}},
        {"an instalment count of 0 leaves the instalment empty and the run goes on",
         u"M05 - 2.8 X 1.5 - A"_s, 1, nada, [](ItemEtiqueta& i) { i.parcelas[0] = 0; },
         {u"T f2 2x2 at 1,3 : 120,000XNOCARNE"_s, u"print 1 adv 600"_s, u"off"_s}},
        {"plan 6 adds the payment form unless it is NENHUM",
         u"M05 - 2.8 X 1.5 - A"_s, 1, [](EscolhasEtiqueta& e) { e.edtPlanoPagamento = 6; e.edtFormaPagamento = u"NENHUM"_s; },
         nada, {u"T f2 2x2 at 1,3 : 10X 13,55"_s}},
        {"a shelf label without price prints a dot in PPLA",
         u"M01 - GONDULA - Z"_s, 1, [](EscolhasEtiqueta& e) { e.edtPlanoPagamento = 9; }, nada,
         {u"T f2 1x2 at 5,470 : ."_s}},
        {"and R$ with an empty price in PPLB, with the dates of the form",
         u"M01 - GONDULA - Z"_s, 2,
         [](EscolhasEtiqueta& e) { e.edtPlanoPagamento = 9; e.edtDataFab = u"05/03/2024"_s; }, nada,
         {u"T f2 1x1 at 1,60 : Fab:05/03/24"_s, u"T f2 1x1 at 1,80 : "_s, u"T f3 3x3 at 13,57 : R$"_s,
          u"T f3 3x3 at 13,67 : "_s}},
        {"a 14-digit code keeps its last 13 digits for the EAN-13 of the 3.2 x 2.5 labels",
         u"M13 - 3.2 X 2.5 - A/Z"_s, 3, nada, [](ItemEtiqueta& i) { i.codigo = u"17891234567892"_s; },
         {u"B \"E30\" 2/2 h4 at 6,5 yes : 7891234567892"_s}},
        {"while the 3.0 x 2.0 labels keep its first 13",
         u"M13 - 3.0 X 2.0 - A/Z"_s, 1, nada, [](ItemEtiqueta& i) { i.codigo = u"17891234567892"_s; },
         {u"B \"F\" 2/2 h5 at 1,3 yes : 1789123456789"_s}},
        {"barcodes off print the code as text",
         u"M14 - 3.0 X 2.0 - A"_s, 1, [](EscolhasEtiqueta& e) { e.edtBarras = u"NÃO"_s; }, nada,
         {u"T f2 1x1 at 1,5 : 7891234567895"_s}},
        {"a 14-character code sends the shelf barcode with an empty text",
         u"M14 - GONDULA - Z"_s, 3, nada, [](ItemEtiqueta& i) { i.codigo = u"17891234567892"_s; },
         {u"B \"E30\" 3/3 h6 at 10,56 yes : "_s}},
        {"the price in the plain number form whatever the plan",
         u"M07 - 3.4 X 7.0 - Z"_s, 4, [](EscolhasEtiqueta& e) { e.edtPlanoPagamento = 11; },
         [](ItemEtiqueta& i) { i.precos[0] = 1250; }, {u"T f2 1x2 at 54,1 : R$ 12,5"_s}},
        {"card price from price 2 over the second count, cash price from price 1",
         u"M08 - 3.4 X 7.0 - A"_s, 1, nada, nada,
         {u"T f2 1x2 at 17,3 : A VISTA: 120,00"_s, u"T f2 1x2 at 10,3 : CARTAO: 3 X 45,17"_s,
          u"T f2 1x2 at 3,3 : CARNE: 135,5"_s}},
        {"the square label leaves out the 55th character of the description",
         u"M13 - 4.0 X 4.0 - A/Z"_s, 2, nada,
         [](ItemEtiqueta& i) { i.descricao = QString(54, u'A') + u"X"_s + QString(27, u'B'); },
         {u"T f1 1x2 at 11,5 : "_s + QString(27, u'B')}},
        {"the code is cut by the length of the barcode field",
         u"M06 - 5.0 X 2.5 - A"_s, 1, nada, [](ItemEtiqueta& i) { i.codigo = u"ABC1234567890"_s; i.codigoBarras = u"12345670"_s; },
         {u"set temperature 30"_s, u"T f2 1x1 at 3,4 : COD.: ABC1234"_s}},
        {"a 7-character code is a barcode in column 1 and a text in columns 2 and 3",
         u"M08 - 3.2 X 2.5 - A/Z"_s, 2, nada, [](ItemEtiqueta& i) { i.codigo = u"1234567"_s; i.qtde = 3; },
         {u"B \"E30\" 2/2 h7 at 9,5 yes : 1234567"_s, u"T f2 1x1 at 9,37 : 1234567"_s, u"T f2 1x1 at 9,67 : 1234567"_s}},
        {"the volume line of a product without volumes reads 1/0",
         u"M10 - 4.8 X 2.5 - A/Z"_s, 3, nada, [](ItemEtiqueta& i) { i.etiq = 0; },
         {u"T f2 1x1 at 13,5 : Vol: 1/0"_s}},
        {"the conference label names the total first: 0/1 without volumes",
         u"M01 - 2.5 X 10.0 - A/Z"_s, 1, nada, [](ItemEtiqueta& i) { i.etiq = 0; },
         {u"T f2 2x2 at 11,5 rev : VOL: 0/1 ID: 7891234567895"_s, u"T f2 1x1 at 9,75 : DtImp:06/03/2024"_s}},
        {"the fabrication date as typed, blank included",
         u"M04 - 10.0 X 6.0 - A"_s, 4, nada, nada, {u"T f2 2x2 at 9,5 : Data Fab.:   /  /    "_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EscolhasEtiqueta e = escolhasPadrao(c.lang);
        c.choices(e);
        ItemEtiqueta i;
        c.item(i);
        auto itens = itensEtiqueta({i});
        const QStringList calls = rodaLayout(c.layout, e, *itens);
        EXPECT_TRUE(containsInOrder(calls, c.expected)) << calls.join(u'\n').toStdString();
    }
}

TEST(LayoutsEtiqueta, RowsOfThreeRunOnAcrossItemsAndThePartialRowEndsTheRun)
{
    ItemEtiqueta a;
    a.qtde = 2;
    a.descricao = u"ARROZ"_s;
    ItemEtiqueta b = a;
    b.descricao = u"FEIJÃO"_s;
    b.codigo = u"12345670"_s;
    auto itens = itensEtiqueta({a, b});
    const QStringList expected{
        u"setup"_s, u"start"_s,
        u"T f2 1x1 at 11,3 : ARROZ"_s, u"T f2 1x1 at 8,3 : COD.:7891234567895"_s, u"T f2 2x2 at 1,3 : 120,0010X12,00NOCARNE"_s,
        u"T f2 1x1 at 11,34 : ARROZ"_s, u"T f2 1x1 at 8,34 : COD.:7891234567895"_s, u"T f2 2x2 at 1,34 : 120,0010X12,00NOCARNE"_s,
        u"T f2 1x1 at 11,65 : FEIJÃO"_s, u"T f2 1x1 at 8,65 : COD.:12345670"_s, u"T f2 2x2 at 1,65 : 120,0010X12,00NOCARNE"_s,
        u"print 1 adv 600"_s,
        u"setup"_s, u"start"_s,
        u"T f2 1x1 at 11,3 : FEIJÃO"_s, u"T f2 1x1 at 8,3 : COD.:12345670"_s, u"T f2 2x2 at 1,3 : 120,0010X12,00NOCARNE"_s,
        u"print 1 adv 600"_s, u"off"_s};
    EXPECT_EQ(rodaLayout(u"M05 - 2.8 X 1.5 - A"_s, escolhasPadrao(1), *itens), expected);
    // In another language the PPLA-only rows still print, empty.
    EXPECT_EQ(rodaLayout(u"M05 - 2.8 X 1.5 - A"_s, escolhasPadrao(3), *itens),
              (QStringList{u"setup"_s, u"print 1 adv 600"_s, u"setup"_s, u"print 1 adv 600"_s, u"off"_s}));
}

TEST(LayoutsEtiqueta, CopiesPrintOnceForOneAcrossAndOncePerCopyForOneByOne)
{
    ItemEtiqueta i;
    i.qtde = 5;
    auto itens = itensEtiqueta({i});
    const QStringList v1 = rodaLayout(u"M16 - GONDULA - A/Z"_s, escolhasPadrao(3), *itens);
    EXPECT_EQ(v1.filter(u"print"_s), QStringList{u"print 5 adv 600"_s});
    EXPECT_EQ(v1.last(), u"off"_s);
    const QStringList v2 = rodaLayout(u"M13 - GONDULA - A/Z"_s, escolhasPadrao(3), *itens);
    EXPECT_EQ(v2.filter(u"print"_s), QStringList(5, u"print 1 adv 600"_s));
    EXPECT_EQ(v2.count(u"setup"_s), 5);
}

TEST(LayoutsEtiqueta, VolumeLabelsNumberEveryCopyAndSendNothingWithoutTheirLanguage)
{
    ItemEtiqueta i;
    i.qtde = 2;
    i.etiq = 3;
    auto itens = itensEtiqueta({i});
    const QStringList ppla = rodaLayout(u"M10 - 10.0 X 5.0 - A/Z"_s, escolhasPadrao(1), *itens);
    EXPECT_EQ(ppla.filter(u"VOL: "_s),
              (QStringList{u"T f2 2x2 at 20,5 : VOL: 1/3"_s, u"T f2 2x2 at 20,5 : VOL: 2/3"_s, u"T f2 2x2 at 20,5 : VOL: 3/3"_s,
                           u"T f2 2x2 at 20,5 : VOL: 1/3"_s, u"T f2 2x2 at 20,5 : VOL: 2/3"_s, u"T f2 2x2 at 20,5 : VOL: 3/3"_s}));
    EXPECT_EQ(ppla.count(u"print 1 adv 600"_s), 6);
    for (int lang : {3, 4}) {
        EXPECT_EQ(rodaLayout(u"M10 - 10.0 X 5.0 - A/Z"_s, escolhasPadrao(lang), *itens), QStringList(6, u"setup"_s));
        EXPECT_TRUE(rodaLayout(u"M01 - 2.5 X 10.0 - A/Z"_s, escolhasPadrao(lang), *itens).filter(u"print"_s).isEmpty());
    }
    // One volume per copy in a row of two: three volumes fill one row and start the next.
    ItemEtiqueta um;
    um.etiq = 3;
    auto umItem = itensEtiqueta({um});
    const QStringList rows = rodaLayout(u"M10 - 4.8 X 2.5 - A/Z"_s, escolhasPadrao(3), *umItem);
    EXPECT_EQ(rows.filter(u"Vol: "_s), (QStringList{u"T f2 1x1 at 13,5 : Vol: 1/3"_s, u"T f2 1x1 at 13,55 : Vol: 2/3"_s,
                                                     u"T f2 1x1 at 13,5 : Vol: 3/3"_s}));
    EXPECT_EQ(rows.filter(u"print"_s), (QStringList{u"print 1 adv 600"_s, u"print 1 adv 600"_s}));
    EXPECT_EQ(rows.last(), u"off"_s);
}

TEST(LayoutsEtiqueta, NoPlanChosenStopsBeforeAnythingIsSent)
{
    RecordingDialogs dialogs;
    dialogs.answer(MsgAnswer::Sim);
    EscolhasEtiqueta e = escolhasPadrao(2);
    e.edtPlanoPagamento = -1;
    e.ChbZebra = true;
    e.cbZebra = u"M07 - 4.0 X 2.0 - Z"_s;
    auto itens = itensEtiqueta({ItemEtiqueta{}});
    RecordingLabelPrinter p;
    EXPECT_NE(ImprimeEtiquetasModelo(e, *itens, p), nullptr);
    EXPECT_TRUE(p.calls().isEmpty());
    EXPECT_EQ(dialogs.messageTexts(), QStringList{u"Selecione um Plano de Pagamento"_s});
}

TEST(LayoutsEtiqueta, AnImpossibleDateEndsTheRunWithItsMessageBeforeTheItemIsDrawn)
{
    EscolhasEtiqueta e = escolhasPadrao(2);
    e.edtDataVal = u"31/02/2024"_s;
    auto itens = itensEtiqueta({ItemEtiqueta{}});
    RecordingLabelPrinter p;
    try {
        etq::executa(*layoutEtiqueta(u"M01 - GONDULA - Z"_s), e, *itens, p);
        FAIL() << "no error";
    } catch (const UserError& err) {
        EXPECT_EQ(err.message(), u"'31/02/2024' não é uma data válida"_s);
    }
    EXPECT_TRUE(p.calls().isEmpty());
}

TEST(LayoutsEtiqueta, TheDispatcherRunsTheLayoutOfEveryListItem)
{
    RecordingDialogs dialogs;
    auto itens = itensEtiqueta({ItemEtiqueta{}});
    struct Lista { QStringList itens; bool argox; };
    for (const Lista& lista : {Lista{itensArgox(), true}, Lista{itensZebra(), false}}) {
        for (const QString& item : lista.itens) {
            SCOPED_TRACE(item.toStdString());
            EscolhasEtiqueta e = escolhasPadrao(2);
            e.ChbArgox = lista.argox;
            e.cbArgox = item;
            e.ChbZebra = !lista.argox;
            e.cbZebra = item;
            RecordingLabelPrinter p;
            const etq::Layout* l = ImprimeEtiquetasModelo(e, *itens, p);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l, layoutEtiqueta(item));
            EXPECT_TRUE(p.calls().contains(u"setup"_s));
        }
    }
    EXPECT_TRUE(itensArgox().contains(u"M11 - 4.0 X 3.0 - A/Z "_s));
    EXPECT_TRUE(itensZebra().contains(u"M11 - 4.0 X 3.0 - A/Z"_s));
    EXPECT_EQ(layoutEtiqueta(u"M11 - 4.0 X 3.0 - A/Z "_s)->rotina, u"EtiquetaM11_40x30"_s);
    // Items whose text differs from their layout's name, and the text no list offers.
    struct Diferente { QString texto; bool argox, zebra; const char* rotina; };
    const Diferente diferentes[] = {
        {u"M08- 2.8 X 1.5 - A/Z"_s, true, false, "EtiquetaM08_28x15"},
        {u"M04 - 9.5 X 1.5 - A/Z"_s, true, true, "EtiquetaM04_95x15"},
        {u"M04 - 9.5 X 1.5 - A"_s, false, false, "EtiquetaM04_95x15"},
        {u"M23 - GONDULA - Z"_s, false, true, "EtiquetaM23_Gondula"},
        {u"M35 - GONDULA - A/Z"_s, false, false, "EtiquetaM35_Gondula"},
    };
    for (const Diferente& d : diferentes) {
        SCOPED_TRACE(d.texto.toStdString());
        EXPECT_EQ(itensArgox().contains(d.texto), d.argox);
        EXPECT_EQ(itensZebra().contains(d.texto), d.zebra);
        ASSERT_NE(layoutEtiqueta(d.texto), nullptr);
        EXPECT_EQ(layoutEtiqueta(d.texto)->rotina, QLatin1String(d.rotina));
    }
    EXPECT_EQ(itensArgox().size(), 75);
    EXPECT_EQ(itensZebra().size(), 76);
}

TEST(LayoutsEtiqueta, TheDispatcherSendsNothingWhenToldNoOrGivenNoLayout)
{
    RecordingDialogs dialogs;
    auto itens = itensEtiqueta({ItemEtiqueta{}});
    struct Case { const char* behaviour; int answer; QString text; };
    const Case cases[] = {
        {"answered Não", MsgAnswer::Nao, u"M13 - GONDULA - A/Z"_s},
        {"a text that names no layout", MsgAnswer::Sim, u"M99 - NENHUMA"_s},
        {"the name differs in case", MsgAnswer::Sim, u"m13 - gondula - a/z"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        dialogs.clear();
        dialogs.answer(c.answer);
        EscolhasEtiqueta e = escolhasPadrao(1);
        e.ChbArgox = true;
        e.cbArgox = c.text;
        RecordingLabelPrinter p;
        EXPECT_EQ(ImprimeEtiquetasModelo(e, *itens, p), nullptr);
        EXPECT_TRUE(p.calls().isEmpty());
        ASSERT_EQ(dialogs.m_questions.size(), 1);
        EXPECT_EQ(dialogs.m_questions[0].text, u"Imprime?"_s);
        EXPECT_EQ(dialogs.m_questions[0].defaultButton, 1);
    }
}

TEST(LayoutsEtiqueta, AnEmptyListSendsOnlyTheClosingOfOneAcrossLayouts)
{
    auto vazio = itensEtiqueta({});
    EXPECT_EQ(rodaLayout(u"M16 - GONDULA - A/Z"_s, escolhasPadrao(1), *vazio), QStringList{u"off"_s});
    for (const char* nome : {"M13 - GONDULA - A/Z", "M05 - 2.8 X 1.5 - A", "M10 - 10.0 X 5.0 - A/Z", "M06 - 6.8 X 5.0 - A/Z"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(rodaLayout(QString::fromUtf8(nome), escolhasPadrao(1), *vazio), QStringList{});
    }
}

// Volume labels by PRO_VOLUMES: each copy reads 1/V .. V/V, and an item of one volume 0/1.
TEST(LayoutsEtiqueta, VolumeCountersOfTheFifthFrameRestartPerCopyAndShowZeroForOneVolume)
{
    etq::Layout l{.nome = u"VOLUMES"_s, .rotina = u"Teste"_s, .variante = etq::Variante::V5};
    l.ramos = {{etq::ling::todas, {etq::T(2, 1, 1, 1, 1, etq::volume() + "/" + etq::volumes())}}};
    struct Case { const char* behaviour; int qtde; int volumes; bool nulo; QStringList expected; };
    const Case cases[] = {
        {"three volumes, two copies", 2, 3, false, {u"1/3"_s, u"2/3"_s, u"3/3"_s, u"1/3"_s, u"2/3"_s, u"3/3"_s}},
        {"one volume", 2, 1, false, {u"0/1"_s, u"0/1"_s}},
        {"no volumes given is one", 1, 0, true, {u"0/1"_s}},
        {"no copies", 0, 3, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ItemEtiqueta i;
        i.qtde = c.qtde;
        i.volumes = c.volumes;
        i.volumesNulo = c.nulo;
        auto itens = itensEtiqueta({i});
        RecordingLabelPrinter p;
        etq::executa(l, escolhasPadrao(3), *itens, p);
        QStringList textos;
        for (const QString& call : p.calls().filter(u"T f2"_s))
            textos << call.section(u" : "_s, 1);
        EXPECT_EQ(textos, c.expected);
        EXPECT_EQ(p.calls().count(u"print 1 adv 600"_s), c.expected.size());
        EXPECT_EQ(p.calls().count(u"off"_s), c.expected.size());
    }
}

TEST(LayoutsEtiqueta, TheStoreTextsComeFromTheLoginStoreAndTheListsCurrentRow)
{
    Tdma dma;
    Dataset& lojas = dma.cache(u"cdsLoja"_s);
    lojas.close();
    lojas.clearFields();
    lojas.addField(u"LOJ_CODIGO"_s, FieldType::Integer);
    for (const char* f : {"LOJ_FANTASIA", "LOJ_FONE", "LOJ_NOMEABR"})
        lojas.addField(QString::fromLatin1(f), FieldType::String, 60);
    lojas.createDataSet();
    const QStringList linhas[] = {{u"1"_s, u"LOJA CENTRO"_s, u"8533334444"_s, u"CENTRO"_s},
                                  {u"2"_s, u"LOJA ALDEOTA"_s, u"8533335555"_s, u"ALDEOT"_s}};
    for (const QStringList& l : linhas) {
        lojas.append();
        for (int i = 0; i < l.size(); ++i)
            lojas.field(i).setValue(l[i]);
        lojas.post();
    }
    lojas.locate(u"LOJ_CODIGO"_s, {2});
    dma.sessao().loja = 1;
    EscolhasEtiqueta e;
    preencheLojas(e, dma);
    EXPECT_EQ(e.lojaCorrente.fantasia, u"LOJA ALDEOTA"_s);
    EXPECT_EQ(e.lojaLogin.fantasia, u"LOJA CENTRO"_s);
    EXPECT_EQ(e.lojaLogin.fone, u"8533334444"_s);
    EXPECT_EQ(e.lojaLogin.nomeAbr, u"CENTRO"_s);
    EXPECT_EQ(lojas.fieldByName(u"LOJ_CODIGO"_s).asInteger(), 1);  // the locate moves the shared list
}
