// Slows down guessing: after a few wrong passwords in a row, the next try is accepted only once
// a wait has passed, doubling with each further failure. The clock is given, so tests need no
// sleeping.
#pragma once

#include <QHash>
#include <QtGlobal>
#include <functional>

class PasswordAttempts {
public:
    using Clock = std::function<qint64()>;  // milliseconds, any fixed origin

    explicit PasswordAttempts(Clock clock = {});

    // Milliseconds still to wait before a try for `user` is accepted; 0 when it may try now.
    qint64 waitFor(int user) const;
    void failed(int user);
    void succeeded(int user);

    static constexpr int kFreeTries = 3;
    static constexpr qint64 kFirstWaitMs = 2000;
    static constexpr qint64 kLongestWaitMs = 60000;

private:
    struct State {
        int failures = 0;
        qint64 blockedUntil = 0;
    };
    Clock m_clock;
    QHash<int, State> m_states;
};
