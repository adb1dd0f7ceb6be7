// The store configuration form of the side panel's "Impressoras": the store shown read-only
// and its print terminals edited. F11 searches a store, F12 asks for its code.
#pragma once

#include "app/fmodelo.h"

#include <QDialog>

class FieldBinder;
class PaginaDetalhe;
class QTabWidget;
class RegistroLojas;

class TfLojasConfig : public QDialog {
    Q_OBJECT
public:
    TfLojasConfig(RegistroLojas& lojas, SqlConnection& con, QWidget* parent = nullptr);
    ~TfLojasConfig() override;  // closes the store

    PaginaDetalhe* terminais() const { return m_terminais; }
    // F12: reopens the store on the typed code; "Código não localizado" when there is none.
    void localizaCodigo(const QString& texto);
    // F11: the store search ("LOJA"); refused while the store is being edited.
    void btnPesqLojaClick();

    void setPesquisa(TfModelo::Pesquisa pesquisa) { m_pesquisa = std::move(pesquisa); }
    void setPedeTexto(TfModelo::PedeTexto pede) { m_pedeTexto = std::move(pede); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool lojaEditando() const;
    RegistroLojas& m_lojas;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabLojas = nullptr;
    PaginaDetalhe* m_terminais = nullptr;
    FieldBinder* m_binder = nullptr;
    TfModelo::Pesquisa m_pesquisa;
    TfModelo::PedeTexto m_pedeTexto;
};
