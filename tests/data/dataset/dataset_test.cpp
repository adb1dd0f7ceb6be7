#include "data/dataset/dataset.h"
#include "tests/support/printers.h"
#include "tests/support/usersdataset.h"
#include "tests/support/thrown.h"

#include "data/fb/dberror.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

QStringList column(Dataset& ds, const QString& name)
{
    QStringList out;
    for (int r = 0; r < ds.viewCount(); ++r)
        out << ds.displayTextAt(r, ds.fieldByName(name).index());
    return out;
}

}  // namespace

TEST(Dataset, EditingFollowsBrowseInsertEditStates)
{
    Dataset ds(QStringLiteral("cdsUsua"));
    defineUsers(ds);
    ds.createDataSet();
    ds.onNewRecord = [](Dataset& d) { d.fieldByName(QStringLiteral("USU_CODIGO")).setValue(-1); };

    ds.append();
    EXPECT_EQ(ds.state(), Dataset::State::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_CODIGO")).asInteger(), -1);
    EXPECT_EQ(thrownMessage([&] { ds.post(); }), QStringLiteral("Preencha o campo \" Apelido\""));
    EXPECT_EQ(ds.state(), Dataset::State::Insert);
    ds.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("JOÃO"));
    ds.post();
    EXPECT_EQ(ds.state(), Dataset::State::Browse);
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.changeCount(), 1);

    ds.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("ZÉ"));  // browse -> edit
    EXPECT_EQ(ds.state(), Dataset::State::Edit);
    ds.cancel();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("JOÃO"));

    ds.mergeChangeLog();
    ds.edit();
    ds.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("MARIA"));
    ds.post();
    ds.remove();
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_EQ(ds.changeCount(), 1);  // one deletion of a fetched row
    ds.cancelUpdates();
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("JOÃO"));
    EXPECT_EQ(ds.changeCount(), 0);
}

TEST(Dataset, RefusedValidationKeepsTheOldValue)
{
    Dataset ds;
    defineUsers(ds);
    ds.fieldByName(QStringLiteral("USU_CODIGO")).setOnValidate([](Field&, const QVariant& v) {
        if (!v.isNull() && v.toInt() > 100)
            throw ValidationError(QStringLiteral("LOJA não cadastrada"));
    });
    ds.createDataSet();
    addUser(ds, 7, "ANA", "1");
    try {
        ds.fieldByName(QStringLiteral("USU_CODIGO")).setValue(500);
        FAIL() << "a refused value must throw";
    } catch (const ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("LOJA não cadastrada"));
    }
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_CODIGO")).asInteger(), 7);
    ds.fieldByName(QStringLiteral("USU_CODIGO")).clear();  // null is accepted
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("USU_CODIGO")).isNull());
}

TEST(Dataset, ValidatingInTheRecordShowsTheNewValueAndARefusalKeepsTheCascade)
{
    Dataset ds;
    ds.addField(QStringLiteral("A"), FieldType::Integer);
    ds.addField(QStringLiteral("B"), FieldType::Integer);
    ds.addField(QStringLiteral("SEEN"), FieldType::Integer);
    ds.setValidatesInRecord(true);
    Field& a = ds.fieldByName(QStringLiteral("A"));
    Field& b = ds.fieldByName(QStringLiteral("B"));
    // A's handler reads A from the record, writes B and A itself, and refuses above 100.
    a.setOnValidate([&](Field& f, const QVariant& v) {
        ds.fieldByName(QStringLiteral("SEEN")).setValue(f.value());
        b.setValue(v.toInt() * 2);
        f.dataset().writeBuffer(f.index(), 0);
        if (v.toInt() > 100)
            throw ValidationError(QStringLiteral("GRANDE"));
    });
    ds.createDataSet();
    ds.append();
    a.setValue(7);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("SEEN")).asInteger(), 7);
    EXPECT_EQ(a.asInteger(), 7);  // the accepted value stands over the cascade's write
    EXPECT_EQ(b.asInteger(), 14);
    EXPECT_EQ(thrownMessage([&] { a.setValue(500); }), QStringLiteral("GRANDE"));
    EXPECT_EQ(a.asInteger(), 7);     // only the refused field goes back
    EXPECT_EQ(b.asInteger(), 1000);  // what the cascade wrote stays
}

