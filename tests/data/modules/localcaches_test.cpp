#include "core/paths.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/modules/localcaches.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString tableOf(const CacheDefinition& def, QString* alias)
{
    static const QRegularExpression from(QStringLiteral(" FROM (\\w+) (\\w+)"));
    const auto m = from.match(QString::fromLatin1(def.source));
    *alias = m.captured(2);
    return m.captured(1);
}

// One full row in the source table of every cache, every column filled; `n` tells rows apart.
QStringList rowsForEveryCache(int n)
{
    QStringList out;
    QSet<QString> seen;
    for (const CacheDefinition& def : cacheDefinitions()) {
        if (!def.producible())
            continue;
        QString alias;
        const QString table = tableOf(def, &alias);
        if (seen.contains(table))
            continue;
        seen.insert(table);
        QStringList names, values;
        for (const QString& part : QString::fromLatin1(def.columns).split(QLatin1Char(' '))) {
            const QString name = part.section(QLatin1Char(':'), 0, 0);
            const QString type = part.section(QLatin1Char(':'), 1);
            if (!QString::fromLatin1(def.source).contains(alias + QLatin1Char('.') + name))
                continue;  // a joined column
            names << name;
            if (name.endsWith(QLatin1String("_SITUACAO")))
                values << QStringLiteral("'A'");
            else if (type == QLatin1String("I"))
                values << QString::number(n);
            else if (type == QLatin1String("N"))
                values << QStringLiteral("%1.25").arg(n + 10);
            else if (type.startsWith(QLatin1Char('N')))  // six places: payment factors
                values << QStringLiteral("%1.034567").arg(n);
            else if (type == QLatin1String("D"))
                values << QStringLiteral("'2026-03-0%1'").arg(n);
            else if (type == QLatin1String("M"))
                values << QStringLiteral("'Prezado cliente, sua fatura n.º %1 venceu.'").arg(n);
            else
                values << QStringLiteral("'%1'").arg(QStringLiteral("Ç%1ÃOXYZ").arg(n).left(type.mid(1).toInt()));
        }
        out << QStringLiteral("insert into %1 (%2) values (%3)").arg(table, names.join(QLatin1Char(',')), values.join(QLatin1Char(',')));
    }
    out << QStringLiteral("insert into funcoes (fca_codigo, fca_nome) values (%1, 'VENDEDOR %1')").arg(n);
    out << QStringLiteral("update veiculos set vei_situacao = 'A'");
    out << QStringLiteral("update credores set cre_cnpj = '12345678000195' where cre_codigo = %1").arg(n);
    out << QStringLiteral("update usuarios set usu_pass = 'segredo-usu' where usu_codigo = %1").arg(n);
    out << QStringLiteral("update lojas set loj_senhafp = 'segredo-loj', loj_senha_primaria = 'segredo-pri', "
                          "loj_chaveclientecontabilidade = 'segredo-cha' where loj_codigo = %1").arg(n);
    out << QStringLiteral("update funcionarios set fun_senhafp = 'segredo-fun' where fun_codigo = %1").arg(n);
    return out;
}

class LocalCaches : public ::testing::Test {
protected:
    LocalCaches()
    {
        exec(db.attachment(), rowsForEveryCache(1));
        exec(db.attachment(), rowsForEveryCache(2));
    }

    // The cache's rows as the database gives them now.
    static QList<QVariantList> sourceRows(SqlConnection& con, const CacheDefinition& def)
    {
        Dataset ds;
        defineCacheFields(ds, def);
        SqlProvider provider(con, def.datasetName(), QString::fromLatin1(def.source));
        ds.setProvider(&provider);
        ds.open();
        return rowsOf(ds);
    }
    static QList<QVariantList> rowsOf(Dataset& ds)
    {
        QList<QVariantList> out;
        for (ds.first(); !ds.eof(); ds.next()) {
            QVariantList row;
            for (const Field* f : ds.fields())
                row << f->value();
            out << row;
        }
        return out;
    }

    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
};

