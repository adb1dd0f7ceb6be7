// "Baixar de Títulos": the settlement of the titles gathered in the receivables form's batch.
// The window reads its boxes into a BaixaLote and calls ServicoBaixaLote.
#pragma once

#include "finance/receivables/baixalote.h"

#include <QDialog>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfBaixasCR : public QDialog {
    Q_OBJECT
public:
    TfBaixasCR(Tdmr& dm, SqlConnection& con, QWidget* parent = nullptr);

    void btnBaixarClick();
    void btnGravarClick();
    void btnDesfazerClick();
    BaixaLote pedido() const;

private:
    void HabilitaBaixa(bool on, const QString& legenda);

    Tdmr& m_dm;
    ServicoBaixaLote m_servico;
    QLabel* pnlModo;
    QDateEdit* edtDataPag;
    QLineEdit *edtForma, *edtLoja, *edtConta, *edtDestino, *edtEvento, *edtTarifa, *edtObs;
    QButtonGroup *grpSaida, *grpUnifica, *grpTarifa;
    QPushButton *btnBaixar, *btnGravar, *btnDesfazer, *btnCalculadora;
};
