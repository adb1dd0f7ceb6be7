#include "core/waitcursor.h"
#include "ui/cursorfeedback.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

Qt::CursorShape shownCursor()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

}  // namespace

TEST(CursorFeedback, WaitCursorShowsForItsScopeAndOnlyWhileInstalled)
{
    {
        WaitCursor silent;  // no feedback installed: nothing shows
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    CursorFeedback feedback;
    {
        WaitCursor outer;
        {
            WaitCursor inner;
            EXPECT_EQ(shownCursor(), Qt::WaitCursor);
        }
        EXPECT_EQ(shownCursor(), Qt::WaitCursor);  // nested scopes stack
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(CursorFeedback, DropTakesBackOnlyAWaitCursor)
{
    CursorFeedback feedback;
    QGuiApplication::setOverrideCursor(Qt::IBeamCursor);
    feedback.dropWait();
    EXPECT_EQ(shownCursor(), Qt::IBeamCursor);
    feedback.beginWait();
    feedback.dropWait();
    EXPECT_EQ(shownCursor(), Qt::IBeamCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
