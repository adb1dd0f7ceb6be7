// A path under a given installation root, matching folders that differ only in case when the
// root is the program's own (an installation copied from Windows).
#pragma once

#include <QString>

QString underInstallation(const QString& raiz, const QString& relative);
