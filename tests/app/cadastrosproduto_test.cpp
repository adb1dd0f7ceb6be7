// The product's registers on their real widgets: the ten code lists as rows of one table, the
// tree's four levels with their targets, the group's defaults, bands, printer copy and listings.
#include "app/fcadastrosproduto.h"
#include "app/fgrades.h"
#include "app/fgradestamanhos.h"
#include "app/fhierarquiaprodutos.h"
#include "app/formopener.h"
#include "app/paginadetalhe.h"
#include "data/modules/registrosbasicos.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"
#include "registers/registrosprodutos.h"
#include "reports/listagensprodutos.h"
#include "ui/datasetgrid.h"
#include "tests/app/modal.h"
#include "tests/app/systemframe.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ProdutoFrame : SystemFrame {
    ProdutoFrame()
    {
        login(1, QString(), u"ADMIN"_s);
        exec(db.attachment(), {
            u"INSERT INTO LOJAS (LOJ_CODIGO, LOJ_NOME, LOJ_NOMEABR) VALUES (2, 'FILIAL', 'FIL')"_s,
        });
        // The login's store list, as the targets' store check reads it.
        Dataset& lojas = dma.cache(u"cdsLoja"_s);
        lojas.close();
        lojas.clearFields();
        lojas.addField(u"LOJ_CODIGO"_s, FieldType::Integer);
        lojas.addField(u"LOJ_NOMEABR"_s, FieldType::String, 20);
        lojas.createDataSet();
        for (const auto& [codigo, nome] : {std::pair{1, "MTZ"}, std::pair{2, "FIL"}}) {
            lojas.append();
            lojas.field(0).setValue(codigo);
            lojas.field(1).setValue(QString::fromLatin1(nome));
            lojas.post();
        }
    }
    QString valor(const QString& sql) { return value(db.attachment(), sql); }
    // Sector 1 > line 1 > section 1 > groups 3 and 5.
    void arvore()
    {
        exec(db.attachment(), {
            u"UPDATE OR INSERT INTO SETORES (SET_CODIGO, SET_DESCRICAO) VALUES (1, 'MOVEIS') MATCHING (SET_CODIGO)"_s,
            u"UPDATE OR INSERT INTO LINHAS (LIN_CODIGO, LIN_DESCRICAO, SET_CODIGO) VALUES (1, 'SALA', 1) "
            u"MATCHING (LIN_CODIGO)"_s,
            u"INSERT INTO LINHAS (LIN_CODIGO, LIN_DESCRICAO, SET_CODIGO) VALUES (2, 'COZINHA', 1)"_s,
            u"INSERT INTO SECCAO (SEC_CODIGO, SEC_DESCRICAO, LIN_CODIGO) VALUES (1, 'ESTOFADOS', 1)"_s,
            u"INSERT INTO SECCAO (SEC_CODIGO, SEC_DESCRICAO, LIN_CODIGO) VALUES (2, 'ARMARIOS', 2)"_s,
            u"INSERT INTO GRUPOSPRO (GRU_CODIGO, GRU_DESCRICAO, SEC_CODIGO, GRU_MODELOIMPRESSORA, GRU_BAUDRATE) "
            u"VALUES (3, 'SOFAS', 1, 0, 9600)"_s,
            u"INSERT INTO GRUPOSPRO (GRU_CODIGO, GRU_DESCRICAO, SEC_CODIGO, GRU_MODELOIMPRESSORA, GRU_BAUDRATE) "
            u"VALUES (5, 'POLTRONAS', 1, 0, 9600)"_s,
            u"INSERT INTO GRUPOSPRO (GRU_CODIGO, GRU_DESCRICAO, SEC_CODIGO, GRU_MODELOIMPRESSORA, GRU_BAUDRATE) "
            u"VALUES (7, 'ROUPEIROS', 2, 0, 9600)"_s,
            u"ALTER SEQUENCE GEN_CODIGOSET RESTART WITH 10"_s,
            u"ALTER SEQUENCE GEN_CODIGOGRU RESTART WITH 20"_s,
        });
    }
    RegistrosBasicos basicos{con, listasDoLogin(), contextoDoLogin()};
    RegistrosProdutos produtos{con, listasDoLogin(), contextoDoLogin()};
};

// The rows a listing handed to its layout, "CODIGO|DESCRICAO" each.
QStringList linhas(BandReport& r)
{
    QStringList out;
    ReportDataSource& d = *r.dataSource;
    for (d.first(); !d.eof(); d.next())
        out << d.fieldValue(u"CODIGO"_s).toString() + u"|"_s + d.fieldValue(u"DESCRICAO"_s).toString();
    return out;
}

// Types into an editor as the keyboard does.
void digita(QWidget* w, const QString& texto)
{
    for (const QChar ch : texto) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &e);
    }
}

}  // namespace

