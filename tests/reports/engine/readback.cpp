#include "tests/reports/engine/readback.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <unzip.h>

QString pdfText(const QString& path, bool layout)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (layout)
        args.append(QStringLiteral("-layout"));
    args << path << QStringLiteral("-");
    p.start(tool, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QImage pdfPageImage(const QString& path, int page, int dpi)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return QImage();
    QProcess p;
    const QString n = QString::number(page);
    p.start(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-f"), n,
                   QStringLiteral("-l"), n, path});
    p.waitForFinished(30000);
    return QImage::fromData(p.readAllStandardOutput()).convertToFormat(QImage::Format_Grayscale8);
}

QByteArray zipMember(const QString& zipPath, const QString& member)
{
    unzFile zip = unzOpen64(QFile::encodeName(zipPath).constData());
    if (!zip)
        return QByteArray();
    QByteArray out;
    if (unzLocateFile(zip, member.toUtf8().constData(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[8192];
        int n = 0;
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            out.append(buffer, n);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return out;
}

namespace {

void readCells(const QString& path, QMap<QString, QString>* texts, QMap<QString, QString>* types)
{
    QXmlStreamReader xml(zipMember(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"c") {
            ref = xml.attributes().value(QStringLiteral("r")).toString();
            const QString t = xml.attributes().value(QStringLiteral("t")).toString();
            if (types)
                types->insert(ref, t.isEmpty() ? QStringLiteral("n") : t);
        } else if ((xml.name() == u"v" || xml.name() == u"t") && texts) {
            texts->insert(ref, xml.readElementText());
        }
    }
}

} // namespace

QMap<QString, QString> xlsxCells(const QString& path)
{
    QMap<QString, QString> out;
    readCells(path, &out, nullptr);
    return out;
}

QMap<QString, QString> xlsxCellTypes(const QString& path)
{
    QMap<QString, QString> out;
    readCells(path, nullptr, &out);
    return out;
}
