// The printer chooser: the workstation's port, the logged store's print terminals, "print
// nothing" and the installed printers, one of them preselected; Enter on a row returns the
// choice in sLocal (its address) and ImpressoraEscolhida (its code).
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Dataset;
class DatasetGrid;

// The chosen row's address ("LOCAL", "NENHUMA", a terminal's address, a printer's name) and code
// (0, a terminal's TIM_CODIGO, 999, 1000 + the printer's index). Both keep their values until a
// row is chosen.
QString& sLocal();
int& ImpressoraEscolhida();

// What the list is built from.
struct FonteImpressoras {
    const Dataset* terminais = nullptr;  // the print terminals' cache of every store (cdsTimp)
    int loja = 0;                        // the logged store
    QStringList instaladas;              // the installed printers, in the system's order
    QString idImpressora;                // the workstation's [TERMINAL] IDIMPRESSORA
    std::optional<int> parametro172;     // CPL_VALOR of the store's parameter 172, when it has one
    // From the logged session, the caches, the workstation's settings and the print system.
    static FonteImpressoras padrao();
};

// Fills `cdsImpr` (TIM_CODIGO, TIM_ENDERECO, TIM_LOCALIZACAO, TIM_EQUIPAMENTO) and moves it to
// the preselected row.
void montaListaImpressoras(Dataset& cdsImpr, const FonteImpressoras& fonte);

class TfImpressoras : public QDialog {
    Q_OBJECT
public:
    explicit TfImpressoras(const FonteImpressoras& fonte = FonteImpressoras::padrao(), QWidget* parent = nullptr);
    ~TfImpressoras() override;

    Dataset& cdsImpr() { return *m_cdsImpr; }
    // Enter in the grid: keeps the current row's address and code and closes.
    void escolhe();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Dataset> m_cdsImpr;
    DatasetGrid* dbgImpr = nullptr;
    bool m_escolheu = false;
};
