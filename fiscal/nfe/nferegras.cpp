// The authority's rejection rules, checked locally so that a user sees every problem of a note
// at once. One table per family, walked in order; each row holds the rejection code and wording,
// the models and versions it applies to and its condition over the model.
#include "fiscal/nfe/notasfiscais.h"

#include "core/texts.h"
#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/fscvalidador.h"
#include "fiscal/nfe/virunfe.h"

#include <span>

namespace {

struct Contexto {
    const TNFe& n;
    QDateTime R;  // the reception moment: now plus 300 seconds
    int ufConfigurada = 0;
    TfscTipoAmbiente ambiente = TfscTipoAmbiente::taHomologacao;
    TfscTipoEmissao formaEmissao = TfscTipoEmissao::teNormal;
};

struct Regra {
    const char* mensagem;
    int modelo;        // 0: both
    double versaoMin;  // 0: every version
    double versaoMax;  // below this; 0: no limit
    bool (*falha)(const Contexto&);
};

using Item = TDetCollectionItem;
struct RegraItem {
    const char* mensagem;  // followed by the item number and "]"
    int modelo;
    double versaoMin;
    bool (*falha)(const Contexto&, const Item&);
};

// The sums kept while the items are read.
struct Somas {
    Currency vBC, vICMS, vICMSDeson, vBCST, vST, vProd, vFrete, vSeg, vDesc, vII, vIPI, vIPIDevol, vPIS, vCOFINS,
        vOutro, vPISServ, vCOFINSServ, vFCP, vFCPST, vFCPSTRet, vMonoReten, vPISST, vCOFINSST, vTotTrib;
    bool importacao = false;
};

struct RegraTotal {
    const char* mensagem;
    int modelo;
    bool (*falha)(const Contexto&, const Somas&);
};

bool vazio(const QString& t) { return t.trimmed().isEmpty(); }
double dias(const QDateTime& de, const QDateTime& ate) { return double(de.msecsTo(ate)) / 86400000.0; }
bool semGTIN(const QString& t) { return vazio(t) || t.trimmed() == QLatin1String("SEM GTIN"); }
bool difere(Currency a, Currency b, qint64 toleranciaRaw = 0) { return (a - b).abs().raw() > toleranciaRaw; }
constexpr qint64 k0009 = 90;   // 0.009 in four places
constexpr qint64 k001 = 100;   // 0.01

int doisPrimeiros(int codigo)
{
    bool ok = false;
    const int v = QString::number(codigo).left(2).toInt(&ok);
    return ok ? v : 0;
}

bool itemServico(const Item& d)
{
    return d.Prod.NCM.trimmed() == QLatin1String("00") || !vazio(d.Imposto.ISSQN.cListServ);
}

QString chaveDosDados(const TNFe& n)
{
    const QDate d = n.Ide.dEmi.date();
    return QStringLiteral("%1%2%3").arg(n.Ide.cUF, 2, 10, QLatin1Char('0')).arg(d.isValid() ? d.toString(QStringLiteral("yyMM")) : QStringLiteral("0000"), SomenteNumeros(n.Emit.CNPJCPF).rightJustified(14, QLatin1Char('0')))
           + QStringLiteral("%1%2%3").arg(n.Ide.modelo, 2, 10, QLatin1Char('0')).arg(n.Ide.serie, 3, 10, QLatin1Char('0')).arg(n.Ide.nNF, 9, 10, QLatin1Char('0'))
           + TpEmisParaTexto(n.Ide.tpEmis) + QStringLiteral("%1").arg(n.Ide.cNF, 8, 10, QLatin1Char('0'));
}

bool contingenciaSVC(TfscTipoEmissao t) { return t == TfscTipoEmissao::teSVCAN || t == TfscTipoEmissao::teSVCRS; }

const Regra kCabecalho[] = {
    {"701-Rejeição: Versão inválida", 0, 0, 0, [](const Contexto& c) { return c.n.infNFe.Versao < 3.10 - 1e-9; }},
    {"502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes", 0, 0, 0,
     [](const Contexto& c) { return SomenteNumeros(c.n.infNFe.ID).left(43) != chaveDosDados(c.n); }},
    {"226-Rejeição: Código da UF do Emitente diverge da UF autorizadora", 0, 0, 0,
     [](const Contexto& c) { return QString::number(c.n.Emit.EnderEmit.cMun).left(2) != QString::number(c.ufConfigurada); }},
    {"703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento", 0, 0, 0,
     [](const Contexto& c) { return c.n.Ide.dEmi > c.R; }},
    {"228-Rejeição: Data de Emissão muito atrasada", 0, 0, 0,
     [](const Contexto& c) { return !c.n.Ide.dEmi.isValid() || dias(c.n.Ide.dEmi, c.R) > 30; }},
    {"270-Rejeição: Código Município do Fato Gerador: dígito inválido", 0, 0, 0,
     [](const Contexto& c) { return !CodigoMunicipioValido(c.n.Ide.cMunFG); }},
    {"271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente", 0, 0, 0,
     [](const Contexto& c) { return doisPrimeiros(c.n.Ide.cMunFG) != CodigoUFDaSigla(c.n.Emit.EnderEmit.UF); }},
    {"570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC", 0, 0, 0,
     [](const Contexto& c) {
         return (c.n.Ide.tpEmis == TfscTipoEmissao::teSCAN || contingenciaSVC(c.n.Ide.tpEmis))
                && c.formaEmissao == TfscTipoEmissao::teNormal;
     }},
    {"713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada", 0, 0, 0,
     [](const Contexto& c) { return contingenciaSVC(c.formaEmissao) && !contingenciaSVC(c.n.Ide.tpEmis); }},
    {"252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do ambiente do Web Service)",
     0, 0, 0, [](const Contexto& c) { return c.ambiente != c.n.Ide.tpAmb; }},
    {"556-Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal", 0, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.tpEmis == TfscTipoEmissao::teNormal && (!c.n.Ide.xJust.isEmpty() || c.n.Ide.dhCont.isValid());
     }},
    {"557-A Justificativa de entrada em contingência deve ser informada", 0, 0, 0,
     [](const Contexto& c) {
         const auto t = c.n.Ide.tpEmis;
         return (t == TfscTipoEmissao::teContingencia || t == TfscTipoEmissao::teFSDA || t == TfscTipoEmissao::teOffLine)
                && c.n.Ide.xJust.isEmpty();
     }},
    {"207-Rejeição: CNPJ do emitente inválido", 0, 0, 0, [](const Contexto& c) { return !CNPJouCPFValido(c.n.Emit.CNPJCPF); }},
    {"272-Rejeição: Código Município do Emitente: dígito inválido", 0, 0, 0,
     [](const Contexto& c) { return !CodigoMunicipioValido(c.n.Emit.EnderEmit.cMun); }},
    {"273-Rejeição: Código Município do Emitente: difere da UF do emitente", 0, 0, 0,
     [](const Contexto& c) { return doisPrimeiros(c.n.Emit.EnderEmit.cMun) != CodigoUFDaSigla(c.n.Emit.EnderEmit.UF); }},
    {"229-Rejeição: IE do emitente não informada", 0, 0, 0, [](const Contexto& c) { return c.n.Emit.IE.isEmpty(); }},
    {"208-Rejeição: CNPJ do destinatário inválido", 0, 0, 0,
     [](const Contexto& c) { return SomenteNumeros(c.n.Dest.CNPJCPF).size() > 13 && !CNPJValido(c.n.Dest.CNPJCPF); }},
};

