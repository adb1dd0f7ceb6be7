#include "platform/gui/notifier.h"

#include <QApplication>
#include <QSystemTrayIcon>

namespace {

Notificacao& guardada()
{
    static Notificacao n;
    return n;
}

QSystemTrayIcon* icone()
{
    // One icon for the program's life, parented to the application so it goes with it.
    static QSystemTrayIcon* tray = [] {
        auto* t = new QSystemTrayIcon(qApp);
        t->setIcon(QApplication::windowIcon());
        return t;
    }();
    return tray;
}

}  // namespace

bool Notifier::disponivel()
{
    return qApp && QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages();
}

bool Notifier::apresenta(const Notificacao& n)
{
    guardada() = n;
    if (!disponivel())
        return false;
    QSystemTrayIcon* tray = icone();
    tray->show();
    tray->showMessage(n.titulo, n.texto, QSystemTrayIcon::Information);
    return true;
}

const Notificacao& Notifier::ultima()
{
    return guardada();
}
