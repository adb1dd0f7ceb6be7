// The operations as a form runs them after start-up and login: through Tdma, on dmCon's
// connection, with the logged user's rights and Tdma's datasets.
#include "core/inifile.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dataset/register.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/operations/operationrunner.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/recordingsystemmessages.h"

#include <gtest/gtest.h>

namespace {

class TdmaOperacoes : public ::testing::Test {
protected:
    TdmaOperacoes()
    {
        markEveryStep(db.root());  // the start's upgrade then has nothing to send
        IniFile ini(TdmCon::arquivoEndereco());
        ini.writeString(QStringLiteral("BD"), QStringLiteral("CAMINHO"), db.path());
        EXPECT_TRUE(ini.save());
        con = std::make_unique<TdmCon>();
        EXPECT_TRUE(con->lConectado());
        exec(con->sqlCon(), {QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ')"),
                             QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (2, 'FILIAL', 'FIL')"),
                             QStringLiteral("insert into usuarios (usu_codigo, usu_nome) values (7, 'CAIXA')")});
        // The login's result: user 7 at store 1.
        dma.sessao().usuario = 7;
        dma.sessao().loja = 1;
    }
    void perfis(const QString& usuPerfis) { dma.sessao().user[QStringLiteral("USU_PERFIS")] = usuPerfis; }
    QString one(const QString& sql) { return value(con->sqlCon(), sql); }

    TestDb db{upgradedTemplate()};
    RecordingSystemMessages messages;
    RecordingDialogs dialogs;
    std::unique_ptr<TdmCon> con;
    Tdma dma;
};

}  // namespace

TEST_F(TdmaOperacoes, AWholeStockMoveNeedsTheLoggedUsersRight8)
{
    exec(con->sqlCon(), {QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
                         QStringLiteral("insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 3)")});
    TGerarProcedimentosBD p;
    p.IdProc = 138;
    p.Transacionar = true;
    p.IdLoja1 = 1;
    p.IdLoja2 = 2;
    p.IdUsuario = 7;
    p.Data1 = QDate(2026, 3, 10);

    perfis(QStringLiteral("SSSSSSSNSS"));
    EXPECT_FALSE(TGerarProcedimentosBDDAO::ExecutarSql(p));
    EXPECT_EQ(dma.operacoes().MensagemErroBD, QStringLiteral("Usuário sem acesso!"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from transferencias")), QStringLiteral("0"));

    perfis(QStringLiteral("NNNNNNNS"));
    EXPECT_TRUE(TGerarProcedimentosBDDAO::ExecutarSql(p)) << dma.operacoes().MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from transferencias")), QStringLiteral("1"));
}

TEST_F(TdmaOperacoes, PendingItemsFillTdmasDatasetInTheProgramWideTransaction)
{
    exec(con->sqlCon(), {QStringLiteral("insert into solicitacoes (sol_numero, loj_codigoo, loj_codigod, sit_codigo, sol_data, sol_hora, sol_obs_origem) "
                                        "values (11, 2, 1, 1, '2026-03-01', '10:30:00', 'URGENTE')")});
    con->conexao().startTransaction();
    TGerarProcedimentosBD p;
    p.IdProc = 142;
    p.IdLoja1 = 1;
    p.IdUsuario = 7;
    ASSERT_TRUE(TGerarProcedimentosBDDAO::ExecutarSql(p)) << dma.operacoes().MensagemErroBD.toStdString();
    EXPECT_TRUE(con->conexao().inTransaction());
    EXPECT_EQ(&dma.operacoes().CodigoRetorno(), &CodigoRetorno());  // the program-wide one

    Dataset& pndc = dma.cdsPndc();
    ASSERT_TRUE(pndc.active());
    ASSERT_EQ(pndc.recordCount(), 1);
    pndc.first();
    EXPECT_EQ(pndc.fieldByName(QStringLiteral("PED_NUMERO")).value().toInt(), 11);
    EXPECT_EQ(pndc.fieldByName(QStringLiteral("PED_OBS")).value().toString(), QStringLiteral("URGENTE"));
}
