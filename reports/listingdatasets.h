// The listing datasets of the report data modules as data: module, dataset, the tables of its
// design statement (or where its rows come from), its parameters, the number of fields it
// declares, the layouts that read it and the title of the first one. Read from a compiled-in table.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ListingDatasetInfo {
    QString module;          // "TdmRela"
    QString dataset;         // "cdsVend01"
    QStringList tables;      // of the design statement; empty when `source` says otherwise
    QString source;          // "in memory", "statement written by the form"
    QString parameters;
    int fieldCount = 0;
    QStringList readers;     // "TfR_Vend01"
    bool moreReaders = false;   // further layouts read it
    QString title;

    QString query() const { return QStringLiteral("qr") + dataset.mid(3); }
    QString provider() const { return QStringLiteral("dsp") + dataset.mid(3); }
};

const QList<ListingDatasetInfo>& listingDatasets();
// Null when the module has no dataset of that name.
const ListingDatasetInfo* findListingDataset(const QString& module, const QString& dataset);
