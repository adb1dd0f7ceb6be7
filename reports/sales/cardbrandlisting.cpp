#include "reports/sales/cardbrandlisting.h"

#include "reports/sales/paymentformlisting.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace CardBrandListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment C = Qt::AlignHCenter;

const char* kNoChart = "Nenhum gráfico Disponível para este modelo!!";

// The brand filter restricts each part's payment form, which is the outer query's brand.
QList<ClauseStep> pedSteps()
{
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("VEN.VEN_DATA"), QStringLiteral("VEN.VEN_DATABAIXA")});
    out << store(QStringLiteral("edtCodigoLoj"), QStringLiteral("VEN.LOJ_CODIGO"));
    out << equals("edtCodigoVen", QStringLiteral(" AND VEN.FUN_CODIGO=?"));
    out << equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"), QStringLiteral(" AND VEN.SIT_CODIGO<=2"));
    out << picked("cbTipoVenda", standardSaleTypeFragments());
    out << sacrificed("cbSacrificada");
    out << equals("edtCodigoBac", QStringLiteral(" AND FPG.BAC_CODIGO=?"));
    return out;
}

QList<ClauseStep> exitSteps(bool exits)
{
    const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("%1.%1_DATA").arg(d), QStringLiteral("%1.%1_DATABAIXA").arg(d)});
    out << store(QStringLiteral("edtCodigoLoj"), d + QStringLiteral(".LOJ_CODIGO"));
    out << equals("edtCodigoSit", QStringLiteral(" AND %1.SIT_CODIGO=?").arg(d));
    out << equals("edtCodigoVen", QStringLiteral(" AND %1.FUN_CODIGO=?").arg(d));
    out << exitSalesOnly(exits);
    out << equals("edtCodigoBac", QStringLiteral(" AND FPG.BAC_CODIGO=?"));
    return out;
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada!");
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO", "VENDEDOR não cadastrado!"),
                  "Func", "btnPesqVend", "edtCodigoBac");
    c << searched(code("edtCodigoBac", "Bandeira", "edtBandeira", "BANDEIRAS_CARTOES", "BAC_DESCRICAO", "BAC_CODIGO",
                       "BANDEIRA não cadastrada"),
                  "Baca", "btnPesqBand", "edtCodigoSit");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada!!!");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", standardSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbSacrificada", "Sacrificada", {QStringLiteral("S - Sim"), QStringLiteral("N - Não"), QStringLiteral("T - Todos")}, 2);
    c << choice("cbSaida", "Saída", {QStringLiteral("L - Listagem"), QStringLiteral("G - Gráfico ")}, 0);
    c << choice("cbData", "Data", {QStringLiteral("1 - Data da Venda"), QStringLiteral("2 - Data da Baixa")}, 1);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    c << choice("cbModelo", "Listar por",
                {QStringLiteral("1 - Bandeiras"), QStringLiteral("2 - Bandeiras e Formas de Pagamentos"),
                 QStringLiteral("3 - Vendedores e Bandeiras"),
                 QStringLiteral("4 - Bandeiras, Formas de Pagamentos e Planos de Pagamentos")},
                1, ControlKind::Radio);
    return c;
}

// Each line's two values and their shares of TotalGeral and TotalGeral2.
ListingLayout brandLayout(const char* name, const QList<LayoutColumn>& keys, const char* group, QColor grey)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.columns = keys;
    l.columns << money("VLR S/FINANC", "VALOR1", 22)
              << PaymentFormListing::shareColumn("qrPercSF", "VALOR1", ReferenceTotal::TotalGeral)
              << money("VLR C/ FINANC", "VALOR2", 22)
              << PaymentFormListing::shareColumn("qrPercCF", "VALOR2", ReferenceTotal::TotalGeral2);
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.groupTotalsCaption = QStringLiteral("TOTAL:");
    l.columnHeaderBackground = grey;
    l.headerRules = true;
    if (*group) {
        l.groupField = QString::fromLatin1(group);
        l.groupCaption = QString::fromLatin1(group);
        l.groupLabel = QString::fromLatin1(l.groupField == u"DESCRICAO" ? "qrVendedor" : "qrBandeira");
        l.groupFooterBackground = grey;
    }
    return l;
}

