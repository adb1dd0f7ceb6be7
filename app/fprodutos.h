// The product register (TfProdutos): the product of the products module with its store rows, the
// twelve price tables and the fiscal data per store, and the markup window (TfMarkups). What the
// register does to the data is OperacoesProduto's; the form shows it, asks and keeps the states.
#pragma once

#include "core/settings.h"
#include "platform/consultagtin.h"
#include "registers/ferramentasproduto.h"
#include "registers/operacoesproduto.h"
#include "registers/satelitesproduto.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>

class FieldBinder;
class DatasetGrid;
class FormRegistry;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class SqlConnection;
class Tdmpr;
class Tdmp;
class QComboBox;
class QDateEdit;

// What the register reaches of the program around it; tests replace any of them.
struct AmbienteFormProdutos {
    std::function<bool(int direito)> pedeSenha;                  // a supervisor's grant of a right
    std::function<void(const QString& classe, int modulo)> abre; // a form by class name
    std::function<qint64()> gerador;                             // the next GEN_CODIGOPRO
    std::function<bool()> modoLocal;
    std::function<ConfigCertificado()> certificado;              // the GTIN lookup's settings
    std::function<QString()> pastaDocumentos;                    // [BD] CAMINHOGED of Endereco.ini
    std::function<QString()> escolheImagem;                      // a picture file the user picks (empty: none)
    std::function<QImage()> capturaWebcam;                       // the webcam's picture (null: none captured)
    std::function<QImage()> areaTransferencia;                   // the clipboard's picture
    std::function<bool()> usuarioLivre;                          // USU_LIVRE "S": serials of any store
    // A search window of a kind ("Produtos": the product search): the chosen code, none when given up.
    std::function<std::optional<QString>(const QString& tipo)> pesquisa;
    std::function<bool()> internet;            // the workstation reaches the internet
    std::function<QString()> arquivoNcm;       // the cached official NCM list
    std::function<RetornoGtin(const QString& gtin)> consultaGtin;  // throws UserError
};

class TfProdutos : public QDialog {
    Q_OBJECT
public:
    TfProdutos(Tdmpr& dm, SqlConnection& con, SessaoProduto sessao, AmbienteFormProdutos ambiente = {},
               const FormRegistry* forms = nullptr, QWidget* parent = nullptr);
    ~TfProdutos() override;

    // The three state routines: the product, the price page and the grid page.
    enum class Rotina { Produto, Precos, Grade };
    void AjustaEstado(Rotina rotina, bool editando, const QString& titulo);

    void FormShow();
    void btnAdicionarClick();
    void btnAlterarClick();
    void btnGravarClick();
    void btnExcluirClick();
    void btnDesfazerClick();
    void btnAlterar2Click();
    void btnDesfazer2Click();
    void btnGravar2Click();
    void btnCopiarClick();
    void CarregaInformaesFiscaldoGrupo1Click();
    void FixarProdutoPrincipal1Click();
    void abreMarkups();
    // Ctrl+D and Ctrl+T.
    void actDuplicaProdutoExecute();
    void actTransfSaldoEstoqueExecute();
    // The serial (chassis: false) page's period search and its situation changes.
    void btnPesqSerialClick(bool chassi);
    void tornaSerial(bool chassi, bool vendido);
    // The photo box's menu.
    void CapturaImagemparaoBancodeDados1Click();
    void CapturarImagem1Click();
    void salvaFoto(const QString& extensao, bool daAreaTransferencia);
    void mostraFoto();
    bool poeFoto(const QImage& imagem, const QString& semImagem);
    // The scanned codes page.
    void edtCodigoPrsScanEnter();
    void btnAdicionarScannClick();
    void btnGravarScannClick();
    void btnExcluirScannClick();
    void btnDesfazerScannClick();
    bool ScannSelecionado = false;
    // The editable lists' buttons: one routine per step, over the list's declaration.
    void btnAdicionarSatelite(const QString& stem);
    void btnAlterarSatelite(const QString& stem);
    void btnExcluirSatelite(const QString& stem);
    void btnDesfazerSatelite(const QString& stem);
    void btnGravarSatelite(const QString& stem);
    void AjustaEstadoSatelite(const SateliteProduto& s, bool editando, const QString& titulo);
    // A look-up button of a code box (btnPesqGrup, ...), by name.
    void pesquisaCodigo(const QString& botao);
    void btnNcmClick();
    void btnPesqProdutoClick();
    // A register button (btnGrupos, ...): opens the register and takes back the code it made.
    void abreCadastro(const QString& botao);
    void btnPesqGtinClick();
    Tdmp& pesquisas();
    // A function key as the form sees it first; true when it acted.
    bool teclaFuncao(int tecla);

