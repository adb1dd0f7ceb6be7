// The base register form through the three system registers: add, change, delete, search and
// list, driven through their widgets.
#include "app/faplicacoes.h"
#include "app/fconfigacessomenuprincipal.h"
#include "app/fmodulossistema.h"
#include "app/formopener.h"
#include "app/fperfismodulossistema.h"
#include "core/inifile.h"
#include "data/dmcon.h"
#include "data/modules/registrosbasicos.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/renderedpage.h"
#include "tests/app/modal.h"
#include "ui/datasetgrid.h"
#include "ui/datasetmodel.h"
#include "tests/app/systemframe.h"
#include "tests/support/printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

QString estado(TfModelo& form)
{
    return filho<QLabel>(form, "plEstado")->text();
}

void clica(TfModelo& form, const char* button)
{
    filho<QPushButton>(form, button)->click();
}

// Types into a field's editor; what is typed reaches the record when the form records.
void digita(TfModelo& form, const QString& field, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(form.editor(field));
    ASSERT_TRUE(edit) << field.toStdString();
    edit->setFocus();
    edit->setText(text);
}

QString count(SystemFrame& f, const QString& table)
{
    return value(f.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM ") + table);
}

// The listing's lines as the preview would show them.
QStringList listagem(TfModelo& form, QString* title = nullptr)
{
    QStringList lines;
    form.setMostraRelatorio([&](BandReport& r) {
        const QList<RenderedPage> pages = r.render();
        for (const RenderedPage& p : pages)
            lines << p.texts();
        if (title)
            *title = r.title;
    });
    form.Relatorio1Click();
    return lines;
}

}  // namespace

TEST(TfAplicacoes, AddsChangesListsAndDeletesThroughItsWidgets)
{
    SystemFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    RegistrosBasicos basicos(f.con, listasDoLogin(), contextoDoLogin());
    TfAplicacoes form(basicos, f.con);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Aplicações"));
    EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO"));
    EXPECT_FALSE(filho<QPushButton>(form, "btnGravar")->isEnabled());

    clica(form, "btnAdicionar");
    EXPECT_EQ(estado(form), QStringLiteral("INCLUSÃO"));
    EXPECT_TRUE(filho<QPushButton>(form, "btnGravar")->isEnabled());
    EXPECT_FALSE(filho<QPushButton>(form, "btnAdicionar")->isEnabled());
    digita(form, QStringLiteral("APL_DESCRICAO"), QStringLiteral("RETAGUARDA"));
    clica(form, "btnGravar");  // the typed text is still in the editor
    EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO"));
    const int code = form.cds().fieldByName(QStringLiteral("APL_CODIGO")).asInteger();
    EXPECT_GT(code, 0);
    EXPECT_EQ(CodigoRetorno(), code);
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT APL_DESCRICAO FROM APLICACOES WHERE APL_CODIGO = %1").arg(code)),
              QStringLiteral("RETAGUARDA"));

    clica(form, "btnAlterar");
    EXPECT_EQ(estado(form), QStringLiteral("ALTERAÇÃO"));
    digita(form, QStringLiteral("APL_DESCRICAO"), QStringLiteral("FRENTE DE CAIXA"));
    emit qobject_cast<QLineEdit*>(form.editor(QStringLiteral("APL_DESCRICAO")))->returnPressed();  // Enter records
    EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO"));
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT APL_DESCRICAO FROM APLICACOES")), QStringLiteral("FRENTE DE CAIXA"));

    sCodigoMenu() = QStringLiteral("1.5");
    QString title;
    const QStringList lines = listagem(form, &title);
    EXPECT_EQ(title, QStringLiteral("1.5  LISTAGEM DE APLICAÇÕES"));
    EXPECT_TRUE(lines.contains(QStringLiteral("MTZ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("FRENTE DE CAIXA")));
    EXPECT_TRUE(lines.contains(QStringLiteral("ADMIN")));

    clica(form, "btnExcluir");  // the recorder answers Sim to "Exclui ?" and "Confirma ?"
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("EXCLUSÃO efetuada com sucesso!"));
    EXPECT_EQ(count(f, QStringLiteral("APLICACOES")), QStringLiteral("0"));
    EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO"));
    listagem(form);
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Nenhum registro a ser listado!!"));
}

TEST(TfAplicacoes, RequiredFieldAndAFailedSaveKeepWhatWasTyped)
{
    SystemFrame f;
    f.login(1, QString());
    RegistrosBasicos basicos(f.con, listasDoLogin(), contextoDoLogin());
    TfAplicacoes form(basicos, f.con);
    clica(form, "btnAdicionar");
    clica(form, "btnGravar");
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Preencha o campo \" Descrição\""));
    EXPECT_EQ(estado(form), QStringLiteral("INCLUSÃO"));

    exec(f.db.attachment(), {QStringLiteral("DROP SEQUENCE GEN_CODIGOAPL")});
    digita(form, QStringLiteral("APL_DESCRICAO"), QStringLiteral("RETAGUARDA"));
    clica(form, "btnGravar");
    EXPECT_TRUE(f.dialogs.lastMessage().startsWith(QStringLiteral("Transação não efetivada no banco de dados !")))
        << f.dialogs.lastMessage().toStdString();
    EXPECT_TRUE(f.dialogs.lastMessage().contains(QStringLiteral("GEN_CODIGOAPL"), Qt::CaseInsensitive));
    EXPECT_EQ(estado(form), QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("APL_DESCRICAO")).asString(), QStringLiteral("RETAGUARDA"));
    EXPECT_EQ(count(f, QStringLiteral("APLICACOES")), QStringLiteral("0"));
}

