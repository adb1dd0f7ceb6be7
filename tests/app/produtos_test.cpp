// The product register on its real widgets: add, change, record, delete, undo and close through
// the buttons, the function keys, the pages of the store parameters, the store row's change and
// record, and the markup window.
#include "app/fprodutos.h"
#include "core/usererror.h"
#include "data/dataset/register.h"
#include "data/modules/dmp.h"
#include "data/dataset/dataset.h"
#include "registers/dmpr.h"
#include "tests/registers/produtosfixture.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/servidorhttplocal.h"
#include "ui/windowfit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

struct FormProdutos : ProdutosFixture {
    FormProdutos() : dm(con, resolver(), contexto(), ambiente())
    {
        list(u"cdsGene"_s, {{u"GEN_CODIGO"_s, FieldType::Integer}}, {{1}, {94}});
        list(u"cdsNatu"_s, {{u"NAF_CFOP"_s, FieldType::Integer}}, {{5102}, {1102}});
        list(u"cdsSitt"_s, {{u"STT_CODIGO"_s, FieldType::String}, {u"STT_PERC"_s, FieldType::Numeric}}, {});
        exec(db.attachment(), {u"UPDATE OR INSERT INTO GENEROS (GEN_CODIGO, GEN_DESCRICAO) VALUES (94, 'MÓVEIS') MATCHING (GEN_CODIGO)"_s,
                               u"UPDATE PRODUTOS SET PRO_NCM = '94036000', GEN_CODIGO = 94"_s,
                               u"UPDATE ESTOQUE SET COF_CODIGOENT = 50, PIS_CODIGOENT = 50, COF_CODIGO = 1, PIS_CODIGO = 1, "
                               "NAF_CFOPENT = 1102, NAF_CFOP = 5102, ICM_CODIGO = 0, PRO_IMPOSTO = 'T'"_s});
        sessao.usuario = 1;
        sessao.dataServidor = QDate(2026, 12, 17);
        sessao.direito = [this](int n) { return direitos.contains(n); };
        sessao.perfil = [this](int n) { return dm.registros().perfilLoja(n); };
        sessao.temPerfil = [](int) { return false; };
        sessao.valor = [](int) { return Currency(); };
        sessao.loja = [](const QString&) { return QVariant(); };
        amb.pedeSenha = [this](int n) {
            pedidos << n;
            return concede;
        };
        amb.abre = [this](const QString& classe, int modulo) { abertos << u"%1/%2"_s.arg(classe).arg(modulo); };
        amb.gerador = [this] { return ++gerador; };
        amb.modoLocal = [] { return false; };
        amb.certificado = [] { return ConfigCertificado{u"C:\\cert.pfx"_s, {}, {}, {}}; };
    }
    std::unique_ptr<TfProdutos> form() { return std::make_unique<TfProdutos>(dm, con, sessao, amb); }
    static void clica(TfProdutos& f, const char* botao) { f.findChild<QPushButton*>(QLatin1String(botao))->click(); }
    static void tecla(TfProdutos& f, int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&f, &e);
    }

    Tdmpr dm;
    SessaoProduto sessao;
    AmbienteFormProdutos amb;
    QList<int> direitos;
    QList<int> pedidos;
    QStringList abertos;
    bool concede = false;
    qint64 gerador = 500;
};

}  // namespace

// Add through the buttons: rights 4 asked of a user without it, the state, closing refused while
// editing, a refused record kept open, the record and the question for one more.
TEST(FormProdutos, AddsAndRecordsThroughTheButtons)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    f.setParameter(52, u"0"_s);
    auto form = f.form();
    EXPECT_EQ(u"VISUALIZAÇÃO"_s, form->estado());
    EXPECT_EQ(u"C:\\cert.pfx"_s, form->configCertificado.sCaminho);
    EXPECT_FALSE(form->findChild<QPushButton*>(u"btnGravar"_s)->isEnabled());

    FormProdutos::clica(*form, "btnAdicionar");
    EXPECT_EQ(u"Requer Senha. Perfil Usuário 4"_s, dialogs.lastMessage());
    EXPECT_EQ(QList<int>{4}, f.pedidos);
    EXPECT_EQ(u"VISUALIZAÇÃO"_s, form->estado());

    f.direitos = {4, 5, 6};
    FormProdutos::clica(*form, "btnAdicionar");
    EXPECT_EQ(u"INCLUSÃO"_s, form->estado());
    EXPECT_TRUE(form->lEstado);
    EXPECT_EQ(u"501"_s, form->campo(u"PRO_CODIGO"_s)->text());
    EXPECT_TRUE(form->findChild<QPushButton*>(u"btnGravar"_s)->isEnabled());
    EXPECT_FALSE(form->findChild<QPushButton*>(u"btnAlterar2"_s)->isEnabled());
    form->reject();
    EXPECT_EQ(u"Impossível fechar em modo de edição"_s, dialogs.lastMessage());

    Dataset& p = f.dm.cdsProd();
    for (const auto& [campo, valor] : {std::pair{"PRO_DESCRICAO", QVariant(u"SOFÁ"_s)}, {"GRU_CODIGO", QVariant(1)},
                                       {"MAR_CODIGO", QVariant(1)}, {"CRE_CODIGO", QVariant(1)},
                                       {"PRO_NCM", QVariant(u"9403600"_s)}, {"GEN_CODIGO", QVariant(94)}})
        p.fieldByName(QLatin1String(campo)).setValue(valor);
    FormProdutos::clica(*form, "btnGravar");
    EXPECT_EQ(u"NCM deve conter 8 caracteres."_s, dialogs.lastMessage());
    EXPECT_EQ(u"INCLUSÃO"_s, form->estado());
    p.fieldByName(u"PRO_NCM"_s).setValue(u"94036000"_s);
    dialogs.answer(MsgAnswer::Nao);
    FormProdutos::clica(*form, "btnGravar");
    EXPECT_EQ(u"Adiciona mais um produto ?"_s, dialogs.m_questions.last().text);
    EXPECT_EQ(u"VISUALIZAÇÃO"_s, form->estado());
    EXPECT_EQ(u"SOFÁ"_s, f.val(u"SELECT PRO_DESCRICAO FROM PRODUTOS WHERE PRO_CODIGO = '501'"_s));
    EXPECT_EQ(u"SOFÁ"_s, form->campo(u"PRO_DESCRICAO"_s)->text());
}

