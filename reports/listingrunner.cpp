#include "reports/listingrunner.h"

#include "core/dialogs.h"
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

ListingHeaderLines ListingRunner::headerLines(const ListingLayout& layout, const FilterValues& values) const
{
    ListingHeaderLines h;
    const QString filter = values.text(m_decl.storeControl);
    const bool list = filter.contains(QLatin1Char(','));
    // A single code: that store; none: the login store. A code the store list lacks prints
    // the code alone rather than another store's data.
    const int code = filter.isEmpty() ? m_context.loginStore : parseCode(filter).value_or(0);
    const ListingStore* store = list ? nullptr : m_context.store(code);
    if (list)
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
    QString title = layout.title;
    if (layout.titleKind == TitleKind::WithPeriod)
        title += ListingHeader::period(from, to).mid(QStringLiteral("PERÍODO DE ").size()) + layout.titleEnd;
    else
        h.period = ListingHeader::period(from, to);
    const QString lead = values.text(layout.periodLeadControl);
    if (!layout.periodLeadControl.isEmpty() && !lead.isEmpty() && !h.period.isEmpty())
        h.period = layout.periodLead + lead + QStringLiteral(" - ") + h.period;
    const QString brokerName = values.text(m_decl.brokerNameControl);
    if (!brokerName.isEmpty()) {
        const QString suffix = QStringLiteral(" - ") + values.text(m_decl.brokerCodeControl) + QStringLiteral("-") + brokerName;
        if (layout.broker == BrokerOn::Period)
            h.period += suffix;
        else if (layout.broker == BrokerOn::Title)
            title += suffix;
    }
    h.title = ListingHeader::title(m_context.menuCode, title);
    return h;
}

ListingOutcome ListingRunner::run(const ListingRequest& request)
{
    ListingOutcome out;
    const ListingModel* model = m_decl.model(request.model);
    if (!model)
        return out;
    if (guard) {
        out.message = guard(*model, request.values);
        if (!out.message.isEmpty()) {
            MostraMensagem(out.message);
            return out;
        }
    }
    const ListingStatement statement = buildListingStatement(m_decl, *model, request.values, m_context);
    if (!statement.refusal.isEmpty() || statement.sql.isEmpty()) {
        // A refused value, or a model this source does not list (some say so, some stay silent).
        out.message = statement.refusal.isEmpty() ? statement.unavailable : statement.refusal;
        if (!out.message.isEmpty())
            MostraMensagem(out.message);
        return out;
    }
    out.sql = statement.sql;
    out.params = statement.params;

    Dataset ds(model->dataset);
    SqlProvider provider(m_con, QStringLiteral("qr") + model->dataset.mid(3), out.sql);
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
        out.message = !model->emptyMessage.isEmpty() ? model->emptyMessage
                      : model->itemRows          ? QStringLiteral("Nenhum registro a ser listado!")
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
    ListingLayout layout = model->layout;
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
