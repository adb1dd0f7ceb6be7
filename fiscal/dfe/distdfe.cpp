#include "fiscal/dfe/distdfe.h"

#include "core/texts.h"
#include "fiscal/dfe/chaveacesso.h"
#include "fiscal/dfe/viruxmldocument.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include <zlib.h>

namespace distdfe {

TVIRuXmlNode* filho(TVIRuXmlNode* no, const QString& nome)
{
    return no ? no->Childrens().FindAnyNs(nome) : nullptr;
}

// The first element of that name anywhere below `no`.
TVIRuXmlNode* busca(TVIRuXmlNode* no, const QString& nome)
{
    if (!no)
        return nullptr;
    if (no->LocalName() == nome)
        return no;
    for (const auto& f : no->Childrens())
        if (TVIRuXmlNode* achado = busca(f.get(), nome))
            return achado;
    return nullptr;
}

QString texto(TVIRuXmlNode* no, const QString& nome)
{
    TVIRuXmlNode* f = filho(no, nome);
    return f ? f->Content().trimmed() : QString();
}

QDateTime dataHora(TVIRuXmlNode* no, const QString& nome)
{
    const QString t = texto(no, nome);
    return t.isEmpty() ? QDateTime() : QDateTime::fromString(t, Qt::ISODate);
}

QString atributo(TVIRuXmlNode* no, const QString& nome)
{
    TVIRuXmlAttribute* a = no ? no->Attributes().GetItem(nome) : nullptr;
    return a ? a->Content().trimmed() : QString();
}

QString cnpjCpf(TVIRuXmlNode* no)
{
    const QString c = texto(no, QStringLiteral("CNPJ"));
    return c.isEmpty() ? texto(no, QStringLiteral("CPF")) : c;
}

TfscTpEvento tipoEvento(const QString& codigo, const QString& tpDFe)
{
    bool ok = false;
    const TfscTpEvento t = TextoParaTpEventoDFe(ok, codigo, tpDFe);
    return ok ? t : TfscTpEvento::teNaoMapeado;
}

TfscTipoNFe tipoNF(const QString& t)
{
    return t == QLatin1String("0") ? TfscTipoNFe::tnEntrada : TfscTipoNFe::tnSaida;
}

TfscTipoAmbiente ambiente(const QString& t)
{
    return t == QLatin1String("1") ? TfscTipoAmbiente::taProducao : TfscTipoAmbiente::taHomologacao;
}

const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

}  // namespace distdfe

TDistDFeInt::TDistDFeInt(const QString& versao, const QString& nameSpace, const QString& tagGrupoMsg,
                         const QString& tagConsChDFe, const QString& tagChDFe, bool gerarcUFAutor)
    : m_versao(versao), m_nameSpace(nameSpace), m_tagGrupoMsg(tagGrupoMsg), m_tagConsChDFe(tagConsChDFe),
      m_tagChDFe(tagChDFe), m_gerarcUFAutor(gerarcUFAutor)
{
}

bool TDistDFeInt::GerarXML()
{
    ListaDeAlertas.clear();
    auto el = [](const QString& tag, const QString& v) { return u'<' + tag + u'>' + v.toHtmlEscaped() + QStringLiteral("</") + tag + u'>'; };
    auto nsu = [](const QString& v) {
        bool ok = false;
        const qulonglong n = v.trimmed().toULongLong(&ok);
        return QString::number(ok ? n : 0).rightJustified(15, u'0');
    };
    QString x;
    if (!m_tagGrupoMsg.isEmpty())
        x += u'<' + m_tagGrupoMsg + u'>';
    x += QStringLiteral("<distDFeInt ") + m_nameSpace + QStringLiteral(" versao=\"") + m_versao + QStringLiteral("\">")
        + el(QStringLiteral("tpAmb"), TpAmbParaTexto(tpAmb));
    if (m_gerarcUFAutor && cUFAutor != 0)
        x += el(QStringLiteral("cUFAutor"), QString::number(cUFAutor));
    const QString doc = SomenteNumeros(CNPJCPF);
    x += doc.size() <= 11 ? el(QStringLiteral("CPF"), doc.rightJustified(11, u'0')) : el(QStringLiteral("CNPJ"), doc.rightJustified(14, u'0'));
    if (!NSU.trimmed().isEmpty()) {
        x += QStringLiteral("<consNSU>") + el(QStringLiteral("NSU"), nsu(NSU)) + QStringLiteral("</consNSU>");
    } else if (!Chave.trimmed().isEmpty()) {
        x += u'<' + m_tagConsChDFe + u'>' + el(m_tagChDFe, Chave.trimmed()) + QStringLiteral("</") + m_tagConsChDFe + u'>';
        if (!ChaveDFeValida(Chave.trimmed()))
            ListaDeAlertas.append(QStringLiteral("A12/") + m_tagChDFe + QStringLiteral(" - Chave do DFe inválida"));
    } else {
        x += QStringLiteral("<distNSU>") + el(QStringLiteral("ultNSU"), nsu(ultNSU)) + QStringLiteral("</distNSU>");
    }
    x += QStringLiteral("</distDFeInt>");
    if (!m_tagGrupoMsg.isEmpty())
        x += QStringLiteral("</") + m_tagGrupoMsg + u'>';
    XML = x;
    return ListaDeAlertas.isEmpty();
}

