// The wait cursor for a scope: shown while the database works, taken back on every way out.
#pragma once

#include "core/userfeedback.h"

class WaitCursor {
public:
    WaitCursor() { userFeedback().beginWait(); }
    ~WaitCursor() { userFeedback().endWait(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
