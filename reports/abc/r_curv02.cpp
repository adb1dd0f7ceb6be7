#include "reports/abc/r_curv02.h"

namespace AbcCurves {

namespace {

LayoutColumn column(const char* caption, const char* field, qreal width, Qt::Alignment align = Qt::AlignLeft)
{
    LayoutColumn c;
    c.caption = QString::fromUtf8(caption);
    c.field = QString::fromLatin1(field);
    c.width = width;
    c.align = align;
    return c;
}

LayoutColumn share(const char* caption, const char* name, const char* source, ReferenceTotal reference, const char* zero)
{
    LayoutColumn c = column(caption, name, 14, Qt::AlignRight);
    c.cell = CellKind::Share;
    c.source = QString::fromLatin1(source);
    c.reference = reference;
    c.total = true;
    c.zeroText = QString::fromLatin1(zero);
    return c;
}

}  // namespace

ListingLayout curv02()
{
    ListingLayout l;
    l.name = QStringLiteral("TfR_Curv02");
    l.title = QStringLiteral("LISTAGEM DE CURVA ABC POR RODUTO");
    l.store = StoreLine::Short;
    l.titleKind = TitleKind::WithPeriod;
    LayoutColumn quant = column("QTDE", "IVD_QUANT", 16, Qt::AlignRight);
    quant.total = true;
    LayoutColumn value = column("VALOR", "IVD_VENDA", 20, Qt::AlignRight);
    value.total = true;
    l.columns = {column("CÓDIGO", "PRO_CODIGO", 18),
                 column("DESCRIÇÃO", "PRO_DESCRICAO", 50),
                 column("COR", "PRO_COR", 14),
                 column("REF", "PRO_REF", 14),
                 column("ENDEREÇO", "END_DESCRICAO", 20),
                 column("ESTOQUE", "ESTATUAL", 16, Qt::AlignRight),
                 quant,
                 share("% QTDE", "qrPercQtde", "IVD_QUANT", ReferenceTotal::NQtde, "0"),
                 value,
                 share("% VALOR", "qrPercValor", "IVD_VENDA", ReferenceTotal::NTotal, "0,00")};
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.landscape = true;
    return l;
}

QList<ReferenceSum> curv02References()
{
    return {{ReferenceTotal::NTotal, QStringLiteral("IVD_VENDA")}, {ReferenceTotal::NQtde, QStringLiteral("IVD_QUANT")}};
}

}  // namespace AbcCurves
