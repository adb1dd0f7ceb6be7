#include "data/dataset/register.h"

#include "core/dialogs.h"
#include "data/dataset/registerdeclaration.h"
#include "data/dataset/datasethelpers.h"
#include "data/fb/catalog.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/dataset/sqlconnection.h"
#include "core/secrets.h"

qint64& CodigoRetorno()
{
    static qint64 value = 0;  // the one program-wide value
    return value;
}

void MostraErroGravacao(Dataset&, const QString& message)
{
    MostraMensagem(QStringLiteral("Um erro ocorreu ao tentar gravar o registro!!!\rMensagem Original ") + message);
}

Register::Register(SqlConnection& con, const QString& stem, const QString& sql, const QString& table,
                   const QString& keyFields)
    : m_stem(stem),
      m_keyParam(splitFieldNames(keyFields).value(0)),
      m_cds(std::make_unique<Dataset>(QStringLiteral("cds") + stem)),
      m_dsp(std::make_unique<SqlProvider>(con, QStringLiteral("qr") + stem, sql, table))
{
    m_dsp->setKeyFields(keyFields);
    m_dsp->setUpdateMode(SqlProvider::UpdateMode::WhereKeyOnly);
    m_dsp->beforeUpdateRecord = [this](SqlProvider::UpdateRecord& r) { beforeUpdate(r); };
    m_cds->setProvider(m_dsp.get());
    m_cds->onReconcileError = MostraErroGravacao;
    const QString key = m_keyParam;
    m_cds->onNewRecord = [key](Dataset& ds) {
        if (Field* f = ds.findField(key))
            f->setValue(-1);  // provisional until the save numbers it
    };
}

Register::Register(SqlConnection& con, const RegisterDeclaration& decl, ListResolver lists)
    : Register(con, decl.stem(), decl.selectSql(), decl.table(), decl.keyField())
{
    if (decl.generatorName().isEmpty()) {
        // A typed code starts empty: a provisional -1 would pass the required check and be
        // stored as the code.
        m_cds->onNewRecord = nullptr;
    } else {
        numberWith(decl.generatorName(), decl.keyField(), decl.setsCodigoRetorno());
        Numbering& n = m_numbering[m_dsp->source()];
        n.provisionalOnly = decl.numbersProvisionalOnly();
        n.secondGenerator = decl.secondGenerator();
        n.secondField = decl.secondNumberField();
    }
    for (const FieldDeclaration& f : decl.fields()) {
        if (f.blankAsNull)
            m_blankAsNull << f.name;
        if (f.encrypted)
            m_encrypted << f.name;
    }
    decorate(decl, con, lists);
    if (decl.details().isEmpty())
        return;
    for (const DetailDeclaration& d : decl.details()) {
        Dataset& detail = addDetail(d.stem, decl.detailSql(d), d.table, d.keyFields);
        if (d.mergeOnInsert)
            m_dsp->setMergeOnInsert(QStringLiteral("qr") + d.stem);
        if (d.generator.isEmpty())
            continue;
        const QString numbered = d.keyFields.split(QLatin1Char(';')).constLast();
        numberDetailWith(d.stem, d.generator, numbered);
        detail.onNewRecord = [numbered](Dataset& ds) {
            if (Field* f = ds.findField(numbered))
                f->setValue(-1);  // provisional until the save numbers it
        };
    }
    // A master deleted or renumbered takes its rows along.
    m_dsp->setCascadeDeletes(true);
    m_dsp->setCascadeUpdates(true);
    keepMasterAndDetailsTogether(*m_cds);
}

namespace {

// Secrets are shown masked; the record holds only their stored (encrypted) form.
void makeEncrypted(Field& f)
{
    f.setSecret(true);
    f.setOnGetText([](const Field&, const QVariant& v) {
        return v.toString().isEmpty() ? QString() : QStringLiteral("********");
    });
    f.setOnSetText([](Field& field, const QString& text) {
        field.setValue(Secrets::forInstallation().encrypt(text));
    });
}

}  // namespace

