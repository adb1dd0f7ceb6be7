// Ends the program cleanly on SIGINT, SIGTERM and SIGHUP (Ctrl+C, kill, a closed terminal).
// The signals are blocked from the very start and read in the event loop: otherwise the
// embedded database engine takes them, closes its connections and leaves the program running
// without them.
#pragma once

#include <QObject>

class QSocketNotifier;

class ShutdownSignals : public QObject {
    Q_OBJECT
public:
    // First thing in main, before any thread starts, so every thread inherits the block.
    static void bloqueia();

    // Needs the application object; emits chegou() when a signal comes.
    ShutdownSignals();
    ~ShutdownSignals() override;

    // True once a signal came, including one still waiting to be read.
    bool recebido();

signals:
    void chegou();

private:
    void le();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_recebido = false;
};
