#include "core/validation.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/dma.h"
#include "data/modules/localcaches.h"
#include "data/modules/loginsession.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

class LoginSessionTest : public ::testing::Test {
protected:
    LoginSessionTest()
    {
        const QString direitos = QString(172, QLatin1Char('N')) + QStringLiteral("SN");
        const int year = QDate::currentDate().year();
        exec(db.attachment(),
             {QStringLiteral("insert into municipios (mun_codigo, mun_nome) values (2304400, 'FORTALEZA')"),
              QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_uf, mun_codigo, loj_cnpj, loj_situacao) "
                             "values (1, 'MATRIZ LTDA', 'MTZ', 'CE', 2304400, '12345678000195', 'A')"),
              QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_uf, loj_situacao) "
                             "values (2, 'FILIAL SP', 'FSP', 'SP', 'A')"),
              QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao, usu_perfis) "
                             "values (5, 'ANA', 'ANA', 1, 'A', '%1')").arg(direitos),
              QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao, usu_perfis) "
                             "values (6, 'BETO', 'BETO', 2, 'A', 'SSN')"),
              QStringLiteral("insert into config_perfil_lojas values (1, 1, 'S', 0)"),
              QStringLiteral("insert into config_perfil_lojas values (1, 13, 'S', 0)"),
              QStringLiteral("insert into config_perfil_lojas values (1, 40, 'S', 3)"),
              QStringLiteral("insert into config_perfil_lojas values (1, 28, 'S', 1.5)"),
              QStringLiteral("insert into config_perfil_lojas values (1, 60, 'S', 7)"),
              QStringLiteral("insert into config_perfil_lojas values (1, 140, '', 0)"),
              QStringLiteral("insert into config_perfil_lojas values (1, 313, 'S', 2)"),
              QStringLiteral("insert into config_perfil_lojas values (1, 999, 'S', 9)"),
              QStringLiteral("insert into config_perfil_lojas values (2, 1, 'N', 0)"),
              QStringLiteral("insert into config_perfil_lojas values (2, 13, 'S', 1)"),
              QStringLiteral("insert into config_perfil_lojas values (2, 40, 'S', 1)"),
              QStringLiteral("insert into config_perfil_lojas values (2, 313, 'S', 1)"),
              QStringLiteral("insert into jurosmensal values (%1, 2.5, 2, 7, 3)").arg(year)});
        produceCaches(con, CacheAfterUpdate);
        const QPair<Dataset*, const char*> caches[] = {{&login, "cdsLogin"}, {&lojas, "cdsLoja"},
                                                       {&perfis, "cdsCplo"}, {&juros, "cdsJuro"}};
        for (const auto& [ds, name] : caches)
            EXPECT_EQ(loadCache(*ds, *findCache(QString::fromLatin1(name)), nullptr), CacheLoad::Loaded);
    }

    QString fill(const QString& code, bool online = true)
    {
        LoginSources src{login, lojas, perfis, juros, &module.lista(QStringLiteral("cdsApeg")), online ? &con : nullptr,
                         QDate::currentDate()};
        return fillLoginSession(module.sessao(), code, src);
    }

    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    Tdma module;
    Dataset login, lojas, perfis, juros;
};

TEST_F(LoginSessionTest, FillsUserStoreParametersHierarchyAndInterest)
{
    ASSERT_EQ(fill(QStringLiteral("5")), QString());
    const LoginSession& s = module.sessao();
    EXPECT_EQ(s.usuario, 5);
    EXPECT_EQ(s.loja, 1);
    EXPECT_EQ(s.storeText(QStringLiteral("LOJ_NOME")), QStringLiteral("MATRIZ LTDA"));
    EXPECT_EQ(s.storeText(QStringLiteral("MUN_NOME")), QStringLiteral("FORTALEZA"));
    EXPECT_EQ(s.integer(QStringLiteral("Loj_Codigo_I")), 1);
    EXPECT_EQ(s.text(QStringLiteral("Loj_Codigo_A")), QStringLiteral("1"));
    EXPECT_EQ(s.text(QStringLiteral("Loj_Nome")), QStringLiteral("MATRIZ LTDA"));
    EXPECT_EQ(s.text(QStringLiteral("Loj_Cidade")), QStringLiteral("FORTALEZA"));
    EXPECT_EQ(s.text(QStringLiteral("loj_perfil1")), QStringLiteral("S"));
    EXPECT_EQ(s.integer(QStringLiteral("Loj_codigo_estoque")), 1);  // 0 means the user's own store
    EXPECT_EQ(s.integer(QStringLiteral("Loj_Qtdecimalpreco")), 3);
    EXPECT_EQ(s.text(QStringLiteral("loj_perfil28")), QStringLiteral("S"));
    EXPECT_EQ(s.real(QStringLiteral("loj_perfil28valor")), Currency::fromScaled(15, 1));
    EXPECT_EQ(s.integer(QStringLiteral("loj_PerfilValor60")), 7);
    EXPECT_EQ(s.text(QStringLiteral("loj_perfil140")), QStringLiteral("N"));  // empty setting
    EXPECT_EQ(s.text(QStringLiteral("loj_perfil143")), QStringLiteral("N"));  // absent
    EXPECT_EQ(s.text(QStringLiteral("loj_perfil5")), QString());              // absent: not set
    EXPECT_FALSE(s.params.contains(QStringLiteral("loj_perfil999")));
    EXPECT_EQ(s.hierarchy, (QStringList{QStringLiteral("Setor"), QStringLiteral("Departamento"),
                                        QStringLiteral("Categoria"), QStringLiteral("SubCategoria"),
                                        QStringLiteral("Setores"), QStringLiteral("Departamentos"),
                                        QStringLiteral("Categorias"), QStringLiteral("SubCategorias")}));
    // Each interest setting from its own column.
    EXPECT_EQ(s.jmeJuros, Currency::fromScaled(25, 1));
    EXPECT_EQ(s.jmeMulta, Currency(2));
    EXPECT_EQ(s.jmeDescontoAntecipadoBanco, Currency(7));
    EXPECT_EQ(s.jmeDescontoAntecipado, Currency(3));
    EXPECT_EQ(s.usuVisualizarSaldoCaixa, QStringLiteral("S"));
    EXPECT_TRUE(s.hasRight(173));
    EXPECT_FALSE(s.hasRight(174));
    EXPECT_EQ(s.user.value(QStringLiteral("USU_PASS")), QVariant());
    EXPECT_EQ(storeParameterTable().size(), 115u);
}

