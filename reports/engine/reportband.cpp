#include "reports/engine/reportband.h"

#include "reports/engine/bandreport.h"

ReportBand::ReportBand(BandReport& report, BandKind kind, const QString& name, qreal height)
    : height(height)
    , m_report(report)
    , m_kind(kind)
    , m_name(name)
{
}

ReportBand::~ReportBand() = default;

ReportDataSource* ReportBand::effectiveDataSource() const
{
    for (const ReportBand* b = this; b; b = b->m_parent)
        if (b->dataSource)
            return b->dataSource;
    return nullptr;
}

ReportItem* ReportBand::add(ItemKind kind, const QString& name, const QRectF& rect)
{
    m_items.push_back(std::make_unique<ReportItem>(kind, name, rect, m_report.defaultFont));
    return m_items.back().get();
}

ReportItem* ReportBand::addLabel(const QString& name, const QRectF& rect, const QString& caption)
{
    ReportItem* i = add(ItemKind::Label, name, rect);
    i->caption = caption;
    i->autoSize = true;
    return i;
}

ReportItem* ReportBand::addDataText(const QString& name, const QRectF& rect, const QString& field)
{
    ReportItem* i = add(ItemKind::DataText, name, rect);
    i->field = field;
    return i;
}

ReportItem* ReportBand::addSystemData(const QString& name, const QRectF& rect, SystemDataKind kind,
                                      const QString& prefix)
{
    ReportItem* i = add(ItemKind::SystemData, name, rect);
    i->systemData = kind;
    i->caption = prefix;
    i->autoSize = true;
    return i;
}

ReportItem* ReportBand::addShape(const QString& name, const QRectF& rect, ShapeKind shape)
{
    ReportItem* i = add(ItemKind::Shape, name, rect);
    i->shape = shape;
    return i;
}

ReportItem* ReportBand::addImage(const QString& name, const QRectF& rect, const QImage& image)
{
    ReportItem* i = add(ItemKind::Image, name, rect);
    i->image = image;
    return i;
}

ReportItem* ReportBand::addBarcode(const QString& name, const QRectF& rect, BarcodeSymbology symbology,
                                   const QString& text)
{
    ReportItem* i = add(ItemKind::Barcode, name, rect);
    i->symbology = symbology;
    i->caption = text;
    return i;
}

ReportItem* ReportBand::addQrCode(const QString& name, const QRectF& rect, const QString& text)
{
    ReportItem* i = add(ItemKind::QrCode, name, rect);
    i->caption = text;
    return i;
}

ReportItem* ReportBand::addRichText(const QString& name, const QRectF& rect, const QString& html)
{
    ReportItem* i = add(ItemKind::RichText, name, rect);
    i->caption = html;
    return i;
}

ReportItem* ReportBand::addDataRichText(const QString& name, const QRectF& rect, const QString& field)
{
    ReportItem* i = add(ItemKind::DataRichText, name, rect);
    i->field = field;
    return i;
}

ReportItem* ReportBand::addMemo(const QString& name, const QRectF& rect, const QString& text)
{
    ReportItem* i = add(ItemKind::Memo, name, rect);
    i->caption = text;
    return i;
}

ReportItem* ReportBand::addTotal(const QString& name, const QRectF& rect, const QString& field,
                                 const QString& picture, const QString& prefix)
{
    ReportItem* i = add(ItemKind::Total, name, rect);
    i->field = field;
    i->displayFormat = picture;
    i->caption = prefix;
    return i;
}

ReportItem* ReportBand::item(const QString& name) const
{
    for (const auto& i : m_items)
        if (i->name() == name)
            return i.get();
    return nullptr;
}