// Change: without right 5 a refused supervisor changes nothing, a granted one lets it go on; undo
// ends it. Delete without right 6 asks for it.
TEST(FormProdutos, ChangeUndoAndDeleteFollowTheRights)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    auto form = f.form();
    FormProdutos::clica(*form, "btnAlterar");
    EXPECT_EQ(QList<int>{5}, f.pedidos);
    EXPECT_EQ(u"VISUALIZAÇÃO"_s, form->estado());
    EXPECT_EQ(QStringList(), dialogs.messageTexts());
    f.concede = true;
    FormProdutos::clica(*form, "btnAlterar");
    EXPECT_EQ(u"ALTERAÇÃO"_s, form->estado());
    EXPECT_FALSE(form->lEstado);
    EXPECT_TRUE(form->campo(u"PRO_SITUACAO"_s)->isReadOnly());  // right 346 missing
    FormProdutos::clica(*form, "btnDesfazer");
    EXPECT_EQ(u"VISUALIZAÇÃO"_s, form->estado());
    EXPECT_EQ(Dataset::State::Browse, f.dm.cdsProd().state());

    f.concede = false;
    FormProdutos::clica(*form, "btnExcluir");
    EXPECT_EQ(u"Requer Senha. Perfil Usuário 6"_s, dialogs.lastMessage());
    EXPECT_EQ(u"1"_s, f.val(u"SELECT COUNT(*) FROM PRODUTOS WHERE PRO_CODIGO = 'P1'"_s));
}

// Each function key opens what it names; F9 always asks for right 7; F10 needs a markup setting.
TEST(FormProdutos, FunctionKeysOpenWhatTheyName)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    f.direitos = {7};
    auto form = f.form();
    for (int k : {Qt::Key_F1, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8})
        FormProdutos::tecla(*form, k);
    EXPECT_EQ(u"TfAtalhos/3|TfGruposPro/3|TfCredores/3|TfMarcas/3|TfPesquisaProdutos/3"_s, f.abertos.join(u'|'));
    f.abertos.clear();
    FormProdutos::tecla(*form, Qt::Key_F9);
    EXPECT_EQ(u"Requer Senha. Perfil Usuário 7"_s, dialogs.lastMessage());
    EXPECT_TRUE(f.abertos.isEmpty());
    f.concede = true;
    FormProdutos::tecla(*form, Qt::Key_F9);
    EXPECT_EQ(u"TfM_Reaj01/3"_s, f.abertos.join(u'|'));
    f.setParameter(74, u"N"_s);
    FormProdutos::tecla(*form, Qt::Key_F10);
    EXPECT_EQ(u"Nenhum Markup Configurado"_s, dialogs.lastMessage());
    // Not while editing: Ins adds nothing more.
    f.direitos = {4, 5};
    FormProdutos::clica(*form, "btnAlterar");
    f.abertos.clear();
    FormProdutos::tecla(*form, Qt::Key_F9);
    EXPECT_TRUE(f.abertos.isEmpty());
}

