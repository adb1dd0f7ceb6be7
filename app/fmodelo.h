// The base register form: one register's record edited on the "Dados" page, a text search on
// the "Pesquisas" page, the buttons Adicionar, Alterar, Excluir, Desfazer and Gravar, function
// keys, the state panel and the colours of the focused editor. Everything comes from the
// register's declaration; a register's own form adds only its rules, by extending the handlers.
#pragma once

#include "data/dataset/register.h"
#include "data/dataset/registerdeclaration.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class BandReport;
class QColor;
class LoginSession;
class UserError;
class DatasetGrid;
class FieldBinder;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class PaginaDetalhe;
struct PaginaDetalheDeclaracao;
class SqlConnection;
class SqlProvider;

// The style of a register's coloured buttons: the face painted under every platform style, the
// text white or dark as reads on it, a grey face with dark text while disabled.
QString estiloBotaoRegistro(const QColor& face);
// The contrast ratio of two colours (1 to 21), as the web's accessibility rules measure it.
double contrasteCores(const QColor& a, const QColor& b);
// The editor of a declared field bound to `ds`: a code list, a memo or a line edit (upper case
// and the decimal comma as declared), named after the field.
QWidget* criaEditorCampo(const FieldDeclaration& f, Dataset& ds, FieldBinder& binder);
// A refused save as the user reads it: another user's lock in words, else the message with the
// database's text under "Mensagem Original:".
QString textoFalhaGravacao(const UserError& e);
// Records `ds` in the program-wide transaction: the apply with its numbering and log rows, then
// the commit. Any failure undoes all of it, keeps what the user typed (back in editing) and
// shows `falha`'s text; false then.
bool GravaNaTransacaoGlobal(SqlConnection& con, Dataset& ds,
                            const std::function<QString(const UserError&)>& falha = textoFalhaGravacao);

// The generic search window of a kind (TfPesquisas): the chosen code; nothing when the user
// gave up or the search module is absent.
std::optional<qint64> PesquisaCodigoGenerica(const QString& kind);

class TfModelo : public QDialog {
    Q_OBJECT
public:
    TfModelo(const RegisterDeclaration& decl, SqlConnection& con, QWidget* parent = nullptr);
    // On a register a data module owns (its fields, numbering and log set up there); the
    // declaration then gives the editors, the search and the listing.
    TfModelo(const RegisterDeclaration& decl, Register& reg, SqlConnection& con, QWidget* parent = nullptr);
    ~TfModelo() override;

    const RegisterDeclaration& declaration() const { return m_decl; }
    Dataset& cds() { return m_reg.cds(); }       // the register's data (ds)
    Dataset& cdsPesquisa() { return *m_cdsPesquisa; }  // the text search's result (dsPesq)
    Dataset& detalhe(const QString& stem) { return m_reg.detail(stem); }
    QWidget* editor(const QString& field) const;
    bool editando() const;
    // The key is a typed text (units, sizes), not a number.
    bool chaveTexto() const;

    virtual void btnAdicionarClick();
    virtual void btnAlterarClick();
    virtual void btnExcluirClick();
    virtual void btnDesfazerClick();
    virtual void btnGravarClick();
    virtual void btnPesqClick();
    virtual void btnPesqTextClick();
    virtual void Relatorio1Click();
    // Reopens the register on the code typed in the "Localizar" box (F12).
    virtual void localizaCodigo(const QString& texto);
    void CarregaRegistroPesquisa();
    void reject() override;  // Esc, Sair and closing ask before discarding what was typed

