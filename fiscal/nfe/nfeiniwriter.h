// The NF-e INI writer: the whole document as the INI text the program exchanges with other
// programs (the only outside form that carries the IBS, CBS and selective-tax groups). One
// section per group, numbered sections per list entry, values in the Brazilian forms
// ("1500,5", "15/12/2026 14:05:09"). The sections come from the field catalogues the XML
// writer walks; the INI reader reads the same description back.
#pragma once

#include "fiscal/nfe/nfeclasses.h"

class TNFeIniWriter {
public:
    explicit TNFeIniWriter(TNFe& nfe);
    // The INI text, lines ended by CR LF. The model is not changed.
    QString GravarIni() const;

    TNFe& NFe;
};
