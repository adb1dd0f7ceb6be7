#include "data/dataset/field.h"

#include "core/calendar.h"
#include "core/formatting.h"
#include "data/dataset/dataset.h"

#include <cmath>
#include <limits>

namespace {

// The program's own ISO form, or what a user types (core's one short-date reader and its
// two-digit-year rule, the same as ValidaDataCampo's).
QDate parseDate(const QString& text)
{
    const QDate iso = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (iso.isValid())
        return iso;
    return parseShortDate(text).value_or(QDate());
}

QTime parseTime(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* fmt : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm", "HH:mm:ss.zzz"}) {
        const QTime v = QTime::fromString(t, QString::fromLatin1(fmt));
        if (v.isValid())
            return v;
    }
    return QTime();
}

// Text the program itself wrote ("1234.5"): the dot form only, so "1.500" is one and a half
// and never fifteen hundred. What a user types goes through Field::setAsString instead.
std::optional<Currency> parseCurrencyText(const QString& text)
{
    return Currency::parse(text, QLatin1Char('.'));
}

std::optional<Decimal> parseDecimalText(const QString& text)
{
    return Decimal::parse(text.trimmed(), QLatin1Char('.'));
}

bool isNumber(FieldType type)
{
    return type == FieldType::Integer || type == FieldType::BigInt || type == FieldType::Numeric
        || type == FieldType::Float;
}

bool isDecimal(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Decimal>();
}

// Any value as a Decimal at `scale` places (rounded half away from zero when it holds more);
// nothing when it is no number or does not fit.
std::optional<Decimal> toDecimal(const QVariant& v, int scale)
{
    std::optional<Decimal> d;
    if (isDecimal(v))
        d = v.value<Decimal>();
    else if (v.metaType() == QMetaType::fromType<Currency>())
        d = Decimal(v.value<Currency>());
    else if (v.typeId() == QMetaType::QString)
        d = parseDecimalText(v.toString());
    else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        d = Decimal::parse(QString::number(v.toDouble(), 'f', scale));
    else if (bool ok = false; v.canConvert<qlonglong>() && (v.toLongLong(&ok), ok))
        d = Decimal::fromScaled(v.toLongLong(), 0);
    if (!d)
        return std::nullopt;
    try {
        return d->withScale(scale);
    } catch (const NumberOutOfRange&) {
        return std::nullopt;
    }
}

}  // namespace

QString formatNumberMask(Currency value, const QString& mask)
{
    return formatPicture(value, mask);
}

QString formatNumberMask(double value, const QString& mask)
{
    return formatPicture(Currency::fromDouble(value), mask);
}

Field::Field(Dataset& owner, int index, QString name, FieldType type, int size, int scale)
    : m_owner(owner), m_index(index), m_name(std::move(name)), m_type(type), m_size(size), m_scale(scale)
{
}

void Field::makeCalculated(Calculate calc)
{
    m_kind = FieldKind::Calculated;
    m_calc = std::move(calc);
    m_providerFlags = 0;
}

void Field::makeLookup(Dataset* lookup, const QString& keyFields, const QString& lookupKeys,
                       const QString& resultField)
{
    m_kind = FieldKind::Lookup;
    m_lookupDataset = lookup;
    m_keyFields = splitFieldNames(keyFields);
    m_lookupKeys = splitFieldNames(lookupKeys);
    m_resultField = resultField;
    m_providerFlags = 0;
}

QVariant Field::evaluate(const Dataset& ds) const
{
    if (m_kind == FieldKind::Calculated)
        return m_calc ? coerce(m_calc(ds)) : QVariant();
    if (m_kind == FieldKind::Lookup && m_lookupDataset && m_lookupDataset->active()) {
        QVariantList keys;
        for (const QString& k : m_keyFields)
            keys << ds.fieldByName(k).value();
        return m_lookupDataset->lookup(m_lookupKeys.join(QLatin1Char(';')), keys, m_resultField);
    }
    return QVariant();
}

QVariant Field::value() const
{
    return m_owner.currentValue(m_index);
}

bool Field::isNull() const
{
    return value().isNull();
}

int Field::asInteger() const
{
    return int(asLargeInt());
}

qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().rounded(0).raw() / Currency::kScale;
    if (isDecimal(v))
        return v.value<Decimal>().withScale(0).mantissa();
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return v.toLongLong();
}

Currency Field::asCurrency() const
{
    return currencyOf(value());
}

Currency currencyOf(const QVariant& v)
{
    if (v.isNull())
        return Currency();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    if (isDecimal(v))
        return v.value<Decimal>().toCurrency();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Currency::fromUnits(v.toLongLong());
    case QMetaType::Double:
        return Currency::fromDouble(v.toDouble());
    case QMetaType::QString:
        return parseCurrencyText(v.toString()).value_or(Currency());
    default:
        return Currency();
    }
}