TEST(TfCadastroProduto, EveryCodeListAddsSearchesListsAndDeletesThroughItsForm)
{
    struct Caso {
        const char* classe;
        const char* titulo;
        const char* tabela;
        const char* chave;
        const char* descricao;
        const char* codigoDigitado;  // the genres', units' and sizes' code is typed
        const char* semResultado;
        const char* listagem;
    };
    const Caso casos[] = {
        {"TfMarcas", "Dazuziv Ezirozired - Marcas de Produtos", "MARCAS", "MAR_CODIGO", "MAR_DESCRICAO", "",
         "Busca sem resultado", "LISTAGEM DE MARCAS"},
        {"TfCores", "Dazuziv Ezirozired - Cores", "CORES", "COR_CODIGO", "COR_DESCRICAO", "", "Busca sem resultado!!!",
         "LISTAGEM DE CORES"},
        {"TfPes", "Dazuziv Ezirozired - Pés", "PES", "PES_CODIGO", "PES_DESCRICAO", "", "Busca sem resultado!!!",
         "LISTAGEM DE PÉS"},
        {"TfTecidos", "Dazuziv Ezirozired - Tecidos", "TECIDOS", "TEC_CODIGO", "TEC_DESCRICAO", "",
         "Busca sem resultado!!!", "LISTAGEM DE TECIDOS"},
        {"TfGeneros", "Dazuziv Ezirozired - Tabela de Gêneros", "GENEROS", "GEN_CODIGO", "GEN_DESCRICAO", "77",
         "Busca sem resultado!!!", "LISTAGEM DE GÊNEROS"},
        {"TfAmbientes", "Dazuziv Ezirozired - Ambientes", "AMBIENTES", "AMB_CODIGO", "AMB_DESCRICAO", "",
         "Busca sem resultado!!!", "LISTAGEM DE AMBIENTES"},
        {"TfConcorrentes", "Dazuziv Ezirozired - Concorrentes", "CONCORRENTES", "CON_CODIGO", "CON_NOME", "",
         "Busca sem resultado!!!", "LISTAGEM DE CONCORRENTES"},
        {"TfEnderecamentos", "Dazuziv Ezirozired - Endereçamentos", "ENDERECAMENTOS", "END_CODIGO", "END_DESCRICAO", "",
         "Busca sem resultado", "LISTAGEM DE ENDEREÇAMENTOS"},
        {"TfUnidades", "Dazuziv Ezirozired - Tabela de Unidades de Medidas", "UNIDADES", "UND_CODIGO", "UND_DESCRICAO",
         "CX", "Busca sem resultado!!!", "LISTAGEM DE UNIDADES "},
        {"TfTamanhos", "Dazuziv Ezirozired - Tabela de Tamanhos", "TAMANHOS", "TAM_CODIGO", "TAM_DESCRICAO", "GG",
         "Busca sem resultado!!!", "LISTAGEM DE TAMANHOS "},
    };
    ASSERT_EQ(cadastrosProduto().size(), std::size(casos));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        ProdutoFrame f;
        const CadastroProduto* linha = cadastroProduto(QLatin1String(c.classe));
        ASSERT_TRUE(linha);
        TfCadastroProduto form(*linha, linha->moduloProdutos ? static_cast<RegistrosDeclarados&>(f.produtos) : f.basicos,
                               f.con);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.titulo));
        const QString tabela = QLatin1String(c.tabela), chave = QLatin1String(c.chave),
                      descricao = QLatin1String(c.descricao);

        form.btnAdicionarClick();
        ASSERT_TRUE(form.editando());
        EXPECT_TRUE(form.cds().fieldByName(chave).isNull() || form.cds().fieldByName(chave).asLargeInt() < 0);
        form.btnGravarClick();  // the description is required
        EXPECT_TRUE(form.editando());
        EXPECT_TRUE(f.dialogs.lastMessage().startsWith(u"Preencha o campo"_s)) << f.dialogs.lastMessage().toStdString();
        if (*c.codigoDigitado) {
            auto* codigo = qobject_cast<QLineEdit*>(form.editor(chave));
            ASSERT_TRUE(codigo);
            codigo->setFocus();
            digita(codigo, QString::fromLatin1(c.codigoDigitado).toLower());
        }
        auto* desc = qobject_cast<QLineEdit*>(form.editor(descricao));
        ASSERT_TRUE(desc);
        digita(desc, u"azul"_s);
        EXPECT_EQ(desc->text(), u"AZUL"_s);  // typed in upper case
        f.dialogs.answer(MsgAnswer::Nao);  // "Adiciona mais …?" of units and sizes
        form.btnGravarClick();
        ASSERT_FALSE(form.editando()) << f.dialogs.messageTexts().join(u'|').toStdString();
        const QString codigo = form.cds().fieldByName(chave).asString();
        EXPECT_FALSE(codigo.isEmpty());
        if (*c.codigoDigitado)
            EXPECT_EQ(codigo, QLatin1String(c.codigoDigitado));
        EXPECT_EQ(f.valor(u"SELECT %1 FROM %2 WHERE %3 = '%4'"_s.arg(descricao, tabela, chave, codigo)), u"AZUL"_s);

        // Searches: none found, then found and loaded.
        f.dialogs.clear();
        form.findChild<QLineEdit*>(u"edtTexto"_s)->setText(u"VERDE"_s);
        form.btnPesqTextClick();
        EXPECT_EQ(f.dialogs.lastMessage(), QString::fromUtf8(c.semResultado));
        form.findChild<QLineEdit*>(u"edtTexto"_s)->setText(u"ZU"_s);
        form.btnPesqTextClick();
        EXPECT_EQ(form.cdsPesquisa().recordCount(), 1);
        form.cds().close();
        form.CarregaRegistroPesquisa();
        EXPECT_EQ(form.cds().fieldByName(descricao).asString(), u"AZUL"_s);
        form.localizaCodigo(codigo.toLower());
        EXPECT_EQ(form.cds().fieldByName(chave).asString(), codigo);

        // The listing: the store, the title, the user, and the table's rows.
        QStringList lidas;
        QString titulo;
        form.setMostraRelatorio([&](BandReport& r) {
            lidas = linhas(r);
            titulo = r.item(u"qrTitulo"_s)->caption;
            EXPECT_EQ(r.item(u"qrUsuario"_s)->caption, u"ADMIN"_s);
            EXPECT_EQ(r.item(u"qrLoja"_s)->caption, u"MTZ"_s);
        });
        form.Relatorio1Click();
        EXPECT_EQ(titulo, QString::fromUtf8(c.listagem));
        EXPECT_EQ(lidas, QStringList{codigo + u"|AZUL"_s});

        // Changing keeps a typed code; deleting asks twice.
        form.btnAlterarClick();
        if (auto* e = qobject_cast<QLineEdit*>(form.editor(chave)); e && form.chaveTexto())
            EXPECT_TRUE(e->isReadOnly());
        form.btnDesfazerClick();
        f.dialogs.answer(MsgAnswer::Sim);
        f.dialogs.answer(MsgAnswer::Sim);
        form.btnExcluirClick();
        EXPECT_EQ(f.valor(u"SELECT COUNT(*) FROM %1"_s.arg(tabela)), u"0"_s);
        f.dialogs.clear();
        form.cds().close();
        form.btnExcluirClick();
        EXPECT_EQ(f.dialogs.lastMessage(), u"Nenhum registro selecionado."_s);
        f.dialogs.clear();
        form.btnPesqTextClick();
        form.Relatorio1Click();
        EXPECT_EQ(f.dialogs.lastMessage(), u"Nenhum registro a ser listado!!"_s);
    }
}

