// What the report data modules share: a listing dataset reopened with a statement and its bound
// values, and the program tables from which callers pick columns and orders by id.
#pragma once

#include "data/search/sqlfilter.h"

#include <QString>
#include <functional>
#include <memory>

class Dataset;
class SqlConnection;
class SqlProvider;

// A listing dataset with its query ("cdsClie01" over "qrClie01"): each listing closes it,
// replaces the statement and opens it again; it holds the rows until the next one.
class ListingQuery {
public:
    ListingQuery(std::function<SqlConnection&()> connection, const QString& dataset);
    ~ListingQuery();

    Dataset& cds();
    // Close, replace the statement, bind the values and open; database errors reach the caller.
    void reopen(const QString& sql, const BoundValues& params);
    QString sql() const;

private:
    std::function<SqlConnection&()> m_connection;
    QString m_name;
    std::unique_ptr<Dataset> m_cds;
    std::unique_ptr<SqlProvider> m_provider;
};

// " order by " and the columns of those ids, in that order; nothing for no ids.
QString orderByIds(const QList<SqlChoice>& columns, const QList<int>& ids);
// " where " and the condition; nothing for an empty condition (every row).
QString whereClause(const SqlFilter& condition);
