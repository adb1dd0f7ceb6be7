// The About window: the program's version and update label, the support contact and the
// maker's rights, and a link to the online manual.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TfSobre : public QDialog {
    Q_OBJECT
public:
    // `enderecoManual`: the manual's address, a setting (empty: the link does nothing).
    TfSobre(const QString& versao, const QString& atualizacao, const QString& enderecoManual, QWidget* parent = nullptr);

    void Image7Click();

private:
    QString m_enderecoManual;
    QLabel* lblVersao;
    QLabel* lblAtualizacao;
    QPushButton* btnFechar;
};
