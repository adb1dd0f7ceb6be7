#include "reports/sales/salecells.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/displayformat.h"
#include "reports/engine/reportdatasource.h"

namespace {

const QString kMoney = QStringLiteral("###,##0.00");

Currency money(const ReportDataSource& d, const QString& field)
{
    return DisplayFormat::toCurrency(d.fieldValue(field));
}

int code(const ReportDataSource& d, const QString& field)
{
    return d.fieldValue(field).toInt();
}

const SaleHandOver& sale(const ListingHandOver& hand)
{
    return hand.part<SaleHandOver>();
}

// The plan totals, or only those whose payment form is the filtered one.
Currency paymentFormValue(const ReportDataSource& d, int filtro)
{
    Currency v;
    for (int n = 1; n <= 5; ++n) {
        const Currency plan = money(d, QStringLiteral("VEN_TOTALPP%1").arg(n));
        if (filtro < 1 || code(d, QStringLiteral("FP%1_CODIGO").arg(n)) == filtro)
            v += plan;
    }
    return v;
}

// A row paid in another form besides the exclusive one does not print.
bool paidOnlyIn(const ReportDataSource& d, int unica)
{
    bool used = false;
    for (int n = 1; n <= 5; ++n) {
        const int form = code(d, QStringLiteral("FP%1_CODIGO").arg(n));
        if (form == unica)
            used = true;
        else if (form > 0)
            return false;
    }
    return used;
}

// Plan n's payment-form name, cut to 15 characters; empty when the form is unknown.
QString formName(const ListingHandOver& hand, const ReportDataSource& d, int n)
{
    return sale(hand).paymentForms.value(code(d, QStringLiteral("FP%1_CODIGO").arg(n))).left(15);
}

// The first plan's name, shown only for a registered plan: 99 is the entry of a second plan
// or a payment in cash.
QString firstPlanName(const ListingLayout& lay, const ListingHandOver& hand, const ReportDataSource& d)
{
    const int plan = code(d, QStringLiteral("PP1_CODIGO"));
    if (!sale(hand).plans.contains(plan))
        return QString();
    if (plan == 99)
        return code(d, QStringLiteral("PP2_CODIGO")) > 0 ? lay.entryText : QStringLiteral("AVISTA");
    return sale(hand).plans.value(plan);
}

// Plan n's text in a continuation label.
QString planLine(PlanPart part, const ListingHandOver& hand, const ReportDataSource& d, int n)
{
    switch (part) {
    case PlanPart::Nsu:
        return d.fieldValue(QStringLiteral("VEN_NSU%1").arg(n)).toString().trimmed();
    case PlanPart::Authorisation:
        return d.fieldValue(QStringLiteral("VEN_CARTAO%1").arg(n)).toString().trimmed();
    case PlanPart::PlanCode:
        return QString::number(code(d, QStringLiteral("PP%1_CODIGO").arg(n)));
    case PlanPart::FormName:
        return formName(hand, d, n);
    case PlanPart::Total:
        return DisplayFormat::number(money(d, QStringLiteral("VEN_TOTALPP%1").arg(n)), kMoney);
    case PlanPart::Instalment:
        return SaleRules::instalment(d, n);
    }
    return QString();
}

const QString kGross = QStringLiteral("VEN_TOTALBRUTO");
const QString kDiscount = QStringLiteral("VEN_TOTALDESC");
const QString kNet = QStringLiteral("VEN_TOTALLIQUIDO");

using Row = std::function<QString(const ReportDataSource&, const ListingHandOver&, const ListingLayout&,
                                  const LayoutColumn&, Currency&)>;

NamedCellRef make(const char* name, Row row, QStringList fields = {},
                  std::function<QString(const QHash<QString, Currency>&)> total = {})
{
    auto c = std::make_shared<NamedCell>();
    c->name = QString::fromLatin1(name);
    c->row = std::move(row);
    c->fields = std::move(fields);
    c->total = std::move(total);
    return c;
}

Currency discountShare(const ReportDataSource& d)
{
    return SaleRules::percentOf(money(d, kDiscount), money(d, kGross));
}

const QHash<QString, NamedCellRef>& registry()
{
    static const QHash<QString, NamedCellRef> cells = [] {
        QHash<QString, NamedCellRef> r;
        auto add = [&r](NamedCellRef c) { r.insert(c->name, std::move(c)); };
        auto percent = [](const ReportDataSource& d, const ListingHandOver&, const ListingLayout&, const LayoutColumn&,
                          Currency& v) {
            v = discountShare(d);
            return DisplayFormat::number(v, kMoney);
        };
        add(make("DiscountPercent", percent, {kGross, kDiscount, kNet}, [](const QHash<QString, Currency>& f) {
            return DisplayFormat::number(SaleRules::percentOf(f.value(kDiscount), f.value(kGross)), kMoney);
        }));
        add(make("DiscountPercentOfNet", percent, {kGross, kDiscount, kNet}, [](const QHash<QString, Currency>& f) {
            return DisplayFormat::number(SaleRules::percentOf(f.value(kGross) - f.value(kNet), f.value(kGross)), kMoney);
        }));
        add(make("PaymentFormValue", [](const ReportDataSource& d, const ListingHandOver& h, const ListingLayout&,
                                        const LayoutColumn&, Currency& v) {
            v = paymentFormValue(d, sale(h).codigoFormaPagFiltro);
            return DisplayFormat::number(v, kMoney);
        }));
        add(make("Operation", [](const ReportDataSource& d, const ListingHandOver&, const ListingLayout&, const LayoutColumn&,
                                 Currency&) { return SaleRules::operation(d, false); }));
        add(make("Situation", [](const ReportDataSource& d, const ListingHandOver& h, const ListingLayout&, const LayoutColumn&,
                                 Currency&) { return SaleRules::situation(h, d); }));
        add(make("FirstPlanName", [](const ReportDataSource& d, const ListingHandOver& h, const ListingLayout& l,
                                     const LayoutColumn&, Currency&) { return firstPlanName(l, h, d); }));
        add(make("FirstPlanForm", [](const ReportDataSource& d, const ListingHandOver& h, const ListingLayout&,
                                     const LayoutColumn&, Currency&) { return formName(h, d, 1); }));
        add(make("FirstPlanInstalment", [](const ReportDataSource& d, const ListingHandOver& h, const ListingLayout&,
                                           const LayoutColumn&, Currency&) {
            return sale(h).plans.contains(code(d, QStringLiteral("PP1_CODIGO"))) ? SaleRules::instalment(d, 1) : QString();
        }));
        add(make("LessFormDiscount", [](const ReportDataSource& d, const ListingHandOver& h, const ListingLayout&,
                                        const LayoutColumn& c, Currency& v) {
            v = money(d, c.source);
            if (!c.codeField.isEmpty()) {
                const auto found = sale(h).formDiscounts.constFind(code(d, c.codeField));
                if (found != sale(h).formDiscounts.constEnd())
                    v = v - v * found.value() / qint64(100);
            }
            return DisplayFormat::number(v, kMoney);
        }));
        return r;
    }();
    return cells;
}

}  // namespace

