// A register as a declaration: its table and key, numbering, the fields with how they are edited
// and checked, the grid's columns, the text search, the listing, the right that opens it and
// the activity log it writes. The register runtime and the base register form read it; a
// register adds code only for the rules a declaration cannot say.
#pragma once

#include "data/dataset/codecheck.h"
#include "data/dataset/field.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

struct FieldDeclaration {
    QString name;
    QString label;
    int width = 0;        // editor width in characters; 0: from the field's size
    QString mask;         // display format ("###,##0.00")
    QString hint;         // the editor's tool tip
    QString group;        // the caption of a group of fields this one starts ("DADOS TRIBUTÁRIOS E RELACIONADOS")
    bool required = false;
    bool readOnly = false;
    bool upperCase = false;
    bool multiLine = false;
    bool secret = false;  // a password or token: its editor masks what it shows
    int page = 0;         // 0 the "Dados" page; further pages follow in the order given
    int row = -1;         // editor's row on its page; -1: one row after the previous field
    int column = 0;       // position within the row
    QList<QPair<QString, QString>> choices;  // a fixed code list (code, text): the editor is a list
    CodeCheck code;            // the check of a code typed into the field
    Field::Validate validator; // a rule beyond the code check (runs before it)
    bool inGrid = true;
    bool blankAsNull = false;  // a code of blanks only is stored as null
    // Kept encrypted with the installation key: the record holds the stored form, shown masked;
    // what a user types through the field's text is encrypted before it reaches the record.
    bool encrypted = false;   // a column of the search grid's listing of this register
};

// A detail table edited with the master: its rows are read by the master's key and saved in the
// master's transaction; a deleted master takes them along.
struct DetailDeclaration {
    QString stem;       // "RtBa": dataset cds<stem>
    QString table;      // empty: read only
    QString keyFields;  // "ROT_CODIGO;RTB_NUMERO": the master's key first
    QString generator;  // numbers the last key field of a new row; empty: typed
    QString caption;
    QString sql;        // the rows' select by the master's key parameter; empty: every column
    QString duplicateField;    // a code the detail must not hold twice
    QString duplicateMessage;  // its refusal ("LOJA já existente nesta Forma de Pagamento")
    QList<FieldDeclaration> fields;  // decorations of the detail's fields (detailField)
    bool ownPage = false;  // edited on a page of its own with its own buttons, not under the master's fields
    bool mergeOnInsert = false;  // a new row updates one already holding its key (made by a trigger)
};

struct RegisterListing {
    QString title;  // "LISTAGEM DE APLICAÇÕES"
    QString sql;    // CODIGO and DESCRICAO of every row (a program constant); empty: key and description
};

// One row of the activity log per insertion and change, in the save's own transaction: a log
// that cannot be written refuses the save.
struct ActivityLogDeclaration {
    QString menu;        // the two-letter module code ("US")
    QString prefix;      // the description's start ("APL")
    bool isSet() const { return !menu.isEmpty(); }
};

class RegisterDeclaration {
public:
    // `stem` is the register's four-letter code ("Apli"): dataset cds<stem>, search kind <stem>.
    // `keyField` may name several columns ("A;B"); such a register gives its own select.
    RegisterDeclaration(QString stem, QString table, QString keyField);

    RegisterDeclaration& caption(const QString& text);
    RegisterDeclaration& generator(const QString& name);
    RegisterDeclaration& module(int profile);               // the right that opens it
    RegisterDeclaration& descriptionField(const QString& name);  // text search, listing and order
    RegisterDeclaration& listing(const QString& title);
    // The listing's own statement (CODIGO, DESCRICAO of every row, ordered), for a line made of
    // several columns or joined ones.
    RegisterDeclaration& listing(const QString& title, const QString& sql);
    // The text search's own statement (a program constant with :TEXTO, the key first).
    RegisterDeclaration& textSearch(const QString& sql);
    // Enter in this field's editor while editing saves.
    RegisterDeclaration& saveOnEnter(const QString& field);
    // "Adicionar" puts the cursor here instead of in the first field after the key.
    RegisterDeclaration& focusOnAdd(const QString& field);
    // The line of key hints under the pages, when it differs from the base form's.
    RegisterDeclaration& keysLine(const QString& text);
    // A field already declared (the key of `simples`) under another label.
    RegisterDeclaration& relabel(const QString& field, const QString& label);
    // Asked after a new row was saved; Sim starts the next one.
    RegisterDeclaration& questionAfterInsert(const QString& text);
    RegisterDeclaration& activityLog(const QString& menu, const QString& prefix);
    RegisterDeclaration& detail(DetailDeclaration detail);
    // Adds a field to the last detail; the calls after it decorate it.
    RegisterDeclaration& detailField(const QString& name, const QString& label);
    // The row's select (a program constant with the key parameter), for joined descriptive
    // columns; they are shown and never written back.
    RegisterDeclaration& select(const QString& sql);
    // The master's new key does not go to CodigoRetorno.
    RegisterDeclaration& keepsCodigoRetorno();
    // A second column numbered from its own generator when the row is inserted.
    RegisterDeclaration& secondNumber(const QString& generator, const QString& field);
    // The generator numbers only a new row whose key is null or negative; a typed code is kept.
    RegisterDeclaration& numbersOnlyProvisional();
    // Captions of the pages after "Dados" (page 1 onwards).
    RegisterDeclaration& pages(const QStringList& captions);
    // The caption of page 0 when it is not "Dados".
    RegisterDeclaration& dataPage(const QString& caption);

