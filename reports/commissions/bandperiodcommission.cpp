#include "reports/commissions/bandperiodcommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace BandPeriodCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

std::optional<Currency> rateOf(const ReportDataSource& d)
{
    return Commission::collectionRate(money(d, "TAXA"), d.fieldValue(QStringLiteral("ALIQUOTA")));
}

QList<ListingControl> controls()
{
    const QStringList yesNoAll = {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não"), QStringLiteral("9 - Todos")};
    const QStringList yesNo = {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não")};
    ListingControl forms = searched(plain("edtCodigosFormasPagamentos", "Formas de Pagamento(s) - ex: (1,2,3,..)", ControlKind::CodeList),
                                    "FPGA", "btnFormPaga", "edtCodigosFormasPagamentos", "Pesquisa ( formas de pagamentos )");
    forms.searchAppends = true;
    return storeRouteAndCollector() + QList<ListingControl>{
        choice("cbFormaPagamentoOriginal", "Forma de Pagamento Original", yesNo, 0),
        forms,
        choice("cbCobranca", "Cliente com Perfil de Cobrança", yesNoAll, 0),
        choice("cbEspecial", "Cliente Especial", yesNoAll, 2),
        choice("cbImprimir", "Imprimir Registro com zero comissão", yesNo, 0),
        choice("cbDocumentosRenegociados", "Documentos Renegociados", yesNoAll, 2),
        plain("edtDeR", "Data Inicial", ControlKind::Date),
        plain("edtAteR", "Data Final", ControlKind::Date),
        plain("edtDeP", "Data Inicial", ControlKind::Date),
        plain("edtAteP", "Data Final", ControlKind::Date),
        plain("edtTaxa", "Percentual de Comissão", ControlKind::Decimal, "0"),
    };
}

QList<ClauseStep> steps()
{
    ClauseStep renegotiatedIn = step(StepKind::Period, "", {QStringLiteral(" AND REC.REC_DATARENEG BETWEEN ? AND ?"), QString(), QString()},
                                     "cbDocumentosRenegociados");
    renegotiatedIn.dates = {QStringLiteral("edtDeR"), QStringLiteral("edtAteR")};
    const QString flag = QStringLiteral(" AND CLI.%1 = '%2'");
    return {
        step(StepKind::Period, "", {QStringLiteral(" AND CAST(REC.REC_DATAPAG AS DATE) BETWEEN ? AND ? AND REC.REC_SITUACAO = 'L'")}),
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND REC.LOJ_CODIGO IN (?)"), QStringLiteral(" AND REC.LOJ_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoRot", {QStringLiteral(" AND CLI.ROT_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoCob", {QStringLiteral(" AND REC.PRE_CODIGO = ?")}),
        step(StepKind::List, "edtCodigosFormasPagamentos",
             {QStringLiteral(" AND REC.FPG_CODIGOO IN (?)"), QStringLiteral(" AND REC.FPG_CODIGO IN (?)")}, "cbFormaPagamentoOriginal"),
        step(StepKind::Choice, "cbCobranca", {flag.arg(QLatin1String("CLI_COBRANCA"), QLatin1String("S")),
                                              flag.arg(QLatin1String("CLI_COBRANCA"), QLatin1String("N")), QString()}),
        step(StepKind::Choice, "cbEspecial", {flag.arg(QLatin1String("CLI_ESPECIAL"), QLatin1String("S")),
                                              flag.arg(QLatin1String("CLI_ESPECIAL"), QLatin1String("N")), QString()}),
        renegotiatedIn,
        step(StepKind::Choice, "cbDocumentosRenegociados", {QString(), QStringLiteral(" AND REC.REC_DOC NOT LIKE '%-R/%'"), QString()}),
    };
}

ListingLayout comi51()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Comi51");
    l.title = QStringLiteral("LISTAGEM DE COMISSÕES NA LIQUIDAÇÃO");
    l.landscape = true;
    l.periodText = [](const FilterValues& v) { return namedPeriod(v, "edtDeP", "edtAteP"); };
    l.columnHeaderBackground = l.summaryBackground = QColor(0xF7, 0xF7, 0xF7);
    l.totalsCaption = QStringLiteral("TOTAIS:");
    // A title without a rate shows nothing earned, adds nothing, and prints only when asked.
    l.rowLeftOut = [](const ReportDataSource& d, const ListingHandOver&) {
        return !rateOf(d) && d.fieldValue(QStringLiteral("IMPRIMIR")).toString() != u"S";
    };
    LayoutColumn value = rule("VLR. PAGO", "qrValor", 18, collected);
    value.totalOf = [](const ReportDataSource& d) { return rateOf(d) ? collected(d) : Currency(); };
    LayoutColumn percent = rule("%", "qrPercComissao", 10, [](const ReportDataSource& d) { return rateOf(d).value_or(Currency()); });
    percent.total = false;
    l.columns = {column("CÓDIGO", "CLI_CODIGO", 12, Qt::AlignLeft),  column("CLIENTE", "CLI_NOME", 46, Qt::AlignLeft),
                 column("FORMA DE PAG", "FORMAPAG", 24, Qt::AlignLeft), column("DOCUMENTO", "REC_DOC", 22, Qt::AlignLeft),
                 column("DT. LANÇ.", "REC_DATALANC", 15, Qt::AlignLeft), column("DT. VENC", "REC_DATAVENC", 15, Qt::AlignLeft),
                 column("DT. PAG", "REC_DATAPAG", 15, Qt::AlignLeft),   wholeNumber("DIAS ATR", "qrDias", 10, daysLate),
                 value,
                 percent,
                 rule("VLR. COM.", "qrComissao", 18, [](const ReportDataSource& d) {
                     const auto rate = rateOf(d);
                     return rate ? Commission::percentOf(collected(d), *rate) : Currency();
                 })};
    return l;
}

}  // namespace

