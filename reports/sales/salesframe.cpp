#include "reports/sales/salesframe.h"

namespace SalesFrame {

QStringList standardSaleTypes()
{
    return {QStringLiteral("0 - Vendas interna"),     QStringLiteral("1 - Vendas Externa/Site"),
            QStringLiteral("2 - Vendas Loja"),        QStringLiteral("3 - O.S. Interna"),
            QStringLiteral("4 - O.S. Garantia"),      QStringLiteral("5 - O.S (3,4,7,10,11 )"),
            QStringLiteral("6 - Vendas Consignação"), QStringLiteral("7 - O.S.Retorno"),
            QStringLiteral("8 - Vendas (0,1,6 )"),    QStringLiteral("9 - Vendas Comodato"),
            QStringLiteral("10 - O.S. Locação"),      QStringLiteral("11 - O.S. Externa"),
            QStringLiteral("12 - O.S. (3,11 )"),      QStringLiteral("13 - Vendas (0,1,2,6 )"),
            QStringLiteral("14 - Troca"),             QStringLiteral("15 - Devolução"),
            QStringLiteral("99 - Todas")};
}

QStringList saleTypeFragments(std::initializer_list<const char*> letters, const QString& alias)
{
    QStringList out;
    for (const char* l : letters) {
        const QStringList parts = QString::fromLatin1(l).split(QLatin1Char(','));
        if (parts.size() == 1) {
            out << QStringLiteral("  AND %1.VEN_TIPO='%2'").arg(alias, parts[0]);
            continue;
        }
        QStringList quoted;
        for (const QString& p : parts)
            quoted << QLatin1Char('\'') + p + QLatin1Char('\'');
        out << QStringLiteral("  AND (%1.VEN_TIPO IN (%2))").arg(alias, quoted.join(QLatin1Char(',')));
    }
    return out;
}

QStringList standardSaleTypeFragments(const QString& alias)
{
    return saleTypeFragments({"I", "E", "L", "O", "G", "O,G,X,A,R", "C", "R", "I,E,C,S", "D", "A", "X", "O,X", "I,E,L,C", "T", "U",
                              "I,E,O,G,X,C"},
                             alias);
}

FilterValues defaultValues(const ListingDeclaration& decl)
{
    FilterValues v;
    for (const ListingControl& c : decl.controls) {
        if (c.kind == ControlKind::Choice || c.kind == ControlKind::Radio)
            v.set(c.name, c.defaultItem);
        else if (c.kind != ControlKind::Date)
            v.set(c.name, c.defaultText);
    }
    return v;
}

ClauseStep period(const QString& selector, const QStringList& columns)
{
    ClauseStep s;
    s.kind = StepKind::Period;
    s.selector = selector;
    for (const QString& c : columns)
        s.fragments << c + QStringLiteral(" BETWEEN ? AND ?");
    return s;
}

ClauseStep store(const QString& control, const QString& column)
{
    ClauseStep s;
    s.kind = StepKind::Store;
    s.control = control;
    s.fragments = {QStringLiteral("  AND %1 IN (?)").arg(column), QStringLiteral(" AND %1=?").arg(column)};
    return s;
}

ClauseStep equals(const char* control, const QString& fragment, const QString& whenEmpty, QList<int> models)
{
    ClauseStep s;
    s.kind = StepKind::Value;
    s.control = QString::fromUtf8(control);
    s.fragments = {fragment};
    s.whenEmpty = whenEmpty;
    s.models = std::move(models);
    return s;
}

ClauseStep inList(const char* control, const QString& fragment, QList<int> models)
{
    ClauseStep s;
    s.kind = StepKind::List;
    s.control = QString::fromUtf8(control);
    s.fragments = {fragment};
    s.models = std::move(models);
    return s;
}

ClauseStep picked(const char* control, QStringList fragments, QList<int> models)
{
    ClauseStep s;
    s.kind = StepKind::Choice;
    s.control = QString::fromUtf8(control);
    s.fragments = std::move(fragments);
    s.models = std::move(models);
    return s;
}

ClauseStep sacrificed(const char* control, const QString& alias)
{
    return picked(control, {QStringLiteral(" AND %1.VEN_SACRIFICADA='S'").arg(alias),
                            QStringLiteral(" AND %1.VEN_SACRIFICADA='N'").arg(alias), QString()});
}

ClauseStep exitPeriod(bool exits)
{
    const QString d = exits ? QStringLiteral("SDA") : QStringLiteral("NTF");
    const QString date = QStringLiteral("%1.%1_DATA").arg(d);
    return period(QStringLiteral("cbData"), {date, QStringLiteral("%1.%1_DATABAIXA").arg(d), date});
}

ClauseStep exitSalesOnly(bool exits)
{
    ClauseStep s;
    s.kind = StepKind::Fixed;
    s.fragments = {(exits ? QStringLiteral(" AND SDA.SDA_TIPOMOV='1'") : QString())
                   + QStringLiteral(" AND NAF.NAF_CFOPAUX IN (5101,5102,6401,6101,6102,5403,5405,6403,5401)")};
    return s;
}

ListingModel slottedModel(int number, const char* caption, const char* dataset, const QString& outer, const QString& slot,
                          ListingLayout layout, QList<ReferenceSum> references)
{
    ListingModel m;
    m.number = number;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QString::fromLatin1(dataset);
    m.shape = outer;
    m.slotCount = 5;
    m.slotShape = slot;
    m.layout = std::move(layout);
    m.references = std::move(references);
    return m;
}

}  // namespace SalesFrame
