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
    QLineEdit* edtCPFCNPJ = nullptr;
    bool m_resumido = false;
    QLabel* lblVlrCredito = nullptr;
    QListWidget* lstArquivos = nullptr;
    DatasetGrid* m_gradeCompras = nullptr;
    PostalCodeLookup* m_cep = nullptr;
};

// The quick register of the sales counter.
class TfClientesResumido : public TfClientes {
    Q_OBJECT
public:
    TfClientesResumido(RegistrosClientes& registros, AmbienteClientes ambiente, qint64 pessoa = 0,
                       QWidget* parent = nullptr);
    static qint64 Executar(qint64 APessoa);
};
