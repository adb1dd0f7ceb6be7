// The protocol query of one note by its access key.
#include "core/texts.h"
#include "fiscal/dfe/chaveacesso.h"
#include "fiscal/dfe/signature.h"
#include "fiscal/nfe/nfeenviocomum.h"
#include "fiscal/nfe/nfeevento.h"
#include "fiscal/nfe/nfewebservices.h"
#include "fiscal/nfe/notasfiscais.h"

#include <QDir>

namespace nfeconsulta {

const QString kNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

QString linha(const QString& formato, const QString& valor)
{
    return formato.arg(valor) + QStringLiteral("\r\n");
}

// The answer's procEventoNFe elements as they stand, up to the end of the answer's root.
QString textoDosEventos(const QString& corpo)
{
    const int ini = corpo.indexOf(QLatin1String("<procEventoNFe"));
    if (ini < 0)
        return {};
    const int fim = corpo.indexOf(QLatin1String("</retConsSitNFe"), ini);
    return fim < 0 ? corpo.mid(ini) : corpo.mid(ini, fim - ini);
}

}  // namespace nfeconsulta

TNFeConsulta::TNFeConsulta(TVIRuNFe& owner, TNotasFiscais& notas)
    : TNFeWebService(owner, {TStatusVIRuNFe::stNFeConsulta, TLayOut::LayNfeConsulta, QStringLiteral("ped-sit"),
                             QStringLiteral("sit"), QStringLiteral("NFeConsultaProtocolo4"), QStringLiteral("/nfeConsultaNF"),
                             {QStringLiteral("NfeConsultaNF2Result"), QStringLiteral("NfeConsultaNFResult"),
                              QStringLiteral("nfeResultMsg")},
                             {100, 150, 101, 135, 151, 155}}),
      m_notas(notas),
      m_ret(std::make_unique<TRetConsSitNFe>())
{
}

TNFeConsulta::~TNFeConsulta() = default;

void TNFeConsulta::Clear()
{
    TNFeWebService::Clear();
    Protocolo.clear();
    DhRecbto = QDateTime();
    XMotivo.clear();
    versao.clear();
    verAplic.clear();
    cStat = 0;
    RetNFeDFe.clear();
    TpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
    m_ret = std::make_unique<TRetConsSitNFe>();
}

void TNFeConsulta::setNFeChave(const QString& valor)
{
    if (valor == m_chave)
        return;
    const QString digitos = SomenteNumeros(valor);
    if (!ChaveAcessoValida(digitos))
        throw EVIRuNFeException(QStringLiteral("Chave \"") + valor + QStringLiteral("\" inválida."));
    m_chave = digitos;
}

