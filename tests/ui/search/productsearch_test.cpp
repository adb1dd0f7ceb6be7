// The price and volume search and the cost and margin search: what their statements return for
// the store's parameters and the user's rights, and the windows driven as a user would.
#include "core/inifile.h"
#include "core/paths.h"
#include "data/dataset/dataset.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/search/productsearch.h"
#include "registers/dmpr.h"
#include "tests/support/printers.h"
#include "tests/ui/search/searchfixture.h"
#include "ui/datasetmodel.h"
#include "ui/search/fpesquisas3.h"
#include "ui/search/fpesquisas5.h"
#include "ui/search/fpreviewfotoprod.h"

#include <QBuffer>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QDir>
#include <QImage>
#include <QTableView>

namespace {

class ProductSearch : public SearchFixture {
protected:
    ProductSearch()
    {
        sql({
            "insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ')",
            "insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (2, 'FILIAL', 'FIL')",
            "insert into marcas (mar_codigo, mar_descricao) values (1, 'ACME')",
            "insert into credores (cre_codigo, cre_nome) values (1, 'FORNECEDOR UM')",
            "insert into produtos (pro_codigo, pro_descricao, pro_descfiscal, pro_aplicacao, mar_codigo, cre_codigo, "
            "pro_situacao, pro_prccompra, pro_prccusto) values ('P1', 'PARAFUSO SEXTAVADO', 'PARAF SEXT FISCAL', "
            "'MOTOR HONDA', 1, 1, 'A', 100, 90)",
            "insert into produtos (pro_codigo, pro_descricao, pro_aplicacao, mar_codigo, cre_codigo, pro_situacao) "
            "values ('P2', 'PORCA', 'GERAL', 1, 1, 'A')",
            "insert into estoque (pro_codigo, loj_codigo, est_atual, est_avaria, est_usado, est_externo, est_reserva, "
            "pro_preco1, pro_desconto1, pro_precop1, pro_preco2) values ('P1', 1, 10, 2, 3, 1, 4, 100, 10, 80, 150)",
            "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P2', 1, 0)",
            "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 2, 5)",
        });
        for (int p : {106, 108, 119, 147, 250, 256})
            parametro(1, p, "N");
        comDireitos(QString(400, QLatin1Char('S')));
    }

    void parametro(int loja, int numero, const char* valor, int cplValor = 0)
    {
        Transaction tx(att());
        Statement q(tx, QStringLiteral("update or insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, "
                                       "cpl_valor) values (:L, :P, :V, :C) matching (loj_codigo, pfl_codigo)"));
        q.bind(QStringLiteral("L"), loja);
        q.bind(QStringLiteral("P"), numero);
        q.bind(QStringLiteral("V"), QString::fromLatin1(valor));
        q.bind(QStringLiteral("C"), cplValor);
        q.execute();
        tx.commit();
    }

    void comDireitos(const QString& perfis) { dma->sessao().user[QStringLiteral("USU_PERFIS")] = perfis; }
    void semDireito(int n)
    {
        QString perfis = dma->sessao().user.value(QStringLiteral("USU_PERFIS")).toString();
        perfis[n - 1] = QLatin1Char('N');
        comDireitos(perfis);
    }

    Dataset& roda(const SearchStatement& st)
    {
        EXPECT_EQ(st.refusal, QString());
        dmp->abreResultado(dmp->cdsPesqTabp(), st.sql, st.params);
        return dmp->cdsPesqTabp();
    }

    Dataset& busca(const QString& texto, const QString& buscarPor = QStringLiteral("DESCRIÇÃO"),
                   const QString& volumes = QStringLiteral("TODOS"))
    {
        PriceSearchRequest r;
        r.buscarPor = buscarPor;
        r.text = texto;
        r.volumes = volumes;
        return roda(priceSearchStatement(r, usuarioPesquisaProduto()));
    }

    QStringList codigos(Dataset& ds)
    {
        QStringList list;
        for (ds.first(); !ds.eof(); ds.next())
            list << ds.fieldByName(QStringLiteral("PRO_CODIGO")).asString();
        return list;
    }

