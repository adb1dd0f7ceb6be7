// What a user waits for with 10,000 titles of one bank, end to end on one core: building
// the titles, then their slips (barcode, digitable line, nosso número) or the remittance file.
// Goals: the slips in under 20 ms, each remittance (CNAB 400 and 240) in under 40 ms. Run
// pinned to one core on an idle machine:
//   taskset -c 0 bench_boleto
#include "finance/boleto/viruboleto.h"

#include <benchmark/benchmark.h>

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

void preparar(TVIRuBoleto& boleto, TVIRuLayoutRemessa layout, Banco banco = kBancoDoBrasil)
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

void criarTitulos(TVIRuBoleto& boleto, Banco banco = kBancoDoBrasil)
{
    boleto.ListadeBoletos().clear();
    for (int i = 0; i < kTitulos; ++i) {
        TVIRuTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira(QLatin1String(banco.carteira));
        t.setNossoNumero(QString::number(i + 1));
        t.setValorDocumento(Currency::fromRaw(1000000 + qint64(i) * 137));
        t.setVencimento(QDate(2025, 2, 1).addDays(i % 90));
        t.DataDocumento = QDate(2025, 1, 2);
        t.NumeroDocumento = QStringLiteral("NF%1").arg(i);
        t.SeuNumero = QStringLiteral("TIT-%1").arg(i);
        t.Sacado.NomeSacado = QStringLiteral("Cliente %1 da Silva").arg(i);
        t.Sacado.CNPJCPF = QStringLiteral("52998224725");
        t.Sacado.Logradouro = QStringLiteral("Rua das Flores");
        t.Sacado.Numero = QString::number(i % 1000);
        t.Sacado.Bairro = QStringLiteral("Centro");
        t.Sacado.Cidade = QStringLiteral("Curitiba");
        t.Sacado.UF = QStringLiteral("PR");
        t.Sacado.CEP = QStringLiteral("80010000");
        if (i % 3 == 0) {
            t.PercentualMulta = Currency(2);
            t.ValorMoraJuros = Currency::fromRaw(3300);
            t.DataMoraJuros = t.Vencimento().addDays(1);
        }
    }
}

void boletos(benchmark::State& state, Banco qual)
{
    TVIRuBoleto boleto;
    preparar(boleto, TVIRuLayoutRemessa::c400, qual);
    TVIRuBanco& banco = boleto.Banco();
    for (auto _ : state) {
        criarTitulos(boleto, qual);
        for (const auto& t : boleto.ListadeBoletos()) {
            const QString barras = banco.MontarCodigoBarras(*t);
            benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(barras, t.get()));
            benchmark::DoNotOptimize(banco.MontarCampoNossoNumero(*t));
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
void BM_BoletosBancoDoBrasil(benchmark::State& state) { boletos(state, kBancoDoBrasil); }
BENCHMARK(BM_BoletosBancoDoBrasil)->Unit(benchmark::kMillisecond);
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

void remessa(benchmark::State& state, TVIRuLayoutRemessa layout, Banco banco = kBancoDoBrasil)
{
    TVIRuBoleto boleto;
    preparar(boleto, layout, banco);
    for (auto _ : state) {
        criarTitulos(boleto, banco);
        benchmark::DoNotOptimize(boleto.GerarRemessaBytes(1));
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

void BM_RemessaCnab400(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c400); }
void BM_RemessaCnab240(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c240); }
BENCHMARK(BM_RemessaCnab400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCnab240)->Unit(benchmark::kMillisecond);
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
