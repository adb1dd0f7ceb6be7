// The printout that an NF-e component links: the component prints and writes PDFs of its notes,
// events and voidings through it. The printouts themselves implement it.
#pragma once

#include "fiscal/dfe/fscconversao.h"

#include <QIODevice>
#include <QString>

class TNFe;
class TVIRuDFe;
class TVIRuNFe;

class TVIRuDFeDANFeReport {
public:
    virtual ~TVIRuDFeDANFeReport();

    TVIRuNFe* VIRuNFe() const { return m_nfe; }
    // Links back; a component of another kind is refused. The component's DANFE setter calls it.
    void setVIRuNFe(TVIRuDFe* componente);

    TfscTipoImpressao TipoDANFE = TfscTipoImpressao::tiRetrato;
    QString ArquivoPDF;
    QString PathPDF;
    bool NFeCancelada = false;

    // A null note prints every note of the linked component.
    virtual void ImprimirDANFE(const TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFECancelado(const TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFEResumido(const TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFEPDF(const TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFEPDF(QIODevice& destino, const TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFEResumidoPDF(const TNFe* nfe = nullptr) = 0;
    virtual void ImprimirDANFEResumidoPDF(QIODevice& destino, const TNFe* nfe = nullptr) = 0;
    virtual void ImprimirEVENTO(const TNFe* nfe = nullptr) = 0;
    virtual void ImprimirEVENTOPDF(const TNFe* nfe = nullptr) = 0;
    virtual void ImprimirINUTILIZACAO(const TNFe* nfe = nullptr) = 0;
    virtual void ImprimirINUTILIZACAOPDF(const TNFe* nfe = nullptr) = 0;

private:
    TVIRuNFe* m_nfe = nullptr;
};