    Dataset& custo(const QString& texto, const QString& buscarPor = QStringLiteral("DESCRIÇÃO"),
                   const QString& estoque = QStringLiteral("TODOS"))
    {
        CostSearchRequest r;
        r.buscarPor = buscarPor;
        r.text = texto;
        r.estoque = estoque;
        const SearchStatement st = costSearchStatement(r, usuarioPesquisaProduto());
        EXPECT_EQ(st.refusal, QString());
        dmp->abreResultado(dmp->cdsPesqProd(), st.sql, st.params);
        return dmp->cdsPesqProd();
    }
};

TEST_F(ProductSearch, PriceOfTableOneFollowsPromotionAndParameters108And119)
{
    struct Case {
        const char* behaviour;
        bool inPromotion;
        const char* p108;
        const char* p119;
        Currency expected;
    };
    const Case cases[] = {
        {"promotion, 108 S and 119 S: net of the discount", true, "S", "S", Currency(90)},
        {"promotion, 108 D and 119 N: the table's price", true, "D", "N", Currency(100)},
        {"promotion, 108 N: the promotional price", true, "N", "S", Currency(80)},
        {"no promotion, 108 N and 119 S: net", false, "N", "S", Currency(90)},
        {"no promotion, 108 N and 119 N: price", false, "N", "N", Currency(100)},
        {"no promotion, 108 S: price", false, "S", "S", Currency(100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        sql({c.inPromotion ? QStringLiteral("update estoque set est_dtinipromocao = current_date - 1, "
                                            "est_dtfinpromocao = current_date where pro_codigo = 'P1'")
                           : QStringLiteral("update estoque set est_dtinipromocao = current_date + 1, "
                                            "est_dtfinpromocao = current_date + 5 where pro_codigo = 'P1'")});
        parametro(1, 108, c.p108);
        parametro(1, 119, c.p119);
        Dataset& ds = busca(QStringLiteral("PARAFUSO"));
        ASSERT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(ds.fieldByName(QStringLiteral("PRO_PRECO1")).asCurrency(), c.expected);
    }
}

TEST_F(ProductSearch, AvailableStockSubtractsWhatTheStoreParametersSay)
{
    parametro(1, 106, "S");
    parametro(1, 256, "S");
    Dataset& ds = busca(QStringLiteral("PARAFUSO"));
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("EST_ATUAL")).asCurrency(), Currency(7));  // 10 - 2 damaged - 1 external
    parametro(1, 250, "S");
    EXPECT_EQ(busca(QStringLiteral("PARAFUSO")).fieldByName(QStringLiteral("EST_ATUAL")).asCurrency(), Currency(4));
}

TEST_F(ProductSearch, StockRowsOfAStoreWithoutTheParameterRowsAreNotListed)
{
    sql({"delete from config_perfil_lojas where loj_codigo = 1 and pfl_codigo = 256"});
    EXPECT_EQ(busca(QStringLiteral("P")).recordCount(), 0);
}

TEST_F(ProductSearch, DescriptionEqualsApplicationSplitsTheText)
{
    EXPECT_EQ(codigos(busca(QStringLiteral("SEXTA=HONDA"))), QStringList{"P1"});
    EXPECT_EQ(busca(QStringLiteral("SEXTA=YAMAHA")).recordCount(), 0);
    // An "=" after the 61st character is part of the text: nothing is called that.
    EXPECT_EQ(busca(QString(61, QLatin1Char('X')) + QStringLiteral("=HONDA")).recordCount(), 0);
}

TEST_F(ProductSearch, SearchByItemComparesItsColumnAndVolumesFilter)
{
    EXPECT_EQ(codigos(busca(QStringLiteral("FORNECEDOR UM"), QStringLiteral("FORNECEDOR"))), (QStringList{"P1", "P2"}));
    EXPECT_EQ(codigos(busca(QStringLiteral("ACME"), QStringLiteral("MARCA"), QStringLiteral("ZERADO"))), QStringList{"P2"});
    EXPECT_EQ(codigos(busca(QStringLiteral("ACME"), QStringLiteral("MARCA"), QStringLiteral("POSITIVO"))), QStringList{"P1"});
}

TEST_F(ProductSearch, FiscalDescriptionSearchShowsTheFiscalDescription)
{
    Dataset& ds = busca(QStringLiteral("SEXT FISCAL"), QStringLiteral("DESCRIÇÃO FISCAL"));
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PRO_DESCRICAO")).asString(), QStringLiteral("PARAF SEXT FISCAL"));
}

TEST_F(ProductSearch, ColumnsWithoutTheRightAreLeftOutOfTheStatement)
{
    struct Case {
        int right;
        const char* column;
    };
    const Case cases[] = {{193, "PRO_PRCCUSTO"}, {194, "PRO_PRECO1"}, {197, "PRO_PRECO4"}, {260, "PRO_PRECO5"},
                          {267, "PRO_PRECO12"},  {334, "EST_AVARIA"}, {335, "EST_EXTERNO"}, {336, "EST_RESERVA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        comDireitos(QString(400, QLatin1Char('S')));
        EXPECT_NE(busca(QStringLiteral("PARAFUSO")).findField(QString::fromLatin1(c.column)), nullptr);
        semDireito(c.right);
        const SearchStatement st = priceSearchStatement({QStringLiteral("DESCRIÇÃO"), SearchMode::Anywhere,
                                                         QStringLiteral("ATIVO"), QStringLiteral("TODOS"),
                                                         QStringLiteral("PARAFUSO")},
                                                        usuarioPesquisaProduto());
        EXPECT_EQ(roda(st).findField(QString::fromLatin1(c.column)), nullptr);
    }
}

TEST_F(ProductSearch, GradeModeListsEachGradeRowAndReturnsItsCode)
{
    sql({"insert into cores (cor_codigo, cor_descricao) values (1, 'AZUL')",
         "insert into cores (cor_codigo, cor_descricao) values (2, 'VERDE')",
         "insert into tamanhos (tam_codigo, tam_descricao) values ('1', 'PEQUENO')",
         "insert into estoque_grades (loj_codigo, pro_codigo, tam_codigo, cor_codigo, esg_atual, prg_codigo) "
         "values (1, 'P1', 1, 1, 3, 'P1-A')",
         "insert into estoque_grades (loj_codigo, pro_codigo, tam_codigo, cor_codigo, esg_atual, prg_codigo) "
         "values (1, 'P1', 1, 2, 4, 'P1-B')",
         "insert into estoque_grades (loj_codigo, pro_codigo, tam_codigo, cor_codigo, esg_atual, prg_codigo) "
         "values (1, 'P1', 2, 1, 5, 'P1-C')"});
    dma->sessao().params[QStringLiteral("loj_perfil224")] = QStringLiteral("S");
    Dataset& ds = busca(QStringLiteral("PARAFUSO"));
    ASSERT_EQ(ds.recordCount(), 3);
    QStringList linhas;
    for (ds.first(); !ds.eof(); ds.next())
        linhas << ds.fieldByName(QStringLiteral("PRG_CODIGO")).asString() + QLatin1Char(' ')
                      + ds.fieldByName(QStringLiteral("PRO_COR")).asString() + QLatin1Char(' ')
                      + ds.fieldByName(QStringLiteral("PRO_TAM")).asString() + QLatin1Char(' ')
                      + QString::number(ds.fieldByName(QStringLiteral("ESG_ATUAL")).asCurrency().raw() / 10000);
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"P1-A AZUL 1 3", "P1-B VERDE 1 4", "P1-C AZUL 2 5"}));

    dmp->sTabela = QStringLiteral("Produtos");
    // F12 with model 5 asks two input boxes; the window's own box is answered below.
    QString codigo = QStringLiteral("antes");
    {
        TfPesquisas3 janela;
        janela.setPedeTexto([n = 0](const QString&, const QString&, const QString&) mutable -> std::optional<QString> {
            return ++n == 1 ? QStringLiteral("5") : QStringLiteral("P1-B");
        });
        janela.localizaCodigo();
        ASSERT_EQ(dmp->cdsPesqTabp().recordCount(), 1);
    }
    // Through the class function: locate, then confirm from the grid.
    quandoModal([](QWidget* janela) {
        auto* w = static_cast<TfPesquisas3*>(janela);
        w->setPedeTexto([n = 0](const QString&, const QString&, const QString&) mutable -> std::optional<QString> {
            return ++n == 1 ? QStringLiteral("5") : QStringLiteral("P1-B");
        });
        w->localizaCodigo();
        tecla(w->findChild<QTableView*>(QStringLiteral("dbgPesquisas")), Qt::Key_Return);
    });
    ASSERT_TRUE(TfPesquisas3::Pesquisa(codigo));
    EXPECT_EQ(codigo, QStringLiteral("P1-B"));
}

