// Draws each page on a paged device (a printer, a PDF writer) as it comes and drops it.
#pragma once

#include "reports/engine/pagepainter.h"
#include "reports/engine/pagesink.h"

#include <QPageLayout>
#include <QPainter>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

class PainterSink : public PageSink {
public:
    PainterSink(QPagedPaintDevice& device, const QPageLayout& layout);
    ~PainterSink() override;
    void begin(const ReportInfo& info) override;   // throws ReportError when the device will not open
    void addPage(RenderedPage&& page) override;
    void end() override;

private:
    QPagedPaintDevice& m_device;
    QPageLayout m_layout;
    QPainter m_painter;
    PagePainter m_pagePainter;
    qreal m_pxPerMm = 1;
    bool m_firstPage = true;
};

// Sets a printer up for the report's paper: full page, no margins, as many copies as it had.
void preparePrinter(QPrinter& printer, const QPageLayout& layout);
