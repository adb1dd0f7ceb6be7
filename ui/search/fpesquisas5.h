// The product search of the product register: costs, taxes, markups, margins, the twelve prices
// and the stock of the chosen product; it can attach the chosen product as a similar product of
// the main product (Tdmp::produtoPrincipal).
#pragma once

#include "data/search/productsearch.h"
#include "ui/search/searchwidgets.h"

#include "ui/search/janelapesquisa.h"

class DatasetModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

class TfPesquisas5 : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TfPesquisas5(QWidget* parent = nullptr);
    ~TfPesquisas5() override;

    static bool Pesquisa(QString& Codigo);

    void btnPesqBuscaClick();
    void localizaCodigo();          // F8
    void adicionaComoSimilar();     // pop-up "Adicionar Como Similar"
    void gravaConfiguracoes() const;
    void carregaConfiguracoes();
    void setPedeTexto(FuncaoPedeTexto pede) { m_pedeTexto = std::move(pede); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool tecla(QObject* watched, int key) override;
    void executa(const SearchStatement& st, bool fiscal);

    ProductSearchUser m_usuario;
    FuncaoPedeTexto m_pedeTexto;
    QComboBox* cbOpcao;
    QComboBox* cbSituacao;
    QComboBox* cbEstoque;
    QLineEdit* edtTexto;
    QPushButton* btnPesqBusca;
    QTableView* dbgPesquisas;
    DatasetModel* m_model;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
};
