#include "ui/cursorfeedback.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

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

void CursorFeedback::stillWorking()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QWidget* splash = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::SplashScreen)
            splash = w;
    }
    if (!splash)
        return;
    if (!m_lastPaint.isValid() || m_lastPaint.elapsed() >= 100) {
        splash->repaint();
        m_lastPaint.start();
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}
