#include "fiscal/nfe/nfer.h"

#include "fiscal/dfe/arvorexml.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/nfecatalogo.h"

#include <QRegularExpression>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Tipo = ArvoreXml::Tipo;

std::string_view localDe(std::string_view nome)
{
    const auto p = nome.find(':');
    return p == std::string_view::npos ? nome : nome.substr(p + 1);
}

// One parsed text and the run's context; every lookup goes through the element tree.
class Leitura {
public:
    Leitura(const ArvoreXml& arvore, ContextoNFe& ctx) : a(arvore), c(ctx) {}

    int filho(int e, std::string_view nome) const
    {
        if (e < 0)
            return -1;
        for (int f = a[e].primeiro; f >= 0; f = a[f].proximo) {
            if (a[f].tipo == Tipo::Elemento && localDe(a[f].nome) == nome)
                return f;
        }
        return -1;
    }
    std::vector<int> filhos(int e, std::string_view nome) const
    {
        std::vector<int> r;
        if (e < 0)
            return r;
        for (int f = a[e].primeiro; f >= 0; f = a[f].proximo) {
            if (a[f].tipo == Tipo::Elemento && localDe(a[f].nome) == nome)
                r.push_back(f);
        }
        return r;
    }
    int primeiroElemento(int e) const
    {
        if (e < 0)
            return -1;
        for (int f = a[e].primeiro; f >= 0; f = a[f].proximo) {
            if (a[f].tipo == Tipo::Elemento)
                return f;
        }
        return -1;
    }
    QString texto(int e) const { return e < 0 ? QString() : QString::fromUtf8(a.TextoDe(e)).trimmed(); }
    QString campo(int e, std::string_view nome) const { return texto(filho(e, nome)); }
    QString atributo(int e, std::string_view nome) const
    {
        return e < 0 ? QString() : QString::fromUtf8(a.ValorAtributo(e, nome));
    }
    std::string_view nome(int e) const { return localDe(a[e].nome); }

    // The catalogue's fields from the first of `grupos` that holds each one; an absent
    // field gives its empty value. Nested groups go to `subgrupo` in the catalogue's place.
    template <class G, class F>
    void ler(CatalogoNFe<G> catalogo, std::initializer_list<int> grupos, G& g, F&& subgrupo) const
    {
        for (const auto& campoNFe : catalogo) {
            if (c.versao < campoNFe.desde || (campoNFe.ate != 0 && c.versao >= campoNFe.ate))
                continue;
            if (campoNFe.forma == FormaCampo::Grupo) {
                subgrupo(std::string_view(campoNFe.tag));
                continue;
            }
            if (!campoNFe.ler)
                continue;
            const bool documento = campoNFe.forma == FormaCampo::CNPJCPF || campoNFe.forma == FormaCampo::CNPJCPFSemZeros;
            int achado = -1;
            for (int e : grupos) {
                achado = filho(e, campoNFe.tag);
                if (achado < 0 && documento)
                    achado = filho(e, "CPF");
                if (achado >= 0)
                    break;
            }
            campoNFe.ler(g, texto(achado), c);
        }
    }
    template <class G>
    void ler(CatalogoNFe<G> catalogo, int grupo, G& g) const
    {
        ler(catalogo, {grupo}, g, [](std::string_view) {});
    }

    const ArvoreXml& a;
    ContextoNFe& c;
};

[[noreturn]] void recusa(const QString& motivo)
{
    throw EVIRuException(motivo);
}

void conferirProfundidade(const ArvoreXml& a)
{
    std::vector<int> nivel(std::size_t(a.Quantidade()), 0);
    for (int i = 0; i < a.Quantidade(); ++i) {
        const int pai = a[i].pai;
        nivel[std::size_t(i)] = pai >= 0 && pai < i ? nivel[std::size_t(pai)] + 1 : 1;
        if (nivel[std::size_t(i)] > kMaxProfundidadeXmlNFe)
            recusa(QStringLiteral("XML recusado: elementos aninhados em mais de %1 níveis").arg(kMaxProfundidadeXmlNFe));
    }
}

