#include "data/waitcursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

bool hasGui()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

WaitCursor::WaitCursor() : m_active(hasGui())
{
    if (m_active)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}

void WaitCursor::restoreForMessage()
{
    if (!hasGui())
        return;
    if (QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
        QGuiApplication::restoreOverrideCursor();
}