void TNFeConsulta::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    const TConfiguracoesNFe& c = ConfiguracoesNFe();
    const TfscModeloDF modelo = ModeloDFDaChave(m_chave);
    cUF = m_chave.left(2).toInt();
    TpAmb = m_notas.Count() == 0 ? c.WebServices().Ambiente : m_notas[0].NFe.Ide.tpAmb;
    QString area = SiglaUFPorCodigo(cUF);
    if (c.Geral().FormaEmissao == TfscTipoEmissao::teSVCAN)
        area = QStringLiteral("SVC-AN");
    else if (c.Geral().FormaEmissao == TfscTipoEmissao::teSVCRS)
        area = QStringLiteral("SVC-RS");
    double versao = VersaoDFParaNumero(c.Geral().VersaoDF);
    VIRuNFe().TVIRuDFe::LerServicoDeParams(ModeloDFParaPrefixo(modelo), area, TpAmb, LayOutParaServico(Layout), versao, URL,
                                          Servico, SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

void TNFeConsulta::DefinirServicoEAction()
{
    const TConfiguracoesNFe& c = ConfiguracoesNFe();
    if (c.Geral().VersaoDF == TfscVersaoDF::ve400) {
        DefinirServicoEActionV4();
        return;
    }
    const bool bahia = cUF == 29 && ModeloDFDaChave(m_chave) == TfscModeloDF::moNFe && c.Geral().VersaoDF == TfscVersaoDF::ve310
        && c.Geral().FormaEmissao == TfscTipoEmissao::teNormal;
    Servico = UrlBaseWSDL() + (bahia ? QStringLiteral("NfeConsulta") : QStringLiteral("NfeConsulta2"));
    SoapAction = Servico;
}

QString TNFeConsulta::CabecalhoCUF()
{
    return QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
}

void TNFeConsulta::DefinirDadosMsg()
{
    DadosMsg = QStringLiteral("<consSitNFe xmlns=\"") + nfeconsulta::kNs + QStringLiteral("\" versao=\"") + VersaoServico
        + QStringLiteral("\"><tpAmb>") + TpAmbParaTexto(TpAmb) + QStringLiteral("</tpAmb><xServ>CONSULTAR</xServ><chNFe>")
        + m_chave + QStringLiteral("</chNFe></consSitNFe>");
}

bool TNFeConsulta::TratarResposta()
{
    ExtrairRetorno();
    TRetConsSitNFe& r = *m_ret;
    r.XmlRetorno = RetWS;
    // Success is never read from an answer that is not a situation answer.
    if (!r.LerXml() || !RetWS.contains(QLatin1String("retConsSitNFe")))
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao obter resposta do webservice.") + QStringLiteral("\r\n") + RetornoWS);
    versao = r.versao;
    TpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    XMotivo = r.xMotivo;
    cUF = r.cUF;
    Msg = XMotivo;
    bool decidido = false;
    if (r.retCancNFe.cStat > 0) {
        decidido = true;
        Protocolo = r.retCancNFe.nProt;
        DhRecbto = r.retCancNFe.dhRecbto;
        Msg = r.xMotivo;
    }
    for (const auto& item : r.procEventoNFe)
        for (const auto& ret : item->RetEventoNFe.retEvento) {
            const TRetInfEvento& inf = ret->RetInfEvento;
            if (inf.tpEvento == TfscTpEvento::teCancelamento || inf.tpEvento == TfscTpEvento::teCancSubst) {
                decidido = true;
                Protocolo = inf.nProt;
                DhRecbto = inf.dhRegEvento;
                Msg = inf.xMotivo;
            }
        }
    if (!decidido && !r.protNFe.nProt.isEmpty()) {
        Protocolo = r.protNFe.nProt;
        DhRecbto = r.protNFe.dhRecbto;
        Msg = r.protNFe.xMotivo;
    }
    const bool ok = TVIRuNFe::CstatProcessado(cStat) || TVIRuNFe::CstatCancelada(cStat);
    if (!ok)
        return false;

    TConfiguracoesNFe& c = ConfiguracoesNFe();
    const QString eventos = nfeconsulta::textoDosEventos(RetWS);
    if (m_notas.Count() == 0) {
        if (ExtrairEventos && c.Arquivos().SalvarEvento && !eventos.isEmpty())
            SalvarEventos(eventos);
        return ok;
    }
    NotaFiscal* nota = nfeenvio::notaDaChave(m_notas, m_chave);
    if (!nota)
        return ok;
    const bool cancelada = TVIRuNFe::CstatCancelada(cStat);
    bool atualizar = !r.XMLprotNFe.isEmpty() && !(cancelada && !c.Geral().AtualizarXMLCancelado);
    if (TVIRuNFe::CstatProcessado(r.protNFe.cStat))
        atualizar = true;
    nfeenvio::conferirDigest(c, *nota, r.protNFe.digVal);
    TProcNFe& p = nota->NFe.procNFe;
    p.cStat = cStat;
    if (atualizar) {
        if (cancelada && c.Geral().AtualizarXMLCancelado) {
            p.tpAmb = r.tpAmb;
            p.verAplic = r.verAplic;
            p.chNFe = r.chNfe;
            p.xMotivo = r.xMotivo;
            p.dhRecbto = DhRecbto;
            p.nProt = Protocolo;
            p.digVal = r.protNFe.digVal;
            p.Versao = versao;
            nota->GerarXML();
        } else {
            p.tpAmb = r.protNFe.tpAmb;
            p.verAplic = r.protNFe.verAplic;
            p.chNFe = r.protNFe.chDFe;
            p.dhRecbto = r.protNFe.dhRecbto;
            p.nProt = r.protNFe.nProt;
            p.digVal = r.protNFe.digVal;
            p.cStat = r.protNFe.cStat;
            p.xMotivo = r.protNFe.xMotivo;
            p.cMsg = r.protNFe.cMsg;
            p.xMsg = r.protNFe.xMsg;
            p.Versao = versao;
            QString prot = r.XMLprotNFe;
            prot.replace(u'\'', u'"');
            nfeenvio::guardarProcessada(VIRuNFe(), *nota, prot, versao.isEmpty() ? VersaoServico : versao);
        }
    }
    if (!eventos.isEmpty()) {
        const QString xml = nota->XMLOriginal();
        const int ini = xml.indexOf(QLatin1String("<nfeProc"));
        const int abre = ini < 0 ? -1 : xml.indexOf(u'>', ini);
        const int fim = xml.lastIndexOf(QLatin1String("</nfeProc>"));
        const QString conteudo = abre >= 0 && fim > abre ? xml.mid(abre + 1, fim - abre - 1) : QString();
        RetNFeDFe = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe versao=\"") + versao
            + QStringLiteral("\">") + conteudo + QStringLiteral("</procNFe><procEventoNFe versao=\"") + versao
            + QStringLiteral("\">") + eventos + QStringLiteral("</procEventoNFe></NFeDFe>");
    }
    if (c.Arquivos().Salvar && atualizar) {
        const QDateTime data = c.Arquivos().EmissaoPathNFe ? nota->NFe.Ide.dEmi : QDateTime();
        QString pasta = c.Arquivos().GetPathNFe(data, nota->NFe.Emit.CNPJCPF, nota->NFe.Emit.IE, nota->NFe.Ide.modelo);
        if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
            pasta += u'/';
        if (!RetNFeDFe.isEmpty())
            VIRuNFe().Gravar(pasta + m_chave + QStringLiteral("-NFeDFe.xml"), RetNFeDFe);
        if (ExtrairEventos && !eventos.isEmpty())
            SalvarEventos(eventos);
    }
    return ok;
}

