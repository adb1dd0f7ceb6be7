// The authority's rejection rules, checked locally so that a user sees every problem of a note
// at once. One table per family, walked in order; each row holds the rejection code and wording,
// the models and versions it applies to and its condition over the model.
#include "fiscal/nfe/notasfiscais.h"

#include "core/texts.h"
#include "fiscal/dfe/chaveacesso.h"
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
    int (*vezes)(const Contexto&, const Item&) = nullptr;  // rules checked per entry of a list
};

// The sums kept while the items are read.
struct Somas {
    Currency vBC, vICMS, vICMSDeson, vBCST, vST, vProd, vFrete, vSeg, vDesc, vII, vIPI, vIPIDevol, vPIS, vCOFINS,
        vOutro, vPISServ, vCOFINSServ, vFCP, vFCPST, vFCPSTRet, vMonoReten, vPISST, vCOFINSST, vTotTrib;
    bool importacao = false;
    bool faturamentoDireto = false;
    bool combustivelOutraUF = false;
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

bool localExteriorSem9999999(const TLocal& l) { return l.UF == QLatin1String("EX") && l.cMun != 9999999; }
bool localMunicipioInvalido(const TLocal& l)
{
    return l.UF != QLatin1String("EX") && !l.xMun.isEmpty() && !CodigoMunicipioValido(l.cMun);
}
bool localMunicipioDeOutraUF(const TLocal& l)
{
    if (l.UF.isEmpty() || l.cMun <= 0)
        return false;
    const int esperado = l.UF == QLatin1String("EX") ? 99 : CodigoUFDaSigla(l.UF);
    return doisPrimeiros(l.cMun) != esperado;
}

const Regra kCabecalho[] = {
    {"701-Rejeição: Versão inválida", 0, 0, 0, [](const Contexto& c) { return c.n.infNFe.Versao < 3.10 - 1e-9; }},
    {"502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes", 0, 0, 0,
     [](const Contexto& c) { return SomenteNumeros(c.n.infNFe.ID).left(43) != chaveDosDados(c.n); }},
    {"897-Rejeição: Código numérico em formato inválido ", 0, 0, 0,
     [](const Contexto& c) { return !CodigoNumericoValido(c.n.Ide.cNF, c.n.Ide.nNF); }},
    {"226-Rejeição: Código da UF do Emitente diverge da UF autorizadora", 0, 0, 0,
     [](const Contexto& c) { return QString::number(c.n.Emit.EnderEmit.cMun).left(2) != QString::number(c.ufConfigurada); }},
    {"703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento", 0, 0, 0,
     [](const Contexto& c) { return c.n.Ide.dEmi > c.R; }},
    {"228-Rejeição: Data de Emissão muito atrasada", 0, 0, 0,
     [](const Contexto& c) { return !c.n.Ide.dEmi.isValid() || dias(c.n.Ide.dEmi, c.R) > 30; }},
    {"253-Rejeição: Digito Verificador da chave de acesso composta inválida", 0, 0, 0,
     [](const Contexto& c) { return !ChaveDFeValida(c.n.infNFe.ID); }},
    {"270-Rejeição: Código Município do Fato Gerador: dígito inválido", 0, 0, 0,
     [](const Contexto& c) { return !CodigoMunicipioValido(c.n.Ide.cMunFG); }},
    {"271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente", 0, 0, 0,
     [](const Contexto& c) { return doisPrimeiros(c.n.Ide.cMunFG) != CodigoUFDaSigla(c.n.Emit.EnderEmit.UF); }},
    {"570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC", 0, 0, 0,
     [](const Contexto& c) {
         return (c.n.Ide.tpEmis == TfscTipoEmissao::teSCAN || contingenciaSVC(c.n.Ide.tpEmis))
                && c.formaEmissao == TfscTipoEmissao::teNormal;
     }},
    {"571-Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN", 0, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.tpEmis != TfscTipoEmissao::teSCAN && c.formaEmissao == TfscTipoEmissao::teSCAN;
     }},
    {"713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada", 0, 0, 0,
     [](const Contexto& c) { return contingenciaSVC(c.formaEmissao) && !contingenciaSVC(c.n.Ide.tpEmis); }},
    {"252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do ambiente do Web Service)",
     0, 0, 0, [](const Contexto& c) { return c.ambiente != c.n.Ide.tpAmb; }},
    {"370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido", 0, 0, 0,
     [](const Contexto& c) {
         return (c.n.Ide.procEmi == TfscProcessoEmissao::peAvulsaFisco
                 || c.n.Ide.procEmi == TfscProcessoEmissao::peAvulsaContribuinte)
                && c.n.Ide.tpEmis != TfscTipoEmissao::teNormal;
     }},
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
    {"558-Rejeição: Data de entrada em contingência posterior a data de recebimento", 0, 0, 0,
     [](const Contexto& c) { return c.n.Ide.dhCont.isValid() && c.n.Ide.dhCont > c.R; }},
    {"569-Rejeição: Data de entrada em contingência muito atrasada", 0, 0, 0,
     [](const Contexto& c) { return c.n.Ide.dhCont.isValid() && dias(c.n.Ide.dhCont, c.R) > 30; }},
    {"207-Rejeição: CNPJ do emitente inválido", 0, 0, 0, [](const Contexto& c) { return !CNPJouCPFValido(c.n.Emit.CNPJCPF); }},
    {"272-Rejeição: Código Município do Emitente: dígito inválido", 0, 0, 0,
     [](const Contexto& c) { return !CodigoMunicipioValido(c.n.Emit.EnderEmit.cMun); }},
    {"273-Rejeição: Código Município do Emitente: difere da UF do emitente", 0, 0, 0,
     [](const Contexto& c) { return doisPrimeiros(c.n.Emit.EnderEmit.cMun) != CodigoUFDaSigla(c.n.Emit.EnderEmit.UF); }},
    {"229-Rejeição: IE do emitente não informada", 0, 0, 0, [](const Contexto& c) { return c.n.Emit.IE.isEmpty(); }},
    {"209-Rejeição: IE do emitente inválida ", 0, 0, 0,
     [](const Contexto& c) { return !IEValida(c.n.Emit.IE, c.n.Emit.EnderEmit.UF); }},
    {"208-Rejeição: CNPJ do destinatário inválido", 0, 0, 0,
     [](const Contexto& c) { return SomenteNumeros(c.n.Dest.CNPJCPF).size() > 13 && !CNPJValido(c.n.Dest.CNPJCPF); }},
    {"513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\"", 0, 0, 0,
     [](const Contexto& c) { return localExteriorSem9999999(c.n.Retirada); }},
    {"276-Rejeição: Código Município do Local de Retirada: dígito inválido", 0, 0, 0,
     [](const Contexto& c) { return localMunicipioInvalido(c.n.Retirada); }},
    {"277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada", 0, 0, 0,
     [](const Contexto& c) { return localMunicipioDeOutraUF(c.n.Retirada); }},
    {"515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\"", 0, 0, 0,
     [](const Contexto& c) { return localExteriorSem9999999(c.n.Entrega); }},
    {"278-Rejeição: Código Município do Local de Entrega: dígito inválido", 0, 0, 0,
     [](const Contexto& c) { return localMunicipioInvalido(c.n.Entrega); }},
    {"279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega", 0, 0, 0,
     [](const Contexto& c) { return localMunicipioDeOutraUF(c.n.Entrega); }},
    {"542-Rejeição: CNPJ do Transportador inválido", 0, 0, 0,
     [](const Contexto& c) {
         const QString& d = c.n.Transp.Transporta.CNPJCPF;
         return !vazio(d) && SomenteNumeros(d.trimmed()).size() > 13 && !CNPJValido(d);
     }},
    {"543-Rejeição: CPF do Transportador inválido", 0, 0, 0,
     [](const Contexto& c) {
         const QString& d = c.n.Transp.Transporta.CNPJCPF;
         return !vazio(d) && SomenteNumeros(d.trimmed()).size() < 12 && !CPFValido(d);
     }},
    {"559-Rejeição: UF do Transportador não informada", 0, 0, 0,
     [](const Contexto& c) { return !vazio(c.n.Transp.Transporta.IE) && vazio(c.n.Transp.Transporta.UF); }},
    {"544-Rejeição: IE do Transportador inválida", 0, 0, 0,
     [](const Contexto& c) {
         return !vazio(c.n.Transp.Transporta.IE) && !IEValida(c.n.Transp.Transporta.IE, c.n.Transp.Transporta.UF);
     }},
};

