// A fresh installation root and embedded Firebird database for a test, copied from a template
// database that is built once per build directory.
#pragma once

#include "data/fb/attachment.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QTemporaryDir;

// What goes into a template database. Templates are kept in the build directory as
// <name>-<version>.fdb: change the version whenever `build` would create something else.
struct TestDbTemplate {
    QString name = QStringLiteral("plain");
    QString version = QStringLiteral("2");
    std::function<void(Attachment&)> build;  // runs once, on the new empty database
};

class TestDb {
public:
    using Template = TestDbTemplate;

    // Creates the root (a temporary folder with EXEC/, exported as DAZUZIV_ROOT), copies the
    // template to <root>/Dados/dazuziv.fdb and attaches to it as SYSDBA.
    explicit TestDb(const Template& tmpl = Template());
    ~TestDb();  // detaches, restores DAZUZIV_ROOT and removes the root
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    const QString& root() const { return m_root; }  // no trailing slash
    QString execDir() const { return m_root + QStringLiteral("/EXEC"); }
    const QString& path() const { return m_path; }
    ConnectionParams params() const;
    Attachment& attachment() { return m_att; }

    // The path of the template file, building it when missing (safe across parallel tests).
    static QString templatePath(const Template& tmpl);

    // A database path on the Firebird server the environment names (DZ_FB_SERVER,
    // DZ_FB_SERVER_DIR, DZ_FB_SERVER_PASSWORD), as "host:dir/file"; nothing when none is named.
    static std::optional<ConnectionParams> serverParams(const QString& fileName);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_path;
    QByteArray m_oldRoot;
    bool m_hadRoot = false;
    Attachment m_att;
};