TEST_F(ProductSearch, LocateByCodeModels)
{
    const ProductSearchUser u = usuarioPesquisaProduto();
    EXPECT_EQ(codigos(roda(priceLocateStatement(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("TODOS"), u))),
              QStringList{"P2"});
    // Model 5 outside grade mode: every product of the stock store that passes "Volumes".
    EXPECT_EQ(codigos(roda(priceLocateStatement(QStringLiteral("5"), QStringLiteral("X"), QStringLiteral("POSITIVO"), u))),
              QStringList{"P1"});
    const SearchStatement refused = priceLocateStatement(QStringLiteral("2"), QStringLiteral("12A"), QStringLiteral("TODOS"), u);
    EXPECT_EQ(refused.refusal, QStringLiteral("Código a ser buscado deve ser numérico!!!"));
    EXPECT_EQ(refused.sql, QString());
}

TEST_F(ProductSearch, WindowSearchesAndShowsTheCostOnlyWithRight193)
{
    dma->sessao().params[QStringLiteral("loj_modpesquisa")] = QStringLiteral("1");  // anywhere in the text
    TfPesquisas3 janela;
    janela.show();
    auto* texto = janela.findChild<QLineEdit*>(QStringLiteral("edtTexto"));
    tecla(texto, Qt::Key_Return);
    digita(texto, QStringLiteral("X"));
    tecla(texto, Qt::Key_Return);
    digita(texto, QStringLiteral("PARAFUSO"));
    tecla(texto, Qt::Key_Return);
    EXPECT_EQ(dmp->cdsPesqTabp().recordCount(), 1);
    janela.previewPC();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{"Texto a ser buscado está vazio!!!", "Digite no mínimo duas letras!!!",
                                               "P.C.: 90,00"}));
}

