// 200 NF-e status queries against the local stand-in of the tax authorities, over one reused
// mutual-TLS connection: the goal is under 1 s in all, so that the frame adds little to the
// network.
#include "fiscal/nfe/nfewebservices.h"
#include "tests/fiscal/nfe/sefazteste.h"
#include "tests/support/servidorsefaz.h"

#include <benchmark/benchmark.h>

namespace {

void BM_200ConsultasStatusNFe(benchmark::State& state)
{
    NFeDeTeste t;
    t.nfe.Configuracoes().Geral().Salvar = false;
    TNFeStatusServico& ws = t.nfe.WebServices().StatusServico;
    if (ServidorSefaz::instancia().url().isEmpty()) {
        state.SkipWithError("stand-in not started");
        return;
    }
    ws.Executar();   // the handshake and the certificate's first load stay out of the measure
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i)
            benchmark::DoNotOptimize(ws.Executar());
    }
}
BENCHMARK(BM_200ConsultasStatusNFe)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
