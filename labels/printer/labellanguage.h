// One writer per printer language: a label's elements to the bytes that language expects.
// Each writer's source holds its mapping table (fonts, rotations, barcode types, units).
#pragma once

#include "labels/printer/labelelements.h"

#include <QByteArray>
#include <QList>
#include <memory>

class LabelLanguageWriter {
public:
    virtual ~LabelLanguageWriter() = default;
    // Sent when the component is activated: units and, when asked, the clearing of the memory.
    virtual QByteArray activation(const LabelSetup& setup) const = 0;
    // One label, printed `copies` times (1 or more).
    virtual QByteArray label(const LabelSetup& setup, const QList<LabelElement>& elements, int copies) const = 0;
};

// The writer of a language; etqNenhum has none (null).
std::unique_ptr<LabelLanguageWriter> labelLanguageWriter(EtqModelo modelo);

// Millimetres to printer dots at the resolution, rounded.
int mmToDots(double mm, int dpi);
// Text for a printer that takes no control characters inside its data: each control character
// (a line break in a description) becomes a blank.
QString printableText(const QString& text);