TEST(Dataset, SortFilterLocateAndBookmarks)
{
    Dataset ds;
    defineUsers(ds);
    ds.createDataSet();
    addUser(ds, 3, "CARLA", "10");
    addUser(ds, 1, "ANA", "2.5");
    addUser(ds, 2, "BRUNO", "1234.5");

    ds.setIndexFieldNames(QStringLiteral("USU_CODIGO"));
    EXPECT_EQ(column(ds, QStringLiteral("USU_APELIDO")), (QStringList{"ANA", "BRUNO", "CARLA"}));
    ds.setIndexFieldNames(QStringLiteral("USU_PERCDESC DESC"));
    EXPECT_EQ(column(ds, QStringLiteral("USU_PERCDESC")), (QStringList{"1.234,50", "10,00", "2,50"}));

    ASSERT_TRUE(ds.locate(QStringLiteral("USU_APELIDO"), {QStringLiteral("bru")}, true, true));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_CODIGO")).asInteger(), 2);
    const auto mark = ds.bookmark();
    EXPECT_FALSE(ds.locate(QStringLiteral("USU_CODIGO"), {99}));
    ds.first();
    ASSERT_TRUE(ds.gotoBookmark(mark));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("BRUNO"));

    ds.setFilter([](const Dataset& d) { return d.fieldByName(QStringLiteral("USU_CODIGO")).asInteger() != 2; });
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.lookup(QStringLiteral("USU_CODIGO"), {1}, QStringLiteral("USU_APELIDO")).toString(), QStringLiteral("ANA"));
    ds.setFiltered(false);
    EXPECT_EQ(ds.recordCount(), 3);

    int visited = 0;
    for (ds.first(); !ds.eof(); ds.next())
        ++visited;
    EXPECT_EQ(visited, 3);
}

TEST(Dataset, LookupAndCalculatedFieldsReadOtherRows)
{
    Dataset stores(QStringLiteral("cdsLoja"));
    stores.addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
    stores.addField(QStringLiteral("LOJ_NOMEABR"), FieldType::String, 6);
    stores.createDataSet();
    for (auto [code, name] : {std::pair{1, "MATRIZ"}, std::pair{2, "FILIAL"}}) {
        stores.append();
        stores.fieldByName(QStringLiteral("LOJ_CODIGO")).setValue(code);
        stores.fieldByName(QStringLiteral("LOJ_NOMEABR")).setValue(QString::fromLatin1(name));
        stores.post();
    }

    Dataset users;
    defineUsers(users);
    users.addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
    users.addField(QStringLiteral("LOJA"), FieldType::String, 6)
        .makeLookup(&stores, QStringLiteral("LOJ_CODIGO"), QStringLiteral("LOJ_CODIGO"), QStringLiteral("LOJ_NOMEABR"));
    users.addField(QStringLiteral("DOBRO"), FieldType::Numeric, 18, 2).makeCalculated([](const Dataset& d) {
        return QVariant::fromValue(d.fieldByName(QStringLiteral("USU_PERCDESC")).asCurrency() * 2);
    });
    users.createDataSet();
    addUser(users, 1, "ANA", "1.25");
    users.fieldByName(QStringLiteral("LOJ_CODIGO")).setValue(2);
    users.post();
    addUser(users, 2, "BIA", "3");

    EXPECT_EQ(users.displayTextAt(0, users.fieldByName(QStringLiteral("LOJA")).index()), QStringLiteral("FILIAL"));
    EXPECT_EQ(users.displayTextAt(0, users.fieldByName(QStringLiteral("DOBRO")).index()), QStringLiteral("2,50"));
    EXPECT_EQ(users.displayTextAt(1, users.fieldByName(QStringLiteral("LOJA")).index()), QString());
    EXPECT_EQ(users.fieldByName(QStringLiteral("DOBRO")).asCurrency(), Currency(6));
}

