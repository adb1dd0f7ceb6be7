#include "core/validation.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/dma.h"
#include "data/modules/localcaches.h"
#include "data/modules/loginsession.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"
#include "data/operations/salesettlementops.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"

#include <QRegularExpression>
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
    EXPECT_EQ(storeParameterTable().size(), 116u);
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

TEST_F(LoginSessionTest, AUserWhoseStoreIsGoneIsRefusedAndTheSessionStaysAsItWas)
{
    exec(db.attachment(), {QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao, usu_perfis) "
                                          "values (9, 'CAIO', 'CAIO', 9, 'A', 'SSS')")});
    ASSERT_EQ(fill(QStringLiteral("5")), QString());
    // Never the new user with the previous user's store, its parameters and its state.
    EXPECT_EQ(fill(QStringLiteral("9")), QStringLiteral("Loja do usuário não cadastrada!"));
    const LoginSession& s = module.sessao();
    EXPECT_EQ(s.usuario, 5);
    EXPECT_EQ(s.loja, 1);
    EXPECT_EQ(s.text(QStringLiteral("Loj_Nome")), QStringLiteral("MATRIZ LTDA"));
    EXPECT_EQ(s.integer(QStringLiteral("Loj_Qtdecimalpreco")), 3);
    EXPECT_FALSE(s.hasRight(1));
}

}  // namespace

TEST_F(LoginSessionTest, DashboardFiguresFollowTheLoggedStoresSettings)
{
    exec(db.attachment(),
         {QStringLiteral("insert into situacao (sit_codigo, sit_descricao) values (1, 'PENDENTE')"),
          QStringLiteral("insert into situacao (sit_codigo, sit_descricao) values (2, 'BAIXADO')"),
          QStringLiteral("insert into produtos (pro_codigo, pro_descricao, pro_codigocontabil, pro_unidinversao, pro_pesokg) "
                         "values ('P1', 'MARTELO', 11, 10, 0.5)"),
          QStringLiteral("insert into vendas (ven_numero, loj_codigo, sit_codigo, ven_tipo, ven_data, ven_databaixa, ven_horabaixa) "
                         "values (1, 1, 1, 'I', current_date, current_date, '09:30:00')"),
          QStringLiteral("insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde) "
                         "values (1, 1, 1, 'P1', 'V', 2)"),
          QStringLiteral("update vendas set sit_codigo = 2, ven_quant = 2 where ven_numero = 1")});
    struct Case {
        const char* behaviour;
        QStringList parametros;  // PFL_CODIGO, CPL_PERFIL, CPL_VALOR of the logged store
        QString fornecedor;
        QString secao1;  // the best seller's row, empty when the variant has none
        QString secao3;
    };
    const Case cases[] = {
        {"parameter 103 S: sales documents", {"103, 'S', 0"}, "", "1|11|MARTELO|0|2", "3|2|BAIXADO|0|1"},
        {"with a sales goal: converted quantities", {"103, 'S', 0", "355, '', 12"}, "", "1|11|MARTELO|0|10",
         "3|2|BAIXADO|0|1"},
        {"parameter 324 at 2: service orders", {"103, 'S', 0", "324, '', 2"}, "", "", "3|2|BAIXADO|0|1"},
        {"the vendor's own store: its call centre", {"103, 'S', 0", "324, '', 2"}, "12345678000195",
         "1|11|MARTELO|0|2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        exec(db.attachment(), {QStringLiteral("delete from config_perfil_lojas where loj_codigo = 1 and pfl_codigo in (103, 324, 355)")});
        for (const QString& p : c.parametros)
            exec(db.attachment(), {QStringLiteral("insert into config_perfil_lojas values (1, %1)").arg(p)});
        produceCaches(con, CacheAfterUpdate);
        ASSERT_EQ(loadCache(perfis, *findCache(QStringLiteral("cdsCplo")), nullptr), CacheLoad::Loaded);
        ASSERT_EQ(fill(QStringLiteral("5")), QString());
        module.setCnpjFornecedor(c.fornecedor);

        OperationEnvironment env([this]() -> Attachment& { return db.attachment(); });
        env.lerPainel = [this] { return module.dadosPainel(); };
        TGerarProcedimentosBD p;
        p.IdProc = 131;
        p.IdLoja1 = 1;
        ASSERT_TRUE(runOperation(catalogoOperacoesI(), p, env)) << env.MensagemErroBD.toStdString();
        QStringList secao1, secao3;
        for (const QVariantMap& r : env.table(QStringLiteral("cdsMpri")).rows()) {
            const QString row = QStringList{r[QStringLiteral("OPERACAO")].toString(), r[QStringLiteral("CODIGO")].toString(),
                                            r[QStringLiteral("DESCRICAO")].toString(),
                                            r[QStringLiteral("QTDDISPONIVEL")].toString(),
                                            r[QStringLiteral("QTDVENDIDA")].toString()}
                                    .join(QLatin1Char('|'));
            (row.startsWith(QLatin1Char('1')) ? secao1 : secao3) << row;
        }
        secao3 = secao3.filter(QRegularExpression(QStringLiteral("^3\\|")));
        EXPECT_EQ(secao1, c.secao1.isEmpty() ? QStringList() : QStringList{c.secao1});
        EXPECT_EQ(secao3, c.secao3.isEmpty() ? QStringList() : QStringList{c.secao3});
    }
}

// The settlement reads the login store's parameters 94 and 161 and the open day at each run.
TEST_F(LoginSessionTest, SalesSettleOnTheOpenCashDayWhenTheStoreAsks)
{
    const QDate dia(2026, 3, 2);
    struct Case {
        const char* behaviour;
        QStringList parametros;
        QDate aberto;
        QDate esperado;  // invalid: the database's today
    };
    const Case cases[] = {
        {"parameters 94 S and 161 10 with a day open", {"94, 'S', 0", "161, '10', 0"}, dia, dia},
        {"no day open", {"94, 'S', 0", "161, '10', 0"}, QDate(), QDate()},
        {"parameter 94 not set", {"161, '10', 0"}, dia, QDate()},
        {"parameter 161 missing", {"94, 'S', 0"}, dia, QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        exec(db.attachment(), {QStringLiteral("delete from config_perfil_lojas where loj_codigo = 1 and pfl_codigo in (94, 161)")});
        for (const QString& p : c.parametros)
            exec(db.attachment(), {QStringLiteral("insert into config_perfil_lojas values (1, %1)").arg(p)});
        produceCaches(con, CacheAfterUpdate);
        ASSERT_EQ(loadCache(perfis, *findCache(QStringLiteral("cdsCplo")), nullptr), CacheLoad::Loaded);
        ASSERT_EQ(fill(QStringLiteral("5")), QString());
        module.DataCaixaAberto = c.aberto;
        EXPECT_EQ(dataBaixaVenda(module.dadosCaixaAberto(), false), c.esperado);
    }
}