class LeitorNFe {
public:
    LeitorNFe(const Leitura& l, TNFe& nfe) : l(l), NFe(nfe) {}
    void ler(int infNFe, int raiz);

private:
    void lerIde(int e);
    void lerEmit(int e);
    void lerDest(int e);
    void lerDet(int det, TDetCollectionItem& item);
    void lerProd(int e, TProd& p);
    void lerComb(int e, TComb& comb);
    void lerImposto(int e, TDetCollectionItem& item);
    void lerICMS(int e, TICMS& g);
    void lerTotal(int e);
    void lerTransp(int e);
    void lerCobr(int e);
    void lerPag(int infNFe);
    void lerInfAdic(int e);
    void lerCana(int e);
    void lerAgropecuario(int e);
    void lerProtocolo(int raiz);
    void lerAssinatura(int raiz);

    const Leitura& l;
    TNFe& NFe;
};

void LeitorNFe::ler(int inf, int raiz)
{
    lerIde(l.filho(inf, "ide"));
    lerEmit(l.filho(inf, "emit"));
    if (const int e = l.filho(inf, "avulsa"); e >= 0)
        l.ler(CatalogoAvulsa(), e, NFe.Avulsa);
    lerDest(l.filho(inf, "dest"));
    if (const int e = l.filho(inf, "retirada"); e >= 0)
        l.ler(CatalogoRetirada(), e, NFe.Retirada);
    if (const int e = l.filho(inf, "entrega"); e >= 0)
        l.ler(CatalogoEntrega(), e, NFe.Entrega);
    const std::vector<int> aut = l.filhos(inf, "autXML");
    if (!aut.empty()) {
        NFe.autXML.Clear();
        for (int e : aut)
            NFe.autXML.New().CNPJCPF = l.campo(e, "CNPJ") + l.campo(e, "CPF");
    }
    const std::vector<int> dets = l.filhos(inf, "det");
    NFe.Det.Clear();
    for (int e : dets)
        lerDet(e, NFe.Det.New());
    lerTotal(l.filho(inf, "total"));
    lerTransp(l.filho(inf, "transp"));
    lerCobr(l.filho(inf, "cobr"));
    lerPag(inf);
    if (const int e = l.filho(inf, "infIntermed"); e >= 0)
        l.ler(CatalogoInfIntermed(), e, NFe.infIntermed);
    lerInfAdic(l.filho(inf, "infAdic"));
    if (const int e = l.filho(inf, "exporta"); e >= 0)
        l.ler(CatalogoExporta(), e, NFe.exporta);
    if (const int e = l.filho(inf, "compra"); e >= 0)
        l.ler(CatalogoCompra(), e, NFe.compra);
    lerCana(l.filho(inf, "cana"));
    if (const int e = l.filho(inf, "infRespTec"); e >= 0)
        l.ler(CatalogoInfRespTec(), e, NFe.infRespTec);
    lerAgropecuario(l.filho(inf, "agropecuario"));

    const int nfe = l.a[inf].pai;
    if (const int supl = l.filho(nfe, "infNFeSupl"); supl >= 0) {
        NFe.infNFeSupl.qrCode = l.campo(supl, "qrCode");
        NFe.infNFeSupl.urlChave = l.campo(supl, "urlChave");
    }
    lerAssinatura(nfe);
    lerProtocolo(raiz);
}

void LeitorNFe::lerIde(int e)
{
    if (e < 0)
        recusa(QStringLiteral("XML recusado: grupo ide não encontrado"));
    TIde& ide = NFe.Ide;
    l.c.modelo = l.campo(e, "mod").toInt();
    l.ler(CatalogoIde(), {e}, ide, [&](std::string_view) {
        ide.NFref.Clear();
        for (int r : l.filhos(e, "NFref")) {
            TNFrefCollectionItem& ref = ide.NFref.New();
            ref.refNFe = l.campo(r, "refNFe");
            ref.refNFeSig = l.campo(r, "refNFeSig");
            ref.refCTe = l.campo(r, "refCTe");
            if (const int g = l.filho(r, "refNF"); g >= 0)
                l.ler(CatalogoRefNF(), g, ref.RefNF);
            if (const int g = l.filho(r, "refNFP"); g >= 0)
                l.ler(CatalogoRefNFP(), g, ref.RefNFP);
            if (const int g = l.filho(r, "refECF"); g >= 0)
                l.ler(CatalogoRefECF(), g, ref.RefECF);
        }
    });
}

