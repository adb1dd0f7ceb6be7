// Where a text printout may be written: the raw print targets a print terminal's address or a
// workstation's port may name. Anything else (a file of the system, a folder) is refused, so a
// register row cannot turn a printout into a write to an arbitrary path.
#pragma once

#include <QString>
#include <QStringList>

// Allowed: "LOCAL" and "NENHUMA"; a printer port ("LPT1", "COM3"); a printer device
// ("/dev/usb/lp0", "/dev/lp1", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyACM0"); a network printer
// "host:port"; a shared printer "\\host\queue"; or one of the installed printers' names.
bool destinoImpressaoPermitido(const QString& endereco, const QStringList& impressorasInstaladas = {});
