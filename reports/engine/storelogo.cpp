#include "reports/engine/storelogo.h"

#include "core/paths.h"
#include "core/reportlogo.h"
#include "reports/engine/reportitem.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace StoreLogo {

QString findFileIgnoringCase(const QString& root, const QString& relativePath)
{
    const QString path = Paths::resolve(QDir(root).absolutePath(), relativePath);
    return QFileInfo(path).isFile() ? path : QString();
}

bool load(const QString& root, const QStringList& candidates, const QList<ReportItem*>& images)
{
    const QImage image = loadFirstImage(root, candidates);
    if (image.isNull())
        return false;
    for (ReportItem* item : images)
        if (item)
            item->image = image;
    return true;
}

}
