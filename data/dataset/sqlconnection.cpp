#include "data/dataset/sqlconnection.h"

#include "data/fb/attachment.h"

SqlConnection::SqlConnection(std::function<Attachment&()> attachment) : m_attachment(std::move(attachment)) {}

SqlConnection::SqlConnection(Attachment& attachment)
    : m_attachment([&attachment]() -> Attachment& { return attachment; })
{
}

SqlConnection::~SqlConnection()
{
    rollback();
}

void SqlConnection::startTransaction(const TxOptions& options)
{
    if (inTransaction())
        return;  // one program-wide transaction at a time; nested starts join it
    m_global = std::make_unique<Transaction>(attachment(), options);
}

bool SqlConnection::inTransaction() const
{
    return m_global && m_global->isActive();
}

void SqlConnection::commit()
{
    if (!m_global)
        return;
    m_global->commit();
    m_global.reset();
}

void SqlConnection::rollback()
{
    if (!m_global)
        return;
    try {
        if (m_global->isActive())
            m_global->rollback();
    } catch (...) {
        // The transaction dies with the object either way.
    }
    m_global.reset();
}

void withTransaction(SqlConnection& con, const std::function<void(Transaction&)>& work)
{
    if (con.inTransaction()) {
        work(*con.transaction());
        return;
    }
    Transaction tx(con.attachment());
    work(tx);
    tx.commit();
}
