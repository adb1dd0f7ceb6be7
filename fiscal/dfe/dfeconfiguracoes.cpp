#include "fiscal/dfe/dfeconfiguracoes.h"

#include "core/inifile.h"
#include "core/paths.h"
#include "core/secrets.h"
#include "core/win1252.h"
#include "fiscal/dfe/dfecomponente.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QString kDFe = QStringLiteral("DFe");
const QString kProxy = QStringLiteral("Proxy");
const QString kFormatoPadrao = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");

QString comBarra(QString pasta)
{
    pasta = pasta.trimmed();
    if (!pasta.isEmpty() && !pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta;
}

QString pastaDoPrograma()
{
    return comBarra(Paths::exec());
}

QString digitos(const QString& texto)
{
    QString saida;
    for (QChar c : texto)
        if (c.isDigit())
            saida += c;
    return saida;
}

QByteArray novaChave()
{
    QByteArray chave(16, '\0');
    for (char& c : chave)
        c = char(QRandomGenerator::system()->bounded(1, 256));
    return chave;
}

// A changed value is stored and passed to the owner's facade, when there is one.
template <typename T, typename Copiar>
void passarAoSSL(const TConfiguracoes& raiz, T& campo, const T& valor, Copiar copiar)
{
    if (valor == campo)
        return;
    campo = valor;
    if (TDFeSSL* ssl = raiz.SSL())
        copiar(*ssl);
}

// The start of the download folders: the download root, with the name's letters and digits.
QString inicioDownload(TArquivosConf& a, const QString& xNome)
{
    if (a.PathDownload.isEmpty())
        a.PathDownload = a.PathSalvar();
    if (!a.DownloadSepararPorNome || xNome.isEmpty())
        return a.PathDownload;
    QString nome;
    for (QChar c : xNome)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            nome += c;
    return comBarra(a.PathDownload) + nome;
}

}  // namespace

QByteArray EmbaralharBytes(const QByteArray& dados, const QByteArray& chave)
{
    if (chave.isEmpty() || dados.isEmpty())
        return dados;
    QByteArray saida = dados;
    const qsizetype n = chave.size();
    for (qsizetype i = 1; i <= saida.size(); ++i) {
        qsizetype k = i % n;
        if (k == 0)
            k = n;
        const char ck = chave.at(k - 1);
        if (saida.at(i - 1) != ck)
            saida[i - 1] = char(saida.at(i - 1) ^ ck);
    }
    return saida;
}

QString LerSenhaIni(const TConfiguracoes& conf, const QString& guardado, const QByteArray& chaveLegado, bool& legado)
{
    legado = false;
    if (guardado.isEmpty())
        return {};
    if (Secrets::isEncrypted(guardado))
        return conf.DecifrarSegredo(guardado);
    legado = true;
    const QByteArray bytes = QByteArray::fromBase64(guardado.toLatin1());
    return QString::fromLatin1(EmbaralharBytes(bytes, chaveLegado));
}

// ---- TConfiguracoes

TConfiguracoes::TConfiguracoes(TVIRuDFe* owner, const QString& sessaoIni)
    : m_sessaoIni(sessaoIni), m_owner(owner)
{
}

TConfiguracoes::~TConfiguracoes() = default;

void TConfiguracoes::Criar()
{
    m_geral = CriarGeralConf();
    m_webServices = CriarWebServicesConf();
    m_certificados = CriarCertificadosConf();
    m_arquivos = CriarArquivosConf();
    m_respTec = CriarRespTecConf();
}

std::unique_ptr<TGeralConf> TConfiguracoes::CriarGeralConf() { return std::make_unique<TGeralConf>(*this); }
std::unique_ptr<TWebServicesConf> TConfiguracoes::CriarWebServicesConf() { return std::make_unique<TWebServicesConf>(*this); }
std::unique_ptr<TCertificadosConf> TConfiguracoes::CriarCertificadosConf() { return std::make_unique<TCertificadosConf>(*this); }
std::unique_ptr<TArquivosConf> TConfiguracoes::CriarArquivosConf() { return std::make_unique<TArquivosConf>(*this); }
std::unique_ptr<TRespTecConf> TConfiguracoes::CriarRespTecConf() { return std::make_unique<TRespTecConf>(*this); }

TDFeSSL* TConfiguracoes::SSL() const
{
    return m_owner ? &m_owner->SSL() : nullptr;
}

void TConfiguracoes::Assign(const TConfiguracoes& de)
{
    Geral().Assign(de.Geral());
    WebServices().Assign(de.WebServices());
    Certificados().Assign(de.Certificados());
    Arquivos().Assign(de.Arquivos());
    RespTec().Assign(de.RespTec());
}