TEST_F(ProductSearch, PreviewCostWithoutRight193IsRefused)
{
    semDireito(193);
    TfPesquisas3 janela;
    janela.findChild<QLineEdit*>(QStringLiteral("edtTexto"))->setText(QStringLiteral("PARAFUSO"));
    janela.btnPesqBuscaClick();
    janela.previewPC();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Usuário sem Acesso. Perfil 193"});
}

TEST_F(ProductSearch, OtherStoresProvisionStaysInTheDatabaseUnderParameter406)
{
    struct Case {
        const char* behaviour;
        const char* perfil;
        int valor;
        bool livre;
        bool shown;
    };
    const Case cases[] = {
        {"parameter N: hidden", "N", 0, false, false},
        {"parameter names the login store", "N", 1, false, true},
        {"parameter S", "S", 0, false, true},
        {"free user", "N", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        parametro(2, 406, c.perfil, c.valor);
        const SearchStatement st = storeVolumesStatement(QStringLiteral("P1"), 1, c.livre);
        dmp->abreResultado(dmp->cdsPesqTabp(), st.sql, st.params);
        Dataset& ds = dmp->cdsPesqTabp();
        ASSERT_TRUE(ds.locate(QStringLiteral("LOJ_CODIGO"), {2}));
        EXPECT_EQ(ds.fieldByName(QStringLiteral("EST_ATUAL")).isNull(), !c.shown);
        ASSERT_TRUE(ds.locate(QStringLiteral("LOJ_CODIGO"), {1}));
        EXPECT_EQ(ds.fieldByName(QStringLiteral("EST_ATUAL")).asCurrency(), Currency(10));
    }
}

TEST_F(ProductSearch, SavedChoicesComeBackInANewWindow)
{
    {
        TfPesquisas3 janela;
        janela.findChild<QComboBox*>(QStringLiteral("cbBuscar"))->setCurrentIndex(4);
        janela.findChild<QComboBox*>(QStringLiteral("cbEstoque"))->setCurrentIndex(1);
        janela.gravaConfiguracoes();
    }
    TfPesquisas3 janela;
    EXPECT_EQ(janela.findChild<QComboBox*>(QStringLiteral("cbBuscar"))->currentText(), QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(janela.findChild<QComboBox*>(QStringLiteral("cbSituacao"))->currentText(), QStringLiteral("ATIVO"));
    EXPECT_EQ(janela.findChild<QComboBox*>(QStringLiteral("cbEstoque"))->currentText(), QStringLiteral("NEGATIVO"));
}

TEST_F(ProductSearch, PhotoFromBlobOrPictureFileWhateverItsCase)
{
    const QString ged = db.root() + QStringLiteral("/ged");
    EXPECT_TRUE(fotoProduto(QStringLiteral("P1"), QByteArray(), ged).isNull());
    ASSERT_TRUE(QDir().mkpath(ged + QStringLiteral("/produtos")));
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(ged + QStringLiteral("/produtos/p1.jpg"), "JPG"));
    EXPECT_EQ(fotoProduto(QStringLiteral("P1"), QByteArray(), ged).size(), QSize(4, 3));
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage(7, 5, QImage::Format_RGB32).save(&buffer, "JPG");
    }
    EXPECT_EQ(fotoProduto(QStringLiteral("P1"), jpeg, ged).size(), QSize(7, 5));
}

