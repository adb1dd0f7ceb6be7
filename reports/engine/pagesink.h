// Where a generation sends its pages, one at a time: the preview keeps them, the PDF writer,
// the printer and the exports draw or write each page and drop it.
#pragma once

#include "reports/engine/renderedpage.h"

struct ReportInfo {
    QString title;
    QSizeF paperSize;        // mm
    bool landscape = false;
};

class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void begin(const ReportInfo& info) { Q_UNUSED(info); }
    virtual void addPage(RenderedPage&& page) = 0;
    virtual void end() {}
};

// Keeps every page: the preview and the tests.
class PageCollector : public PageSink {
public:
    void addPage(RenderedPage&& page) override { pages.append(std::move(page)); }
    QList<RenderedPage> pages;
};

// Counts pages and keeps none: the first pass of a layout that prints the page count.
class PageCounter : public PageSink {
public:
    void addPage(RenderedPage&&) override { ++count; }
    int count = 0;
};
