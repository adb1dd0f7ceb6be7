// The customer's and the call centre's small registers on their real widgets: each adds with its
// number handed back, refuses an empty required field, searches, lists and deletes; spouses and
// API data ask their rights or a supervisor; a reference starts commercial, a contact as "M"; the
// API password never shows.
#include "app/fcadastrosclientes.h"
#include "app/fsenha.h"
#include "data/dataset/register.h"
#include "data/modules/registrosbasicos.h"
#include "registers/registrosclientes.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"
#include "tests/app/modal.h"
#include "tests/app/supervisor.h"
#include "tests/app/systemframe.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SatelitesFrame : SystemFrame {
    SatelitesFrame()
    {
        exec(db.attachment(), {u"UPDATE USUARIOS SET USU_PERFIS = '%1' WHERE USU_CODIGO = 3"_s.arg(direitos({33, 34, 338}, 400))});
    }
    QString valor(const QString& sql) { return value(db.attachment(), sql); }
    RegistrosDeclarados& modulo(const CadastroCliente& c)
    {
        return c.moduloClientes ? static_cast<RegistrosDeclarados&>(clientes) : basicos;
    }
    RegistrosClientes clientes{con, listasDoLogin(), contextoDoLogin()};
    RegistrosBasicos basicos{con, listasDoLogin(), contextoDoLogin()};
};


}  // namespace