TEST_F(ProductSearch, ThePhotoWindowShowsTheStoredPhotoOrTheFileAndNothingForAnotherImage)
{
    const QString ged = db.root() + QStringLiteral("/ged2");
    ASSERT_TRUE(QDir().mkpath(ged + QStringLiteral("/PRODUTOS")));
    ASSERT_TRUE(QImage(6, 4, QImage::Format_RGB32).save(ged + QStringLiteral("/PRODUTOS/P2.BMP"), "BMP"));
    QByteArray jpeg, png;
    {
        QBuffer a(&jpeg);
        a.open(QIODevice::WriteOnly);
        QImage(7, 5, QImage::Format_RGB32).save(&a, "JPG");
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        QImage(7, 5, QImage::Format_RGB32).save(&b, "PNG");
    }
    struct Caso { const char* comportamento; QByteArray foto; const char* codigo; QSize tamanho; };
    const Caso casos[] = {
        {"stored JPEG", jpeg, "P1", QSize(7, 5)},
        {"stored image that is no JPEG: empty", png, "P1", QSize()},
        {"no photo: the picture file", QByteArray(), "P2", QSize(6, 4)},
        {"no code: nothing", QByteArray(), "", QSize()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        Transaction tx(att());
        Statement q(tx, QStringLiteral("update produtos set pro_foto = :F where pro_codigo = 'P1'"));
        q.bind(QStringLiteral("F"), c.foto.isEmpty() ? DbValue() : DbValue(c.foto));
        q.execute();
        tx.commit();
        const QImage foto = fotoProduto(att(), QString::fromLatin1(c.codigo), ged);
        EXPECT_EQ(foto.isNull() ? QSize() : foto.size(), c.tamanho);
        TfPreviewFotoProd janela(foto);
        EXPECT_EQ(janela.temFoto(), c.tamanho.isValid());
        EXPECT_TRUE(janela.findChild<QPushButton*>(QStringLiteral("btnFechar")));
    }
}

TEST_F(ProductSearch, CostMarginOverPurchaseOrCostPrice)
{
    parametro(1, 147, "1");
    parametro(1, 108, "S");
    sql({"update estoque set pro_preco1 = 150 where pro_codigo = 'P1'"});
    Dataset& ds = custo(QStringLiteral("PARAFUSO"));
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PRO_MPRECO1")).asCurrency(), Currency(50));       // (150 - 100) / 100
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PRO_MPRECO2")).asCurrency(), Currency(50));       // 150 over 100
    parametro(1, 147, "0");
    EXPECT_EQ(custo(QStringLiteral("PARAFUSO")).fieldByName(QStringLiteral("PRO_MPRECO1")).asCurrency(),
              Currency::fromRaw(666667));                                                      // (150 - 90) / 90
    sql({"update produtos set pro_prccompra = 0 where pro_codigo = 'P1'"});
    Dataset& zero = custo(QStringLiteral("PARAFUSO"));
    EXPECT_EQ(zero.fieldByName(QStringLiteral("PRO_MPRECO1")).asCurrency(), Currency(0));
    EXPECT_EQ(zero.fieldByName(QStringLiteral("PRO_MPRECO2")).asCurrency(), Currency(0));
}

TEST_F(ProductSearch, CostColumnsNeedRight193)
{
    semDireito(193);
    Dataset& ds = custo(QStringLiteral("PARAFUSO"));
    for (const char* c : {"PRO_PRCCOMPRA", "PRO_PRCCUSTO", "PRO_PRCCOMPRAFISCAL", "PRO_CUSTOFISCAL", "PRO_MPRECO1",
                          "PRO_MPRECO2", "PRO_MAVISTA"})
        EXPECT_EQ(ds.findField(QString::fromLatin1(c)), nullptr) << c;
    EXPECT_NE(ds.findField(QStringLiteral("PRO_PRECO1")), nullptr);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("EST_ATUAL")).asCurrency(), Currency(10));
}

