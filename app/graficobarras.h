// A small bar chart painted on the widget: one bar per figure with its label and value under it.
// The dashboard draws its figures over time (hours of the day, the same day a month ago and
// today, the goal against the month's sales) with it.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class GraficoBarras : public QWidget {
    Q_OBJECT
public:
    struct Barra {
        QString rotulo;
        qint64 valor = 0;
        QColor cor;
    };

    explicit GraficoBarras(QWidget* parent = nullptr);
    void setBarras(const QList<Barra>& barras);
    const QList<Barra>& barras() const { return m_barras; }
    QSize sizeHint() const override { return {220, 90}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Barra> m_barras;
};
