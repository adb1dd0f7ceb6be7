// Where a text print job goes, from the printer chooser's choice: nowhere ("NENHUMA"), the
// workstation's port ("LOCAL"), a print terminal's address, or an installed printer (number
// 1000 + its index), which gets a spool file submitted raw once it is complete and closed.
// Addresses come from the database and the settings: they are used only as allowed targets,
// as a path or as one argument, never through a shell.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

struct TextPrintChoice {
    int number = -1;  // 0 LOCAL, a terminal's code, 999 NENHUMA, 1000 + i an installed printer
    QString address;  // the chosen row's address
};

struct TextPrintSettings {
    QString workstationPort = QStringLiteral("LPT1");  // [TERMINAL] PORTAINF; "LPT1" when empty
    QHash<QString, QString> portDevices;  // a port name ("LPT1", "COM2") to its device or file
    QString outputFolder;                 // the only folder file targets may write into
    QStringList installedPrinters;        // in the system's order
    QString lpProgram = QStringLiteral("lp");
};

// From the workstation's Endereco.ini: [TERMINAL] PORTAINF (the port, "LPT1" when empty) and
// PASTAIMPRESSAO (the print-output folder), and [PORTASIMPRESSAO] (a port name to its device or
// file, as "LPT1=/dev/usb/lp0").
TextPrintSettings lerConfigImpressaoTexto(const QString& enderecoIni);

// Produces the job's bytes and writes them to the chosen target. False for "NENHUMA", where
// `produce` is not called and nothing is written. A target refused, unreachable or that refuses
// the job throws UserError before anything counts as printed; `produce` failing half-way writes
// and submits nothing.
bool printTextJob(const TextPrintChoice& choice, const TextPrintSettings& settings,
                  const std::function<QByteArray()>& produce);

// The device or file a port or address names, or empty when it is a queue (or refused).
QString textPrintPath(const QString& address, const TextPrintSettings& settings);
