#include "fiscal/nfe/danfereport.h"

#include "fiscal/nfe/virunfe.h"

TVIRuDFeDANFeReport::~TVIRuDFeDANFeReport()
{
    // The component must not keep a link to a printout that is gone.
    if (m_nfe && m_nfe->DANFE() == this)
        m_nfe->setDANFE(nullptr);
}

void TVIRuDFeDANFeReport::setVIRuNFe(TVIRuDFe* componente)
{
    if (componente == nullptr) {
        m_nfe = nullptr;
        return;
    }
    auto* nfe = dynamic_cast<TVIRuNFe*>(componente);
    if (!nfe)
        throw EVIRuNFeException(QStringLiteral("VIRuDANFE.NFE deve ser do tipo TVIRuNFe"));
    m_nfe = nfe;
}
