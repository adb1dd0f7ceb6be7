// The settlement dialog of one title: the row of Tdmr.cdsLiqu the caller filled, with the day's
// interest, fine and discount; "&Gravar" settles it through ServicoBaixaTitulo, "&Desfazer" drops
// it. Alt+F4 is swallowed: the dialog is left through its buttons.
#pragma once

#include "finance/receivables/baixatitulo.h"

#include <QDialog>
#include <memory>

class FieldBinder;
class QLabel;
class QLineEdit;
class QPushButton;
class SqlConnection;
class Tdmr;

class TfBaixaTotal : public QDialog {
    Q_OBJECT
public:
    explicit TfBaixaTotal(QWidget* parent = nullptr);
    TfBaixaTotal(Tdmr& dm, SqlConnection& con, ServicoBaixaTitulo::Supervisor supervisor = {},
                 ServicoBaixaTitulo::SupervisorPercentual percentual = {}, QWidget* parent = nullptr);
    ~TfBaixaTotal() override;

    bool aberto() const { return m_aberto; }
    void btnGravarClick();
    void btnDesfazerClick();
    ServicoBaixaTitulo& servico() { return *m_servico; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void monta();
    void fecha(bool baixou);
    void atualiza();

    Tdmr& m_dm;
    std::unique_ptr<ServicoBaixaTitulo> m_servico;
    FieldBinder* m_binder = nullptr;
    bool m_aberto = false;
    bool m_fechando = false;
    QLabel *pnlDoc, *lblCliente, *lblForma, *pnlMensagem;
    QLineEdit* edtObs;
    QList<QLineEdit*> m_somenteLeitura;
    QPushButton *btnGravar, *btnDesfazer, *btnCalculadora;
};
