#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"
#include "tests/support/thrown.h"

#include <gtest/gtest.h>

namespace {

const TestDb::Template kUsers{QStringLiteral("provider-users"), QStringLiteral("1"), [](Attachment& att) {
    Transaction tx(att);
    tx.executeImmediate(QStringLiteral(
        "CREATE TABLE T_USU (USU_CODIGO INTEGER NOT NULL PRIMARY KEY, USU_APELIDO VARCHAR(20) NOT NULL, "
        "USU_PERCDESC NUMERIC(18,2), LOJ_CODIGO INTEGER)"));
    tx.executeImmediate(QStringLiteral("CREATE TABLE T_LOJA (LOJ_CODIGO INTEGER NOT NULL PRIMARY KEY, LOJ_NOMEABR VARCHAR(6))"));
    tx.executeImmediate(QStringLiteral(
        "CREATE TABLE T_CPU (USU_CODIGO INTEGER NOT NULL REFERENCES T_USU, PMS_CODIGO INTEGER NOT NULL, "
        "CPU_PERFIL CHAR(1), PRIMARY KEY (USU_CODIGO, PMS_CODIGO))"));
    tx.executeImmediate(QStringLiteral("CREATE SEQUENCE GEN_T_USU"));
    tx.commit();
    Transaction fill(att);
    fill.executeImmediate(QStringLiteral("INSERT INTO T_LOJA VALUES (1, 'MATRIZ')"));
    fill.executeImmediate(QStringLiteral("INSERT INTO T_USU VALUES (50, 'EXISTE', 1.5, 1)"));
    fill.commit();
}};

// The users register as a data module builds it: master with joined store name, nested permissions.
struct UsersModule {
    explicit UsersModule(SqlConnection& con)
        : provider(con, QStringLiteral("qrUsua"),
                   QStringLiteral("SELECT U.USU_CODIGO, U.USU_APELIDO, U.USU_PERCDESC, U.LOJ_CODIGO, L.LOJ_NOMEABR "
                                  "FROM T_USU U LEFT JOIN T_LOJA L ON L.LOJ_CODIGO = U.LOJ_CODIGO "
                                  "WHERE U.USU_CODIGO = :USU_CODIGO"),
                   QStringLiteral("T_USU"))
    {
        provider.setKeyFields(QStringLiteral("USU_CODIGO"));
        provider.setCascadeDeletes(true);
        provider.addNestedDetail(cpus, QStringLiteral("qrCpus"),
                                 QStringLiteral("SELECT USU_CODIGO, PMS_CODIGO, CPU_PERFIL FROM T_CPU "
                                                "WHERE USU_CODIGO = :USU_CODIGO ORDER BY PMS_CODIGO"),
                                 QStringLiteral("T_CPU"), QStringLiteral("USU_CODIGO;PMS_CODIGO"));
        provider.beforeUpdateRecord = [this, &con](SqlProvider::UpdateRecord& r) {
            ++calls;
            if (r.kind == SqlProvider::UpdateKind::Insert && r.source == QLatin1String("qrUsua")) {
                Statement st(r.tx, QStringLiteral("SELECT GEN_ID(GEN_T_USU, 1) FROM RDB$DATABASE"));
                st.execute();
                st.fetch();
                r.setNewValue(QStringLiteral("USU_CODIGO"), st.asInt(0));
            }
            (void)con;
        };
        usua.setProvider(&provider);
        usua.onNewRecord = [](Dataset& d) { d.fieldByName(QStringLiteral("USU_CODIGO")).setValue(-1); };
        usua.onReconcileError = [this](Dataset&, const QString& message) { errors << message; };
    }
    void openOn(const QVariant& key)
    {
        usua.close();
        usua.setParam(QStringLiteral("USU_CODIGO"), key);
        usua.open();
        if (!cpus.active())
            cpus.open();
    }
    Dataset usua{QStringLiteral("cdsUsua")};
    Dataset cpus{QStringLiteral("cdsCpus")};
    SqlProvider provider;
    QStringList errors;
    int calls = 0;
};

int countRows(Attachment& att, const QString& sql)
{
    Transaction tx(att);
    Statement st(tx, sql);
    st.execute();
    st.fetch();
    return st.asInt(0);
}

// The users module of a fresh database, showing the existing user 50.
struct ExistingUser {
    ExistingUser() { m.openOn(50); }
    TestDb db{kUsers};
    SqlConnection con{db.attachment()};
    UsersModule m{con};
};

// What another workstation saves meanwhile, committed at once.
void othersSave(Attachment& att, const QString& sql)
{
    Transaction tx(att);
    tx.executeImmediate(sql);
    tx.commit();
}

void addNewUser(UsersModule& m, const QString& nick, int perms)
{
    m.openOn(QVariant());
    m.usua.append();
    m.usua.fieldByName(QStringLiteral("USU_APELIDO")).setValue(nick);
    m.usua.fieldByName(QStringLiteral("USU_PERCDESC")).setAsString(QStringLiteral("12,50"));
    m.usua.fieldByName(QStringLiteral("LOJ_CODIGO")).setValue(1);
    for (int p = 1; p <= perms; ++p) {
        m.cpus.append();
        m.cpus.fieldByName(QStringLiteral("PMS_CODIGO")).setValue(p);
        m.cpus.fieldByName(QStringLiteral("CPU_PERFIL")).setValue(QStringLiteral("S"));
        m.cpus.post();
    }
}

}  // namespace

