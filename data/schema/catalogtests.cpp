#include "data/schema/catalogtests.h"

#include "data/fb/attachment.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

namespace {

// Runs a count(1) query whose result column is QTD; a query that gives no row counts as present.
bool countIsZero(Transaction& tx, const QString& sql, const QString& a, const QString& b = {})
{
    Statement q(tx, sql);
    q.bind(0, a);
    if (q.paramCount() > 1)
        q.bind(1, b);
    q.execute();
    if (!q.fetch())
        return false;
    return q.asInt("QTD") == 0;
}

}  // namespace

bool CampoInexistente(Transaction& tx, const QString& tabela, const QString& campo)
{
    return countIsZero(tx,
                       QStringLiteral("select cast(count(1) as integer) qtd from rdb$relation_fields "
                                      "where rdb$relation_name = ? and rdb$field_name = ?"),
                       tabela.toUpper(), campo.toUpper());
}

bool IndiceNaoExiste(Transaction& tx, const QString& tabela, const QString& indice)
{
    return countIsZero(tx,
                       QStringLiteral("select cast(count(1) as integer) qtd from rdb$indices "
                                      "where rdb$relation_name = ? and rdb$index_name = ?"),
                       tabela, indice);
}

bool ObjetoInexistente(Transaction& tx, const QString& nome, const QString& tipo)
{
    QString sql;
    if (tipo == QLatin1String("P"))
        sql = QStringLiteral("select cast(count(1) as integer) qtd from rdb$procedures where upper(rdb$procedure_name) = ?");
    else if (tipo == QLatin1String("G"))
        sql = QStringLiteral("select cast(count(1) as integer) qtd from rdb$generators where rdb$generator_name = ?");
    else if (tipo == QLatin1String("T"))
        sql = QStringLiteral("select cast(count(1) as integer) qtd from rdb$relations "
                             "where rdb$flags = 1 and rdb$relation_name = ?");
    else if (tipo == QLatin1String("R"))
        sql = QStringLiteral("select cast(count(1) as integer) qtd from rdb$triggers where upper(rdb$trigger_name) = ?");
    else
        throw DbError(QStringLiteral("tipo de objeto desconhecido: %1").arg(tipo));
    return countIsZero(tx, sql, nome.toUpper());
}

QString ConsultaCampo(Transaction& tx, const QString& tabela, const QString& campo, const QString& campoChave,
                      qint64 chave)
{
    Catalog::requireIdentifier(tabela);
    Catalog::requireIdentifier(campo);
    Catalog::requireIdentifier(campoChave);
    Statement q(tx, QStringLiteral("select %1 from %2 where %3 = ?").arg(campo, tabela, campoChave));
    q.bind(0, DbValue(chave));
    q.execute();
    if (!q.fetch())
        return {};
    return q.asString(0);
}

QString ConsultaCampo(Attachment& att, const QString& tabela, const QString& campo, const QString& campoChave,
                      qint64 chave)
{
    Transaction tx(att, TxOptions::readOnlyCommitted());
    const QString value = ConsultaCampo(tx, tabela, campo, campoChave, chave);
    tx.commit();
    return value;
}
