#include "data/fb/attachment.h"

#include "data/fb/fbinternal.h"

#include <ibase.h>

using namespace Firebird;

namespace fbdetail {

IAttachment* AttachmentData::handle()
{
    if (!att)
        misuse(QStringLiteral("The database is not attached"));
    return att;
}

void AttachmentData::closeChildren()
{
    for (TransactionData* t : std::vector<TransactionData*>(transactions)) {
        if (t->tra) {
            try {
                t->end(false);
            } catch (const DbError&) {
                t->tra->release();
                t->tra = nullptr;
            }
        }
        t->att = nullptr;
    }
    transactions.clear();
    for (StatementData* s : std::vector<StatementData*>(statements))
        forgetStatement(s);
    statements.clear();
}

} // namespace fbdetail

namespace {

using fbdetail::AttachmentData;

std::unique_ptr<AttachmentData> open(const ConnectionParams& params, const CreateOptions* create)
{
    auto d = std::make_unique<AttachmentData>();
    d->params = params;
    fbdetail::Status& st = d->status;
    IXpbBuilder* dpb = fbdetail::util()->getXpbBuilder(st.get(), IXpbBuilder::DPB, nullptr, 0);
    st.check();
    const QString user = params.user.isEmpty() ? QStringLiteral("SYSDBA") : params.user;
    dpb->insertString(st.get(), isc_dpb_user_name, user.toUtf8().constData());
    if (!params.password.isEmpty())
        dpb->insertString(st.get(), isc_dpb_password, params.password.toUtf8().constData());
    if (!params.role.isEmpty())
        dpb->insertString(st.get(), isc_dpb_sql_role_name, params.role.toUtf8().constData());
    dpb->insertString(st.get(), isc_dpb_lc_ctype, "UTF8");
    dpb->insertTag(st.get(), isc_dpb_utf8_filename);
    if (create) {
        dpb->insertInt(st.get(), isc_dpb_page_size, create->pageSize);
        dpb->insertInt(st.get(), isc_dpb_force_write, create->forcedWrites ? 1 : 0);
        dpb->insertInt(st.get(), isc_dpb_sql_dialect, 3);
        dpb->insertString(st.get(), isc_dpb_set_db_charset, "WIN1252");
    }
    if (st.failed()) {
        dpb->dispose();
        st.throwError();
    }
    IProvider* provider = fbdetail::master()->getDispatcher();
    const QByteArray path = params.database.toUtf8();
    d->att = create ? provider->createDatabase(st.get(), path.constData(), dpb->getBufferLength(st.get()), dpb->getBuffer(st.get()))
                    : provider->attachDatabase(st.get(), path.constData(), dpb->getBufferLength(st.get()), dpb->getBuffer(st.get()));
    dpb->dispose();
    provider->release();
    if (st.failed()) {
        d->att = nullptr;
        st.throwError();
    }
    return d;
}

} // namespace

Attachment::Attachment() = default;

Attachment::~Attachment()
{
    if (!d || !d->att)
        return;
    try {
        detach();
    } catch (const DbError&) {
        if (d->att)
            d->att->release();
        d->att = nullptr;
    }
}

Attachment::Attachment(Attachment&&) noexcept = default;

Attachment& Attachment::operator=(Attachment&& other) noexcept
{
    if (this != &other) {
        Attachment old(std::move(*this));
        d = std::move(other.d);
    }
    return *this;
}

Attachment Attachment::attach(const ConnectionParams& params)
{
    Attachment a;
    a.d = open(params, nullptr);
    return a;
}

Attachment Attachment::create(const ConnectionParams& params, const CreateOptions& options)
{
    Attachment a;
    a.d = open(params, &options);
    return a;
}

bool Attachment::isAttached() const
{
    return d && d->att;
}

const ConnectionParams& Attachment::params() const
{
    static const ConnectionParams none;
    return d ? d->params : none;
}

void Attachment::detach()
{
    if (!isAttached())
        return;
    d->closeChildren();
    d->att->detach(d->status.get());
    d->status.check();
    d->att = nullptr;  // a successful detach releases the interface
}

void Attachment::drop()
{
    if (!isAttached())
        fbdetail::misuse(QStringLiteral("The database is not attached"));
    d->closeChildren();
    d->att->dropDatabase(d->status.get());
    d->status.check();
    d->att = nullptr;
}

void Attachment::ping()
{
    if (!isAttached())
        fbdetail::misuse(QStringLiteral("The database is not attached"));
    d->att->ping(d->status.get());
    d->status.check();
}
