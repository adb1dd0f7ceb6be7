// What a user waits for with 10,000 Banco do Brasil (and Bradesco) titles, end to end on one core: building
// the titles, then their slips (barcode, digitable line, nosso número) or the remittance file.
// Goals: the slips in under 20 ms, each remittance (CNAB 400 and 240) in under 40 ms. Run
// pinned to one core on an idle machine:
//   taskset -c 0 bench_boleto
#include "finance/boleto/viruboleto.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kTitulos = 10000;

void preparar(TVIRuBoleto& boleto, TVIRuLayoutRemessa layout,
              TVIRuTipoCobranca tipo = TVIRuTipoCobranca::cobBancoDoBrasil)
{
    boleto.Banco().setTipoCobranca(tipo);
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

void criarTitulos(TVIRuBoleto& boleto, const QString& carteira = QStringLiteral("17"))
{
    boleto.ListadeBoletos().clear();
    for (int i = 0; i < kTitulos; ++i) {
        TVIRuTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira(carteira);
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

void boletos(benchmark::State& state, TVIRuTipoCobranca tipo, const QString& carteira)
{
    TVIRuBoleto boleto;
    preparar(boleto, TVIRuLayoutRemessa::c400, tipo);
    TVIRuBanco& banco = boleto.Banco();
    for (auto _ : state) {
        criarTitulos(boleto, carteira);
        for (const auto& t : boleto.ListadeBoletos()) {
            const QString barras = banco.MontarCodigoBarras(*t);
            benchmark::DoNotOptimize(banco.MontarLinhaDigitavel(barras, t.get()));
            benchmark::DoNotOptimize(banco.MontarCampoNossoNumero(*t));
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

void BM_BoletosBancoDoBrasil(benchmark::State& state)
{
    boletos(state, TVIRuTipoCobranca::cobBancoDoBrasil, QStringLiteral("17"));
}
void BM_BoletosBradesco(benchmark::State& state)
{
    boletos(state, TVIRuTipoCobranca::cobBradesco, QStringLiteral("09"));
}
BENCHMARK(BM_BoletosBancoDoBrasil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoletosBradesco)->Unit(benchmark::kMillisecond);

void remessa(benchmark::State& state, TVIRuLayoutRemessa layout,
             TVIRuTipoCobranca tipo = TVIRuTipoCobranca::cobBancoDoBrasil,
             const QString& carteira = QStringLiteral("17"))
{
    TVIRuBoleto boleto;
    preparar(boleto, layout, tipo);
    for (auto _ : state) {
        criarTitulos(boleto, carteira);
        benchmark::DoNotOptimize(boleto.GerarRemessaBytes(1));
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

void BM_RemessaCnab400(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c400); }
void BM_RemessaCnab240(benchmark::State& state) { remessa(state, TVIRuLayoutRemessa::c240); }
BENCHMARK(BM_RemessaCnab400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCnab240)->Unit(benchmark::kMillisecond);

void BM_RemessaCnab400Bradesco(benchmark::State& state)
{
    remessa(state, TVIRuLayoutRemessa::c400, TVIRuTipoCobranca::cobBradesco, QStringLiteral("09"));
}
void BM_RemessaCnab240Bradesco(benchmark::State& state)
{
    remessa(state, TVIRuLayoutRemessa::c240, TVIRuTipoCobranca::cobBradesco, QStringLiteral("09"));
}
BENCHMARK(BM_RemessaCnab400Bradesco)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCnab240Bradesco)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