TEST(SqlProvider, NewMasterWithDetailsGetsTheGeneratedKeyEverywhere)
{
    TestDb db(kUsers);
    SqlConnection con(db.attachment());
    UsersModule m(con);
    addNewUser(m, QStringLiteral("JOÃO"), 2);
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_CODIGO")).asInteger(), -1);

    EXPECT_EQ(m.usua.applyUpdates(0), 0);
    EXPECT_EQ(m.errors, QStringList());
    const int code = m.usua.fieldByName(QStringLiteral("USU_CODIGO")).asInteger();
    EXPECT_EQ(code, 1);  // the generator's value flowed back
    EXPECT_EQ(m.usua.changeCount(), 0);
    EXPECT_EQ(countRows(db.attachment(), QStringLiteral("SELECT COUNT(*) FROM T_CPU WHERE USU_CODIGO = 1")), 2);

    m.openOn(code);
    ASSERT_EQ(m.usua.recordCount(), 1);
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("JOÃO"));
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_PERCDESC")).asCurrency(), *Currency::parse(QStringLiteral("12.5")));
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("LOJ_NOMEABR")).asString(), QStringLiteral("MATRIZ"));
    EXPECT_EQ(m.cpus.recordCount(), 2);
}

TEST(SqlProvider, UpdateFindsTheRowByKeyOnly)
{
    ExistingUser u;
    TestDb& db = u.db;
    UsersModule& m = u.m;
    // Another workstation changes another column meanwhile: no conflict with where-key-only.
    othersSave(db.attachment(), QStringLiteral("UPDATE T_USU SET USU_PERCDESC = 9 WHERE USU_CODIGO = 50"));
    m.usua.edit();
    m.usua.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("MUDOU"));
    m.usua.fieldByName(QStringLiteral("LOJ_NOMEABR")).setValue(QStringLiteral("XX"));  // joined: never written
    m.usua.post();
    EXPECT_EQ(m.usua.applyUpdates(0), 0);
    m.openOn(50);
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("MUDOU"));
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_PERCDESC")).asCurrency(), Currency(9));
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("LOJ_NOMEABR")).asString(), QStringLiteral("MATRIZ"));
}

