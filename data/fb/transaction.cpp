#include "data/fb/transaction.h"

#include "data/fb/fbinternal.h"

#include <atomic>
#include <ibase.h>

using namespace Firebird;

namespace fbdetail {

ITransaction* TransactionData::active()
{
    if (!att)
        misuse(QStringLiteral("The transaction's database is no longer attached"));
    if (!tra)
        misuse(QStringLiteral("The transaction is not active"));
    return tra;
}

void TransactionData::closeCursors()
{
    if (!att)
        return;
    for (StatementData* s : att->statements)
        closeCursorOf(s, this, false);
}

void TransactionData::end(bool commit)
{
    ITransaction* t = active();
    closeCursors();
    Status& st = att->status;
    if (commit)
        t->commit(st.get());
    else
        t->rollback(st.get());
    st.check();
    tra = nullptr;  // success releases the interface
}

} // namespace fbdetail

namespace {

std::vector<unsigned char> tpbFor(const TxOptions& o)
{
    std::vector<unsigned char> tpb{isc_tpb_version3, (unsigned char)(o.readOnly ? isc_tpb_read : isc_tpb_write)};
    if (o.isolation == TxOptions::Isolation::Snapshot) {
        tpb.push_back(isc_tpb_concurrency);
    } else {
        tpb.push_back(isc_tpb_read_committed);
        tpb.push_back(isc_tpb_rec_version);
    }
    if (o.lockTimeout <= 0) {
        tpb.push_back(isc_tpb_nowait);
    } else {
        const quint32 seconds = quint32(o.lockTimeout);
        tpb.insert(tpb.end(), {isc_tpb_wait, isc_tpb_lock_timeout, 4, (unsigned char)(seconds & 0xff),
                               (unsigned char)((seconds >> 8) & 0xff), (unsigned char)((seconds >> 16) & 0xff),
                               (unsigned char)(seconds >> 24)});
    }
    return tpb;
}

} // namespace

fbdetail::TransactionData::TransactionData()
{
    static std::atomic<quint64> ultimo{0};
    serial = ++ultimo;
}

Transaction::Transaction(Attachment& att, const TxOptions& opts)
    : d(std::make_unique<fbdetail::TransactionData>())
{
    if (!att.isAttached())
        fbdetail::misuse(QStringLiteral("The database is not attached"));
    d->att = att.d.get();
    d->opts = opts;
    start();
    d->att->transactions.push_back(d.get());  // only once started: a failed start leaves no trace
}

Transaction::~Transaction()
{
    if (!d)
        return;
    if (d->att) {
        if (d->tra) {
            try {
                d->end(false);
            } catch (const DbError&) {
                d->tra->release();
                d->tra = nullptr;
            }
        }
        for (fbdetail::StatementData* s : d->att->statements)
            fbdetail::closeCursorOf(s, d.get(), true);
        std::erase(d->att->transactions, d.get());
    }
}

Transaction::Transaction(Transaction&&) noexcept = default;

Transaction& Transaction::operator=(Transaction&& other) noexcept
{
    if (this != &other) {
        Transaction old(std::move(*this));
        d = std::move(other.d);
    }
    return *this;
}

bool Transaction::isActive() const
{
    return d && d->att && d->tra;
}

const TxOptions& Transaction::options() const
{
    return d->opts;
}

quint64 Transaction::serial() const
{
    return d->serial;
}

void Transaction::commit()
{
    d->end(true);
}

void Transaction::rollback()
{
    d->end(false);
}

void Transaction::commitRetaining()
{
    ITransaction* t = d->active();
    d->closeCursors();
    t->commitRetaining(d->att->status.get());
    d->att->status.check();
}

void Transaction::start()
{
    if (!d->att)
        fbdetail::misuse(QStringLiteral("The transaction's database is no longer attached"));
    if (d->tra)
        fbdetail::misuse(QStringLiteral("The transaction is already active"));
    const std::vector<unsigned char> tpb = tpbFor(d->opts);
    fbdetail::Status& st = d->att->status;
    d->tra = d->att->handle()->startTransaction(st.get(), unsigned(tpb.size()), tpb.data());
    if (st.failed()) {
        d->tra = nullptr;
        st.throwError();
    }
}

void Transaction::executeImmediate(const QString& sql)
{
    ITransaction* t = d->active();
    fbdetail::Status& st = d->att->status;
    const QByteArray text = sql.toUtf8();
    d->att->handle()->execute(st.get(), t, unsigned(text.size()), text.constData(), 3, nullptr, nullptr, nullptr, nullptr);
    st.check();
}

void runRetryingConflicts(Attachment& att, const std::function<void(Transaction&)>& work, int attempts,
                          const TxOptions& opts)
{
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction tx(att, opts);
            work(tx);
            tx.commit();
            return;
        } catch (const DbError& e) {
            // The transaction is gone (rolled back) before the next attempt starts.
            if (!e.isLockConflict() || attempt >= attempts)
                throw;
        }
    }
}
