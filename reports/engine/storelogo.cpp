#include "reports/engine/storelogo.h"

#include "reports/engine/reportitem.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace StoreLogo {

QString findFileIgnoringCase(const QString& root, const QString& relativePath)
{
    QString relative = relativePath;
    relative.replace(u'\\', u'/');
    QString current = QDir(root).absolutePath();
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part == u".")
            continue;
        if (part == u"..") {
            current = QFileInfo(current).path();
            continue;
        }
        const QString exact = current + u'/' + part;
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const bool last = i + 1 == parts.size();
        const QDir dir(current);
        const QStringList entries = dir.entryList(last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot);
        QString found;
        for (const QString& entry : entries)
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        if (found.isEmpty())
            return QString();
        current += u'/' + found;
    }
    return QFileInfo(current).isFile() ? current : QString();
}

bool load(const QString& root, const QStringList& candidates, const QList<ReportItem*>& images)
{
    for (const QString& candidate : candidates) {
        const QString path = findFileIgnoringCase(root, candidate);
        if (path.isEmpty())
            continue;
        const QImage image(path);
        if (image.isNull())
            continue;
        for (ReportItem* item : images)
            if (item)
                item->image = image;
        return true;
    }
    return false;
}

}
