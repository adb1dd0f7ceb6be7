#include "fiscal/nfe/nfertxt.h"

#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/layouttxt.h"
#include "fiscal/nfe/nfecatalogo.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// One register: its fields by tag (upper case) as the layout line places them.
class Registro {
public:
    Registro(const QStringList& tags, const QStringList& valores) : m_tags(tags), m_valores(valores) {}

    // The field's text; empty when the register's layout has no such tag.
    QString campo(const char* tag) const
    {
        const qsizetype i = m_tags.indexOf(QString::fromLatin1(tag).toUpper());
        return i >= 0 && i < m_valores.size() ? m_valores[i].trimmed() : QString();
    }
    bool tem(const char* tag) const { return m_tags.contains(QString::fromLatin1(tag).toUpper()); }

    // Every field of the register that the catalogue names goes into `g`; the catalogue's own
    // conversion reads it, and a refusal names the field.
    template <class G>
    void aplicar(CatalogoNFe<G> catalogo, G& g, const ContextoNFe& ctx) const
    {
        for (qsizetype i = 0; i < m_tags.size(); ++i) {
            for (const auto& c : catalogo) {
                if (!c.ler || QString::fromLatin1(c.tag).compare(m_tags[i], Qt::CaseInsensitive) != 0)
                    continue;
                const QString texto = i < m_valores.size() ? m_valores[i].trimmed() : QString();
                ler([&] { c.ler(g, texto, ctx); }, c.tag, texto);
                break;
            }
        }
    }
    template <class T>
    void valor(const char* tag, T& alvo) const
    {
        const QString texto = campo(tag);
        ler([&] { LerValor(alvo, texto); }, tag, texto);
    }

private:
    template <class F>
    static void ler(F&& f, const char* tag, const QString& texto)
    {
        try {
            f();
        } catch (const EVIRuException&) {
            throw EVIRuException(QStringLiteral("Erro ao ler o campo %1. Conteúdo inválido = %2").arg(QLatin1String(tag), texto));
        }
    }
    const QStringList& m_tags;
    QStringList m_valores;
};

[[noreturn]] void recusarTamanho(qint64 maximo)
{
    constexpr qint64 mb = 1024 * 1024;
    const QString limite = maximo % mb == 0 ? QStringLiteral("%1 MB").arg(maximo / mb) : QStringLiteral("%1 bytes").arg(maximo);
    throw EVIRuException(QStringLiteral("Arquivo TXT recusado: maior que %1").arg(limite));
}

template <class T>
T& ultimo(TColecao<T>& lista, const QString& registro)
{
    if (lista.Count() == 0)
        throw EVIRuException(QStringLiteral("Registro %1 sem o registro a que pertence").arg(registro));
    return lista[lista.Count() - 1];
}

} // namespace

TNFeRTXT::TNFeRTXT(TNFe& nfe) : NFe(nfe) {}

bool TNFeRTXT::CarregarArquivo(const QString& caminhoArquivo)
{
    QFile f(caminhoArquivo);
    if (!f.exists())
        return false;
    if (!f.open(QIODevice::ReadOnly))
        throw EVIRuException(QStringLiteral("Arquivo: %1 não pôde ser lido.").arg(caminhoArquivo));
    if (f.size() > TamanhoMaximo)
        recusarTamanho(TamanhoMaximo);
    // Read to the limit only: a device or a growing file never fills the memory.
    const QByteArray bytes = f.read(TamanhoMaximo + 1);
    if (bytes.size() > TamanhoMaximo)
        recusarTamanho(TamanhoMaximo);
    const auto bom = QStringConverter::encodingForData(bytes);
    QStringDecoder dec = bom ? QStringDecoder(*bom) : QStringDecoder("windows-1252");
    if (!dec.isValid())
        dec = QStringDecoder(QStringConverter::Latin1);
    ConteudoArquivo = QString(dec.decode(bytes)).split(QRegularExpression(QStringLiteral("\r\n|\n\r|\r|\n")));
    return true;
}

