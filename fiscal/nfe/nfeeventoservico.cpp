// The event batch service: routing by the first event's type, each event signed and every
// detail checked against its own schema before the batch leaves, and the processed events
// built from the sent events and the authority's results.
#include "core/texts.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/leitor.h"
#include "fiscal/nfe/nfeevento.h"
#include "fiscal/nfe/nfewebservices.h"

#include <QDir>
#include <QRegularExpression>

namespace nfeeventoservico {

const QString kNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kCRLF = QStringLiteral("\r\n");

QString semDeclaracao(QString t)
{
    t = t.trimmed();
    if (t.startsWith(QLatin1String("<?xml"))) {
        const int fim = t.indexOf(QLatin1String("?>"));
        if (fim >= 0)
            t = t.mid(fim + 2).trimmed();
    }
    return t;
}

// The first element of that name, whole, in any namespace prefix.
QString elementoInteiro(const QString& xml, const QString& nome)
{
    const QRegularExpression re(QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?") + nome + QStringLiteral("(?:\\s[^>]*)?>.*?</(?:[A-Za-z_][\\w.-]*:)?")
                                    + nome + QStringLiteral("\\s*>"),
                                QRegularExpression::DotMatchesEverythingOption);
    return re.match(xml).captured(0);
}

QString conteudo(const QString& xml, const QString& nome)
{
    const QString inteiro = elementoInteiro(xml, nome);
    const int ini = inteiro.indexOf(u'>');
    const int fim = inteiro.lastIndexOf(QLatin1String("</"));
    return ini >= 0 && fim > ini ? inteiro.mid(ini + 1, fim - ini - 1) : QString();
}

}  // namespace nfeeventoservico


TNFeEnvEvento::TNFeEnvEvento(TVIRuNFe& owner, TEventoNFe& evento)
    : TNFeWebService(owner, {TStatusVIRuNFe::stNFeEvento, TLayOut::LayNFeEvento, QStringLiteral("ped-eve"),
                             QStringLiteral("eve"), QStringLiteral("NFeRecepcaoEvento4"), QStringLiteral("/nfeRecepcaoEvento"),
                             {QStringLiteral("nfeRecepcaoEventoResult"), QStringLiteral("nfeRecepcaoEventoNFResult"),
                              QStringLiteral("nfeResultMsg")},
                             {128}}),
      m_evento(evento),
      m_ret(std::make_unique<TRetEventoNFe>())
{
    using namespace nfeeventoservico;
}

TNFeEnvEvento::~TNFeEnvEvento() = default;

void TNFeEnvEvento::Clear()
{
    using namespace nfeeventoservico;
    TNFeWebService::Clear();
    cStat = 0;
    xMotivo.clear();
    CNPJ.clear();
    TpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    m_ret = std::make_unique<TRetEventoNFe>();
}

