// A short message in the desktop's notification area: a tray balloon where the desktop offers
// one, nothing on a headless platform. The last message is kept so callers can be checked.
#pragma once

#include <QString>

struct Notificacao {
    QString nome;    // "SejaBemVindo"
    QString titulo;
    QString texto;
};

class Notifier {
public:
    // True when the desktop shows notifications.
    static bool disponivel();
    // Shows the message when the desktop can; records it either way. True when shown.
    static bool apresenta(const Notificacao& n);
    static const Notificacao& ultima();
};
