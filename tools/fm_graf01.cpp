#include "tools/fm_graf01.h"

#include "core/formatting.h"
#include "data/dataset/dataset.h"
#include "data/modules/dma.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLegend>
#include <QLocale>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// A colour per bar and per point, repeated past the last.
const QColor kColours[] = {QColor(0xE0, 0x30, 0x30), QColor(0x30, 0x90, 0x30), QColor(0xE8, 0xC0, 0x20),
                           QColor(0x30, 0x60, 0xD0), QColor(0xE0, 0x80, 0x20), QColor(0x90, 0x40, 0xB0),
                           QColor(0x20, 0xA0, 0xA0), QColor(0xB0, 0x60, 0x40), QColor(0x80, 0x80, 0x80),
                           QColor(0xD0, 0x50, 0x90)};

QColor colour(int i)
{
    return kColours[i % int(std::size(kColours))];
}

}  // namespace

TfM_Graf01::TfM_Graf01(const Dataset& graf, const QString& texto, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fM_Graf01"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Gráficos"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    Dataset& rows = const_cast<Dataset&>(graf);
    if (rows.active()) {
        const Dataset::Bookmark mark = rows.bookmark();
        for (rows.first(); !rows.eof(); rows.next()) {
            const Currency value = rows.fieldByName(QStringLiteral("C")).asCurrency();
            m_rows.append({rows.fieldByName(QStringLiteral("A")).asString(), value});
            m_total += value;
        }
        rows.gotoBookmark(mark);
    }
    // Carriage returns separate the lines; a line feed after one is part of the break.
    QString text = texto;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(QLatin1Char('\n'), QLatin1Char('\r'));
    m_lines = text.split(QLatin1Char('\r'));

    m_chart = new QChart();
    m_chart->setObjectName(QStringLiteral("DBChart1"));
    m_chart->setBackgroundBrush(Qt::white);
    QStringList escaped;
    for (const QString& l : m_lines)
        escaped << l.toHtmlEscaped();
    m_chart->setTitle(escaped.join(QStringLiteral("<br>")));
    QFont titleFont = m_chart->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSize(11);
    m_chart->setTitleFont(titleFont);
    // Axis numbers in the Brazilian way, as the marks and the title write them.
    m_chart->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_chart->setLocalizeNumbers(true);
    m_chart->legend()->setAlignment(Qt::AlignLeft);
    m_chart->legend()->setReverseMarkers(true);
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { placeMarks(); });

    m_view = new QChartView(m_chart);
    m_view->setObjectName(QStringLiteral("ChartView"));
    m_view->setRenderHint(QPainter::Antialiasing);

    auto* modelo = new QGroupBox(QStringLiteral("Modelo"));
    modelo->setObjectName(QStringLiteral("cbModelo"));
    auto* modeloLayout = new QHBoxLayout(modelo);
    m_cbModelo = new QButtonGroup(this);
    const char* items[] = {"Barras", "Pizzas", "Linhas"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(items[i]));
        b->setObjectName(QStringLiteral("rbModelo%1").arg(i));
        m_cbModelo->addButton(b, i);
        modeloLayout->addWidget(b);
    }
    m_cbModelo->button(Barras)->setChecked(true);
    connect(m_cbModelo, &QButtonGroup::idClicked, this, &TfM_Graf01::setModelo);

    m_btnImprimir = new QPushButton(QStringLiteral("&Imprimir"));
    m_btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    m_btnCancelar = new QPushButton(QStringLiteral("&Fechar"));
    m_btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_btnImprimir->setAutoDefault(false);
    m_btnCancelar->setAutoDefault(false);
    connect(m_btnImprimir, &QPushButton::clicked, this, [this] {
        QPrinter printer(QPrinter::HighResolution);
        imprimir(printer);
    });
    connect(m_btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(modelo);
    bottom->addStretch();
    bottom->addWidget(m_btnImprimir);
    bottom->addWidget(m_btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(bottom);
    resize(1000, 700);

    buildSeries();
}

TfM_Graf01::~TfM_Graf01() = default;

void TfM_Graf01::Executar(const QString& texto)
{
    Executar(dma().cdsGraf(), texto);
}

void TfM_Graf01::Executar(const Dataset& graf, const QString& texto)
{
    TfM_Graf01 window(graf, texto);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.exec();
}

QString TfM_Graf01::share(Currency value) const
{
    if (value <= Currency() || m_total <= Currency())
        return QStringLiteral("0,00 %");
    return FormataValor(value * Currency::fromUnits(100) / m_total) + QStringLiteral(" %");
}

QStringList TfM_Graf01::labels() const
{
    QStringList out;
    for (const Row& r : m_rows)
        out << r.label;
    return out;
}

QStringList TfM_Graf01::marks() const
{
    QStringList out;
    for (const Row& r : m_rows)
        out << share(r.value);
    return out;
}

void TfM_Graf01::setModelo(int item)
{
    if (item < Barras || item > Linhas)
        return;
    m_modelo = item;
    if (QAbstractButton* b = m_cbModelo->button(item); b && !b->isChecked())
        b->setChecked(true);
    buildSeries();
}

// The three series of the window, one shown at a time, rebuilt from the rows on each switch.
void TfM_Graf01::buildSeries()
{
    qDeleteAll(m_markItems);
    m_markItems.clear();
    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes())
        m_chart->removeAxis(axis), delete axis;

    const QString seriesTitle = m_modelo == Barras ? QStringLiteral("Gráficos de Vendas") : QStringLiteral("Gráfico de Vendas");
    QAbstractSeries* series = nullptr;
    if (m_modelo == Pizzas) {
        auto* pie = new QPieSeries;
        for (int i = 0; i < m_rows.size(); ++i) {
            const Row& r = m_rows[i];
            // A slice cannot be negative: such a row keeps its legend entry with no area.
            auto* slice = pie->append(r.label + QStringLiteral("  ") + share(r.value),
                                      r.value > Currency() ? r.value.toDouble() : 0.0);
            slice->setLabelVisible(true);
            slice->setColor(colour(i));
        }
        series = pie;
    } else {
        QStringList categories;
        qreal low = 0, high = 0;
        for (const Row& r : m_rows) {
            categories << r.label;
            low = std::min(low, r.value.toDouble());
            high = std::max(high, r.value.toDouble());
        }
        if (m_modelo == Barras) {
            // A set per row, each holding its own category only: a colour and a legend entry per bar.
            auto* bars = new QStackedBarSeries;
            bars->setBarWidth(0.5);
            for (int i = 0; i < m_rows.size(); ++i) {
                auto* set = new QBarSet(m_rows[i].label);
                for (int j = 0; j < m_rows.size(); ++j)
                    *set << (i == j ? m_rows[i].value.toDouble() : 0.0);
                set->setColor(colour(i));
                bars->append(set);
            }
            series = bars;
        } else {
            auto* line = new QLineSeries;
            line->setColor(QColor(0xE8, 0xC0, 0x20));
            line->setPointsVisible(true);
            line->setMarkerSize(9);
            for (int i = 0; i < m_rows.size(); ++i) {
                line->append(i, m_rows[i].value.toDouble());
                line->setPointConfiguration(i, QXYSeries::PointConfiguration::Color, colour(i));
            }
            series = line;
        }
        series->setName(seriesTitle);
        m_chart->addSeries(series);
        auto* x = new QBarCategoryAxis;
        x->append(categories.isEmpty() ? QStringList{QString()} : categories);
        auto* y = new QValueAxis;
        y->setRange(low, high > low ? high * 1.1 : low + 1);
        y->applyNiceNumbers();
        y->setLabelFormat(QStringLiteral("%.2f"));
        m_chart->addAxis(x, Qt::AlignBottom);
        m_chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        if (m_modelo == Linhas)
            x->setRange(categories.value(0), categories.value(categories.size() - 1));
        for (int i = 0; i < m_rows.size(); ++i) {
            auto* mark = new QGraphicsSimpleTextItem(share(m_rows[i].value), m_chart);
            mark->setZValue(10);
            m_markItems << mark;
        }
        placeMarks();
        return;
    }
    series->setName(seriesTitle);
    m_chart->addSeries(series);
}

