// A connection to one Firebird database: embedded file, or a server's database.
#pragma once

#include <QString>
#include <memory>

namespace fbdetail { struct AttachmentData; }

// Where and as whom to connect. `database` is a file path (embedded engine in this process),
// "host:path" or "host/port:path" (a Firebird server).
// A plain path never reaches for a server: only the embedded engine opens it.
struct ConnectionParams {
    QString database;
    QString user = QStringLiteral("SYSDBA");  // always a name: an empty one means the OS user
    QString password;
    QString role;
    int port = 0;            // a server's port when `database` names a host without one; 0: 3050
    int connectTimeout = 0;  // seconds a server has to answer the opening; 0: the client's default
    int dialect = 3;         // the only one the door speaks; another is refused
    // The character set the database must hold text in ("WIN1252"); empty: not checked.
    // Text always travels as UTF8 (see Attachment).
    QString characterSet;
};

// How a new database is laid out: always dialect 3 with default character set WIN1252.
struct CreateOptions {
    int pageSize = 8192;
    // Off only for throw-away databases (tests): a crash may then lose committed work.
    bool forcedWrites = true;
};

// The connection character set is always UTF8, so text of WIN1252 columns round-trips
// accents, and a character that WIN1252 lacks is refused with the engine's
// "Cannot transliterate" error instead of being replaced.
// Objects of one attachment (its transactions and statements) are used from one thread.
class Attachment {
public:
    Attachment();  // not attached
    ~Attachment(); // rolls back open transactions and detaches; never throws
    Attachment(Attachment&&) noexcept;
    Attachment& operator=(Attachment&&) noexcept;

    // Throws DbError.
    static Attachment attach(const ConnectionParams& params);
    // A new database, attached. Throws DbError (also when the file exists).
    static Attachment create(const ConnectionParams& params, const CreateOptions& options = CreateOptions());

    bool isAttached() const;
    const ConnectionParams& params() const;
    // Rolls back the transactions still open, frees the statements, then detaches.
    void detach();   // throws DbError
    // Deletes the database; the attachment is then closed.
    void drop();     // throws DbError
    // A round trip to the engine; throws DbError when the connection is lost.
    void ping();

private:
    friend class Transaction;
    friend class Statement;
    std::unique_ptr<fbdetail::AttachmentData> d;
};