Decimal Field::asDecimal() const
{
    const QVariant v = value();
    if (v.isNull())
        return Decimal();
    if (isDecimal(v))
        return v.value<Decimal>();
    return toDecimal(v, holdsDecimal() ? m_scale : Currency::kDecimals).value_or(Decimal());
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (isDecimal(v))
        return v.value<Decimal>().toString().toDouble();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toDouble();
    return v.toDouble();
}

QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull())
        return QString();
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        QString s = v.value<Currency>().toString(4, QLatin1Char(','));
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char(',')))
            s.chop(1);
        return s;
    }
    if (isDecimal(v)) {
        const Decimal d = v.value<Decimal>().normalized();
        return d.toString(d.scale(), QLatin1Char(','));
    }
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray());
    default:
        return v.toString();
    }
}

QDate Field::asDate() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() == QMetaType::QString)
        return parseDate(v.toString());
    return v.toDate();
}

QTime Field::asTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    if (v.typeId() == QMetaType::QString)
        return parseTime(v.toString());
    return v.toTime();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toUpper();
        return s == QLatin1String("S") || s == QLatin1String("T") || s == QLatin1String("TRUE") || s == QLatin1String("1");
    }
    return v.toBool();
}

QString Field::displayText() const
{
    return displayTextOf(value());
}

QString Field::displayTextOf(const QVariant& v) const
{
    if (m_getText)
        return m_getText(*this, v);
    if (v.isNull())
        return QString();
    if (!m_displayFormat.isEmpty()) {
        if (v.metaType() == QMetaType::fromType<Currency>())
            return formatNumberMask(v.value<Currency>(), m_displayFormat);
        if (isDecimal(v))
            return formatPicture(v.value<Decimal>(), m_displayFormat);
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            return formatNumberMask(Currency::fromUnits(v.toLongLong()), m_displayFormat);
        case QMetaType::Double:
            return formatNumberMask(v.toDouble(), m_displayFormat);
        case QMetaType::QDate:
            return formatPicture(v.toDate(), m_displayFormat);
        case QMetaType::QTime:
            return formatPicture(v.toTime(), m_displayFormat);
        case QMetaType::QDateTime:
            return formatPicture(v.toDateTime(), m_displayFormat);
        default:
            break;
        }
    }
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toString(m_scale > 0 ? std::min(m_scale, 4) : 2, QLatin1Char(','));
    if (isDecimal(v)) {
        const Decimal d = v.value<Decimal>();
        return d.toString(m_scale > 0 ? m_scale : d.scale(), QLatin1Char(','));
    }
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

QVariant Field::coerce(const QVariant& v) const
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    const bool isCurrency = v.metaType() == QMetaType::fromType<Currency>();
    switch (m_type) {
    case FieldType::Integer:
    case FieldType::BigInt: {
        qint64 n = 0;
        if (isCurrency) {
            n = v.value<Currency>().rounded(0).raw() / Currency::kScale;
        } else if (isDecimal(v)) {
            const auto whole = toDecimal(v, 0);
            if (!whole)
                return QVariant();
            n = whole->mantissa();
        } else if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            n = v.toString().trimmed().toLongLong(&ok);
            if (!ok)
                return QVariant();
        } else {
            bool ok = false;
            n = v.toLongLong(&ok);
            if (!ok)
                return QVariant();
        }
        return m_type == FieldType::Integer ? QVariant(int(n)) : QVariant(qlonglong(n));
    }
    case FieldType::Numeric: {
        if (holdsDecimal()) {
            const auto d = toDecimal(v, m_scale);
            return d ? QVariant::fromValue(*d) : QVariant();
        }
        if (isCurrency)
            return v;
        if (isDecimal(v)) {
            try {
                return QVariant::fromValue(v.value<Decimal>().toCurrency());
            } catch (const NumberOutOfRange&) {
                return QVariant();
            }
        }
        std::optional<Currency> c;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            c = Currency::fromUnits(v.toLongLong());
            break;
        case QMetaType::Double:
            c = Currency::fromDouble(v.toDouble());
            break;
        case QMetaType::QString:
            c = parseCurrencyText(v.toString());
            break;
        default:
            break;
        }
        return c ? QVariant::fromValue(*c) : QVariant();
    }
    case FieldType::Float:
        if (isDecimal(v))
            return QVariant(v.value<Decimal>().toString().toDouble());
        return isCurrency ? QVariant(v.value<Currency>().toDouble()) : QVariant(v.toDouble());
    case FieldType::String:
    case FieldType::Memo:
        if (isCurrency)
            return QVariant(v.value<Currency>().toString(m_scale > 0 ? m_scale : 2));
        if (isDecimal(v))
            return QVariant(v.value<Decimal>().toString());
        return QVariant(v.toString());
    case FieldType::FixedChar: {
        QString s = v.toString();
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        return QVariant(s);
    }
    case FieldType::Blob:
        return QVariant(v.toByteArray());
    case FieldType::Date:
        if (v.typeId() == QMetaType::QDateTime)
            return QVariant(v.toDateTime().date());
        if (v.typeId() == QMetaType::QString) {
            const QDate d = parseDate(v.toString());
            return d.isValid() ? QVariant(d) : QVariant();
        }
        return v.toDate().isValid() ? QVariant(v.toDate()) : QVariant();
    case FieldType::Time:
        if (v.typeId() == QMetaType::QDateTime)
            return QVariant(v.toDateTime().time());
        if (v.typeId() == QMetaType::QString) {
            const QTime t = parseTime(v.toString());
            return t.isValid() ? QVariant(t) : QVariant();
        }
        return v.toTime().isValid() ? QVariant(v.toTime()) : QVariant();
    case FieldType::DateTime:
        if (v.typeId() == QMetaType::QDate)
            return QVariant(QDateTime(v.toDate(), QTime(0, 0)));
        return v.toDateTime().isValid() ? QVariant(v.toDateTime()) : QVariant();
    case FieldType::Boolean:
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toUpper();
            return QVariant(s == QLatin1String("S") || s == QLatin1String("T") || s == QLatin1String("TRUE") || s == QLatin1String("1"));
        }
        return QVariant(v.toBool());
    case FieldType::Nested:
        return QVariant();
    }
    return QVariant();
}

