// The window of the fiscal adjustment and credit registers: one register of the fiscal module
// edited on a detail tab, a mode switch between viewing and editing, and a search tab over a
// period and a store. Each window is a row of declarations (texts, defaults, its search); the
// runtime holds everything they share.
#pragma once

#include <QColor>
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Dataset;
class DatasetGrid;
class FieldBinder;
class LoginSession;
class QLabel;
class QLineEdit;
class QDateEdit;
class QPushButton;
class QTabWidget;
class Register;
class RegisterDeclaration;
class RegistrosDeclarados;
class SqlConnection;
class SqlProvider;

struct JanelaAjuste {
    QString classe;   // "TfAjslApurIPI"
    QString titulo;   // the window's caption
    QString stem;     // the register in the fiscal module ("Ajip")
    QString paginaDetalhe;   // "[ Detalhamento ]"
    QString paginaPesquisa;  // "[ F11 - Pesquisas ]"
    QString rodape;          // the key hints under the tabs; empty: none
    QString inclusao, alteracao, visualizacao;
    QString visualizacaoAoDesfazer;  // empty: the viewing text
    QString textoInicial;            // the title panel before the first mode switch; empty: viewing
    QString tipoAtalhos;             // F1's kind of the shortcut help; empty: no F1
    bool verificaObrigatorios = false;
    QString pergunta;                // asked after saving an inclusion
    QString naoLocalizado;           // F12 found nothing
    bool numeroEstrito = false;      // F12: a text that is no number is refused (else it is 0)
    QColor corGrade;                 // even result rows
    bool periodoDataServidor = false;  // else today
    // Search: the select list with its joins (program constants), the date and store columns.
    QString pesquisaSelect;
    QString colunaData, colunaLoja;
    QString lojaNaoCadastrada;       // "LOJA não cadastrada!!!"
    QList<QPair<QString, QString>> colunasResultado;  // field, title
    QString campoGravaComEnter;      // Enter there saves
    // A new row's defaults; a refused default stops the others (its message is shown).
    std::function<void(Dataset&, const LoginSession&, const QDate& hoje)> padroes;
};

class TfJanelaAjuste : public QDialog {
    Q_OBJECT
public:
    // `registros` holds the declaration's register; `hoje` and `dataServidor` give the working
    // dates; `abreAtalhos` opens the shortcut help of a kind (F1).
    TfJanelaAjuste(const JanelaAjuste& janela, RegistrosDeclarados& registros, SqlConnection& con,
                   QWidget* parent = nullptr);
    ~TfJanelaAjuste() override;

    const JanelaAjuste& janela() const { return m_janela; }
    Dataset& cds();
    Dataset& cdsPesquisa() { return *m_pesquisa; }
    QWidget* editor(const QString& field) const;
    bool editando() const { return m_editando; }
    bool lEstado() const { return m_lEstado; }

    void btnAdicionarClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnGravarClick();
    void btnDesfazerClick();
    void btnConsultarClick();
    void localizaNumero(const QString& texto);  // F12's typed text
    void carregaResultado();                   // a result row chosen
    void edtLojaEnter();

    // The working date (today by default); the search period starts from it again.
    void setHoje(std::function<QDate()> hoje);
    void setAbreAtalhos(std::function<void(const QString&)> abre) { m_abreAtalhos = std::move(abre); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void monta();
    void AtualizaEstado(bool editando, const QString& texto);
    void aplicaPadroes();
    void periodoInicial();
    static LoginSession& sessao();

    JanelaAjuste m_janela;
    RegistrosDeclarados& m_registros;
    const RegisterDeclaration& m_decl;
    Register& m_reg;
    SqlConnection& m_con;
    std::unique_ptr<Dataset> m_pesquisa;
    std::unique_ptr<SqlProvider> m_dspPesquisa;
    FieldBinder* m_binder = nullptr;
    QHash<QString, QWidget*> m_editors;
    std::function<QDate()> m_hoje;
    std::function<void(const QString&)> m_abreAtalhos;
    bool m_editando = false;
    bool m_lEstado = false;

public:
    QTabWidget* PageControl1 = nullptr;
    QWidget* tsDetalhe = nullptr;
    QWidget* tsPesquisa = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnDesfazer = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCalculadora = nullptr;
    QLabel* plEstado = nullptr;
    QDateEdit* edtDtInicial = nullptr;
    QDateEdit* edtDtFinal = nullptr;
    QLineEdit* edtLoja = nullptr;
    QLineEdit* edtNomeLoja = nullptr;
    QPushButton* btnConsultar = nullptr;
    DatasetGrid* dbgPesquisa = nullptr;
};
