#include "fiscal/dfe/dfecomponente.h"

#include "core/inifile.h"
#include "fiscal/dfe/dfeconfiguracoes.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

namespace {

const QString kSeparadorVersao = QStringLiteral("_v");

QString aspas(const QString& texto)
{
    return u'"' + texto + u'"';
}

// The text as UTF-8 XML with the declaration in front (kept when it already declares UTF-8).
QString comDeclaracaoUTF8(QString xml, bool conteudoEhUTF8)
{
    static const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const QString inicio = xml.left(50).toLower();
    const qsizetype enc = inicio.indexOf(QLatin1String("encoding"));
    const bool declaraUTF8 = enc >= 0 && inicio.indexOf(QLatin1String("utf-8"), enc) > enc;
    if (declaraUTF8)
        return xml;
    if (!conteudoEhUTF8 && xml.startsWith(QLatin1String("<?"))) {
        const qsizetype fim = xml.indexOf(QLatin1String("?>"));
        if (fim >= 0)
            xml = xml.mid(fim + 2);
    }
    return declaracao + xml;
}

}  // namespace

TVIRuDFe::TVIRuDFe()
    : m_ssl(std::make_unique<TDFeSSL>())
{
}

TVIRuDFe::~TVIRuDFe() = default;

std::unique_ptr<TConfiguracoes> TVIRuDFe::CreateConfiguracoes()
{
    return std::make_unique<TConfiguracoes>(this);
}

TConfiguracoes& TVIRuDFe::Configuracoes()
{
    if (!m_configuracoes) {
        m_configuracoes = CreateConfiguracoes();
        m_configuracoes->Criar();
        copiarConfiguracaoParaSSL();
    }
    return *m_configuracoes;
}

void TVIRuDFe::copiarConfiguracaoParaSSL()
{
    const TConfiguracoes& c = *m_configuracoes;
    TDFeSSL& ssl = *m_ssl;
    ssl.NameSpaceURI = GetNameSpaceURI();
    ssl.setURLPFX(c.Certificados().URLPFX());
    ssl.setArquivoPFX(c.Certificados().ArquivoPFX());
    ssl.setDadosPFX(c.Certificados().DadosPFX());
    ssl.setNumeroSerie(c.Certificados().NumeroSerie());
    ssl.setSenha(c.Certificados().Senha());
    ssl.ProxyHost = c.WebServices().ProxyHost();
    ssl.ProxyPass = c.WebServices().ProxyPass();
    ssl.ProxyPort = c.WebServices().ProxyPort();
    ssl.ProxyUser = c.WebServices().ProxyUser();
    ssl.TimeOut = c.WebServices().TimeOut();
    ssl.TimeOutPorThread = c.WebServices().TimeOutPorThread();
    ssl.SSLType = c.WebServices().SSLType();
    ssl.ArquivoCA = c.WebServices().ArquivoCA();
    ssl.setSSLCryptLib(c.Geral().SSLCryptLib());
    ssl.setSSLHttpLib(c.Geral().SSLHttpLib());
    ssl.setSSLXmlSignLib(c.Geral().SSLXmlSignLib());
}

QDateTime TVIRuDFe::Agora() const
{
    return Relogio ? Relogio() : QDateTime::currentDateTime();
}

void TVIRuDFe::Aguardar(int milissegundos) const
{
    if (milissegundos <= 0)
        return;
    if (Espera)
        Espera(milissegundos);
    else
        QThread::msleep(static_cast<unsigned long>(milissegundos));
}

void TVIRuDFe::FazerLog(const QString& msg, bool& tratado)
{
    tratado = false;
    if (!msg.isEmpty() && OnGerarLog)
        OnGerarLog(msg, tratado);
}

void TVIRuDFe::GerarException(const QString& msg, const std::exception* e)
{
    QString texto = msg;
    if (e) {
        const auto* u = dynamic_cast<const UserError*>(e);
        const QString daExcecao = u ? u->message() : QString::fromLocal8Bit(e->what());
        texto = msg.isEmpty() ? daExcecao : msg + QStringLiteral("\r\n") + daExcecao;
    }
    bool tratado = false;
    FazerLog(QStringLiteral("ERRO: ") + texto, tratado);
    if (!tratado)
        throw VIZAdARuZudoveziv(texto);
}

