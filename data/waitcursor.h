// The hourglass while the program works; the previous cursor comes back on every way out.
// Without a GUI application (tools, tests of the data layer) it does nothing.
#pragma once

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // A refusal that shows a message takes the hourglass away first, so the user can answer.
    static void restoreForMessage();

private:
    bool m_active;
};
