// The customer window driven through its widgets: buttons, keys, states, focus and the typing
// filters, over the same service the rules' tests drive without it.
#include "registers/fclientes.h"
#include "data/dataset/register.h"
#include "ui/windowfit.h"
#include "registers/registrosclientes.h"
#include "tests/registers/clientesfixture.h"
#include "tests/support/recordingdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QBrush>
#include <gtest/gtest.h>

namespace {

struct JanelaFixture : RegistersFixture {
    JanelaFixture()
    {
        listaLojasComEndereco(*this);
        exec(db.attachment(), {u"INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, LOJ_CODIGO, CLI_CEP, CLI_SEXO, CLI_SITUACAO, "
                               u"MUN_CODIGO, PAI_CODIGO, CLI_PRECO, CLI_CPF_CNPJ) VALUES (2, 'MARIA SOUZA', 1, '60000000', "
                               u"'F', 'A', 2304400, 1058, '1', '11144477735')"_s});
    }
    AmbienteClientes ambiente()
    {
        AmbienteClientes a;
        a.temDireito = [](int) { return true; };
        a.autoriza = [](int) { return false; };
        a.dataServidor = [] { return QDate(2026, 12, 17); };
        a.usuario = 1;
        return a;
    }
    RecordingDialogs dialogs;
    RegistrosClientes clientes{con, resolver(), contexto()};
};

void tecla(QWidget* w, int key, const QString& texto = QString())
{
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &ev);
}

QString texto(TfClientes& f, const char* campo)
{
    return qobject_cast<QLineEdit*>(f.editor(QString::fromLatin1(campo)))->text();
}

}  // namespace