namespace SaleRules {

QString operation(const ReportDataSource& d, bool longTexts)
{
    const QString op = d.fieldValue(QStringLiteral("IVD_OPERACAO")).toString().trimmed();
    if (op == u"V")
        return longTexts ? QStringLiteral("VENDA") : QStringLiteral("VDA");
    if (op == u"S")
        return longTexts ? QStringLiteral("SRVÇO") : QStringLiteral("SRV");
    if (op == u"D")
        return longTexts ? QStringLiteral("DEVOL") : QStringLiteral("DEV");
    return longTexts ? QStringLiteral("TROCA") : QStringLiteral("TRC");
}

QString situation(const ListingHandOver& hand, const ReportDataSource& d)
{
    return sale(hand).situations.value(code(d, QStringLiteral("SIT_CODIGO")), QStringLiteral("PENDENTE"));
}

QString discountPercent(const ReportDataSource& d)
{
    return formatted(discountShare(d));
}

QString instalment(const ReportDataSource& d, int n)
{
    const Currency total = money(d, QStringLiteral("VEN_TOTALPP%1").arg(n));
    if (total <= Currency())
        return QString();
    const int plan = code(d, QStringLiteral("PP%1_CODIGO").arg(n));
    if (plan >= 1 && plan <= 76)
        return DisplayFormat::number(total / qint64(plan), kMoney);
    if (plan == 77 || plan == 88 || plan == 99)
        return DisplayFormat::number(total, kMoney);
    return QString();
}

PlanBlock planBlock(const ListingHandOver& hand, const ReportDataSource& d, const QString& entryText, bool firstByForm)
{
    const QHash<int, QString>& forms = sale(hand).paymentForms;
    PlanBlock b;
    if (money(d, QStringLiteral("VEN_TOTALPP1")) > Currency() || (firstByForm && code(d, QStringLiteral("FP1_CODIGO")) > 0)) {
        const int plan = code(d, QStringLiteral("PP1_CODIGO"));
        b.plans = plan != 99 ? QString::number(plan)
                             : code(d, QStringLiteral("PP2_CODIGO")) > 0 ? entryText : QStringLiteral("AVISTA");
        b.forms = forms.value(code(d, QStringLiteral("FP1_CODIGO")));
        b.values = formatted(money(d, QStringLiteral("VEN_TOTALPP1")));
    }
    for (int n = 2; n <= 5; ++n) {
        const Currency total = money(d, QStringLiteral("VEN_TOTALPP%1").arg(n));
        if (total <= Currency())
            continue;
        b.plans += QLatin1Char('\r') + QString::number(code(d, QStringLiteral("PP%1_CODIGO").arg(n)));
        const int form = code(d, QStringLiteral("FP%1_CODIGO").arg(n));
        if (forms.contains(form))
            b.forms += QLatin1Char('\r') + forms.value(form);
        b.values += QLatin1Char('\r') + formatted(total);
    }
    return b;
}

}  // namespace SaleRules

