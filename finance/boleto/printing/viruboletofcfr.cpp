#include "finance/boleto/printing/viruboletofcfr.h"

#include <QFileInfo>

bool TVIRuBoletoFCFR::TemplateEmArquivo() const
{
    return FastReportFile.toUpper().contains(QStringLiteral(".FR3"));
}

void TVIRuBoletoFCFR::checarTemplate() const
{
    const QString modelo = FastReportFile.trimmed();
    if (modelo.isEmpty())
        throw EVIRuBoletoFCFR(QStringLiteral("Caminho ou o arquivo de impressão do boleto não assinalado."));
    if (TemplateEmArquivo() && !QFileInfo::exists(modelo))
        throw EVIRuBoletoFCFR(QStringLiteral("Caminho do arquivo de impressão do boleto \"%1\" inválido.").arg(FastReportFile));
}

namespace {

// Without dialogs for the call when asked to run from a background thread.
struct SemDialogos {
    TVIRuBoletoFCClass& fc;
    bool ativo;
    bool preview = fc.MostrarPreview;
    bool setup = fc.MostrarSetup;
    bool progresso = fc.MostrarProgresso;
    SemDialogos(TVIRuBoletoFCClass& f, bool modoThread) : fc(f), ativo(modoThread)
    {
        if (ativo)
            fc.MostrarPreview = fc.MostrarSetup = fc.MostrarProgresso = false;
    }
    ~SemDialogos()
    {
        if (ativo) {
            fc.MostrarPreview = preview;
            fc.MostrarSetup = setup;
            fc.MostrarProgresso = progresso;
        }
    }
};

}  // namespace

void TVIRuBoletoFCFR::Imprimir()
{
    TVIRuBoletoFCClass::Imprimir();
    checarTemplate();
    const QString impressoraAntes = PrinterName;
    if (!Impressora.isEmpty())
        PrinterName = Impressora;
    SemDialogos guarda(*this, ModoThread);
    try {
        TVIRuBoletoFCFortes::Imprimir();
    } catch (...) {
        PrinterName = impressoraAntes;
        throw;
    }
    PrinterName = impressoraAntes;
}

void TVIRuBoletoFCFR::Imprimir(QIODevice* stream)
{
    TVIRuBoletoFCClass::Imprimir(stream);
    checarTemplate();
    const TVIRuBoletoFCFiltro antes = Filtro;
    Filtro = TVIRuBoletoFCFiltro::fiPDF;
    try {
        TVIRuBoletoFCFortes::Imprimir(stream);
    } catch (...) {
        Filtro = antes;
        throw;
    }
    Filtro = antes;
}