ListingDeclaration declaration()
{
    ListingDeclaration d = titlesListing("TfM_Comi27", "Dazuziv Ezirozired - Comissão por Faixa de Período", controls(), steps(),
                                         "edtDeP", "edtAteP");
    d.namedClauses = {typedRates("{TAXA}", {{"edtTaxa", "TAXA"}})};
    ListingModel m;
    m.number = 1;
    m.caption = QStringLiteral("LISTAGEM DE COMISSÃO NA LIQUIDAÇÃO POR CLIENTE");
    m.dataset = QStringLiteral("cdsRece01");
    // The first band of the collection table that holds the title's days gives its rate.
    m.shape = settledTitles("{TAXA}, {IMPRIMIR} AS IMPRIMIR, {FORMA} AS FORMAPAG,"
                            " (SELECT FIRST 1 TCO.TCO_ALIQUOTA FROM TABELA_COBRANCAS TCO"
                            " WHERE CAST(R.REC_DATAPAG AS DATE) - R.REC_DATAVENC BETWEEN TCO.TCO_PERIODOINICIAL AND TCO.TCO_PERIODOFINAL"
                            " ORDER BY TCO.TCO_CODIGO) AS ALIQUOTA");
    m.pieces = {QueryPiece{QStringLiteral("{IMPRIMIR}"), QStringLiteral("cbImprimir"),
                           {SqlChoice{0, QStringLiteral("'S'")}, SqlChoice{1, QStringLiteral("'N'")}}},
                QueryPiece{QStringLiteral("{FORMA}"), QStringLiteral("cbFormaPagamentoOriginal"),
                           {SqlChoice{0, QStringLiteral("(SELECT F.FPG_DESCRICAO FROM FORMASPAG F WHERE F.FPG_CODIGO = R.FPG_CODIGOO)")},
                            SqlChoice{1, QStringLiteral("R.FPG_DESCRICAO")}}}};
    m.orders = {SqlChoice{-1, QStringLiteral(" ORDER BY R.CLI_NOME, R.REC_DATAPAG, R.REC_DOC")}};
    m.layout = comi51();
    d.models = {m};
    d.displayFormats = {{QStringLiteral("CLI_CODIGO"), QString()}, {QStringLiteral("REC_DATAPAG"), QStringLiteral("dd/mm/yyyy")}};
    return d;
}

}  // namespace BandPeriodCommission
