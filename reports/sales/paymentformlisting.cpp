#include "reports/sales/paymentformlisting.h"
#include "reports/sales/salecells.h"

#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "reports/fiscal/r_apoi39.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace PaymentFormListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment L = Qt::AlignLeft;

QString positions(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QString::number(i);
    return out.join(QLatin1Char(','));
}

// The conceptual letters A to O without K, then "Todos".
QStringList concepts()
{
    QStringList out;
    for (char c = 'A'; c <= 'O'; ++c)
        if (c != 'K')
            out << QString(QLatin1Char(c));
    return out << QStringLiteral("Todos");
}

ClauseStep conceptStep()
{
    QStringList fragments;
    for (const QString& letter : concepts().mid(0, 14))
        fragments << QStringLiteral(" AND CLI.CLI_CONCEITO='%1'").arg(letter);
    return picked("cbConceito", fragments << QString(), {8, 9});
}

ClauseStep cashSummary()
{
    QStringList fragments;
    for (const char* c : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"})
        fragments << QStringLiteral(" AND FPG.FPG_CODIGORES='%1'").arg(QLatin1String(c));
    return picked("cbResumoCaixa", fragments << QString());
}

QList<ClauseStep> pedSteps()
{
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("VEN.VEN_DATA"), QStringLiteral("VEN.VEN_DATABAIXA"),
                                             QStringLiteral("VEN.VEN_DATACANC")});
    out << store(QStringLiteral("edtCodigoLoj"), QStringLiteral("VEN.LOJ_CODIGO"));
    out << equals("edtCodigoVen", QStringLiteral(" AND VEN.FUN_CODIGO=?"));
    out << equals("edtCodigoBac", QStringLiteral(" AND FPG.BAC_CODIGO=?"));
    out << equals("edtCodigoCre", QStringLiteral(" AND FPG.CRE_CODIGO=?"));
    out << equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"), QStringLiteral(" AND VEN.SIT_CODIGO<=2"));
    out << picked("cbTipoVenda", standardSaleTypeFragments());
    out << sacrificed("cbSacrificada");
    out << cashSummary();
    out << equals("edtCodigoUsu", QStringLiteral(" AND VEN.USU_CODIGO=?"));
    // Each slot is tested on its own form and plan: {N} is the slot of the part.
    out << inList("edtCodigoFors", QStringLiteral(" AND VEN.FP{N}_CODIGO IN (?)"));
    out << inList("edtCodigoPlps", QStringLiteral(" AND VEN.PP{N}_CODIGO IN (?)"));
    out << conceptStep();
    return out;
}

QList<ClauseStep> exitSteps(bool exits)
{
    const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    const QString p = exits ? QStringLiteral("FSD") : QStringLiteral("FNF");
    QList<ClauseStep> out;
    out << exitPeriod(exits);
    out << store(QStringLiteral("edtCodigoLoj"), d + QStringLiteral(".LOJ_CODIGO"));
    out << cashSummary();
    out << equals("edtCodigoSit", QStringLiteral(" AND %1.SIT_CODIGO=?").arg(d));
    out << equals("edtCodigoUsu", QStringLiteral(" AND %1.USU_CODIGO=?").arg(d));
    out << equals("edtCodigoBac", QStringLiteral(" AND FPG.BAC_CODIGO=?"));
    out << equals("edtCodigoCre", QStringLiteral(" AND FPG.CRE_CODIGO=?"));
    out << inList("edtCodigoFors", QStringLiteral(" AND %1.FPG_CODIGO IN (?)").arg(p));
    out << inList("edtCodigoPlps", QStringLiteral(" AND %1.PLP_CODIGO IN (?)").arg(p));
    out << equals("edtCodigoVen", QStringLiteral(" AND %1.FUN_CODIGO=?").arg(d));
    out << exitSalesOnly(exits);
    out << conceptStep();
    return out;
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada");
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO", "VENDEDOR não cadastrado"),
                  "Func", "btnPesqVend", "edtCodigoBac");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", standardSaleTypes(), kStandardSaleTypeDefault);
    c << choice("cbSacrificada", "Sacrificada", {QStringLiteral("S - Sim"), QStringLiteral("N - Não"), QStringLiteral("T - Todos")}, 2);
    c << choice("cbSaida", "Saída", {QStringLiteral("L - Listagem"), QStringLiteral("G - Gráfico ")}, 0);
    c << searched(code("edtCodigoBac", "Bandeira", "edtBandeira", "BANDEIRAS_CARTOES", "BAC_DESCRICAO", "BAC_CODIGO",
                       "BANDEIRA não cadastrada"),
                  "Baca", "btnPesqBand", "edtCodigoCre");
    c << choice("cbData", "Modelo de Data",
                {QStringLiteral("1 - Lançamento"), QStringLiteral("2 - Baixa"), QStringLiteral("3 - Cancelamento")}, 1);
    ListingControl forms = searched(plain("edtCodigoFors", "Formas de Pagamentos ex: (1,2,3..)", ControlKind::CodeList), "Fpga",
                                    "btnPesqForm", "edtCodigoFors");
    forms.searchAppends = true;
    c << forms;
    ListingControl plans = searched(plain("edtCodigoPlps", "Planos de Pagamentos ex: (1,2,3..)", ControlKind::CodeList), "Plpa",
                                    "btnPesqPlan", "edtCodigoPlps");
    plans.searchAppends = true;
    c << plans;
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    c << searched(code("edtCodigoUsu", "Usuário", "edtUsuario", "USUARIOS", "USU_APELIDO", "USU_CODIGO", "USUÁRIO não cadastrado!"),
                  "Usua", "btnPesqUsua", "edtCodigoUsu");
    // The operator answers Enter with its own look-up, among the creditors.
    c << searched(code("edtCodigoCre", "Operadora ( Adquirente contratada )", "edtCredor", "CREDORES", "CRE_NOME", "CRE_CODIGO",
                       "OPERADORA não cadastrada"),
                  "Cred", "btnPesqCred", "edtCodigoFors");
    c << choice("cbConceito", "Conceito", concepts(), 14);
    c << choice("cbResumoCaixa", "Resumo de Caixa",
                {QStringLiteral("1 - Dinheiro"), QStringLiteral("2 - Cheque a Vista"), QStringLiteral("3 - Cheque a Prazo"),
                 QStringLiteral("4 - Cartões"), QStringLiteral("5 - Carnê"), QStringLiteral("6 - Financeiras"),
                 QStringLiteral("7 - Duplicatas"), QStringLiteral("8 - V. Alimentação"), QStringLiteral("9 - P.Fidelidade"),
                 QStringLiteral("0 - Carteiras Digitais"), QStringLiteral("T - Todos")},
                10);
    return c;
}

}  // namespace