void LeitorNFe::lerEmit(int e)
{
    if (e < 0)
        return;
    l.ler(CatalogoEmit(), {e}, NFe.Emit, [&](std::string_view) {
        if (const int end = l.filho(e, "enderEmit"); end >= 0)
            l.ler(CatalogoEnderEmit(), end, NFe.Emit.EnderEmit);
    });
}

void LeitorNFe::lerDest(int e)
{
    if (e < 0)
        return;
    l.ler(CatalogoDest(), {e}, NFe.Dest, [&](std::string_view) {
        if (const int end = l.filho(e, "enderDest"); end >= 0)
            l.ler(CatalogoEnderDest(), end, NFe.Dest.EnderDest);
    });
}

void LeitorNFe::lerDet(int det, TDetCollectionItem& item)
{
    const QString n = l.atributo(det, "nItem");
    bool ok = false;
    item.Prod.nItem = n.toInt(&ok);
    if (!ok)
        recusa(QStringLiteral("Número de item inválido: ") + n);
    lerProd(l.filho(det, "prod"), item.Prod);
    lerImposto(l.filho(det, "imposto"), item);
    if (const int dev = l.filho(det, "impostoDevol"); dev >= 0) {
        LerValor(item.pDevol, l.campo(dev, "pDevol"));
        if (const int ipi = l.filho(dev, "IPI"); ipi >= 0)
            LerValor(item.vIPIDevol, l.campo(ipi, "vIPIDevol"));
    }
    item.infAdProd = l.campo(det, "infAdProd");
    if (const int obs = l.filho(det, "obsItem"); obs >= 0) {
        for (auto [nome, alvo] : {std::pair{"obsCont", &item.obsCont}, std::pair{"obsFisco", &item.obsFisco}}) {
            if (const int o = l.filho(obs, nome); o >= 0) {
                alvo->xCampo = l.atributo(o, "xCampo");
                alvo->xTexto = l.campo(o, "xTexto");
            }
        }
    }
}

void LeitorNFe::lerProd(int e, TProd& p)
{
    if (e < 0)
        return;
    l.ler(CatalogoProd(), {e}, p, [&](std::string_view grupo) {
        if (grupo == "NVE") {
            p.NVE.Clear();
            for (int n : l.filhos(e, "NVE"))
                p.NVE.New().NVE = l.texto(n);
        } else if (grupo == "gCred") {
            p.CredPresumido.Clear();
            for (int g : l.filhos(e, "gCred"))
                l.ler(CatalogoGCred(), g, p.CredPresumido.New());
        } else if (grupo == "DI") {
            p.DI.Clear();
            for (int g : l.filhos(e, "DI")) {
                TDICollectionItem& di = p.DI.New();
                l.ler(CatalogoDI(), {g}, di, [&](std::string_view) {
                    for (int a : l.filhos(g, "adi"))
                        l.ler(CatalogoAdi(), a, di.adi.New());
                });
            }
        } else if (grupo == "detExport") {
            p.detExport.Clear();
            for (int g : l.filhos(e, "detExport")) {
                TdetExportCollectionItem& d = p.detExport.New();
                l.ler(CatalogoDetExport(), {g}, d, [&](std::string_view) {
                    if (const int ind = l.filho(g, "exportInd"); ind >= 0)
                        l.ler(CatalogoExportInd(), ind, d);
                });
            }
        } else if (grupo == "rastro") {
            p.rastro.Clear();
            for (int g : l.filhos(e, "rastro"))
                l.ler(CatalogoRastro(), g, p.rastro.New());
        } else if (grupo == "veicProd") {
            if (const int g = l.filho(e, "veicProd"); g >= 0)
                l.ler(CatalogoVeicProd(), g, p.veicProd);
        } else if (grupo == "med") {
            p.med.Clear();
            for (int g : l.filhos(e, "med"))
                l.ler(CatalogoMed(), g, p.med.New());
        } else if (grupo == "arma") {
            p.arma.Clear();
            for (int g : l.filhos(e, "arma"))
                l.ler(CatalogoArma(), g, p.arma.New());
        } else if (grupo == "comb") {
            lerComb(l.filho(e, "comb"), p.comb);
        }
    });
}

