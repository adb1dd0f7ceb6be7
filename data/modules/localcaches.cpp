#include "data/modules/localcaches.h"

#include "core/paths.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dataset/sqlprovider.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

std::span<const CacheDefinition> cacheDefinitionTable();

namespace {

void logLine(const QString& text)
{
    const QString folder = Paths::logsFolder();
    QDir().mkpath(folder);
    QFile log(folder + QStringLiteral("/Caches_%1.log").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qWarning("%s: %s", qUtf8Printable(log.fileName()), qUtf8Printable(log.errorString()));
        return;
    }
    log.write(QStringLiteral("%1 %2\n")
                  .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), text)
                  .toUtf8());
}

struct Column {
    QString name;
    FieldType type;
    int size;
};

QList<Column> columnsOf(const CacheDefinition& def)
{
    QList<Column> out;
    const QStringList parts = QString::fromLatin1(def.columns).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const int colon = part.indexOf(QLatin1Char(':'));
        const QString name = part.left(colon);
        const QString type = part.mid(colon + 1);
        if (colon <= 0 || type.isEmpty())
            throw std::logic_error(qPrintable(QStringLiteral("%1: coluna mal definida %2").arg(def.fileName(), part)));
        Column c{name, FieldType::String, 0};
        switch (type.at(0).unicode()) {
        case 'I': c.type = FieldType::Integer; break;
        case 'D': c.type = FieldType::Date; break;
        case 'M': c.type = FieldType::Memo; break;
        case 'N':  // size is the scale: two places unless given (factors carry six)
        case 'S': {
            const bool numeric = type.at(0) == QLatin1Char('N');
            bool ok = numeric && type.size() == 1;
            c.type = numeric ? FieldType::Numeric : FieldType::String;
            c.size = ok ? 2 : type.mid(1).toInt(&ok);
            if (!ok || c.size <= 0 || (numeric && c.size > 18))
                throw std::logic_error(qPrintable(QStringLiteral("%1: coluna mal definida %2").arg(def.fileName(), part)));
            break;
        }
        default:
            throw std::logic_error(qPrintable(QStringLiteral("%1: coluna mal definida %2").arg(def.fileName(), part)));
        }
        out.append(c);
    }
    return out;
}

std::span<const CacheDefinition> checkedTable()
{
    for (const CacheDefinition& def : cacheDefinitionTable())
        checkCacheDefinition(def);
    return cacheDefinitionTable();
}

}  // namespace

std::span<const CacheDefinition> cacheDefinitions()
{
    static const std::span<const CacheDefinition> table = checkedTable();
    return table;
}

const CacheDefinition* findCache(const QString& datasetOrFile)
{
    const QString key = datasetOrFile.compare(QLatin1String("cdsUsua"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("cdsLogin")
                            : datasetOrFile;
    for (const CacheDefinition& def : cacheDefinitions()) {
        if (def.datasetName().compare(key, Qt::CaseInsensitive) == 0
            || def.fileName().compare(key, Qt::CaseInsensitive) == 0)
            return &def;
    }
    return nullptr;
}

bool isSecretColumn(const QString& column)
{
    // By the words of the name: USU_PASS, LOJ_SENHA_PRIMARIA, LOJ_SENHAFP, NFE_TOKEN_CSC ...
    static const QStringList exact = {QStringLiteral("PASS"),   QStringLiteral("PASSWORD"), QStringLiteral("PWD"),
                                      QStringLiteral("HASH"),   QStringLiteral("TOKEN"),    QStringLiteral("SECRET"),
                                      QStringLiteral("SALT"),   QStringLiteral("CSC"),      QStringLiteral("APIKEY"),
                                      QStringLiteral("CHAVECLIENTECONTABILIDADE")};  // the accounting service's key
    const QStringList words = column.toUpper().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (const QString& w : words) {
        if (w.startsWith(QLatin1String("SENHA")) || exact.contains(w))
            return true;
    }
    return false;
}

void checkCacheDefinition(const CacheDefinition& def)
{
    for (const Column& c : columnsOf(def)) {
        if (isSecretColumn(c.name))
            throw std::logic_error(
                qPrintable(QStringLiteral("%1: a coluna %2 é secreta e não vai para o arquivo local").arg(def.fileName(), c.name)));
    }
}

QString cacheFilePath(const CacheDefinition& def)
{
    return Paths::underRoot(QStringLiteral("Dados/") + def.fileName());
}

void defineCacheFields(Dataset& ds, const CacheDefinition& def)
{
    for (const Column& c : columnsOf(def))
        ds.addField(c.name, c.type, c.type == FieldType::Numeric ? 0 : c.size, c.type == FieldType::Numeric ? c.size : 0);
}

void produceCache(SqlConnection& con, const CacheDefinition& def)
{
    if (!def.producible())
        throw DatasetError(QStringLiteral("%1 não é gerado a partir do banco de dados").arg(def.fileName()));
    Dataset ds;
    ds.setObjectName(def.datasetName());
    defineCacheFields(ds, def);
    SqlProvider provider(con, def.datasetName(), QString::fromLatin1(def.source));
    ds.setProvider(&provider);
    ds.open();
    QDir().mkpath(QFileInfo(cacheFilePath(def)).absolutePath());
    ds.saveToFile(cacheFilePath(def));
}

CacheLoad loadCache(Dataset& ds, const CacheDefinition& def, SqlConnection* con)
{
    const QString path = cacheFilePath(def);
    const bool missing = !QFileInfo::exists(path);
    QString why;
    if (!missing) {
        try {
            if (ds.fieldCount() == 0)
                defineCacheFields(ds, def);
            ds.loadFromFile(path);
            return CacheLoad::Loaded;
        } catch (const std::exception& e) {
            why = QString::fromUtf8(e.what());
        }
        logLine(QStringLiteral("%1 ilegível, gerado novamente: %2").arg(path, why));
    }
    ds.close();
    if (ds.fieldCount() == 0)
        defineCacheFields(ds, def);
    if (con && def.producible()) {
        try {
            produceCache(*con, def);
            ds.loadFromFile(path);
            return missing ? CacheLoad::ProducedMissing : CacheLoad::ProducedUnreadable;
        } catch (const std::exception& e) {
            logLine(QStringLiteral("%1 não pôde ser gerado: %2").arg(path, QString::fromUtf8(e.what())));
        }
    }
    ds.open();  // no provider: an empty table with the columns
    return CacheLoad::Empty;
}

bool dailyRefreshDue(const QDate& serverDate)
{
    const CacheDefinition* usuarios = findCache(QStringLiteral("Usuarios.cds"));
    const QFileInfo info(cacheFilePath(*usuarios));
    return !info.exists() || info.lastModified().date() != serverDate;
}

void runDailyRefresh(SqlConnection& con)
{
    produceCaches(con, CacheDailyRefresh);
}

void produceCaches(SqlConnection& con, int flag, const std::function<void(int, int)>& progress)
{
    QList<const CacheDefinition*> chosen;
    for (const CacheDefinition& def : cacheDefinitions()) {
        if (def.producible() && (flag == 0 || def.has(CacheFlag(flag))))
            chosen.append(&def);
    }
    for (int i = 0; i < chosen.size(); ++i) {
        produceCache(con, *chosen[i]);
        if (progress)
            progress(i + 1, int(chosen.size()));
    }
}
