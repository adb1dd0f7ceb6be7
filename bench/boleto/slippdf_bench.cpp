// 1,000 standard slips of Banco do Brasil into one PDF file, values and barcodes included.
#include "finance/boleto/printing/viruboletofcfortes.h"
#include "finance/boleto/viruboleto.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_BoletosPdf1000(benchmark::State& state)
{
    static int argc = 1;
    static char arg0[] = "bench_boleto";
    static char* argv[] = {arg0, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
    QTemporaryDir pasta;
    TVIRuBoleto boleto;
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobBancoDoBrasil);
    TVIRuCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo Ltda");
    c.setCNPJCPF(QStringLiteral("11222333000181"));
    c.setAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.setConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.Convenio = QStringLiteral("5678");
    for (int i = 0; i < 1000; ++i) {
        TVIRuTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira(QStringLiteral("17"));
        t.setNossoNumero(QString::number(i + 1));
        t.setValorDocumento(Currency::fromRaw(1234500 + i * 100));
        t.setVencimento(QDate(2025, 3, 10));
        t.DataDocumento = QDate(2025, 1, 2);
        t.NumeroDocumento = QStringLiteral("NF%1").arg(i + 1);
        t.Sacado.NomeSacado = QStringLiteral("José da Conceição");
        t.Sacado.CNPJCPF = QStringLiteral("52998224725");
        t.Mensagem = {QStringLiteral("Não receber após 30 dias do vencimento")};
    }
    TVIRuBoletoFCFortes fc;
    fc.setVIRuBoleto(&boleto);
    fc.setNomeArquivo(pasta.filePath(QStringLiteral("lote.pdf")));
    for (auto _ : state)
        benchmark::DoNotOptimize(fc.GerarPDF());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BoletosPdf1000)->Unit(benchmark::kMillisecond);

}  // namespace
