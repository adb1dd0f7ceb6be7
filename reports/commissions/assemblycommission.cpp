#include "reports/commissions/assemblycommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace AssemblyCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

QList<ClauseStep> steps()
{
    ClauseStep situation = step(StepKind::Value, "edtCodigoSit", {QStringLiteral(" AND MON.SIT_CODIGO = ?")});
    situation.whenEmpty = QStringLiteral(" AND MON.SIT_CODIGO <= 2");
    ClauseStep product = step(StepKind::Value, "edtCodigoPro", {QStringLiteral(" AND MON.PRO_CODIGO = ?")});
    product.models = {1, 3};
    ClauseStep itemProduct = step(StepKind::Value, "edtCodigoPro", {QStringLiteral(" AND IVD.PRO_CODIGO = ?")});
    itemProduct.models = {2};
    ClauseStep negotiated = fixed(QStringLiteral(" AND MON.MON_COMISSAO > 0"));
    negotiated.models = {1, 3};
    ClauseStep fixedOnProduct = fixed(QStringLiteral(" AND PRO.PRO_VRMONTAGEM > 0 AND IVD.IVD_MONTAGEM = 'S'"));
    fixedOnProduct.models = {2};
    return {step(StepKind::Period, "",
                 {QStringLiteral(" AND VEN.VEN_DATA BETWEEN ? AND ?"), QStringLiteral(" AND VEN.VEN_DATABAIXA BETWEEN ? AND ?"),
                  QStringLiteral(" AND MON.MON_DATA BETWEEN ? AND ?"), QStringLiteral(" AND MON.MON_DATABAIXA BETWEEN ? AND ?")},
                 "cbData"),
            step(StepKind::Value, "edtCodigoPre", {QStringLiteral(" AND MON.PRE_CODIGO = ?")}),
            situation,
            step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND VEN.LOJ_CODIGO IN (?)"), QStringLiteral(" AND VEN.LOJ_CODIGO = ?")}),
            product,
            itemProduct,
            negotiated,
            fixedOnProduct};
}

// Models 1 and 3 read the assemblies; model 3 takes the unit value times the quantity (one
// when it is missing).
QString assemblies(bool timesQuantity)
{
    return QStringLiteral(
               "SELECT VEN.LOJ_CODIGO, VEN.CLI_CODIGO, MON.VEN_NUMERO, MON.MON_DATA, VEN.VEN_DATA, LOJ.LOJ_NOMEABR, MON.PRE_CODIGO,"
               " PRE.PRE_APELIDO, MON.MON_COMISSAO, CLI.CLI_NOME, MON.MON_NUMERO, MON.PRO_CODIGO, PRO.PRO_DESCRICAO, %1,"
               " MON.MON_QTDE FROM MONTAGENS MON JOIN VENDAS VEN ON VEN.VEN_NUMERO = MON.VEN_NUMERO"
               " JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = VEN.LOJ_CODIGO JOIN CLIENTES CLI ON CLI.CLI_CODIGO = VEN.CLI_CODIGO"
               " JOIN PRESTADORES PRE ON PRE.PRE_CODIGO = MON.PRE_CODIGO LEFT JOIN PRODUTOS PRO ON PRO.PRO_CODIGO = MON.PRO_CODIGO"
               " WHERE 1=1{WHERE} ORDER BY PRE.PRE_APELIDO, MON.MON_DATA, MON.MON_NUMERO")
        .arg(timesQuantity ? QStringLiteral("CAST(COALESCE(MON.MON_QTDE, 1) * MON.MON_VALORVENDA AS NUMERIC(18,2)) AS MON_VALORVENDA")
                           : QStringLiteral("MON.MON_VALORVENDA"));
}

