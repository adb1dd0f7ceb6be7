// What a user waits for with 10,000 titles of one bank, end to end on one core, from an empty
// component in every iteration: the titles built through the public API with their payers as
// real titles have them (accented names, punctuated CPF and CNPJ, full address), then their
// slips (barcode, digitable line, nosso número) or the first remittance file written.
// Goals: the slips in under 20 ms, each remittance (CNAB 400 and 240) in under 40 ms. The
// counters split each iteration into building the titles, the job and freeing the component;
// the "MemoriaNova" runs find fresh memory, as a new process does. Run pinned to one core:
//   taskset -c 0 bench_boleto
#include "finance/boleto/viruboleto.h"

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <malloc.h>
#include <memory>

namespace {

constexpr int kTitulos = 10000;

// The bank of a benchmark and the carteira its titles use.
struct Banco {
    TVIRuTipoCobranca tipo;
    const char* carteira;
};
constexpr Banco kBancoDoBrasil{TVIRuTipoCobranca::cobBancoDoBrasil, "17"};
constexpr Banco kItau{TVIRuTipoCobranca::cobItau, "109"};
constexpr Banco kBradesco{TVIRuTipoCobranca::cobBradesco, "09"};
constexpr Banco kSantander{TVIRuTipoCobranca::cobSantander, "101"};
constexpr Banco kCaixa{TVIRuTipoCobranca::cobCaixaEconomica, "RG"};
constexpr Banco kSicredi{TVIRuTipoCobranca::cobSicred, "1"};
constexpr Banco kBanrisul{TVIRuTipoCobranca::cobBanrisul, "1"};

// Payers as a store's receivables hold them: people and companies, accents, punctuation. Each
// title gets its own copy of every text, as one read from the database does.
struct Pagador {
    TVIRuPessoa pessoa;
    QStringView nome, documento, logradouro, complemento, bairro, cidade, uf, cep, email;
};
const std::array<Pagador, 4> kPagadores{{
    {TVIRuPessoa::pFisica, u"José da Conceição Araújo", u"529.982.247-25", u"Rua Açores", u"Apto 302 Bloco B",
     u"Jardim Botânico", u"São José dos Pinhais", u"PR", u"83005-000", u"jose.araujo@exemplo.com.br"},
    {TVIRuPessoa::pJuridica, u"Comércio de Peças Irmãos Gonçalves Ltda", u"11.222.333/0001-81",
     u"Avenida Getúlio Vargas", u"Sala 12", u"Centro", u"Curitiba", u"PR", u"80010-000",
     u"financeiro@goncalves.com.br"},
    {TVIRuPessoa::pFisica, u"Maria Antônia Simões", u"153.509.460-56", u"Travessa Guaíra", u"", u"Água Verde",
     u"Curitiba", u"PR", u"80240-010", u""},
    {TVIRuPessoa::pJuridica, u"Padaria e Confeitaria Pão de Açúcar ME", u"45.997.418/0001-53",
     u"Rua Marechal Deodoro", u"Loja 3", u"Centro Histórico", u"Florianópolis", u"SC", u"88010-020",
     u"contato@paodeacucar.com.br"},
}};

void preparar(TVIRuBoleto& boleto, TVIRuLayoutRemessa layout, Banco banco)
{
    boleto.Banco().setTipoCobranca(banco.tipo);
    boleto.LayoutRemessa = layout;
    TVIRuCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo Ltda");
    c.setCNPJCPF(QStringLiteral("11222333000181"));
    c.setAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.setConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.Convenio = QStringLiteral("5678");
    c.Modalidade = QStringLiteral("019");
}

void criarTitulos(TVIRuBoleto& boleto, Banco banco)
{
    const QString carteira = QLatin1String(banco.carteira);
    for (int i = 0; i < kTitulos; ++i) {
        const Pagador& p = kPagadores[std::size_t(i) % kPagadores.size()];
        TVIRuTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira(carteira);
        t.setNossoNumero(QString::number(i + 1));
        t.setValorDocumento(Currency::fromRaw(1000000 + qint64(i) * 137));
        t.setVencimento(QDate(2025, 2, 1).addDays(i % 90));
        t.DataDocumento = QDate(2025, 1, 2);
        t.NumeroDocumento = QStringLiteral("NF") + QString::number(i);
        t.SeuNumero = QStringLiteral("TIT-") + QString::number(i);
        t.Sacado.Pessoa = p.pessoa;
        t.Sacado.NomeSacado = p.nome.toString();
        t.Sacado.CNPJCPF = p.documento.toString();
        t.Sacado.Logradouro = p.logradouro.toString();
        t.Sacado.Numero = QString::number(i % 1000 + 1);
        t.Sacado.Complemento = p.complemento.toString();
        t.Sacado.Bairro = p.bairro.toString();
        t.Sacado.Cidade = p.cidade.toString();
        t.Sacado.UF = p.uf.toString();
        t.Sacado.CEP = p.cep.toString();
        t.Sacado.Email = p.email.toString();
        if (i % 3 == 0) {
            t.PercentualMulta = Currency(2);
            t.ValorMoraJuros = Currency::fromRaw(3300);
            t.DataMoraJuros = t.Vencimento().addDays(1);
        }
    }
}

// The thread's processor time (user and system, page faults included): other builds on the
// machine move the wall clock far more than this.
double agoraMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// How the memory of an iteration is found: reused from the one before, or fresh from the
// system, as the first job of a new process finds it. Fresh memory costs a page fault per 4 KB
// touched (about 28 MB for 10,000 titles).
enum class Memoria { reusada, nova };

// One job per iteration from an empty component: the titles built, `trabalho` done on them, the
// component freed; each part's milliseconds averaged into the run's counters. With fresh memory
// the heap goes back to the system between iterations (untimed).
template <class Trabalho>
void medir(benchmark::State& state, TVIRuLayoutRemessa layout, Banco banco, const char* nomeTrabalho,
           Trabalho trabalho, Memoria memoria = Memoria::reusada)
{
    double titulos = 0, feito = 0, liberar = 0;
    for (auto _ : state) {
        const double inicio = agoraMs();
        auto boleto = std::make_unique<TVIRuBoleto>();
        preparar(*boleto, layout, banco);
        criarTitulos(*boleto, banco);
        const double criados = agoraMs();
        trabalho(*boleto);
        const double feitos = agoraMs();
        boleto.reset();
        titulos += criados - inicio;
        feito += feitos - criados;
        liberar += agoraMs() - feitos;
        if (memoria == Memoria::nova) {
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
        }
    }
    const double n = double(state.iterations());
    state.counters["titulos_ms"] = titulos / n;
    state.counters[nomeTrabalho] = feito / n;
    state.counters["liberar_ms"] = liberar / n;
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// Barcode, digitable line and nosso número of every title.
void boletos(benchmark::State& state, Banco qual, Memoria memoria = Memoria::reusada)
{
    medir(state, TVIRuLayoutRemessa::c400, qual, "linhas_ms", [](TVIRuBoleto& boleto) {
        TVIRuBanco& banco = boleto.Banco();
        for (const auto& t : boleto.ListadeBoletos()) {
            const QString barras = banco.MontarCodigoBarras(*t);
            benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(barras, t.get()));
            benchmark::DoNotOptimize(banco.MontarCampoNossoNumero(*t));
        }
    }, memoria);
}
void BM_BoletosBancoDoBrasil(benchmark::State& state) { boletos(state, kBancoDoBrasil); }
BENCHMARK(BM_BoletosBancoDoBrasil)->Unit(benchmark::kMillisecond);
void BM_BoletosBancoDoBrasilMemoriaNova(benchmark::State& state) { boletos(state, kBancoDoBrasil, Memoria::nova); }
BENCHMARK(BM_BoletosBancoDoBrasilMemoriaNova)->Unit(benchmark::kMillisecond);
void BM_BoletosItau(benchmark::State& state) { boletos(state, kItau); }
BENCHMARK(BM_BoletosItau)->Unit(benchmark::kMillisecond);
void BM_BoletosBradesco(benchmark::State& state) { boletos(state, kBradesco); }
BENCHMARK(BM_BoletosBradesco)->Unit(benchmark::kMillisecond);
void BM_BoletosSantander(benchmark::State& state) { boletos(state, kSantander); }
BENCHMARK(BM_BoletosSantander)->Unit(benchmark::kMillisecond);
void BM_BoletosCaixa(benchmark::State& state) { boletos(state, kCaixa); }
BENCHMARK(BM_BoletosCaixa)->Unit(benchmark::kMillisecond);
void BM_BoletosSicredi(benchmark::State& state) { boletos(state, kSicredi); }
BENCHMARK(BM_BoletosSicredi)->Unit(benchmark::kMillisecond);

// The first remittance the component writes.
void remessa(benchmark::State& state, TVIRuLayoutRemessa layout, Banco banco = kBancoDoBrasil,
             Memoria memoria = Memoria::reusada)
{
    medir(state, layout, banco, "remessa_ms",
          [](TVIRuBoleto& boleto) { benchmark::DoNotOptimize(boleto.GerarRemessaBytes(1)); }, memoria);
}

void BM_RemessaCnab400(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c400); }
void BM_RemessaCnab240(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c240); }
BENCHMARK(BM_RemessaCnab400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCnab240)->Unit(benchmark::kMillisecond);
void BM_RemessaCnab400MemoriaNova(benchmark::State& state)
{
    remessa(state, TVIRuLayoutRemessa::c400, kBancoDoBrasil, Memoria::nova);
}
void BM_RemessaCnab240MemoriaNova(benchmark::State& state)
{
    remessa(state, TVIRuLayoutRemessa::c240, kBancoDoBrasil, Memoria::nova);
}
BENCHMARK(BM_RemessaCnab400MemoriaNova)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCnab240MemoriaNova)->Unit(benchmark::kMillisecond);
void BM_RemessaCnab400Itau(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c400, kItau); }
void BM_RemessaCnab240Itau(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c240, kItau); }
BENCHMARK(BM_RemessaCnab400Itau)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCnab240Itau)->Unit(benchmark::kMillisecond);
void BM_RemessaCnab400Santander(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c400, kSantander); }
void BM_RemessaCnab240Santander(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c240, kSantander); }
BENCHMARK(BM_RemessaCnab400Santander)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCnab240Santander)->Unit(benchmark::kMillisecond);
void BM_RemessaCnab400Caixa(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c400, kCaixa); }
BENCHMARK(BM_RemessaCnab400Caixa)->Unit(benchmark::kMillisecond);
void BM_RemessaCnab240Caixa(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c240, kCaixa); }
BENCHMARK(BM_RemessaCnab240Caixa)->Unit(benchmark::kMillisecond);

void BM_RemessaCnab400Bradesco(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c400, kBradesco); }
void BM_RemessaCnab240Bradesco(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c240, kBradesco); }
BENCHMARK(BM_RemessaCnab400Bradesco)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCnab240Bradesco)->Unit(benchmark::kMillisecond);
void BM_RemessaCnab400Sicredi(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c400, kSicredi); }
void BM_RemessaCnab240Sicredi(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c240, kSicredi); }
BENCHMARK(BM_RemessaCnab400Sicredi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCnab240Sicredi)->Unit(benchmark::kMillisecond);
void BM_RemessaCnab240Banrisul(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c240, kBanrisul); }
BENCHMARK(BM_RemessaCnab240Banrisul)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
