#include "reports/sales/salelisting_bands.h"
#include "reports/sales/salecells.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"

namespace SaleListing {

ReportItem* bold(ReportItem* i)
{
    i->font.setBold(true);
    return i;
}

// The plan labels, 6-point bold on grey, growing with the plan lines.
void addPlanLabels(ReportBand* band, qreal y, const qreal (&x)[4])
{
    const char* names[] = {"qrPlanoPag", "qrFormaPag", "qrValor"};
    for (int i = 0; i < 3; ++i) {
        ReportItem* l = band->addLabel(QString::fromLatin1(names[i]), QRectF(x[i] + 0.3, y, x[i + 1] - x[i] - 0.6, 3),
                                       i == 2 ? QStringLiteral("0,00") : QString());
        l->font = ListingFrame::font(6, true);
        l->background = QColor(0xDF, 0xDF, 0xDF);
        l->autoStretch = true;
        l->alignment = i == 2 ? Qt::AlignRight : Qt::AlignLeft;
    }
}

void writePlans(ReportBand& band, const ListingHandOver& hand, const ReportDataSource& d, bool firstByForm)
{
    const SaleRules::PlanBlock b = SaleRules::planBlock(hand, d, QStringLiteral("ENT"), firstByForm);
    band.item(QStringLiteral("qrPlanoPag"))->caption = b.plans;
    band.item(QStringLiteral("qrFormaPag"))->caption = b.forms;
    band.item(QStringLiteral("qrValor"))->caption = b.values;
}

Columns::Columns(std::vector<Column> columns, qreal width, Fit fit)
    : m_columns(std::move(columns))
{
    qreal designed = 0;
    for (const Column& c : m_columns)
        designed += c.width;
    const qreal scale = fit == Stretch && designed > 0 ? width / designed : 1;
    qreal x = 0;
    for (const Column& c : m_columns) {
        m_x.push_back(x);
        x += c.width * scale;
    }
    // At designed widths, a last column of no width runs to the edge.
    m_x.push_back(fit == Stretch || m_columns.empty() || m_columns.back().width <= 0 ? width : x);
}

void Columns::captions(const Line& line) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        line.label(QStringLiteral("qrCab") + QString::fromLatin1(m_columns[i].content), m_x[i], width(i),
                   QString::fromUtf8(m_columns[i].caption), m_columns[i].align);
}

void Columns::cells(const Line& line) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const Column& c = m_columns[i];
        const QString content = QString::fromLatin1(c.content);
        if (content.startsWith(u"qr"))
            line.label(content, m_x[i], width(i), QString(), c.align);
        else
            line.data(content, m_x[i], width(i), c.align);
    }
}

ReportItem* Columns::label(const Line& line, const char* column, const QString& name, const QString& text) const
{
    const size_t i = index(column);
    return line.label(name, m_x[i], width(i), text, m_columns[i].align);
}

ReportItem* Columns::data(const Line& line, const char* column, const QString& field) const
{
    const size_t i = index(column);
    return line.data(field, m_x[i], width(i), m_columns[i].align);
}

ReportItem* Columns::captionBefore(const Line& line, const char* column, const QString& name, const QString& text,
                                   qreal width) const
{
    const qreal end = left(column);
    return bold(line.label(name, width > 0 ? end - width : 0, width > 0 ? width : end, text, Qt::AlignRight));
}

void Columns::totals(const Line& line, const QString& captionName, const QString& caption, const QString& suffix,
                     qreal captionWidth) const
{
    size_t first = 0;
    while (first < m_columns.size() && !*m_columns[first].total)
        ++first;
    if (first == m_columns.size())
        return;
    captionBefore(line, m_columns[first].content, captionName, caption, captionWidth);
    for (size_t i = first; i < m_columns.size(); ++i)
        if (*m_columns[i].total)
            line.label(QString::fromLatin1(m_columns[i].total) + suffix, m_x[i], width(i), QStringLiteral("0,00"),
                       m_columns[i].align);
}

qreal Columns::left(const char* column) const
{
    return m_x[index(column)];
}

size_t Columns::index(const char* column) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (qstrcmp(m_columns[i].content, column) == 0)
            return i;
    return m_columns.size() - 1;
}

SaleSums& SaleSums::operator+=(const SaleSums& o)
{
    gross += o.gross;
    discount += o.discount;
    net += o.net;
    quantity += o.quantity;
    return *this;
}

void writeSums(ReportBand& band, const SaleSums& s, const QString& suffix)
{
    using ListingRules::formatted;
    const std::pair<const char*, Currency> labels[] = {
        {"qrPerc", ListingRules::percentOf(s.gross - s.net, s.gross)}, {"qrBru", s.gross}, {"qrDes", s.discount},
        {"qrLiq", s.net}, {"qrQtd", s.quantity}, {"qrPrcMed", ListingRules::average(s.net, s.quantity)}};
    for (const auto& [stem, value] : labels)
        if (ReportItem* i = band.item(QString::fromLatin1(stem) + suffix))
            i->caption = formatted(value);
}

ReportBand* captionBand(BandReport& r, const QString& name, qreal height)
{
    ReportBand* heads = r.addBand(BandKind::ColumnHeader, name, height);
    heads->background = QColor(0xF9, 0xF9, 0xF9);
    heads->frame.top = heads->frame.bottom = true;
    return heads;
}

void sides(ReportBand* band)
{
    band->frame.left = band->frame.right = true;
}

}  // namespace SaleListing
