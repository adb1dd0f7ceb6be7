#include "labels/printer/labelprinter.h"
#include "labels/printer/viruetq.h"
#include "tests/labels/labelfixture.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString dataDir()
{
    return qEnvironmentVariable("DZ_SOURCE_DIR", QStringLiteral(DZ_SOURCE_DIR_FALLBACK)) + u"/tests/labels/data/printer/"_s;
}

LabelSetup setupDe(EtqModelo m)
{
    LabelSetup s;
    s.modelo = m;
    s.porta = u"LPT1"_s;
    return s;
}

// The element calls every language's reference file holds: texts in each font and rotation,
// reverse print, accents, a line break, the characters a language reserves, every barcode type
// as enumeration and the text codes the layouts use, a QR code, a bar, copies, a temperature
// set by the layout, and a print of no copies.
void desenhaConjunto(LabelPrinter& p, EtqModelo m)
{
    p.configura(setupDe(m));
    p.IniciarEtiqueta();
    const TVIRuETQOrientacao rot[] = {orNormal, or90, or180, or270};
    for (int font = 1; font <= 4; ++font)
        p.ImprimirTexto(rot[font - 1], font, font, font + 1, 2 * font, 5, u"FONTE %1"_s.arg(font));
    p.ImprimirTexto(orNormal, 3, 1, 1, 12, 5, u"LOJA CENTRO"_s, 0, true);
    p.ImprimirTexto(orNormal, 2, 1, 1, 15, 5, u"AÇÚCAR É ÚTIL – 1€"_s);
    p.ImprimirTexto(orNormal, 2, 1, 1, 18, 5, u"LINHA\r\nQUEBRADA \"ASPAS\" \\ ^~_"_s);
    p.ImprimirBarras(orNormal, u"E30"_s, u"2"_s, u"2"_s, 20, 5, u"789123456789"_s, 8, becSIM);
    p.ImprimirBarras(orNormal, u"E80"_s, u"2"_s, u"2"_s, 30, 5, u"1234567"_s, 8, becNAO);
    p.ImprimirBarras(orNormal, u"F"_s, u"2"_s, u"3"_s, 40, 5, u"789123456789"_s, 7, becPadrao);
    p.ImprimirBarras(orNormal, u"G"_s, u"2"_s, u"3"_s, 50, 5, u"1234567"_s, 7, becSIM);
    for (int t = barEAN13; t <= barCODE11; ++t)
        p.ImprimirBarras(t % 2 ? or90 : orNormal, TVIRuTipoCodBarra(t), 3, 2, 60 + 10 * t, 5, u"12345670"_s, 10,
                         t % 3 == 2 ? becNAO : becPadrao);
    p.ImprimirQRCode(5, 60, u"https://exemplo.com.br/p?c=7891234567895"_s, 4, 2, 2);
    p.ImprimirLinha(3, 4, 36, 1);
    p.Imprimir(3, 600);
    p.setTemperatura(30);
    p.ImprimirTexto(orNormal, 2, 1, 1, 1, 1, u"SEGUNDA"_s);
    p.Imprimir(1, 0);
    p.ImprimirTexto(orNormal, 2, 1, 1, 1, 1, u"NENHUMA CÓPIA"_s);
    p.Imprimir(0, 600);
    p.Desativar();
}

}  // namespace

// The bytes of each language for the same calls, against the reference files kept in
// tests/labels/data/printer (DZ_UPDATE_GOLDEN=1 writes them anew for review).
TEST(ImpressoraEtiquetas, EachLanguageWritesTheElementsAsItsReferenceFile)
{
    const bool update = qEnvironmentVariableIsSet("DZ_UPDATE_GOLDEN");
    struct Case { EtqModelo modelo; const char* file; };
    for (const Case& c : {Case{etqPpla, "ppla.prn"}, Case{etqPplb, "pplb.prn"}, Case{etqZPLII, "zpl.prn"},
                          Case{etqEpl2, "epl2.prn"}}) {
        SCOPED_TRACE(c.file);
        Componente comp;
        desenhaConjunto(comp.etq, c.modelo);
        QFile f(dataDir() + QLatin1String(c.file));
        if (update) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(comp.bytes());
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        EXPECT_EQ(comp.bytes(), f.readAll());
        EXPECT_FALSE(comp.bytes().contains("NENHUMA"));  // a print of no copies sends nothing
    }
}

TEST(ImpressoraEtiquetas, AccentsGoInTheLanguagesCodePage)
{
    struct Case { EtqModelo modelo; QByteArray expected; };
    const Case cases[] = {
        {etqPpla, "A\xc7\xc3O"},   // Windows-1252 under ySW1
        {etqPplb, "\"A\xc7\xc3O\""},
        {etqEpl2, "\"A\xc7\xc3O\""},
        {etqZPLII, "^FDA\xc3\x87\xc3\x83O^FS"},  // UTF-8 under ^CI28
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.modelo));
        Componente comp;
        comp.etq.configura(setupDe(c.modelo));
        comp.etq.ImprimirTexto(orNormal, 2, 1, 1, 1, 1, u"AÇÃO"_s);
        comp.etq.Imprimir(1, 600);
        EXPECT_TRUE(comp.bytes().contains(c.expected)) << comp.bytes().toStdString();
    }
}