TEST(TfClientes, AddSaveAndTheKeysFollowTheStates)
{
    JanelaFixture f;
    TfClientes form(f.clientes, f.ambiente(), 2);
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Clientes"_s);
    EXPECT_EQ(form.estado(), u"VISUALIZAÇÃO"_s);
    EXPECT_EQ(texto(form, "CLI_NOME"), u"MARIA SOUZA"_s);
    auto* cpf = qobject_cast<QLineEdit*>(form.editor(u"CLI_CPF_CNPJ"_s));
    EXPECT_EQ(cpf->echoMode(), QLineEdit::Password);
    form.findChild<QPushButton*>(u"btnVisualizar"_s)->click();
    EXPECT_EQ(cpf->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(form.findChild<QPushButton*>(u"btnGravar"_s)->isEnabled());

    tecla(&form, Qt::Key_Insert);
    EXPECT_EQ(form.estado(), u"Inclusão"_s);
    EXPECT_TRUE(form.findChild<QPushButton*>(u"btnGravar"_s)->isEnabled());
    EXPECT_FALSE(form.findChild<QPushButton*>(u"btnAdicionar"_s)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), cpf);
    EXPECT_EQ(cpf->palette().color(QPalette::Base), QColor(255, 255, 128));
    // Only digits reach the CPF/CNPJ box; no point or comma the name; a point is a comma in money.
    for (const QString& t : {u"5"_s, u"a"_s, u"-"_s, u"2"_s})
        tecla(cpf, t.at(0).unicode(), t);
    EXPECT_EQ(cpf->text(), u"52"_s);
    cpf->clear();
    auto* nome = qobject_cast<QLineEdit*>(form.editor(u"CLI_NOME"_s));
    nome->setFocus();
    for (const QString& t : {u"A"_s, u"."_s, u"N"_s, u","_s, u"A"_s})
        tecla(nome, t.at(0).unicode(), t);
    EXPECT_EQ(nome->text(), u"ANA"_s);
    auto* renda = qobject_cast<QLineEdit*>(form.editor(u"CLI_RENDA"_s));
    renda->clear();
    for (const QString& t : {u"1"_s, u"."_s, u"5"_s})
        tecla(renda, t.at(0).unicode(), t);
    EXPECT_EQ(renda->text(), u"1,5"_s);

    form.findChild<QPushButton*>(u"btnGravar"_s)->click();
    EXPECT_EQ(f.dialogs.lastMessage(), u"Digite um segundo nome"_s);
    EXPECT_EQ(QApplication::focusWidget(), nome);
    EXPECT_EQ(form.estado(), u"Inclusão"_s);
    // Esc, F11 and the window's closing wait for the edit to end.
    f.dialogs.clear();
    tecla(&form, Qt::Key_Escape);
    EXPECT_EQ(f.dialogs.lastMessage(), u"Tabela está em modo de alteração"_s);
    EXPECT_TRUE(form.isVisible());
    form.btnPesqClientesClick();
    EXPECT_EQ(f.dialogs.lastMessage(), u"Impossível pesquisar em modo de edição"_s);

    nome->setText(u"ANA  LIMA"_s);
    form.findChild<QPushButton*>(u"btnGravar"_s)->click();
    EXPECT_EQ(form.estado(), u"Cabeçalho"_s) << f.dialogs.messageTexts().join(u"|"_s).toStdString();
    const qint64 codigo = form.servico().ultimoNumero();
    EXPECT_EQ(value(f.db.attachment(), u"SELECT CLI_NOME FROM CLIENTES WHERE CLI_CODIGO = %1"_s.arg(codigo)),
              u"ANA LIMA"_s);
    EXPECT_EQ(value(f.db.attachment(), u"SELECT CLI_RENDA FROM CLIENTES WHERE CLI_CODIGO = %1"_s.arg(codigo)).toDouble(),
              1.5);

    // F11: the generic search's code; F12 with its two boxes.
    form.setPesquisa([](const QString& kind) -> std::optional<qint64> {
        EXPECT_EQ(kind, u"Clie"_s);
        return 2;
    });
    tecla(&form, Qt::Key_F11);
    EXPECT_EQ(texto(form, "CLI_NOME"), u"MARIA SOUZA"_s);
    EXPECT_EQ(cpf->echoMode(), QLineEdit::Password);
    f.dialogs.answerText(u"1"_s);
    f.dialogs.answerText(QString::number(codigo));
    tecla(&form, Qt::Key_F12);
    EXPECT_EQ(texto(form, "CLI_NOME"), u"ANA LIMA"_s);

    // Alterar, then Desfazer: what was typed goes, the panel says "Cabeçalho".
    form.btnAlterarClick();
    EXPECT_EQ(form.estado(), u"Alteração"_s);
    form.servico().cds().fieldByName(u"CLI_NOME"_s).setValue(u"OUTRO NOME"_s);
    form.btnDesfazerClick();
    EXPECT_EQ(form.estado(), u"Cabeçalho"_s);
    EXPECT_EQ(texto(form, "CLI_NOME"), u"ANA LIMA"_s);
    tecla(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(TfClientes, DoubleClickOnTheDocumentCorrectsIt)
{
    JanelaFixture f;
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_CPF_CNPJ = '12345678900' WHERE CLI_CODIGO = 2"_s});
    TfClientes form(f.clientes, f.ambiente(), 2);
    form.show();
    QWidget* cpf = form.editor(u"CLI_CPF_CNPJ"_s);
    f.dialogs.answerText(u"11144477735"_s);
    QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(cpf, &duplo);
    EXPECT_EQ(f.dialogs.m_prompts.value(0).titulo, u"Digitação: "_s);
    EXPECT_EQ(value(f.db.attachment(), u"SELECT CLI_CPF_CNPJ FROM CLIENTES WHERE CLI_CODIGO = 2"_s), u"11144477735"_s);
    EXPECT_EQ(form.servico().ultimoNumero(), 2);
    EXPECT_LE(form.width(), 1366);
    EXPECT_LE(form.height(), 768);
}

TEST(TfClientesResumido, EnterInTheEmailRecordsAndOnlyTheContactCoreIsShown)
{
    JanelaFixture f;
    TfClientesResumido form(f.clientes, f.ambiente(), 0);
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Clientes"_s);
    EXPECT_FALSE(form.editor(u"CLI_RENDA"_s));
    EXPECT_FALSE(form.paginas()->isVisible());
    tecla(&form, Qt::Key_Insert);
    EXPECT_EQ(form.estado(), u"Inclusão"_s);
    qobject_cast<QLineEdit*>(form.editor(u"CLI_NOME"_s))->setText(u"PEDRO"_s);
    QWidget* email = form.editor(u"CLI_EMAIL"_s);
    email->setFocus();
    tecla(email, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(form.estado(), u"Cabeçalho"_s) << f.dialogs.messageTexts().join(u"|"_s).toStdString();
    EXPECT_EQ(value(f.db.attachment(),
                    u"SELECT CLI_NOME FROM CLIENTES WHERE CLI_CODIGO = %1"_s.arg(form.servico().ultimoNumero())),
              u"PEDRO"_s);
    EXPECT_LE(form.width(), 1366);
}

TEST(TfClientes, CreditPurchasesAndLimitsFromTheirPages)
{
    JanelaFixture f;
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_LIMITE = 300 WHERE CLI_CODIGO = 2"_s,
                             u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, VEN_DATA, VEN_TOTALLIQUIDO) "
                             u"VALUES (70, 1, 2, DATE '2026-11-01', 900)"_s});
    f.setParameter(103, u"S"_s);
    TfClientes form(f.clientes, f.ambiente(), 2);
    form.show();
    form.findChild<QPushButton*>(u"btnVlrCredito"_s)->click();
    EXPECT_EQ(form.findChild<QLabel*>(u"edtVlrCredito"_s)->text(), u"300,00"_s);
    form.findChild<QPushButton*>(u"btnFiltroCompras"_s)->click();
    auto* grade = form.findChild<QTableView*>(u"dbgVendas"_s);
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->model()->rowCount(), 1);
    form.findChild<QPushButton*>(u"btnAdicionar4"_s)->click();
    EXPECT_EQ(form.estado(), u"Inclusão"_s);
    form.servico().registro().detail(u"Lipa"_s).fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    f.dialogs.answer(MsgAnswer::Nao);
    form.findChild<QPushButton*>(u"btnGravar4"_s)->click();
    EXPECT_EQ(form.estado(), u"Cabeçalho"_s);
    EXPECT_EQ(value(f.db.attachment(), u"SELECT COUNT(*) FROM CLI_LIMITE_PARCELA WHERE CLI_CODIGO = 2"_s), u"1"_s);
}

