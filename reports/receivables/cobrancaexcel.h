// The debtor spreadsheet of the main receivables listing: one line per title with the customer's
// registration data, its value and its value with interest as of the day.
#pragma once

#include "core/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class Dataset;

// "COBRANCA_" + ddMMyyyy + "_" + hhmmss + ".xlsx": two exports in the same second share it.
QString nomeArquivoCobranca(const QDateTime& agora);

// Writes the rows of the receivables listing's dataset, in their order, into `pasta` (a folder
// from the settings, used as a path) and returns the file's path. Interest as of the day: the
// title overdue by the server date, the days counted to the workstation's date. Throws
// ReportError when the file cannot be written.
QString exportaCobranca(Dataset& titulos, const QString& pasta, Currency taxaMensal, const QDate& dataServidor,
                        const QDateTime& agora);
