#include "platform/rawprinter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

UserError invalidTarget(const QString& target)
{
    return UserError(QStringLiteral("Porta da impressora inválida: %1").arg(target));
}

class FilePort : public RawPrinterPort {
public:
    explicit FilePort(const QString& path) : m_path(path) {}
    void send(const QByteArray& bytes) override
    {
        QFile f(m_path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(bytes) != bytes.size())
            throw UserError(QStringLiteral("Não foi possível enviar à impressora em %1").arg(m_path), f.errorString());
    }

private:
    QString m_path;
};

class QueuePort : public RawPrinterPort {
public:
    QueuePort(const QString& program, const QString& queue) : m_program(program), m_queue(queue) {}
    void send(const QByteArray& bytes) override
    {
        QProcess lp;
        lp.start(m_program, {QStringLiteral("-d"), m_queue, QStringLiteral("-o"), QStringLiteral("raw")});
        const bool started = lp.waitForStarted();
        if (started) {
            lp.write(bytes);
            lp.closeWriteChannel();
        }
        if (!started || !lp.waitForFinished() || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
            throw UserError(QStringLiteral("Não foi possível enviar à fila de impressão %1").arg(m_queue),
                            QString::fromLocal8Bit(lp.readAllStandardError()).trimmed() + lp.errorString());
    }

private:
    QString m_program;
    QString m_queue;
};

}  // namespace

RawPrinterTarget resolveRawPrinterTarget(const QString& target)
{
    const QString t = target.trimmed();
    static const QRegularExpression lpt(QStringLiteral("^LPT([1-9])$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]?)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression queue(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._@-]*$"));
    if (auto m = lpt.match(t); m.hasMatch())
        return {QStringLiteral("/dev/lp%1").arg(m.captured(1).toInt() - 1), {}};
    if (auto m = com.match(t); m.hasMatch())
        return {QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1), {}};
    if (t.startsWith(QLatin1Char('/')) && !t.contains(QLatin1String("/../")) && !t.endsWith(QLatin1String("/..")))
        return {t, {}};
    const QString name = t.startsWith(QLatin1String("lp:")) ? t.mid(3) : t;
    if (queue.match(name).hasMatch())
        return {{}, name};
    throw invalidTarget(target);
}

std::unique_ptr<RawPrinterPort> openRawPrinterPort(const QString& target, const QString& lpProgram)
{
    const RawPrinterTarget t = resolveRawPrinterTarget(target);
    if (!t.path.isEmpty())
        return std::make_unique<FilePort>(t.path);
    return std::make_unique<QueuePort>(lpProgram, t.queue);
}
