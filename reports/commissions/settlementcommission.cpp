#include "reports/commissions/settlementcommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace SettlementCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

QList<ListingControl> controls()
{
    auto withSearch = [](ListingControl c, const char* kind, const char* button, const char* hint, const char* focus) {
        return searched(std::move(c), kind, button, focus, hint);
    };
    ListingControl seller = withSearch(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                                            "VENDEDOR não cadastrado!!!"),
                                       "Func", "btnPesqVend", "Pesquisa ( vendedor )", "edtCodigoVen");
    ListingControl manager = withSearch(code("edtCodigoGer", "Gerente", "edtGerente", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                                             "GERENTE não cadastrado"),
                                        "Func", "btnPesqGere", "Pesquisa ( gerente )", "edtCodigoGer");
    // Confirming a seller or a manager proposes his register percentage.
    for (ListingControl* c : {&seller, &manager}) {
        c->fillsField = QStringLiteral("FUN_COMISSAO");
        c->fillsAsMoney = true;
        c->fillsControl = QStringLiteral("edtTaxa");
    }
    const QStringList yesNo = {QStringLiteral("S - Sim"), QStringLiteral("N - Não")};
    return storeRouteAndCollector() + QList<ListingControl>{
        seller,
        manager,
        withSearch(plain("edtCodigosFormasPagamentos", "Formas de Pagamento(s) - ex: (1,2,3,..)", ControlKind::CodeList), "FPGA",
                   "btnPesqForm", "Pesquisa ( forma de pagamento )", "edtTaxa"),
        withSearch(plain("edtCodigoFormaPagamentoExcecao", "Formas de Pagamento(s) Exceções - ex: (1,2,3,..)", ControlKind::CodeList),
                   "FPGA", "btnPesqFormPagExcecao", "Pesquisa ( forma de pagamento )", "edtTaxa"),
        choice("cbFormaPagamentoOriginal", "Forma de Pagamento Original", {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não")}, 1),
        choice("cbPeriodos", "Utilizar os dois Períodos ", yesNo, 1),
        choice("cbDescontarJuros", "Descontar o Valor do Juros do Valor Recebido", yesNo, 1),
        plain("edtTaxa", "% Comissão", ControlKind::Decimal),
        plain("edtDev", "Data Inicial", ControlKind::Date),
        plain("edtAtev", "Data Final", ControlKind::Date),
        plain("edtDeP", "Data Inicial", ControlKind::Date),
        plain("edtAteP", "Data Final", ControlKind::Date),
    };
}

QList<ClauseStep> steps()
{
    // Settled ("L") or returned ("D") titles only.
    const QString situation = QStringLiteral(" AND REC.REC_SITUACAO IN ('L','D')");
    ClauseStep due = step(StepKind::Period, "", {QStringLiteral(" AND REC.REC_DATAVENC BETWEEN ? AND ?") + situation, QString()},
                          "cbPeriodos");
    due.dates = {QStringLiteral("edtDev"), QStringLiteral("edtAtev")};
    return {
        step(StepKind::Period, "", {QStringLiteral(" AND CAST(REC.REC_DATAPAG AS DATE) BETWEEN ? AND ?") + situation}),
        due,
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND REC.LOJ_CODIGO IN (?)"), QStringLiteral(" AND REC.LOJ_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoRot", {QStringLiteral(" AND CLI.ROT_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoCob", {QStringLiteral(" AND REC.PRE_CODIGO = ?")}),
        step(StepKind::List, "edtCodigosFormasPagamentos",
             {QStringLiteral(" AND REC.FPG_CODIGOO IN (?)"), QStringLiteral(" AND REC.FPG_CODIGO IN (?)")}, "cbFormaPagamentoOriginal"),
        step(StepKind::List, "edtCodigoFormaPagamentoExcecao",
             {QStringLiteral(" AND REC.FPG_CODIGOO NOT IN (?)"), QStringLiteral(" AND REC.FPG_CODIGO NOT IN (?)")},
             "cbFormaPagamentoOriginal"),
        // The manager only names the listing and proposes the percentage: titles carry no manager.
        step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND REC.FUN_CODIGO = ?")}),
    };
}

Currency base(const ReportDataSource& d)
{
    return Commission::settledBase({money(d, "REC_PORCONTA"), money(d, "REC_VALORPAGO"), money(d, "REC_VALORJUROS")},
                                   d.fieldValue(QStringLiteral("DESCONTAJUROS")).toString() == u"S");
}

ListingLayout layout(const char* name, const char* rateField, bool byDay)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QStringLiteral("LISTAGEM DE COMISSÕES NA LIQUIDAÇÃO");
    l.periodText = [](const FilterValues& v) { return namedPeriod(v, "edtDeP", "edtAteP"); };
    const QString rate = QString::fromLatin1(rateField);
    auto commission = [rate](const ReportDataSource& d) {
        return Commission::percentOf(base(d), Commission::fourPlaces(d.fieldValue(rate)));
    };
    if (byDay) {
        // The day of the payment, whatever its time.
        l.groupField = QStringLiteral("DIAPAG");
        l.groupHead = QStringLiteral("DATA PAGAMENTO: {REC_DATAPAG}");
        l.groupTotalsCaption = QStringLiteral("Sub-Total:");
        l.totalsCaption = QStringLiteral("Total:");
        l.columns = {column("CLIENTE", "CLI_NOME", 56, Qt::AlignLeft), column("DOCUMENTO", "REC_DOC", 24, Qt::AlignLeft),
                     column("DT. LANÇ.", "REC_DATALANC", 16, Qt::AlignLeft), column("DT. VENC", "REC_DATAVENC", 16, Qt::AlignLeft),
                     column("DIAS ATR", "REC_DIASATRASO", 12), rule("VALOR PAGO", "qrValor", 20, base),
                     rule("VR. COMISSÃO", "qrComissao", 20, commission)};
        return l;
    }
    l.totalsCaption = QStringLiteral("TOTAIS:");
    l.columns = {column("CÓDIGO", "CLI_CODIGO", 12, Qt::AlignLeft), column("CLIENTE", "CLI_NOME", 48, Qt::AlignLeft),
                 column("DOCUMENTO", "REC_DOC", 22, Qt::AlignLeft),   column("DT. LANÇ.", "REC_DATALANC", 15, Qt::AlignLeft),
                 column("DT. VENC", "REC_DATAVENC", 15, Qt::AlignLeft), column("DT. PAG", "REC_DATAPAG", 15, Qt::AlignLeft),
                 column("DIAS ATR", "REC_DIASATRASO", 10),            rule("VLR. PAGO", "qrValor", 18, base)};
    if (rate == u"CLI_COMISSAO")
        l.columns << column("%", "CLI_COMISSAO", 10);
    l.columns << rule("VLR. COM.", "qrComissao", 18, commission);
    return l;
}

