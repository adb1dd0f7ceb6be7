#include "data/fb/fbinternal.h"

#include <ibase.h>

namespace fbdetail {

Firebird::IMaster* master()
{
    static Firebird::IMaster* const m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* const u = master()->getUtilInterface();
    return u;
}

DbError Status::error()
{
    char buffer[4096];
    util()->formatStatus(buffer, sizeof buffer, m_raw);
    const intptr_t* vector = m_raw->getErrors();
    QVector<qint64> codes;
    for (const intptr_t* v = vector; *v != isc_arg_end;) {
        const intptr_t arg = *v++;
        if (arg == isc_arg_gds)
            codes << qint64(*v++);
        else if (arg == isc_arg_cstring)
            v += 2;
        else
            ++v;
    }
    char state[6] = {};
    fb_sqlstate(state, vector);
    const int sqlCode = int(isc_sqlcode(vector));
    QString text = QString::fromUtf8(buffer).trimmed();
    return DbError(text, sqlCode, codes.isEmpty() ? 0 : int(codes.first()), codes, QString::fromLatin1(state));
}

void Status::throwError()
{
    throw error();
}

void misuse(const QString& what)
{
    throw DbError(what);
}

// Firebird counts days from 1858-11-17 (the modified Julian day).
constexpr qint64 kFirebirdEpoch = 2400001;

ISC_DATE encodeDate(QDate d)
{
    return ISC_DATE(d.toJulianDay() - kFirebirdEpoch);
}

QDate decodeDate(ISC_DATE d)
{
    return QDate::fromJulianDay(qint64(d) + kFirebirdEpoch);
}

ISC_TIME encodeTime(QTime t)
{
    return ISC_TIME(t.msecsSinceStartOfDay()) * 10;
}

QTime decodeTime(ISC_TIME t)
{
    return QTime::fromMSecsSinceStartOfDay(int(t / 10));
}

} // namespace fbdetail