TEST(TfCadastroProduto, UnitsAskForAnotherAndRefuseATypedCodeTwice)
{
    ProdutoFrame f;
    exec(f.db.attachment(), {u"INSERT INTO UNIDADES (UND_CODIGO, UND_DESCRICAO) VALUES ('UN', 'UNIDADE')"_s});
    TfCadastroProduto form(*cadastroProduto(u"TfUnidades"_s), f.produtos, f.con);
    form.btnAdicionarClick();
    f.dialogs.clear();
    auto* codigo = qobject_cast<QLineEdit*>(form.editor(u"UND_CODIGO"_s));
    codigo->setFocus();
    digita(codigo, u"un"_s);
    tecla(codigo, Qt::Key_Return);  // the typed code reaches the record and its check
    EXPECT_EQ(f.dialogs.lastMessage(), u"UNIDADE já cadastrada"_s);
    EXPECT_NE(form.cds().fieldByName(u"UND_CODIGO"_s).asString(), u"UN"_s);
    form.cds().fieldByName(u"UND_CODIGO"_s).setValue(u"KG"_s);
    form.cds().fieldByName(u"UND_DESCRICAO"_s).setValue(u"QUILO"_s);
    f.dialogs.answer(MsgAnswer::Sim);
    form.btnGravarClick();
    EXPECT_EQ(f.dialogs.m_questions.last().text, u"Adiciona mais uma Unidade?"_s);
    EXPECT_TRUE(form.editando());  // the next new unit
    EXPECT_EQ(f.valor(u"SELECT UND_DESCRICAO FROM UNIDADES WHERE UND_CODIGO = 'KG'"_s), u"QUILO"_s);
    // The search window of units is refused while typing, and opens the unit chosen.
    form.pesquisaTexto = [](const QString& kind) -> std::optional<QString> {
        EXPECT_EQ(kind, u"UNID"_s);
        return u"UN"_s;
    };
    f.dialogs.clear();
    form.btnPesqClick();
    EXPECT_EQ(f.dialogs.lastMessage(), u"Impossível pesquisar em modo de edição"_s);
    form.btnDesfazerClick();
    form.btnPesqClick();
    EXPECT_EQ(form.cds().fieldByName(u"UND_DESCRICAO"_s).asString(), u"UNIDADE"_s);
    f.dialogs.clear();
    form.localizaCodigo(u"xx"_s);
    EXPECT_EQ(f.dialogs.lastMessage(), u"Código não localizado"_s);
}

