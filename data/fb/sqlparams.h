// Turns :name parameters into the engine's positional ? markers.
#pragma once

#include <QString>
#include <QStringList>

struct SqlParams {
    QString sql;        // the text for the engine
    QStringList names;  // per position: the name in upper case, or empty for a plain ?
    QString verb;       // the first keyword in upper case (SELECT, UPDATE, EXECUTE...)

    // Converts :name outside string literals ('...', q'{...}'), comments and quoted
    // identifiers. PSQL keeps its own :variables: EXECUTE BLOCK converts only its header
    // (before the body's AS); CREATE/ALTER/RECREATE of PROCEDURE, TRIGGER, FUNCTION and
    // PACKAGE convert nothing.
    static SqlParams parse(const QString& sql);
};