// The pages the store parameters show, the twelve price tabs from one declaration, and the costs
// masked without right 193.
TEST(FormProdutos, PagesAndPriceTabs)
{
    FormProdutos f;
    f.setParameter(186, u"S"_s);
    f.setParameter(162, u"N"_s);
    f.setParameter(190, u"S"_s);
    auto form = f.form();
    auto visivel = [&](const QString& t) {
        QWidget* p = form->pagina(t);
        for (QWidget* w = p->parentWidget(); w; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                return tabs->isTabVisible(tabs->indexOf(p));
        return false;
    };
    EXPECT_TRUE(visivel(u"Similares"_s));
    EXPECT_TRUE(visivel(u"Chassi"_s));
    EXPECT_TRUE(visivel(u"Autos"_s));
    EXPECT_TRUE(visivel(u"Lotação"_s));
    EXPECT_FALSE(visivel(u"ANVISA"_s));
    EXPECT_FALSE(visivel(u"Kits"_s));
    auto* tabelas = form->findChild<QTabWidget*>(u"pcTabelas"_s);
    ASSERT_EQ(12, tabelas->count());
    EXPECT_EQ(u"1 - Tabelas"_s, tabelas->tabText(0));
    EXPECT_TRUE(form->findChild<QLineEdit*>(u"PRO_PRECOANT4_4"_s));
    EXPECT_FALSE(form->findChild<QLineEdit*>(u"PRO_PRECOANT5_5"_s));
    EXPECT_TRUE(form->findChild<QLineEdit*>(u"LOJ_CODIGO_5"_s));
    EXPECT_FALSE(form->findChild<QLineEdit*>(u"LOJ_CODIGO_1"_s));
    EXPECT_TRUE(form->findChild<QLineEdit*>(u"EST_QTDFIN12_12"_s));
    EXPECT_EQ(QLineEdit::Password, form->campo(u"PRO_PRCCUSTO"_s)->echoMode());
}

// The store row through its buttons: without right 5 "Acesso Negado."; a fiscal refusal keeps
// the edit and shows the fiscal page; the record ends it.
TEST(FormProdutos, StoreRowChangeAndRecord)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    f.sessao.decimaisPreco = 3;
    auto form = f.form();
    EXPECT_EQ(u"100,000"_s, form->findChild<QLineEdit*>(u"PRO_PRECO1_1"_s)->text());
    EXPECT_EQ(u"QTD. de Lojas: 2   QTD. em Estoque Físico: 10,00   QTD. em Estoque Fisco: 0,00"_s,
              form->findChild<QLabel*>(u"lblTotais"_s)->text());
    FormProdutos::clica(*form, "btnAlterar2");
    EXPECT_EQ(u"Acesso Negado."_s, dialogs.lastMessage());
    f.direitos = {5, 272, 280};
    FormProdutos::clica(*form, "btnAlterar2");
    EXPECT_EQ(u"EDIÇÃO"_s, form->estado());
    EXPECT_EQ(money("100"), form->nPrecoAtual);
    EXPECT_TRUE(form->findChild<QPushButton*>(u"btnGravar2"_s)->isEnabled());
    EXPECT_FALSE(form->findChild<QWidget*>(u"pnCabecalho"_s)->isEnabled());
    form->reject();
    EXPECT_EQ(u"Impossível fechar em modo de edição"_s, dialogs.lastMessage());
    Dataset& e = f.dm.registros().registro(u"Prod"_s).detail(u"Esto"_s);
    e.fieldByName(u"NAF_CFOPENT"_s).setValue(5102);
    FormProdutos::clica(*form, "btnGravar2");
    EXPECT_EQ(u"CFOP de Entrada inválido"_s, dialogs.lastMessage());
    EXPECT_EQ(u"EDIÇÃO"_s, form->estado());
    e.fieldByName(u"NAF_CFOPENT"_s).setValue(1102);
    e.fieldByName(u"PRO_PRECO1"_s).setValue(cur("110"));
    dialogs.answer(MsgAnswer::Nao);
    FormProdutos::clica(*form, "btnGravar2");
    EXPECT_EQ(u"Atualiza preço para as outras lojas?"_s, dialogs.m_questions.last().text);
    EXPECT_EQ(u"VISUALIZAÇÃO"_s, form->estado());
    EXPECT_EQ(u"110.0000|2026-12-17"_s, f.val(u"SELECT PRO_PRECO1 || '|' || EST_DTALTERACAO FROM ESTOQUE "
                                              "WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 1"_s));
}