// The share over each bar or point, kept in place as the plot area moves.
void TfM_Graf01::placeMarks()
{
    if (m_markItems.isEmpty() || m_chart->series().isEmpty())
        return;
    QAbstractSeries* series = m_chart->series().constFirst();
    for (int i = 0; i < m_markItems.size() && i < m_rows.size(); ++i) {
        const QPointF at = m_chart->mapToPosition(QPointF(i, std::max(0.0, m_rows[i].value.toDouble())), series);
        QGraphicsSimpleTextItem* mark = m_markItems[i];
        const QRectF box = mark->boundingRect();
        mark->setPos(at.x() - box.width() / 2, at.y() - box.height() - 4);
    }
}

QImage TfM_Graf01::render(const QSize& size) const
{
    m_view->resize(size);
    m_chart->resize(size);
    m_chart->layout()->activate();
    const_cast<TfM_Graf01*>(this)->placeMarks();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_chart->scene()->render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

void TfM_Graf01::imprimir(QPrinter& printer) const
{
    QPainter painter(&printer);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF target(page.width() * 0.15, page.height() * 0.18, page.width() * 0.70, page.height() * 0.64);
    // Laid out at a screen size and scaled onto the page, so the text stays text.
    const QSize size(1200, int(1200 * target.height() / target.width()));
    m_view->resize(size);
    m_chart->resize(size);
    m_chart->layout()->activate();
    const_cast<TfM_Graf01*>(this)->placeMarks();
    m_chart->scene()->render(&painter, target, QRectF(QPointF(0, 0), size));
}

void TfM_Graf01::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