namespace {

// Every check a declared field has, in the order: the declaration's own validator, then the code check.
Field::Validate checksOf(const FieldDeclaration& fs, SqlConnection& con, const Register::ListResolver& lists,
                         Field::Validate first)
{
    QList<Field::Validate> checks;
    if (first)
        checks << first;
    if (fs.validator)
        checks << fs.validator;
    if (fs.code.isSet())
        checks << codeValidator(fs.code, &con, lists);
    if (checks.isEmpty())
        return {};
    if (checks.size() == 1)
        return checks.first();
    return [checks](Field& f, const QVariant& v) {
        for (const auto& check : checks)
            check(f, v);
    };
}

void decorateField(Field& f, const FieldDeclaration& fs, SqlConnection& con, const Register::ListResolver& lists,
                   Field::Validate first = {})
{
    f.setDisplayLabel(fs.label);
    f.setRequired(fs.required);
    f.setReadOnly(fs.readOnly);
    f.setVisible(fs.inGrid);
    if (!fs.mask.isEmpty())
        f.setDisplayFormat(fs.mask);
    if (!fs.choices.isEmpty())
        f.setOnGetText(fixedMapText(fs.choices));
    if (fs.encrypted)
        makeEncrypted(f);
    if (Field::Validate check = checksOf(fs, con, lists, std::move(first)))
        f.setOnValidate(check);
}

}  // namespace

void Register::decorate(const RegisterDeclaration& decl, SqlConnection& con, const ListResolver& lists)
{
    // The query defines the fields; the declaration only decorates the ones it names.
    auto previous = m_cds->afterOpen;
    m_cds->afterOpen = [previous, decl, &con, lists](Dataset& ds) {
        for (const FieldDeclaration& fs : decl.fields()) {
            if (Field* f = ds.findField(fs.name))
                decorateField(*f, fs, con, lists);
        }
        if (Field* key = ds.findField(decl.keyField()))
            key->setOnGetText([](const Field&, const QVariant& v) {
                return v.isNull() || v.toLongLong() < 0 ? QString() : v.toString();  // provisional -1 shows nothing
            });
        for (const DetailDeclaration& d : decl.details()) {
            Dataset* found = nullptr;
            for (Dataset* nested : ds.nestedDetails()) {
                if (nested->objectName() == QStringLiteral("cds") + d.stem)
                    found = nested;
            }
            if (!found)
                continue;
            Dataset& detailSet = *found;
            bool duplicateDone = d.duplicateField.isEmpty();
            for (const FieldDeclaration& fs : d.fields) {
                Field* f = detailSet.findField(fs.name);
                if (!f)
                    continue;
                Field::Validate dup;
                if (!duplicateDone && fs.name.compare(d.duplicateField, Qt::CaseInsensitive) == 0) {
                    dup = duplicateInDetail(detailSet, d.duplicateMessage);
                    duplicateDone = true;
                }
                decorateField(*f, fs, con, lists, dup);
            }
            if (!duplicateDone && detailSet.findField(d.duplicateField))
                refuseDuplicateInDetail(detailSet, d.duplicateField, d.duplicateMessage);
        }
        if (previous)
            previous(ds);
    };
}

void Register::numberWith(const QString& generator, const QString& keyField, bool setsCodigoRetorno)
{
    Catalog::requireIdentifier(generator);
    m_numbering.insert(m_dsp->source(), {generator, keyField, setsCodigoRetorno});
}

Dataset& Register::addDetail(const QString& stem, const QString& sql, const QString& table, const QString& keyFields)
{
    auto ds = std::make_unique<Dataset>(QStringLiteral("cds") + stem);
    ds->onReconcileError = MostraErroGravacao;
    m_dsp->addNestedDetail(*ds, QStringLiteral("qr") + stem, sql, table, keyFields);
    // However the master is reopened (a search, a code typed), its details open with it.
    Dataset* detail = ds.get();
    auto previous = m_cds->afterOpen;
    m_cds->afterOpen = [previous, detail](Dataset& master) {
        if (previous)
            previous(master);
        if (!detail->active())
            detail->open();
    };
    m_details.push_back(std::move(ds));
    return *m_details.back();
}

Dataset& Register::detail(const QString& stem)
{
    for (auto& d : m_details) {
        if (d->objectName() == QStringLiteral("cds") + stem)
            return *d;
    }
    throw DatasetError(QStringLiteral("detalhe %1 inexistente").arg(stem));
}

