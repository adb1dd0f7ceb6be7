#include "reports/listingrunner.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "core/calendar.h"
#include "data/modules/carnedatasets.h"
#include "tools/fm_graf01.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlprovider.h"
#include "reports/datasetreportsource.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/listingheader.h"
#include "reports/engine/reportexport.h"
#include "reports/engine/reportpreview.h"

ListingRunner::ListingRunner(SqlConnection& connection, const ListingDeclaration& declaration, ListingContext context)
    : m_con(connection), m_decl(declaration), m_context(std::move(context))
{
    showChart = [](const QString& title, const Dataset& graf) { TfM_Graf01::Executar(graf, title); };
}

ListingRunner::~ListingRunner() = default;

QString ListingRunner::levelNamed(QString text) const
{
    const char* const keys[] = {"{%SETOR}", "{%LINHA}", "{%SECAO}", "{%GRUPO}", "{%SETORES}", "{%LINHAS}", "{%SECOES}", "{%GRUPOS}"};
    for (int i = 0; i < 8; ++i)
        if (text.contains(QLatin1String(keys[i])))
            text.replace(QLatin1String(keys[i]), m_context.hierarchy.value(i, m_context.hierarchy.value(i - 4) + QLatin1Char('s')));
    return text;
}

void ListingRunner::namedLevels(ListingLayout& layout) const
{
    auto name = [this](const QString& text) { return levelNamed(text); };
    layout.groupHead = name(layout.groupHead);
    layout.groupTotalsCaption = name(layout.groupTotalsCaption);
    for (LayoutGroup& g : layout.innerGroups) {
        g.head = name(g.head);
        g.totalsCaption = name(g.totalsCaption);
    }
}

namespace {

QString longStore(const ListingStore& s)
{
    return QString::number(s.code) + QStringLiteral(" - ") + s.name + QStringLiteral(" - ") + s.fantasy
           + QStringLiteral(" - CNPJ: ") + s.cnpj + QStringLiteral(" - I.E: ") + s.ie;
}

QString addressOf(const ListingStore& s)
{
    return s.address + QStringLiteral(", ") + s.number + QStringLiteral(" - CEP: ") + s.cep + QStringLiteral(" - ")
           + s.district + QStringLiteral(" - ") + s.city + QStringLiteral("-") + s.uf;
}

void closeQuietly(Dataset& ds)
{
    if (ds.active())
        ds.close();
}

}  // namespace

// A single typed code: it, "- " and its store's name; otherwise the login store's code, "-" and name.
QString ListingRunner::typedOrLoginStore(const FilterValues& values) const
{
    const QString filter = m_context.freeUser ? values.text(m_decl.storeControl) : QString();
    const auto code = filter.isEmpty() || filter.contains(QLatin1Char(',')) ? std::nullopt : parseCode(filter);
    if (code) {
        const ListingStore* s = m_context.store(int(*code));
        return QString::number(*code) + QStringLiteral("- ") + (s ? s->name : QString());
    }
    const ListingStore* login = m_context.store(m_context.loginStore);
    return QString::number(m_context.loginStore) + QLatin1Char('-') + (login ? login->name : QString());
}