TEST(TfClientes, TheConsentTermFromItsButtonTwice)
{
    JanelaFixture f;
    QStringList lojas;
    programaClientes().previaLgpd = [&](Dataset& clie, const QStringList& loja) {
        lojas << loja.value(0) + u"|"_s + clie.fieldByName(u"CLI_NOME"_s).asString();
        return true;
    };
    TfClientes form(f.clientes, f.ambiente(), 2);
    form.findChild<QPushButton*>(u"btnLgpd"_s)->click();
    EXPECT_EQ(value(f.db.attachment(), u"SELECT CLI_IMPRIMIULGPD FROM CLIENTES WHERE CLI_CODIGO = 2"_s), u"S"_s);
    f.dialogs.answer(MsgAnswer::Sim);
    form.findChild<QPushButton*>(u"btnLgpd"_s)->click();
    EXPECT_EQ(f.dialogs.m_questions.value(0).text, u"Imprime Novamente? "_s);
    EXPECT_EQ(lojas, (QStringList{u"LOJA: 1 -  - MATRIZ|MARIA SOUZA"_s, u"LOJA: 1 -  - MATRIZ|MARIA SOUZA"_s}));
    programaClientes().previaLgpd = nullptr;
}

TEST(TfClientes, FunctionKeysOpenTheirWindowsOnlyWhenNotEditing)
{
    JanelaFixture f;
    QStringList abertos;
    programaClientes().abreForm = [&](const QString& classe, const QString&, int modulo) {
        abertos << classe + u"/"_s + QString::number(modulo);
    };
    TfClientes form(f.clientes, f.ambiente(), 2);
    for (int k : {Qt::Key_F2, Qt::Key_F7, Qt::Key_F9, Qt::Key_F10})
        tecla(&form, k);
    EXPECT_EQ(abertos, (QStringList{u"TfM_Esms01/31"_s, u"TfM_Extr01/31"_s, u"TfEmpresas/31"_s, u"TfDoc_Con_Data/31"_s}));
    EXPECT_EQ(form.paginas()->tabText(form.paginas()->currentIndex()), u"Inf. Comerciais"_s);
    form.btnAlterarClick();
    tecla(&form, Qt::Key_F7);
    EXPECT_EQ(abertos.size(), 4);
    form.btnDesfazerClick();
    programaClientes().abreForm = nullptr;
}

