#include "fiscal/nfe/virunfe.h"

#include "fiscal/nfe/nfewebservices.h"
#include "fiscal/nfe/procnfe.h"

TVIRuNFe::TVIRuNFe() = default;

TVIRuNFe::~TVIRuNFe()
{
    m_webServices.reset();
}

std::unique_ptr<TConfiguracoes> TVIRuNFe::CreateConfiguracoes()
{
    return std::make_unique<TConfiguracoesNFe>(this);
}

TWebServices& TVIRuNFe::WebServices()
{
    if (!m_webServices)
        m_webServices = std::make_unique<TWebServices>(*this);
    return *m_webServices;
}

QString TVIRuNFe::GetNomeModeloDFe() const
{
    auto* eu = const_cast<TVIRuNFe*>(this);
    return ModeloDFParaPrefixo(eu->Configuracoes().Geral().ModeloDF());
}

QString TVIRuNFe::GetNameSpaceURI() const
{
    return QString::fromUtf16(kNamespaceNFe);
}

QString TVIRuNFe::NomeSchemaDoServico(const QString& nomeServico) const
{
    bool ok = false;
    const TLayOut layout = ServicoParaLayOut(ok, nomeServico);
    if (!ok)
        return {};
    const TSchemaNFe schema = LayOutParaSchemaNFe(layout);
    return schema == TSchemaNFe::schErro ? QString() : SchemaNFeParaTexto(schema);
}

void TVIRuNFe::SetStatus(TStatusVIRuNFe valor)
{
    if (valor == m_status)
        return;
    m_status = valor;
    if (OnStatusChange)
        OnStatusChange();
}

void TVIRuNFe::LerServicoDeParams(TfscModeloDF modelo, const QString& uf, TLayOut layout, double& versao,
                                  QString& url, QString& servico, QString& soapAction)
{
    TConfiguracoesNFe& c = Configuracoes();
    versao = VersaoDFParaNumero(c.Geral().VersaoDF);
    url.clear();
    servico.clear();
    soapAction.clear();
    QString chaveUF = uf;
    if (c.Geral().FormaEmissao == TfscTipoEmissao::teSVCAN)
        chaveUF = QStringLiteral("SVC-AN");
    else if (c.Geral().FormaEmissao == TfscTipoEmissao::teSVCRS)
        chaveUF = QStringLiteral("SVC-RS");
    TVIRuDFe::LerServicoDeParams(ModeloDFParaPrefixo(modelo), chaveUF, c.WebServices().Ambiente,
                                 LayOutParaServico(layout), versao, url, servico, soapAction);
}

void TVIRuNFe::LerServicoDeParams(TLayOut layout, double& versao, QString& url, QString& servico, QString& soapAction)
{
    LerServicoDeParams(Configuracoes().Geral().ModeloDF(), Configuracoes().WebServices().UF(), layout, versao, url,
                       servico, soapAction);
}

QString TVIRuNFe::LerVersaoDeParams(TLayOut layout)
{
    TConfiguracoesNFe& c = Configuracoes();
    const double v = TVIRuDFe::LerVersaoDeParams(GetNomeModeloDFe(), c.WebServices().UF(), c.WebServices().Ambiente,
                                                 LayOutParaServico(layout), VersaoDFParaNumero(c.Geral().VersaoDF));
    return QString::number(v, 'f', 2);
}
