// Starts the real program on a prepared installation (its embedded database created and brought
// up to date by a first start) and measures until the program says its main window is shown.
// The program ends by itself right after, when DAZUZIV_SAIR_AO_MOSTRAR is set.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Instalacao {
    QTemporaryDir raiz;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();

    Instalacao()
    {
        QDir(raiz.path()).mkpath(QStringLiteral("EXEC"));
        QDir(raiz.path()).mkpath(QStringLiteral("Dados"));
        const QString banco = raiz.path() + QStringLiteral("/Dados/DAZUZIV.FDB");
        QFile ini(raiz.path() + QStringLiteral("/EXEC/Endereco.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("[BD]\r\nCAMINHO=" + banco.toLocal8Bit() + "\r\n");
        ini.close();
        ambiente.insert(QStringLiteral("DAZUZIV_ROOT"), raiz.path());
        ambiente.insert(QStringLiteral("DAZUZIV_SAIR_AO_MOSTRAR"), QStringLiteral("1"));
        if (ambiente.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
            ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess::execute(QStringLiteral(DZ_CRIABANCO), {banco});
        inicia(600000);  // the first start brings the new database up to date
    }

    // One start; false when the program did not report its window.
    bool inicia(int prazoMs = 60000)
    {
        QProcess p;
        p.setProcessEnvironment(ambiente);
        p.start(QStringLiteral(DZ_PROGRAMA), {});
        if (!p.waitForStarted(10000))
            return false;
        QByteArray saida;
        while (!saida.contains("janela principal mostrada")) {
            if (!p.waitForReadyRead(prazoMs))
                break;
            saida += p.readAllStandardOutput();
        }
        // Only the way to the window is measured; the program is not waited for to end.
        p.kill();
        p.waitForFinished(10000);
        return saida.contains("janela principal mostrada");
    }
};

void BM_InicioAteJanelaPrincipal(benchmark::State& state)
{
    static Instalacao instalacao;
    for (auto _ : state) {
        if (!instalacao.inicia())
            state.SkipWithError("the program did not show its main window");
    }
}
BENCHMARK(BM_InicioAteJanelaPrincipal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
