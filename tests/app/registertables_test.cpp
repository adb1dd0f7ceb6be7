// Every register is declared once, in its data module: no two declarations name one table, and
// the declared search kinds exist.
#include "app/fusuarios.h"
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
