#include "reports/sales/otherstoreslisting.h"

#include "reports/sales/operationlisting.h"
#include "reports/sales/salesframe.h"

namespace OtherStoresListing {

namespace {

using namespace SalesFrame;

QList<ListingControl> controls()
{
    QList<ListingControl> c;
    c << code("edtCodigoLojD", "Loja de Destino*", "edtLojaD", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada!");
    c << code("edtCodigoLojO", "Loja de Origem", "edtLojaO", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada!");
    ListingControl sit = code("edtCodigoSit", "Situação", "edtSituacao", "SITUACAO", "SIT_DESCRICAO", "SIT_CODIGO",
                              "SITUAÇÃO não cadastrada!");
    sit.defaultText = QStringLiteral("2");
    c << sit;
    c << choice("cbTipoVenda", "Tipo de Venda", shortSaleTypes(), kStandardSaleTypeDefault);
    c << choice("rgVendas", "Vendas com Produtos da Loja de Destino", {QStringLiteral("S - Sim"), QStringLiteral("N - Não")}, 1,
                ControlKind::Radio);
    c << plain("edtDe", "Data Inicial", ControlKind::Date);
    c << plain("edtAte", "Data Final", ControlKind::Date);
    return c;
}

QList<ClauseStep> steps()
{
    ClauseStep items;
    items.kind = StepKind::Fixed;
    items.fragments = {QStringLiteral(" AND IVD.IVD_OPERACAO='V'")};
    // The stores are plain filters here: the destination is whichever the user names.
    return {period(QString(), {QStringLiteral("VEN.VEN_DATA")}),
            equals("edtCodigoLojD", QStringLiteral(" AND IVD.LOJ_CODIGO=?")),
            equals("edtCodigoLojO", QStringLiteral(" AND VEN.LOJ_CODIGO=?")),
            picked("rgVendas", {QStringLiteral(" AND IVD.LOJ_CODIGO<>VEN.LOJ_CODIGO"), QString()}),
            items,
            equals("edtCodigoSit", QStringLiteral(" AND VEN.SIT_CODIGO=?")),
            picked("cbTipoVenda", shortSaleTypeFragments())};
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Vend08");
        d.caption = QStringLiteral("Ssitema Vururidavo - Vendas por Produto");
        d.controls = controls();
        d.steps = steps();
        d.modelControl = QStringLiteral("cbModelo");
        d.startDate = QStringLiteral("edtDe");
        d.endDate = QStringLiteral("edtAte");
        ListingModel m;
        m.number = 1;
        m.caption = QStringLiteral("1 - Com Cliente e Total de Quantidade");
        m.dataset = QStringLiteral("cdsVend01");
        m.shape = OperationListing::itemRows();
        m.layout = OperationListing::vend09();
        m.layout.title = QStringLiteral("LISTAGEM VENDAS COM PRODUTOS DE OUTRAS LOJAS");
        m.layout.periodLead = QStringLiteral("LOJA DESTINO: ");
        m.layout.periodLeadControl = QStringLiteral("edtCodigoLojD");
        m.layout.periodLeadName = QStringLiteral("edtLojaD");
        d.models = {m};
        return d;
    }();
    return decl;
}

void setUp(ListingRunner& runner)
{
    runner.guard = [](const ListingModel&, const FilterValues& values) {
        return values.text(QStringLiteral("edtCodigoLojD")).isEmpty() ? QStringLiteral("LOJA de destino não foi informada")
                                                                      : QString();
    };
}

FilterValues startValues(const ListingContext& context)
{
    FilterValues v = defaultValues(declaration());
    v.set(QStringLiteral("edtDe"), context.serverDate);
    v.set(QStringLiteral("edtAte"), context.serverDate);
    v.set(QStringLiteral("cbModelo"), 1);
    return v;
}

}  // namespace OtherStoresListing
