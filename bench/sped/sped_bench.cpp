// Writing 100,000 C170 items of one document through block C, and a whole file of 100,000
// records spread over blocks C, D, E, K and 1, to a real file.
#include "fiscal/sped/viruspedfiscal.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

void fillItems(TVIRuSPEDFiscal& sped, int count)
{
    sped.Bloco_0().Registro0000().set(u"COD_VER", vlVersao117);
    sped.Bloco_C().RegistroC001().set(u"IND_MOV", imComDados);
    Record& doc = sped.Bloco_C().RegistroNew(u"C100");
    doc.set(u"COD_MOD", "55");
    doc.set(u"CHV_NFE", "35240112345678000195550010000000011000000010");
    RecordList& items = doc.children(u"C170");
    for (int i = 0; i < count; ++i) {
        Record& item = items.New();
        item.set(u"NUM_ITEM", QString::number(i + 1));
        item.set(u"COD_ITEM", QStringLiteral("PROD%1").arg(i % 5000));
        item.set(u"DESCR_COMPL", "Caixa de papelão reforçada");
        item.set(u"QTD", ScaledNumber(25000 + i % 1000, 4));
        item.set(u"UNID", "UN");
        item.set(u"VL_ITEM", Currency::fromRaw(1234500 + i));
        item.set(u"CST_ICMS", "00");
        item.set(u"CFOP", "5102");
        item.set(u"VL_BC_ICMS", Currency::fromRaw(1234500 + i));
        item.set(u"ALIQ_ICMS", Currency(18));
        item.set(u"VL_ICMS", Currency::fromRaw(222210));
        item.set(u"CST_PIS", "01");
        item.set(u"VL_BC_PIS", Currency::fromRaw(1234500));
        item.set(u"ALIQ_PIS_PERC", Currency::fromRaw(16500));
        item.set(u"VL_PIS", Currency::fromRaw(2036));
        item.set(u"CST_COFINS", "01");
        item.set(u"VL_BC_COFINS", Currency::fromRaw(1234500));
        item.set(u"ALIQ_COFINS_PERC", Currency::fromRaw(76000));
        item.set(u"VL_COFINS", Currency::fromRaw(9382));
    }
}

void BM_C170(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        // Built and torn down untimed: only the writing of block C is measured.
        auto sped = std::make_unique<TVIRuSPEDFiscal>();
        sped->setPath(dir.path());
        sped->setArquivo(QStringLiteral("bench.txt"));
        sped->setDT_INI(QDate(2024, 1, 1));
        sped->setDT_FIN(QDate(2024, 1, 31));
        fillItems(*sped, 100000);
        sped->IniciaGeracao();
        sped->WriteBloco_0();
        state.ResumeTiming();
        sped->WriteBloco_C(true);
        state.PauseTiming();
        sped->CancelaGeracao();
        sped.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_C170)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same 100,000 C170 lines written by plain stdio, as the yardstick for BM_C170: the
