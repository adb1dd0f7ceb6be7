#include "app/ftelaabert.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

TfTelaAbert::TfTelaAbert(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fTelaAbert"));
    setAttribute(Qt::WA_TranslucentBackground);  // the picture's surround is see-through
    resize(520, 300);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfTelaAbert::libera()
{
    if (exists())
        delete &fTelaAbert();
}

void TfTelaAbert::paintEvent(QPaintEvent*)
{
    ++m_pinturas;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath face;
    face.addRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 24, 24);
    painter.fillPath(face, QColor(47, 149, 136));

    QFont title(QStringLiteral("Tahoma"));
    title.setPixelSize(40);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, QStringLiteral("Dazuziv Ezirozired"));

    QFont line(QStringLiteral("Tahoma"));
    line.setPixelSize(15);
    painter.setFont(line);
    painter.drawText(rect().adjusted(0, 90, 0, 0), Qt::AlignCenter, QStringLiteral("Carregando..."));
}