TEST(TfModelo, EscWhileEditingAsksBeforeDiscarding)
{
    SystemFrame f;
    f.login(1, QString());
    RegistrosBasicos basicos(f.con, listasDoLogin(), contextoDoLogin());
    TfAplicacoes form(basicos, f.con);
    form.open();
    clica(form, "btnAdicionar");
    digita(form, QStringLiteral("APL_DESCRICAO"), QStringLiteral("RASCUNHO"));
    f.dialogs.answer(MsgAnswer::Nao);
    tecla(&form, Qt::Key_Escape);
    ASSERT_EQ(f.dialogs.m_questions.size(), 1);
    EXPECT_EQ(f.dialogs.m_questions[0].text, QStringLiteral("Descartar as alterações não gravadas?"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(estado(form), QStringLiteral("INCLUSÃO"));
    f.dialogs.answer(MsgAnswer::Sim);
    tecla(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(count(f, QStringLiteral("APLICACOES")), QStringLiteral("0"));
}

TEST(TfModelo, SearchByCodeAndByText)
{
    SystemFrame f;
    f.login(1, QString());
    exec(f.db.attachment(), {QStringLiteral("INSERT INTO APLICACOES VALUES (7, 'ESTOQUE')"),
                             QStringLiteral("INSERT INTO APLICACOES VALUES (8, 'VENDAS')")});
    RegistrosBasicos basicos(f.con, listasDoLogin(), contextoDoLogin());
    TfAplicacoes form(basicos, f.con);
    struct Case { const char* behaviour; QString typed; QString message; QString found; };
    const Case cases[] = {
        {"an existing code", QStringLiteral("8"), QString(), QStringLiteral("VENDAS")},
        {"a code that does not exist", QStringLiteral("99"), QStringLiteral("CÓDIGO não localizado!!!"), QString()},
        {"text that is not a number", QStringLiteral("8A"), QStringLiteral("CÓDIGO não localizado!!!"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        f.dialogs.clear();
        form.cds().close();
        form.localizaCodigo(c.typed);
        EXPECT_EQ(f.dialogs.lastMessage(), c.message);
        EXPECT_EQ(form.cds().active() && form.cds().hasCurrent()
                      ? form.cds().fieldByName(QStringLiteral("APL_DESCRICAO")).asString() : QString(),
                  c.found);
    }

    auto* texto = filho<QLineEdit>(form, "edtTexto");
    texto->setText(QStringLiteral("ZZZ"));
    emit texto->returnPressed();
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Busca sem resultado!!!"));
    texto->setText(QStringLiteral("TOQ"));
    emit texto->returnPressed();
    ASSERT_EQ(form.cdsPesquisa().recordCount(), 1);
    form.CarregaRegistroPesquisa();
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("APL_CODIGO")).asInteger(), 7);
    EXPECT_EQ(filho<QTabWidget>(form, "PageControl1")->currentIndex(), 0);
    EXPECT_EQ(texto->text(), QString());
}

TEST(TfModulosSistema, TheApplicationCodeIsCheckedAndItsNameShown)
{
    SystemFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    exec(f.db.attachment(), {QStringLiteral("INSERT INTO APLICACOES VALUES (7, 'ESTOQUE')")});
    RegistrosBasicos basicos(f.con, listasDoLogin(), contextoDoLogin());
    TfModulosSistema form(basicos, f.con);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Módulos"));
    clica(form, "btnAdicionar");
    digita(form, QStringLiteral("MDS_DESCRICAO"), QStringLiteral("INVENTÁRIO"));
    clica(form, "btnGravar");
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Preencha o campo \" Descrição Aplicação\""));
    digita(form, QStringLiteral("APL_CODIGO"), QStringLiteral("9"));
    clica(form, "btnGravar");
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Aplicação Não Cadastrada."));
    EXPECT_EQ(estado(form), QStringLiteral("INCLUSÃO"));
    digita(form, QStringLiteral("APL_CODIGO"), QStringLiteral("7"));
    emit qobject_cast<QLineEdit*>(form.editor(QStringLiteral("APL_CODIGO")))->returnPressed();  // Enter records
    EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.editor(QStringLiteral("APL_DESCRICAO")))->text(), QStringLiteral("ESTOQUE"));
    EXPECT_EQ(rows(f.db.attachment(), QStringLiteral("SELECT MDS_DESCRICAO, APL_CODIGO FROM MODULOSSISTEMA "
                                                     "WHERE MDS_DESCRICAO = 'INVENTÁRIO'")),
              QStringList{QStringLiteral("INVENTÁRIO|7")});

    QString title;
    sCodigoMenu().clear();
    EXPECT_TRUE(listagem(form, &title).contains(QStringLiteral("INVENTÁRIO")));
    EXPECT_EQ(title, QStringLiteral("LISTAGEM DE MÓDULOS DO SISTEMA"));
}