void TNFeEnvEvento::DefinirURL()
{
    using namespace nfeeventoservico;
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    Layout = TLayOut::LayNFeEvento;
    if (m_evento.Evento.Count() == 0)
        throw EVIRuNFeException(QStringLiteral("Nenhum Evento adicionado ao Lote"));
    const TInfEvento& primeiro = m_evento.Evento[0].InfEvento;
    CNPJ = primeiro.CNPJ;
    TpAmb = primeiro.tpAmb;
    IE = primeiro.detEvento.IE;
    const TConfiguracoesNFe& c = ConfiguracoesNFe();
    const TfscModeloDF modelo = ModeloDFDaChave(primeiro.chNFe);
    const QString ufChave = SiglaUFPorCodigo(SomenteNumeros(primeiro.chNFe).left(2).toInt());
    QString area = ufChave;
    if (c.Geral().FormaEmissao == TfscTipoEmissao::teSVCAN)
        area = QStringLiteral("SVC-AN");
    else if (c.Geral().FormaEmissao == TfscTipoEmissao::teSVCRS)
        area = QStringLiteral("SVC-RS");
    const TipoEventoNFe* tipo = TipoEventoNFeDe(primeiro.tpEvento);
    if (primeiro.tpEvento == TfscTpEvento::teEPECNFe && c.WebServices().UFCodigo() == 35
        && c.Geral().ModeloDF() == TfscModeloDF::moNFCe) {
        Layout = TLayOut::LayNFCeEPEC;
    } else if (!tipo || tipo->area == TAreaEvento::AN) {
        area = QStringLiteral("AN");
        Layout = TLayOut::LayNFeEventoAN;
    } else if (tipo->area == TAreaEvento::SVRS) {
        area = QStringLiteral("SVRS");
    } else if (tipo->area == TAreaEvento::SVRSSeNFe) {
        area = c.Geral().ModeloDF() == TfscModeloDF::moNFe ? QStringLiteral("SVRS") : ufChave;
    }
    Area = area;
    double versao = VersaoDFParaNumero(c.Geral().VersaoDF);
    VIRuNFe().TVIRuDFe::LerServicoDeParams(ModeloDFParaPrefixo(modelo), area, c.WebServices().Ambiente,
                                          LayOutParaServico(Layout), versao, URL, Servico, SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
    // The tables list the event service under the web-service layout (4.00); the event
    // messages themselves have one layout.
    m_versaoEvento = versao >= 4 ? QStringLiteral("1.00") : VersaoServico;
}

void TNFeEnvEvento::DefinirServicoEAction()
{
    using namespace nfeeventoservico;
    if (!VersaoAcimaDe310()) {
        Servico = UrlBaseWSDL() + QStringLiteral("RecepcaoEvento");
        SoapAction = Servico;
        return;
    }
    DefinirServicoEActionV4();
}

void TNFeEnvEvento::DefinirDadosMsg()
{
    using namespace nfeeventoservico;
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    m_evento.idLote = idLote;
    m_evento.Versao = m_versaoEvento;
    m_evento.RetirarAcentos = c.Geral().RetirarAcentos;
    m_evento.RetirarEspacos = c.Geral().RetirarEspacos;
    m_evento.TimeZoneConf.Assign(c.WebServices().TimeZoneConf);
    TSchemaNFe schema = TSchemaNFe::schErro;
    bool modeloNFCe = false;
    for (auto& item : m_evento.Evento) {
        TInfEvento& ev = item->InfEvento;
        ev.tpAmb = TpAmb;
        if (ev.nSeqEvento <= 0)
            ev.nSeqEvento = 1;
        if (const TipoEventoNFe* t = TipoEventoNFeDe(ev.tpEvento)) {
            schema = t->schema;
            modeloNFCe = ModeloDFDaChave(ev.chNFe) == TfscModeloDF::moNFCe;
        }
        // A stored signature is not sent again: each event is signed now.
        item->signature.URI.clear();
    }
    m_evento.GerarXml();
    const QString gerado = m_evento.XmlEnvio;

    // Each detail against its own schema, before anything is signed.
    const QString pasta = c.Arquivos().PathSchemas();
    if (schema != TSchemaNFe::schErro) {
        QString arquivo = TpEventoParaPrefixoSchema(schema);
        if (schema == TSchemaNFe::schEnvEPEC)
            arquivo += modeloNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
        arquivo = QDir(pasta).filePath(arquivo + QStringLiteral("_v") + m_versaoEvento + QStringLiteral(".xsd"));
        static const QRegularExpression evento(QStringLiteral("<evento\\s.*?</evento>"),
                                               QRegularExpression::DotMatchesEverythingOption);
        auto it = evento.globalMatch(gerado);
        while (it.hasNext()) {
            const QString det = QStringLiteral("<detEvento versao=\"") + m_versaoEvento + QStringLiteral("\" xmlns=\"") + kNs
                + QStringLiteral("\">") + conteudo(it.next().captured(0), QStringLiteral("detEvento"))
                + QStringLiteral("</detEvento>");
            QString erro;
            if (!VIRuNFe().SSL().Validar(det, arquivo, erro))
                throw EVIRuNFeException(QStringLiteral("Falha na validação dos dados do Evento: ") + erro);
        }
    }

    const int inicio = gerado.indexOf(QLatin1String("<evento "));
    const QString cabecalho = inicio >= 0 ? gerado.left(inicio) : gerado.left(gerado.lastIndexOf(QLatin1String("</envEvento>")));
    QString assinados;
    static const QRegularExpression evento(QStringLiteral("<evento\\s.*?</evento>"), QRegularExpression::DotMatchesEverythingOption);
    auto it = evento.globalMatch(gerado);
    while (it.hasNext()) {
        AssinarDadosMsg(it.next().captured(0), QStringLiteral("evento"), QStringLiteral("infEvento"),
                        QStringLiteral("Falha ao assinar o Envio de Evento ") + kCRLF);
        assinados += semDeclaracao(DadosMsg);
    }
    DadosMsg = cabecalho + assinados + QStringLiteral("</envEvento>");

    QString erro;
    const QString arqSchema = VIRuNFe().GerarNomeArqSchema(Layout, m_versaoEvento.toDouble());
    const bool valido = schema != TSchemaNFe::schErro && VIRuNFe().SSL().Validar(DadosMsg, arqSchema, erro);
    if (!valido)
        throw EVIRuNFeException(QStringLiteral("Falha na validação da Mensagem do Evento: ")
                                + (erro.isEmpty() ? QStringLiteral("Schema do Evento não foi definido") : erro));
}

bool TNFeEnvEvento::TratarResposta()
{
    using namespace nfeeventoservico;
    m_evento.idLote = idLote;
    ExtrairRetorno();
    m_ret->XmlRetorno = RetWS.trimmed();
    if (!m_ret->LerXml() || !RetWS.contains(QLatin1String("retEnvEvento")))
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao obter resposta do webservice.") + kCRLF + RetornoWS);
    cStat = m_ret->cStat;
    xMotivo = m_ret->xMotivo;
    Msg = xMotivo;
    TpAmb = m_ret->tpAmb;
    if (cStat != 128)
        return false;

    TConfiguracoesNFe& c = ConfiguracoesNFe();
    static const QRegularExpression evento(QStringLiteral("<evento\\s.*?</evento>"), QRegularExpression::DotMatchesEverythingOption);
    QStringList enviados;
    auto it = evento.globalMatch(DadosMsg);
    while (it.hasNext())
        enviados.append(it.next().captured(0));
    const QString v = m_versaoEvento;
    for (int i = 0; i < m_evento.Evento.Count(); ++i) {
        TInfEventoCollectionItem& item = m_evento.Evento[i];
        TRetInfEvento* achado = nullptr;
        for (const auto& r : m_ret->retEvento)
            if (r->RetInfEvento.chNFe == item.InfEvento.chNFe) {
                achado = &r->RetInfEvento;
                break;
            }
        if (!achado)
            continue;
        TRetInfEvento& ret = item.RetInfEvento;
        ret.tpAmb = achado->tpAmb;
        ret.nProt = achado->nProt;
        ret.dhRegEvento = achado->dhRegEvento;
        ret.cStat = achado->cStat;
        ret.xMotivo = achado->xMotivo;
        if (achado->cStat != 135 && achado->cStat != 136 && achado->cStat != 155)
            continue;
        const QString enviado = i < enviados.size() ? enviados[i] : QString();
        const QString texto = QStringLiteral("<procEventoNFe versao=\"") + v + QStringLiteral("\" xmlns=\"") + kNs
            + QStringLiteral("\"><evento versao=\"") + v + QStringLiteral("\">") + elementoInteiro(enviado, QStringLiteral("infEvento"))
            + QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">") + conteudo(enviado, QStringLiteral("Signature"))
            + QStringLiteral("</Signature></evento><retEvento versao=\"") + v + QStringLiteral("\">")
            + elementoInteiro(achado->XML, QStringLiteral("infEvento")) + QStringLiteral("</retEvento></procEventoNFe>");
        if (c.Arquivos().SalvarEvento) {
            QString pasta = c.Arquivos().GetPathEvento(m_evento.Evento[0].InfEvento.tpEvento, item.InfEvento.CNPJ,
                                                       item.InfEvento.detEvento.IE);
            if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
                pasta += u'/';
            const QString nome = pasta + SomenteNumeros(item.InfEvento.id) + QStringLiteral("-procEventoNFe.xml");
            VIRuNFe().Gravar(nome, texto);
            achado->NomeArquivo = nome;
            ret.NomeArquivo = nome;
        }
        const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + semDeclaracao(texto);
        achado->XML = xml;
        ret.XML = xml;
    }
    return true;
}

QString TNFeEnvEvento::MensagemDoResultado()
{
    using namespace nfeeventoservico;
    QString m = QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nStatus Código: %4 \r\n"
                               "Status Descrição: %5 \r\n")
                    .arg(m_ret->versao, TpAmbParaTexto(m_ret->tpAmb), m_ret->verAplic, QString::number(m_ret->cStat),
                         m_ret->xMotivo);
    if (m_ret->retEvento.Count() > 0) {
        const QDateTime dh = m_ret->retEvento[0].RetInfEvento.dhRegEvento;
        m += QStringLiteral("Recebimento: %1 \r\n")
                 .arg(dh.isValid() ? dh.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString());
    }
    return m;
}

QString TNFeEnvEvento::PrefixoArquivoLog()
{
    using namespace nfeeventoservico;
    return QString::number(idLote);
}

bool TWebServices::EnviaEvento(qint64 idLote)
{
    using namespace nfeeventoservico;
    EnvEvento.idLote = idLote;
    if (!EnvEvento.Executar()) {
        EnvEvento.LancarErro(EnvEvento.Msg.trimmed().isEmpty() ? QStringLiteral("Erro ao obter resposta do webservice.")
                                                               : EnvEvento.Msg);
        return false;
    }
    return true;
}
