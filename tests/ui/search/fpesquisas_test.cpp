// The generic search window, driven by keys for every kind it knows.
#include "data/dataset/dataset.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "people/dmcont.h"
#include "tests/support/printers.h"
#include "tests/ui/search/searchfixture.h"
#include "ui/search/fpesquisas.h"
#include "ui/search/fpesquisastexto.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

namespace {

struct Column {
    QString name;
    int type;       // rdb$field_type
    int length;     // characters
    bool notNull;
};

QList<Column> columnsOf(Attachment& att, const QString& table)
{
    Transaction tx(att, TxOptions::readOnlyCommitted());
    Statement q(tx, QStringLiteral(
        "select trim(rf.rdb$field_name), f.rdb$field_type, coalesce(f.rdb$character_length, 0), "
        "coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0) from rdb$relation_fields rf "
        "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = :T"));
    q.bind(QStringLiteral("T"), table);
    q.execute();
    QList<Column> list;
    while (q.fetch())
        list << Column{q.asString(0), q.asInt(1), q.asInt(2), q.asInt(3) != 0};
    return list;
}

bool isText(const Column& c) { return c.type == 37 || c.type == 14; }
bool isDate(const Column& c) { return c.type == 12 || c.type == 35; }

QString bare(const QString& expr)
{
    QString e = expr;
    const qsizetype as = e.indexOf(QStringLiteral(" AS "));
    if (as >= 0)
        e = e.left(as);
    return e.mid(e.indexOf(QLatin1Char('.')) + 1).remove(QLatin1Char(')'));  // "UPPER(CAP.CAP_DESCRICAO)"
}

// The parents every join of the kinds reaches, under code 1.
const char* const kParents[] = {
    "update or insert into municipios (mun_codigo, mun_nome, est_codigo) values (1, 'FORTALEZA', 23) matching (mun_codigo)",
    "update or insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ') matching (loj_codigo)",
    "update or insert into marcas (mar_codigo, mar_descricao) values (1, 'MARCA') matching (mar_codigo)",
    "update or insert into setores (set_codigo, set_descricao) values (1, 'SETOR') matching (set_codigo)",
    "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'LINHA', 1) matching (lin_codigo)",
    "update or insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'SECAO', 1) matching (sec_codigo)",
    "update or insert into gruposcen (grc_codigo, grc_descricao) values (1, 'GRUPO') matching (grc_codigo)",
    "update or insert into modulossistema (mds_codigo, mds_descricao) values (1, 'MODULO') matching (mds_codigo)",
    "update or insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'DINHEIRO') matching (fpg_codigo)",
    "update or insert into planospag (plp_codigo, plp_descricao) values (1, 'A VISTA') matching (plp_codigo)",
    "update or insert into rotas (rot_codigo, rot_nome) values (1, 'ROTA') matching (rot_codigo)",
    "update or insert into clientes (cli_codigo, cli_nome, mun_codigo) values (1, 'CLIENTE', 1) matching (cli_codigo)",
    "update or insert into usuarios (usu_codigo, usu_nome) values (1, 'ADMIN') matching (usu_codigo)",
    "update or insert into produtos (pro_codigo, pro_descricao) values ('P1', 'PRODUTO') matching (pro_codigo)",
};

// Links of a kind's row to the parents above.
QVariant parentValue(const QString& column)
{
    static const QStringList ones = {"MUN_CODIGO", "LOJ_CODIGO", "MAR_CODIGO", "SEC_CODIGO", "LIN_CODIGO",
                                     "SET_CODIGO", "GRC_CODIGO", "MDS_CODIGO", "FPG_CODIGO", "PLP_CODIGO",
                                     "ROT_CODIGO", "CLI_CODIGO", "FCA_CODIGO", "USU_CODIGO"};
    if (ones.contains(column))
        return 1;
    if (column == QLatin1String("PRO_CODIGO"))
        return QStringLiteral("P1");
    return QVariant();
}

// What a kind's row holds and what confirming it should return.
struct Seeded {
    QVariant code;
    QString descricao;  // empty when the second column is no text
};

class GenericSearch : public SearchFixture {
protected:
    GenericSearch()
    {
        for (const char* s : kParents)
            sql({QString::fromUtf8(s)});
    }

