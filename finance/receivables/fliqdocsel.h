// "Liquidações e Cancelamentos": a customer's open titles, marked one by one or all, settled,
// cancelled or returned in one authorised step through ServicoDocumentosSelecionados.
#pragma once

#include "finance/receivables/documentosselecionados.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TfLiqDocSel : public QDialog {
    Q_OBJECT
public:
    TfLiqDocSel(Tdmr& dm, SqlConnection& con, ServicoDocumentosSelecionados::Supervisor supervisor = {},
                QWidget* parent = nullptr);

    void carregaCliente();  // Enter in the customer code
    void MarcaTodos(bool marcar);
    void MarcaDesmarcaAtual();
    void btnOkClick();
    const QList<DocumentoSelecionado>& documentos() const { return m_docs; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CarregaTitulos(bool comDatas);
    void mostraLista();
    void AtualizaTotais();

    ServicoDocumentosSelecionados m_servico;
    QList<DocumentoSelecionado> m_docs;
    QLineEdit *edtCodigoCli, *edtCliente, *edtCodigoLoj, *edtCodigoFor, *edtCodigoCob;
    QCheckBox *cbData, *cbSelecao;
    QDateEdit *edtDe, *edtAte, *edtDataPag;
    QComboBox* cbSituacao;
    QTableWidget* dbgDocumentos;
    QLabel *lblTotal, *lblJuros, *lblPagar, *lblTotalS, *lblJurosS, *lblPagarS;
    QPushButton* btnOk;
};