// The markup window: Enter computes setting "12", Gravar with Sim writes both prices into every
// store row; leaving without Gravar or Desfazer cancels the product's edit.
TEST(FormProdutos, MarkupWindow)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    f.setParameter(74, u"12"_s);
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    OperacoesProduto ops(f.dm, f.con, f.sessao);
    {
        TfMarkups m(f.dm, ops, u"12"_s, EntradaMarkup{});
        EXPECT_EQ(Dataset::State::Edit, f.dm.cdsProd().state());
        EXPECT_EQ(u"0"_s, m.campo(u"edtPreco1"_s)->text());
        m.reject();
        EXPECT_EQ(Dataset::State::Browse, f.dm.cdsProd().state());
    }
    TfMarkups m(f.dm, ops, u"12"_s, EntradaMarkup{});
    Dataset& p = f.dm.cdsProd();
    p.fieldByName(u"PRO_PRCCOMPRA"_s).setValue(cur("100"));
    p.fieldByName(u"PRO_IPI"_s).setValue(cur("10"));
    p.fieldByName(u"PRO_ICMS"_s).setValue(cur("18"));
    p.fieldByName(u"PRO_FRETEFISCAL"_s).setValue(cur("5"));
    p.fieldByName(u"PRO_MAVISTA"_s).setValue(cur("50"));
    p.fieldByName(u"PRO_MAPRAZO"_s).setValue(cur("60"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(m.campo(u"PRO_MAPRAZO"_s), &enter);
    EXPECT_EQ(u"199,50"_s, m.campo(u"edtPreco1"_s)->text());
    EXPECT_EQ(money("133"), p.fieldByName(u"PRO_CUSTOFISCAL"_s).asCurrency());
    dialogs.answer(MsgAnswer::Sim);
    m.btnGravarClick();
    EXPECT_EQ(u"199.5000/212.8000 199.5000/212.8000"_s,
              f.val(u"SELECT LIST(PRO_PRECO1 || '/' || PRO_PRECO2, ' ') FROM (SELECT * FROM ESTOQUE WHERE PRO_CODIGO = 'P1' "
                    "AND LOJ_CODIGO IN (1, 2) ORDER BY LOJ_CODIGO)"_s));
    EXPECT_EQ(u"133.0000"_s, f.val(u"SELECT PRO_PRCCUSTO FROM PRODUTOS WHERE PRO_CODIGO = 'P1'"_s));
}

// The XML hand-over adds at once on show; F12 finds by code or says it is not there; the main
// product needs an open product; delete with right 6 asks twice and deletes.
TEST(FormProdutos, HandOverSearchMainProductAndDelete)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    f.setParameter(52, u"2"_s);
    f.direitos = {4, 6};
    {
        auto vazio = f.form();
        vazio->FixarProdutoPrincipal1Click();
        EXPECT_EQ(u"Nenhum Produto Principal Selecionado!!!"_s, dialogs.lastMessage());
    }
    f.dm.ProdutoViaXml = true;
    f.dm.xCodigo = u"7896500887004"_s;
    f.dm.xDescricao = u"CADEIRA XML"_s;
    {
        auto form = f.form();
        EXPECT_EQ(u"INCLUSÃO"_s, form->estado());
        EXPECT_EQ(u"7896500887004"_s, form->campo(u"PRO_CODIGO"_s)->text());
        EXPECT_FALSE(form->campo(u"PRO_CODIGO"_s)->isReadOnly());
        FormProdutos::clica(*form, "btnDesfazer");
        EXPECT_FALSE(f.dm.ProdutoXmlGravado);
    }
    f.dm.ProdutoViaXml = false;
    auto form = f.form();
    dialogs.answerText(u"1"_s);
    dialogs.answerText(u"P2"_s);
    FormProdutos::tecla(*form, Qt::Key_F12);
    EXPECT_EQ(u"PÉ DE MESA"_s, form->campo(u"PRO_DESCRICAO"_s)->text());
    form->FixarProdutoPrincipal1Click();
    EXPECT_EQ(u"P2"_s, f.dm.sProdutoPrincipal);
    dialogs.answerText(u"1"_s);
    dialogs.answerText(u"NADA"_s);
    FormProdutos::tecla(*form, Qt::Key_F12);
    EXPECT_EQ(u"Código não localizado"_s, dialogs.lastMessage());

    exec(f.db.attachment(), {u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, CRE_CODIGO, "
                             "PRO_SITUACAO, PRO_TIPOITEM) VALUES ('P9', 'SOBRA', 1, 1, 1, 'A', '01')"_s});
    dialogs.answerText(u"1"_s);
    dialogs.answerText(u"P9"_s);
    FormProdutos::tecla(*form, Qt::Key_F12);
    dialogs.answer(MsgAnswer::Sim);
    dialogs.answer(MsgAnswer::Sim);
    FormProdutos::tecla(*form, Qt::Key_Delete);
    EXPECT_EQ(u"0"_s, f.val(u"SELECT COUNT(*) FROM PRODUTOS WHERE PRO_CODIGO = 'P9'"_s));
    EXPECT_TRUE(f.pedidos.isEmpty());
}