    // Writes one row the kind's first "Buscar por" entry finds by "ACHAVEL".
    Seeded seed(const SearchKind& kind, const QString& key)
    {
        const QString table = kind.source.section(QLatin1Char(' '), 0, 0);
        const SearchField& field = kind.fields.isEmpty() ? *kind.other : kind.fields.first();
        const QList<SearchColumn>& cols = kind.columnsFor(field);
        const QString codeCol = bare(cols[0].expr);
        const QString secondCol = bare(cols[1].expr);
        const QString searched = bare(field.searched);
        QMap<QString, QVariant> values;
        Seeded out;
        for (const Column& c : columnsOf(att(), table)) {
            QVariant v;
            if (c.name == codeCol)
                v = isText(c) ? QVariant(c.length >= 7 ? QStringLiteral("12345-6") : QStringLiteral("7")) : QVariant(7);
            else if (c.name == searched)
                v = (QStringLiteral("ACHAVEL ") + key).left(c.length);
            else if (c.name == secondCol && isText(c))
                v = QStringLiteral("SEGUNDA").left(c.length);
            else if (c.name.endsWith(QLatin1String("_SITUACAO")))
                v = QStringLiteral("A");
            else if (c.name == QLatin1String("EVC_VISIVEL"))
                v = QStringLiteral("S");
            else if (parentValue(c.name).isValid())
                v = parentValue(c.name);
            else if (c.notNull)
                v = isText(c) ? QVariant(QStringLiteral("X")) : isDate(c) ? QVariant(QDate(2026, 1, 2)) : QVariant(8);
            if (!v.isValid())
                continue;
            values.insert(c.name, v);
            if (c.name == codeCol)
                out.code = v;
            if (c.name == secondCol && isText(c))
                out.descricao = v.toString();
        }
        Transaction tx(att());
        {
            Statement del(tx, QStringLiteral("delete from %1 where %2 = :C").arg(table, codeCol));
            del.bind(QStringLiteral("C"), out.code);
            del.execute();
        }
        QStringList names, marks;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            names << it.key();
            marks << QLatin1Char(':') + it.key();
        }
        Statement ins(tx, QStringLiteral("insert into %1 (%2) values (%3)").arg(table, names.join(','), marks.join(',')));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ins.bind(it.key(), it.value());
        ins.execute();
        tx.commit();
        return out;
    }
};

struct Outcome {
    bool ok = false;
    int codigo = -99;
    QString descricao = QStringLiteral("ANTES");
    QString codigoTexto;
};

// Opens the window, types the text, Enter to search, Enter to confirm.
Outcome searchAndConfirm(const QString& text, const std::function<void(QWidget*)>& before = {})
{
    Outcome o;
    quandoModal([=](QWidget* janela) {
        if (before)
            before(janela);
        auto* edt = janela->findChild<QLineEdit*>(QStringLiteral("edtTexto"));
        digita(edt, text);
        tecla(edt, Qt::Key_Return);
        tecla(janela->findChild<QTableView*>(QStringLiteral("dbgPesquisas")), Qt::Key_Return);
        if (janela->isVisible())
            tecla(janela, Qt::Key_Escape);  // nothing to confirm: leave
    });
    o.ok = TfPesquisas::Pesquisa(o.codigo, o.descricao, &o.codigoTexto);
    return o;
}

}  // namespace

