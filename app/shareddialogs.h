// The dialog service of the running program: MostraMensagem and PerguntaConfirmacao shown in
// the two shared dialogs, PedeTexto in an input box. Installs itself for its lifetime.
#pragma once

#include "core/dialogs.h"

class SharedDialogs final : public DialogService {
public:
    SharedDialogs();
    ~SharedDialogs() override;

    // Before the shared dialogs exist (or after they are freed) a plain message box stands in.
    void mostraMensagem(const QString& text, quint8 kind) override;
    int perguntaConfirmacao(const QString& text, quint8 kind, quint16 buttons, quint8 defaultButton) override;
    std::optional<QString> pedeTexto(const QString& titulo, const QString& prompt, const QString& proposta) override;
};