void TConfiguracoes::GravarIni(IniFile& ini) const
{
    Geral().GravarIni(ini);
    WebServices().GravarIni(ini);
    Certificados().GravarIni(ini);
    Arquivos().GravarIni(ini);
    RespTec().GravarIni(ini);
}

void TConfiguracoes::LerIni(IniFile& ini)
{
    Geral().LerIni(ini);
    WebServices().LerIni(ini);
    Certificados().LerIni(ini);
    Arquivos().LerIni(ini);
    RespTec().LerIni(ini);
    if (ini.isModified() && !ini.fileName().isEmpty())
        ini.save();   // passwords found in an older form are now kept encrypted
}

void TConfiguracoes::LerParams(const QString& nomeArqParams)
{
    QFile arquivo(nomeArqParams);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        throw VIZAdARuZudoveziv(QStringLiteral("Arquivo de Parâmetro não encontrado: ") + nomeArqParams);
    WebServices().Params = QString::fromUtf8(arquivo.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
}

QString TConfiguracoes::CifrarSegredo(const QString& texto) const
{
    if (texto.isEmpty())
        return {};
    if (ArquivoChaveSegredos.isEmpty())
        return Secrets::forInstallation().encrypt(texto);
    return Secrets(ArquivoChaveSegredos).encrypt(texto);
}

QString TConfiguracoes::DecifrarSegredo(const QString& guardado) const
{
    if (ArquivoChaveSegredos.isEmpty())
        return Secrets::forInstallation().decrypt(guardado);
    return Secrets(ArquivoChaveSegredos).decrypt(guardado);
}

// ---- TGeralConf

TGeralConf::TGeralConf(TConfiguracoes& raiz) : m_raiz(raiz) {}
TGeralConf::~TGeralConf() = default;

void TGeralConf::setSSLLib(TSSLLib valor)
{
    m_suspenso = true;
    switch (valor) {
    case TSSLLib::libNone:
        setSSLCryptLib(TSSLCryptLib::cryNone);
        setSSLHttpLib(TSSLHttpLib::httpNone);
        setSSLXmlSignLib(TSSLXmlSignLib::xsNone);
        break;
    case TSSLLib::libOpenSSL:
        setSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        setSSLHttpLib(TSSLHttpLib::httpOpenSSL);
        setSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        break;
    case TSSLLib::libCapicom:
        setSSLCryptLib(TSSLCryptLib::cryCapicom);
        setSSLHttpLib(TSSLHttpLib::httpWinINet);
        setSSLXmlSignLib(TSSLXmlSignLib::xsMsXmlCapicom);
        break;
    case TSSLLib::libCapicomIndy:
        setSSLCryptLib(TSSLCryptLib::cryCapicom);
        setSSLHttpLib(TSSLHttpLib::httpIndy);
        setSSLXmlSignLib(TSSLXmlSignLib::xsMsXmlCapicom);
        break;
    case TSSLLib::libWinCrypt:
        setSSLCryptLib(TSSLCryptLib::cryWinCrypt);
        setSSLHttpLib(TSSLHttpLib::httpWinHttp);
        setSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        break;
    case TSSLLib::libCustom:
        break;
    }
    m_suspenso = false;
    m_sslLib = valor;
}

void TGeralConf::setSSLCryptLib(TSSLCryptLib valor)
{
    if (TDFeSSL* ssl = m_raiz.SSL())
        ssl->setSSLCryptLib(valor);
    m_cryptLib = valor;
    recalcularSSLLib();
}

void TGeralConf::setSSLHttpLib(TSSLHttpLib valor)
{
    if (TDFeSSL* ssl = m_raiz.SSL())
        ssl->setSSLHttpLib(valor);
    m_httpLib = valor;
    recalcularSSLLib();
}

void TGeralConf::setSSLXmlSignLib(TSSLXmlSignLib valor)
{
    if (TDFeSSL* ssl = m_raiz.SSL())
        ssl->setSSLXmlSignLib(valor);
    m_xmlSignLib = valor;
    recalcularSSLLib();
}

void TGeralConf::recalcularSSLLib()
{
    if (m_suspenso)
        return;
    using C = TSSLCryptLib;
    using H = TSSLHttpLib;
    using X = TSSLXmlSignLib;
    auto e = [&](C c, H h, X x) { return m_cryptLib == c && m_httpLib == h && m_xmlSignLib == x; };
    if (e(C::cryOpenSSL, H::httpOpenSSL, X::xsLibXml2))
        m_sslLib = TSSLLib::libOpenSSL;
    else if (e(C::cryNone, H::httpNone, X::xsNone))
        m_sslLib = TSSLLib::libNone;
    else if (e(C::cryCapicom, H::httpWinINet, X::xsMsXmlCapicom))
        m_sslLib = TSSLLib::libCapicom;
    else if (e(C::cryCapicom, H::httpIndy, X::xsMsXmlCapicom))
        m_sslLib = TSSLLib::libCapicomIndy;
    else if (e(C::cryWinCrypt, H::httpWinHttp, X::xsLibXml2))
        m_sslLib = TSSLLib::libWinCrypt;
    else
        m_sslLib = TSSLLib::libCustom;
}

int TGeralConf::FormaEmissaoCodigo() const
{
    return TpEmisParaTexto(FormaEmissao).toInt();
}

QString TGeralConf::FormatoAlerta() const
{
    static const QStringList marcas{QStringLiteral("%TAGNIVEL%"), QStringLiteral("%TAG%"), QStringLiteral("%ID%"),
                                    QStringLiteral("%MSG%"), QStringLiteral("%DESCRICAO%")};
    for (const QString& m : marcas)
        if (m_formatoAlerta.contains(m))
            return m_formatoAlerta;
    return kFormatoPadrao;
}

void TGeralConf::Assign(const TGeralConf& de)
{
    setSSLLib(de.SSLLib());
    setSSLCryptLib(de.SSLCryptLib());
    setSSLHttpLib(de.SSLHttpLib());
    setSSLXmlSignLib(de.SSLXmlSignLib());
    FormaEmissao = de.FormaEmissao;
    Salvar = de.Salvar;
    ExibirErroSchema = de.ExibirErroSchema;
    m_formatoAlerta = de.m_formatoAlerta;
    RetirarAcentos = de.RetirarAcentos;
    RetirarEspacos = de.RetirarEspacos;
    ValidarDigest = de.ValidarDigest;
}

void TGeralConf::GravarIni(IniFile& ini) const
{
    ini.writeInteger(kDFe, QStringLiteral("SSLCryptLib"), int(m_cryptLib));
    ini.writeInteger(kDFe, QStringLiteral("SSLHttpLib"), int(m_httpLib));
    ini.writeInteger(kDFe, QStringLiteral("SSLXmlSignLib"), int(m_xmlSignLib));
    const QString s = m_raiz.SessaoIni();
    if (s.isEmpty())
        return;
    ini.writeInteger(s, QStringLiteral("FormaEmissao"), int(FormaEmissao));
    ini.writeBool(s, QStringLiteral("SalvarGer"), Salvar);
    ini.writeBool(s, QStringLiteral("ExibirErroSchema"), ExibirErroSchema);
    ini.writeString(s, QStringLiteral("FormatoAlerta"), FormatoAlerta());
    ini.writeBool(s, QStringLiteral("RetirarAcentos"), RetirarAcentos);
    ini.writeBool(s, QStringLiteral("RetirarEspacos"), RetirarEspacos);
    ini.writeBool(s, QStringLiteral("IdentarXML"), IdentarXML);
    ini.writeBool(s, QStringLiteral("ValidarDigest"), ValidarDigest);
}

void TGeralConf::LerIni(IniFile& ini)
{
    setSSLCryptLib(TSSLCryptLib(ini.readInteger(kDFe, QStringLiteral("SSLCryptLib"), int(m_cryptLib))));
    setSSLHttpLib(TSSLHttpLib(ini.readInteger(kDFe, QStringLiteral("SSLHttpLib"), int(m_httpLib))));
    setSSLXmlSignLib(TSSLXmlSignLib(ini.readInteger(kDFe, QStringLiteral("SSLXmlSignLib"), int(m_xmlSignLib))));
    const QString s = m_raiz.SessaoIni();
    if (s.isEmpty())
        return;
    FormaEmissao = TfscTipoEmissao(ini.readInteger(s, QStringLiteral("FormaEmissao"), int(FormaEmissao)));
    Salvar = ini.readBool(s, QStringLiteral("SalvarGer"), Salvar);
    ExibirErroSchema = ini.readBool(s, QStringLiteral("ExibirErroSchema"), ExibirErroSchema);
    m_formatoAlerta = ini.readString(s, QStringLiteral("FormatoAlerta"), FormatoAlerta());
    RetirarAcentos = ini.readBool(s, QStringLiteral("RetirarAcentos"), RetirarAcentos);
    RetirarEspacos = ini.readBool(s, QStringLiteral("RetirarEspacos"), RetirarEspacos);
    IdentarXML = ini.readBool(s, QStringLiteral("IdentarXML"), IdentarXML);
    ValidarDigest = ini.readBool(s, QStringLiteral("ValidarDigest"), ValidarDigest);
}

// ---- TWebServicesConf

TWebServicesConf::TWebServicesConf(TConfiguracoes& raiz) : m_raiz(raiz) {}
TWebServicesConf::~TWebServicesConf() = default;

void TWebServicesConf::setUF(const QString& valor)
{
    const int codigo = CodigoUFDaSigla(valor);
    if (codigo == 0)
        return;
    m_uf = valor;
    m_ufCodigo = codigo;
}

void TWebServicesConf::setProxyHost(const QString& valor)
{
    passarAoSSL(m_raiz, m_proxyHost, valor, [&](TDFeSSL& ssl) { ssl.ProxyHost = valor; });
}

void TWebServicesConf::setProxyPort(const QString& valor)
{
    passarAoSSL(m_raiz, m_proxyPort, valor, [&](TDFeSSL& ssl) { ssl.ProxyPort = valor; });
}

void TWebServicesConf::setProxyUser(const QString& valor)
{
    passarAoSSL(m_raiz, m_proxyUser, valor, [&](TDFeSSL& ssl) { ssl.ProxyUser = valor; });
}

void TWebServicesConf::setProxyPass(const QString& valor)
{
    passarAoSSL(m_raiz, m_proxyPass, valor, [&](TDFeSSL& ssl) { ssl.ProxyPass = valor; });
}

void TWebServicesConf::setTimeOut(int valor)
{
    passarAoSSL(m_raiz, m_timeOut, valor, [&](TDFeSSL& ssl) { ssl.TimeOut = valor; });
}

void TWebServicesConf::setTimeOutPorThread(bool valor)
{
    passarAoSSL(m_raiz, m_timeOutPorThread, valor, [&](TDFeSSL& ssl) { ssl.TimeOutPorThread = valor; });
}

void TWebServicesConf::setSSLType(TSSLType valor)
{
    passarAoSSL(m_raiz, m_sslType, valor, [&](TDFeSSL& ssl) { ssl.SSLType = valor; });
}

void TWebServicesConf::setArquivoCA(const QString& valor)
{
    m_arquivoCA = valor;
    if (TDFeSSL* ssl = m_raiz.SSL())
        ssl->ArquivoCA = valor;
}

void TWebServicesConf::setTentativas(int valor)
{
    m_tentativas = valor <= 0 ? 5 : valor;
}

void TWebServicesConf::setIntervaloTentativas(int valor)
{
    m_intervalo = valor < 1001 ? 1000 : valor;
}

void TWebServicesConf::LerParams()
{
    QByteArray bytes;
    const QString externo = m_raiz.Arquivos().IniServicos();
    if (!externo.isEmpty() && QFile::exists(externo)) {
        QFile f(externo);
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll().trimmed();
    }
    if (bytes.isEmpty()) {
        QFile recurso(QStringLiteral(":/dfe/servicos/") + ResourceName.toUpper() + QStringLiteral(".INI"));
        if (!recurso.open(QIODevice::ReadOnly))
            throw VIZAdARuZudoveziv(QStringLiteral("Recurso não encontrado: ") + ResourceName);
        bytes = recurso.readAll();
    }
    Params = fromWin1252(bytes).split(QRegularExpression(QStringLiteral("\r?\n")));
}

void TWebServicesConf::Assign(const TWebServicesConf& de)
{
    setUF(de.UF());
    Ambiente = de.Ambiente;
    setProxyHost(de.ProxyHost());
    setProxyPort(de.ProxyPort());
    setProxyUser(de.ProxyUser());
    setProxyPass(de.ProxyPass());
    setTimeOut(de.TimeOut());
    setTimeOutPorThread(de.TimeOutPorThread());
    setSSLType(de.SSLType());
    setArquivoCA(de.ArquivoCA());
    setTentativas(de.Tentativas());
    setIntervaloTentativas(de.IntervaloTentativas());
    ResourceName = de.ResourceName;
    Visualizar = de.Visualizar;
    AguardarConsultaRet = de.AguardarConsultaRet;
    AjustaAguardaConsultaRet = de.AjustaAguardaConsultaRet;
    Salvar = de.Salvar;
    Params = de.Params;
    QuebradeLinha = de.QuebradeLinha;
    TimeZoneConf.Assign(de.TimeZoneConf);
}

void TWebServicesConf::GravarIni(IniFile& ini) const
{
    ini.writeString(kDFe, QStringLiteral("UF"), m_uf);
    ini.writeInteger(kDFe, QStringLiteral("TimeZone.Modo"), int(TimeZoneConf.ModoDeteccao()));
    ini.writeString(kDFe, QStringLiteral("TimeZone.Str"), TimeZoneConf.TimeZoneStr());
    ini.writeString(kProxy, QStringLiteral("Servidor"), m_proxyHost);
    ini.writeString(kProxy, QStringLiteral("Porta"), m_proxyPort);
    ini.writeString(kProxy, QStringLiteral("Usuario"), m_proxyUser);
    ini.writeString(kProxy, QStringLiteral("Senha"), m_raiz.CifrarSegredo(m_proxyPass));
    const QString s = m_raiz.SessaoIni();
    if (s.isEmpty())
        return;
    ini.writeInteger(s, QStringLiteral("Ambiente"), int(Ambiente));
    ini.writeBool(s, QStringLiteral("SalvarWS"), Salvar);
    ini.writeInteger(s, QStringLiteral("Timeout"), m_timeOut);
    ini.writeBool(s, QStringLiteral("TimeoutPorThread"), m_timeOutPorThread);
    ini.writeBool(s, QStringLiteral("Visualizar"), Visualizar);
    ini.writeBool(s, QStringLiteral("AjustaAguardaConsultaRet"), AjustaAguardaConsultaRet);
    ini.writeInteger(s, QStringLiteral("AguardarConsultaRet"), AguardarConsultaRet);
    ini.writeInteger(s, QStringLiteral("IntervaloTentativas"), m_intervalo);
    ini.writeInteger(s, QStringLiteral("Tentativas"), m_tentativas);
    ini.writeInteger(s, QStringLiteral("SSLType"), int(m_sslType));
    ini.writeString(s, QStringLiteral("QuebradeLinha"), QuebradeLinha);
    ini.writeString(s, QStringLiteral("ArquivoCA"), m_arquivoCA);
}

void TWebServicesConf::LerIni(IniFile& ini)
{
    setUF(ini.readString(kDFe, QStringLiteral("UF"), m_uf));
    TimeZoneConf.setModoDeteccao(TTimeZoneModoDeteccao(
        ini.readInteger(kDFe, QStringLiteral("TimeZone.Modo"), int(TimeZoneConf.ModoDeteccao()))));
    TimeZoneConf.setTimeZoneStr(ini.readString(kDFe, QStringLiteral("TimeZone.Str"), TimeZoneConf.TimeZoneStr()));
    setProxyHost(ini.readString(kProxy, QStringLiteral("Servidor"), m_proxyHost));
    setProxyPort(ini.readString(kProxy, QStringLiteral("Porta"), m_proxyPort));
    setProxyUser(ini.readString(kProxy, QStringLiteral("Usuario"), m_proxyUser));
    // Older files scrambled it with ChaveCryptINI, or without one with the proxy host.
    bool legado = false;
    const QByteArray chave = m_raiz.ChaveCryptINI.isEmpty() ? m_proxyHost.toLatin1() : m_raiz.ChaveCryptINI;
    setProxyPass(LerSenhaIni(m_raiz, ini.readString(kProxy, QStringLiteral("Senha")), chave, legado));
    if (legado)
        ini.writeString(kProxy, QStringLiteral("Senha"), m_raiz.CifrarSegredo(m_proxyPass));
    const QString s = m_raiz.SessaoIni();
    if (s.isEmpty())
        return;
    Ambiente = TfscTipoAmbiente(ini.readInteger(s, QStringLiteral("Ambiente"), int(Ambiente)));
    Salvar = ini.readBool(s, QStringLiteral("SalvarWS"), Salvar);
    setTimeOut(ini.readInteger(s, QStringLiteral("Timeout"), m_timeOut));
    setTimeOutPorThread(ini.readBool(s, QStringLiteral("TimeoutPorThread"), m_timeOutPorThread));
    Visualizar = ini.readBool(s, QStringLiteral("Visualizar"), Visualizar);
    AjustaAguardaConsultaRet = ini.readBool(s, QStringLiteral("AjustaAguardaConsultaRet"), AjustaAguardaConsultaRet);
    AguardarConsultaRet = ini.readInteger(s, QStringLiteral("AguardarConsultaRet"), AguardarConsultaRet);
    setIntervaloTentativas(ini.readInteger(s, QStringLiteral("IntervaloTentativas"), m_intervalo));
    setTentativas(ini.readInteger(s, QStringLiteral("Tentativas"), m_tentativas));
    setSSLType(TSSLType(ini.readInteger(s, QStringLiteral("SSLType"), int(m_sslType))));
    QuebradeLinha = ini.readString(s, QStringLiteral("QuebradeLinha"), QuebradeLinha);
    setArquivoCA(ini.readString(s, QStringLiteral("ArquivoCA"), m_arquivoCA));
}

// ---- TCertificadosConf

TCertificadosConf::TCertificadosConf(TConfiguracoes& raiz) : m_raiz(raiz) {}
TCertificadosConf::~TCertificadosConf() = default;

void TCertificadosConf::setURLPFX(const QString& valor)
{
    passarAoSSL(m_raiz, m_urlPFX, valor, [&](TDFeSSL& ssl) { ssl.setURLPFX(valor); });
}

void TCertificadosConf::setArquivoPFX(const QString& valor)
{
    passarAoSSL(m_raiz, m_arquivoPFX, valor, [&](TDFeSSL& ssl) { ssl.setArquivoPFX(valor); });
}

void TCertificadosConf::setDadosPFX(const QByteArray& valor)
{
    passarAoSSL(m_raiz, m_dadosPFX, valor, [&](TDFeSSL& ssl) { ssl.setDadosPFX(valor); });
}

void TCertificadosConf::setNumeroSerie(const QString& valor)
{
    QString limpo = valor;
    limpo.remove(u' ');
    limpo = limpo.toUpper().trimmed();
    if (limpo == m_numeroSerie)
        return;
    m_numeroSerie = limpo;
    if (TDFeSSL* ssl = m_raiz.SSL())
        ssl->setNumeroSerie(limpo);
}

QByteArray TCertificadosConf::Senha() const
{
    return EmbaralharBytes(m_senha, m_chave);
}

void TCertificadosConf::setSenha(const QByteArray& valor)
{
    if (!m_chave.isEmpty() && EmbaralharBytes(valor, m_chave) == m_senha)
        return;
    m_chave = novaChave();
    m_senha = EmbaralharBytes(valor, m_chave);
    if (TDFeSSL* ssl = m_raiz.SSL())
        ssl->setSenha(valor);
}

void TCertificadosConf::Assign(const TCertificadosConf& de)
{
    setURLPFX(de.URLPFX());
    setArquivoPFX(de.ArquivoPFX());
    setDadosPFX(de.DadosPFX());
    setNumeroSerie(de.NumeroSerie());
    setSenha(de.Senha());
    VerificarValidade = de.VerificarValidade;
}

void TCertificadosConf::GravarIni(IniFile& ini) const
{
    ini.writeString(kDFe, QStringLiteral("URLPFX"), m_urlPFX);
    ini.writeString(kDFe, QStringLiteral("ArquivoPFX"), m_arquivoPFX);
    ini.writeString(kDFe, QStringLiteral("DadosPFX"), QString::fromLatin1(m_dadosPFX.toBase64()));
    ini.writeString(kDFe, QStringLiteral("Senha"), m_raiz.CifrarSegredo(QString::fromUtf8(Senha())));
    ini.writeString(kDFe, QStringLiteral("NumeroSerie"), m_numeroSerie);
    ini.writeBool(kDFe, QStringLiteral("VerificarValidade"), VerificarValidade);
}

void TCertificadosConf::LerIni(IniFile& ini)
{
    setURLPFX(ini.readString(kDFe, QStringLiteral("URLPFX"), m_urlPFX));
    setArquivoPFX(ini.readString(kDFe, QStringLiteral("ArquivoPFX"), m_arquivoPFX));
    setDadosPFX(QByteArray::fromBase64(ini.readString(kDFe, QStringLiteral("DadosPFX")).toLatin1()));
    bool legado = false;
    const QString senha = LerSenhaIni(m_raiz, ini.readString(kDFe, QStringLiteral("Senha")), m_raiz.ChaveCryptINI, legado);
    setSenha(senha.toUtf8());
    if (legado)
        ini.writeString(kDFe, QStringLiteral("Senha"), m_raiz.CifrarSegredo(senha));
    setNumeroSerie(ini.readString(kDFe, QStringLiteral("NumeroSerie"), m_numeroSerie));
    VerificarValidade = ini.readBool(kDFe, QStringLiteral("VerificarValidade"), VerificarValidade);
}

// ---- TArquivosConf

TArquivosConf::TArquivosConf(TConfiguracoes& raiz) : m_raiz(raiz) {}
TArquivosConf::~TArquivosConf() = default;

QString TArquivosConf::PathSalvar() const
{
    const QString p = m_pathSalvar.trimmed();
    return comBarra(p.isEmpty() ? pastaDoPrograma() + QStringLiteral("Docs") : p);
}

QString TArquivosConf::PathSchemas() const
{
    const QString p = m_pathSchemas.trimmed();
    return comBarra(p.isEmpty() ? pastaDoPrograma() + QStringLiteral("Schemas") : p);
}

QString TArquivosConf::IniServicos() const
{
    if (!m_iniServicos.isEmpty())
        return m_iniServicos;
    return pastaDoPrograma() + m_raiz.WebServices().ResourceName + QStringLiteral(".ini");
}

void TArquivosConf::setSepararPorMes(bool valor)
{
    m_porMes = valor;
    if (!valor)
        m_porDia = false;
}

void TArquivosConf::setSepararPorDia(bool valor)
{
    m_porDia = valor;
    if (valor)
        m_porMes = true;
}

QString TArquivosConf::GetPath(const QString& aPath, const QString& aLiteral, const QString& cnpj,
                               const QString& ie, const QDateTime& data, const QString& modeloDescr)
{
    QString dir = aPath.isEmpty() ? PathSalvar() : aPath;
    if (OrdenacaoPath.empty()) {
        if (SepararPorCNPJ)
            OrdenacaoPath.push_back(TTagOrdenacaoPath::opCNPJ);
        if (SepararPorIE)
            OrdenacaoPath.push_back(TTagOrdenacaoPath::opIE);
        if (SepararPorModelo)
            OrdenacaoPath.push_back(TTagOrdenacaoPath::opModelo);
        if (SepararPorAno || m_porMes || m_porDia)
            OrdenacaoPath.push_back(TTagOrdenacaoPath::opData);
        if (AdicionarLiteral)
            OrdenacaoPath.push_back(TTagOrdenacaoPath::opLiteral);
    }
    auto juntar = [&dir](const QString& parte) { dir = comBarra(dir) + parte; };
    for (TTagOrdenacaoPath item : OrdenacaoPath) {
        switch (item) {
        case TTagOrdenacaoPath::opCNPJ: {
            QString d = digitos(cnpj);
            if (d.isEmpty() && m_raiz.SSL() && m_raiz.SSL()->CertificadoLido())
                d = digitos(m_raiz.SSL()->CertCNPJ());
            if (!d.isEmpty())
                juntar(d);
            break;
        }
        case TTagOrdenacaoPath::opIE: {
            const QString d = digitos(ie);
            if (!d.isEmpty())
                juntar(d);
            break;
        }
        case TTagOrdenacaoPath::opModelo: {
            QString m = modeloDescr;
            if (m.isEmpty() && m_raiz.Owner())
                m = m_raiz.Owner()->GetNomeModeloDFe();
            juntar(m);
            break;
        }
        case TTagOrdenacaoPath::opData: {
            const QDate d = (data.isValid() ? data : QDateTime::currentDateTime()).date();
            const QString ano = QString::number(d.year()).rightJustified(4, u'0');
            const QString mes = QString::number(d.month()).rightJustified(2, u'0');
            if (SepararPorAno)
                juntar(ano);
            if (m_porMes) {
                juntar(SepararPorAno ? mes : ano + mes);
                if (m_porDia)
                    juntar(QString::number(d.day()).rightJustified(2, u'0'));
            }
            break;
        }
        case TTagOrdenacaoPath::opLiteral:
            if (!aLiteral.isEmpty() && !QDir::cleanPath(dir).endsWith(aLiteral))
                juntar(aLiteral);
            break;
        case TTagOrdenacaoPath::opNenhum:
            break;
        }
    }
    QDir().mkpath(dir);
    return dir;
}

QString TArquivosConf::GetPathDownload(const QString& xNome, const QString& cnpj, const QString& ie, const QDateTime& data)
{
    return GetPath(inicioDownload(*this, xNome), QStringLiteral("Down"), cnpj, ie, data);
}

QString TArquivosConf::GetPathDownloadEvento(TfscTpEvento tipoEvento, const QString& xNome, const QString& cnpj,
                                             const QString& ie, const QDateTime& data)
{
    QString dir = GetPath(inicioDownload(*this, xNome), QStringLiteral("Evento"), cnpj, ie, data);
    if (AdicionarLiteral)
        dir = comBarra(dir) + TpEventoParaNome(tipoEvento);
    QDir().mkpath(dir);
    return dir;
}

void TArquivosConf::Assign(const TArquivosConf& de)
{
    m_pathSalvar = de.m_pathSalvar;
    m_pathSchemas = de.m_pathSchemas;
    m_iniServicos = de.m_iniServicos;
    Salvar = de.Salvar;
    AdicionarLiteral = de.AdicionarLiteral;
    SepararPorCNPJ = de.SepararPorCNPJ;
    SepararPorIE = de.SepararPorIE;
    SepararPorModelo = de.SepararPorModelo;
    setSepararPorMes(de.SepararPorMes());
    setSepararPorDia(de.SepararPorDia());
    PathDownload = de.PathDownload;
    DownloadSepararPorNome = de.DownloadSepararPorNome;
    OrdenacaoPath = de.OrdenacaoPath;
}

void TArquivosConf::GravarIni(IniFile& ini) const
{
    const QString s = m_raiz.SessaoIni();
    if (s.isEmpty())
        return;
    ini.writeString(s, QStringLiteral("PathSalvar"), PathSalvar());
    ini.writeString(s, QStringLiteral("PathSchemas"), PathSchemas());
    ini.writeString(s, QStringLiteral("IniServicos"), IniServicos());
    ini.writeBool(s, QStringLiteral("SalvarArq"), Salvar);
    ini.writeBool(s, QStringLiteral("AdicionarLiteral"), AdicionarLiteral);
    ini.writeBool(s, QStringLiteral("SepararPorCNPJ"), SepararPorCNPJ);
    ini.writeBool(s, QStringLiteral("SepararPorIE"), SepararPorIE);
    ini.writeBool(s, QStringLiteral("SepararPorModelo"), SepararPorModelo);
    ini.writeBool(s, QStringLiteral("SepararPorAno"), SepararPorAno);
    ini.writeBool(s, QStringLiteral("SepararPorMes"), m_porMes);
    ini.writeBool(s, QStringLiteral("SepararPorDia"), m_porDia);
    ini.writeString(s, QStringLiteral("Download.PathDownload"), PathDownload);
    ini.writeBool(s, QStringLiteral("Download.SepararPorNome"), DownloadSepararPorNome);
}

void TArquivosConf::LerIni(IniFile& ini)
{
    const QString s = m_raiz.SessaoIni();
    if (s.isEmpty())
        return;
    m_pathSalvar = ini.readString(s, QStringLiteral("PathSalvar"), PathSalvar());
    m_pathSchemas = ini.readString(s, QStringLiteral("PathSchemas"), PathSchemas());
    m_iniServicos = ini.readString(s, QStringLiteral("IniServicos"), IniServicos());
    Salvar = ini.readBool(s, QStringLiteral("SalvarArq"), Salvar);
    AdicionarLiteral = ini.readBool(s, QStringLiteral("AdicionarLiteral"), AdicionarLiteral);
    SepararPorCNPJ = ini.readBool(s, QStringLiteral("SepararPorCNPJ"), SepararPorCNPJ);
    SepararPorIE = ini.readBool(s, QStringLiteral("SepararPorIE"), SepararPorIE);
    SepararPorModelo = ini.readBool(s, QStringLiteral("SepararPorModelo"), SepararPorModelo);
    SepararPorAno = ini.readBool(s, QStringLiteral("SepararPorAno"), SepararPorAno);
    setSepararPorMes(ini.readBool(s, QStringLiteral("SepararPorMes"), m_porMes));
    setSepararPorDia(ini.readBool(s, QStringLiteral("SepararPorDia"), m_porDia));
    PathDownload = ini.readString(s, QStringLiteral("Download.PathDownload"), PathDownload);
    DownloadSepararPorNome = ini.readBool(s, QStringLiteral("Download.SepararPorNome"), DownloadSepararPorNome);
}

// ---- TRespTecConf

TRespTecConf::TRespTecConf(TConfiguracoes& raiz) : m_raiz(raiz) {}
TRespTecConf::~TRespTecConf() = default;

void TRespTecConf::Assign(const TRespTecConf& de)
{
    IdCSRT = de.IdCSRT;
    CSRT = de.CSRT;
}

void TRespTecConf::GravarIni(IniFile& ini) const
{
    const QString s = m_raiz.SessaoIni();
    if (!s.isEmpty())
        ini.writeInteger(s, QStringLiteral("IdCSRT"), IdCSRT);
}

void TRespTecConf::LerIni(IniFile& ini)
{
    const QString s = m_raiz.SessaoIni();
    if (s.isEmpty())
        return;
    IdCSRT = ini.readInteger(s, QStringLiteral("IdCSRT"), IdCSRT);
    if (ini.valueExists(s, QStringLiteral("CSRT")))
        CSRT = ini.readString(s, QStringLiteral("CSRT"));
}