TEST(TfModulosSistema, AnApplicationCreatedFromItGoesIntoTheModuleBeingEdited)
{
    SystemFrame f;
    f.login(1, QString());
    RegistrosBasicos basicos(f.con, listasDoLogin(), contextoDoLogin());
    TfModulosSistema form(basicos, f.con);
    clica(form, "btnAdicionar");
    quandoModal([](QWidget* w) {
        auto* inner = static_cast<TfModelo*>(w);
        filho<QPushButton>(*inner, "btnAdicionar")->click();
        digita(*inner, QStringLiteral("APL_DESCRICAO"), QStringLiteral("NOVA APLICAÇÃO"));
        filho<QPushButton>(*inner, "btnGravar")->click();
        inner->reject();
    });
    form.btnCadAplicacaoClick();
    const QString created = value(f.db.attachment(), QStringLiteral("SELECT APL_CODIGO FROM APLICACOES"));
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("APL_CODIGO")).asString(), created);
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("APL_DESCRICAO")).asString(), QStringLiteral("NOVA APLICAÇÃO"));
}

TEST(TfPerfisModulosSistema, ANewProfileIsFreeAndNeedsAnExistingModule)
{
    SystemFrame f;
    f.login(1, QString());
    exec(f.db.attachment(), {QStringLiteral("UPDATE OR INSERT INTO MODULOSSISTEMA (MDS_CODIGO, MDS_DESCRICAO) "
                                            "VALUES (900, 'ESTOQUE') MATCHING (MDS_CODIGO)"),
                             QStringLiteral("ALTER SEQUENCE GEN_CODIGOPMS RESTART WITH 600")});
    RegistrosBasicos basicos(f.con, listasDoLogin(), contextoDoLogin());
    TfPerfisModulosSistema form(basicos, f.con);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Perfis Módulos do Sistema"));
    clica(form, "btnAdicionar");
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("PMS_LIVRE")).asString(), QStringLiteral("S"));
    EXPECT_EQ(qobject_cast<QComboBox*>(form.editor(QStringLiteral("PMS_LIVRE")))->currentText(), QStringLiteral("SIM"));
    digita(form, QStringLiteral("PMS_DESCRICAO"), QStringLiteral("VER CUSTO"));
    digita(form, QStringLiteral("MDS_CODIGO"), QStringLiteral("901"));
    clica(form, "btnGravar");
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("MÓDULO não cadastrado"));
    qobject_cast<QPlainTextEdit*>(form.editor(QStringLiteral("PMS_DEFINICOES")))->setPlainText(QStringLiteral("S-SIM|N-NÃO"));
    digita(form, QStringLiteral("MDS_CODIGO"), QStringLiteral("900"));
    clica(form, "btnGravar");
    EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO")) << f.dialogs.lastMessage().toStdString();
    EXPECT_EQ(rows(f.db.attachment(), QStringLiteral("SELECT PMS_CODIGO, PMS_DESCRICAO, MDS_CODIGO, PMS_LIVRE, "
                                                     "PMS_DEFINICOES FROM PERFIL_MODULOSSISTEMA WHERE PMS_CODIGO > 600")),
              QStringList{QStringLiteral("601|VER CUSTO|900|S|S-SIM|N-NÃO")});
    QString title;
    sCodigoMenu() = QStringLiteral("1.6");
    EXPECT_TRUE(listagem(form, &title).contains(QStringLiteral("VER CUSTO")));
    EXPECT_EQ(title, QStringLiteral("1.6  LISTAGEM DE PERFIS DOS MÓDULOS DO SISTEMA"));
    clica(form, "btnExcluir");
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM PERFIL_MODULOSSISTEMA WHERE PMS_CODIGO = 601")),
              QStringLiteral("0"));
}

