#include "core/inifile.h"
#include "data/fb/dberror.h"
#include "data/schema/atualizarbanco.h"
#include "data/schema/catalogtests.h"
#include "data/schema/upgrademarker.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A step that inserts one row into MARCAS, so that whether it ran shows in the table; the
// statement names no object or parameter row of its own, so only the guard decides.
SchemaStep markingStep(const QString& key, const QString& description, const StepGuard& guard = {})
{
    return {key, description, guard,
            {QStringLiteral("insert into marcas (chave) select '%1' from rdb$database").arg(key)}};
}

class Mechanism : public ::testing::Test {
protected:
    void SetUp() override
    {
        exec(db.attachment(), {QStringLiteral("create table marcas (chave varchar(20))")});
        ASSERT_TRUE(root.isValid());
    }

    int runs(const QString& key)
    {
        return value(db.attachment(), QStringLiteral("select count(*) from marcas where chave = '%1'").arg(key)).toInt();
    }

    QString marker(const QString& key) { return MarcadorAtualizacao(root.path()).LerAtualizacao(key); }

    TestDb db;
    QTemporaryDir root;
};

}  // namespace

TEST_F(Mechanism, MarkerEqualToTheDescriptionPassesTheStepOver)
{
    struct Case { const char* behaviour; const char* stored; int runs; };
    const Case cases[] = {
        {"the same text: done, nothing sent", "CRIAÇÃO TABELA LINHAS", 0},
        {"another text: visited", "CRIACAO TABELA X", 1},
        {"other letter case: visited", "criação tabela linhas", 1},
        {"a lost accent: visited", "CRIACAO TABELA LINHAS", 1},
        {"an empty value: visited", "", 1},
    };
    QDir().mkpath(root.path() + "/AtualizaRAVO");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QString key = QStringLiteral("%1-12.05.2016").arg(++n, 2, 10, QLatin1Char('0'));
        IniFile ini(MarcadorAtualizacao::caminho(root.path()));
        ini.writeString(QStringLiteral("Atualização"), QStringLiteral("Data->") + key, QString::fromUtf8(c.stored));
        ASSERT_TRUE(ini.save());

        AtualizacaoBanco upgrade(db.attachment(), root.path());
        upgrade.executarCatalogo({markingStep(key, QStringLiteral("CRIAÇÃO TABELA LINHAS"))});

        EXPECT_EQ(runs(key), c.runs);
        EXPECT_EQ(upgrade.comandosEnviados(), c.runs);
        EXPECT_EQ(marker(key), QStringLiteral("CRIAÇÃO TABELA LINHAS"));
    }
}

