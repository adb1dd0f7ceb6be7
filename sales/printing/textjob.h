// A text print job: fixed-width lines built as Unicode, with the printer's control codes as
// characters, encoded once to the target's code page with CR LF after every line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TextJob {

// The printer's control codes as the layouts send them inside their lines.
inline const QString kCondensedOn = QStringLiteral("\x1b\x0f");
inline const QString kCondensedOnShort = QStringLiteral("\x0f");
inline const QString kCondensedOff = QStringLiteral("\x1b\x12");
inline const QString kCondensedOffShort = QStringLiteral("\x12");
inline const QString kExpandedOn = QStringLiteral("\x1b\x0e");
inline const QString kExpandedOff = QStringLiteral("\x1b\x14");
inline const QString kBoldOn = QStringLiteral("\x1b" "E\x01");
inline const QString kBoldOff = QStringLiteral("\x1b" "F\x01");
inline const QString kFormFeed = QStringLiteral("\x0c");
// A blank, GS V B and a zero: receipt printers feed to the knife and cut partially.
inline const QString kCutLine = QString::fromLatin1(" \x1d" "VB\0", 5);

// Windows-1252 with CR LF after every line; a character the code page lacks prints as "?".
QByteArray encode(const QStringList& lines);

}  // namespace TextJob
