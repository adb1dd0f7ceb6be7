#include "data/fb/attachment.h"

#include "data/fb/fbinternal.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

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

// Firebird's own ways to name a server: "host:path", "host/port:path", "inet://", "xnet://"
// and "\\host\path". Anything else is a file of this machine.
bool namesServer(const QString& database)
{
    if (database.startsWith(QLatin1String("\\\\")))
        return true;
    const qsizetype colon = database.indexOf(QLatin1Char(':'));
    return colon > 0 && !database.startsWith(QLatin1Char('/')) && !database.startsWith(QLatin1Char('.'));
}

// "host:path" with the port of the settings, unless the text names one already.
QString withPort(const QString& database, int port)
{
    if (port <= 0 || !namesServer(database) || database.contains(QLatin1String("://"))
        || database.startsWith(QLatin1String("\\\\")))
        return database;
    const qsizetype colon = database.indexOf(QLatin1Char(':'));
    const QString host = database.left(colon);
    if (host.contains(QLatin1Char('/')))
        return database;
    return host + QLatin1Char('/') + QString::number(port) + database.mid(colon);
}

QString databaseCharset(Attachment& att)
{
    Transaction tx(att, TxOptions::readOnlyCommitted());
    Statement q(tx, QStringLiteral("select rdb$character_set_name from rdb$database"));
    q.execute();
    const QString charset = q.fetch() ? q.asString(0).trimmed() : QString();
    q.close();
    tx.commit();
    return charset;
}

std::unique_ptr<AttachmentData> open(const ConnectionParams& params, const CreateOptions* create)
{
    if (params.database.trimmed().isEmpty())
        throw DbError(QStringLiteral("Nenhum banco de dados informado"));
    if (params.dialect != 3)
        throw DbError(QStringLiteral("Dialeto SQL %1 não suportado: somente o dialeto 3").arg(params.dialect));
    auto d = std::make_unique<AttachmentData>();
    d->params = params;
    d->params.database = withPort(params.database, params.port);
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
    dpb->insertInt(st.get(), isc_dpb_sql_dialect, 3);
    if (namesServer(d->params.database)) {
        if (params.connectTimeout > 0)
            dpb->insertInt(st.get(), isc_dpb_connect_timeout, params.connectTimeout);
    } else {
        // Without this the client tries a server on localhost when the engine cannot open
        // the file (a missing one), and waits for it.
        dpb->insertString(st.get(), isc_dpb_config, "Providers=Engine12");
    }
    if (create) {
        dpb->insertInt(st.get(), isc_dpb_page_size, create->pageSize);
        dpb->insertInt(st.get(), isc_dpb_force_write, create->forcedWrites ? 1 : 0);
        dpb->insertString(st.get(), isc_dpb_set_db_charset, "WIN1252");
    }
    if (st.failed()) {
        dpb->dispose();
        st.throwError();
    }
    IProvider* provider = fbdetail::master()->getDispatcher();
    const QByteArray path = d->params.database.toUtf8();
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
    if (!params.characterSet.isEmpty()) {
        const QString held = databaseCharset(a);
        if (held.compare(params.characterSet, Qt::CaseInsensitive) != 0)
            throw DbError(QStringLiteral("O banco de dados usa o conjunto de caracteres %1, não %2")
                              .arg(held.isEmpty() ? QStringLiteral("NONE") : held, params.characterSet));
    }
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
