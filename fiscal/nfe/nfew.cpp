#include "fiscal/nfe/nfew.h"

#include "fiscal/dfe/chaveacesso.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/fscvalidador.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/layouttxt.h"

#include "core/texts.h"

#include <QHash>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace {

constexpr auto kDe2 = TfscTipoCampo::tcDe2;
constexpr auto kDe4 = TfscTipoCampo::tcDe4;

bool forca(TForcarGeracaoTag opcao, TfscTipoAmbiente amb)
{
    switch (opcao) {
    case TForcarGeracaoTag::fgtSempre: return true;
    case TForcarGeracaoTag::fgtSomenteProducao: return amb == TfscTipoAmbiente::taProducao;
    case TForcarGeracaoTag::fgtSomenteHomologacao: return amb == TfscTipoAmbiente::taHomologacao;
    case TForcarGeracaoTag::fgtNunca: break;
    }
    return false;
}

bool positivo(const Currency& v) { return v > Currency(); }

// Suffix of the ICMS group name for a CST of the normal regime.
QString CSTICMSParaSufixoGrupo(TfscCSTIcms cst, double versao)
{
    using C = TfscCSTIcms;
    switch (cst) {
    case C::cst00: return QStringLiteral("00");
    case C::cst10: return QStringLiteral("10");
    case C::cst20: return QStringLiteral("20");
    case C::cst30: return QStringLiteral("30");
    case C::cst40:
    case C::cst41:
    case C::cst50: return QStringLiteral("40");
    case C::cst51: return QStringLiteral("51");
    case C::cst60: return QStringLiteral("60");
    case C::cst70: return QStringLiteral("70");
    case C::cst80: return QStringLiteral("80");
    case C::cst81: return QStringLiteral("81");
    case C::cst90: return QStringLiteral("90");
    case C::cstPart10:
    case C::cstPart90: return QStringLiteral("Part");
    case C::cstRep41: return QStringLiteral("ST");
    case C::cstRep60: return versao >= 4 ? QStringLiteral("ST") : QStringLiteral("60");
    case C::cst02: return QStringLiteral("02");
    case C::cst15: return QStringLiteral("15");
    case C::cst53: return QStringLiteral("53");
    case C::cst61: return QStringLiteral("61");
    default: return {};
    }
}

// The catalogue's texts as QString, converted once per text (every field of every document
// passes here). A small table by address answers nearly every call before the map's hashing.
const QString& texto(const char* s)
{
    struct Recente {
        const char* chave = nullptr;
        const QString* valor = nullptr;
    };
    thread_local std::array<Recente, 1024> recentes;
    Recente& r = recentes[(reinterpret_cast<std::uintptr_t>(s) >> 2) % recentes.size()];
    if (r.chave == s)
        return *r.valor;
    thread_local std::unordered_map<const char*, QString> cache;
    auto it = cache.find(s);
    if (it == cache.end())
        it = cache.emplace(s, QString::fromUtf8(s)).first;
    r = {s, &it->second};   // the map's elements stay where they are when it grows
    return it->second;
}

QString limite(int maximo)
{
    return QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") + QString::number(maximo);
}

} // namespace

TNFeW::TNFeW(TNFe& nfe) : NFe(nfe)
{
    Gerador.FIgnorarTagNivel = QStringLiteral("|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|");
    Gerador.Opcoes().QuebraLinha = QStringLiteral("|");
}

QString TNFeW::ObterNomeArquivo() const
{
    return SomenteNumeros(NFe.infNFe.ID) + QStringLiteral("-nfe.xml");
}

template <class G>
void TNFeW::campo(const CampoNFe<G>& c, const G& g, const Ajuste& a)
{
    int ocorrencia = a.ocorrencia >= 0 ? a.ocorrencia : c.ocorrencia;
    if (ocorrencia == kOcorrenciaNFe)
        ocorrencia = m_ctx.modelo == 55 ? 1 : 0;
    else if (ocorrencia == kOcorrencia938)
        ocorrencia = m_ctx.forca938 ? 1 : 0;
    else if (ocorrencia == kOcorrenciaFat)
        ocorrencia = m_ctx.fatObrigatorio && m_ctx.versao >= 4 ? 1 : 0;
    const QString& id = texto(a.id ? a.id : c.id);
    const QString& tag = texto(c.tag);
    const QString& descricao = texto(a.descricao ? a.descricao : c.descricao);
    const QVariant valor = c.valor ? c.valor(g, m_ctx) : QVariant();

    switch (c.forma) {
    case FormaCampo::CNPJCPF:
    case FormaCampo::CNPJCPFSemZeros: {
        const int barra = id.indexOf(u'/');
        Gerador.wCampoCNPJCPF(id.left(barra), id.mid(barra + 1), valor.toString(), ocorrencia == 1,
                              c.forma == FormaCampo::CNPJCPF);
        break;
    }
    case FormaCampo::CNPJ:
        Gerador.wCampoCNPJ(id, valor.toString(), 1058, ocorrencia == 1);
        break;
    default: {
        TfscTipoCampo tipo = c.tipo;
        int min = c.min;
        int max = c.max;
        if (c.forma == FormaCampo::Taxa) {
            const bool quatro = m_ctx.versao >= 3.1;
            tipo = quatro ? kDe4 : kDe2;
            min = 1;
            max = quatro ? 7 : 5;
        } else if (c.forma == FormaCampo::Unitario) {
            tipo = m_ctx.versao >= 2 ? TfscTipoCampo::tcDe10 : kDe4;
        }
        if (a.tipo != TfscTipoCampo::tcStrOrig) {
            tipo = a.tipo;
            min = a.min;
            max = a.max;
        }
        Gerador.wCampo(tipo, id, tag, min, max, ocorrencia, valor, descricao);
        break;
    }
    }
    if (c.confere) {
        const QString alerta = c.confere(g, m_ctx);
        if (!alerta.isEmpty())
            Gerador.wAlerta(id, tag, descricao, alerta);
    }
}

template <class G>
void TNFeW::campo(CatalogoNFe<G> catalogo, const char* tag, const G& g, const Ajuste& a)
{
    campo(CampoPorTag(catalogo, tag), g, a);
}

template <class G, class F>
void TNFeW::escrever(CatalogoNFe<G> catalogo, const G& g, F&& subgrupo)
{
    for (const auto& c : catalogo) {
        if (!c.vale(g, m_ctx))
            continue;
        if (c.forma == FormaCampo::Grupo)
            subgrupo(QLatin1String(c.tag));
        else
            campo(c, g);
    }
}

template <class G>
void TNFeW::escrever(CatalogoNFe<G> catalogo, const G& g)
{
    escrever(catalogo, g, [](QLatin1String) {});
}

void TNFeW::alertaLimite(const char* id, const char* tag, const char* descricao, int maximo)
{
    Gerador.wAlerta(QString::fromLatin1(id), QString::fromLatin1(tag), QString::fromUtf8(descricao), limite(maximo));
}

// Drops the still unfilled TXT record `registro` that the group just opened brought in, for
// records that share a group with another but exclude each other.
void TNFeW::omitirRegistroTXT(const char* registro)
{
    const QString nome = QString::fromLatin1(registro).toUpper();
    for (const QString& linha : Gerador.LayoutArquivoTXT) {
        const QString corpo = linha.mid(linha.indexOf(u'>') + 1).trimmed();
        if (corpo.section(u'|', 0, 0) != nome)
            continue;
        QString& txt = Gerador.ArquivoFormatoTXT;
        const qsizetype pos = txt.lastIndexOf(linha + u'\r');
        if (pos >= 0)
            txt.remove(pos, linha.size() + 1);
        return;
    }
}

template <class L>
L TNFeW::AjustarMunicipioUF(const L& local) const
{
    L l = local;
    if (l.cPais != 1058) {
        l.cMun = 9999999;
        l.xMun = QStringLiteral("EXTERIOR");
        l.UF = QStringLiteral("EX");
    }
    // NormatizarMunicipios needs the municipalities file, which the program does not ship yet;
    // the values go out as given.
    return l;
}

