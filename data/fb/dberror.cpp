#include "data/fb/dberror.h"

#include <ibase.h>

DbError::DbError(const QString& message, int sqlCode, int gdsCode, QVector<qint64> gdsCodes, QString sqlState)
    : UserError(message),
      m_message(message),
      m_sqlCode(sqlCode),
      m_gdsCode(gdsCode),
      m_gdsCodes(std::move(gdsCodes)),
      m_sqlState(std::move(sqlState))
{
}

DbError DbError::withMessage(const QString& message) const
{
    return DbError(message, m_sqlCode, m_gdsCode, m_gdsCodes, m_sqlState);
}

bool DbError::isLockConflict() const
{
    return hasGdsCode(isc_lock_conflict) || hasGdsCode(isc_update_conflict) || hasGdsCode(isc_deadlock)
        || hasGdsCode(isc_lock_timeout);
}

bool DbError::isUniqueViolation() const
{
    return hasGdsCode(isc_unique_key_violation) || hasGdsCode(isc_no_dup);
}

bool DbError::isForeignKeyViolation() const
{
    return hasGdsCode(isc_foreign_key);
}

bool DbError::isCheckViolation() const
{
    return hasGdsCode(isc_check_constraint) || hasGdsCode(isc_not_valid);
}

bool DbError::isAlreadyExists() const
{
    if (!hasGdsCode(isc_no_meta_update))
        return false;
    // The engine's "<Object> X already exists" codes, most of them unnamed in iberror.h; some
    // objects report the duplicate row in their system table instead.
    static const qint64 duplicates[] = {
        isc_dyn_dup_table, 336068743 /* procedure */, isc_dyn_dup_index, 336068861 /* exception */,
        336068862 /* sequence */, isc_dyn_domain_name_exists, isc_dyn_field_name_exists, isc_dyn_dup_sql_role,
        isc_dyn_package_body_exists, isc_dyn_duplicate_package_item, isc_unique_key_violation, isc_no_dup,
    };
    for (qint64 code : duplicates) {
        if (hasGdsCode(code))
            return true;
    }
    return m_message.contains(QLatin1String("already exists"));
}

bool DbError::isConnectionLost() const
{
    return hasGdsCode(isc_network_error) || hasGdsCode(isc_net_read_err) || hasGdsCode(isc_net_write_err)
        || hasGdsCode(isc_conn_lost) || hasGdsCode(isc_shutdown) || hasGdsCode(isc_att_shutdown)
        || hasGdsCode(isc_net_connect_err)
        || hasGdsCode(isc_unavailable);
}

QString mensagemErroBanco(const UserError& e)
{
    const auto* db = dynamic_cast<const DbError*>(&e);
    if (!db || !db->isLockConflict())
        return e.message();
    return QStringLiteral("Outro usuário alterou este registro ao mesmo tempo e nada foi gravado. "
                          "Abra o registro de novo, confira os dados e grave outra vez.");
}

QString mensagemErroBanco(const UserError& e, const QString& registro, bool exclusao)
{
    const auto* db = dynamic_cast<const DbError*>(&e);
    if (!db || db->isLockConflict())
        return mensagemErroBanco(e);
    QString texto;
    if (db->isUniqueViolation())
        texto = QStringLiteral("Já existe um registro com a mesma chave de %1.");
    else if (db->isForeignKeyViolation())
        texto = exclusao ? QStringLiteral("O registro %1 não pode ser excluído: outros registros se referem a ele.")
                         : QStringLiteral("O registro %1 se refere a um registro que não está cadastrado.");
    else if (db->isCheckViolation())
        texto = QStringLiteral("O registro %1 tem um valor que o banco de dados não aceita.");
    else
        return e.message();
    return texto.arg(registro) + QStringLiteral("\rDetalhe: ") + e.message();
}
