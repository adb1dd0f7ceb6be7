#include "fiscal/dfe/procdfe.h"

#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/leitor.h"
#include "fiscal/dfe/viruxmldocument.h"

#include "core/texts.h"

#include <QFile>

namespace {

QString lerArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        throw EVIRuException(QStringLiteral("Arquivo não encontrado"));
    return TextoDoArquivoXML(arquivo.readAll());
}

QString elemento(const QString& nome, const QString& conteudo)
{
    return u'<' + nome + u'>' + conteudo + QStringLiteral("</") + nome + u'>';
}

// <name>...</name> as it stands in the source; an absent element is written empty.
QString copiaElemento(const QString& fonte, const QString& nome)
{
    return elemento(nome, TextoEntre(fonte, u'<' + nome + u'>', QStringLiteral("</") + nome + u'>'));
}

} // namespace

TProcDFe::TProcDFe(const QString& versao, const QString& nameSpace, const QString& tagGrupo, const QString& tagDFe)
    : m_versao(versao), m_nameSpace(nameSpace), m_tagGrupo(tagGrupo), m_tagDFe(tagDFe)
{
}

void TProcDFe::Assign(const TProcDFe& o)
{
    PathDFe = o.PathDFe;
    PathRetConsReciDFe = o.PathRetConsReciDFe;
    PathRetConsSitDFe = o.PathRetConsSitDFe;
    Id = o.Id;
    tpAmb = o.tpAmb;
    verAplic = o.verAplic;
    chDFe = o.chDFe;
    dhRecbto = o.dhRecbto;
    nProt = o.nProt;
    digVal = o.digVal;
    cStat = o.cStat;
    xMotivo = o.xMotivo;
    cMsg = o.cMsg;
    xMsg = o.xMsg;
    XML_DFe = o.XML_DFe;
    XML_prot = o.XML_prot;
}

QString TProcDFe::protocoloDaResposta(const QString& arquivo)
{
    const QString texto = lerArquivo(arquivo);
    try {
        TVIRuXmlDocument documento;
        documento.LoadFromXml(texto);
        for (TVIRuXmlNode* prot : documento.Root()->Childrens().FindAllAnyNs(QStringLiteral("prot") + m_tagDFe)) {
            // The key may stand directly in the protocol or inside its infProt.
            const TVIRuXmlNode* inf = prot->Childrens().FindAnyNs(QStringLiteral("infProt"));
            const TVIRuXmlNode* chave = prot->Childrens().FindAnyNs(QStringLiteral("ch") + m_tagDFe);
            if (!chave && inf)
                chave = inf->Childrens().FindAnyNs(QStringLiteral("ch") + m_tagDFe);
            if (!chave || chave->Content().trimmed() != chDFe)
                continue;
            const TVIRuXmlNode* numero = prot->Childrens().FindAnyNs(QStringLiteral("nProt"));
            if (!numero && inf)
                numero = inf->Childrens().FindAnyNs(QStringLiteral("nProt"));
            const QString n = numero ? numero->Content().trimmed() : QString();
            if (n.isEmpty())
                return {};
            nProt = n;
            return prot->OuterXml();
        }
    } catch (const std::exception&) {
    }
    return {};
}