TEST(TfNivelProduto, NewLevelsAreNumberedAndASectorCreatedFromALineComesBack)
{
    ProdutoFrame f;
    FormRegistry forms;
    forms.add(u"TfSetores"_s, [&f] { return new TfSetores(f.basicos, f.con); });
    exec(f.db.attachment(), {u"ALTER SEQUENCE GEN_CODIGOSET RESTART WITH 10"_s, u"UPDATE LINHAS SET SET_CODIGO = NULL"_s,
                             u"DELETE FROM SETORES"_s});

    TfLinhas linhas(f.basicos, f.con, &forms);
    EXPECT_EQ(linhas.windowTitle(), u"Dazuziv Ezirozired - Linhas"_s);
    linhas.btnAdicionarClick();
    EXPECT_EQ(f.dialogs.lastMessage(), u"Setor não cadastrado"_s);  // sector 1 does not exist
    EXPECT_TRUE(linhas.editando());
    EXPECT_TRUE(linhas.cds().fieldByName(u"SET_CODIGO"_s).isNull());

    // Opened and closed without a new sector: the line stays as it was.
    quandoModal([](QWidget* w) { w->close(); });
    linhas.atalho(u"btnSetores"_s);
    EXPECT_TRUE(linhas.cds().fieldByName(u"SET_CODIGO"_s).isNull());

    quandoModal([](QWidget* w) {
        auto* s = qobject_cast<TfSetores*>(w);
        ASSERT_TRUE(s);
        s->btnAdicionarClick();
        s->cds().fieldByName(u"SET_DESCRICAO"_s).setValue(u"ELETRO"_s);
        s->btnGravarClick();
        EXPECT_EQ(s->cds().fieldByName(u"SET_CODIGO"_s).asInteger(), 11);
        w->close();
    });
    linhas.atalho(u"btnSetores"_s);
    EXPECT_EQ(linhas.cds().fieldByName(u"SET_CODIGO"_s).asInteger(), 11);
    EXPECT_EQ(linhas.cds().fieldByName(u"SET_DESCRICAO"_s).asString(), u"ELETRO"_s);
    linhas.cds().fieldByName(u"LIN_DESCRICAO"_s).setValue(u"FOGOES"_s);
    linhas.btnGravarClick();
    EXPECT_EQ(f.valor(u"SELECT SET_CODIGO FROM LINHAS WHERE LIN_DESCRICAO = 'FOGOES'"_s), u"11"_s);

    // The parent search writes the chosen sector.
    linhas.setPesquisa([](const QString& kind) -> std::optional<qint64> {
        EXPECT_EQ(kind, u"SETO"_s);
        return 11;
    });
    linhas.btnAlterarClick();
    linhas.pesquisaPai(u"btnPesqSeto"_s);
    EXPECT_EQ(linhas.cds().fieldByName(u"SET_CODIGO"_s).asInteger(), 11);
    linhas.btnDesfazerClick();
}

TEST(TfNivelProduto, TheStoresLevelNamesNameTheSectionsAndTheirRefusals)
{
    ProdutoFrame f;
    f.arvore();
    f.dma.sessao().hierarchy = {u"Setor"_s, u"Departamento"_s, u"Categoria"_s, u"SubCategoria"_s,
                                u"Setores"_s, u"Departamentos"_s, u"Categorias"_s, u"SubCategorias"_s};
    TfSeccoes secoes(f.basicos, f.con);
    EXPECT_EQ(secoes.windowTitle(), u"Categoria"_s);
    TfGruposPro grupos(f.basicos, f.con);
    grupos.btnAdicionarClick();
    f.dialogs.clear();
    grupos.cds().fieldByName(u"GRU_DESCRICAO"_s).setValue(u"MESAS"_s);
    try {
        grupos.cds().fieldByName(u"SEC_CODIGO"_s).setValue(99);
        FAIL() << "accepted";
    } catch (const UserError& e) {
        EXPECT_EQ(e.message(), u"Categoria não cadastrada"_s);
    }
    EXPECT_TRUE(grupos.cds().fieldByName(u"SEC_CODIGO"_s).isNull());

    // The sections listing heads its columns with the same names.
    secoes.saidaListagem = ListingOutput::Pages;
    secoes.Relatorio1Click();
    EXPECT_EQ(secoes.ultimaListagem.rows, 2);
    ASSERT_FALSE(secoes.ultimaListagem.pages.isEmpty());
    const QStringList textos = secoes.ultimaListagem.pages.first().texts();
    EXPECT_TRUE(textos.contains(u"CATEGORIA"_s)) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(u"DEPARTAMENTO"_s));
    EXPECT_TRUE(textos.contains(u"LISTAGEM DE SEÇÕES"_s));
    EXPECT_TRUE(textos.join(u'|').contains(u"ADMIN"_s));
}

