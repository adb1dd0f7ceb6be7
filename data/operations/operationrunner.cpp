#include "data/operations/operationrunner.h"

#include "core/dialogs.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/operations/operationcatalogue.h"

#include <QRegularExpression>
#include <optional>

namespace {

const QString kSucesso = QStringLiteral("Transação realizada com sucesso");
const QString kFalha = QStringLiteral("Transação não efetivada no banco de dados. ");

DbValue valueOf(const TGerarProcedimentosBD& p, const OperationBinding::Property& property)
{
    return std::visit(
        [&p](auto member) -> DbValue {
            const auto& v = p.*member;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Currency>)
                return v.rounded(2);  // amounts go at two places
            else
                return v;
        },
        property);
}

struct Prepared {
    QString sql;
    QList<QPair<QString, DbValue>> values;
};

// The statement with its list markers expanded, and every value to bind.
Prepared prepare(const OperationDef& def, const TGerarProcedimentosBD& p, const OperationEnvironment& env)
{
    Prepared out;
    if (def.build) {
        BuiltStatement built = def.build(p, env);
        out.sql = built.sql;
        out.values = built.values;
    } else {
        out.sql = def.sql;
    }
    if (out.sql.trimmed().isEmpty())
        throw OperationRefused(QStringLiteral("Operação %1 sem comando definido.").arg(p.IdProc));
    for (const OperationBinding& b : def.bindings) {
        if (!b.list) {
            out.values.append({b.name, valueOf(p, b.property)});
            continue;
        }
        const QList<int> items = parseIntegerList(p.*std::get<QString TGerarProcedimentosBD::*>(b.property));
        QStringList uses, decls;
        for (int i = 0; i < items.size(); ++i) {
            const QString name = b.name + QString::number(i + 1);
            uses << QLatin1Char(':') + name;
            decls << QStringLiteral(", %1 integer = :%1").arg(name);
            out.values.append({name, items[i]});
        }
        out.sql.replace(QLatin1Char('{') + b.name + QStringLiteral(":decl}"), decls.join(QString()));
        out.sql.replace(QLatin1Char('{') + b.name + QLatin1Char('}'),
                        uses.isEmpty() ? QStringLiteral("null") : uses.join(QStringLiteral(", ")));
    }
    return out;
}

QVariant read(const Statement& q, const ResultColumn& c)
{
    if (q.isNull(c.column))
        return {};
    switch (c.type) {
    case ResultColumn::Type::Integer:
    case ResultColumn::Type::WholeNumber: return q.asInt(c.column);
    case ResultColumn::Type::PositiveInteger: {
        const int v = q.asInt(c.column);
        return v > 0 ? QVariant(v) : QVariant();
    }
    case ResultColumn::Type::Text: return q.asString(c.column);
    case ResultColumn::Type::Date: return q.asDate(c.column);
    case ResultColumn::Type::Time: return q.asTime(c.column);
    case ResultColumn::Type::Decimal: return QVariant::fromValue(q.asCurrency(c.column));
    }
    return {};
}

void collect(Statement& q, const OperationDef& def, OperationEnvironment& env)
{
    switch (def.result) {
    case OperationDef::Result::None:
        return;
    case OperationDef::Result::CodigoRetorno:
        while (q.fetch())
            env.CodigoRetorno() = q.asInt(QStringLiteral("ID"));
        return;
    case OperationDef::Result::ValoresRetorno:
        while (q.fetch()) {
            for (int i = 0; i < 5 && i < def.columns.size(); ++i)
                env.ValorRetorno[size_t(i)] = Currency::fromUnits(q.asInt64(def.columns[i].column));
        }
        return;
    case OperationDef::Result::Dataset: {
        ResultSink& sink = env.sink(def.dataset);
        sink.clear();
        while (q.fetch()) {
            ResultSink::Record record;
            for (const ResultColumn& c : def.columns)
                record.append({c.field, read(q, c)});
            sink.append(record);
        }
        return;
    }
    }
}

}  // namespace

