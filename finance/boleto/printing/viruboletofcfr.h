// The external-template printing flavour. Its templates belong to a report designer this
// system cannot render, so it keeps the template choice and settings, checks them as that
// flavour does, and prints the built-in layout of LayOut instead.
#pragma once

#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/printing/viruboletofcfortes.h"

class EVIRuBoletoFCFR : public EVIRuBoleto {
public:
    using EVIRuBoleto::EVIRuBoleto;
};

class TVIRuBoletoFCFR : public TVIRuBoletoFCFortes {
public:
    QString FastReportFile;          // a ".FR3" path, or the template text itself
    QString Impressora;              // printer for direct printing; empty keeps PrinterName
    bool ModoThread = false;         // no dialog at all
    bool IncorporarBackgroundPdf = false;
    bool IncorporarFontesPdf = false;

    using TVIRuBoletoFCFortes::Imprimir;
    void Imprimir() override;
    void Imprimir(QIODevice* stream) override;

    // True when FastReportFile names a file rather than holding a template.
    bool TemplateEmArquivo() const;

private:
    void checarTemplate() const;
};
