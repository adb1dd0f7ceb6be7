// The local reference caches: one file per reference table under Dados/, in the dataset layer's
// cache format. The set is data (localcaches_table.cpp); one producer writes any of them from
// the database and one loader reads any of them back.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <span>

class Dataset;
class SqlConnection;

enum CacheFlag {
    CacheOpenAtLogin = 1,         // opened by the login form
    CacheProduceWhenMissing = 2,  // produced at the login form when its file is absent
    CacheDailyRefresh = 4,        // produced again after the first login of the day
    CacheExportable = 8,          // offered by the cache export window
    CacheAfterUpdate = 16,        // produced again after a program update
};

struct CacheDefinition {
    const char* dataset;  // the dataset of Tdma ("cdsLoja")
    const char* file;     // under Dados/ ("Lojas.cds")
    const char* source;   // the producing SELECT; empty when nothing produces the file
    const char* columns;  // "NAME:T ..." with T one of I (integer), N (decimal, two places),
                          // Nn (decimal of n places), D (date), M (memo), Sn (text of n characters)
    int flags;

    QString datasetName() const { return QString::fromLatin1(dataset); }
    QString fileName() const { return QString::fromLatin1(file); }
    bool has(CacheFlag f) const { return (flags & f) != 0; }
    bool producible() const { return source[0] != '\0'; }
};

// Every cache, in the order the login opens them. Checked once: a definition carrying a secret
// column stops the program (std::logic_error) rather than write it to a workstation.
std::span<const CacheDefinition> cacheDefinitions();
// By dataset name or file name; cdsUsua reads the file of cdsLogin. Null when unknown.
const CacheDefinition* findCache(const QString& datasetOrFile);

// Passwords, hashes, tokens and third-party credentials never go into a cache file.
bool isSecretColumn(const QString& column);
// Throws std::logic_error naming the column when the definition is malformed or carries a secret.
void checkCacheDefinition(const CacheDefinition& def);

// The full name of the cache's file under the installation root.
QString cacheFilePath(const CacheDefinition& def);

// Defines the cache's columns on an empty, closed dataset.
void defineCacheFields(Dataset& ds, const CacheDefinition& def);

// Reads the cache's source from the database and writes its file (owner-only, through a
// temporary file and a rename). Throws DbError or DatasetError; nothing is left half-written.
void produceCache(SqlConnection& con, const CacheDefinition& def);

// Opens `ds` on the cache's file. A missing file, or one that cannot be read or is of another
// format version, is produced again from the database first (when the cache has a source and a
// connection is given); an unreadable one leaves a line in the log folder. A cache that cannot
// be produced opens empty with its columns. Never throws for a bad file.
enum class CacheLoad { Loaded, ProducedMissing, ProducedUnreadable, Empty };
CacheLoad loadCache(Dataset& ds, const CacheDefinition& def, SqlConnection* con);

// The daily refresh is due when Usuarios.cds is absent or was last written on another day than
// the server's date.
bool dailyRefreshDue(const QDate& serverDate);
// Produces the daily caches again, in their order (Lojas, Funcionarios, Prestadores, Usuarios,
// Planos): writing Usuarios.cds marks the refresh done for the day.
void runDailyRefresh(SqlConnection& con);

// Produces every cache whose flags include `flag` (0: every producible cache), reporting
// progress as (done, total). Throws on the first failure.
void produceCaches(SqlConnection& con, int flag, const std::function<void(int, int)>& progress = {});
