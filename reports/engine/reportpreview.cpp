#include "reports/engine/reportpreview.h"

#include "core/dialogs.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/pagepainter.h"
#include "reports/engine/pagesink.h"
#include "reports/engine/paintersink.h"
#include "reports/engine/reporterror.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int kPageMarginPx = 12;   // grey border around the page in the view
}

// Paints the current page at the preview's zoom.
class PreviewPageView : public QWidget {
public:
    explicit PreviewPageView(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("pageView"));
        setAutoFillBackground(false);
    }

    void setPage(const RenderedPage* page, qreal zoom)
    {
        m_page = page;
        m_zoom = zoom;
        const QSizeF mm = page ? page->size : QSizeF(0, 0);
        resize(qCeil(mm.width() * pxPerMm()) + 2 * kPageMarginPx, qCeil(mm.height() * pxPerMm()) + 2 * kPageMarginPx);
        update();
    }

    qreal pxPerMm() const { return m_zoom * logicalDpiX() / 25.4; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        if (!m_page)
            return;
        const qreal s = pxPerMm();
        const QRectF paper(kPageMarginPx, kPageMarginPx, m_page->size.width() * s, m_page->size.height() * s);
        p.fillRect(paper.translated(3, 3), QColor(0x40, 0x40, 0x40));
        p.fillRect(paper, Qt::white);
        p.translate(kPageMarginPx, kPageMarginPx);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        m_painter.paint(p, *m_page, s);
    }

private:
    const RenderedPage* m_page = nullptr;
    qreal m_zoom = 1;
    PagePainter m_painter;
};

ReportPreview::ReportPreview(BandReport& report, QWidget* parent)
    : QDialog(parent)
    , m_report(report)
    , m_zoomMode(report.previewZoom)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report.title.isEmpty() ? QStringLiteral("Visualização") : report.title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    buildWidgets();
    resize(900, 700);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::buildWidgets()
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);

    auto button = [this, bar](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    connect(button("btnLargura", QStringLiteral("Largura"), QStringLiteral("Largura da página")), &QPushButton::clicked,
            this, [this] { setZoom(PreviewZoom::PageWidth); });
    connect(button("btnZoom100", QStringLiteral("100 %"), QStringLiteral("Tamanho real")), &QPushButton::clicked, this,
            [this] { setZoom(PreviewZoom::Actual); });
    connect(button("btnPaginaInteira", QStringLiteral("Página inteira"), QStringLiteral("Página inteira")),
            &QPushButton::clicked, this, [this] { setZoom(PreviewZoom::WholePage); });
    bar->addSpacing(12);
    m_first = button("btnPrimeira", QStringLiteral("|<"), QStringLiteral("Primeira página"));
    m_prior = button("btnAnterior", QStringLiteral("<"), QStringLiteral("Página anterior"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPagina"));
    bar->addWidget(m_pageLabel);
    m_next = button("btnProxima", QStringLiteral(">"), QStringLiteral("Próxima página"));
    m_last = button("btnUltima", QStringLiteral(">|"), QStringLiteral("Última página"));
    connect(m_first, &QPushButton::clicked, this, [this] { showPage(1); });
    connect(m_prior, &QPushButton::clicked, this, [this] { showPage(m_current - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_current + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(pageCount()); });
    bar->addSpacing(12);
    connect(button("btnImprimir", QStringLiteral("Imprimir"), QStringLiteral("Imprimir")), &QPushButton::clicked, this,
            [this] { printWithDialog(); });
    connect(button("btnSalvarPdf", QStringLiteral("Salvar PDF"), QStringLiteral("Salvar como PDF")),
            &QPushButton::clicked, this, [this] { saveWithChooser(ExportFormat::Pdf); });
    QPushButton* exportButton = button("btnExportar", QStringLiteral("Exportar"), QStringLiteral("Exportar"));
    auto* menu = new QMenu(exportButton);
    menu->setObjectName(QStringLiteral("mnuExportar"));
    auto action = [this, menu](const char* name, const QString& caption, ExportFormat format) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, format] { saveWithChooser(format); });
    };
    action("actTexto", QStringLiteral("Texto (TXT)"), ExportFormat::Text);
    action("actCsv", QStringLiteral("CSV"), ExportFormat::Csv);
    action("actXlsx", QStringLiteral("Excel (XLSX)"), ExportFormat::Xlsx);
    exportButton->setMenu(menu);
    bar->addStretch();
    connect(button("btnFechar", QStringLiteral("Fechar"), QStringLiteral("Fechar")), &QPushButton::clicked, this,
            &QDialog::accept);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrollArea"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new PreviewPageView(m_scroll);
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(false);
    layout->addWidget(m_scroll, 1);
    updateControls();
}

