// The companies and topics registers: a company's change and deletion need the user's right or
// a supervisor's password; a new company takes the store's place; a topic takes a module added
// from its own form.
#include "app/fempresas.h"
#include "app/fmodulossistema.h"
#include "app/fsenha.h"
#include "app/ftopicos.h"
#include "data/modules/registrosbasicos.h"
#include "registers/registrosclientes.h"
#include "tests/app/modal.h"
#include "tests/app/supervisor.h"
#include "tests/app/systemframe.h"
#include "tests/support/printers.h"

#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CadastrosFrame : SystemFrame {
    CadastrosFrame()
    {
        exec(db.attachment(), {
            u"INSERT INTO EMPRESAS (EMP_CODIGO, EMP_NOME) VALUES (1, 'FABRICA')"_s,
            u"UPDATE OR INSERT INTO MUNICIPIOS (MUN_CODIGO, MUN_NOME, EST_CODIGO) VALUES (2304400, 'FORTALEZA', 23) "
            u"MATCHING (MUN_CODIGO)"_s,
            u"INSERT INTO APLICACOES (APL_CODIGO, APL_DESCRICAO) VALUES (1, 'RETAGUARDA')"_s,
            u"UPDATE USUARIOS SET USU_PERFIS = '%1' WHERE USU_CODIGO = 3"_s.arg(direitos({34})),
            u"ALTER SEQUENCE GEN_CODIGOEMP RESTART WITH 10"_s,
        });
    }
    QString empresa(const QString& col)
    {
        return value(db.attachment(), u"SELECT %1 FROM EMPRESAS WHERE EMP_CODIGO = 1"_s.arg(col));
    }
    RegistrosClientes clientes{con, listasDoLogin(), contextoDoLogin()};
    RegistrosBasicos basicos{con, listasDoLogin(), contextoDoLogin()};
};


}  // namespace

TEST(TfEmpresas, ChangingIsFreeWithRight33AndDeletingNeedsASupervisorWithout34)
{
    CadastrosFrame f;
    f.login(5, direitos({31, 33}));
    TfEmpresas form(f.clientes, f.con);
    EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Empresas"_s);
    form.localizaCodigo(u"1"_s);
    form.btnAlterarClick();
    EXPECT_TRUE(form.editando());
    EXPECT_TRUE(f.dialogs.messageTexts().isEmpty());
    form.cds().fieldByName(u"EMP_CIDADE"_s).setValue(u"SOBRAL"_s);
    form.btnGravarClick();
    EXPECT_EQ(f.empresa(u"EMP_CIDADE"_s), u"SOBRAL"_s);

    // A refused authorisation: no deletion question, the company stays.
    f.dialogs.clear();
    supervisor(QString(), QString());
    form.btnExcluirClick();
    EXPECT_EQ(f.dialogs.messageTexts().first(), u"Permissão não concedida. Requer Senha"_s);
    EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
    EXPECT_EQ(f.empresa(u"EMP_NOME"_s), u"FABRICA"_s);

    // A supervisor holding right 34 authorises it; then the usual two questions.
    f.dialogs.clear();
    f.dialogs.answer(MsgAnswer::Sim);
    f.dialogs.answer(MsgAnswer::Sim);
    supervisor(u"3"_s, u"SENHA3"_s);
    form.btnExcluirClick();
    EXPECT_EQ(f.dialogs.m_questions.size(), 2);
    EXPECT_EQ(f.empresa(u"EMP_NOME"_s), u"none"_s);
}

TEST(TfEmpresas, ARefusedChangeGoesBackToBrowsingAndANewOneTakesTheStoresPlace)
{
    CadastrosFrame f;
    f.login(5, direitos({31}));
    f.dma.sessao().store = {{u"LOJ_UF"_s, u"CE"_s}, {u"LOJ_CEP"_s, u"60000000"_s}, {u"MUN_CODIGO"_s, 2304400}};
    TfEmpresas form(f.clientes, f.con);
    form.localizaCodigo(u"1"_s);
    supervisor(QString(), QString());
    form.btnAlterarClick();
    EXPECT_FALSE(form.editando());
    EXPECT_EQ(f.dialogs.messageTexts().first(), u"Permissão não concedida. Requer Senha"_s);

    form.btnAdicionarClick();
    EXPECT_EQ(form.cds().fieldByName(u"EMP_UF"_s).asString(), u"CE"_s);
    EXPECT_EQ(form.cds().fieldByName(u"EMP_CEP"_s).asString(), u"60000000"_s);
    EXPECT_EQ(form.cds().fieldByName(u"EMP_CIDADE"_s).asString(), u"FORTALEZA"_s);
    form.cds().fieldByName(u"EMP_NOME"_s).setValue(u"OFICINA"_s);
    form.btnGravarClick();
    EXPECT_EQ(value(f.db.attachment(), u"SELECT EMP_CIDADE FROM EMPRESAS WHERE EMP_CODIGO = 11"_s), u"FORTALEZA"_s)
        << f.dialogs.messageTexts().join(u'|').toStdString();
}

TEST(TfTopicos, AModuleAddedFromTheTopicGoesIntoIt)
{
    CadastrosFrame f;
    f.login(1, QString(), u"ADMIN"_s);
    TfTopicos form(f.basicos, f.con);
    EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Tópicos"_s);
    ASSERT_TRUE(filho<QToolButton>(form, "btnPesqModu"));
    form.btnAdicionarClick();
    form.cds().fieldByName(u"TOP_DESCRICAO"_s).setValue(u"ENTREGA ATRASADA"_s);

    // Closed without adding anything: the topic's module stays as it was.
    quandoModal([](QWidget* w) { w->close(); });
    form.btnModulosClick();
    EXPECT_TRUE(form.cds().fieldByName(u"MDS_CODIGO"_s).isNull());

    quandoModal([](QWidget* w) {
        auto* m = qobject_cast<TfModulosSistema*>(w);
        ASSERT_TRUE(m);
        m->btnAdicionarClick();
        m->cds().fieldByName(u"MDS_DESCRICAO"_s).setValue(u"ENTREGAS"_s);
        m->cds().fieldByName(u"APL_CODIGO"_s).setValue(1);
        m->btnGravarClick();
        w->close();
    });
    form.btnModulosClick();
    const QVariant modulo = form.cds().fieldByName(u"MDS_CODIGO"_s).value();
    ASSERT_FALSE(modulo.isNull()) << f.dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(form.cds().fieldByName(u"MDS_DESCRICAO"_s).asString(), u"ENTREGAS"_s);
    EXPECT_EQ(form.cds().fieldByName(u"APL_DESCRICAO"_s).asString(), u"RETAGUARDA"_s);
    form.btnGravarClick();
    EXPECT_EQ(value(f.db.attachment(), u"SELECT MDS_CODIGO FROM TOPICOS"_s), modulo.toString());
}
