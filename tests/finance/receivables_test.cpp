// The open receivables search at the till, the settlement list it fills and the authorisation
// list of the current account, against a real database.
#include "data/dataset/dataset.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "finance/dmccc.h"
#include "finance/dmr.h"
#include "finance/fpesquisas6.h"
#include "finance/fpesquisasautorizacao.h"
#include "core/usererror.h"
#include "tests/support/printers.h"
#include "tests/ui/search/searchfixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

const QDate kHoje(2026, 3, 10);

class OpenTitles : public SearchFixture {
protected:
    OpenTitles()
    {
        sql({
            "insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ')",
            "insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'DINHEIRO')",
            "insert into formaspag (fpg_codigo, fpg_descricao) values (2, 'CARTAO')",
            "insert into clientes (cli_codigo, cli_nome) values (1, 'ZECA')",
            "insert into clientes (cli_codigo, cli_nome) values (2, 'ANA')",
        });
        titulo(1, 1, "2026-03-10", "2026-03-10", "100", "A", 50, "AUT1", "NSU1");
        titulo(2, 2, "2026-03-05", "2026-03-06", "0", "A", 51, "AUT2", "NSU2");
        titulo(3, 1, "2026-03-10", "2026-03-10", "100", "P", 50, "AUT1", "NSU1");  // settled: never listed
        dmr = std::make_unique<Tdmr>();
        dmccc = std::make_unique<Tdmccc>();
        dma->sessao().dataServidor = kHoje;
        dma->sessao().jmeJuros = Currency(3);
        dma->sessao().user[QStringLiteral("USU_PERFIS")] = QString(400, QLatin1Char('S'));
    }

    void titulo(int numero, int forma, const char* lanc, const char* venc, const char* valor, const char* situacao,
                int venda, const char* cartao, const char* nsu)
    {
        sql({QStringLiteral("insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_datalanc, "
                            "rec_datavenc, rec_valor, rec_situacao, ven_numero, rec_cartao, rec_resumocartao, rec_doc) "
                            "values (%1, 1, 1, %2, '%3', '%4', %5, '%6', %7, '%8', '%9', 'D%1')")
                 .arg(numero)
                 .arg(forma)
                 .arg(QString::fromLatin1(lanc), QString::fromLatin1(venc), QString::fromLatin1(valor),
                      QString::fromLatin1(situacao))
                 .arg(venda)
                 .arg(QString::fromLatin1(cartao), QString::fromLatin1(nsu))});
    }

    QList<int> numeros(const SearchStatement& st)
    {
        EXPECT_EQ(st.refusal, QString());
        dmp->abreResultado(dmp->cdsPesqCart(), st.sql, st.params);
        QList<int> list;
        Dataset& ds = dmp->cdsPesqCart();
        for (ds.first(); !ds.eof(); ds.next())
            list << ds.fieldByName(QStringLiteral("REC_NUMERO")).asInteger();
        return list;
    }

    std::unique_ptr<Tdmr> dmr;
    std::unique_ptr<Tdmccc> dmccc;
};

OpenTitlesRequest pedido(int modelo, const QString& codigo, int data, const QString& valor = QStringLiteral("0"))
{
    OpenTitlesRequest r;
    r.modelo = modelo;
    r.codigo = codigo;
    r.data = data;
    r.de = QDate(2026, 3, 1);
    r.ate = QDate(2026, 3, 10);
    r.valor = valor;
    return r;
}

