#include "core/userfeedback.h"

namespace {

class SilentFeedback final : public UserFeedback {
public:
    void beginWait() override {}
    void endWait() override {}
    void dropWait() override {}
    void beep() override {}
};

SilentFeedback g_fallback;
UserFeedback* g_feedback = &g_fallback;

}  // namespace

void installUserFeedback(UserFeedback* feedback)
{
    g_feedback = feedback ? feedback : &g_fallback;
}

UserFeedback& userFeedback()
{
    return *g_feedback;
}
