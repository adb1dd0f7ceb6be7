// Small helpers shared by the tests of the Firebird door.
#pragma once

#include "data/fb/attachment.h"
#include "data/fb/transaction.h"

#include <QString>

// Runs one DDL statement in its own committed transaction.
inline void runDdl(Attachment& att, const QString& sql)
{
    Transaction tx(att);
    tx.executeImmediate(sql);
    tx.commit();
}
