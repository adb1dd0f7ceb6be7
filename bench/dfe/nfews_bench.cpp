// The NF-e services against the local stand-in of the tax authorities, over one reused
// mutual-TLS connection: 200 status queries (goal: under 1 s in all, so that the frame adds
// little to the network) and a signed batch of 50 notes sent and polled.
#include "fiscal/nfe/nfewebservices.h"
#include "fiscal/nfe/notasfiscais.h"
#include "tests/fiscal/nfe/documentosteste.h"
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

namespace {

// A batch of 50 NF-e of 10 items: generated, signed, checked against the official schema,
// sent asynchronously to the stand-in and polled. Goal: under 1.5 s on one core, signing
// included.
void BM_Lote50NFeAssinadoEnviadoEConsultado(benchmark::State& state)
{
    NFeDeTeste t;
    t.nfe.Configuracoes().Geral().Salvar = false;
    t.nfe.Configuracoes().Arquivos().Salvar = false;
    if (ServidorSefaz::instancia().url().isEmpty()) {
        state.SkipWithError("stand-in not started");
        return;
    }
    if (ServidorSefaz::pastaSchemas().isEmpty()) {
        state.SkipWithError("official NF-e schemas not installed");
        return;
    }
    t.nfe.Configuracoes().Arquivos().setPathSchemas(ServidorSefaz::pastaSchemas());
    t.nfe.Espera = [](int) {};
    const TNFe modelo = nfeSimples(10);
    t.nfe.WebServices().StatusServico.Executar();   // the handshake stays out of the measure
    qint64 lote = 1;
    for (auto _ : state) {
        state.PauseTiming();
        t.nfe.NotasFiscais().Clear();
        for (int i = 1; i <= 50; ++i) {
            NotaFiscal& n = t.nfe.NotasFiscais().Add();
            n.NFe = modelo;
            n.NFe.Ide.nNF = i;
            n.NFe.Ide.cNF = 10000000 + i;
        }
        state.ResumeTiming();
        // Fifty notes of ten items pass the 500 KB limit of a plain message: the batch goes zipped.
        benchmark::DoNotOptimize(t.nfe.Enviar(lote++, false, false, true));
    }
}
BENCHMARK(BM_Lote50NFeAssinadoEnviadoEConsultado)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