TEST(TfClientes, CodeButtonsWriteTheirCodeOnlyIntoACustomerBeingEdited)
{
    JanelaFixture f;
    QStringList pedidos;
    TfClientes form(f.clientes, f.ambiente(), 2);
    form.setPesquisa([&](const QString& kind) -> std::optional<qint64> {
        pedidos << kind;
        return 1058;
    });
    QStringList abertos;
    programaClientes().abreForm = [&](const QString& classe, const QString&, int modulo) {
        abertos << classe + u"/"_s + QString::number(modulo);
        CodigoRetorno() = 2304400;
    };
    auto clica = [&](const char* nome) {
        auto* b = form.findChild<QToolButton*>(QString::fromLatin1(nome));
        ASSERT_TRUE(b) << nome;
        b->click();
    };
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET PAI_CODIGO = NULL WHERE CLI_CODIGO = 2"_s});
    form.servico().localizaCodigo(2, false);
    clica("btnPesqPais");  // not editing: the search runs, nothing is written
    EXPECT_EQ(form.servico().cds().fieldByName(u"PAI_CODIGO"_s).asString(), QString());
    form.btnAlterarClick();
    clica("btnPesqPais");
    EXPECT_EQ(form.servico().cds().fieldByName(u"PAI_CODIGO"_s).asInteger(), 1058);
    clica("btnMunicipios");  // opens the register, takes nothing back
    EXPECT_EQ(form.servico().cds().fieldByName(u"MUN_CODIGO"_s).asInteger(), 2304400);
    CodigoRetorno() = 0;
    EXPECT_EQ(pedidos, (QStringList{u"PAIS"_s, u"PAIS"_s}));
    EXPECT_EQ(abertos, (QStringList{u"TfMunicipios/35"_s}));
    form.btnDesfazerClick();
    programaClientes().abreForm = nullptr;
}

TEST(TfClientes, TheRoutesRegisterHandsItsCodeBackOnlyAfterASupervisor)
{
    JanelaFixture f;
    AmbienteClientes a = f.ambiente();
    bool autoriza = false;
    a.temDireito = [](int n) { return n != 35; };
    a.autoriza = [&](int) { return autoriza; };
    TfClientes form(f.clientes, a, 2);
    int aberturas = 0;
    programaClientes().abreForm = [&](const QString&, const QString&, int) {
        ++aberturas;
        CodigoRetorno() = 0;  // nothing saved there
    };
    form.btnAlterarClick();
    form.findChild<QToolButton*>(u"btnRotas"_s)->click();
    EXPECT_EQ(f.dialogs.lastMessage(), u"Requer. Senha. Perfil Usuário 35. Enter Continua"_s);
    EXPECT_EQ(aberturas, 0);
    autoriza = true;
    form.findChild<QToolButton*>(u"btnRotas"_s)->click();
    EXPECT_EQ(aberturas, 1);
    form.btnDesfazerClick();
    programaClientes().abreForm = nullptr;
}