TEST_F(Mechanism, AbsentMarkerFileVisitsEveryStepAndCreatesTheFile)
{
    AtualizacaoBanco upgrade(db.attachment(), root.path());
    upgrade.executarCatalogo({markingStep("01-05.04.2016", "PED-PED_VRDESCONTO"),
                              markingStep("01-10.04.2016", "PERFIL_LOJAS - 266")});

    EXPECT_EQ(runs("01-05.04.2016"), 1);
    EXPECT_EQ(runs("01-10.04.2016"), 1);
    EXPECT_TRUE(QFile::exists(root.path() + "/AtualizaRAVO/DataRAVO.txt"));
    EXPECT_EQ(QFile::permissions(root.path() + "/AtualizaRAVO/DataRAVO.txt"),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(marker("01-05.04.2016"), "PED-PED_VRDESCONTO");

    AtualizacaoBanco again(db.attachment(), root.path());
    again.executarCatalogo({markingStep("01-05.04.2016", "PED-PED_VRDESCONTO"),
                            markingStep("01-10.04.2016", "PERFIL_LOJAS - 266")});
    EXPECT_EQ(again.comandosEnviados(), 0);
}

TEST_F(Mechanism, MarkerFileIsAWindowsProfileInTheAnsiCodePage)
{
    MarcadorAtualizacao m(root.path());
    ASSERT_TRUE(m.GravarAtualizacao("01-12.05.2016", "CRIAÇÃO TABELA LINHAS"));

    QFile file(MarcadorAtualizacao::caminho(root.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Atualiza\xE7\xE3o]\r\nData->01-12.05.2016=CRIA\xC7\xC3O TABELA LINHAS\r\n"));
    EXPECT_EQ(MarcadorAtualizacao(root.path()).LerAtualizacao("01-12.05.2016"), "CRIAÇÃO TABELA LINHAS");
    EXPECT_EQ(MarcadorAtualizacao(root.path()).LerAtualizacao("02-12.05.2016"), "");
}

TEST_F(Mechanism, GuardThatFindsItsObjectSendsNothingAndMarksTheStep)
{
    exec(db.attachment(), {"create table objetos (obj_codigo integer not null, obj_nome varchar(10), primary key (obj_codigo))",
                           "create index ix_objetos_nome on objetos (obj_nome)",
                           "create generator gen_codigoobj",
                           "create procedure p_objetos as begin end",
                           "create trigger tg_objetos for objetos before insert as begin end"});
    AtualizacaoBanco base(db.attachment(), root.path());
    base.aplicarEsquemaBase();
    exec(db.attachment(), {"insert into perfil_lojas (pfl_codigo, pfl_descricao) values (271, 'CARREGAR CLIENTES')",
                           "insert into perfil_modulossistema (pms_codigo, mds_codigo, pms_descricao) values (287, 8, 'SERASA')"});

    struct Case { const char* behaviour; StepGuard found; StepGuard missing; };
    const Case cases[] = {
        {"column", StepGuard::column("OBJETOS", "OBJ_NOME"), StepGuard::column("OBJETOS", "OBJ_OUTRO")},
        {"column named in lower case", StepGuard::column("objetos", "obj_nome"), StepGuard::column("objetos", "obj_outro")},
        {"index", StepGuard::index("OBJETOS", "IX_OBJETOS_NOME"), StepGuard::index("OBJETOS", "IX_OUTRO")},
        {"table", StepGuard::table("OBJETOS"), StepGuard::table("OUTROS")},
        {"table in lower case", StepGuard::table("objetos"), StepGuard::table("outros")},
        {"generator in lower case", StepGuard::generator("gen_codigoobj"), StepGuard::generator("gen_codigooutro")},
        {"procedure", StepGuard::procedure("P_OBJETOS"), StepGuard::procedure("P_OUTROS")},
        {"trigger", StepGuard::trigger("tg_objetos"), StepGuard::trigger("tg_outros")},
        {"store parameter", StepGuard::storeParameter(271), StepGuard::storeParameter(272)},
        {"user permission", StepGuard::userPermission(287), StepGuard::userPermission(288)},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QString found = QStringLiteral("%1-01.01.2016").arg(++n, 2, 10, QLatin1Char('0'));
        const QString missing = QStringLiteral("%1-02.01.2016").arg(n, 2, 10, QLatin1Char('0'));
        AtualizacaoBanco upgrade(db.attachment(), root.path());
        upgrade.executarCatalogo({markingStep(found, "ACHOU", c.found), markingStep(missing, "FALTOU", c.missing)});

        EXPECT_EQ(runs(found), 0);
        EXPECT_EQ(marker(found), "ACHOU");
        EXPECT_EQ(runs(missing), 1);
        EXPECT_EQ(marker(missing), "FALTOU");
    }
}

TEST_F(Mechanism, FailingStatementInTheMiddleLeavesTheStepForTheNextStart)
{
    const SchemaStep step{"01-14.04.2016", "TRES COMANDOS", {},
                          {"insert into marcas (chave) values ('antes')",
                           "insert into tabela_que_falta (x) values (1)",
                           "insert into marcas (chave) values ('depois')"}};
    AtualizacaoBanco upgrade(db.attachment(), root.path());
    upgrade.executarCatalogo({step, markingStep("01-16.04.2016", "SEGUINTE")});

    EXPECT_EQ(runs("antes"), 1);
    EXPECT_EQ(runs("depois"), 1);  // the statements after the failed one still run
    EXPECT_EQ(runs("01-16.04.2016"), 1);
    EXPECT_EQ(marker("01-14.04.2016"), "");  // not done: tried again on the next start
    EXPECT_EQ(marker("01-16.04.2016"), "SEGUINTE");
    ASSERT_EQ(upgrade.falhas().size(), 1);
    EXPECT_TRUE(upgrade.falhas()[0].startsWith("01-14.04.2016: "));
    EXPECT_TRUE(upgrade.falhas()[0].contains("TABELA_QUE_FALTA"));

    QFile log(upgrade.arquivoLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("passo 01-14.04.2016"));
    EXPECT_TRUE(text.contains("comando: insert into tabela_que_falta (x) values (1)"));
    EXPECT_TRUE(text.contains("Table unknown"));
    EXPECT_EQ(QFileInfo(log).absolutePath(), QDir(root.path() + "/Logs").absolutePath());

    exec(db.attachment(), {"create table tabela_que_falta (x integer)"});
    AtualizacaoBanco next(db.attachment(), root.path());
    next.executarCatalogo({step});
    EXPECT_EQ(next.falhas(), QStringList());
    EXPECT_EQ(runs("antes"), 2);
    EXPECT_EQ(value(db.attachment(), "select count(*) from tabela_que_falta"), "1");
    EXPECT_EQ(marker("01-14.04.2016"), "TRES COMANDOS");
}

TEST_F(Mechanism, StatementWhoseAimIsAlreadyReachedDoesNotHoldTheStepBack)
{
    exec(db.attachment(), {"create table pronta (p_codigo integer not null, p_nome varchar(10), primary key (p_codigo))",
                           "insert into pronta (p_codigo) values (296)",
                           "create generator gen_pronta"});
    struct Case { const char* behaviour; const char* sql; };
    const Case cases[] = {
        {"a column that exists", "alter table pronta add p_nome varchar(10)"},
        {"a table that exists", "create table pronta (x integer)"},
        {"a generator that exists", "create generator gen_pronta"},
        {"a parameter row that exists", "insert into pronta (p_codigo) values (296)"},
        {"dropping a trigger that is gone", "drop trigger insupddel_contaspagar"},
        {"dropping a column that is gone", "alter table pronta drop p_velho"},
        {"dropping a generator that is gone", "drop generator gen_velho"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QString key = QStringLiteral("%1-20.06.2016").arg(++n, 2, 10, QLatin1Char('0'));
        AtualizacaoBanco upgrade(db.attachment(), root.path());
        upgrade.executarCatalogo({{key, "FEITO", {}, {QString::fromUtf8(c.sql)}}});
        EXPECT_EQ(upgrade.falhas(), QStringList());
        EXPECT_EQ(marker(key), "FEITO");
    }
}

TEST_F(Mechanism, FailedCommitCountsAsAFailedStatement)
{
    // The engine checks a new foreign key against the rows only when the DDL commits.
    exec(db.attachment(), {"create table pais (p integer not null, primary key (p))",
                           "create table filhos (f integer)",
                           "insert into filhos (f) values (7)"});
    AtualizacaoBanco upgrade(db.attachment(), root.path());
    upgrade.executarCatalogo({{"01-26.04.2016", "CHAVE", {}, {"alter table filhos add foreign key (f) references pais (p)"}}});

    ASSERT_EQ(upgrade.falhas().size(), 1);
    EXPECT_TRUE(upgrade.falhas()[0].contains("FOREIGN KEY"));
    EXPECT_EQ(marker("01-26.04.2016"), "");
}

TEST_F(Mechanism, UniqueIndexRefusedForDuplicateDataIsAFailure)
{
    exec(db.attachment(), {"create table dup (d integer)", "insert into dup values (1)", "insert into dup values (1)"});
    AtualizacaoBanco upgrade(db.attachment(), root.path());
    upgrade.executarCatalogo({{"01-27.04.2016", "UNICO", {}, {"create unique index ix_dup on dup (d)"}}});

    EXPECT_EQ(upgrade.falhas().size(), 1);
    EXPECT_EQ(marker("01-27.04.2016"), "");
}

TEST_F(Mechanism, ReadOnlyMarkerFileStopsTheUpgradeAtTheFirstVisitedStep)
{
    MarcadorAtualizacao m(root.path());
    ASSERT_TRUE(m.GravarAtualizacao("01-05.04.2016", "FEITO"));
    const QString file = MarcadorAtualizacao::caminho(root.path());
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    AtualizacaoBanco upgrade(db.attachment(), root.path());
    EXPECT_THROW(upgrade.executarCatalogo({markingStep("01-05.04.2016", "FEITO"), markingStep("01-10.04.2016", "PRIMEIRO"),
                                           markingStep("01-11.04.2016", "SEGUNDO")}),
                 std::runtime_error);
    EXPECT_EQ(runs("01-10.04.2016"), 1);
    EXPECT_EQ(runs("01-11.04.2016"), 0);  // the upgrade stopped there

    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Mechanism, ReadOnlyMarkerFileMakesTheWholeUpgradeFail)
{
    QDir().mkpath(root.path() + "/AtualizaRAVO");
    QFile f(MarcadorAtualizacao::caminho(root.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile::setPermissions(f.fileName(), QFileDevice::ReadOwner);

    const ResultadoAtualizacao r = AtualizarBanco(db.attachment(), root.path());

    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.erro.contains("somente leitura"));
    QFile::setPermissions(f.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Mechanism, LostConnectionMakesTheUpgradeFailAfterTheFolders)
{
    db.attachment().detach();
    const ResultadoAtualizacao r = AtualizarBanco(db.attachment(), root.path());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_TRUE(QFileInfo(root.path() + "/Backups").isDir());
}

TEST(Folders, EveryWorkingFolderIsCreatedUnderTheRoot)
{
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/Ged/Vendas");
    QFile stray(root.path() + "/XMLe");  // a file where a folder belongs cannot become one
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();

    GarantirPastas(root.path());

    const QStringList expected = {"Ged/Pesagem", "Ged/Vendas", "Ged/OS", "Ged/Produtos", "Ged/Insumos", "Ged/Clientes",
                                  "Ged/Funcionarios", "Backups", "XmlDownload", "XMLe", "XMLs", "AtualizaRAVO",
                                  "XMLs/SNGPC", "Logs"};
    EXPECT_EQ(pastasDeTrabalho(), expected);
    for (const QString& folder : expected) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(QFileInfo(root.path() + "/" + folder).isDir(), folder != "XMLe");
    }
    // Customers' and employees' documents, fiscal documents, backups and logs: the owner's only.
    const QStringList privadas = {"Ged/Clientes", "Ged/Funcionarios", "XMLs", "Backups", "Logs"};
    EXPECT_EQ(pastasPrivadas(), privadas);
    constexpr auto dono = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    constexpr auto outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& folder : privadas) {
        SCOPED_TRACE(folder.toStdString());
        const auto p = QFile::permissions(root.path() + "/" + folder);
        EXPECT_EQ(p & dono, dono);
        EXPECT_FALSE(p & outros);
    }
}

TEST(Folders, MissingBackupsFolderIsCreatedOnTheNextConnection)
{
    QTemporaryDir root;
    GarantirPastas(root.path());
    QDir(root.path() + "/Backups").removeRecursively();
    GarantirPastas(root.path());
    EXPECT_TRUE(QFileInfo(root.path() + "/Backups").isDir());
}

TEST_F(Mechanism, ConsultaCampoReadsOneFieldByAnIntegerKey)
{
    exec(db.attachment(), {"create table perfis (pfl_codigo integer, pfl_descricao varchar(40))",
                           "insert into perfis values (271, 'CARREGAR CLIENTES')"});
    EXPECT_EQ(ConsultaCampo(db.attachment(), "perfis", "pfl_descricao", "pfl_codigo", 271), "CARREGAR CLIENTES");
    EXPECT_EQ(ConsultaCampo(db.attachment(), "perfis", "pfl_descricao", "pfl_codigo", 272), "");
    EXPECT_THROW(ConsultaCampo(db.attachment(), "perfis where 1=1 --", "pfl_descricao", "pfl_codigo", 1), DbError);
}

TEST(BaseSchema, BlocksSplitAtTheirMarkerLines)
{
    const QString text = "-- header comment\n"
                         "--@ table PEDIDOS\n"
                         "create table pedidos (ped_numero integer);\n"
                         "\n"
                         "-- a note about the procedure\n"
                         "--@ procedure GERAR_CPP\n"
                         "-- inside the block, before the statement\n"
                         "create or alter procedure gerar_cpp as\n"
                         "begin\n"
                         "  exit;\n"
                         "end\n"
                         "--@ column pedidos.ped_obs\n"
                         "alter table pedidos add ped_obs varchar(10)\n";
    const QList<BaseBlock> blocks = parseBaseSchema(text, "x.sql");
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[0].name, "PEDIDOS");
    EXPECT_EQ(blocks[0].sql, "create table pedidos (ped_numero integer)");
    EXPECT_EQ(blocks[1].kind, BaseBlock::Kind::Procedure);
    EXPECT_EQ(blocks[1].sql, "create or alter procedure gerar_cpp as\nbegin\n  exit;\nend");
    EXPECT_EQ(blocks[2].kind, BaseBlock::Kind::Column);
    EXPECT_EQ(blocks[2].relation, "PEDIDOS");
    EXPECT_EQ(blocks[2].name, "PED_OBS");
    EXPECT_THROW(parseBaseSchema("--@ view V\nselect 1 from rdb$database", "x.sql"), std::runtime_error);
}

TEST_F(Mechanism, BaseSchemaCreatesOnlyWhatIsAbsentAndCanGrow)
{
    AtualizacaoBanco first(db.attachment(), root.path());
    first.aplicarEsquemaBase();
    EXPECT_EQ(first.falhas(), QStringList());
    EXPECT_GT(first.comandosEnviados(), 40);
    EXPECT_EQ(value(db.attachment(), "select count(*) from rdb$procedures where rdb$procedure_name = 'GERAR_CPP'"), "1");

    AtualizacaoBanco second(db.attachment(), root.path());
    second.aplicarEsquemaBase();
    EXPECT_EQ(second.comandosEnviados(), 0);

    const QList<BaseBlock> grown = parseBaseSchema("--@ column PEDIDOS.PED_OBS\nalter table pedidos add ped_obs varchar(10)",
                                                   "growth.sql");
    AtualizacaoBanco third(db.attachment(), root.path());
    third.aplicarEsquemaBase(grown);
    EXPECT_EQ(third.comandosEnviados(), 1);
    EXPECT_EQ(value(db.attachment(), "select count(*) from rdb$relation_fields "
                                     "where rdb$relation_name = 'PEDIDOS' and rdb$field_name = 'PED_OBS'"),
              "1");
    AtualizacaoBanco fourth(db.attachment(), root.path());
    fourth.aplicarEsquemaBase(grown);
    EXPECT_EQ(fourth.comandosEnviados(), 0);
}

// A block is created whole by one statement, and counts only when the catalogue shows its object:
// an "already exists" that names something else leaves it for the next start.
TEST_F(Mechanism, BaseBlockCountsOnlyWhenItsObjectIsThere)
{
    const QList<BaseBlock> wrong = parseBaseSchema("--@ table NOVA\ncreate table marcas (x integer)", "erro.sql");
    AtualizacaoBanco first(db.attachment(), root.path());
    first.aplicarEsquemaBase(wrong);
    ASSERT_EQ(first.falhas().size(), 1);
    EXPECT_TRUE(first.falhas()[0].startsWith("BASE erro.sql NOVA: ")) << first.falhas()[0].toStdString();
    EXPECT_TRUE(first.falhas()[0].contains("MARCAS already exists")) << first.falhas()[0].toStdString();

    const QList<BaseBlock> right = parseBaseSchema(
        "--@ table NOVA\ncreate table nova (n integer not null, primary key (n))\n"
        "--@ row NOVA.N=5\ninsert into nova (n) values (5)",
        "certo.sql");
    AtualizacaoBanco next(db.attachment(), root.path());
    next.aplicarEsquemaBase(right);
    EXPECT_EQ(next.falhas(), QStringList());
    EXPECT_EQ(next.comandosEnviados(), 2);
    EXPECT_EQ(value(db.attachment(), "select count(*) from nova"), "1");
    AtualizacaoBanco again(db.attachment(), root.path());
    again.aplicarEsquemaBase(right);
    EXPECT_EQ(again.comandosEnviados(), 0);
}

// A step whose guard finds its object but which lacks other work gets only what is missing:
// the column, the update that fills it, and the drop whose object no step brings back.
TEST_F(Mechanism, StartedStepGetsOnlyWhatIsMissing)
{
    exec(db.attachment(), {"create table parcial (p_codigo integer, p_a integer)",
                           "insert into parcial (p_codigo, p_a) values (1, 7)",
                           "create trigger tg_velho for parcial before insert as begin end"});
    const SchemaStep step{"01-30.06.2016", "PARCIAL", StepGuard::column("PARCIAL", "P_A"),
                          {"alter table parcial add p_a integer",
                           "alter table parcial add p_b integer",
                           "update parcial set p_a = 5",
                           "update parcial set p_b = 1",
                           "drop trigger tg_velho"}};
    AtualizacaoBanco upgrade(db.attachment(), root.path());
    upgrade.executarCatalogo({step});

    EXPECT_EQ(upgrade.falhas(), QStringList());
    EXPECT_EQ(upgrade.comandosEnviados(), 3);
    EXPECT_EQ(rows(db.attachment(), "select p_a, p_b from parcial"), QStringList({"7|1"}));
    EXPECT_EQ(value(db.attachment(), "select count(*) from rdb$triggers where rdb$trigger_name = 'TG_VELHO'"), "0");
    EXPECT_EQ(marker("01-30.06.2016"), "PARCIAL");
}
