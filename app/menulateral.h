// The side panel of the main window: a home panel of large buttons, one per area of work, an
// area panel in its place once its button is pressed (each with "Voltar" back home), and the
// bottom buttons "Backup", "Configurações" and "Sair". Every button runs a named action; most
// open one form by class name through the opener. Also the dashboard pictures' popup menu.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <span>

class QAction;
class QFrame;
class QMenu;
class TfPrincipal;

// What a button's action does.
enum class AcaoPainel : quint8 {
    Abre,          // opens `alvo` through the opener
    MostraPainel,  // shows (or, pressed again, hides) the area panel `alvo` instead of the home panel
    Voltar,        // back to the home panel
    Propria,       // work of its own, by action name
};

// One button, in panel order.
struct BotaoPainel {
    const char* painel;      // "cbVendas"
    const char* titulo;      // caption (UTF-8)
    const char* dica;        // hint
    const char* acao;        // action name, "actDavs"
    AcaoPainel tipo;
    const char* alvo;        // form class or panel name
    short modulo;            // the right the opener checks
    const char* codigo;      // menu code
    const char* semUsuario;  // nobody logged in: this message and nothing else; null: no test
};

// One panel of the column.
struct PainelLateral {
    const char* nome;   // "cbVendas"
    const char* titulo; // "VENDAS"; "" for none
    short altura;       // button height in pixels
    const char* lista;  // the action list its actions belong to
};

std::span<const BotaoPainel> botoesPainelLateral();
std::span<const PainelLateral> paineisLaterais();

class MenuLateral : public QWidget {
    Q_OBJECT
public:
    MenuLateral(TfPrincipal& janela, QWidget* parent);

    // Every button's action by name ("actCaixas"), for the window's keys and its locks.
    const QHash<QString, QAction*>& acoes() const { return m_acoes; }
    QFrame* painel(const QString& nome) const { return m_paineis.value(nome); }
    QMenu* popupPaineis() const { return PopupMenu1; }

    // What pressing the button `b` does.
    void executa(const BotaoPainel& b);
    void mostraPainel(const QString& nome);
    void voltar(const QString& nome);
    // The popup of the dashboard pictures: the dashboard of another store.
    void VisualizarOutrasLojas1Click();
    // Gives the dashboard's pictures in `painel` the popup menu.
    void ligaPopup(QWidget* painel);

private:
    QFrame* criaPainel(const PainelLateral& p);
    void propria(const QString& acao);
    void abre(const char* classe, int modulo, const QString& titulo);
    void abreSemDireito(const QString& classe, const QString& titulo);
    void actDavsExecute();
    void actOSExecute();
    void actEntradasComprasExecute();
    void actTransferenciasExecute();
    void actSairExecute();
    void actAcessoRemotoExecute();
    void actAltearSenhaUsuarioExecute();
    void actBaterPontoExecute();
    void actAreaDownloadExecute();

    TfPrincipal& m_janela;
    QHash<QString, QAction*> m_acoes;
    QHash<QString, QFrame*> m_paineis;
    QMenu* PopupMenu1 = nullptr;
};

// Plays a sound file without waiting, through the workstation's player; silent on a headless
// display or when there is no player.
void TocaSom(const QString& arquivo);