TEST_F(GenericSearch, EveryKindFindsItsRowAndReturnsCodeAndDescription)
{
    const QStringList keys = genericSearchKeys();
    EXPECT_EQ(keys.size(), 128);
    dma->sessao().params[QStringLiteral("loj_modpesquisa")] = QStringLiteral("1");  // "Em qualquer lugar"
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        const SearchKind* kind = genericSearchKind(key);
        ASSERT_NE(kind, nullptr);
        const Seeded row = seed(*kind, key);
        dialogs.clear();
        dmp->sTabela = key.at(0) + key.mid(1).toLower();  // callers write "Clie"
        const Outcome o = searchAndConfirm(QStringLiteral("achavel"));
        EXPECT_EQ(dialogs.messageTexts(), QStringList());
        EXPECT_TRUE(o.ok);
        if (row.code.typeId() == QMetaType::Int) {
            EXPECT_EQ(o.codigo, row.code.toInt());
        } else {
            EXPECT_EQ(o.codigoTexto, row.code.toString());
        }
        if (row.code.toString() == QLatin1String("12345-6")) {
            EXPECT_EQ(o.codigo, -99);  // a text key reaches the caller as text, the number unchanged
        }
        EXPECT_EQ(o.descricao, row.descricao.isEmpty() ? QStringLiteral("ANTES") : row.descricao);
        EXPECT_FALSE(dmp->cdsPesquisa().active());
    }
}

TEST_F(GenericSearch, KeysMoveBetweenTheBoxesAndEscClosesWithoutAChoice)
{
    dmp->sTabela = QStringLiteral("Clie");
    QStringList seen;
    quandoModal([&](QWidget* janela) {
        QApplication::setActiveWindow(janela);  // focus needs an active window, offscreen too
        auto* tipo = janela->findChild<QComboBox*>(QStringLiteral("cbTipoBusca"));
        auto* opcao = janela->findChild<QComboBox*>(QStringLiteral("cbOpcao"));
        auto* edt = janela->findChild<QLineEdit*>(QStringLiteral("edtTexto"));
        seen << tipo->currentText();  // loj_modpesquisa empty: "Exata"
        for (int i = 0; i < 3; ++i) {
            tecla(edt, Qt::Key_F6);
            seen << tipo->currentText();
        }
        tecla(edt, Qt::Key_F10);
        seen << QString::number(opcao->hasFocus() || QApplication::focusWidget() == opcao->lineEdit());
        tecla(opcao->lineEdit(), Qt::Key_F12);
        seen << QString::number(edt->hasFocus());
        seen << opcao->itemText(0) << janela->findChild<QLabel*>(QStringLiteral("plDescricao"))->text();
        tecla(edt, Qt::Key_Escape);
    });
    int codigo = 5;
    QString descricao = QStringLiteral("ANTES");
    EXPECT_FALSE(TfPesquisas::Pesquisa(codigo, descricao));
    EXPECT_EQ(seen, QStringList({QStringLiteral("Exata"), QStringLiteral("Em qualquer lugar"),
                                 QStringLiteral("A partir do início"), QStringLiteral("Exata"), QStringLiteral("1"),
                                 QStringLiteral("1"), QStringLiteral("NOME"), QStringLiteral("CLIENTES")}));
    EXPECT_EQ(codigo, 5);
    EXPECT_EQ(descricao, QStringLiteral("ANTES"));
}

