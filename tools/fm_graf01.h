// The chart window of the listings ("Dazuziv Ezirozired - Gráficos"): the rows of a chart table
// (label A, free B, value C, in their order) as bars, a pie or a line, each mark showing the
// value's share of the total, under a title of several lines; printable. Every listing that
// offers a chart fills Tdma.cdsGraf and calls Executar.
#pragma once

#include "core/currency.h"

#include <QDialog>

class Dataset;
class QButtonGroup;
class QPrinter;
class QPushButton;

class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QKeyEvent;

class TfM_Graf01 : public QDialog {
    Q_OBJECT
public:
    enum Modelo { Barras = 0, Pizzas = 1, Linhas = 2 };

    // Reads the rows of `graf` now; the table may be reused once the window is built.
    TfM_Graf01(const Dataset& graf, const QString& texto, QWidget* parent = nullptr);
    ~TfM_Graf01() override;

    // Shows Tdma.cdsGraf under `texto` (lines split at carriage returns), modal and maximised.
    static void Executar(const QString& texto);
    static void Executar(const Dataset& graf, const QString& texto);

    // "Modelo": the series shown.
    void setModelo(int item);
    int modelo() const { return m_modelo; }
    QStringList titleLines() const { return m_lines; }
    // Each row's label and its share of the total as the marks print it ("62,50 %"); "0,00 %"
    // unless both the value and the total are above zero.
    QStringList labels() const;
    QStringList marks() const;
    Currency total() const { return m_total; }

    QChart* chart() const { return m_chart; }
    // The chart alone, drawn at `size`: what the screen and the printer show.
    QImage render(const QSize& size) const;
    // "&Imprimir": the chart on `printer`, within margins of 15 and 18 per cent.
    void imprimir(QPrinter& printer) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row {
        QString label;
        Currency value;
    };
    void buildSeries();
    void placeMarks();
    QString share(Currency value) const;

    QList<Row> m_rows;
    Currency m_total;
    QStringList m_lines;
    int m_modelo = Barras;
    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QButtonGroup* m_cbModelo = nullptr;
    QPushButton* m_btnImprimir = nullptr;
    QPushButton* m_btnCancelar = nullptr;
    QList<QGraphicsSimpleTextItem*> m_markItems;
};