TEST(SqlProvider, AFailedRowRollsBackTheWholeSaveAndKeepsWhatWasTyped)
{
    TestDb db(kUsers);
    SqlConnection con(db.attachment());
    UsersModule m(con);
    m.provider.beforeUpdateRecord = [](SqlProvider::UpdateRecord& r) {
        if (r.kind == SqlProvider::UpdateKind::Insert && r.source == QLatin1String("qrUsua"))
            r.setNewValue(QStringLiteral("USU_CODIGO"), 50);  // collides with the existing user
    };
    addNewUser(m, QStringLiteral("DUPLICADO"), 1);
    EXPECT_EQ(m.usua.applyUpdates(0), 1);
    ASSERT_EQ(m.errors.size(), 1);
    EXPECT_TRUE(m.errors[0].contains(QStringLiteral("PRIMARY")) || m.errors[0].contains(QStringLiteral("unique")))
        << m.errors[0].toStdString();
    EXPECT_EQ(countRows(db.attachment(), QStringLiteral("SELECT COUNT(*) FROM T_CPU")), 0);
    EXPECT_EQ(m.usua.changeCount(), 2);  // still pending, ready to correct and retry
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_CODIGO")).asInteger(), -1);
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("DUPLICADO"));
}

TEST(SqlProvider, GlobalTransactionDecidesAndDeleteCascadesToDetails)
{
    TestDb db(kUsers);
    SqlConnection con(db.attachment());
    UsersModule m(con);
    addNewUser(m, QStringLiteral("TEMP"), 2);
    con.startTransaction();
    EXPECT_EQ(m.usua.applyUpdates(0), 0);
    con.rollback();
    EXPECT_EQ(countRows(db.attachment(), QStringLiteral("SELECT COUNT(*) FROM T_USU")), 1);

    addNewUser(m, QStringLiteral("FICA"), 2);
    con.startTransaction();
    EXPECT_EQ(m.usua.applyUpdates(0), 0);
    con.commit();
    const int code = m.usua.fieldByName(QStringLiteral("USU_CODIGO")).asInteger();
    EXPECT_EQ(countRows(db.attachment(), QStringLiteral("SELECT COUNT(*) FROM T_CPU")), 2);

    m.openOn(code);
    m.usua.remove();
    EXPECT_EQ(m.usua.applyUpdates(0), 0);
    EXPECT_EQ(m.errors, QStringList());
    EXPECT_EQ(countRows(db.attachment(), QStringLiteral("SELECT COUNT(*) FROM T_CPU")), 0);
    EXPECT_EQ(countRows(db.attachment(), QStringLiteral("SELECT COUNT(*) FROM T_USU")), 1);
}

TEST(SqlProvider, DeclaredFieldsDecorateTheQueryAndKeepTheOtherColumns)
{
    TestDb db(kUsers);
    SqlConnection con(db.attachment());
    UsersModule m(con);
    // Only the nickname is declared, for its label; every other column still arrives.
    m.usua.addField(QStringLiteral("USU_APELIDO"), FieldType::String, 20).setDisplayLabel(QStringLiteral("Apelido"));
    m.openOn(50);
    ASSERT_EQ(m.usua.recordCount(), 1);
    QStringList names;
    for (const Field* f : m.usua.fields())
        names << f->name();
    EXPECT_EQ(names, (QStringList{QStringLiteral("USU_APELIDO"), QStringLiteral("USU_CODIGO"), QStringLiteral("USU_PERCDESC"),
                                  QStringLiteral("LOJ_CODIGO"), QStringLiteral("LOJ_NOMEABR"), QStringLiteral("qrCpus")}));
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_APELIDO")).displayLabel(), QStringLiteral("Apelido"));
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_PERCDESC")).asCurrency(), *Currency::parse(QStringLiteral("1.5")));
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("LOJ_NOMEABR")).asString(), QStringLiteral("MATRIZ"));

    // The undeclared columns are written back like the declared ones.
    m.usua.edit();
    m.usua.fieldByName(QStringLiteral("USU_PERCDESC")).setAsString(QStringLiteral("7,25"));
    m.usua.post();
    EXPECT_EQ(m.usua.applyUpdates(0), 0);
    m.openOn(50);
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_PERCDESC")).asCurrency(), *Currency::parse(QStringLiteral("7.25")));
}

