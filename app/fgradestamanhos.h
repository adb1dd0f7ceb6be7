// The size grids: named, ordered lists of sizes a product can point to. The grid on the base
// register form over Tdmpr's register, its sizes on their own page numbered 1, 2, 3… as added.
#pragma once

#include "app/fhierarquiaprodutos.h"

class TfGradesTamanhos : public TfNivelProduto {
    Q_OBJECT
public:
    TfGradesTamanhos(RegistrosDeclarados& registros, SqlConnection& con, const FormRegistry* forms = nullptr,
                     QWidget* parent = nullptr);

    PaginaDetalhe* paginaItens() const { return m_itens; }
    void btnGravarClick() override;
    void btnExcluirClick() override;
    // "Imprimir": the size-grid listing form.
    void btnImprimirClick();
    // F12: a number that is not a whole number, or no such grid, says "GRADE não localizada!".
    void localizaGrade(const QString& texto);
    // F10: the size chosen in the text-keyed search goes into the size being typed.
    void pesquisaTamanho();
    // F9: the sizes register.
    void btnTamanhosClick();
    // The text-keyed search window of a kind: the chosen code, nothing when none was chosen.
    std::function<std::optional<QString>(const QString& kind)> pesquisaTexto;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PaginaDetalhe* m_itens = nullptr;
    const FormRegistry* m_forms;
};
