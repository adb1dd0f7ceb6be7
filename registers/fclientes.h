// The customer register window: a header always shown, the customer's pages below it, the
// references, contacts and limits per store on pages of their own. Its handlers call the
// customer service (servicoclientes.h), which holds every rule.
#pragma once

#include "registers/servicoclientes.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <optional>

class FieldBinder;
class PostalCodeLookup;
class Dataset;
class DatasetGrid;
class QGridLayout;
class QLabel;
class QListWidget;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RegistrosClientes;
struct PaginaSateliteCliente;
struct BotaoCodigoCliente;

// What the program gives the customer windows: the session's rights, the supervisor's dialog,
// the generic search. Set once by the program; tests set their own.
struct ProgramaClientes {
    std::function<AmbienteClientes()> ambiente;
    std::function<std::optional<qint64>(const QString& kind)> pesquisa;
    std::function<void()> consultaCNPJ;  // Ctrl+J
    // Another window by class name through the form registry, under a module.
    std::function<void(const QString& classe, const QString& titulo, int modulo)> abreForm;
    // The printouts' previews (the layouts live with the reports): true when the preview opened.
    std::function<bool(Dataset& clie, const QStringList& loja)> previaLgpd;
    std::function<bool(Dataset& hisc, const QStringList& loja, const QString& cliente)> previaHistorico;
    std::function<bool(Dataset& clie, const QStringList& loja)> previaFicha;
    // A purchase of the history opened in its window: a sales document, or a fiscal exit.
    std::function<void(bool venda, qint64 numero)> abreDocumento;
    // A file opened with the desktop's program for it; false when nothing opened.
    std::function<bool(const QString& caminho)> abreArquivo;
};
ProgramaClientes& programaClientes();

class TfClientes : public QDialog {
    Q_OBJECT
public:
    TfClientes(RegistrosClientes& registros, AmbienteClientes ambiente, qint64 pessoa = 0, QWidget* parent = nullptr);
    ~TfClientes() override;

    // Opens the window on a customer (0: empty) and gives the code it handed back (0: none).
    static qint64 Executar(qint64 APessoa);

    ServicoClientes& servico() { return m_servico; }
    QWidget* editor(const QString& campo) const { return m_editores.value(campo); }
    QTabWidget* paginas() const { return PageControl1; }
    QString estado() const;
    void setPesquisa(std::function<std::optional<qint64>(const QString&)> p) { m_pesquisa = std::move(p); }
    // The postal service of the CEP button (none by default: "PC sem Internet").
    void setConsultaCep(PostalCodeLookup* consulta) { m_cep = consulta; }

    void btnAdicionarClick();
    void btnAlterarClick();
    void btnGravarClick();
    void btnDesfazerClick();
    void btnExcluirClick();
    void btnPesqClientesClick();
    void btnVisualizarClick();
    void pesquisaModelo();
    void edtCPFCNPJDblClick();
    void btnLgpdClick();
    void btnHistoricoClick();
    void btnFiadorClick();
    void dbgVendasDblClick();
    // Double click on the first or last purchase's number: its sales document.
    void abreCompra(const QString& campo);
    // GED: a listed document shown in the image box (pictures) or opened by its program.
    void lstArquivosDblClick();
    void imgDblClick();
    void ImprimeFicha();

protected:
    // The short form: the contact core of a customer on one page.
    TfClientes(RegistrosClientes& registros, AmbienteClientes ambiente, qint64 pessoa, bool resumido, QWidget* parent);
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void monta();
    void montaSatelites(const QList<QGridLayout*>& grades);
    void montaPaginaSatelite(const PaginaSateliteCliente& p);
    // 0 add, 1 change, 2 delete, 3 undo, 4 save of a customer list.
    void acaoSatelite(ServicoClientes::Satelite s, int acao);
    void atualizaEstadoSatelite(ServicoClientes::Satelite s, bool mostraModo = true);
    QWidget* comBotoes(const QString& campo, QWidget* editor, QWidget* pai);
    void botaoCodigoClick(const BotaoCodigoCliente& c);
    QWidget* criaEditor(const QString& campo, QWidget* pai);
    void AtualizaEstado(bool editando, const QString& texto);
    void aposLocalizar();
    void foca(const QString& campo);

    ServicoClientes m_servico;
    FieldBinder* m_binder = nullptr;
    QHash<QString, QWidget*> m_editores;
    QList<QWidget*> m_soForaDeEdicao;  // detail pages and buttons, disabled while editing
    std::function<std::optional<qint64>(const QString&)> m_pesquisa;
    QTabWidget* PageControl1 = nullptr;
    QLabel* plEstado = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnDesfazer = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QLineEdit* edtCPFCNPJ = nullptr;
    bool m_resumido = false;
    QLabel* lblVlrCredito = nullptr;
    QListWidget* lstArquivos = nullptr;
    QLabel* imgDocumento = nullptr;
    QLabel* imgFoto = nullptr;
    QString m_imagemAberta;
    DatasetGrid* m_gradeCompras = nullptr;
    DatasetGrid* m_gradeAniversarios = nullptr;
    DatasetGrid* m_gradeRemarcacoes = nullptr;
    PostalCodeLookup* m_cep = nullptr;
    QWidget* m_cabecalho = nullptr;
    struct Satelite {
        QWidget* pagina = nullptr;
        DatasetGrid* grade = nullptr;
        FieldBinder* binder = nullptr;
        QList<QPushButton*> botoes;
    };
    QHash<int, Satelite> m_satelites;
};

// The quick register of the sales counter.
class TfClientesResumido : public TfClientes {
    Q_OBJECT
public:
    TfClientesResumido(RegistrosClientes& registros, AmbienteClientes ambiente, qint64 pessoa = 0,
                       QWidget* parent = nullptr);
    static qint64 Executar(qint64 APessoa);
};
