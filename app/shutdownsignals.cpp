#include "app/shutdownsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

sigset_t sinais()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

void ShutdownSignals::bloqueia()
{
    const sigset_t set = sinais();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

ShutdownSignals::ShutdownSignals()
{
    const sigset_t set = sinais();
    m_fd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        le();
        if (m_recebido)
            emit chegou();
    });
}

ShutdownSignals::~ShutdownSignals()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ShutdownSignals::recebido()
{
    le();
    return m_recebido;
}

void ShutdownSignals::le()
{
    if (m_fd < 0)
        return;
    signalfd_siginfo info;
    while (::read(m_fd, &info, sizeof info) == ssize_t(sizeof info))
        m_recebido = true;
}