TEST(SqlProvider, RefreshShowsWhatOthersSaved)
{
    ExistingUser u;
    TestDb& db = u.db;
    UsersModule& m = u.m;
    othersSave(db.attachment(), QStringLiteral("UPDATE T_USU SET USU_APELIDO = 'DE FORA' WHERE USU_CODIGO = 50"));
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("EXISTE"));
    m.usua.refresh();
    ASSERT_EQ(m.usua.recordCount(), 1);
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("DE FORA"));

    // Changes waiting to be saved are never thrown away by a refresh: it refuses and says why.
    m.usua.edit();
    m.usua.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("MEU"));
    EXPECT_EQ(thrownMessage([&] { m.usua.refresh(); }), QStringLiteral("Grave ou cancele as alterações antes de atualizar."));
    EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("MEU"));
    EXPECT_EQ(m.usua.changeCount(), 1);
}

TEST(SqlProvider, UpdateModesDecideWhichChangesOfOthersConflict)
{
    struct Case {
        const char* behaviour;
        SqlProvider::UpdateMode mode;
        const char* othersChange;  // what another workstation saved meanwhile
        int errors;
    };
    const Case cases[] = {
        {"where-all: any column changed by another refuses", SqlProvider::UpdateMode::WhereAll,
         "USU_PERCDESC = 9", 1},
        {"where-all: nothing changed by another goes through", SqlProvider::UpdateMode::WhereAll, nullptr, 0},
        {"where-changed: another column changed goes through", SqlProvider::UpdateMode::WhereChanged,
         "USU_PERCDESC = 9", 0},
        {"where-changed: the same column changed refuses", SqlProvider::UpdateMode::WhereChanged,
         "USU_APELIDO = 'OUTRO'", 1},
        {"where-key-only: the same column changed goes through", SqlProvider::UpdateMode::WhereKeyOnly,
         "USU_APELIDO = 'OUTRO'", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ExistingUser u;
        TestDb& db = u.db;
        UsersModule& m = u.m;
        m.provider.setUpdateMode(c.mode);
        if (c.othersChange)
            othersSave(db.attachment(), QStringLiteral("UPDATE T_USU SET %1 WHERE USU_CODIGO = 50").arg(QLatin1String(c.othersChange)));
        m.usua.edit();
        m.usua.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("MEU"));
        m.usua.post();
        EXPECT_EQ(m.usua.applyUpdates(0), c.errors);
        if (c.errors) {
            EXPECT_EQ(m.errors, QStringList{QStringLiteral("Registro não encontrado ou alterado por outro usuário")});
            EXPECT_EQ(m.usua.changeCount(), 1);  // kept, to be reviewed
        } else {
            m.openOn(50);
            EXPECT_EQ(m.usua.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("MEU"));
        }
    }
}

TEST(SqlProvider, PricesWithMoreThanFourPlacesKeepEveryDigitBothWays)
{
    const TestDb::Template prices{QStringLiteral("provider-prices"), QStringLiteral("1"), [](Attachment& att) {
        Transaction tx(att);
        tx.executeImmediate(QStringLiteral("CREATE TABLE T_PRECO (PRE_CODIGO INTEGER NOT NULL PRIMARY KEY, "
                                           "PRE_UNITARIO NUMERIC(18,10), PRE_QTDE NUMERIC(18,6), PRE_TOTAL NUMERIC(15,2))"));
        tx.commit();
        Transaction fill(att);
        fill.executeImmediate(QStringLiteral("INSERT INTO T_PRECO VALUES (1, 1.2345678901, -0.123456, 10.5)"));
        fill.commit();
    }};
    TestDb db(prices);
    SqlConnection con(db.attachment());
    SqlProvider provider(con, QStringLiteral("qrPreco"), QStringLiteral("SELECT * FROM T_PRECO ORDER BY PRE_CODIGO"),
                         QStringLiteral("T_PRECO"));
    provider.setKeyFields(QStringLiteral("PRE_CODIGO"));
    provider.setUpdateMode(SqlProvider::UpdateMode::WhereAll);  // the old prices must match to the last place
    Dataset ds(QStringLiteral("cdsPreco"));
    ds.setProvider(&provider);
    ds.open();
    Field& unit = ds.fieldByName(QStringLiteral("PRE_UNITARIO"));
    Field& qty = ds.fieldByName(QStringLiteral("PRE_QTDE"));
    unit.setDisplayFormat(QStringLiteral("#,##0.0000000000"));
    EXPECT_EQ(unit.asDecimal().toString(), QStringLiteral("1.2345678901"));
    EXPECT_EQ(unit.displayText(), QStringLiteral("1,2345678901"));
    EXPECT_EQ(qty.displayText(), QStringLiteral("-0,123456"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PRE_TOTAL")).value().metaType(), QMetaType::fromType<Currency>());

    ds.edit();
    unit.setAsString(QStringLiteral("-98.765.432,1098765432"));
    ds.post();
    ds.append();
    ds.fieldByName(QStringLiteral("PRE_CODIGO")).setValue(2);
    unit.setAsString(QStringLiteral("0,0000000001"));
    qty.setAsString(QStringLiteral("999.999.999.999,999999"));
    ds.post();
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(ds.changeCount(), 0);

    Transaction tx(db.attachment());
    Statement st(tx, QStringLiteral("SELECT PRE_UNITARIO, PRE_QTDE FROM T_PRECO ORDER BY PRE_CODIGO"));
    st.execute();
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.asString(0), QStringLiteral("-98765432.1098765432"));
    EXPECT_EQ(st.asString(1), QStringLiteral("-0.123456"));
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.asString(0), QStringLiteral("0.0000000001"));
    EXPECT_EQ(st.asString(1), QStringLiteral("999999999999.999999"));
}

