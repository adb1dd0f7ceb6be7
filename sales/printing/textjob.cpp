#include "sales/printing/textjob.h"

#include "core/win1252.h"

namespace TextJob {

QByteArray encode(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += toWin1252(line, '?');
        out += "\r\n";
    }
    return out;
}

}  // namespace TextJob
