#include "data/systemmessagebox.h"

#include <QString>
#include <cstdio>

namespace {

class StderrMessageBox final : public SystemMessageBox {
public:
    void show(Icon, const QString& caption, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    }
};

StderrMessageBox g_fallback;
SystemMessageBox* g_box = &g_fallback;

}  // namespace

void installSystemMessageBox(SystemMessageBox* box)
{
    g_box = box ? box : &g_fallback;
}

void MensagemSistema(SystemMessageBox::Icon icon, const QString& caption, const QString& text)
{
    g_box->show(icon, caption, text);
}