bool TNFeW::GerarXml()
{
    Gerador.ListaDeAlertas.clear();
    const double versao = NFe.infNFe.Versao;
    m_versao = QString::number(versao, 'f', 2);
    m_ctx = ContextoNFe();
    m_ctx.nfe = &NFe;
    m_ctx.versao = versao;
    m_ctx.modelo = NFe.Ide.modelo;
    m_ctx.forca938 = forca(Opcoes.ForcarGerarTagRejeicao938, NFe.Ide.tpAmb);
    m_ctx.forca906 = NFe.Ide.indFinal == TfscConsumidorFinal::cfConsumidorFinal
                     && forca(Opcoes.ForcarGerarTagRejeicao906, NFe.Ide.tpAmb);
    m_ctx.fatObrigatorio = Opcoes.CamposFatObrigatorios;

    // The key is built anew on every run; a drawn numeric code stays in the model.
    const QString documento = NFe.Avulsa.CNPJ.isEmpty() ? NFe.Emit.CNPJCPF : NFe.Avulsa.CNPJ;
    const QString chave = MontarChaveAcesso(NFe.Ide.cUF, documento, NFe.Ide.serie,
                                            NFe.Ide.dEmi.isValid() ? NFe.Ide.dEmi.date() : QDate(1899, 12, 30),
                                            NFe.Ide.nNF, TpEmisParaTexto(NFe.Ide.tpEmis).toInt(), NFe.Ide.cNF,
                                            NFe.Ide.modelo);
    m_ctx.chave = chave;
    NFe.infNFe.ID = QStringLiteral("NFe") + chave;
    NFe.Ide.cDV = DigitoDaChave(chave);
    NFe.Ide.cNF = chave.mid(35, 8).toInt();
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        m_ctx.idCSRT = IdCSRT;
        m_ctx.hashCSRT = HashCSRTDaChave(CSRT, chave);
    }

    Gerador.LayoutArquivoTXT.clear();
    if (Opcoes.GerarTXTSimultaneamente)
        Gerador.LayoutArquivoTXT = MontarLayoutTXT(m_versao).split(u'\n', Qt::SkipEmptyParts);
    for (QString& linha : Gerador.LayoutArquivoTXT)
        linha = linha.trimmed();
    Gerador.LayoutArquivoTXT.removeAll(QString());
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ArquivoFormatoTXT.clear();

    const QString atributoVersao = QStringLiteral("versao=\"") + m_versao + u'"';
    const QString xmlns = QStringLiteral("xmlns=\"") + QString::fromUtf16(kNamespaceNFe) + u'"';
    const bool comProtocolo = !NFe.procNFe.nProt.isEmpty();
    // The TXT header sits under its own marker from 3.10 on; it is written so a TXT reader
    // finds the file's first line where it expects it.
    Gerador.gtNivel(QStringLiteral("B"));
    if (comProtocolo)
        Gerador.wGrupo(QStringLiteral("nfeProc ") + atributoVersao + u' ' + xmlns);
    Gerador.wGrupo(QStringLiteral("NFe ") + xmlns);
    Gerador.wGrupo(QStringLiteral("infNFe ") + atributoVersao + QStringLiteral(" Id=\"") + NFe.infNFe.ID + u'"',
                   QStringLiteral("A01"));
    GerarInfNFe();
    Gerador.wGrupo(QStringLiteral("/infNFe"));

    if (!NFe.infNFeSupl.qrCode.isEmpty()) {
        Gerador.wGrupo(QStringLiteral("infNFeSupl"), QStringLiteral("ZX01"));
        const QString qr = NFe.infNFeSupl.qrCode.contains(QLatin1String("?p="))
                               ? NFe.infNFeSupl.qrCode
                               : QStringLiteral("<![CDATA[") + NFe.infNFeSupl.qrCode + QStringLiteral("]]>");
        Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("ZX02"), QStringLiteral("qrCode"), 100, 600, 1, qr,
                       QStringLiteral("Texto com o QR-Code impresso no DANFE NFC-e."), false);
        if (m_ctx.versao >= 4)
            Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("ZX03"), QStringLiteral("urlChave"), 21, 85, 1,
                           NFe.infNFeSupl.urlChave,
                           QStringLiteral("URL de consulta por chave de acesso a ser impressa no DANFE NFC-e"), false);
        Gerador.wGrupo(QStringLiteral("/infNFeSupl"));
    }

    const TSignature& s = NFe.signature;
    const bool assinada = !s.DigestValue.isEmpty() && !s.SignatureValue.isEmpty() && !s.X509Certificate.isEmpty();
    const bool vazia = s.DigestValue.isEmpty() && s.SignatureValue.isEmpty() && s.X509Certificate.isEmpty();
    bool comAssinatura = false;
    switch (Opcoes.GerarTagAssinatura) {
    case TfscTagAssinatura::taSempre: comAssinatura = true; break;
    case TfscTagAssinatura::taNunca: break;
    case TfscTagAssinatura::taSomenteSeAssinada: comAssinatura = assinada; break;
    case TfscTagAssinatura::taSomenteParaNaoAssinada: comAssinatura = vazia; break;
    }
    if (comAssinatura) {
        NFe.signature.URI = QStringLiteral("#NFe") + SomenteNumeros(NFe.infNFe.ID);
        NFe.signature.Gerador.Opcoes().IdentarXML = Gerador.Opcoes().IdentarXML;
        NFe.signature.GerarXML();
        Gerador.wTexto(NFe.signature.Gerador.ArquivoFormatoXML);
    }
    Gerador.wGrupo(QStringLiteral("/NFe"));

    if (comProtocolo) {
        const TProcNFe& p = NFe.procNFe;
        QString prot = QStringLiteral("<protNFe ") + atributoVersao + QStringLiteral("><infProt>")
                       + QStringLiteral("<tpAmb>") + TpAmbParaTexto(p.tpAmb) + QStringLiteral("</tpAmb>")
                       + QStringLiteral("<verAplic>") + p.verAplic + QStringLiteral("</verAplic>")
                       + QStringLiteral("<chNFe>") + p.chNFe + QStringLiteral("</chNFe>")
                       + QStringLiteral("<dhRecbto>") + DataHoraNFe(p.dhRecbto, SiglaUFPorCodigo(NFe.Ide.cUF), versao >= 3.1)
                       + QStringLiteral("</dhRecbto>")
                       + QStringLiteral("<nProt>") + p.nProt + QStringLiteral("</nProt>")
                       + QStringLiteral("<digVal>") + p.digVal + QStringLiteral("</digVal>")
                       + QStringLiteral("<cStat>") + QString::number(p.cStat) + QStringLiteral("</cStat>")
                       + QStringLiteral("<xMotivo>") + p.xMotivo + QStringLiteral("</xMotivo>");
        if (p.cMsg > 0 || !p.xMsg.isEmpty())
            prot += QStringLiteral("<cMsg>") + QString::number(p.cMsg) + QStringLiteral("</cMsg><xMsg>") + p.xMsg
                    + QStringLiteral("</xMsg>");
        prot += QStringLiteral("</infProt></protNFe>");
        Gerador.wTexto(prot);
        Gerador.wGrupo(QStringLiteral("/nfeProc"));
    }

    Gerador.gtAjustarRegistros(NFe.infNFe.ID);
    return Gerador.ListaDeAlertas.isEmpty();
}

void TNFeW::GerarInfNFe()
{
    const double v = m_ctx.versao;
    GerarIde();
    GerarEmit();
    if (!NFe.Avulsa.CNPJ.trimmed().isEmpty())
        GerarAvulsa();
    if (!NFe.Dest.CNPJCPF.isEmpty() || !NFe.Dest.idEstrangeiro.isEmpty() || NFe.Dest.EnderDest.UF == QLatin1String("EX")
        || m_ctx.modelo != 65)
        GerarDest();
    if (!NFe.Retirada.xLgr.trimmed().isEmpty())
        GerarRetirada();
    if (!NFe.Entrega.xLgr.trimmed().isEmpty())
        GerarEntrega();
    GerarAutXML();
    GerarDet();
    GerarTotal();
    GerarTransp();
    GerarCobr();
    if ((v >= 3 && m_ctx.modelo != 55) || v >= 4)
        GerarPag();
    if (v >= 4)
        GerarInfIntermed();
    GerarInfAdic();
    GerarExporta();
    GerarCompra();
    GerarCana();
    if (v >= 4)
        GerarInfRespTec();
    if (NFe.agropecuario.defensivo.Count() > 0 || NFe.agropecuario.guiaTransito.tpGuia != TtpGuia::tpgNenhum)
        GerarAgropecuario();
}

// ---- identification, parties and places ----

void TNFeW::GerarIde()
{
    Gerador.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    escrever(CatalogoIde(), NFe.Ide, [this](QLatin1String) {
        if (NFe.Ide.NFref.Count() == 0)
            return;
        GerarNFref();
        Gerador.IDNivel = QStringLiteral("B01");
    });
    Gerador.wGrupo(QStringLiteral("/ide"));
}

void TNFeW::GerarNFref()
{
    // From 3.10 the TXT layout files the referenced documents under the BA markers.
    const bool ba = m_ctx.versao >= 3.1;
    for (const TNFrefCollectionItem& r : NFe.Ide.NFref) {
        Gerador.wGrupo(QStringLiteral("NFref"), ba ? QStringLiteral("BA") : QStringLiteral("B12a"));
        if (!r.refNFe.isEmpty()) {
            Gerador.wCampo(TfscTipoCampo::tcEsp, QStringLiteral("B13"), QStringLiteral("refNFe"), 44, 44, 1,
                           SomenteNumeros(r.refNFe), QStringLiteral("Chave de acesso das NF-e referenciadas"));
            if (!ChaveDFeValida(r.refNFe))
                Gerador.wAlerta(QStringLiteral("B13"), QStringLiteral("refNFe"), QStringLiteral("Chave de acesso das NF-e referenciadas"),
                                QStringLiteral("Conteúdo inválido"));
        } else if (!r.refNFeSig.isEmpty()) {
            Gerador.wCampo(TfscTipoCampo::tcEsp, QStringLiteral("B13"), QStringLiteral("refNFeSig"), 44, 44, 1,
                           SomenteNumeros(r.refNFeSig), QStringLiteral("Chave de acesso das NF-e referenciadas"));
        }
        if (r.RefNF.nNF > 0) {
            Gerador.wGrupo(QStringLiteral("refNF"), ba ? QStringLiteral("BA03") : QStringLiteral("B14"));
            escrever(CatalogoRefNF(), r.RefNF);
            Gerador.wGrupo(QStringLiteral("/refNF"));
        }
        if (r.RefNFP.nNF > 0) {
            Gerador.wGrupo(QStringLiteral("refNFP"), ba ? QStringLiteral("BA10") : QStringLiteral("B20a"));
            escrever(CatalogoRefNFP(), r.RefNFP);
            Gerador.wGrupo(QStringLiteral("/refNFP"));
        }
        if (!r.refCTe.isEmpty()) {
            Gerador.wCampo(TfscTipoCampo::tcEsp, QStringLiteral("B20i"), QStringLiteral("refCTe"), 44, 44, 1,
                           SomenteNumeros(r.refCTe), QStringLiteral("Chave de acesso do CT-e referenciado"));
            if (!ChaveDFeValida(r.refCTe))
                Gerador.wAlerta(QStringLiteral("B20i"), QStringLiteral("refCTe"), QStringLiteral("Chave de acesso do CT-e referenciado"),
                                QStringLiteral("Conteúdo inválido"));
        }
        if (!r.RefECF.nCOO.isEmpty()) {
            Gerador.wGrupo(QStringLiteral("refECF"), ba ? QStringLiteral("BA20") : QStringLiteral("B20j"));
            escrever(CatalogoRefECF(), r.RefECF);
            Gerador.wGrupo(QStringLiteral("/refECF"));
        }
        Gerador.wGrupo(QStringLiteral("/NFref"));
    }
    if (NFe.Ide.NFref.Count() > 999)
        alertaLimite("B12a", "NFref", "Quantidade de Documento Fiscal", 999);
}

