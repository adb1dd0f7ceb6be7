#include "reports/commissions/firstinstalmentcommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace FirstInstalmentCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

// The payment forms whose sales never earn here, in any slot.
QString excludedForms()
{
    QStringList codes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("8")};
    for (int c = 12; c <= 55; ++c)
        codes << QString::number(c);
    codes << QStringLiteral("58") << QStringLiteral("59");
    for (int c = 61; c <= 79; ++c)
        codes << QString::number(c);
    QString out;
    for (int n = 1; n <= 5; ++n)
        out += QStringLiteral(" AND COALESCE(VEN.FP%1_CODIGO, 0) NOT IN (%2)").arg(n).arg(codes.join(QLatin1Char(',')));
    return out;
}

QString paidThroughForm5()
{
    QStringList parts;
    for (int n = 1; n <= 5; ++n)
        parts << QStringLiteral("COALESCE(VEN.FP%1_CODIGO, 0) = 5").arg(n);
    return QStringLiteral(" AND (") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QList<ClauseStep> steps()
{
    return {
        step(StepKind::Period, "", {QStringLiteral(" AND REC.REC_DATALANC BETWEEN ? AND ?"),
                                    QStringLiteral(" AND REC.REC_DATAPAG BETWEEN ? AND ?")},
             "cbData"),
        fixed(QStringLiteral(" AND REC.REC_SITUACAO = 'L'") + firstInstalment(QStringLiteral("REC.REC_DOC")) + excludedForms()
              + paidThroughForm5() + QStringLiteral(" AND COALESCE(VEN.VEN_NUMERO, 0) > 0")),
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND VEN.LOJ_CODIGO IN (?)"), QStringLiteral(" AND VEN.LOJ_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND VEN.FUN_CODIGO = ?")}),
    };
}

// The commission keeps six places in the statement, so the layout rounds it once, halves to even.
const QString kQuery = QStringLiteral(
    "select rec.rec_doc, rec.ven_numero, ven.ven_databaixa, ven.ven_totalliquido, rec.rec_datapag, rec.cli_codigo,"
    " cli.cli_nome, fpg.fpg_descricao, fpg.fpg_comissao, ven.fun_codigo, fun.fun_apelido, plp.plp_descricao,"
    " cast(fpg.fpg_comissao as numeric(18,4)) * ven.ven_totalliquido / 100 as totalcom"
    " from contasreceber rec join vendas ven on ven.ven_numero = rec.ven_numero"
    " join clientes cli on cli.cli_codigo = rec.cli_codigo join formaspag fpg on fpg.fpg_codigo = ven.fp1_codigo"
    " join planospag plp on plp.plp_codigo = ven.pp1_codigo left join funcionarios fun on fun.fun_codigo = ven.fun_codigo"
    " where 1=1{WHERE} order by fun.fun_apelido, fpg.fpg_descricao, rec.rec_datapag, rec.rec_doc");

ListingLayout comi11()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Comi11");
    l.title = QStringLiteral("LISTAGEM DE COMISSÃO POR FORMA DE PAGAMENTO - ENTRADA");
    l.groupField = QStringLiteral("FUN_APELIDO");
    l.groupHead = QStringLiteral("VENDEDOR: {FUN_APELIDO}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL VENDEDOR:");
    l.innerGroups = {level("QRGroup2", "FPG_DESCRICAO", "qrFormaPag", "FORMA PAG.: {FPG_DESCRICAO}", 3, "QRBand5Fpg",
                           "SUB-TOTAL FORMA DE PAG:")};
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.columns = {column("NÚM.DAV", "VEN_NUMERO", 12, Qt::AlignLeft),
                 column("DT.BAIXA", "VEN_DATABAIXA", 14, Qt::AlignLeft),
                 column("NUM.DOC", "REC_DOC", 22, Qt::AlignLeft),
                 column("DATA PAG", "REC_DATAPAG", 14, Qt::AlignLeft),
                 column("PLANO PAG", "PLP_DESCRICAO", 18, Qt::AlignLeft),
                 column("FORMA DE PAG", "FPG_DESCRICAO", 20, Qt::AlignLeft),
                 column("CLIENTE ", "CLI_NOME", 30, Qt::AlignLeft),
                 column("TOTAL", "VEN_TOTALLIQUIDO", 16, Qt::AlignRight, true),
                 column("% COM", "FPG_COMISSAO", 10),
                 rule("VL. COM.", "qrComissao", 15,
                      [](const ReportDataSource& d) { return Commission::fourPlaces(d.fieldValue(QStringLiteral("TOTALCOM"))); })};
    return l;
}

}  // namespace

ListingDeclaration declaration()
{
    QList<ListingControl> controls = storeAndSeller("LOJA não cadastrada", "VendEDOR não cadastrado");
    controls << choice("cbData", "Modelo de Data",
                       {QStringLiteral("1 - Lançamentos (baixa da venda)"), QStringLiteral("2 - Pagamentos")}, 1)
             << period();
    ListingDeclaration d = oneModelListing("TfM_Comi07", "Dazuziv Ezirozired - Comissão Liquidação 1a Parcela", controls,
                                           steps(), "cdsComi01", kQuery, comi11());
    d.displayFormats = {{QStringLiteral("VEN_NUMERO"), QString()}, {QStringLiteral("REC_DATAPAG"), QStringLiteral("dd/mm/yyyy")}};
    return d;
}

}  // namespace FirstInstalmentCommission
