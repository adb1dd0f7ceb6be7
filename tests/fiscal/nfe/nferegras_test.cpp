// The authority's rejection rules checked locally: a table of notes, each broken in one way,
// against the codes it must give; the clock is the component's, so the age rules are exact.
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/nfe/notasfiscais.h"
#include "fiscal/nfe/virunfe.h"
#include "tests/fiscal/nfe/documentosteste.h"

#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace {

class RegrasTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
        nfe.Relogio = [this] { return agora; };
    }

    // A note that breaks no rule, of the given model, issued one minute ago.
    NotaFiscal& notaLimpa(const TNFe& modelo)
    {
        NotaFiscal& n = nfe.NotasFiscais().Add();
        n.NFe = modelo;
        n.NFe.Ide.dEmi = agora.addSecs(-60);
        n.NFe.Ide.cNF = 73920514;
        n.NFe.Transp = TTransp();
        n.NFe.Transp.modFrete = TfscModalidadeFrete::mfSemFrete;
        n.NFe.Cobr = TCobr();
        n.NFe.Ide.dSaiEnt = modelo.Ide.modelo == 65 ? QDateTime() : agora;
        // Items without taxes and totals that are their sum.
        Currency soma;
        for (TDetCollectionItem& d : n.NFe.Det) {
            d.Imposto = TImposto();
            d.vIPIDevol = Currency();
            d.Prod.vFrete = d.Prod.vSeg = d.Prod.vDesc = d.Prod.vOutro = Currency();
            d.Prod.qCom = d.Prod.qTrib = Currency(1);
            d.Prod.vUnCom = d.Prod.vUnTrib = Decimal(d.Prod.vProd);
            d.Prod.IndTot = TfscIndicadorTotal::itSomaTotalNFe;
            soma += d.Prod.vProd;
        }
        n.NFe.Total = TTotal();
        n.NFe.Total.ICMSTot.vProd = soma;
        n.NFe.Total.ICMSTot.vNF = soma;
        n.NFe.pag.Clear();
        n.NFe.pag.vTroco = Currency();
        n.NFe.pag.New().vPag = soma;
        n.GerarXML();  // the key follows the data
        TConfiguracoesNFe& c = nfe.Configuracoes();
        c.WebServices().setUF(n.NFe.Emit.EnderEmit.UF);
        c.WebServices().Ambiente = n.NFe.Ide.tpAmb;
        c.Geral().FormaEmissao = n.NFe.Ide.tpEmis;
        return n;
    }

    // The codes of the failing rules, in the order given.
    static QStringList codigos(const QString& texto)
    {
        QStringList r;
        const auto linhas = texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < linhas.size(); ++i)
            r << linhas[i].left(3);
        return r;
    }

    QDateTime agora = QDateTime(QDate(2026, 12, 17), QTime(15, 0), QTimeZone(-3 * 3600));
    TVIRuNFe nfe;
};

} // namespace

TEST_F(RegrasTeste, CleanNotesLeaveTheTextEmpty)
{
    for (const TNFe& modelo : {nfeSimples(2), nfceCompleta()}) {
        nfe.NotasFiscais().Clear();
        NotaFiscal& n = notaLimpa(modelo);
        EXPECT_TRUE(n.ValidarRegrasdeNegocios()) << n.ErroRegrasdeNegocios.toStdString();
        EXPECT_TRUE(n.ErroRegrasdeNegocios.isEmpty());
    }
}