QString slotPart(const QString& keys, int keyCount, bool customers, const QString& sums, bool formJoin)
{
    return QStringLiteral("SELECT %1, %2 FROM VENDAS VEN%3%4 WHERE {WHERE} GROUP BY %5")
        .arg(keys,
             sums.isEmpty() ? QStringLiteral("SUM(COALESCE(VEN.VEN_TOTALPPA{N},0)) AS VALOR1, SUM(COALESCE(VEN.VEN_TOTALPP{N},0)) AS VALOR2")
                            : sums,
             formJoin ? QStringLiteral(" INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO=VEN.FP{N}_CODIGO") : QString(),
             customers ? QStringLiteral(" LEFT JOIN CLIENTES CLI ON CLI.CLI_CODIGO=VEN.CLI_CODIGO") : QString(), positions(keyCount));
}

QString exitPart(bool exits, const QString& keys, int keyCount, bool customers, const QString& valueAs)
{
    const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    const QString p = exits ? QStringLiteral("FSD") : QStringLiteral("FNF");
    QString sql = QStringLiteral("SELECT %1, SUM(COALESCE(%P.%2,0)) AS %3 FROM %4 %P INNER JOIN %5 %D ON %D.%6=%P.%6"
                                 " INNER JOIN NATUREZASFISCAIS NAF ON NAF.NAF_CFOP=%D.NAF_CFOP"
                                 " INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO=%P.FPG_CODIGO%7"
                                 " WHERE %8 GROUP BY %9")
                      .arg(keys, exits ? QStringLiteral("FIN_VALORFPG") : QStringLiteral("FNF_VALOR"), valueAs,
                           exits ? QStringLiteral("FINANCEIROSDA") : QStringLiteral("FINANCEIRONTF"),
                           exits ? QStringLiteral("SAIDAS_APOIO") : QStringLiteral("NOTASFISCAIS"),
                           exits ? QStringLiteral("SDA_NUMERO") : QStringLiteral("NTF_NUMERO"),
                           customers ? QStringLiteral(" LEFT JOIN CLIENTES CLI ON CLI.CLI_CODIGO=%D.CLI_CODIGO") : QString(),
                           exits ? QStringLiteral("{WHERE}") : QStringLiteral("{WHERE2}"), positions(keyCount));
    return sql.replace(QStringLiteral("%D"), d).replace(QStringLiteral("%P"), p);
}

