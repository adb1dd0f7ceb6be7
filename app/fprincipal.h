// The main window: the header with the logged user, store and the server's date, the dashboard,
// the day's notifications, the link pictures and the "Login" entry (F12). Its first showing
// reads the server's date and time, checks for a newer version, shows the day's notifications
// and reads the workstation settings; closing it asks first and reminds of the backup. The menu
// tree and the side panel hang in the places kept for them (entrada(), acao(), plMenu).
#pragma once

#include "app/atualizacao.h"
#include "app/configestacao.h"
#include "app/formopener.h"
#include "app/notificacoesdia.h"
#include "data/appinstance.h"
#include "platform/estacao.h"

#include <QHash>
#include <QMainWindow>
#include <exception>
#include <functional>

class MenuLateral;
class MenuPrincipal;
class PainelPrincipal;
class QAction;
class QLabel;
class QTextEdit;

// What the window asks of the workstation and the outside; tests replace them.
struct ServicosPrincipal {
    std::function<bool()> internet;
    std::function<QString()> ipLocal;
    std::function<bool(const QString& endereco)> abreEndereco;
    std::function<VerificacaoAtualizacao(const QString& manifesto)> verificaAtualizacao;
    std::function<QList<NotificacaoDia>(const ConnectionParams&)> lerNotificacoes;
    // When set, the menus and the side panel hand their forms here instead of the opener.
    std::function<void(const QString& classe, const QString& titulo, const QString& codigoMenu, int modulo)> abreFormulario;
    static ServicosPrincipal padrao();
};

// Endereco.ini settings of the window: the maker's company number, the link addresses and the
// update manifest. Every value is a setting; empty ones make their link do nothing.
struct ConfigPrincipal {
    QString cnpjFornecedor;                 // [FORNECEDOR] CNPJ
    QHash<QString, QString> links;          // [LINKS] by picture: "Image1" (FACEBOOK) ...
    QString manifestoAtualizacao;           // [ATUALIZACAO] MANIFESTO: https:// (or file://) address
    QString certificadosAtualizacao;        // [ATUALIZACAO] CERTIFICADOS: CA file, empty: the system's
    static ConfigPrincipal ler(const QString& arquivoEndereco);
};

class TfPrincipal : public QMainWindow, public AppInstance<TfPrincipal> {
    Q_OBJECT
public:
    explicit TfPrincipal(QWidget* parent = nullptr);
    ~TfPrincipal() override;

    void setServicos(ServicosPrincipal servicos) { m_servicos = std::move(servicos); }
    const ServicosPrincipal& servicos() const { return m_servicos; }

    // The first showing; runs once.
    void FormShow();
    // True once the window asked the program to end.
    bool encerrando() const { return m_encerrando; }
    // The windows menus and the side panel open by class name, through the form opener.
    const FormRegistry& formularios() const { return m_formularios; }
    FormRegistry& formularios() { return m_formularios; }
    void abreFormulario(const QString& classe, const QString& titulo, const QString& codigoMenu, int modulo);
    // The login window, modal, released afterwards.
    void AbreLogin();
    // The "Login" entry and F12: the login, then the header, the rights-driven entries and the
    // dashboard of the logged user.
    void Login1Click();
    // What the start ends with once the database answers: on a new installation the
    // administrator is created first (password from the environment or asked here), then the
    // login window.
    void entradaInicial();

    void HabilitaModulos(bool habilitado);
    void AjustaMenusGrupos();
    void CarregaPaineis(int loja);
    void AtualizaPaineis();
    // The window's keys (F1..F12, Esc, Ctrl+A/P/T).
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The closing question and the backup reminder; false when the user keeps the program.
    bool FormClose();

    // The places the menu tree and the side panel fill: entries and actions by their names
    // ("Gerenciais1", "menu_2_37", "actCaixas"); null for an unknown name.
    QAction* entrada(const QString& nome) const { return m_entradas.value(nome); }
    QAction* acao(const QString& nome) const { return m_acoes.value(nome); }
    QAction* entradaLogin() const { return m_login; }
    PainelPrincipal& paineis() const { return *m_paineis; }
    QTextEdit* mensagens() const { return ReMensagens; }

    // The server's date and time (its offset from the workstation's clock); the working date.
    const RelogioServidor& relogio() const { return m_relogio; }
    QDate dDataSistema() const { return m_dDataSistema; }
    bool lCacheDesatualizado() const { return m_lCacheDesatualizado; }
    void setCacheDesatualizado(bool desatualizado) { m_lCacheDesatualizado = desatualizado; }
    MenuPrincipal& menu() const { return *m_menu; }
    MenuLateral& menuLateral() const { return *m_lateral; }
    const ConfigEstacao& estacao() const { return m_estacao; }
    const ConfigPrincipal& config() const { return m_config; }
    QString sVersaoSistema() const { return QLatin1String(kVersaoSistema); }
    QString sAtualizacaoSistema() const { return QString::fromUtf8(kAtualizacaoSistema); }
    void abreSobre();
    void abreLink(const QString& imagem);

    // The application's handler of an error no form caught: a UserError shows its own words
    // (with its cause), anything else a general sentence with the system's text.
    static void TrataExcecao(const std::exception& e);
    // Runs `work` and hands whatever it throws to TrataExcecao; false when it threw.
    static bool ExecutaProtegido(const std::function<void()>& work);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void criaEntradas();
    void criaCabecalho(QWidget* pai);
    void criaLinks(QWidget* pai);
    void leDataServidor();
    void verificaAtualizacao();
    void mostraNotificacoes();
    bool cacheDesatualizado() const;
    void mostraUsuario();

    ServicosPrincipal m_servicos;
    ConfigPrincipal m_config;
    ConfigEstacao m_estacao;
    RelogioServidor m_relogio;
    QDate m_dDataSistema;
    bool m_lCacheDesatualizado = true;
    bool m_mostrado = false;
    bool m_encerrando = false;
    bool m_fechar = false;  // the closing was already accepted
    FormRegistry m_formularios;
    QHash<QString, QAction*> m_entradas;
    QHash<QString, QAction*> m_acoes;
    QAction* m_login = nullptr;
    QWidget* plMenu = nullptr;
    PainelPrincipal* m_paineis = nullptr;
    MenuPrincipal* m_menu = nullptr;
    MenuLateral* m_lateral = nullptr;
    QTextEdit* ReMensagens = nullptr;
    QLabel* lblUsuario = nullptr;
    QLabel* lblLoja = nullptr;
    QLabel* lblDataHora = nullptr;
    QLabel* tiImage = nullptr;
    QObject* m_enterComoTab = nullptr;
};

inline TfPrincipal& fPrincipal() { return TfPrincipal::instance("fPrincipal"); }
