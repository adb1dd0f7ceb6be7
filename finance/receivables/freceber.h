// The receivables form "Contas a Receber": the title's header (adding, changing, saving, undoing,
// F3 duplicate, F8 cancel, the interest status), the period and key searches with their result
// grid and totals, and the batch of titles gathered for the batch settlement. Every rule lives in
// pesquisareceber and ServicoReceber; the form reads its boxes and calls them.
#pragma once

#include "finance/receivables/pesquisareceber.h"
#include "finance/receivables/servicoreceber.h"
#include "ui/search/searchwidgets.h"

#include <QDialog>
#include <memory>

class DatasetModel;
class FieldBinder;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class SqlConnection;
class Tdmr;

class TfReceber : public QDialog {
    Q_OBJECT
public:
    TfReceber(Tdmr& dm, SqlConnection& con, QWidget* parent = nullptr);
    ~TfReceber() override;

    // Shows the form modally with the title `pessoa` loaded (none when 0).
    static void Executar(int APessoa);
    void setPessoa(int pessoa) { m_pessoa = pessoa; }

    void btnAdicionarClick();
    void btnAlterarClick();
    void btnGravarClick();
    void btnDesfazerClick();
    void pesquisaPeriodo();
    void pesquisaChave();  // F12
    void carregaTitulo();  // Enter or a double click in the result grid
    void totalSelecionado();
    void enviaParaLote();
    void alteraStatus();
    void geraParcelas();  // F2
    void setPedeTexto(FuncaoPedeTexto pede) { m_pedeTexto = std::move(pede); }
    ServicoReceber& servico() { return m_servico; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ModoCabecalho(bool editando, const QString& legenda);
    bool editando() const;
    void atualizaRodape();
    PeriodoReceber periodo() const;

    Tdmr& m_dm;
    ServicoReceber m_servico;
    FuncaoPedeTexto m_pedeTexto;
    int m_pessoa = 0;
    FieldBinder* m_binder = nullptr;
    QTabWidget* pgcPaginas;
    QLabel* pnlCabecalho;
    QPushButton *btnAdicionar, *btnAlterar, *btnDesfazer, *btnGravar, *btnStatus, *btnPesquisa, *btnTotal;
    QComboBox *cbData, *cbSituacao;
    QDateEdit *edtDe, *edtAte;
    QLineEdit *edtLoja, *edtForma, *edtCliente, *edtDestino, *edtConta;
    QTableView* dbgReceber;
    QTableView* dbgLoteados;
    DatasetModel* m_modelo;
    QLabel *lblRegistros, *lblTotalBruto, *lblTotalDesc, *lblTotalLiq, *lblLote;
};
