// Builds the statement of one search from a kind and what the user chose: program constants
// for every name and fragment, the typed text, codes and the user's restrictions as bound values.
#pragma once

#include "data/search/searchkind.h"

#include "data/search/sqlfilter.h"

#include <QPair>
#include <functional>
#include <QVariant>

// The logged user's values some kinds restrict by.
struct SearchContext {
    QVariant segment;      // USU_SEGMENTO (null when the user has none)
    QVariant freeAccess;   // USU_LIVRE
    int store = 0;         // the login store's LOJ_CODIGO
};

struct SearchRequest {
    QString key;           // as the caller wrote it
    QString buscarPor;     // the text of "Buscar por"
    SearchMode mode = SearchMode::Anywhere;
    SearchSituation situation = SearchSituation::Active;
    QString text;          // as typed (upper case)
};

struct SearchStatement {
    QString sql;                              // empty when nothing is to run
    QList<QPair<QString, QVariant>> params;   // bound by name
    QString refusal;                          // the message when the choice cannot be searched
    const SearchField* field = nullptr;       // the entry that was used
};

// The texts a refused search shows.
QString invalidCodeMessage();   // a code to compare that is not a whole number
QString invalidFieldMessage();  // a "Buscar por" entry the kind does not know

SearchStatement buildSearchStatement(const SearchKind& kind, const SearchRequest& request,
                                     const SearchContext& context = {});

// The select list of the columns the user may see: a column whose right the user lacks is left
// out of the statement, so its values never leave the database.
QString selectList(const QList<SearchColumn>& columns, const std::function<bool(int)>& hasRight);
QList<SearchColumn> allowedColumns(const QList<SearchColumn>& columns, const std::function<bool(int)>& hasRight);
// The condition comparing a column with a typed text by "Tipo de Busca" (anywhere, start, exact),
// the text bound under `name`.
QString modeCondition(const QString& column, SearchMode mode, const QString& text, const QString& name,
                      BoundValues& values);
