#include "platform/textprinttarget.h"

#include "core/inifile.h"
#include "core/usererror.h"
#include "platform/printtargets.h"
#include "platform/rawprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

namespace textprinttarget_cpp {

UserError textTargetRefused(const QString& address)
{
    return UserError(QStringLiteral("Destino de impressão não permitido: %1").arg(address));
}

bool insideFolder(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !root.isEmpty() && !parent.isEmpty() && (parent == root || parent.startsWith(root + QLatin1Char('/')));
}

void writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw UserError(QStringLiteral("Não foi possível imprimir em %1").arg(path), f.errorString());
}

void submitRaw(const QString& program, const QString& queue, const QString& file)
{
    QProcess lp;
    lp.start(program, {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw"), file});
    if (!lp.waitForStarted() || !lp.waitForFinished() || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        throw UserError(QStringLiteral("A impressora %1 não aceitou a impressão").arg(queue),
                        QString::fromLocal8Bit(lp.readAllStandardError()).trimmed() + lp.errorString());
}

}  // namespace textprinttarget_cpp

TextPrintSettings lerConfigImpressaoTexto(const QString& enderecoIni)
{
    const IniFile ini(enderecoIni);
    TextPrintSettings s;
    const QString porta = ini.readString(QStringLiteral("TERMINAL"), QStringLiteral("PORTAINF")).trimmed();
    if (!porta.isEmpty())
        s.workstationPort = porta;
    s.outputFolder = ini.readString(QStringLiteral("TERMINAL"), QStringLiteral("PASTAIMPRESSAO")).trimmed();
    for (const auto& [nome, destino] : ini.readSection(QStringLiteral("PORTASIMPRESSAO")))
        s.portDevices.insert(nome.trimmed().toUpper(), destino.trimmed());
    return s;
}

QString textPrintPath(const QString& address, const TextPrintSettings& settings)
{
    const QString a = address.trimmed();
    const auto mapped = settings.portDevices.constFind(a.toUpper());
    if (mapped != settings.portDevices.constEnd())
        return *mapped;
    if (a.startsWith(QLatin1Char('/')) && textprinttarget_cpp::insideFolder(a, settings.outputFolder))
        return QDir::cleanPath(a);
    if (!destinoImpressaoPermitido(a))
        return {};
    try {
        return resolveRawPrinterTarget(a).path;
    } catch (const UserError&) {
        return {};
    }
}

bool printTextJob(const TextPrintChoice& choice, const TextPrintSettings& settings,
                  const std::function<QByteArray()>& produce)
{
    if (choice.address == QLatin1String("NENHUMA"))
        return false;
    if (choice.number >= 1000) {
        const int index = choice.number - 1000;
        if (index >= settings.installedPrinters.size())
            throw UserError(QStringLiteral("A impressora %1 não está mais instalada.")
                                .arg(choice.address.isEmpty() ? QString::number(choice.number) : choice.address));
        const QString queue = settings.installedPrinters.at(index);
        const QByteArray bytes = produce();
        // The spool file is complete and closed before the queue sees it.
        QTemporaryFile spool(QDir::tempPath() + QStringLiteral("/dz-print-XXXXXX.prn"));
        if (!spool.open() || spool.write(bytes) != bytes.size() || !spool.flush())
            throw UserError(QStringLiteral("Não foi possível preparar a impressão para %1").arg(queue), spool.errorString());
        spool.close();
        textprinttarget_cpp::submitRaw(settings.lpProgram, queue, spool.fileName());
        return true;
    }
    const QString address = choice.address == QLatin1String("LOCAL")
                                ? (settings.workstationPort.trimmed().isEmpty() ? QStringLiteral("LPT1") : settings.workstationPort)
                                : choice.address;
    const QString path = textPrintPath(address, settings);
    if (path.isEmpty()) {
        // A shared or named queue: the whole job as one raw submission.
        if (!destinoImpressaoPermitido(address, settings.installedPrinters))
            throw textprinttarget_cpp::textTargetRefused(address);
        RawPrinterTarget t;
        try {
            t = resolveRawPrinterTarget(address.startsWith(QLatin1String("\\\\")) ? address.section(QLatin1Char('\\'), -1) : address);
        } catch (const UserError&) {
            throw textprinttarget_cpp::textTargetRefused(address);
        }
        if (t.queue.isEmpty())
            throw textprinttarget_cpp::textTargetRefused(address);
        const QByteArray bytes = produce();
        openRawPrinterPort(QStringLiteral("lp:") + t.queue, settings.lpProgram)->send(bytes);
        return true;
    }
    const QByteArray bytes = produce();
    textprinttarget_cpp::writeWhole(path, bytes);
    return true;
}
