// The main connection as the data modules see it: the attachment and the one program-wide
// transaction (`TransacaoGlobal`) that a form starts, commits or undoes around its changes.
#pragma once

#include "data/fb/transaction.h"

#include <functional>
#include <memory>

class Attachment;

class SqlConnection {
public:
    // The attachment is looked up on each use, so a reconnect is seen.
    explicit SqlConnection(std::function<Attachment&()> attachment);
    explicit SqlConnection(Attachment& attachment);
    ~SqlConnection();

    Attachment& attachment() const { return m_attachment(); }

    // The program-wide transaction; read committed with a lock timeout.
    void startTransaction(const TxOptions& options = TxOptions::readCommitted());  // throws DbError
    bool inTransaction() const;
    Transaction* transaction() const { return m_global.get(); }
    void commit();    // commits and ends it; throws DbError and keeps it open on failure
    void rollback();  // rolls back and ends it; never throws

private:
    std::function<Attachment&()> m_attachment;
    std::unique_ptr<Transaction> m_global;
};

// Runs `work` in the program-wide transaction when one is open, else in a transaction of its own
// that is committed when `work` returns and rolled back when it throws.
void withTransaction(SqlConnection& con, const std::function<void(Transaction&)>& work);
