// The due dates of one payment slot of a sale, on their own.
#include "operationstesting.h"

#include "data/fb/dberror.h"

#include <QSet>

namespace {

QString sqlData(const QDate& d)
{
    return d.isValid() ? QStringLiteral("cast('%1' as date)").arg(d.toString(Qt::ISODate)) : QStringLiteral("null");
}

QDate sabadoDomingo(QDate d)
{
    if (d.dayOfWeek() == 7)
        return d.addDays(1);
    if (d.dayOfWeek() == 6)
        return d.addDays(2);
    return d;
}

struct Parcela {
    QDate vencimento;  // the date the rules step through
    QDate titulo;      // the title's due date
    QDate original;    // the title's original due date
};

void PrintTo(const Parcela& p, std::ostream* os)
{
    *os << p.vencimento.toString(Qt::ISODate).toStdString() << "/" << p.titulo.toString(Qt::ISODate).toStdString()
        << "/" << p.original.toString(Qt::ISODate).toStdString();
}
[[maybe_unused]] bool operator==(const Parcela& a, const Parcela& b)
{
    return a.vencimento == b.vencimento && a.titulo == b.titulo && a.original == b.original;
}

// Dates that need not shift: the three are one.
QList<Parcela> simples(const QList<QDate>& datas)
{
    QList<Parcela> out;
    for (const QDate& d : datas)
        out.append({d, d, d});
    return out;
}

}  // namespace

class DueDatesTest : public OperationsTest {
public:
    QDate hoje() { return QDate::fromString(one(QStringLiteral("select current_date from rdb$database")), Qt::ISODate); }

    QList<Parcela> vencimentos(int slot, int plano, int intervalo, int inicial, int forma, const char* r, const QDate& base,
                               const char* entrega, const char* p81, const char* p352, int parcelas)
    {
        const QStringList linhas = all(QStringLiteral(
            "select vencimento, datavenc, datavencorig from vencimentos_parcelas(%1, %2, %3, %4, %5, '%6', %7, '%8', "
            "'%9', '%10', %11) order by parcela")
                .arg(slot).arg(plano).arg(intervalo).arg(inicial).arg(forma)
                .arg(QLatin1String(r), sqlData(base), QLatin1String(entrega), QLatin1String(p81), QLatin1String(p352))
                .arg(parcelas));
        QList<Parcela> out;
        for (const QString& l : linhas) {
            const QStringList c = l.split(QLatin1Char('|'));
            out.append({QDate::fromString(c[0], Qt::ISODate), QDate::fromString(c[1], Qt::ISODate),
                        QDate::fromString(c[2], Qt::ISODate)});
        }
        return out;
    }
};


