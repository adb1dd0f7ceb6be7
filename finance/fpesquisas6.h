// The open receivables search at the till: open titles by payment form, date and value, or by
// card authorisation, NSU or sale; the chosen title goes to the total settlement window.
#pragma once

#include "core/currency.h"
#include "data/search/receivablesearch.h"
#include "ui/search/searchwidgets.h"

#include <QDialog>

class DatasetModel;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TfPesquisas6 : public QDialog {
    Q_OBJECT
public:
    explicit TfPesquisas6(QWidget* parent = nullptr);

    void localizaFormaPagamento();  // Enter in "Código"
    void btnPesquisaClick();        // Enter in "Valor R$", the search button
    void pesquisaAutorizacao();     // F10
    void pesquisaNsu();             // F11
    void pesquisaVenda();           // F12
    // Enter or double click in the grid: the current title to the total settlement window.
    void liquidaTitulo();
    void setPedeTexto(FuncaoPedeTexto pede) { m_pedeTexto = std::move(pede); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool tecla(QObject* watched, int key);
    void executa(const SearchStatement& st);
    void pergunta(const QString& texto, SearchStatement (*monta)(const QString&));
    void atualizaTotais();

    FuncaoPedeTexto m_pedeTexto;
    QComboBox* cbModelo;
    QLineEdit* edtCodigoFor;
    QLineEdit* edtFormaPag;
    QComboBox* cbData;
    QDateEdit* edtDe;
    QDateEdit* edtAte;
    QLineEdit* edtValor;
    QPushButton* btnPesquisa;
    QTableView* dbgReceber;
    DatasetModel* m_model;
    QLabel* lblQtdReg;
    QLabel* lblVlrTotal;
};