QString TDistDFeInt::ObterNomeArquivo() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-con-dist-dfe.xml");
}

TRetDistDFeInt::TRetDistDFeInt(const QString& tpDFe) : m_tpDFe(tpDFe) {}

QByteArray TRetDistDFeInt::Descompactar(const QString& base64)
{
    const auto dados = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!dados || (*dados).isEmpty())
        throw VIZAdARuZudoveziv(QStringLiteral("Documento distribuído recusado: conteúdo Base64 inválido."));
    z_stream z{};
    // 15 + 32: gzip or zlib, recognised by the header.
    if (inflateInit2(&z, 15 + 32) != Z_OK)
        throw VIZAdARuZudoveziv(QStringLiteral("Documento distribuído recusado: falha ao descompactar."));
    QByteArray saida;
    char bloco[65536];
    const QByteArray& compactado = *dados;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compactado.constData()));
    z.avail_in = uInt(compactado.size());
    int r = Z_OK;
    while (r != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        r = inflate(&z, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) {
            inflateEnd(&z);
            throw VIZAdARuZudoveziv(QStringLiteral("Documento distribuído recusado: falha ao descompactar."));
        }
        saida.append(bloco, qsizetype(sizeof bloco - z.avail_out));
        if (saida.size() > kMaxDocumentoDistribuido) {
            inflateEnd(&z);
            throw VIZAdARuZudoveziv(QStringLiteral("Documento distribuído recusado: maior que %1 MB.")
                                        .arg(kMaxDocumentoDistribuido / (1024 * 1024)));
        }
        if (r == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            inflateEnd(&z);
            throw VIZAdARuZudoveziv(QStringLiteral("Documento distribuído recusado: conteúdo compactado incompleto."));
        }
    }
    inflateEnd(&z);
    return saida;
}