TEST_F(ProductSearch, CostSearchByCodeAndGradeCodeAndTotalStock)
{
    sql({"insert into estoque_grades (loj_codigo, pro_codigo, tam_codigo, cor_codigo, esg_atual, prg_codigo) "
         "values (1, 'P1', 1, 1, 3, 'P1-A')"});
    EXPECT_EQ(codigos(custo(QStringLiteral("P"), QStringLiteral("CÓDIGO"))), (QStringList{"P1", "P2"}));
    EXPECT_EQ(codigos(custo(QStringLiteral("P1-A"), QStringLiteral("CÓDIGO GRADE"))), QStringList{"P1"});
    EXPECT_EQ(custo(QStringLiteral("P1-"), QStringLiteral("CÓDIGO GRADE")).recordCount(), 0);
    Dataset& total = custo(QStringLiteral("P"), QStringLiteral("CÓDIGO"), QStringLiteral("POSITIVO T"));
    EXPECT_EQ(codigos(total), QStringList{"P1"});
    EXPECT_EQ(total.fieldByName(QStringLiteral("EST_ATUAL")).asCurrency(), Currency(10));
}

TEST_F(ProductSearch, AddAsSimilarOfTheMainProduct)
{
    QString principal;
    dmp->produtoPrincipal.codigo = [&] { return principal; };
    dmp->produtoPrincipal.aberto = [] { return true; };
    TfPesquisas5 janela;
    custo(QStringLiteral("PARAFUSO"));
    janela.adicionaComoSimilar();
    principal = QStringLiteral("P1");
    janela.adicionaComoSimilar();
    principal = QStringLiteral("P2");
    janela.adicionaComoSimilar();
    janela.adicionaComoSimilar();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList{"Nenhum Produto Principal Selecionado!!!", "PRODUTO similar igual ao produto principal (pai). ",
                           "Produto Similar já pertence ao Principal!!!"}));
    Transaction tx(att(), TxOptions::readOnlyCommitted());
    Statement q(tx, QStringLiteral("select pro_codigo || '>' || prs_codigo from prod_similares"));
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_EQ(q.asString(0), QStringLiteral("P2>P1"));
    EXPECT_FALSE(q.fetch());
}