TEST_F(LocalCaches, EveryCacheIsProducedAndReadBackEqualWithoutSecrets)
{
    int produced = 0;
    produceCaches(con, 0, [&](int done, int total) {
        produced = done;
        EXPECT_EQ(total, 35);  // every file but Ceps.cds
    });
    EXPECT_EQ(produced, 35);
    EXPECT_EQ(cacheDefinitions().size(), 36u);
    for (const CacheDefinition& def : cacheDefinitions()) {
        SCOPED_TRACE(def.file);
        const QString path = cacheFilePath(def);
        if (!def.producible()) {
            EXPECT_FALSE(QFileInfo::exists(path));
            continue;
        }
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions());
        Dataset ds;
        EXPECT_EQ(loadCache(ds, def, nullptr), CacheLoad::Loaded);
        const QList<QVariantList> rows = rowsOf(ds);
        EXPECT_EQ(rows, sourceRows(con, def));
        EXPECT_FALSE(rows.isEmpty());
        if (def.datasetName() == QLatin1String("cdsFato")) {  // a price multiplier keeps its six places
            ds.first();
            EXPECT_EQ(ds.fieldByName(QStringLiteral("FAT_INDICEACRESC")).value().value<Decimal>().toString(),
                      QStringLiteral("1.034567"));
        }
        for (const Field* f : ds.fields())
            EXPECT_FALSE(isSecretColumn(f->name())) << qPrintable(f->name());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("segredo")) << def.file;
        EXPECT_FALSE(QString::fromUtf8(bytes).contains(QStringLiteral("segredo")));
    }
}

TEST_F(LocalCaches, TheFilesCarryTheColumnsTheFormsRead)
{
    produceCaches(con, CacheExportable);
    Dataset lojas;
    loadCache(lojas, *findCache(QStringLiteral("cdsLoja")), nullptr);
    EXPECT_EQ(lojas.fieldCount(), 74);  // the accounting service's key stays in the database
    EXPECT_EQ(lojas.fieldByName(QStringLiteral("MUN_NOME")).asString(), QStringLiteral("Ç1ÃOXYZ"));
    Dataset usuarios;  // cdsUsua reads the login's file
    loadCache(usuarios, *findCache(QStringLiteral("cdsUsua")), nullptr);
    EXPECT_EQ(usuarios.recordCount(), 2);
    EXPECT_EQ(usuarios.findField(QStringLiteral("USU_PASS")), nullptr);
    EXPECT_NE(usuarios.findField(QStringLiteral("USU_PERFIS")), nullptr);
    Dataset prestadores;
    loadCache(prestadores, *findCache(QStringLiteral("Prestadores.cds")), nullptr);
    EXPECT_EQ(prestadores.fieldByName(QStringLiteral("FCA_NOME")).asString(), QStringLiteral("VENDEDOR 1"));
}

TEST(LocalCacheDefinitions, RefuseSecretColumns)
{
    const struct { const char* column; bool secret; } cases[] = {
        {"USU_PASS", true},       {"LOJ_SENHA_PRIMARIA", true}, {"LOJ_SENHAFP", true},  {"FUN_SENHAFP", true},
        {"NFE_TOKEN_CSC", true},  {"USU_HASH", true},           {"USU_PERFIS", false},  {"LOJ_PASSAGEM", false},
        {"FUN_LOGINFP", false},   {"LOJ_NOME", false},          {"LOJ_CHAVECLIENTECONTABILIDADE", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSecretColumn(QString::fromLatin1(c.column)), c.secret) << c.column;
    const CacheDefinition bad{"cdsUsua", "Usuarios.cds", "SELECT U.USU_CODIGO, U.USU_PASS FROM USUARIOS U",
                              "USU_CODIGO:I USU_PASS:S60", CacheOpenAtLogin};
    try {
        checkCacheDefinition(bad);
        FAIL() << "a secret column was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Usuarios.cds: a coluna USU_PASS é secreta e não vai para o arquivo local");
    }
    for (const CacheDefinition& def : cacheDefinitions())
        EXPECT_NO_THROW(checkCacheDefinition(def)) << def.file;
}

