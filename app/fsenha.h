// The supervisor password dialogs: another user types his code and password to authorise what
// the logged user may not do alone. The caller puts the question into Tdma (sCampo, iPerfil,
// nDesconto, nDescontoGerente) and reads Tdma::lResposta and iUsuarioAutorizou() afterwards.
// The supervisor's row is read from the database at each try.
#pragma once

#include "core/currency.h"

#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;
class SqlConnection;

class TfSenhaBase : public QDialog {
    Q_OBJECT
public:
    void btnEntrarClick();
    void btnFecharClick();
    // The typed code's nickname, or the refusal; false when the code names no active user.
    bool edtCodigoEnter();

protected:
    struct Textos {
        QString usuarioNaoCadastrado;
        QString senhaNaoInformada;
        QString senhaIncorreta;
    };
    TfSenhaBase(SqlConnection& con, const QString& caption, Textos textos);
    // The dialog's own test of the supervisor's column `sCampo` (its value as read). True: authorised.
    virtual bool autoriza(const QVariant& valor) = 0;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // Alt+F4 is swallowed
    void keyPressEvent(QKeyEvent* event) override;

    QLineEdit* edtCodigo;
    QLabel* lblApelido;
    QLineEdit* edtSenha;
    QPushButton* btnEntrar;
    QPushButton* btnFechar;

private:
    void fecha(bool autorizado);
    SqlConnection& m_con;
    Textos m_textos;
    bool m_fechando = false;
};

// Authorises when the supervisor holds "S" or "T" at position Tdma::iPerfil of his rights text.
class TfSenha10 : public TfSenhaBase {
    Q_OBJECT
public:
    explicit TfSenha10(SqlConnection& con);

protected:
    bool autoriza(const QVariant& valor) override;
};

// Authorises when the supervisor's limit is not below the discount asked (two places), or is 100 or more.
class TfSenha2 : public TfSenhaBase {
    Q_OBJECT
public:
    explicit TfSenha2(SqlConnection& con);

protected:
    bool autoriza(const QVariant& valor) override;
};

// Authorises when the supervisor's limit is not below the discount asked, or the discount is
// within Tdma::nDescontoGerente.
class TfSenha1 : public TfSenhaBase {
    Q_OBJECT
public:
    explicit TfSenha1(SqlConnection& con);

protected:
    bool autoriza(const QVariant& valor) override;
};
