#include "ui/cursorfeedback.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>

namespace {

bool hasScreen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

CursorFeedback::CursorFeedback()
{
    installUserFeedback(this);
}

CursorFeedback::~CursorFeedback()
{
    installUserFeedback(nullptr);
}

void CursorFeedback::beginWait()
{
    if (hasScreen())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void CursorFeedback::endWait()
{
    if (hasScreen())
        QGuiApplication::restoreOverrideCursor();
}

void CursorFeedback::dropWait()
{
    if (!hasScreen())
        return;
    if (QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
        QGuiApplication::restoreOverrideCursor();
}

void CursorFeedback::beep()
{
    QApplication::beep();
}