TEST(LocalCacheDefinitions, TextFieldsAreAsWideAsTheirColumns)
{
    // A field narrower than its column cuts what the user reads from the cache.
    TestDb db{upgradedTemplate()};
    static const QRegularExpression tables(QStringLiteral(" (?:FROM|JOIN) (\\w+) (\\w+)"));
    QStringList narrower;
    for (const CacheDefinition& def : cacheDefinitions()) {
        const QString source = QString::fromLatin1(def.source);
        QHash<QString, QString> tableOfAlias;
        for (auto it = tables.globalMatch(source); it.hasNext();) {
            const auto m = it.next();
            tableOfAlias.insert(m.captured(2), m.captured(1));
        }
        for (const QString& part : QString::fromLatin1(def.columns).split(QLatin1Char(' '))) {
            const QString name = part.section(QLatin1Char(':'), 0, 0);
            const QString type = part.section(QLatin1Char(':'), 1);
            const auto read = QRegularExpression(QStringLiteral("\\b(\\w+)\\.%1\\b").arg(name)).match(source);
            if (!type.startsWith(QLatin1Char('S')) || !read.hasMatch())
                continue;
            const QString table = tableOfAlias.value(read.captured(1));
            const QString column = columnType(db.attachment(), table, name);
            ASSERT_NE(column, QStringLiteral("none")) << def.file << " " << qPrintable(name);
            const QString width = column.section(QLatin1Char(':'), 1);
            if (width.toInt() > type.mid(1).toInt())
                narrower << QStringLiteral("%1 %2: %3 < %4.%2 %5").arg(def.fileName(), name, type.mid(1), table, width);
        }
    }
    EXPECT_EQ(narrower, QStringList());
}

TEST(LocalCacheDefinitions, WhenEachFileIsOpenedAndProduced)
{
    const struct { int flag; int files; } cases[] = {
        {CacheOpenAtLogin, 36}, {CacheProduceWhenMissing, 23}, {CacheDailyRefresh, 5},
        {CacheExportable, 34},  {CacheAfterUpdate, 11},
    };
    for (const auto& c : cases) {
        int n = 0;
        for (const CacheDefinition& def : cacheDefinitions())
            n += def.has(CacheFlag(c.flag)) ? 1 : 0;
        EXPECT_EQ(n, c.files) << c.flag;
    }
    QStringList daily;
    for (const CacheDefinition& def : cacheDefinitions()) {
        if (def.has(CacheDailyRefresh))
            daily << def.fileName();
    }
    EXPECT_EQ(daily, (QStringList{QStringLiteral("Lojas.cds"), QStringLiteral("Funcionarios.cds"),
                                  QStringLiteral("Prestadores.cds"), QStringLiteral("Usuarios.cds"),
                                  QStringLiteral("Planos.cds")}));
}