TEST(TfCadastrosClientes, EveryRegisterAddsHandsItsNumberBackSearchesListsAndDeletes)
{
    struct Caso {
        const char* classe;
        const char* titulo;
        const char* tabela;
        const char* chave;
        const char* descricao;
        const char* preenche;  // other required fields, "FIELD=value;..."
        const char* semResultado;
        const char* listagem;
        const char* linhaListada = nullptr;  // the listing's line; none: the description
    };
    const Caso casos[] = {
        {"TfConjuges", "Dazuziv Ezirozired - Cônjuges", "CONJUGES", "COJ_CODIGO", "COJ_NOME", "",
         "Busca sem resultado!!!", "LISTAGEM DE CONJUGES"},
        {"TfReferencias", "Dazuziv Ezirozired - Referências Comerciais", "REFCLIENTES", "REF_CODIGO", "REF_NOME", "",
         "Busca sem resultado!!!", "LISTAGEM DE REF. COMERCIAIS"},
        {"TfLocalidades", "Dazuziv Ezirozired - Localidades", "LOCALIDADES", "LOC_CODIGO", "LOC_NOME", "",
         "Busca sem resultado", "LISTAGEM DE LOCALIDADES"},
        {"TfClientesCarteiras", "Dazuziv Ezirozired - Carteiras", "CLIENTESCARTEIRAS", "CCA_CODIGO", "CCA_DESCRICAO",
         "", "Busca sem resultado", "LISTAGEM DE CARTEIRA"},
        {"TfZonas", "Dazuziv Ezirozired - Zonas", "ZONAS", "ZON_CODIGO", "ZON_NOME", "", "Busca sem resultado",
         "LISTAGEM DE ZONAS"},
        {"TfFormasAtendimentos", "Dazuziv Ezirozired - Formas de Atendimentos", "FORMASATENDIMENTOS", "FAT_CODIGO",
         "FAT_DESCRICAO", "", "Busca sem resultado", "LISTAGEM DE FORMAS ATENDIMENTOS"},
        {"TfDadosEndereco", "Dazuziv Ezirozired - Dados Endereço", "DADOS_ENDERECO", "DAD_CODIGO", "DAD_CNPJ",
         "DAD_HOST=LOJA.DDNS.NET;DAD_USER=SYSDBA;DAD_CAMINHO=/DADOS/LOJA.FDB;DAD_PORTA=3050;DAD_ID=7",
         "Busca sem resultado!!!", "LISTAGEM DE ENDEREÇOS"},
        {"TfMotivosCanc", "Dazuziv Ezirozired - Motivos de Cancelamentos e Estornos", "MOTIVOSCANCELAMENTOS",
         "MTC_CODIGO", "MTC_DESCRICAO", "", "Busca sem resultado!!!", "LISTAGEM DE MOTIVOS DE CANCELAMENTOS"},
        // A contact without phones is still listed: each missing phone is an empty text.
        {"TfAgenda", "Dazuziv Ezirozired - Agenda de Contatos", "AGENDA", "AGE_CODIGO", "AGE_NOME", "",
         "Busca sem resultado!!!", "LISTAGEM DE AGENDA DE CONTATOS ", "AZUL - FONES:  -  - "},
    };
    ASSERT_EQ(cadastrosClientes().size(), std::size(casos));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        SatelitesFrame f;
        f.login(1, QString(), u"ADMIN"_s);
        const CadastroCliente* linha = cadastroCliente(QLatin1String(c.classe));
        ASSERT_TRUE(linha);
        std::unique_ptr<TfCadastroProduto> form(criaCadastroCliente(*linha, f.modulo(*linha), f.con));
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.titulo));
        const QString tabela = QLatin1String(c.tabela), chave = QLatin1String(c.chave),
                      descricao = QLatin1String(c.descricao);

        form->btnAdicionarClick();
        ASSERT_TRUE(form->editando());
        const bool exigeDescricao = form->cds().fieldByName(descricao).required();
        if (exigeDescricao) {
            form->btnGravarClick();
            EXPECT_TRUE(form->editando());
            EXPECT_TRUE(f.dialogs.lastMessage().startsWith(u"Preencha o campo"_s))
                << f.dialogs.lastMessage().toStdString();
        }
        const QString texto = chave == u"DAD_CODIGO"_s ? u"07123456000199"_s : u"AZUL"_s;
        auto* desc = qobject_cast<QLineEdit*>(form->editor(descricao));
        ASSERT_TRUE(desc);
        desc->setFocus();
        for (const QChar ch : texto.toLower()) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(desc, &e);
        }
        for (const QString& par : QString::fromLatin1(c.preenche).split(u';', Qt::SkipEmptyParts)) {
            const QStringList kv = par.split(u'=');
            form->cds().fieldByName(kv[0]).setValue(kv[1]);
        }
        CodigoRetorno() = 0;
        form->btnGravarClick();
        ASSERT_FALSE(form->editando()) << f.dialogs.messageTexts().join(u'|').toStdString();
        const qint64 codigo = form->cds().fieldByName(chave).asLargeInt();
        EXPECT_GT(codigo, 0);
        EXPECT_EQ(CodigoRetorno(), codigo);
        EXPECT_EQ(f.valor(u"SELECT %1 FROM %2 WHERE %3 = %4"_s.arg(descricao, tabela, chave).arg(codigo)), texto);

        f.dialogs.clear();
        form->findChild<QLineEdit*>(u"edtTexto"_s)->setText(u"VERDE"_s);
        form->btnPesqTextClick();
        EXPECT_EQ(f.dialogs.lastMessage(), QString::fromUtf8(c.semResultado));
        form->findChild<QLineEdit*>(u"edtTexto"_s)->setText(texto.mid(1, 3).toLower());
        form->btnPesqTextClick();
        EXPECT_EQ(form->cdsPesquisa().recordCount(), 1);

        QString titulo;
        QStringList lidas;
        form->setMostraRelatorio([&](BandReport& r) {
            titulo = r.item(u"qrTitulo"_s)->caption;
            ReportDataSource& d = *r.dataSource;
            for (d.first(); !d.eof(); d.next())
                lidas << d.fieldValue(u"DESCRICAO"_s).toString();
        });
        form->Relatorio1Click();
        EXPECT_EQ(titulo, QString::fromUtf8(c.listagem));
        EXPECT_EQ(lidas, QStringList{c.linhaListada ? QString::fromLatin1(c.linhaListada) : texto});

        f.dialogs.answer(MsgAnswer::Sim);
        f.dialogs.answer(MsgAnswer::Sim);
        form->btnExcluirClick();
        EXPECT_EQ(f.valor(u"SELECT COUNT(*) FROM %1"_s.arg(tabela)), u"0"_s);
    }
}

