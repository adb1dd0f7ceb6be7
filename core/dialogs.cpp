#include "core/dialogs.h"

#include <QString>
#include <cstdio>

namespace {

class StderrDialogs final : public DialogService {
public:
    void mostraMensagem(const QString& text, quint8) override
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    int perguntaConfirmacao(const QString& text, quint8, quint16, quint8) override
    {
        std::fprintf(stderr, "%s [Não]\n", text.toLocal8Bit().constData());
        return MsgAnswer::Nao;
    }
    std::optional<QString> pedeTexto(const QString&, const QString& prompt, const QString&) override
    {
        std::fprintf(stderr, "%s [cancelado]\n", prompt.toLocal8Bit().constData());
        return std::nullopt;
    }
};

StderrDialogs g_fallback;
DialogService* g_service = &g_fallback;

}  // namespace

void installDialogService(DialogService* service)
{
    g_service = service ? service : &g_fallback;
}

DialogService& dialogService()
{
    return *g_service;
}

void MostraMensagem(const QString& text, quint8 kind)
{
    g_service->mostraMensagem(text, kind);
}

int PerguntaConfirmacao(const QString& text, quint8 kind, quint16 buttons, quint8 defaultButton)
{
    return g_service->perguntaConfirmacao(text, kind, buttons, defaultButton);
}

std::optional<QString> PedeTexto(const QString& titulo, const QString& prompt, const QString& proposta)
{
    return g_service->pedeTexto(titulo, prompt, proposta);
}