TEST(Dataset, NestedDetailsTravelWithTheirMaster)
{
    Dataset master(QStringLiteral("cdsUsua"));
    Dataset detail(QStringLiteral("cdsCpus"));
    detail.addField(QStringLiteral("USU_CODIGO"), FieldType::Integer);
    detail.addField(QStringLiteral("PMS_CODIGO"), FieldType::Integer);
    detail.addField(QStringLiteral("CPU_PERFIL"), FieldType::FixedChar, 1);
    defineUsers(master);
    master.addNestedField(QStringLiteral("qrCpus"), detail);
    master.createDataSet();
    detail.open();

    addUser(master, 1, "ANA", "0");
    master.mergeChangeLog();
    master.append();
    master.fieldByName(QStringLiteral("USU_CODIGO")).setValue(2);
    master.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("BIA"));
    EXPECT_EQ(detail.recordCount(), 0);
    detail.append();  // posts the master being inserted first
    EXPECT_EQ(master.state(), Dataset::State::Browse);
    detail.fieldByName(QStringLiteral("PMS_CODIGO")).setValue(10);
    detail.fieldByName(QStringLiteral("CPU_PERFIL")).setValue(QStringLiteral("S  "));
    detail.post();
    EXPECT_EQ(detail.fieldByName(QStringLiteral("CPU_PERFIL")).asString(), QStringLiteral("S"));
    EXPECT_EQ(master.changeCount(), 2);  // the master row and its detail row

    master.locate(QStringLiteral("USU_CODIGO"), {1});
    EXPECT_EQ(detail.recordCount(), 0);
    master.locate(QStringLiteral("USU_CODIGO"), {2});
    EXPECT_EQ(detail.recordCount(), 1);

    master.cancelUpdates();
    EXPECT_EQ(master.recordCount(), 1);
    EXPECT_EQ(detail.recordCount(), 0);
}

TEST(Dataset, LinkedInMemoryDetailShowsTheMastersRows)
{
    Dataset master;
    master.addField(QStringLiteral("ID"), FieldType::Integer);
    master.createDataSet();
    Dataset detail;
    detail.addField(QStringLiteral("MASTER_ID"), FieldType::Integer);
    detail.addField(QStringLiteral("TXT"), FieldType::String, 10);
    detail.setMasterSource(&master, QStringLiteral("ID"), QStringLiteral("MASTER_ID"));
    detail.createDataSet();
    for (int id : {1, 2}) {
        master.append();
        master.fieldByName(QStringLiteral("ID")).setValue(id);
        master.post();
        for (int k = 0; k < id; ++k) {
            detail.append();  // takes MASTER_ID from the master
            detail.fieldByName(QStringLiteral("TXT")).setValue(QStringLiteral("x"));
            detail.post();
        }
    }
    master.first();
    EXPECT_EQ(detail.recordCount(), 1);
    master.next();
    EXPECT_EQ(detail.recordCount(), 2);
}