TEST(TfNivelProduto, EachLevelsTargetsAreAddedChangedRefusedAndDeleted)
{
    struct Caso { const char* stem; const char* tabela; const char* prefixo; const char* chave; };
    const Caso casos[] = {
        {"Seto", "SETORESMETAS", "STM", "SET_CODIGO"},
        {"Linh", "LINHASMETAS", "LIM", "LIN_CODIGO"},
        {"Secc", "SECCAOMETAS", "SEM", "SEC_CODIGO"},
        {"Grup", "GRUPOSPROMETAS", "GPM", "GRU_CODIGO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.stem);
        ProdutoFrame f;
        f.arvore();
        const QString stem = QLatin1String(c.stem), p = QLatin1String(c.prefixo) + u"_"_s;
        std::unique_ptr<TfNivelProduto> form;
        if (stem == u"Grup"_s)
            form = std::make_unique<TfGruposPro>(f.basicos, f.con);
        else if (stem == u"Secc"_s)
            form = std::make_unique<TfSeccoes>(f.basicos, f.con);
        else
            form = std::make_unique<TfNivelProduto>(stem, f.basicos, f.con);
        form->mostra(stem == u"Grup"_s ? 3 : 1);
        PaginaDetalhe* metas = form->paginaMetas();
        ASSERT_TRUE(metas);
        const QString contar = u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(c.tabela));

        metas->btnAdicionarClick();
        EXPECT_EQ(metas->cds().fieldByName(u"LOJ_CODIGO"_s).asInteger(), 1);
        EXPECT_EQ(metas->cds().fieldByName(p + u"VALORMETAVENDA"_s).asString(), u"0"_s);
        EXPECT_FALSE(form->findChild<QWidget*>(u"btnAdicionar"_s)->isEnabled());
        metas->cds().fieldByName(p + u"MES"_s).setValue(1);
        metas->cds().fieldByName(p + u"ANO"_s).setValue(2026);
        metas->cds().fieldByName(p + u"VALORMETAVENDA"_s).setValue(QVariant::fromValue(Currency(1500)));
        f.dialogs.answer(MsgAnswer::Sim);  // one more
        metas->btnGravarClick();
        EXPECT_EQ(f.valor(contar), u"1"_s) << f.dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(f.dialogs.m_questions.last().text, u"Adiciona mais uma meta?"_s);
        ASSERT_TRUE(metas->editando());

        // The same month, year and store again: the database says no, the row stays as typed.
        metas->cds().fieldByName(p + u"MES"_s).setValue(1);
        metas->cds().fieldByName(p + u"ANO"_s).setValue(2026);
        metas->cds().fieldByName(p + u"VALORMETAVENDA"_s).setValue(QVariant::fromValue(Currency(99)));
        f.dialogs.clear();
        metas->btnGravarClick();
        EXPECT_FALSE(f.dialogs.messageTexts().isEmpty());
        EXPECT_TRUE(metas->editando());
        EXPECT_EQ(metas->cds().fieldByName(p + u"VALORMETAVENDA"_s).value().value<Currency>(), Currency(99));
        EXPECT_EQ(f.valor(contar), u"1"_s);
        metas->cds().fieldByName(p + u"MES"_s).setValue(2);  // corrected, sent again
        f.dialogs.answer(MsgAnswer::Nao);
        metas->btnGravarClick();
        EXPECT_EQ(f.valor(contar), u"2"_s) << f.dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(form->findChild<QWidget*>(u"btnAdicionar"_s)->isEnabled());

        metas->btnAlterarClick();
        metas->cds().fieldByName(p + u"QTDMETAVENDA"_s).setValue(QVariant::fromValue(Currency(7)));
        metas->btnGravarClick();
        EXPECT_EQ(f.valor(u"SELECT CAST(SUM(%1QTDMETAVENDA) AS INTEGER) FROM %2"_s.arg(p, QLatin1String(c.tabela))), u"7"_s)
            << f.dialogs.messageTexts().join(u'|').toStdString();
        f.dialogs.answer(MsgAnswer::Sim);
        f.dialogs.answer(MsgAnswer::Sim);
        metas->btnExcluirClick();
        EXPECT_EQ(f.valor(contar), u"1"_s) << f.dialogs.messageTexts().join(u'|').toStdString();
    }
}

TEST(TfGruposPro, ANewGroupCarriesItsDefaultsAndItsBandsAreKept)
{
    ProdutoFrame f;
    f.arvore();
    TfGruposPro form(f.basicos, f.con);
    EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Grupos"_s);
    form.btnAdicionarClick();
    struct Inicial { const char* campo; const char* valor; };
    const Inicial iniciais[] = {
        {"GRU_COMISSAO", "0"}, {"GRU_DESCONTO", "0"}, {"GRU_MARKUP", "0"}, {"GRU_PERCIPI", "0"},
        {"GRU_GERACOMISSAO", "S"}, {"GRU_MOBILE", "S"}, {"GRU_MODELOIMPRESSORA", "1"}, {"GRU_PAGINACODIGO", "2"},
        {"GRU_BAUDRATE", "115200"}, {"GRU_DATABITS", "8"}, {"GRU_PARITY", "0"}, {"GRU_STOPBITS", "0"},
        {"GRU_HANDSHAKE", "0"}, {"GRU_CORTARPAPEL", "S"}, {"GRU_TRADUZIRTAGS", "S"}, {"GRU_HARDFLOW", "N"},
        {"GRU_SOFTFLOW", "N"},
    };
    for (const Inicial& i : iniciais)
        EXPECT_EQ(form.cds().fieldByName(QLatin1String(i.campo)).asString(), QLatin1String(i.valor)) << i.campo;
    EXPECT_TRUE(form.cds().fieldByName(u"GRU_MARKUP2"_s).isNull());
    auto* abas = form.findChild<QTabWidget*>(u"PageControl1"_s);
    EXPECT_FALSE(abas->isTabEnabled(abas->indexOf(form.paginaSeguros())));
    form.cds().fieldByName(u"GRU_DESCRICAO"_s).setValue(u"MESAS"_s);
    form.cds().fieldByName(u"SEC_CODIGO"_s).setValue(1);
    form.btnGravarClick();
    EXPECT_EQ(f.valor(u"SELECT GRU_BAUDRATE FROM GRUPOSPRO WHERE GRU_CODIGO = 21"_s), u"115200"_s)
        << f.dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(abas->isTabEnabled(abas->indexOf(form.paginaSeguros())));

    PaginaDetalhe* faixas = form.paginaSeguros();
    faixas->btnAdicionarClick();
    EXPECT_EQ(faixas->cds().fieldByName(u"FSG_IOF2"_s).asString(), u"0"_s);
    faixas->cds().fieldByName(u"FSG_FINAL"_s).setValue(QVariant::fromValue(Currency(1000)));
    f.dialogs.answer(MsgAnswer::Nao);
    faixas->btnGravarClick();
    EXPECT_EQ(f.dialogs.m_questions.last().text, u"Adiciona mais uma faixa?"_s);
    EXPECT_EQ(f.valor(u"SELECT COUNT(*) FROM FAIXASEGUROGRUPO WHERE GRU_CODIGO = 21 AND FSG_FINAL = 1000"_s), u"1"_s)
        << f.dialogs.messageTexts().join(u'|').toStdString();
}