void TNFeW::GerarEmit()
{
    Gerador.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    escrever(CatalogoEmit(), NFe.Emit, [this](QLatin1String) {
        TEndereco e = NFe.Emit.EnderEmit;
        e.cPais = 1058;
        e = AjustarMunicipioUF(e);
        Gerador.wGrupo(QStringLiteral("enderEmit"), QStringLiteral("C05"));
        escrever(CatalogoEnderEmit(), e);
        Gerador.wGrupo(QStringLiteral("/enderEmit"));
        Gerador.IDNivel = QStringLiteral("C01");
    });
    Gerador.wGrupo(QStringLiteral("/emit"));
}

void TNFeW::GerarAvulsa()
{
    Gerador.wGrupo(QStringLiteral("avulsa"), QStringLiteral("D01"));
    escrever(CatalogoAvulsa(), NFe.Avulsa);
    Gerador.wGrupo(QStringLiteral("/avulsa"));
}

void TNFeW::GerarDest()
{
    if (m_ctx.versao < 3.1)
        NFe.Dest.indIEDest = TfscindIEDest::inContribuinte;
    Gerador.wGrupo(QStringLiteral("dest"), QStringLiteral("E01"));
    escrever(CatalogoDest(), NFe.Dest, [this](QLatin1String) {
        const TEndereco e = AjustarMunicipioUF(NFe.Dest.EnderDest);
        Gerador.wGrupo(QStringLiteral("enderDest"), QStringLiteral("E05"));
        escrever(CatalogoEnderDest(), e);
        Gerador.wGrupo(QStringLiteral("/enderDest"));
        Gerador.IDNivel = QStringLiteral("E01");
    });
    Gerador.wGrupo(QStringLiteral("/dest"));
}

void TNFeW::GerarRetirada()
{
    Gerador.wGrupo(QStringLiteral("retirada"), QStringLiteral("F01"));
    escrever(CatalogoRetirada(), AjustarMunicipioUF(NFe.Retirada));
    Gerador.wGrupo(QStringLiteral("/retirada"));
}

void TNFeW::GerarEntrega()
{
    Gerador.wGrupo(QStringLiteral("entrega"), QStringLiteral("G01"));
    escrever(CatalogoEntrega(), NFe.Entrega);
    Gerador.wGrupo(QStringLiteral("/entrega"));
}

void TNFeW::GerarAutXML()
{
    for (const TautXMLCollectionItem& a : NFe.autXML) {
        Gerador.wGrupo(QStringLiteral("autXML"), QStringLiteral("G50"));
        Gerador.wCampoCNPJCPF(QStringLiteral("G51"), QStringLiteral("G52"), a.CNPJCPF, true, true);
        Gerador.wGrupo(QStringLiteral("/autXML"));
    }
    if (NFe.autXML.Count() > 10)
        Gerador.wAlerta(QStringLiteral("G50"), QStringLiteral("autXML"), QString(), limite(10));
}

void TNFeW::GerarAgropecuario()
{
    const Tagropecuario& a = NFe.agropecuario;
    Gerador.wGrupo(QStringLiteral("agropecuario"), QStringLiteral("ZF01"));
    if (a.defensivo.Count() > 0) {
        for (const TdefensivoCollectionItem& d : a.defensivo) {
            Gerador.wGrupo(QStringLiteral("defensivo"), QStringLiteral("ZF02"));
            Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("ZF03"), QStringLiteral("nReceituario"), 1, 30, 1, d.nReceituario,
                           QStringLiteral("Número da Receita ou Receituário de Aplicação do defensivo"));
            Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("ZF03a"), QStringLiteral("CPFRespTec"), 1, 11, 1, d.CPFRespTec,
                           QStringLiteral("CPF do Responsável Técnico, emitente do receituário"));
            Gerador.wGrupo(QStringLiteral("/defensivo"));
        }
        if (a.defensivo.Count() > 20)
            Gerador.wAlerta(QStringLiteral("ZF02"), QStringLiteral("defensivo"), QString(), limite(20));
    } else {
        const TguiaTransito& g = a.guiaTransito;
        Gerador.wGrupo(QStringLiteral("guiaTransito"), QStringLiteral("ZF04"));
        Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("ZF06"), QStringLiteral("tpGuia"), 0, 1, 1, TpGuiaParaTexto(g.tpGuia),
                       QStringLiteral("Tipo da Guia"));
        Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("ZF05"), QStringLiteral("UFGuia"), 0, 2, 1, g.UFGuia,
                       QStringLiteral(" UF de emissão da guia"));
        Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("ZF07"), QStringLiteral("serieGuia"), 1, 9, 0, g.serieGuia,
                       QStringLiteral("Série da Guia"));
        Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("ZF08"), QStringLiteral("nGuia"), 1, 9, 1, g.nGuia,
                       QStringLiteral("Número da Guia"));
        Gerador.wGrupo(QStringLiteral("/guiaTransito"));
    }
    Gerador.wGrupo(QStringLiteral("/agropecuario"));
}

// ---- items ----

void TNFeW::GerarDet()
{
    for (int i = 0; i < NFe.Det.Count(); ++i) {
        TDetCollectionItem& item = NFe.Det[i];
        Gerador.wGrupo(QStringLiteral("det nItem=\"") + QString::number(item.Prod.nItem) + u'"', QStringLiteral("H01"));
        GerarDetProd(i);
        GerarImposto(i);
        if (positivo(item.pDevol))
            GerarImpostoDevol(i);
        Gerador.IDNivel = QStringLiteral("H01");
        Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("V01"), QStringLiteral("infAdProd"), 1, 500, 0, item.infAdProd,
                       QStringLiteral("Informações adicionais do Produto"));
        GerarObsItem(i);
        Gerador.wGrupo(QStringLiteral("/det"));
    }
    if (NFe.Det.Count() > 990)
        alertaLimite("H02", "nItem", "Numero do item", 990);
}

void TNFeW::GerarDetProd(int i)
{
    TProd& p = NFe.Det[i].Prod;
    if (m_ctx.versao >= 4) {
        if (p.cEAN.trimmed().isEmpty())
            p.cEAN = QStringLiteral("SEM GTIN");
        if (p.cEANTrib.trimmed().isEmpty())
            p.cEANTrib = QStringLiteral("SEM GTIN");
    }
    const double v = m_ctx.versao;
    Gerador.wGrupo(QStringLiteral("prod"), QStringLiteral("I01"));
    escrever(CatalogoProd(), p, [&](QLatin1String grupo) {
        if (grupo == QLatin1String("NVE")) {
            for (const TNVECollectionItem& n : p.NVE) {
                Gerador.gtNivel(QStringLiteral("I05a"));  // one TXT record per code
                Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("I05a"), QStringLiteral("NVE"), 6, 6, 0, n.NVE,
                               QStringLiteral("Nomenclatura de Valor Aduaneiro e Estatística"));
                if (!NVEValido(n.NVE))
                    Gerador.wAlerta(QStringLiteral("I05a"), QStringLiteral("NVE"), QString(), QStringLiteral("Conteúdo inválido"));
            }
            if (p.NVE.Count() > 8)
                alertaLimite("I05a", "NVE", "Numero do item", 8);
            // CEST follows in the XML, but the TXT gives it its own record after the NVEs.
            const QString cest = SomenteNumeros(p.CEST);
            if (!cest.isEmpty() && !Gerador.LayoutArquivoTXT.isEmpty()) {
                Gerador.gtNivel(QStringLiteral("I05c"));
                Gerador.gtCampo(QStringLiteral("CEST"), cest);
            }
        } else if (grupo == QLatin1String("gCred")) {
            for (const auto& c : p.CredPresumido) {
                Gerador.wGrupo(QStringLiteral("gCred"), QStringLiteral("I05g"));
                escrever(CatalogoGCred(), c);
                Gerador.wGrupo(QStringLiteral("/gCred"));
            }
            if (p.CredPresumido.Count() > 4)
                alertaLimite("I05g", "gCred", "Numero do item", 4);
        } else if (grupo == QLatin1String("DI")) {
            for (const TDICollectionItem& di : p.DI) {
                Gerador.wGrupo(QStringLiteral("DI"), QStringLiteral("I18"));
                escrever(CatalogoDI(), di, [&](QLatin1String) {
                    for (const TAdiCollectionItem& a : di.adi) {
                        Gerador.wGrupo(QStringLiteral("adi"), QStringLiteral("I25"));
                        escrever(CatalogoAdi(), a);
                        Gerador.wGrupo(QStringLiteral("/adi"));
                    }
                    if (di.adi.Count() > 999)
                        alertaLimite("I25", "adi", "Numero do item", 999);
                });
                Gerador.wGrupo(QStringLiteral("/DI"));
            }
            if (p.DI.Count() > 100)
                alertaLimite("I18", "DI", "Numero do item", 100);
        } else if (grupo == QLatin1String("detExport")) {
            for (const TdetExportCollectionItem& d : p.detExport) {
                Gerador.wGrupo(QStringLiteral("detExport"), QStringLiteral("I50"));
                escrever(CatalogoDetExport(), d, [&](QLatin1String) {
                    Gerador.wGrupo(QStringLiteral("exportInd"), QStringLiteral("I52"));
                    escrever(CatalogoExportInd(), d);
                    Gerador.wGrupo(QStringLiteral("/exportInd"));
                });
                Gerador.wGrupo(QStringLiteral("/detExport"));
            }
            if (p.detExport.Count() > 500)
                alertaLimite("I50", "detExport", "Numero do item", 500);
        } else if (grupo == QLatin1String("rastro")) {
            for (const TRastroCollectionItem& r : p.rastro) {
                Gerador.wGrupo(QStringLiteral("rastro"), QStringLiteral("I80"));
                escrever(CatalogoRastro(), r);
                Gerador.wGrupo(QStringLiteral("/rastro"));
            }
            if (p.rastro.Count() > 500)
                alertaLimite("I80", "rastro", "Numero do item", 500);
        } else if (grupo == QLatin1String("veicProd")) {
            Gerador.wGrupo(QStringLiteral("veicProd"), QStringLiteral("J01"));
            escrever(CatalogoVeicProd(), p.veicProd);
            Gerador.wGrupo(QStringLiteral("/veicProd"));
        } else if (grupo == QLatin1String("med")) {
            for (const TMedCollectionItem& m : p.med) {
                Gerador.wGrupo(QStringLiteral("med"), QStringLiteral("K01"));
                escrever(CatalogoMed(), m);
                Gerador.wGrupo(QStringLiteral("/med"));
            }
            const int maximo = v >= 4 ? 1 : 500;
            if (p.med.Count() > maximo)
                alertaLimite("K01", "med", "Numero do item", maximo);
        } else if (grupo == QLatin1String("arma")) {
            for (const TArmaCollectionItem& a : p.arma) {
                Gerador.wGrupo(QStringLiteral("arma"), QStringLiteral("L01"));
                escrever(CatalogoArma(), a);
                Gerador.wGrupo(QStringLiteral("/arma"));
            }
            if (p.arma.Count() > 500)
                alertaLimite("L01", "arma", "Numero do item", 500);
        } else if (grupo == QLatin1String("comb")) {
            GerarComb(p.comb);
        }
        // The product's own fields after a nested group still belong to its TXT record.
        Gerador.IDNivel = QStringLiteral("I01");
    });
    Gerador.wGrupo(QStringLiteral("/prod"));
}