void LeitorNFe::lerComb(int e, TComb& comb)
{
    if (e < 0)
        return;
    l.ler(CatalogoComb(), {e}, comb, [&](std::string_view grupo) {
        if (grupo == "CIDE") {
            if (const int g = l.filho(e, "CIDE"); g >= 0)
                l.ler(CatalogoCIDE(), g, comb.CIDE);
        } else if (grupo == "encerrante") {
            if (const int g = l.filho(e, "encerrante"); g >= 0)
                l.ler(CatalogoEncerrante(), g, comb.encerrante);
        } else if (grupo == "origComb") {
            comb.origComb.Clear();
            for (int g : l.filhos(e, "origComb"))
                l.ler(CatalogoOrigComb(), g, comb.origComb.New());
        }
    });
}

void LeitorNFe::lerImposto(int e, TDetCollectionItem& item)
{
    if (e < 0)
        return;
    TImposto& imp = item.Imposto;
    LerValor(imp.vTotTrib, l.campo(e, "vTotTrib"));
    lerICMS(l.primeiroElemento(l.filho(e, "ICMS")), imp.ICMS);
    if (const int ipi = l.filho(e, "IPI"); ipi >= 0) {
        int dentro = l.filho(ipi, "IPITrib");
        if (dentro < 0)
            dentro = l.filho(ipi, "IPINT");
        l.ler(CatalogoIPI(), {ipi, dentro}, imp.IPI, [](std::string_view) {});
        // Without a taxed or untaxed group the situation is "not taxed" of the document's way.
        if (dentro < 0)
            imp.IPI.CST = NFe.Ide.tpNF == TfscTipoNFe::tnEntrada ? TfscCstIpi::ipi03 : TfscCstIpi::ipi53;
    }
    if (const int g = l.filho(e, "II"); g >= 0)
        l.ler(CatalogoII(), g, imp.II);
    if (const int g = l.primeiroElemento(l.filho(e, "PIS")); g >= 0)
        l.ler(CatalogoPIS(), g, imp.PIS);
    if (const int g = l.filho(e, "PISST"); g >= 0)
        l.ler(CatalogoPISST(), g, imp.PISST);
    if (const int g = l.primeiroElemento(l.filho(e, "COFINS")); g >= 0)
        l.ler(CatalogoCOFINS(), g, imp.COFINS);
    if (const int g = l.filho(e, "COFINSST"); g >= 0)
        l.ler(CatalogoCOFINSST(), g, imp.COFINSST);
    if (const int g = l.filho(e, "ISSQN"); g >= 0)
        l.ler(CatalogoISSQN(), g, imp.ISSQN);
    if (const int g = l.filho(e, "ICMSUFDest"); g >= 0)
        l.ler(CatalogoICMSUFDest(), g, imp.ICMSUFDest);
}

void LeitorNFe::lerICMS(int e, TICMS& g)
{
    if (e < 0)
        return;
    const TmotRedAdRem motivoAntes = g.motRedAdRem;
    l.ler(CatalogoICMS(), e, g);
    if (g.pRedAdRem.isZero())
        g.motRedAdRem = motivoAntes;  // a reason without a reduction is not taken
    const std::string_view variante = l.nome(e);
    using C = TfscCSTIcms;
    if (variante.substr(0, 6) == "ICMSSN") {
        g.CST = C::cstVazio;
        return;
    }
    g.CSOSN = TfscCSOSNIcms::csosnVazio;
    if (variante == "ICMSPart") {
        if (g.CST == C::cst10)
            g.CST = C::cstPart10;
        else if (g.CST == C::cst90)
            g.CST = C::cstPart90;
    } else if (variante == "ICMSST") {
        if (g.CST == C::cst41)
            g.CST = C::cstRep41;
        else if (g.CST == C::cst60)
            g.CST = C::cstRep60;
    } else if (variante == "ICMS60" && g.CST == C::cst60
               && (l.filho(e, "vBCSTDest") >= 0 || l.filho(e, "vICMSSTDest") >= 0)) {
        // Before 4.00 the tax withheld elsewhere goes in ICMS60; the destination's ST tells it apart.
        g.CST = C::cstRep60;
    }
}

void LeitorNFe::lerTotal(int e)
{
    if (e < 0)
        return;
    if (const int g = l.filho(e, "ICMSTot"); g >= 0)
        l.ler(CatalogoICMSTot(), g, NFe.Total.ICMSTot);
    if (const int g = l.filho(e, "ISSQNtot"); g >= 0)
        l.ler(CatalogoISSQNtot(), g, NFe.Total.ISSQNtot);
    if (const int g = l.filho(e, "retTrib"); g >= 0)
        l.ler(CatalogoRetTrib(), g, NFe.Total.retTrib);
}

