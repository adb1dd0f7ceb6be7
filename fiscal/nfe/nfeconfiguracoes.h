// The NF-e component's settings: the fiscal-document groups plus the document model and
// layout version, the NFC-e security code (CSC) and its identifier, the QR-code version, the
// tag-forcing switches and the folders of NF-e, event and voiding files. The CSC is kept
// encrypted in the INI file.
#pragma once

#include "fiscal/dfe/dfeconfiguracoes.h"
#include "fiscal/nfe/nfeconversao.h"

class TGeralConfNFe : public TGeralConf {
public:
    using TGeralConf::TGeralConf;
    void Assign(const TGeralConf& de) override;
    void GravarIni(IniFile& ini) const override;
    void LerIni(IniFile& ini) override;

    TfscModeloDF ModeloDF() const { return m_modeloDF; }
    void setModeloDF(TfscModeloDF valor);
    int ModeloDFCodigo() const { return m_modeloDFCodigo; }
    QString IdCSC() const { return m_idCSC; }
    void setIdCSC(const QString& valor);   // six digits, zero-padded
    QString CSC() const { return m_csc; }
    void setCSC(const QString& valor);     // trimmed

    TfscVersaoDF VersaoDF = TfscVersaoDF::ve400;
    bool AtualizarXMLCancelado = false;
    TfscVersaoQrCode VersaoQRCode = TfscVersaoQrCode::veqr200;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;

private:
    TfscModeloDF m_modeloDF = TfscModeloDF::moNFe;
    int m_modeloDFCodigo = 55;
    QString m_idCSC;
    QString m_csc;
};

class TArquivosConfNFe : public TArquivosConf {
public:
    using TArquivosConf::TArquivosConf;
    void Assign(const TArquivosConf& de) override;
    void GravarIni(IniFile& ini) const override;
    void LerIni(IniFile& ini) override;

    // Model 55 "NFe", 65 "NFCe", 0 the component's model.
    QString GetPathNFe(const QDateTime& data = {}, const QString& cnpj = {}, const QString& ie = {}, int modelo = 0);
    QString GetPathInu(const QString& cnpj = {}, const QString& ie = {}, const QString& aModelo = {});
    QString GetPathEvento(TfscTpEvento tipoEvento, const QString& cnpj = {}, const QString& ie = {},
                          const QDateTime& data = {});

    bool EmissaoPathNFe = false;
    bool SalvarEvento = false;
    bool SalvarApenasNFeProcessadas = false;
    bool NormatizarMunicipios = false;
    QString PathNFe;
    QString PathInu;
    QString PathEvento;
    QString PathArquivoMunicipios;
};

class TConfiguracoesNFe : public TConfiguracoes {
public:
    explicit TConfiguracoesNFe(TVIRuDFe* owner);

    TGeralConfNFe& Geral() const { return static_cast<TGeralConfNFe&>(TConfiguracoes::Geral()); }
    TArquivosConfNFe& Arquivos() const { return static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos()); }

protected:
    std::unique_ptr<TGeralConf> CriarGeralConf() override;
    std::unique_ptr<TArquivosConf> CriarArquivosConf() override;
    std::unique_ptr<TWebServicesConf> CriarWebServicesConf() override;
};