bool entregaDomicilio(const Contexto& c) { return c.n.Ide.indPres == TfscPresencaComprador::pcEntregaDomicilio; }
bool temVeiculo(const Contexto& c)
{
    const TveicTransp& v = c.n.Transp.veicTransp;
    return !vazio(v.placa) || !vazio(v.UF) || !vazio(v.RNTC);
}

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
    {"709-Rejeição: NFC-e com formato de DANFE inválido", 65, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.tpImp != TfscTipoImpressao::tiNFCe && c.n.Ide.tpImp != TfscTipoImpressao::tiMsgEletronica;
     }},
    {"782-Rejeição: NFC-e não é autorizada pelo SCAN", 65, 0, 0,
     [](const Contexto& c) { return c.n.Ide.tpEmis == TfscTipoEmissao::teSCAN; }},
    {"783-Rejeição: NFC-e não é autorizada pela SVC", 65, 0, 0,
     [](const Contexto& c) { return contingenciaSVC(c.n.Ide.tpEmis); }},
    {"715-Rejeição: Rejeição: NFC-e com finalidade inválida", 65, 0, 0,
     [](const Contexto& c) { return c.n.Ide.finNFe != TfscFinalidadeNFe::fnNormal; }},
    {"716-Rejeição: NFC-e em operação não destinada a consumidor final", 65, 0, 0,
     [](const Contexto& c) { return c.n.Ide.indFinal == TfscConsumidorFinal::cfNao; }},
    {"717-Rejeição: NFC-e em operação não presencial", 65, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.indPres != TfscPresencaComprador::pcPresencial && !entregaDomicilio(c);
     }},
    {"708-Rejeição: NFC-e não pode referenciar documento fiscal", 65, 0, 0,
     [](const Contexto& c) { return c.n.Ide.NFref.Count() > 0; }},
    {"718-Rejeição: NFC-e não deve informar IE de Substituto Tributário", 65, 0, 0,
     [](const Contexto& c) { return !vazio(c.n.Emit.IEST); }},
    {"787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário", 65, 0, 0,
     [](const Contexto& c) { return entregaDomicilio(c) && vazio(c.n.Entrega.xLgr) && vazio(c.n.Dest.EnderDest.xLgr); }},
    {"789-Rejeição: NFC-e para destinatário contribuinte de ICMS", 65, 0, 0,
     [](const Contexto& c) { return c.n.Dest.indIEDest != TfscindIEDest::inNaoContribuinte; }},
    {"729-Rejeição: NFC-e com informação da IE do destinatário", 65, 0, 0, [](const Contexto& c) { return !vazio(c.n.Dest.IE); }},
    {"730-Rejeição: NFC-e com Inscrição Suframa", 65, 0, 0, [](const Contexto& c) { return !vazio(c.n.Dest.ISUF); }},
    {"753-Rejeição: NFC-e com Frete", 65, 0, 0,
     [](const Contexto& c) { return c.n.Transp.modFrete != TfscModalidadeFrete::mfSemFrete && !entregaDomicilio(c); }},
    {"754-Rejeição: NFC-e com dados do Transportador", 65, 0, 0,
     [](const Contexto& c) {
         const TTransporta& t = c.n.Transp.Transporta;
         return !entregaDomicilio(c)
                && !(vazio(t.CNPJCPF) && vazio(t.xNome) && vazio(t.IE) && vazio(t.xEnder) && vazio(t.xMun) && vazio(t.UF));
     }},
    {"786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador", 65, 0, 0,
     [](const Contexto& c) {
         return entregaDomicilio(c) && (vazio(c.n.Transp.Transporta.CNPJCPF) || vazio(c.n.Transp.Transporta.xNome));
     }},
    {"755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte", 65, 0, 0,
     [](const Contexto& c) {
         const TretTransp& r = c.n.Transp.retTransp;
         const Currency zero;
         return r.vServ > zero || r.vBCRet > zero || r.pICMSRet > zero || r.vICMSRet > zero || !vazio(r.CFOP)
                || r.cMunFG > 0;
     }},
    {"756-Rejeição: NFC-e com dados do veículo de Transporte", 65, 0, 0, [](const Contexto& c) { return temVeiculo(c); }},
    {"757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte", 65, 0, 0,
     [](const Contexto& c) { return c.n.Transp.Reboque.Count() > 0; }},
    {"758-Rejeição: NFC-e com dados do Vagão de Transporte", 65, 0, 0, [](const Contexto& c) { return !vazio(c.n.Transp.vagao); }},
    {"759-Rejeição: NFC-e com dados da Balsa de Transporte", 65, 0, 0, [](const Contexto& c) { return !vazio(c.n.Transp.balsa); }},
    {"760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)", 65, 0, 0,
     [](const Contexto& c) {
         const TFat& f = c.n.Cobr.Fat;
         const Currency zero;
         return !vazio(f.nFat) || f.vOrig > zero || f.vDesc > zero || f.vLiq > zero || c.n.Cobr.Dup.Count() > 0;
     }},
    {"769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento", 65, 0, 0,
     [](const Contexto& c) { return c.n.pag.Count() == 0; }},
    {"762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)", 65, 0, 0,
     [](const Contexto& c) {
         return !(c.n.compra.xNEmp.trimmed() + c.n.compra.xPed.trimmed() + c.n.compra.xCont.trimmed()).isEmpty();
     }},
    {"763-Rejeição: NFC-e com dados de aquisição de Cana", 65, 0, 0,
     [](const Contexto& c) {
         return !vazio(c.n.cana.safra) || !vazio(c.n.cana.ref) || c.n.cana.fordia.Count() > 0 || c.n.cana.deduc.Count() > 0;
     }},
};

