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
class QGridLayout;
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

    // The settlement page.
    void btnBaixarClick();
    void btnGravarBaixaClick();
    void btnDesfazerBaixaClick();
    void btnEstornarTituloClick();
    void btnEstornarLoteClick();
    // The batch grid's menu.
    void excluiDoLote(bool todos);
    void abreBaixasLote();
    // The search of a code box; the generic search window unless a test gives another.
    void setPesquisa(std::function<std::optional<qint64>(const QString&)> p) { m_pesquisa = std::move(p); }
    // The searches of a text key: the chart of accounts ("PLCC") and vehicles ("Veículos").
    void setPesquisaTexto(std::function<std::optional<QString>(const QString&)> p) { m_pesquisaTexto = std::move(p); }
    // Opens a form of the program by class name; set by the program where the registry lives.
    static std::function<void(const QString& classe, const QString& titulo, int modulo)>& abreFormulario();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct CampoTela {
        QString campo, legenda;
        int largura = 80;
        QString pesquisa;  // the search kind of its button, none when empty
    };
    void ModoCabecalho(bool editando, const QString& legenda);
    void ModoBaixa(bool editando, const QString& legenda);
    void montaLinhas(QWidget* pai, QGridLayout* grade, const QList<QList<CampoTela>>& linhas, int linhaInicial,
                     const QString& prefixo = QStringLiteral("ed"));
    static QString dicaPesquisa(const QString& tipo);
    void pesquisaCampo(const QString& tipo, const QString& campo, QWidget* foco);
    void abreModulo(const QString& classe, const QString& titulo, int modulo);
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
    QPushButton *btnCalculadora, *btnEspelho, *btnEtiquetas, *btnListagens, *btnModulos;
    QPushButton *btnBaixar, *btnDesfazerBaixa, *btnGravarBaixa, *btnEstornarTitulo, *btnEstornarLote, *btnCobrTerceiros;
    QLabel* pnlBaixas;
    QLineEdit* edtObsBaixa;
    QWidget *pagPagamento, *pagPesquisa, *pagLote;
    std::function<std::optional<qint64>(const QString&)> m_pesquisa;
    std::function<std::optional<QString>(const QString&)> m_pesquisaTexto;
    QComboBox *cbData, *cbSituacao;
    QDateEdit *edtDe, *edtAte;
    QLineEdit *edtLoja, *edtForma, *edtCliente, *edtDestino, *edtConta;
    QTableView* dbgReceber;
    QTableView* dbgLoteados;
    DatasetModel* m_modelo;
    QLabel *lblRegistros, *lblTotalBruto, *lblTotalDesc, *lblTotalLiq, *lblLote;
};