// Ctrl+D duplicates the product shown into a new product that the form then shows; Ctrl+T moves
// a balance; the serial page searches with the user's store; the scanned page links a code; the
// photo goes into the database and a clipboard without a picture is refused aloud.
TEST(FormProdutos, ToolsSerialsScannedCodesAndPhoto)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    QTemporaryDir dir;
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString foto = dir.filePath(u"foto.png"_s);
    ASSERT_TRUE(img.save(foto));
    f.amb.pastaDocumentos = [&dir] { return dir.path(); };
    f.amb.escolheImagem = [foto] { return foto; };
    f.amb.areaTransferencia = [] { return QImage(); };
    QImage capturada;
    f.amb.capturaWebcam = [&capturada] { return capturada; };
    f.amb.usuarioLivre = [] { return false; };
    f.sessao.loja = [](const QString& c) { return c == u"LOJ_CODIGO"_s ? QVariant(1) : QVariant(); };
    f.setParameter(52, u"2"_s);
    exec(f.db.attachment(), {u"INSERT INTO SERIAIS (PRO_CODIGO, SER_NUMERO, SER_SITUACAO, LOJ_CODIGO, SER_DATACOMPRA) "
                             u"VALUES ('P1', 'A1', 'P', 1, '2026-01-01')"_s,
                             u"INSERT INTO SERIAIS (PRO_CODIGO, SER_NUMERO, SER_SITUACAO, LOJ_CODIGO, SER_DATACOMPRA) "
                             u"VALUES ('P1', 'B2', 'P', 2, '2026-01-02')"_s,
                             u"INSERT INTO PROD_SCANN (PRS_CODIGO, PRS_DESCRICAO) VALUES ('S7', 'LEITE')"_s});
    auto form = f.form();
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);

    // Serials: a restricted user typing store 2 still sees store 1 only.
    form->findChild<QLineEdit*>(u"edtLojaSerial"_s)->setText(u"2"_s);
    FormProdutos::clica(*form, "btnPesqDataSerial");
    EXPECT_EQ(1, form->pesquisas().cdsPesqSeri().recordCount());
    EXPECT_EQ(u"A1"_s, form->pesquisas().cdsPesqSeri().fieldByName(u"SER_NUMERO"_s).asString());

    // Photo: into the database and shown; "Salvar JPG" without a picture in the clipboard.
    form->CapturaImagemparaoBancodeDados1Click();
    EXPECT_FALSE(form->findChild<QLabel*>(u"imFoto"_s)->pixmap().isNull());
    form->salvaFoto(u"JPG"_s, true);
    EXPECT_EQ(u"Não há imagem na área de transferência."_s, dialogs.lastMessage());
    form->CapturarImagem1Click();
    EXPECT_EQ(u"Nenhuma imagem capturada."_s, dialogs.lastMessage());
    EXPECT_FALSE(QFile::exists(dir.filePath(u"PRODUTOS/P1.BMP"_s)));
    capturada = img;
    form->CapturarImagem1Click();
    EXPECT_TRUE(QFile::exists(dir.filePath(u"PRODUTOS/P1.BMP"_s)));

    // Scanned codes: Enter on a free code enables Gravar, which links it.
    FormProdutos::clica(*form, "btnAdicionarScann");
    auto* codigo = form->findChild<QLineEdit*>(u"edtCodigoPrsScan"_s);
    codigo->setText(u"S7"_s);
    QMetaObject::invokeMethod(codigo, "returnPressed");
    EXPECT_EQ(u"Um Produto Scanntech já está associado a este produto "_s, dialogs.lastMessage());
    EXPECT_FALSE(form->findChild<QPushButton*>(u"btnGravarScann"_s)->isEnabled());
    exec(f.db.attachment(), {u"UPDATE PROD_SCANN SET PRO_CODIGO = NULL WHERE PRS_CODIGO = 'S1'"_s});
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    QMetaObject::invokeMethod(codigo, "returnPressed");
    EXPECT_EQ(u"LEITE"_s, form->findChild<QLineEdit*>(u"edtDescricaoPrsScan"_s)->text());
    EXPECT_TRUE(form->findChild<QPushButton*>(u"btnGravarScann"_s)->isEnabled());
    FormProdutos::clica(*form, "btnGravarScann");
    EXPECT_EQ(u"P1"_s, f.val(u"SELECT PRO_CODIGO FROM PROD_SCANN WHERE PRS_CODIGO = 'S7'"_s));

    // Ctrl+D: the proposed code is accepted; colour and reference boxes cancelled.
    dialogs.clear();
    form->findChild<QAction*>(u"actDuplicaProduto"_s)->trigger();
    EXPECT_EQ(u"Preços atualizado com sucesso!"_s, dialogs.lastMessage());
    EXPECT_EQ(u"689000000501"_s, form->campo(u"PRO_CODIGO"_s)->text().left(12));
    EXPECT_EQ(u"MESA"_s, form->campo(u"PRO_DESCRICAO"_s)->text());
    EXPECT_EQ(u"VISUALIZAÇÃO"_s, form->estado());

    // Ctrl+T from P1 to the new product in store 1.
    const QString novo = form->campo(u"PRO_CODIGO"_s)->text();
    dialogs.clear();
    for (const QString& r : {u"P1"_s, novo, u"1"_s})
        dialogs.answerText(r);
    dialogs.answer(MsgAnswer::Sim);
    form->findChild<QAction*>(u"actTransfSaldoEstoque"_s)->trigger();
    EXPECT_EQ(u"Transação realizada com sucesso"_s, dialogs.lastMessage());
    EXPECT_EQ(u"5"_s, f.val(u"SELECT CAST(EST_ATUAL AS INTEGER) FROM ESTOQUE WHERE LOJ_CODIGO = 1 AND PRO_CODIGO = '%1'"_s.arg(novo)));
}

