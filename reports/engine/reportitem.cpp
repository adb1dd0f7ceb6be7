#include "reports/engine/reportitem.h"

ReportItem::ReportItem(ItemKind kind, const QString& name, const QRectF& rect, const QFont& font)
    : rect(rect)
    , font(font)
    , m_kind(kind)
    , m_name(name)
{
    if (kind == ItemKind::Memo || kind == ItemKind::RichText || kind == ItemKind::DataRichText)
        wordWrap = true;
}
