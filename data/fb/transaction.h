// Transactions with explicit options; several may be open on one attachment.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class Attachment;
namespace fbdetail { struct TransactionData; }

struct TxOptions {
    enum class Isolation {
        ReadCommitted,  // record version: reads the last committed version, never waits to read
        Snapshot,       // one stable view of the database for the whole transaction
    };
    Isolation isolation = Isolation::ReadCommitted;
    bool readOnly = false;
    // Seconds a write waits for a row another transaction holds before failing with a lock
    // conflict (the engine looks once a second, so it gives up within the last second);
    // 0 fails at once (no wait). There is no "wait forever".
    int lockTimeout = 10;

    static TxOptions readCommitted() { return {}; }
    static TxOptions snapshot() { return {Isolation::Snapshot, false, 10}; }
    static TxOptions readOnlyCommitted() { return {Isolation::ReadCommitted, true, 10}; }
    static TxOptions noWait() { return {Isolation::ReadCommitted, false, 0}; }
};

// How many times runRetryingConflicts tries a change that met another user's lock.
constexpr int kConflictAttempts = 5;

// One Firebird transaction, started on construction; rolled back on destruction unless
// committed. The Attachment must outlive it (detaching rolls it back first).
class Transaction {
public:
    explicit Transaction(Attachment& att, const TxOptions& opts = TxOptions());  // throws DbError
    ~Transaction();  // never throws
    Transaction(Transaction&&) noexcept;
    Transaction& operator=(Transaction&&) noexcept;

    bool isActive() const;
    const TxOptions& options() const;
    // Names this transaction object for its whole life, unlike its address, which a later one
    // can reuse: what is prepared for one transaction is never taken for another's.
    quint64 serial() const;

    void commit();           // throws DbError; after a failure the transaction is still open
    void rollback();         // throws DbError
    void commitRetaining();  // commits and goes on with the same transaction context
    void start();            // a new transaction with the same options, after commit/rollback

    // A statement without parameters or results (DDL, SET GENERATOR...). Throws DbError.
    void executeImmediate(const QString& sql);

private:
    friend class Statement;
    std::unique_ptr<fbdetail::TransactionData> d;
};

// Runs `work` in a transaction of its own and commits it. When another transaction holds a row
// the work writes (a lock conflict), everything it did is rolled back and it runs again, at
// most `attempts` times in all; then the last conflict is thrown. Only for work that is safe
// to repeat, such as a counter's increment. Other errors are thrown at once.
void runRetryingConflicts(Attachment& att, const std::function<void(Transaction&)>& work,
                          int attempts = kConflictAttempts, const TxOptions& opts = TxOptions());
