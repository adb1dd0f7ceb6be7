// Where the installation's files are. The root is the parent of the program's folder EXEC,
// or the folder named by the environment variable DAZUZIV_ROOT (then EXEC is the folder of
// that name under it). Names keep the case they are given in; where the disk already holds
// a folder or file whose name differs only in case (an installation copied from Windows),
// that one is used.
#pragma once

#include <QString>

namespace Paths {

QString root();
QString exec();
// The workstation settings file: the program file's name with ".ini", in the EXEC folder.
QString programIni();

// `relative` under `base`, each part matched without regard to letter case when the disk holds
// a single entry of that name in another case; "\" and "/" both separate the parts.
QString resolve(const QString& base, const QString& relative);
// A path under the root; "\" and "/" both separate the parts.
QString underRoot(const QString& relative);
QString underExec(const QString& relative);

QString cacheFile(const QString& name);     // Dados/<name>.cds
QString upgradeMarkerFile();                // AtualizaRAVO/DataRAVO.txt
QString logsFolder();                       // Logs
QString imagesFolder();                     // Imagens

// Folders and files holding customers' and employees' documents, fiscal documents, backups and
// logs are the owner's only (0700 and 0600), made so when created or found wider.
bool makePrivateFolder(const QString& path);
void makePrivateFile(const QString& path);

}  // namespace Paths
