// The coverings of fiscal documents: the adjustment window with the covering's fields above the
// pages, its assets as items, and the settlement (F2) and cancellation (F3) of a covering.
#pragma once

#include "fiscal/adjustments/janelaajuste.h"

class TfAcobertamentos : public TfJanelaAjuste {
    Q_OBJECT
public:
    TfAcobertamentos(const JanelaAjuste& janela, RegistrosDeclarados& registros, SqlConnection& con,
                     QWidget* parent = nullptr);

    void baixa();     // F2: pending to settled
    void cancela();   // F3: settled to cancelled

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool alterando();
    // Moves the loaded covering to `situacao` in one saved change; false when refused.
    bool mudaSituacao(int situacao, const QString& pergunta, const QString& sucesso);
    SqlConnection& m_conexao;
};
