// A test that needs an outside checker (a command, an npm package, a server) skips when it is
// absent, except under CI=true, where every checker is installed and an absent one is a fault.
#pragma once

#include <QtGlobal>
#include <gtest/gtest.h>

inline ::testing::TestPartResult::Type outsideToolAbsent()
{
    return qEnvironmentVariable("CI") == QLatin1String("true") ? ::testing::TestPartResult::kFatalFailure
                                                                : ::testing::TestPartResult::kSkip;
}

// Used as GTEST_SKIP(): TOOL_ABSENT() << "why";
#define TOOL_ABSENT() return GTEST_MESSAGE_("Outside checker absent", outsideToolAbsent())
