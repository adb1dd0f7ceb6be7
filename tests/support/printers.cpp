#include "tests/support/printers.h"

#include "core/currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <ostream>

void PrintTo(const QString& value, std::ostream* os) { *os << '"' << value.toStdString() << '"'; }
void PrintTo(const QByteArray& value, std::ostream* os) { *os << '"' << value.toStdString() << '"'; }
void PrintTo(const QDate& value, std::ostream* os) { *os << value.toString(Qt::ISODate).toStdString(); }
void PrintTo(const QTime& value, std::ostream* os) { *os << value.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString(); }
void PrintTo(const QDateTime& value, std::ostream* os) { *os << value.toString(Qt::ISODateWithMs).toStdString(); }
void PrintTo(const Currency& value, std::ostream* os) { *os << value.toString(4).toStdString(); }
