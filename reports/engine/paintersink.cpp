#include "reports/engine/paintersink.h"

#include "reports/engine/reporterror.h"

#include <QPrinter>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Qt's PDF engine (behind printing through CUPS) takes a 16 MB buffer to compress every
// page and frees it again. Without a padded heap top each page maps, touches and unmaps it,
// which cost four times the drawing of a listing page; padded, the heap reuses the range.
void keepHeapTopForPdf()
{
#ifdef __GLIBC__
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
#endif
}

} // namespace

PainterSink::PainterSink(QPagedPaintDevice& device, const QPageLayout& layout)
    : m_device(device)
    , m_layout(layout)
{
}

PainterSink::~PainterSink()
{
    if (m_painter.isActive())
        m_painter.end();
}

void PainterSink::begin(const ReportInfo&)
{
    m_firstPage = true;
}

void PainterSink::addPage(RenderedPage&& page)
{
    if (m_firstPage) {
        // Opened with the first page, so a report without pages leaves no empty document.
        keepHeapTopForPdf();
        m_device.setPageLayout(m_layout);
        if (!m_painter.begin(&m_device))
            throw ReportError(QStringLiteral("Não foi possível iniciar a impressão."));
        m_pxPerMm = m_device.logicalDpiX() / 25.4;
    } else {
        m_device.newPage();
    }
    m_firstPage = false;
    m_pagePainter.paint(m_painter, page, m_pxPerMm);
}

void PainterSink::end()
{
    if (m_painter.isActive())
        m_painter.end();
}

void preparePrinter(QPrinter& printer, const QPageLayout& layout)
{
    printer.setFullPage(true);
    printer.setPageLayout(layout);
}
