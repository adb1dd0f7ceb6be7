// The DF-e distribution of the NF-e: the request by last NSU, one NSU or one key, and the
// delivered documents named, placed and saved.
#include "core/texts.h"
#include "fiscal/dfe/distdfe.h"
#include "fiscal/nfe/nfewebservices.h"

namespace nfedistribuicao {

QString linha(const QString& formato, const QString& valor)
{
    return formato.arg(valor) + QStringLiteral("\r\n");
}

// A name made only of the digits of the document's data and a fixed suffix; empty when the
// data do not give the digits a name needs.
QString nomeDoDocumento(const TdocZipCollectionItem& d)
{
    const QString chave = SomenteNumeros(d.resDFe.chDFe);
    switch (d.schema) {
    case TSchemaDFe::schresNFe:
        return chave.size() == 44 ? chave + QStringLiteral("-resNFe.xml") : QString();
    case TSchemaDFe::schprocNFe:
        return chave.size() == 44 ? chave + QStringLiteral("-nfe.xml") : QString();
    case TSchemaDFe::schresEvento: {
        const QString ch = SomenteNumeros(d.resEvento.chDFe);
        const QString tipo = SomenteNumeros(TpEventoParaTexto(d.resEvento.tpEvento));
        if (ch.size() != 44 || tipo.size() != 6)
            return {};
        return tipo + ch + QString::number(d.resEvento.nSeqEvento).rightJustified(2, u'0') + QStringLiteral("-resEventoNFe.xml");
    }
    case TSchemaDFe::schprocEventoNFe: {
        const QString id = SomenteNumeros(d.procEvento.Id);
        return id.size() == 52 ? id + QStringLiteral("-procEventoNFe.xml") : QString();
    }
    default:
        return {};
    }
}

}  // namespace nfedistribuicao

TDistribuicaoDFe::TDistribuicaoDFe(TVIRuNFe& owner)
    : TNFeWebService(owner, {TStatusVIRuNFe::stDistDFeInt, TLayOut::LayDistDFeInt, QStringLiteral("con-dist-dfe"),
                             QStringLiteral("dist-dfe"), QStringLiteral("NFeDistribuicaoDFe"), QStringLiteral("/nfeDistDFeInteresse"),
                             {QStringLiteral("nfeDistDFeInteresseResult"), QStringLiteral("nfeResultMsg")},
                             {137, 138}}),
      m_ret(std::make_unique<TRetDistDFeInt>(QStringLiteral("NFe")))
{
}

TDistribuicaoDFe::~TDistribuicaoDFe() = default;

void TDistribuicaoDFe::Clear()
{
    TNFeWebService::Clear();
    BodyElement = QStringLiteral("nfeDistDFeInteresse");
    HeaderElement.clear();
    ListaArqs.clear();
    NomeArq.clear();
    m_ret = std::make_unique<TRetDistDFeInt>(QStringLiteral("NFe"));
}

void TDistribuicaoDFe::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    const TConfiguracoesNFe& c = ConfiguracoesNFe();
    double versao = VersaoDFParaNumero(c.Geral().VersaoDF);
    VIRuNFe().TVIRuDFe::LerServicoDeParams(ModeloDFParaPrefixo(ModeloDFDaChave(chNFe)), QStringLiteral("AN"),
                                          c.WebServices().Ambiente, LayOutParaServico(Layout), versao, URL, Servico,
                                          SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

void TDistribuicaoDFe::DefinirServicoEAction()
{
    Servico = UrlBaseWSDL() + QStringLiteral("NFeDistribuicaoDFe");
    SoapAction = Servico + QStringLiteral("/nfeDistDFeInteresse");
}

void TDistribuicaoDFe::DefinirDadosMsg()
{
    TDistDFeInt dist(VersaoServico, QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\""), QStringLiteral("nfeDadosMsg"),
                     QStringLiteral("consChNFe"), QStringLiteral("chNFe"), true);
    dist.tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    dist.cUFAutor = cUFAutor;
    dist.CNPJCPF = CNPJCPF;
    dist.ultNSU = ultNSU.trimmed();
    dist.NSU = NSU.trimmed();
    dist.Chave = chNFe.trimmed();
    dist.GerarXML();
    DadosMsg = dist.XML;
}