// machine's load moves both alike, so their ratio is what to compare across machines.
void BM_C170_PlainStdio(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray path = QDir(dir.path()).filePath(QStringLiteral("plain.txt")).toLocal8Bit();
    for (auto _ : state) {
        FILE* f = std::fopen(path.constData(), "wb");
        for (int i = 0; i < 100000; ++i) {
            std::fprintf(f,
                         "|C170|%d|PROD%d|Caixa de papel\xe3o refor\xe7" "ada|%.5f|UN|%.2f|0,00|0|000|5102||%.2f|%.2f|"
                         "%.2f|0,00|0,00|0,00|0||||0,00|0,00|0,00|01|%.2f|%.4f|||%.2f|01|%.2f|%.4f|||%.2f||0,00|\r\n",
                         i + 1, i % 5000, (25000 + i % 1000) / 10000.0, (1234500 + i) / 10000.0,
                         (1234500 + i) / 10000.0, 18.0, 22.221, 123.45, 1.65, 0.2036, 123.45, 7.6, 0.9382);
        }
        std::fclose(f);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_C170_PlainStdio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 20,000 records in each of five blocks: analytical lines, transport documents with their
// lines, assessment adjustments, stock positions and card totals.
void fillMixed(TVIRuSPEDFiscal& sped)
{
    const int each = 20000;
    sped.Bloco_0().Registro0000().set(u"COD_VER", vlVersao117);
    TBloco_C& c = sped.Bloco_C();
    c.RegistroC001().set(u"IND_MOV", imComDados);
    Record& doc = c.RegistroNew(u"C100");
    doc.set(u"COD_MOD", "55");
    doc.set(u"CHV_NFE", "35240112345678000195550010000000011000000010");
    RecordList& lines = doc.children(u"C190");
    for (int i = 1; i < each; ++i) {
        Record& r = lines.New();
        r.set(u"CST_ICMS", "000");
        r.set(u"CFOP", QString::number(5100 + i % 50));
        r.set(u"ALIQ_ICMS", Currency(18));
        r.set(u"VL_OPR", Currency::fromRaw(1234500 + i));
        r.set(u"VL_BC_ICMS", Currency::fromRaw(1234500 + i));
        r.set(u"VL_ICMS", Currency::fromRaw(222210));
    }
    TBloco_D& d = sped.Bloco_D();
    d.RegistroD001().set(u"IND_MOV", imComDados);
    for (int i = 0; i < each / 2; ++i) {
        Record& r = d.RegistroNew(u"D100");
        r.set(u"COD_MOD", "57");
        r.set(u"NUM_DOC", QString::number(i + 1));
        r.set(u"DT_DOC", QDate(2024, 1, 1 + i % 31));
        r.set(u"VL_DOC", Currency::fromRaw(500000 + i));
        Record& a = d.RegistroNew(u"D190");
        a.set(u"CST_ICMS", "000");
        a.set(u"CFOP", "5353");
        a.set(u"VL_OPR", Currency::fromRaw(500000 + i));
    }
    TBloco_E& e = sped.Bloco_E();
    e.RegistroE001().set(u"IND_MOV", imComDados);
    e.RegistroNew(u"E100").set(u"DT_INI", QDate(2024, 1, 1));
    for (int i = 0; i < each - 2; ++i) {
        Record& r = e.RegistroNew(u"E111");
        r.set(u"COD_AJ_APUR", "SP020001");
        r.set(u"DESCR_COMPL_AJ", "Estorno de crédito");
        r.set(u"VL_AJ_APUR", Currency::fromRaw(10000 + i));
    }
    TBloco_K& k = sped.Bloco_K();
    k.RegistroK001().set(u"IND_MOV", imComDados);
    k.RegistroNew(u"K100").set(u"DT_INI", QDate(2024, 1, 1));
    k.RegistroK001().children(u"K100")[0].set(u"DT_FIN", QDate(2024, 1, 31));
    for (int i = 0; i < each - 2; ++i) {
        Record& r = k.RegistroNew(u"K200");
        r.set(u"DT_EST", QDate(2024, 1, 31));
        r.set(u"COD_ITEM", QStringLiteral("PROD%1").arg(i));
        r.set(u"QTD", ScaledNumber(125000 + i, 4));
    }
    TBloco_1& b1 = sped.Bloco_1();
    b1.Registro1001().set(u"IND_MOV", imComDados);
    for (int i = 0; i < each; ++i) {
        Record& r = b1.RegistroNew(u"1600");
        r.set(u"COD_PART", QStringLiteral("ADQ%1").arg(i));
        r.set(u"TOT_CREDITO", Currency::fromRaw(990000 + i));
        r.set(u"TOT_DEBITO", Currency::fromRaw(10000 + i));
    }
}

void BM_MixedFile(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        TVIRuSPEDFiscal sped;
        sped.setPath(dir.path());
        sped.setArquivo(QStringLiteral("mixed.txt"));
        sped.setDT_INI(QDate(2024, 1, 1));
        sped.setDT_FIN(QDate(2024, 1, 31));
        fillMixed(sped);
        state.ResumeTiming();
        sped.SaveFileTXT();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_MixedFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
