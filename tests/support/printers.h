// GoogleTest printers, so a failed EXPECT_EQ shows both values readably.
#pragma once
#include <iosfwd>

#include <QtContainerFwd>

class QString;
class QByteArray;
class QDate;
class QTime;
class QDateTime;
class Currency;

void PrintTo(const QString& value, std::ostream* os);
void PrintTo(const QByteArray& value, std::ostream* os);
void PrintTo(const QDate& value, std::ostream* os);
void PrintTo(const QTime& value, std::ostream* os);
void PrintTo(const QDateTime& value, std::ostream* os);
void PrintTo(const Currency& value, std::ostream* os);