bool TDistribuicaoDFe::TratarResposta()
{
    ExtrairRetorno();
    RegistrarEventosNFe();
    m_ret->Arquivo = RetWS;
    if (!m_ret->LerXml())
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao obter resposta do webservice.") + QStringLiteral("\r\n") + RetornoWS);
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    for (const auto& doc : m_ret->docZip) {
        NomeArq.clear();
        if (doc->XML.isEmpty())
            continue;
        const QString nome = nfedistribuicao::nomeDoDocumento(*doc);
        if (nome.isEmpty())
            continue;
        const bool evento = doc->schema == TSchemaDFe::schresEvento || doc->schema == TSchemaDFe::schprocEventoNFe;
        QDateTime data;
        if (c.Arquivos().EmissaoPathNFe) {
            data = doc->resDFe.dhEmi;
            if (!data.isValid())
                data = doc->resEvento.dhEvento;
            if (!data.isValid())
                data = doc->procEvento.dhEvento;
        }
        QString pasta;
        if (evento) {
            const TfscTpEvento tipo = doc->schema == TSchemaDFe::schresEvento ? doc->resEvento.tpEvento : doc->procEvento.tpEvento;
            const QString autor = doc->schema == TSchemaDFe::schresEvento ? doc->resEvento.CNPJCPF : doc->procEvento.CNPJ;
            pasta = c.Arquivos().GetPathDownloadEvento(tipo, doc->resDFe.xNome, autor, doc->resDFe.IE, data);
        } else {
            pasta = c.Arquivos().GetPathDownload(doc->resDFe.xNome, doc->resDFe.CNPJCPF, doc->resDFe.IE, data);
        }
        while (pasta.endsWith(u'/') || pasta.endsWith(u'\\'))
            pasta.chop(1);
        NomeArq = nome;
        doc->NomeArq = pasta + u'/' + nome;
        ListaArqs.append(doc->NomeArq);
        if (c.Arquivos().Salvar && (!evento || c.Arquivos().SalvarEvento))
            VIRuNFe().Gravar(doc->NomeArq, doc->XML);
    }
    Msg = m_ret->xMotivo;
    return m_ret->cStat == 137 || m_ret->cStat == 138;
}

QString TDistribuicaoDFe::MensagemDoResultado()
{
    const TRetDistDFeInt& r = *m_ret;
    return nfedistribuicao::linha(QStringLiteral("Versão Layout: %1 "), r.versao)
        + nfedistribuicao::linha(QStringLiteral("Ambiente: %1 "), TpAmbParaTexto(r.tpAmb))
        + nfedistribuicao::linha(QStringLiteral("Versão Aplicativo: %1 "), r.verAplic)
        + nfedistribuicao::linha(QStringLiteral("Status Código: %1 "), QString::number(r.cStat))
        + nfedistribuicao::linha(QStringLiteral("Status Descrição: %1 "), r.xMotivo)
        + nfedistribuicao::linha(QStringLiteral("Resposta: %1 "),
                                 r.dhResp.isValid() ? r.dhResp.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString())
        + nfedistribuicao::linha(QStringLiteral("Último NSU: %1 "), r.ultNSU)
        + nfedistribuicao::linha(QStringLiteral("Máximo NSU: %1 "), r.maxNSU);
}

QString TDistribuicaoDFe::MensagemDeErro(const std::exception&)
{
    return QStringLiteral("WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente.");
}

bool TWebServices::Distribui(int cUFAutor, const QString& cnpjcpf, const QString& ultNSU, const QString& nsu,
                             const QString& chave)
{
    DistribuicaoDFe.cUFAutor = cUFAutor;
    DistribuicaoDFe.CNPJCPF = cnpjcpf;
    DistribuicaoDFe.ultNSU = ultNSU;
    DistribuicaoDFe.NSU = nsu;
    DistribuicaoDFe.chNFe = chave;
    if (!DistribuicaoDFe.Executar()) {
        DistribuicaoDFe.LancarErro(DistribuicaoDFe.Msg.trimmed().isEmpty() ? QStringLiteral("Erro ao obter resposta do webservice.")
                                                                           : DistribuicaoDFe.Msg);
        return false;
    }
    return true;
}
