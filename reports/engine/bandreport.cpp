#include "reports/engine/bandreport.h"

#include "reports/engine/pagesink.h"
#include "reports/engine/paintersink.h"
#include "reports/engine/reportexport.h"
#include "reports/engine/reportrenderer.h"

#include <QPrinter>

QSizeF PageSetup::paperSizeMm() const
{
    const QSizeF s = size.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

QPageLayout PageSetup::pageLayout() const
{
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

BandReport::BandReport(const QString& name)
    : defaultFont(QStringLiteral("Arial"))
    , m_name(name)
{
    defaultFont.setPointSizeF(8);
}

BandReport::~BandReport() = default;

ReportBand* BandReport::append(BandKind kind, const QString& name, qreal height)
{
    m_bands.push_back(std::make_unique<ReportBand>(*this, kind, name, height));
    return m_bands.back().get();
}

ReportBand* BandReport::addBand(BandKind kind, const QString& name, qreal height)
{
    return append(kind, name, height);
}

ReportBand* BandReport::addGroup(const QString& name, const QString& field, qreal height)
{
    ReportBand* b = append(BandKind::GroupHeader, name, height);
    b->groupField = field;
    return b;
}

ReportBand* BandReport::addGroupFooter(ReportBand* group, const QString& name, qreal height)
{
    ReportBand* b = append(BandKind::GroupFooter, name, height);
    b->m_parent = group;
    group->m_footer = b;
    return b;
}

ReportBand* BandReport::addSubDetail(const QString& name, ReportDataSource* source, qreal height)
{
    ReportBand* b = append(BandKind::SubDetail, name, height);
    b->dataSource = source;
    return b;
}

ReportBand* BandReport::addSubDetailHeader(ReportBand* subDetail, const QString& name, qreal height)
{
    ReportBand* b = append(BandKind::SubDetailHeader, name, height);
    b->m_parent = subDetail;
    subDetail->m_header = b;
    return b;
}

ReportBand* BandReport::addSubDetailFooter(ReportBand* subDetail, const QString& name, qreal height)
{
    ReportBand* b = append(BandKind::SubDetailFooter, name, height);
    b->m_parent = subDetail;
    subDetail->m_footer = b;
    return b;
}

ReportBand* BandReport::addChild(ReportBand* parent, const QString& name, qreal height)
{
    ReportBand* b = append(BandKind::Child, name, height);
    b->m_parent = parent;
    parent->m_child = b;
    return b;
}

ReportBand* BandReport::band(const QString& name) const
{
    for (const auto& b : m_bands)
        if (b->name() == name)
            return b.get();
    return nullptr;
}

ReportBand* BandReport::band(BandKind kind) const
{
    for (const auto& b : m_bands)
        if (b->kind() == kind)
            return b.get();
    return nullptr;
}

ReportItem* BandReport::item(const QString& name) const
{
    for (const auto& b : m_bands)
        if (ReportItem* i = b->item(name))
            return i;
    return nullptr;
}

QList<ReportBand*> BandReport::groups() const
{
    QList<ReportBand*> out;
    for (const auto& b : m_bands)
        if (b->kind() == BandKind::GroupHeader)
            out.append(b.get());
    return out;
}

QList<ReportBand*> BandReport::subDetails() const
{
    QList<ReportBand*> out;
    for (const auto& b : m_bands)
        if (b->kind() == BandKind::SubDetail)
            out.append(b.get());
    return out;
}

int BandReport::generate(PageSink& sink)
{
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    bool printsPageCount = false;
    for (const auto& b : m_bands)
        for (const auto& i : b->items())
            if (i->kind() == ItemKind::SystemData && i->systemData == SystemDataKind::PageCount)
                printsPageCount = true;
    int totalPages = 0;
    if (printsPageCount) {
        // "Page X of Y" needs Y first: one pass that only counts.
        PageCounter counter;
        totalPages = ReportRenderer(*this, counter, 0, now).run();
    }
    return ReportRenderer(*this, sink, totalPages, now).run();
}

QList<RenderedPage> BandReport::render()
{
    PageCollector collector;
    generate(collector);
    return collector.pages;
}

void BandReport::print()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);
    print(printer);
}

void BandReport::print(QPrinter& printer)
{
    preparePrinter(printer, page.pageLayout());
    PainterSink sink(printer, page.pageLayout());
    generate(sink);
}

void BandReport::savePdf(const QString& path)
{
    exportTo(ExportFormat::Pdf, path);
}

void BandReport::exportTo(ExportFormat format, const QString& path)
{
    const std::unique_ptr<PageSink> sink = ReportExport::createSink(format, path, page.pageLayout());
    generate(*sink);
}
