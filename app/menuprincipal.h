// The menu bar of the main window as data: one table of entries builds "Adm" to "Listagens"
// in front of "Login", and picking an entry opens its form by class name through the opener,
// with the entry's menu code and module. A few entries do work of their own (the local
// caches, the CEST matching, the two point-of-sale integrations, the commission presets).
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <span>

class Attachment;
class QAction;
class QMenuBar;
class TfPrincipal;

// What picking an entry does.
enum class AcaoMenu : quint8 {
    Submenu,           // holds the entries below it
    Abre,              // opens `classe` through the opener
    Binarios,          // the local caches window, then the login again
    CasarCest,         // gives every product the CEST code of its NCM
    AtualizaPdv,       // opens `classe` on the local point-of-sale database
    AtualizaServidor,  // the same, for the way back to the server
    Comissao,          // sets CodigoGerado for the commission listing's preset, then opens it
};

// One entry in menu order. Level 0 stands in the bar; an entry hangs from the nearest entry
// above it whose level is one lower.
struct EntradaMenu {
    quint8 nivel;
    const char* nome;    // object name; "" where nothing looks the entry up
    const char* titulo;  // caption (UTF-8), blanks as they stand
    const char* codigo;  // menu code handed to the opener
    short modulo;        // the right (position in USU_PERFIS) the opener checks
    const char* classe;  // form class, opened by name
    AcaoMenu acao;
    bool separador;      // a separator line stands before the entry
    short direitoLogin;  // a submenu the login enables only with this right; 0: always enabled
};

// "Adm" to "Integrações".
std::span<const EntradaMenu> entradasMenuPrincipal();
// "Listagens" and its 312 listings.
std::span<const EntradaMenu> entradasListagens();

// The key a register inserted last, also the preset a few forms read when they open.
int& CodigoGerado();

// The right that the bulk generations (CEST matching, local caches) ask of the logged user:
// the one of the other generations of the "Gerações" menu.
constexpr int kModuloGeracoes = 53;

// Shows the opener's refusal and gives false when nobody is logged in or the user lacks the
// right `modulo` (user 1 holds every right).
bool autorizadoModulo(int modulo);
// Shows `mensagem` and gives false when nobody is logged in.
bool usuarioLogado(const QString& mensagem);

// For every product, the CEST code of the TABELA_CEST row whose NCM equals the product's whole
// NCM, or else its first 6, 4 or 2 characters, goes to the product's stock rows; a product
// with no match (or no NCM) keeps its code. Among rows with the same NCM the lowest code wins.
// One transaction; throws DbError and then changes nothing.
void CasarCestNcm(Attachment& con);

class MenuPrincipal : public QObject {
    Q_OBJECT
public:
    // Builds the table's entries into `barra`, in front of `antes` (the "Login" entry).
    MenuPrincipal(TfPrincipal& janela, QMenuBar* barra, QAction* antes);

    // Entries that have an object name ("Gerenciais1", "menu_2_37"), also submenus.
    const QHash<QString, QAction*>& entradas() const { return m_entradas; }
    // The login's step: submenus with a login right are enabled only when `perfis` holds "S"
    // at that position, user 1 included.
    void aplicaDireitos(const QString& perfis);
    // What picking `e` does.
    void executa(const EntradaMenu& e);

private:
    void constroi(std::span<const EntradaMenu> tabela);
    void binarios();
    void casarCest();
    void atualizaLocal(const EntradaMenu& e);

    TfPrincipal& m_janela;
    QMenuBar* m_barra;
    QAction* m_antes;
    QHash<QString, QAction*> m_entradas;
};
