// 1,000 DAVs of 30 items through text layout 41 to files: rendering, encoding and writing.
#include "platform/textprinttarget.h"
#include "sales/printing/davtextlayouts.h"
#include "sales/printing/textjob.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTime>

#include <benchmark/benchmark.h>

namespace {

TextLayout::Document davTextBenchDocument(int number)
{
    TextLayout::Document d;
    const auto money = [](qint64 cents) { return QVariant::fromValue(Currency::fromScaled(cents, 2)); };
    d.header.values = {{QStringLiteral("VEN_NUMERO"), number}, {QStringLiteral("VEN_DATA"), QDate(2026, 3, 5)},
                       {QStringLiteral("VEN_HORA"), QTime(14, 30, 15)}, {QStringLiteral("VEN_TOTALBRUTO"), money(300000)},
                       {QStringLiteral("VEN_TOTALDESC"), money(1000)}, {QStringLiteral("VEN_TOTALLIQUIDO"), money(299000)},
                       {QStringLiteral("VEN_PORCONTA"), money(5000)}, {QStringLiteral("VEN_TOTALPAGAR"), money(294000)},
                       {QStringLiteral("VEN_IMP_COMPVENDA"), QStringLiteral("N")}};
    d.lookups.values = {{QStringLiteral("FUN_APELIDO"), QStringLiteral("JOAO")}};
    for (int i = 0; i < 30; ++i) {
        TextLayout::Record r;
        r.values = {{QStringLiteral("PRO_CODIGO"), QString::number(1000 + i)},
                    {QStringLiteral("PRO_DESCRICAO"), QStringLiteral("PRODUTO DE TESTE COM DESCRICAO LONGA NUMERO %1").arg(i)},
                    {QStringLiteral("PRO_COR"), QStringLiteral("AZUL")}, {QStringLiteral("IVD_OPERACAO"), QStringLiteral("V")},
                    {QStringLiteral("LOJ_CODIGO"), 1}, {QStringLiteral("PRO_UNIDADE"), QStringLiteral("UN")},
                    {QStringLiteral("IVD_QTDE"), money(200)}, {QStringLiteral("IVD_PRECO"), money(5000)},
                    {QStringLiteral("IVD_TOTAL"), money(10000)}};
        d.items.push_back(r);
    }
    return d;
}

void BM_DavTextLayout41ThousandDavs(benchmark::State& state)
{
    QTemporaryDir dir;
    TextPrintSettings settings;
    settings.outputFolder = dir.path();
    std::vector<TextLayout::Document> davs;
    for (int i = 1; i <= 1000; ++i)
        davs.push_back(davTextBenchDocument(i));
    for (auto _ : state) {
        for (size_t i = 0; i < davs.size(); ++i) {
            printTextJob({5, dir.filePath(QStringLiteral("dav%1.txt").arg(i))}, settings, [&] {
                return TextJob::encode(TextLayout::render(DavTextLayouts::layout41(), davs[i]));
            });
        }
    }
}
BENCHMARK(BM_DavTextLayout41ThousandDavs)->Unit(benchmark::kMillisecond);

}  // namespace
