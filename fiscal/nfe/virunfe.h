// The NF-e and NFC-e component: its configuration, its services container and what the
// core asks of the document kind (model name, namespace, schema stems, the address lookup by
// layout). The documents, events and printouts join it with their services.
#pragma once

#include "fiscal/dfe/dfecomponente.h"
#include "fiscal/nfe/nfeconfiguracoes.h"
#include "fiscal/nfe/nfeconversao.h"

#include <memory>


class TWebServices;

class TVIRuNFe : public TVIRuDFe {
public:
    TVIRuNFe();
    ~TVIRuNFe() override;

    TConfiguracoesNFe& Configuracoes() { return static_cast<TConfiguracoesNFe&>(TVIRuDFe::Configuracoes()); }
    TWebServices& WebServices();

    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;
    QString NomeSchemaDoServico(const QString& nomeServico) const override;

    TStatusVIRuNFe Status() const { return m_status; }
    void SetStatus(TStatusVIRuNFe valor);

    // The address of a layout's service for the configured model, state (or contingency
    // authority) and environment, with the configured version as the wished one.
    void LerServicoDeParams(TLayOut layout, double& versao, QString& url, QString& servico, QString& soapAction);
    // The same with the model and state given.
    void LerServicoDeParams(TfscModeloDF modelo, const QString& uf, TLayOut layout, double& versao, QString& url,
                            QString& servico, QString& soapAction);
    QString LerVersaoDeParams(TLayOut layout);
    using TVIRuDFe::LerServicoDeParams;
    using TVIRuDFe::LerVersaoDeParams;

protected:
    std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;

private:
    TStatusVIRuNFe m_status = TStatusVIRuNFe::stIdle;
    std::unique_ptr<TWebServices> m_webServices;
};