TEST_F(LocalCaches, DailyRefreshRunsOncePerDayAndDropsInactiveStores)
{
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(dailyRefreshDue(today));  // no Usuarios.cds yet
    runDailyRefresh(con);
    EXPECT_FALSE(dailyRefreshDue(today));
    EXPECT_TRUE(dailyRefreshDue(today.addDays(1)));

    exec(db.attachment(), {QStringLiteral("update lojas set loj_situacao = 'I' where loj_codigo = 2")});
    const CacheDefinition& lojas = *findCache(QStringLiteral("Lojas.cds"));
    Dataset before;
    loadCache(before, lojas, nullptr);
    EXPECT_EQ(before.recordCount(), 2);  // the change waits for the next refresh
    {
        QFile usuarios(cacheFilePath(*findCache(QStringLiteral("Usuarios.cds"))));
        ASSERT_TRUE(usuarios.open(QIODevice::ReadWrite));
        ASSERT_TRUE(usuarios.setFileTime(QDateTime(today.addDays(-1), QTime(8, 0)), QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(dailyRefreshDue(today));
    runDailyRefresh(con);
    Dataset after;
    loadCache(after, lojas, nullptr);
    EXPECT_EQ(after.recordCount(), 1);
    EXPECT_FALSE(dailyRefreshDue(today));
    // The daily set is the five files, nothing else.
    EXPECT_FALSE(QFileInfo::exists(cacheFilePath(*findCache(QStringLiteral("PerfilLojas.cds")))));
}

TEST_F(LocalCaches, AMissingFileIsProducedAndCepsOpensEmpty)
{
    const CacheDefinition& muni = *findCache(QStringLiteral("cdsMuni"));
    ASSERT_FALSE(QFileInfo::exists(cacheFilePath(muni)));
    Dataset ds;
    EXPECT_EQ(loadCache(ds, muni, &con), CacheLoad::ProducedMissing);
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_TRUE(QFileInfo::exists(cacheFilePath(muni)));
    Dataset again;
    EXPECT_EQ(loadCache(again, muni, &con), CacheLoad::Loaded);

    Dataset ceps;
    EXPECT_EQ(loadCache(ceps, *findCache(QStringLiteral("Ceps.cds")), &con), CacheLoad::Empty);
    EXPECT_TRUE(ceps.active());
    EXPECT_EQ(ceps.recordCount(), 0);
    EXPECT_NE(ceps.findField(QStringLiteral("LOCALIDADE")), nullptr);
}

TEST_F(LocalCaches, AnUnreadableOrOtherVersionFileIsProducedAgainWithALogLine)
{
    const CacheDefinition& natu = *findCache(QStringLiteral("cdsNatu"));
    QByteArray otherVersion;
    {
        QDataStream out(&otherVersion, QIODevice::WriteOnly);
        out << quint32(0x445A4344) << quint16(99);
    }
    QByteArray truncated;
    produceCache(con, natu);
    {
        QFile f(cacheFilePath(natu));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        truncated = f.readAll().left(40);
    }
    for (const QByteArray& content : {QByteArray("lixo que não é cache"), otherVersion, truncated}) {
        {
            QFile f(cacheFilePath(natu));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
        Dataset ds;
        EXPECT_EQ(loadCache(ds, natu, &con), CacheLoad::ProducedUnreadable);
        EXPECT_EQ(ds.recordCount(), 2);
    }
    QDir logs(Paths::logsFolder());
    const QStringList files = logs.entryList({QStringLiteral("Caches_*.log")});
    ASSERT_EQ(files.size(), 1);
    QFile log(logs.filePath(files.first()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count(QStringLiteral("Naturezas.cds ilegível, gerado novamente")), 3);

    // Without a database the bad file still opens, empty, and nothing crashes.
    {
        QFile f(cacheFilePath(natu));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("lixo");
    }
    Dataset offline;
    EXPECT_EQ(loadCache(offline, natu, nullptr), CacheLoad::Empty);
    EXPECT_TRUE(offline.active());
}

TEST_F(LocalCaches, TheLoginProducesTheFilesAWorkstationLacks)
{
    produceCaches(con, 0);
    int removed = 0;
    for (const CacheDefinition& def : cacheDefinitions()) {
        if (def.has(CacheProduceWhenMissing) && def.datasetName() != QLatin1String("cdsNatu")) {
            ASSERT_TRUE(QFile::remove(cacheFilePath(def)));
            ++removed;
        }
    }
    EXPECT_EQ(removed, 22);
    Tdma module;
    EXPECT_EQ(module.abreCaches(&con), 22);
    for (const CacheDefinition& def : cacheDefinitions()) {
        SCOPED_TRACE(def.file);
        EXPECT_TRUE(module.cache(def.datasetName()).active());
        EXPECT_EQ(QFileInfo::exists(cacheFilePath(def)), def.producible());
    }
    EXPECT_EQ(module.cache(QStringLiteral("cdsMuni")).recordCount(), 2);
    EXPECT_EQ(module.cache(QStringLiteral("cdsUsua")).recordCount(), 2);
    EXPECT_EQ(module.abreCaches(&con), 0);  // already open
    module.fechaCaches();
    EXPECT_FALSE(module.cache(QStringLiteral("cdsLoja")).active());
    EXPECT_THROW(module.cache(QStringLiteral("cdsNada")), DatasetError);
}

}  // namespace

// A factor typed into the stores' register goes to the database and back with its six places.
TEST_F(LocalCaches, AFactorOfSixPlacesIsWrittenAndReadBack)
{
    exec(db.attachment(), {"delete from fatores"});
    const QString sql = QStringLiteral("SELECT * FROM FATORES");
    {
        Dataset ds;
        SqlProvider provider(con, QStringLiteral("Fato"), sql, QStringLiteral("FATORES"));
        provider.setKeyFields(QStringLiteral("FAT_CODIGO"));
        ds.setProvider(&provider);
        ds.open();
        ds.append();
        ds.fieldByName(QStringLiteral("FAT_CODIGO")).setValue(7);
        ds.fieldByName(QStringLiteral("FAT_INDICEACRESC")).setAsDecimal(*Decimal::parse(u"1.034567"));
        ds.post();
        ASSERT_EQ(ds.applyUpdates(0), 0);
    }
    Dataset ds;
    SqlProvider provider(con, QStringLiteral("Fato"), sql, QStringLiteral("FATORES"));
    ds.setProvider(&provider);
    ds.open();
    ASSERT_FALSE(ds.eof());
    EXPECT_EQ(ds.fieldByName(QStringLiteral("FAT_INDICEACRESC")).value().value<Decimal>().toString(),
              QStringLiteral("1.034567"));
}