void ResultTable::append(const Record& record)
{
    QVariantMap row;
    for (const auto& [field, value] : record)
        row.insert(field, value);
    m_rows.append(row);
}

OperationEnvironment::OperationEnvironment(std::function<Attachment&()> connection)
    : m_connection(std::move(connection))
{
}

OperationEnvironment::~OperationEnvironment() = default;

void OperationEnvironment::setSink(const QString& dataset, ResultSink* sink)
{
    if (sink)
        m_sinks.insert(dataset, sink);
    else
        m_sinks.remove(dataset);
}

ResultSink& OperationEnvironment::sink(const QString& dataset)
{
    if (ResultSink* wired = m_sinks.value(dataset))
        return *wired;
    return ownTable(dataset);
}

const ResultTable& OperationEnvironment::table(const QString& dataset)
{
    return ownTable(dataset);
}

ResultTable& OperationEnvironment::ownTable(const QString& dataset)
{
    auto& t = m_tables[dataset];
    if (!t)
        t = std::make_shared<ResultTable>();
    return *t;
}

QList<int> parseIntegerList(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*(-?[0-9]{1,10})\\s*$"));
    QList<int> out;
    if (text.trimmed().isEmpty())
        return out;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = integer.match(piece);
        bool ok = false;
        const int value = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
        if (!ok)
            throw OperationRefused(QStringLiteral("Lista de números inválida: \"%1\"").arg(text));
        out.append(value);
    }
    return out;
}

bool runOperation(const OperationCatalogue& catalogue, const TGerarProcedimentosBD& params,
                  OperationEnvironment& env)
{
    env.MensagemErroBD.clear();
    const OperationDef* def = catalogue.find(params.IdProc);

    // Transacionar: a transaction of its own. Otherwise the caller's, or, when the caller holds
    // none, one that commits the single statement (the connection's automatic commit).
    Transaction* caller = params.Transacionar || !env.callerTransaction ? nullptr : env.callerTransaction();
    if (caller && !caller->isActive())
        caller = nullptr;
    std::optional<Transaction> own;
    if (!caller)
        own.emplace(env.connection());  // a failure to start reaches the caller
    Transaction& tx = caller ? *caller : *own;

    bool ok = true;
    try {
        if (!def)
            throw OperationRefused(QStringLiteral("Operação %1 sem comando definido.").arg(params.IdProc));
        if (def->right > 0 && !(env.hasRight && env.hasRight(def->right)))
            throw OperationRefused(QStringLiteral("Usuário sem acesso!"));
        const Prepared prepared = prepare(*def, params, env);
        Statement q(tx, prepared.sql);
        for (const auto& [name, value] : prepared.values) {
            if (q.hasParam(name))  // a variant of the text may leave a parameter out
                q.bind(name, value);
        }
        q.execute();
        collect(q, *def, env);
        if (own)
            own->commit();
    } catch (const DbError& e) {
        ok = false;
        env.MensagemErroBD = e.message();
    } catch (const OperationRefused& e) {
        ok = false;
        env.MensagemErroBD = e.message();
    }
    if (!ok) {
        own.reset();  // rolls back whatever the operation did
        if (params.Transacionar)
            MostraMensagem(kFalha + env.MensagemErroBD, MsgKind::Informacao);
        return false;
    }
    if (!def->silent)
        MostraMensagem(kSucesso, MsgKind::Informacao);
    return true;
}

bool TGerarProcedimentosBDDAO::ExecutarSql(const TGerarProcedimentosBD& GerarProcedimentosBD)
{
    return runOperation(catalogoOperacoesI(), GerarProcedimentosBD, operationEnvironment());
}

bool TGerarProcedimentosBDIIDAO::ExecutarSql(const TGerarProcedimentosBDII& GerarProcedimentosBDII)
{
    return runOperation(catalogoOperacoesII(), GerarProcedimentosBDII, operationEnvironment());
}
