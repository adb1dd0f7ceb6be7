// The sales form through its widgets on the offscreen platform: the layouts and tabs each store
// parameter shows, the header buttons and the switch they drive, and the keyboard navigation.
#include "sales/forms/fvendas.h"

#include "tests/sales/forms/vendasfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void teclaVenda(QWidget* w, int key, const QString& texto = QString())
{
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &ev);
}

QLineEdit* edit(QWidget& form, const char* nome) { return form.findChild<QLineEdit*>(QLatin1String(nome)); }

// Types into a field as a user does: focus, text, leave.
void digita(QWidget& form, const char* nome, const QString& texto)
{
    QLineEdit* e = edit(form, nome);
    ASSERT_NE(e, nullptr) << nome;
    e->setFocus();
    e->setText(texto);
    e->clearFocus();
}

bool abaVisivel(QWidget& form, const char* nome)
{
    QWidget* w = form.findChild<QWidget*>(QLatin1String(nome));
    auto* abas = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
    return abas->isTabVisible(abas->indexOf(w));
}

bool abaHabilitada(QWidget& form, const char* nome)
{
    return form.findChild<QWidget*>(QLatin1String(nome))->isEnabled();
}

}  // namespace

TEST(TfVendas, TheHeaderAndItemLayoutsAndTheTabsFollowTheStoreParameters)
{
    struct Caso {
        const char* p161;
        const char* p162;
        const char* p135;
        int cabecalho;
        bool itensGrade2;
        bool consignacao;
        bool especial;
    };
    const Caso casos[] = {{"1", "1", "1", 1, false, true, true}, {"2", "4", "9", 2, true, false, false},
                          {"3", "12", "", 3, false, false, true}, {"4", "", "1", 4, false, true, true},
                          {"5", "2", "", 5, false, false, true}, {"7", "1", "", 1, false, false, true},
                          {"", "1", "", 1, false, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.p161);
        VendasFixture f;
        f.parametro(161, QString::fromLatin1(c.p161));
        f.parametro(162, QString::fromLatin1(c.p162));
        f.parametro(135, QString::fromLatin1(c.p135));
        f.parametro(351, u"S"_s);
        f.parametro(164, u"S"_s);
        TfVendas form(f.dmv, f.con, f.ambiente());
        form.show();
        EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - DAVs"_s);
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(abaVisivel(form, u"AbaDav%1"_s.arg(n).toLatin1().constData()), n == c.cabecalho) << n;
            EXPECT_EQ(edit(form, u"edtCodigoCli%1"_s.arg(n).toLatin1().constData())->isVisible(), n == c.cabecalho);
        }
        EXPECT_EQ(abaVisivel(form, "TabSheet20"), c.itensGrade2);
        EXPECT_EQ(abaVisivel(form, "TabSheet7"), !c.itensGrade2);
        EXPECT_EQ(abaVisivel(form, "TabSheet18"), c.consignacao);
        EXPECT_EQ(abaVisivel(form, "TabSheet19"), c.especial);
        EXPECT_TRUE(abaVisivel(form, "AbaFinanceiro"));
        EXPECT_TRUE(abaVisivel(form, "AbaMontagens"));
        EXPECT_FALSE(abaVisivel(form, "AbaEntregas"));
        EXPECT_FALSE(abaVisivel(form, "AbaSeguros"));
        EXPECT_EQ(form.findChild<QTabWidget*>(u"PageFinanceiro"_s)->currentWidget()->objectName(), u"AbaFinanceiro"_s);
    }
    VendasFixture f;
    TfVendas form(f.dmv, f.con, f.ambiente());
    form.show();
    EXPECT_FALSE(abaVisivel(form, "AbaFinanceiro"));
    EXPECT_EQ(form.findChild<QTabWidget*>(u"PageFinanceiro"_s)->currentWidget()->objectName(),
              u"AbaOutrasInformacoes"_s);
}

