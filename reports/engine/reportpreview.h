// The report preview: the generated pages with zoom (page width, 100 %, whole page), page
// navigation, printing, saving as PDF and the text, CSV and XLSX exports.
#pragma once

#include "reports/engine/renderedpage.h"
#include "reports/engine/reportexport.h"

#include <QDialog>
#include <functional>

class BandReport;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class PreviewPageView;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(BandReport& report, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // Generates the report and shows it modally, maximized when the report asks for it.
    static void showModal(BandReport& report, QWidget* parent = nullptr);

    void preparePages();                 // generates the report into the kept pages
    const QList<RenderedPage>& pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_current; }   // 1 for the first; 0 without pages
    void showPage(int number);

    void setZoom(PreviewZoom mode);
    PreviewZoom zoomMode() const { return m_zoomMode; }
    qreal zoomFactor() const { return m_zoom; }      // 1 is 100 %

    // Prints and saves the kept pages, so the paper and the files equal the preview.
    void printTo(QPrinter& printer);
    void saveAs(ExportFormat format, const QString& path);   // throws ReportError

    // How the save and export buttons ask for a file name (empty: cancelled); tests replace it.
    using FileChooser = std::function<QString(ExportFormat format)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWidgets();
    void updateControls();
    void applyZoom();
    void printWithDialog();
    void saveWithChooser(ExportFormat format);
    QString askFileName(ExportFormat format);

    BandReport& m_report;
    QList<RenderedPage> m_pages;
    int m_current = 0;
    PreviewZoom m_zoomMode;
    qreal m_zoom = 1;
    FileChooser m_chooseFile;

    QScrollArea* m_scroll = nullptr;
    PreviewPageView* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_prior = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_last = nullptr;
};
