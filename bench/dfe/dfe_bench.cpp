// Signing speed of NF-e-shaped documents with one loaded certificate, on one core, beside
// the cost of the RSA signatures alone, which bounds it from below; and the cost of hostile
// texts to the signer's parser.
#include "fiscal/dfe/arvorexml.h"
#include "fiscal/dfe/dfessl.h"
#include "tests/fiscal/dfe/certificadoteste.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kDocumentos = 1000;

TDFeSSL& facade()
{
    static TDFeSSL ssl;
    static const bool pronto = [] {
        ssl.setSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl.setSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        ssl.setDadosPFX(certificadoTeste().dadosPfx);
        ssl.setSenha(certificadoTeste().senha.toUtf8());
        ssl.CarregarCertificado();  // once, before timing
        return true;
    }();
    (void)pronto;
    return ssl;
}

// 1,000 documents of 10 items (about 7 KB each), signed one after the other.
void BM_Assinar1000NFe10Itens(benchmark::State& state)
{
    TDFeSSL& ssl = facade();
    const QString xml = nfeDeTeste(10);
    state.counters["bytes_por_documento"] = double(xml.toUtf8().size());
    for (auto _ : state) {
        for (int i = 0; i < kDocumentos; ++i)
            benchmark::DoNotOptimize(ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe")));
    }
}
BENCHMARK(BM_Assinar1000NFe10Itens)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The floor: 1,000 RSA-2048 signatures of a SignedInfo-sized text through the same key.
void BM_Somente1000AssinaturasRSA(benchmark::State& state)
{
    TDFeSSL& ssl = facade();
    const QByteArray signedInfo(600, 'x');
    for (auto _ : state) {
        for (int i = 0; i < kDocumentos; ++i)
            benchmark::DoNotOptimize(ssl.CalcHash(signedInfo, TSSLDgst::dgstSHA1, TSSLHashOutput::outBinary, true));
    }
}
BENCHMARK(BM_Somente1000AssinaturasRSA)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Hostile texts must cost about their size: 100,000 attributes on one element (about 1.3 MB)
// refused, and the largest element still read (256 attributes) parsed, by the signer's tree.
std::string elementoComAtributos(int quantidade)
{
    std::string xml = "<NFe><infNFe Id=\"NFe1\"";
    for (int i = 1; i < quantidade; ++i)
        xml += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    return xml + "/></NFe>";
}

void BM_Recusar100000Atributos(benchmark::State& state)
{
    const std::string xml = elementoComAtributos(100000);
    for (auto _ : state) {
        ArvoreXml a;
        std::string erro;
        if (a.Analisar(xml, erro))
            state.SkipWithError("accepted");
    }
}
BENCHMARK(BM_Recusar100000Atributos)->Unit(benchmark::kMillisecond);

void BM_Ler256Atributos(benchmark::State& state)
{
    const std::string xml = elementoComAtributos(256);
    for (auto _ : state) {
        ArvoreXml a;
        std::string erro;
        if (!a.Analisar(xml, erro))
            state.SkipWithError(erro.c_str());
    }
}
BENCHMARK(BM_Ler256Atributos)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (certificadoTeste().pfx.isEmpty())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