QString TProcDFe::protocoloDaSituacao(const QString& arquivo) const
{
    const QString texto = lerArquivo(arquivo);
    const QString status = TextoEntre(texto, QStringLiteral("<cStat>"), QStringLiteral("</cStat>")).trimmed();
    const bool cancelamento = status == QLatin1String("101") || status == QLatin1String("151") || status == QLatin1String("155");
    const QString parte = cancelamento ? TextoEntre(texto, QStringLiteral("<infCanc"), QStringLiteral("</infCanc>"))
                                       : TextoEntre(texto, QStringLiteral("<infProt"), QStringLiteral("</infProt>"));
    const QString ch = QStringLiteral("ch") + m_tagDFe;
    return QStringLiteral("<prot") + m_tagDFe + QStringLiteral(" versao=\"") + m_versao + QStringLiteral("\">")
        + QStringLiteral("<infProt Id=\"ID") + TextoEntre(parte, QStringLiteral("<nProt>"), QStringLiteral("</nProt>")) + QStringLiteral("\">")
        + copiaElemento(texto, QStringLiteral("tpAmb")) + copiaElemento(texto, QStringLiteral("verAplic"))
        + copiaElemento(texto, ch) + copiaElemento(parte, QStringLiteral("dhRecbto"))
        + copiaElemento(parte, QStringLiteral("nProt")) + copiaElemento(texto, QStringLiteral("digVal"))
        + copiaElemento(texto, QStringLiteral("cStat")) + copiaElemento(texto, QStringLiteral("xMotivo"))
        + copiaElemento(texto, QStringLiteral("cMsg")) + copiaElemento(texto, QStringLiteral("xMsg"))
        + QStringLiteral("</infProt></prot") + m_tagDFe + u'>';
}

QString TProcDFe::protocoloDosCampos() const
{
    // The receipt time carries the offset of the authority's state on that date.
    QString uf = verAplic.left(2).toUpper();
    if (uf == QLatin1String("SV"))
        uf = SiglaUFPorCodigo(chDFe.left(2).toInt());
    const QString recebimento = dhRecbto.isValid()
        ? dhRecbto.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + FusoHorarioUF(uf, dhRecbto.date())
        : QString();
    return QStringLiteral("<prot") + m_tagDFe + QStringLiteral(" versao=\"") + m_versao + QStringLiteral("\">")
        + QStringLiteral("<infProt Id=\"ID") + nProt + QStringLiteral("\">")
        + elemento(QStringLiteral("tpAmb"), TipoAmbienteParaTexto(tpAmb)) + elemento(QStringLiteral("verAplic"), verAplic)
        + elemento(QStringLiteral("ch") + m_tagDFe, chDFe) + elemento(QStringLiteral("dhRecbto"), recebimento)
        + elemento(QStringLiteral("nProt"), nProt) + elemento(QStringLiteral("digVal"), digVal)
        + elemento(QStringLiteral("cStat"), QString::number(cStat)) + elemento(QStringLiteral("xMotivo"), xMotivo)
        + elemento(QStringLiteral("cMsg"), QString::number(cMsg)) + elemento(QStringLiteral("xMsg"), xMsg)
        + QStringLiteral("</infProt></prot") + m_tagDFe + u'>';
}

QString TProcDFe::GerarXML()
{
    if (XML_DFe.isEmpty() && XML_prot.isEmpty()) {
        nProt = SomenteNumeros(nProt);
        const QString documento = lerArquivo(PathDFe);
        chDFe = TextoEntre(documento, QStringLiteral("Id=\"") + m_tagDFe, QStringLiteral("\""));
        if (chDFe.trimmed().isEmpty())
            throw EVIRuException(QStringLiteral("Numero da chave da DFe:Nenhum valor informado"));
        const bool recibo = !PathRetConsReciDFe.isEmpty();
        const bool situacao = !PathRetConsSitDFe.isEmpty();
        QString protocolo;
        if (!recibo && !situacao)
            protocolo = protocoloDosCampos();
        else if (recibo && !situacao)
            protocolo = protocoloDaResposta(PathRetConsReciDFe);
        else if (situacao && !recibo)
            protocolo = protocoloDaSituacao(PathRetConsSitDFe);
        XML_DFe = documento;
        XML_prot = protocolo;
    }
    if (XML_DFe.isEmpty() || XML_prot.isEmpty())
        return {};
    const QString inicio = u'<' + m_tagDFe + QStringLiteral(" xmlns");
    return u'<' + m_tagGrupo + u' ' + m_nameSpace + QStringLiteral(" versao=\"") + m_versao + QStringLiteral("\">")
        + inicio + TextoEntre(XML_DFe, inicio, QStringLiteral("</") + m_tagDFe + u'>') + QStringLiteral("</") + m_tagDFe + u'>'
        + XML_prot + QStringLiteral("</") + m_tagGrupo + u'>';
}