// Every editable list through its buttons and boxes: add with its defaults, record, the "one more"
// question after an add only, delete with its question; and the lists' own refusals.
TEST(FormProdutos, EditableListsThroughTheirButtons)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    f.sessao.loja = [](const QString& c) { return c == u"LOJ_CODIGO"_s ? QVariant(1) : QVariant(); };
    for (int p = 181; p <= 190; ++p)
        f.setParameter(p, u"S"_s);
    f.setParameter(224, u"S"_s);
    exec(f.db.attachment(), {u"UPDATE PRODUTOS SET PRO_KIT = '1' WHERE PRO_CODIGO = 'P2'"_s,
                             u"UPDATE PRODUTOS SET PRO_TIPOITEM = '02' WHERE PRO_CODIGO = 'P1'"_s});
    auto form = f.form();
    f.dm.registros().registro(u"Prod"_s).openOn(u"P2"_s);
    auto caixa = [&](const QString& nome) { return form->findChild<QLineEdit*>(nome); };
    auto digita = [&](const QString& nome, const QString& texto) {
        QLineEdit* e = caixa(nome);
        ASSERT_NE(nullptr, e) << nome.toStdString();
        e->setText(texto);
        Q_EMIT e->editingFinished();
    };
    struct Caso {
        const char* stem; const char* sufixo; const char* tabela;
        QList<QPair<QString, QString>> valores;
        const char* padrao;  // a default the add wrote, as "FIELD=value"
    };
    const Caso casos[] = {
        {"Kits", "K", "KITSPRODUTOS", {{u"PRK_CODIGO"_s, u"P1"_s}}, "PRK_QTDE=1"},
        {"Proa", "A", "PROD_AGREGADOS", {{u"PRA_CODIGO"_s, u"P1"_s}}, ""},
        {"Peca", "P", "PECAS_ASSIST", {{u"PCA_DESCRICAO"_s, u"ARRUELA"_s}}, "PCA_QTDE=1"},
        {"Pros", "S", "PROD_SIMILARES", {{u"PRS_CODIGO"_s, u"P1"_s}}, ""},
        {"Prdc", "Pr", "PROD_COMPOSICOES", {{u"INS_CODIGO"_s, u"1"_s}}, "PRC_QUANT=1"},
        {"Prft", "CE", "PRODUTOSFICHATECNICA", {{u"PFT_CODIGO"_s, u"P1"_s}}, "FCT_QUANT=1"},
        {"Prof", "PF", "PROD_FORNEC", {{u"CRE_CODIGO"_s, u"1"_s}, {u"PRA_CODIGO"_s, u"F-PE"_s}}, ""},
        {"Lote", "LP", "LOTESPRO", {{u"LOT_NUMERO"_s, u"L9"_s}}, "LOJ_CODIGO=1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.stem);
        const QString stem = QString::fromLatin1(c.stem), suf = QString::fromLatin1(c.sufixo);
        const QString tabela = QString::fromLatin1(c.tabela);
        const QString conta = u"SELECT COUNT(*) FROM %1 WHERE PRO_CODIGO = 'P2'"_s.arg(tabela);
        const QString antes = f.val(conta);
        dialogs.clear();
        FormProdutos::clica(*form, ("btnAdicionar" + suf.toStdString()).c_str());
        ASSERT_EQ(u"INCLUSÃO"_s, form->estado()) << dialogs.lastMessage().toStdString();
        EXPECT_TRUE(form->findChild<QPushButton*>(u"btnGravar"_s + suf)->isEnabled());
        EXPECT_FALSE(form->findChild<QPushButton*>(u"btnAdicionar"_s)->isEnabled());
        if (*c.padrao) {
            const QString p = QString::fromLatin1(c.padrao);
            Dataset& d = f.dm.registros().registro(u"Prod"_s).detail(stem);
            EXPECT_EQ(p.section(u'=', 1), d.fieldByName(p.section(u'=', 0, 0)).asString().section(u'.', 0, 0));
        }
        for (const auto& [campo, valor] : c.valores)
            digita(stem + u"_"_s + campo, valor);
        dialogs.answer(MsgAnswer::Nao);
        FormProdutos::clica(*form, ("btnGravar" + suf.toStdString()).c_str());
        EXPECT_EQ(u"VISUALIZAÇÃO"_s, form->estado()) << dialogs.messageTexts().join(u" / "_s).toStdString();
        EXPECT_EQ(QString::number(antes.toInt() + 1), f.val(conta)) << dialogs.messageTexts().join(u" / "_s).toStdString();
        ASSERT_FALSE(dialogs.m_questions.isEmpty());
        EXPECT_EQ(sateliteProduto(stem)->perguntaMais, dialogs.m_questions.last().text);

        dialogs.answer(MsgAnswer::Sim);
        FormProdutos::clica(*form, ("btnExcluir" + suf.toStdString()).c_str());
        EXPECT_EQ(sateliteProduto(stem)->perguntaExclusao, dialogs.m_questions.last().text);
        EXPECT_EQ(sateliteProduto(stem)->sucessoExclusao, dialogs.lastMessage());
        EXPECT_EQ(antes, f.val(conta));
    }

    // Kits: "N" refuses the add; a similar equal to the product stays in edit; Sim on "one more"
    // opens the next row at once; a change asks nothing.
    exec(f.db.attachment(), {u"UPDATE PRODUTOS SET PRO_KIT = 'N' WHERE PRO_CODIGO = 'P2'"_s});
    f.dm.registros().registro(u"Prod"_s).openOn(u"P2"_s);
    FormProdutos::clica(*form, "btnAdicionarK");
    EXPECT_EQ(u"PRODUTO não está configurado como KIT"_s, dialogs.lastMessage());
    EXPECT_EQ(u"VISUALIZAÇÃO"_s, form->estado());

    FormProdutos::clica(*form, "btnAdicionarS");
    digita(u"Pros_PRS_CODIGO"_s, u"P2"_s);
    FormProdutos::clica(*form, "btnGravarS");
    EXPECT_EQ(u"PRODUTO similar igual ao produto mestre (pai). "_s, dialogs.lastMessage());
    EXPECT_EQ(u"INCLUSÃO"_s, form->estado());
    FormProdutos::clica(*form, "btnDesfazerS");
    EXPECT_EQ(u"VISUALIZAÇÃO"_s, form->estado());

    dialogs.clear();
    FormProdutos::clica(*form, "btnAdicionarP");
    digita(u"Peca_PCA_DESCRICAO"_s, u"BUCHA"_s);
    dialogs.answer(MsgAnswer::Sim);
    FormProdutos::clica(*form, "btnGravarP");
    EXPECT_EQ(u"INCLUSÃO"_s, form->estado());
    FormProdutos::clica(*form, "btnDesfazerP");
    FormProdutos::clica(*form, "btnAlterarP");
    EXPECT_EQ(u"ALTERAÇÃO"_s, form->estado());
    digita(u"Peca_PCA_DESCRICAO"_s, u"BUCHA 8"_s);
    const int perguntas = dialogs.m_questions.size();
    FormProdutos::clica(*form, "btnGravarP");
    EXPECT_EQ(perguntas, dialogs.m_questions.size());
    EXPECT_EQ(u"BUCHA 8"_s, f.val(u"SELECT PCA_DESCRICAO FROM PECAS_ASSIST WHERE PRO_CODIGO = 'P2'"_s));

    // Grid items: a second row with the same size and colour.
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    FormProdutos::clica(*form, "btnAdicionarGp");
    Dataset& grade = f.dm.registros().registro(u"Prod"_s).detail(u"Grad"_s);
    try {
        grade.fieldByName(u"TAM_CODIGO"_s).setValue(1);
        grade.fieldByName(u"COR_CODIGO"_s).setValue(7);
        grade.fieldByName(u"PRG_CODIGO"_s).setValue(u"G9"_s);
    } catch (const UserError&) {
    }
    FormProdutos::clica(*form, "btnGravarGp");
    EXPECT_EQ(u"INCLUSÃO"_s, form->estado());
    EXPECT_EQ(u"1"_s, f.val(u"SELECT COUNT(*) FROM PROD_GRADES WHERE PRO_CODIGO = 'P1'"_s));
    FormProdutos::clica(*form, "btnDesfazerGp");
}

