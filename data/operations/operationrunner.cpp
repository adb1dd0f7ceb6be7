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
    QStringList texts;  // one per chunk of a long list; usually one
    QList<QList<QPair<QString, DbValue>>> values;
};

// Expands a list marker for one run of the statement.
void expandList(QString& sql, QList<QPair<QString, DbValue>>& values, const QString& marker,
                const QList<int>& items)
{
    QStringList uses, decls;
    for (int i = 0; i < items.size(); ++i) {
        const QString name = marker + QString::number(i + 1);
        uses << QLatin1Char(':') + name;
        decls << QStringLiteral(", %1 integer = :%1").arg(name);
        values.append({name, items[i]});
    }
    // A block whose only parameters are the list: "({NAME:decl})" becomes the whole header.
    const QString joined = decls.join(QString());
    sql.replace(QStringLiteral("({%1:decl})").arg(marker),
                joined.isEmpty() ? QString() : QLatin1Char('(') + joined.mid(2) + QLatin1Char(')'));
    sql.replace(QLatin1Char('{') + marker + QStringLiteral(":decl}"), joined);
    sql.replace(QLatin1Char('{') + marker + QLatin1Char('}'),
                uses.isEmpty() ? QStringLiteral("null") : uses.join(QStringLiteral(", ")));
}

// The statement with its list markers expanded, and every value to bind.
Prepared prepare(const OperationDef& def, const TGerarProcedimentosBD& p, const OperationEnvironment& env)
{
    QString sql;
    QList<QPair<QString, DbValue>> values;
    if (def.build) {
        BuiltStatement built = def.build(p, env);
        sql = built.sql;
        values = built.values;
    } else {
        sql = def.sql;
    }
    if (sql.trimmed().isEmpty())
        throw OperationRefused(QStringLiteral("Operação %1 sem comando definido.").arg(p.IdProc));
    const OperationBinding* chunked = nullptr;
    QList<int> chunkedItems;
    for (const OperationBinding& b : def.bindings) {
        if (!b.list) {
            values.append({b.name, valueOf(p, b.property)});
            continue;
        }
        const QString& text = p.*std::get<QString TGerarProcedimentosBD::*>(b.property);
        const QList<int> items = parseIntegerList(text);
        if (b.required && items.isEmpty())
            throw OperationRefused(QStringLiteral("Lista de números vazia."));
        if (b.required && !chunked) {
            chunked = &b;
            chunkedItems = items;
            continue;
        }
        expandList(sql, values, b.name, items);
    }
    Prepared out;
    if (!chunked) {
        out.texts << sql;
        out.values << values;
        return out;
    }
    for (qsizetype from = 0; from < chunkedItems.size(); from += OperationBinding::kListaMaxima) {
        QString text = sql;
        QList<QPair<QString, DbValue>> own = values;
        expandList(text, own, chunked->name, chunkedItems.mid(from, OperationBinding::kListaMaxima));
        out.texts << text;
        out.values << own;
    }
    return out;
}

// A text longer than its parameter is refused here, by name, instead of reaching the engine.
void refuseTooLong(const Statement& q, const QString& name, const DbValue& value)
{
    if (value.kind() != DbValue::Kind::String)
        return;
    const int max = q.paramMaxChars(name);
    if (max > 0 && value.string().size() > max)
        throw OperationRefused(QStringLiteral("O campo %1 aceita no máximo %2 caracteres; foram informados %3.")
                                   .arg(name).arg(max).arg(value.string().size()));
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
                  OperationEnvironment& env, const OperationPolicy& policy)
{
    if (policy.clearsMessage)
        env.MensagemErroBD.clear();
    const OperationDef* def = catalogue.find(params.IdProc);
    const bool tellsFailure = policy.failureMessage && params.Transacionar;
    auto refuse = [&](const QString& reason) {
        env.MensagemErroBD = reason;
        if (tellsFailure)
            MostraMensagem(kFalha + reason, MsgKind::Informacao);
        return false;
    };
    // A code without a statement never reaches the database, not even to open a transaction.
    if (def && !def->refusal.isEmpty())
        return refuse(def->refusal);
    if (!def || (def->sql.trimmed().isEmpty() && !def->build))
        return refuse(QStringLiteral("Operação %1 sem comando definido.").arg(params.IdProc));

    // The right, the statement's choice and the lists are checked before the connection is
    // touched: a refusal opens no transaction.
    std::optional<Prepared> prepared;
    try {
        if (def->right > 0 && !(env.hasRight && env.hasRight(def->right)))
            throw OperationRefused(QStringLiteral("Usuário sem acesso!"));
        prepared = prepare(*def, params, env);
    } catch (const OperationRefused& e) {
        return refuse(e.message());
    }

    // Own transaction: a transaction of its own. Otherwise the caller's, or, when the caller
    // holds none, one that commits the single statement (the connection's automatic commit).
    const bool wantsOwn = policy.ownTransaction && params.Transacionar;
    Transaction* caller = wantsOwn || !env.callerTransaction ? nullptr : env.callerTransaction();
    if (caller && !caller->isActive())
        caller = nullptr;
    std::optional<Transaction> own;
    if (!caller)
        own.emplace(env.connection());  // a failure to start reaches the caller
    Transaction& tx = caller ? *caller : *own;

    bool ok = true;
    try {
        for (qsizetype i = 0; i < prepared->texts.size(); ++i) {
            Statement q(tx, prepared->texts[i]);
            for (const auto& [name, value] : prepared->values[i]) {
                if (!q.hasParam(name))  // a variant of the text may leave a parameter out
                    continue;
                refuseTooLong(q, name, value);
                q.bind(name, value);
            }
            q.execute();
            collect(q, *def, env);
        }
        if (own)
            own->commit();
    } catch (const DbError& e) {
        ok = false;
        env.MensagemErroBD = mensagemErroBanco(e);
    } catch (const OperationRefused& e) {
        ok = false;
        env.MensagemErroBD = e.message();
    }
    if (!ok) {
        own.reset();  // rolls back whatever the operation did
        if (tellsFailure)
            MostraMensagem(kFalha + env.MensagemErroBD, MsgKind::Informacao);
        return false;
    }
    const bool tells = policy.success == OperationPolicy::Success::UnlessSilent ? !def->silent
                     : policy.success == OperationPolicy::Success::WhenTransacionar ? params.Transacionar
                                                                                    : false;
    if (tells)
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