bool TNFeRTXT::LerTxt()
{
    // Lines given directly count as the file they would make, one line break between two.
    qint64 tamanho = ConteudoArquivo.isEmpty() ? 0 : ConteudoArquivo.size() - 1;
    for (const QString& linha : ConteudoArquivo)
        tamanho += linha.size();
    if (tamanho > TamanhoMaximo)
        recusarTamanho(TamanhoMaximo);
    if (ConteudoArquivo.size() < 2)
        return false;
    const QString& cabecalho = ConteudoArquivo[0];
    if (!cabecalho.startsWith(QLatin1String("NOTAFISCAL")) && !cabecalho.startsWith(QLatin1String("NOTA FISCAL"))
        && !cabecalho.contains(QLatin1String("NOTAFISCAL|")))
        return false;
    const QString versao = ConteudoArquivo[1].mid(2, 4);
    if (!QStringLiteral("|1.10|2.00|3.10|4.00|").contains(u'|' + versao + u'|'))
        return false;

    QHash<QString, QStringList> layout;
    for (QString linha : MontarLayoutTXT(versao).split(u'\n', Qt::SkipEmptyParts)) {
        linha = linha.trimmed();
        linha = linha.mid(linha.indexOf(u'>') + 1);
        QStringList tags = linha.split(u'|');
        const QString id = tags.takeFirst();
        for (QString& t : tags)
            t.remove(QChar(0x00A8));
        if (!id.isEmpty() && !layout.contains(id))
            layout.insert(id, tags);
    }

    NFe.infNFe.ID = ConteudoArquivo[1].mid(7);
    NFe.infNFe.Versao = versao.toDouble();
    ContextoNFe ctx;
    ctx.nfe = &NFe;
    ctx.versao = NFe.infNFe.Versao;
    const double v = ctx.versao;

    for (qsizetype n = 2; n < ConteudoArquivo.size(); ++n) {
        QStringList valores = ConteudoArquivo[n].split(u'|');
        const QString id = valores.takeFirst().trimmed().toUpper();
        const auto tags = layout.constFind(id);
        if (id.isEmpty() || tags == layout.constEnd())
            continue;
        const Registro r(*tags, valores);
        const auto novoRef = [&]() -> TNFrefCollectionItem& { return NFe.Ide.NFref.New(); };
        const auto det = [&]() -> TDetCollectionItem& { return ultimo(NFe.Det, id); };

        if (id == QLatin1String("B")) {
            ctx.modelo = r.campo("mod").toInt();
            r.aplicar(CatalogoIde(), NFe.Ide, ctx);
            if (v < 3.1 && r.tem("dEmi")) {
                r.valor("dEmi", NFe.Ide.dEmi);
                r.valor("dSaiEnt", NFe.Ide.dSaiEnt);
                r.valor("hSaiEnt", NFe.Ide.hSaiEnt);
            }
        } else if (id == QLatin1String("B13") || id == QLatin1String("BA02")) {
            novoRef().refNFe = r.campo("refNFe");
        } else if (id == QLatin1String("B14") || id == QLatin1String("BA03")) {
            r.aplicar(CatalogoRefNF(), novoRef().RefNF, ctx);
        } else if (id == QLatin1String("B20A") || id == QLatin1String("BA10")) {
            TNFrefCollectionItem& ref = novoRef();
            r.aplicar(CatalogoRefNFP(), ref.RefNFP, ctx);
            ref.refCTe = r.campo("refCTe");
        } else if (id == QLatin1String("B20D") || id == QLatin1String("BA13") || id == QLatin1String("B20E")
                   || id == QLatin1String("BA14")) {
            if (NFe.Ide.NFref.Count() > 0)
                ultimo(NFe.Ide.NFref, id).RefNFP.CNPJCPF = r.campo("CNPJ") + r.campo("CPF");
        } else if (id == QLatin1String("B20I")) {
            novoRef().refCTe = r.campo("refCTe");
        } else if (id == QLatin1String("B20J") || id == QLatin1String("BA20")) {
            r.aplicar(CatalogoRefECF(), novoRef().RefECF, ctx);
        } else if (id == QLatin1String("C")) {
            r.aplicar(CatalogoEmit(), NFe.Emit, ctx);
        } else if (id == QLatin1String("C02") || id == QLatin1String("C02A")) {
            if (NFe.Emit.CNPJCPF.isEmpty())
                NFe.Emit.CNPJCPF = r.campo("CNPJ") + r.campo("CPF");
        } else if (id == QLatin1String("C05") || id == QLatin1String("E05")) {
            TEndereco& e = id == QLatin1String("C05") ? NFe.Emit.EnderEmit : NFe.Dest.EnderDest;
            r.aplicar(id == QLatin1String("C05") ? CatalogoEnderEmit() : CatalogoEnderDest(), e, ctx);
            r.valor("cPais", e.cPais);
            if (e.cPais == 0) {
                e.cPais = 1058;
                e.xPais = QStringLiteral("BRASIL");
            }
        } else if (id == QLatin1String("D")) {
            r.aplicar(CatalogoAvulsa(), NFe.Avulsa, ctx);
        } else if (id == QLatin1String("E")) {
            r.aplicar(CatalogoDest(), NFe.Dest, ctx);
        } else if (id == QLatin1String("E02") || id == QLatin1String("E03")) {
            NFe.Dest.CNPJCPF = r.campo("CNPJ") + r.campo("CPF");
        } else if (id == QLatin1String("E03A")) {
            NFe.Dest.idEstrangeiro = r.campo("idEstrangeiro");
        } else if (id == QLatin1String("F") || id == QLatin1String("G")) {
            const bool retirada = id == QLatin1String("F");
            r.aplicar(retirada ? CatalogoRetirada() : CatalogoEntrega(), retirada ? NFe.Retirada : NFe.Entrega, ctx);
        } else if (id == QLatin1String("F02") || id == QLatin1String("F02A") || id == QLatin1String("G02")
                   || id == QLatin1String("G02A")) {
            (id.startsWith(u'F') ? NFe.Retirada : NFe.Entrega).CNPJCPF = r.campo("CNPJ") + r.campo("CPF");
        } else if (id == QLatin1String("F02B") || id == QLatin1String("G02B")) {
            (id.startsWith(u'F') ? NFe.Retirada : NFe.Entrega).xNome = r.campo("xNome");
        } else if (id == QLatin1String("GA02") || id == QLatin1String("GA03")) {
            NFe.autXML.New().CNPJCPF = r.campo("CNPJ") + r.campo("CPF");
        } else if (id == QLatin1String("H")) {
            TDetCollectionItem& d = NFe.Det.New();
            d.Prod.nItem = NFe.Det.Count();
            d.infAdProd = r.campo("infAdProd");
        } else if (id == QLatin1String("I")) {
            ctx.modelo = NFe.Ide.modelo;
            r.aplicar(CatalogoProd(), det().Prod, ctx);
        } else if (id == QLatin1String("I05A")) {
            det().Prod.NVE.New().NVE = r.campo("NVE");
        } else if (id == QLatin1String("I05C")) {
            det().Prod.CEST = r.campo("CEST");
        } else if (id == QLatin1String("I18")) {
            r.aplicar(CatalogoDI(), det().Prod.DI.New(), ctx);
        } else if (id == QLatin1String("I25")) {
            r.aplicar(CatalogoAdi(), ultimo(det().Prod.DI, id).adi.New(), ctx);
        } else if (id == QLatin1String("I50")) {
            r.aplicar(CatalogoDetExport(), det().Prod.detExport.New(), ctx);
        } else if (id == QLatin1String("I52")) {
            r.aplicar(CatalogoExportInd(), ultimo(det().Prod.detExport, id), ctx);
        } else if (id == QLatin1String("I80")) {
            r.aplicar(CatalogoRastro(), det().Prod.rastro.New(), ctx);
        } else if (id == QLatin1String("J") || id == QLatin1String("JA")) {
            r.aplicar(CatalogoVeicProd(), det().Prod.veicProd, ctx);
        } else if (id == QLatin1String("K")) {
            r.aplicar(CatalogoMed(), det().Prod.med.New(), ctx);
        } else if (id == QLatin1String("L")) {
            r.aplicar(CatalogoArma(), det().Prod.arma.New(), ctx);
        } else if (id == QLatin1String("L01") || id == QLatin1String("LA")) {
            r.aplicar(CatalogoComb(), det().Prod.comb, ctx);
        } else if (id == QLatin1String("L105") || id == QLatin1String("LA07")) {
            r.aplicar(CatalogoCIDE(), det().Prod.comb.CIDE, ctx);
        } else if (id == QLatin1String("LA11")) {
            r.aplicar(CatalogoEncerrante(), det().Prod.comb.encerrante, ctx);
        } else if (id == QLatin1String("LA18")) {
            r.aplicar(CatalogoOrigComb(), det().Prod.comb.origComb.New(), ctx);
        } else if (id == QLatin1String("LB")) {
            det().Prod.nRECOPI = r.campo("nRECOPI");
        } else if (id == QLatin1String("I05G")) {
            r.aplicar(CatalogoGCred(), det().Prod.CredPresumido.New(), ctx);
        } else if (id == QLatin1String("M")) {
            r.valor("vTotTrib", det().Imposto.vTotTrib);
        } else if (id.startsWith(QLatin1String("N")) && id.size() >= 3 && id != QLatin1String("NA")) {
            TICMS& icms = det().Imposto.ICMS;
            r.aplicar(CatalogoICMS(), icms, ctx);
            using C = TfscCSTIcms;
            if (!r.tem("CST"))
                icms.CST = C::cstVazio;
            if (!r.tem("CSOSN"))
                icms.CSOSN = TfscCSOSNIcms::csosnVazio;
            if (id == QLatin1String("N10A") && (icms.CST == C::cst10 || icms.CST == C::cst90))
                icms.CST = icms.CST == C::cst10 ? C::cstPart10 : C::cstPart90;
            if (id == QLatin1String("N10B") && (icms.CST == C::cst41 || icms.CST == C::cst60))
                icms.CST = icms.CST == C::cst41 ? C::cstRep41 : C::cstRep60;
        } else if (id == QLatin1String("NA")) {
            r.aplicar(CatalogoICMSUFDest(), det().Imposto.ICMSUFDest, ctx);
        } else if (id == QLatin1String("O") || id == QLatin1String("O07") || id == QLatin1String("O08")) {
            r.aplicar(CatalogoIPI(), det().Imposto.IPI, ctx);
        } else if (id == QLatin1String("O10") || id == QLatin1String("O11")) {
            // The way-of-taxing records repeat vIPI; a zero there doesn't undo the O07 value.
            TIPI& ipi = det().Imposto.IPI;
            const Currency vIPI = ipi.vIPI;
            r.aplicar(CatalogoIPI(), ipi, ctx);
            if (ipi.vIPI.isZero())
                ipi.vIPI = vIPI;
        } else if (id == QLatin1String("P")) {
            r.aplicar(CatalogoII(), det().Imposto.II, ctx);
        } else if (id.startsWith(u'Q') && id.size() == 3) {
            r.aplicar(CatalogoPIS(), det().Imposto.PIS, ctx);
        } else if (id == QLatin1String("R") || (id.startsWith(u'R') && id.size() == 3)) {
            r.aplicar(CatalogoPISST(), det().Imposto.PISST, ctx);
        } else if (id.startsWith(u'S') && id.size() == 3) {
            r.aplicar(CatalogoCOFINS(), det().Imposto.COFINS, ctx);
        } else if (id == QLatin1String("T") || (id.startsWith(u'T') && id.size() == 3)) {
            r.aplicar(CatalogoCOFINSST(), det().Imposto.COFINSST, ctx);
        } else if (id == QLatin1String("U")) {
            r.aplicar(CatalogoISSQN(), det().Imposto.ISSQN, ctx);
        } else if (id == QLatin1String("UA")) {
            r.valor("pDevol", det().pDevol);
        } else if (id == QLatin1String("UA3") || id == QLatin1String("UA04")) {
            r.valor("vIPIDevol", det().vIPIDevol);
        } else if (id == QLatin1String("W02") || id == QLatin1String("W04C") || id == QLatin1String("W04E")
                   || id == QLatin1String("W04G")) {
            r.aplicar(CatalogoICMSTot(), NFe.Total.ICMSTot, ctx);
        } else if (id == QLatin1String("W17")) {
            r.aplicar(CatalogoISSQNtot(), NFe.Total.ISSQNtot, ctx);
        } else if (id == QLatin1String("W23")) {
            r.aplicar(CatalogoRetTrib(), NFe.Total.retTrib, ctx);
        } else if (id == QLatin1String("X")) {
            r.valor("modFrete", NFe.Transp.modFrete);
        } else if (id == QLatin1String("X03")) {
            r.aplicar(CatalogoTransporta(), NFe.Transp.Transporta, ctx);
        } else if (id == QLatin1String("X04") || id == QLatin1String("X05")) {
            NFe.Transp.Transporta.CNPJCPF = r.campo("CNPJ") + r.campo("CPF");
        } else if (id == QLatin1String("X11")) {
            r.aplicar(CatalogoRetTransp(), NFe.Transp.retTransp, ctx);
        } else if (id == QLatin1String("X18")) {
            r.aplicar(CatalogoVeicTransp(), NFe.Transp.veicTransp, ctx);
        } else if (id == QLatin1String("X22")) {
            r.aplicar(CatalogoReboque(), NFe.Transp.Reboque.New(), ctx);
        } else if (id == QLatin1String("X25A")) {
            NFe.Transp.vagao = r.campo("vagao");
        } else if (id == QLatin1String("X25B")) {
            NFe.Transp.balsa = r.campo("balsa");
        } else if (id == QLatin1String("X26")) {
            r.aplicar(CatalogoVol(), NFe.Transp.Vol.New(), ctx);
        } else if (id == QLatin1String("X33")) {
            ultimo(NFe.Transp.Vol, id).Lacres.New().nLacre = r.campo("nLacre");
        } else if (id == QLatin1String("Y02")) {
            r.aplicar(CatalogoFat(), NFe.Cobr.Fat, ctx);
        } else if (id == QLatin1String("Y07")) {
            r.aplicar(CatalogoDup(), NFe.Cobr.Dup.New(), ctx);
        } else if (id == QLatin1String("YA01") || (id == QLatin1String("YA") && v < 4)) {
            TpagCollectionItem& p = NFe.pag.New();
            r.aplicar(CatalogoDetPag(), p, ctx);
            r.aplicar(CatalogoCard(), p, ctx);
            if (!r.tem("indPag"))
                p.indPag = TfscIndicadorPagamento::ipNenhum;
        } else if (id == QLatin1String("YA04")) {
            // The layout has no integration type: a card group is an integrated payment.
            TpagCollectionItem& p = ultimo(NFe.pag, id);
            r.aplicar(CatalogoCard(), p, ctx);
            p.tpIntegra = TtpIntegra::tiPagIntegrado;
        } else if (id == QLatin1String("YA09")) {
            r.valor("vTroco", NFe.pag.vTroco);
        } else if (id == QLatin1String("Z")) {
            r.aplicar(CatalogoInfAdic(), NFe.InfAdic, ctx);
        } else if (id == QLatin1String("Z04") || id == QLatin1String("Z07")) {
            TobsContCollectionItem& o = (id == QLatin1String("Z04") ? NFe.InfAdic.obsCont : NFe.InfAdic.obsFisco).New();
            o.xCampo = r.campo("xCampo");
            o.xTexto = r.campo("xTexto");
        } else if (id == QLatin1String("Z10")) {
            r.aplicar(CatalogoProcRef(), NFe.InfAdic.procRef.New(), ctx);
        } else if (id == QLatin1String("ZA")) {
            r.aplicar(CatalogoExporta(), NFe.exporta, ctx);
        } else if (id == QLatin1String("ZB")) {
            r.aplicar(CatalogoCompra(), NFe.compra, ctx);
        } else if (id == QLatin1String("ZC")) {
            r.aplicar(CatalogoCana(), NFe.cana, ctx);
        } else if (id == QLatin1String("ZC04")) {
            TForDiaCollectionItem& f = NFe.cana.fordia.New();
            r.valor("dia", f.dia);
            r.valor("qtde", f.qtde);
        } else if (id == QLatin1String("ZC10")) {
            r.aplicar(CatalogoDeduc(), NFe.cana.deduc.New(), ctx);
        } else if (id == QLatin1String("ZD01") || id == QLatin1String("ZD07")) {
            r.aplicar(CatalogoInfRespTec(), NFe.infRespTec, ctx);
        }
    }
    return true;
}