// Every item of the sale marked for assembly, with every assembly of that sale.
const QString kItems = QStringLiteral(
    "SELECT VEN.LOJ_CODIGO, VEN.CLI_CODIGO, MON.VEN_NUMERO, MON.MON_DATA, MON.MON_NUMERO, VEN.VEN_DATA, LOJ.LOJ_NOMEABR,"
    " MON.PRE_CODIGO, PRE.PRE_APELIDO, MON.MON_COMISSAO, CLI.CLI_NOME, IVD.PRO_CODIGO, IVD.IVD_QTDE, PRO.PRO_DESCRICAO,"
    " PRO.PRO_VRMONTAGEM FROM ITENSVEN IVD JOIN VENDAS VEN ON VEN.VEN_NUMERO = IVD.VEN_NUMERO"
    " JOIN MONTAGENS MON ON MON.VEN_NUMERO = VEN.VEN_NUMERO JOIN PRODUTOS PRO ON PRO.PRO_CODIGO = IVD.PRO_CODIGO"
    " JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = VEN.LOJ_CODIGO JOIN CLIENTES CLI ON CLI.CLI_CODIGO = VEN.CLI_CODIGO"
    " JOIN PRESTADORES PRE ON PRE.PRE_CODIGO = MON.PRE_CODIGO WHERE 1=1{WHERE}"
    " ORDER BY PRE.PRE_APELIDO, MON.MON_DATA, MON.MON_NUMERO, IVD.IVD_NUMERO");

Currency value(const ReportDataSource& d, const char* field)
{
    return Commission::fourPlaces(d.fieldValue(QString::fromLatin1(field)));
}

// A quantity to whole units, halves to the even number (2,5 counts 2).
Currency wholeUnits(Currency quantity)
{
    return Currency::fromUnits(Commission::mulDiv(quantity, Currency::fromRaw(1), Currency::fromUnits(1)).raw());
}

// The count of assemblies under the footers: one per row, or the units of model 2's items.
LayoutColumn assembliesCount(CellRule count)
{
    LayoutColumn c = rule("QUANT DE MONTAGENS", "qrQtdeMont", 22, std::move(count));
    c.totalsOnly = true;
    c.totalPicture = QStringLiteral("###,##0");
    return c;
}

ListingLayout frame(const char* name, QList<LayoutColumn> columns, const char* summary)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QStringLiteral("LISTAGEM DE COMISSÃO POR PRESTADOR DE SERVIÇOS");
    l.groupField = QStringLiteral("PRE_APELIDO");
    l.groupHead = QStringLiteral("{PRE_APELIDO}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    l.totalsCaption = QString::fromUtf8(summary);
    l.columnHeaderBackground = QColor(0xF5, 0xF5, 0xF5);
    l.groupFooterBackground = QColor(0xF5, 0xF5, 0xF5);
    l.columns = std::move(columns);
    return l;
}

const CellRule kOne = [](const ReportDataSource&) { return Currency::fromUnits(1); };

}  // namespace

