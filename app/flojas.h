// The stores register: the store's row on its pages, its parameter values on "Perfis" with the
// copy between stores, and the menu of the registers that group stores.
#pragma once

#include "app/fmodelo.h"

class DatasetGrid;
class QPlainTextEdit;
class RegistroLojas;

class TfLojas : public TfModelo {
    Q_OBJECT
public:
    TfLojas(RegistroLojas& lojas, SqlConnection& con, QWidget* parent = nullptr);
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

protected:
    void estadoMudou(bool editando) override;

private:
    void montaPerfis();
    void montaMenu();
    RegistroLojas& m_lojas;
    QWidget* TabPerfis = nullptr;
    DatasetGrid* dbgPerfis = nullptr;
    QPlainTextEdit* memPermissoes = nullptr;
    QList<QWidget*> m_botoesPerfis;
};
