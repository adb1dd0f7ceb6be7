// Windows-1252, the code page of the INI files, cache texts and fixed-width files the
// system exchanges with Windows programs. Our own table, so no codec plugin can change it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Every character the code page lacks becomes one `replacement` byte (a surrogate pair
// counts as one character).
QByteArray toWin1252(QStringView text, char replacement = '?');
// Every byte maps to a character; the five bytes the code page leaves undefined map to the
// control characters of the same number, so any bytes survive a round trip.
QString fromWin1252(QByteArrayView bytes);
bool representableInWin1252(QChar c);