TEST(TfClientes, ListPagesLockTheHeaderWhileARowIsEdited)
{
    JanelaFixture f;
    TfClientes form(f.clientes, f.ambiente(), 2);
    form.show();
    auto* cabecalho = form.findChild<QWidget*>(u"plCabecalho"_s);
    for (const char* sufixo : {"2", "3", "4"}) {
        SCOPED_TRACE(sufixo);
        auto botao = [&](const char* texto) {
            return form.findChild<QPushButton*>(QString::fromLatin1(texto) + QString::fromLatin1(sufixo));
        };
        ASSERT_TRUE(botao("btnAdicionar"));
        botao("btnAdicionar")->click();
        EXPECT_EQ(form.estado(), u"Inclusão"_s);
        EXPECT_FALSE(cabecalho->isEnabled());
        EXPECT_FALSE(botao("btnAdicionar")->isEnabled());
        EXPECT_TRUE(botao("btnGravar")->isEnabled());
        EXPECT_EQ(form.paginas()->currentWidget(), botao("btnGravar")->parentWidget());
        botao("btnDesfazer")->click();
        EXPECT_TRUE(cabecalho->isEnabled());
        EXPECT_TRUE(botao("btnAlterar")->isEnabled());
    }
}

TEST(TfClientes, PurchasesAreColouredBySituation)
{
    JanelaFixture f;
    exec(f.db.attachment(), {u"INSERT INTO SITUACAO (SIT_CODIGO, SIT_DESCRICAO) VALUES (91, 'CANCELADA')"_s,
                             u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, VEN_DATA, VEN_TOTALLIQUIDO, "
                             u"SIT_CODIGO) VALUES (71, 1, 2, DATE '2026-11-02', 100, 91)"_s});
    f.setParameter(103, u"S"_s);
    QList<QPair<bool, qint64>> abertos;
    programaClientes().abreDocumento = [&](bool venda, qint64 numero) { abertos.append({venda, numero}); };
    TfClientes form(f.clientes, f.ambiente(), 2);
    form.findChild<QPushButton*>(u"btnFiltroCompras"_s)->click();
    auto* grade = form.findChild<QTableView*>(u"dbgVendas"_s);
    ASSERT_TRUE(grade);
    const QVariant cor = grade->model()->data(grade->model()->index(0, 0), Qt::ForegroundRole);
    EXPECT_EQ(cor.value<QBrush>().color(), QColor(255, 0, 0));
    form.dbgVendasDblClick();
    EXPECT_EQ(abertos, (QList<QPair<bool, qint64>>{{true, 71}}));
    form.abreCompra(u"CLI_NUMPRICOMPRA"_s);
    EXPECT_EQ(f.dialogs.lastMessage(), u"Número de Venda Vazia"_s);
    // The collection revisits of the same customer beside them.
    exec(f.db.attachment(), {u"INSERT INTO REMARCACOES (REM_NUMERO, CLI_CODIGO, USU_CODIGO, PRE_CODIGO, REM_DATALANC, "
                             u"VEN_NUMERO, LOJ_CODIGO, REM_OBS) VALUES (1, 2, 1, 0, DATE '2026-11-03', 71, 1, "
                             u"'VOLTAR SEXTA')"_s});
    form.findChild<QPushButton*>(u"btnFiltroRem"_s)->click();
    auto* revisitas = form.findChild<QTableView*>(u"dbgRemarcacoes"_s);
    ASSERT_TRUE(revisitas);
    ASSERT_EQ(revisitas->model()->rowCount(), 1);
    EXPECT_EQ(revisitas->model()->headerData(6, Qt::Horizontal).toString(), u"Observações"_s);
    EXPECT_EQ(revisitas->model()->index(0, 6).data().toString(), u"VOLTAR SEXTA"_s);
    programaClientes().abreDocumento = nullptr;
}