TEST(TfConfigAcessoMenuPrincipal, AMissingKeyShowsCheckedAndGravarWritesTheBox)
{
    SystemFrame f;
    TfConfigAcessoMenuPrincipal janela;
    auto* box = filho<QCheckBox>(janela, "chkAbrirVururidavo");
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    filho<QPushButton>(janela, "btnGravar")->click();
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Configuração gravada com sucesso."));
    EXPECT_EQ(IniFile(TdmCon::arquivoEndereco()).readString(QStringLiteral("MenuPrincipal"), QStringLiteral("AbrirVururidavo")),
              QStringLiteral("0"));
    TfConfigAcessoMenuPrincipal denovo;
    EXPECT_FALSE(filho<QCheckBox>(denovo, "chkAbrirVururidavo")->isChecked());
}

TEST(TfModelo, FieldsOfFurtherPagesGetTabsOfTheirOwnAfterDados)
{
    SystemFrame f;
    f.login(1, QString());
    const RegisterDeclaration decl =
        RegisterDeclaration(QStringLiteral("Apli"), QStringLiteral("APLICACOES"), QStringLiteral("APL_CODIGO"))
            .generator(QStringLiteral("GEN_CODIGOAPL"))
            .descriptionField(QStringLiteral("APL_DESCRICAO"))
            .pages({QStringLiteral("Complemento")})
            .field(QStringLiteral("APL_CODIGO"), QStringLiteral("Código")).readOnly()
            .field(QStringLiteral("APL_DESCRICAO"), QStringLiteral("Descrição")).required().page(1);
    TfModelo form(decl, f.con);
    auto* tabs = filho<QTabWidget>(form, "PageControl1");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Complemento"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Pesquisas"));
    EXPECT_EQ(form.editor(QStringLiteral("APL_DESCRICAO"))->parentWidget(), tabs->widget(1));
    clica(form, "btnAdicionar");
    EXPECT_FALSE(tabs->isTabEnabled(2));
    EXPECT_TRUE(tabs->isTabEnabled(1));
    digita(form, QStringLiteral("APL_DESCRICAO"), QStringLiteral("EXTRA"));
    clica(form, "btnGravar");
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT APL_DESCRICAO FROM APLICACOES")), QStringLiteral("EXTRA"));
}

