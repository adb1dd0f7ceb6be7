// Routes and regions on their real widgets: a list row added, asked again, refused twice; the
// header's lists wait while it is typed; deleting takes the lists along; the route listing's order.
#include "app/frotasregioes.h"
#include "app/paginadetalhe.h"
#include "fiscal/registrosfiscais.h"
#include "registers/registrosclientes.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"
#include "tests/app/systemframe.h"
#include "tests/support/thrown.h"

#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RotasFrame : SystemFrame {
    RotasFrame() { login(1, QString(), u"ADMIN"_s); }
    QString valor(const QString& sql) { return value(db.attachment(), sql); }
    RegistrosClientes clientes{con, listasDoLogin(), contextoDoLogin()};
    RegistrosFiscais fiscais{con, listasDoLogin(), contextoDoLogin()};
};

PaginaDetalhe* pagina(TfModelo& form, const QString& titulo)
{
    for (PaginaDetalhe* p : form.findChildren<PaginaDetalhe*>())
        if (p->windowTitle() == titulo)
            return p;
    return nullptr;
}

}  // namespace

TEST(TfRotas, NeighbourhoodsAreAskedAgainWaitForTheHeaderAndGoWithTheRoute)
{
    RotasFrame f;
    TfRotas form(f.clientes, f.con);
    EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Rotas"_s);
    form.btnAdicionarClick();
    EXPECT_EQ(form.cds().fieldByName(u"ROT_VLRENTREGA"_s).asFloat(), 0);
    EXPECT_TRUE(form.cds().fieldByName(u"ROT_VLRENTREGACOMPRA"_s).isNull());
    PaginaDetalhe* bairros = pagina(form, u"Bairros da Rota"_s);
    ASSERT_TRUE(bairros);
    // The providers' and employees' codes have their searches beside them.
    for (const auto& [nome, dica] : {std::pair{"btnPesqPRE_CODIGO", "Pesquisa ( prestadores )"},
                                     std::pair{"btnPesqFUN_CODIGO", "Pesquisa ( funcionários )"}}) {
        auto* b = form.findChild<QToolButton*>(QLatin1String(nome));
        ASSERT_TRUE(b) << nome;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(dica));
    }
    auto* abas = form.findChild<QTabWidget*>();
    EXPECT_FALSE(abas->isTabEnabled(abas->indexOf(bairros)));  // the header is being typed
    form.cds().fieldByName(u"ROT_NOME"_s).setValue(u"LITORAL"_s);
    form.cds().fieldByName(u"ROT_VLRENTREGA"_s).setValue(25);
    form.btnGravarClick();
    ASSERT_FALSE(form.editando()) << f.dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(abas->isTabEnabled(abas->indexOf(bairros)));

    bairros->btnAdicionarClick();
    EXPECT_EQ(bairros->estado(), u"INCLUSÃO"_s);
    EXPECT_FALSE(abas->isTabEnabled(0));  // the route waits while a list is typed
    bairros->btnGravarClick();  // the name is required
    EXPECT_TRUE(bairros->editando());
    bairros->cds().fieldByName(u"BAI_NOME"_s).setValue(u"MEIRELES"_s);
    f.dialogs.clear();
    f.dialogs.answer(MsgAnswer::Sim);
    bairros->btnGravarClick();
    EXPECT_EQ(f.dialogs.m_questions.value(0).text, u"Adiciona mais um bairro ?"_s);
    EXPECT_TRUE(bairros->editando());  // the next one already started
    bairros->cds().fieldByName(u"BAI_NOME"_s).setValue(u"ALDEOTA"_s);
    f.dialogs.answer(MsgAnswer::Nao);
    bairros->btnGravarClick();
    EXPECT_EQ(bairros->estado(), u"VISUALIZAÇÃO"_s);
    EXPECT_EQ(f.valor(u"SELECT COUNT(*) FROM BAIRROS"_s), u"2"_s);

    // The listing by name: the description begins with it.
    QStringList lidas;
    form.setMostraRelatorio([&](BandReport& r) {
        ReportDataSource& d = *r.dataSource;
        for (d.first(); !d.eof(); d.next())
            lidas << d.fieldValue(u"DESCRICAO"_s).toString();
    });
    exec(f.db.attachment(), {u"INSERT INTO ROTAS (ROT_CODIGO, ROT_NOME) VALUES (90, 'CENTRO')"_s});
    f.dialogs.answerText(u"2"_s);
    form.Relatorio1Click();
    EXPECT_EQ(lidas, (QStringList{u"CENTRO - VLR: 0,00"_s, u"LITORAL - VLR: 25,00"_s}));

    f.dialogs.answer(MsgAnswer::Sim);
    f.dialogs.answer(MsgAnswer::Sim);
    form.btnExcluirClick();
    EXPECT_EQ(f.valor(u"SELECT COUNT(*) FROM BAIRROS"_s), u"0"_s);
}

TEST(TfRegioes, AStateOnceInARegionAndDeletedWithIt)
{
    RotasFrame f;
    TfRegioes form(f.fiscais, f.con);
    EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Regiões"_s);
    form.btnAdicionarClick();
    form.cds().fieldByName(u"REG_DESCRICAO"_s).setValue(u"NORDESTE"_s);
    form.btnGravarClick();
    ASSERT_FALSE(form.editando()) << f.dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_GT(form.cds().fieldByName(u"REG_CODIGO"_s).asInteger(), 0);
    PaginaDetalhe* estados = pagina(form, u"Estados"_s);
    ASSERT_TRUE(estados);
    estados->btnAdicionarClick();
    EXPECT_EQ(estados->estado(), u"Inclusão"_s);
    estados->cds().fieldByName(u"RUF_UF"_s).setValue(u"CE"_s);
    estados->cds().fieldByName(u"RUF_PERCFISCAL"_s).setValue(12);
    f.dialogs.answer(MsgAnswer::Sim);
    estados->btnGravarClick();
    EXPECT_EQ(f.dialogs.m_questions.value(0).text, u"Adiciona mais uma UF ?"_s);
    EXPECT_EQ(thrownMessage([&] { estados->cds().fieldByName(u"RUF_UF"_s).setValue(u"CE"_s); }),
              u"UF já existente nesta região!"_s);
    estados->btnDesfazerClick();
    EXPECT_EQ(f.valor(u"SELECT RUF_PERCFISCAL FROM REGIOESUF WHERE RUF_UF = 'CE'"_s).toDouble(), 12);
    f.dialogs.answer(MsgAnswer::Sim);
    f.dialogs.answer(MsgAnswer::Sim);
    form.btnExcluirClick();
    EXPECT_EQ(f.valor(u"SELECT COUNT(*) FROM REGIOESUF"_s), u"0"_s);
}
