// Writing 100,000 C170 items of one document through block C, to a real file.
#include "fiscal/sped/viruspedfiscal.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
        TVIRuSPEDFiscal sped;
        sped.setPath(dir.path());
        sped.setArquivo(QStringLiteral("bench.txt"));
        sped.setDT_INI(QDate(2024, 1, 1));
        sped.setDT_FIN(QDate(2024, 1, 31));
        fillItems(sped, 100000);
        sped.IniciaGeracao();
        sped.WriteBloco_0();
        state.ResumeTiming();
        sped.WriteBloco_C(true);
        state.PauseTiming();
        sped.CancelaGeracao();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_C170)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