const Regra kNFCe[] = {
    {"704-Rejeição: NFC-e com Data-Hora de emissão atrasada", 65, 0, 0,
     [](const Contexto& c) {
         const auto t = c.n.Ide.tpEmis;
         return (t == TfscTipoEmissao::teNormal || t == TfscTipoEmissao::teSCAN || contingenciaSVC(t))
                && (!c.n.Ide.dEmi.isValid() || c.n.Ide.dEmi < c.R.addSecs(-600));
     }},
    {"705-Rejeição: NFC-e com data de entrada/saída", 65, 0, 0, [](const Contexto& c) { return c.n.Ide.dSaiEnt.isValid(); }},
    {"706-Rejeição: NFC-e para operação de entrada", 65, 0, 0,
     [](const Contexto& c) { return c.n.Ide.tpNF == TfscTipoNFe::tnEntrada; }},
    {"707-NFC-e para operação interestadual ou com o exterior", 65, 0, 0,
     [](const Contexto& c) { return c.n.Ide.idDest != TfscDestinoOperacao::doInterna; }},
    {"708-Rejeição: NFC-e não pode referenciar documento fiscal", 65, 0, 0,
     [](const Contexto& c) { return c.n.Ide.NFref.Count() > 0; }},
    {"729-Rejeição: NFC-e com informação da IE do destinatário", 65, 0, 0, [](const Contexto& c) { return !vazio(c.n.Dest.IE); }},
    {"769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento", 65, 0, 0,
     [](const Contexto& c) { return c.n.pag.Count() == 0; }},
};

