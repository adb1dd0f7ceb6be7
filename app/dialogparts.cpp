#include "app/dialogparts.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>

namespace DialogParts {

namespace {

constexpr int kIconSize = 110;
const QColor kFace(47, 149, 136);

// Drawn rather than taken from the style, so they are sharp at this size on every platform;
// on the dialog's face colour, so an icon shown over another covers it whole.
QPixmap desenha(Icone picture)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(kFace);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(8, 8, kIconSize - 16, kIconSize - 16);
    QString sinal;
    if (picture == Icone::Cuidado) {
        QPolygonF triangulo;
        triangulo << QPointF(area.center().x(), area.top()) << area.bottomRight() << area.bottomLeft();
        painter.setPen(QPen(QColor(120, 90, 0), 3));
        painter.setBrush(QColor(250, 200, 40));
        painter.drawPolygon(triangulo);
        sinal = QStringLiteral("!");
    } else {
        static const QColor cores[] = {QColor(200, 40, 40), QColor(), QColor(30, 100, 200), QColor(40, 150, 70)};
        painter.setPen(QPen(Qt::white, 4));
        painter.setBrush(cores[int(picture)]);
        painter.drawEllipse(area);
        sinal = picture == Icone::Erro ? QStringLiteral("×") : picture == Icone::Informacao ? QStringLiteral("i")
                                                                                           : QStringLiteral("?");
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(picture == Icone::Erro ? 72 : 56);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(picture == Icone::Cuidado ? QColor(60, 40, 0) : QColor(Qt::white));
    painter.drawText(area.adjusted(0, picture == Icone::Cuidado ? 14 : 0, 0, 0), Qt::AlignCenter, sinal);
    return pixmap;
}

}  // namespace

void pintaFace(QWidget* dialog)
{
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, kFace);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}

QWidget* rodape(QWidget* dialog, int height)
{
    auto* bar = new QWidget(dialog);
    bar->setObjectName(QStringLiteral("plRodape"));
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    bar->setGeometry(0, dialog->height() - height, dialog->width(), height);
    return bar;
}

QLabel* icone(QWidget* dialog, const char* name, Icone picture, int x, int y)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, kIconSize, kIconSize);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(desenha(picture));
    return label;
}

QLabel* texto(QWidget* dialog, const QString& family, int pixelSize)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("LTexto"));
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QPushButton* botao(QWidget* footer, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, footer);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setAutoDefault(false);
    return button;
}

}  // namespace DialogParts