TEST(TfModelo, DeclaredDetailRowsAreSavedAndDeletedWithTheMaster)
{
    SystemFrame f;
    f.login(1, QString());
    exec(f.db.attachment(), {
        QStringLiteral("CREATE TABLE ROTEIROS (ROT_CODIGO INTEGER NOT NULL PRIMARY KEY, ROT_DESCRICAO VARCHAR(40))"),
        QStringLiteral("CREATE TABLE ROTEIROS_PARADAS (ROT_CODIGO INTEGER NOT NULL, RTB_NUMERO INTEGER NOT NULL, "
                       "BAI_NOME VARCHAR(30), PRIMARY KEY (ROT_CODIGO, RTB_NUMERO))"),
        QStringLiteral("CREATE SEQUENCE GEN_ROTEIROS"),
        QStringLiteral("CREATE SEQUENCE GEN_ROTEIROS_PARADAS"),
    });
    const RegisterDeclaration decl =
        RegisterDeclaration(QStringLiteral("Rota"), QStringLiteral("ROTEIROS"), QStringLiteral("ROT_CODIGO"))
            .generator(QStringLiteral("GEN_ROTEIROS"))
            .descriptionField(QStringLiteral("ROT_DESCRICAO"))
            .detail({QStringLiteral("RtBa"), QStringLiteral("ROTEIROS_PARADAS"), QStringLiteral("ROT_CODIGO;RTB_NUMERO"),
                     QStringLiteral("GEN_ROTEIROS_PARADAS"), QStringLiteral("Bairros")})
            .field(QStringLiteral("ROT_CODIGO"), QStringLiteral("Código")).readOnly()
            .field(QStringLiteral("ROT_DESCRICAO"), QStringLiteral("Descrição")).required();
    TfModelo form(decl, f.con);
    auto* incluir = filho<QToolButton>(form, "btnIncluirRtBa");
    ASSERT_TRUE(incluir);
    EXPECT_FALSE(incluir->isEnabled());
    clica(form, "btnAdicionar");
    EXPECT_TRUE(incluir->isEnabled());
    digita(form, QStringLiteral("ROT_DESCRICAO"), QStringLiteral("CENTRO"));
    ASSERT_TRUE(filho<DatasetGrid>(form, "dbgRtBa"));
    for (const char* bairro : {"ALDEOTA", "MEIRELES"}) {
        incluir->click();
        form.detalhe(QStringLiteral("RtBa")).fieldByName(QStringLiteral("BAI_NOME")).setValue(QString::fromLatin1(bairro));
    }
    digita(form, QStringLiteral("ROT_DESCRICAO"), QStringLiteral("CENTRO NORTE"));  // the master is still open
    clica(form, "btnGravar");
    EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO")) << f.dialogs.lastMessage().toStdString();
    const QString rota = value(f.db.attachment(), QStringLiteral("SELECT ROT_CODIGO FROM ROTEIROS"));
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT ROT_DESCRICAO FROM ROTEIROS")), QStringLiteral("CENTRO NORTE"));
    EXPECT_EQ(rows(f.db.attachment(), QStringLiteral("SELECT ROT_CODIGO, BAI_NOME FROM ROTEIROS_PARADAS ORDER BY RTB_NUMERO")),
              (QStringList{rota + QStringLiteral("|ALDEOTA"), rota + QStringLiteral("|MEIRELES")}));
    clica(form, "btnExcluir");
    EXPECT_EQ(count(f, QStringLiteral("ROTEIROS_PARADAS")), QStringLiteral("0"));
    EXPECT_EQ(count(f, QStringLiteral("ROTEIROS")), QStringLiteral("0"));
}
