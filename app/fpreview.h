// The pending items of the logged store, shown right after the login: one row per document that
// still waits for someone. The window only shows and prints the list.
#pragma once

#include <QDialog>
#include <functional>

class BandReport;
class Dataset;
class DatasetGrid;
class QLabel;
class QLineEdit;

class TfPreview : public QDialog {
    Q_OBJECT
public:
    TfPreview(Dataset& cdsPndc, QWidget* parent = nullptr);

    // "Imprimir": the listing "LISTAGEM DE PENDÊNCIAS" of the logged store, previewed.
    void imprimir();
    // How the listing is shown; the preview window unless replaced (tests keep the report).
    std::function<void(BandReport&)> mostraRelatorio;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void atualizaPosicao();
    Dataset& m_pndc;
    DatasetGrid* dbgPendencias;
    QLineEdit* edtDe;
    QLabel* lblTotal;
};
