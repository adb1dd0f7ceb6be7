#include "reports/engine/renderedpage.h"

const RenderedItem* RenderedBand::item(const QString& name) const
{
    for (const RenderedItem& i : items)
        if (i.name == name)
            return &i;
    return nullptr;
}

QStringList RenderedBand::texts() const
{
    QStringList out;
    for (const RenderedItem& i : items)
        if (i.kind == RenderedKind::Text || i.kind == RenderedKind::RichText)
            out.append(i.text);
    return out;
}

const RenderedBand* RenderedPage::band(const QString& name, int occurrence) const
{
    for (const RenderedBand& b : bands)
        if (b.name == name && occurrence-- == 0)
            return &b;
    return nullptr;
}

QStringList RenderedPage::bandNames() const
{
    QStringList out;
    for (const RenderedBand& b : bands)
        out.append(b.name);
    return out;
}

QStringList RenderedPage::texts() const
{
    QStringList out;
    for (const RenderedBand& b : bands)
        out += b.texts();
    return out;
}