void Field::setValue(const QVariant& v)
{
    if (m_kind != FieldKind::Data)
        throw DatasetError(QStringLiteral("Campo calculado não pode ser alterado: %1").arg(m_name));
    const QVariant coerced = coerce(v);
    if (!m_validate) {
        m_owner.writeBuffer(m_index, coerced);
        return;
    }
    if (!m_owner.validatesInRecord()) {
        m_validate(*this, coerced);  // a refusal throws; nothing was written
        m_owner.writeBuffer(m_index, coerced);
        return;
    }
    const QVariant previous = m_owner.currentValue(m_index);
    m_owner.writeBuffer(m_index, coerced);
    try {
        m_validate(*this, coerced);
        // Accepted: the new value stands, whatever the cascade wrote into this field meanwhile.
        m_owner.writeBuffer(m_index, coerced);
    } catch (...) {
        // Only this field goes back; what the handler's cascade wrote elsewhere stays.
        if (m_owner.active() && m_owner.state() != Dataset::State::Browse)
            m_owner.writeBuffer(m_index, previous);
        throw;
    }
}

void Field::setAsString(const QString& text)
{
    if (m_setText) {
        m_setText(*this, text);
        return;
    }
    if (text.isEmpty() && m_type != FieldType::String && m_type != FieldType::FixedChar && m_type != FieldType::Memo) {
        setValue(QVariant());
        return;
    }
    const QVariant coerced = isNumber(m_type) ? typedNumber(text) : coerce(QVariant(text));
    if (coerced.isNull() && !text.trimmed().isEmpty())
        throw ValidationError(QStringLiteral("'%1' não é um valor válido para o campo %2").arg(text, displayLabel()));
    setValue(coerced);
}

void Field::setAsProgramText(const QString& text)
{
    if (text.isEmpty() && m_type != FieldType::String && m_type != FieldType::FixedChar && m_type != FieldType::Memo) {
        setValue(QVariant());
        return;
    }
    const QVariant coerced = coerce(QVariant(text));
    if (coerced.isNull() && !text.trimmed().isEmpty())
        throw DatasetError(QStringLiteral("'%1' não é um valor válido para o campo %2").arg(text, displayLabel()));
    setValue(coerced);
}

QVariant Field::typedNumber(const QString& text) const
{
    const auto refuse = [this](const QString& why) {
        return ValidationError(QStringLiteral("Campo %1: %2").arg(displayLabel(), why));
    };
    QString error;
    if (m_type == FieldType::Numeric && !holdsDecimal()) {
        const auto money = Currency::parse(text, QLatin1Char(','), &error);
        if (!money)
            throw refuse(error);
        return coerce(QVariant::fromValue(*money));
    }
    const auto exact = Decimal::parse(text, QLatin1Char(','), &error);
    if (!exact)
        throw refuse(error);
    if (m_type == FieldType::Integer || m_type == FieldType::BigInt) {
        const Decimal whole = exact->normalized();
        if (whole.scale() > 0)
            throw refuse(QStringLiteral("\"%1\" não é um número inteiro.").arg(text.trimmed()));
        if (m_type == FieldType::Integer
            && (whole.mantissa() > std::numeric_limits<int>::max() || whole.mantissa() < std::numeric_limits<int>::min()))
            throw refuse(Decimal::outOfRangeText(text.trimmed()));
        return coerce(QVariant::fromValue(whole.mantissa()));
    }
    if (m_type == FieldType::Float)
        return QVariant(exact->toString().toDouble());
    const QVariant held = coerce(QVariant::fromValue(*exact));
    if (held.isNull())
        throw refuse(Decimal::outOfRangeText(text.trimmed()));
    return held;
}
