#include "data/fb/dbvalue.h"

#include <QMetaType>
#include <QVariant>

DbValue::DbValue(QDate v)
{
    if (v.isValid())
        m_v = v;
}

DbValue::DbValue(QTime v)
{
    if (v.isValid())
        m_v = v;
}

DbValue::DbValue(const QDateTime& v)
{
    if (v.isValid())
        m_v = v;
}

DbValue::DbValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return;
    switch (v.metaType().id()) {
    case QMetaType::Bool: m_v = v.toBool(); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: m_v = v.toLongLong(); return;
    case QMetaType::ULong:
    case QMetaType::ULongLong: m_v = qint64(v.toULongLong()); return;
    case QMetaType::Double:
    case QMetaType::Float: m_v = v.toDouble(); return;
    case QMetaType::QString: m_v = v.toString(); return;
    case QMetaType::QByteArray: m_v = v.toByteArray(); return;
    case QMetaType::QDate: *this = DbValue(v.toDate()); return;
    case QMetaType::QTime: *this = DbValue(v.toTime()); return;
    case QMetaType::QDateTime: *this = DbValue(v.toDateTime()); return;
    default: break;
    }
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        m_v = v.value<Currency>();
        return;
    }
    if (v.metaType() == QMetaType::fromType<Decimal>()) {
        m_v = v.value<Decimal>();
        return;
    }
    m_v = v.toString();
}
