// A value bound to a statement parameter; converts implicitly from the types the program uses.
#pragma once

#include "core/currency.h"
#include "core/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <variant>

class QVariant;

class DbValue {
public:
    // The order matches the alternatives of the variant below.
    enum class Kind { Null, Int64, Currency, Double, String, Bytes, Date, Time, DateTime, Bool, Decimal };

    DbValue() = default;  // SQL NULL
    DbValue(std::nullptr_t) {}
    DbValue(int v) : m_v(qint64(v)) {}
    DbValue(long v) : m_v(qint64(v)) {}
    DbValue(long long v) : m_v(qint64(v)) {}
    DbValue(Currency v) : m_v(v) {}  // exact, also for NUMERIC/DECIMAL of other scales
    DbValue(Decimal v) : m_v(v) {}   // exact at the places it holds
    DbValue(double v) : m_v(v) {}
    DbValue(bool v) : m_v(v) {}
    DbValue(const QString& v) : m_v(v) {}  // a null QString is empty text, not NULL
    DbValue(const char* utf8) : m_v(QString::fromUtf8(utf8)) {}
    DbValue(const QByteArray& v) : m_v(v) {}  // binary: BLOB, or text columns byte for byte
    DbValue(QDate v);                          // an invalid date is NULL, likewise below
    DbValue(QTime v);
    DbValue(const QDateTime& v);
    // Invalid QVariant is NULL; Currency and Decimal values (QVariant::fromValue) keep their exactness.
    DbValue(const QVariant& v);
    DbValue(const void*) = delete;  // no pointer silently turning into bool

    Kind kind() const { return Kind(m_v.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    qint64 int64() const { return std::get<qint64>(m_v); }
    Currency currency() const { return std::get<Currency>(m_v); }
    Decimal decimal() const { return std::get<Decimal>(m_v); }
    double real() const { return std::get<double>(m_v); }
    bool boolean() const { return std::get<bool>(m_v); }
    const QString& string() const { return std::get<QString>(m_v); }
    const QByteArray& bytes() const { return std::get<QByteArray>(m_v); }
    QDate date() const { return std::get<QDate>(m_v); }
    QTime time() const { return std::get<QTime>(m_v); }
    const QDateTime& dateTime() const { return std::get<QDateTime>(m_v); }

private:
    std::variant<std::monostate, qint64, Currency, double, QString, QByteArray, QDate, QTime, QDateTime, bool, Decimal> m_v;
};
