// Our stand-in for the database password library: each identifier gives the scrambled text
// of a password (`Embaralhar` mode "D" turns it into the password). The texts live in the
// file idravopw.ini beside the program, section [idSenha], one "identifier=text" a line; the
// file is used only while its owner alone may read and write it.
#pragma once

#include <QHash>
#include <QString>
#include <optional>

class PasswordLibrary {
public:
    static QString fileName(const QString& folder);

    // The library of `folder` (the program's EXEC folder). Absent when the file does not
    // exist, or when others may read or change it (then `error` says so).
    static std::optional<PasswordLibrary> open(const QString& folder, QString* error = nullptr);

    // Stores the scrambled text of an identifier, creating the file readable by its owner
    // only. False (with `error`) when the file cannot be written.
    static bool store(const QString& folder, const QString& identifier, const QString& scrambledText,
                      QString* error = nullptr);

    // The scrambled text of the identifier; empty when it has none.
    QString idSenha(const QString& identifier) const;
    // The password itself: the identifier's text through Embaralhar mode "D".
    QString senha(const QString& identifier) const;

private:
    QHash<QString, QString> m_texts;
};