const QColor kGreyEF(0xEF, 0xEF, 0xEF);

ListingLayout layoutOf(int model)
{
    const LayoutColumn brand = col("CÓDIGO", "BAC_CODIGO", 14, C), brandName = col("BANDEIRA", "BAC_DESCRICAO", 60);
    const LayoutColumn form = col("CÓDIGO", "CODIGO", 14, C), formName = col("FORMA DE PAGAMENTO", "DESCRICAO", 60);
    ListingLayout l;
    switch (model) {
    case 1:
        l = brandLayout("TfR_Vend31", {brand, brandName}, "", kGreyEF);
        l.title = QStringLiteral("LISTAGEM DE VENDAS POR BANDEIRA");
        break;
    case 2:
        l = brandLayout("TfR_Vend32", {form, formName}, "BAC_DESCRICAO", kGreyEF);
        l.title = QStringLiteral("LISTAGEM DE VENDAS POR BANDEIRA...FORMAS PAGAMENTOS");
        break;
    case 3:
        l = brandLayout("TfR_Vend40", {brand, brandName}, "DESCRICAO", QColor(0xEE, 0xEE, 0xEE));
        l.title = QStringLiteral("LISTAGEM DE VENDAS POR VENDEDOR..BANDEIRAS");
        break;
    default:
        l = brandLayout("TfR_Vend97", {form, formName, col("PLANO PAGAMENTO", "PLP_CODIGO", 24, C)}, "BAC_DESCRICAO", Qt::white);
        l.title = QStringLiteral("LISTAGEM DE VENDAS POR BANDEIRA...FORMAS PAGAMENTOS");
        l.groupFooterBackground = QColor();
        break;
    }
    return l;
}

// The instalment count of a plan: none for 99 (cash), its own code when it has no count.
const QString kInstalments = QStringLiteral(
    "CASE WHEN R.PLP_CODIGO=99 THEN 0 WHEN COALESCE(PLP.PLP_PARCELAS,0)>0 THEN PLP.PLP_PARCELAS ELSE R.PLP_CODIGO END");

struct Shape {
    const char* slotKeys;   // of each PED slot, besides the payment form
    const char* exitKeys;   // of each PDV part, besides the payment form
    const char* outer;      // select list before the sums, with B for the brand and FPG the form
    const char* joins;
    const char* groupOrder;
};

const Shape kShapes[] = {
    {"", "", "B.BAC_CODIGO, B.BAC_DESCRICAO", "", "GROUP BY 1,2 ORDER BY 2, 1"},
    {"", "", "B.BAC_CODIGO, B.BAC_DESCRICAO, R.FPG_CODIGO AS CODIGO, FPG.FPG_DESCRICAO AS DESCRICAO", "",
     "GROUP BY 1,2,3,4 ORDER BY 2, 4"},
    {", VEN.FUN_CODIGO AS FUN_CODIGO", ", %D.FUN_CODIGO AS FUN_CODIGO",
     "R.FUN_CODIGO AS CODIGO, CAST(FUN.FUN_APELIDO || '-' || R.FUN_CODIGO AS VARCHAR(40)) AS DESCRICAO,"
     " B.BAC_CODIGO, B.BAC_DESCRICAO",
     " %FUNJOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO=R.FUN_CODIGO", "GROUP BY 1,2,3,4 ORDER BY 2, 4"},
    {", VEN.PP{N}_CODIGO AS PLP_CODIGO", ", %P.PLP_CODIGO AS PLP_CODIGO",
     "B.BAC_CODIGO, B.BAC_DESCRICAO, R.FPG_CODIGO AS CODIGO, FPG.FPG_DESCRICAO AS DESCRICAO, %INST AS PLP_CODIGO",
     " LEFT JOIN PLANOSPAG PLP ON PLP.PLP_CODIGO=R.PLP_CODIGO", "GROUP BY 1,2,3,4,5 ORDER BY 2, 4, 5"},
};