TEST_F(GenericSearch, TypingDisablesOkAndEnterSearchesThenEnables)
{
    sql({QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao, fpg_situacao) values (4, 'CARTAO', 'A')")});
    dmp->sTabela = QStringLiteral("FPGA");
    QStringList seen;
    quandoModal([&](QWidget* janela) {
        auto* edt = janela->findChild<QLineEdit*>(QStringLiteral("edtTexto"));
        auto* ok = janela->findChild<QPushButton*>(QStringLiteral("btnOk"));
        seen << QString::number(ok->isEnabled());
        digita(edt, QStringLiteral("car"));
        seen << edt->text() << QString::number(ok->isEnabled());
        tecla(edt, Qt::Key_Return);
        seen << QString::number(ok->isEnabled()) << janela->findChild<QLabel*>(QStringLiteral("Panel3"))->text();
        tecla(janela->findChild<QTableView*>(QStringLiteral("dbgPesquisas")), Qt::Key_Return);
    });
    int codigo = 0;
    QString descricao;
    EXPECT_TRUE(TfPesquisas::Pesquisa(codigo, descricao));
    EXPECT_EQ(seen, QStringList({QStringLiteral("1"), QStringLiteral("CAR"), QStringLiteral("0"), QStringLiteral("1"),
                                 QStringLiteral("[ F6-Tipo de Busca | F10-Buscar por | F12-Texto ]  [ Qtd. Registros: 1 ]")}));
    EXPECT_EQ(codigo, 4);
    EXPECT_EQ(descricao, QStringLiteral("CARTAO"));
}

TEST_F(GenericSearch, AHostileTextIsSearchedAsTextAndChangesNothing)
{
    const QString hostile = QStringLiteral("O'BRIEN'; DELETE FROM CLIENTES; --");
    sql({QStringLiteral("insert into clientes (cli_codigo, cli_nome, mun_codigo, cli_situacao) values (3, 'ANA', 1, 'A')")});
    {
        Transaction tx(att());
        Statement ins(tx, QStringLiteral("insert into clientes (cli_codigo, cli_nome, mun_codigo, cli_situacao) "
                                         "values (9, :N, 1, 'A')"));
        ins.bind(QStringLiteral("N"), hostile);
        ins.execute();
        tx.commit();
    }
    dmp->sTabela = QStringLiteral("Clie");
    dma->sessao().params[QStringLiteral("loj_modpesquisa")] = QStringLiteral("1");
    const Outcome o = searchAndConfirm(QStringLiteral("'; DELETE FROM CLIENTES; --"));
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.codigo, 9);
    EXPECT_EQ(o.descricao, hostile);
    EXPECT_EQ(value(att(), QStringLiteral("select count(*) from clientes")), QStringLiteral("3"));  // with the parent
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

TEST_F(GenericSearch, ChoicesThatCannotBeSearchedSayWhyAndKeepTheWindowOpen)
{
    sql({QStringLiteral("insert into clientes (cli_codigo, cli_nome, mun_codigo, cli_situacao) values (3, 'ANA', 1, 'A')"),
         QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_situacao) values (2, 'ANA LOJA', 'A')")});
    struct Case {
        const char* behaviour;
        const char* key;
        const char* buscarPor;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"an empty text is not searched", "CLIE", "NOME", "", "Texto a ser buscado está vazio!!!"},
        {"a code that is no number is refused", "CLIE", "CÓDIGO", "3A", "Código a ser buscado deve ser numérico!!!"},
        {"a store field typed by hand is refused", "LOJA", "APELIDO", "ANA", "Opção de \"Buscar por\" inválida!!!"},
        {"nothing found", "CLIE", "NOME", "ZEBEDEU", "Busca sem resultados!"},
        {"a customer code finds its row", "CLIE", "CÓDIGO", "3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        dialogs.clear();
        dmp->sTabela = QString::fromUtf8(c.key);
        bool stillOpen = false;
        int rows = -1;
        quandoModal([&](QWidget* janela) {
            auto* opcao = janela->findChild<QComboBox*>(QStringLiteral("cbOpcao"));
            opcao->setEditText(QString::fromUtf8(c.buscarPor));
            auto* edt = janela->findChild<QLineEdit*>(QStringLiteral("edtTexto"));
            edt->setText(QString::fromUtf8(c.text));
            qobject_cast<TfPesquisas*>(janela)->btnPesqBuscaClick();
            stillOpen = janela->isVisible();
            rows = dmp->cdsPesquisa().active() ? dmp->cdsPesquisa().recordCount() : 0;
            tecla(edt, Qt::Key_Escape);
        });
        int codigo = 0;
        QString descricao;
        EXPECT_FALSE(TfPesquisas::Pesquisa(codigo, descricao));
        EXPECT_TRUE(stillOpen);
        const QStringList expected = *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(dialogs.messageTexts().mid(0, 1), expected);
        EXPECT_EQ(rows, *c.message ? 0 : 1);
    }
}

TEST_F(GenericSearch, SituationAndEmailFollowTheKind)
{
    sql({QStringLiteral("insert into credores (cre_codigo, cre_nome, mun_codigo, cre_situacao, cre_email) "
                        "values (5, 'BETA INATIVO', 1, 'I', 'beta@x.com.br')"),
         QStringLiteral("insert into credores (cre_codigo, cre_nome, mun_codigo, cre_situacao, cre_email) "
                        "values (6, 'BETA ATIVO', 1, 'A', 'ativo@x.com.br')")});
    dmp->sTabela = QStringLiteral("Cred");
    struct Case { int situacao; int codigo; const char* email; };
    const Case cases[] = {{0, 6, "ativo@x.com.br"}, {1, 5, "beta@x.com.br"}};
    for (const Case& c : cases) {
        const Outcome o = searchAndConfirm(QStringLiteral("BETA"), [&](QWidget* janela) {
            janela->findChild<QComboBox*>(QStringLiteral("cbSituacao"))->setCurrentIndex(c.situacao);
        });
        EXPECT_EQ(o.codigo, c.codigo);
        EXPECT_EQ(sEmailPesquisa(), QString::fromUtf8(c.email));
    }
}

TEST_F(GenericSearch, TextKeyedListsReturnTheirKeyAsText)
{
    EXPECT_EQ(textKeyedSearchKinds().size(), 12);
    for (const SearchKind& kind : textKeyedSearchKinds()) {
        const QString key = kind.keys.first();
        SCOPED_TRACE(key.toStdString());
        const Seeded row = seed(kind, key);
        dialogs.clear();
        dmp->sTabela = key.toLower();
        QString caption;
        quandoModal([&](QWidget* janela) {
            caption = janela->findChild<QLabel*>(QStringLiteral("plCabAuxTitulo"))->text();
            auto* edt = janela->findChild<QLineEdit*>(QStringLiteral("edtTexto"));
            digita(edt, QStringLiteral("achavel"));
            tecla(edt, Qt::Key_Return);
            tecla(janela->findChild<QTableView*>(QStringLiteral("dbgPesquisas")), Qt::Key_Return);
        });
        QString codigo = QStringLiteral("ANTES"), descricao = QStringLiteral("ANTES");
        EXPECT_TRUE(TfPesquisas4::Pesquisa(codigo, descricao));
        EXPECT_EQ(dialogs.messageTexts(), QStringList());
        EXPECT_EQ(caption, kind.caption);
        EXPECT_EQ(codigo, row.code.typeId() == QMetaType::QString ? row.code.toString() : QStringLiteral("ANTES"));
        EXPECT_EQ(descricao, row.descricao);
    }
}

TEST_F(GenericSearch, VehiclesAndHolidaysAreFoundByModelAndDescription)
{
    sql({QStringLiteral("insert into veiculos (vei_placa, vei_modelo) values ('ABC1D23', 'CAMINHAO BAU')"),
         QStringLiteral("insert into feriados (fer_data, fer_descricao) values ('2026-09-07', 'INDEPENDENCIA')")});
    struct Case { const char* key; const char* text; bool found; const char* codigo; };
    const Case cases[] = {
        {"Veículos", "BAU", true, "ABC1D23"},
        {"Veículos", "ABC", false, "ANTES"},  // the plate is not searched
        {"VEÍCULOS", "BAU", false, "ANTES"},  // keys compare exactly
        {"Feriados", "INDEP", true, "07/09/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        dialogs.clear();
        dmp->sTabela = QString::fromUtf8(c.key);
        quandoModal([&](QWidget* janela) {
            auto* edt = janela->findChild<QLineEdit*>(QStringLiteral("edtTexto"));
            digita(edt, QString::fromUtf8(c.text));
            tecla(edt, Qt::Key_Return);
            tecla(janela->findChild<QTableView*>(QStringLiteral("dbgPesquisas")), Qt::Key_Return);
        });
        QString codigo = QStringLiteral("ANTES");
        EXPECT_TRUE(TfPesquisas2::Pesquisa(codigo));
        EXPECT_EQ(codigo, QString::fromUtf8(c.codigo));
        EXPECT_EQ(dialogs.messageTexts(),
                  c.found ? QStringList() : QStringList({QStringLiteral("Busca sem resultados!!!")}));
    }
}

TEST_F(GenericSearch, ChartSearchFindsTheStartOfADescriptionAndMarksItInTheChart)
{
    TdmCont dmCont;
    sql({QStringLiteral("insert into planocontascontabil (pcc_codigo, pcc_numero, pcc_descricao, pcc_natureza, pcc_analitica) "
                        "values ('1.1.01', 11, 'Caixa geral', 'X', 0)"),
         QStringLiteral("insert into planocontascontabil (pcc_codigo, pcc_numero, pcc_descricao, pcc_natureza, pcc_analitica) "
                        "values ('1.1.02', 12, 'BANCOS CAIXA', 'D', 1)")});
    dmp->sTabela = QStringLiteral("Plcc");
    QStringList seen;
    quandoModal([&](QWidget* janela) {
        auto* edt = janela->findChild<QLineEdit*>(QStringLiteral("edtTexto"));
        digita(edt, QStringLiteral("caixa"));
        tecla(edt, Qt::Key_Return);
        Dataset& ds = dmp->cdsPesquisa();
        for (ds.first(); !ds.eof(); ds.next())
            seen << ds.field(0).asString() + QLatin1Char('|') + ds.field(1).asString() + QLatin1Char('|')
                        + ds.field(2).asString() + QLatin1Char('|') + ds.field(3).asString();
        auto* w = qobject_cast<TfPesquisas9*>(janela);
        w->marcaConta(0);
        auto* plano = janela->findChild<QTableView*>(QStringLiteral("dbgPlano"));
        seen << w->contaMarcada()
             << plano->model()->index(0, 1).data(Qt::ForegroundRole).value<QColor>().name()
             << QString::number(plano->model()->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
        ds.first();
        tecla(janela->findChild<QTableView*>(QStringLiteral("dbgPesquisas")), Qt::Key_Return);
    });
    QString codigo, descricao;
    EXPECT_TRUE(TfPesquisas9::Pesquisa(codigo, descricao));
    EXPECT_EQ(seen, QStringList({QStringLiteral("1.1.01|CAIXA GERAL|OUTRAS|NÃO"), QStringLiteral("1.1.01"),
                                 QStringLiteral("#ff0000"), QStringLiteral("1")}));
    EXPECT_EQ(codigo, QStringLiteral("1.1.01"));
    EXPECT_EQ(descricao, QStringLiteral("CAIXA GERAL"));
}

TEST_F(GenericSearch, RestrictionsOfTheUserAndTheKeyNarrowTheRows)
{
    sql({QStringLiteral("insert into produtos (pro_codigo, pro_descricao, pro_descfiscal, mar_codigo, pro_segmento, pro_situacao) "
                        "values ('A2', 'ROUPA A', 'ROUPA A', 1, '2', 'A')"),
         QStringLiteral("insert into produtos (pro_codigo, pro_descricao, pro_descfiscal, mar_codigo, pro_segmento, pro_situacao) "
                        "values ('B3', 'ROUPA B', 'ROUPA B', 1, '3', 'I')"),
         QStringLiteral("update or insert into lojas (loj_codigo, loj_nome) values (2, 'FILIAL') matching (loj_codigo)"),
         QStringLiteral("insert into equip_ecf (ecf_codigo, ecf_descricao, loj_codigo, ecf_situacao) values (1, 'ECF UM', 1, 'S')"),
         QStringLiteral("insert into equip_ecf (ecf_codigo, ecf_descricao, loj_codigo, ecf_situacao) values (2, 'ECF DOIS', 2, 'N')"),
         QStringLiteral("insert into insumos (ins_codigo, ins_descricao, mdi_codigo, ins_situacao) values (1, 'OLEO FROTA', 1, 'A')"),
         QStringLiteral("insert into insumos (ins_codigo, ins_descricao, mdi_codigo, ins_situacao) values (2, 'OLEO PRODUCAO', 2, 'A')"),
         QStringLiteral("insert into funcionarios (fun_codigo, fun_nome, fun_apelido, loj_codigo, fca_codigo, fun_situacao) "
                        "values (1, 'JOAO VENDEDOR', 'JOAO', 1, 1, 'I')"),
         QStringLiteral("insert into funcionarios (fun_codigo, fun_nome, fun_apelido, loj_codigo, fca_codigo, fun_situacao) "
                        "values (2, 'JOAO CAIXA', 'JOAOC', 1, 2, 'A')"),
         QStringLiteral("insert into tabela_cest (cis_codigo, cis_cest, cis_ncm, cis_descricao) values (1, '0100100', '3815', 'CATALISADORES')"),
         QStringLiteral("insert into tabela_cest (cis_codigo, cis_cest, cis_ncm, cis_descricao) values (2, '0100200', '38151', 'OUTROS')")});
    struct Case {
        const char* behaviour;
        const char* key;
        const char* buscarPor;
        SearchMode mode;
        SearchSituation situation;
        const char* text;
        QVariant segment;
        QVariant livre;
        QStringList codes;
    };
    const Case cases[] = {
        {"a segment sees its products only", "PROD", "DESCRIÇÃO", SearchMode::Anywhere, SearchSituation::All, "ROUPA", "2", {}, {"A2"}},
        {"segment 9 sees all", "PROD", "DESCRIÇÃO", SearchMode::Anywhere, SearchSituation::All, "ROUPA", "9", {}, {"A2", "B3"}},
        {"the fiscal description ignores the situation", "PROD", "DESC. FISCAL", SearchMode::Anywhere,
         SearchSituation::Active, "ROUPA", {}, {}, {"A2", "B3"}},
        {"a user who is not free sees the printers of the store", "ECFS", "DESCRIÇÃO", SearchMode::Anywhere,
         SearchSituation::Active, "ECF", {}, {}, {"1"}},
        {"a free user sees inactive printers of any store", "ECFS", "DESCRIÇÃO", SearchMode::Anywhere,
         SearchSituation::Inactive, "ECF", {}, "S", {"2"}},
        {"the key's fifth character picks the module", "INSU1", "DESCRIÇÃO", SearchMode::Anywhere,
         SearchSituation::Active, "OLEO", {}, {}, {"1"}},
        {"no fifth character lists all modules", "INSU", "DESCRIÇÃO", SearchMode::Anywhere, SearchSituation::Active,
         "OLEO", {}, {}, {"1", "2"}},
        {"sellers are of function 1, active or not", "VEND", "NOME", SearchMode::Anywhere, SearchSituation::Active,
         "JOAO", {}, {}, {"1"}},
        {"an exact NCM", "CIST", "NCM", SearchMode::Exact, SearchSituation::Active, "3815", {}, {}, {"1"}},
        {"an NCM start", "CIST", "NCM", SearchMode::Start, SearchSituation::Active, "3815", {}, {}, {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        SearchRequest r;
        r.key = QString::fromUtf8(c.key);
        r.buscarPor = QString::fromUtf8(c.buscarPor);
        r.mode = c.mode;
        r.situation = c.situation;
        r.text = QString::fromUtf8(c.text);
        SearchContext ctx;
        ctx.segment = c.segment;
        ctx.freeAccess = c.livre;
        ctx.store = 1;
        const SearchStatement st = buildSearchStatement(*genericSearchKind(r.key), r, ctx);
        dmp->abrePesquisa(st.sql, st.params);
        QStringList codes;
        Dataset& ds = dmp->cdsPesquisa();
        for (ds.first(); !ds.eof(); ds.next())
            codes << ds.field(0).asString();
        codes.sort();
        EXPECT_EQ(codes, c.codes);
    }
}
