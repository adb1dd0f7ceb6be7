// The store logo rule: the first of a layout's candidate files under the installation root
// that exists, names matched without regard to letter case, loaded into the logo images.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ReportItem;

namespace StoreLogo {

// The existing file for a relative path written with '\' or '/' in any letter case; empty when none.
QString findFileIgnoringCase(const QString& root, const QString& relativePath);
// Loads the first candidate that exists and reads as an image into every item of `images`;
// false (the images keep their designed picture) when none does.
bool load(const QString& root, const QStringList& candidates, const QList<ReportItem*>& images);

}