TEST_F(OpenTitles, SearchesByFormDateValueAuthorisationNsuAndSale)
{
    struct Case {
        const char* behaviour;
        SearchStatement st;
        QList<int> expected;
    };
    const Case cases[] = {
        {"form 1 by launch date", openTitlesStatement(pedido(1, "1", 1)), {1}},
        {"form 2 by due date", openTitlesStatement(pedido(1, "2", 2)), {2}},
        {"form and value", openTitlesStatement(pedido(2, "1", 1, "100,00")), {1}},
        {"value 0 left at its start", openTitlesStatement(pedido(3, "", 1)), {2}},
        {"value 1.234,56 matches nothing", openTitlesStatement(pedido(3, "", 1, "1.234,56")), {}},
        {"by payment date: none paid", openTitlesStatement(pedido(1, "1", 3)), {}},
        {"no date kind: every open title of the form", openTitlesStatement(pedido(1, "1", 0)), {1}},
        {"authorisation", openTitlesByAuthorisation("AUT1"), {1}},
        {"NSU", openTitlesByNsu("NSU2"), {2}},
        {"sale", openTitlesBySale("50"), {1}},
        {"sale without open titles", openTitlesBySale("99"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(numeros(c.st), c.expected);
    }
}

TEST_F(OpenTitles, TypedNumbersAreCheckedWithAMessage)
{
    struct Case {
        SearchStatement st;
        const char* message;
    };
    const Case cases[] = {
        {openTitlesStatement(pedido(1, "", 1)), "Forma de pagamento não informada!!!"},
        {openTitlesStatement(pedido(2, "1A", 1)), "Código da forma de pagamento deve ser um número inteiro!!!"},
        {openTitlesStatement(pedido(3, "", 1, "12,3X")), "Valor informado inválido!!!"},
        {openTitlesStatement(pedido(3, "", 1, "1,234.56")), "Valor informado inválido!!!"},
        {openTitlesBySale("5O"), "Número da venda deve ser um número inteiro!!!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.st.refusal, QString::fromUtf8(c.message));
        EXPECT_EQ(c.st.sql, QString());
    }
    EXPECT_EQ(openTitlesStatement(pedido(0, "1", 1)).sql, QString());  // no model: nothing runs
}

TEST_F(OpenTitles, SettlementRowWithInterestAndGraceOfParameter8)
{
    struct Case {
        const char* behaviour;
        QDate venc;
        std::optional<Currency> carencia;
        int dias;
        Currency juros, desconto, pago;
    };
    const Case cases[] = {
        {"due today: not overdue", kHoje, Currency(5), 0, Currency(), Currency(), Currency(100)},
        {"due later: days left", kHoje.addDays(3), std::nullopt, 3, Currency(), Currency(), Currency(100)},
        {"4 days late within 5 days of grace", kHoje.addDays(-4), Currency(5), 4, Currency::fromRaw(4000),
         Currency::fromRaw(4000), Currency(100)},
        {"5 days late with 5 days of grace", kHoje.addDays(-5), Currency(5), 5, Currency::fromRaw(5000), Currency(),
         Currency::fromRaw(1005000)},
        {"late without the parameter row", kHoje.addDays(-1), std::nullopt, 1, Currency::fromRaw(1000), Currency(),
         Currency::fromRaw(1001000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TituloLiquidacao t;
        t.recNumero = 1;
        t.recValor = Currency(100);
        t.recValorMulta = Currency(2);
        t.recDataVenc = c.venc;
        dmr->CarregaLiquidacao(t, kHoje, Currency(3), c.carencia);
        Dataset& ds = dmr->cdsLiqu();
        ASSERT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(ds.fieldByName(QStringLiteral("REC_DIAS")).asInteger(), c.dias);
        EXPECT_EQ(ds.fieldByName(QStringLiteral("REC_VALORJUROS")).asCurrency(), c.juros);
        EXPECT_EQ(ds.fieldByName(QStringLiteral("REC_VALORDESC")).asCurrency(), c.desconto);
        EXPECT_EQ(ds.fieldByName(QStringLiteral("REC_VALORPAGO")).asCurrency(), c.pago);
        EXPECT_EQ(ds.fieldByName(QStringLiteral("REC_STATUS")).asString(), QStringLiteral("NÃO"));
        EXPECT_EQ(ds.fieldByName(QStringLiteral("REC_JUROS")).asCurrency(), Currency(3));
    }
}

TEST_F(OpenTitles, SettingFineOrDiscountRecomputesTheAmountToPay)
{
    TituloLiquidacao t;
    t.recValor = Currency(100);
    t.recDataVenc = kHoje.addDays(-10);
    dmr->CarregaLiquidacao(t, kHoje, Currency(3), std::nullopt);  // interest 1,00
    Dataset& ds = dmr->cdsLiqu();
    ds.edit();
    ds.fieldByName(QStringLiteral("REC_VALORMULTA")).setAsCurrency(Currency(2));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("REC_VALORPAGO")).asCurrency(), Currency(103));
    ds.fieldByName(QStringLiteral("REC_VALORDESC")).setAsCurrency(Currency(5));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("REC_VALORPAGO")).asCurrency(), Currency(98));
    ds.fieldByName(QStringLiteral("REC_VALORDESC")).clear();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("REC_VALORPAGO")).asCurrency(), Currency(98));  // a null changes nothing
    ds.post();
}