TEST(ImpressoraEtiquetas, TheLabelInProgressSurvivesTheSetupOfTheNextColumn)
{
    Componente comp;
    comp.etq.configura(setupDe(etqEpl2));
    comp.etq.ImprimirTexto(orNormal, 2, 1, 1, 0, 5, u"COLUNA 1"_s);
    comp.etq.configura(setupDe(etqEpl2));
    comp.etq.ImprimirTexto(orNormal, 2, 1, 1, 0, 40, u"COLUNA 2"_s);
    comp.etq.Imprimir(1, 600);
    const QByteArray b = comp.bytes();
    const qsizetype label = b.lastIndexOf("\nN\n");
    ASSERT_GE(label, 0);
    EXPECT_TRUE(b.mid(label).contains("COLUNA 1"));
    EXPECT_TRUE(b.mid(label).contains("COLUNA 2"));
    EXPECT_EQ(b.count("\nP1\n"), 1);
    EXPECT_EQ(b.count("FK\"*\""), 1);  // one clearing of the memory for the row
    EXPECT_EQ(comp.portas, (QStringList{u"LPT1"_s, u"LPT1"_s}));
}

TEST(ImpressoraEtiquetas, ASetupWithoutAPrintSendsNothing)
{
    Componente comp;
    comp.etq.configura(setupDe(etqZPLII));
    comp.etq.Desativar();
    comp.etq.configura(setupDe(etqZPLII));
    comp.etq.ImprimirTexto(orNormal, 2, 1, 1, 0, 5, u"X"_s);
    comp.etq.Imprimir(0, 600);
    EXPECT_EQ(comp.bytes(), QByteArray());
}

TEST(ImpressoraEtiquetas, APrintWithoutSetupIsRefusedAloud)
{
    TVIRuETQ etq([](const QString&) { return std::make_unique<RecordingPrinterPort>(); });
    etq.ImprimirTexto(orNormal, 2, 1, 1, 0, 5, u"X"_s);
    etq.setModelo(etqZPLII);
    EXPECT_THROW(etq.Imprimir(1, 600), UserError);
}

// ZPL II read back by an outside renderer: each barcode type the layouts send is drawn to an
// image and decoded to the label's code.
TEST(ImpressoraEtiquetas, ZplBarcodesDecodeBackToTheirCodes)
{
    // The renderer draws no EAN-8 and no Code 93; those go by the reference file only.
    struct Case { const char* behaviour; std::function<void(LabelPrinter&)> draw; QString decoded; };
    const Case cases[] = {
        {"EAN-13 from the check-digit-less code",
         [](LabelPrinter& p) { p.ImprimirBarras(orNormal, u"E30"_s, u"3"_s, u"2"_s, 5, 5, u"789123456789"_s, 15, becSIM); },
         u"EAN-13:7891234567895"_s},
        {"EAN-13 given whole, through PPLA's code",
         [](LabelPrinter& p) { p.ImprimirBarras(orNormal, u"F"_s, u"3"_s, u"2"_s, 5, 5, u"7891234567895"_s, 15, becPadrao); },
         u"EAN-13:7891234567895"_s},
        {"Code 128",
         [](LabelPrinter& p) { p.ImprimirBarras(orNormal, barCODE128, 3, 2, 5, 5, u"ABC-123/x"_s, 15, becNAO); },
         u"CODE-128:ABC-123/x"_s},
        {"Code 39", [](LabelPrinter& p) { p.ImprimirBarras(orNormal, barCODE39, 3, 2, 5, 5, u"AB12"_s, 15, becSIM); },
         u"CODE-39:AB12"_s},
        {"Interleaved 2 of 5",
         [](LabelPrinter& p) { p.ImprimirBarras(orNormal, barINTERLEAVED, 3, 2, 5, 5, u"12345670"_s, 15, becSIM); },
         u"I2/5:12345670"_s},
        {"QR code", [](LabelPrinter& p) { p.ImprimirQRCode(5, 5, u"https://exemplo.com.br/p?c=789"_s, 4, 1, 2); },
         u"QR-Code:https://exemplo.com.br/p?c=789"_s},
    };
    QList<QByteArray> etiquetas;
    for (const Case& c : cases) {
        Componente comp;
        LabelSetup s = setupDe(etqZPLII);
        s.limparMemoria = false;
        comp.etq.configura(s);
        c.draw(comp.etq);
        comp.etq.Imprimir(1, 600);
        etiquetas << comp.bytes();
    }
    QString motivo;
    const std::optional<QStringList> lidos = decodificaZpl(etiquetas, &motivo);
    if (!lidos)
        TOOL_ABSENT() << motivo.toStdString();
    ASSERT_EQ(lidos->size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].behaviour);
        EXPECT_EQ((*lidos)[qsizetype(i)], cases[i].decoded);
    }
}