bool TVIRuDFe::Gravar(const QString& nomeArquivo, const QString& conteudoXML, const QString& aPath, bool conteudoEhUTF8)
{
    const QFileInfo info(nomeArquivo);
    if (info.fileName().isEmpty()) {
        GerarException(QStringLiteral("Nome de arquivo não informado"));
        return false;
    }
    // Only the name's own folder, the caller's or the configured one: never a shell.
    QString pasta = nomeArquivo.contains(u'/') ? info.path() : QString();
    if (pasta.isEmpty())
        pasta = aPath;
    if (pasta.isEmpty())
        pasta = Configuracoes().Arquivos().PathSalvar();
    pasta = pasta.trimmed();
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    QString conteudo = conteudoXML;
    conteudo.remove(QStringLiteral("<-><->"));
    conteudo = comDeclaracaoUTF8(conteudo, conteudoEhUTF8);
    try {
        if (!QDir().mkpath(pasta))
            throw VIZAdARuZudoveziv(QStringLiteral("Não foi possível criar a pasta ") + pasta);
        QSaveFile arquivo(pasta + info.fileName());
        if (!arquivo.open(QIODevice::WriteOnly))
            throw VIZAdARuZudoveziv(arquivo.errorString());
        // Requests and answers may carry the company's data: the owner alone reads them.
        arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        arquivo.write(conteudo.toUtf8());
        if (!arquivo.commit())
            throw VIZAdARuZudoveziv(arquivo.errorString());
    } catch (const std::exception& e) {
        GerarException(QStringLiteral("Erro ao salvar."), &e);
        return false;
    }
    return true;
}

void TVIRuDFe::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                           const QStringList& sCC, const QStringList& anexos, const QByteArray* streamNFe,
                           const QString& nomeArq, const QStringList& sReplyTo, const QStringList& sBCC)
{
    if (!MAIL)
        throw VIZAdARuZudoveziv(QStringLiteral("Componente VIRuMail não associado"));
    MAIL->Clear();
    MAIL->AddAddress(sPara);
    MAIL->setSubject(sAssunto);
    if (!sMensagem.isEmpty()) {
        const QString html = sMensagem.join(QStringLiteral("\r\n"));
        QString simples = html;
        simples.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        MAIL->setBody(html, simples);
    }
    MAIL->ClearAttachments();
    if (streamNFe)
        MAIL->AddAttachment(*streamNFe, nomeArq);
    for (const QString& a : anexos)
        MAIL->AddAttachmentFile(a);
    for (const QString& e : sCC)
        MAIL->AddCC(e);
    for (const QString& e : sBCC)
        MAIL->AddBCC(e);
    for (const QString& e : sReplyTo)
        MAIL->AddReplyTo(e);
    MAIL->Send();
}

// ---- service-address table

void TVIRuDFe::CarregarServicosIni(bool seNaoCarregado)
{
    if (seNaoCarregado && m_servicosCarregados)
        return;
    TWebServicesConf& ws = Configuracoes().WebServices();
    if (ws.Params.isEmpty())
        ws.LerParams();
    m_servicos = std::make_unique<IniFile>(IniFile::fromText(ws.Params.join(u'\n')));
    m_servicosCarregados = true;
}

QString TVIRuDFe::VersaoSchemaParaTexto(double versao)
{
    if (versao <= 0)
        return {};
    return QString::number(versao, 'f', 2);
}

