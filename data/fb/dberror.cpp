#include "data/fb/dberror.h"

#include <ibase.h>

DbError::DbError(const QString& message, int sqlCode, int gdsCode, QVector<qint64> gdsCodes, QString sqlState)
    : std::runtime_error(message.toStdString()),
      m_message(message),
      m_sqlCode(sqlCode),
      m_gdsCode(gdsCode),
      m_gdsCodes(std::move(gdsCodes)),
      m_sqlState(std::move(sqlState))
{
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

bool DbError::isAlreadyExists() const
{
    return false;
}

bool DbError::isConnectionLost() const
{
    return hasGdsCode(isc_network_error) || hasGdsCode(isc_net_read_err) || hasGdsCode(isc_net_write_err)
        || hasGdsCode(isc_conn_lost) || hasGdsCode(isc_shutdown) || hasGdsCode(isc_net_connect_err)
        || hasGdsCode(isc_unavailable);
}