TEST(Dataset, LocalFileRoundTripKeepsValuesAndDropsSecrets)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Usuarios.cds"));
    Dataset ds;
    defineUsers(ds);
    ds.addField(QStringLiteral("USU_PASS"), FieldType::String, 60).setSecret(true);
    ds.addField(QStringLiteral("USU_HORA"), FieldType::Time);
    ds.createDataSet();
    addUser(ds, 1, "JOSÉ", "-12.3456");
    ds.edit();
    ds.fieldByName(QStringLiteral("USU_PASS")).setValue(QStringLiteral("segredo"));
    ds.fieldByName(QStringLiteral("USU_DATA")).setValue(QDate(2024, 2, 29));
    ds.fieldByName(QStringLiteral("USU_HORA")).setValue(QTime(23, 59, 58));
    ds.post();
    addUser(ds, 2, "ÂNGELA", "0");
    ds.saveToFile(path);
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    Dataset back;
    back.loadFromFile(path);
    ASSERT_EQ(back.recordCount(), 2);
    EXPECT_EQ(back.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("JOSÉ"));
    EXPECT_EQ(back.fieldByName(QStringLiteral("USU_PERCDESC")).asCurrency(), *Currency::parse(QStringLiteral("-12.3456")));
    EXPECT_EQ(back.fieldByName(QStringLiteral("USU_DATA")).asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(back.fieldByName(QStringLiteral("USU_HORA")).asTime(), QTime(23, 59, 58));
    EXPECT_TRUE(back.fieldByName(QStringLiteral("USU_PASS")).isNull());
    EXPECT_EQ(back.fieldByName(QStringLiteral("USU_APELIDO")).displayLabel(), QStringLiteral("Apelido"));

    QFile broken(dir.filePath(QStringLiteral("broken.cds")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a cache");
    broken.close();
    Dataset none;
    EXPECT_THROW(none.loadFromFile(broken.fileName()), DatasetError);
}

namespace {

// A value whose text is produced while the cache file is being written: it records the
// permissions of every file in the folder at that moment.
struct FolderProbe {
    QString folder;
};

QStringList g_seenWhileWriting;

// The names whose permissions changed in a folder since the watch began (a file that shows up
// with wide permissions and is narrowed afterwards was readable by others in between).
class PermissionChanges {
public:
    explicit PermissionChanges(const QString& folder)
        : m_fd(inotify_init1(IN_NONBLOCK)),
          m_watch(inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_ATTRIB))
    {
    }
    ~PermissionChanges() { ::close(m_fd); }
    QStringList names() const
    {
        QStringList out;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0)
                    out << QFile::decodeName(e->name);
                p += sizeof(inotify_event) + e->len;
            }
        }
        return out;
    }
    bool watching() const { return m_watch >= 0; }

private:
    int m_fd;
    int m_watch;
};

}  // namespace

Q_DECLARE_METATYPE(FolderProbe)