TEST_F(DueDatesTest, EachSlotRuleGivesItsDates)
{
    const QDate h = hoje();
    const QDate futuro = h.addDays(10);
    const QDate passado = h.addDays(-5);
    auto mes = [](const QDate& d, int n) { return d.addMonths(n); };  // Qt clamps to the month's end too
    struct Case {
        const char* behaviour;
        int slot, plano, intervalo, inicial, forma;
        const char* r;
        QDate base;
        const char* entrega;
        const char* p81;
        const char* p352;
        QList<Parcela> esperado;
    };
    const Case cases[] = {
        {"slot 1, future base: from the base by 30-day steps", 1, 3, 30, 0, 4, "1", futuro, "S", "N", "N",
         simples({futuro, futuro.addDays(30), futuro.addDays(60)})},
        {"slot 1, future base, parameter 352: calendar months", 1, 3, 30, 0, 4, "1", futuro, "S", "N", "S",
         simples({futuro, mes(futuro, 1), mes(futuro, 2)})},
        {"slot 1, base today: a calendar month, then 30-day steps", 1, 3, 30, 0, 4, "1", h, "S", "N", "N",
         simples({mes(h, 1), h.addDays(60), h.addDays(90)})},
        {"slot 1, base today, parameter 352: calendar months throughout", 1, 3, 30, 0, 4, "1", h, "S", "N", "S",
         simples({mes(h, 1), mes(h, 2), mes(h, 3)})},
        {"slot 1, empty base date counts as today", 1, 3, 30, 0, 4, "1", QDate(), "S", "N", "N",
         simples({mes(h, 1), h.addDays(60), h.addDays(90)})},
        {"slot 1, form 2 or below is due today", 1, 3, 30, 0, 2, "1", h, "S", "N", "N",
         simples({h, h.addDays(60), h.addDays(90)})},
        {"slot 1, R 0: every title due today", 1, 91, 15, 0, 4, "0", h, "S", "N", "N",
         {{h, h, h}, {h.addDays(15), h, h.addDays(15)}, {h.addDays(30), h, h.addDays(30)}}},
        {"slot 1, delivery C with parameter 81 P: from the base by months", 1, 3, 30, 0, 4, "1", passado, "C", "P", "N",
         simples({passado, mes(passado, 1), mes(passado, 2)})},
        {"slot 1, plan above 100: the initial interval, then the interval", 1, 105, 30, 10, 4, "1", h, "S", "N", "N",
         simples({h.addDays(10), h.addDays(40)})},
        {"slot 1, parameter 81 other than N keeps today plus the interval", 1, 3, 30, 0, 4, "1", h, "S", "P", "N",
         simples({h.addDays(30), h.addDays(60), h.addDays(90)})},
        {"slot 2, future base: calendar months from it", 2, 3, 30, 0, 4, "1", futuro, "S", "N", "N",
         simples({futuro, mes(futuro, 1), mes(futuro, 2)})},
        {"slot 2, base today: calendar months from the next one", 2, 3, 30, 0, 4, "1", h, "S", "N", "N",
         simples({mes(h, 1), mes(h, 2), mes(h, 3)})},
        {"slot 2, R 0 is due today only on the first date", 2, 3, 30, 0, 4, "0", h, "S", "N", "N",
         simples({h, mes(h, 2), mes(h, 3)})},
        {"slot 3, initial interval: the base plus it, then the interval", 3, 105, 30, 10, 4, "1", h, "S", "N", "N",
         simples({h.addDays(10), h.addDays(40)})},
        {"slot 4 steps by months on the interval alone", 4, 105, 30, 10, 4, "1", h, "S", "N", "N",
         simples({mes(h, 1), mes(h, 2)})},
        {"slot 5, other interval: plain steps", 5, 91, 15, 0, 4, "1", futuro, "S", "N", "N",
         simples({futuro, futuro.addDays(15), futuro.addDays(30)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(vencimentos(c.slot, c.plano, c.intervalo, c.inicial, c.forma, c.r, c.base, c.entrega, c.p81, c.p352,
                              int(c.esperado.size())),
                  c.esperado);
    }
}

TEST_F(DueDatesTest, HolidaysAndWeekendsPushTheTitlesOfForms4And6)
{
    const QDate h = hoje();
    QDate sexta = h.addDays(10);
    while (sexta.dayOfWeek() != 5)
        sexta = sexta.addDays(1);
    // A Friday holiday, then the weekend: the title falls on Monday. A type-2 holiday is no holiday here.
    run({QStringLiteral("insert into feriados (fer_data, fer_tipo) values ('%1', '1')").arg(sexta.toString(Qt::ISODate)),
         QStringLiteral("insert into feriados (fer_data, fer_tipo) values ('%1', '3')").arg(sexta.addDays(30).toString(Qt::ISODate)),
         QStringLiteral("insert into feriados (fer_data, fer_tipo) values ('%1', '3')").arg(sexta.addDays(31).toString(Qt::ISODate)),
         QStringLiteral("insert into feriados (fer_data, fer_tipo) values ('%1', '2')").arg(sexta.addDays(60).toString(Qt::ISODate))});
    EXPECT_EQ(one(QStringLiteral("select dias from fu_dias_feriado('%1')").arg(sexta.addDays(30).toString(Qt::ISODate))),
              QStringLiteral("2"));
    const QDate segunda = sexta.addDays(3);
    const QList<Parcela> esperado = {{sexta, segunda, segunda},
                                     {sexta.addDays(30), sabadoDomingo(sexta.addDays(32)), sabadoDomingo(sexta.addDays(32))},
                                     {sexta.addDays(60), sabadoDomingo(sexta.addDays(60)), sabadoDomingo(sexta.addDays(60))}};
    EXPECT_EQ(vencimentos(1, 91, 30, 0, 4, "4", sexta, "S", "N", "N", 3), esperado);
    // Slots 2 to 5 step by 30 days whatever the plan's interval.
    EXPECT_EQ(vencimentos(2, 91, 15, 0, 4, "6", sexta, "S", "N", "N", 3), esperado);
}

TEST_F(DueDatesTest, MonthsClampToTheMonthsEndAndWeekendsMoveToMonday)
{
    struct Case { QDate data; int meses; QDate esperado; };
    const Case meses[] = {{QDate(2027, 1, 31), 1, QDate(2027, 2, 28)}, {QDate(2028, 1, 31), 1, QDate(2028, 2, 29)},
                          {QDate(2027, 3, 31), -1, QDate(2027, 2, 28)}, {QDate(2027, 5, 15), 0, QDate(2027, 5, 15)},
                          {QDate(2026, 12, 31), 2, QDate(2027, 2, 28)}};
    for (const Case& c : meses)
        EXPECT_EQ(one(QStringLiteral("select data from fu_inc_dec_mes('%1', %2)").arg(c.data.toString(Qt::ISODate)).arg(c.meses)),
                  c.esperado.toString(Qt::ISODate));
    const Case dias[] = {{QDate(2027, 1, 2), 0, QDate(2027, 1, 4)}, {QDate(2027, 1, 3), 0, QDate(2027, 1, 4)},
                         {QDate(2027, 1, 4), 0, QDate(2027, 1, 4)}, {QDate(2027, 1, 8), 0, QDate(2027, 1, 8)}};
    for (const Case& c : dias)
        EXPECT_EQ(one(QStringLiteral("select data from fu_dia_util('%1')").arg(c.data.toString(Qt::ISODate))),
                  c.esperado.toString(Qt::ISODate));
}

TEST_F(DueDatesTest, ASlotOutsideOneToFiveIsRefused)
{
    QString erro;
    try {
        all(QStringLiteral("select * from vencimentos_parcelas(6, 3, 30, 0, 4, '1', current_date, 'S', 'N', 'N', 3)"));
    } catch (const DbError& e) {
        erro = e.message();
    }
    EXPECT_TRUE(erro.contains(QStringLiteral("PARCELAS DA POSIÇÃO DE PAGAMENTO INVÁLIDAS"))) << erro.toStdString();
}