TEST_F(OpenTitles, InterestIsExactAndOverflowIsRefused)
{
    EXPECT_EQ(jurosAtraso(Currency::fromRaw(333300), Currency::fromRaw(29900), 7), Currency::fromRaw(2325));
    EXPECT_THROW(jurosAtraso(Currency::fromUnits(100000000000000LL), Currency(100), 365), NumberOutOfRange);
}

TEST_F(OpenTitles, WindowHandsTheTitleToTheSettlementWindow)
{
    dma->abreCaches(&con->conexao());  // the settlement window reads the payment forms of the login
    TfPesquisas6 janela;
    janela.show();
    EXPECT_EQ(janela.findChild<QDateEdit*>(QStringLiteral("edtDe"))->date(), kHoje);
    janela.liquidaTitulo();
    auto* codigo = janela.findChild<QLineEdit*>(QStringLiteral("edtCodigoFor"));
    digita(codigo, QStringLiteral("9"));
    tecla(codigo, Qt::Key_Return);
    digita(codigo, QStringLiteral("1"));
    tecla(codigo, Qt::Key_Return);
    EXPECT_EQ(janela.findChild<QLineEdit*>(QStringLiteral("edtFormaPag"))->text(), QStringLiteral("DINHEIRO"));
    tecla(janela.findChild<QLineEdit*>(QStringLiteral("edtValor")), Qt::Key_Return);
    EXPECT_EQ(janela.findChild<QLabel*>(QStringLiteral("lblQtdReg"))->text(), QStringLiteral("1"));
    EXPECT_EQ(janela.findChild<QLabel*>(QStringLiteral("lblVlrTotal"))->text(), QStringLiteral("100,00"));
    QString aberta;
    quandoModal([&](QWidget* w) {
        aberta = w->windowTitle();
        w->close();  // swallowed: the settlement window is left through its buttons
        w->findChild<QPushButton*>(QStringLiteral("btnDesfazer"))->click();
    });
    tecla(janela.findChild<QTableView*>(QStringLiteral("dbgReceber")), Qt::Key_Return);
    EXPECT_EQ(aberta, QStringLiteral("Dazuziv Ezirozired - Baixas de Títulos"));
    EXPECT_EQ(dmr->cdsLiqu().fieldByName(QStringLiteral("REC_NUMERO")).asInteger(), 1);
    janela.setPedeTexto([](const QString&, const QString&, const QString&) { return std::optional<QString>(QStringLiteral("99")); });
    janela.pesquisaVenda();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{"Nenhum registro selecionado", "FORMA DE PAGAMENTO não cadastrada!!!",
                                                   "Busca sem resultado!!!"}));
}

TEST_F(OpenTitles, WithoutRight155NoSettlementRowIsWritten)
{
    QString perfis(400, QLatin1Char('S'));
    perfis[154] = QLatin1Char('N');
    dma->sessao().user[QStringLiteral("USU_PERFIS")] = perfis;
    TfPesquisas6 janela;
    janela.setPedeTexto([](const QString&, const QString&, const QString&) { return std::optional<QString>(QStringLiteral("AUT1")); });
    janela.pesquisaAutorizacao();
    janela.liquidaTitulo();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Usuário sem acesso!"});
    EXPECT_FALSE(dmr->cdsLiqu().active());
}