void ReportPreview::showModal(BandReport& report, QWidget* parent)
{
    ReportPreview preview(report, parent);
    preview.preparePages();
    if (report.previewMaximized)
        preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

void ReportPreview::preparePages()
{
    PageCollector collector;
    m_report.generate(collector);
    m_pages = std::move(collector.pages);
    m_current = m_pages.isEmpty() ? 0 : 1;
    applyZoom();
}

void ReportPreview::showPage(int number)
{
    if (m_pages.isEmpty())
        return;
    m_current = qBound(1, number, pageCount());
    applyZoom();
}

void ReportPreview::setZoom(PreviewZoom mode)
{
    m_zoomMode = mode;
    applyZoom();
}

void ReportPreview::applyZoom()
{
    const RenderedPage* page = m_current > 0 ? &m_pages.at(m_current - 1) : nullptr;
    const QSizeF paper = page ? page->size : m_report.page.paperSizeMm();
    const qreal pxPerMmAt100 = logicalDpiX() / 25.4;
    const QSize viewport = m_scroll->viewport()->size();
    const qreal fitWidth = (viewport.width() - 2 * kPageMarginPx) / (paper.width() * pxPerMmAt100);
    const qreal fitHeight = (viewport.height() - 2 * kPageMarginPx) / (paper.height() * pxPerMmAt100);
    switch (m_zoomMode) {
    case PreviewZoom::Actual:
        m_zoom = 1;
        break;
    case PreviewZoom::PageWidth:
        m_zoom = qMax<qreal>(0.1, fitWidth);
        break;
    case PreviewZoom::WholePage:
        m_zoom = qMax<qreal>(0.1, qMin(fitWidth, fitHeight));
        break;
    }
    m_view->setPage(page, m_zoom);
    updateControls();
}

void ReportPreview::updateControls()
{
    m_pageLabel->setText(QStringLiteral("Página %1 de %2").arg(m_current).arg(pageCount()));
    m_first->setEnabled(m_current > 1);
    m_prior->setEnabled(m_current > 1);
    m_next->setEnabled(m_current < pageCount());
    m_last->setEnabled(m_current < pageCount());
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_zoomMode != PreviewZoom::Actual)
        applyZoom();
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(m_current + 1);
        return;
    case Qt::Key_PageUp:
        showPage(m_current - 1);
        return;
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) {
            showPage(1);
            return;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            showPage(pageCount());
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void ReportPreview::printTo(QPrinter& printer)
{
    const QPageLayout layout = m_report.page.pageLayout();
    preparePrinter(printer, layout);
    int from = 1;
    int to = pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qMax(1, printer.fromPage());
        to = qMin(pageCount(), printer.toPage() > 0 ? printer.toPage() : pageCount());
    }
    PainterSink sink(printer, layout);
    ReportInfo info;
    info.title = m_report.title;
    info.paperSize = m_report.page.paperSizeMm();
    sink.begin(info);
    for (int n = from; n <= to; ++n)
        sink.addPage(RenderedPage(m_pages.at(n - 1)));
    sink.end();
}

void ReportPreview::saveAs(ExportFormat format, const QString& path)
{
    const std::unique_ptr<PageSink> sink = ReportExport::createSink(format, path, m_report.page.pageLayout());
    ReportInfo info;
    info.title = m_report.title;
    info.paperSize = m_report.page.paperSizeMm();
    sink->begin(info);
    for (const RenderedPage& page : std::as_const(m_pages))
        sink->addPage(RenderedPage(page));
    sink->end();
}

void ReportPreview::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!m_report.printerName.isEmpty())
        printer.setPrinterName(m_report.printerName);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, qMax(1, pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        printTo(printer);
    } catch (const ReportError& e) {
        MostraMensagem(e.message(), MsgKind::Erro);
    }
}

QString ReportPreview::askFileName(ExportFormat format)
{
    if (m_chooseFile)
        return m_chooseFile(format);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como"), QString(),
                                                ReportExport::fileFilter(format));
    const QString suffix = QLatin1Char('.') + ReportExport::suffix(format);
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

void ReportPreview::saveWithChooser(ExportFormat format)
{
    const QString path = askFileName(format);
    if (path.isEmpty())
        return;
    try {
        saveAs(format, path);
    } catch (const ReportError& e) {
        MostraMensagem(e.message(), MsgKind::Erro);
    }
}