TEST(TfGruposPro, ThePrinterCopyChangesOnlyTheGroupsTypedAndRefusesAnythingElse)
{
    ProdutoFrame f;
    f.arvore();
    TfGruposPro form(f.basicos, f.con);
    form.mostra(3);
    form.btnAlterarClick();
    form.cds().fieldByName(u"GRU_MODELOIMPRESSORA"_s).setValue(4);
    form.cds().fieldByName(u"GRU_PORTAIMPRESSORA"_s).setValue(u"\\\\COZINHA\\EPSON"_s);
    form.cds().fieldByName(u"GRU_BAUDRATE"_s).setValue(19200);

    const QString impressoras = u"SELECT LIST(GRU_CODIGO || ':' || GRU_MODELOIMPRESSORA || ':' || GRU_BAUDRATE, ' ') FROM "
                                u"(SELECT * FROM GRUPOSPRO ORDER BY GRU_CODIGO)"_s;
    struct Caso { const char* resposta; bool pergunta; const char* mensagem; const char* depois; };
    const Caso casos[] = {
        {"5) OR (1=1", false, "Informe os códigos dos grupos separados por vírgula (ex: 1,2,3).", "3:0:9600 5:0:9600 7:0:9600"},
        {"", false, "Informe os códigos dos grupos separados por vírgula (ex: 1,2,3).", "3:0:9600 5:0:9600 7:0:9600"},
        {"99", true, "Transação realizada com sucesso.", "3:0:9600 5:0:9600 7:0:9600"},
        {"5, 7", true, "Transação realizada com sucesso.", "3:0:9600 5:4:19200 7:4:19200"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        f.dialogs.clear();
        f.dialogs.answerText(QString::fromUtf8(c.resposta));
        f.dialogs.answer(MsgAnswer::Sim);
        form.btnCopiaGruposClick();
        ASSERT_FALSE(f.dialogs.m_prompts.isEmpty());
        EXPECT_EQ(f.dialogs.m_prompts.first().titulo, u"Grupos"_s);
        EXPECT_EQ(f.dialogs.m_questions.size(), c.pergunta ? 1 : 0);
        EXPECT_EQ(f.dialogs.lastMessage(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f.valor(impressoras), QLatin1String(c.depois));
    }
    EXPECT_EQ(f.valor(u"SELECT GRU_PORTAIMPRESSORA FROM GRUPOSPRO WHERE GRU_CODIGO = 7"_s), u"\\\\COZINHA\\EPSON"_s);
    form.btnDesfazerClick();
}

TEST(TfGruposPro, TheListingModelsReadTheTree)
{
    ProdutoFrame f;
    f.arvore();
    TfGruposPro form(f.basicos, f.con);
    form.saidaListagem = ListingOutput::Pages;

    // Model 1, numerical: by line, section and group code.
    f.dialogs.answerText(u"1"_s);
    f.dialogs.answerText(u"2"_s);
    form.Relatorio1Click();
    EXPECT_EQ(form.ultimaListagem.rows, 3);
    EXPECT_TRUE(form.ultimaListagem.sql.endsWith(u" ORDER BY LIN.LIN_DESCRICAO,SEC.SEC_DESCRICAO, GRU.GRU_CODIGO "_s));
    const QString texto = form.ultimaListagem.pages.value(0).texts().join(u'|');
    EXPECT_LT(texto.indexOf(u"ROUPEIROS"_s), texto.indexOf(u"SOFAS"_s));  // COZINHA before SALA
    EXPECT_LT(texto.indexOf(u"SOFAS"_s), texto.indexOf(u"POLTRONAS"_s));  // 3 before 5
    EXPECT_TRUE(texto.contains(u"LISTAGEM DE GRUPOS DE PRODUTOS"_s));

    // Another order answer adds none.
    f.dialogs.answerText(u"1"_s);
    f.dialogs.answerText(u"x"_s);
    form.Relatorio1Click();
    EXPECT_FALSE(form.ultimaListagem.sql.contains(u"ORDER BY"_s));

    // Models 2 and 3 in the generic listing.
    QStringList lidas;
    form.setMostraRelatorio([&](BandReport& r) { lidas = linhas(r); });
    f.dialogs.answerText(u"2"_s);
    form.Relatorio1Click();
    EXPECT_EQ(lidas, (QStringList{u"5|POLTRONAS - 1-ESTOFADOS"_s, u"7|ROUPEIROS - 2-ARMARIOS"_s,
                                  u"3|SOFAS - 1-ESTOFADOS"_s}));
    f.dialogs.answerText(u"3"_s);
    form.Relatorio1Click();
    EXPECT_EQ(lidas, (QStringList{u"2|COZINHA - 2-ARMARIOS - 7-ROUPEIROS"_s, u"1|SALA - 1-ESTOFADOS - 3-SOFAS"_s,
                                  u"1|SALA - 1-ESTOFADOS - 5-POLTRONAS"_s}));

    // Any other model lists nothing and says nothing.
    lidas.clear();
    f.dialogs.clear();
    f.dialogs.answerText(u"9"_s);
    form.Relatorio1Click();
    EXPECT_TRUE(lidas.isEmpty());
    EXPECT_TRUE(f.dialogs.messageTexts().isEmpty());

    // The lines listing.
    TfLinhas linhasForm(f.basicos, f.con);
    linhasForm.saidaListagem = ListingOutput::Pages;
    linhasForm.Relatorio1Click();
    EXPECT_EQ(linhasForm.ultimaListagem.rows, 2);
    EXPECT_EQ(QString::number(linhasForm.ultimaListagem.rows), f.valor(u"SELECT COUNT(*) FROM LINHAS"_s));
}

TEST(TfGradesTamanhos, ANewGridTakesItsSizesInOrderAndListsThem)
{
    ProdutoFrame f;
    exec(f.db.attachment(), {u"INSERT INTO TAMANHOS (TAM_CODIGO, TAM_DESCRICAO) VALUES ('P', 'PEQUENO')"_s,
                             u"INSERT INTO TAMANHOS (TAM_CODIGO, TAM_DESCRICAO) VALUES ('M', 'MEDIO')"_s,
                             u"INSERT INTO TAMANHOS (TAM_CODIGO, TAM_DESCRICAO) VALUES ('G', 'GRANDE')"_s});
    TfGradesTamanhos form(f.produtos, f.con);
    EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired -  Grade de Tamanhos "_s);
    form.btnAdicionarClick();
    form.cds().fieldByName(u"PGT_DESCRICAO"_s).setValue(u"ADULTO"_s);
    f.dialogs.answer(MsgAnswer::Sim);  // "Adicionar os tamanhos agora ?"
    form.btnGravarClick();
    EXPECT_EQ(f.dialogs.m_questions.value(0).text, u"Adicionar os tamanhos agora ?"_s);
    PaginaDetalhe* itens = form.paginaItens();
    ASSERT_TRUE(itens->editando()) << f.dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(itens->cds().fieldByName(u"PGT_ORDEM"_s).asInteger(), 1);
    for (const char* tamanho : {"G", "P", "M"}) {
        if (!itens->editando())
            itens->btnAdicionarClick();
        itens->cds().fieldByName(u"TAM_CODIGO"_s).setValue(QLatin1String(tamanho));
        f.dialogs.answer(MsgAnswer::Nao);
        itens->btnGravarClick();
    }
    const QString numero = form.cds().fieldByName(u"PGT_NUMERO"_s).asString();
    EXPECT_EQ(f.valor(u"SELECT LIST(TAM_CODIGO || PGT_ORDEM, ',') FROM (SELECT * FROM PROD_GRADES_TAMANHOSITENS "
                      u"WHERE PGT_NUMERO = %1 ORDER BY PGT_ORDEM)"_s.arg(numero)),
              u"G1,P2,M3"_s)
        << f.dialogs.messageTexts().join(u'|').toStdString();

    // A size twice, or one not registered, is refused by the size check.
    itens->btnAdicionarClick();
    EXPECT_EQ(itens->cds().fieldByName(u"PGT_ORDEM"_s).asInteger(), 4);
    for (const auto& [codigo, mensagem] : {std::pair{"P", "TAMANHO já existente nesta GRADE"},
                                          std::pair{"XG", "TAMANHO não cadastrado"}}) {
        try {
            itens->cds().fieldByName(u"TAM_CODIGO"_s).setValue(QLatin1String(codigo));
            ADD_FAILURE() << codigo;
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(mensagem));
        }
    }
    itens->btnDesfazerClick();

    // F10: the size chosen in the search goes into the size being typed.
    exec(f.db.attachment(), {u"INSERT INTO TAMANHOS (TAM_CODIGO, TAM_DESCRICAO) VALUES ('GG', 'MUITO GRANDE')"_s});
    form.pesquisaTexto = [](const QString& kind) -> std::optional<QString> {
        EXPECT_EQ(kind, u"TAMA"_s);
        return u"GG"_s;
    };
    itens->btnAdicionarClick();
    tecla(&form, Qt::Key_F10);
    EXPECT_EQ(itens->cds().fieldByName(u"TAM_DESCRICAO"_s).asString(), u"MUITO GRANDE"_s);
    itens->btnDesfazerClick();

    // F12 with a text or an unknown number.
    for (const char* texto : {"abc", "999"}) {
        f.dialogs.clear();
        form.localizaGrade(QLatin1String(texto));
        EXPECT_EQ(f.dialogs.lastMessage(), u"GRADE não localizada!"_s);
    }
    form.localizaGrade(numero);
    EXPECT_EQ(form.cds().fieldByName(u"PGT_DESCRICAO"_s).asString(), u"ADULTO"_s);

    // The grid listing: the sizes in their order under their grid.
    const ListingDeclaration grades = listagemGrades();
    ListingRunner runner(f.con, grades, contextoListagem());
    ListingRequest pedido;
    pedido.model = 1;
    pedido.output = ListingOutput::Pages;
    pedido.values.set(u"edtGrade"_s, numero);
    const ListingOutcome lista = runner.run(pedido);
    EXPECT_EQ(lista.rows, 3);
    const QString texto = lista.pages.value(0).texts().join(u'|');
    EXPECT_LT(texto.indexOf(u"GRANDE"_s), texto.indexOf(u"PEQUENO"_s));
    EXPECT_LT(texto.indexOf(u"PEQUENO"_s), texto.indexOf(u"MEDIO"_s));
    EXPECT_TRUE(texto.contains(u"GRADE: %1-ADULTO"_s.arg(numero))) << texto.toStdString();

    // Deleting the grid says so.
    f.dialogs.clear();
    f.dialogs.answer(MsgAnswer::Sim);
    form.btnExcluirClick();
    EXPECT_EQ(f.dialogs.m_questions.value(0).text, u"Exclui Grade ?"_s);
    EXPECT_EQ(f.dialogs.lastMessage(), u"Grade excluída com sucesso"_s);
    EXPECT_EQ(f.valor(u"SELECT COUNT(*) FROM PROD_GRADES_TAMANHOS"_s), u"0"_s);
}

TEST(JanelaEscolha, TheGridPickersLeaveTheChosenRowCurrentAndIgnoreClosing)
{
    ProdutoFrame f;
    exec(f.db.attachment(), {
        u"INSERT INTO CORES (COR_CODIGO, COR_DESCRICAO) VALUES (1, 'AZUL')"_s,
        u"INSERT INTO CORES (COR_CODIGO, COR_DESCRICAO) VALUES (2, 'VERDE')"_s,
        u"INSERT INTO ESTOQUE_GRADES (LOJ_CODIGO, PRO_CODIGO, PRG_CODIGO, TAM_CODIGO, COR_CODIGO, ESG_ATUAL, ESG_APOIO) "
        u"VALUES (1, '100', '100001', 38, 1, 5, 4)"_s,
        u"INSERT INTO ESTOQUE_GRADES (LOJ_CODIGO, PRO_CODIGO, PRG_CODIGO, TAM_CODIGO, COR_CODIGO, ESG_ATUAL, ESG_APOIO) "
        u"VALUES (1, '100', '100001', 40, 2, 2, 1)"_s,
    });
    Dataset& estoque = f.basicos.cdsInfoEstg(u"100001"_s, 1);
    ASSERT_EQ(estoque.recordCount(), 2);
    estoque.last();
    TfGradesEstoque janela(estoque);
    EXPECT_EQ(janela.windowTitle(), u"Dazuziv Ezirozired - Grade com Estoque"_s);
    QStringList titulos;
    for (int c = 0; c < janela.grade()->model().columnCount(); ++c)
        titulos << janela.grade()->model().headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{u"Loja"_s, u"Código"_s, u"Tam"_s, u"Cor"_s, u"Est.Físico"_s, u"Est.Fisco"_s}));
    quandoModal([](QWidget* w) {
        auto* j = qobject_cast<JanelaEscolha*>(w);
        ASSERT_TRUE(j);
        EXPECT_EQ(j->dataset().recNo(), 1);  // the stock picker starts on the first row
        j->close();                          // ignored
        EXPECT_TRUE(j->isVisible());
        tecla(j->grade(), Qt::Key_Down);
        tecla(j->grade(), Qt::Key_Return);
    });
    EXPECT_EQ(janela.exec(), QDialog::Accepted);
    EXPECT_EQ(estoque.fieldByName(u"COR_DESCRICAO"_s).asString(), u"VERDE"_s);
    EXPECT_EQ(f.basicos.consultaAberta(u"cdsInfoEstg"_s), &estoque);
}

