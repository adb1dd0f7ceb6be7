// How a register checks a code typed into a record: one declaration, whatever the code is looked
// up in. A null value (a blank text, and zero where `zeroIsEmpty`) passes without a look-up; a code
// not found is refused with the message ("LOJA não cadastrada") and the field keeps its old value;
// a code found copies the named columns into the record's descriptive fields.
#pragma once

#include "data/dataset/field.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

class Dataset;
class SqlConnection;

// The lists that list checks find codes in, by dataset name ("cdsLoja"); throws DatasetError for a
// list it does not know.
using ListResolver = std::function<Dataset&(const QString& name)>;

// Where the code is looked up: the shared forms of the master-data modules.
struct CodeSource {
    enum class Kind { None, List, Query, Register };
    Kind kind = Kind::None;
    QString list;                 // List: a cached list by name, found through the register's lists
    Dataset* dataset = nullptr;   // List or Register: a dataset of the module itself
    QString key;                  // List: the key column; Query, Register: the code's parameter
    QString sql;                  // Query: a fixed statement of the program's own
    QList<QPair<QString, QVariant>> values;  // Query: its other bound values
    // Query of one column of a table: an empty text counts as not found, and the register's
    // select reads the column with the row.
    QString table;
    QString keyColumn;
    QString column;
};

struct CodeCheck {
    CodeSource source;
    QString message;
    QList<QPair<QString, QString>> copies;  // record field, column of what was found
    bool acceptZero = false;
    bool clearWhenEmpty = false;  // an empty code also clears the copied fields
    QString searchKind;           // the search window's kind behind the field ("Apli"); empty: none
    QString searchHint;           // the search button's hint ("Pesquisa ( aplicações )")

    // In a cached list of the login (located by `key`, without moving the list).
    static CodeCheck inList(const QString& list, const QString& key, const QString& message,
                            QList<QPair<QString, QString>> copies = {});
    static CodeCheck inList(Dataset& list, const QString& key, const QString& message,
                            QList<QPair<QString, QString>> copies = {});
    // A one-row query with the code as :CODIGO; `copies` name its columns.
    static CodeCheck byQuery(const QString& sql, const QString& message, QList<QPair<QString, QString>> copies = {});
    // One column of a table by its key, written into `field` (may be empty).
    static CodeCheck byColumn(const QString& table, const QString& keyColumn, const QString& column,
                              const QString& field, const QString& message);
    // By reopening a register on the code (parameter `param`); an empty register refuses.
    static CodeCheck inRegister(Dataset& reg, const QString& param, const QString& message,
                                QList<QPair<QString, QString>> copies = {});

    CodeCheck& zeroIsEmpty();
    CodeCheck& clearsWhenEmpty();
    CodeCheck& search(const QString& kind, const QString& hint);
    CodeCheck& codeParameter(const QString& name);           // instead of :CODIGO
    CodeCheck& bind(const QString& name, const QVariant& value);

    bool isSet() const { return source.kind != CodeSource::Kind::None; }
};

// The check as the code field's validate handler. A query needs `con`; a list by name needs `lists`.
Field::Validate codeValidator(CodeCheck check, SqlConnection* con = nullptr, ListResolver lists = {});