TEST(TfVendas, NovoFillsTheHeaderGravarRecordsItAndTheSwitchFollows)
{
    VendasFixture f;
    TfVendas form(f.dmv, f.con, f.ambiente());
    form.show();
    QApplication::setActiveWindow(&form);
    auto* novo = form.findChild<QPushButton*>(u"btnNovo"_s);
    auto* gravar = form.findChild<QPushButton*>(u"btnGravar"_s);
    EXPECT_FALSE(gravar->isEnabled());
    novo->click();
    EXPECT_EQ(form.findChild<QLabel*>(u"plCabAuxTitulo"_s)->text(), u"Inclusão"_s);
    EXPECT_FALSE(novo->isEnabled());
    EXPECT_TRUE(gravar->isEnabled());
    EXPECT_FALSE(abaHabilitada(form, "TabSheet1"));
    EXPECT_FALSE(abaHabilitada(form, "AbaPesquisas"));
    EXPECT_EQ(QApplication::focusWidget(), edit(form, "edtCodigoCli1"));
    EXPECT_EQ(edit(form, "edtData")->text().isEmpty(), false);
    EXPECT_EQ(form.findChild<QLabel*>(u"rxTipoVenda"_s)->text(), u"INTERNA"_s);

    // A bad type is refused aloud, the field corrected and focused; the header stays in edit.
    digita(form, "edtCodigoCli1", u"2"_s);
    EXPECT_EQ(edit(form, "edtCliente1")->text(), u"CLIENTE DOIS"_s);
    digita(form, "edtCodigoVenc1", u"5"_s);
    digita(form, "edtSistema", u"X"_s);
    gravar->click();
    EXPECT_EQ(f.dialogs.lastMessage(), u"SISTEMA inválido"_s);
    EXPECT_EQ(QApplication::focusWidget(), edit(form, "edtSistema"));
    EXPECT_TRUE(gravar->isEnabled());
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS"_s), 0);

    // Enter on the last field records.
    digita(form, "edtSistema", u"S"_s);
    edit(form, "edtSistema")->setFocus();
    teclaVenda(edit(form, "edtSistema"), Qt::Key_Return);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS WHERE CLI_CODIGO = 2 AND VEN_SISTEMA = 'S'"_s), 1)
        << f.dialogs.messageTexts().join(u"|"_s).toStdString();
    EXPECT_EQ(form.findChild<QLabel*>(u"plCabAuxTitulo"_s)->text(), u"Cabeçalho"_s);
    EXPECT_TRUE(novo->isEnabled());
    EXPECT_FALSE(gravar->isEnabled());
    EXPECT_TRUE(abaHabilitada(form, "TabSheet1"));
    EXPECT_FALSE(edit(form, "edtNumero")->text().isEmpty());

    // Alterar then Desfazer leaves the DAV as recorded.
    form.findChild<QPushButton*>(u"btnAlterar"_s)->click();
    EXPECT_EQ(form.findChild<QLabel*>(u"plCabAuxTitulo"_s)->text(), u"Alteração"_s);
    digita(form, "edtFantasia1", u"OUTRO NOME"_s);
    form.findChild<QPushButton*>(u"btnDesfazer"_s)->click();
    EXPECT_EQ(form.findChild<QLabel*>(u"plCabAuxTitulo"_s)->text(), u"Cabeçalho"_s);
    EXPECT_NE(edit(form, "edtFantasia1")->text(), u"OUTRO NOME"_s);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS WHERE VEN_FANTCLI = 'OUTRO NOME'"_s), 0);
}

TEST(TfVendas, EnterOnTheTypeFieldCorrectsTheTypeByLayout)
{
    struct Caso {
        const char* layout;
        const char* campo;
        const char* digitado;
        const char* fica;
        bool grava;
    };
    const Caso casos[] = {{"1", "edtTipoVenda1", "P", "P", true},
                          {"2", "edtTipoVenda2", "P", "I", true},
                          {"4", "edtTipoVenda4", "X", "I", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        VendasFixture f;
        f.parametro(161, QString::fromLatin1(c.layout));
        TfVendas form(f.dmv, f.con, f.ambiente());
        form.show();
        QApplication::setActiveWindow(&form);
        form.btnNovoClick();
        f.f("CLI_CODIGO").setValue(2);
        f.f("FUN_CODIGO").setValue(5);
        digita(form, c.campo, QString::fromLatin1(c.digitado));
        edit(form, c.campo)->setFocus();
        teclaVenda(edit(form, c.campo), Qt::Key_Return);
        EXPECT_EQ(f.f("VEN_TIPO").asString(), QLatin1String(c.fica));
        EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS"_s), c.grava ? 1 : 0);
    }
}

TEST(TfVendas, TheNavigationHookStaysForOtherFormsAfterTheSalesFormClosed)
{
    {
        VendasFixture f;
        TfVendas form(f.dmv, f.con, f.ambiente());
        form.show();
        form.close();
    }
    EXPECT_TRUE(navegacaoTecladoInstalada());
    QWidget outra;
    auto* a = new QLineEdit(&outra);
    auto* b = new QLineEdit(&outra);
    auto* c = new QLineEdit(&outra);
    outra.show();
    QApplication::setActiveWindow(&outra);
    a->setFocus();
    teclaVenda(a, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), b);
    teclaVenda(b, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), c);
    teclaVenda(c, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), b);
    teclaVenda(b, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), b);
}