TEST(SqlProviderConflicts, ARecordAnotherUserHoldsIsReportedInWordsAndNothingOfTheSaveStays)
{
    ExistingUser e;
    othersSave(e.db.attachment(), QStringLiteral("INSERT INTO T_CPU VALUES (50, 1, 'N')"));
    e.m.openOn(50);
    // Another workstation, on an attachment of its own, is changing the same permission row.
    Attachment other = Attachment::attach(e.db.params());
    Transaction holder(other);
    holder.executeImmediate(QStringLiteral("UPDATE T_CPU SET CPU_PERFIL = 'X' WHERE USU_CODIGO = 50"));

    e.con.startTransaction(TxOptions::noWait());
    e.m.usua.edit();
    e.m.usua.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("MEU"));
    e.m.cpus.first();
    e.m.cpus.edit();
    e.m.cpus.fieldByName(QStringLiteral("CPU_PERFIL")).setValue(QStringLiteral("S"));
    e.m.cpus.post();
    e.m.usua.post();
    EXPECT_EQ(e.m.usua.applyUpdates(0), 1);
    e.con.rollback();
    holder.rollback();
    EXPECT_EQ(e.m.errors, QStringList({QStringLiteral("Outro usuário alterou este registro ao mesmo tempo e nada foi "
                                                      "gravado. Abra o registro de novo, confira os dados e grave "
                                                      "outra vez.")}));
    // The master's change, applied before the conflict, went back with it.
    EXPECT_EQ(countRows(e.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM T_USU WHERE USU_APELIDO = 'EXISTE'")), 1);
    EXPECT_EQ(countRows(e.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM T_CPU WHERE CPU_PERFIL = 'N'")), 1);
}

TEST(SqlProviderLengths, ATextLongerThanItsColumnIsRefusedByNameBeforeTheStatement)
{
    ExistingUser e;
    e.m.usua.fieldByName(QStringLiteral("USU_APELIDO")).setDisplayLabel(QStringLiteral("Apelido"));
    e.m.usua.edit();
    e.m.usua.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QString(21, QLatin1Char('A')));
    e.m.usua.post();
    EXPECT_EQ(e.m.usua.applyUpdates(0), 1);
    EXPECT_EQ(e.m.errors,
              QStringList({QStringLiteral("O campo Apelido aceita no máximo 20 caracteres; foram informados 21.")}));
    EXPECT_EQ(countRows(e.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM T_USU WHERE USU_APELIDO = 'EXISTE'")), 1);

    e.m.errors.clear();
    e.m.usua.cancelUpdates();
    e.m.usua.edit();
    e.m.usua.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QString(20, QLatin1Char('B')));  // exactly the width
    e.m.usua.post();
    EXPECT_EQ(e.m.usua.applyUpdates(0), 0);
    EXPECT_EQ(e.m.errors, QStringList());
}
