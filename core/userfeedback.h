// What a layer without widgets shows while it works: the wait cursor over a database call and
// the warning beep. The widget library installs the real one at start-up; the fallback shows
// nothing, so the data layers run where there is no screen.
#pragma once

class UserFeedback {
public:
    virtual ~UserFeedback() = default;
    virtual void beginWait() = 0;   // shows the wait cursor; calls nest
    virtual void endWait() = 0;     // takes back one beginWait
    virtual void dropWait() = 0;    // takes back a wait cursor still showing, if any
    virtual void beep() = 0;
    // A long job without windows of its own (the schema upgrade) says it is still at work, so
    // that a window showing the program is busy (the splash) stays painted.
    virtual void stillWorking() {}
};

// Installs the feedback; null restores the silent fallback.
void installUserFeedback(UserFeedback* feedback);
UserFeedback& userFeedback();