TEST(Dataset, ACacheFileIsOwnerOnlyFromItsFirstByte)
{
    QMetaType::registerConverter<FolderProbe, QString>([](const FolderProbe& p) {
        g_seenWhileWriting << QStringLiteral("writing");
        for (const QFileInfo& fi : QDir(p.folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            const bool others = fi.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                    | QFileDevice::WriteGroup | QFileDevice::WriteOther);
            g_seenWhileWriting << (others ? QStringLiteral("readable by others") : QStringLiteral("owner only"));
        }
        return QStringLiteral("x");
    });
    QTemporaryDir dir;
    const mode_t previous = ::umask(0);  // what a careless session would give every new file
    Dataset ds;
    ds.addField(QStringLiteral("NOME"), FieldType::String, 10);
    ds.createDataSet();
    for (int pass = 0; pass < 2; ++pass) {  // a new file, then one written over
        SCOPED_TRACE(pass);
        g_seenWhileWriting.clear();
        ds.appendFetchedRow().values[0] = QVariant::fromValue(FolderProbe{dir.path()});
        ds.endFetch();
        const PermissionChanges changes(dir.path());
        ASSERT_TRUE(changes.watching());
        ds.saveToFile(dir.filePath(QStringLiteral("Usuarios.cds")));
        EXPECT_TRUE(g_seenWhileWriting.contains(QStringLiteral("writing")));
        EXPECT_FALSE(g_seenWhileWriting.contains(QStringLiteral("readable by others"))) << g_seenWhileWriting.join(',').toStdString();
        // Never narrowed once it had its name.
        EXPECT_FALSE(changes.names().contains(QStringLiteral("Usuarios.cds")));
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        EXPECT_EQ(QFile::permissions(dir.filePath(QStringLiteral("Usuarios.cds"))) & others, QFileDevice::Permissions());
    }
    ::umask(previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Usuarios.cds")});
}

TEST(Dataset, ACloneSharesTheRowsWithItsOwnPosition)
{
    Dataset ds(QStringLiteral("cdsFpIF"));
    defineUsers(ds);
    ds.createDataSet();
    addUser(ds, 1, "ANA", "1");
    addUser(ds, 2, "BIA", "2");
    Dataset clone(QStringLiteral("cdsFpIFClone"));
    clone.cloneCursor(ds);
    ASSERT_EQ(clone.recordCount(), 2);

    // Its own position: moving one leaves the other where it was.
    ds.last();
    clone.first();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("BIA"));
    EXPECT_EQ(clone.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("ANA"));
    EXPECT_TRUE(clone.locate(QStringLiteral("USU_CODIGO"), {2}));
    EXPECT_EQ(clone.bookmark(), ds.bookmark());  // the same row, the same bookmark

    // The rows are shared: what the source adds, changes or removes shows in the clone.
    addUser(ds, 3, "CAU", "3");
    EXPECT_EQ(clone.recordCount(), 3);
    EXPECT_EQ(clone.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("BIA"));
    ds.first();
    ds.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("ANINHA"));
    ds.post();
    EXPECT_TRUE(clone.locate(QStringLiteral("USU_CODIGO"), {1}));
    EXPECT_EQ(clone.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("ANINHA"));
    ds.remove();
    clone.refresh();  // a clone's refresh shows the shared rows, it does not empty itself
    EXPECT_EQ(clone.recordCount(), 2);
    EXPECT_FALSE(clone.locate(QStringLiteral("USU_CODIGO"), {1}));
}

TEST(Dataset, EveryErrorAUserReadsHasOneBase)
{
    struct Case {
        const char* behaviour;
        std::function<void()> fail;
        QString text;
    };
    Dataset closed(QStringLiteral("cdsX"));
    closed.addField(QStringLiteral("A"), FieldType::Integer);
    const Case cases[] = {
        {"a dataset misuse", [&] { closed.first(); }, QStringLiteral("cdsX: tabela está inativa")},
        {"a refused value", [] { throw ValidationError(QStringLiteral("LOJA não cadastrada")); },
         QStringLiteral("LOJA não cadastrada")},
        {"the database door", [] { throw DbError(QStringLiteral("violation of PRIMARY KEY"), -803, 335544665); },
         QStringLiteral("violation of PRIMARY KEY")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(thrownMessage(c.fail), c.text);
    }
    const UserError withCause(QStringLiteral("Não foi possível gravar"), QStringLiteral("disco cheio"));
    EXPECT_EQ(withCause.fullText(), QStringLiteral("Não foi possível gravar\ndisco cheio"));
}

TEST(Dataset, NumberMasksFollowTheBrazilianConvention)
{
    struct Case { const char* value; const char* mask; const char* expected; };
    const Case cases[] = {
        {"1234567.891", "###,##0.00", "1.234.567,89"},
        {"0.005", "###,##0.00", "0,01"},
        {"-0.004", "###,##0.00", "0,00"},
        {"-1234.5", "#,##0.00", "-1.234,50"},
        {"12.5", "##0.00", "12,50"},
        {"7", "###,##0", "7"},
        {"0", "#,##0.###", "0"},
        {"1.2", "0.000", "1,200"},
        {"3.1", "R$ #,##0.00", "R$ 3,10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(formatNumberMask(*Currency::parse(QString::fromLatin1(c.value)), QString::fromLatin1(c.mask)),
                  QString::fromUtf8(c.expected));
    }
}