const Regra kNFe[] = {
    {"254-Rejeição: NF-e complementar não possui NF referenciada", 55, 0, 0,
     [](const Contexto& c) { return c.n.Ide.finNFe == TfscFinalidadeNFe::fnComplementar && c.n.Ide.NFref.Count() == 0; }},
    {"255-Rejeição: NF-e complementar possui mais de uma NF referenciada", 55, 0, 0,
     [](const Contexto& c) { return c.n.Ide.finNFe == TfscFinalidadeNFe::fnComplementar && c.n.Ide.NFref.Count() > 1; }},
    {"269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada", 55, 0, 0,
     [](const Contexto& c) {
         if (c.n.Ide.finNFe != TfscFinalidadeNFe::fnComplementar || c.n.Ide.NFref.Count() != 1)
             return false;
         const TNFrefCollectionItem& r = c.n.Ide.NFref[0];
         if (!r.RefNF.CNPJ.isEmpty())
             return r.RefNF.CNPJ != c.n.Emit.CNPJCPF;
         return !r.RefNFP.CNPJCPF.isEmpty() && r.RefNFP.CNPJCPF != c.n.Emit.CNPJCPF;
     }},
    {"321-Rejeição: NF-e devolução não possui NF referenciada", 55, 0, 0,
     [](const Contexto& c) { return c.n.Ide.finNFe == TfscFinalidadeNFe::fnDevolucao && c.n.Ide.NFref.Count() == 0; }},
    {"237-Rejeição: CPF do destinatário inválido", 55, 0, 0,
     [](const Contexto& c) {
         const QString d = SomenteNumeros(c.n.Dest.CNPJCPF);
         return !d.isEmpty() && d.size() < 12 && !CPFValido(c.n.Dest.CNPJCPF);
     }},
    {"724-Rejeição: NF-e sem o nome do destinatário", 55, 0, 0, [](const Contexto& c) { return vazio(c.n.Dest.xNome); }},
    {"726-Rejeição: NF-e sem a informação de endereço do destinatário", 55, 0, 0,
     [](const Contexto& c) { return vazio(c.n.Dest.EnderDest.xLgr); }},
    {"727-Rejeição: Operação com Exterior e UF diferente de EX", 55, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.idDest == TfscDestinoOperacao::doExterior && c.n.Dest.EnderDest.UF != QLatin1String("EX");
     }},
    {"768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento", 55, 0, 4.0,
     [](const Contexto& c) { return c.n.pag.Count() > 0; }},
    {"769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento", 55, 4.0, 0,
     [](const Contexto& c) { return c.n.pag.Count() == 0; }},
};

