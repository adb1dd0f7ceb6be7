#include "data/fb/attachment.h"

#include "data/fb/fbinternal.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <ibase.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <fcntl.h>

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

// Host and port of "host:path", "host/port:path" or "inet://host[:port]/path"; empty when the
// text names a server some other way.
std::pair<QString, QString> hostAndPort(const QString& database)
{
    QString rest = database;
    for (const char* prefix : {"inet://", "inet4://", "inet6://"}) {
        if (rest.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
            rest = rest.mid(qsizetype(qstrlen(prefix)));
            const qsizetype slash = rest.indexOf(QLatin1Char('/'));
            if (slash <= 0)
                return {};
            const QString server = rest.left(slash);
            const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
            if (colon > 0 && !server.endsWith(QLatin1Char(']')))
                return {server.left(colon), server.mid(colon + 1)};
            return {server, QStringLiteral("3050")};
        }
    }
    if (rest.startsWith(QLatin1String("\\\\")) || rest.contains(QLatin1String("://")))
        return {};
    const QString server = rest.left(rest.indexOf(QLatin1Char(':')));
    const qsizetype slash = server.indexOf(QLatin1Char('/'));
    if (slash > 0)
        return {server.left(slash), server.mid(slash + 1)};
    return {server, QStringLiteral("3050")};
}

// The wire protocol's first packet (op_connect for op_attach, one protocol offered). Any
// answer, even a refusal or a closed connection, shows the server is listening.
QByteArray connectPacket()
{
    QByteArray p;
    const auto put = [&p](quint32 v) {
        const quint32 be = qToBigEndian(v);
        p.append(reinterpret_cast<const char*>(&be), 4);
    };
    put(1);   // op_connect
    put(19);  // op_attach
    put(3);   // CONNECT_VERSION3
    put(1);   // arch_generic
    put(0);   // no file name
    put(1);   // protocols offered
    put(0);   // no user identification
    for (quint32 v : {10u, 1u, 2u, 3u, 2u})  // version 10, generic, rpc to batch, weight
        put(v);
    return p;
}

// A server that accepts the connection and never answers would hold the client's opening for
// the client's own fixed waits: ask it first, within the connection's time.
void requireServerAnswers(const QString& database, int seconds)
{
    const auto [host, port] = hostAndPort(database);
    if (host.isEmpty())
        return;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), port.toUtf8().constData(), &hints, &found) != 0 || !found)
        return;  // the client says what is wrong with the name
    const int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        ::freeaddrinfo(found);
        return;
    }
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    const auto waitFor = [&](short events) {
        pollfd p{fd, events, 0};
        int r = 0;
        do
            r = ::poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        while (r < 0 && errno == EINTR);
        return r > 0;
    };
    bool answered = true;
    int r = ::connect(fd, found->ai_addr, found->ai_addrlen);
    ::freeaddrinfo(found);
    if (r < 0 && errno == EINPROGRESS) {
        if (!waitFor(POLLOUT))
            answered = false;
        else {
            int err = 0;
            socklen_t len = sizeof err;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
            r = err == 0 ? 0 : -1;
        }
    }
    if (answered && r == 0) {
        const QByteArray packet = connectPacket();
        if (::send(fd, packet.constData(), size_t(packet.size()), MSG_NOSIGNAL) == packet.size())
            answered = waitFor(POLLIN);
    }
    ::close(fd);
    if (!answered)
        throw DbError(QStringLiteral("O servidor de banco de dados %1 não respondeu em %2 segundo(s).")
                          .arg(host).arg(seconds));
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
        if (params.connectTimeout > 0) {
            try {
                requireServerAnswers(d->params.database, params.connectTimeout);
            } catch (const DbError&) {
                dpb->dispose();
                throw;
            }
            dpb->insertInt(st.get(), isc_dpb_connect_timeout, params.connectTimeout);
        }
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