QString outerOf(const Shape& s, const QString& sums, const QString& from, bool pdv)
{
    return QStringLiteral("SELECT %1, %2 FROM (%3) R INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO=R.FPG_CODIGO"
                          " INNER JOIN BANDEIRAS_CARTOES B ON B.BAC_CODIGO=FPG.BAC_CODIGO%4 %5")
        .arg(QString::fromLatin1(s.outer).replace(QStringLiteral("%INST"), kInstalments), sums, from,
             // A sale without seller still counts in PED; the point of sale's rows need one.
             QString::fromLatin1(s.joins).replace(QStringLiteral("%FUNJOIN"), pdv ? QStringLiteral("INNER JOIN") : QStringLiteral("LEFT JOIN")),
             QString::fromLatin1(s.groupOrder));
}

QList<ListingModel> models()
{
    static const char* datasets[] = {"cdsVend09", "cdsVend10", "cdsVend10", "cdsVend16"};
    static const char* captions[] = {"1 - Bandeiras", "2 - Bandeiras e Formas de Pagamentos", "3 - Vendedores e Bandeiras",
                                     "4 - Bandeiras, Formas de Pagamentos e Planos de Pagamentos"};
    const QList<ReferenceSum> references = {{ReferenceTotal::TotalGeral, QStringLiteral("VALOR1")},
                                            {ReferenceTotal::TotalGeral2, QStringLiteral("VALOR2")}};
    QList<ListingModel> out;
    for (int n = 1; n <= 4; ++n) {
        const Shape& s = kShapes[n - 1];
        const int keys = 1 + (*s.slotKeys ? 1 : 0);
        ListingModel m = slottedModel(n, captions[n - 1], datasets[n - 1],
                                      outerOf(s, QStringLiteral("SUM(R.VALOR1) AS VALOR1, SUM(R.VALOR2) AS VALOR2"),
                                              QStringLiteral("{SLOTS}"), false),
                                      PaymentFormListing::slotPart(QStringLiteral("VEN.FP{N}_CODIGO AS FPG_CODIGO")
                                                                       + QString::fromLatin1(s.slotKeys),
                                                                   keys, false),
                                      layoutOf(n), references);
        SourceShape pdv;
        pdv.source = 1;
        pdv.shape = outerOf(s, QStringLiteral("SUM(R.FIN_VALOR) AS VALOR1, SUM(R.FIN_VALOR) AS VALOR2"),
                            PaymentFormListing::unitedExits(QStringLiteral("%P.FPG_CODIGO AS FPG_CODIGO")
                                                                + QString::fromLatin1(s.exitKeys),
                                                            keys),
                            true);
        if (n == 4)
            m.emptyMessage = QStringLiteral("Nenhum registro a ser listado!");
        if (n == 2) {
            m.emptyMessage = QStringLiteral("Nenhum registro a ser listado!");
            m.noChart = QString::fromUtf8(kNoChart);
        }
        pdv.emptyMessage = n == 4 ? QStringLiteral("Nenhum registro a ser listado!") : QString();
        if (n == 1) {
            m.chart = {QStringLiteral("BAC_DESCRICAO"), QStringLiteral("BAC_CODIGO"), QStringLiteral("VALOR1"),
                       QString::fromUtf8("GRÁFICO DE VENDAS POR BANDEIRA")};
            m.chart.totalCaption = QStringLiteral("VALOR TOTAL SEM FINANCEIRO R$ ");
            pdv.chart = m.chart;
        }
        m.otherSources = {pdv};
        out << m;
    }
    return out;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend19");
        d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Vendas por Bandeiras");
        d.controls = controls();
        d.steps = pedSteps();
        d.modelControl = QStringLiteral("cbModelo");
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{exitSteps(true), exitSteps(false), QString()}};
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.outputControl = QStringLiteral("cbSaida");
        d.models = models();
        return d;
    }();
    return decl;
}

FilterValues startValues(const QDate& serverDate, const QString& storeParam103)
{
    FilterValues v = defaultValues(declaration());
    v.set(QStringLiteral("edtDe"), serverDate);
    v.set(QStringLiteral("edtAte"), serverDate);
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(storeParam103));
    v.set(QStringLiteral("cbModelo"), 1);
    return v;
}

}  // namespace CardBrandListing
