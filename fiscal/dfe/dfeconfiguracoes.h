// The settings tree of a fiscal-document component: general, web-service, certificate, file
// and technical-responsible groups. The groups pass certificate, proxy, time-out and back-end
// changes at once to the owner's TDFeSSL, build the folders documents are saved in, hold the
// service-address table text and are written to and read from an INI file. Passwords written
// to an INI file are kept encrypted with the installation's secret store.
#pragma once

#include "fiscal/dfe/dfessltypes.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/fsctpevento.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class IniFile;
class TConfiguracoes;
class TDFeSSL;
class TVIRuDFe;

class TGeralConf {
public:
    explicit TGeralConf(TConfiguracoes& raiz);
    virtual ~TGeralConf();
    virtual void Assign(const TGeralConf& de);
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(IniFile& ini);

    TSSLLib SSLLib() const { return m_sslLib; }
    void setSSLLib(TSSLLib valor);
    TSSLCryptLib SSLCryptLib() const { return m_cryptLib; }
    void setSSLCryptLib(TSSLCryptLib valor);
    TSSLHttpLib SSLHttpLib() const { return m_httpLib; }
    void setSSLHttpLib(TSSLHttpLib valor);
    TSSLXmlSignLib SSLXmlSignLib() const { return m_xmlSignLib; }
    void setSSLXmlSignLib(TSSLXmlSignLib valor);

    int FormaEmissaoCodigo() const;
    // The stored format only when it holds a marker; else the default.
    QString FormatoAlerta() const;
    void setFormatoAlerta(const QString& valor) { m_formatoAlerta = valor; }

    TfscTipoEmissao FormaEmissao = TfscTipoEmissao::teNormal;
    bool Salvar = true;
    bool ExibirErroSchema = true;
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    bool ValidarDigest = true;

protected:
    TConfiguracoes& m_raiz;

private:
    void recalcularSSLLib();
    TSSLLib m_sslLib = TSSLLib::libNone;
    TSSLCryptLib m_cryptLib = TSSLCryptLib::cryNone;
    TSSLHttpLib m_httpLib = TSSLHttpLib::httpNone;
    TSSLXmlSignLib m_xmlSignLib = TSSLXmlSignLib::xsNone;
    QString m_formatoAlerta;
    bool m_suspenso = false;
};

class TWebServicesConf {
public:
    explicit TWebServicesConf(TConfiguracoes& raiz);
    virtual ~TWebServicesConf();
    virtual void Assign(const TWebServicesConf& de);
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(IniFile& ini);
    // Fills Params with the table text: the external file, else the embedded resource.
    virtual void LerParams();

    QString UF() const { return m_uf; }
    void setUF(const QString& valor);  // anything but the 27 abbreviations is ignored
    int UFCodigo() const { return m_ufCodigo; }
    TfscTipoAmbiente Ambiente = TfscTipoAmbiente::taHomologacao;
    int AmbienteCodigo() const { return Ambiente == TfscTipoAmbiente::taProducao ? 1 : 2; }

    QString ProxyHost() const { return m_proxyHost; }
    void setProxyHost(const QString& valor);
    QString ProxyPort() const { return m_proxyPort; }
    void setProxyPort(const QString& valor);
    QString ProxyUser() const { return m_proxyUser; }
    void setProxyUser(const QString& valor);
    QString ProxyPass() const { return m_proxyPass; }
    void setProxyPass(const QString& valor);
    int TimeOut() const { return m_timeOut; }
    void setTimeOut(int valor);
    bool TimeOutPorThread() const { return m_timeOutPorThread; }
    void setTimeOutPorThread(bool valor);
    TSSLType SSLType() const { return m_sslType; }
    void setSSLType(TSSLType valor);
    // A PEM file of authorities trusted instead of the system's (the stand-in, private networks).
    // The server is verified either way; no setting turns that off.
    QString ArquivoCA() const { return m_arquivoCA; }
    void setArquivoCA(const QString& valor);
    int Tentativas() const { return m_tentativas; }
    void setTentativas(int valor);             // 0 or less becomes 5
    int IntervaloTentativas() const { return m_intervalo; }
    void setIntervaloTentativas(int valor);    // below 1001 becomes 1000

    QString ResourceName = QStringLiteral("VIRuServicos");
    bool Visualizar = false;
    int AguardarConsultaRet = 0;               // milliseconds
    bool AjustaAguardaConsultaRet = false;
    bool Salvar = false;
    QStringList Params;
    QString QuebradeLinha = QStringLiteral("|");
    TTimeZoneConf TimeZoneConf;

protected:
    TConfiguracoes& m_raiz;

private:
    QString m_uf = QStringLiteral("SP");
    int m_ufCodigo = 35;
    QString m_proxyHost, m_proxyPort, m_proxyUser, m_proxyPass;
    int m_timeOut = 5000;
    bool m_timeOutPorThread = false;
    TSSLType m_sslType = TSSLType::LT_TLSv1_2;
    QString m_arquivoCA;
    int m_tentativas = 5;
    int m_intervalo = 1000;
};

class TCertificadosConf {
public:
    explicit TCertificadosConf(TConfiguracoes& raiz);
    virtual ~TCertificadosConf();
    virtual void Assign(const TCertificadosConf& de);
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(IniFile& ini);

    QString URLPFX() const { return m_urlPFX; }
    void setURLPFX(const QString& valor);
    QString ArquivoPFX() const { return m_arquivoPFX; }
    void setArquivoPFX(const QString& valor);
    QByteArray DadosPFX() const { return m_dadosPFX; }
    void setDadosPFX(const QByteArray& valor);
    QString NumeroSerie() const { return m_numeroSerie; }
    void setNumeroSerie(const QString& valor);  // blanks removed, upper case
    // Kept scrambled in memory with a key of this instance.
    QByteArray Senha() const;
    void setSenha(const QByteArray& valor);

