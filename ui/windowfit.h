// Windows laid out for a larger screen: one whose least size exceeds the room it gets keeps its
// menu bar and scrolls the rest, and every window opens no larger than that room.
#pragma once

#include <QSize>

class QWidget;

// The room a window gets on the screen it opens on: the screen's free area less the window
// system's frame, and no more than the room it was last fitted to.
QSize roomOnScreen(const QWidget* window);
// Makes `window` fit `room`: its contents go into a scroll area when its least size does not fit,
// and its size is cut to the room. A window already fitting only has its size cut.
void fitToRoom(QWidget* window, const QSize& room);
inline void fitToScreen(QWidget* window) { fitToRoom(window, roomOnScreen(window)); }