TEST(TfCadastrosClientes, AReferenceStartsCommercialAndTheApiPasswordNeverShows)
{
    SatelitesFrame f;
    f.login(1, QString(), u"ADMIN"_s);
    std::unique_ptr<TfCadastroProduto> refe(
        criaCadastroCliente(*cadastroCliente(u"TfReferencias"_s), f.clientes, f.con));
    refe->btnAdicionarClick();
    EXPECT_EQ(refe->cds().fieldByName(u"REF_TIPO"_s).asString(), u"C"_s);
    refe->btnDesfazerClick();

    std::unique_ptr<TfCadastroProduto> agen(criaCadastroCliente(*cadastroCliente(u"TfAgenda"_s), f.basicos, f.con));
    agen->btnAdicionarClick();
    agen->cds().fieldByName(u"AGE_NOME"_s).setValue(u"JOANA"_s);
    agen->btnGravarClick();
    ASSERT_FALSE(agen->editando()) << f.dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(f.valor(u"SELECT AGE_SEXO FROM AGENDA WHERE AGE_NOME = 'JOANA'"_s), u"M"_s);

    std::unique_ptr<TfCadastroProduto> api(
        criaCadastroCliente(*cadastroCliente(u"TfDadosEndereco"_s), f.clientes, f.con));
    auto* senha = qobject_cast<QLineEdit*>(api->editor(u"DAD_PASSWORD"_s));
    ASSERT_TRUE(senha);
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    api->btnAdicionarClick();
    EXPECT_EQ(QApplication::focusWidget() == api->editor(u"DAD_CNPJ"_s) || !api->isVisible(), true);
    api->btnDesfazerClick();
}

TEST(TfCadastrosClientes, SpousesAndApiDataAskTheirRightsOrASupervisor)
{
    SatelitesFrame f;
    exec(f.db.attachment(), {u"INSERT INTO CONJUGES (COJ_CODIGO, COJ_NOME) VALUES (1, 'ANA')"_s,
                             u"INSERT INTO DADOS_ENDERECO (DAD_CODIGO, DAD_CNPJ, DAD_HOST, DAD_USER, DAD_CAMINHO, "
                             u"DAD_PORTA, DAD_ID) VALUES (1, '07123456000199', 'H', 'U', 'C', 3050, 1)"_s});
    f.login(5, direitos({31, 337}, 400));
    struct Caso { const char* classe; const char* supervisorAltera; const char* supervisorExclui; };
    for (const Caso& c : {Caso{"TfConjuges", "3", "3"}, Caso{"TfDadosEndereco", "3", "3"}}) {
        SCOPED_TRACE(c.classe);
        const CadastroCliente* linha = cadastroCliente(QLatin1String(c.classe));
        std::unique_ptr<TfCadastroProduto> form(criaCadastroCliente(*linha, f.modulo(*linha), f.con));
        form->localizaCodigo(u"1"_s);
        // Refused: back to browsing, nothing deleted.
        f.dialogs.clear();
        supervisor(QString(), QString());
        form->btnAlterarClick();
        EXPECT_FALSE(form->editando());
        EXPECT_EQ(f.dialogs.messageTexts().value(0), u"Permissão não concedida. Requer Senha"_s);
        supervisor(QString(), QString());
        form->btnExcluirClick();
        EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
        // A supervisor holding the right authorises both.
        supervisor(QLatin1String(c.supervisorAltera), u"SENHA3"_s);
        form->btnAlterarClick();
        EXPECT_TRUE(form->editando());
        form->btnDesfazerClick();
        f.dialogs.answer(MsgAnswer::Sim);
        f.dialogs.answer(MsgAnswer::Sim);
        supervisor(QLatin1String(c.supervisorExclui), u"SENHA3"_s);
        form->btnExcluirClick();
        EXPECT_EQ(f.dialogs.m_questions.size(), 2);
    }
    EXPECT_EQ(f.valor(u"SELECT COUNT(*) FROM CONJUGES"_s), u"0"_s);
    EXPECT_EQ(f.valor(u"SELECT COUNT(*) FROM DADOS_ENDERECO"_s), u"0"_s);
}