void TNFeW::GerarComb(const TComb& comb)
{
    const bool icmsAntigo = comb.ICMS.vBCICMS > Currency() || comb.ICMS.vICMS > Currency()
                            || comb.ICMS.vBCICMSST > Currency() || comb.ICMS.vICMSST > Currency()
                            || comb.ICMSInter.vBCICMSSTDest > Currency() || comb.ICMSInter.vICMSSTDest > Currency()
                            || comb.ICMSCons.vBCICMSSTCons > Currency() || comb.ICMSCons.vICMSSTCons > Currency();
    const bool formaNova = m_ctx.versao >= 2 || !icmsAntigo;
    Gerador.wGrupo(QStringLiteral("comb"), m_ctx.versao >= 3.1 ? QStringLiteral("LA") : QStringLiteral("L01"));
    const auto cidE = [&] {
        Gerador.wGrupo(QStringLiteral("CIDE"), m_ctx.versao >= 3.1 ? QStringLiteral("LA07") : QStringLiteral("L105"));
        escrever(CatalogoCIDE(), comb.CIDE);
        Gerador.wGrupo(QStringLiteral("/CIDE"));
    };
    for (const auto& c : CatalogoComb()) {
        if (!c.vale(comb, m_ctx))
            continue;
        const QLatin1String tag(c.tag);
        const bool depoisDoCodif = tag == QLatin1String("UFCons") || tag == QLatin1String("pBio") || c.forma == FormaCampo::Grupo;
        if (depoisDoCodif && !formaNova)
            continue;
        if (c.forma != FormaCampo::Grupo) {
            campo(c, comb);
        } else if (tag == QLatin1String("CIDE")) {
            cidE();
        } else if (tag == QLatin1String("encerrante")) {
            Gerador.wGrupo(QStringLiteral("encerrante"), QStringLiteral("LA11"));
            escrever(CatalogoEncerrante(), comb.encerrante);
            Gerador.wGrupo(QStringLiteral("/encerrante"));
        } else if (tag == QLatin1String("origComb")) {
            for (const auto& o : comb.origComb) {
                Gerador.wGrupo(QStringLiteral("origComb"), QStringLiteral("LA18"));
                escrever(CatalogoOrigComb(), o);
                Gerador.wGrupo(QStringLiteral("/origComb"));
            }
            if (comb.origComb.Count() > 30)
                alertaLimite("LA18", "origComb", "Numero do item", 30);
        }
    }
    if (!formaNova) {
        // The fuel ICMS groups of the layouts before 2.00.
        const auto d2 = [&](const char* id, const char* tag, const Currency& v, const char* desc) {
            Gerador.wCampo(kDe2, QString::fromLatin1(id), QString::fromLatin1(tag), 1, 15, 1, QVariant::fromValue(v),
                           QString::fromUtf8(desc));
        };
        if (comb.CIDE.qBCProd > Currency() || comb.CIDE.vAliqProd > Currency() || comb.CIDE.vCIDE > Currency())
            cidE();
        Gerador.wGrupo(QStringLiteral("ICMSComb"), QStringLiteral("L109"));
        d2("L110", "vBCICMS", comb.ICMS.vBCICMS, "BC do ICMS");
        d2("L111", "vICMS", comb.ICMS.vICMS, "Valor do ICMS");
        d2("L112", "vBCICMSST", comb.ICMS.vBCICMSST, "BC do ICMS ST retido");
        d2("L113", "vICMSST", comb.ICMS.vICMSST, "Valor do ICMS Substituição Tributaria");
        Gerador.wGrupo(QStringLiteral("/ICMSComb"));
        if (comb.ICMSInter.vBCICMSSTDest > Currency() || comb.ICMSInter.vICMSSTDest > Currency()) {
            Gerador.wGrupo(QStringLiteral("ICMSInter"), QStringLiteral("L114"));
            d2("L115", "vBCICMSSTDest", comb.ICMSInter.vBCICMSSTDest, "BC do ICMS ST da UF de destino");
            d2("L116", "vICMSSTDest", comb.ICMSInter.vICMSSTDest, "Valor do ICMS Substituição Tributaria da UF de Destino");
            Gerador.wGrupo(QStringLiteral("/ICMSInter"));
        }
        if (comb.ICMSCons.vBCICMSSTCons > Currency() || comb.ICMSCons.vICMSSTCons > Currency()
            || !comb.ICMSCons.UFcons.trimmed().isEmpty()) {
            Gerador.wGrupo(QStringLiteral("ICMSCons"), QStringLiteral("L117"));
            d2("L118", "vBCICMSSTCons", comb.ICMSCons.vBCICMSSTCons, "Valor do ICMS ST da UF de consumo");
            d2("L119", "vICMSSTCons", comb.ICMSCons.vICMSSTCons, "Valor do ICMS Substituição Tributaria da UF de Consumo");
            Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("L120"), QStringLiteral("UFCons"), 2, 2, 1, comb.ICMSCons.UFcons,
                           QStringLiteral("Sigla da UF de consumo"));
            if (!SiglaUFValida(comb.ICMSCons.UFcons))
                Gerador.wAlerta(QStringLiteral("L120"), QStringLiteral("UFcons"), QStringLiteral("Sigla da UF de consumo"),
                                QStringLiteral("Conteúdo inválido"));
            Gerador.wGrupo(QStringLiteral("/ICMSCons"));
        }
    }
    Gerador.wGrupo(QStringLiteral("/comb"));
}

void TNFeW::GerarImposto(int i)
{
    const TImposto& imp = NFe.Det[i].Imposto;
    const double v = m_ctx.versao;
    Gerador.wGrupo(QStringLiteral("imposto"), QStringLiteral("M01"));
    Gerador.wCampo(kDe2, QStringLiteral("M02"), QStringLiteral("vTotTrib"), 1, 15, 0, QVariant::fromValue(imp.vTotTrib),
                   QStringLiteral("Valor Aproximado Total de Tributos"));
    const bool servico = imp.ISSQN.cSitTrib != TfscISSQNcSitTrib::ISSQNcSitTribVazio || (v > 3 && !imp.ISSQN.cListServ.isEmpty());
    if (servico) {
        if (v >= 3)
            GerarIPI(i);
        GerarISSQN(i);
    } else {
        GerarICMS(i);
        GerarIPI(i);
        GerarII(i);
    }
    GerarPIS(i);
    GerarPISST(i);
    GerarCOFINS(i);
    GerarCOFINSST(i);
    if (positivo(imp.ICMSUFDest.pICMSInterPart))
        GerarICMSUFDest(i);
    Gerador.wGrupo(QStringLiteral("/imposto"));
}

// ---- ICMS ----

