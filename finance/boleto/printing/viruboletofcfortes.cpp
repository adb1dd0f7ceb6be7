#include "finance/boleto/printing/viruboletofcfortes.h"

#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/printing/sliplayouts.h"
#include "finance/boleto/printing/slipvalues.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/pagepainter.h"
#include "reports/engine/pagesink.h"
#include "reports/engine/reportexport.h"
#include "reports/engine/reportpreview.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <stdexcept>

void TVIRuBoletoFCFortes::Imprimir()
{
    TVIRuBoletoFCClass::Imprimir();
    executar(nullptr);
}

void TVIRuBoletoFCFortes::Imprimir(QIODevice* stream)
{
    TVIRuBoletoFCClass::Imprimir(stream);
    if (Filtro != TVIRuBoletoFCFiltro::fiPDF)
        throw EVIRuBoleto(QStringLiteral("Impressão por Stream apenas para o Filtro PDF."));
    executar(stream);
}

namespace {

// The pages as images, one HTML document that shows them in order.
void gravarHtml(const QList<RenderedPage>& paginas, const QString& arquivo, const QString& titulo)
{
    PagePainter pintor;
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>"
                                  "<style>img{display:block;margin:0 auto 12px;border:1px solid #ccc}</style>"
                                  "</head><body>\n")
                       .arg(titulo.toHtmlEscaped());
    for (const RenderedPage& p : paginas) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pintor.toImage(p, 150).save(&buffer, "PNG");
        html += QStringLiteral("<img alt=\"página\" src=\"data:image/png;base64,%1\">\n").arg(QString::fromLatin1(png.toBase64()));
    }
    html += QStringLiteral("</body></html>\n");
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(html.toUtf8()) < 0)
        throw EVIRuBoleto(QStringLiteral("Não foi possível gravar \"%1\": %2").arg(arquivo, f.errorString()));
}

}  // namespace

void TVIRuBoletoFCFortes::executar(QIODevice* stream)
{
    TVIRuBoleto& boleto = *VIRuBoleto();
    const TVIRuTipoCobranca cobranca = boleto.Banco().TipoCobranca();
    const bool cip = cobranca == TVIRuTipoCobranca::cobBradesco || cobranca == TVIRuTipoCobranca::cobBradescoSICOOB;
    SlipReport slip = SlipLayouts::build(LayOut, cip);
    BandReport& report = *slip.report;
    report.title = TituloPreview().isEmpty() ? TituloRelatorio() : TituloPreview();
    report.page.margins = QMarginsF(report.page.margins.left() + MargemEsquerda, report.page.margins.top() + MargemSuperior,
                                    report.page.margins.right() + MargemDireita,
                                    report.page.margins.bottom() + MargemInferior);
    if (!PrinterName.isEmpty())
        report.printerName = PrinterName;

    // The record loop: every title, or only the one asked for.
    const int total = int(boleto.ListadeBoletos().size());
    const bool individual = IndiceImprimirIndividual >= 0;
    if (individual && IndiceImprimirIndividual >= total)
        throw EVIRuBoleto(QStringLiteral("Índice de boleto inválido: %1").arg(IndiceImprimirIndividual));
    const QDate hoje = m_hoje.isValid() ? m_hoje : boleto.Hoje();
    SlipRunState estado;
    QImage logoBanco;
    CarregaLogo(logoBanco, boleto.Banco().Numero());
    estado.logoBanco = logoBanco;
    int proximo = 0;
    report.beforePrint = [&](BandReport&) { proximo = 0; };
    report.needData = [&](bool& mais) {
        const int limite = individual ? 1 : total;
        mais = proximo < limite;
        if (!mais)
            return;
        const int indice = individual ? IndiceImprimirIndividual : proximo;
        ++proximo;
        estado.valores = SlipValues::calcular(boleto, *this, indice, hoje);
        const QString arquivoLogoEmp = boleto.ListadeBoletos()[size_t(indice)]->ArquivoLogoEmp;
        estado.logoEmpresa = QImage();
        if (!arquivoLogoEmp.isEmpty() && QFileInfo::exists(arquivoLogoEmp))
            estado.logoEmpresa.load(arquivoLogoEmp);
        SlipLayouts::fill(slip, estado);
    };

    switch (Filtro) {
    case TVIRuBoletoFCFiltro::fiNenhum:
        if (MostrarPreview) {
            ReportPreview::showModal(report);
        } else {
            QPrinter printer(QPrinter::HighResolution);
            if (!PrinterName.isEmpty())
                printer.setPrinterName(PrinterName);
            if (NumCopias() > 0)
                printer.setCopyCount(NumCopias());
            report.print(printer);
        }
        m_paginas = 0;
        break;
    case TVIRuBoletoFCFiltro::fiPDF: {
        // Generated once, straight into the PDF; a stream gets the file's bytes.
        QTemporaryDir pasta;
        const QString arquivo = stream ? pasta.filePath(QStringLiteral("boleto.pdf")) : NomeArquivo();
        {
            const std::unique_ptr<PageSink> pdf = ReportExport::createSink(ExportFormat::Pdf, arquivo, report.page.pageLayout());
            m_paginas = report.generate(*pdf);
        }
        if (stream) {
            QFile f(arquivo);
            if (!f.open(QIODevice::ReadOnly) || stream->write(f.readAll()) < 0)
                throw EVIRuBoleto(QStringLiteral("Não foi possível gravar o PDF no stream"));
        }
        break;
    }
    case TVIRuBoletoFCFiltro::fiHTML: {
        const QList<RenderedPage> paginas = report.render();
        gravarHtml(paginas, NomeArquivo(), report.title);
        m_paginas = int(paginas.size());
        break;
    }
    case TVIRuBoletoFCFiltro::fiJPG: {
        const QList<RenderedPage> paginas = report.render();
        const QString base = semExtensao(NomeArquivo());
        setNomeArquivo(base);
        PagePainter pintor;
        for (int i = 0; i < paginas.size(); ++i) {
            const QString arquivo = base + QStringLiteral("%1.jpeg").arg(i + 1, 3, 10, QLatin1Char('0'));
            if (!pintor.toImage(paginas[i], 150).save(arquivo, "JPEG", 100))
                throw EVIRuBoleto(QStringLiteral("Não foi possível gravar \"%1\"").arg(arquivo));
        }
        m_paginas = int(paginas.size());
        break;
    }
    }
}
