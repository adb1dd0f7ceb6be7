#include "fiscal/dfe/dfecomum.h"

#include "fiscal/dfe/viruxmldocument.h"

namespace {

const TVIRuXmlNode* filho(const TVIRuXmlNode* node, const char* nome)
{
    return node ? node->Childrens().FindAnyNs(QLatin1String(nome)) : nullptr;
}

QString texto(const TVIRuXmlNode* node, const char* nome)
{
    return ConteudoDoNo(filho(node, nome), TVIRuTipoCampo::tcStr).toString();
}

int inteiro(const TVIRuXmlNode* node, const char* nome)
{
    return ConteudoDoNo(filho(node, nome), TVIRuTipoCampo::tcInt).toInt();
}

QDateTime dataHora(const TVIRuXmlNode* node, const char* nome)
{
    return ConteudoDoNo(filho(node, nome), TVIRuTipoCampo::tcDatHor).toDateTime();
}

QDate data(const TVIRuXmlNode* node, const char* nome)
{
    return ConteudoDoNo(filho(node, nome), TVIRuTipoCampo::tcDat).toDate();
}

// A document number shorter than its size gets its leading zeros back.
QString comZeros(const QString& s, int tamanho)
{
    return !s.isEmpty() && s.size() < tamanho ? s.rightJustified(tamanho, u'0') : s;
}

} // namespace

TConsStatServ::TConsStatServ(const QString& versao, const QString& nameSpace, const QString& tagGrupoMsg, bool gerarcUF)
    : Versao(versao), NameSpace(nameSpace), tagGrupoMsg(tagGrupoMsg), GerarcUF(gerarcUF)
{
}

QString TConsStatServ::GerarXML() const
{
    QString s = QStringLiteral("<consStatServ") + tagGrupoMsg + u' ' + NameSpace + QStringLiteral(" versao=\"")
        + Versao + QStringLiteral("\"><tpAmb>") + TpAmbParaTexto(tpAmb) + QStringLiteral("</tpAmb>");
    if (GerarcUF)
        s += QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
    return s + QStringLiteral("<xServ>STATUS</xServ></consStatServ") + tagGrupoMsg + u'>';
}

QString TConsStatServ::ObterNomeArquivo() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-ped-sta.xml");
}

bool TRetConsStatServ::LerXml()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TVIRuXmlDocument documento;
        documento.LoadFromXml(XmlRetorno);
        const TVIRuXmlNode* raiz = documento.Root();
        versao = ConteudoDoAtributo(raiz->Attributes().GetItem(QStringLiteral("versao")));
        bool ok = false;
        tpAmb = TextoParaTipoAmbiente(ok, texto(raiz, "tpAmb"));
        verAplic = texto(raiz, "verAplic");
        cStat = inteiro(raiz, "cStat");
        xMotivo = texto(raiz, "xMotivo");
        cUF = inteiro(raiz, "cUF");
        dhRecbto = dataHora(raiz, "dhRecbto");
        tMed = inteiro(raiz, "tMed");
        dhRetorno = dataHora(raiz, "dhRetorno");
        xObs = texto(raiz, "xObs");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TConsCad::GerarXML() const
{
    QString s = QStringLiteral("<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"") + Versao
        + QStringLiteral("\"><infCons><xServ>CONS-CAD</xServ><UF>") + UF + QStringLiteral("</UF>");
    if (!IE.isEmpty())
        s += QStringLiteral("<IE>") + IE + QStringLiteral("</IE>");
    else if (!CNPJ.isEmpty())
        s += QStringLiteral("<CNPJ>") + CNPJ + QStringLiteral("</CNPJ>");
    else
        s += QStringLiteral("<CPF>") + CPF + QStringLiteral("</CPF>");
    return s + QStringLiteral("</infCons></ConsCad>");
}

bool TRetConsCad::LerXML()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TVIRuXmlDocument documento;
        documento.LoadFromXml(XmlRetorno);
        const TVIRuXmlNode* raiz = documento.Root();
        versao = ConteudoDoAtributo(raiz->Attributes().GetItem(QStringLiteral("versao")));
        const TVIRuXmlNode* infCons = filho(raiz, "infCons");
        InfCad.Clear();
        if (!infCons)
            return true;
        CNPJ = comZeros(texto(infCons, "CNPJ"), 14);
        CPF = comZeros(texto(infCons, "CPF"), 11);
        verAplic = texto(infCons, "verAplic");
        xMotivo = texto(infCons, "xMotivo");
        UF = texto(infCons, "UF");
        IE = texto(infCons, "IE");
        cStat = inteiro(infCons, "cStat");
        cUF = inteiro(infCons, "cUF");
        dhCons = dataHora(infCons, "dhCons");
        for (const TVIRuXmlNode* infCad : infCons->Childrens().FindAllAnyNs(QStringLiteral("infCad"))) {
            TInfCadCollectionItem* item = InfCad.New();
            item->CNPJ = comZeros(texto(infCad, "CNPJ"), 14);
            item->CPF = comZeros(texto(infCad, "CPF"), 11);
            item->IE = texto(infCad, "IE");
            item->UF = texto(infCad, "UF");
            item->xNome = texto(infCad, "xNome");
            item->xFant = texto(infCad, "xFant");
            item->xRegApur = texto(infCad, "xRegApur");
            item->IEUnica = texto(infCad, "IEUnica");
            item->IEAtual = texto(infCad, "IEAtual");
            item->cSit = inteiro(infCad, "cSit");
            item->indCredNFe = inteiro(infCad, "indCredNFe");
            item->indCredCTe = inteiro(infCad, "indCredCTe");
            item->CNAE = inteiro(infCad, "CNAE");
            item->dIniAtiv = data(infCad, "dIniAtiv");
            item->dUltSit = data(infCad, "dUltSit");
            item->dBaixa = data(infCad, "dBaixa");
            if (const TVIRuXmlNode* ender = filho(infCad, "ender")) {
                item->xLgr = texto(ender, "xLgr");
                item->nro = texto(ender, "nro");
                item->xCpl = texto(ender, "xCpl");
                item->xBairro = texto(ender, "xBairro");
                item->xMun = texto(ender, "xMun");
                item->CEP = texto(ender, "CEP");
                item->cMun = inteiro(ender, "cMun");
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