    // The generic search window of a kind ("Apli"): the chosen code, nothing when none was chosen.
    // Without one, Pesquisa shows the Pesquisas page.
    using Pesquisa = std::function<std::optional<qint64>(const QString& kind)>;
    void setPesquisa(Pesquisa pesquisa) { m_pesquisa = std::move(pesquisa); }
    // Where the listing goes; the report preview by default.
    void setMostraRelatorio(std::function<void(BandReport&)> mostra) { m_mostraRelatorio = std::move(mostra); }
    // The input box (title, prompt, proposal): the typed text, nothing when cancelled. Tests
    // answer it; by default it is the desktop's input dialog.
    using PedeTexto = std::function<std::optional<QString>(const QString& titulo, const QString& texto,
                                                           const QString& proposta)>;
    void setPedeTexto(PedeTexto pede) { m_pedeTexto = std::move(pede); }

protected:
    // Extra rule before a deletion (a supervisor's password, a protected code); false stops it.
    virtual bool podeExcluir() { return true; }
    void AtualizaEstado(bool editando, const QString& texto);
    // What a descendant's own pages do when the state changes (runs at the end of AtualizaEstado).
    virtual void estadoMudou(bool /*editando*/) {}
    std::optional<QString> pedeTexto(const QString& titulo, const QString& texto, const QString& proposta = QString());
    // The logged session (an empty one when there is no session module).
    static LoginSession& sessao();
    // A refusal as the user reads it: the message, and the database's text on the next line.
    static QString textoDoErro(const UserError& e);
    // The generic code-and-description listing of a fixed statement (CODIGO, DESCRICAO).
    void listaCodigoDescricao(const QString& sql, const QString& titulo);
    // What an empty text search says.
    void setTextoSemResultado(const QString& texto) { m_semResultado = texto; }
    // What Gravar shows when the save was undone: `e` is the apply's refusal or the database's
    // error (a DbError) of starting or committing the transaction.
    virtual QString falhaGravacao(const UserError& e) const;
    // Puts a code the search window chose into `field` while editing, and focuses it.
    void poeCodigoPesquisado(const QString& kind, const QString& field);
    SqlConnection& conexao() const { return m_con; }
    // Enter in the field's editor while editing runs Gravar.
    void gravaComEnter(const QString& field);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A declared detail (`ownPage`) edited on a page of its own, placed before the search page:
    // while it edits, the other pages, the main buttons and the other detail pages wait; with
    // `esperaCabecalho` it waits too while the header is typed.
    PaginaDetalhe* paginaDetalhe(const QString& stem, const PaginaDetalheDeclaracao& pagina,
                                 bool esperaCabecalho = false);
    const QList<PaginaDetalhe*>& paginasDetalhe() const { return m_paginasDetalhe; }
    // A detail page's editing started or ended (the locking above; descendants may add to it).
    virtual void paginaEditando(PaginaDetalhe* pagina, bool editando);
    // A button next to an editor (register or search shortcuts of a descendant).
    QToolButton* botaoAoLado(const QString& field, const QString& name, const QString& hint);
    // Gives the keyboard back to the register after a box of its own (F12, a message) closed.
    void retomaTeclado();
    Pesquisa m_pesquisa;

private:
    void monta();
    void buildWidgets();
    QWidget* buildDadosPage();
    QWidget* buildPesquisasPage();
    QWidget* buildEditor(const FieldDeclaration& f);
    QWidget* buildDetail(const DetailDeclaration& d, QWidget* page);
    void ColoreCampoFoco(QWidget* w, bool focused);
    void atualizaContagem();
    // The declaration's captions on the fields of `ds` (the record or the search result).
    void aplicaTitulos(Dataset& ds) const;

    RegisterDeclaration m_decl;
    SqlConnection& m_con;
    std::unique_ptr<Register> m_proprio;  // the register when the form builds its own
    std::function<void(Dataset&)> m_aposAbrirDoModulo;  // the module register's own afterOpen
    Register& m_reg;
    std::unique_ptr<Dataset> m_cdsPesquisa;
    std::unique_ptr<SqlProvider> m_dspPesquisa;
    FieldBinder* m_binder = nullptr;
    QHash<QString, QWidget*> m_editors;
    QHash<QString, QHBoxLayout*> m_editorRows;
    QList<QWidget*> m_extraPages;
    QList<QWidget*> m_detailGrids;  // grids and their buttons, enabled while editing  // the declaration's pages after "Dados"
    std::function<void(BandReport&)> m_mostraRelatorio;
    PedeTexto m_pedeTexto;
    QString m_semResultado = QStringLiteral("Busca sem resultado!!!");
    bool m_editando = false;
    bool m_dimensionado = false;  // given its first size
    QList<PaginaDetalhe*> m_paginasDetalhe;
    QList<PaginaDetalhe*> m_esperamCabecalho;

protected:
    QMenuBar* MainMenu1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnDesfazer = nullptr;
    QPushButton* btnGravar = nullptr;
    QToolButton* btnPesq = nullptr;
    QLabel* plEstado = nullptr;
    QLineEdit* edtTexto = nullptr;
    QPushButton* btnPesqText = nullptr;
    DatasetGrid* dbgPesquisas = nullptr;
    QLineEdit* edtRDe = nullptr;
    QLineEdit* edtRAte = nullptr;
    QLabel* Panel2 = nullptr;
};
