// The login window: the user's code and password, checked against the user's row in the
// database; on success the session (user, store, store parameters, interest settings) is the
// one the rest of the program reads, a log row is written and the store's start-of-work
// operations run. The session changes only after the password was accepted.
#pragma once

#include "data/modules/loginsession.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class SqlConnection;

class TfLogin : public QDialog {
    Q_OBJECT
public:
    // Opens the local caches the login reads (a missing file is produced from `con`).
    explicit TfLogin(SqlConnection& con, QWidget* parent = nullptr);

    // Enter in the code box: finds the user and his store. False with a message when refused.
    bool edtCodigoUsuEnter();
    void edtSenhaEnter();
    void btnEntrarClick();
    // Closes the local caches and the window; nobody is logged in afterwards.
    void FecharLogin();

    bool lFlags = false;  // the daily refresh of the local caches is due

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // Alt+F4 is swallowed
    void keyPressEvent(QKeyEvent* event) override;

private:
    void entra(int codigo);
    void rodaOperacoesDeEntrada(int codigo);
    void registraTentativa(int codigo, const QString& descricao);

    SqlConnection& m_con;
    QLineEdit* edtCodigoUsu;
    QLineEdit* edtUsuario;
    QLineEdit* edtSenha;
    QPushButton* btnEntrar;
    QPushButton* btnFechar;
    LoginSession m_pendente;  // what the typed code found, taken only after the password
    bool m_fechando = false;
};