// The products module answers for the main product: what it fixed, its register reopened on
// it, and the similar row applied through its similar products.
TEST_F(ProductSearch, AddAsSimilarThroughTheProductsModule)
{
    sql({"update or insert into setores (set_codigo, set_descricao) values (1, 'GERAL') matching (set_codigo)",
         "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'GERAL', 1) matching (lin_codigo)",
         "update or insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'GERAL', 1) matching (sec_codigo)",
         "update or insert into grupospro (gru_codigo, gru_descricao, sec_codigo) values (1, 'GERAL', 1) "
         "matching (gru_codigo)",
         "update produtos set gru_codigo = 1"});
    Dataset parametros(QStringLiteral("cdsCplo"));
    parametros.addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
    parametros.addField(QStringLiteral("PFL_CODIGO"), FieldType::Integer);
    parametros.addField(QStringLiteral("CPL_PERFIL"), FieldType::String, 60);
    parametros.createDataSet();
    Tdmpr produtos(con->conexao(), [&](const QString&) -> Dataset& { return parametros; },
                   {[] { return 1; }, [] { return QStringList{"Setor", "Linha", "Seção"}; }});
    Register& registro = produtos.registros().registro(QStringLiteral("Prod"));
    TfPesquisas5 janela;
    custo(QStringLiteral("PARAFUSO"));
    janela.adicionaComoSimilar();
    produtos.FixarProdutoPrincipal();
    registro.openOn(QStringLiteral("P2"));
    produtos.FixarProdutoPrincipal();
    EXPECT_EQ(produtos.sProdutoPrincipal, QStringLiteral("P2"));
    registro.openOn(QStringLiteral("P1"));
    janela.adicionaComoSimilar();  // the main product lacks what its register requires
    EXPECT_EQ(produtos.cdsProd().changeCount(), 0);
    sql({"update produtos set pro_descfiscal = pro_descricao, pro_tabela = 'S', pro_tipo = 'P', pro_montagem = 'N', "
         "ica_codigo = 0, pro_tipoitem = '00', pro_unidade = 'UN'"});
    janela.adicionaComoSimilar();
    janela.adicionaComoSimilar();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList{"Nenhum Produto Principal Selecionado!!!", "Nenhum Produto Principal Selecionado!!!",
                           "ATENÇÃO: Transações não efetivadas no banco de dados\nPreencha o campo \" Tipo de Produto\"",
                           "Produto Similar já pertence ao Principal!!!"}));
    EXPECT_EQ(produtos.cdsProd().fieldByName(QStringLiteral("PRO_CODIGO")).asString(), QStringLiteral("P2"));
    EXPECT_EQ(produtos.cdsProd().changeCount(), 0);
    EXPECT_EQ(produtos.cdsPros().fieldByName(QStringLiteral("PRS_CODIGO")).asString(), QStringLiteral("P1"));
    Transaction tx(att(), TxOptions::readOnlyCommitted());
    Statement q(tx, QStringLiteral("select list(pro_codigo || '>' || prs_codigo) from prod_similares"));
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_EQ(q.asString(0), QStringLiteral("P2>P1"));
}

// Other rows say what the product is by colour; the current row shows its available stock.
TEST_F(ProductSearch, GridColoursTellKitsSlowProductsAndClasses)
{
    sql({"insert into produtos (pro_codigo, pro_descricao, mar_codigo, cre_codigo, pro_situacao, pro_kit) "
         "values ('P3', 'PECA KIT', 1, 1, 'A', 'S')",
         "insert into produtos (pro_codigo, pro_descricao, mar_codigo, cre_codigo, pro_situacao, pro_rotatividade) "
         "values ('P4', 'PECA LENTA', 1, 1, 'A', 'B')",
         "insert into produtos (pro_codigo, pro_descricao, mar_codigo, cre_codigo, pro_situacao, pro_farmapopular) "
         "values ('P5', 'PECA FARMACIA', 1, 1, 'A', 'S')",
         "insert into produtos (pro_codigo, pro_descricao, mar_codigo, cre_codigo, pro_situacao, clt_codigo) "
         "values ('P6', 'PECA CLASSE', 1, 1, 'A', 2)"});
    for (const char* codigo : {"P3", "P4", "P5", "P6"})
        sql({QStringLiteral("update or insert into estoque (pro_codigo, loj_codigo, est_atual) values ('%1', 1, 0) "
                            "matching (pro_codigo, loj_codigo)").arg(QLatin1String(codigo))});
    TfPesquisas3 janela;
    auto* grade = dynamic_cast<DatasetModel*>(janela.findChild<QTableView*>(QStringLiteral("dbgPesquisas"))->model());
    ASSERT_NE(grade, nullptr);
    Dataset& ds = busca(QStringLiteral("P"));
    auto linha = [&](const char* codigo) {
        EXPECT_TRUE(ds.locate(QStringLiteral("PRO_CODIGO"), {QString::fromLatin1(codigo)})) << codigo;
        return ds.recNo() - 1;
    };
    auto cor = [&](int row, int role = Qt::ForegroundRole) {
        return grade->data(grade->index(row, grade->columnOf(QStringLiteral("EST_ATUAL"))), role);
    };
    struct Case { const char* codigo; QColor cor; };
    const Case cases[] = {{"P3", Qt::darkGreen}, {"P4", Qt::red}, {"P5", Qt::red}, {"P6", QColor(0x80, 0x00, 0x80)},
                          {"P2", Qt::black}};
    for (const Case& c : cases) {
        const int row = linha(c.codigo);
        linha("P1");  // another row is current
        EXPECT_EQ(cor(row).value<QColor>(), c.cor) << c.codigo;
    }
    EXPECT_EQ(cor(linha("P1")).value<QColor>(), QColor(Qt::darkGreen));
    EXPECT_EQ(cor(linha("P1"), Qt::FontRole).value<QFont>().pointSize(), 10);
    EXPECT_EQ(cor(linha("P2")).value<QColor>(), QColor(Qt::red));
}

