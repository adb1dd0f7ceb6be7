// Writing NF-e from the document model and signing them: 1,000 invoices of 10 items, the
// model's XML writer and the core's signer on one core; and the writer alone. One run also
// splits the job into its parts beside the bare RSA cost through OpenSSL itself.
// Goals: writing, canonical form and digest together under a quarter of the RSA time;
// signing alone within 1.1 times the bare RSA cost.
#include "fiscal/dfe/arvorexml.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/nfe/nfew.h"
#include "tests/fiscal/dfe/certificadoteste.h"
#include "tests/fiscal/nfe/documentosteste.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <ctime>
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

// The thread's processor time in milliseconds.
double agoraMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The test certificate's key, signing with PKCS#1 v1.5 over SHA-1 through OpenSSL alone.
struct RsaDireto {
    EVP_PKEY* chave = nullptr;
    EVP_PKEY_CTX* ctx = nullptr;
    RsaDireto()
    {
        QFile arquivo(certificadoTeste().pasta + QStringLiteral("/key.pem"));
        if (!arquivo.open(QIODevice::ReadOnly))
            return;
        const QByteArray pem = arquivo.readAll();
        BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
        chave = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        if (!chave)
            return;
        ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, chave, nullptr);
        EVP_PKEY_sign_init(ctx);
        EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
        EVP_PKEY_CTX_set_signature_md(ctx, EVP_sha1());
    }
    ~RsaDireto()
    {
        EVP_PKEY_CTX_free(ctx);
        EVP_PKEY_free(chave);
    }
    bool assinar(const std::string& dados) const
    {
        unsigned char resumo[EVP_MAX_MD_SIZE];
        unsigned int tamanhoResumo = 0;
        unsigned char assinatura[512];
        std::size_t tamanho = sizeof assinatura;
        return EVP_Digest(dados.data(), dados.size(), resumo, &tamanhoResumo, EVP_sha1(), nullptr) == 1
            && EVP_PKEY_sign(ctx, assinatura, &tamanho, resumo, tamanhoResumo) == 1;
    }
};

// 1,000 invoices, each part timed on its own in the same run: writing, the canonical form of
// infNFe (the text to UTF-8, parsed, canonicalised), its SHA-1 digest, the whole signing, and
// 1,000 bare RSA signatures of a SignedInfo-sized text through OpenSSL. Counters in ms for the
// 1,000, and the two ratios of the goals.
void BM_Partes1000NFe10Itens(benchmark::State& state)
{
    ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
    TDFeSSL& ssl = assinador();
    const RsaDireto rsa;
    if (!rsa.ctx) {
        state.SkipWithError("no key");
        return;
    }
    const std::string signedInfo(600, 'x');
    TNFe nfe = nfeSimples(10);
    ArvoreXml arvore;
    std::string texto, canonico, erro;
    double escrever = 0, canonicoMs = 0, digest = 0, assinar = 0, rsaMs = 0;
    for (auto _ : state) {
        for (int i = 0; i < kDocumentos; ++i) {
            const double t0 = agoraMs();
            nfe.Ide.nNF = i + 1;
            TNFeW w(nfe);
            w.GerarXml();
            const QString& xml = w.Gerador.ArquivoFormatoXML;
            const double t1 = agoraMs();
            texto = xml.toStdString();   // UTF-8
            if (!arvore.Analisar(texto, erro)) {
                state.SkipWithError(erro.c_str());
                return;
            }
            canonico.clear();
            arvore.Canonico(arvore.Achar(arvore.Raiz(), "infNFe"), canonico);
            const double t2 = agoraMs();
            unsigned char resumo[EVP_MAX_MD_SIZE];
            unsigned int tamanho = 0;
            EVP_Digest(canonico.data(), canonico.size(), resumo, &tamanho, EVP_sha1(), nullptr);
            benchmark::DoNotOptimize(resumo);
            const double t3 = agoraMs();
            benchmark::DoNotOptimize(ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe")));
            const double t4 = agoraMs();
            if (!rsa.assinar(signedInfo)) {
                state.SkipWithError("RSA");
                return;
            }
            const double t5 = agoraMs();
            escrever += t1 - t0;
            canonicoMs += t2 - t1;
            digest += t3 - t2;
            assinar += t4 - t3;
            rsaMs += t5 - t4;
        }
    }
    const double n = double(state.iterations());
    state.counters["escrever_ms"] = escrever / n;
    state.counters["canonico_ms"] = canonicoMs / n;
    state.counters["digest_ms"] = digest / n;
    state.counters["assinar_ms"] = assinar / n;
    state.counters["rsa_openssl_ms"] = rsaMs / n;
    state.counters["preparo_por_rsa"] = (escrever + canonicoMs + digest) / rsaMs;   // goal < 0.25
    state.counters["assinar_por_rsa"] = assinar / rsaMs;                            // goal <= 1.1
}
BENCHMARK(BM_Partes1000NFe10Itens)->Unit(benchmark::kMillisecond)->MinTime(3.0);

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