void LeitorNFe::lerTransp(int e)
{
    if (e < 0)
        return;
    TTransp& t = NFe.Transp;
    LerValor(t.modFrete, l.campo(e, "modFrete"));
    if (const int g = l.filho(e, "transporta"); g >= 0)
        l.ler(CatalogoTransporta(), g, t.Transporta);
    if (const int g = l.filho(e, "retTransp"); g >= 0)
        l.ler(CatalogoRetTransp(), g, t.retTransp);
    if (const int g = l.filho(e, "veicTransp"); g >= 0)
        l.ler(CatalogoVeicTransp(), g, t.veicTransp);
    t.Reboque.Clear();
    for (int g : l.filhos(e, "reboque"))
        l.ler(CatalogoReboque(), g, t.Reboque.New());
    t.vagao = l.campo(e, "vagao");
    t.balsa = l.campo(e, "balsa");
    t.Vol.Clear();
    for (int g : l.filhos(e, "vol")) {
        TVolCollectionItem& vol = t.Vol.New();
        l.ler(CatalogoVol(), {g}, vol, [&](std::string_view) {
            for (int lacre : l.filhos(g, "lacres"))
                vol.Lacres.New().nLacre = l.campo(lacre, "nLacre");
        });
    }
}

void LeitorNFe::lerCobr(int e)
{
    if (e < 0)
        return;
    if (const int g = l.filho(e, "fat"); g >= 0)
        l.ler(CatalogoFat(), g, NFe.Cobr.Fat);
    NFe.Cobr.Dup.Clear();
    for (int g : l.filhos(e, "dup"))
        l.ler(CatalogoDup(), g, NFe.Cobr.Dup.New());
}

void LeitorNFe::lerPag(int inf)
{
    if (l.c.versao < 3)
        return;
    std::vector<int> pagamentos;
    if (l.c.versao >= 4) {
        const int pag = l.filho(inf, "pag");
        if (pag < 0)
            return;
        LerValor(NFe.pag.vTroco, l.campo(pag, "vTroco"));
        pagamentos = l.filhos(pag, "detPag");
    } else {
        pagamentos = l.filhos(inf, "pag");
    }
    NFe.pag.Clear();
    for (int g : pagamentos) {
        TpagCollectionItem& p = NFe.pag.New();
        l.ler(CatalogoDetPag(), {g}, p, [&](std::string_view) {
            if (const int card = l.filho(g, "card"); card >= 0)
                l.ler(CatalogoCard(), card, p);
        });
        if (l.filho(g, "indPag") < 0)
            p.indPag = TfscIndicadorPagamento::ipNenhum;
    }
}

void LeitorNFe::lerInfAdic(int e)
{
    if (e < 0)
        return;
    TInfAdic& g = NFe.InfAdic;
    l.ler(CatalogoInfAdic(), {e}, g, [&](std::string_view grupo) {
        if (grupo == "procRef") {
            g.procRef.Clear();
            for (int p : l.filhos(e, "procRef"))
                l.ler(CatalogoProcRef(), p, g.procRef.New());
            return;
        }
        TobsContCollection& lista = grupo == "obsCont" ? g.obsCont : g.obsFisco;
        lista.Clear();
        for (int o : l.filhos(e, grupo)) {
            TobsContCollectionItem& item = lista.New();
            item.xCampo = l.atributo(o, "xCampo");
            item.xTexto = l.campo(o, "xTexto");
        }
    });
}

void LeitorNFe::lerCana(int e)
{
    if (e < 0)
        return;
    Tcana& g = NFe.cana;
    l.ler(CatalogoCana(), {e}, g, [&](std::string_view grupo) {
        if (grupo == "forDia") {
            g.fordia.Clear();
            for (int f : l.filhos(e, "forDia")) {
                TForDiaCollectionItem& d = g.fordia.New();
                const QString dia = l.atributo(f, "dia");
                bool ok = false;
                d.dia = dia.toInt(&ok);
                if (!ok)
                    recusa(QStringLiteral("Dia de fornecimento inválido: ") + dia);
                LerValor(d.qtde, l.campo(f, "qtde"));
            }
        } else {
            g.deduc.Clear();
            for (int d : l.filhos(e, "deduc"))
                l.ler(CatalogoDeduc(), d, g.deduc.New());
        }
    });
}