bool TRetDistDFeInt::LerXml()
{
    using namespace distdfe;
    XML = Arquivo.toUtf8();
    TVIRuXmlDocument doc;
    try {
        doc.LoadFromXml(Arquivo);
    } catch (const std::exception&) {
        return false;
    }
    TVIRuXmlNode* raiz = busca(doc.Root(), QStringLiteral("retDistDFeInt"));
    if (!raiz)
        return false;
    versao = atributo(raiz, QStringLiteral("versao"));
    tpAmb = ambiente(texto(raiz, QStringLiteral("tpAmb")));
    verAplic = texto(raiz, QStringLiteral("verAplic"));
    cStat = texto(raiz, QStringLiteral("cStat")).toInt();
    xMotivo = texto(raiz, QStringLiteral("xMotivo"));
    dhResp = dataHora(raiz, QStringLiteral("dhResp"));
    ultNSU = texto(raiz, QStringLiteral("ultNSU"));
    maxNSU = texto(raiz, QStringLiteral("maxNSU"));
    TVIRuXmlNode* lote = filho(raiz, QStringLiteral("loteDistDFeInt"));
    if (!lote)
        return true;
    const QString ch = QStringLiteral("ch") + m_tpDFe;
    for (TVIRuXmlNode* zip : lote->Childrens().FindAllAnyNs(QStringLiteral("docZip"))) {
        docZip.push_back(std::make_unique<TdocZipCollectionItem>());
        TdocZipCollectionItem& item = *docZip.back();
        item.NSU = atributo(zip, QStringLiteral("NSU"));
        item.schema = TextoParaSchemaDFe(atributo(zip, QStringLiteral("schema")));
        item.InfZip = zip->Content().trimmed();
        const QByteArray bruto = Descompactar(item.InfZip);
        TVIRuXmlDocument interno;
        try {
            interno.LoadFromBytes(bruto);
        } catch (const std::exception& e) {
            throw VIZAdARuZudoveziv(QStringLiteral("Documento distribuído recusado: ") + QString::fromUtf8(e.what()));
        }
        TVIRuXmlNode* r = interno.Root();
        if (TVIRuXmlNode* res = busca(r, QStringLiteral("res") + m_tpDFe)) {
            item.XML = kDeclaracao + res->OuterXml();
            TresDFe& d = item.resDFe;
            d.chDFe = texto(res, ch);
            d.CNPJCPF = cnpjCpf(res);
            d.xNome = texto(res, QStringLiteral("xNome"));
            d.IE = texto(res, QStringLiteral("IE"));
            d.dhEmi = dataHora(res, QStringLiteral("dhEmi"));
            d.tpNF = tipoNF(texto(res, QStringLiteral("tpNF")));
            d.vNF = Currency::fromDouble(texto(res, QStringLiteral("vNF")).toDouble());
            d.digVal = texto(res, QStringLiteral("digVal"));
            d.dhRecbto = dataHora(res, QStringLiteral("dhRecbto"));
            d.nProt = texto(res, QStringLiteral("nProt"));
            const QString sit = texto(res, QStringLiteral("cSitNFe"));
            d.cSitDFe = sit == QLatin1String("2") ? TSituacaoDFe::snDenegado
                : sit == QLatin1String("3")       ? TSituacaoDFe::snCancelado
                                                  : TSituacaoDFe::snAutorizado;
        }
        if (TVIRuXmlNode* res = busca(r, QStringLiteral("resEvento"))) {
            item.XML = kDeclaracao + res->OuterXml();
            TresEvento& e = item.resEvento;
            e.cOrgao = texto(res, QStringLiteral("cOrgao")).toInt();
            e.CNPJCPF = cnpjCpf(res);
            e.chDFe = texto(res, ch);
            e.dhEvento = dataHora(res, QStringLiteral("dhEvento"));
            e.tpEvento = tipoEvento(texto(res, QStringLiteral("tpEvento")), m_tpDFe);
            e.nSeqEvento = texto(res, QStringLiteral("nSeqEvento")).toInt();
            e.xEvento = texto(res, QStringLiteral("xEvento"));
            e.dhRecbto = dataHora(res, QStringLiteral("dhRecbto"));
            e.nProt = texto(res, QStringLiteral("nProt"));
        }
        const QString minusculo = m_tpDFe.toLower();
        TVIRuXmlNode* proc = busca(r, minusculo + QStringLiteral("Proc"));
        if (!proc)
            proc = busca(r, minusculo + QStringLiteral("OSProc"));
        if (!proc)
            proc = busca(r, minusculo + QStringLiteral("SimpProc"));
        if (!proc)
            proc = busca(r, QStringLiteral("GTVeProc"));
        if (proc) {
            item.XML = kDeclaracao + proc->OuterXml();
            TresDFe& d = item.resDFe;
            TVIRuXmlNode* inf = busca(proc, m_tpDFe == QLatin1String("CTe") ? QStringLiteral("infCte") : QStringLiteral("inf") + m_tpDFe);
            d.chDFe = SomenteNumeros(atributo(inf, QStringLiteral("Id"))).left(44);
            TVIRuXmlNode* emitente = busca(proc, QStringLiteral("emit"));
            d.CNPJCPF = cnpjCpf(emitente);
            d.xNome = texto(emitente, QStringLiteral("xNome"));
            d.IE = texto(emitente, QStringLiteral("IE"));
            TVIRuXmlNode* ide = busca(proc, QStringLiteral("ide"));
            d.dhEmi = dataHora(ide, QStringLiteral("dhEmi"));
            if (!d.dhEmi.isValid())
                d.dhEmi = dataHora(ide, QStringLiteral("dEmi"));
            d.tpNF = tipoNF(texto(ide, QStringLiteral("tpNF")));
            d.vNF = Currency::fromDouble(texto(busca(proc, QStringLiteral("ICMSTot")), QStringLiteral("vNF")).toDouble());
            TVIRuXmlNode* prot = busca(proc, QStringLiteral("infProt"));
            d.digVal = texto(prot, QStringLiteral("digVal"));
            d.dhRecbto = dataHora(prot, QStringLiteral("dhRecbto"));
            d.nProt = texto(prot, QStringLiteral("nProt"));
            switch (texto(prot, QStringLiteral("cStat")).toInt()) {
            case 100: d.cSitDFe = TSituacaoDFe::snAutorizado; break;
            case 101: d.cSitDFe = TSituacaoDFe::snCancelado; break;
            case 110: d.cSitDFe = TSituacaoDFe::snDenegado; break;
            case 132: d.cSitDFe = TSituacaoDFe::snEncerrado; break;
            default: break;
            }
        }
        if (TVIRuXmlNode* pe = busca(r, QStringLiteral("procEvento") + m_tpDFe)) {
            item.XML = kDeclaracao + pe->OuterXml();
            TprocEvento& p = item.procEvento;
            TVIRuXmlNode* inf = busca(busca(pe, QStringLiteral("evento")), QStringLiteral("infEvento"));
            p.Id = atributo(inf, QStringLiteral("Id"));
            p.cOrgao = texto(inf, QStringLiteral("cOrgao")).toInt();
            p.tpAmb = ambiente(texto(inf, QStringLiteral("tpAmb")));
            p.CNPJ = texto(inf, QStringLiteral("CNPJ"));
            p.chDFe = texto(inf, ch);
            p.dhEvento = dataHora(inf, QStringLiteral("dhEvento"));
            p.tpEvento = tipoEvento(texto(inf, QStringLiteral("tpEvento")), m_tpDFe);
            p.nSeqEvento = texto(inf, QStringLiteral("nSeqEvento")).toInt();
            p.verEvento = texto(inf, QStringLiteral("verEvento"));
            if (TVIRuXmlNode* det = filho(inf, QStringLiteral("detEvento"))) {
                p.detEvento.versao = atributo(det, QStringLiteral("versao"));
                p.detEvento.nProt = texto(det, QStringLiteral("nProt"));
                p.detEvento.xJust = texto(det, QStringLiteral("xJust"));
                p.detEvento.xCorrecao = texto(det, QStringLiteral("xCorrecao"));
                p.detEvento.descEvento = texto(det, QStringLiteral("descEvento"));
                p.detEvento.tpAutor = texto(det, QStringLiteral("tpAutor")).toInt();
                p.detEvento.verAplic = texto(det, QStringLiteral("verAplic"));
            }
            TVIRuXmlNode* ret = busca(pe, QStringLiteral("retEvento"));
            if (TVIRuXmlNode* ri = busca(ret, QStringLiteral("infEvento"))) {
                TprocEvento_RetInfEvento& q = p.RetinfEvento;
                q.Id = atributo(ri, QStringLiteral("Id"));
                q.tpAmb = ambiente(texto(ri, QStringLiteral("tpAmb")));
                q.verAplic = texto(ri, QStringLiteral("verAplic"));
                q.cOrgao = texto(ri, QStringLiteral("cOrgao")).toInt();
                q.cStat = texto(ri, QStringLiteral("cStat")).toInt();
                q.xMotivo = texto(ri, QStringLiteral("xMotivo"));
                q.chDFe = texto(ri, ch);
                q.tpEvento = tipoEvento(texto(ri, QStringLiteral("tpEvento")), m_tpDFe);
                q.xEvento = texto(ri, QStringLiteral("xEvento"));
                q.nSeqEvento = texto(ri, QStringLiteral("nSeqEvento")).toInt();
                q.CNPJDest = texto(ri, QStringLiteral("CNPJDest"));
                q.dhRegEvento = dataHora(ri, QStringLiteral("dhRegEvento"));
                q.nProt = texto(ri, QStringLiteral("nProt"));
            }
        }
    }
    return true;
}
