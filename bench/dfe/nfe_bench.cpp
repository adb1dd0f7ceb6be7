// Writing NF-e from the document model and signing them: 1,000 invoices of 10 items, the
// model's XML writer and the core's signer on one core; and the writer alone.
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/nfe/nfew.h"
#include "tests/fiscal/dfe/certificadoteste.h"
#include "tests/fiscal/nfe/documentosteste.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kDocumentos = 1000;

TDFeSSL& assinador()
{
    static TDFeSSL ssl;
    static const bool pronto = [] {
        ssl.setSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl.setSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        ssl.setDadosPFX(certificadoTeste().dadosPfx);
        ssl.setSenha(certificadoTeste().senha.toUtf8());
        ssl.CarregarCertificado();
        return true;
    }();
    (void)pronto;
    return ssl;
}

void BM_GerarEAssinar1000NFe10Itens(benchmark::State& state)
{
    ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
    TDFeSSL& ssl = assinador();
    TNFe nfe = nfeSimples(10);
    for (auto _ : state) {
        for (int i = 0; i < kDocumentos; ++i) {
            nfe.Ide.nNF = i + 1;
            TNFeW w(nfe);
            w.GerarXml();
            benchmark::DoNotOptimize(ssl.Assinar(w.Gerador.ArquivoFormatoXML, QStringLiteral("NFe"), QStringLiteral("infNFe")));
        }
    }
}
BENCHMARK(BM_GerarEAssinar1000NFe10Itens)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same 1,000 invoices shared among the machine's cores: each thread has its own signer
// with the certificate loaded, its own model and writer; invoices are independent.
void BM_GerarEAssinar1000NFe10ItensEmParalelo(benchmark::State& state)
{
    ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
    const int nucleos = std::max(1, int(std::thread::hardware_concurrency()));
    std::vector<std::unique_ptr<TDFeSSL>> assinadores;
    for (int t = 0; t < nucleos; ++t) {
        auto ssl = std::make_unique<TDFeSSL>();
        ssl->setSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl->setSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        ssl->setDadosPFX(certificadoTeste().dadosPfx);
        ssl->setSenha(certificadoTeste().senha.toUtf8());
        ssl->CarregarCertificado();
        assinadores.push_back(std::move(ssl));
    }
    state.counters["threads"] = nucleos;
    const TNFe modelo = nfeSimples(10);
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int t = 0; t < nucleos; ++t) {
            threads.emplace_back([&, t] {
                TNFe nfe = modelo;
                for (int i = t; i < kDocumentos; i += nucleos) {
                    nfe.Ide.nNF = i + 1;
                    TNFeW w(nfe);
                    w.GerarXml();
                    benchmark::DoNotOptimize(
                        assinadores[std::size_t(t)]->Assinar(w.Gerador.ArquivoFormatoXML, QStringLiteral("NFe"), QStringLiteral("infNFe")));
                }
            });
        }
        for (std::thread& th : threads)
            th.join();
    }
}
BENCHMARK(BM_GerarEAssinar1000NFe10ItensEmParalelo)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The signer alone over the writer's output, for comparison with the other figures.
void BM_Assinar1000NFe10ItensDoModelo(benchmark::State& state)
{
    ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
    TDFeSSL& ssl = assinador();
    TNFe nfe = nfeSimples(10);
    TNFeW w(nfe);
    w.GerarXml();
    const QString xml = w.Gerador.ArquivoFormatoXML;
    state.counters["bytes_por_documento"] = double(xml.toUtf8().size());
    for (auto _ : state) {
        for (int i = 0; i < kDocumentos; ++i)
            benchmark::DoNotOptimize(ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe")));
    }
}
BENCHMARK(BM_Assinar1000NFe10ItensDoModelo)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_Gerar1000NFe10Itens(benchmark::State& state)
{
    ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
    TNFe nfe = nfeSimples(10);
    for (auto _ : state) {
        for (int i = 0; i < kDocumentos; ++i) {
            nfe.Ide.nNF = i + 1;
            TNFeW w(nfe);
            w.GerarXml();
            benchmark::DoNotOptimize(w.Gerador.ArquivoFormatoXML);
        }
    }
}
BENCHMARK(BM_Gerar1000NFe10Itens)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