TEST_F(LoginSessionTest, IsTheStoreContextOfTheFiscalChecks)
{
    EXPECT_FALSE(ValidaCFOPUF(0, 5102, u"CE", u"S"));  // nobody logged in
    ASSERT_EQ(fill(QStringLiteral("5")), QString());
    EXPECT_EQ(storeContext().lojaLogada(), 1);
    EXPECT_TRUE(ValidaCFOPUF(0, 5102, u"CE", u"S"));
    EXPECT_TRUE(ValidaCFOPUF(0, 6102, u"SP", u"S"));
    EXPECT_TRUE(ValidaCFOPUF(2, 5102, u"SP", u"S"));  // another store's state
    lojas.first();
    const int before = lojas.recNo();
    EXPECT_EQ(storeContext().ufLoja(2), QStringLiteral("SP"));
    EXPECT_EQ(lojas.recNo(), before);  // looking up another store never moves the list
    EXPECT_EQ(module.sessao().loja, 1);
}

TEST_F(LoginSessionTest, ASecondLoginOfAnotherStoreReplacesEveryStoreVariable)
{
    ASSERT_EQ(fill(QStringLiteral("5")), QString());
    ASSERT_EQ(fill(QStringLiteral("6")), QString());
    const LoginSession& s = module.sessao();
    EXPECT_EQ(s.loja, 2);
    EXPECT_EQ(s.text(QStringLiteral("loj_perfil1")), QStringLiteral("N"));
    EXPECT_EQ(s.integer(QStringLiteral("Loj_codigo_estoque")), 1);
    EXPECT_EQ(s.integer(QStringLiteral("Loj_Qtdecimalpreco")), 2);  // 1 counts as not over 1
    EXPECT_EQ(s.text(QStringLiteral("loj_perfil28")), QString());    // absent for this store
    EXPECT_EQ(s.real(QStringLiteral("loj_perfil28valor")), Currency());
    // Scheme 1 has no closing ";": the eighth name stays.
    EXPECT_EQ(s.hierarchy, (QStringList{QStringLiteral("Setor"), QStringLiteral("Linha"), QStringLiteral("Seção"),
                                        QStringLiteral("Grupo"), QStringLiteral("Setores"), QStringLiteral("Linhas"),
                                        QStringLiteral("Seções"), QStringLiteral("Grupos")}));
    EXPECT_EQ(storeContext().ufLoja(), QStringLiteral("SP"));
}

TEST_F(LoginSessionTest, TheDatabaseDecidesWhoMayLogIn)
{
    const struct { QString code; QString message; } cases[] = {
        {QString(), QStringLiteral("Código a ser buscado não foi digitado!")},
        {QStringLiteral("  "), QStringLiteral("Código a ser buscado não foi digitado!")},
        {QStringLiteral("77"), QStringLiteral("Código não Localizado!")},
        {QStringLiteral("abc"), QStringLiteral("Código não Localizado!")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fill(c.code), c.message) << qPrintable(c.code);
        EXPECT_FALSE(module.sessao().logged());
    }
    // Made inactive and stripped of a right after the cache was written: seen at once.
    exec(db.attachment(), {QStringLiteral("update usuarios set usu_perfis = 'NNN' where usu_codigo = 6"),
                           QStringLiteral("update usuarios set usu_situacao = 'I' where usu_codigo = 5")});
    EXPECT_EQ(fill(QStringLiteral("5")), QStringLiteral("Código não Localizado!"));
    EXPECT_FALSE(module.sessao().logged());
    ASSERT_EQ(fill(QStringLiteral("6")), QString());
    EXPECT_FALSE(module.sessao().hasRight(1));
    // Without the database the cache answers.
    ASSERT_EQ(fill(QStringLiteral("5"), false), QString());
    EXPECT_TRUE(module.sessao().logged());
    EXPECT_EQ(module.sessao().loja, 1);
}

}  // namespace
