// A printout that records what it was asked to print, for the tests of the NF-e component.
#pragma once

#include "fiscal/nfe/danfereport.h"

#include <QStringList>

class DANFEGravador : public TVIRuDFeDANFeReport {
public:
    QStringList pedidos;

    void ImprimirDANFE(const TNFe* n) override { anota("DANFE", n); }
    void ImprimirDANFECancelado(const TNFe* n) override { anota("DANFECancelado", n); }
    void ImprimirDANFEResumido(const TNFe* n) override { anota("DANFEResumido", n); }
    void ImprimirDANFEPDF(const TNFe* n) override { anota("DANFEPDF", n); }
    void ImprimirDANFEPDF(QIODevice& d, const TNFe* n) override { d.write("%PDF"); anota("DANFEPDFStream", n); }
    void ImprimirDANFEResumidoPDF(const TNFe* n) override { anota("DANFEResumidoPDF", n); }
    void ImprimirDANFEResumidoPDF(QIODevice& d, const TNFe* n) override { d.write("%PDF"); anota("DANFEResumidoPDFStream", n); }
    void ImprimirEVENTO(const TNFe* n) override { anota("EVENTO", n); }
    void ImprimirEVENTOPDF(const TNFe* n) override { anota("EVENTOPDF", n); }
    void ImprimirINUTILIZACAO(const TNFe* n) override { anota("INUTILIZACAO", n); }
    void ImprimirINUTILIZACAOPDF(const TNFe* n) override { anota("INUTILIZACAOPDF", n); }

private:
    void anota(const char* o, const TNFe* n) { pedidos << QString::fromLatin1(o) + (n ? "(nota)" : "(todas)"); }
};
