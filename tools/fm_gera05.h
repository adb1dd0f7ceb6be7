// The stores' parameter generation: an origin store's missing parameter rows from the
// definitions, or, with "Transferência de Perfis", the origin's values onto a destination store,
// by the database procedure G_PERFIL_LOJAS in one transaction.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QWidget;
class SqlConnection;

// Runs G_PERFIL_LOJAS (destination 0: the origin's own rows) and commits; throws DbError.
void geraPerfisLojas(SqlConnection& con, int origem, int destino);

class TfM_Gera05 : public QDialog {
    Q_OBJECT
public:
    explicit TfM_Gera05(SqlConnection& con, QWidget* parent = nullptr);

    // Ok: the checks, the question, the procedure and its message.
    void btnOkClick();
    // Enter in a store code: its short name, or "LOJA não cadastrada".
    void localizaLoja(QLineEdit* codigo, QLineEdit* nome);

private:
    SqlConnection& m_con;
    QRadioButton* rbSim = nullptr;
    QRadioButton* rbNao = nullptr;
    QLineEdit* edtCodigoLojO = nullptr;
    QLineEdit* edtLojaO = nullptr;
    QLineEdit* edtCodigoLojD = nullptr;
    QLineEdit* edtLojaD = nullptr;
    QWidget* gbDestino = nullptr;
};
