// The stores register: the store's row on its pages, its parameter values on "Perfis" with the
// copy between stores, and the menu of the registers that group stores.
#pragma once

#include "app/fmodelo.h"

class DatasetGrid;
class FormRegistry;
class PaginaDetalhe;
class QPlainTextEdit;
class QTabWidget;
class RegistroLojas;

class TfLojas : public TfModelo {
    Q_OBJECT
public:
    // The "Módulos" menu opens its forms by class name from `formularios`; without it each says
    // it is not available.
    TfLojas(RegistroLojas& lojas, SqlConnection& con, const FormRegistry* formularios = nullptr, QWidget* parent = nullptr);
    ~TfLojas() override;

    void btnAdicionarClick() override;
    void btnExcluirClick() override;
    void btnGravarClick() override;
    void btnDesfazerClick() override;

    // The "Perfis" page's buttons.
    void btnAdicionarPerfilClick();
    void btnExcluirPerfilClick();
    void btnGravarPerfilClick();
    void btnDesfazerPerfilClick();
    void CopiarPerfisentreLojasClick();

    // A sub-page of "Parâmetros" by its table's stem ("Terf", "Fato", "Encp", "Ctde", "Msgc", "Timp").
    PaginaDetalhe* pagina(const QString& stem) const;

protected:
    void estadoMudou(bool editando) override;

private:
    void montaPerfis();
    void montaMenu();
    void montaParametros();
    void subPaginaEditando(PaginaDetalhe* origem, bool editando);
    RegistroLojas& m_lojas;
    const FormRegistry* m_formularios;
    QWidget* TabPerfis = nullptr;
    DatasetGrid* dbgPerfis = nullptr;
    QPlainTextEdit* memPermissoes = nullptr;
    QList<QWidget*> m_botoesPerfis;
    QWidget* TabParametros = nullptr;
    QTabWidget* pgcParametros = nullptr;
    QList<PaginaDetalhe*> m_paginas;
};
