// The frame every register of the master-data modules follows: a query (qr), its provider (dsp)
// and client dataset (cds) under one stem; provisional key -1 on a new record; numbering of new
// rows from a generator in the before-update handler; the module's reconcile message; coded
// fields shown through fixed maps; duplicate codes refused inside a detail. Codes typed into a
// record are checked by CodeCheck (codecheck.h).
#pragma once

#include "data/dataset/codecheck.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlprovider.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>

class RegisterDeclaration;
class SqlConnection;

// The key generated for the last new master row (registers and lookup buttons read it back).
qint64& CodigoRetorno();

// "Um erro ocorreu ao tentar gravar o registro!!!", a line break, "Mensagem Original " and the
// database's message, through MostraMensagem.
void MostraErroGravacao(Dataset& ds, const QString& message);

class Register {
public:
    // `stem` is the four-letter stem ("Usua"): cds<stem>, dsp<stem>, qr<stem>. `sql` selects one
    // row by a parameter named like the key; `table` takes the changes.
    Register(SqlConnection& con, const QString& stem, const QString& sql, const QString& table,
             const QString& keyFields);
    // The lists that code checks find codes in (see CodeCheck).
    using ListResolver = ::ListResolver;
    // A register from its declaration: the row's select, numbering, and the fields' labels,
    // flags, formats, code checks and validators (its activity log: logRegisterChanges).
    Register(SqlConnection& con, const RegisterDeclaration& decl, ListResolver lists = {});

    Dataset& cds() { return *m_cds; }
    const Dataset& cds() const { return *m_cds; }
    SqlProvider& dsp() { return *m_dsp; }
    const QString& stem() const { return m_stem; }

    // New rows of the master (and of the details named) get their key from the generator.
    // `setsCodigoRetorno`: the master's new key also goes to CodigoRetorno().
    void numberWith(const QString& generator, const QString& keyField, bool setsCodigoRetorno = true);
    // A nested detail (qr<stem> of the detail travels in the master's field of that name).
    Dataset& addDetail(const QString& stem, const QString& sql, const QString& table, const QString& keyFields);
    Dataset& detail(const QString& stem);
    void numberDetailWith(const QString& stem, const QString& generator, const QString& keyField);
    // Runs after numbering for every changed row (logging, second numbers).
    std::function<void(SqlProvider::UpdateRecord&)> afterNumbering;

    // Opens on one key (null: empty, ready for a new record).
    void openOn(const QVariant& key);

private:
    struct Numbering {
        QString generator;
        QString keyField;
        bool setsCodigoRetorno;
        bool provisionalOnly = false;
        QString secondGenerator;
        QString secondField;
    };
    void beforeUpdate(SqlProvider::UpdateRecord& r);
    void decorate(const RegisterDeclaration& decl, SqlConnection& con, const ListResolver& lists);
    QString m_stem;
    QString m_keyParam;
    std::unique_ptr<Dataset> m_cds;
    std::unique_ptr<SqlProvider> m_dsp;
    std::vector<std::unique_ptr<Dataset>> m_details;
    QHash<QString, Numbering> m_numbering;  // by source name (qr<stem>)
    QStringList m_blankAsNull;  // master fields whose blank text is stored as null
    QStringList m_encrypted;    // master fields kept encrypted
};

// Display texts from a fixed map ("F" -> "FEMININO"); a value outside it shows nothing.
Field::GetText fixedMapText(const QList<QPair<QString, QString>>& map);

// A detail that must not hold the same code twice: setting `codeField` to a code another row of
// the detail holds raises ValidationError(message). Re-typing the row's own code is accepted.
void refuseDuplicateInDetail(Dataset& detail, const QString& codeField, const QString& message);
// The same check as a validate handler, to run before the code's other checks.
Field::Validate duplicateInDetail(Dataset& detail, const QString& message);

// A cancelled master re-syncs its details; a cancelled detail cancels the master's pending edit.
void keepMasterAndDetailsTogether(Dataset& master);