namespace {

// The exits and the invoices united, each part over its own clause.
QString bothParts(const QString& keys, int keyCount, bool customers, const QString& valueAs = QStringLiteral("FIN_VALOR"))
{
    return exitPart(true, keys, keyCount, customers, valueAs) + QStringLiteral(" UNION ALL ")
           + exitPart(false, keys, keyCount, customers, valueAs);
}

// The date column of the slot parts as "Modelo de Data" picks it.
QueryPiece pedDate()
{
    return QueryPiece{QStringLiteral("{DATA}"), QStringLiteral("cbData"),
                      {{0, QStringLiteral("VEN.VEN_DATA")}, {1, QStringLiteral("VEN.VEN_DATABAIXA")}, {2, QStringLiteral("VEN.VEN_DATACANC")}}};
}
// The exits' and invoices' date: the settlement date for "2 - Baixa", else the document's.
QList<QueryPiece> exitDates()
{
    QList<QueryPiece> out;
    for (const char* a : {"SDA", "NTF"}) {
        const QString alias = QString::fromLatin1(a);
        out << QueryPiece{QStringLiteral("{DATA_%1}").arg(alias), QStringLiteral("cbData"),
                          {{0, QStringLiteral("%1.%1_DATA").arg(alias)},
                           {1, QStringLiteral("%1.%1_DATABAIXA").arg(alias)},
                           {2, QStringLiteral("%1.%1_DATA").arg(alias)}}};
    }
    return out;
}

// A share of `source` in its reference total, summed on the totals lines as the total's share.
LayoutColumn share(const char* name, const char* source, ReferenceTotal reference)
{
    LayoutColumn c = col("%", name, 9, R, CellKind::Share, true);
    c.source = QString::fromLatin1(source);
    c.reference = reference;
    return c;
}

// The financed value less the payment form's financial discount; `codeField` empty where the
// code column holds a plan, which has no discount of its own.
LayoutColumn lessDiscount(const char* caption, const char* source, const char* codeField)
{
    LayoutColumn c = SaleCells::named(col(caption, "qrDescFin", 20, R, CellKind::Field, true), "LessFormDiscount");
    c.source = QString::fromLatin1(source);
    c.codeField = QString::fromLatin1(codeField);
    return c;
}

ListingLayout layout(const char* name, const char* title)
{
    ListingLayout l;
    l.name = QString::fromUtf8(name);
    l.title = QString::fromUtf8(title);
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    return l;
}

ListingLayout grouped(ListingLayout l, const char* field, const char* label, const char* head)
{
    l.groupField = QString::fromLatin1(field);
    l.groupLabel = QString::fromLatin1(label);
    l.groupHead = QString::fromUtf8(head);
    return l;
}

// Sale value, financed value and financed value less the form's discount, each with its share.
QList<LayoutColumn> threeValues(const char* codeField)
{
    return {money("VLR.VENDA", "VALOR1"),     share("qrPerc1", "VALOR1", ReferenceTotal::TotalGeral),
            money("VLR C/FINANC", "VALOR2"),  share("qrPerc2", "VALOR2", ReferenceTotal::TotalGeral2),
            lessDiscount("VLR.C/DESC.FIN", "VALOR2", codeField),
            share("qrPerc3", "qrDescFin", ReferenceTotal::TotalGeral2)};
}

ListingLayout vend21()
{
    ListingLayout l = layout("TfR_Vend21", "LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO");
    l.columns = {col("CÓDIGO", "FPG_CODIGO", 12, R), col("FORMA DE PAGAMENTO", "FPG_DESCRICAO", 50)};
    l.columns << threeValues("FPG_CODIGO");
    l.columns[2].caption = QStringLiteral("VLR. VENDA");
    l.columns[4].caption = QStringLiteral("VLR.C/FINANC.");
    return l;
}

ListingLayout vend02()
{
    ListingLayout l = grouped(layout("TfR_Vend02", "LISTAGEM DE VENDAS POR LOJA/FORMA DE PAGAMENTO"), "LOJ_CODIGO", "qrLojas",
                              "{LOJ_CODIGO}-{LOJ_NOMEABR}");
    l.columns = {col("CÓDIGO", "FPG_CODIGO", 12, R), col("FORMA DE PAGAMENTO", "FPG_DESCRICAO", 50)};
    l.columns << threeValues("FPG_CODIGO");
    return l;
}

// Grouped by the first code's name; the payment form stands in `formField`.
ListingLayout vend19(const char* title, const char* formField)
{
    ListingLayout l = grouped(layout("TfR_Vend19", title), "DESCRICAO1", "qrVendedor", "{CODIGO1}-{DESCRICAO1}");
    l.columns = {col("CÓDIGO", "CODIGO2", 12, R), col("DESCRIÇÃO", "DESCRICAO2", 50)};
    l.columns << threeValues(formField);
    return l;
}

ListingLayout vend62()
{
    ListingLayout l = grouped(layout("TfR_Vend62", "LISTAGEM DE VENDAS POR DATA/FORMA DE PAGAMENTO"), "DATA", "qrData", "DATA: {DATA}");
    l.columns = {col("CÓDIGO", "CODIGO", 12, R), col("FORMA DE PAGAMENTO", "DESCRICAO", 60), money("VLR. VENDA", "VALOR1", 22),
                 share("qrPerc1", "VALOR1", ReferenceTotal::TotalGeral)};
    return l;
}

ListingLayout vend63()
{
    ListingLayout l = grouped(layout("TfR_Vend63", "LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO/DATA"), "DESCRICAO",
                              "qrFormaPagamento", "{CODIGO}-{DESCRICAO}");
    l.columns = {col("DATA", "DATA", 30), money("VLR. VENDA", "VALOR1", 22), share("qrPerc1", "VALOR1", ReferenceTotal::TotalGeral)};
    return l;
}

// The point-of-sale value and the value less the form's discount, with their shares of nTotal.
QList<LayoutColumn> exitValues(const char* codeField)
{
    return {money("VLR. VENDA", "FIN_VALOR"), share("qrPerc1", "FIN_VALOR", ReferenceTotal::NTotal),
            lessDiscount("VLR. C/DESC.FIN", "FIN_VALOR", codeField), share("qrPerc2", "qrDescFin", ReferenceTotal::NTotal)};
}

ListingLayout vendF21(const char* title = "LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO", const char* formField = "CODIGO")
{
    ListingLayout l = layout("TfR_VendF21", title);
    l.columns = {col("CÓDIGO", "CODIGO", 12, R), col("DESCRIÇÃO", "DESCRICAO", 50)};
    l.columns << exitValues(formField);
    l.columns[2].caption = QStringLiteral("VALOR VENDA");
    return l;
}

ListingLayout vendF02(const char* title, const char* formField)
{
    ListingLayout l = grouped(layout("TfR_VendF02", title), "DESCRICAO1", "qrLojas", "{CODIGO1}-{DESCRICAO1}");
    l.columns = {col("CÓDIGO", "CODIGO2", 12, R), col("DESCRIÇÃO", "DESCRICAO2", 50)};
    l.columns << exitValues(formField);
    return l;
}

ListingLayout vend99()
{
    ListingLayout l = layout("TfR_Vend99", "LISTAGEM DE VENDAS POR CLIENTE E FORMA DE PAGAMENTO");
    l.columns = {col("CÓDIGO", "CLI_CODIGO", 10, R), col("CLIENTE", "CLI_NOME", 38),    col("LOJA", "LOJ_CODIGO", 7, R),
                 col("C", "CLI_CONCEITO", 4),        col("NUM.DOC", "NUMDOC", 13, R),   col("DT. LANÇ", "DATA", 15),
                 col("CÓD", "CODIGO1", 6, R),        col("FORMA PAGAMENTO", "DESCRICAO1", 24),
                 col("CÓD", "CODIGO2", 6, R),        col("PLANO PAGAMENTO", "DESCRICAO2", 24), money("VALOR", "VALOR1", 17)};
    return l;
}

ListingLayout vend138()
{
    ListingLayout l = grouped(layout("TfR_Vend138", "LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO COM HISTÓRICO"), "FPG_DESCRICAO",
                              "qrFormaPagamento", "{FPG_CODIGO}-{FPG_DESCRICAO}");
    LayoutColumn kind = col("T.D.", "qrTipoDoc", 7, L, CellKind::CodeText);
    kind.source = QStringLiteral("VEN_TIPO");
    kind.codes = {{1, QStringLiteral("DAV")}, {2, QStringLiteral("CFE")}};
    kind.otherCode = QStringLiteral("NFE");
    // Plan 99 is paid at once: one instalment.
    LayoutColumn parts = col("PARC.", "qrParcelas", 7, R, CellKind::CodeText);
    parts.source = QStringLiteral("PLP_PARCELAS");
    parts.codes = {{99, QStringLiteral("1")}};
    parts.otherShowsCode = true;
    l.columns = {col("NÚMERO", "VEN_NUMERO", 13, R), col("DATA", "VEN_DATA", 15),  col("CÓDIGO", "CLI_CODIGO", 10, R),
                 col("CLIENTE", "CLI_NOME", 40),    kind,                          parts,
                 money("VLR. BRUTO", "VEN_VLRBRUTO", 17), col("% DESC", "VEN_PERCDESC", 10, R),
                 money("VLR.DESCONTO", "VEN_VLRDESCONTO", 17), money("VLR. LÍQUIDO", "VEN_VLRLIQUIDO", 17)};
    return l;
}

const QList<ReferenceSum> kReferences = {{ReferenceTotal::TotalGeral, QStringLiteral("VALOR1")},
                                         {ReferenceTotal::TotalGeral2, QStringLiteral("VALOR2")},
                                         {ReferenceTotal::NTotal, QStringLiteral("FIN_VALOR")}};

ListingModel slotted(int number, const char* caption, const char* dataset, const QString& outer, const QString& slot,
                     ListingLayout layout)
{
    return slottedModel(number, caption, dataset, outer, slot, std::move(layout), kReferences);
}

SourceShape exitShape(const char* dataset, const QString& shape, std::optional<ListingLayout> layout = std::nullopt)
{
    SourceShape s;
    s.source = 1;
    s.dataset = QString::fromLatin1(dataset);
    s.shape = shape;
    s.layout = std::move(layout);
    return s;
}

const char* const kForms = " INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO=X.";

QList<ListingModel> models()
{
    const QString sum12 = QStringLiteral("SUM(X.VALOR1) AS VALOR1, SUM(X.VALOR2) AS VALOR2");
    const QString sumFin = QStringLiteral("SUM(X.FIN_VALOR) AS FIN_VALOR");
    const QString forms = QString::fromLatin1(kForms);
    QList<ListingModel> out;

    ListingModel m1 = slotted(1, "1 - Formas de Pagamentos", "cdsVend06",
                              QStringLiteral("SELECT X.FPG_CODIGO, FPG.FPG_DESCRICAO, %1 FROM ({SLOTS}) X%2FPG_CODIGO GROUP BY 1,2 ORDER BY 1")
                                  .arg(sum12, forms),
                              slotPart(QStringLiteral("VEN.FP{N}_CODIGO AS FPG_CODIGO"), 1, false), vend21());
    m1.chart = {QStringLiteral("FPG_DESCRICAO"), QStringLiteral("FPG_CODIGO"), QStringLiteral("VALOR1"),
                QStringLiteral("GRÁFICO DE VENDAS POR FORMA DE PAGAMENTO")};
    SourceShape e1 = exitShape("cdsVendF01",
                               QStringLiteral("SELECT X.CODIGO, FPG.FPG_DESCRICAO AS DESCRICAO, %1 FROM (%2) X%3CODIGO GROUP BY 1,2 ORDER BY 2")
                                   .arg(sumFin, bothParts(QStringLiteral("%P.FPG_CODIGO AS CODIGO"), 1, false), forms),
                               vendF21());
    e1.chart = {QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"), QStringLiteral("FIN_VALOR"),
                QStringLiteral("GRÁFICO DE VENDAS POR FORMA DE PAGAMENTO")};
    m1.otherSources = {e1};
    out << m1;

    ListingModel m2 = slotted(2, "2 - Lojas e Formas de Pagamentos", "cdsVend01",
                              QStringLiteral("SELECT X.LOJ_CODIGO, LOJ.LOJ_NOMEABR, X.FPG_CODIGO, FPG.FPG_DESCRICAO, %1 FROM ({SLOTS}) X"
                                             " INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=X.LOJ_CODIGO%2FPG_CODIGO"
                                             " GROUP BY 1,2,3,4 ORDER BY 1,3")
                                  .arg(sum12, forms),
                              slotPart(QStringLiteral("VEN.LOJ_CODIGO AS LOJ_CODIGO, VEN.FP{N}_CODIGO AS FPG_CODIGO"), 2, false),
                              vend02());
    // The point-of-sale pairs: a first code and name, then the payment form or plan.
    auto exitPairs = [&](const char* key1, const char* join1, const char* name1, const char* key2, const char* join2,
                         const char* name2, const char* title, const char* formField) {
        return exitShape("cdsVendF02",
                         QStringLiteral("SELECT X.CODIGO1, %1 AS DESCRICAO1, X.CODIGO2, %2 AS DESCRICAO2, %3 FROM (%4) X %5 %6"
                                        " GROUP BY 1,2,3,4 ORDER BY 2,4")
                             .arg(QLatin1String(name1), QLatin1String(name2), sumFin,
                                  bothParts(QStringLiteral("%1 AS CODIGO1, %2 AS CODIGO2").arg(QLatin1String(key1), QLatin1String(key2)), 2,
                                            false),
                                  QLatin1String(join1), QLatin1String(join2)),
                         vendF02(title, formField));
    };
    const char* formOn2 = "INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO=X.CODIGO2";
    m2.otherSources = {exitPairs("%D.LOJ_CODIGO", "INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO=X.CODIGO1", "LOJ.LOJ_NOMEABR",
                                 "%P.FPG_CODIGO", formOn2, "FPG.FPG_DESCRICAO",
                                 "LISTAGEM DE VENDAS POR LOJA...FORMA DE PAGAMENTO", "CODIGO2")};
    out << m2;

    // Sellers, forms and plans, users: two codes and their names, grouped by the first name.
    auto pairs = [&](int number, const char* caption, const char* key1, const char* key2, const char* join1, const char* name1,
                     const char* join2, const char* name2, const char* title, const char* formField) {
        return slotted(number, caption, "cdsVend03",
                       QStringLiteral("SELECT X.CODIGO1, %1 AS DESCRICAO1, X.CODIGO2, %2 AS DESCRICAO2, %3 FROM ({SLOTS}) X %4 %5"
                                      " GROUP BY 1,2,3,4 ORDER BY 2,4")
                           .arg(QLatin1String(name1), QLatin1String(name2), sum12, QLatin1String(join1), QLatin1String(join2)),
                       slotPart(QStringLiteral("%1 AS CODIGO1, %2 AS CODIGO2").arg(QLatin1String(key1), QLatin1String(key2)), 2, false),
                       vend19(title, formField));
    };
    const char* sellerJoin = "LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO=X.CODIGO1";
    const char* userJoin = "LEFT JOIN USUARIOS USU ON USU.USU_CODIGO=X.CODIGO1";
    const char* formOn1 = "INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO=X.CODIGO1";
    const char* planOn2 = "LEFT JOIN PLANOSPAG PLP ON PLP.PLP_CODIGO=X.CODIGO2";
    ListingModel m3 = pairs(3, "3 - Vendedores e Formas de Pagamentos", "VEN.FUN_CODIGO", "VEN.FP{N}_CODIGO", sellerJoin,
                            "FUN.FUN_APELIDO", formOn2, "FPG.FPG_DESCRICAO",
                            "LISTAGEM DE VENDAS POR VENDEDOR E FORMA DE PAGAMENTO", "CODIGO2");
    m3.otherSources = {exitPairs("%D.FUN_CODIGO", "LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO=X.CODIGO1", "FUN.FUN_APELIDO",
                                 "%P.FPG_CODIGO", formOn2, "FPG.FPG_DESCRICAO",
                                 "LISTAGEM DE VENDAS POR VENDEDOR E FORMA DE PAGAMENTO", "CODIGO2")};
    out << m3;
    ListingModel m4 = pairs(4, "4 - Formas Pagamento e Planos", "VEN.FP{N}_CODIGO", "VEN.PP{N}_CODIGO", formOn1,
                            "FPG.FPG_DESCRICAO", planOn2, "PLP.PLP_DESCRICAO",
                            "LISTAGEM DE VENDAS POR FORMAS PAGAMENTOS E PLANOS DE PAGAMENTOS", "CODIGO1");
    m4.otherSources = {exitPairs("%P.FPG_CODIGO", formOn1, "FPG.FPG_DESCRICAO", "%P.PLP_CODIGO", planOn2, "PLP.PLP_DESCRICAO",
                                 "LISTAGEM DE VENDAS POR PLANO E FORMA DE PAGAMENTO", "")};
    out << m4;

    // Dates: the date column picked ({DATA}) or always the settlement date (model 6).
    const QString dateKeys = QStringLiteral("%1 AS DATA, VEN.FP{N}_CODIGO AS CODIGO");
    ListingModel m5 = slotted(5, "5 - Data Venda e Formas de Pagamentos", "cdsVend15",
                              QStringLiteral("SELECT X.DATA, X.CODIGO, FPG.FPG_DESCRICAO AS DESCRICAO, %1 FROM ({SLOTS}) X%2CODIGO"
                                             " GROUP BY 1,2,3 ORDER BY 1,3")
                                  .arg(sum12, forms),
                              slotPart(dateKeys.arg(QStringLiteral("{DATA}")), 2, false), vend62());
    m5.pieces = {pedDate()};
    const QString exitDateKeys = QStringLiteral("{DATA_%D} AS DATA, %P.FPG_CODIGO AS CODIGO");
    // Both values of the point of sale are its payment value.
    const QString exitDateParts = bothParts(exitDateKeys, 2, false, QStringLiteral("VALOR1"));
    const QString exitSums = QStringLiteral("SUM(X.VALOR1) AS VALOR1, SUM(X.VALOR1) AS VALOR2");
    m5.otherSources = {exitShape("cdsVend15", QStringLiteral("SELECT X.DATA, X.CODIGO, FPG.FPG_DESCRICAO AS DESCRICAO, %1 FROM (%2) X%3CODIGO"
                                                             " GROUP BY 1,2,3 ORDER BY 1,3")
                                                  .arg(exitSums, exitDateParts, forms))};
    m5.pieces << exitDates();
    out << m5;
    ListingModel m6 = slotted(6, "6 - Formas de Pagamentos e Datas", "cdsVend15",
                              QStringLiteral("SELECT X.CODIGO, FPG.FPG_DESCRICAO AS DESCRICAO, X.DATA, %1 FROM ({SLOTS}) X%2CODIGO"
                                             " GROUP BY 1,2,3 ORDER BY 2,3")
                                  .arg(sum12, forms),
                              slotPart(dateKeys.arg(QStringLiteral("VEN.VEN_DATABAIXA")), 2, false), vend63());
    m6.otherSources = {exitShape("cdsVend15", QStringLiteral("SELECT X.CODIGO, FPG.FPG_DESCRICAO AS DESCRICAO, X.DATA, %1 FROM (%2) X%3CODIGO"
                                                             " GROUP BY 1,2,3 ORDER BY 2,4")
                                                  .arg(exitSums, exitDateParts, forms))};
    m6.pieces = exitDates();
    out << m6;

    ListingModel m7 = pairs(7, "7 - Usuários e Formas de Pagamentos", "VEN.USU_CODIGO", "VEN.FP{N}_CODIGO", userJoin,
                            "USU.USU_APELIDO", formOn2, "FPG.FPG_DESCRICAO",
                            "LISTAGEM DE VENDAS POR USUÁRIOS E FORMAS DE PAGAMENTOS", "CODIGO2");
    m7.otherSources = {exitPairs("%D.USU_CODIGO", "LEFT JOIN USUARIOS USU ON USU.USU_CODIGO=X.CODIGO1", "USU.USU_APELIDO",
                                 "%P.FPG_CODIGO", formOn2, "FPG.FPG_DESCRICAO",
                                 "LISTAGEM DE VENDAS POR USUÁRIOS E FORMAS DE PAGAMENTOS", "CODIGO2")};
    out << m7;

    // Customers: a row per sale (or document), payment form and plan.
    const QString customerOuter = QStringLiteral(
        "SELECT X.LOJ_CODIGO, X.CODIGO1, FPG.FPG_DESCRICAO AS DESCRICAO1, X.CODIGO2, X.CLI_CODIGO, X.DATA, X.NUMDOC,"
        " CLI.CLI_NOME, CLI.CLI_CONCEITO, PLP.PLP_DESCRICAO AS DESCRICAO2, %1 FROM (%2) X%3CODIGO1"
        " LEFT JOIN PLANOSPAG PLP ON PLP.PLP_CODIGO=X.CODIGO2 LEFT JOIN CLIENTES CLI ON CLI.CLI_CODIGO=X.CLI_CODIGO"
        " GROUP BY 1,2,3,4,5,6,7,8,9,10 ORDER BY 6,8");
    ListingModel m8 = slotted(8, "8 - Clientes, Formas de Pagamentos e Planos de Pagamentos", "cdsVend17",
                              customerOuter.arg(sum12, QStringLiteral("{SLOTS}"), forms),
                              slotPart(QStringLiteral("VEN.LOJ_CODIGO AS LOJ_CODIGO, VEN.FP{N}_CODIGO AS CODIGO1,"
                                                      " VEN.PP{N}_CODIGO AS CODIGO2, VEN.CLI_CODIGO AS CLI_CODIGO, {DATA} AS DATA,"
                                                      " VEN.VEN_NUMERO AS NUMDOC"),
                                       6, true),
                              vend99());
    m8.references.clear();
    m8.pieces = {pedDate()};
    const QString exitCustomerOuter = QStringLiteral(
        "SELECT X.LOJ_CODIGO, X.CODIGO1, FPG.FPG_DESCRICAO AS DESCRICAO1, X.CODIGO2, PLP.PLP_DESCRICAO AS DESCRICAO2,"
        " X.CLI_CODIGO, X.NUMDOC, X.DATA, CLI.CLI_NOME, %1 FROM (%2) X%3CODIGO1"
        " LEFT JOIN PLANOSPAG PLP ON PLP.PLP_CODIGO=X.CODIGO2 LEFT JOIN CLIENTES CLI ON CLI.CLI_CODIGO=X.CLI_CODIGO"
        " GROUP BY 1,2,3,4,5,6,7,8,9 ORDER BY 8,9");
    const QString exitCustomerParts =
        exitPart(true, QStringLiteral("SDA.LOJ_CODIGO, FSD.FPG_CODIGO, FSD.PLP_CODIGO, SDA.CLI_CODIGO,"
                                      " CAST(SDA.SDA_NUMERONF AS VARCHAR(12)), SDA.SDA_DATA"),
                 6, true)
        + QStringLiteral(" UNION ALL ")
        + exitPart(false, QStringLiteral("NTF.LOJ_CODIGO, FNF.FPG_CODIGO, FNF.PLP_CODIGO, NTF.CLI_CODIGO,"
                                         " CAST(NTF.NTF_NOTAFISCAL AS VARCHAR(12)), NTF.NTF_DATA"),
                   6, true);
    // A union names its columns after the first part's.
    const QString namedExitCustomers = QStringLiteral(
        "SELECT U.* FROM (%1) U (LOJ_CODIGO, CODIGO1, CODIGO2, CLI_CODIGO, NUMDOC, DATA, FIN_VALOR)").arg(exitCustomerParts);
    m8.otherSources = {exitShape("cdsVendF04", exitCustomerOuter.arg(sumFin, namedExitCustomers, forms),
                                 FiscalListings::apoi39Layout(QStringLiteral("LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO")))};
    out << m8;

    // History: a row per sale and slot (or payment row), no grouping.
    ListingModel m9;
    m9.number = 9;
    m9.caption = QStringLiteral("9 - Formas Pagamentos e Vendas");
    m9.dataset = QStringLiteral("cdsVend19");
    m9.shape = QStringLiteral("SELECT X.FPG_CODIGO, FPG.FPG_DESCRICAO, X.CLI_CODIGO, X.VEN_DATA, X.VEN_NUMERO, CLI.CLI_NOME,"
                              " X.VEN_VLRBRUTO, X.VEN_VLRDESCONTO, X.VEN_VLRLIQUIDO, X.VEN_PERCDESC, X.PLP_PARCELAS, X.VEN_TIPO"
                              " FROM ({SLOTS}) X%1FPG_CODIGO LEFT JOIN CLIENTES CLI ON CLI.CLI_CODIGO=X.CLI_CODIGO"
                              " ORDER BY 2,4,6")
                   .arg(forms);
    m9.slotCount = 5;
    m9.slotShape = QStringLiteral(
        "SELECT VEN.FP{N}_CODIGO AS FPG_CODIGO, VEN.CLI_CODIGO, {DATA} AS VEN_DATA, VEN.VEN_NUMERO,"
        " COALESCE(VEN.VEN_TOTALPPA{N},0) AS VEN_VLRBRUTO, COALESCE(VEN.VEN_TOTALDESC{N},0) AS VEN_VLRDESCONTO,"
        " COALESCE(VEN.VEN_TOTALPP{N},0) AS VEN_VLRLIQUIDO, COALESCE(VEN.VEN_PERCDESC{N},0) AS VEN_PERCDESC, PLP.PLP_PARCELAS,"
        " 1 AS VEN_TIPO FROM VENDAS VEN INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO=VEN.FP{N}_CODIGO"
        " INNER JOIN PLANOSPAG PLP ON PLP.PLP_CODIGO=VEN.PP{N}_CODIGO LEFT JOIN CLIENTES CLI ON CLI.CLI_CODIGO=VEN.CLI_CODIGO"
        " WHERE {WHERE}");
    m9.pieces = {pedDate()};
    m9.layout = vend138();
    auto exitHistory = [](bool exits) {
        const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
        const QString p = exits ? QStringLiteral("FSD") : QStringLiteral("FNF");
        QString sql = QStringLiteral(
            "SELECT %P.FPG_CODIGO, %D.CLI_CODIGO, %D.%D_DATA, %D.%D_NUMERO, COALESCE(%P.%1,0), CAST(0 AS NUMERIC(18,2)),"
            " COALESCE(%P.%1,0), CAST(0 AS NUMERIC(18,2)), PLP.PLP_PARCELAS, %2 FROM %3 %P INNER JOIN %4 %D ON %D.%D_NUMERO=%P.%D_NUMERO"
            " INNER JOIN NATUREZASFISCAIS NAF ON NAF.NAF_CFOP=%D.NAF_CFOP INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO=%P.FPG_CODIGO"
            " INNER JOIN PLANOSPAG PLP ON PLP.PLP_CODIGO=%P.PLP_CODIGO LEFT JOIN CLIENTES CLI ON CLI.CLI_CODIGO=%D.CLI_CODIGO"
            " WHERE %5")
                          .arg(exits ? QStringLiteral("FIN_VALORFPG") : QStringLiteral("FNF_VALOR"), exits ? QStringLiteral("2") : QStringLiteral("3"),
                               exits ? QStringLiteral("FINANCEIROSDA") : QStringLiteral("FINANCEIRONTF"),
                               exits ? QStringLiteral("SAIDAS_APOIO") : QStringLiteral("NOTASFISCAIS"),
                               exits ? QStringLiteral("{WHERE}") : QStringLiteral("{WHERE2}"));
        return sql.replace(QStringLiteral("%D"), d).replace(QStringLiteral("%P"), p);
    };
    m9.otherSources = {exitShape(
        "cdsVend19",
        QStringLiteral("SELECT X.FPG_CODIGO, FPG.FPG_DESCRICAO, X.CLI_CODIGO, X.VEN_DATA, X.VEN_NUMERO, CLI.CLI_NOME,"
                       " X.VEN_VLRBRUTO, X.VEN_VLRDESCONTO, X.VEN_VLRLIQUIDO, X.VEN_PERCDESC, X.PLP_PARCELAS, X.VEN_TIPO"
                       " FROM (%1 UNION ALL %2) X (FPG_CODIGO, CLI_CODIGO, VEN_DATA, VEN_NUMERO, VEN_VLRBRUTO, VEN_VLRDESCONTO,"
                       " VEN_VLRLIQUIDO, VEN_PERCDESC, PLP_PARCELAS, VEN_TIPO)%3FPG_CODIGO"
                       " LEFT JOIN CLIENTES CLI ON CLI.CLI_CODIGO=X.CLI_CODIGO ORDER BY 2,4,6")
            .arg(exitHistory(true), exitHistory(false), forms))};
    out << m9;
    return out;
}

}  // namespace