ListingModel model(int number, const char* caption, const char* order, ListingLayout l)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QStringLiteral("cdsRece01");
    m.shape = settledTitles("{TAXA}, {JUROS} AS DESCONTAJUROS, CAST(R.REC_DATAPAG AS DATE) AS DIAPAG");
    m.pieces = {QueryPiece{QStringLiteral("{JUROS}"), QStringLiteral("cbDescontarJuros"),
                           {SqlChoice{0, QStringLiteral("'S'")}, SqlChoice{1, QStringLiteral("'N'")}}}};
    m.orders = {SqlChoice{-1, QString::fromLatin1(order)}};
    m.layout = std::move(l);
    return m;
}

}  // namespace

ListingDeclaration declaration(Currency monthlyInterest)
{
    ListingDeclaration d =
        titlesListing("TfM_Comi01", "Dazuziv Ezirozired - Comissão - Liquidações", controls(), steps(), "edtDeP", "edtAteP");
    for (ListingControl& c : d.controls)
        if (c.name == u"edtTaxa")
            c.defaultText = monthlyInterest.toString(2, QLatin1Char(','));
    d.namedClauses = {typedRates("{TAXA}", {{"edtTaxa", "TAXA"}})};
    d.models = {
        model(1, "1 - Cliente...", " ORDER BY R.CLI_NOME, R.REC_DATAPAG, R.REC_DOC", layout("TfR_Comi01", "TAXA", false)),
        model(2, "2 - Dia a Dia...", " ORDER BY CAST(R.REC_DATAPAG AS DATE), R.REC_DOC", layout("TfR_Comi02", "TAXA", true)),
        model(3, "3 - Comissão Cadastro Cliente", " ORDER BY R.CLI_NOME, R.REC_DOC", layout("TfR_Comi47", "CLI_COMISSAO", false)),
    };
    d.displayFormats = {{QStringLiteral("CLI_CODIGO"), QString()}, {QStringLiteral("REC_DATAPAG"), QStringLiteral("dd/mm/yyyy")}};
    return d;
}

}  // namespace SettlementCommission