TEST(TfGruposPro, TheContributionIndicatorPickedInItsListGoesIntoTheGroup)
{
    ProdutoFrame f;
    f.arvore();
    TfGruposPro form(f.basicos, f.con);
    form.mostra(3);
    form.btnAlterarClick();
    Dataset& lista = f.dma.cache(u"cdsCaps"_s);
    lista.close();
    lista.clearFields();
    lista.addField(u"CAP_CODIGO"_s, FieldType::String, 10);
    lista.addField(u"CAP_DESCRICAO"_s, FieldType::String, 60);
    lista.createDataSet();
    for (const char* codigo : {"0001", "0002"}) {
        lista.append();
        lista.field(0).setValue(QLatin1String(codigo));
        lista.field(1).setValue(u"ATIVIDADE "_s + QLatin1String(codigo));
        lista.post();
    }
    lista.first();
    lista.next();
    const QString escolhido = lista.field(0).asString();
    quandoModal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"[ Código Indicador de Contribuição Previdenciária ]"_s);
        w->close();
    });
    form.btnPesqCtprClick();
    EXPECT_EQ(form.cds().fieldByName(u"CAP_CODIGO"_s).asString(), escolhido);
    form.btnDesfazerClick();
}

TEST(TfNivelProduto, SectorsAndLinesKeepTheirCommissionAndEnterThereSaves)
{
    ProdutoFrame f;
    TfSetores setores(f.basicos, f.con);
    setores.btnAdicionarClick();
    EXPECT_EQ(setores.cds().fieldByName(u"SET_COMISSAO"_s).asCurrency(), Currency());  // starts at 0
    setores.cds().fieldByName(u"SET_DESCRICAO"_s).setValue(u"INFORMÁTICA"_s);
    auto* comissao = qobject_cast<QLineEdit*>(setores.editor(u"SET_COMISSAO"_s));
    ASSERT_TRUE(comissao);
    comissao->setText(u"2,5"_s);
    emit comissao->returnPressed();  // Enter in the commission records
    EXPECT_FALSE(setores.editando()) << f.dialogs.lastMessage().toStdString();
    EXPECT_EQ(f.valor(u"SELECT SET_COMISSAO FROM SETORES WHERE SET_DESCRICAO = 'INFORMÁTICA'"_s), u"2.50"_s);

    TfLinhas linhas(f.basicos, f.con);
    ASSERT_TRUE(linhas.editor(u"LIN_COMISSAO"_s));
    linhas.btnAdicionarClick();
    EXPECT_EQ(linhas.cds().fieldByName(u"LIN_COMISSAO"_s).asCurrency(), Currency());
}
