#include "reports/sales/salelisting.h"
#include "reports/sales/salecells.h"

#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "core/dialogs.h"
#include "reports/engine/displayformat.h"
#include "reports/sales/salelisting_models.h"
#include "reports/sales/salesframe.h"

namespace SaleListing {

namespace {

const QStringList kYesNoAll = {QStringLiteral("S - Sim"), QStringLiteral("N - Não"), QStringLiteral("T - Todas")};
const QStringList kOneTwoNine = {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não"), QStringLiteral("9 - Todos")};

using SalesFrame::choice;
using SalesFrame::code;
using SalesFrame::plain;
using SalesFrame::searched;

const QStringList kSaleTypes = {
    QStringLiteral("0 - Vendas Interna"),     QStringLiteral("1 - Vendas Externa/Site"),
    QStringLiteral("2 - Vendas Loja"),        QStringLiteral("3 - O.S. Interna"),
    QStringLiteral("4 - O.S. Garantia"),      QStringLiteral("5 - O.S (3,4,7,10,11 )"),
    QStringLiteral("6 - Vendas Consignação"), QStringLiteral("7 - O.S.Retorno"),
    QStringLiteral("8 - Vendas (0,1,6,17 )"), QStringLiteral("9 - Vendas Comodato"),
    QStringLiteral("10 - O.S. Locação"),      QStringLiteral("11 - O.S. Externa"),
    QStringLiteral("12 - O.S. (3,11 )"),      QStringLiteral("13 - Vendas (0,1,2,6,14,17 )"),
    QStringLiteral("14 - Vendas Bonificação Loja"), QStringLiteral("15 - Troca"),
    QStringLiteral("16 - Devolução"),         QStringLiteral("17 - Externa APP"),
    QStringLiteral("99 - Todas"),
};

QStringList saleTypeFragments()
{
    return SalesFrame::saleTypeFragments({"I", "E", "L", "O", "G", "O,G,X,A,R", "C", "R", "I,E,C,S,P", "D", "A", "X", "O,X",
                                          "I,E,L,C,B,P", "B", "T", "U", "P"})
           << QString();   // "99 - Todas"
}

QStringList operationFragments(bool items)
{
    QStringList out{QString()};
    for (const char* letter : {"T", "D", "S", "P", "V"})
        out << (items ? QStringLiteral(" and ivd.ivd_operacao='%1'").arg(QLatin1String(letter))
                      : QStringLiteral(" and exists(select ivd.ven_numero from itensven ivd where "
                                       "ven.ven_numero=ivd.ven_numero and ivd.ivd_operacao='%1' )")
                            .arg(QLatin1String(letter)));
    out << QString();   // "9 - Todos"
    return out;
}

QString planTest(const char* op, const char* glue)
{
    QStringList parts;
    for (int n = 1; n <= 5; ++n)
        parts << QStringLiteral("(COALESCE(VEN.PP%1_CODIGO,0)%2 99)").arg(n).arg(QLatin1String(op));
    return QStringLiteral(" AND (") + parts.join(QLatin1String(glue)) + QStringLiteral(")");
}

QList<ClauseStep> steps()
{
    auto value = [](const char* control, QStringList fragments, QList<int> models = {}, const char* selector = "") {
        ClauseStep s;
        s.kind = StepKind::Value;
        s.control = QString::fromUtf8(control);
        s.fragments = std::move(fragments);
        s.models = std::move(models);
        s.selector = QString::fromUtf8(selector);
        return s;
    };
    auto pick = [](const char* control, QStringList fragments, QList<int> models = {}) {
        ClauseStep s;
        s.kind = StepKind::Choice;
        s.control = QString::fromUtf8(control);
        s.fragments = std::move(fragments);
        s.models = std::move(models);
        return s;
    };
    const QList<int> docModels = {2, 3, 4, 5, 6};
    QList<ClauseStep> out;
    ClauseStep period;
    period.kind = StepKind::Period;
    period.selector = QStringLiteral("cbData");
    period.fragments = {QStringLiteral("VEN.VEN_DATA BETWEEN ? AND ?"), QStringLiteral("VEN.VEN_DATABAIXA BETWEEN ? AND ?"),
                        QStringLiteral("VEN.VEN_DATACANC BETWEEN ? AND ?")};
    out << period;
    out << pick("cbFinanceiro", {planTest("=", " OR "), planTest("<>", " AND "), QString()});
    out << value("edtUF", {QStringLiteral(" AND CLI.CLI_UF=?")});
    ClauseStep store;
    store.kind = StepKind::Store;
    store.control = QStringLiteral("edtCodigoLoj");
    store.fragments = {QStringLiteral("  AND VEN.LOJ_CODIGO IN (?)"), QStringLiteral(" AND VEN.LOJ_CODIGO=?")};
    out << store;
    out << value("edtCodigoVen", {QStringLiteral("  AND VEN.FUN_CODIGO=?")});
    out << value("edtCodigoCli", {QStringLiteral(" AND VEN.CLI_CODIGO=?")});
    out << value("edtCodigoUsu", {QStringLiteral(" AND VEN.USU_CODIGC=?"), QStringLiteral(" AND VEN.USU_CODIGO=?")}, {}, "cbCaixa");
    out << value("edtCodigoTpo", {QStringLiteral(" AND VEN.TPO_CODIGO=?")});
    out << value("edtCodigoCor", {QStringLiteral(" AND VEN.PRE_CODIGO=?")});
    out << value("edtCodigoGpl", {QStringLiteral(" AND CLI.GPL_CODIGO=?")});
    out << value("edtCodigoRot", {QStringLiteral(" AND CLI.ROT_CODIGO=?")});
    out << value("edtCodigoAva", {QStringLiteral(" AND VEN.FIA_CODIGO=?"), QStringLiteral(" AND CLI.FIA_CODIGO=?")}, {}, "cbOrigem");
    out << value("edtCodigoSta", {QStringLiteral(" AND VEN.SOS_CODIGO=?")});
    ClauseStep broker;
    broker.kind = StepKind::Fixed;
    broker.models = {5};
    broker.fragments = {QStringLiteral(" AND COALESCE(VEN.PRE_CODIGO,0) > 0")};
    out << broker;
    out << pick("cbRegrasPromocionais", {QStringLiteral(" AND COALESCE(VEN.VEN_TOTALDESCPROMOCIONAL,0)>0 "),
                                         QStringLiteral(" AND COALESCE(VEN.VEN_TOTALDESCPROMOCIONAL,0)=0 "), QString()});
    ClauseStep forms;
    forms.kind = StepKind::List;
    forms.control = QStringLiteral("edtCodigoFpgs");
    forms.fragments = {QStringLiteral(" AND ((COALESCE(VEN.FP1_CODIGO,0) IN (?)) OR (COALESCE(VEN.FP2_CODIGO,0) IN (?))"
                                      " OR (COALESCE(VEN.FP3_CODIGO,0) IN (?)) OR (COALESCE(VEN.FP4_CODIGO,0) IN (?))"
                                      " OR (COALESCE(VEN.FP5_CODIGO,0) IN (?)))")};
    out << forms;
    ClauseStep situation = value("edtCodigoSit", {QStringLiteral(" AND VEN.SIT_CODIGO=?")});
    situation.whenEmpty = QStringLiteral(" AND VEN.SIT_CODIGO<=2");
    out << situation;
    out << value("edtCodigoMot", {QStringLiteral(" AND VEN.MTC_CODIGO=?")});
    out << pick("cbPix", {QStringLiteral("  AND VEN.VEN_PAGOUPIX='S'"), QStringLiteral("  AND VEN.VEN_PAGOUPIX='N'"), QString()});
    out << pick("cbTipoVenda", saleTypeFragments());
    out << pick("cbOrdemProducao", {QStringLiteral(" AND COALESCE(COI.COP_NUMERO,0)> 0 "),
                                    QStringLiteral(" AND COALESCE(COI.COP_NUMERO,0)= 0 "), QString()}, {28});
    out << pick("cbVendacomDesconto", {QStringLiteral("  AND VEN.VEN_TOTALDESC>0"), QStringLiteral("  AND VEN.VEN_TOTALDESC=0"), QString()});
    ClauseStep percent = value("edtPercDesconto", {QStringLiteral("  AND VEN.VEN_PERCDESC>=?")});
    percent.decimalComma = true;
    out << percent;
    out << pick("cbVendacomFisco", {QStringLiteral(" AND COALESCE(VEN.SDA_NUMERO,0) > 0 "),
                                    QStringLiteral(" AND COALESCE(VEN.SDA_NUMERO,0) = 0 "), QString()});
    out << pick("cbSacrificada", {QStringLiteral(" AND VEN.VEN_SACRIFICADA='S'"), QStringLiteral(" AND VEN.VEN_SACRIFICADA='N'"), QString()});
    out << pick("cbVendacomAvalista", {QStringLiteral(" AND COALESCE(VEN.FIA_CODIGO,0) > 0 "),
                                       QStringLiteral(" AND COALESCE(VEN.FIA_CODIGO,0) = 0 "), QString()});
    out << pick("cbAguardandoFabricaC", {QStringLiteral(" AND VEN.VEN_AGUARDAFABRICA='S'"),
                                         QStringLiteral(" AND VEN.VEN_AGUARDAFABRICA='N'"), QString()});
    out << pick("cbIncluirCanceladosEntrega", {QStringLiteral(" AND VEN.VEN_RETORNOENTREGA='C'"), QString()});
    out << value("edtCodigoFor", {QStringLiteral(" AND PRO.CRE_CODIGO=?")}, {1, 25});
    out << value("edtCodigoFor", {QStringLiteral(" AND EXISTS(SELECT IVD.VEN_NUMERO FROM ITENSVEN IVD"
                                                 " INNER JOIN PRODUTOS PRO ON PRO.PRO_CODIGO=IVD.PRO_CODIGO"
                                                 " WHERE IVD.VEN_NUMERO=VEN.VEN_NUMERO AND PRO.CRE_CODIGO=?) ")},
                 docModels);
    out << pick("cbAguardandoFabricaI", {QStringLiteral(" AND IVD.IVD_AGUARDANDOFABRICA='S'"),
                                         QStringLiteral(" AND IVD.IVD_AGUARDANDOFABRICA='N'"), QString()}, {1, 25});
    out << value("edtNumeroBem", {QStringLiteral(" AND VEN.BEM_NUMERO=?"), QStringLiteral(" AND IVD.BEM_NUMERO=?")}, {1}, "cbBens");
    out << value("edtNumeroBem", {QStringLiteral(" AND VEN.BEM_NUMERO=?"),
                                  QStringLiteral(" AND EXISTS(SELECT IVD.VEN_NUMERO FROM ITENSVEN IVD WHERE"
                                                 " IVD.VEN_NUMERO=VEN.VEN_NUMERO AND IVD.BEM_NUMERO=?) ")},
                 {2, 3, 4, 5}, "cbBens");
    out << pick("cbOperacao", operationFragments(true), {1, 25});
    out << pick("cbOperacao", operationFragments(false), docModels);
    // Sold above the cash price: net above the items' quantity at the day price plus the promotion.
    out << pick("cbVendacomAcrescimo",
                {QStringLiteral(" and (ven.ven_totalliquido > (select sum(ivd.ivd_qtde * (coalesce(ivd.ivd_prcvendadia,0)"
                                " + coalesce(ivd.ivd_vrdesc_prom,0))) from itensven ivd where ven.ven_numero=ivd.ven_numero"
                                " and ivd.ivd_operacao='V')) and ven.ven_totalliquido>0 "),
                 QString(), QString()},
                {7});
    return out;
}

// The exits (SDA) or the invoices (NTF) clause of the exits-and-invoices source.
QList<ClauseStep> exitSteps(bool exits)
{
    const QString a = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    auto value = [&a](const char* control, const QString& fragment, QList<int> models = {}) {
        ClauseStep s;
        s.kind = StepKind::Value;
        s.control = QString::fromUtf8(control);
        s.fragments = {QString(fragment).replace(QStringLiteral("%A"), a)};
        s.models = std::move(models);
        return s;
    };
    QList<ClauseStep> out;
    ClauseStep period;
    period.kind = StepKind::Period;
    period.selector = QStringLiteral("cbData");
    period.fragments = {QStringLiteral("%1.%1_DATA BETWEEN ? AND ?").arg(a), QStringLiteral("%1.%1_DATABAIXA BETWEEN ? AND ?").arg(a),
                        QStringLiteral("%1.%1_DATACANC BETWEEN ? AND ?").arg(a)};
    out << period;
    ClauseStep store;
    store.kind = StepKind::Store;
    store.control = QStringLiteral("edtCodigoLoj");
    store.fragments = {QStringLiteral("  AND %1.LOJ_CODIGO IN (?)").arg(a), QStringLiteral(" AND %1.LOJ_CODIGO=?").arg(a)};
    out << store;
    out << value("edtCodigoVen", QStringLiteral("  AND %A.FUN_CODIGO=?"));
    out << value("edtCodigoCli", QStringLiteral(" AND %A.CLI_CODIGO=?"));
    out << value("edtCodigoUsu", QStringLiteral(" AND %A.USU_CODIGO=?"));
    out << value("edtCodigoGpl", QStringLiteral(" AND CLI.GPL_CODIGO=?"));
    out << value("edtCodigoRot", QStringLiteral(" AND CLI.ROT_CODIGO=?"));
    ClauseStep situation = value("edtCodigoSit", QStringLiteral("  AND %A.SIT_CODIGO=?"));
    situation.whenEmpty = QStringLiteral("  AND %1.SIT_CODIGO<=2").arg(a);
    out << situation;
    const QString discount = exits ? QStringLiteral("SDA.SDA_DESCONTO") : QStringLiteral("NTF.NTF_TOTALDESC");
    ClauseStep withDiscount;
    withDiscount.kind = StepKind::Choice;
    withDiscount.control = QStringLiteral("cbVendacomDesconto");
    withDiscount.fragments = {QStringLiteral("  AND %1>0").arg(discount), QStringLiteral("  AND %1=0").arg(discount), QString()};
    out << withDiscount;
    if (exits) {
        ClauseStep promo = withDiscount;
        promo.control = QStringLiteral("cbRegrasPromocionais");
        promo.fragments = {QStringLiteral(" AND COALESCE(SDA.SDA_TOTALDESCPROMOCIONAL,0)>0 "),
                           QStringLiteral(" AND COALESCE(SDA.SDA_TOTALDESCPROMOCIONAL,0)=0 "), QString()};
        out << promo;
    }
    out << value("edtCodigoFor",
                 exits ? QStringLiteral(" AND EXISTS(SELECT ISA.SDA_NUMERO FROM ITENS_SDA ISA INNER JOIN PRODUTOS PRO"
                                        " ON PRO.PRO_CODIGO=ISA.PRO_CODIGO WHERE ISA.SDA_NUMERO=SDA.SDA_NUMERO AND PRO.CRE_CODIGO=?) ")
                       : QStringLiteral(" AND EXISTS(SELECT INF.NTF_NUMERO FROM ITENSNTF INF INNER JOIN PRODUTOS PRO"
                                        " ON PRO.PRO_CODIGO=INF.PRO_CODIGO WHERE INF.NTF_NUMERO=NTF.NTF_NUMERO AND PRO.CRE_CODIGO=?) "),
                 {2, 3, 4, 5, 6});
    out << value("edtCodigoFor", QStringLiteral(" AND PRO.CRE_CODIGO=?"), {1});
    // Only outgoing exits and only the sales operation codes count.
    ClauseStep fixed;
    fixed.kind = StepKind::Fixed;
    fixed.fragments = {(exits ? QStringLiteral(" and sda.sda_tipomov='1'") : QString())
                       + QStringLiteral(" and (%1.naf_cfop in (5101,5102,6401,6101,6102,5403,5405,6403,5401,6108)) ").arg(a.toLower())};
    out << fixed;
    return out;
}

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    ListingControl store = plain("edtCodigoLoj", "Loja(s) - ex: (1,2,3,..)", ControlKind::CodeList);
    c << store;
    c << choice("cbSistema", "Sistema", {QStringLiteral("PED"), QStringLiteral("PDV")}, 0, ControlKind::Radio);
    c << searched(code("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO", "VENDEDOR não cadastrado"),
                  "Vend", "btnPesqVend", "edtCodigoCor", "Pesquisa ( vendedor )");
    c << searched(code("edtCodigoCor", "Corretor", "edtCorretor", "PRESTADORES", "PRE_APELIDO", "PRE_CODIGO", "CORRETOR não cadastrado"),
                  "Pres", "btnPesqCorr", "edtCodigoCli", "Pesquisa ( corretor )");
    c << searched(code("edtCodigoCli", "Cliente", "edtCliente", "CLIENTES", "CLI_NOME", "CLI_CODIGO", "CLIENTE não cadastrado"),
                  "Clie", "btnPesqClie", "edtCodigoFor", "Pesquisa ( cliente )");
    c << searched(code("edtCodigoFor", "Fornecedor", "edtFornecedor", "CREDORES", "CRE_NOME", "CRE_CODIGO", "FORNECEDOR não cadastrado"),
                  "Cred", "btnPesqForn", "edtNumeroBem", "Pesquisa ( fornecedor )");
    c << searched(code("edtNumeroBem", "Bem", "edtBem", "BENSPATRIMONIAIS", "BEM_TIPO", "BEM_NUMERO", "BEM não cadastrado"), "Bens",
                  "btnPesqBem", "edtCodigoFpgs", "Pesquisa ( bem )");
    ListingControl forms = searched(plain("edtCodigoFpgs", "Formas de Pagamentos ex: (1,2,3..)", ControlKind::CodeList), "FPGA",
                                    "btnPesqForm", "edtCodigoFpgs", "Pesquisa ( forma de pagamento )");
    forms.searchAppends = true;   // repeated searches build the list
    c << forms;
    c << searched(code("edtCodigoMot", "Motivo de Cancelamento", "edtMotivo", "MOTIVOSCANCELAMENTOS", "MTC_DESCRICAO",
                       "MTC_CODIGO", "MOTIVO não cadastrado!"),
                  "MTCA", "btnPesqMotc", "edtCodigoUsu", "Pesquisa ( motivo de cancelamento )");
    c << searched(code("edtCodigoUsu", "Usuário", "edtUsuario", "USUARIOS", "USU_APELIDO", "USU_CODIGO", "USUÁRIO não cadastrado"),
                  "Usua", "btnPesqUsua", "edtCodigoSta", "Pesquisa ( usuário )");
    c << choice("cbCaixa", "Destino", {QStringLiteral("Caixa"), QStringLiteral("Venda")}, 1, ControlKind::Radio);
    c << searched(code("edtCodigoSta", "Descrição do Status", "edtDescricaoStatus", "STATUS_OS", "SOS_DESCRICAO",
                       "SOS_CODIGO", "Status não cadastrado"),
                  "Soss", "btnPesqStat", "edtCodigoTpo", "Pesquisa ( descrição do status)");
    c << searched(code("edtCodigoTpo", "Tipo de Operação", "edtTipoOperacao", "TIPOS_OPERACOES", "TPO_DESCRICAO",
                       "TPO_CODIGO", "TIPO DE OPERAÇÃO não cadastrada"),
                  "Tpop", "btnPesqTpop", "edtCodigoGpl", "Pesquisa ( tipo operação )");
    c << searched(code("edtCodigoGpl", "Grupo de Lojas", "edtGrupoLojas", "GRUPOSLOJAS", "GPL_DESCRICAO", "GPL_CODIGO",
                       "GRUPO de LOJA não cadastrado"),
                  "GPLJ", "btnPesqGrupLoja", "edtCodigoRot", "Pesquisa ( grupo lojas )");
    c << searched(code("edtCodigoRot", "Rota", "edtRota", "ROTAS", "ROT_NOME", "ROT_CODIGO", "ROTA não cadastrada"), "Rota",
                  "btnRotas", "edtCodigoAva", "Pesquisa ( rotas )");
    c << searched(code("edtCodigoAva", "Cliente Avalista", "edtAvalista", "CLIENTES", "CLI_NOME", "CLI_CODIGO", "AVALISTA não cadastrado"),
                  "Clie", "btnPesqAval", "edtCodigoSit", "Pesquisa ( clientes )");
    c << choice("cbOrigem", "Origem", {QStringLiteral("DAV"), QStringLiteral("Cliente")}, 0, ControlKind::Radio);
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", kSaleTypes, 8);
    c << choice("cbOperacao", "Operação",
                {QStringLiteral("1 - Vendas"), QStringLiteral("2 - Trocas"), QStringLiteral("3 - Devoluções"),
                 QStringLiteral("4 - Serviços"), QStringLiteral("5 - Permultas"), QStringLiteral("6 - Somente o Tipo Venda"),
                 QStringLiteral("9 - Todos")},
                0);
    c << choice("cbVendacomFisco", "Vendas com Fiscos Gerados?", kYesNoAll, 2);
    c << choice("cbVendacomAvalista", "Vendas com Avalista?", kYesNoAll, 2);
    c << choice("cbVendacomDesconto", "Vendas com Desconto", kYesNoAll, 2);
    c << plain("edtPercDesconto", "% Desconto", ControlKind::Decimal);
    c << choice("cbVendacomAcrescimo", "Vendas com Acréscimo a sobre o Preço a Vista", kYesNoAll, 2);
    c << choice("cbSacrificada", "Vendas com Desconto Sacrificado", kYesNoAll, 2);
    c << choice("cbFinanceiro", "Financeiro",
                {QStringLiteral("C - Com Entrada"), QStringLiteral("S - Sem Entrada"), QStringLiteral("T - Todas")}, 2);
    c << choice("cbAguardandoFabricaC", "Venda Aguardando Fábrica baseado no Cabeçalho do DAV", kYesNoAll, 2);
    c << choice("cbAguardandoFabricaI", "Venda Aguardando Fábrica baseado no Itens do DAV", kYesNoAll, 2);
    c << choice("cbIncluirCanceladosEntrega", "Incluir Cancelados na Entrega",
                {QStringLiteral("1 - Sim"), QStringLiteral("9 - Todos")}, 1);
    c << choice("cbBens", "Basear Bens por:", {QStringLiteral("C - Cabeçalho"), QStringLiteral("I - Itens")}, 1);
    ListingControl uf = plain("edtUF", "UF. ex: (CE,SP)", ControlKind::Text);
    uf.maxLength = 2;   // one state, compared whole
    c << uf;
    c << choice("cbPix", "Cobrança PIX", kOneTwoNine, 2);
    ListingControl unica = searched(code("EdtCodigoForU", "Somente Nesta Forma de Pag. p/ o mod. list. 2 (sintética)",
                                         "edtFormaPagU", "FORMASPAG", "FPG_DESCRICAO", "FPG_CODIGO",
                                         "FORMA DE PAGAMENTO não cadastrada"),
                                    "Fpga", "btnFormaPag", "EdtCodigoForU", "Pesquisa ( Forma de Pagamento )");
    unica.searchHint = QStringLiteral("Pesquisa ( Forma de Pagamento )");
    unica.nameEditable = true;   // an ordinary edit, unlike the other names
    c << unica;
    c << choice("cbRegrasPromocionais", "Vendas de Regras Promocionais", kOneTwoNine, 2);
    c << choice("cbOrdemProducao", "Vendas com Ordem de Produção", kOneTwoNine, 2);
    c << choice("cbData", "Modelo de Data",
                {QStringLiteral("1 - Lançamentos"), QStringLiteral("2 - Baixas"), QStringLiteral("3 - Cancelamentos")}, 1);
    c << choice("cbOrdem", "Ordem",
                {QStringLiteral("1 - Data"), QStringLiteral("2 - Número do Dav"), QStringLiteral("3 - Valor do Desconto"),
                 QStringLiteral("4 - Percentual de Desconto"), QStringLiteral("5 - Total Líquido")},
                0);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    return c;
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend01");
        d.caption = QStringLiteral("Dedadav Ezurezovi - Listagem de Vendas");
        d.controls = controls();
        d.steps = steps();
        d.modelControl = QStringLiteral("cbModelo");
        d.orderControl = QStringLiteral("cbOrdem");
        d.sourceControl = QStringLiteral("cbSistema");
        d.sources = {ListingSource{exitSteps(true), exitSteps(false)}};
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.brokerCodeControl = QStringLiteral("edtCodigoCor");
        d.brokerNameControl = QStringLiteral("edtCorretor");
        d.models = saleModels();
        d.displayFormats = {{QStringLiteral("IVD_QTDE"), QStringLiteral("###,##0.0000")},
                            {QStringLiteral("IVD_PRECO"), QStringLiteral("###,##0.0000")},
                            {QStringLiteral("VEN_QUANT"), QStringLiteral("###,##0.00")}};
        return d;
    }();
    return decl;
}

int startSource(const QString& storeParam103)
{
    const QString p = storeParam103.trimmed();
    return p == u"S" || p == u"P" || p == u"L" ? 0 : 1;
}

FilterValues startValues(const StartValues& start)
{
    FilterValues v = SalesFrame::defaultValues(declaration());
    v.set(QStringLiteral("edtDe"), start.serverDate);
    v.set(QStringLiteral("edtAte"), start.serverDate);
    v.set(QStringLiteral("edtCodigoLoj"), QString::number(start.loginStore));
    v.set(QStringLiteral("cbSistema"), startSource(start.storeParam103));
    v.set(QStringLiteral("cbModelo"), 2);
    if (!start.freeUser && start.rights.size() >= 198) {
        const QChar type = start.rights.at(197);
        if (type == u'I')
            v.set(QStringLiteral("cbTipoVenda"), 0);
        else if (type == u'E')
            v.set(QStringLiteral("cbTipoVenda"), 1);
    }
    return v;
}

int codigoFormaPagFiltro(const QString& filterText)
{
    const QString t = filterText.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char(',')))
        return 0;
    return int(parseCode(t).value_or(0));
}

