// Plain-text export: each page as lines of text placed by column (2 mm a character), pages
// separated by a form feed, UTF-8.
#pragma once

#include "reports/engine/pagesink.h"

#include <QSaveFile>

class TextExportSink : public PageSink {
public:
    explicit TextExportSink(const QString& path);
    void begin(const ReportInfo& info) override;   // throws ReportError
    void addPage(RenderedPage&& page) override;
    void end() override;                           // throws ReportError

    static constexpr qreal kCharWidthMm = 2.0;
    static QStringList pageText(const RenderedPage& page);

private:
    QSaveFile m_file;
    bool m_firstPage = true;
};