bool finNormalOuComplementar(const Contexto& c)
{
    return c.n.Ide.finNFe == TfscFinalidadeNFe::fnNormal || c.n.Ide.finNFe == TfscFinalidadeNFe::fnComplementar;
}

const Regra kNFe[] = {
    {"504-Rejeição: Data de Entrada/Saída posterior ao permitido", 55, 0, 0,
     [](const Contexto& c) { return c.n.Ide.dSaiEnt.isValid() && dias(c.R, c.n.Ide.dSaiEnt) > 30; }},
    {"505-Rejeição: Data de Entrada/Saída anterior ao permitido", 55, 0, 0,
     [](const Contexto& c) { return c.n.Ide.dSaiEnt.isValid() && dias(c.n.Ide.dSaiEnt, c.R) > 30; }},
    {"506-Rejeição: Data de Saída menor que a Data de Emissão", 55, 0, 0,
     [](const Contexto& c) { return c.n.Ide.dSaiEnt.isValid() && c.n.Ide.dSaiEnt < c.n.Ide.dEmi; }},
    {"710-Rejeição: NF-e com formato de DANFE inválido", 55, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.tpImp == TfscTipoImpressao::tiNFCe || c.n.Ide.tpImp == TfscTipoImpressao::tiMsgEletronica;
     }},
    {"711-Rejeição: NF-e com contingência off-line", 55, 0, 0,
     [](const Contexto& c) { return c.n.Ide.tpEmis == TfscTipoEmissao::teOffLine; }},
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
    {"678-Rejeição: NF referenciada com UF diferente da NF-e complementar", 55, 0, 0,
     [](const Contexto& c) {
         if (c.n.Ide.finNFe != TfscFinalidadeNFe::fnComplementar || c.n.Ide.NFref.Count() != 1)
             return false;
         const TNFrefCollectionItem& r = c.n.Ide.NFref[0];
         const int uf = CodigoUFDaSigla(c.n.Emit.EnderEmit.UF);
         if (r.RefNF.nNF > 0)
             return r.RefNF.cUF != uf;
         return r.RefNFP.nNF > 0 && r.RefNFP.cUF != uf;
     }},
    {"321-Rejeição: NF-e devolução não possui NF referenciada", 55, 0, 0,
     [](const Contexto& c) { return c.n.Ide.finNFe == TfscFinalidadeNFe::fnDevolucao && c.n.Ide.NFref.Count() == 0; }},
    {"794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio", 55, 0, 0,
     [](const Contexto& c) { return entregaDomicilio(c); }},
    {"237-Rejeição: CPF do destinatário inválido", 55, 0, 0,
     [](const Contexto& c) {
         const QString d = SomenteNumeros(c.n.Dest.CNPJCPF);
         return !d.isEmpty() && d.size() < 12 && !CPFValido(c.n.Dest.CNPJCPF);
     }},
    {"721-Rejeição: Operação interestadual deve informar CNPJ ou CPF", 55, 0, 0,
     [](const Contexto& c) { return c.n.Ide.idDest == TfscDestinoOperacao::doInterestadual && vazio(c.n.Dest.CNPJCPF); }},
    {"723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final", 55, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.idDest == TfscDestinoOperacao::doInterna && !vazio(c.n.Dest.idEstrangeiro)
                && c.n.Ide.indFinal != TfscConsumidorFinal::cfConsumidorFinal;
     }},
    {"724-Rejeição: NF-e sem o nome do destinatário", 55, 0, 0, [](const Contexto& c) { return vazio(c.n.Dest.xNome); }},
    {"726-Rejeição: NF-e sem a informação de endereço do destinatário", 55, 0, 0,
     [](const Contexto& c) { return vazio(c.n.Dest.EnderDest.xLgr); }},
    {"509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior", 55, 0, 0,
     [](const Contexto& c) { return c.n.Dest.EnderDest.UF == QLatin1String("EX") && c.n.Dest.EnderDest.cMun != 9999999; }},
    {"727-Rejeição: Operação com Exterior e UF diferente de EX", 55, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.idDest == TfscDestinoOperacao::doExterior && c.n.Dest.EnderDest.UF != QLatin1String("EX");
     }},
    {"771-Rejeição: Operação Interestadual e UF de destino com EX", 55, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.idDest == TfscDestinoOperacao::doInterestadual && c.n.Dest.EnderDest.UF == QLatin1String("EX");
     }},
    {"773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial", 55, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.idDest == TfscDestinoOperacao::doInterna && c.n.Dest.EnderDest.UF != c.n.Emit.EnderEmit.UF
                && c.n.Ide.indPres != TfscPresencaComprador::pcPresencial;
     }},
    {"790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS", 55, 0, 0,
     [](const Contexto& c) {
         return c.n.Ide.idDest == TfscDestinoOperacao::doExterior
                && c.n.Dest.indIEDest != TfscindIEDest::inNaoContribuinte;
     }},
    {"768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento", 55, 0, 4.0,
     [](const Contexto& c) { return c.n.pag.Count() > 0; }},
    {"769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento", 55, 4.0, 0,
     [](const Contexto& c) { return c.n.pag.Count() == 0; }},
    {"864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e não informada NF referenciada",
     55, 4.0, 0,
     [](const Contexto& c) {
         return c.n.Ide.indPres == TfscPresencaComprador::pcPresencialForaEstabelecimento && c.n.Ide.NFref.Count() == 0;
     }},
    {"868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados", 55, 4.0, 0,
     [](const Contexto& c) {
         return c.n.Ide.idDest == TfscDestinoOperacao::doInterestadual && (temVeiculo(c) || c.n.Transp.Reboque.Count() > 0);
     }},
    {"895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura", 55, 4.0, 0,
     [](const Contexto& c) { return finNormalOuComplementar(c) && c.n.Cobr.Fat.vDesc > c.n.Cobr.Fat.vOrig; }},
    {"902-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto", 55, 4.0, 0,
     [](const Contexto& c) {
         const TFat& f = c.n.Cobr.Fat;
         return finNormalOuComplementar(c) && f.vLiq != f.vOrig - f.vDesc;
     }},
};

