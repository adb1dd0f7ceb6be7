#include "core/passwordattempts.h"

#include <QDateTime>

PasswordAttempts::PasswordAttempts(Clock clock) : m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

PasswordAttempts::Record PasswordAttempts::load(int user) const
{
    if (m_store.load)
        return m_store.load(user);
    return m_records.value(user);
}

void PasswordAttempts::save(int user, const Record& r)
{
    if (m_store.save) {
        m_store.save(user, r);
        return;
    }
    if (r.failures == 0)
        m_records.remove(user);
    else
        m_records.insert(user, r);
}

qint64 PasswordAttempts::waitFor(int user) const
{
    const Record r = load(user);
    if (r.failures < kFreeTries)
        return 0;
    qint64 wait = kFirstWaitMs;
    for (int i = kFreeTries; i < r.failures && wait < kLongestWaitMs; ++i)
        wait *= 2;
    return qMax<qint64>(0, r.lastFailure + qMin(wait, kLongestWaitMs) - m_clock());
}

void PasswordAttempts::failed(int user)
{
    Record r = load(user);
    ++r.failures;
    r.lastFailure = m_clock();
    save(user, r);
}

void PasswordAttempts::succeeded(int user)
{
    save(user, Record());
}
