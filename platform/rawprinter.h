// Where a label or text printer's raw bytes go: a port or device, a file, or a print queue that
// takes them unchanged (`lp -o raw`). The target comes from the settings and is used as a path or
// as one argument, never through a shell.
#pragma once

#include "core/usererror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class RawPrinterPort {
public:
    virtual ~RawPrinterPort() = default;
    virtual void send(const QByteArray& bytes) = 0;  // throws UserError
};

// "LPT1".."LPT9" are /dev/lp0..8 and "COM1".."COM99" /dev/ttyS0..98; an absolute path is a
// device or a file (appended to); "lp:QUEUE" or a bare queue name goes to `lpProgram -d QUEUE
// -o raw`. Anything else, or a queue name that could read as an option, is refused with
// "Porta da impressora inválida: <target>".
std::unique_ptr<RawPrinterPort> openRawPrinterPort(const QString& target, const QString& lpProgram = QStringLiteral("lp"));

// What a target means, without opening it: the path, or the queue (one of the two is empty).
struct RawPrinterTarget {
    QString path;
    QString queue;
};
RawPrinterTarget resolveRawPrinterTarget(const QString& target);  // throws UserError

// Keeps every byte sent, for tests and previews.
class RecordingPrinterPort : public RawPrinterPort {
public:
    void send(const QByteArray& bytes) override { m_bytes += bytes; }
    const QByteArray& bytes() const { return m_bytes; }
    void clear() { m_bytes.clear(); }

private:
    QByteArray m_bytes;
};