void TNFeW::GerarICMS(int i)
{
    using C = TfscCSTIcms;
    using N = TfscCSOSNIcms;
    const TICMS& g = NFe.Det[i].Imposto.ICMS;
    const double v = m_ctx.versao;
    const CatalogoNFe<TICMS> cat = CatalogoICMS();
    const auto f = [&](const char* tag, int ocorrencia = 1, const char* id = nullptr) {
        Ajuste a;
        a.ocorrencia = ocorrencia;
        a.id = id;
        campo(cat, tag, g, a);
    };
    const auto fTipo = [&](const char* tag, int ocorrencia, TfscTipoCampo tipo, int min, int max, const char* id = nullptr) {
        Ajuste a;
        a.ocorrencia = ocorrencia;
        a.tipo = tipo;
        a.min = min;
        a.max = max;
        a.id = id;
        campo(cat, tag, g, a);
    };
    const auto algum = [](std::initializer_list<Currency> valores) {
        return std::any_of(valores.begin(), valores.end(), [](const Currency& x) { return positivo(x); });
    };
    const auto st = [&] {
        f("modBCST");
        f("pMVAST", 0);
        f("pRedBCST", 0);
        f("vBCST");
        f("pICMSST");
        f("vICMSST");
    };
    const auto fcp = [&](const char* idBC = nullptr, const char* idP = nullptr, const char* idV = nullptr) {
        if (v >= 4 && algum({g.vBCFCP, g.pFCP, g.vFCP})) {
            f("vBCFCP", 1, idBC);
            f("pFCP", 1, idP);
            f("vFCP", 1, idV);
        }
    };
    const auto fcpst = [&] {
        if (v >= 4 && algum({g.vBCFCPST, g.pFCPST, g.vFCPST})) {
            f("vBCFCPST");
            f("pFCPST");
            f("vFCPST");
        }
    };
    const auto deson = [&](double desde = 3.1) {
        if (v >= desde && positivo(g.vICMSDeson)) {
            f("vICMSDeson");
            f("motDesICMS");
            if (v >= 4)
                f("indDeduzDeson", 0);
        }
    };
    const auto desonst = [&] {
        if (v >= 4 && positivo(g.vICMSSTDeson)) {
            f("vICMSSTDeson");
            f("motDesICMSST");
        }
    };
    const auto efet = [&] {
        if (algum({g.pRedBCEfet, g.vBCEfet, g.pICMSEfet, g.vICMSEfet}) || m_ctx.forca906) {
            f("pRedBCEfet");
            f("vBCEfet");
            f("pICMSEfet");
            f("vICMSEfet");
        }
    };
    // ICMS60 and ICMSSN500 from their step 2 on.
    const auto retido = [&](bool sn500) {
        if (algum({g.vBCSTRet, g.pST, g.vICMSSubstituto, g.vICMSSTRet}) || m_ctx.forca938) {
            f("vBCSTRet");
            if (v >= 4) {
                f("pST", 1, sn500 ? "N26.1" : "N26a");
                f("vICMSSubstituto", kOcorrencia938);
            }
            f("vICMSSTRet");
        }
        if (v < 4)
            return;
        if (algum({g.vBCFCPSTRet, g.pFCPSTRet, g.vFCPSTRet})) {
            f("vBCFCPSTRet", 1, sn500 ? "N27a" : "N23a");
            f("pFCPSTRet");
            f("vFCPSTRet");
        }
        efet();
    };
    const auto proprio90 = [&] {
        if (algum({g.vBC, g.vICMS})) {
            f("modBC");
            f("vBC");
            f("pRedBC", 0);
            f("pICMS");
            f("vICMS");
        }
    };

    Gerador.wGrupo(QStringLiteral("ICMS"), QStringLiteral("N01"));
    const bool mono = g.CST == C::cst02 || g.CST == C::cst15 || g.CST == C::cst53 || g.CST == C::cst61;
    const bool simples = NFe.Emit.CRT == TfscCRT::crtSimplesNacional || NFe.Emit.CRT == TfscCRT::crtMEI;
    if (mono || !simples) {
        const QString sufixo = CSTICMSParaSufixoGrupo(g.CST, v);
        Gerador.wGrupo(QStringLiteral("ICMS") + sufixo, u'N' + CSTICMSParaIdGrupo(g.CST));
        if (g.CST == C::cst90)
            Gerador.gtNivel(QStringLiteral("N10"));  // the TXT layout files ICMS90 under N10
        f("orig");
        f("CST");
        switch (g.CST) {
        case C::cst00:
            f("modBC"); f("vBC"); f("pICMS"); f("vICMS");
            if (v >= 4 && algum({g.pFCP, g.vFCP})) {
                f("pFCP");
                f("vFCP");
            }
            break;
        case C::cst10:
            f("modBC"); f("vBC"); f("pICMS"); f("vICMS");
            fcp(); st(); fcpst(); desonst();
            break;
        case C::cstPart10:
            f("modBC"); f("vBC");
            fTipo("pRedBC", 0, kDe2, 1, 5);
            f("pICMS"); f("vICMS");
            st(); fcpst();
            if (!g.UFST.isEmpty() || !g.pBCOp.isZero()) {
                f("pBCOp");
                f("UFST");
            }
            break;
        case C::cst20:
            f("modBC"); f("pRedBC"); f("vBC"); f("pICMS"); f("vICMS");
            fcp(); deson();
            break;
        case C::cst30:
            st(); fcpst(); deson();
            break;
        case C::cst40:
        case C::cst41:
        case C::cst50:
            if (v >= 3.1) {
                if (positivo(g.vICMSDeson)) {
                    f("vICMSDeson", 1, "N13a");
                    f("motDesICMS", 1, "N13b");
                    if (v >= 4)
                        f("indDeduzDeson", 0, "N13c");
                }
            } else {
                f("vICMS", 0);
                if (positivo(g.vICMS))
                    fTipo("motDesICMS", 0, TfscTipoCampo::tcStr, 1, 1, "N28");
            }
            break;
        case C::cst51:
            if (g.modBC != TfscDeterminacaoBaseIcms::dbiNenhum)
                f("modBC");
            f("pRedBC"); f("cBenefRBC", 0); f("vBC"); f("pICMS"); f("vICMSOp"); f("pDif"); f("vICMSDif"); f("vICMS");
            fcp();
            if (v >= 4 && algum({g.pFCPDif, g.vFCPDif, g.vFCPEfet})) {
                f("pFCPDif");
                f("vFCPDif");
                f("vFCPEfet", 0);
            }
            break;
        case C::cst60:
            if (v < 2) {
                f("vBCST");
                f("vICMSST");
            } else {
                retido(false);
            }
            break;
        case C::cst70:
            f("modBC"); f("pRedBC"); f("vBC"); f("pICMS"); f("vICMS");
            fcp("N23a", "N23b", "N23d"); st(); fcpst(); deson(3); desonst();
            break;
        case C::cst90:
        case C::cstPart90: {
            const bool noventa = g.CST == C::cst90;
            proprio90();
            if (noventa && v >= 4 && algum({g.vBCFCP, g.pFCP, g.vFCP})) {
                f("vBCFCP", 0); f("pFCP", 0); f("vFCP", 0);
            }
            if (algum({g.vBCST, g.vICMSST, g.pICMSST})) {
                f("modBCST");
                fTipo("pMVAST", 0, kDe2, 1, 5);
                f("pRedBCST", 0); f("vBCST"); f("pICMSST"); f("vICMSST");
            }
            if (v >= 4 && algum({g.vBCFCPST, g.pFCPST, g.vFCPST})) {
                f("vBCFCPST", 0); f("pFCPST", 0); f("vFCPST", 0);
            }
            if (noventa) {
                deson();
            } else if (!g.UFST.isEmpty() || !g.pBCOp.isZero()) {
                f("pBCOp");
                f("UFST");
            }
            if (noventa)
                desonst();
            break;
        }
        case C::cstRep41:
        case C::cstRep60: {
            Ajuste a;
            a.descricao = "BC do ICMS ST retido";
            campo(cat, "vBCSTRet", g, a);
            if (v >= 4) {
                f("pST", kOcorrencia938);
                f("vICMSSubstituto", kOcorrencia938);
            }
            f("vICMSSTRet");
            if (algum({g.vBCFCPSTRet, g.pFCPSTRet, g.vFCPSTRet})) {
                Ajuste b;
                b.ocorrencia = 0;
                b.descricao = "Valor da Base de Cálculo do FCP";
                campo(cat, "vBCFCPSTRet", g, b);
                b.descricao = "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)";
                campo(cat, "pFCPSTRet", g, b);
                b.id = "N27c";
                b.descricao = "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)";
                campo(cat, "vFCPSTRet", g, b);
            }
            f("vBCSTDest");
            f("vICMSSTDest");
            efet();
            break;
        }
        case C::cst02:
            f("qBCMono"); f("adRemICMS"); f("vICMSMono");
            break;
        case C::cst15:
            f("qBCMono"); f("adRemICMS"); f("vICMSMono"); f("qBCMonoReten"); f("adRemICMSReten"); f("vICMSMonoReten");
            if (!g.pRedAdRem.isZero()) {
                f("pRedAdRem");
                f("motRedAdRem");
            }
            break;
        case C::cst53:
            f("qBCMono"); f("adRemICMS", 0); f("vICMSMonoOp", 0);
            fTipo("pDif", 0, kDe4, 1, 15, "N17");
            f("vICMSMonoDif", 0); f("vICMSMono", 0);
            break;
        case C::cst61:
            f("qBCMonoRet"); f("adRemICMSRet"); f("vICMSMonoRet");
            break;
        default:
            break;
        }
        Gerador.wGrupo(QStringLiteral("/ICMS") + sufixo);
    } else {
        const QString sufixo = CSOSNParaGrupoICMSSN(g.CSOSN);
        Gerador.wGrupo(QStringLiteral("ICMSSN") + sufixo, u'N' + CSOSNParaIdGrupo(g.CSOSN));
        const bool origOpcional = g.CSOSN == N::csosn102 || g.CSOSN == N::csosn103 || g.CSOSN == N::csosn300
                                  || g.CSOSN == N::csosn400 || g.CSOSN == N::csosn900;
        if (origOpcional && g.orig != TfscOrigemMercadoria::oeVazio)
            f("orig", 1);
        else if (!origOpcional)
            f("orig");
        f("CSOSN");
        switch (g.CSOSN) {
        case N::csosn101:
            f("pCredSN"); f("vCredICMSSN");
            break;
        case N::csosn201:
            st(); fcpst(); f("pCredSN"); f("vCredICMSSN");
            break;
        case N::csosn202:
        case N::csosn203:
            st(); fcpst();
            break;
        case N::csosn500:
            retido(true);
            break;
        case N::csosn900:
            proprio90();
            if (algum({g.vBCST, g.vICMSST})) {
                st();
                fcpst();
            }
            if (positivo(g.pCredSN)) {
                f("pCredSN");
                f("vCredICMSSN");
            }
            break;
        default:
            break;
        }
        Gerador.wGrupo(QStringLiteral("/ICMSSN") + sufixo);
    }
    Gerador.wGrupo(QStringLiteral("/ICMS"));
}

