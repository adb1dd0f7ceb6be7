// The batch send, the receipt polling and the number voiding of the NF-e services, and the
// container operations that drive them.
#include "fiscal/nfe/nfewebservices.h"

#include "core/texts.h"
#include "core/validadordocumento.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/leitor.h"
#include "fiscal/dfe/retconsrecidfe.h"
#include "fiscal/dfe/consrecidfe.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/nfeenviocomum.h"
#include "fiscal/nfe/notasfiscais.h"
#include "fiscal/nfe/procnfe.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <zlib.h>

namespace nfeenvio {

const QString kCRLF = QStringLiteral("\r\n");
const QString kNamespace = QString::fromUtf16(kNamespaceNFe);

QString linha(const QString& formato, const QString& valor)
{
    return formato.arg(valor) + kCRLF;
}

QString dataHora(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

// The content of the first element of that name, in any namespace; empty when absent.
QString elemento(const QString& xml, const QString& nome)
{
    const QRegularExpression re(QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?") + nome + QStringLiteral("(?:\\s[^>]*)?>(.*?)</(?:[A-Za-z_][\\w.-]*:)?")
                                    + nome + QStringLiteral("\\s*>"),
                                QRegularExpression::DotMatchesEverythingOption);
    return re.match(xml).captured(1).trimmed();
}

// The whole first element of that name, tags included.
QString elementoInteiro(const QString& xml, const QString& nome)
{
    const QRegularExpression re(QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?") + nome + QStringLiteral("(?:\\s[^>]*)?>.*?</(?:[A-Za-z_][\\w.-]*:)?")
                                    + nome + QStringLiteral("\\s*>"),
                                QRegularExpression::DotMatchesEverythingOption);
    return re.match(xml).captured(0);
}

QString atributo(const QString& xml, const QString& elementoNome, const QString& nome)
{
    const QRegularExpression re(QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?") + elementoNome + QStringLiteral("\\s[^>]*?\\b") + nome
                                + QStringLiteral("=\"([^\"]*)\""));
    return re.match(xml).captured(1);
}

QDateTime lerDataHora(const QString& texto)
{
    return texto.isEmpty() ? QDateTime() : QDateTime::fromString(texto, Qt::ISODate);
}

TfscTipoAmbiente lerAmbiente(const QString& texto)
{
    return texto == QLatin1String("1") ? TfscTipoAmbiente::taProducao : TfscTipoAmbiente::taHomologacao;
}

TfscVersaoDF versaoDoNumero(double numero)
{
    if (numero >= 4)
        return TfscVersaoDF::ve400;
    if (numero >= 3.10 - 1e-9)
        return TfscVersaoDF::ve310;
    if (numero >= 3)
        return TfscVersaoDF::ve300;
    return TfscVersaoDF::ve200;
}

// RFC 1952 with time zero and operating system 255, as the authorities read it.
QByteArray gzip(const QByteArray& dados)
{
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw VIZAdARuZudoveziv(QStringLiteral("Falha ao compactar o lote."));
    gz_header cab{};
    cab.os = 255;
    deflateSetHeader(&z, &cab);
    QByteArray saida(int(deflateBound(&z, uLong(dados.size()))) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = uInt(saida.size());
    const int r = deflate(&z, Z_FINISH);
    saida.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    if (r != Z_STREAM_END)
        throw VIZAdARuZudoveziv(QStringLiteral("Falha ao compactar o lote."));
    return saida;
}

QString semDeclaracao(const QString& xml)
{
    QString t = xml;
    if (t.startsWith(QLatin1String("<?xml"))) {
        const int fim = t.indexOf(QLatin1String("?>"));
        if (fim >= 0)
            t = t.mid(fim + 2);
    }
    return t;
}

void copiarOpcoes(TGerador& gerador, TConfiguracoesNFe& c)
{
    TGeradorOpcoes& g = gerador.Opcoes();
    g.FormatoAlerta = c.Geral().FormatoAlerta();
    g.RetirarAcentos = c.Geral().RetirarAcentos;
    g.RetirarEspacos = c.Geral().RetirarEspacos;
    g.IdentarXML = c.Geral().IdentarXML;
    g.QuebraLinha = c.WebServices().QuebradeLinha;
}

NotaFiscal* notaDaChave(TNotasFiscais& notas, const QString& chave)
{
    const QString digitos = SomenteNumeros(chave);
    for (int i = 0; i < notas.Count(); ++i)
        if (notas[i].NumID() == digitos)
            return &notas[i];
    return nullptr;
}

void conferirDigest(TConfiguracoesNFe& c, NotaFiscal& nota, const QString& digVal)
{
    if (c.Geral().ValidarDigest && !digVal.isEmpty() && digVal != nota.NFe.signature.DigestValue)
        throw EVIRuNFeException(QStringLiteral("DigestValue do documento ") + nota.NumID()
                                + QStringLiteral(" não confere."));
}

void copiarProtocolo(TProcNFe& p, const TProtDFeCollectionItem& prot)
{
    p.tpAmb = prot.tpAmb;
    p.verAplic = prot.verAplic;
    p.chNFe = prot.chDFe;
    p.dhRecbto = prot.dhRecbto;
    p.nProt = prot.nProt;
    p.digVal = prot.digVal;
    p.cStat = prot.cStat;
    p.xMotivo = prot.xMotivo;
    p.cMsg = prot.cMSg;
    p.xMsg = prot.xMsg;
    p.XML_prot = prot.XMLprotDFe;
}

// The processed note (nfeProc) becomes the note's text and is saved as configured.
void guardarProcessada(TVIRuNFe& nfe, NotaFiscal& nota, const QString& xmlProt, const QString& versaoServico)
{
    TConfiguracoesNFe& c = nfe.Configuracoes();
    TProcNFe proc;
    copiarOpcoes(proc.Gerador, c);
    proc.XML_NFe = semDeclaracao(nota.XMLAssinado());
    proc.XML_prot = xmlProt;
    proc.Versao = versaoServico;
    if (!proc.GerarXML())
        throw EVIRuNFeException(QStringLiteral("Falha ao montar a NF-e processada: ")
                                + proc.Gerador.ListaDeAlertas.join(QStringLiteral("; ")));
    nota.setXMLOriginal(proc.Gerador.ArquivoFormatoXML);
    if (!c.Arquivos().Salvar || (c.Arquivos().SalvarApenasNFeProcessadas && !nota.Processada()))
        return;
    if (!nota.NomeArq.isEmpty() && QFile::exists(nota.NomeArq))
        nfe.Gravar(nota.NomeArq, nota.XMLOriginal());
    if (nota.NomeArq != nota.CalcularNomeArquivoCompleto())
        nota.GravarXML();
}

// The model, state code and layout version of a batch: its first note, else the configuration.
struct OrigemLote {
    TfscModeloDF modelo;
    int cUF;
    TfscVersaoDF versao;
};

OrigemLote origemDoLote(TVIRuNFe& nfe, TNotasFiscais& notas, bool conferirAmbiente)
{
    TConfiguracoesNFe& c = nfe.Configuracoes();
    if (notas.Count() == 0)
        return {c.Geral().ModeloDF(), c.WebServices().UFCodigo(), c.Geral().VersaoDF};
    const TNFe& n = notas[0].NFe;
    if (conferirAmbiente && n.Ide.tpAmb != c.WebServices().Ambiente)
        throw EVIRuNFeException(QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                                               "(Configuracoes.WebServices.Ambiente)"));
    return {n.Ide.modelo == 65 ? TfscModeloDF::moNFCe : TfscModeloDF::moNFe, n.Ide.cUF, versaoDoNumero(n.infNFe.Versao)};
}

QString autoridade(TConfiguracoesNFe& c, int cUF)
{
    if (c.Geral().FormaEmissao == TfscTipoEmissao::teSVCAN)
        return QStringLiteral("SVC-AN");
    if (c.Geral().FormaEmissao == TfscTipoEmissao::teSVCRS)
        return QStringLiteral("SVC-RS");
    return SiglaUFPorCodigo(cUF);
}

// The address of a batch's service: the model, state and version of its first note.
void enderecoDoLote(TNFeWebService& ws, TNotasFiscais& notas, TfscVersaoDF versaoDF, TLayOut autorizacao,
                    TLayOut recepcao, TfscTipoAmbiente& tpAmb)
{
    TVIRuNFe& nfe = ws.VIRuNFe();
    const OrigemLote o = origemDoLote(nfe, notas, true);
    tpAmb = nfe.Configuracoes().WebServices().Ambiente;
    ws.VersaoServico.clear();
    ws.URL.clear();
    ws.Servico.clear();
    ws.SoapAction.clear();
    ws.Layout = TVIRuNFe::EhAutorizacao(versaoDF, o.modelo, o.cUF) ? autorizacao : recepcao;
    double v = VersaoDFParaNumero(versaoDF);
    nfe.TVIRuDFe::LerServicoDeParams(ModeloDFParaPrefixo(o.modelo), autoridade(nfe.Configuracoes(), o.cUF), tpAmb,
                                    LayOutParaServico(ws.Layout), v, ws.URL, ws.Servico, ws.SoapAction);
    ws.VersaoServico = QString::number(v, 'f', 2);
}

// Numbers of the voiding Id: left-padded with zeros, a longer value keeps its first digits.
QString campoFixo(const QString& valor, int largura)
{
    return valor.size() >= largura ? valor.left(largura) : valor.rightJustified(largura, u'0');
}

}  // namespace nfeenvio


// ---- TNFeRecepcao

TNFeRecepcao::TNFeRecepcao(TVIRuNFe& owner, TNotasFiscais& notas)
    : TNFeWebService(owner, {TStatusVIRuNFe::stNFeRecepcao, TLayOut::LayNfeRecepcao, QStringLiteral("env-lot"),
                             QStringLiteral("rec"), QStringLiteral("NFeAutorizacao4"), QStringLiteral("/nfeAutorizacaoLote"),
                             {QStringLiteral("nfeAutorizacaoLoteResult"), QStringLiteral("nfeAutorizacaoResult"),
                              QStringLiteral("nfeAutorizacaoLoteZipResult"), QStringLiteral("nfeResultMsg"),
                              QStringLiteral("nfeResultMsgZip"), QStringLiteral("nfeRecepcaoLote2Result")},
                             {103}}),
      m_notas(notas),
      m_retSinc(std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe")))
{
}

TNFeRecepcao::~TNFeRecepcao() = default;

void TNFeRecepcao::Clear()
{
    TNFeWebService::Clear();
    versao.clear();
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    dhRecbto = QDateTime();
    TMed = 0;
    Protocolo.clear();
    m_chNFe.clear();
    TpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
    m_retSinc = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeRecepcao::PrepararServico()
{
    const int n = m_notas.Count();
    if (ConfiguracoesNFe().Geral().ModeloDF() == TfscModeloDF::moNFCe) {
        Sincrono = true;
        if (n > 1)
            LancarErro(QStringLiteral("ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: ")
                       + QString::number(n));
    } else if (n > 50) {
        LancarErro(QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: ")
                   + QString::number(n));
    }
    m_versaoDF = n == 0 ? ConfiguracoesNFe().Geral().VersaoDF : nfeenvio::versaoDoNumero(m_notas[0].NFe.infNFe.Versao);
    TNFeWebService::PrepararServico();
    HeaderElement = m_versaoDF < TfscVersaoDF::ve400 ? QStringLiteral("nfeCabecMsg") : QString();
}

void TNFeRecepcao::DefinirURL()
{
    nfeenvio::enderecoDoLote(*this, m_notas, m_versaoDF, TLayOut::LayNfeAutorizacao, TLayOut::LayNfeRecepcao, TpAmb);
}

void TNFeRecepcao::DefinirServicoEAction()
{
    const bool v4 = m_versaoDF == TfscVersaoDF::ve400;
    if (Layout == TLayOut::LayNfeRecepcao) {
        Servico = UrlBaseWSDL() + QStringLiteral("NfeRecepcao2");
        SoapAction = Servico;
    } else if (!v4) {
        Servico = UrlBaseWSDL() + QStringLiteral("NfeAutorizacao");
        SoapAction = Servico;
    } else {
        DefinirServicoEActionV4();
    }
    if (Zipado) {
        SoapAction += v4 ? QStringLiteral("ZIP") : QStringLiteral("LoteZip");
        BodyElement = QStringLiteral("nfeDadosMsgZip");
    } else {
        BodyElement = QStringLiteral("nfeDadosMsg");
    }
}

void TNFeRecepcao::DefinirDadosMsg()
{
    QString msg = QStringLiteral("<enviNFe xmlns=\"") + nfeenvio::kNamespace + QStringLiteral("\" versao=\"") + VersaoServico
        + QStringLiteral("\"><idLote>") + m_lote.toHtmlEscaped() + QStringLiteral("</idLote>");  // text, never markup
    if (Layout == TLayOut::LayNfeAutorizacao || ConfiguracoesNFe().Geral().ModeloDF() == TfscModeloDF::moNFCe
        || m_versaoDF >= TfscVersaoDF::ve310)
        msg += QStringLiteral("<indSinc>") + (Sincrono ? u'1' : u'0') + QStringLiteral("</indSinc>");
    for (int i = 0; i < m_notas.Count(); ++i) {
        const QString assinado = m_notas[i].XMLAssinado();
        const int a = assinado.indexOf(QLatin1String("<NFe"));
        const int b = a < 0 ? -1 : assinado.indexOf(QLatin1String("</NFe>"), a);
        if (b >= 0)
            msg += assinado.mid(a, b + 6 - a);
    }
    msg += QStringLiteral("</enviNFe>");
    if (Zipado)
        msg = QString::fromLatin1(
            nfeenvio::gzip((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + msg).toUtf8()).toBase64());
    if (msg.size() > 512000)
        LancarErro(QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ")
                   + QString::number(msg.size() / 1024) + QStringLiteral(" Kbytes"));
    DadosMsg = msg;
    m_recibo.clear();
}

bool TNFeRecepcao::leituraAssincrona() const
{
    return !Sincrono
        || (ConfiguracoesNFe().Geral().ModeloDF() == TfscModeloDF::moNFe && m_versaoDF < TfscVersaoDF::ve310);
}

bool TNFeRecepcao::TratarResposta()
{
    ExtrairRetorno();
    if (leituraAssincrona()) {
        const QString ret = nfeenvio::elementoInteiro(RetWS, QStringLiteral("retEnviNFe"));
        if (ret.isEmpty())
            throw VIZAdARuZudoveziv(QStringLiteral("Erro ao obter resposta do webservice.") + nfeenvio::kCRLF + RetornoWS);
        versao = nfeenvio::atributo(ret, QStringLiteral("retEnviNFe"), QStringLiteral("versao"));
        TpAmb = nfeenvio::lerAmbiente(nfeenvio::elemento(ret, QStringLiteral("tpAmb")));
        verAplic = nfeenvio::elemento(ret, QStringLiteral("verAplic"));
        cStat = nfeenvio::elemento(ret, QStringLiteral("cStat")).toInt();
        xMotivo = nfeenvio::elemento(ret, QStringLiteral("xMotivo"));
        cUF = nfeenvio::elemento(ret, QStringLiteral("cUF")).toInt();
        const QString infRec = nfeenvio::elemento(ret, QStringLiteral("infRec"));
        dhRecbto = nfeenvio::lerDataHora(nfeenvio::elemento(ret, QStringLiteral("dhRecbto")));
        TMed = nfeenvio::elemento(infRec, QStringLiteral("tMed")).toInt();
        m_recibo = nfeenvio::elemento(infRec, QStringLiteral("nRec"));
        Msg = xMotivo;
        return cStat == 103;
    }
    return tratarSincrono();
}

bool TNFeRecepcao::tratarSincrono()
{
    QString texto = RetWS;
    static const QRegularExpression enviNFe(QStringLiteral("retEnviNFe"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression consReci(QStringLiteral("retConsReciNFe"), QRegularExpression::CaseInsensitiveOption);
    if (texto.contains(enviNFe))
        texto.replace(enviNFe, QStringLiteral("retConsReciNFe"));
    m_retSinc = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
    m_retSinc->Leitor.Arquivo = texto;
    if (!texto.contains(consReci) || !m_retSinc->LerXML())
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao obter resposta do webservice.") + nfeenvio::kCRLF + RetornoWS);
    const TRetConsReciDFe& r = *m_retSinc;
    const TProtDFeCollectionItem* prot = r.ProtDFe.Count() > 0 ? r.ProtDFe.GetItem(0) : nullptr;
    versao = r.versao;
    TpAmb = r.tpAmb;
    verAplic = r.verAplic;
    const int protNFe = texto.indexOf(QLatin1String("<protNFe"));
    dhRecbto = nfeenvio::lerDataHora(nfeenvio::elemento(protNFe < 0 ? texto : texto.left(protNFe), QStringLiteral("dhRecbto")));
    cUF = r.cUF;
    m_recibo = r.nRec;
    cStat = prot && prot->cStat > 0 ? prot->cStat : r.cStat;
    xMotivo = prot && !prot->xMotivo.isEmpty() ? prot->xMotivo : r.xMotivo;
    Msg = xMotivo;
    m_chNFe = prot ? prot->chDFe : QString();
    // An authority that took the batch for later processing gave a receipt to poll.
    if (r.cStat == 103 && !Recibo().isEmpty())
        return true;
    // Only an authorised protocol of a processed batch is kept.
    if (r.cStat != 104 || !prot || !TVIRuNFe::CstatProcessado(prot->cStat))
        return false;
    Protocolo = prot->nProt;
    NotaFiscal* nota = nfeenvio::notaDaChave(m_notas, prot->chDFe);
    if (!nota)
        return true;
    nfeenvio::conferirDigest(ConfiguracoesNFe(), *nota, prot->digVal);
    TProcNFe& p = nota->NFe.procNFe;
    nfeenvio::copiarProtocolo(p, *prot);
    p.tpAmb = r.tpAmb;
    p.verAplic = r.verAplic;
    nfeenvio::guardarProcessada(VIRuNFe(), *nota, prot->XMLprotDFe, VersaoServico);
    return true;
}

QString TNFeRecepcao::MensagemDoResultado()
{
    const QString cabecalho = nfeenvio::linha(QStringLiteral("Versão Layout: %1 "), versao)
        + nfeenvio::linha(QStringLiteral("Ambiente: %1 "), TpAmbParaTexto(TpAmb))
        + nfeenvio::linha(QStringLiteral("Versão Aplicativo: %1 "), verAplic)
        + nfeenvio::linha(QStringLiteral("Status Código: %1 "), QString::number(cStat))
        + nfeenvio::linha(QStringLiteral("Status Descrição: %1 "), xMotivo)
        + nfeenvio::linha(QStringLiteral("UF: %1 "), SiglaUFPorCodigo(cUF));
    if (!leituraAssincrona())
        return cabecalho
            + nfeenvio::linha(QStringLiteral("dhRecbto: %1 "),
                    (dhRecbto.isValid() ? dhRecbto : QDateTime(QDate(1899, 12, 30), QTime(0, 0)))
                        .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))
            + nfeenvio::linha(QStringLiteral("chNFe: %1 "), m_chNFe);
    return cabecalho + nfeenvio::linha(QStringLiteral("Recibo: %1 "), Recibo())
        + nfeenvio::linha(QStringLiteral("Recebimento: %1 "), nfeenvio::dataHora(dhRecbto))
        + nfeenvio::linha(QStringLiteral("Tempo Médio: %1 "), QString::number(TMed));
}

QString TNFeRecepcao::PrefixoArquivoLog()
{
    // Only fixed parts and digits go into a file name.
    const QString lote = SomenteNumeros(Lote());
    if (Sincrono && !Recibo().isEmpty())
        return SomenteNumeros(Recibo());
    return lote.isEmpty() ? TNFeWebService::PrefixoArquivoLog() : lote;
}

// ---- TNFeRetRecepcao and TNFeRecibo

TNFeRetRecepcao::TNFeRetRecepcao(TVIRuNFe& owner, TNotasFiscais& notas, bool consultaAvulsa)
    : TNFeWebService(owner, {consultaAvulsa ? TStatusVIRuNFe::stNFeRecibo : TStatusVIRuNFe::stNFeRetRecepcao,
                             TLayOut::LayNfeRetRecepcao, QStringLiteral("ped-rec"), QStringLiteral("pro-rec"),
                             QStringLiteral("NFeRetAutorizacao4"), QStringLiteral("/nfeRetAutorizacaoLote"),
                             {QStringLiteral("nfeRetAutorizacaoResult"), QStringLiteral("nfeRetAutorizacaoLoteResult"),
                              QStringLiteral("nfeResultMsg"), QStringLiteral("nfeRetRecepcao2Result")},
                             {consultaAvulsa ? 104 : 105}}),
      m_avulsa(consultaAvulsa),
      m_notas(notas),
      m_ret(std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe")))
{
}

TNFeRetRecepcao::~TNFeRetRecepcao() = default;

void TNFeRetRecepcao::Clear()
{
    if (!m_avulsa) {
        for (int i = 0; i < m_ret->ProtDFe.Count(); ++i) {
            NotaFiscal* nota = nfeenvio::notaDaChave(m_notas, m_ret->ProtDFe.GetItem(i)->chDFe);
            if (!nota)
                continue;
            TProcNFe& p = nota->NFe.procNFe;
            p.verAplic.clear();
            p.chNFe.clear();
            p.dhRecbto = QDateTime();
            p.nProt.clear();
            p.digVal.clear();
            p.cStat = 0;
            p.xMotivo.clear();
            p.cMsg = 0;
            p.xMsg.clear();
        }
    }
    TNFeWebService::Clear();
    versao.clear();
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    cMsg = 0;
    xMsg.clear();
    if (!m_avulsa) {
        Protocolo.clear();
        ChaveNFe.clear();
    }
    TpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
    m_ret = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeRetRecepcao::PrepararServico()
{
    m_versaoDF = m_notas.Count() == 0 ? ConfiguracoesNFe().Geral().VersaoDF
                                      : nfeenvio::versaoDoNumero(m_notas[0].NFe.infNFe.Versao);
    TNFeWebService::PrepararServico();
    HeaderElement = m_versaoDF < TfscVersaoDF::ve400 ? QStringLiteral("nfeCabecMsg") : QString();
}

void TNFeRetRecepcao::DefinirURL()
{
    nfeenvio::enderecoDoLote(*this, m_notas, m_versaoDF, TLayOut::LayNfeRetAutorizacao, TLayOut::LayNfeRetRecepcao, TpAmb);
}

void TNFeRetRecepcao::DefinirServicoEAction()
{
    if (Layout == TLayOut::LayNfeRetRecepcao) {
        Servico = UrlBaseWSDL() + QStringLiteral("NfeRetRecepcao2");
        SoapAction = Servico;
    } else if (m_versaoDF < TfscVersaoDF::ve400) {
        Servico = UrlBaseWSDL() + QStringLiteral("NfeRetAutorizacao");
        SoapAction = Servico;
    } else {
        DefinirServicoEActionV4();
    }
}

void TNFeRetRecepcao::DefinirDadosMsg()
{
    TConsReciDFe cons(VersaoServico, QStringLiteral("xmlns=\"") + nfeenvio::kNamespace + u'"', QStringLiteral("NFe"));
    nfeenvio::copiarOpcoes(cons.Gerador, ConfiguracoesNFe());
    cons.tpAmb = TpAmb;
    cons.nRec = Recibo.trimmed();
    cons.GerarXML();
    DadosMsg = cons.Gerador.ArquivoFormatoXML;
}

bool TNFeRetRecepcao::TratarResposta()
{
    ExtrairRetorno();
    const QString texto = DecodificaEntidadesXML(RetWS);
    m_ret = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
    m_ret->Leitor.Arquivo = texto;
    if (!m_ret->LerXML())
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao obter resposta do webservice.") + nfeenvio::kCRLF + RetornoWS);
    versao = m_ret->versao;
    TpAmb = m_ret->tpAmb;
    verAplic = m_ret->verAplic;
    cStat = m_ret->cStat;
    cUF = m_ret->cUF;
    xMotivo = m_ret->xMotivo;
    cMsg = m_ret->cMsg;
    xMsg = m_ret->xMsg;
    Msg = xMotivo;
    return Sucesso(cStat);
}

bool TNFeRetRecepcao::Executar()
{
    TVIRuNFe& nfe = VIRuNFe();
    nfe.SetStatus(TStatusVIRuNFe::stNFeRetRecepcao);
    struct Ocioso {
        TVIRuNFe& n;
        ~Ocioso() { n.SetStatus(TStatusVIRuNFe::stIdle); }
    } ocioso{nfe};
    const TWebServicesConf& ws = ConfiguracoesNFe().WebServices();
    nfe.Aguardar(ws.AguardarConsultaRet);
    int tentativa = 0;
    bool emProcessamento = TNFeWebService::Executar();
    while (emProcessamento && tentativa < ws.Tentativas()) {
        ++tentativa;
        nfe.Aguardar(qMax(ws.IntervaloTentativas(), 1000));
        emProcessamento = TNFeWebService::Executar();
    }
    if (m_ret->cStat == 104)
        return ProcessarProtocolos();
    return false;
}

bool TNFeRetRecepcao::ProcessarProtocolos()
{
    const TProtDFeCollection& prots = m_ret->ProtDFe;
    if (prots.Count() > 0) {
        Msg = prots.GetItem(0)->xMotivo;
        xMotivo = Msg;
    }
    for (int i = 0; i < prots.Count(); ++i) {
        const TProtDFeCollectionItem& prot = *prots.GetItem(i);
        NotaFiscal* nota = nfeenvio::notaDaChave(m_notas, prot.chDFe);
        if (!nota)
            continue;
        nfeenvio::conferirDigest(ConfiguracoesNFe(), *nota, prot.digVal);
        nfeenvio::copiarProtocolo(nota->NFe.procNFe, prot);
        if (TVIRuNFe::CstatProcessado(prot.cStat))
            nfeenvio::guardarProcessada(VIRuNFe(), *nota, prot.XMLprotDFe, VersaoServico);
    }
    bool algumaConfirmada = false;
    QString naoConfirmadas;
    for (int i = 0; i < m_notas.Count(); ++i) {
        NotaFiscal& n = m_notas[i];
        if (n.Confirmada()) {
            algumaConfirmada = true;
            continue;
        }
        naoConfirmadas += QString::number(n.NFe.Ide.nNF) + QStringLiteral("->") + QString::number(n.cStat())
            + u'-' + n.Msg() + nfeenvio::kCRLF;
    }
    if (!naoConfirmadas.isEmpty())
        Msg = QStringLiteral("Nota(s) não confirmadas:") + nfeenvio::kCRLF + naoConfirmadas;
    if (prots.Count() > 0) {
        ChaveNFe = prots.GetItem(0)->chDFe;
        Protocolo = prots.GetItem(0)->nProt;
        cStat = prots.GetItem(0)->cStat;
    }
    return algumaConfirmada;
}

QString TNFeRetRecepcao::MensagemDoResultado()
{
    const TRetConsReciDFe& r = *m_ret;
    QString t = nfeenvio::linha(QStringLiteral("Versão Layout: %1 "), r.versao)
        + nfeenvio::linha(QStringLiteral("Ambiente: %1 "), TpAmbParaTexto(r.tpAmb))
        + nfeenvio::linha(QStringLiteral("Versão Aplicativo: %1 "), r.verAplic)
        + nfeenvio::linha(QStringLiteral("Recibo: %1 "), r.nRec)
        + nfeenvio::linha(QStringLiteral("Status Código: %1 "), QString::number(r.cStat))
        + nfeenvio::linha(QStringLiteral("Status Descrição: %1 "), r.xMotivo)
        + nfeenvio::linha(QStringLiteral("UF: %1 "), SiglaUFPorCodigo(r.cUF));
    if (!m_avulsa)
        t += nfeenvio::linha(QStringLiteral("cMsg: %1 "), QString::number(r.cMsg)) + nfeenvio::linha(QStringLiteral("xMsg: %1 "), r.xMsg);
    return t;
}

QString TNFeRetRecepcao::PrefixoArquivoLog()
{
    const QString recibo = SomenteNumeros(Recibo);
    return m_avulsa || recibo.isEmpty() ? TNFeWebService::PrefixoArquivoLog() : recibo;
}

// ---- number voiding

QString TinutNFe::GerarXML()
{
    const QString doc = SomenteNumeros(CNPJ);
    const bool cpfMT = cUF == 51 && doc.size() == 11;
    ID = QStringLiteral("ID") + nfeenvio::campoFixo(QString::number(cUF), 2)
        + QString::number(ano).rightJustified(4, u'0').right(2) + (cpfMT ? QStringLiteral("000") + doc : doc)
        + nfeenvio::campoFixo(QString::number(modelo), 2) + nfeenvio::campoFixo(QString::number(serie), 3)
        + nfeenvio::campoFixo(QString::number(nNFIni), 9) + nfeenvio::campoFixo(QString::number(nNFFin), 9);
    if (ano > 2000)
        ano -= 2000;
    const QString tagDoc = cpfMT ? QStringLiteral("CPF") : QStringLiteral("CNPJ");
    auto el = [](const QString& tag, const QString& valor) {
        return u'<' + tag + u'>' + valor + QStringLiteral("</") + tag + u'>';
    };
    return QStringLiteral("<inutNFe xmlns=\"") + nfeenvio::kNamespace + QStringLiteral("\" versao=\"") + Versao
        + QStringLiteral("\"><infInut Id=\"") + ID + QStringLiteral("\">") + el(QStringLiteral("tpAmb"), TpAmbParaTexto(tpAmb))
        + el(QStringLiteral("xServ"), QStringLiteral("INUTILIZAR")) + el(QStringLiteral("cUF"), QString::number(cUF))
        + el(QStringLiteral("ano"), QString::number(ano)) + el(tagDoc, doc)
        + el(QStringLiteral("mod"), QString::number(modelo)) + el(QStringLiteral("serie"), QString::number(serie))
        + el(QStringLiteral("nNFIni"), QString::number(nNFIni)) + el(QStringLiteral("nNFFin"), QString::number(nNFFin))
        + el(QStringLiteral("xJust"), xJust.toHtmlEscaped()) + QStringLiteral("</infInut></inutNFe>");
}

QString TinutNFe::ObterNomeArquivo() const
{
    return SomenteNumeros(ID) + QStringLiteral("-ped-inu.xml");
}

bool TinutNFe::LerXML(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return LerXMLFromString(TextoDoArquivoXML(f.readAll()));
}

bool TinutNFe::LerXMLFromString(const QString& texto)
{
    const QString inut = nfeenvio::elementoInteiro(texto, QStringLiteral("inutNFe"));
    const QString ret = nfeenvio::elementoInteiro(texto, QStringLiteral("retInutNFe"));
    if (inut.isEmpty() && ret.isEmpty())
        return false;
    XML = texto;
    if (texto.contains(QLatin1String("<ProcInutNFe"), Qt::CaseInsensitive)
        || texto.contains(QLatin1String("<procInutNFe"), Qt::CaseInsensitive))
        Versao = nfeenvio::atributo(texto, QStringLiteral("[Pp]rocInutNFe"), QStringLiteral("versao"));
    const QString inf = nfeenvio::elemento(inut, QStringLiteral("infInut"));
    if (!inut.isEmpty()) {
        ID = nfeenvio::atributo(inut, QStringLiteral("infInut"), QStringLiteral("Id"));
        tpAmb = nfeenvio::lerAmbiente(nfeenvio::elemento(inf, QStringLiteral("tpAmb")));
        cUF = nfeenvio::elemento(inf, QStringLiteral("cUF")).toInt();
        ano = nfeenvio::elemento(inf, QStringLiteral("ano")).toInt();
        CNPJ = nfeenvio::elemento(inf, QStringLiteral("CNPJ"));
        if (CNPJ.isEmpty())
            CNPJ = nfeenvio::elemento(inf, QStringLiteral("CPF"));
        modelo = nfeenvio::elemento(inf, QStringLiteral("mod")).toInt();
        serie = nfeenvio::elemento(inf, QStringLiteral("serie")).toInt();
        nNFIni = nfeenvio::elemento(inf, QStringLiteral("nNFIni")).toInt();
        nNFFin = nfeenvio::elemento(inf, QStringLiteral("nNFFin")).toInt();
        xJust = DecodificaEntidadesXML(nfeenvio::elemento(inf, QStringLiteral("xJust")));
    }
    RetInutNFe = TRetInutNFe();
    RetInutNFe.XmlRetorno = ret.isEmpty() ? inut : ret;
    if (RetInutNFe.LerXml()) {
        if (ID.isEmpty()) {
            ID = RetInutNFe.Id;
            tpAmb = RetInutNFe.tpAmb;
        }
        if (ret.isEmpty()) {
            // A bare request: the answer part carries the request's data, without a status.
            RetInutNFe.cStat = 0;
            RetInutNFe.nProt.clear();
        }
        if (RetInutNFe.xJust.isEmpty())
            RetInutNFe.xJust = xJust;
    }
    return true;
}

bool TRetInutNFe::LerXml()
{
    if (XmlRetorno.trimmed().isEmpty() || !XmlRetorno.contains(u'<'))
        return false;
    const QString raiz = XmlRetorno.mid(XmlRetorno.indexOf(QRegularExpression(QStringLiteral("<[A-Za-z]"))));
    versao = nfeenvio::atributo(raiz, QStringLiteral("[A-Za-z_:]*"), QStringLiteral("versao"));
    const QString ret = nfeenvio::elementoInteiro(XmlRetorno, QStringLiteral("retInutNFe"));
    const QString inf = nfeenvio::elemento(ret.isEmpty() ? XmlRetorno : ret, QStringLiteral("infInut"));
    Id = nfeenvio::atributo(ret.isEmpty() ? XmlRetorno : ret, QStringLiteral("infInut"), QStringLiteral("Id"));
    tpAmb = nfeenvio::lerAmbiente(nfeenvio::elemento(inf, QStringLiteral("tpAmb")));
    verAplic = nfeenvio::elemento(inf, QStringLiteral("verAplic"));
    cStat = nfeenvio::elemento(inf, QStringLiteral("cStat")).toInt();
    xMotivo = nfeenvio::elemento(inf, QStringLiteral("xMotivo"));
    cUF = nfeenvio::elemento(inf, QStringLiteral("cUF")).toInt();
    ano = nfeenvio::elemento(inf, QStringLiteral("ano")).toInt();
    CNPJ = nfeenvio::elemento(inf, QStringLiteral("CNPJ"));
    if (CNPJ.isEmpty())
        CNPJ = nfeenvio::elemento(inf, QStringLiteral("CPF"));
    Modelo = nfeenvio::elemento(inf, QStringLiteral("mod")).toInt();
    Serie = nfeenvio::elemento(inf, QStringLiteral("serie")).toInt();
    nNFIni = nfeenvio::elemento(inf, QStringLiteral("nNFIni")).toInt();
    nNFFin = nfeenvio::elemento(inf, QStringLiteral("nNFFin")).toInt();
    dhRecbto = nfeenvio::lerDataHora(nfeenvio::elemento(inf, QStringLiteral("dhRecbto")));
    nProt = nfeenvio::elemento(inf, QStringLiteral("nProt"));
    xJust = DecodificaEntidadesXML(nfeenvio::elemento(inf, QStringLiteral("xJust")));
    return true;
}

TNFeInutilizacao::TNFeInutilizacao(TVIRuNFe& owner)
    : TNFeWebService(owner, {TStatusVIRuNFe::stNFeInutilizacao, TLayOut::LayNfeInutilizacao, QStringLiteral("ped-inu"),
                             QStringLiteral("inu"), QStringLiteral("NFeInutilizacao4"), QStringLiteral("/nfeInutilizacaoNF"),
                             {QStringLiteral("nfeInutilizacaoNF2Result"), QStringLiteral("nfeInutilizacaoNFResult"),
                              QStringLiteral("nfeResultMsg")},
                             {102}})
{
}

void TNFeInutilizacao::Clear()
{
    TNFeWebService::Clear();
    versao.clear();
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    dhRecbto = QDateTime();
    Protocolo.clear();
    XML_ProcInutNFe.clear();
    TpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
}

void TNFeInutilizacao::setJustificativa(const QString& valor)
{
    const QString texto = valor.trimmed();
    if (texto.isEmpty())
        LancarErro(QStringLiteral("Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica"));
    else if (texto.size() < 15)
        LancarErro(QStringLiteral("A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no "
                                  "minimo 15 caracteres"));
    else
        m_justificativa = texto;
}

void TNFeInutilizacao::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    TfscModeloDF modelo;
    if (Modelo == 55)
        modelo = TfscModeloDF::moNFe;
    else if (Modelo == 65)
        modelo = TfscModeloDF::moNFCe;
    else
        throw EVIRuNFeException(QStringLiteral("Modelo Inválido: ") + QString::number(Modelo));
    const TConfiguracoesNFe& c = ConfiguracoesNFe();
    double v = VersaoDFParaNumero(c.Geral().VersaoDF);
    // A voiding goes to the state's own authority, also in contingency.
    VIRuNFe().TVIRuDFe::LerServicoDeParams(ModeloDFParaPrefixo(modelo), c.WebServices().UF(), c.WebServices().Ambiente,
                                          LayOutParaServico(Layout), v, URL, Servico, SoapAction);
    VersaoServico = QString::number(v, 'f', 2);
}

void TNFeInutilizacao::DefinirServicoEAction()
{
    const TConfiguracoesNFe& c = ConfiguracoesNFe();
    if (c.Geral().VersaoDF == TfscVersaoDF::ve400) {
        DefinirServicoEActionV4();
        return;
    }
    if (c.WebServices().UFCodigo() == 29 && c.Geral().ModeloDF() == TfscModeloDF::moNFe
        && c.Geral().VersaoDF == TfscVersaoDF::ve310 && c.Geral().FormaEmissao == TfscTipoEmissao::teNormal) {
        if (Servico.isEmpty())
            Servico = UrlBaseWSDL() + QStringLiteral("NfeInutilizacao");
        if (SoapAction.isEmpty())
            SoapAction = Servico + QStringLiteral("/NfeInutilizacao");
        return;
    }
    Servico = UrlBaseWSDL() + QStringLiteral("NfeInutilizacao2");
    SoapAction = Servico;
}

void TNFeInutilizacao::DefinirDadosMsg()
{
    TinutNFe inut;
    inut.tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    inut.cUF = ConfiguracoesNFe().WebServices().UFCodigo();
    inut.ano = Ano;
    inut.CNPJ = CNPJ;
    inut.modelo = Modelo;
    inut.serie = Serie;
    inut.nNFIni = NumeroInicial;
    inut.nNFFin = NumeroFinal;
    inut.xJust = m_justificativa;
    inut.Versao = VersaoServico;
    const QString texto = inut.GerarXML();
    ID = inut.ID;
    AssinarDadosMsg(texto, QStringLiteral("inutNFe"), QStringLiteral("infInut"),
                    QStringLiteral("Falha ao assinar Inutilização Nota Fiscal Eletrônica ") + nfeenvio::kCRLF);
}

bool TNFeInutilizacao::TratarResposta()
{
    ExtrairRetorno();
    TRetInutNFe ret;
    ret.XmlRetorno = RetWS;
    if (!ret.LerXml() || !RetWS.contains(QLatin1String("retInutNFe")))
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao obter resposta do webservice.") + nfeenvio::kCRLF + RetornoWS);
    versao = ret.versao;
    TpAmb = ret.tpAmb;
    verAplic = ret.verAplic;
    cStat = ret.cStat;
    xMotivo = ret.xMotivo;
    cUF = ret.cUF;
    dhRecbto = ret.dhRecbto;
    Protocolo = ret.nProt;
    Msg = xMotivo;
    if (cStat == 102 || cStat == 563) {
        XML_ProcInutNFe = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe versao=\"") + VersaoServico
            + QStringLiteral("\" xmlns=\"") + nfeenvio::kNamespace + QStringLiteral("\">") + nfeenvio::semDeclaracao(DadosMsg)
            + nfeenvio::elementoInteiro(RetWS, QStringLiteral("retInutNFe")) + QStringLiteral("</ProcInutNFe>");
        TConfiguracoesNFe& c = ConfiguracoesNFe();
        const QString prefixo = Modelo == 65 ? QStringLiteral("NFCe") : QStringLiteral("NFe");
        QString pasta = c.Arquivos().GetPathInu(c.Arquivos().SepararPorCNPJ ? CNPJ : QString(), QString(), prefixo);
        if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
            pasta += u'/';
        NomeArquivo = pasta + SomenteNumeros(ID) + QStringLiteral("-procInutNFe.xml");
        if (c.Arquivos().Salvar)
            VIRuNFe().Gravar(NomeArquivo, XML_ProcInutNFe);
    }
    return cStat == 102;
}

QString TNFeInutilizacao::MensagemDoResultado()
{
    return nfeenvio::linha(QStringLiteral("Versão Layout: %1 "), versao)
        + nfeenvio::linha(QStringLiteral("Ambiente: %1 "), TpAmbParaTexto(TpAmb))
        + nfeenvio::linha(QStringLiteral("Versão Aplicativo: %1 "), verAplic)
        + nfeenvio::linha(QStringLiteral("Status Código: %1 "), QString::number(cStat))
        + nfeenvio::linha(QStringLiteral("Status Descrição: %1 "), xMotivo)
        + nfeenvio::linha(QStringLiteral("UF: %1 "), SiglaUFPorCodigo(cUF))
        + nfeenvio::linha(QStringLiteral("Recebimento: %1 "), nfeenvio::dataHora(dhRecbto));
}

QString TNFeInutilizacao::PrefixoArquivoLog()
{
    const QString digitos = SomenteNumeros(ID);
    return digitos.isEmpty() ? TNFeWebService::PrefixoArquivoLog() : digitos;
}

// ---- TWebServices

TWebServices::TWebServices(TVIRuNFe& owner)
    : VIRuNFe(owner),
      StatusServico(owner),
      Enviar(owner, owner.NotasFiscais()),
      Retorno(owner, owner.NotasFiscais()),
      Recibo(owner, owner.NotasFiscais()),
      Inutilizacao(owner),
      ConsultaCadastro(owner),
      EnvioWebService(owner),
      EnvEvento(owner, owner.EventoNFe()),
      Consulta(owner, owner.NotasFiscais()),
      DistribuicaoDFe(owner),
      AdministrarCSCNFCe(owner)
{
}

TWebServices::~TWebServices() = default;

bool TWebServices::Envia(qint64 lote, bool sincrono, bool zipado)
{
    return Envia(QString::number(lote), sincrono, zipado);
}

bool TWebServices::Envia(const QString& lote, bool sincrono, bool zipado)
{
    Enviar.Clear();
    Retorno.Clear();
    Enviar.setLote(lote);
    Enviar.Sincrono = sincrono;
    Enviar.Zipado = zipado;
    // A refusal always carries a text, also when the answer gave no reason.
    const auto motivo = [](const QString& msg) {
        return msg.trimmed().isEmpty() ? QStringLiteral("Erro ao obter resposta do webservice.") : msg;
    };
    if (!Enviar.Executar()) {
        Enviar.LancarErro(motivo(Enviar.Msg));
        return false;
    }
    // The service's own mode decides: an NFC-e went synchronously whatever was asked.
    if (Enviar.Sincrono && (Enviar.Recibo().isEmpty() || Enviar.cStat != 103))
        return true;
    Retorno.Recibo = Enviar.Recibo();
    if (!Retorno.Executar()) {
        Retorno.LancarErro(motivo(Retorno.Msg));
        return false;
    }
    return true;
}

bool TWebServices::Inutiliza(const QString& cnpj, const QString& justificativa, int ano, int modelo, int serie,
                             int numeroInicial, int numeroFinal)
{
    const QString digitos = SomenteNumeros(cnpj);
    const bool valido = digitos.size() == 14 ? ValidarCNPJ(digitos).isEmpty()
                                             : digitos.size() == 11 && ValidarCPF(digitos).isEmpty();
    if (!valido)
        throw EVIRuNFeException(QStringLiteral("CNPJ: ") + digitos + QStringLiteral(", inválido."));
    Inutilizacao.CNPJ = digitos;
    Inutilizacao.Modelo = modelo;
    Inutilizacao.Serie = serie;
    Inutilizacao.Ano = ano;
    Inutilizacao.NumeroInicial = numeroInicial;
    Inutilizacao.NumeroFinal = numeroFinal;
    Inutilizacao.setJustificativa(justificativa);
    if (!Inutilizacao.Executar()) {
        Inutilizacao.LancarErro(Inutilizacao.Msg);
        return false;
    }
    return true;
}
