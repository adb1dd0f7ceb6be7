#include "fiscal/nfe/virunfe.h"

#include "fiscal/nfe/danfereport.h"
#include "fiscal/nfe/nfeevento.h"
#include "fiscal/nfe/nfewebservices.h"
#include "fiscal/nfe/notasfiscais.h"
#include "fiscal/nfe/procnfe.h"

TVIRuNFe::TVIRuNFe()
    : m_notasFiscais(std::make_unique<TNotasFiscais>(*this)), m_eventoNFe(std::make_unique<TEventoNFe>()),
      m_cartaCorrecao(std::make_unique<TCartaCorrecao>())
{
}

TVIRuNFe::~TVIRuNFe()
{
    m_notasFiscais.reset();
    setDANFE(nullptr);
    m_webServices.reset();
}

void TVIRuNFe::setDANFE(TVIRuDFeDANFeReport* valor)
{
    if (valor == m_danfe)
        return;
    TVIRuDFeDANFeReport* antigo = m_danfe;
    m_danfe = nullptr;
    if (antigo && antigo->VIRuNFe() == this)
        antigo->setVIRuNFe(nullptr);
    if (valor) {
        if (valor->VIRuNFe() && valor->VIRuNFe() != this)
            valor->VIRuNFe()->setDANFE(nullptr);
        valor->setVIRuNFe(this);
        m_danfe = valor;
    }
}

std::unique_ptr<TConfiguracoes> TVIRuNFe::CreateConfiguracoes()
{
    return std::make_unique<TConfiguracoesNFe>(this);
}

bool TVIRuNFe::Enviar(qint64 lote, bool imprimir, bool sincrono, bool zipado)
{
    return Enviar(QString::number(lote), imprimir, sincrono, zipado);
}

bool TVIRuNFe::Enviar(const QString& lote, bool imprimir, bool sincrono, bool zipado)
{
    WebServices().Enviar.Clear();
    WebServices().Retorno.Clear();
    const int n = NotasFiscais().Count();
    if (n <= 0)
        GerarException(QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
    if (n > 50)
        GerarException(QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: ")
                       + QString::number(n));
    NotasFiscais().Assinar();
    NotasFiscais().Validar();
    const bool resultado = WebServices().Envia(lote, sincrono, zipado);
    if (imprimir && DANFE()) {
        for (int i = 0; i < NotasFiscais().Count(); ++i)
            if (NotasFiscais()[i].Confirmada())
                NotasFiscais()[i].Imprimir();
    }
    return resultado;
}

bool TVIRuNFe::Inutilizar(const QString& cnpj, const QString& justificativa, int ano, int serie, int numeroInicial,
                          int numeroFinal)
{
    WebServices().Inutiliza(cnpj, justificativa, ano, Configuracoes().Geral().ModeloDFCodigo(), serie, numeroInicial,
                            numeroFinal);
    return true;
}

bool TVIRuNFe::EnviarEvento(qint64 idLote)
{
    if (m_eventoNFe->Evento.Count() <= 0)
        GerarException(QStringLiteral("Nenhum Evento adicionado ao Lote"));
    if (m_eventoNFe->Evento.Count() > 20)
        GerarException(QStringLiteral("Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: ")
                       + QString::number(m_eventoNFe->Evento.Count()));
    return WebServices().EnviaEvento(idLote);
}

bool TVIRuNFe::EnviarCartaCorrecao(qint64 idLote)
{
    m_eventoNFe->Evento.Clear();
    for (const auto& item : m_cartaCorrecao->CCe.Evento) {
        TInfEvento& ev = m_eventoNFe->Evento.New().InfEvento;
        CopiarEvento(item->InfEvento, ev);
        ev.tpEvento = TfscTpEvento::teCCe;
    }
    return EnviarEvento(idLote);
}

bool TVIRuNFe::Consultar(const QString& chave, bool extrairEventos)
{
    QString alvo = chave;
    if (alvo.isEmpty()) {
        if (NotasFiscais().Count() == 0)
            GerarException(QStringLiteral("Nenhuma NF-e carregada"));
        alvo = NotasFiscais()[0].NumID();
    }
    return WebServices().ConsultaChave(alvo, extrairEventos);
}

bool TVIRuNFe::DistribuicaoDFePorUltNSU(int cUFAutor, const QString& cnpjcpf, const QString& ultNSU)
{
    return WebServices().Distribui(cUFAutor, cnpjcpf, ultNSU, {});
}

bool TVIRuNFe::DistribuicaoDFePorNSU(int cUFAutor, const QString& cnpjcpf, const QString& nsu)
{
    return WebServices().Distribui(cUFAutor, cnpjcpf, {}, nsu);
}

bool TVIRuNFe::DistribuicaoDFePorChaveNFe(int cUFAutor, const QString& cnpjcpf, const QString& chave)
{
    return WebServices().Distribui(cUFAutor, cnpjcpf, {}, {}, chave);
}

void TVIRuNFe::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                           const QStringList& sCC, const QStringList& anexos, const QByteArray* streamNFe,
                           const QString& nomeArq, const QStringList& sReplyTo, const QStringList& sBCC)
{
    SetStatus(TStatusVIRuNFe::stNFeEmail);
    struct Ocioso {
        TVIRuNFe* n;
        ~Ocioso() { n->SetStatus(TStatusVIRuNFe::stIdle); }
    } ocioso{this};
    TVIRuDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, anexos, streamNFe, nomeArq, sReplyTo, sBCC);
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

bool TVIRuNFe::EhAutorizacao(TfscVersaoDF versao, TfscModeloDF modelo, int ufCodigo)
{
    if (modelo == TfscModeloDF::moNFCe && versao == TfscVersaoDF::ve310)
        return ufCodigo != 13;
    return versao == TfscVersaoDF::ve310 || versao == TfscVersaoDF::ve400;
}

TSchemaNFe TVIRuNFe::IdentificaSchema(const QString& xml)
{
    if (xml.contains(QLatin1String("<infNFe")))
        return TSchemaNFe::schNfe;
    if (xml.contains(QLatin1String("<infCanc")))
        return TSchemaNFe::schcancNFe;
    if (xml.contains(QLatin1String("<infInut")))
        return TSchemaNFe::schInutNFe;
    if (!xml.contains(QLatin1String("<infEvento")))
        return TSchemaNFe::schNfe;
    const QString abre = QStringLiteral("<tpEvento>");
    const qsizetype i = xml.indexOf(abre);
    const qsizetype f = xml.indexOf(QLatin1String("</tpEvento>"), i);
    const QString tipo = i < 0 || f < 0 ? QString() : xml.mid(i + abre.size(), f - i - abre.size()).trimmed();
    if (tipo == QLatin1String("110111"))
        return TSchemaNFe::schEnvEventoCancNFe;
    if (tipo == QLatin1String("210200") || tipo == QLatin1String("210210") || tipo == QLatin1String("210220")
        || tipo == QLatin1String("210240"))
        return TSchemaNFe::schEnvConfRecebto;
    if (tipo == QLatin1String("110140"))
        return TSchemaNFe::schEnvEPEC;
    return TSchemaNFe::schEnvCCe;
}

QString TVIRuNFe::GerarNomeArqSchema(TLayOut layout, double versaoServico)
{
    const QString stem = NomeSchemaDoServico(LayOutParaServico(layout));
    if (stem.isEmpty())
        return {};
    return LocalizarArquivoSchema(stem, versaoServico);
}