TEST_F(RegrasTeste, EachBrokenNoteGivesItsCodesInTableOrder)
{
    struct Caso {
        const char* nome;
        bool nfce;
        std::function<void(TNFe&)> estraga;
        QStringList esperados;
    };
    const auto sem = [](TNFe&) {};
    const Caso casos[] = {
        {"nothing broken", false, sem, {}},
        {"version 3.00", false, [](TNFe& n) { n.infNFe.Versao = 3.0; }, {"701", "768"}},
        {"NFC-e issued 6 minutes ago", true, [this](TNFe& n) { n.Ide.dEmi = agora.addSecs(-360); }, {"704"}},
        {"NFC-e issued 4 minutes ago", true, [this](TNFe& n) { n.Ide.dEmi = agora.addSecs(-240); }, {}},
        {"NFC-e item CFOP 5405", true, [](TNFe& n) { n.Det[0].Prod.CFOP = QStringLiteral("5405"); }, {}},
        {"NFC-e item CFOP 6102", true, [](TNFe& n) { n.Det[0].Prod.CFOP = QStringLiteral("6102"); }, {"725"}},
        {"return with two payments", false,
         [](TNFe& n) {
             n.Ide.finNFe = TfscFinalidadeNFe::fnDevolucao;
             n.Ide.NFref.New().refNFe = QString(44, u'1');
             n.pag.Clear();
             n.pag.New().vPag = n.Total.ICMSTot.vNF;
             n.pag.New().vPag = Currency();
         },
         {"871", "871"}},
        {"both GTIN SEM GTIN", false,
         [](TNFe& n) {
             n.Det[0].Prod.cEAN = QStringLiteral("SEM GTIN");
             n.Det[0].Prod.cEANTrib = QStringLiteral("SEM GTIN");
         },
         {}},
        {"GTIN blank", false, [](TNFe& n) { n.Det[0].Prod.cEAN.clear(); n.Det[0].Prod.cEANTrib = QStringLiteral("SEM GTIN"); }, {"889"}},
        {"GTIN with a wrong check digit", false,
         [](TNFe& n) {
             n.Det[0].Prod.cEAN = QStringLiteral("7891000315508");
             n.Det[0].Prod.cEANTrib = QStringLiteral("SEM GTIN");
         },
         {"611", "885"}},
        {"complementary with another CNPJ in both references", false,
         [](TNFe& n) {
             n.Ide.finNFe = TfscFinalidadeNFe::fnComplementar;
             TNFrefCollectionItem& r = n.Ide.NFref.New();
             r.RefNF.CNPJ = QStringLiteral("11222333000181");
             r.RefNFP.CNPJCPF = QStringLiteral("11222333000181");
         },
         {"269"}},
        {"recipient abroad without 9999999", false,
         [](TNFe& n) {
             n.Ide.idDest = TfscDestinoOperacao::doExterior;
             n.Dest.indIEDest = TfscindIEDest::inNaoContribuinte;
             n.Dest.EnderDest.UF = QStringLiteral("EX");
             n.Dest.EnderDest.cMun = 3550308;
         },
         {"509"}},
        {"NFC-e with a trailer", true, [](TNFe& n) { n.Transp.Reboque.New().placa = QStringLiteral("ABC1234"); }, {"757"}},
        {"instalments short of the invoice", false,
         [this](TNFe& n) {
             n.Cobr.Fat.vOrig = n.Cobr.Fat.vLiq = Currency(100);
             TDupCollectionItem& d = n.Cobr.Dup.New();
             d.nDup = QStringLiteral("001");
             d.dVenc = agora.addDays(30);
             d.vDup = Currency(90);
         },
         {"851"}},
        {"batch made after the emission", false,
         [this](TNFe& n) {
             TRastroCollectionItem& r = n.Det[0].Prod.rastro.New();
             r.nLote = QStringLiteral("L1");
             r.dFab = agora.addDays(1);
             r.dVal = agora.addDays(90);
         },
         {"877"}},
        {"authorised downloader with a wrong CPF", false,
         [](TNFe& n) { n.autXML.New().CNPJCPF = QStringLiteral("12345678900"); }, {"325"}},
        {"products off by 0.009", false, [](TNFe& n) { n.Total.ICMSTot.vProd += Currency::fromRaw(90); }, {}},
        {"products off by 0.0091", false, [](TNFe& n) { n.Total.ICMSTot.vProd += Currency::fromRaw(91); }, {"564"}},
        {"note total off by 0.009", false,
         [](TNFe& n) {
             n.Total.ICMSTot.vNF += Currency::fromRaw(90);
             n.pag[0].vPag += Currency::fromRaw(90);
         },
         {}},
        {"note total off by 0.01", false,
         [](TNFe& n) {
             n.Total.ICMSTot.vNF += Currency::fromRaw(100);
             n.pag[0].vPag += Currency::fromRaw(100);
         },
         {"610"}},
    };
    for (const Caso& caso : casos) {
        nfe.NotasFiscais().Clear();
        NotaFiscal& n = notaLimpa(caso.nfce ? nfceCompleta() : nfeSimples(2));
        caso.estraga(n.NFe);
        const bool ok = n.ValidarRegrasdeNegocios();
        EXPECT_EQ(codigos(n.ErroRegrasdeNegocios), caso.esperados) << caso.nome << "\n"
                                                                  << n.ErroRegrasdeNegocios.toStdString();
        EXPECT_EQ(ok, caso.esperados.isEmpty()) << caso.nome;
    }
}

TEST_F(RegrasTeste, TextOfTwoFailuresAndTheCollectionKeepsEachTextOnce)
{
    NotaFiscal& a = notaLimpa(nfeSimples(2));
    a.NFe.Dest.xNome.clear();
    a.NFe.Dest.EnderDest.xLgr.clear();
    EXPECT_FALSE(a.ValidarRegrasdeNegocios());
    EXPECT_EQ(a.ErroRegrasdeNegocios, QStringLiteral("Erro(s) nas Regras de negócios da nota: ")
                                          + QString::number(a.NFe.Ide.nNF) + QStringLiteral("\r\n")
                                          + QStringLiteral("724-Rejeição: NF-e sem o nome do destinatário\r\n"
                                                           "726-Rejeição: NF-e sem a informação de endereço do destinatário\r\n"));

    NotaFiscal& b = nfe.NotasFiscais().Add();
    b.NFe = a.NFe;
    QString erros;
    EXPECT_FALSE(nfe.NotasFiscais().ValidarRegrasdeNegocios(erros));
    EXPECT_EQ(erros, a.ErroRegrasdeNegocios + QStringLiteral("\r\n"));

    b.NFe.Ide.nNF += 1;
    erros.clear();
    nfe.NotasFiscais().ValidarRegrasdeNegocios(erros);
    EXPECT_EQ(erros.count(QStringLiteral("Erro(s) nas Regras")), 2);
}
