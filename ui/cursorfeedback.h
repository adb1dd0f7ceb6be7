// The user feedback of a program with windows: the override wait cursor and the system beep.
// Installs itself for its lifetime; without a GUI application it shows nothing.
#pragma once

#include "core/userfeedback.h"

class CursorFeedback final : public UserFeedback {
public:
    CursorFeedback();
    ~CursorFeedback() override;
    void beginWait() override;
    void endWait() override;
    void dropWait() override;
    void beep() override;
};