// ---- the other item taxes ----

void TNFeW::GerarIPI(int i)
{
    using P = TfscCstIpi;
    if (m_ctx.modelo != 55)
        return;
    TIPI& g = NFe.Det[i].Imposto.IPI;
    const bool tributado = g.CST == P::ipi00 || g.CST == P::ipi49 || g.CST == P::ipi50 || g.CST == P::ipi99;
    if (!Opcoes.GerarTagIPIparaNaoTributado && !tributado)
        return;
    if (g.cEnq.isEmpty() && g.CST == P::ipi00 && g.vBC.isZero() && g.qUnid.isZero() && g.vUnid.isZero() && g.pIPI.isZero()
        && g.vIPI.isZero())
        return;
    if (g.cEnq.isEmpty())
        g.cEnq = QStringLiteral("999");
    const CatalogoNFe<TIPI> cat = CatalogoIPI();
    Gerador.wGrupo(QStringLiteral("IPI"), QStringLiteral("O01"));
    for (const char* tag : {"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"}) {
        const auto& c = CampoPorTag(cat, tag);
        if (c.vale(g, m_ctx))
            campo(c, g);
    }
    if (!tributado) {
        Gerador.wGrupo(QStringLiteral("IPINT"), QStringLiteral("O08"));
        campo(cat, "CST", g);
        Gerador.wGrupo(QStringLiteral("/IPINT"));
    } else {
        const bool porUnidade = positivo(g.qUnid + g.vUnid);
        if (positivo(g.vBC + g.pIPI) && porUnidade)
            Gerador.wAlerta(QStringLiteral("O07"), QStringLiteral("IPITrib"), QStringLiteral("IPI Tributável"),
                            QStringLiteral("As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"));
        Gerador.wGrupo(QStringLiteral("IPITrib"), QStringLiteral("O07"));
        // Both TXT records of the group carry vIPI: keep only the one of the way it is taxed.
        omitirRegistroTXT(porUnidade ? "O10" : "O11");
        campo(cat, "CST", g);
        if (!porUnidade) {
            campo(cat, "vBC", g);
            campo(cat, "pIPI", g);
        } else {
            campo(cat, "qUnid", g);
            campo(cat, "vUnid", g);
        }
        campo(cat, "vIPI", g);
        Gerador.wGrupo(QStringLiteral("/IPITrib"));
    }
    Gerador.wGrupo(QStringLiteral("/IPI"));
}

void TNFeW::GerarII(int i)
{
    const TII& g = NFe.Det[i].Imposto.II;
    if (!positivo(g.vBc) && !positivo(g.vDespAdu) && !positivo(g.vII) && !positivo(g.vIOF)
        && !NFe.Det[i].Prod.CFOP.startsWith(u'3'))
        return;
    Gerador.wGrupo(QStringLiteral("II"), QStringLiteral("P01"));
    escrever(CatalogoII(), g);
    Gerador.wGrupo(QStringLiteral("/II"));
}

namespace {

// The PIS and COFINS sub-group of a CST: Aliq, Qtde, NT or Outr.
QString formaPisCofins(int cst)
{
    // Ordinals of TfscCstPis and TfscCstCofins run in the same code order.
    if (cst <= 1)
        return QStringLiteral("Aliq");
    if (cst == 2)
        return QStringLiteral("Qtde");
    if (cst <= 8)
        return QStringLiteral("NT");
    return QStringLiteral("Outr");
}

bool pisCofinsSemValor(int cst)
{
    // 04 to 09, 49 and 99 are written even without values on the NFC-e.
    return !(cst >= 3 && cst <= 9) && cst != int(TfscCstPis::pis49) && cst != int(TfscCstPis::pis99);
}

} // namespace

void TNFeW::GerarPIS(int i)
{
    const TPIS& g = NFe.Det[i].Imposto.PIS;
    if (m_ctx.modelo != 55 && g.vBC.isZero() && g.pPIS.isZero() && g.vPIS.isZero() && g.qBCProd.isZero()
        && g.vAliqProd.isZero() && pisCofinsSemValor(int(g.CST)))
        return;
    const CatalogoNFe<TPIS> cat = CatalogoPIS();
    const QString forma = formaPisCofins(int(g.CST));
    static const QHash<QString, QString> kIds{{"Aliq", "Q02"}, {"Qtde", "Q03"}, {"NT", "Q04"}, {"Outr", "Q05"}};
    Gerador.wGrupo(QStringLiteral("PIS"), QStringLiteral("Q01"));
    const bool quantidade = positivo(g.vAliqProd + g.qBCProd);
    if (forma == QLatin1String("Outr") && positivo(g.pPIS + g.vBC) && quantidade)
        Gerador.wAlerta(QStringLiteral("Q05"), QStringLiteral("PISOutr"), QStringLiteral("Grupo PIS outras operações"),
                        QStringLiteral("As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"));
    Gerador.wGrupo(QStringLiteral("PIS") + forma, kIds.value(forma));
    campo(cat, "CST", g);
    if (forma == QLatin1String("Aliq") || (forma == QLatin1String("Outr") && !quantidade)) {
        campo(cat, "vBC", g);
        campo(cat, "pPIS", g);
        campo(cat, "vPIS", g);
    } else if (forma != QLatin1String("NT")) {
        campo(cat, "qBCProd", g);
        campo(cat, "vAliqProd", g);
        campo(cat, "vPIS", g);
    }
    Gerador.wGrupo(QStringLiteral("/PIS") + forma);
    Gerador.wGrupo(QStringLiteral("/PIS"));
}

void TNFeW::GerarCOFINS(int i)
{
    const TCOFINS& g = NFe.Det[i].Imposto.COFINS;
    if (m_ctx.modelo != 55 && g.vBC.isZero() && g.pCOFINS.isZero() && g.vCOFINS.isZero() && g.qBCProd.isZero()
        && g.vAliqProd.isZero() && pisCofinsSemValor(int(g.CST)))
        return;
    const CatalogoNFe<TCOFINS> cat = CatalogoCOFINS();
    const QString forma = formaPisCofins(int(g.CST));
    static const QHash<QString, QString> kIds{{"Aliq", "S02"}, {"Qtde", "S03"}, {"NT", "S04"}, {"Outr", "S05"}};
    Gerador.wGrupo(QStringLiteral("COFINS"), QStringLiteral("S01"));
    const bool quantidade = positivo(g.vAliqProd + g.qBCProd);
    if (forma == QLatin1String("Outr") && positivo(g.pCOFINS + g.vBC) && quantidade)
        Gerador.wAlerta(QStringLiteral("S05"), QStringLiteral("COFINSOutr"), QStringLiteral("Grupo PIS outras operações"),
                        QStringLiteral("As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"));
    Gerador.wGrupo(QStringLiteral("COFINS") + forma, kIds.value(forma));
    campo(cat, "CST", g);
    if (forma == QLatin1String("Aliq") || (forma == QLatin1String("Outr") && !quantidade)) {
        campo(cat, "vBC", g);
        campo(cat, "pCOFINS", g);
        campo(cat, "vCOFINS", g);
    } else if (forma != QLatin1String("NT")) {
        campo(cat, "qBCProd", g);
        campo(cat, "vAliqProd", g);
        campo(cat, "vCOFINS", g);
    }
    Gerador.wGrupo(QStringLiteral("/COFINS") + forma);
    Gerador.wGrupo(QStringLiteral("/COFINS"));
}

void TNFeW::GerarPISST(int i)
{
    const TPISST& g = NFe.Det[i].Imposto.PISST;
    if (!positivo(g.vBc) && !positivo(g.pPis) && !positivo(g.qBCProd) && !positivo(g.vAliqProd) && !positivo(g.vPIS))
        return;
    const CatalogoNFe<TPISST> cat = CatalogoPISST();
    const bool taxa = positivo(g.pPis + g.vBc);
    const bool quantidade = positivo(g.vAliqProd + g.qBCProd);
    if (taxa && quantidade)
        Gerador.wAlerta(QStringLiteral("R01"), QStringLiteral("PISST"), QStringLiteral("Grupo PIS outras operações"),
                        QStringLiteral("As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"));
    const auto grupo = [&](std::initializer_list<const char*> tags) {
        Gerador.wGrupo(QStringLiteral("PISST"), QStringLiteral("R01"));
        for (const char* tag : tags)
            campo(cat, tag, g);
        const auto& ind = CampoPorTag(cat, "indSomaPISST");
        if (ind.vale(g, m_ctx))
            campo(ind, g);
        Gerador.wGrupo(QStringLiteral("/PISST"));
    };
    if (taxa)
        grupo({"vBC", "pPIS", "vPIS"});
    if (quantidade)
        grupo({"qBCProd", "vAliqProd", "vPIS"});
}

