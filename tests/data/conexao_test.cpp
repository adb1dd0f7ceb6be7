#include "data/conexao.h"

#include "data/dmcon.h"
#include "data/fb/attachment.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(TConexao, ReadsTheLocalDatabaseItIsGivenWithoutAConnectionModule)
{
    ASSERT_FALSE(TdmCon::exists());
    TConexao conexao(QStringLiteral("L"));
    conexao.FCaminhoLocal = QStringLiteral("/dados/PDV.FDB");
    ConnectionParams params;
    conexao.Conectar(params);
    EXPECT_EQ(params.database, QStringLiteral("/dados/PDV.FDB"));
    EXPECT_EQ(params.user, QStringLiteral("SYSDBA"));
    EXPECT_EQ(conexao.FPorta, 3050);
}
