#include "app/shutdownsignals.h"

#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

TEST(ShutdownSignals, TerminationSignalEndsTheRunningLoop)
{
    for (int sinal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sinal);
        ShutdownSignals::bloqueia();
        ShutdownSignals sinais;
        EXPECT_FALSE(sinais.recebido());

        QEventLoop loop;
        QObject::connect(&sinais, &ShutdownSignals::chegou, &loop, &QEventLoop::quit);
        QTimer::singleShot(0, [sinal] { raise(sinal); });
        bool timedOut = false;
        QTimer::singleShot(5000, &loop, [&] { timedOut = true; loop.quit(); });
        loop.exec();
        EXPECT_FALSE(timedOut);
        EXPECT_TRUE(sinais.recebido());
    }
}

TEST(ShutdownSignals, SignalWaitingBeforeTheLoopIsSeen)
{
    ShutdownSignals::bloqueia();
    ShutdownSignals sinais;
    raise(SIGTERM);
    EXPECT_TRUE(sinais.recebido());
}
