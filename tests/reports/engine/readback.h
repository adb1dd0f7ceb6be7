// Reading what the engine wrote, with independent tools: pdftotext and pdftoppm for PDF, minizip for XLSX.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>

// The text of a PDF as pdftotext reads it (UTF-8), or a null string when the tool is missing.
QString pdfText(const QString& path, bool layout = false);
// A page of a PDF (from 1) as pdftoppm draws it in grey at dpi, or a null image when the tool is missing.
QImage pdfPageImage(const QString& path, int page, int dpi);
// One member of a zip file, or empty when absent.
QByteArray zipMember(const QString& zipPath, const QString& member);
// The cells of the first sheet of an XLSX: "B4" -> text (numbers as written in the file).
QMap<QString, QString> xlsxCells(const QString& path);
// Types of those cells: "n" number, "inlineStr" or "s" text.
QMap<QString, QString> xlsxCellTypes(const QString& path);
