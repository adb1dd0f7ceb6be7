// The NF-e SOAP services: the base that adapts the frame to the NF-e component (status,
// service chosen by layout, no SOAP header from layout 4.00 on, the data-version header), the
// status, registry and generic-send services, and the container that owns one of each.
#pragma once

#include "fiscal/dfe/dfecomum.h"
#include "fiscal/dfe/dfewebservice.h"
#include "fiscal/dfe/dfessltypes.h"
#include "fiscal/nfe/virunfe.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <memory>

// What a service declares: its status and layout, its file parts, its service and action
// names for layout 4.00 (after UrlBaseWSDL), the answer elements that may carry its message
// and the codes that mean success. The base applies them; the service writes and reads.
struct DescricaoServicoNFe {
    TStatusVIRuNFe status = TStatusVIRuNFe::stIdle;
    TLayOut layout = TLayOut::LayNfeStatusServico;
    QString arqEnv;
    QString arqResp;
    QString servico4;
    QString acao4;
    QStringList elementosResposta;
    QList<int> cStatSucesso;
};

class TNFeWebService : public TDFeWebService {
public:
    explicit TNFeWebService(TVIRuNFe& owner, DescricaoServicoNFe descricao = {});
    QString NomeClasse() const override { return QStringLiteral("TNFeWebService"); }
    void Clear() override;

    TStatusVIRuNFe Status = TStatusVIRuNFe::stIdle;
    TLayOut Layout = TLayOut::LayNfeStatusServico;
    TVIRuNFe& VIRuNFe() const { return m_nfe; }
    TConfiguracoesNFe& ConfiguracoesNFe() const { return m_nfe.Configuracoes(); }

    // The model of an access key (digits 21-22 "55" or "65"), else the configured one.
    TfscModeloDF ModeloDFDaChave(const QString& chave) const;

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    QString GerarVersaoDadosSoap() override;
    void EncerrarServico() override;
    bool VersaoAcimaDe310() const;
    // Layout 4.00: the declared service and action, where the table gave none.
    void DefinirServicoEActionV4();
    // RetWS from the declared answer elements; the frame's message when there is none.
    void ExtrairRetorno();
    bool Sucesso(int cStat) const { return m_descricao.cStatSucesso.contains(cStat); }

    const DescricaoServicoNFe m_descricao;

private:
    TVIRuNFe& m_nfe;
    TSSLType m_sslTypeSalvo = TSSLType::LT_TLSv1_2;
    QString m_headerSalvo;
};

class TNFeStatusServico : public TNFeWebService {
public:
    explicit TNFeStatusServico(TVIRuNFe& owner);
    QString NomeClasse() const override { return QStringLiteral("TNFeStatusServico"); }
    void Clear() override;

    QString versao;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int TMed = 0;          // seconds
    QDateTime dhRetorno;
    QString xObs;

    // The text in a URL that names the shared authority of Rio Grande do Sul.
    static QString DominioSVRS;

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;
    QString MensagemDeErro(const std::exception&) override;
};

class TNFeConsultaCadastro : public TNFeWebService {
public:
    explicit TNFeConsultaCadastro(TVIRuNFe& owner);
    QString NomeClasse() const override { return QStringLiteral("TNFeConsultaCadastro"); }
    void Clear() override;

    QString UF;
    QString IE() const { return m_ie; }
    void setIE(const QString& valor);
    QString CNPJ() const { return m_cnpj; }
    void setCNPJ(const QString& valor);
    QString CPF() const { return m_cpf; }
    void setCPF(const QString& valor);

    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QDateTime DhCons;
    int cUF = 0;
    TRetConsCad& RetConsCad() { return *m_ret; }

protected:
    void PrepararServico() override;
    void EncerrarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QString CabecalhoCUF() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;

private:
    bool consultaMT() const;
    QString m_ie, m_cnpj, m_cpf;
    QString m_bodySalvo;
    std::unique_ptr<TRetConsCad> m_ret;
};

class TNFeEnvioWebService : public TNFeWebService {
public:
    explicit TNFeEnvioWebService(TVIRuNFe& owner);
    QString NomeClasse() const override { return QStringLiteral("TNFeEnvioWebService"); }
    void Clear() override;

    QString XMLEnvio;
    QString URLEnvio;
    QString SoapActionEnvio;
    QString Versao() const { return m_versao; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QString GerarVersaoDadosSoap() override;
    bool TratarResposta() override;
    QString MensagemDeErro(const std::exception&) override;

private:
    QString m_versao;
};

// The services of one NF-e component; the batch, voiding and event services join later.
class TWebServices {
public:
    explicit TWebServices(TVIRuNFe& owner);
    ~TWebServices();

    TVIRuNFe& VIRuNFe;
    TNFeStatusServico StatusServico;
    TNFeConsultaCadastro ConsultaCadastro;
    TNFeEnvioWebService EnvioWebService;
};