QString unitedExits(const QString& keys, int keyCount)
{
    return bothParts(keys, keyCount, false);
}

ListingLayout exitFormLayout(const char* title, const char* formField)
{
    return vendF21(title, formField);
}

ListingLayout exitPairLayout(const char* title, const char* formField)
{
    return vendF02(title, formField);
}

LayoutColumn shareColumn(const char* name, const char* source, ReferenceTotal reference)
{
    return share(name, source, reference);
}

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend02");
        d.caption = QStringLiteral("Dazuziv Ezirozired - Listagens de Vendas por Formas de Pagamentos");
        d.controls = controls();
        d.steps = pedSteps();
        d.modelControl = QStringLiteral("cbModelo");
        d.sourceControl = QStringLiteral("cbSistema");
        ListingSource pdv{exitSteps(true), exitSteps(false), QStringLiteral("Nenhum gráfico Disponível para este modelo!!")};
        d.sources = {pdv};
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.outputControl = QStringLiteral("cbSaida");
        d.noChart = QStringLiteral("Nenhum Gráfico Disponível para este modelo!!");
        d.models = models();
        d.displayFormats = {{QStringLiteral("VEN_PERCDESC"), QStringLiteral("###,##0.00")}};
        return d;
    }();
    return decl;
}

FilterValues startValues(const QDate& serverDate, int loginStore, const QString& storeParam103)
{
    FilterValues v = SalesFrame::defaultValues(declaration());
    v.set(QStringLiteral("edtDe"), serverDate);
    v.set(QStringLiteral("edtAte"), serverDate);
    v.set(QStringLiteral("edtCodigoLoj"), QString::number(loginStore));
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(storeParam103));
    v.set(QStringLiteral("cbModelo"), 2);
    return v;
}

void setUp(ListingRunner& runner, SqlConnection& connection)
{
    runner.prepare = [&connection](const ListingModel&, const FilterValues&, Dataset&, ListingHandOver& hand,
                                   ListingLayout&) -> QString {
        withTransaction(connection, [&hand](Transaction& tx) {
            Statement q(tx, QStringLiteral("select fpg_codigo, fpg_desconto from formaspag where fpg_desconto is not null"));
            q.execute();
            while (q.fetch())
                hand.part<SaleHandOver>().formDiscounts.insert(q.asInt(0), q.asCurrency(1));
        });
        return QString();
    };
}

}  // namespace PaymentFormListing