    bool lEstado = false;  // a new product is being added
    // The GTIN lookup's certificate and folders (its password is read only when it runs).
    ConfigCertificado configCertificado;
    Currency nPrecoAtual;
    QString estado() const;
    QWidget* pagina(const QString& titulo) const;  // a page of any page control, by caption
    QWidget* controle(const QString& nome) const { return findChild<QWidget*>(nome); }
    QLineEdit* campo(const QString& nome) const;   // the box of a product or store-row field

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void monta();
    QWidget* montaCabecalho();
    QWidget* montaPrecos();
    QWidget* montaTabela(int n);
    QWidget* montaConfiguracoes();
    QWidget* montaComposicao();
    void montaSeriais(QWidget* pagina, bool chassi);
    void montaScann(QWidget* pagina);
    void montaSatelite(QWidget* pagina, const SateliteProduto& s);
    void montaBotoesPesquisa();
    QLineEdit* caixa(FieldBinder& binder, const QString& campo, bool somenteLeitura = false);
    bool temDireito(int n) const { return m_sessao.direito && m_sessao.direito(n); }
    bool autoriza(int direito, bool avisa);
    bool editandoProduto() const;
    bool editandoEstoque() const;
    void mostraPaginasPorParametro();
    void codigoEditavel(bool sim);

    Tdmpr& m_dm;
    SqlConnection& m_con;
    SessaoProduto m_sessao;
    AmbienteFormProdutos m_ambiente;
    OperacoesProduto m_cadastro;
    FieldBinder* m_binderProd = nullptr;
    FieldBinder* m_binderEsto = nullptr;
    QHash<QString, QLineEdit*> m_caixas;

    QMenuBar* MainMenu1 = nullptr;
    QLabel* plEstado = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnDesfazer = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnAlterar2 = nullptr;
    QPushButton* btnDesfazer2 = nullptr;
    QPushButton* btnGravar2 = nullptr;
    QPushButton* btnCopiar = nullptr;
    QTabWidget* pcPrincipal = nullptr;
    QTabWidget* pcDetalhes = nullptr;
    QTabWidget* pcTabelas = nullptr;
    QTabWidget* pcOutras = nullptr;
    QTabWidget* pcLojas = nullptr;
    QTabWidget* pcConfiguracoes = nullptr;
    QTabWidget* pcEspecificacoes = nullptr;
    QWidget* pnCabecalho = nullptr;
    QWidget* tsFiscal = nullptr;
    DatasetGrid* dbgEstoque = nullptr;
    FerramentasProduto m_ferramentas;
    EditorSatelites m_satelitesEditor;
    QHash<QString, QLineEdit*> m_caixasSatelites;  // "stem.FIELD"
    std::unique_ptr<Tdmp> m_dmpProprio;  // the searches' module when the program has none
    QLabel* imFoto = nullptr;
    class QPlainTextEdit* mmGtin = nullptr;
    QImage m_foto;
    QLineEdit* edtCodigoPrsScan = nullptr;
    QLineEdit* edtDescricaoPrsScan = nullptr;
    QPushButton* btnGravarScann = nullptr;
    QList<QWidget*> m_satelites;     // satellite pages with their grids
    QHash<QString, QWidget*> m_paginas;  // every page by caption
};

// The markup window: the product's fiscal cost and two sale prices from its purchase price,
// taxes, freight and markups, and their record into every store row.
class TfMarkups : public QDialog {
    Q_OBJECT
public:
    TfMarkups(Tdmpr& dm, OperacoesProduto& cadastro, QString configuracao, EntradaMarkup loja, QWidget* parent = nullptr);

    void btnIniciarClick();
    void btnDesfazerClick();
    void btnGravarClick();
    void calcula();
    void mostraCalculados();
    QLineEdit* campo(const QString& nome) const;
    Currency preco1() const { return m_precos.preco1; }
    Currency preco2() const { return m_precos.preco2; }

    void reject() override;

private:
    Tdmpr& m_dm;
    OperacoesProduto& m_cadastro;
    QString m_configuracao;
    EntradaMarkup m_loja;
    PrecosMarkup m_precos;
    FieldBinder* m_binder = nullptr;
    QHash<QString, QLineEdit*> m_caixas;
    QPushButton* btnIniciar = nullptr;
    QPushButton* btnDesfazer = nullptr;
    QPushButton* btnGravar = nullptr;
    bool m_gravou = false;
};

// The logged session as the product register reads it.
SessaoProduto sessaoProdutoLogada();
