// The logged user changes his own password: the current one checked against his row, the new
// one typed twice and stored as a hash.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class SqlConnection;

class TfAlterarSenha : public QDialog {
    Q_OBJECT
public:
    explicit TfAlterarSenha(SqlConnection& con, QWidget* parent = nullptr);

    void btnConfirmarClick();
    void edtSenhaAtualEnter();
    void edtSenhaNovaEnter();
    void edtConfirmacaoEnter();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // Alt+F4 is swallowed
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool senhaAtualConfere();  // says why not, clears and focuses
    void fecha();
    SqlConnection& m_con;
    QLineEdit* edtUsuario;
    QLineEdit* edtSenhaAtual;
    QLineEdit* edtSenhaNova;
    QLineEdit* edtConfirmacao;
    QPushButton* btnConfirmar;
    QPushButton* btnFechar;
    bool m_fechando = false;
};
