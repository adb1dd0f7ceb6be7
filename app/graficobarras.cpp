#include "app/graficobarras.h"

#include "core/formatting.h"

#include <QPainter>
#include <algorithm>

GraficoBarras::GraficoBarras(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(70);
}

void GraficoBarras::setBarras(const QList<Barra>& barras)
{
    m_barras = barras;
    update();
}

void GraficoBarras::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_barras.isEmpty())
        return;
    const QFontMetrics fm = p.fontMetrics();
    const int alturaTexto = fm.height();
    const QRect area = rect().adjusted(4, alturaTexto + 2, -4, -(alturaTexto + 2));
    qint64 maior = 0;
    for (const Barra& b : m_barras)
        maior = std::max(maior, b.valor);
    const int n = static_cast<int>(m_barras.size());
    const int largura = area.width() / n;
    for (int i = 0; i < n; ++i) {
        const Barra& b = m_barras[i];
        const int altura = maior > 0 ? static_cast<int>(area.height() * std::max<qint64>(b.valor, 0) / maior) : 0;
        const QRect barra(area.left() + i * largura + largura / 6, area.bottom() - altura, largura * 2 / 3, altura);
        p.fillRect(barra, b.cor.isValid() ? b.cor : QColor(0x33, 0x66, 0x99));
        const QRect coluna(area.left() + i * largura, 0, largura, height());
        p.drawText(QRect(coluna.left(), barra.top() - alturaTexto - 1, largura, alturaTexto), Qt::AlignCenter,
                   FormataInteiro(b.valor));
        p.drawText(QRect(coluna.left(), height() - alturaTexto, largura, alturaTexto), Qt::AlignCenter,
                   fm.elidedText(b.rotulo, Qt::ElideRight, largura));
    }
}
