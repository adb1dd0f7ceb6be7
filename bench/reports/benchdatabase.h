// A fresh database of the current schema for a listing benchmark, with its rows written by the
// benchmark's own statements.
#pragma once

#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/schema/atualizarbanco.h"

#include <QTemporaryDir>

#include <optional>
#include <span>

// Nothing when the upgrade failed.
inline std::optional<Attachment> bancoDeBench(const QTemporaryDir& dir, std::span<const char* const> setUp)
{
    ConnectionParams params;
    params.database = dir.path() + QStringLiteral("/dazuziv.fdb");
    CreateOptions options;
    options.forcedWrites = false;
    Attachment att = Attachment::create(params, options);
    if (!AtualizarBanco(att, dir.path()).ok)
        return std::nullopt;
    for (const char* sql : setUp) {
        Transaction tx(att);
        Statement(tx, QString::fromUtf8(sql)).execute();
        tx.commit();
    }
    return att;
}