constexpr int kGLP = 210203001;

const RegraItem kItens[] = {
    {"777-Rejeição: Obrigatória a informação do NCM completo [nItem: ", 0, 0,
     [](const Contexto&, const Item& d) { return !itemServico(d) && d.Prod.NCM.trimmed().size() < 8; }},
    {"383-Rejeição: NFC-e Item com CSOSN indevido [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) {
         const auto v = d.Imposto.ICMS.CSOSN;
         return v == TfscCSOSNIcms::csosn101 || v == TfscCSOSNIcms::csosn201 || v == TfscCSOSNIcms::csosn202
                || v == TfscCSOSNIcms::csosn203;
     }},
    {"766-Rejeição: NFC-e Item com CST indevido [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) {
         const auto v = d.Imposto.ICMS.CST;
         return v == TfscCSTIcms::cst10 || v == TfscCSTIcms::cst30 || v == TfscCSTIcms::cst50 || v == TfscCSTIcms::cst51
                || v == TfscCSTIcms::cst70;
     }},
    {"725-Rejeição: NFC-e com CFOP inválido [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) {
         const QString cfop = SomenteNumeros(d.Prod.CFOP);
         return cfop.isEmpty()
                || !QStringLiteral("XXXX,5101,5102,5103,5104,5115,5405,5656,5667,5933,5949").contains(cfop);
     }},
    {"774-Rejeição: NFC-e com indicador de item não participante do total [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) { return d.Prod.IndTot == TfscIndicadorTotal::itNaoSomaTotalNFe; }},
    {"736-Rejeição: NFC-e com grupo de Veículos novos [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) { return !d.Prod.veicProd.chassi.isEmpty(); }},
    {"738-Rejeição: NFC-e com grupo de Armamentos [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) { return d.Prod.arma.Count() > 0; }},
    {"348-Rejeição: NFC-e com grupo RECOPI [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) { return !d.Prod.nRECOPI.isEmpty(); }},
    {"740-Rejeição: NFC-e com CST 51-Diferimento [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) { return d.Imposto.ICMS.CST == TfscCSTIcms::cst51; }},
    {"741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) {
         return d.Imposto.ICMS.CST == TfscCSTIcms::cstPart10 || d.Imposto.ICMS.CST == TfscCSTIcms::cstPart90;
     }},
    {"742-Rejeição: NFC-e com grupo do IPI [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) {
         const TIPI& i = d.Imposto.IPI;
         return !i.cEnq.isEmpty() || !i.vBC.isZero() || !i.qUnid.isZero() || !i.vUnid.isZero() || !i.pIPI.isZero()
                || !i.vIPI.isZero();
     }},
    {"743-Rejeição: NFC-e com grupo do II [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) {
         const TII& i = d.Imposto.II;
         const Currency zero;
         return i.vBc > zero || i.vDespAdu > zero || i.vII > zero || i.vIOF > zero || d.Prod.CFOP.startsWith(u'3');
     }},
    {"746-Rejeição: NFC-e com grupo do PIS-ST [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) {
         const TPISST& p = d.Imposto.PISST;
         const Currency zero;
         return p.vBc > zero || p.pPis > zero || p.qBCProd > zero || p.vAliqProd > zero || p.vPIS > zero;
     }},
    {"749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: ", 65, 0,
     [](const Contexto&, const Item& d) {
         const TCOFINSST& p = d.Imposto.COFINSST;
         const Currency zero;
         return p.vBC > zero || p.pCOFINS > zero || p.qBCProd > zero || p.vAliqProd > zero || p.vCOFINS > zero;
     }},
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
    {"528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: ", 0, 0,
     [](const Contexto& c, const Item& d) {
         const TICMS& i = d.Imposto.ICMS;
         const bool cst = i.CST == TfscCSTIcms::cst00 || i.CST == TfscCSTIcms::cst10 || i.CST == TfscCSTIcms::cst20
                          || i.CST == TfscCSTIcms::cst70;
         return cst && c.n.Ide.finNFe == TfscFinalidadeNFe::fnNormal
                && difere((Decimal(i.pICMS) * Decimal(i.vBC)).rounded(6).toCurrency() / 100, i.vICMS, k001);
     }},
    {"625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM [nItem: ", 0, 0,
     [](const Contexto& c, const Item& d) {
         return d.Imposto.ICMS.motDesICMS == TfscMotivoDesoneracaoICMS::mdiSuframa && c.n.Dest.ISUF.isEmpty();
     }},
    {"530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal [nItem: ", 0, 0,
     [](const Contexto& c, const Item& d) {
         const TISSQN& i = d.Imposto.ISSQN;
         const Currency zero;
         return c.n.Emit.IM.isEmpty()
                && (i.vBC > zero || i.vAliq > zero || i.vISSQN > zero || i.cMunFG >= 1 || !i.cListServ.isEmpty());
     }},
    {"287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: ", 0, 0,
     [](const Contexto&, const Item& d) {
         return d.Imposto.ISSQN.cMunFG > 0 && !CodigoMunicipioValido(d.Imposto.ISSQN.cMunFG);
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
    {"879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ do Fabricante [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) {
         return d.Prod.indEscala == TfscIndEscala::ieNaoRelevante && d.Prod.CNPJFab.isEmpty();
     }},
    {"489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) { return !d.Prod.CNPJFab.isEmpty() && !CNPJValido(d.Prod.CNPJFab); }},
    {"854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) {
         return d.Prod.comb.cProdANP == kGLP && d.Prod.uTrib.toUpper() != QLatin1String("KG");
     }},
    {"877-Rejeição: Data de fabricação maior que a data de processamento [nItem: ", 0, 4.0, nullptr,
     [](const Contexto& c, const Item& d) {
         int n = 0;
         for (const TRastroCollectionItem& r : d.Prod.rastro)
             n += r.dFab > c.n.Ide.dEmi ? 1 : 0;
         return n;
     }},
    {"870-Rejeição: Data de validade incompatível com data de fabricação [nItem: ", 0, 4.0, nullptr,
     [](const Contexto&, const Item& d) {
         int n = 0;
         for (const TRastroCollectionItem& r : d.Prod.rastro)
             n += r.dVal < r.dFab ? 1 : 0;
         return n;
     }},
    {"873-Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade [nItem: ", 0, 4.0, nullptr,
     [](const Contexto& c, const Item& d) {
         const auto fin = c.n.Ide.finNFe;
         const auto pres = c.n.Ide.indPres;
         static const QStringList cfops = {QStringLiteral("5922"), QStringLiteral("6922"), QStringLiteral("5118"),
                                           QStringLiteral("6118"), QStringLiteral("5119"), QStringLiteral("6119"),
                                           QStringLiteral("5120"), QStringLiteral("6120")};
         const bool aplica = d.Prod.rastro.Count() == 0 && fin != TfscFinalidadeNFe::fnComplementar
                             && fin != TfscFinalidadeNFe::fnAjuste && fin != TfscFinalidadeNFe::fnDevolucao
                             && pres != TfscPresencaComprador::pcInternet && pres != TfscPresencaComprador::pcTeleatendimento
                             && !cfops.contains(d.Prod.CFOP) && c.n.Ide.tpNF == TfscTipoNFe::tnSaida;
         int n = 0;
         for (const TMedCollectionItem& m : d.Prod.med)
             n += aplica && !m.cProdANVISA.isEmpty() ? 1 : 0;
         return n;
     }},
    {"461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para produto diferente de GLP [nItem: ", 0,
     4.0,
     [](const Contexto&, const Item& d) {
         const TComb& g = d.Prod.comb;
         const Currency zero;
         return g.cProdANP != kGLP && (g.pGLP > zero || g.pGNn > zero || g.pGNi > zero);
     }},
    {"855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 [nItem: ", 0, 4.0,
     [](const Contexto&, const Item& d) {
         const TComb& g = d.Prod.comb;
         return g.cProdANP == kGLP && g.pGLP + g.pGNn + g.pGNi != Currency(100);
     }},
};

const RegraTotal kTotais[] = {
    {"772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente", 0,
     [](const Contexto& c, const Somas& s) {
         const TNFe& n = c.n;
         return !s.combustivelOutraUF && n.Ide.idDest == TfscDestinoOperacao::doInterestadual
                && n.Dest.EnderDest.UF == n.Emit.EnderEmit.UF && n.Dest.CNPJCPF != n.Emit.CNPJCPF
                && n.Entrega.UF == n.Emit.EnderEmit.UF;
     }},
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
         const Currency comum = s.vProd + s.vFrete + s.vSeg + s.vOutro + s.vII + s.vIPI + c.n.Total.ISSQNtot.vServ
                                + s.vPISST + s.vCOFINSST - (s.vDesc + s.vICMSDeson);
         const Currency total =
             s.faturamentoDireto ? comum : comum + s.vST + s.vFCPST + s.vMonoReten + s.vIPIDevol;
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
    if (d.Prod.veicProd.tpOP == TfscTipoOperacao::toFaturamentoDireto)
        s.faturamentoDireto = true;
    if (n.infNFe.Versao >= 4.0 - 1e-9 && !d.Prod.comb.UFcons.isEmpty() && d.Prod.comb.UFcons != n.Emit.EnderEmit.UF)
        s.combustivelOutraUF = true;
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

    // Instalments, in order, then their sum.
    if (aplica(55, 4.0, 0, NFe) && finNormalOuComplementar(c) && NFe.Cobr.Dup.Count() > 0) {
        const QDate emissao = NFe.Ide.dEmi.date();
        QDate anterior = emissao;
        Currency soma;
        for (const TDupCollectionItem& d : NFe.Cobr.Dup) {
            const QDate venc = d.dVenc.date();
            if (d.nDup.isEmpty())
                anota("857-Rejeição: Número da parcela inválido ou não informado");
            if (!venc.isValid() || venc < emissao)
                anota("894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de Emissão");
            if (!venc.isValid() || venc < anterior)
                anota("867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela anterior");
            anterior = venc;
            soma += d.vDup;
        }
        const TFat& f = NFe.Cobr.Fat;
        if ((f.vLiq > Currency() && f.vLiq > soma) || soma < f.vOrig - f.vDesc)
            anota("851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura");
    }

    // Authorised downloaders.
    for (const TautXMLCollectionItem& a : NFe.autXML) {
        const QString d = SomenteNumeros(a.CNPJCPF.trimmed());
        if (d.size() <= 11 && !CPFValido(a.CNPJCPF))
            anota("325-Rejeição: CPF autorizado para download inválido");
        if (d.size() > 11 && !CNPJValido(a.CNPJCPF))
            anota("323-Rejeição: CNPJ autorizado para download inválido");
    }

    Somas somas;
    for (const Item& d : NFe.Det) {
        for (const RegraItem& r : kItens) {
            if (!aplica(r.modelo, r.versaoMin, 0, NFe))
                continue;
            const int vezes = r.vezes ? r.vezes(c, d) : (r.falha(c, d) ? 1 : 0);
            for (int i = 0; i < vezes; ++i)
                anota(r.mensagem, QString::number(d.Prod.nItem) + QLatin1Char(']'));
        }
        somar(somas, NFe, d);
    }
    for (const RegraTotal& r : kTotais)
        if (aplica(r.modelo, 0, 0, NFe) && r.falha(c, somas))
            anota(r.mensagem);

    // Payments, last.
    if (NFe.Ide.modelo == 65 && NFe.infNFe.Versao < 4.0 - 1e-9) {
        Currency pago;
        for (const TpagCollectionItem& p : NFe.pag)
            pago += p.vPag;
        if (pago != NFe.Total.ICMSTot.vNF)
            anota("767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal");
    }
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
