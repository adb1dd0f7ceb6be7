// "Concedimentos de Data para Pagamento": an overdue customer's open titles and the date granted
// to one of them (F6, double click), to all (F7, Enter in the date) or cleared (F5).
#pragma once

#include "finance/receivables/concededata.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QTableWidget;

class TfConceder_Pagamento : public QDialog {
    Q_OBJECT
public:
    TfConceder_Pagamento(Tdmr& dm, SqlConnection& con, ServicoConcedeData::Supervisor supervisor = {},
                         QWidget* parent = nullptr);

    void carregaCliente();  // Enter in the customer code
    // "P" the selected title, "T" all listed, "L" clears the selected title's date.
    void ConcedeData(QChar tipo);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CarregaVencimentos(int manter = 0);

    ServicoConcedeData m_servico;
    QList<TituloConcedido> m_titulos;
    int m_cliente = 0;
    QLineEdit *edtCodigoCli, *edtCliente, *edtObs;
    QDateEdit* edtDataConcedida;
    QTableWidget* dbgVencimentos;
};
