#include "reports/commissions/supervisorcommission.h"

#include "reports/commissions/commissionpieces.h"
#include "reports/commissions/commissionrules.h"
#include "reports/engine/reportdatasource.h"

namespace SupervisorCommission {

namespace {

using namespace CommissionPieces;
using namespace ListingControls;

// The sales of the role's employee (`role`: GER or SUP); a sale without one is not listed.
QString sales(const char* role)
{
    return QStringLiteral("SELECT VEN.VEN_NUMERO, VEN.CLI_CODIGO, VEN.VEN_DATA, VEN.VEN_DATABAIXA, CLI.CLI_NOME, LOJ.LOJ_NOMEABR,"
                          " VEN.VEN_TOTALLIQUIDO, VEN.%1_CODIGO AS GER_CODIGO, GER.FUN_APELIDO AS FUN_GERENTE,"
                          " VEN.%1_COMISSAO AS GER_COMISSAO FROM VENDAS VEN"
                          " JOIN CLIENTES CLI ON CLI.CLI_CODIGO = VEN.CLI_CODIGO JOIN SITUACAO SIT ON SIT.SIT_CODIGO = VEN.SIT_CODIGO"
                          " JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = VEN.LOJ_CODIGO JOIN USUARIOS USU ON USU.USU_CODIGO = VEN.USU_CODIGO"
                          " JOIN FUNCIONARIOS GER ON GER.FUN_CODIGO = VEN.%1_CODIGO"
                          " WHERE 1=1{WHERE} ORDER BY GER.FUN_APELIDO, VEN.VEN_DATA, VEN.VEN_NUMERO")
        .arg(QLatin1String(role));
}

ListingLayout comi68(const char* title)
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Comi68");
    l.title = QString::fromUtf8(title);
    l.groupField = QStringLiteral("FUN_GERENTE");
    l.groupHead = QStringLiteral("{FUN_GERENTE}");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    l.totalsCaption = QStringLiteral("TOTAL GERAL:");
    l.columnHeaderBackground = l.footerBackground = l.groupFooterBackground = QColor(0xF5, 0xF5, 0xF5);
    l.columns = {column("NUM.DAV", "VEN_NUMERO", 12, Qt::AlignLeft),      column("DT. LANÇ.", "VEN_DATA", 15, Qt::AlignLeft),
                 column("CÓDIGO", "CLI_CODIGO", 12, Qt::AlignLeft),       column("CLIENTE", "CLI_NOME", 50, Qt::AlignLeft),
                 column("LOJA", "LOJ_NOMEABR", 14, Qt::AlignLeft),        column("DT. BAIXA.", "VEN_DATABAIXA", 15, Qt::AlignLeft),
                 column("VLR. LÍQUIDO", "VEN_TOTALLIQUIDO", 20, Qt::AlignRight, true), column("% COM", "GER_COMISSAO", 10),
                 rule("VLR. COMISSÃO", "qrComissao", 20, [](const ReportDataSource& d) {
                     return Commission::percentOf(money(d, "VEN_TOTALLIQUIDO"), money(d, "GER_COMISSAO"));
                 })};
    return l;
}

ListingModel model(int number, const char* caption, const char* role, const char* title)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QStringLiteral("cdsVend01");
    m.shape = sales(role);
    m.layout = comi68(title);
    return m;
}

}  // namespace

ListingDeclaration declaration()
{
    QList<ListingControl> controls = {
        code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "Loja não cadastrada"),
        plain("edtDe", "Data Inicial", ControlKind::Date),
        plain("edtAte", "Data Final", ControlKind::Date),
        choice("cbData", "Data",
               {QStringLiteral("1 - Lançamento do DAV"), QStringLiteral("2 - Baixa do DAV"), QStringLiteral("3 - Lançamento da Consignação")},
               1),
        searched(code("edtCodigoGer", "Gerente", "edtGerente", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO", "Gerente não cadastrado!"),
                 "Func", "btnPesqFunc", "edtCodigoSup"),
        searched(code("edtCodigoSup", "Supervidor", "edtSupervisor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                      "Supervisor não cadastrado!"),
                 "Func", "btnSupervisor", "edtCodigoSit"),
        code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO", "SITUACAO não cadastrada!"),
        choice("cbConsignacoes", "Incluir Consignações ?", {QStringLiteral("S - Sim"), QStringLiteral("N - Não")}, 0),
    };
    controls[6].defaultText = QStringLiteral("2");
    ClauseStep situation = step(StepKind::Value, "edtCodigoSit", {QStringLiteral(" AND VEN.SIT_CODIGO = ?")});
    situation.whenEmpty = QStringLiteral(" AND VEN.SIT_CODIGO <= 2");
    QList<ClauseStep> steps = {
        // A consignment counts once, whatever the number of its rows in the period.
        step(StepKind::Period, "",
             {QStringLiteral(" AND VEN.VEN_DATA BETWEEN ? AND ?"), QStringLiteral(" AND VEN.VEN_DATABAIXA BETWEEN ? AND ?"),
              QStringLiteral(" AND EXISTS (SELECT 1 FROM VENDAS_CONSIGNADAS VCO WHERE VCO.VEN_NUMERO = VEN.VEN_NUMERO"
                             " AND VCO.VCO_DATA BETWEEN ? AND ? AND VCO.SIT_CODIGO IN (1, 2))")},
             "cbData"),
        step(StepKind::Store, "edtCodigoLoj", {QStringLiteral(" AND VEN.LOJ_CODIGO IN (?)"), QStringLiteral(" AND VEN.LOJ_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoGer", {QStringLiteral(" AND VEN.GER_CODIGO = ?")}),
        step(StepKind::Value, "edtCodigoSup", {QStringLiteral(" AND VEN.SUP_CODIGO = ?")}),
        situation,
        step(StepKind::Choice, "cbConsignacoes", {QStringLiteral(" AND VEN.VEN_TIPO IN ('I','C')"), QStringLiteral(" AND VEN.VEN_TIPO = 'I'")}),
    };
    ListingDeclaration d = titlesListing("TfM_Comi30", "Dazuziv Ezirozired - Comissão por Gerente/Supervisor", controls, steps);
    d.models = {model(1, "1 - Gerente", "GER", "LISTAGEM DE COMISSÕES DE VENDAS POR GERENTE "),
                model(2, "2 - Supervisor", "SUP", "LISTAGEM DE COMISSÕES DE VENDAS POR SUPERVISOR ")};
    d.displayFormats = {{QStringLiteral("VEN_NUMERO"), QString()}, {QStringLiteral("CLI_CODIGO"), QString()}};
    return d;
}

}  // namespace SupervisorCommission
