#include "fiscal/nfe/nfeevento.h"

#include "core/texts.h"
#include "fiscal/dfe/chaveacesso.h"
#include "fiscal/dfe/leitor.h"
#include "fiscal/dfe/viruxmldocument.h"
#include "fiscal/nfe/nfeinireader.h"
#include "core/inifile.h"

#include <QFile>
#include <array>

namespace nfeevento {

using TE = TfscTpEvento;
using SN = TSchemaNFe;
using AR = TAreaEvento;

const std::array<TipoEventoNFe, 19> kTipos{{
    {TE::teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA", SN::schEnvCCe, AR::Propria, "-cce.xml", false},
    {TE::teCancelamento, "Cancelamento", "CANCELAMENTO DE NF-e", SN::schcancNFe, AR::Propria, "-can-eve.xml", false},
    {TE::teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO", SN::schManifDestConfirmacao, AR::AN,
     "-man-des.xml", false},
    {TE::teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO", SN::schManifDestCiencia, AR::AN, "-man-des.xml", false},
    {TE::teManifDestDesconhecimento, "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO",
     SN::schManifDestDesconhecimento, AR::AN, "-man-des.xml", false},
    {TE::teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA", SN::schManifDestOperNaoRealizada,
     AR::AN, "-man-des.xml", false},
    {TE::teEPECNFe, "EPEC", "EPEC", SN::schEnvEPEC, AR::AN, "-ped-epec.xml", true},
    {TE::tePedProrrog1, "Pedido de Prorrogacao", nullptr, SN::schPedProrrog1, AR::Propria, "-ped-prorr.xml", true},
    {TE::tePedProrrog2, "Pedido de Prorrogacao", nullptr, SN::schPedProrrog2, AR::Propria, "-ped-prorr.xml", true},
    {TE::teCanPedProrrog1, "Cancelamento de Pedido de Prorrogacao", nullptr, SN::schCanPedProrrog1, AR::Propria,
     "-can-prorr.xml", true},
    {TE::teCanPedProrrog2, "Cancelamento de Pedido de Prorrogacao", nullptr, SN::schCanPedProrrog2, AR::Propria,
     "-can-prorr.xml", true},
    {TE::teCancSubst, "Cancelamento por substituicao", nullptr, SN::schCancSubst, AR::Propria, "-can-eve.xml", false},
    {TE::teComprEntregaNFe, "Comprovante de Entrega da NF-e", nullptr, SN::schCompEntrega, AR::AN, "-comp-entr.xml", true},
    {TE::teCancComprEntregaNFe, "Cancelamento Comprovante de Entrega da NF-e", nullptr, SN::schCancCompEntrega, AR::AN,
     "-can-entr.xml", true},
    {TE::teAtorInteressadoNFe, "Ator interessado na NF-e", nullptr, SN::schAtorInteressadoNFe, AR::AN, "-ator-inter.xml", true},
    {TE::teInsucessoEntregaNFe, "Insucesso na Entrega da NF-e", nullptr, SN::schInsucessoEntregaNFe, AR::SVRS, nullptr, false},
    {TE::teCancInsucessoEntregaNFe, "Cancelamento Insucesso na Entrega da NF-e", nullptr, SN::schCancInsucessoEntregaNFe,
     AR::SVRS, nullptr, false},
    {TE::teConcFinanceira, "ECONF", "ECONF", SN::schConcFinanceira, AR::SVRSSeNFe, nullptr, false},
    {TE::teCancConcFinanceira, "Cancelamento Conciliação Financeira", nullptr, SN::schCancConcFinanceira, AR::SVRSSeNFe,
     nullptr, false},
}};

struct SoDescricao {
    TfscTpEvento tipo;
    const char* descEvento;
    const char* descImpressa;
};

// Types registered by other parties, met only in answers and queries.
const std::array<SoDescricao, 25> kOutros{{
    {TE::teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {TE::teEPEC, "EPEC", "EPEC"},
    {TE::teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {TE::teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {TE::teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {TE::teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {TE::teRegistroCTe, "CT-e Autorizado para NF-e", nullptr},
    {TE::teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado", nullptr},
    {TE::teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID", nullptr},
    {TE::teCTeCancelado, "CT-e Cancelado", nullptr},
    {TE::teMDFeCancelado, "MDF-e Cancelado", nullptr},
    {TE::teMDFeCancelado2, "MDF-e Cancelado", nullptr},
    {TE::teVistoriaSuframa, "Vistoria SUFRAMA", nullptr},
    {TE::teEventoFiscoPP1, "Evento Fisco", nullptr},
    {TE::teEventoFiscoPP2, "Evento Fisco", nullptr},
    {TE::teEventoFiscoCPP1, "Evento Fisco", nullptr},
    {TE::teEventoFiscoCPP2, "Evento Fisco", nullptr},
    {TE::teRegistroPassagemNFe, "Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e"},
    {TE::teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA", nullptr},
    {TE::teCTeAutorizado, "CT-e Autorizado", nullptr},
    {TE::teMDFeAutorizado, "MDF-e Autorizado", nullptr},
    {TE::teMDFeAutorizado2, "MDF-e Autorizado", nullptr},
    {TE::teComprEntrega, "Comprovante de Entrega do CT-e", nullptr},
    {TE::teNaoMapeado, nullptr, nullptr},
    {TE::teNaoMapeado, nullptr, nullptr},
}};

const QString kNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

bool ehManifestacao(TfscTpEvento t)
{
    return t == TE::teManifDestConfirmacao || t == TE::teManifDestCiencia || t == TE::teManifDestDesconhecimento
        || t == TE::teManifDestOperNaoRealizada;
}

QString dataHoraIso(const QDateTime& d)
{
    return d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Reading helpers over the hardened document.
TVIRuXmlNode* filho(TVIRuXmlNode* no, const QString& nome)
{
    return no ? no->Childrens().FindAnyNs(nome) : nullptr;
}
QString texto(TVIRuXmlNode* no, const QString& nome)
{
    TVIRuXmlNode* f = filho(no, nome);
    return f ? f->Content().trimmed() : QString();
}
int inteiro(TVIRuXmlNode* no, const QString& nome)
{
    return texto(no, nome).toInt();
}
QDateTime dataHora(TVIRuXmlNode* no, const QString& nome)
{
    const QString t = texto(no, nome);
    return t.isEmpty() ? QDateTime() : QDateTime::fromString(t, Qt::ISODate);
}
Currency decimal(TVIRuXmlNode* no, const QString& nome)
{
    return Currency::fromDouble(texto(no, nome).toDouble());
}
QString atributo(TVIRuXmlNode* no, const QString& nome)
{
    if (!no)
        return {};
    TVIRuXmlAttribute* a = no->Attributes().GetItem(nome);
    return a ? a->Content().trimmed() : QString();
}
QString cnpjCpf(TVIRuXmlNode* no)
{
    const QString cnpj = texto(no, QStringLiteral("CNPJ"));
    return cnpj.isEmpty() ? texto(no, QStringLiteral("CPF")) : cnpj;
}
template <class E>
E codigo(E (*conversor)(bool&, const QString&), const QString& t, E padrao)
{
    bool ok = false;
    const E v = conversor(ok, t);
    return ok ? v : padrao;
}

void lerInfEvento(TVIRuXmlNode* inf, TInfEvento& ev)
{
    if (!inf)
        throw EventoException(QStringLiteral("infEvento não encontrado"));
    ev.id = atributo(inf, QStringLiteral("Id"));
    ev.setcOrgao(inteiro(inf, QStringLiteral("cOrgao")));
    ev.tpAmb = codigo(&TextoParaTpAmb, texto(inf, QStringLiteral("tpAmb")), TfscTipoAmbiente::taHomologacao);
    ev.CNPJ = cnpjCpf(inf);
    ev.chNFe = texto(inf, QStringLiteral("chNFe"));
    ev.dhEvento = dataHora(inf, QStringLiteral("dhEvento"));
    ev.tpEvento = codigo(&TextoParaTpEventoNFe, texto(inf, QStringLiteral("tpEvento")), TE::teNaoMapeado);
    ev.nSeqEvento = inteiro(inf, QStringLiteral("nSeqEvento"));
    ev.versaoEvento = texto(inf, QStringLiteral("verEvento"));
    TVIRuXmlNode* det = filho(inf, QStringLiteral("detEvento"));
    TDetEvento& d = ev.detEvento;
    d.descEvento = texto(det, QStringLiteral("descEvento"));
    d.xCorrecao = texto(det, QStringLiteral("xCorrecao"));
    d.setxCondUso(texto(det, QStringLiteral("xCondUso")));
    d.nProt = texto(det, QStringLiteral("nProt"));
    d.xJust = texto(det, QStringLiteral("xJust"));
    d.cOrgaoAutor = inteiro(det, QStringLiteral("cOrgaoAutor"));
    d.tpAutor = codigo(&TextoParaTipoAutor, texto(det, QStringLiteral("tpAutor")), TfscTipoAutor::taEmpresaEmitente);
    d.verAplic = texto(det, QStringLiteral("verAplic"));
    d.dhEmi = dataHora(det, QStringLiteral("dhEmi"));
    d.tpNF = codigo(&TextoParaTpNF, texto(det, QStringLiteral("tpNF")), TfscTipoNFe::tnSaida);
    d.IE = texto(det, QStringLiteral("IE"));
    d.dhEntrega = dataHora(det, QStringLiteral("dhEntrega"));
    d.nDoc = texto(det, QStringLiteral("nDoc"));
    d.xNome = texto(det, QStringLiteral("xNome"));
    d.latGPS = texto(det, QStringLiteral("latGPS")).toDouble();
    d.longGPS = texto(det, QStringLiteral("longGPS")).toDouble();
    d.hashComprovante = texto(det, QStringLiteral("hashComprovante"));
    d.dhHashComprovante = dataHora(det, QStringLiteral("dhHashComprovante"));
    d.nProtEvento = texto(det, QStringLiteral("nProtEvento"));
    d.tpAutorizacao = codigo(&TextoParaAutorizacao, texto(det, QStringLiteral("tpAutorizacao")), TAutorizacao::taNaoInformar);
    d.dhTentativaEntrega = dataHora(det, QStringLiteral("dhTentativaEntrega"));
    d.nTentativa = inteiro(det, QStringLiteral("nTentativa"));
    d.tpMotivo = codigo(&TextoParaTpMotivo, texto(det, QStringLiteral("tpMotivo")), TtpMotivo::tmNaoEncontrado);
    d.xJustMotivo = texto(det, QStringLiteral("xJustMotivo"));
    d.hashTentativaEntrega = texto(det, QStringLiteral("hashTentativaEntrega"));
    d.dhHashTentativaEntrega = dataHora(det, QStringLiteral("dhHashTentativaEntrega"));
    if (TVIRuXmlNode* dest = filho(det, QStringLiteral("dest"))) {
        d.dest.UF = texto(dest, QStringLiteral("UF"));
        d.dest.CNPJCPF = cnpjCpf(dest);
        d.dest.idEstrangeiro = texto(dest, QStringLiteral("idEstrangeiro"));
        d.dest.IE = texto(dest, QStringLiteral("IE"));
        d.vNF = decimal(dest, QStringLiteral("vNF"));
        d.vICMS = decimal(dest, QStringLiteral("vICMS"));
        d.vST = decimal(dest, QStringLiteral("vST"));
    }
    if (TVIRuXmlNode* aut = filho(det, QStringLiteral("autXML")))
        d.autXML.New().CNPJCPF = cnpjCpf(aut);
}

void lerLote(TVIRuXmlNode* raiz, TRetEventoNFe& r)
{
    r.versao = atributo(raiz, QStringLiteral("versao"));
    r.idLote = texto(raiz, QStringLiteral("idLote")).toLongLong();
    r.tpAmb = codigo(&TextoParaTpAmb, texto(raiz, QStringLiteral("tpAmb")), TfscTipoAmbiente::taHomologacao);
    r.verAplic = texto(raiz, QStringLiteral("verAplic"));
    r.cOrgao = inteiro(raiz, QStringLiteral("cOrgao"));
    r.cStat = inteiro(raiz, QStringLiteral("cStat"));
    r.xMotivo = texto(raiz, QStringLiteral("xMotivo"));
    for (TVIRuXmlNode* ret : raiz->Childrens().FindAllAnyNs(QStringLiteral("retEvento"))) {
        TVIRuXmlNode* inf = filho(ret, QStringLiteral("infEvento"));
        if (!inf)
            continue;
        TRetInfEvento& i = r.retEvento.New().RetInfEvento;
        i.XML = inf->OuterXml();
        i.Id = atributo(inf, QStringLiteral("Id"));
        i.tpAmb = codigo(&TextoParaTpAmb, texto(inf, QStringLiteral("tpAmb")), TfscTipoAmbiente::taHomologacao);
        i.verAplic = texto(inf, QStringLiteral("verAplic"));
        i.cOrgao = inteiro(inf, QStringLiteral("cOrgao"));
        i.cStat = inteiro(inf, QStringLiteral("cStat"));
        i.xMotivo = texto(inf, QStringLiteral("xMotivo"));
        i.chNFe = texto(inf, QStringLiteral("chNFe"));
        i.tpEvento = codigo(&TextoParaTpEventoNFe, texto(inf, QStringLiteral("tpEvento")), TE::teNaoMapeado);
        i.xEvento = texto(inf, QStringLiteral("xEvento"));
        i.nSeqEvento = inteiro(inf, QStringLiteral("nSeqEvento"));
        i.CNPJDest = texto(inf, QStringLiteral("CNPJDest"));
        if (i.CNPJDest.isEmpty())
            i.CNPJDest = texto(inf, QStringLiteral("CPFDest"));
        i.emailDest = texto(inf, QStringLiteral("emailDest"));
        i.cOrgaoAutor = inteiro(inf, QStringLiteral("cOrgaoAutor"));
        i.dhRegEvento = dataHora(inf, QStringLiteral("dhRegEvento"));
        i.nProt = texto(inf, QStringLiteral("nProt"));
        for (TVIRuXmlNode* p : inf->Childrens().FindAllAnyNs(QStringLiteral("chNFePend")))
            i.chNFePend.New().ChavePend = p->Content().trimmed();
    }
}

// Loads an answer with the hardened reader and hands its root over; any failure is false.
template <class F>
bool lerRaiz(const QString& xml, bool resultadoSemRaiz, F&& ler)
{
    if (xml.trimmed().isEmpty())
        return false;
    try {
        TVIRuXmlDocument doc;
        doc.LoadFromXml(xml);
        TVIRuXmlNode* raiz = doc.Root();
        if (!raiz)
            return resultadoSemRaiz;
        ler(raiz);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace nfeevento


const TipoEventoNFe* TipoEventoNFeDe(TfscTpEvento tipo)
{
    using namespace nfeevento;
    for (const TipoEventoNFe& t : kTipos)
        if (t.tipo == tipo)
            return &t;
    return nullptr;
}

// ---- model

const QString& TDetEvento::CondicaoDeUsoCCe()
{
    using namespace nfeevento;
    static const QString texto = QStringLiteral(
        "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e "
        "pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao esteja "
        "relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, "
        "diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados cadastrais que "
        "implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.");
    return texto;
}

void TDetEvento::setxCondUso(const QString& valor)
{
    using namespace nfeevento;
    m_xCondUso = valor.isEmpty() ? CondicaoDeUsoCCe() : valor;
}

int TInfEvento::cOrgao() const
{
    using namespace nfeevento;
    if (m_cOrgao != 0)
        return m_cOrgao;
    bool ok = false;
    const int uf = chNFe.left(2).toInt(&ok);
    return ok ? uf : 0;
}

QString TInfEvento::DescEvento() const
{
    using namespace nfeevento;
    if (const TipoEventoNFe* t = TipoEventoNFeDe(tpEvento))
        return QString::fromUtf8(t->descEvento);
    for (const SoDescricao& o : kOutros)
        if (o.descEvento && o.tipo == tpEvento)
            return QString::fromUtf8(o.descEvento);
    return {};
}

QString TInfEvento::TipoEvento() const
{
    using namespace nfeevento;
    return TpEventoParaTexto(tpEvento);
}

QString TInfEvento::DescricaoTipoEvento(TfscTpEvento tipo)
{
    using namespace nfeevento;
    if (const TipoEventoNFe* t = TipoEventoNFeDe(tipo))
        return QString::fromUtf8(t->descImpressa ? t->descImpressa : t->descEvento);
    for (const SoDescricao& o : kOutros)
        if (o.descEvento && o.tipo == tipo)
            return QString::fromUtf8(o.descImpressa ? o.descImpressa : o.descEvento);
    return QStringLiteral("Não Definido");
}

// ---- writer

QString TEventoNFe::campo(const QString& tag, const QString& valor, const QString& idAlerta, int min, int max,
                          bool obrigatorio)
{
    using namespace nfeevento;
    // Texts go through the filter, which escapes markup: a reason or correction stays text.
    const QString v = TextoFiltradoXML(RetirarEspacos, valor, RetirarAcentos, true, QuebraLinha).trimmed();
    if (v.isEmpty()) {
        if (!obrigatorio)
            return {};
        if (!idAlerta.isEmpty())
            ListaDeAlertas.append(idAlerta + u'/' + tag + QStringLiteral(" - Nenhum valor informado."));
    } else if (max > 0 && v.size() > max) {
        ListaDeAlertas.append(idAlerta + u'/' + tag + QStringLiteral(" - Tamanho maior que o máximo permitido [") + v
                              + QStringLiteral("]."));
    } else if (v.size() >= 2 && v.size() < min) {
        ListaDeAlertas.append(idAlerta + u'/' + tag + QStringLiteral(" - Tamanho menor que o mínimo permitido [") + v
                              + QStringLiteral("]."));
    }
    return u'<' + tag + u'>' + v + QStringLiteral("</") + tag + u'>';
}

QString TEventoNFe::dhUTC(const QDateTime& dh, const QString& uf) const
{
    using namespace nfeevento;
    QString fuso;
    switch (TimeZoneConf.ModoDeteccao()) {
    case TTimeZoneModoDeteccao::tzSistema: fuso = FusoHorarioLocal(); break;
    case TTimeZoneModoDeteccao::tzFSC: fuso = FusoHorarioUF(uf, dh.date()); break;
    case TTimeZoneModoDeteccao::tzManual: fuso = TimeZoneConf.TimeZoneStr(); break;
    }
    return dh.isValid() ? dataHoraIso(dh) + fuso : QString();
}

bool TEventoNFe::GerarXml()
{
    using namespace nfeevento;
    ListaDeAlertas.clear();
    QString xml = QStringLiteral("<envEvento xmlns=\"") + kNs + QStringLiteral("\" versao=\"") + Versao + QStringLiteral("\">")
        + QStringLiteral("<idLote>") + QString::number(idLote) + QStringLiteral("</idLote>");
    for (auto& item : Evento) {
        xml += QStringLiteral("<evento xmlns=\"") + kNs + QStringLiteral("\" versao=\"") + Versao + QStringLiteral("\">")
            + infEvento(*item);
        if (!item->signature.URI.isEmpty()) {
            const TSignature& s = item->signature;
            xml += QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                                  "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                                  "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"")
                + s.URI.toHtmlEscaped()
                + QStringLiteral("\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
                                 "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
                                 "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>")
                + s.DigestValue.toHtmlEscaped() + QStringLiteral("</DigestValue></Reference></SignedInfo><SignatureValue>")
                + s.SignatureValue.toHtmlEscaped() + QStringLiteral("</SignatureValue><KeyInfo><X509Data><X509Certificate>")
                + s.X509Certificate.toHtmlEscaped() + QStringLiteral("</X509Certificate></X509Data></KeyInfo></Signature>");
        }
        xml += QStringLiteral("</evento>");
    }
    if (Evento.Count() > 20)
        ListaDeAlertas.append(QStringLiteral("#1/evento - Número de ocorrências maior que o máximo permitido - Máximo 20"));
    xml += QStringLiteral("</envEvento>");
    xml.remove(u'\r');
    xml.remove(u'\n');
    XmlEnvio = xml;
    return true;
}

QString TEventoNFe::infEvento(TInfEventoCollectionItem& item)
{
    using namespace nfeevento;
    TInfEvento& ev = item.InfEvento;
    const QString chave = SomenteNumeros(ev.chNFe);
    ev.id = QStringLiteral("ID") + ev.TipoEvento() + chave + QString::number(ev.nSeqEvento).rightJustified(2, u'0');
    if (ev.id.size() < 54)
        ListaDeAlertas.append(QStringLiteral("HP07/ID - ID de Evento inválido"));
    QString doc = SomenteNumeros(ev.CNPJ);
    if (doc.isEmpty() && chave.size() == 44)
        doc = chave.mid(6, 14);
    const int serie = chave.mid(22, 3).toInt();
    if (doc.size() == 14 && serie >= 910 && serie <= 969 && !ehManifestacao(ev.tpEvento))
        doc = doc.mid(3, 11);
    if (!ChaveAcessoValida(chave))
        ListaDeAlertas.append(QStringLiteral("HP12/chNFe - Chave de NF-e inválida"));
    const QString ufOrgao = SiglaUFPorCodigo(ev.cOrgao() == 90 || ev.cOrgao() == 91 ? 53 : ev.cOrgao());
    QString x = QStringLiteral("<infEvento Id=\"") + ev.id + QStringLiteral("\">")
        + campo(QStringLiteral("cOrgao"), QString::number(ev.cOrgao()), QStringLiteral("HP08"), 1, 2)
        + campo(QStringLiteral("tpAmb"), TpAmbParaTexto(ev.tpAmb), QStringLiteral("HP09"), 1, 1)
        + (doc.size() == 14 ? campo(QStringLiteral("CNPJ"), doc, QStringLiteral("HP10"), 14, 14)
                            : campo(QStringLiteral("CPF"), doc, QStringLiteral("HP11"), 11, 11))
        + campo(QStringLiteral("chNFe"), chave, QStringLiteral("HP12"), 44, 44)
        + campo(QStringLiteral("dhEvento"), dhUTC(ev.dhEvento, ufOrgao), QStringLiteral("HP13"), 1, 50)
        + campo(QStringLiteral("tpEvento"), ev.TipoEvento(), QStringLiteral("HP14"), 6, 6)
        + campo(QStringLiteral("nSeqEvento"), QString::number(ev.nSeqEvento), QStringLiteral("HP15"), 1, 2)
        + campo(QStringLiteral("verEvento"), Versao, QStringLiteral("HP16"), 1, 4);
    if (ev.tpEvento == TE::teAtorInteressadoNFe || ev.tpEvento == TE::teCancConcFinanceira)
        RetirarAcentos = false;
    return x + detEvento(ev) + QStringLiteral("</infEvento>");
}

QString TEventoNFe::detEvento(const TInfEvento& ev)
{
    using namespace nfeevento;
    if (!TipoEventoNFeDe(ev.tpEvento))
        return {};
    const TDetEvento& d = ev.detEvento;
    const bool econf = ev.tpEvento == TE::teConcFinanceira || ev.tpEvento == TE::teCancConcFinanceira;
    QString x = QStringLiteral("<detEvento versao=\"") + Versao + QStringLiteral("\">")
        + campo(QStringLiteral("descEvento"), ev.DescEvento(), econf ? QStringLiteral("P19") : QStringLiteral("HP19"), 4, 60);
    const QString ufAutor = SiglaUFPorCodigo(d.cOrgaoAutor == 90 || d.cOrgaoAutor == 91 ? 53 : d.cOrgaoAutor);
    auto dec = [](Currency v) { return v.toString(2, u'.'); };
    auto dec6 = [](double v) { return v == 0 ? QString() : QString::number(v, 'f', 6); };
    auto autorComum = [&](bool tpAutorFixo) {
        return campo(QStringLiteral("cOrgaoAutor"), QString::number(d.cOrgaoAutor), QStringLiteral("HP20"), 1, 2)
            + campo(QStringLiteral("tpAutor"), tpAutorFixo ? QStringLiteral("1") : TipoAutorParaTexto(d.tpAutor),
                    QStringLiteral("HP21"), 1, 1)
            + campo(QStringLiteral("verAplic"), d.verAplic, QStringLiteral("HP22"), 1, 20);
    };
    switch (ev.tpEvento) {
    case TE::teCCe:
        x += campo(QStringLiteral("xCorrecao"), d.xCorrecao, QStringLiteral("HP20"), 15, 1000)
            + campo(QStringLiteral("xCondUso"), d.xCondUso().isEmpty() ? TDetEvento::CondicaoDeUsoCCe() : d.xCondUso(),
                    QStringLiteral("HP20a"), 1, 5000);
        break;
    case TE::teCancelamento:
        x += campo(QStringLiteral("nProt"), d.nProt, QStringLiteral("HP20"), 15, 15)
            + campo(QStringLiteral("xJust"), d.xJust, QStringLiteral("HP21"), 15, 255);
        break;
    case TE::teManifDestOperNaoRealizada:
        x += campo(QStringLiteral("xJust"), d.xJust, QStringLiteral("HP20"), 15, 255);
        break;
    case TE::tePedProrrog1:
    case TE::tePedProrrog2:
        x += campo(QStringLiteral("nProt"), d.nProt, QStringLiteral("HP20"), 15, 15);
        for (const auto& i : d.itemPedido)
            x += QStringLiteral("<itemPedido numItem=\"") + QString::number(i->numItem) + QStringLiteral("\">")
                + campo(QStringLiteral("qtdeItem"), dec(i->qtdeItem), QStringLiteral("HP22"), 1, 15)
                + QStringLiteral("</itemPedido>");
        if (d.itemPedido.Count() > 990)
            ListaDeAlertas.append(QStringLiteral("#1/itemPedido - Número de ocorrências maior que o máximo permitido - Máximo 990"));
        break;
    case TE::teCanPedProrrog1:
    case TE::teCanPedProrrog2:
        x += campo(QStringLiteral("idPedidoCancelado"), d.idPedidoCancelado, QStringLiteral("HP20"), 54, 54)
            + campo(QStringLiteral("nProt"), d.nProt, QStringLiteral("HP21"), 15, 15);
        break;
    case TE::teCancSubst:
        x += autorComum(true) + campo(QStringLiteral("nProt"), d.nProt, QStringLiteral("HP23"), 15, 15)
            + campo(QStringLiteral("xJust"), d.xJust, QStringLiteral("HP24"), 15, 255)
            + campo(QStringLiteral("chNFeRef"), d.chNFeRef, QStringLiteral("HP25"), 44, 44);
        if (!ChaveAcessoValida(SomenteNumeros(d.chNFeRef)))
            ListaDeAlertas.append(QStringLiteral("HP31/chNFeRef - Chave de NF-e Refenciada inválida"));
        break;
    case TE::teEPECNFe: {
        const QString modelo = SomenteNumeros(ev.chNFe).mid(20, 2);
        x += autorComum(false) + campo(QStringLiteral("dhEmi"), dhUTC(d.dhEmi, ufAutor), QStringLiteral("HP23"), 1, 50)
            + campo(QStringLiteral("tpNF"), TpNFParaTexto(d.tpNF), QStringLiteral("HP24"), 1, 1)
            + campo(QStringLiteral("IE"), d.IE, QStringLiteral("HP25"), 2, 14);
        const bool comDest = modelo == QLatin1String("55")
            || (!d.dest.UF.isEmpty() && (!d.dest.CNPJCPF.isEmpty() || !d.dest.idEstrangeiro.isEmpty()));
        if (comDest) {
            x += QStringLiteral("<dest>") + campo(QStringLiteral("UF"), d.dest.UF, QStringLiteral("HP27"), 2, 2);
            const QString docDest = SomenteNumeros(d.dest.CNPJCPF);
            if (!d.dest.idEstrangeiro.isEmpty() || d.dest.UF == QLatin1String("EX"))
                x += campo(QStringLiteral("idEstrangeiro"), d.dest.idEstrangeiro, QStringLiteral("HP30"), 5, 20);
            else if (docDest.size() == 14)
                x += campo(QStringLiteral("CNPJ"), docDest, QStringLiteral("HP28"), 14, 14);
            else
                x += campo(QStringLiteral("CPF"), docDest, QStringLiteral("HP29"), 11, 11);
            if (modelo == QLatin1String("55"))
                x += campo(QStringLiteral("IE"), d.dest.IE, QStringLiteral("HP31"), 2, 14, false)
                    + campo(QStringLiteral("vNF"), dec(d.vNF), QStringLiteral("HP32"), 1, 15)
                    + campo(QStringLiteral("vICMS"), dec(d.vICMS), QStringLiteral("HP33"), 1, 15)
                    + campo(QStringLiteral("vST"), dec(d.vST), QStringLiteral("HP34"), 1, 15);
            x += QStringLiteral("</dest>");
        }
        if (modelo != QLatin1String("55"))
            x += campo(QStringLiteral("vNF"), dec(d.vNF), QStringLiteral("HP32"), 1, 15)
                + campo(QStringLiteral("vICMS"), dec(d.vICMS), QStringLiteral("HP33"), 1, 15);
        break;
    }
    case TE::teComprEntregaNFe:
        x += autorComum(true) + campo(QStringLiteral("dhEntrega"), dhUTC(d.dhEntrega, ufAutor), QStringLiteral("HP23"), 25, 25)
            + campo(QStringLiteral("nDoc"), d.nDoc, QStringLiteral("HP24"), 2, 20)
            + campo(QStringLiteral("xNome"), d.xNome, QStringLiteral("HP25"), 2, 60)
            + campo(QStringLiteral("latGPS"), dec6(d.latGPS), QStringLiteral("HP26"), 1, 10, false)
            + campo(QStringLiteral("longGPS"), dec6(d.longGPS), QStringLiteral("HP27"), 1, 11, false)
            + campo(QStringLiteral("hashComprovante"), d.hashComprovante, QStringLiteral("HP28"), 28, 28)
            + campo(QStringLiteral("dhHashComprovante"), dhUTC(d.dhHashComprovante, ufAutor), QStringLiteral("HP29"), 25, 25);
        break;
    case TE::teCancComprEntregaNFe:
        x += autorComum(true) + campo(QStringLiteral("nProtEvento"), d.nProtEvento, QStringLiteral("HP23"), 15, 15);
        break;
    case TE::teAtorInteressadoNFe:
        x += autorComum(false);
        for (const auto& a : d.autXML) {
            const QString docAut = SomenteNumeros(a->CNPJCPF);
            x += QStringLiteral("<autXML>")
                + (docAut.size() <= 11 ? campo(QStringLiteral("CPF"), docAut.rightJustified(11, u'0'), QStringLiteral("HP25"))
                                       : campo(QStringLiteral("CNPJ"), docAut.rightJustified(14, u'0'), QStringLiteral("HP24")))
                + QStringLiteral("</autXML>");
        }
        if (d.autXML.Count() > 1)
            ListaDeAlertas.append(QStringLiteral("#1/autXML - Número de ocorrências maior que o máximo permitido - Máximo 1"));
        if (d.tpAutorizacao != TAutorizacao::taNaoInformar)
            x += campo(QStringLiteral("tpAutorizacao"), AutorizacaoParaTexto(d.tpAutorizacao), QStringLiteral("HP27"), 1, 1);
        if (d.tpAutorizacao == TAutorizacao::taPermite)
            x += campo(QStringLiteral("xCondUso"),
                       QStringLiteral("O emitente ou destinatário da NF-e, declara que permite o transportador declarado no "
                                      "campo CNPJ/CPF deste evento a autorizar os transportadores subcontratados ou "
                                      "redespachados a terem acesso ao download da NF-e"),
                       QStringLiteral("HP28"), 1, 255);
        break;
    case TE::teInsucessoEntregaNFe:
        x += campo(QStringLiteral("cOrgaoAutor"), QString::number(d.cOrgaoAutor), QStringLiteral("P20"), 1, 2)
            + campo(QStringLiteral("verAplic"), d.verAplic, QStringLiteral("P21"), 1, 20)
            + campo(QStringLiteral("dhTentativaEntrega"), dhUTC(d.dhTentativaEntrega, d.UF), QStringLiteral("P30"), 1, 50)
            + (d.nTentativa ? campo(QStringLiteral("nTentativa"), QString::number(d.nTentativa).rightJustified(3, u'0'),
                                    QStringLiteral("P31"), 3, 3)
                            : QString())
            + campo(QStringLiteral("tpMotivo"), TpMotivoParaTexto(d.tpMotivo), QStringLiteral("P32"), 1, 1)
            + (d.tpMotivo == TtpMotivo::tmOutro ? campo(QStringLiteral("xJustMotivo"), d.xJustMotivo, QStringLiteral("P33"), 25, 250, false)
                                                : QString())
            + campo(QStringLiteral("latGPS"), dec6(d.latGPS), QStringLiteral("P34"), 1, 10, false)
            + campo(QStringLiteral("longGPS"), dec6(d.longGPS), QStringLiteral("P35"), 1, 11, false)
            + campo(QStringLiteral("hashTentativaEntrega"), d.hashTentativaEntrega, QStringLiteral("P36"), 20, 20)
            + campo(QStringLiteral("dhHashTentativaEntrega"), dhUTC(d.dhHashTentativaEntrega, d.UF), QStringLiteral("P37"), 25, 25,
                    false);
        break;
    case TE::teCancInsucessoEntregaNFe:
        x += campo(QStringLiteral("cOrgaoAutor"), QString::number(d.cOrgaoAutor), QStringLiteral("P20"), 1, 2)
            + campo(QStringLiteral("verAplic"), d.verAplic, QStringLiteral("P21"), 1, 20)
            + campo(QStringLiteral("nProtEvento"), d.nProtEvento, QStringLiteral("HP23"), 15, 15);
        break;
    case TE::teConcFinanceira:
        x += campo(QStringLiteral("verAplic"), d.verAplic, QStringLiteral("P20"), 1, 20);
        for (const auto& p : d.detPag) {
            x += QStringLiteral("<detPag>")
                + (p->indPag == TfscIndicadorPagamento::ipNenhum
                       ? QString()
                       : campo(QStringLiteral("indPag"), IndPagParaTexto(p->indPag), QStringLiteral("P22"), 1, 1))
                + campo(QStringLiteral("tPag"), FormaPagamentoParaTexto(p->tPag), QStringLiteral("P23"), 2, 2)
                + campo(QStringLiteral("xPag"), p->xPag, QStringLiteral("P24"), 2, 60, false)
                + campo(QStringLiteral("vPag"), dec(p->vPag), QStringLiteral("P25"), 1, 15)
                + campo(QStringLiteral("dPag"), p->dPag.isValid() ? p->dPag.toString(QStringLiteral("yyyy-MM-dd")) : QString(),
                        QStringLiteral("P26"), 10, 10);
            if (!p->CNPJPag.isEmpty() || !p->UFPag.isEmpty())
                x += campo(QStringLiteral("CNPJPag"), p->CNPJPag, QStringLiteral("P28"), 14, 14)
                    + campo(QStringLiteral("UFPag"), p->UFPag, QStringLiteral("P29"), 2, 2)
                    + campo(QStringLiteral("CNPJIF"), p->CNPJIF, QStringLiteral("P30"), 14, 14, false)
                    + campo(QStringLiteral("tBand"), BandeiraCartaoParaTexto(p->tBand), QStringLiteral("P31"), 2, 2, false)
                    + campo(QStringLiteral("cAut"), p->cAut, QStringLiteral("P32"), 1, 128, false);
            if (!p->CNPJReceb.isEmpty() || !p->UFReceb.isEmpty())
                x += campo(QStringLiteral("CNPJReceb"), p->CNPJReceb, QStringLiteral("P28"), 14, 14)
                    + campo(QStringLiteral("UFReceb"), p->UFReceb, QStringLiteral("P29"), 2, 2);
            x += QStringLiteral("</detPag>");
        }
        if (d.detPag.Count() > 100)
            ListaDeAlertas.append(QStringLiteral("#1/dePag - Número de ocorrências maior que o máximo permitido - Máximo 100"));
        break;
    case TE::teCancConcFinanceira:
        x += campo(QStringLiteral("verAplic"), d.verAplic, QStringLiteral("P22"), 1, 20)
            + campo(QStringLiteral("nProtEvento"), d.nProtEvento, QStringLiteral("P23"), 15, 15);
        break;
    default:
        break;
    }
    return x + QStringLiteral("</detEvento>");
}

QString TEventoNFe::ObterNomeArquivo(TfscTpEvento tipo) const
{
    using namespace nfeevento;
    const TipoEventoNFe* t = TipoEventoNFeDe(tipo);
    if (!t || !t->sufixoArquivo)
        throw EventoException(QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    const QString base = t->nomePelaChave ? SomenteNumeros(Evento[0].InfEvento.chNFe) : QString::number(idLote);
    return base + QString::fromUtf8(t->sufixoArquivo);
}

// ---- readers

bool TRetEventoNFe::LerXml()
{
    using namespace nfeevento;
    return lerRaiz(XmlRetorno, true, [this](TVIRuXmlNode* raiz) {
        const QString nome = raiz->LocalName();
        if (nome == QLatin1String("procEventoNFe") || nome == QLatin1String("envEvento")) {
            versao = atributo(raiz, QStringLiteral("versao"));
            TVIRuXmlNode* evento = filho(raiz, QStringLiteral("evento"));
            if (!evento)
                throw EventoException(QStringLiteral("evento não encontrado"));
            lerInfEvento(filho(evento, QStringLiteral("infEvento")), InfEvento);
            lerLote(raiz, *this);
        } else if (nome == QLatin1String("retEnvEvento")) {
            lerLote(raiz, *this);
        } else if (nome == QLatin1String("evento")) {
            lerInfEvento(filho(raiz, QStringLiteral("infEvento")), InfEvento);
        }
        if (TVIRuXmlNode* sig = raiz->Childrens().FindAnyNs(QStringLiteral("Signature"))) {
            TVIRuXmlNode* si = filho(sig, QStringLiteral("SignedInfo"));
            TVIRuXmlNode* ref = filho(si, QStringLiteral("Reference"));
            signature.URI = atributo(ref, QStringLiteral("URI"));
            signature.DigestValue = texto(ref, QStringLiteral("DigestValue"));
            signature.SignatureValue = texto(sig, QStringLiteral("SignatureValue"));
            signature.X509Certificate = texto(filho(filho(sig, QStringLiteral("KeyInfo")), QStringLiteral("X509Data")),
                                              QStringLiteral("X509Certificate"));
        }
    });
}

bool TRetConsSitNFe::LerXml()
{
    using namespace nfeevento;
    return lerRaiz(XmlRetorno, false, [this](TVIRuXmlNode* raiz) {
        versao = atributo(raiz, QStringLiteral("versao"));
        verAplic = texto(raiz, QStringLiteral("verAplic"));
        tpAmb = codigo(&TextoParaTpAmb, texto(raiz, QStringLiteral("tpAmb")), TfscTipoAmbiente::taHomologacao);
        cUF = inteiro(raiz, QStringLiteral("cUF"));
        nRec = texto(raiz, QStringLiteral("nRec"));
        cStat = inteiro(raiz, QStringLiteral("cStat"));
        xMotivo = texto(raiz, QStringLiteral("xMotivo"));
        dhRecbto = dataHora(raiz, QStringLiteral("dhRecbto"));
        chNfe = texto(raiz, QStringLiteral("chNFe"));
        static const QList<int> comProtocolo{100, 101, 104, 150, 151, 155};
        if (comProtocolo.contains(cStat)) {
            if (TVIRuXmlNode* prot = filho(raiz, QStringLiteral("protNFe"))) {
                XMLprotNFe = prot->OuterXml();
                if (TVIRuXmlNode* inf = filho(prot, QStringLiteral("infProt"))) {
                    protNFe.tpAmb = codigo(&TextoParaTpAmb, texto(inf, QStringLiteral("tpAmb")), TfscTipoAmbiente::taHomologacao);
                    protNFe.verAplic = texto(inf, QStringLiteral("verAplic"));
                    protNFe.chDFe = texto(inf, QStringLiteral("chNFe"));
                    protNFe.dhRecbto = dataHora(inf, QStringLiteral("dhRecbto"));
                    protNFe.nProt = texto(inf, QStringLiteral("nProt"));
                    protNFe.digVal = texto(inf, QStringLiteral("digVal"));
                    protNFe.cStat = inteiro(inf, QStringLiteral("cStat"));
                    protNFe.xMotivo = texto(inf, QStringLiteral("xMotivo"));
                    protNFe.cMsg = inteiro(inf, QStringLiteral("cMsg"));
                    protNFe.xMsg = texto(inf, QStringLiteral("xMsg"));
                }
            }
        }
        retCancNFe.cStat = 0;
        if (cStat == 101 || cStat == 151 || cStat == 155) {
            if (TVIRuXmlNode* canc = filho(raiz, QStringLiteral("infCanc"))) {
                retCancNFe.tpAmb = codigo(&TextoParaTpAmb, texto(canc, QStringLiteral("tpAmb")), TfscTipoAmbiente::taHomologacao);
                retCancNFe.verAplic = texto(canc, QStringLiteral("verAplic"));
                retCancNFe.cStat = inteiro(canc, QStringLiteral("cStat"));
                retCancNFe.xMotivo = texto(canc, QStringLiteral("xMotivo"));
                retCancNFe.cUF = inteiro(canc, QStringLiteral("cUF"));
                retCancNFe.chNFE = texto(canc, QStringLiteral("chNFe"));
                retCancNFe.dhRecbto = dataHora(canc, QStringLiteral("dhRecbto"));
                retCancNFe.nProt = texto(canc, QStringLiteral("nProt"));
            }
        }
        procEventoNFe.Clear();
        for (TVIRuXmlNode* p : raiz->Childrens().FindAllAnyNs(QStringLiteral("procEventoNFe"))) {
            TRetEventoNFe& r = procEventoNFe.New().RetEventoNFe;
            r.XmlRetorno = p->OuterXml();
            r.XML = r.XmlRetorno;
            r.LerXml();
        }
    });
}

// ---- stored events

void CopiarEvento(const TInfEvento& lido, TInfEvento& ev)
{
    ev.id = lido.id;
    ev.tpAmb = lido.tpAmb;
    ev.CNPJ = lido.CNPJ;
    ev.setcOrgao(lido.cOrgao());
    ev.chNFe = lido.chNFe;
    ev.dhEvento = lido.dhEvento;
    ev.tpEvento = lido.tpEvento;
    ev.nSeqEvento = lido.nSeqEvento;
    ev.versaoEvento = lido.versaoEvento;
    TDetEvento& d = ev.detEvento;
    const TDetEvento& l = lido.detEvento;
    d.versao = l.versao;
    d.descEvento = l.descEvento;
    d.xCorrecao = l.xCorrecao;
    d.setxCondUso(l.xCondUso());
    d.nProt = l.nProt;
    d.xJust = l.xJust;
    d.cOrgaoAutor = l.cOrgaoAutor;
    d.tpAutor = l.tpAutor;
    d.verAplic = l.verAplic;
    d.dhEmi = l.dhEmi;
    d.tpNF = l.tpNF;
    d.IE = l.IE;
    d.dest = l.dest;
    d.vNF = l.vNF;
    d.vICMS = l.vICMS;
    d.vST = l.vST;
    d.dhEntrega = l.dhEntrega;
    d.nDoc = l.nDoc;
    d.xNome = l.xNome;
    d.latGPS = l.latGPS;
    d.longGPS = l.longGPS;
    d.hashComprovante = l.hashComprovante;
    d.dhHashComprovante = l.dhHashComprovante;
    d.nProtEvento = l.nProtEvento;
    d.tpAutorizacao = l.tpAutorizacao;
    d.dhTentativaEntrega = l.dhTentativaEntrega;
    d.nTentativa = l.nTentativa;
    d.tpMotivo = l.tpMotivo;
    d.xJustMotivo = l.xJustMotivo;
    d.hashTentativaEntrega = l.hashTentativaEntrega;
    d.dhHashTentativaEntrega = l.dhHashTentativaEntrega;
    d.idPedidoCancelado = l.idPedidoCancelado;
    d.chNFeRef = l.chNFeRef;
    d.UF = l.UF;
}


bool TEventoNFe::LerXML(const QString& arquivo)
{
    using namespace nfeevento;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EventoException(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" não encontrado."));
    return LerXMLFromString(TextoDoArquivoXML(f.readAll()));
}

bool TEventoNFe::LerXMLFromString(const QString& textoXml)
{
    using namespace nfeevento;
    TRetEventoNFe r;
    r.XmlRetorno = textoXml;
    const bool ok = r.LerXml();
    TInfEventoCollectionItem& item = Evento.New();
    item.XML = textoXml;
    CopiarEvento(r.InfEvento, item.InfEvento);
    const TDetEvento& l = r.InfEvento.detEvento;
    TDetEvento& d = item.InfEvento.detEvento;
    if (l.autXML.Count() > 0)
        d.autXML.New().CNPJCPF = l.autXML[0].CNPJCPF;
    item.signature.URI = r.signature.URI;
    item.signature.DigestValue = r.signature.DigestValue;
    item.signature.SignatureValue = r.signature.SignatureValue;
    item.signature.X509Certificate = r.signature.X509Certificate;
    if (r.retEvento.Count() > 0) {
        const TRetInfEvento& p = r.retEvento[0].RetInfEvento;
        TRetInfEvento& i = item.RetInfEvento;
        i.Id = p.Id;
        i.tpAmb = p.tpAmb;
        i.verAplic = p.verAplic;
        i.cOrgao = p.cOrgao;
        i.cStat = p.cStat;
        i.xMotivo = p.xMotivo;
        i.chNFe = p.chNFe;
        i.tpEvento = p.tpEvento;
        i.xEvento = p.xEvento;
        i.nSeqEvento = p.nSeqEvento;
        i.cOrgaoAutor = p.cOrgaoAutor;
        i.CNPJDest = p.CNPJDest;
        i.emailDest = p.emailDest;
        i.dhRegEvento = p.dhRegEvento;
        i.nProt = p.nProt;
        i.XML = p.XML;
    }
    return ok;
}

// ---- INI

namespace nfeevento {

Currency decimalIni(const IniFile& ini, const QString& secao, const QString& chave)
{
    const QString n = NumeroIniNFe(ini.readString(secao, chave));
    return n.isEmpty() ? Currency() : Currency::fromDouble(n.toDouble());
}

double duploIni(const IniFile& ini, const QString& secao, const QString& chave)
{
    const QString n = NumeroIniNFe(ini.readString(secao, chave));
    return n.isEmpty() ? 0 : n.toDouble();
}

QDateTime dataHoraIni(const IniFile& ini, const QString& secao, const QString& chave)
{
    QString t = ini.readString(secao, chave).trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return {};
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    if (iso.isValid())
        return iso;
    t.replace(u'-', u'/').replace(u'.', u'/');
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

}  // namespace nfeevento

bool TEventoNFe::LerFromIni(const QString& textoIni, bool cce)
{
    using namespace nfeevento;
    Evento.Clear();
    const IniFile ini = IniFile::fromText(TextoIniNFe(textoIni));
    idLote = ini.readString(QStringLiteral("EVENTO"), QStringLiteral("idLote"),
                            ini.readString(QStringLiteral("CCE"), QStringLiteral("idLote"), QStringLiteral("0")))
                 .toLongLong();
    for (int n = 1;; ++n) {
        const QString sec = QStringLiteral("EVENTO") + QString::number(n).rightJustified(3, u'0');
        const QString chave = ini.readString(sec, QStringLiteral("chNFe"), QStringLiteral("FIM"));
        if (chave == QLatin1String("FIM") || chave.isEmpty())
            break;
        TInfEventoCollectionItem& item = Evento.New();
        TInfEvento& ev = item.InfEvento;
        TDetEvento& d = ev.detEvento;
        ev.setcOrgao(ini.readInteger(sec, QStringLiteral("cOrgao"), 0));
        ev.CNPJ = ini.readString(sec, QStringLiteral("CNPJ"));
        ev.chNFe = chave;
        ev.dhEvento = dataHoraIni(ini, sec, QStringLiteral("dhEvento"));
        ev.tpEvento = cce ? TE::teCCe
                          : codigo(&TextoParaTpEventoNFe, ini.readString(sec, QStringLiteral("tpEvento")), TE::teNaoMapeado);
        ev.nSeqEvento = ini.readInteger(sec, QStringLiteral("nSeqEvento"), 1);
        ev.versaoEvento = ini.readString(sec, QStringLiteral("versaoEvento"), QStringLiteral("1.00"));
        d.cOrgaoAutor = ini.readInteger(sec, QStringLiteral("cOrgaoAutor"), 0);
        d.verAplic = ini.readString(sec, QStringLiteral("verAplic"), QStringLiteral("1.0"));
        auto tpAutor = [&] {
            d.tpAutor = codigo(&TextoParaTipoAutor, ini.readString(sec, QStringLiteral("tpAutor"), QStringLiteral("1")),
                               TfscTipoAutor::taEmpresaEmitente);
        };
        if (ev.tpEvento == TE::teEPECNFe) {
            tpAutor();
            d.dhEmi = dataHoraIni(ini, sec, QStringLiteral("dhEmi"));
            d.tpNF = codigo(&TextoParaTpNF, ini.readString(sec, QStringLiteral("tpNF"), QStringLiteral("1")), TfscTipoNFe::tnSaida);
            d.IE = ini.readString(sec, QStringLiteral("IE"));
            d.vNF = decimalIni(ini, sec, QStringLiteral("vNF"));
            d.vICMS = decimalIni(ini, sec, QStringLiteral("vICMS"));
            d.vST = decimalIni(ini, sec, QStringLiteral("vST"));
            d.dest.UF = ini.readString(QStringLiteral("DEST"), QStringLiteral("DestUF"));
            d.dest.CNPJCPF = ini.readString(QStringLiteral("DEST"), QStringLiteral("DestCNPJCPF"));
            d.dest.IE = ini.readString(QStringLiteral("DEST"), QStringLiteral("DestIE"));
            continue;
        }
        d.xCorrecao = ini.readString(sec, QStringLiteral("xCorrecao"));
        d.setxCondUso(ini.readString(sec, QStringLiteral("xCondUso")));
        d.nProt = ini.readString(sec, QStringLiteral("nProt"));
        d.xJust = ini.readString(sec, QStringLiteral("xJust"));
        d.chNFeRef = ini.readString(sec, QStringLiteral("chNFeRef"));
        d.nProtEvento = ini.readString(sec, QStringLiteral("nProtEvento"));
        switch (ev.tpEvento) {
        case TE::tePedProrrog1:
        case TE::tePedProrrog2:
            for (int i = 1;; ++i) {
                const QString si = QStringLiteral("itemPedido") + QString::number(i).rightJustified(3, u'0');
                if (ini.readString(si, QStringLiteral("qtdeItem")).trimmed().isEmpty())
                    break;
                TitemPedidoCollectionItem& it = d.itemPedido.New();
                it.qtdeItem = decimalIni(ini, si, QStringLiteral("qtdeItem"));
                it.numItem = ini.readInteger(si, QStringLiteral("numItem"), 0);
            }
            break;
        case TE::teCanPedProrrog1:
        case TE::teCanPedProrrog2:
            d.idPedidoCancelado = ini.readString(sec, QStringLiteral("idPedidoCancelado"));
            break;
        case TE::teComprEntregaNFe:
            tpAutor();
            d.dhEntrega = dataHoraIni(ini, sec, QStringLiteral("dhEntrega"));
            d.nDoc = ini.readString(sec, QStringLiteral("nDoc"));
            d.xNome = ini.readString(sec, QStringLiteral("xNome"));
            d.latGPS = duploIni(ini, sec, QStringLiteral("latGPS"));
            d.longGPS = duploIni(ini, sec, QStringLiteral("longGPS"));
            d.hashComprovante = ini.readString(sec, QStringLiteral("hashComprovante"));
            d.dhHashComprovante = dataHoraIni(ini, sec, QStringLiteral("dhHashComprovante"));
            break;
        case TE::teCancComprEntregaNFe:
            tpAutor();
            break;
        case TE::teAtorInteressadoNFe: {
            tpAutor();
            const QString aut = ini.readString(sec, QStringLiteral("tpAutorizacao"));
            d.tpAutorizacao = aut == QLatin1String("0")   ? TAutorizacao::taNaoPermite
                : aut == QLatin1String("1")               ? TAutorizacao::taPermite
                                                          : TAutorizacao::taNaoInformar;
            for (int i = 1;; ++i) {
                const QString si = QStringLiteral("autXML") + QString::number(i).rightJustified(2, u'0');
                const QString doc = SomenteNumeros(ini.readString(si, QStringLiteral("CNPJCPF")));
                if (doc.isEmpty())
                    break;
                d.autXML.New().CNPJCPF = doc;
            }
            break;
        }
        case TE::teInsucessoEntregaNFe:
            d.cOrgaoAutor = ini.readInteger(sec, QStringLiteral("cOrgaoAutor"), 92);
            d.dhTentativaEntrega = dataHoraIni(ini, sec, QStringLiteral("dhTentativaEntrega"));
            d.nTentativa = ini.readInteger(sec, QStringLiteral("nTentativa"), 1);
            d.tpMotivo = codigo(&TextoParaTpMotivo, ini.readString(sec, QStringLiteral("tpMotivo"), QStringLiteral("1")),
                                TtpMotivo::tmNaoEncontrado);
            d.xJustMotivo = ini.readString(sec, QStringLiteral("xJustMotivo"));
            d.latGPS = duploIni(ini, sec, QStringLiteral("latGPS"));
            d.longGPS = duploIni(ini, sec, QStringLiteral("longGPS"));
            d.hashTentativaEntrega = ini.readString(sec, QStringLiteral("hashTentativaEntrega"));
            d.dhHashTentativaEntrega = dataHoraIni(ini, sec, QStringLiteral("dhHashTentativaEntrega"));
            d.UF = ini.readString(sec, QStringLiteral("UF"));
            break;
        case TE::teCancInsucessoEntregaNFe:
            d.cOrgaoAutor = ini.readInteger(sec, QStringLiteral("cOrgaoAutor"), 92);
            break;
        case TE::teConcFinanceira:
            for (int i = 1;; ++i) {
                const QString si = QStringLiteral("detPag") + QString::number(i).rightJustified(3, u'0');
                if (ini.readString(si, QStringLiteral("vPag")).trimmed().isEmpty())
                    break;
                TdetPagCollectionItem& p = d.detPag.New();
                p.vPag = decimalIni(ini, si, QStringLiteral("vPag"));
                p.indPag = codigo(&TextoParaIndPag, ini.readString(si, QStringLiteral("indPag")), TfscIndicadorPagamento::ipNenhum);
                p.tPag = codigo(&TextoParaFormaPagamento, ini.readString(si, QStringLiteral("tPag"), QStringLiteral("01")),
                                TfscFormaPagamento::fpDinheiro);
                p.xPag = ini.readString(si, QStringLiteral("xPag"));
                p.dPag = dataHoraIni(ini, si, QStringLiteral("dPag"));
                p.CNPJPag = ini.readString(si, QStringLiteral("CNPJPag"));
                p.UFPag = ini.readString(si, QStringLiteral("UFPag"));
                p.CNPJIF = ini.readString(si, QStringLiteral("CNPJIF"));
                p.tBand = codigo(&TextoParaBandeiraCartao, ini.readString(si, QStringLiteral("tBand")), TfscBandeiraCartao::bcVisa);
                p.cAut = ini.readString(si, QStringLiteral("cAut"));
                p.CNPJReceb = ini.readString(si, QStringLiteral("CNPJReceb"));
                p.UFReceb = ini.readString(si, QStringLiteral("UFReceb"));
            }
            break;
        default:
            break;
        }
    }
    return true;
}
