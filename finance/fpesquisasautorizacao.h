// The entries of one card authorisation number; a click brings the entry into the customer
// current-account form (Tdmccc.cdsCccl).
#pragma once

#include <QDialog>

class DatasetModel;
class QTableView;

class TfPesquisasAutorizacao : public QDialog {
    Q_OBJECT
public:
    explicit TfPesquisasAutorizacao(QWidget* parent = nullptr);
    // The current-account form's search by "Número Autorização": lists the entries in this window
    // (right 101), or says "Busca sem resultado!" when there are none.
    static void PesquisaAutorizacao(const QString& numero);
    void trazLancamento();  // a click on a row

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableView* dbgPesquisas;
    DatasetModel* m_model;
};