// Pictures of the product form on a 1366×768 screen: the product, a list being added to and the
// product just duplicated, saved where DZ_SCREENSHOTS names (scripts/screenshots.sh).
TEST(Telas, TheProductFormOnTheSmallScreen)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    const QString pasta = qEnvironmentVariable("DZ_SCREENSHOTS");
    QTemporaryDir temporaria;
    const QDir destino(pasta.isEmpty() ? temporaria.path() : pasta);
    ASSERT_TRUE(QDir().mkpath(destino.path()));
    for (int p : {181, 182, 185, 186, 187, 188, 190, 224, 379})
        f.setParameter(p, u"S"_s);
    f.setParameter(52, u"2"_s);
    exec(f.db.attachment(), {u"UPDATE PRODUTOS SET PRO_KIT = 'S' WHERE PRO_CODIGO = 'P1'"_s});
    f.sessao.loja = [](const QString& c) { return c == u"LOJ_CODIGO"_s ? QVariant(1) : QVariant(); };
    auto form = f.form();
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    fitToRoom(form.get(), QSize(1366, 738));
    form->show();
    QCoreApplication::processEvents();
    EXPECT_LE(form->width(), 1366);
    EXPECT_LE(form->height(), 768);
    EXPECT_TRUE(form->grab().save(destino.filePath(u"produtos.png"_s)));
    auto* principal = form->findChild<QTabWidget*>(u"pcPrincipal"_s);
    principal->setCurrentWidget(form->pagina(u"Configurações"_s));
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(destino.filePath(u"produtos-configuracoes.png"_s)));
    principal->setCurrentWidget(form->pagina(u"Composição Markup"_s));
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(destino.filePath(u"produtos-composicao.png"_s)));
    principal->setCurrentIndex(0);

    FormProdutos::clica(*form, "btnAdicionarK");
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(destino.filePath(u"produtos-kit.png"_s)));
    FormProdutos::clica(*form, "btnDesfazerK");

    dialogs.answerText(u"12A"_s);
    form->findChild<QAction*>(u"actDuplicaProduto"_s)->trigger();
    EXPECT_EQ(u"Código só pode possuir números"_s, dialogs.lastMessage());
    EXPECT_EQ(u"P1"_s, form->campo(u"PRO_CODIGO"_s)->text());
    form->findChild<QAction*>(u"actDuplicaProduto"_s)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(u"Preços atualizado com sucesso!"_s, dialogs.lastMessage());
    EXPECT_TRUE(form->grab().save(destino.filePath(u"produtos-duplicado.png"_s)));
    form->hide();
}

// The look-up buttons: the kind each opens, the code written only while its list is edited, and
// the refusal of the similar products' button outside an edit.
TEST(FormProdutos, LookUpButtonsFillTheirCodes)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    QStringList tipos;
    QStringList respostas{u"1"_s, u"1"_s, u"50"_s, u"P'4"_s};
    f.amb.pesquisa = [&](const QString& tipo) -> std::optional<QString> {
        tipos << tipo;
        return respostas.isEmpty() ? std::nullopt : std::optional(respostas.takeFirst());
    };
    exec(f.db.attachment(), {u"UPDATE OR INSERT INTO MARCAS (MAR_CODIGO, MAR_DESCRICAO) VALUES (1, 'M') MATCHING (MAR_CODIGO)"_s});
    auto form = f.form();
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    auto aciona = [&](const char* nome) {
        auto* a = form->findChild<QAction*>(QLatin1String(nome));
        ASSERT_NE(nullptr, a) << nome;
        a->trigger();
    };
    aciona("btnPesqGrup");  // browsing: searched, nothing written
    EXPECT_EQ(Dataset::State::Browse, f.dm.cdsProd().state());
    f.dm.cdsProd().edit();
    f.dm.cdsProd().fieldByName(u"MAR_CODIGO"_s).clear();
    aciona("btnPesqMarc");
    EXPECT_EQ(1, f.dm.cdsProd().fieldByName(u"MAR_CODIGO"_s).asInteger());
    f.dm.cdsProd().cancel();
    Dataset& esto = f.dm.registros().registro(u"Prod"_s).detail(u"Esto"_s);
    esto.edit();
    aciona("btnPesqIPIE");
    EXPECT_EQ(50, esto.fieldByName(u"IPI_COD_ENT"_s).asInteger());
    esto.cancel();
    aciona("btnPesqPros");
    EXPECT_EQ(u"Tabela não está em modo de edição."_s, dialogs.lastMessage());
    FormProdutos::clica(*form, "btnAdicionarS");
    aciona("btnPesqPros");
    EXPECT_EQ(u"P'4"_s, f.dm.registros().registro(u"Prod"_s).detail(u"Pros"_s).fieldByName(u"PRS_CODIGO"_s).asString());
    FormProdutos::clica(*form, "btnDesfazerS");
    EXPECT_EQ(u"grup|marc|IPIS|Produtos"_s, tipos.join(u'|'));

    // The header's product search shows the chosen product, and is refused while editing.
    f.dm.cdsProd().edit();
    aciona("btnPesqProduto");
    EXPECT_EQ(u"Impossível pesquisar em modo de edição"_s, dialogs.lastMessage());
    f.dm.cdsProd().cancel();
    respostas = {u"P2"_s};
    aciona("btnPesqProduto");
    EXPECT_EQ(u"P2"_s, form->campo(u"PRO_CODIGO"_s)->text());
}

