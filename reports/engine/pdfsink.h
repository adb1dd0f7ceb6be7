// A PDF file of the pages, written straight from the page model: texts in the faces the layout
// measured with (embedded, only the glyphs used, with their Unicode so readers search and copy
// them), lines, boxes and fills as paths, each image once per file. The file opens with the
// first page, so a report without pages leaves none; one stopped before end() is removed.
#pragma once

#include "reports/engine/pagesink.h"

#include <QPageLayout>
#include <memory>

class PdfSink : public PageSink {
public:
    PdfSink(const QString& path, const QPageLayout& layout);
    ~PdfSink() override;
    void begin(const ReportInfo& info) override;
    void addPage(RenderedPage&& page) override;   // throws ReportError when the file cannot be written
    void end() override;                          // the same

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
