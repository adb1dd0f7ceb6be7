// One runner for every declared listing: builds the clause and the statement, opens the model's
// dataset with the values bound, says "Nenhum registro a ser listado" when it is empty, and
// otherwise prints the layout to the preview, a printer, PDF, text, CSV or XLSX.
#pragma once

#include "data/search/sqlfilter.h"
#include "reports/engine/renderedpage.h"
#include "reports/listingdeclaration.h"

#include <functional>
#include <memory>

class Dataset;
class SqlConnection;

enum class ListingOutput { Preview, Print, Pdf, Text, Csv, Xlsx, Pages };

struct ListingRequest {
    int model = 0;
    FilterValues values;
    ListingOutput output = ListingOutput::Preview;
    QString path;            // the file of Pdf, Text, Csv and Xlsx
};

struct ListingOutcome {
    QString message;         // what the user was told instead of a layout; empty when it printed
    int rows = 0;
    QList<RenderedPage> pages;   // Pages only
    ListingHandOver handOver;
    QString sql;
    BoundValues params;
    QString chartTitle;      // the chart's title lines, when the run drew one
};

class ListingRunner {
public:
    ListingRunner(SqlConnection& connection, const ListingDeclaration& declaration, ListingContext context);
    // The runner keeps a reference: a temporary declaration would dangle.
    ListingRunner(SqlConnection& connection, ListingDeclaration&& declaration, ListingContext context) = delete;
    ~ListingRunner();

    // The listing's own work between opening the dataset and printing: hand-over values, the
    // choice between two layouts. It may answer a message that replaces the layout.
    using Prepare = std::function<QString(const ListingModel&, const FilterValues&, Dataset&, ListingHandOver&,
                                          ListingLayout&)>;
    Prepare prepare;
    // A refusal of the run before any statement (a model the store's system does not list):
    // the message to show, empty to run.
    using Guard = std::function<QString(const ListingModel&, const FilterValues&)>;
    Guard guard;
    // Work that takes the place of the layout for some runs (a posting over the listed rows):
    // true when it took the run; it speaks to the user itself.
    // Values the run adds to the filters before its statement (an answer asked of the user).
    using Complete = std::function<void(const ListingModel&, FilterValues&)>;
    Complete complete;
    using Divert = std::function<bool(const ListingModel&, const FilterValues&, Dataset&, ListingOutcome&)>;
    Divert divert;

    // Shows the chart table under its title; the chart window by default, a recorder in tests.
    using ShowChart = std::function<void(const QString& title, const Dataset& graf)>;
    ShowChart showChart;
    // The chart table the run fills (Tdma.cdsGraf in the program); the runner's own when null.
    Dataset* chartTable = nullptr;

    // Runs one listing; database errors reach the caller as DbError.
    ListingOutcome run(const ListingRequest& request);
    // The chart's four title lines for these filters and total, joined by carriage returns.
    QString chartTitle(const ListingChart& chart, const FilterValues& values, Currency total) const;
    // The header lines a layout gets for these filters.
    ListingHeaderLines headerLines(const ListingLayout& layout, const FilterValues& values) const;

    // "{%SETOR}", "{%LINHA}", "{%SECAO}" and "{%GRUPO}" as the context names the levels, and
    // "{%SETORES}" ... "{%GRUPOS}" their plurals.
    QString levelNamed(QString text) const;

    const ListingDeclaration& declaration() const { return m_decl; }
    const ListingContext& context() const { return m_context; }
    ListingContext& context() { return m_context; }

private:
    QString typedOrLoginStore(const FilterValues& values) const;
    // The hierarchy's level names in the layout's heads and captions.
    void namedLevels(ListingLayout& layout) const;
    ListingOutcome chart(const ListingChart& chart, const FilterValues& values, Dataset& rows);

    SqlConnection& m_con;
    const ListingDeclaration& m_decl;
    ListingContext m_context;
    std::unique_ptr<Dataset> m_graf;
};
