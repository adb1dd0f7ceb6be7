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