void LeitorNFe::lerAgropecuario(int e)
{
    if (e < 0)
        return;
    Tagropecuario& g = NFe.agropecuario;
    if (const int guia = l.filho(e, "guiaTransito"); guia >= 0) {
        g.guiaTransito.UFGuia = l.campo(guia, "UFGuia");
        LerValor(g.guiaTransito.tpGuia, l.campo(guia, "tpGuia"));
        g.guiaTransito.serieGuia = l.campo(guia, "serieGuia");
        g.guiaTransito.nGuia = l.campo(guia, "nGuia");
        return;
    }
    g.defensivo.Clear();
    for (int d : l.filhos(e, "defensivo")) {
        TdefensivoCollectionItem& item = g.defensivo.New();
        item.nReceituario = l.campo(d, "nReceituario");
        item.CPFRespTec = l.campo(d, "CPFRespTec");
    }
}

void LeitorNFe::lerAssinatura(int nfe)
{
    const int sig = l.filho(nfe, "Signature");
    if (sig < 0)
        return;
    TSignature& s = NFe.signature;
    const int info = l.filho(sig, "SignedInfo");
    const int ref = l.filho(info, "Reference");
    s.URI = l.atributo(ref, "URI");
    s.DigestValue = l.campo(ref, "DigestValue");
    s.SignatureValue = l.campo(sig, "SignatureValue");
    s.X509Certificate = l.campo(l.filho(l.filho(sig, "KeyInfo"), "X509Data"), "X509Certificate");
}

void LeitorNFe::lerProtocolo(int raiz)
{
    const int prot = l.a.Achar(raiz, "protNFe");
    if (prot < 0)
        return;
    const int inf = l.filho(prot, "infProt");
    TProcNFe& p = NFe.procNFe;
    LerValor(p.tpAmb, l.campo(inf, "tpAmb"));
    p.verAplic = l.campo(inf, "verAplic");
    p.chNFe = l.campo(inf, "chNFe");
    LerValor(p.dhRecbto, l.campo(inf, "dhRecbto"));
    p.nProt = l.campo(inf, "nProt");
    p.digVal = l.campo(inf, "digVal");
    LerValor(p.cStat, l.campo(inf, "cStat"));
    p.xMotivo = l.campo(inf, "xMotivo");
    LerValor(p.cMsg, l.campo(inf, "cMsg"));
    p.xMsg = l.campo(inf, "xMsg");
}

} // namespace

TNFeR::TNFeR(TNFe& nfe) : NFe(nfe) {}

bool TNFeR::LerXml()
{
    if (Leitor.Arquivo.size() > kMaxTamanhoXmlNFe)
        recusa(QStringLiteral("XML recusado: maior que %1 MB").arg(kMaxTamanhoXmlNFe / (1024 * 1024)));
    const std::string texto = Leitor.Arquivo.toUtf8().toStdString();
    ArvoreXml arvore;
    std::string erro;
    if (!arvore.Analisar(texto, erro) || arvore.Raiz() < 0) {
        const DefeitoXml defeito = arvore.Defeito() == DefeitoXml::Nenhum ? DefeitoXml::MalFormado : arvore.Defeito();
        recusa(MensagemDefeitoXml(defeito, QString::fromStdString(erro)));
    }
    conferirProfundidade(arvore);

    const int inf = arvore.Achar(arvore.Raiz(), "infNFe");
    if (inf < 0)
        recusa(QStringLiteral("XML recusado: não é uma NF-e (grupo infNFe não encontrado)"));
    const QString id = QString::fromUtf8(arvore.ValorAtributo(inf, "Id"));
    NFe.infNFe.ID = id;
    if (!id.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        recusa(QStringLiteral("Não encontrei o atributo: Id"));
    QString versao = QString::fromUtf8(arvore.ValorAtributo(inf, "versao")).trimmed();
    versao.replace(u',', u'.');
    bool ok = false;
    const double v = versao.toDouble(&ok);
    if (!ok || v == -1)
        recusa(QStringLiteral("Não encontrei o atributo: versao"));
    NFe.infNFe.Versao = v;

    ContextoNFe ctx;
    ctx.nfe = &NFe;
    ctx.versao = v;
    const Leitura l(arvore, ctx);
    LeitorNFe(l, NFe).ler(inf, arvore.Raiz());
    return true;
}
