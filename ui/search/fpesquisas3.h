// The price and volume search: products of the stock store with their twelve prices, stock,
// colour, size, brand and location, the chosen product's photo and per-store volumes. Returns the
// chosen product (or grade) code for the key "Produtos".
#pragma once

#include "data/search/productsearch.h"
#include "ui/search/searchwidgets.h"

#include "ui/search/janelapesquisa.h"
#include <memory>

class DatasetModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class SqlProvider;

// What the product searches read of the logged session.
ProductSearchUser usuarioPesquisaProduto();

class TfPesquisas3 : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TfPesquisas3(QWidget* parent = nullptr);
    ~TfPesquisas3() override;

    static bool Pesquisa(QString& Codigo);

    void btnPesqBuscaClick();          // the search (button, Enter in the text box)
    void localizaCodigo();             // F12
    void volumesPorLoja();             // F9: the current row's volumes in every store
    void previewPC();                  // pop-up "Preview PC"
    QWidget* especificacoes();         // F7: the current row's specifications in a tool window
    void gravaConfiguracoes() const;   // menu "Configurações", "Gravar"
    void carregaConfiguracoes();       // "Carregar", and at creation
    void setPedeTexto(FuncaoPedeTexto pede) { m_pedeTexto = std::move(pede); }
    Dataset& cdsEsto() const { return *m_cdsEsto; }
    // The picture the photo box shows for the current row.
    QImage fotoAtual() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool tecla(QObject* watched, int key) override;
    void executa(const SearchStatement& st);
    void ocultaColunas();
    void mostraFoto();

    ProductSearchUser m_usuario;
    FuncaoPedeTexto m_pedeTexto;
    bool m_mostrada = false;
    QComboBox* cbBuscar;
    QComboBox* edtTipoBusca;
    QComboBox* cbSituacao;
    QComboBox* cbEstoque;
    QLineEdit* edtTexto;
    QPushButton* btnPesqBusca;
    QTableView* dbgPesquisas;
    DatasetModel* m_model;
    QTableView* dbgVolumes;
    DatasetModel* m_volumes;
    QLabel* imgFoto;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    std::unique_ptr<SqlProvider> m_dspEsto;
    std::unique_ptr<Dataset> m_cdsEsto;
};