void TNFeW::GerarCOFINSST(int i)
{
    const TCOFINSST& g = NFe.Det[i].Imposto.COFINSST;
    if (!positivo(g.vBC) && !positivo(g.pCOFINS) && !positivo(g.qBCProd) && !positivo(g.vAliqProd) && !positivo(g.vCOFINS))
        return;
    const CatalogoNFe<TCOFINSST> cat = CatalogoCOFINSST();
    const bool taxa = positivo(g.pCOFINS + g.vBC);
    const bool quantidade = positivo(g.vAliqProd + g.qBCProd);
    if (taxa && quantidade)
        Gerador.wAlerta(QStringLiteral("T01"), QStringLiteral("COFINSST"), QStringLiteral("Grupo de COFINS Substituição Tributária"),
                        QStringLiteral("As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"));
    const auto grupo = [&](std::initializer_list<const char*> tags) {
        Gerador.wGrupo(QStringLiteral("COFINSST"), QStringLiteral("T01"));
        for (const char* tag : tags)
            campo(cat, tag, g);
        const auto& ind = CampoPorTag(cat, "indSomaCOFINSST");
        if (ind.vale(g, m_ctx))
            campo(ind, g);
        Gerador.wGrupo(QStringLiteral("/COFINSST"));
    };
    if (taxa)
        grupo({"vBC", "pCOFINS", "vCOFINS"});
    if (quantidade)
        grupo({"qBCProd", "vAliqProd", "vCOFINS"});
}

void TNFeW::GerarISSQN(int i)
{
    const TISSQN& g = NFe.Det[i].Imposto.ISSQN;
    if (!positivo(g.vBC) && !positivo(g.vAliq) && !positivo(g.vISSQN) && g.cMunFG <= 0 && g.cListServ.isEmpty())
        return;
    Gerador.wGrupo(QStringLiteral("ISSQN"), QStringLiteral("U01"));
    escrever(CatalogoISSQN(), g);
    Gerador.wGrupo(QStringLiteral("/ISSQN"));
}

void TNFeW::GerarICMSUFDest(int i)
{
    Gerador.wGrupo(QStringLiteral("ICMSUFDest"), QStringLiteral("NA01"));
    escrever(CatalogoICMSUFDest(), NFe.Det[i].Imposto.ICMSUFDest);
    Gerador.wGrupo(QStringLiteral("/ICMSUFDest"));
}

void TNFeW::GerarImpostoDevol(int i)
{
    const TDetCollectionItem& d = NFe.Det[i];
    Gerador.wGrupo(QStringLiteral("impostoDevol"), QStringLiteral("U50"));
    Gerador.wCampo(kDe2, QStringLiteral("U51"), QStringLiteral("pDevol"), 1, 5, 1, QVariant::fromValue(d.pDevol),
                   QStringLiteral("Percentual da Mercadoria Devolvida"));
    Gerador.wGrupo(QStringLiteral("IPI"), QStringLiteral("U60"));
    Gerador.wCampo(kDe2, QStringLiteral("U61"), QStringLiteral("vIPIDevol"), 1, 15, 1, QVariant::fromValue(d.vIPIDevol),
                   QStringLiteral("Valor do IPI Devolvido"));
    Gerador.wGrupo(QStringLiteral("/IPI"));
    Gerador.wGrupo(QStringLiteral("/impostoDevol"));
}

void TNFeW::GerarObsItem(int i)
{
    const TDetCollectionItem& d = NFe.Det[i];
    if (d.obsCont.xTexto.isEmpty() && d.obsFisco.xTexto.isEmpty())
        return;
    const auto obs = [&](const TobsItem& o, const QString& nome, const QString& id, const QString& idCampo, const QString& idTexto) {
        if (o.xTexto.isEmpty())
            return;
        Gerador.wGrupo(nome + QStringLiteral(" xCampo=\"") + o.xCampo + u'"', id);
        const QString x = o.xCampo.trimmed();
        if (x.size() > 20)
            Gerador.wAlerta(idCampo, QStringLiteral("xCampo"), QStringLiteral("Identificação do Campo"),
                            QStringLiteral("Tamanho maior que o máximo permitido"));
        else if (x.isEmpty())
            Gerador.wAlerta(idCampo, QStringLiteral("xCampo"), QStringLiteral("Identificação do Campo"),
                            QStringLiteral("Nenhum valor informado"));
        Gerador.wCampo(TfscTipoCampo::tcStr, idTexto, QStringLiteral("xTexto"), 1, 60, 1, o.xTexto, QStringLiteral("Conteúdo do Campo"));
        Gerador.wGrupo(u'/' + nome);
    };
    Gerador.wGrupo(QStringLiteral("obsItem"), QStringLiteral("VA01"));
    obs(d.obsCont, QStringLiteral("obsCont"), QStringLiteral("VA02"), QStringLiteral("VA03"), QStringLiteral("VA04"));
    obs(d.obsFisco, QStringLiteral("obsFisco"), QStringLiteral("VA05"), QStringLiteral("VA06"), QStringLiteral("VA07"));
    Gerador.wGrupo(QStringLiteral("/obsItem"));
}

// ---- totals, transport, billing and payment ----

void TNFeW::GerarTotal()
{
    const TTotal& t = NFe.Total;
    Gerador.wGrupo(QStringLiteral("total"), QStringLiteral("W01"));
    Gerador.wGrupo(QStringLiteral("ICMSTot"), QStringLiteral("W02"));
    escrever(CatalogoICMSTot(), t.ICMSTot);
    Gerador.wGrupo(QStringLiteral("/ICMSTot"));
    const TISSQNtot& s = t.ISSQNtot;
    if (positivo(s.vServ) || positivo(s.vBC) || positivo(s.vISS) || positivo(s.vPIS) || positivo(s.vCOFINS)) {
        Gerador.wGrupo(QStringLiteral("ISSQNtot"), QStringLiteral("W17"));
        escrever(CatalogoISSQNtot(), s);
        Gerador.wGrupo(QStringLiteral("/ISSQNtot"));
    }
    const TretTrib& r = t.retTrib;
    if (positivo(r.vRetPIS) || positivo(r.vRetCOFINS) || positivo(r.vRetCSLL) || positivo(r.vBCIRRF) || positivo(r.vIRRF)
        || positivo(r.vBCRetPrev) || positivo(r.vRetPrev)) {
        Gerador.wGrupo(QStringLiteral("retTrib"), QStringLiteral("W23"));
        escrever(CatalogoRetTrib(), r);
        Gerador.wGrupo(QStringLiteral("/retTrib"));
    }
    Gerador.wGrupo(QStringLiteral("/total"));
}

void TNFeW::GerarTransp()
{
    const TTransp& t = NFe.Transp;
    Gerador.wGrupo(QStringLiteral("transp"), QStringLiteral("X01"));
    Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("X02"), QStringLiteral("modFrete"), 1, 1, 1, ModFreteParaTexto(t.modFrete),
                   QStringLiteral("Modalidade do Frete"));
    const TTransporta& c = t.Transporta;
    if (!(c.CNPJCPF + c.xNome + c.IE + c.xEnder + c.xMun + c.UF).trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("transporta"), QStringLiteral("X03"));
        escrever(CatalogoTransporta(), c);
        Gerador.wGrupo(QStringLiteral("/transporta"));
    }
    const TretTransp& r = t.retTransp;
    if (positivo(r.vServ) || positivo(r.vBCRet) || positivo(r.pICMSRet) || positivo(r.vICMSRet) || !r.CFOP.trimmed().isEmpty()
        || r.cMunFG >= 1) {
        Gerador.wGrupo(QStringLiteral("retTransp"), QStringLiteral("X11"));
        escrever(CatalogoRetTransp(), r);
        Gerador.wGrupo(QStringLiteral("/retTransp"));
    }
    const TveicTransp& v = t.veicTransp;
    if (!v.placa.trimmed().isEmpty() || !v.UF.trimmed().isEmpty() || !v.RNTC.trimmed().isEmpty()) {
        Gerador.wGrupo(QStringLiteral("veicTransp"), QStringLiteral("X18"));
        escrever(CatalogoVeicTransp(), v);
        Gerador.wGrupo(QStringLiteral("/veicTransp"));
    }
    if (t.Reboque.Count() > 5)
        alertaLimite("X22", "reboque", "Reboque", 5);
    for (const TReboqueCollectionItem& b : t.Reboque) {
        Gerador.wGrupo(QStringLiteral("reboque"), QStringLiteral("X22"));
        escrever(CatalogoReboque(), b);
        Gerador.wGrupo(QStringLiteral("/reboque"));
    }
    Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("X25a"), QStringLiteral("vagao"), 1, 20, 0, t.vagao,
                   QStringLiteral("Identificação do vagão"));
    Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("X25b"), QStringLiteral("balsa"), 1, 20, 0, t.balsa,
                   QStringLiteral("Identificação da balsa"));
    for (const TVolCollectionItem& vol : t.Vol) {
        Gerador.wGrupo(QStringLiteral("vol"), QStringLiteral("X26"));
        escrever(CatalogoVol(), vol, [&](QLatin1String) {
            for (const TLacresCollectionItem& l : vol.Lacres) {
                Gerador.wGrupo(QStringLiteral("lacres"), QStringLiteral("X33"));
                Gerador.wCampo(TfscTipoCampo::tcStr, QStringLiteral("X34"), QStringLiteral("nLacre"), 1, 60, 1, l.nLacre,
                               QStringLiteral("Número dos Lacres"));
                Gerador.wGrupo(QStringLiteral("/lacres"));
            }
        });
        Gerador.wGrupo(QStringLiteral("/vol"));
    }
    Gerador.wGrupo(QStringLiteral("/transp"));
}

