// The fixture of the operation tests: an upgraded database, an operation environment on it, and
// the recorded messages.
#pragma once

#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/recordingdialogs.h"

#include <QSet>
#include <gtest/gtest.h>

class OperationsTest : public ::testing::Test {
public:
    OperationsTest() : env([this]() -> Attachment& { return db.attachment(); })
    {
        env.hasRight = [this](int right) { return rights.contains(right); };
        exec(att(), {QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ')"),
                     QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (2, 'FILIAL', 'FIL')"),
                     QStringLiteral("insert into usuarios (usu_codigo, usu_nome) values (1, 'ADMIN')"),
                     QStringLiteral("insert into usuarios (usu_codigo, usu_nome) values (7, 'CAIXA')"),
                     QStringLiteral("insert into clientes (cli_codigo, cli_nome) values (1, 'JOSÉ DA SILVA')")});
    }

    Attachment& att() { return db.attachment(); }
    void run(const QStringList& statements) { exec(att(), statements); }
    QString one(const QString& sql) { return value(att(), sql); }
    QStringList all(const QString& sql) { return rows(att(), sql); }

    bool runI(const TGerarProcedimentosBD& p) { return runOperation(catalogoOperacoesI(), p, env); }
    bool runII(const TGerarProcedimentosBDII& p) { return runOperation(catalogoOperacoesII(), p, env); }

    TestDb db{upgradedTemplate()};
    OperationEnvironment env;
    RecordingDialogs dialogs;
    QSet<int> rights;
};

inline TGerarProcedimentosBD operacao(int code, bool transacionar)
{
    TGerarProcedimentosBD p;
    p.IdProc = code;
    p.Transacionar = transacionar;
    return p;
}
