// Slows down guessing: after a few wrong passwords in a row, the next try is accepted only once
// a wait has passed, doubling with each further failure. The clock is given, so tests need no
// sleeping. The count may be kept elsewhere (the database), so that it holds on every
// workstation and across restarts.
#pragma once

#include <QHash>
#include <QtGlobal>
#include <functional>

class PasswordAttempts {
public:
    using Clock = std::function<qint64()>;  // milliseconds, any fixed origin

    // A user's failures in a row and the clock's time of the last one.
    struct Record {
        int failures = 0;
        qint64 lastFailure = 0;
    };
    // Where the records are kept; a record of no failures is a reset.
    struct Store {
        std::function<Record(int user)> load;
        std::function<void(int user, const Record&)> save;
    };

    explicit PasswordAttempts(Clock clock = {});

    // From now on the records are read from and written to `store` (none: in this object).
    void keepIn(Store store) { m_store = std::move(store); }

    // Milliseconds still to wait before a try for `user` is accepted; 0 when it may try now.
    qint64 waitFor(int user) const;
    void failed(int user);
    void succeeded(int user);

    static constexpr int kFreeTries = 3;
    static constexpr qint64 kFirstWaitMs = 2000;
    static constexpr qint64 kLongestWaitMs = 60000;

private:
    Record load(int user) const;
    void save(int user, const Record& r);

    Clock m_clock;
    Store m_store;
    QHash<int, Record> m_records;
};
