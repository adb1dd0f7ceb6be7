// The user feedback of a program with windows: the override wait cursor, the system beep, and a
// splash kept painted while a long job runs. Installs itself for its lifetime; without a GUI
// application it shows nothing.
#pragma once

#include "core/userfeedback.h"

#include <QElapsedTimer>

class CursorFeedback final : public UserFeedback {
public:
    CursorFeedback();
    ~CursorFeedback() override;
    void beginWait() override;
    void endWait() override;
    void dropWait() override;
    void beep() override;
    // Repaints a splash window that is showing (at most every tenth of a second) and lets the
    // window system's paint and expose events through; user input waits.
    void stillWorking() override;

private:
    QElapsedTimer m_lastPaint;
};
