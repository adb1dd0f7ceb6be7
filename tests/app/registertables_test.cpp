// Every register is declared once, in its data module: no two declarations name one table, and
// the declared search kinds exist.
#include "app/fusuarios.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/primeirainstalacao.h"
#include "data/modules/registrolojas.h"
#include "data/modules/registrosbasicos.h"
#include "data/search/searchkind.h"
#include "labels/registrosetiquetas.h"
#include "registers/registrosclientes.h"
#include "registers/registrosprodutos.h"
#include "stock/registrosestoqueexterno.h"
#include "tests/app/systemframe.h"
#include "tests/support/printers.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

struct Declared {
    QString where;
    const RegisterDeclaration* decl;
};

QList<Declared> everyDeclaration(const QList<QPair<QString, RegistrosDeclarados*>>& modules)
{
    QList<Declared> all;
    for (const auto& [name, module] : modules) {
        for (const QString& stem : module->stems())
            all.append({name + QLatin1Char('.') + stem, &module->declaracao(stem)});
    }
    all.append({QStringLiteral("registroLojas"), &registroLojas()});
    all.append({QStringLiteral("registroUsuarios"), &registroUsuarios()});
    return all;
}

}  // namespace

TEST(RegisterTables, EachTableIsDeclaredOnceAndEachSearchKindExists)
{
    SystemFrame f;
    RegistrosBasicos basicos(f.con, listasDoLogin(), contextoDoLogin());
    RegistrosClientes clientes(f.con, listasDoLogin(), contextoDoLogin());
    RegistrosProdutos produtos(f.con, listasDoLogin(), contextoDoLogin());
    RegistrosEtiquetas etiquetas(f.con, listasDoLogin(), contextoDoLogin());
    RegistrosEstoqueExterno estoque(f.con, listasDoLogin(), contextoDoLogin());
    const QList<Declared> all = everyDeclaration({{QStringLiteral("Tdmb"), &basicos},
                                                  {QStringLiteral("Tdmc"), &clientes},
                                                  {QStringLiteral("produtos"), &produtos},
                                                  {QStringLiteral("Tdmetq"), &etiquetas},
                                                  {QStringLiteral("Tdmcee"), &estoque}});
    ASSERT_GT(all.size(), 80);

    QMap<QString, QStringList> byTable;
    QStringList unknownKinds;
    for (const Declared& d : all) {
        byTable[d.decl->table()] << d.where;
        for (const FieldDeclaration& f : d.decl->fields()) {
            if (!f.code.searchKind.isEmpty() && !genericSearchKind(f.code.searchKind))
                unknownKinds << d.where + QLatin1Char('.') + f.name + QLatin1Char(' ') + f.code.searchKind;
        }
    }
    // The one table two modules each hold a register of: the product of the basic module and the
    // products module's own, with its satellites.
    const QMap<QString, QStringList> twoHomes{{QStringLiteral("PRODUTOS"), {QStringLiteral("Tdmb.Prod"), QStringLiteral("produtos.Prod")}}};
    QStringList twice;
    for (auto it = byTable.cbegin(); it != byTable.cend(); ++it) {
        if (it->size() > 1 && twoHomes.value(it.key()) != *it)
            twice << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(", "));
    }
    EXPECT_EQ(twice, QStringList());
    EXPECT_EQ(unknownKinds, QStringList());
}

// A generator that stands below a key a fresh installation already holds hands out that key
// again: the first new row of the register then fails on its primary key.
TEST(RegisterTables, EveryGeneratorStandsAtOrAboveTheKeysOfAFreshInstallation)
{
    TestDb db(upgradedTemplate());
    SqlConnection con(db.attachment());
    RecordingDialogs dialogs;
    Tdma dma;
    ASSERT_EQ(criaPrimeiraInstalacao(con, QStringLiteral("SENHA1")), QString());
    RegistrosBasicos basicos(con, listasDoLogin(), contextoDoLogin());
    RegistrosClientes clientes(con, listasDoLogin(), contextoDoLogin());
    RegistrosProdutos produtos(con, listasDoLogin(), contextoDoLogin());
    RegistrosEtiquetas etiquetas(con, listasDoLogin(), contextoDoLogin());
    RegistrosEstoqueExterno estoque(con, listasDoLogin(), contextoDoLogin());
    const QList<Declared> all = everyDeclaration({{QStringLiteral("Tdmb"), &basicos},
                                                  {QStringLiteral("Tdmc"), &clientes},
                                                  {QStringLiteral("produtos"), &produtos},
                                                  {QStringLiteral("Tdmetq"), &etiquetas},
                                                  {QStringLiteral("Tdmcee"), &estoque}});

    struct Numbered { QString where; QString generator; QString table; QString key; };
    QList<Numbered> numbered;
    for (const Declared& d : all) {
        if (!d.decl->generatorName().isEmpty())
            numbered.append({d.where, d.decl->generatorName(), d.decl->table(), d.decl->keyField()});
        if (!d.decl->secondGenerator().isEmpty())
            numbered.append({d.where, d.decl->secondGenerator(), d.decl->table(), d.decl->secondNumberField()});
        for (const DetailDeclaration& detail : d.decl->details()) {
            if (!detail.generator.isEmpty() && !detail.table.isEmpty())
                numbered.append({d.where + QLatin1Char('.') + detail.stem, detail.generator, detail.table,
                                 detail.keyFields.split(QLatin1Char(';')).last()});
        }
    }
    // Numbered outside the registers.
    numbered.append({QStringLiteral("activity log"), QStringLiteral("GEN_NUMEROLOG"), QStringLiteral("LOGS"),
                     QStringLiteral("LOG_NUMERO")});
    numbered.append({QStringLiteral("users register"), QStringLiteral("GEN_CODIGOUSU"), QStringLiteral("USUARIOS"),
                     QStringLiteral("USU_CODIGO")});
    ASSERT_GT(numbered.size(), 60);

    Transaction tx(db.attachment());
    QStringList behind;
    for (const Numbered& n : numbered) {
        Statement q(tx, QStringLiteral("SELECT GEN_ID(%1, 0), (SELECT MAX(%2) FROM %3) FROM RDB$DATABASE")
                            .arg(n.generator, n.key, n.table));
        q.execute();
        ASSERT_TRUE(q.fetch());
        if (!q.isNull(1) && q.asInt64(0) < q.asInt64(1))
            behind << QStringLiteral("%1: %2 at %3, %4.%5 up to %6")
                          .arg(n.where, n.generator).arg(q.asInt64(0)).arg(n.table, n.key).arg(q.asInt64(1));
    }
    EXPECT_EQ(behind, QStringList());
}
