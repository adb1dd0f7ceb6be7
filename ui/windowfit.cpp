#include "ui/windowfit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVariant>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The title bar and borders a window manager adds around a window.
constexpr QSize kFrame(16, 40);
constexpr const char* kRoom = "dzRoom";

QSize leastSize(QWidget* window)
{
    if (QLayout* l = window->layout())
        l->activate();
    return window->minimumSizeHint().expandedTo(window->minimumSize());
}

bool fits(const QSize& size, const QSize& room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

// Moves the window's layout, with its widgets, into a scroll area; the menu bar stays above.
void scrollContents(QWidget* window)
{
    QLayout* layout = window->layout();
    if (!layout || window->findChild<QScrollArea*>(QStringLiteral("sbJanela"), Qt::FindDirectChildrenOnly))
        return;
    QWidget* menu = layout->menuBar();
    layout->setMenuBar(nullptr);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("plJanela"));
    contents->setLayout(layout);  // takes the layout from the window, and its widgets along
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("sbJanela"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    if (menu)
        outer->setMenuBar(menu);
    outer->addWidget(scroll);
}

}  // namespace

QSize roomOnScreen(const QWidget* window)
{
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    QSize room = screen ? screen->availableGeometry().size() - kFrame : QSize(1280, 720);
    // A window fitted to a room keeps to it when it sizes itself later.
    if (window && window->property(kRoom).isValid())
        room = room.boundedTo(window->property(kRoom).toSize());
    return room;
}

void fitToRoom(QWidget* window, const QSize& room)
{
    if (!window || room.isEmpty())
        return;
    window->ensurePolished();
    window->setProperty(kRoom, room);
    if (!fits(leastSize(window), room)) {
        const QSize hint = window->sizeHint();
        scrollContents(window);
        window->setMinimumSize(window->minimumSize().boundedTo(room));
        window->resize(hint.expandedTo(leastSize(window)).boundedTo(room));
        return;
    }
    // A window that fits keeps the size it chose, unless that is larger than the room.
    const QSize wanted = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    if (wanted.isValid() && !fits(wanted, room))
        window->resize(wanted.boundedTo(room));
}