// The customer window and its list pages on a 1366x768 screen; pictures where DZ_SCREENSHOTS names.
TEST(Telas, TheCustomerWindowAndItsListPagesOnTheSmallScreen)
{
    JanelaFixture f;
    const QSize sala(1280, 720);
    const QString pasta = qEnvironmentVariable("DZ_SCREENSHOTS");
    TfClientes form(f.clientes, f.ambiente(), 2);
    fitToRoom(&form, sala);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_LE(form.width(), sala.width());
    EXPECT_LE(form.height(), sala.height());
    form.findChild<QPushButton*>(u"btnAdicionar3"_s)->click();
    QCoreApplication::processEvents();
    for (const char* nome : {"edtREF_CODIGO", "btnPesqReferencia", "btnGravar3"}) {
        QWidget* w = form.findChild<QWidget*>(QLatin1String(nome));
        ASSERT_TRUE(w) << nome;
        EXPECT_TRUE(w->isVisible()) << nome;
    }
    if (!pasta.isEmpty()) {
        QDir().mkpath(pasta);
        form.grab().save(pasta + u"/clientes-referencias.png"_s);
        form.findChild<QPushButton*>(u"btnDesfazer3"_s)->click();
        form.paginas()->setCurrentIndex(0);
        form.grab().save(pasta + u"/clientes.png"_s);
    }
}

TEST(TfClientes, DocumentsShowPicturesOpenOthersAndThePhotoFollowsTheFolder)
{
    JanelaFixture f;
    QTemporaryDir ged;
    QDir(ged.path()).mkdir(u"clientes"_s);  // the folder's case does not matter
    const QString pasta = ged.path() + u"/clientes/"_s;
    QImage quadro(8, 8, QImage::Format_RGB32);
    quadro.fill(Qt::blue);
    ASSERT_TRUE(quadro.save(pasta + u"2-rg.png"_s));
    ASSERT_TRUE(quadro.save(pasta + u"2.png"_s));
    QFile pdf(pasta + u"2-contrato.pdf"_s);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4");
    pdf.close();
    QStringList abertos;
    programaClientes().abreArquivo = [&](const QString& caminho) {
        abertos << QFileInfo(caminho).fileName();
        return true;
    };
    AmbienteClientes a = f.ambiente();
    a.pastaDocumentos = ged.path();
    TfClientes form(f.clientes, a, 0);
    form.servico().localizaCodigo(2, false);
    form.pesquisaModelo();  // reloads the documents as a search does
    auto* lista = form.findChild<QListWidget*>(u"lstArquivos"_s);
    auto* foto = form.findChild<QLabel*>(u"imgFoto"_s);
    ASSERT_TRUE(lista);
    ASSERT_TRUE(foto);
    EXPECT_EQ(form.servico().caminhoDocumento(u"../2.png"_s), QString());
    form.imgDblClick();
    EXPECT_EQ(f.dialogs.lastMessage(), u"Nenhuma imagem carregada"_s);
    const QList<QListWidgetItem*> rg = lista->findItems(u"2-RG.PNG"_s, Qt::MatchExactly);
    ASSERT_EQ(rg.size(), 1);
    lista->setCurrentItem(rg.first());
    form.lstArquivosDblClick();
    EXPECT_FALSE(form.findChild<QLabel*>(u"Imagem"_s)->pixmap().isNull());
    form.imgDblClick();
    lista->setCurrentItem(lista->findItems(u"2-CONTRATO.PDF"_s, Qt::MatchExactly).value(0));
    form.lstArquivosDblClick();
    EXPECT_EQ(abertos, (QStringList{u"2-rg.png"_s, u"2-contrato.pdf"_s}));
    EXPECT_FALSE(foto->pixmap().isNull());
    QFile::remove(pasta + u"2.png"_s);
    form.pesquisaModelo();
    EXPECT_TRUE(foto->pixmap().isNull());
    programaClientes().abreArquivo = nullptr;
}
