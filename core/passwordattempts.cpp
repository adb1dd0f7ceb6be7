#include "core/passwordattempts.h"

#include <QDateTime>

PasswordAttempts::PasswordAttempts(Clock clock) : m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

qint64 PasswordAttempts::waitFor(int user) const
{
    const auto it = m_states.constFind(user);
    if (it == m_states.constEnd())
        return 0;
    return qMax<qint64>(0, it->blockedUntil - m_clock());
}

void PasswordAttempts::failed(int user)
{
    State& s = m_states[user];
    ++s.failures;
    if (s.failures < kFreeTries)
        return;
    qint64 wait = kFirstWaitMs;
    for (int i = kFreeTries; i < s.failures && wait < kLongestWaitMs; ++i)
        wait *= 2;
    s.blockedUntil = m_clock() + qMin(wait, kLongestWaitMs);
}

void PasswordAttempts::succeeded(int user)
{
    m_states.remove(user);
}