double TVIRuDFe::TextoParaVersaoSchema(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(u',', u'.');
    const qsizetype ultimo = t.lastIndexOf(u'.');
    if (ultimo >= 0) {
        QString antes = t.left(ultimo);
        antes.remove(u'.');
        t = antes + t.mid(ultimo);
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

QString TVIRuDFe::VersaoDoNomeSchema(const QString& nomeArquivo)
{
    const qsizetype i = nomeArquivo.indexOf(kSeparadorVersao);
    if (i < 0)
        return {};
    const qsizetype inicio = i + kSeparadorVersao.size();
    const qsizetype fim = nomeArquivo.indexOf(QLatin1String(".xsd"), inicio, Qt::CaseInsensitive);
    return nomeArquivo.mid(inicio, fim < 0 ? -1 : fim - inicio);
}

void TVIRuDFe::lerServico(const QString& secao, const QString& nomeServico, double& versao, QString& url)
{
    url.clear();
    CarregarServicosIni(true);
    if (secao.isEmpty() || !m_servicos->sectionExists(secao))
        return;
    const QString prefixo = nomeServico.toUpper() + u'_';
    const QString exata = prefixo + QString::number(versao, 'f', 2);
    double encontrada = 0;
    QString chave;
    if (!m_servicos->readString(secao, exata).isEmpty()) {
        encontrada = versao;
        chave = exata;
    } else {
        for (const auto& [k, v] : m_servicos->readSection(secao)) {
            const QString upper = k.toUpper();
            if (!upper.startsWith(prefixo))
                continue;
            const double candidata = TextoParaVersaoSchema(upper.mid(prefixo.size()));
            if (candidata > encontrada && candidata <= versao) {
                encontrada = candidata;
                chave = k;
            }
        }
    }
    versao = encontrada;
    url = encontrada > 0 ? m_servicos->readString(secao, chave) : m_servicos->readString(secao, nomeServico);
}

void TVIRuDFe::LerServicoChaveDeParams(const QString& nomeSessao, const QString& nomeServico, double& versao, QString& url)
{
    lerServico(nomeSessao, nomeServico, versao, url);
}

void TVIRuDFe::LerServicoDeParams(const QString& modeloDFe, const QString& uf, TfscTipoAmbiente tipoAmbiente,
                                  const QString& nomeServico, double& versao, QString& url, QString& servico,
                                  QString& soapAction)
{
    if (modeloDFe.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("ModeloDFe não pode ser vazio"));
    if (uf.isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("UF não pode ser vazia"));
    CarregarServicosIni(true);
    const QString recurso = Configuracoes().WebServices().ResourceName;
    QString secao = modeloDFe + u'_' + uf + u'_'
        + (tipoAmbiente == TfscTipoAmbiente::taProducao ? u'P' : u'H');
    double trabalho = versao;
    auto buscar = [&] {
        lerServico(secao, nomeServico, trabalho, url);
        const QString wsdl = m_servicos->readString(secao, QStringLiteral("WSDL"));
        const QString acao = m_servicos->readString(secao, QStringLiteral("SoapAction"));
        double v = trabalho;
        if (!wsdl.isEmpty())
            lerServico(wsdl, nomeServico, v, servico);
        else
            servico.clear();
        v = trabalho;
        if (!acao.isEmpty())
            lerServico(acao, nomeServico, v, soapAction);
        else
            soapAction.clear();
    };
    buscar();
    QStringList visitadas;
    while (url.isEmpty()) {
        if (visitadas.contains(secao, Qt::CaseInsensitive))
            throw VIZAdARuZudoveziv(QStringLiteral("Redirecionamento circular detectado: Sessão ") + aspas(secao)
                                    + QStringLiteral(" no arquivo ") + aspas(recurso));
        visitadas.append(secao);
        if (!m_servicos->sectionExists(secao))
            throw VIZAdARuZudoveziv(QStringLiteral("Sessão ") + aspas(secao) + QStringLiteral(", não encontrada no arquivo ")
                                    + aspas(recurso));
        const QString usar = m_servicos->readString(secao, QStringLiteral("Usar"));
        if (usar.isEmpty())
            throw VIZAdARuZudoveziv(QStringLiteral("URL para o serviço ") + aspas(nomeServico)
                                    + QStringLiteral(" não encontrada na sessão ") + aspas(secao)
                                    + QStringLiteral(" no arquivo ") + aspas(recurso));
        secao = usar;
        trabalho = versao;
        buscar();
    }
    const QString stem = NomeSchemaDoServico(nomeServico);
    if (!stem.isEmpty()) {
        double v = versao;
        LocalizarArquivoSchema(stem, v);
        if (v > 0)
            trabalho = v;
    }
    if (trabalho > 0)
        versao = trabalho;
}

void TVIRuDFe::LerServicoDeParams(const QString& modeloDFe, const QString& uf, TfscTipoAmbiente tipoAmbiente,
                                  const QString& nomeServico, double& versao, QString& url)
{
    QString servico, soapAction;
    LerServicoDeParams(modeloDFe, uf, tipoAmbiente, nomeServico, versao, url, servico, soapAction);
}

double TVIRuDFe::LerVersaoDeParams(const QString& modeloDFe, const QString& uf, TfscTipoAmbiente tipoAmbiente,
                                   const QString& nomeServico, double versaoBase)
{
    QString url;
    LerServicoDeParams(modeloDFe, uf, tipoAmbiente, nomeServico, versaoBase, url);
    return versaoBase;
}

QString TVIRuDFe::LerURLDeParams(const QString& modeloDFe, const QString& uf, TfscTipoAmbiente tipoAmbiente,
                                 const QString& nomeServico, double versaoBase)
{
    QString url;
    LerServicoDeParams(modeloDFe, uf, tipoAmbiente, nomeServico, versaoBase, url);
    return url;
}

QString TVIRuDFe::LocalizarArquivoSchema(const QString& stem, double& versao)
{
    if (stem.isEmpty())
        return {};
    const QString pasta = Configuracoes().Arquivos().PathSchemas();
    if (pasta != m_pastaSchemas) {
        m_schemas.clear();
        m_pastaSchemas = pasta;
    }
    if (m_schemas.isEmpty()) {
        m_schemas = QDir(pasta).entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name);
        if (m_schemas.isEmpty())
            throw VIZAdARuZudoveziv(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: ") + u'\n' + pasta);
    }
    QString arquivo;
    double melhor = 0;
    const QString exato = versao != 0 ? stem + kSeparadorVersao + VersaoSchemaParaTexto(versao) + QStringLiteral(".xsd")
                                      : stem + QStringLiteral(".xsd");
    for (const QString& nome : m_schemas) {
        if (nome.compare(exato, Qt::CaseInsensitive) == 0) {
            arquivo = nome;
            melhor = versao;
            break;
        }
    }
    if (arquivo.isEmpty() && versao > 0) {
        for (const QString& nome : m_schemas) {
            if (!nome.startsWith(stem + kSeparadorVersao))
                continue;
            const double candidata = TextoParaVersaoSchema(VersaoDoNomeSchema(nome));
            if (candidata > 0 && candidata > melhor && candidata <= versao) {
                melhor = candidata;
                arquivo = nome;
            }
        }
    }
    versao = melhor;
    return arquivo.isEmpty() ? arquivo : pasta + arquivo;
}