void Register::numberDetailWith(const QString& stem, const QString& generator, const QString& keyField)
{
    Catalog::requireIdentifier(generator);
    m_numbering.insert(QStringLiteral("qr") + stem, {generator, keyField, false});
}

void Register::openOn(const QVariant& key)
{
    m_cds->close();
    m_cds->setParam(m_keyParam, key);
    m_cds->open();
    for (auto& d : m_details) {
        if (!d->active())
            d->open();
    }
}

void Register::beforeUpdate(SqlProvider::UpdateRecord& r)
{
    if (r.kind != SqlProvider::UpdateKind::Delete && r.source == m_dsp->source()) {
        for (const QString& name : m_blankAsNull) {
            const QVariant v = r.newValue(name);
            if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
                r.setNewValue(name, QVariant());
        }
        // A secret still stored in clear (written before it was kept encrypted) is encrypted
        // on its row's next save.
        for (const QString& name : m_encrypted) {
            const QString v = r.newValue(name).toString();
            if (!v.isEmpty() && !Secrets::isEncrypted(v))
                r.setNewValue(name, Secrets::forInstallation().encrypt(v));
        }
    }
    if (r.kind == SqlProvider::UpdateKind::Insert) {
        const auto it = m_numbering.constFind(r.source);
        if (it != m_numbering.constEnd()) {
            const QVariant typed = r.newValue(it->keyField);
            if (!it->provisionalOnly || typed.isNull() || typed.toLongLong() < 0) {
                const qint64 next =
                    Catalog::nextFreeValue(r.tx, it->generator, m_dsp->tableOf(r.source), it->keyField);
                r.setNewValue(it->keyField, next);
                if (it->setsCodigoRetorno)
                    CodigoRetorno() = r.newValue(it->keyField).toLongLong();
            }
            if (!it->secondGenerator.isEmpty())
                r.setNewValue(it->secondField, Catalog::nextValue(r.tx, it->secondGenerator));
        }
    }
    if (afterNumbering)
        afterNumbering(r);
}

Field::GetText fixedMapText(const QList<QPair<QString, QString>>& map)
{
    return [map](const Field&, const QVariant& value) {
        const QString v = value.toString();
        for (const auto& [code, text] : map) {
            if (code == v)
                return text;
        }
        return QString();
    };
}

void refuseDuplicateInDetail(Dataset& detail, const QString& codeField, const QString& message)
{
    detail.fieldByName(codeField).setOnValidate(duplicateInDetail(detail, message));
}

Field::Validate duplicateInDetail(Dataset& detail, const QString& message)
{
    return [&detail, message](Field& f, const QVariant& value) {
        if (value.isNull())
            return;
        // Re-typing the row's own code is accepted; another row holding it is not.
        const DatasetRow* current = detail.state() == Dataset::State::Insert ? nullptr : detail.currentRow();
        for (const auto& row : detail.store().rows) {
            if (row.get() != current && detail.rowValue(*row, f.index()) == value)
                throw ValidationError(message);
        }
    };
}

void keepMasterAndDetailsTogether(Dataset& master)
{
    auto previous = master.afterCancel;
    master.afterCancel = [previous](Dataset& m) {
        for (Dataset* d : m.nestedDetails()) {
            if (m.hasCurrent() && !d->active())
                d->open();
            else if (!m.hasCurrent() && d->active())
                d->close();
        }
        if (previous)
            previous(m);
    };
    // Nested details are known once the master has fetched: hook each one then, once.
    auto hookDetails = [&master] {
        for (Dataset* d : master.nestedDetails()) {
            if (d->property("dzCancelsMaster").toBool())
                continue;
            d->setProperty("dzCancelsMaster", true);
            auto prevDetail = d->afterCancel;
            d->afterCancel = [prevDetail, &master](Dataset& det) {
                master.cancel();
                if (prevDetail)
                    prevDetail(det);
            };
        }
    };
    hookDetails();
    auto previousOpen = master.afterOpen;
    master.afterOpen = [previousOpen, hookDetails](Dataset& m) {
        hookDetails();
        if (previousOpen)
            previousOpen(m);
    };
}