namespace {

// A sale's receivable titles, a line each: document|due|paid|value|state, by due date.
QStringList receivableLines(SqlConnection& connection, int venNumero)
{
    QStringList lines;
    withTransaction(connection, [&](Transaction& tx) {
        Statement q(tx, QStringLiteral("select rec_doc, rec_datavenc, cast(rec_datapag as date), rec_valor, rec_situacao"
                                       " from contasreceber where ven_numero = :venda order by rec_datavenc, rec_numero"));
        q.bind("venda", DbValue(venNumero));
        q.execute();
        const QString shortDate = QStringLiteral("dd/MM/yyyy");
        while (q.fetch())
            lines << QStringList{q.asString(0).trimmed(), q.asDate(1).toString(shortDate), q.asDate(2).toString(shortDate),
                                 ListingRules::formatted(q.asCurrency(3)), q.asString(4).trimmed()}
                         .join(QLatin1Char('|'));
    });
    return lines;
}

}  // namespace

void setUp(ListingRunner& runner, SqlConnection& connection)
{
    runner.prepare = [&connection](const ListingModel& model, const FilterValues& values, Dataset& rows,
                                   ListingHandOver& handOver, ListingLayout& layout) -> QString {
        SaleHandOver& hand = handOver.part<SaleHandOver>();
        const QString unica = values.text(QStringLiteral("EdtCodigoForU"));
        hand.codigoFormaPagUnica = unica.isEmpty() ? 0 : int(parseCode(unica).value_or(0));
        hand.codigoFormaPagFiltro = codigoFormaPagFiltro(values.text(QStringLiteral("edtCodigoFpgs")));
        if (model.number == 7 && values.item(QStringLiteral("cbVendacomAcrescimo")) == 0)
            hand.valorAuxiliarListagem = Currency::fromUnits(1);
        if (model.number == 11 || model.number == 12) {
            for (rows.first(); !rows.eof(); rows.next())
                hand.valorAuxiliarListagem += DisplayFormat::toCurrency(rows.fieldByName(QStringLiteral("VEN_TOTALBRUTO")).value())
                                              - DisplayFormat::toCurrency(rows.fieldByName(QStringLiteral("VEN_TOTALDESC")).value());
            rows.first();
        }
        withTransaction(connection, [&hand](Transaction& tx) {
            Statement q(tx, QStringLiteral("select sit_codigo, sit_descricao from situacao"));
            q.execute();
            while (q.fetch())
                hand.situations.insert(q.asInt(0), q.asString(1).trimmed());
            Statement plans(tx, QStringLiteral("select plp_codigo, plp_descricao from planospag"));
            plans.execute();
            while (plans.fetch())
                hand.plans.insert(plans.asInt(0), plans.asString(1).trimmed());
            Statement forms(tx, QStringLiteral("select fpg_codigo, fpg_descricao from formaspag"));
            forms.execute();
            while (forms.fetch())
                hand.paymentForms.insert(forms.asInt(0), forms.asString(1).trimmed());
        });
        if (model.number == 7)
            withTransaction(connection, [&hand](Transaction& tx) {
                // Who authorised a discount and up to what percentage; nothing else of the user.
                Statement q(tx, QStringLiteral("select usu_codigo, usu_apelido, coalesce(usu_percdesc, 0) from usuarios"));
                q.execute();
                while (q.fetch())
                    hand.users.insert(q.asInt(0), ListingUser{q.asString(1).trimmed(), q.asCurrency(2)});
            });
        if (model.number == 19)
            hand.receivables = [&connection](int venNumero) { return receivableLines(connection, venNumero); };
        if (model.number == 14
            && PerguntaConfirmacao(QStringLiteral("Sim-Analítico - Não-Sintético ? "), MsgKind::Confirmacao, 3, 1) != 6)
            layout = saleModelLayout(QStringLiteral("TfR_Vend89"));
        if (model.number == 1 && PerguntaConfirmacao(QStringLiteral("Sim-Retrato Não-Paisagem ?"), MsgKind::Confirmacao, 3, 1) != 6)
            layout = saleModelLayout(QStringLiteral("TfR_Vend04"));
        return QString();
    };
}

}  // namespace SaleListing