const RegraItem kItens[] = {
    {"777-Rejeição: Obrigatória a informação do NCM completo [nItem: ", 0, 0,
     [](const Contexto&, const Item& d) { return !itemServico(d) && d.Prod.NCM.trimmed().size() < 8; }},
    {"725-Rejeição: NFC-e com CFOP inválido [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) {
         const QString cfop = SomenteNumeros(d.Prod.CFOP);
         return cfop.isEmpty()
                || !QStringLiteral("XXXX,5101,5102,5103,5104,5115,5405,5656,5667,5933,5949").contains(cfop);
     }},
    {"774-Rejeição: NFC-e com indicador de item não participante do total [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) { return d.Prod.IndTot == TfscIndicadorTotal::itNaoSomaTotalNFe; }},
    {"629-Rejeição: Valor do Produto difere do produto Valor Unitário de Comercialização e Quantidade Comercial [nItem: ",
     0, 0,
     [](const Contexto& c, const Item& d) {
         return c.n.Ide.finNFe == TfscFinalidadeNFe::fnNormal
                && difere((d.Prod.vUnCom * Decimal(d.Prod.qCom)).rounded(4).toCurrency(), d.Prod.vProd, k001);
     }},
    {"630-Rejeição: Valor do Produto difere do produto Valor Unitário de Tributação e Quantidade Tributável [nItem: ",
     0, 0,
     [](const Contexto& c, const Item& d) {
         return c.n.Ide.finNFe == TfscFinalidadeNFe::fnNormal
                && difere((d.Prod.vUnTrib * Decimal(d.Prod.qTrib)).rounded(4).toCurrency(), d.Prod.vProd, k001);
     }},
    {"611-Rejeição: GTIN (cEAN) inválido [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) { return !semGTIN(d.Prod.cEAN) && !GTINValido(d.Prod.cEAN); }},
    {"882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) { return !semGTIN(d.Prod.cEAN) && !PrefixoGTINValido(d.Prod.cEAN); }},
    {"885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) { return !semGTIN(d.Prod.cEAN) && semGTIN(d.Prod.cEANTrib); }},
    {"612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) { return !semGTIN(d.Prod.cEANTrib) && !GTINValido(d.Prod.cEANTrib); }},
    {"884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) { return !semGTIN(d.Prod.cEANTrib) && !PrefixoGTINValido(d.Prod.cEANTrib); }},
    {"886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) { return !semGTIN(d.Prod.cEANTrib) && semGTIN(d.Prod.cEAN); }},
    {"889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) { return vazio(d.Prod.cEAN); }},
};

const RegraTotal kTotais[] = {
    {"531-Rejeição: Total da BC ICMS difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vBC, c.n.Total.ICMSTot.vBC); }},
    {"532-Rejeição: Total do ICMS difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vICMS, c.n.Total.ICMSTot.vICMS); }},
    {"795-Rejeição: Total do ICMS desonerado difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vICMSDeson, c.n.Total.ICMSTot.vICMSDeson); }},
    {"533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vBCST, c.n.Total.ICMSTot.vBCST); }},
    {"534-Rejeição: Total do ICMS-ST difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vST, c.n.Total.ICMSTot.vST); }},
    {"564-Rejeição: Total do Produto / Serviço difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vProd, c.n.Total.ICMSTot.vProd, k0009); }},
    {"535-Rejeição: Total do Frete difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vFrete, c.n.Total.ICMSTot.vFrete); }},
    {"536-Rejeição: Total do Seguro difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vSeg, c.n.Total.ICMSTot.vSeg); }},
    {"537-Rejeição: Total do Desconto difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vDesc, c.n.Total.ICMSTot.vDesc); }},
    {"601-Rejeição: Total do II difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vII, c.n.Total.ICMSTot.vII); }},
    {"538-Rejeição: Total do IPI difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vIPI, c.n.Total.ICMSTot.vIPI); }},
    {"602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vPIS, c.n.Total.ICMSTot.vPIS); }},
    {"603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vCOFINS, c.n.Total.ICMSTot.vCOFINS); }},
    {"604-Rejeição: Total do vOutro difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vOutro, c.n.Total.ICMSTot.vOutro); }},
    {"608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vPISServ, c.n.Total.ISSQNtot.vPIS); }},
    {"609-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vCOFINSServ, c.n.Total.ISSQNtot.vCOFINS); }},
    {"861-Rejeição: Total do FCP difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vFCP, c.n.Total.ICMSTot.vFCP); }},
    {"862-Rejeição: Total do FCP ST difere do somatório dos itens", 55,
     [](const Contexto& c, const Somas& s) { return difere(s.vFCPST, c.n.Total.ICMSTot.vFCPST); }},
    {"859-Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório dos itens", 55,
     [](const Contexto& c, const Somas& s) { return difere(s.vFCPSTRet, c.n.Total.ICMSTot.vFCPSTRet); }},
    {"863-Rejeição: Total do IPI devolvido difere do somatório dos itens", 55,
     [](const Contexto& c, const Somas& s) { return difere(s.vIPIDevol, c.n.Total.ICMSTot.vIPIDevol); }},
    {"610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.", 0,
     [](const Contexto& c, const Somas& s) {
         const Currency total = s.vProd + s.vST + s.vFrete + s.vSeg + s.vOutro + s.vII + s.vIPI
                                + c.n.Total.ISSQNtot.vServ + s.vFCPST + s.vMonoReten + s.vIPIDevol + s.vPISST
                                + s.vCOFINSST - (s.vDesc + s.vICMSDeson);
         const Currency vNF = c.n.Total.ICMSTot.vNF;
         return !s.importacao && difere(total, vNF, k0009) && difere(total + s.vICMSDeson, vNF, k0009);
     }},
    {"685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens", 0,
     [](const Contexto& c, const Somas& s) { return difere(s.vTotTrib, c.n.Total.ICMSTot.vTotTrib); }},
};

bool aplica(int modelo, double versaoMin, double versaoMax, const TNFe& n)
{
    if (modelo != 0 && modelo != n.Ide.modelo)
        return false;
    if (versaoMin > 0 && n.infNFe.Versao < versaoMin - 1e-9)
        return false;
    return versaoMax <= 0 || n.infNFe.Versao < versaoMax - 1e-9;
}

void somar(Somas& s, const TNFe& n, const Item& d)
{
    const TImposto& i = d.Imposto;
    s.vTotTrib += i.vTotTrib;
    s.vFrete += d.Prod.vFrete;
    s.vSeg += d.Prod.vSeg;
    s.vOutro += d.Prod.vOutro;
    s.vDesc += d.Prod.vDesc;
    s.vII += i.II.vII;
    s.vIPI += i.IPI.vIPI;
    s.vIPIDevol += d.vIPIDevol;
    s.vICMSDeson += i.ICMS.vICMSDeson;
    if (itemServico(d)) {
        s.vPISServ += i.PIS.vPIS;
        s.vCOFINSServ += i.COFINS.vCOFINS;
    } else {
        s.vPIS += i.PIS.vPIS;
        s.vCOFINS += i.COFINS.vCOFINS;
    }
    if (d.Prod.IndTot == TfscIndicadorTotal::itSomaTotalNFe) {
        s.vBC += i.ICMS.vBC;
        s.vICMS += i.ICMS.vICMS;
        s.vBCST += i.ICMS.vBCST;
        s.vST += i.ICMS.vICMSST;
        s.vFCP += i.ICMS.vFCP;
        s.vFCPST += i.ICMS.vFCPST;
        s.vFCPSTRet += i.ICMS.vFCPSTRet;
        s.vMonoReten += i.ICMS.vICMSMonoReten;
        if (i.PISST.indSomaPISST == TIndSomaPISST::ispPISSTCompoe)
            s.vPISST += i.PISST.vPIS;
        if (i.COFINSST.indSomaCOFINSST == TIndSomaCOFINSST::iscCOFINSSTCompoe)
            s.vCOFINSST += i.COFINSST.vCOFINS;
        if (!itemServico(d) || n.Ide.finNFe == TfscFinalidadeNFe::fnAjuste)
            s.vProd += d.Prod.vProd;
    }
    if (d.Prod.CFOP.startsWith(u'3'))
        s.importacao = true;
}

} // namespace

bool NotaFiscal::ValidarRegrasdeNegocios()
{
    TConfiguracoesNFe& conf = m_componente.Configuracoes();
    const Contexto c{NFe, m_componente.Agora().addSecs(300), conf.WebServices().UFCodigo(),
                     conf.WebServices().Ambiente, conf.Geral().FormaEmissao};
    QString erros;
    auto anota = [&erros](const char* mensagem, const QString& sufixo = {}) {
        erros += QString::fromUtf8(mensagem) + sufixo + QStringLiteral("\r\n");
    };
    for (std::span<const Regra> tabela : {std::span<const Regra>(kCabecalho), std::span<const Regra>(kNFCe),
                                          std::span<const Regra>(kNFe)})
        for (const Regra& r : tabela)
            if (aplica(r.modelo, r.versaoMin, r.versaoMax, NFe) && r.falha(c))
                anota(r.mensagem);

    Somas somas;
    for (const Item& d : NFe.Det) {
        for (const RegraItem& r : kItens)
            if (aplica(r.modelo, r.versaoMin, 0, NFe) && r.falha(c, d))
                anota(r.mensagem, QString::number(d.Prod.nItem) + QLatin1Char(']'));
        somar(somas, NFe, d);
    }
    for (const RegraTotal& r : kTotais)
        if (aplica(r.modelo, 0, 0, NFe) && r.falha(c, somas))
            anota(r.mensagem);

    // Payments, last.
    if (NFe.infNFe.Versao >= 4.0 - 1e-9) {
        Currency pago;
        bool semPagamento = false;
        for (const TpagCollectionItem& p : NFe.pag) {
            pago += p.vPag;
            semPagamento = semPagamento || p.tPag == TfscFormaPagamento::fpSemPagamento;
        }
        const TfscFinalidadeNFe fin = NFe.Ide.finNFe;
        const Currency vNF = NFe.Total.ICMSTot.vNF;
        if (fin == TfscFinalidadeNFe::fnNormal || fin == TfscFinalidadeNFe::fnComplementar) {
            if (NFe.Ide.modelo == 65 && semPagamento)
                anota("899-Rejeição: Informado incorretamente o campo meio de pagamento");
            if (NFe.Ide.modelo == 65 && vNF > pago)
                anota("865-Rejeição: Total dos pagamentos menor que o total da nota");
            if (NFe.pag.vTroco.isZero() && vNF < pago)
                anota("866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota");
            if (NFe.pag.vTroco > Currency() && vNF != pago - NFe.pag.vTroco)
                anota("869-Rejeição: Valor do troco incorreto");
        }
        if (fin == TfscFinalidadeNFe::fnDevolucao)
            for (const TpagCollectionItem& p : NFe.pag)
                if (p.tPag != TfscFormaPagamento::fpSemPagamento)
                    anota("871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento");
    }

    if (!erros.isEmpty())
        erros = QStringLiteral("Erro(s) nas Regras de negócios da nota: ") + QString::number(NFe.Ide.nNF)
                + QStringLiteral("\r\n") + erros;
    ErroRegrasdeNegocios = erros;
    return erros.isEmpty();
}

bool TNotasFiscais::ValidarRegrasdeNegocios(QString& erros)
{
    bool ok = true;
    for (auto& n : m_notas) {
        if (n->ValidarRegrasdeNegocios())
            continue;
        ok = false;
        if (!erros.contains(n->ErroRegrasdeNegocios))
            erros += n->ErroRegrasdeNegocios + QStringLiteral("\r\n");
    }
    return ok;
}
