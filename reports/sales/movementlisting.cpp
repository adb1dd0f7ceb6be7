#include "reports/sales/movementlisting.h"

#include "reports/engine/reportdatasource.h"
#include "reports/sales/salelisting.h"
#include "reports/sales/salelisting_columns.h"
#include "reports/sales/salesframe.h"

namespace MovementListing {

namespace {

using namespace SalesFrame;
using SaleListing::col;
using SaleListing::money;
constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment C = Qt::AlignHCenter;

const QString kExitCodes = QStringLiteral("(5101,5102,6401,6101,6102,5403,5405,6403,5401)");

QStringList saleTypes()
{
    return {QStringLiteral("0 - Vendas interna"),     QStringLiteral("1 - Vendas Externa/Site"), QStringLiteral("2 - Vendas Loja"),
            QStringLiteral("3 - O.S. Interna"),       QStringLiteral("4 - O.S. Garantia"),       QStringLiteral("5 - O.S (3,4,7,10,11 )"),
            QStringLiteral("6 - Vendas Consignação"), QStringLiteral("7 - O.S.Retorno"),         QStringLiteral("8 - Vendas (0,1,6 )"),
            QStringLiteral("9 - Vendas Comodato"),    QStringLiteral("10 - O.S. Locação"),       QStringLiteral("11 - O.S. Externa"),
            QStringLiteral("12 - O.S. (3,11 )"),      QStringLiteral("13 - Vendas (0,1,2,6 )"),  QStringLiteral("14 - Troca"),
            QStringLiteral("15 - Devolução"),         QStringLiteral("16 - Bonificação"),        QStringLiteral("17 - Externa APP"),
            QStringLiteral("99 - Todas")};
}

// As the form has always filtered, "13" takes type "T", "14" "U" and "15" "D".
QStringList saleTypeConditions()
{
    return saleTypeFragments({"I", "E", "L", "O", "G", "O,G,X,A,R", "C", "R", "I,E,C,S", "D", "A", "X", "O,X", "T", "U", "D", "B", "P",
                              "I,E,O,G,X,C,B,P"});
}

QStringList operations()
{
    return {QStringLiteral("1 - Vendas - ( trocas e devoluções )"), QStringLiteral("2 - Trocas"), QStringLiteral("3 - Devoluções"),
            QStringLiteral("4 - Serviços"), QStringLiteral("5 - Permultas"), QStringLiteral("6 - Somente o Tipo Vendas"),
            QStringLiteral("9 - Todos")};
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << plain("edtDe", "Data Inicial", ControlKind::Date) << plain("edtAte", "Data Final", ControlKind::Date);
    c << code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada");
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO", "Vendedor não cadastrado"),
                  "Vend", "btnPesqVend", "edtCodigoCli", "Pesquisa ( vendedor )");
    c << searched(code("edtCodigoCli", "Cliente", "edtCliente", "CLIENTES", "CLI_NOME", "CLI_CODIGO", "CLIENTE não cadastrado!!!"), "Clie",
                  "btnPesqClie", "edtCodigoRot", "Pesquisa ( cliente )");
    c << searched(code("edtCodigoRot", "Rota", "edtRota", "ROTAS", "ROT_NOME", "ROT_CODIGO", "ROTA não cadastrada"), "Rota", "btnPesqRota",
                  "edtCodigoFor", "Pesquisa ( rota )");
    c << searched(code("edtCodigoFor", "Fornecedor", "edtFornecedor", "CREDORES", "CRE_NOME", "CRE_CODIGO", "FORNECEDOR não cadastrado"),
                  "Cred", "btnPesqForm", "edtCodigoMar", "Pesquisa ( fornecedor )");
    c << searched(code("edtCodigoMar", "Marca", "edtMarca", "MARCAS", "MAR_DESCRICAO", "MAR_CODIGO", "MARCA não cadastrada"), "Marc",
                  "btnPesqMarc", "edtCodigoSet", "Pesquisa ( marca )");
    c << searched(code("edtCodigoSet", "{%SETOR}", "edtSetor", "SETORES", "SET_DESCRICAO", "SET_CODIGO", "{%SETOR} não cadastrado"), "Seto",
                  "btnPesqSeto", "edtCodigoLin", "Pesquisa ( setor )");
    c << searched(code("edtCodigoLin", "{%LINHA}", "edtLinha", "LINHAS", "LIN_DESCRICAO", "LIN_CODIGO", "{%LINHA} não cadastrada"), "Linh",
                  "btnPesqLinh", "edtCodigoSec", "Pesquisa");
    c << searched(code("edtCodigoSec", "{%SECAO}", "edtSecao", "SECCAO", "SEC_DESCRICAO", "SEC_CODIGO", "{%SECAO} não cadastrada"), "Secc",
                  "btnPesqSeca", "edtCodigoGru", "Pesquisa ");
    c << searched(code("edtCodigoGru", "{%GRUPO}", "edtGrupo", "GRUPOSPRO", "GRU_DESCRICAO", "GRU_CODIGO", "{%GRUPO} não cadastrado"), "Grup",
                  "btnPesqGrup", "edtCodigoPro", "Pesquisa");
    ListingControl product = plain("edtCodigoPro", "Produto", ControlKind::Text);
    product.maxLength = 14;
    product.nameEdit = QStringLiteral("edtProduto");
    c << product;
    c << searched(code("edtCodigoFpg", "Forma de Pagamento", "edtFormaFpg", "FORMASPAG", "FPG_DESCRICAO", "FPG_CODIGO",
                       "FORMA DE PAGAMENTO não cadastrada"),
                  "FPGA", "btnPesqFpg", "edtCodigoSit", "Pesquisa ( forma de pagamento )");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO", "SITUAÇÃO não cadastrada");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << plain("edtSemanaAno", "Semana do Ano. Ex: (1,2,3,4)", ControlKind::CodeList);
    c << choice("cbAguardaFabricaC", "Venda Aguardando Fábrica baseado no Cabeçalho do DAV",
                {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não"), QStringLiteral("9 - Todos")}, 2);
    c << choice("cbAguardandoFabricaI", "Venda Aguardando Fábrica baseado no Itens do DAV",
                {QStringLiteral("S - Sim"), QStringLiteral("N - Não"), QStringLiteral("T - Todas")}, 2);
    c << choice("cbTipoVenda", "Tipo de Venda", saleTypes(), 8);
    c << choice("cbOperacao", "Operação", operations(), 0);
    c << choice("cbTipoProduto", "Tipo de Produto",
                {QStringLiteral("1 - Produtos"), QStringLiteral("2 - Peças"), QStringLiteral("3 - Serviços"), QStringLiteral("9 - Todos")}, 3);
    c << choice("cbDepartamental", "Departamental", {QStringLiteral("S - Sim"), QStringLiteral("N - Não")}, 1);
    c << choice("cbClasseTeraupetica", "Classe Terapêutica",
                {QStringLiteral("1 - Antimicrobianos"), QStringLiteral("2 - Controlados"), QStringLiteral("3 - Outros"), QStringLiteral("9 - Todos")},
                3);
    c << choice("cbPeriodoPromocional", "Período Promocional", {QStringLiteral("1 - Sim"), QStringLiteral("9 - Todos")}, 1);
    c << choice("cbData", "Data", {QStringLiteral("1 - Lançamento"), QStringLiteral("2 - Baixa"), QStringLiteral("3 - Cancelamento")}, 0);
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    return c;
}

// The product's supplier, hierarchy, brand, class and type, and the product itself on `item`.
QList<ClauseStep> productSteps(const QString& item)
{
    return {equals("edtCodigoFor", QStringLiteral(" AND PRO.CRE_CODIGO=?")),
            equals("edtCodigoSet", QStringLiteral(" AND LIN.SET_CODIGO=?")),
            equals("edtCodigoLin", QStringLiteral(" AND SEC.LIN_CODIGO=?")),
            equals("edtCodigoGru", QStringLiteral(" AND PRO.GRU_CODIGO=?")),
            equals("edtCodigoMar", QStringLiteral(" AND PRO.MAR_CODIGO=?")),
            equals("edtCodigoSec", QStringLiteral(" AND GRU.SEC_CODIGO=?")),
            picked("cbClasseTeraupetica", {QStringLiteral(" AND PRO.CLT_CODIGO=1"), QStringLiteral(" AND PRO.CLT_CODIGO=2"),
                                           QStringLiteral(" AND PRO.CLT_CODIGO=99"), QString()}),
            equals("edtCodigoPro", QStringLiteral(" AND %1.PRO_CODIGO=?").arg(item))};
}

ClauseStep productType()
{
    return picked("cbTipoProduto", {QStringLiteral(" AND PRO.PRO_TIPO='P'"), QStringLiteral(" AND PRO.PRO_TIPO='A'"),
                                    QStringLiteral(" AND PRO.PRO_TIPO='S'"), QString()});
}

QList<ClauseStep> pedSteps()
{
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("VEN.VEN_DATA"), QStringLiteral("VEN.VEN_DATABAIXA"), QStringLiteral("VEN.VEN_DATACANC")});
    out << picked("cbPeriodoPromocional", {QStringLiteral(" AND {DATA}>=IVD.IVD_DTINIPROMOCAO AND {DATA}<=IVD.IVD_DTFINPROMOCAO"), QString()});
    out << picked("cbTipoVenda", saleTypeConditions());
    out << store(QStringLiteral("edtCodigoLoj"), QStringLiteral("VEN.LOJ_CODIGO"));
    ClauseStep seller = equals("edtCodigoVen", QString());
    seller.selector = QStringLiteral("cbDepartamental");
    seller.fragments = {QStringLiteral(" AND IVD.FUN_CODIGO=?"), QStringLiteral(" AND VEN.FUN_CODIGO=?")};
    out << seller;
    out << picked("cbAguardaFabricaC", {QStringLiteral(" AND VEN.VEN_AGUARDAFABRICA='S'"), QStringLiteral(" AND VEN.VEN_AGUARDAFABRICA='N'"),
                                        QString()});
    out << picked("cbAguardandoFabricaI", {QStringLiteral(" AND IVD.IVD_AGUARDANDOFABRICA='S'"),
                                           QStringLiteral(" AND IVD.IVD_AGUARDANDOFABRICA='N'"), QString()});
    out << equals("edtCodigoCli", QStringLiteral(" AND VEN.CLI_CODIGO=?"));
    out << equals("edtCodigoRot", QStringLiteral(" AND CLI.ROT_CODIGO=?"));
    out << productSteps(QStringLiteral("IVD"));
    out << equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?"), QStringLiteral(" AND VEN.SIT_CODIGO<=2"));
    out << inList("edtSemanaAno", QStringLiteral(" AND EXTRACT(WEEK FROM VEN.VEN_DATA) IN (?)"));
    out << productType();
    out << picked("cbOperacao", {QStringLiteral(" AND IVD.IVD_OPERACAO<>'S'"), QStringLiteral(" AND IVD.IVD_OPERACAO='T'"),
                                 QStringLiteral(" AND IVD.IVD_OPERACAO='D'"), QStringLiteral(" AND IVD.IVD_OPERACAO='S'"),
                                 QStringLiteral(" AND IVD.IVD_OPERACAO='P'"), QStringLiteral(" AND IVD.IVD_OPERACAO='V'"), QString()});
    out << equals("edtCodigoFpg", QStringLiteral(" AND (COALESCE(VEN.FP1_CODIGO,0)=? OR COALESCE(VEN.FP2_CODIGO,0)=? OR COALESCE(VEN.FP3_CODIGO,0)=?"
                                                 " OR COALESCE(VEN.FP4_CODIGO,0)=? OR COALESCE(VEN.FP5_CODIGO,0)=?)"));
    return out;
}

// The exits (SDA, ISA) or the invoices (NTF, INF); the route goes through each one's own customer.
QList<ClauseStep> exitSteps(bool exits)
{
    const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    const QString i = exits ? QStringLiteral("ISA") : QStringLiteral("INF");
    QList<ClauseStep> out;
    out << period(QStringLiteral("cbData"), {QStringLiteral("%1.%1_DATA").arg(d), QStringLiteral("%1.%1_DATABAIXA").arg(d),
                                             QStringLiteral("%1.%1_DATACANC").arg(d)});
    out << store(QStringLiteral("edtCodigoLoj"), d + QStringLiteral(".LOJ_CODIGO"));
    out << equals("edtCodigoVen", QStringLiteral(" AND %1.FUN_CODIGO=?").arg(d));
    out << equals("edtCodigoCli", QStringLiteral(" AND %1.CLI_CODIGO=?").arg(d));
    out << equals("edtCodigoRot", QStringLiteral(" AND CLI.ROT_CODIGO=?"));
    out << productSteps(i);
    out << equals("edtCodigoSit", QStringLiteral(" AND %1.SIT_CODIGO=?").arg(d), QStringLiteral(" AND %1.SIT_CODIGO<=2").arg(d));
    ClauseStep fixed;
    fixed.kind = StepKind::Fixed;
    fixed.fragments = {(exits ? QStringLiteral(" AND SDA.SDA_TIPOMOV='1'") : QString()) + QStringLiteral(" AND %1.NAF_CFOP IN ").arg(i)
                       + kExitCodes};
    out << fixed << productType();
    return out;
}

// ---- Query shapes -------------------------------------------------------------------------

const QString kProductJoins = QStringLiteral(
    " INNER JOIN CREDORES CRE ON CRE.CRE_CODIGO=PRO.CRE_CODIGO INNER JOIN GRUPOSPRO GRU ON GRU.GRU_CODIGO=PRO.GRU_CODIGO"
    " INNER JOIN SECCAO SEC ON SEC.SEC_CODIGO=GRU.SEC_CODIGO INNER JOIN LINHAS LIN ON LIN.LIN_CODIGO=SEC.LIN_CODIGO");

// The net of a sale or service item: its own net when it carries a discount, its gross without a
// document discount, its share of the document's discount when no item records one, else its
// stored net (also when the document has no sale or service gross to spread over). Other
// operations: as stored, or signed (returns and exchanges negative, the rest nothing).
QString itemNet(bool signedOthers)
{
    return QStringLiteral(
               "CASE WHEN IVD.IVD_OPERACAO IN ('V','S') THEN CASE"
               " WHEN COALESCE(IVD.IVD_DESCONTO,0)>0 THEN IVD.IVD_LIQUIDO"
               " WHEN COALESCE(VEN.VEN_TOTALDESC,0)=0 THEN IVD.IVD_TOTAL"
               " WHEN (SELECT SUM(I2.IVD_DESCONTO) FROM ITENSVEN I2 WHERE I2.VEN_NUMERO=VEN.VEN_NUMERO)=0"
               " AND COALESCE((SELECT SUM(I3.IVD_TOTAL) FROM ITENSVEN I3 WHERE I3.VEN_NUMERO=VEN.VEN_NUMERO"
               " AND I3.IVD_OPERACAO IN ('V','S')),0)<>0"
               " THEN IVD.IVD_TOTAL * (100 - VEN.VEN_TOTALDESC / (SELECT CAST(SUM(I3.IVD_TOTAL) AS NUMERIC(18,6)) FROM ITENSVEN I3"
               " WHERE I3.VEN_NUMERO=VEN.VEN_NUMERO AND I3.IVD_OPERACAO IN ('V','S')) * 100) / 100"
               " ELSE IVD.IVD_LIQUIDO END ELSE %1 END")
        .arg(signedOthers ? QStringLiteral("CASE WHEN IVD.IVD_OPERACAO IN ('D','T') THEN -COALESCE(IVD.IVD_LIQUIDO,0) ELSE 0 END")
                          : QStringLiteral("IVD.IVD_LIQUIDO"));
}

const QString kPedFrom = QStringLiteral(
    " FROM ITENSVEN IVD INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=IVD.PRO_CODIGO%1"
    " INNER JOIN VENDAS VEN ON VEN.VEN_NUMERO=IVD.VEN_NUMERO INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO=VEN.CLI_CODIGO"
    " INNER JOIN MUNICIPIOS MUN ON MUN.MUN_CODIGO=CLI.MUN_CODIGO LEFT JOIN PRESTADORES PRE ON PRE.PRE_CODIGO=VEN.PRE_CODIGO"
    " LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO={VENDEDOR} WHERE {WHERE}")
                                .arg(kProductJoins);

const QString kPedColumns = QStringLiteral(
    "VEN.VEN_DATA, VEN.VEN_NUMERO, VEN.LOJ_CODIGO, FUN.FUN_APELIDO, VEN.CLI_CODIGO, CLI.CLI_NOME, CLI.CLI_ENDERECO, CLI.CLI_NUMERO,"
    " CLI.CLI_BAIRRO, MUN.MUN_NOME, CLI.CLI_UF, CRE.CRE_NOME, GRU.GRU_DESCRICAO, IVD.PRO_CODIGO, PRO.PRO_DESCRICAO, IVD.IVD_OPERACAO");

// One row per item (models 1 and 3).
QString pedItems(bool signedNet, const char* order)
{
    return QStringLiteral("SELECT %1, IVD.IVD_QTDE, IVD.IVD_PRECO, IVD.IVD_TOTAL, IVD.IVD_DESCONTO,"
                          " CAST(%2 AS NUMERIC(18,3)) AS IVD_LIQUIDO%3 ORDER BY %4")
        .arg(kPedColumns, itemNet(signedNet), kPedFrom, QLatin1String(order));
}

// Summed per seller, sale, product and operation (model 2).
QString pedBySeller()
{
    return QStringLiteral("SELECT %1, IVD.IVD_INFADICIONAIS, SUM(IVD.IVD_QTDE) AS IVD_QTDE, CAST(0 AS NUMERIC(18,2)) AS IVD_PRECO,"
                          " SUM(IVD.IVD_TOTAL) AS IVD_TOTAL, SUM(IVD.IVD_DESCONTO) AS IVD_DESCONTO,"
                          " CAST(SUM(%2) AS NUMERIC(18,3)) AS IVD_LIQUIDO%3 GROUP BY %4"
                          " ORDER BY FUN.FUN_APELIDO, VEN.VEN_NUMERO, PRO.PRO_DESCRICAO")
        .arg(kPedColumns, itemNet(false), kPedFrom, QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"));
}

// The exits and the invoices (an invoice under 200000000 plus its number), every item a sale.
QString pdvItems(const char* order)
{
    auto part = [](bool exits) {
        const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
        const QString i = exits ? QStringLiteral("ISA") : QStringLiteral("INF");
        return QStringLiteral("SELECT %1.FUN_CODIGO, %1.CLI_CODIGO, %2.PRO_CODIGO, %1.%1_DATA AS VEN_DATA, %3 AS VEN_NUMERO,"
                              " %2.%2_QTDE AS IVD_QTDE, %2.%2_PRECO AS IVD_PRECO, %2.%2_TOTAL AS IVD_TOTAL, %4 AS IVD_DESCONTO,"
                              " %2.%2_LIQUIDO AS IVD_LIQUIDO, %1.LOJ_CODIGO FROM %5"
                              " INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=%2.PRO_CODIGO%6"
                              " INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO=%1.CLI_CODIGO WHERE %7")
            .arg(d, i,
                 exits ? QStringLiteral("SDA.SDA_NUMERO") : QStringLiteral("CAST(200000000 + NTF.NTF_NUMERO AS INTEGER)"),
                 exits ? QStringLiteral("ISA.ISA_DESCONTO") : QStringLiteral("INF.INF_VALORDESC"),
                 exits ? QStringLiteral("ITENS_SDA ISA INNER JOIN SAIDAS_APOIO SDA ON SDA.SDA_NUMERO=ISA.SDA_NUMERO")
                       : QStringLiteral("ITENSNTF INF INNER JOIN NOTASFISCAIS NTF ON NTF.NTF_NUMERO=INF.NTF_NUMERO"),
                 kProductJoins, exits ? QStringLiteral("{WHERE}") : QStringLiteral("{WHERE2}"));
    };
    return QStringLiteral(
               "SELECT R.VEN_DATA, R.VEN_NUMERO, R.LOJ_CODIGO, FUN.FUN_APELIDO, R.CLI_CODIGO, CLI.CLI_NOME, CLI.CLI_ENDERECO, CLI.CLI_NUMERO,"
               " CLI.CLI_BAIRRO, MUN.MUN_NOME, CLI.CLI_UF, CRE.CRE_NOME, GRU.GRU_DESCRICAO, R.PRO_CODIGO, PRO.PRO_DESCRICAO,"
               " CAST('V' AS VARCHAR(1)) AS IVD_OPERACAO, R.IVD_QTDE, R.IVD_PRECO, R.IVD_TOTAL, R.IVD_DESCONTO, R.IVD_LIQUIDO"
               " FROM (%1 UNION ALL %2) R INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=R.PRO_CODIGO%3"
               " INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO=R.CLI_CODIGO INNER JOIN MUNICIPIOS MUN ON MUN.MUN_CODIGO=CLI.MUN_CODIGO"
               " LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO=R.FUN_CODIGO ORDER BY %4")
        .arg(part(true), part(false), kProductJoins, QLatin1String(order));
}

// ---- Layouts ------------------------------------------------------------------------------

// A sale or service adds; a return, exchange or barter takes away; any other code moves the
// totals by `otherSign` (-1, 0 or 1).
CellRule signedBy(const char* field, int otherSign)
{
    const QString f = QString::fromLatin1(field);
    return [f, otherSign](const ReportDataSource& d) {
        const QString op = d.displayText(QStringLiteral("IVD_OPERACAO")).trimmed();
        const Currency v = ListingRules::money(d, f);
        if (op == u"V" || op == u"S")
            return v;
        if (op == u"T" || op == u"D" || op == u"P")
            return -v;
        return otherSign > 0 ? v : otherSign < 0 ? -v : Currency();
    };
}

LayoutColumn signedMoney(const char* caption, const char* field, qreal width, int otherSign = -1)
{
    LayoutColumn c = money(caption, field, width);
    c.totalOf = signedBy(field, otherSign);
    return c;
}

// "VD", "TR", "DV", "SV", "PM"; any other code "VD", or itself (`showsCode`).
LayoutColumn operationColumn(bool showsCode)
{
    auto cell = std::make_shared<NamedCell>();
    cell->name = QStringLiteral("OperacaoItem");
    cell->row = [showsCode](const ReportDataSource& d, const ListingHandOver&, const ListingLayout&, const LayoutColumn&, Currency&) {
        static const QHash<QString, QString> labels = {{"V", "VD"}, {"T", "TR"}, {"D", "DV"}, {"S", "SV"}, {"P", "PM"}};
        const QString op = d.displayText(QStringLiteral("IVD_OPERACAO")).trimmed();
        return labels.value(op, showsCode ? op : QStringLiteral("VD"));
    };
    LayoutColumn c = col("OP", "qrOperacao", 8, C, CellKind::Named);
    c.named = cell;
    return c;
}

QString periodOf(const FilterValues& v)
{
    auto d = [&v](const char* control) { return v.date(QLatin1String(control)).toString(QStringLiteral("dd/MM/yyyy")); };
    return QStringLiteral("PERÍODO DE ") + d("edtDe") + QStringLiteral(" ATÉ ") + d("edtAte");
}

ListingLayout frame(const char* name)
{
    ListingLayout l;
    l.name = QString::fromLatin1(name);
    l.title = QStringLiteral("LISTAGEM DE VENDAS POR ITEM - ");
    l.titleKind = TitleKind::Alone;
    l.titleSuffix = [](const FilterValues& v) { return periodOf(v); };
    l.store = StoreLine::Short;
    l.landscape = true;
    l.headerRules = true;
    l.columnHeaderBackground = QColor(0xF0, 0xF0, 0xF0);
    l.footerBackground = QColor(0xF0, 0xF0, 0xF0);
    return l;
}

// The payment form's name in the title, when one was typed.
void namingPaymentForm(ListingLayout& l)
{
    l.titleSuffix = [](const FilterValues& v) {
        const QString form = v.text(QStringLiteral("edtCodigoFpg")).isEmpty()
                                 ? QString()
                                 : QStringLiteral("FORMA DE PAGAMENTO: ") + v.text(QStringLiteral("edtFormaFpg")) + QStringLiteral(" - ");
        return form + periodOf(v);
    };
}

ListingLayout vend23()
{
    ListingLayout l = frame("TfR_Vend23");
    LayoutColumn quantity = signedMoney("QUANT.", "IVD_QTDE", 14);
    quantity.totalPicture = QStringLiteral("###,##0");
    l.columns = {col("NÚMERO", "VEN_NUMERO", 16, C), col("LJ", "LOJ_CODIGO", 7, C), col("VENDEDOR", "FUN_APELIDO", 20),
                 col("CLIENTE", "CLI_NOME", 34), col("FORNECEDOR", "CRE_NOME", 26), col("GRUPO", "GRU_DESCRICAO", 20),
                 col("CÓDIGO", "PRO_CODIGO", 16), col("PRODUTO", "PRO_DESCRICAO", 36), operationColumn(false), quantity,
                 col("VLR UNIT", "IVD_PRECO", 16, R), signedMoney("VLR BRT", "IVD_TOTAL", 18), signedMoney("VLR DESC", "IVD_DESCONTO", 16),
                 signedMoney("VLR LÍQ", "IVD_LIQUIDO", 18)};
    l.groupField = QStringLiteral("VEN_DATA");
    l.groupLabel = QStringLiteral("qrData");
    l.groupHead = QStringLiteral("DATA: {VEN_DATA}");
    l.groupTotalsCaption = QStringLiteral("TOTAL DA DATA:");
    l.totalsCaption = QStringLiteral("TOTAL:");
    return l;
}

ListingLayout vend49()
{
    ListingLayout l = frame("TfR_Vend49");
    l.columnHeaderBackground = Qt::white;
    LayoutColumn unit = SaleListing::ratio(col("VLR UNIT", "qrPrecoUnit", 18, R, CellKind::Ratio), "IVD_LIQUIDO", "IVD_QTDE");
    l.columns = {col("DATA", "VEN_DATA", 20, C), col("LJ", "LOJ_CODIGO", 8, C), col("CÓDIGO", "CLI_CODIGO", 14, C),
                 col("CLIENTE", "CLI_NOME", 50), col("CÓDIGO", "PRO_CODIGO", 18), col("PRODUTO", "PRO_DESCRICAO", 56),
                 operationColumn(false), signedMoney("QUANT.", "IVD_QTDE", 18), unit, signedMoney("VLR LÍQ", "IVD_LIQUIDO", 22)};
    l.groupField = QStringLiteral("FUN_APELIDO");
    l.groupLabel = QStringLiteral("qrVendedor");
    l.groupHead = QStringLiteral("VENDEDOR: {FUN_APELIDO}");
    l.groupTotalsCaption = QStringLiteral("TOTAL DO VENDEDOR:");
    l.innerGroups = {LayoutGroup{QStringLiteral("QRGroup2"), QStringLiteral("VEN_NUMERO"), QStringLiteral("qrNumVenda"),
                                 QStringLiteral("NÚMERO: {VEN_NUMERO}"), 0, QStringLiteral("QRBand7"), QStringLiteral("TOTAL DA VENDA:"),
                                 QColor(0xF0, 0xF0, 0xF0)}};
    l.groupFooterBackground = QColor(0xF0, 0xF0, 0xF0);
    l.totalsCaption = QStringLiteral("TOTAL:");
    return l;
}

// The average price of the whole: signed gross over signed quantity, "0,00" unless both are above zero.
LayoutColumn averagePrice()
{
    auto cell = std::make_shared<NamedCell>();
    cell->name = QStringLiteral("PrecoMedioItem");
    cell->row = [](const ReportDataSource& d, const ListingHandOver&, const ListingLayout&, const LayoutColumn&, Currency&) {
        return d.displayText(QStringLiteral("IVD_PRECO"));
    };
    cell->fields = {QStringLiteral("QTD_SINAL"), QStringLiteral("TOT_SINAL")};
    cell->total = [](const QHash<QString, Currency>& sums) {
        const Currency q = sums.value(QStringLiteral("QTD_SINAL")), t = sums.value(QStringLiteral("TOT_SINAL"));
        return ListingRules::formatted(q > Currency() && t > Currency() ? t / q : Currency());
    };
    LayoutColumn c = col("VLR UNIT", "qrPrcMedio", 16, R, CellKind::Named, true);
    c.named = cell;
    return c;
}

ListingLayout vend66()
{
    ListingLayout l = frame("TfR_Vend66");
    l.a4 = true;
    l.columns = {col("DATA", "VEN_DATA", 17, C),         col("NÚM.DAV", "VEN_NUMERO", 16, C), col("LJ", "LOJ_CODIGO", 6, C),
                 col("CLIENTE", "CLI_NOME", 28),        col("ENDEREÇO", "CLI_ENDERECO", 26), col("NUM", "CLI_NUMERO", 8),
                 col("BAIRRO", "CLI_BAIRRO", 16),       col("CIDADE", "MUN_NOME", 18),       col("UF", "CLI_UF", 6, C),
                 col("VENDEDOR", "FUN_APELIDO", 16),    col("CÓD.", "PRO_CODIGO", 14),       col("PRODUTO", "PRO_DESCRICAO", 28),
                 col("GRUPO", "GRU_DESCRICAO", 16),     operationColumn(true),               signedMoney("QUANT.", "IVD_QTDE", 14, 0),
                 averagePrice(),                        signedMoney("VLR BRT", "IVD_TOTAL", 18, 0)};
    l.totalsCaption = QStringLiteral("TOTAL GERAL:");
    return l;
}

// Model 4: each item with the payment it was paid by (the second one when the first is of kind
// "O" and a second exists) and the sale's total over its payment lines.
QString pedByPayment()
{
    auto pick = [](const char* first, const char* second, const char* name) {
        return QStringLiteral("CASE WHEN COALESCE(FP1.FPG_TIPO,'')<>'O' OR FP2.FPG_TIPO IS NULL THEN %1 ELSE %2 END AS %3")
            .arg(QLatin1String(first), QLatin1String(second), QLatin1String(name));
    };
    return QStringLiteral(
               "SELECT VEN.VEN_DATA, VEN.VEN_NUMERO, VEN.LOJ_CODIGO, CLI.CLI_NOME, FUN.FUN_APELIDO, PRO.PRO_DESCRICAO, GRU.GRU_DESCRICAO,"
               " IVD.IVD_OPERACAO, IVD.IVD_QTDE, IVD.IVD_PRECO, IVD.IVD_TOTAL, %1, %2, %3, %4, %5,"
               " COALESCE(VEN.VEN_TOTALPP1,0)+COALESCE(VEN.VEN_TOTALPP2,0)+COALESCE(VEN.VEN_TOTALPP3,0)+COALESCE(VEN.VEN_TOTALPP4,0)"
               "+COALESCE(VEN.VEN_TOTALPP5,0) AS TOTFPG"
               " FROM ITENSVEN IVD INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=IVD.PRO_CODIGO%6"
               " INNER JOIN VENDAS VEN ON VEN.VEN_NUMERO=IVD.VEN_NUMERO INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO=VEN.CLI_CODIGO"
               " LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO={VENDEDOR}"
               " LEFT JOIN FORMASPAG FP1 ON FP1.FPG_CODIGO=VEN.FP1_CODIGO LEFT JOIN FORMASPAG FP2 ON FP2.FPG_CODIGO=VEN.FP2_CODIGO"
               " LEFT JOIN BANDEIRAS_CARTOES BC1 ON BC1.BAC_CODIGO=FP1.BAC_CODIGO LEFT JOIN BANDEIRAS_CARTOES BC2 ON BC2.BAC_CODIGO=FP2.BAC_CODIGO"
               " LEFT JOIN PLANOSPAG PP1 ON PP1.PLP_CODIGO=VEN.PP1_CODIGO LEFT JOIN PLANOSPAG PP2 ON PP2.PLP_CODIGO=VEN.PP2_CODIGO"
               " WHERE {WHERE} ORDER BY VEN.VEN_DATA, VEN.VEN_NUMERO")
        .arg(pick("BC1.BAC_DESCRICAO", "BC2.BAC_DESCRICAO", "BANDEIRA"), pick("VEN.VEN_CARTAO1", "VEN.VEN_CARTAO2", "NUMCV"),
             pick("FP1.FPG_DESCRICAO", "FP2.FPG_DESCRICAO", "FORMAPAG"), pick("FP1.FPG_TIPO", "FP2.FPG_TIPO", "TIPOPAG"),
             pick("PP1.PLP_PARCELAS", "PP2.PLP_PARCELAS", "NUMPARC"), kProductJoins);
}

// Model 5: each item with its serial, for the weekly report.
QString pedBySerial()
{
    return QStringLiteral("SELECT LIN.LIN_DESCRICAO, PRO.PRO_DESCRICAO, IVD.IVD_INFADICIONAIS,"
                          " CASE WHEN VEN.VEN_TIPO='B' THEN 'PATROCINIO' ELSE 'SOLD' END AS INVENTORY, VEN.NTF_NUMEROENT, VEN.VEN_DATA,"
                          " CAST(EXTRACT(WEEK FROM VEN.VEN_DATA) AS SMALLINT) AS SEMANAANO%1 ORDER BY VEN.VEN_DATA, VEN.VEN_NUMERO")
        .arg(kPedFrom);
}

// Model 6: as model 2 by prescription type, each sale's first row marked to count the sales.
QString pedByPrescription()
{
    QString sql = pedBySeller();
    sql.replace(QStringLiteral(", IVD.IVD_INFADICIONAIS,"),
                QStringLiteral(", IVD.IVD_INFADICIONAIS, VEN.VEN_TIPORECEITA, CASE VEN.VEN_TIPORECEITA"
                               " WHEN '1' THEN 'RECEITA DE CONTROLE ESPECIAL EM 2 VIAS (RECEITA BRANCA)'"
                               " WHEN '2' THEN 'NOTIFICAÇÃO DE RECEITA B (NOTIFICAÇÃO AZUL)'"
                               " WHEN '3' THEN 'NOTIFICAÇÃO DE RECEITA ESPECIAL (NOTIFICAÇÃO BRANCA)'"
                               " WHEN '4' THEN 'NOTIFICAÇÃO DE RECEITA A (NOTIFICAÇÃO AMARELA)'"
                               " WHEN '5' THEN 'RECEITA ANTIMICROBIANO EM 2 VIAS' ELSE 'SEM TIPO DE RECEITA' END AS TIPORECEITA,"
                               " CASE WHEN ROW_NUMBER() OVER (PARTITION BY VEN.VEN_NUMERO ORDER BY PRO.PRO_DESCRICAO)=1 THEN 1 ELSE 0 END AS NOVAVENDA,"));
    sql.replace(QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"), QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"));
    sql.replace(QStringLiteral("ORDER BY FUN.FUN_APELIDO, VEN.VEN_NUMERO, PRO.PRO_DESCRICAO"),
                QStringLiteral("ORDER BY VEN.VEN_TIPORECEITA, VEN.VEN_DATA, VEN.VEN_NUMERO"));
    return sql;
}

ListingLayout vend109()
{
    ListingLayout l = frame("TfR_Vend109");
    l.a4 = true;
    l.title = QStringLiteral("LISTAGEM DE VENDAS POR ITEM/CV - ");
    l.columns = {col("DATA", "VEN_DATA", 17, C),       col("NÚM.DAV", "VEN_NUMERO", 15, C), col("LJ", "LOJ_CODIGO", 6, C),
                 col("CLIENTE", "CLI_NOME", 26),      col("BANDEIRA", "BANDEIRA", 16),     col("NÚM. CV", "NUMCV", 14),
                 col("FORMA PAG", "FORMAPAG", 18),    col("TP", "TIPOPAG", 6, C),          col("QT.PC", "NUMPARC", 8, C),
                 money("VLR.PFG", "TOTFPG", 16),      col("VENDEDOR", "FUN_APELIDO", 16),  col("PRODUTO", "PRO_DESCRICAO", 28),
                 col("GRUPO", "GRU_DESCRICAO", 16),   operationColumn(false),              signedMoney("QUANT.", "IVD_QTDE", 14, 1),
                 col("VLR UNIT", "IVD_PRECO", 15, R), signedMoney("VLR BRT", "IVD_TOTAL", 17, 1)};
    l.columns[9].total = false;
    l.totalsCaption = QStringLiteral("TOTAL GERAL:");
    return l;
}

ListingLayout vend137()
{
    ListingLayout l = frame("TfR_Vend137");
    l.a4 = true;
    l.landscape = false;
    l.title = QStringLiteral("WEEKLY REPORT");
    l.titleSuffix = nullptr;
    l.columnHeaderBackground = QColor(0xFF, 0, 0);
    LayoutColumn note = col("NOTE", "qrNote", 20, Qt::AlignLeft, CellKind::Pattern);
    l.columns = {col("TYPE", "LIN_DESCRICAO", 26),         col("MODEL", "PRO_DESCRICAO", 36), col("SERIAL NUMBER", "IVD_INFADICIONAIS", 30),
                 col("INVENTORY", "INVENTORY", 18),       col("INVOICE SOLD", "NTF_NUMEROENT", 18, C),
                 col("SOLD DATE", "VEN_DATA", 18, C),     col("WEEK", "SEMANAANO", 10, C),    note};
    return l;
}

ListingLayout vend142()
{
    ListingLayout l = frame("TfR_Vend142");
    l.columnHeaderBackground = Qt::white;
    LayoutColumn unit = SaleListing::ratio(col("VLR UNIT", "qrPrecoUnit", 18, R, CellKind::Ratio), "IVD_LIQUIDO", "IVD_QTDE");
    l.columns = {col("NÚM. DAV", "VEN_NUMERO", 16, C), col("DATA", "VEN_DATA", 20, C), col("LJ", "LOJ_CODIGO", 8, C),
                 col("CÓDIGO", "CLI_CODIGO", 14, C),   col("CLIENTE", "CLI_NOME", 46),  col("CÓDIGO", "PRO_CODIGO", 18),
                 col("PRODUTO", "PRO_DESCRICAO", 50),  operationColumn(false),          signedMoney("QUANT.", "IVD_QTDE", 18),
                 unit,                                 signedMoney("VLR LÍQ", "IVD_LIQUIDO", 22)};
    l.groupField = QStringLiteral("VEN_TIPORECEITA");
    l.groupLabel = QStringLiteral("qrTipodeReceita");
    l.groupHead = QStringLiteral("{TIPORECEITA}");
    l.groupTotalsCaption = QStringLiteral("TOTAL DO TIPO DE RECEITA:");
    l.groupFooterBackground = QColor(0xF0, 0xF0, 0xF0);
    l.groupTotals = {LayoutTotal{QStringLiteral("QUANTIDADE DE VENDAS"), QStringLiteral("NOVAVENDA"), QStringLiteral("qrQtdVdaTip")}};
    l.totals = {LayoutTotal{QStringLiteral("QUANTIDADE TOTAL DE VENDAS:"), QStringLiteral("NOVAVENDA"), QStringLiteral("qrQtdVdaGer")}};
    l.totalsCaption = QStringLiteral("TOTAL:");
    return l;
}

ListingModel model(int number, const char* caption, const QString& ped, const char* pdvOrder, ListingLayout layout)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QStringLiteral("cdsVend11");
    m.shape = ped;
    m.pieces = {{QStringLiteral("{VENDEDOR}"), QStringLiteral("cbDepartamental"),
                 {{0, QStringLiteral("IVD.FUN_CODIGO")}, {1, QStringLiteral("VEN.FUN_CODIGO")}}},
                {QStringLiteral("{DATA}"), QStringLiteral("cbData"),
                 {{0, QStringLiteral("VEN.VEN_DATA")}, {1, QStringLiteral("VEN.VEN_DATABAIXA")}, {2, QStringLiteral("VEN.VEN_DATACANC")}}}};
    m.layout = std::move(layout);
    SourceShape pdv;
    pdv.source = 1;
    if (pdvOrder)
        pdv.shape = pdvItems(pdvOrder);
    else
        pdv.unavailable = QStringLiteral("Listagem não existe para o sistema PDV");
    m.otherSources = {pdv};
    return m;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend15");
        d.tree = ListingTree::Hierarchy;
        d.caption = QStringLiteral("Dazuziv Ezirozired - Listagem de Movimento por Item e Tipo");
        d.controls = controls();
        d.steps = pedSteps();
        d.modelControl = QStringLiteral("cbModelo");
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{exitSteps(true), exitSteps(false), QString()}};
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        ListingLayout byDate = vend23(), bySeller = vend49();
        namingPaymentForm(byDate);
        namingPaymentForm(bySeller);
        // Model 3 signs its net and sums signed quantity and gross for the average price.
        QString items = pedItems(true, "VEN.VEN_DATA, VEN.VEN_NUMERO");
        items.replace(QStringLiteral(" AS IVD_LIQUIDO"),
                      QStringLiteral(" AS IVD_LIQUIDO, CASE WHEN IVD.IVD_OPERACAO IN ('V','S') THEN IVD.IVD_QTDE"
                                     " WHEN IVD.IVD_OPERACAO IN ('T','D','P') THEN -IVD.IVD_QTDE ELSE 0 END AS QTD_SINAL,"
                                     " CASE WHEN IVD.IVD_OPERACAO IN ('V','S') THEN IVD.IVD_TOTAL"
                                     " WHEN IVD.IVD_OPERACAO IN ('T','D','P') THEN -IVD.IVD_TOTAL ELSE 0 END AS TOT_SINAL"));
        ListingModel item = model(3, "3 - por Item", items, "R.VEN_DATA, R.VEN_NUMERO", vend66());
        item.otherSources[0].shape.replace(QStringLiteral(", R.IVD_LIQUIDO FROM"),
                                           QStringLiteral(", R.IVD_LIQUIDO, R.IVD_QTDE AS QTD_SINAL, R.IVD_TOTAL AS TOT_SINAL FROM"));
        d.models = {model(1, "1 - Agrupada por Data", pedItems(false, "VEN.VEN_DATA, PRO.PRO_DESCRICAO"), "R.VEN_DATA, PRO.PRO_DESCRICAO",
                          byDate),
                    model(2, "2 - Agrupada por Vendedor", pedBySeller(), "FUN.FUN_APELIDO, R.VEN_NUMERO, PRO.PRO_DESCRICAO", bySeller),
                    item};
        ListingModel byPayment = model(4, "4 - por Item e Forma de Pagamento ", pedByPayment(), nullptr, vend109());
        byPayment.dataset = QStringLiteral("cdsVend36");
        ListingLayout byPrescription = vend142();
        namingPaymentForm(byPrescription);
        d.models << byPayment << model(5, "5 - por Item e Serial", pedBySerial(), nullptr, vend137())
                 << model(6, "6 - por Item e Tipo de Receita", pedByPrescription(), nullptr, byPrescription);
        return d;
    }();
    return decl;
}

FilterValues startValues(const QDate& serverDate, int loginStore, const QString& storeParam103)
{
    FilterValues v = defaultValues(declaration());
    v.set(QStringLiteral("edtDe"), serverDate);
    v.set(QStringLiteral("edtAte"), serverDate);
    v.set(QStringLiteral("edtCodigoLoj"), QString::number(loginStore));
    v.set(QStringLiteral("cbSistema"), SaleListing::startSource(storeParam103));
    v.set(QStringLiteral("cbModelo"), 2);
    return v;
}

}  // namespace MovementListing