    bool VerificarValidade = true;

protected:
    TConfiguracoes& m_raiz;

private:
    QString m_urlPFX, m_arquivoPFX, m_numeroSerie;
    QByteArray m_dadosPFX;
    QByteArray m_senha;
    QByteArray m_chave;
};

enum class TTagOrdenacaoPath { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };

class TArquivosConf {
public:
    explicit TArquivosConf(TConfiguracoes& raiz);
    virtual ~TArquivosConf();
    virtual void Assign(const TArquivosConf& de);
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(IniFile& ini);
    // The folder for a document: the root (APath or PathSalvar) and the levels the switches
    // ask for, created when missing. A null Data means now.
    virtual QString GetPath(const QString& aPath, const QString& aLiteral, const QString& cnpj = {},
                            const QString& ie = {}, const QDateTime& data = {}, const QString& modeloDescr = {});
    QString GetPathDownload(const QString& xNome = {}, const QString& cnpj = {}, const QString& ie = {},
                            const QDateTime& data = {});
    QString GetPathDownloadEvento(TfscTpEvento tipoEvento, const QString& xNome = {}, const QString& cnpj = {},
                                  const QString& ie = {}, const QDateTime& data = {});

    // Read with their defaults (program folder + "Docs" / "Schemas"), trimmed, ending in "/".
    QString PathSalvar() const;
    void setPathSalvar(const QString& valor) { m_pathSalvar = valor; }
    QString PathSchemas() const;
    void setPathSchemas(const QString& valor) { m_pathSchemas = valor; }
    QString IniServicos() const;
    void setIniServicos(const QString& valor) { m_iniServicos = valor; }
    bool SepararPorMes() const { return m_porMes; }
    void setSepararPorMes(bool valor);
    bool SepararPorDia() const { return m_porDia; }
    void setSepararPorDia(bool valor);

    bool Salvar = true;
    bool AdicionarLiteral = false;
    bool SepararPorCNPJ = false;
    bool SepararPorIE = false;
    bool SepararPorModelo = false;
    bool SepararPorAno = false;
    std::vector<TTagOrdenacaoPath> OrdenacaoPath;
    QString PathDownload;
    bool DownloadSepararPorNome = false;

protected:
    TConfiguracoes& m_raiz;

private:
    QString m_pathSalvar, m_pathSchemas, m_iniServicos;
    bool m_porMes = false;
    bool m_porDia = false;
};

class TRespTecConf {
public:
    explicit TRespTecConf(TConfiguracoes& raiz);
    virtual ~TRespTecConf();
    virtual void Assign(const TRespTecConf& de);
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(IniFile& ini);

    int IdCSRT = 0;
    QString CSRT;

protected:
    TConfiguracoes& m_raiz;
};

class TConfiguracoes {
public:
    // The owner may be null (a detached configuration); its TDFeSSL receives every change.
    explicit TConfiguracoes(TVIRuDFe* owner, const QString& sessaoIni = {});
    virtual ~TConfiguracoes();
    TConfiguracoes(const TConfiguracoes&) = delete;
    TConfiguracoes& operator=(const TConfiguracoes&) = delete;

    // Builds the groups through the factories; the owner's component calls it once.
    void Criar();

    TGeralConf& Geral() const { return *m_geral; }
    TWebServicesConf& WebServices() const { return *m_webServices; }
    TCertificadosConf& Certificados() const { return *m_certificados; }
    TArquivosConf& Arquivos() const { return *m_arquivos; }
    TRespTecConf& RespTec() const { return *m_respTec; }
    TVIRuDFe* Owner() const { return m_owner; }
    TDFeSSL* SSL() const;           // the owner's, or null
    QString SessaoIni() const { return m_sessaoIni; }

    virtual void Assign(const TConfiguracoes& de);
    virtual void GravarIni(IniFile& ini) const;
    // A password still in clear or in the older scrambled form is read and written back
    // encrypted into the same file.
    virtual void LerIni(IniFile& ini);
    void LerParams(const QString& nomeArqParams);

    // The key file of the secret store; empty: the installation's.
    QString ArquivoChaveSegredos;
    // Key of the older scrambled passwords, kept to read files written by older versions.
    QByteArray ChaveCryptINI;

    // Secret-store helpers of the groups.
    QString CifrarSegredo(const QString& texto) const;
    QString DecifrarSegredo(const QString& guardado) const;

protected:
    virtual std::unique_ptr<TGeralConf> CriarGeralConf();
    virtual std::unique_ptr<TWebServicesConf> CriarWebServicesConf();
    virtual std::unique_ptr<TCertificadosConf> CriarCertificadosConf();
    virtual std::unique_ptr<TArquivosConf> CriarArquivosConf();
    virtual std::unique_ptr<TRespTecConf> CriarRespTecConf();

    QString m_sessaoIni;

private:
    TVIRuDFe* m_owner;
    std::unique_ptr<TGeralConf> m_geral;
    std::unique_ptr<TWebServicesConf> m_webServices;
    std::unique_ptr<TCertificadosConf> m_certificados;
    std::unique_ptr<TArquivosConf> m_arquivos;
    std::unique_ptr<TRespTecConf> m_respTec;
};

// The reversible byte scrambler of the older INI passwords (and of passwords in memory).
QByteArray EmbaralharBytes(const QByteArray& dados, const QByteArray& chave);

// A password read from an INI key: encrypted by the secret store, or in an older form
// (Base64 of the bytes scrambled with `chaveLegado`, or plain Base64 without key). `legado`
// tells the caller to write it back encrypted.
QString LerSenhaIni(const TConfiguracoes& conf, const QString& guardado, const QByteArray& chaveLegado, bool& legado);
