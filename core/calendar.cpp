#include "core/calendar.h"

#include <QStringList>

namespace {

const char16_t* const kMonths[] = {u"Janeiro", u"Fevereiro", u"Marco",    u"Abril",
                                   u"Maio",    u"Junho",     u"Julho",    u"Agosto",
                                   u"Setembro", u"Outubro",  u"Novembro", u"Dezembro"};
const char16_t* const kWeekdays[] = {u"Domingo", u"Segunda", u"Terça", u"Quarta",
                                     u"Quinta",  u"Sexta",   u"Sábado"};

std::optional<QTime> parseTime(QStringView text)
{
    const QString t = text.trimmed().toString();
    for (const char* format : {"h:m:s", "h:m"}) {
        const QTime time = QTime::fromString(t, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

std::optional<int> number(QStringView part, int maxDigits)
{
    if (part.isEmpty() || part.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Two-digit years fall in the fifty years before today or the years after them.
int widenYear(int year, int currentYear)
{
    const int pivot = currentYear - 50;
    year += pivot / 100 * 100;
    if (year < pivot)
        year += 100;
    return year;
}

}  // namespace

QString NomeMes(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf16(kMonths[month - 1]);
}

QString NomeDiaSemana(int day, bool abreviado)
{
    if (day < 1 || day > 7)
        return QString();
    const QString name = QString::fromUtf16(kWeekdays[day - 1]);
    return abreviado ? name.left(3) : name;
}

int ParteData(int part, const QDate& date)
{
    switch (part) {
    case 0:
        return date.day();
    case 1:
        return date.month();
    case 2:
        return date.year();
    default:
        return 0;
    }
}

QDate AvancaMeses(int months, const QDate& date)
{
    if (months <= 0)
        return date;
    return date.addMonths(months);
}

QTime DiferencaHoras(const QTime& inicio, const QTime& fim)
{
    if (!inicio.isValid() || !fim.isValid())
        return QTime();
    constexpr int kDay = 24 * 3600;
    const int seconds = (inicio.secsTo(fim) + kDay) % kDay;
    return QTime(0, 0).addSecs(seconds);
}

QString DiferencaHoras(QStringView inicio, QStringView fim)
{
    const auto start = parseTime(inicio);
    const auto end = parseTime(fim);
    if (!start || !end)
        return QString();
    return DiferencaHoras(*start, *end).toString(QStringLiteral("hh:mm:ss"));
}

std::optional<QDate> parseShortDate(QStringView text, QDate today)
{
    if (!today.isValid())
        today = QDate::currentDate();
    const QList<QStringView> parts = text.trimmed().split(u'/');
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    const auto day = number(parts[0], 2);
    const auto month = number(parts[1], 2);
    if (!day || !month)
        return std::nullopt;
    int year = today.year();
    if (parts.size() == 3) {
        const auto y = number(parts[2], 4);
        if (!y)
            return std::nullopt;
        year = parts[2].size() <= 2 ? widenYear(*y, today.year()) : *y;
    }
    const QDate date(year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}
