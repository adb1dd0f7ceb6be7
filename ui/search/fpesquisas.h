// The generic search window: finds one record of the kind named by Tdmp.sTabela by a typed
// text and hands its code and description back to the calling form.
#pragma once

#include "data/search/searchstatement.h"

#include "ui/search/janelapesquisa.h"

class DatasetModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TfPesquisas : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TfPesquisas(QWidget* parent = nullptr);
    ~TfPesquisas() override;

    // Shows the window modally for the kind in Tdmp.sTabela. True when the user confirmed a row:
    // Codigo takes its first column read as a whole number (kept when it is none), Descricao its
    // second column when it is a text; CodigoTexto, when given, the first column as written, so a
    // text key ("12345-6") reaches the caller whole.
    static bool Pesquisa(int& Codigo, QString& Descricao, QString* CodigoTexto = nullptr);

    // Runs the search of the typed text (the search button, Enter in the text box).
    void btnPesqBuscaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool tecla(QObject* watched, int key) override;
    void aplicaLayout(const SearchKind& kind, const SearchField& field);
    void limpaGrade();
    SearchContext contexto() const;

    QString m_chave;  // the key as the caller wrote it
    const SearchKind* m_kind = nullptr;
    bool m_mostrada = false;
    QComboBox* cbOpcao;
    QComboBox* cbTipoBusca;
    QComboBox* cbSituacao;
    QLineEdit* edtTexto;
    QPushButton* btnPesqBusca;
    QLabel* plDescricao;
    QTableView* dbgPesquisas;
    DatasetModel* m_model;
    QLabel* Panel3;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
};
