// The text a user would read from what a call threw: the UserError's message, or a marker when
// the call went through or threw something else. Lets a test assert the words in one line.
#pragma once

#include "core/usererror.h"

#include <QString>
#include <functional>

inline QString thrownMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const UserError& e) {
        return e.message();
    } catch (...) {
        return QStringLiteral("(not a UserError)");
    }
    return QStringLiteral("(nothing thrown)");
}
