// Creates an empty database for a new installation (dialect 3, character set WIN1252) when
// the file does not exist yet; an existing one is left as it is.
// Usage: dazuziv-criabanco <database file or host[/port]:path> [user]
#include "data/fb/attachment.h"
#include "data/fb/dberror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.at(1).isEmpty()) {
        std::fprintf(stderr, "uso: dazuziv-criabanco <banco> [usuario]\n");
        return 2;
    }
    ConnectionParams params;
    params.database = args.at(1);
    if (args.size() > 2)
        params.user = args.at(2);
    params.password = qEnvironmentVariable("DZ_DB_PASSWORD");

    const bool arquivoLocal = !params.database.contains(QLatin1Char(':'));
    if (arquivoLocal && QFileInfo::exists(params.database)) {
        std::printf("%s: já existe\n", qUtf8Printable(params.database));
        return 0;
    }
    try {
        Attachment att = Attachment::create(params);
        att.detach();
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(params.database), qUtf8Printable(e.message()));
        return 1;
    }
    std::printf("%s: criado\n", qUtf8Printable(params.database));
    return 0;
}
