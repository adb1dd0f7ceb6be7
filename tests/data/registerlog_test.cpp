#include "data/activitylog.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/register.h"
#include "data/dataset/registerdeclaration.h"
#include "data/dataset/sqlconnection.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/thrown.h"

#include <gtest/gtest.h>

namespace {

RegisterDeclaration applications(const QString& logMenu)
{
    return RegisterDeclaration(QStringLiteral("Apli"), QStringLiteral("APLICACOES"), QStringLiteral("APL_CODIGO"))
        .generator(QStringLiteral("GEN_CODIGOAPL"))
        .descriptionField(QStringLiteral("APL_DESCRICAO"))
        .activityLog(logMenu, QStringLiteral("APL"))
        .field(QStringLiteral("APL_DESCRICAO"), QStringLiteral("Descrição")).required();
}

void newApplication(Register& reg, const QString& name)
{
    reg.openOn(QVariant());
    reg.cds().append();
    reg.cds().fieldByName(QStringLiteral("APL_DESCRICAO")).setValue(name);
}

}  // namespace

TEST(DeclaredRegister, QueryDefinesTheFieldsAndTheDeclarationDecoratesThem)
{
    TestDb db(upgradedTemplate());
    SqlConnection con(db.attachment());
    const RegisterDeclaration decl =
        RegisterDeclaration(QStringLiteral("Pmsi"), QStringLiteral("PERFIL_MODULOSSISTEMA"), QStringLiteral("PMS_CODIGO"))
            .field(QStringLiteral("PMS_DESCRICAO"), QStringLiteral("Descrição")).required()
            .field(QStringLiteral("MDS_CODIGO"), QStringLiteral("Módulo"))
            .code(CodeCheck::byColumn(QStringLiteral("MODULOSSISTEMA"), QStringLiteral("MDS_CODIGO"), QStringLiteral("MDS_DESCRICAO"), QStringLiteral("MDS_DESCRICAO"), QStringLiteral("MÓDULO não cadastrado")));
    Register reg(con, decl);
    reg.openOn(QVariant());
    Dataset& cds = reg.cds();
    EXPECT_TRUE(cds.findField(QStringLiteral("PMS_DEFINICOES")));  // undeclared, still there
    EXPECT_TRUE(cds.fieldByName(QStringLiteral("PMS_DESCRICAO")).required());
    EXPECT_EQ(cds.fieldByName(QStringLiteral("MDS_CODIGO")).displayLabel(), QStringLiteral("Módulo"));
    exec(db.attachment(), {QStringLiteral("UPDATE OR INSERT INTO MODULOSSISTEMA (MDS_CODIGO, MDS_DESCRICAO) "
                                          "VALUES (900, 'ESTOQUE') MATCHING (MDS_CODIGO)")});
    cds.append();
    EXPECT_EQ(thrownMessage([&] { cds.fieldByName(QStringLiteral("MDS_CODIGO")).setValue(901); }),
              QStringLiteral("MÓDULO não cadastrado"));
    cds.fieldByName(QStringLiteral("MDS_CODIGO")).setValue(900);
    EXPECT_EQ(cds.fieldByName(QStringLiteral("MDS_DESCRICAO")).asString(), QStringLiteral("ESTOQUE"));
}

TEST(DeclaredRegister, EachSaveWritesItsLogRowInTheSameTransaction)
{
    TestDb db(upgradedTemplate());
    SqlConnection con(db.attachment());
    RecordingDialogs dialogs;
    const RegisterDeclaration decl = applications(QStringLiteral("AP"));
    Register reg(con, decl);
    logRegisterChanges(reg, decl, [] { return 3; });
    newApplication(reg, QStringLiteral("VENDAS"));
    gravaRegistro(reg.cds());
    const int code = reg.cds().fieldByName(QStringLiteral("APL_CODIGO")).asInteger();
    EXPECT_EQ(CodigoRetorno(), code);
    EXPECT_EQ(rows(db.attachment(), QStringLiteral("SELECT USU_CODIGL, LOG_OPERACAO, LOG_NOREGISTRO, LOG_DESCRICAO, "
                                                   "LOG_MENU FROM LOGS")),
              QStringList{QStringLiteral("3|2|%1|APL-%1-VENDAS - INCLUSÃO|AP").arg(code)});
}

TEST(DeclaredRegister, ALogThatCannotBeWrittenRefusesTheSave)
{
    TestDb db(upgradedTemplate());
    SqlConnection con(db.attachment());
    RecordingDialogs dialogs;
    const RegisterDeclaration decl = applications(QStringLiteral("LONGO DEMAIS"));  // no room for it in the log row
    Register reg(con, decl);
    logRegisterChanges(reg, decl, [] { return 3; });
    newApplication(reg, QStringLiteral("VENDAS"));
    EXPECT_EQ(thrownMessage([&] { gravaRegistro(reg.cds()); }), QStringLiteral("Transação não efetivada no banco de dados !"));
    EXPECT_EQ(value(db.attachment(), QStringLiteral("SELECT COUNT(*) FROM APLICACOES")), QStringLiteral("0"));
    EXPECT_EQ(value(db.attachment(), QStringLiteral("SELECT COUNT(*) FROM LOGS")), QStringLiteral("0"));
    EXPECT_EQ(reg.cds().fieldByName(QStringLiteral("APL_DESCRICAO")).asString(), QStringLiteral("VENDAS"));  // kept
}