namespace SaleCells {

NamedCellRef cell(const QString& name)
{
    return registry().value(name);
}

LayoutColumn named(LayoutColumn c, const char* name)
{
    c.cell = CellKind::Named;
    c.named = cell(QString::fromLatin1(name));
    return c;
}

LayoutTotal total(const char* caption, const char* cellName, const char* labelName)
{
    LayoutTotal t;
    t.caption = QString::fromUtf8(caption);
    t.name = QString::fromLatin1(labelName);
    t.named = cell(QString::fromLatin1(cellName));
    return t;
}

void exclusivePaymentForm(ListingLayout& layout)
{
    layout.rowLeftOut = [](const ReportDataSource& d, const ListingHandOver& h) {
        const int unica = sale(h).codigoFormaPagUnica;
        return unica > 0 && !paidOnlyIn(d, unica);
    };
}

void laterPlans(ListingLayout& layout)
{
    // The second plan's total decides: zero prints nothing; a negative one leaves the first
    // line empty (values "0,00") under the later plans.
    layout.continuation = [](ReportBand& band, const ReportDataSource& data, const ListingHandOver& hand,
                             const ListingLayout& lay, bool& print) {
        const Currency second = money(data, QStringLiteral("VEN_TOTALPP2"));
        if (second == Currency()) {
            print = false;
            return;
        }
        for (const PlanLineLabel& p : lay.planLines) {
            QString text = p.part == PlanPart::Total || p.part == PlanPart::Instalment ? DisplayFormat::number(Currency(), kMoney)
                                                                                       : QString();
            if (second > Currency())
                text = planLine(p.part, hand, data, 2);
            for (int n = 3; n <= 5; ++n) {
                if (money(data, QStringLiteral("VEN_TOTALPP%1").arg(n)) <= Currency())
                    continue;
                const QString line = planLine(p.part, hand, data, n);
                if (p.part != PlanPart::FormName || !line.isEmpty())
                    text += QLatin1Char('\r') + line;
            }
            band.item(p.name)->caption = text;
        }
    };
}

}  // namespace SaleCells