TEST_F(OpenTitles, AFailedSettlementRowIsReportedAndTheWindowNotOpened)
{
    sql({"update contasreceber set rec_valor = 9999999999999, rec_datavenc = '1926-03-10' where rec_numero = 1"});
    dma->sessao().jmeJuros = Currency(100);
    TfPesquisas6 janela;
    janela.setPedeTexto([](const QString&, const QString&, const QString&) { return std::optional<QString>(QStringLiteral("AUT1")); });
    janela.pesquisaAutorizacao();
    bool abriu = false;
    quandoModal([&](QWidget* w) {
        abriu = true;
        w->close();
    });
    janela.liquidaTitulo();
    QApplication::processEvents();
    EXPECT_FALSE(abriu);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{"Não foi possível preparar a baixa do título: juros do título fora do limite de valores"});
    EXPECT_EQ(dmr->cdsLiqu().recordCount(), 0);
}

TEST_F(OpenTitles, AuthorisationListByCustomerAndAClickBringsTheEntry)
{
    sql({"insert into ccc (ccc_numero, cli_codigo, loj_codigo, ven_numero, ccc_data, ccc_valor, ccc_autorizacao) "
         "values (10, 1, 1, 7, '2026-03-01', 12.5, 'A1')",
         "insert into ccc (ccc_numero, cli_codigo, loj_codigo, ven_numero, ccc_data, ccc_valor, ccc_autorizacao) "
         "values (11, 2, 1, 9, '2026-03-02', 30, 'A1')",
         "insert into ccc (ccc_numero, cli_codigo, loj_codigo, ven_numero, ccc_data, ccc_valor, ccc_autorizacao) "
         "values (12, 2, 1, 8, '2026-03-02', 40, 'A1')",
         "insert into ccc (ccc_numero, cli_codigo, loj_codigo, ven_numero, ccc_data, ccc_valor, ccc_autorizacao) "
         "values (13, 2, 1, 8, '2026-03-02', 40, 'OUTRA')"});
    TfPesquisasAutorizacao::PesquisaAutorizacao(QStringLiteral("NENHUMA"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Busca sem resultado!"});

    QList<int> lista;
    int trazido = 0;
    quandoModal([&](QWidget* w) {
        Dataset& ds = dmccc->cdsPesqAuto();
        for (ds.first(); !ds.eof(); ds.next())
            lista << ds.fieldByName(QStringLiteral("CCC_NUMERO")).asInteger();
        auto* grade = w->findChild<QTableView*>(QStringLiteral("dbgPesquisas"));
        grade->setCurrentIndex(grade->model()->index(1, 0));
        static_cast<TfPesquisasAutorizacao*>(w)->trazLancamento();
        w->close();
        trazido = dmccc->cdsCccl().fieldByName(QStringLiteral("CCC_NUMERO")).asInteger();
    });
    TfPesquisasAutorizacao::PesquisaAutorizacao(QStringLiteral("A1"));
    EXPECT_EQ(lista, (QList<int>{12, 11, 10}));  // ANA by DAV number, then ZECA
    EXPECT_EQ(trazido, 11);
}

// The buttons under the grid walk the result; before a search they do nothing.
TEST_F(OpenTitles, NavigatorButtonsWalkTheResult)
{
    TfPesquisas6 janela;
    auto clica = [&](const char* nome) {
        auto* b = janela.findChild<QToolButton*>(QLatin1String(nome));
        EXPECT_NE(b, nullptr) << nome;
        b->click();
        return dmp->cdsPesqCart().recNo();
    };
    EXPECT_EQ(clica("btnUltimo"), 0);
    dmp->abreResultado(dmp->cdsPesqCart(),
                       QStringLiteral("select 1 as rec_numero from rdb$database union all select 2 from rdb$database "
                                      "union all select 3 from rdb$database"),
                       {});
    EXPECT_EQ(clica("btnUltimo"), 3);
    EXPECT_EQ(clica("btnAnterior"), 2);
    EXPECT_EQ(clica("btnPrimeiro"), 1);
    EXPECT_EQ(clica("btnProximo"), 2);
    EXPECT_EQ(janela.findChild<QToolButton*>(QStringLiteral("btnPrimeiro"))->toolTip(),
              QStringLiteral("Primeiro Registro"));
}

}  // namespace