ListingDeclaration declaration()
{
    QList<ListingControl> controls = storeProviderAndSituation("btnBuscarPrestador");
    ListingControl product = plain("edtCodigoPro", "Produto", ControlKind::Text);
    product.maxLength = 14;
    controls << product
             << choice("cbData", "Data",
                       {QStringLiteral("1 - Data Lançamento Venda"), QStringLiteral("2 - Data Baixa Venda"),
                        QStringLiteral("3 - Data Lançamento Montagem"), QStringLiteral("4 - Data Baixa Montagem")},
                       2);
    controls << period();

    ListingLayout negotiated = frame("TfR_Comi14",
                                     {column("NO. VENDA", "VEN_NUMERO", 14, Qt::AlignLeft), column("DATA", "VEN_DATA", 14, Qt::AlignLeft),
                                      column("LOJA", "LOJ_NOMEABR", 14, Qt::AlignLeft),
                                      column("NO. MONTAGEM", "MON_NUMERO", 16, Qt::AlignLeft),
                                      column("DATA", "MON_DATA", 14, Qt::AlignLeft), column("CÓDIGO", "CLI_CODIGO", 12, Qt::AlignLeft),
                                      column("CLIENTE", "CLI_NOME", 40, Qt::AlignLeft), assembliesCount(kOne),
                                      column("VLR.COMISSÃO", "MON_COMISSAO", 18, Qt::AlignRight, true)},
                                     "TOTAL GERAL:");
    negotiated.columnHeaderBackground = negotiated.groupFooterBackground = QColor(0xF3, 0xF3, 0xF3);
    ListingLayout onProduct = frame(
        "TfR_Comi15",
        {column("NO. VENDA", "VEN_NUMERO", 12, Qt::AlignLeft), column("DATA", "VEN_DATA", 14, Qt::AlignLeft),
         column("LJ", "LOJ_CODIGO", 6, Qt::AlignLeft), column("NO. MONT.", "MON_NUMERO", 12, Qt::AlignLeft),
         column("DATA", "MON_DATA", 14, Qt::AlignLeft), column("CÓDIGO", "CLI_CODIGO", 10, Qt::AlignLeft),
         column("CLIENTE", "CLI_NOME", 30, Qt::AlignLeft), column("CÓDIGO", "PRO_CODIGO", 16, Qt::AlignLeft),
         column("PRODUTO", "PRO_DESCRICAO", 30, Qt::AlignLeft),
         assembliesCount([](const ReportDataSource& d) { return wholeUnits(value(d, "IVD_QTDE")); }),
         rule("VR.COM.", "qrVrComissao", 16,
              [](const ReportDataSource& d) { return Commission::mulDiv(value(d, "IVD_QTDE"), value(d, "PRO_VRMONTAGEM"), Currency::fromUnits(1)); })},
        "TOTAL FINAL:");
    ListingLayout onProvider = frame(
        "TfR_Comi63",
        {column("NO. VENDA", "VEN_NUMERO", 12, Qt::AlignLeft), column("DATA", "VEN_DATA", 14, Qt::AlignLeft),
         column("LOJA", "LOJ_NOMEABR", 14, Qt::AlignLeft), column("NO. MONTAGEM", "MON_NUMERO", 14, Qt::AlignLeft),
         column("DATA", "MON_DATA", 14, Qt::AlignLeft), column("CÓD", "CLI_CODIGO", 8, Qt::AlignLeft),
         column("CLIENTE", "CLI_NOME", 30, Qt::AlignLeft), column("PRODUTO", "PRO_DESCRICAO", 30, Qt::AlignLeft),
         assembliesCount(kOne), column("VLR. VENDA", "MON_VALORVENDA", 16, Qt::AlignRight, true),
         column("QTD", "MON_QTDE", 10, Qt::AlignRight, true), column("% COM.", "MON_COMISSAO", 10),
         rule("VLR.COM.", "qrComissao", 16,
              [](const ReportDataSource& d) { return Commission::percentOf(value(d, "MON_VALORVENDA"), value(d, "MON_COMISSAO")); })},
        "TOTAL GERAL:");
    onProvider.landscape = true;

    ListingDeclaration d = oneModelListing("TfM_Comi09", "Dazuziv Ezirozired - Listagem de Comissão", controls, steps(),
                                           "cdsMont01", assemblies(false), negotiated);
    d.models[0].caption = QStringLiteral("1 - Negociada por Montagem");
    ListingModel second = d.models[0];
    second.number = 2;
    second.caption = QStringLiteral("2 - Pre-Fixada no Produto");
    second.dataset = QStringLiteral("cdsMont02");
    second.shape = kItems;
    second.layout = onProduct;
    ListingModel third = d.models[0];
    third.number = 3;
    third.caption = QStringLiteral("3 - Pré-Fixada no Prestador");
    third.shape = assemblies(true);
    third.layout = onProvider;
    d.models << second << third;
    d.displayFormats = {{QStringLiteral("IVD_QTDE"), QStringLiteral("###,###")},
                        {QStringLiteral("VEN_NUMERO"), QString()},
                        {QStringLiteral("MON_NUMERO"), QString()},
                        {QStringLiteral("CLI_CODIGO"), QString()},
                        {QStringLiteral("LOJ_CODIGO"), QString()}};
    return d;
}

}  // namespace AssemblyCommission
