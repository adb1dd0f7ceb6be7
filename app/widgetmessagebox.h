// The system message box as a window, installed by the program at start-up.
#pragma once

#include "data/systemmessagebox.h"

class WidgetMessageBox final : public SystemMessageBox {
public:
    WidgetMessageBox();   // installs itself
    ~WidgetMessageBox() override;
    void show(Icon icon, const QString& caption, const QString& text) override;
};
