// The search windows whose key is a text: the text-keyed lists (TfPesquisas4) and the vehicle
// and holiday search (TfPesquisas2). Both run into Tdmp's shared result and return the key as text.
#pragma once

#include <optional>

#include "data/search/searchkind.h"

#include <QColor>
#include "ui/search/janelapesquisa.h"

class DatasetModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// What the two windows share: text box, search button, grid, OK and Fechar, F10/F12/Esc.
class JanelaPesquisaTexto : public JanelaPesquisa {
    Q_OBJECT
public:
    JanelaPesquisaTexto(const QString& titulo, const QString& rodape, bool comBuscarPor, const QColor& corLinha,
                        QWidget* parent);
    ~JanelaPesquisaTexto() override;

    void btnPesqBuscaClick();

protected:
    // Runs the kind's statement; false when the key has none.
    virtual bool executa(const QString& texto) = 0;
    bool tecla(QObject* watched, int key) override;

    QString m_chave;  // as the caller wrote it
    QString m_semResultados = QStringLiteral("Busca sem resultados!!!");
    QComboBox* cbOpcao = nullptr;
    QLineEdit* edtTexto;
    QPushButton* btnPesqBusca;
    QLabel* plCabAuxTitulo;
    QTableView* dbgPesquisas;
    DatasetModel* m_model;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
};

class TfPesquisas4 : public JanelaPesquisaTexto {
    Q_OBJECT
public:
    explicit TfPesquisas4(QWidget* parent = nullptr);
    // True on OK; Codigo takes the first column when it is a text column, Descricao the second.
    static bool Pesquisa(QString& Codigo, QString& Descricao);
    // The window for a kind ("UNID"): the chosen code, nothing when none was chosen.
    static std::optional<QString> PesquisaTipo(const QString& tipo);

protected:
    bool executa(const QString& texto) override;

private:
    const SearchKind* m_kind;
};

// The chart-of-accounts search: accounts whose description starts with the text, beside the whole
// chart, where the clicked result is marked in bold red.
class TfPesquisas9 : public JanelaPesquisaTexto {
    Q_OBJECT
public:
    explicit TfPesquisas9(QWidget* parent = nullptr);
    // True on OK; with rows, Codigo takes the account code and Descricao its description.
    static bool Pesquisa(QString& Codigo, QString& Descricao);

    const QString& contaMarcada() const { return cPcc_codigo; }
    void marcaConta(int linha);           // a click on a result row
    void copiaDescricaoDoPlano(int linha); // a double click on a chart row

protected:
    bool executa(const QString& texto) override;
    void showEvent(QShowEvent* event) override;

private:
    QString cPcc_codigo;
    QTableView* dbgPlano;
    DatasetModel* m_plano;
};

class TfPesquisas2 : public JanelaPesquisaTexto {
    Q_OBJECT
public:
    explicit TfPesquisas2(QWidget* parent = nullptr);
    // True on OK; Codigo takes the plate ("Veículos") or the holiday's date as text ("Feriados").
    static bool Pesquisa(QString& Codigo);

protected:
    bool executa(const QString& texto) override;
};