// The form as a seller sees it on a 1366×768 screen, saved where DZ_SCREENSHOTS names.
TEST(Telas, TheSalesFormOnTheSmallScreen)
{
    VendasFixture f;
    const QString pasta = qEnvironmentVariable("DZ_SCREENSHOTS");
    QTemporaryDir temporaria;
    const QDir destino(pasta.isEmpty() ? temporaria.path() : pasta);
    ASSERT_TRUE(QDir().mkpath(destino.path()));
    TfVendas form(f.dmv, f.con, f.ambiente());
    form.show();
    QApplication::setActiveWindow(&form);
    form.btnNovoClick();
    digita(form, "edtCodigoCli1", u"2"_s);
    digita(form, "edtFantasia1", u"DOIS & CIA"_s);
    digita(form, "edtCodigoVenc1", u"5"_s);
    digita(form, "edtSistema", u"X"_s);
    form.btnGravarClick();
    EXPECT_EQ(f.dialogs.lastMessage(), u"SISTEMA inválido"_s);
    EXPECT_TRUE(form.grab().save(destino.filePath(u"vendas-recusa.png"_s)));
    digita(form, "edtSistema", u"N"_s);
    form.btnGravarClick();
    EXPECT_TRUE(form.grab().save(destino.filePath(u"vendas.png"_s)));
    EXPECT_LE(form.frameGeometry().width(), 1366);
    EXPECT_LE(form.frameGeometry().height(), 768);
}

TEST(TfVendas, TheSearchTabListsDavsAndADoubleClickOpensOne)
{
    VendasFixture f;
    exec(f.db.attachment(), {u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, "
                             "VEN_TIPO, VEN_FANTCLI) VALUES (701, 1, 2, 1, '2026-03-10', 5, 'I', 'DA BUSCA')"_s});
    TfVendas form(f.dmv, f.con, f.ambiente());
    form.show();
    f.dialogs.answer(MsgAnswer::Nao);
    form.findChild<QPushButton*>(u"btnPesqData"_s)->click();
    Dataset& lista = f.dmv.cdsPesqVend();
    ASSERT_EQ(lista.recordCount(), 1) << f.dialogs.messageTexts().join(u"|"_s).toStdString();
    form.PosicionaDav(lista);
    EXPECT_EQ(edit(form, "edtNumero")->text(), u"701"_s);
    EXPECT_EQ(edit(form, "edtFantasia1")->text(), u"DA BUSCA"_s);
}

TEST(TfVendas, TheGedTabListsTheSalesFilesAndOpensADocumentWithoutAShell)
{
    VendasFixture f;
    exec(f.db.attachment(), {u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, "
                             "VEN_TIPO) VALUES (901, 1, 2, 1, '2026-03-10', 5, 'I')"_s});
    QTemporaryDir ged;
    ASSERT_TRUE(QDir(ged.path()).mkpath(u"vendas"_s));
    QFile doc(ged.filePath(u"vendas/901-contrato.pdf"_s));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    QStringList abertos;
    programaVendas().abreArquivo = [&abertos](const QString& c) {
        abertos.append(c);
        return true;
    };
    {
        TfVendas form(f.dmv, f.con, f.ambiente(), 901);
        form.setFotos({ged.path(), {}, {}});
        form.show();
        auto* lista = form.findChild<QListWidget*>(u"lstArquivos"_s);
        ASSERT_EQ(lista->count(), 1);
        EXPECT_EQ(lista->item(0)->text(), u"901-CONTRATO.PDF"_s);
        emit lista->itemDoubleClicked(lista->item(0));
        ASSERT_EQ(abertos.size(), 1);
        EXPECT_EQ(QFileInfo(abertos[0]).canonicalFilePath(), QFileInfo(doc.fileName()).canonicalFilePath());
    }
    programaVendas().abreArquivo = nullptr;
}
