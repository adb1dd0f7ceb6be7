// Shared by the sources of data/fb only: the Firebird types behind the public classes.
#pragma once

#include "data/fb/attachment.h"
#include "data/fb/dberror.h"
#include "data/fb/transaction.h"

#include <firebird/Interface.h>

#include <vector>

namespace fbdetail {

Firebird::IMaster* master();
Firebird::IUtil* util();

// One status object, reused call after call; the door is used from one thread per attachment.
class Status {
public:
    Status() : m_raw(master()->getStatus()), m_wrap(m_raw) {}
    ~Status() { m_raw->dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::CheckStatusWrapper* operator->() { return &m_wrap; }
    Firebird::CheckStatusWrapper* get() { return &m_wrap; }
    bool failed() const { return (m_raw->getState() & Firebird::IStatus::STATE_ERRORS) != 0; }
    void check() { if (failed()) throwError(); }
    [[noreturn]] void throwError();
    DbError error();

private:
    Firebird::IStatus* m_raw;
    Firebird::CheckStatusWrapper m_wrap;
};

[[noreturn]] void misuse(const QString& what);  // throws a DbError without engine codes

struct StatementData;

struct TransactionData {
    TransactionData();
    quint64 serial;                 // unique in the process, never reused
    AttachmentData* att = nullptr;  // null once the attachment is gone
    Firebird::ITransaction* tra = nullptr;
    TxOptions opts;

    Firebird::ITransaction* active();  // throws when not active
    void end(bool commit);             // commit or roll back, throws DbError
    void closeCursors();
};

struct AttachmentData {
    ConnectionParams params;
    Firebird::IAttachment* att = nullptr;
    Status status;
    std::vector<TransactionData*> transactions;
    std::vector<StatementData*> statements;

    Firebird::IAttachment* handle();  // throws when detached
    void closeChildren();             // rolls back transactions and frees statements
};

// Defined with the statements: what an attachment or a transaction ending does to them.
void forgetStatement(StatementData* s);                          // attachment closing
void closeCursorOf(StatementData* s, TransactionData* t, bool unbind);  // transaction ending

// Firebird's day numbers and time units (1/10000 s).
ISC_DATE encodeDate(QDate d);
QDate decodeDate(ISC_DATE d);
ISC_TIME encodeTime(QTime t);
QTime decodeTime(ISC_TIME t);

} // namespace fbdetail