void TNFeW::GerarCobr()
{
    const TCobr& c = NFe.Cobr;
    const bool comFat = !c.Fat.nFat.trimmed().isEmpty() || positivo(c.Fat.vOrig) || positivo(c.Fat.vDesc) || positivo(c.Fat.vLiq);
    if (!comFat && c.Dup.Count() == 0)
        return;
    Gerador.wGrupo(QStringLiteral("cobr"), QStringLiteral("Y01"));
    if (comFat) {
        Gerador.wGrupo(QStringLiteral("fat"), QStringLiteral("Y02"));
        escrever(CatalogoFat(), c.Fat);
        Gerador.wGrupo(QStringLiteral("/fat"));
    }
    for (const TDupCollectionItem& d : c.Dup) {
        Gerador.wGrupo(QStringLiteral("dup"), QStringLiteral("Y07"));
        escrever(CatalogoDup(), d);
        Gerador.wGrupo(QStringLiteral("/dup"));
    }
    if (c.Dup.Count() > 120)
        alertaLimite("Y07", "dup", "Numero do item", 120);
    Gerador.wGrupo(QStringLiteral("/cobr"));
}

void TNFeW::GerarPag()
{
    const bool v4 = m_ctx.versao >= 4;
    if (v4)
        Gerador.wGrupo(QStringLiteral("pag"), QStringLiteral("YA01"));
    for (const TpagCollectionItem& p : NFe.pag) {
        if (v4)
            Gerador.wGrupo(QStringLiteral("detPag"), QStringLiteral("YA01a"));
        else
            Gerador.wGrupo(QStringLiteral("pag"), QStringLiteral("YA01"));
        escrever(CatalogoDetPag(), p, [&](QLatin1String) {
            Gerador.wGrupo(QStringLiteral("card"), QStringLiteral("YA04"));
            escrever(CatalogoCard(), p);
            Gerador.wGrupo(QStringLiteral("/card"));
        });
        Gerador.wGrupo(v4 ? QStringLiteral("/detPag") : QStringLiteral("/pag"));
    }
    if (v4) {
        // The change has a TXT record of its own, written when there is change.
        if (positivo(NFe.pag.vTroco))
            Gerador.gtNivel(QStringLiteral("YA09"));
        Gerador.wCampo(kDe2, QStringLiteral("YA09"), QStringLiteral("vTroco"), 1, 15, 0, QVariant::fromValue(NFe.pag.vTroco),
                       QStringLiteral("Valor do Pagamento"));
        Gerador.wGrupo(QStringLiteral("/pag"));
    }
    if (NFe.pag.Count() > 100)
        alertaLimite("YA01", "pag", "", 100);
}

// ---- closing groups ----

void TNFeW::GerarInfIntermed()
{
    const TinfIntermed& g = NFe.infIntermed;
    if ((g.CNPJ.trimmed() + g.idCadIntTran.trimmed()).isEmpty())
        return;
    Gerador.wGrupo(QStringLiteral("infIntermed"), QStringLiteral("YB01"));
    escrever(CatalogoInfIntermed(), g);
    Gerador.wGrupo(QStringLiteral("/infIntermed"));
}

void TNFeW::GerarInfAdic()
{
    const TInfAdic& g = NFe.InfAdic;
    if (g.infAdFisco.trimmed().isEmpty() && g.infCpl.trimmed().isEmpty() && g.obsCont.Count() == 0 && g.obsFisco.Count() == 0
        && g.procRef.Count() == 0)
        return;
    const auto observacoes = [&](const TobsContCollection& lista, const QString& nome, bool aparado, const char* id,
                                 const char* idCampo, const char* idTexto, const char* descricao) {
        if (lista.Count() > 10)
            alertaLimite(id, nome.toLatin1().constData(), descricao, 10);
        for (const TobsContCollectionItem& o : lista) {
            Gerador.wGrupo(nome + QStringLiteral(" xCampo=\"") + (aparado ? o.xCampo.trimmed() : o.xCampo) + u'"',
                           QString::fromLatin1(id));
            const QString x = o.xCampo.trimmed();
            if (x.size() > 20)
                Gerador.wAlerta(QString::fromLatin1(idCampo), QStringLiteral("xCampo"), QStringLiteral("Identificação do Campo"),
                                QStringLiteral("Tamanho maior que o máximo permitido"));
            else if (x.isEmpty())
                Gerador.wAlerta(QString::fromLatin1(idCampo), QStringLiteral("xCampo"), QStringLiteral("Identificação do Campo"),
                                QStringLiteral("Nenhum valor informado"));
            Gerador.wCampo(TfscTipoCampo::tcStr, QString::fromLatin1(idTexto), QStringLiteral("xTexto"), 1, 60, 1, o.xTexto,
                           QStringLiteral("Conteúdo do Campo"));
            Gerador.wGrupo(u'/' + nome);
        }
    };
    Gerador.wGrupo(QStringLiteral("infAdic"), QStringLiteral("Z01"));
    escrever(CatalogoInfAdic(), g, [&](QLatin1String grupo) {
        if (grupo == QLatin1String("obsCont")) {
            observacoes(g.obsCont, QStringLiteral("obsCont"), false, "Z04", "Z05", "Z06", "Observações de interesse do Contribuite");
        } else if (grupo == QLatin1String("obsFisco")) {
            observacoes(g.obsFisco, QStringLiteral("obsFisco"), true, "Z07", "Z08", "Z09", "Observações de interesse do Fisco");
        } else {
            for (const TprocRefCollectionItem& p : g.procRef) {
                Gerador.wGrupo(QStringLiteral("procRef"), QStringLiteral("Z10"));
                escrever(CatalogoProcRef(), p);
                Gerador.wGrupo(QStringLiteral("/procRef"));
            }
            if (g.procRef.Count() > 100)
                alertaLimite("Z10", "procRef", "", 100);
        }
    });
    Gerador.wGrupo(QStringLiteral("/infAdic"));
}

void TNFeW::GerarExporta()
{
    const TExporta& g = NFe.exporta;
    const bool novo = m_ctx.versao >= 3.1;
    const QString chave = novo ? g.UFSaidaPais.trimmed() + g.xLocExporta.trimmed() : g.UFembarq.trimmed() + g.xLocEmbarq.trimmed();
    if (chave.isEmpty())
        return;
    Gerador.wGrupo(QStringLiteral("exporta"), QStringLiteral("ZA01"));
    escrever(CatalogoExporta(), g);
    Gerador.wGrupo(QStringLiteral("/exporta"));
}

void TNFeW::GerarCompra()
{
    const TCompra& g = NFe.compra;
    if ((g.xNEmp.trimmed() + g.xPed.trimmed() + g.xCont.trimmed()).isEmpty())
        return;
    Gerador.wGrupo(QStringLiteral("compra"), QStringLiteral("ZB01"));
    escrever(CatalogoCompra(), g);
    Gerador.wGrupo(QStringLiteral("/compra"));
}

void TNFeW::GerarCana()
{
    const Tcana& g = NFe.cana;
    if (g.safra.trimmed().isEmpty() && g.ref.trimmed().isEmpty() && g.fordia.Count() == 0 && g.deduc.Count() == 0)
        return;
    Gerador.wGrupo(QStringLiteral("cana"), QStringLiteral("ZC01"));
    escrever(CatalogoCana(), g, [&](QLatin1String grupo) {
        if (grupo == QLatin1String("forDia")) {
            if (g.fordia.Count() > 31)
                alertaLimite("ZC04", "forDia", "Grupo de Fornecimento diário de cana", 31);
            for (const TForDiaCollectionItem& f : g.fordia) {
                Gerador.wGrupo(QStringLiteral("forDia dia=\"") + QString::number(f.dia) + u'"', QStringLiteral("ZC04"));
                Gerador.wCampo(TfscTipoCampo::tcDe10, QStringLiteral("ZC06"), QStringLiteral("qtde"), 11, 21, 1,
                               QVariant::fromValue(f.qtde), QStringLiteral("Quantidade"));
                Gerador.wGrupo(QStringLiteral("/forDia"));
            }
        } else {
            if (g.deduc.Count() > 10)
                alertaLimite("ZC10", "deduc", "Grupo de Deduções – Taxas e Contribuições", 10);
            for (const TDeducCollectionItem& d : g.deduc) {
                Gerador.wGrupo(QStringLiteral("deduc"), QStringLiteral("ZC10"));
                escrever(CatalogoDeduc(), d);
                Gerador.wGrupo(QStringLiteral("/deduc"));
            }
        }
    });
    Gerador.wGrupo(QStringLiteral("/cana"));
}

void TNFeW::GerarInfRespTec()
{
    if (NFe.infRespTec.CNPJ.isEmpty())
        return;
    Gerador.wGrupo(QStringLiteral("infRespTec"), QStringLiteral("#081"));
    escrever(CatalogoInfRespTec(), NFe.infRespTec);
    Gerador.wGrupo(QStringLiteral("/infRespTec"));
}