// The grid's pop-up shows the cost; F7 shows the specifications; the settings menu is there.
TEST_F(ProductSearch, PopUpCostF7SpecificationsAndSettingsMenu)
{
    sql({"update produtos set pro_especificacao = 'ACO INOX M8' where pro_codigo = 'P1'"});
    TfPesquisas3 janela;
    janela.findChild<QLineEdit*>(QStringLiteral("edtTexto"))->setText(QStringLiteral("PARAFUSO"));
    janela.btnPesqBuscaClick();
    janela.findChild<QAction*>(QStringLiteral("mnuPreviewPC"))->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"P.C.: 90,00"});
    QWidget* especificacoes = janela.especificacoes();
    ASSERT_NE(especificacoes, nullptr);
    EXPECT_EQ(especificacoes->windowTitle(), QStringLiteral("Especificações"));
    EXPECT_EQ(especificacoes->size(), QSize(400, 200));
    EXPECT_EQ(especificacoes->findChild<QPlainTextEdit*>()->toPlainText(), QStringLiteral("ACO INOX M8"));
    QStringList itens;
    for (QAction* a : janela.findChild<QMenu*>(QStringLiteral("mnuConfiguracoes"))->actions())
        itens << a->text();
    EXPECT_EQ(itens, (QStringList{"Gravar", "Carregar"}));
}

// The panels under the grids follow the current row; what the user may not see stays blank.
TEST_F(ProductSearch, DetailPanelsFollowTheCurrentRow)
{
    {
        TfPesquisas3 janela;
        busca(QStringLiteral("P"));
        auto caixa = [&](const char* campo) {
            return janela.findChild<QLineEdit*>(QStringLiteral("ed") + QLatin1String(campo))->text();
        };
        ASSERT_TRUE(dmp->cdsPesqTabp().locate(QStringLiteral("PRO_CODIGO"), {QStringLiteral("P1")}));
        EXPECT_EQ(caixa("PRO_APLICACAO"), QStringLiteral("MOTOR HONDA"));
        ASSERT_TRUE(dmp->cdsPesqTabp().locate(QStringLiteral("PRO_CODIGO"), {QStringLiteral("P2")}));
        EXPECT_EQ(caixa("PRO_APLICACAO"), QStringLiteral("GERAL"));
    }
    for (const bool comDireito : {true, false}) {
        SCOPED_TRACE(comDireito);
        if (!comDireito)
            semDireito(193);
        TfPesquisas5 janela;
        janela.findChild<QLineEdit*>(QStringLiteral("edtTexto"))->setText(QStringLiteral("PARAFUSO"));
        janela.btnPesqBuscaClick();
        EXPECT_EQ(janela.findChild<QLineEdit*>(QStringLiteral("edPRO_PRCCUSTO"))->text(),
                  comDireito ? QStringLiteral("90,00") : QString());
        EXPECT_EQ(janela.findChild<QLineEdit*>(QStringLiteral("edPRO_APLICACAO"))->text(),
                  QStringLiteral("MOTOR HONDA"));
    }
}

}  // namespace
