#include "reports/listingdatasets.h"

#include <QFile>

namespace {

QStringList splitList(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
}

QList<ListingDatasetInfo> load()
{
    QList<ListingDatasetInfo> out;
    QFile file(QStringLiteral(":/reports/listingdatasets.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = line.split(QLatin1Char('\t'));
        if (c.size() != 9)
            continue;
        ListingDatasetInfo d;
        d.module = c[0];
        d.dataset = c[1];
        d.tables = splitList(c[2]);
        d.source = c[3];
        d.parameters = c[4];
        d.fieldCount = c[5].toInt();
        d.readers = splitList(c[6]);
        d.moreReaders = c[7] == u"+";
        d.title = c[8];
        out << d;
    }
    return out;
}

}  // namespace

const QList<ListingDatasetInfo>& listingDatasets()
{
    static const QList<ListingDatasetInfo> all = load();
    return all;
}

const ListingDatasetInfo* findListingDataset(const QString& module, const QString& dataset)
{
    for (const ListingDatasetInfo& d : listingDatasets())
        if (d.module == module && d.dataset == dataset)
            return &d;
    return nullptr;
}
