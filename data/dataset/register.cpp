#include "data/dataset/register.h"

#include "core/dialogs.h"
#include "data/fb/catalog.h"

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
    if (r.kind == SqlProvider::UpdateKind::Insert) {
        const auto it = m_numbering.constFind(r.source);
        if (it != m_numbering.constEnd()) {
            const qint64 next = Catalog::nextValue(r.tx, it->generator);
            r.setNewValue(it->keyField, next);
            if (it->setsCodigoRetorno)
                CodigoRetorno() = r.newValue(it->keyField).toLongLong();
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
    detail.fieldByName(codeField).setOnValidate([&detail, message](Field& f, const QVariant& value) {
        if (value.isNull())
            return;
        // Re-typing the row's own code is accepted; another row holding it is not.
        const DatasetRow* current = detail.state() == Dataset::State::Insert ? nullptr : detail.currentRow();
        for (const auto& row : detail.store().rows) {
            if (row.get() != current && detail.rowValue(*row, f.index()) == value)
                throw ValidationError(message);
        }
    });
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
    for (Dataset* d : master.nestedDetails()) {
        auto prevDetail = d->afterCancel;
        d->afterCancel = [prevDetail, &master](Dataset& det) {
            master.cancel();
            if (prevDetail)
                prevDetail(det);
        };
    }
}
