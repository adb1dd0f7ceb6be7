#include "reports/commissions/receiptcommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"
#include "reports/sales/salelisting_bands.h"

namespace ReceiptCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;
using SaleListing::Line;

const QString kQuery = QStringLiteral(
    "SELECT VEN.VEN_NUMERO, VEN.FUN_CODIGO, FUN.FUN_NOME, IVD.PRO_CODIGO, COALESCE({COMISSAO}, 0) AS COMISSAO,"
    " REC.REC_VALORPAGO, IVD.IVD_LIQUIDO FROM CONTASRECEBER REC"
    " JOIN VENDAS VEN ON VEN.VEN_NUMERO = REC.VEN_NUMERO JOIN ITENSVEN IVD ON IVD.VEN_NUMERO = VEN.VEN_NUMERO"
    " JOIN PRODUTOS PRO ON PRO.PRO_CODIGO = IVD.PRO_CODIGO JOIN GRUPOSPRO GRU ON GRU.GRU_CODIGO = PRO.GRU_CODIGO"
    " JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO = VEN.FUN_CODIGO"
    " JOIN ESTOQUE EST ON EST.PRO_CODIGO = IVD.PRO_CODIGO AND EST.LOJ_CODIGO = VEN.LOJ_CODIGO"
    " WHERE 1=1{WHERE} ORDER BY FUN.FUN_NOME, VEN.FUN_CODIGO, VEN.VEN_NUMERO, REC.REC_NUMERO, IVD.IVD_NUMERO");

// One line per seller: the paid value once per sale, the commission of every item row.
ListingLayout::Bands sellerLines()
{
    return [](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        struct Sums {
            Currency paid, commission, paidAll, commissionAll;
            QVariant lastSale;
        };
        auto sums = std::make_shared<Sums>();
        const SaleListing::Columns cols({{"CÓDIGO", "qrCodigo", 16},
                                         {"NOME", "qrNome", 80},
                                         {"VLR. RECEBIDO", "qrValorPago", 30, Qt::AlignRight, "qrTotPag"},
                                         {"VLR. COM.", "qrValorComissao", 30, Qt::AlignRight, "qrTotCom"}},
                                        width);
        ReportBand* heads = SaleListing::captionBand(r, QStringLiteral("QRBand2"), 5);
        heads->background = QColor(0xF5, 0xF5, 0xF5);
        cols.captions(Line{heads, 0.7, 7, true});
        ReportBand* seller = r.addGroup(QStringLiteral("QRGroup1"), QStringLiteral("FUN_CODIGO"), 0.1);
        seller->beforePrint = [](ReportBand&, bool& print) { print = false; };
        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 0.1);
        row->beforePrint = [sums, &data](ReportBand&, bool& print) {
            print = false;
            const QVariant sale = data.fieldValue(QStringLiteral("VEN_NUMERO"));
            const Currency paid = money(data, "REC_VALORPAGO");
            if (sale != sums->lastSale)
                sums->paid += paid;
            sums->lastSale = sale;
            sums->commission += Commission::receiptItemCommission(money(data, "IVD_LIQUIDO"), paid, money(data, "COMISSAO"));
        };
        ReportBand* line = r.addGroupFooter(seller, QStringLiteral("QRBand6"), 4);
        cols.cells(Line{line, 0.3, 7});
        line->beforePrint = [sums, &data](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrCodigo"))->caption = data.displayText(QStringLiteral("FUN_CODIGO"));
            band.item(QStringLiteral("qrNome"))->caption = data.displayText(QStringLiteral("FUN_NOME"));
            band.item(QStringLiteral("qrValorPago"))->caption = ListingRules::formatted(sums->paid);
            band.item(QStringLiteral("qrValorComissao"))->caption = ListingRules::formatted(sums->commission);
        };
        line->afterPrint = [sums](ReportBand&, bool) {
            sums->paidAll += sums->paid;
            sums->commissionAll += sums->commission;
            sums->paid = sums->commission = Currency();
            sums->lastSale = QVariant();
        };
        ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5);
        summary->frame.top = true;
        cols.totals(Line{summary, 0.7, 7, true}, QStringLiteral("qrTotais"), QStringLiteral("TOTAL:"), QString());
        summary->beforePrint = [sums](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrTotPag"))->caption = ListingRules::formatted(sums->paidAll);
            band.item(QStringLiteral("qrTotCom"))->caption = ListingRules::formatted(sums->commissionAll);
        };
        summary->afterPrint = [sums](ReportBand&, bool) { *sums = Sums(); };
        r.beforePrint = [sums](BandReport&) { *sums = Sums(); };
    };
}

ListingLayout comi61()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Comi61");
    l.title = QStringLiteral("LISTAGEM DE COMISSÃO VENDEDOR");
    l.bands = sellerLines();
    return l;
}

}  // namespace

ListingDeclaration declaration()
{
    QList<ListingControl> controls = storeAndSeller("LOJA não cadastrada!", "VENDEDOR não cadastrado!");
    controls[1].searchKind = QStringLiteral("Vend");
    controls[1].focusAfter = QStringLiteral("cbPercentual");
    controls << period()
             << choice("cbPercentual", "De onde deve sair o percentual da comissão",
                       {QStringLiteral("1 - Produto"), QStringLiteral("2 - Grupo de Produtos"), QStringLiteral("3 - Funcionário")}, 0);
    QList<ClauseStep> steps = {
        step(StepKind::Period, "", {QStringLiteral(" AND CAST(REC.REC_DATAPAG AS DATE) BETWEEN ? AND ? AND REC.REC_SITUACAO = 'L'")}),
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND REC.LOJ_CODIGO IN (?)"), QStringLiteral(" AND REC.LOJ_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoVen", {QStringLiteral(" AND VEN.FUN_CODIGO = ?")}),
    };
    ListingDeclaration d = oneModelListing("TfM_Comi29", "Dazuziv Ezirozired - Listagem de Comissão", controls, steps, "cdsVend32",
                                           kQuery, comi61());
    d.models[0].caption = QStringLiteral("LISTAGEM DE COMISSÃO POR VENDEDOR ");
    d.models[0].pieces = {QueryPiece{QStringLiteral("{COMISSAO}"), QStringLiteral("cbPercentual"),
                                     {SqlChoice{0, QStringLiteral("EST.PRO_COMISSAO")}, SqlChoice{1, QStringLiteral("GRU.GRU_COMISSAO")},
                                      SqlChoice{2, QStringLiteral("FUN.FUN_COMISSAO")}}}};
    d.displayFormats = {{QStringLiteral("FUN_CODIGO"), QString()}};
    return d;
}

}  // namespace ReceiptCommission
