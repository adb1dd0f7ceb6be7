#include "sales/fdmcomum.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using DavPrint::Caller;

TEST(ImpressaoDav, EachCodeReachesItsRoutineForBothCallers)
{
    struct Case { QString code; QString sales; QString cash; bool salesPassesNumber; };
    const Case cases[] = {
        {u"1"_s, u"ImpVenda1"_s, u"ImpVenda1"_s, false},    {u"2"_s, u"ImpVenda2"_s, u"ImpVenda2"_s, false},
        {u"6"_s, u"ImpVenda6"_s, u"ImpVenda6"_s, false},    {u"13"_s, u"ImpVenda13"_s, u"ImpVenda13"_s, true},
        {u"16"_s, u"ImpVenda16"_s, u"ImpVenda76"_s, false}, {u"23"_s, u"ImpVenda23"_s, u"ImpVenda23"_s, false},
        {u"25"_s, u"ImpVenda25"_s, u"ImpVenda25"_s, true},  {u"32"_s, u"ImpVenda32"_s, u"ImpVenda32"_s, false},
        {u"33"_s, u"ImpVenda33"_s, u"ImpVenda33"_s, false}, {u"38"_s, u"ImpVenda38"_s, u"ImpVenda38"_s, false},
        {u"41"_s, u"ImpVenda41"_s, u"ImpVenda41"_s, false}, {u"42"_s, u"ImpVenda42"_s, u"ImpVenda42"_s, false},
        {u"43"_s, u"ImpVenda43_1"_s, u"ImpVenda43_1"_s, false},
        {u"46"_s, u"ImpVenda46"_s, u"ImpVenda76"_s, true},  {u"47"_s, u"ImpVenda47"_s, u"ImpVenda76"_s, true},
        {u"49"_s, u"ImpVenda49"_s, u"ImpVenda49"_s, false}, {u"50"_s, u"ImpVenda50"_s, u"ImpVenda50"_s, true},
        {u"74"_s, u"ImpVenda74"_s, u"ImpVenda74"_s, false}, {u"52"_s, u"ImpVenda52"_s, u"ImpVenda52"_s, false},
        {u"53"_s, u"ImpVenda53"_s, u"ImpVenda76"_s, false}, {u"55"_s, u"ImpVenda55"_s, u"ImpVenda76"_s, false},
        {u"56"_s, {}, u"ImpVenda56"_s, false},              {u"57"_s, {}, u"ImpVenda57"_s, false},
        {u"58"_s, u"ImpVenda58"_s, u"ImpVenda58"_s, false}, {u"69"_s, u"ImpVenda69"_s, u"ImpVenda69"_s, false},
        {u"72"_s, u"ImpVenda72"_s, u"ImpVenda72"_s, false}, {u"75"_s, u"ImpVenda75_1"_s, u"ImpVenda75_1"_s, false},
        {u"76"_s, u"ImpVenda76"_s, u"ImpVenda76"_s, false}, {u"A"_s, u"ImpVendaA"_s, u"ImpVendaA"_s, false},
        {u"D"_s, u"ImpVendaD"_s, u"ImpVendaD"_s, false},    {u"S"_s, u"ImpVendaS"_s, u"ImpVendaS"_s, true},
        {u"T"_s, u"ImpVendaT"_s, u"ImpVendaT"_s, false},
        // A code of no routine: nothing in the sales form, 76 in the cash form.
        {u"99"_s, {}, u"ImpVenda76"_s, false},              {u"29"_s, u"ImpVenda29"_s, {}, false},
    };
    TfDmComum m;
    m.pergunta = [](const QString&, const QString&, const QString& sugestao) { return sugestao; };
    QStringList chamadas;
    for (const QString& built : {u"ImpVenda41"_s, u"ImpVenda43_1"_s, u"ImpVenda49"_s, u"ImpVenda42"_s, u"ImpVenda52"_s,
                                 u"ImpVenda56"_s, u"ImpVenda57"_s})
        m.defineRotina(built, [&chamadas, built](const QString&, int n) { chamadas << u"%1(%2)"_s.arg(built).arg(n); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        for (Caller caller : {Caller::Sales, Caller::Cash}) {
            const QString expected = caller == Caller::Sales ? c.sales : c.cash;
            const bool passes = caller == Caller::Cash || c.salesPassesNumber;
            EXPECT_EQ(DavPrint::routine(caller, c.code).section(u'_', 0, 0), expected.section(u'_', 0, 0));
            chamadas.clear();
            const QStringList antes = m.chamadas();
            m.imprimeDav(caller, c.code, 321);
            QStringList feitas = chamadas;
            for (qsizetype i = antes.size(); i < m.chamadas().size(); ++i)
                feitas << QString(m.chamadas().at(i)).replace(u"(0,"_s, u"("_s);
            if (expected.isEmpty()) {
                EXPECT_TRUE(feitas.isEmpty()) << feitas.join(u' ').toStdString();
                continue;
            }
            ASSERT_EQ(feitas.size(), 1);
            EXPECT_EQ(feitas.first(), u"%1(%2)"_s.arg(expected).arg(passes ? 321 : 0));
        }
    }
}

TEST(ImpressaoDav, TheModelChoiceOfReportOrTextDecidesTheRoutine)
{
    TfDmComum m;
    for (const auto& [resposta, rotina] : {std::pair{u"2"_s, u"ImpVenda43_2(0,321)"_s}, std::pair{u"x"_s, QString()}}) {
        m.pergunta = [r = resposta](const QString& titulo, const QString&, const QString&) {
            EXPECT_EQ(titulo, u"Imprimir"_s);
            return r;
        };
        const qsizetype antes = m.chamadas().size();
        m.imprimeDav(Caller::Cash, u"43"_s, 321);
        EXPECT_EQ(m.chamadas().size() - antes, rotina.isEmpty() ? 0 : 1);
        if (!rotina.isEmpty())
            EXPECT_EQ(m.chamadas().last(), rotina);
    }
}

TEST(ImpressaoDav, CuttingThePaperSendsFiveBlankLinesAPartialCutAndTheFullCutTag)
{
    QTemporaryDir dir;
    QFile ini(dir.filePath(u"Ravo.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[PosPrinter]\r\nModelo=1\r\nPaginaDeCodigo=6\r\n");
    ini.close();
    TfDmComum m;
    m.arquivoIni = ini.fileName();
    QByteArray enviados;
    struct Sink : PosPrinterSink {
        QByteArray* out;
        void send(const QByteArray& b) override { *out += b; }
    };
    m.VIRuPosPrinter1.abreSink = [&](const PosPrinterConfig&) {
        auto s = std::make_unique<Sink>();
        s->out = &enviados;
        return s;
    };
    m.CortarPapel();
    EXPECT_EQ(enviados, QByteArray("\x1bt\x10 \n \n \n \n \n\x1dV\x01\x1bt\x10\x1dV\x00", 22));
    EXPECT_TRUE(m.VIRuPosPrinter1.ativo());
}
