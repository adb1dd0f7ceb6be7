// The customer contact chooser: the contacts its caller loaded (Tdmc.cdsInfoCont); Enter takes
// the current one (the answer true, the row stays current), Esc leaves with the answer false.
#pragma once

#include "ui/janelaescolha.h"

class TfClientesContatosEmails : public JanelaEscolha {
    Q_OBJECT
public:
    // `resposta` is the program-wide answer (Tdma.lResposta).
    TfClientesContatosEmails(Dataset& contatos, bool& resposta, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

private:
    bool& m_resposta;
};