ListingHeaderLines ListingRunner::headerLines(const ListingLayout& layout, const FilterValues& values) const
{
    ListingHeaderLines h;
    // A user bound to the login store lists only its rows: the line names that store alone,
    // whatever was typed.
    const QString filter = m_context.freeUser || m_decl.storeControl.isEmpty() ? values.text(m_decl.storeControl)
                                                                                : QString::number(m_context.loginStore);
    const bool list = filter.contains(QLatin1Char(','));
    // A single code: that store; none: the login store. A code the store list lacks prints
    // the code alone rather than another store's data.
    const int code = filter.isEmpty() ? m_context.loginStore : parseCode(filter).value_or(0);
    const ListingStore* store = list ? nullptr : m_context.store(code);
    if (layout.store == StoreLine::TypedOrLogin)
        h.store = typedOrLoginStore(values);
    else if (layout.store == StoreLine::Login)
        h.store = QString::number(m_context.loginStore) + QStringLiteral(" - ") + m_context.loginStoreAbbrev;
    else if (layout.store == StoreLine::LoginWithList)
        h.store = QString::number(m_context.loginStore) + QStringLiteral(" - ") + m_context.loginStoreAbbrev
                  + (filter.isEmpty() ? QString() : layout.storeListPrefix + filter);
    else if (list)
        h.store = layout.store == StoreLine::LongPlainList ? filter : QStringLiteral("LOJAS: ") + filter;
    else if (layout.store == StoreLine::Short)
        h.store = filter.isEmpty() ? QString::number(m_context.loginStore) + QStringLiteral(" - ") + m_context.loginStoreAbbrev
                                   : QString::number(code) + QStringLiteral(" - ") + (store ? store->abbrev : QString());
    else
        h.store = store ? longStore(*store) : QString::number(code);
    // A list of stores has no one address: the line stays empty.
    if (layout.address && store)
        h.address = addressOf(*store);

    const QDate from = values.date(m_decl.startDate);
    const QDate to = values.date(m_decl.endDate);
    QString title = layout.titleControl.isEmpty() ? layout.title : layout.titles.value(values.item(layout.titleControl));
    if (layout.titleKind == TitleKind::WithPeriod)
        title += ListingHeader::period(from, to).mid(QStringLiteral("PERÍODO DE ").size()) + layout.titleEnd;
    if (layout.titleSuffix)
        title += layout.titleSuffix(values);
    else if (layout.periodText)
        h.period = layout.periodText(values);
    else if (!layout.periodControl.isEmpty())
        h.period = layout.periodPrefix + values.text(layout.periodControl);
    else
        h.period = ListingHeader::period(from, to);
    QString lead = values.text(layout.periodLeadControl);
    if (!layout.periodLeadName.isEmpty() && !lead.isEmpty())
        lead += QLatin1Char('-') + values.text(layout.periodLeadName);
    if (!layout.periodLeadControl.isEmpty() && !lead.isEmpty() && !h.period.isEmpty())
        h.period = layout.periodLead + lead + QStringLiteral(" - ") + h.period;
    const QString brokerName = values.text(m_decl.brokerNameControl);
    if (!brokerName.isEmpty() || (layout.brokerByCode && !values.text(m_decl.brokerCodeControl).isEmpty())) {
        const QString suffix = QString(layout.brokerPattern)
                                   .replace(QStringLiteral("{CODE}"), values.text(m_decl.brokerCodeControl))
                                   .replace(QStringLiteral("{NAME}"), brokerName);
        if (layout.broker == BrokerOn::Period)
            h.period += suffix;
        else if (layout.broker == BrokerOn::Title)
            title += suffix;
    }
    h.title = ListingHeader::title(m_context.menuCode, title);
    h.user = m_context.userNickname;
    return h;
}

QString ListingRunner::chartTitle(const ListingChart& chart, const FilterValues& values, Currency total) const
{
    // The typed store, else the login store: its code and fantasy name.
    const QString filter = values.text(m_decl.storeControl);
    const int code = filter.isEmpty() ? m_context.loginStore : parseCode(filter).value_or(0);
    const ListingStore* store = m_context.store(code);
    QString storeLine = filter.contains(QLatin1Char(','))
                            ? QStringLiteral("LOJAS: ") + filter
                            : QString::number(code) + QStringLiteral(" - ") + (store ? store->fantasy : QString());
    if (chart.typedOrLoginStore)
        storeLine = typedOrLoginStore(values);
    if (chart.loginStoreWithList) {
        const ListingStore* login = m_context.store(m_context.loginStore);
        storeLine = QString::number(m_context.loginStore) + QStringLiteral(" - ") + (login ? login->fantasy : QString())
                    + (filter.isEmpty() ? QString() : QStringLiteral(" - LOJA(S): ") + filter);
    }
    const QString period = chart.periodControl.isEmpty()
                               ? ListingHeader::period(values.date(m_decl.startDate), values.date(m_decl.endDate))
                               : QStringLiteral("PERÍODO DE ") + values.text(chart.periodControl);
    return QStringList{storeLine, period,
                       chart.name, chart.totalCaption + FormataValor(total)}
        .join(QLatin1Char('\r'));
}

ListingOutcome ListingRunner::chart(const ListingChart& chart, const FilterValues& values, Dataset& rows)
{
    ListingOutcome out;
    if (!chartTable && !m_graf) {
        m_graf = std::make_unique<Dataset>(QStringLiteral("cdsGraf"));
        defineCdsGraf(*m_graf);
    }
    Dataset& graf = chartTable ? *chartTable : *m_graf;
    if (graf.active())
        graf.close();
    graf.createDataSet();
    Currency total;
    for (rows.first(); !rows.eof(); rows.next()) {
        graf.append();
        const Field& label = rows.fieldByName(chart.label);
        QString text = label.displayText();
        if (chart.labelKind == ChartLabel::Weekday)
            text = NomeDiaSemana(label.value().toInt(), false);
        else if (chart.labelKind == ChartLabel::Month)
            text = NomeMes(label.value().toInt());
        graf.fieldByName(QStringLiteral("A")).setAsString(text.left(40));
        const Field* code = chart.code.isEmpty() ? nullptr : &rows.fieldByName(chart.code);
        // A date goes in as its day number, counted as the chart's callers always counted it.
        if (code && code->value().typeId() == QMetaType::QDate)
            graf.fieldByName(QStringLiteral("B")).setAsCurrency(Currency::fromUnits(QDate(1899, 12, 30).daysTo(code->value().toDate())));
        else if (code)
            graf.fieldByName(QStringLiteral("B")).setAsCurrency(code->asCurrency());
        const Currency value = rows.fieldByName(chart.value).asCurrency();
        graf.fieldByName(QStringLiteral("C")).setAsCurrency(value);
        graf.post();
        total += value;
    }
    graf.first();
    out.rows = graf.recordCount();
    out.chartTitle = chartTitle(chart, values, total);
    if (showChart)
        showChart(out.chartTitle, graf);
    return out;
}

