// The one door every window opens through: the logged user's right is checked, the menu code
// kept for the listings' titles, the window faded in, shown modally and freed when it closes.
// Windows are found by class name in a registry of factories.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QDialog;
class QWidget;
class SqlConnection;

// The menu code of the window opened last ("1.4"); the listings put it before their titles.
QString& sCodigoMenu();

using FormFactory = std::function<QDialog*()>;

// Refuses with "Nenhum usuário logado!" or "Usuário sem acesso!" (user 1 holds every right);
// otherwise creates the form, keeps the menu code, fades it in, shows it modally and frees it,
// also when showing it threw.
void AbreFormPerfil(const FormFactory& criar, const QString& campo, const QString& codigoMenu, int modulo);
// The right check alone: "Nenhum usuário logado!" when nobody is, "USUÁRIO sem acesso" without it.
bool VerificaPerfilUsuario(int modulo);
// Asks a supervisor holding right `perfil` of the rights column `campo`, through the supervisor
// password dialog opened under module `modulo`; true when one authorised.
bool SolicitaSenhaPerfil(const QString& campo, int perfil, int modulo);
bool SolicitaSenhaPerfil(SqlConnection& con, const QString& campo, int perfil, int modulo);
// The logged user's right `direito`, or else "Permissão não concedida. Requer Senha" and a
// supervisor holding right `perfilSenha` (dialog under module `modulo`).
bool DireitoOuSenha(SqlConnection& con, int direito, int perfilSenha, int modulo);

// The fade-in of a form being opened, on a timer the form owns: when the form goes first, the
// steps left go with it.
class FormFadeIn : public QObject {
    Q_OBJECT
public:
    explicit FormFadeIn(QWidget* form);
    static constexpr int kDelayMs = 300;
    static constexpr int kStepMs = 8;
    static constexpr int kSteps = 17;
    static constexpr int kStepAlpha = 15;
    void step();  // one step of 15 in 255; the last stops the timer
    int stepsDone() const { return m_steps; }

private:
    QWidget* m_form;
    QTimer m_timer;
    int m_steps = 0;
};
FormFadeIn* Animar(QWidget* form);

// Class name -> factory, so menus and side panels open forms by name.
class FormRegistry {
public:
    void add(const QString& classe, FormFactory criar);
    const FormFactory* find(const QString& classe) const;
    QStringList names() const { return m_factories.keys(); }

private:
    QHash<QString, FormFactory> m_factories;
};

// The forms of the folders above the frame (fiscal tables, ...) are registered by the program,
// which reaches every folder: each registrar added here runs when the main window fills its
// registry.
using FormRegistrar = std::function<void(FormRegistry&)>;
void adicionaRegistroForms(FormRegistrar registrar);
void aplicaRegistrosForms(FormRegistry& registro);

// The factory registered under a class name; for a name not registered, says so with the form's
// caption ("<caption>: janela ainda não disponível nesta versão.") and gives null.
const FormFactory* FormularioRegistrado(const FormRegistry& registro, const QString& classe, const QString& titulo);

// Opens a registered form through AbreFormPerfil. A name not registered opens nothing and says
// so with the form's caption: "<caption>: janela ainda não disponível nesta versão.".
void AbreFormPorNome(const FormRegistry& registro, const QString& classe, const QString& titulo,
                     const QString& campo, const QString& codigoMenu, int modulo);