void TNFeConsulta::SalvarEventos(QString texto)
{
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    while (true) {
        const int ini = texto.indexOf(QLatin1String("<procEventoNFe"));
        const int fim = texto.indexOf(QLatin1String("</procEventoNFe>"), ini);
        if (ini < 0 || fim < 0)
            break;
        const QString elemento = texto.mid(ini, fim + 16 - ini);
        texto = texto.mid(fim + 16);
        const int abre = elemento.indexOf(u'>');
        const QString conteudo = elemento.mid(abre + 1, elemento.size() - 16 - abre - 1);
        const QString evento = QStringLiteral("<procEventoNFe versao=\"") + versao + QStringLiteral("\" xmlns=\"") + nfeconsulta::kNs
            + QStringLiteral("\">") + conteudo + QStringLiteral("</procEventoNFe>");
        // The name comes from the digits of the identifier only: nothing of the text reaches a path.
        const int id = evento.indexOf(QLatin1String("Id="));
        const QString nome = id < 0 ? QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))
                                    : SomenteNumeros(evento.mid(id + 6, 52));
        TRetEventoNFe lido;
        lido.XmlRetorno = evento;
        lido.LerXml();
        QString pasta = c.Arquivos().GetPathEvento(lido.InfEvento.tpEvento, lido.InfEvento.CNPJ);
        if (!pasta.isEmpty() && !pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
            pasta += u'/';
        if (c.Arquivos().SalvarEvento && !nome.isEmpty())
            VIRuNFe().Gravar(pasta + nome + QStringLiteral("-procEventoNFe.xml"), evento);
    }
}

QString TNFeConsulta::MensagemDoResultado()
{
    return nfeconsulta::linha(QStringLiteral("Versão Layout: %1 "), versao)
        + nfeconsulta::linha(QStringLiteral("Identificador: %1 "), m_chave)
        + nfeconsulta::linha(QStringLiteral("Ambiente: %1 "), TpAmbParaTexto(TpAmb))
        + nfeconsulta::linha(QStringLiteral("Versão Aplicativo: %1 "), verAplic)
        + nfeconsulta::linha(QStringLiteral("Status Código: %1 "), QString::number(cStat))
        + nfeconsulta::linha(QStringLiteral("Status Descrição: %1 "), XMotivo)
        + nfeconsulta::linha(QStringLiteral("UF: %1 "), SiglaUFPorCodigo(cUF))
        + nfeconsulta::linha(QStringLiteral("Chave Acesso: %1 "), m_chave)
        + nfeconsulta::linha(QStringLiteral("Recebimento: %1 "),
                             DhRecbto.isValid() ? DhRecbto.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString())
        + nfeconsulta::linha(QStringLiteral("Protocolo: %1 "), Protocolo)
        + nfeconsulta::linha(QStringLiteral("Digest Value: %1 "), m_ret->protNFe.digVal);
}

QString TNFeConsulta::PrefixoArquivoLog()
{
    return m_chave;
}

bool TWebServices::ConsultaChave(const QString& chave, bool extrairEventos)
{
    Consulta.setNFeChave(chave);
    Consulta.ExtrairEventos = extrairEventos;
    if (!Consulta.Executar()) {
        Consulta.LancarErro(Consulta.Msg.trimmed().isEmpty() ? QStringLiteral("Erro ao obter resposta do webservice.")
                                                             : Consulta.Msg);
        return false;
    }
    return true;
}
