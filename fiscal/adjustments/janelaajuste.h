// The window of the fiscal adjustment and credit registers: one register of the fiscal module
// edited on a detail tab, a mode switch between viewing and editing, and a search tab over a
// period and a store. Each window is a row of declarations (texts, defaults, its search); the
// runtime holds everything they share.
#pragma once

#include "app/paginadetalhe.h"

#include <QColor>
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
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

// The rows an adjustment carries (its supporting documents), edited on a page of their own.
struct DetalheAjuste {
    QString stem;                   // the register's detail ("AIdf")
    PaginaDetalheDeclaracao pagina;
    std::function<void(Dataset& linha, Dataset& mestre)> aoIncluir;  // a new row's values
    std::function<bool(Dataset&)> podeGravar;  // a rule of the row beyond its required fields
};

// The search tab's code filter when it is not the store's: typed code shown with its name,
// equality on `coluna`, no restriction of the login.
struct FiltroPesquisa {
    QString coluna;         // "ACO.CRE_CODIGO"
    QString dica;           // the code edit's hint
    QString sqlNome;        // the name by :CODIGO (a program constant)
    QString naoCadastrado;  // "FORNECEDOR não cadastrado!!!"
    QString tipoPesquisa;   // the search window's kind behind the button
    QString dicaPesquisa;
};

struct JanelaAjuste {
    QString classe;   // "TfAjslApurIPI"
    QString modulo = QStringLiteral("dmf");  // the data module holding the register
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
    // The record's editors stand above the pages instead of on a detail page of their own.
    bool camposNoCabecalho = false;
    QStringList textosBotoes;        // Adicionar, Alterar, Excluir, Desfazer, Gravar; empty text: no button
    std::optional<FiltroPesquisa> filtro;  // instead of the store
    QStringList rotulosPeriodo{QStringLiteral("Data inicial"), QStringLiteral("Data final")};
    bool ordenaPesquisa = true;
    QString pesquisaVazia = QStringLiteral("Busca sem resultado!!!");
    bool perguntaSempre = false;     // the question follows every save, not only an inclusion
    // A result row's text colour (drawn bold); invalid: as usual.
    std::function<QColor(const Dataset& pesquisa, int linha)> corLinha;
    QString focoAoIncluir;           // "Adicionar" puts the cursor here; empty: the first editor
    // A new row's defaults; a refused default stops the others (its message is shown).
    std::function<void(Dataset&, const LoginSession&, const QDate& hoje, RegistrosDeclarados&)> padroes;
    // The rows of an adjustment, when it has them; Sim to the question after saving a new
    // adjustment then starts its first row.
    std::optional<DetalheAjuste> detalhe;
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
    PaginaDetalhe* paginaDetalhe() const { return m_pagina; }

    // The working date (today by default); the search period starts from it again.
    void setHoje(std::function<QDate()> hoje);
    void setAbreAtalhos(std::function<void(const QString&)> abre) { m_abreAtalhos = std::move(abre); }
    // The search window of a kind ("Clie"): the chosen code (text, for product codes).
    using Pesquisa = std::function<std::optional<QString>(const QString& kind)>;
    void setPesquisa(Pesquisa pesquisa);
    void pesquisaCampo(const QString& kind, const QString& field);  // a "..." beside a code

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void monta();
    void AtualizaEstado(bool editando, const QString& texto);
    void filtroEnter();
    void consultaPorFiltro();
    void abrePesquisa(const QString& sql, const QString& parametro, const QVariant& valor);
    void detalheEditando(bool editando);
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
    PaginaDetalhe* m_pagina = nullptr;
    QHash<QString, QWidget*> m_editors;
    std::function<QDate()> m_hoje;
    std::function<void(const QString&)> m_abreAtalhos;
    Pesquisa m_pesquisaJanela;
    bool m_editando = false;
    bool m_lEstado = false;

public:
    QTabWidget* PageControl1 = nullptr;
    QWidget* tsDetalhe = nullptr;
    QWidget* tsItens = nullptr;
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
    QWidget* btnPesqFiltro = nullptr;
    QPushButton* btnConsultar = nullptr;
    DatasetGrid* dbgPesquisa = nullptr;
};