// The NCM check: offline said, then the typed NCM against a small official list.
TEST(FormProdutos, NcmCheckAgainstTheOfficialList)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    QTemporaryDir dir;
    const QString lista = dir.filePath(u"VIRuNCM.json"_s);
    QFile arquivo(lista);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(R"({"Data_Ultima_Atualizacao_NCM":"Vigente","Nomenclaturas":[
        {"Codigo":"94","Descricao":"Móveis"},{"Codigo":"9403.60.00","Descricao":"- Outros móveis de madeira"}]})");
    arquivo.close();
    bool online = false;
    f.amb.internet = [&online] { return online; };
    f.amb.arquivoNcm = [lista] { return lista; };
    auto form = f.form();
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    auto* ncm = form->findChild<QAction*>(u"btnNcm"_s);
    ASSERT_NE(nullptr, ncm);
    ncm->trigger();
    EXPECT_EQ(u"PC com internet indisponível"_s, dialogs.lastMessage());
    online = true;
    ncm->trigger();
    EXPECT_EQ(u"Código NCM Válido"_s, dialogs.lastMessage());
    exec(f.db.attachment(), {u"UPDATE PRODUTOS SET PRO_NCM = '94036001' WHERE PRO_CODIGO = 'P1'"_s});
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    ncm->trigger();
    EXPECT_EQ(u"Código NCM inválido"_s, dialogs.lastMessage());
}

// The GTIN consultation fills the GTIN page's memo from the service's answer; a refusal is said.
TEST(FormProdutos, GtinConsultationFillsTheMemo)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    ServidorHttpLocal s;
    ASSERT_FALSE(s.url().isEmpty());
    f.amb.consultaGtin = [&s](const QString& gtin) {
        ConsultaGtinSefaz c;
        c.Endereco = s.url();
        return c.consulta(gtin);
    };
    s.responde(200, R"(<Envelope><Body><retConsGTIN versao="1.00" xmlns="http://www.portalfiscal.inf.br/nfe">)"
                    R"(<cStat>9490</cStat><xMotivo>Consulta realizada com sucesso</xMotivo><dhResp>2026-12-18T10:00:00-03:00</dhResp>)"
                    R"(<tpGTIN>13</tpGTIN><xProd>MESA</xProd><NCM>94036000</NCM><CEST></CEST></retConsGTIN></Body></Envelope>)",
                "application/soap+xml");
    auto form = f.form();
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    dialogs.answerText(std::nullopt);
    form->findChild<QAction*>(u"btnPesqGtin"_s)->trigger();
    EXPECT_EQ(u"7890000000001"_s, dialogs.m_prompts.value(0).proposta);
    EXPECT_TRUE(s.pedidos().isEmpty());
    form->findChild<QAction*>(u"btnPesqGtin"_s)->trigger();  // nothing queued: cancelled again
    dialogs.answerText(u"7890000000001"_s);
    form->findChild<QAction*>(u"btnPesqGtin"_s)->trigger();
    const QString memo = form->findChild<QPlainTextEdit*>(u"mmGtin"_s)->toPlainText();
    EXPECT_TRUE(memo.startsWith(u"GTIN Consultado: 7890000000001\n--- Retorno ---\nRetorno..: 2026-12-18T10:00:00-03:00\nStatus...: 9490"_s))
        << memo.toStdString();
    EXPECT_TRUE(memo.contains(u"Produto..: MESA\nNCM......: 94036000\nCEST.....: "_s));
    dialogs.answerText(u"12AB"_s);
    form->findChild<QAction*>(u"btnPesqGtin"_s)->trigger();
    EXPECT_EQ(u"GTIN inválido: 12AB"_s, dialogs.lastMessage());
}

// A register opened from the product while it is edited gives back the code it made.
TEST(FormProdutos, RegisterButtonsTakeBackTheNewCode)
{
    FormProdutos f;
    RecordingDialogs dialogs;
    exec(f.db.attachment(), {u"UPDATE OR INSERT INTO MARCAS (MAR_CODIGO, MAR_DESCRICAO) VALUES (3, 'NOVA') MATCHING (MAR_CODIGO)"_s});
    f.amb.abre = [&f](const QString& classe, int modulo) {
        f.abertos << u"%1/%2"_s.arg(classe).arg(modulo);
        CodigoRetorno() = 3;
    };
    auto form = f.form();
    f.dm.registros().registro(u"Prod"_s).openOn(u"P1"_s);
    FormProdutos::tecla(*form, Qt::Key_F7);  // browsing: opened, nothing written
    EXPECT_EQ(1, f.dm.cdsProd().fieldByName(u"MAR_CODIGO"_s).asInteger());
    f.dm.cdsProd().edit();
    form->findChild<QAction*>(u"btnMarcas"_s)->trigger();
    EXPECT_EQ(3, f.dm.cdsProd().fieldByName(u"MAR_CODIGO"_s).asInteger());
    f.dm.cdsProd().cancel();
    EXPECT_EQ(QStringList({u"TfMarcas/3"_s, u"TfMarcas/3"_s}), f.abertos);
}