    // Adds a field; the calls after it decorate it.
    RegisterDeclaration& field(const QString& name, const QString& label);
    RegisterDeclaration& width(int characters);
    RegisterDeclaration& mask(const QString& format);
    RegisterDeclaration& hint(const QString& text);
    RegisterDeclaration& group(const QString& caption);
    RegisterDeclaration& required();
    RegisterDeclaration& readOnly();
    RegisterDeclaration& upperCase();
    RegisterDeclaration& multiLine();
    RegisterDeclaration& secret();
    RegisterDeclaration& page(int index);
    RegisterDeclaration& at(int row, int column);
    RegisterDeclaration& choices(QList<QPair<QString, QString>> codes);
    RegisterDeclaration& code(CodeCheck check);
    RegisterDeclaration& validator(Field::Validate check);
    RegisterDeclaration& encrypted();
    RegisterDeclaration& notInGrid();
    RegisterDeclaration& blankAsNull();

    const QString& stem() const { return m_stem; }
    const QString& table() const { return m_table; }
    const QString& keyField() const { return m_key; }
    const QString& captionText() const { return m_caption; }
    const QString& generatorName() const { return m_generator; }
    bool setsCodigoRetorno() const { return m_setsCodigoRetorno; }
    const QString& secondGenerator() const { return m_secondGenerator; }
    const QString& secondNumberField() const { return m_secondField; }
    bool numbersProvisionalOnly() const { return m_provisionalOnly; }
    int moduleNumber() const { return m_module; }
    const QString& description() const { return m_description; }
    const RegisterListing& listingDeclaration() const { return m_listing; }
    const ActivityLogDeclaration& log() const { return m_log; }
    const QList<FieldDeclaration>& fields() const { return m_fields; }
    const QString& saveOnEnterField() const { return m_saveOnEnter; }
    const QString& focusOnAddField() const { return m_focusOnAdd; }
    const QString& keysLineText() const { return m_keysLine; }
    const QString& questionAfterInsertText() const { return m_questionAfterInsert; }
    QString pageCaption(int page) const;  // "Dados" for page 0
    const QList<DetailDeclaration>& details() const { return m_details; }
    // The select of a detail's rows by the master's key parameter.
    QString detailSql(const DetailDeclaration& detail) const;
    const FieldDeclaration* findField(const QString& name) const;

    // The select of one row by the key parameter (named like the key): every column of the table,
    // and the column each one-column code check reads.
    QString selectSql() const;
    // Code and description of rows whose description contains :TEXTO, ordered by description.
    QString textSearchSql() const;
    // Code as CODIGO, description as DESCRICAO, ordered by description.
    QString listingSql() const;

private:
    FieldDeclaration& last();
    int m_decoratedDetail = -1;  // the detail whose last field the decorators apply to; -1: the master
    QString m_select;
    bool m_setsCodigoRetorno = true;
    QString m_secondGenerator;
    QString m_secondField;
    bool m_provisionalOnly = false;
    QString m_stem;
    QString m_table;
    QString m_key;
    QString m_caption;
    QString m_generator;
    int m_module = 0;
    QString m_description;
    RegisterListing m_listing;
    ActivityLogDeclaration m_log;
    QList<FieldDeclaration> m_fields;
    QStringList m_pages;
    QString m_textSearch;
    QString m_saveOnEnter;
    QString m_focusOnAdd;
    QString m_keysLine;
    QString m_questionAfterInsert;
    QString m_dataPage;
    QList<DetailDeclaration> m_details;
};
