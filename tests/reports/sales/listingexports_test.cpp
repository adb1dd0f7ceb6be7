// One model of each of several sales listings to PDF and XLSX, read back: every text of the
// first printed row is in the PDF's text, and in the sheet as a text or as the number it shows.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/conditionlisting.h"
#include "reports/sales/periodlisting.h"
#include "reports/sales/profitlisting.h"
#include "reports/sales/synthesislisting.h"
#include "tests/reports/engine/readback.h"

#include <cmath>

namespace {

struct ExportCase {
    const char* name;
    const ListingDeclaration& (*declaration)();
    FilterValues (*start)(const ListingContext&);
    int model;
};

FilterValues conditionStart(const ListingContext& c)
{
    return ConditionListing::startValues(c, QString());
}
FilterValues storeConditionStart(const ListingContext& c)
{
    return ConditionListing::storeStartValues(c, QString());
}
FilterValues periodStart(const ListingContext& c)
{
    return PeriodListing::startValues(c.serverDate, c.loginStore, QStringLiteral("S"));
}
FilterValues synthesisStart(const ListingContext& c)
{
    return SynthesisListing::startValues(c.serverDate, QStringLiteral("S"));
}

const ExportCase kExportCases[] = {
    {"TfM_Vend09", &ConditionListing::declaration, &conditionStart, 1},
    {"TfM_Vend12", &ConditionListing::storeDeclaration, &storeConditionStart, 1},
    {"TfM_Vend13", &ProfitListing::declaration, &ProfitListing::startValues, 1},
    {"TfM_Vend10", &PeriodListing::declaration, &periodStart, 1},
    {"TfM_Vend04", &SynthesisListing::declaration, &synthesisStart, 2},
};

// "1.234,56" as 1234.56; nothing for a text that is no number.
std::optional<double> shownNumber(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char('/')))
        return std::nullopt;
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

class ListingExportsTest : public SaleListingTest {};

}  // namespace

TEST_F(ListingExportsTest, OneModelOfEachListingReadsBackFromPdfAndXlsx)
{
    exec(db.attachment(), QStringList{"update itensven set ivd_prccusto = 30, ivd_prcavista = 48 where ven_numero = 1"});
    QTemporaryDir dir;
    for (const ExportCase& c : kExportCases) {
        SCOPED_TRACE(c.name);
        ListingContext ctx = context();
        ctx.serverDate = kMar;
        const ListingDeclaration& decl = c.declaration();
        ListingRunner runner(con, decl, ctx);
        FilterValues v = c.start(ctx);
        v.set(decl.startDate, kMar);
        v.set(decl.endDate, QDate(2024, 3, 31));
        v.set(decl.storeControl, QString());
        v.set(decl.modelControl, c.model);
        ListingRequest r;
        r.model = c.model;
        r.values = v;
        r.output = ListingOutput::Pages;
        const ListingOutcome pages = runner.run(r);
        ASSERT_TRUE(pages.message.isEmpty()) << pages.message.toStdString();
        const QStringList cells = textsOf(pages.pages, QStringLiteral("QRBand3")).value(0).split(u'|');
        ASSERT_GT(cells.size(), 2);

        r.output = ListingOutput::Pdf;
        r.path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(runner.run(r).message.isEmpty());
        const QString text = pdfText(r.path);
        if (!text.isNull())
            for (const QString& cell : cells)
                EXPECT_TRUE(text.contains(cell.trimmed())) << cell.toStdString();

        r.output = ListingOutput::Xlsx;
        r.path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".xlsx"));
        ASSERT_TRUE(runner.run(r).message.isEmpty());
        const QStringList sheet = xlsxCells(r.path).values();
        ASSERT_FALSE(sheet.isEmpty());
        for (const QString& cell : cells) {
            if (cell.trimmed().isEmpty() || sheet.contains(cell) || sheet.contains(cell.trimmed()))
                continue;
            // A date may go in as its day number.
            const QDate date = QDate::fromString(cell.trimmed(), QStringLiteral("dd/MM/yyyy"));
            const auto number = date.isValid() ? std::optional<double>(QDate(1899, 12, 30).daysTo(date)) : shownNumber(cell);
            bool found = false;
            for (const QString& s : sheet) {
                bool ok = false;
                const double value = s.toDouble(&ok);
                found = found || (number && ok && std::abs(value - *number) < 0.006);
            }
            EXPECT_TRUE(found) << cell.toStdString();
        }
    }
}
