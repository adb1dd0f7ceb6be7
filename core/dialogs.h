// The one way any layer talks to the user: a message, a yes/no question or a one-line input box.
// The shared dialogs implement it at start-up; tests install a recorder.
#pragma once

#include <QtGlobal>

#include <optional>

class QString;

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual void mostraMensagem(const QString& text, quint8 kind) = 0;
    // Returns 6 for Sim, 7 for Não, 2 for Esc.
    virtual int perguntaConfirmacao(const QString& text, quint8 kind, quint16 buttons, quint8 defaultButton) = 0;
    // The typed text, or nothing when the user cancelled.
    virtual std::optional<QString> pedeTexto(const QString& titulo, const QString& prompt, const QString& proposta) = 0;
};

// Installs the service; null restores the fallback, which writes messages to stderr and answers Não.
void installDialogService(DialogService* service);
DialogService& dialogService();

namespace MsgKind {
constexpr quint8 Erro = 1;
constexpr quint8 Informacao = 2;
constexpr quint8 Confirmacao = 3;
}
namespace MsgAnswer {
constexpr int Sim = 6;
constexpr int Nao = 7;
constexpr int Cancelado = 2;
}

void MostraMensagem(const QString& text, quint8 kind = MsgKind::Informacao);
// buttons: 1 Sim, 2 Não, 8 Cancelar; defaultButton 0 Sim, 1 Não, 3 Cancelar.
int PerguntaConfirmacao(const QString& text, quint8 kind = MsgKind::Confirmacao, quint16 buttons = 3,
                        quint8 defaultButton = 1);
// A one-line input box: title, prompt and the proposed text in; the typed text, or nothing on cancel.
std::optional<QString> PedeTexto(const QString& titulo, const QString& prompt, const QString& proposta = QString());
