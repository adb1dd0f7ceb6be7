// The settings window for opening the program more than once on a workstation (the flag
// AbrirVururidavo of section MenuPrincipal in Endereco.ini).
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

class TfConfigAcessoMenuPrincipal : public QDialog {
    Q_OBJECT
public:
    explicit TfConfigAcessoMenuPrincipal(QWidget* parent = nullptr);
    void btnGravarClick();

private:
    void le();
    QCheckBox* chkAbrirVururidavo;
    QPushButton* btnGravar;
    QPushButton* btnFechar;
};