ListingOutcome ListingRunner::run(const ListingRequest& asked)
{
    ListingOutcome out;
    const ListingModel* model = m_decl.model(asked.model);
    if (!model)
        return out;
    ListingRequest request = asked;
    if (guard) {
        out.message = guard(*model, request.values);
        if (!out.message.isEmpty()) {
            MostraMensagem(out.message);
            return out;
        }
    }
    const ListingShape shape = listingShape(m_decl, *model, request.values);
    const bool asChart = !m_decl.outputControl.isEmpty() && request.values.item(m_decl.outputControl) == m_decl.chartItem;
    const QString noChart = !model->noChart.isEmpty() ? model->noChart
                            : shape.source == 0       ? m_decl.noChart
                                                      : m_decl.sources.value(shape.source - 1).noChart;
    const bool chartFallsBack = asChart && !shape.chart->offered() && noChart.isEmpty();
    if (asChart && !shape.chart->offered() && !chartFallsBack) {
        // Refused before any query, with the source's own wording.
        out.message = noChart;
        MostraMensagem(out.message);
        return out;
    }
    if (complete)
        complete(*model, request.values);
    const ListingStatement statement = buildListingStatement(m_decl, *model, request.values, m_context);
    if (!statement.refusal.isEmpty() || statement.sql.isEmpty()) {
        // A refused value, or a model this source does not list (some say so, some stay silent).
        out.message = levelNamed(statement.refusal.isEmpty() ? statement.unavailable : statement.refusal);
        if (!out.message.isEmpty())
            MostraMensagem(out.message);
        return out;
    }
    out.sql = statement.sql;
    out.params = statement.params;

    Dataset ds(shape.dataset);
    SqlProvider provider(m_con, QStringLiteral("qr") + shape.dataset.mid(3), out.sql);
    ds.setProvider(&provider);
    for (const auto& [name, value] : out.params)
        ds.setParam(name, value);
    ds.open();
    for (Field* f : ds.fields()) {
        const QString picture = m_decl.displayFormats.value(f->name());
        if (!picture.isEmpty())
            f->setDisplayFormat(picture);
        else if (f->type() == FieldType::Numeric && f->displayFormat().isEmpty())
            f->setDisplayFormat(QStringLiteral("###,##0.00"));
    }
    out.rows = ds.recordCount();
    if (ds.isEmpty()) {
        out.message = !shape.emptyMessage.isEmpty() ? shape.emptyMessage
                      : model->itemRows            ? QStringLiteral("Nenhum registro a ser listado!")
                                                   : QStringLiteral("Nenhum registro a ser listado!!");
        closeQuietly(ds);
        MostraMensagem(out.message);
        return out;
    }
    if (divert) {
        ds.first();
        if (divert(*model, request.values, ds, out)) {
            closeQuietly(ds);
            return out;
        }
    }
    for (const ReferenceSum& r : model->references) {
        if (!ds.findField(r.field))
            continue;
        Currency sum;
        for (ds.first(); !ds.eof(); ds.next())
            sum += ds.fieldByName(r.field).asCurrency();
        out.handOver.references.insert(r.total, sum);
    }
    if (asChart && !chartFallsBack) {
        ListingOutcome charted = chart(*shape.chart, request.values, ds);
        charted.sql = out.sql;
        charted.params = out.params;
        closeQuietly(ds);
        return charted;
    }
    ListingLayout layout = *shape.layout;
    namedLevels(layout);
    if (prepare) {
        const QString message = prepare(*model, request.values, ds, out.handOver, layout);
        if (!message.isEmpty()) {
            out.message = message;
            closeQuietly(ds);
            return out;
        }
    }
    ds.first();
    DatasetReportSource source(ds);
    auto report = buildListingReport(layout, source, out.handOver, headerLines(layout, request.values));
    switch (request.output) {
    case ListingOutput::Preview:
        ReportPreview::showModal(*report);
        break;
    case ListingOutput::Print:
        report->print();
        break;
    case ListingOutput::Pdf:
        report->savePdf(request.path);
        break;
    case ListingOutput::Text:
        report->exportTo(ExportFormat::Text, request.path);
        break;
    case ListingOutput::Csv:
        report->exportTo(ExportFormat::Csv, request.path);
        break;
    case ListingOutput::Xlsx:
        report->exportTo(ExportFormat::Xlsx, request.path);
        break;
    case ListingOutput::Pages:
        out.pages = report->render();
        break;
    }
    closeQuietly(ds);
    return out;
}
