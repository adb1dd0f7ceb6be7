#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/nfertxt.h"
#include "fiscal/nfe/nfew.h"
#include "tests/fiscal/nfe/documentosteste.h"
#include "tests/support/printers.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Where two texts first differ, with some context of each; empty when equal.
QString diferenca(const QString& a, const QString& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return {};
    return QStringLiteral("at %1: ...%2... / ...%3...")
        .arg(i)
        .arg(a.mid(std::max<qsizetype>(0, i - 60), 120), b.mid(std::max<qsizetype>(0, i - 60), 120));
}

struct Escrito {
    QString xml;
    QString txt;
};

Escrito escreve(TNFe& nfe)
{
    TNFeW w(nfe);
    w.Opcoes.GerarTXTSimultaneamente = true;
    w.GerarXml();
    return {w.Gerador.ArquivoFormatoXML, w.Gerador.ArquivoFormatoTXT};
}

QStringList linhas(const QString& txt) { return txt.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts); }

class NFeRTXT : public ::testing::Test {
protected:
    void SetUp() override { ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC); }
};

} // namespace

// Every document of the writer's tests read back from the TXT written with its XML gives the
// same TXT again: every field the layout carries was read (the layout lacks a few of the XML's,
// such as indIntermed).
TEST_F(NFeRTXT, WritersDocumentsReadBackFromTheirTxt)
{
    struct Caso {
        const char* documento;
        std::function<TNFe()> criar;
    };
    const Caso casos[] = {
        {"normal regime, IPI by rate and by unit, NVE and CEST", nfeRegimeNormal},
        {"Simples Nacional, every CSOSN", nfeSimplesNacional},
        {"NFC-e with payments", nfceCompleta},
        {"plain NF-e of three items", [] { return nfeSimples(3); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        TNFe original = c.criar();
        original.infNFeSupl = TinfNFeSupl();  // the TXT layout has no QR code
        // Nor a record for the single-phase fuel ICMS groups: those items are left out.
        decltype(original.Det) itens;
        for (const TDetCollectionItem& d : original.Det) {
            using C = TfscCSTIcms;
            const C cst = d.Imposto.ICMS.CST;
            if (cst == C::cst02 || cst == C::cst15 || cst == C::cst53 || cst == C::cst61)
                continue;
            TDetCollectionItem& novo = itens.New();
            novo = d;
            novo.Prod.nItem = itens.Count();
        }
        original.Det.Assign(itens);
        const Escrito e = escreve(original);
        TNFe lido;
        TNFeRTXT r(lido);
        r.ConteudoArquivo = linhas(e.txt);
        ASSERT_TRUE(r.LerTxt());
        EXPECT_EQ(lido.infNFe.ID, original.infNFe.ID);
        EXPECT_EQ(diferenca(escreve(lido).txt, e.txt), QString());
    }
}

// An item's TXT carries its NVE and CEST records, and of the IPI's two ways of taxing only the
// record of the one the item uses (item 1 by rate, item 2 by unit, item 3 not taxed); ICMS 90
// has its record too.
TEST_F(NFeRTXT, ItemRecordsFollowTheItemsData)
{
    TNFe nfe = nfeRegimeNormal();
    QStringList registros;
    bool icms90 = false;
    for (const QString& l : linhas(escreve(nfe).txt)) {
        const QString id = l.section(u'|', 0, 0);
        if (id == QLatin1String("H") || id == QLatin1String("O10") || id == QLatin1String("O11"))
            registros << id;
        else if (id.startsWith(QLatin1String("I05")))
            registros << l;
        icms90 = icms90 || l.startsWith(QLatin1String("N10|0|90|"));
    }
    EXPECT_TRUE(icms90);
    EXPECT_EQ(registros.mid(0, 7).join(u' '), QStringLiteral("H I05a|AA0001 I05c|0300200 O10 H O11 H"));
}

TEST_F(NFeRTXT, OnlyTxtFilesOfAKnownVersionAreRead)
{
    struct Caso {
        const char* arquivo;
        QStringList linhas;
        bool lido;
    };
    const Caso casos[] = {
        {"header and 4.00", {QStringLiteral("NOTAFISCAL|1"), QStringLiteral("A|4.00|NFe1")}, true},
        {"byte-order mark before the header", {QStringLiteral("\uFEFFNOTAFISCAL|1"), QStringLiteral("A|3.10|NFe1")}, true},
        {"spaced header", {QStringLiteral("NOTA FISCAL|1"), QStringLiteral("A|2.00|NFe1")}, true},
        {"unknown version", {QStringLiteral("NOTAFISCAL|1"), QStringLiteral("A|4.01|NFe1")}, false},
        {"an XML file", {QStringLiteral("<?xml version=\"1.0\"?>"), QStringLiteral("<NFe/>")}, false},
        {"empty", {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TNFe n;
        TNFeRTXT r(n);
        r.ConteudoArquivo = c.linhas;
        EXPECT_EQ(r.LerTxt(), c.lido);
        EXPECT_EQ(n.infNFe.ID, c.lido ? QStringLiteral("NFe1") : QString());
    }
}

// The IPI value of the way-of-taxing records is taken only when it says something.
TEST_F(NFeRTXT, IpiValueOfTheRateOrUnitRecordIsTakenWhenNotZero)
{
    const struct {
        const char* registro;
        const char* vIPI;
    } casos[] = {{"O10|100.00|10.0000|0.00", "7.00"}, {"O10|100.00|10.0000|10.00", "10.00"},
                 {"O11|2.0000|1.5000|", "7.00"}, {"O11|2.0000|1.5000|3.00", "3.00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registro);
        TNFe n;
        TNFeRTXT r(n);
        r.ConteudoArquivo = {QStringLiteral("NOTAFISCAL|1"), QStringLiteral("A|4.00|NFe1"), QStringLiteral("H|1|"),
                             QStringLiteral("O07|50|7.00"), QString::fromLatin1(c.registro)};
        ASSERT_TRUE(r.LerTxt());
        EXPECT_EQ(n.Det[0].Imposto.IPI.vIPI, M(c.vIPI));
    }
}

TEST_F(NFeRTXT, FieldsThatDoNotConvertStopTheReadingWithTheirName)
{
    struct Caso {
        const char* defeito;
        QString registro;
        QString mensagem;
    };
    const Caso casos[] = {
        {"date that is no date", QStringLiteral("B|35|1|VENDA|55|1|1|2026-99-01T00:00:00-03:00"),
         QStringLiteral("Erro ao ler o campo dhEmi. Conteúdo inválido = 2026-99-01T00:00:00-03:00")},
        {"item register before any item", QStringLiteral("I|P1"), QStringLiteral("Registro I sem o registro a que pertence")},
        {"seal before any volume", QStringLiteral("X33|L1"), QStringLiteral("Registro X33 sem o registro a que pertence")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.defeito);
        TNFe n;
        TNFeRTXT r(n);
        r.ConteudoArquivo = {QStringLiteral("NOTAFISCAL|1"), QStringLiteral("A|4.00|NFe1"), c.registro};
        QString mensagem;
        try {
            r.LerTxt();
        } catch (const EVIRuException& e) {
            mensagem = e.message();
        }
        EXPECT_EQ(mensagem, c.mensagem);
    }
}

TEST_F(NFeRTXT, FilesAreLoadedByTheirPath)
{
    QTemporaryDir dir;
    TNFe n;
    TNFeRTXT r(n);
    EXPECT_FALSE(r.CarregarArquivo(dir.filePath(QStringLiteral("nao-existe.txt"))));
    QFile f(dir.filePath(QStringLiteral("nota.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("NOTAFISCAL|1\r\nA|4.00|NFe1\r\nC|EMPRESA \xC1GUA|\r\n");  // Windows code page
    f.close();
    ASSERT_TRUE(r.CarregarArquivo(f.fileName()));
    ASSERT_TRUE(r.LerTxt());
    EXPECT_EQ(n.Emit.xNome, QStringLiteral("EMPRESA ÁGUA"));
}

// Each authorised party has a line of its own with its own document, whatever the delivery
// place holds (a CNPJ, a CPF, nothing), and comes back from the TXT as it went.
TEST_F(NFeRTXT, AuthorisedPartiesTravelOneLineEach)
{
    struct Caso {
        const char* entrega;
        QString documento;  // empty: no delivery place
        QStringList linhasEntrega;
    };
    const Caso casos[] = {
        {"delivery place with a CNPJ", QStringLiteral("11222333000181"),
         {QStringLiteral("G02|11222333000181"), QStringLiteral("G02b|FILIAL RIO")}},
        {"delivery place with a CPF", QStringLiteral("52998224725"),
         {QStringLiteral("G02a|52998224725"), QStringLiteral("G02b|FILIAL RIO")}},
        {"no delivery place", QString(), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrega);
        TNFe original = nfeRegimeNormal();  // parties: a CPF, then a CNPJ
        if (c.documento.isEmpty())
            original.Entrega = TEntrega();
        else
            original.Entrega.CNPJCPF = c.documento;
        QStringList ga, g;
        for (const QString& l : linhas(escreve(original).txt)) {
            if (l.startsWith(QLatin1String("GA")))
                ga << l;
            else if (l.startsWith(QLatin1String("G0")))
                g << l;
        }
        EXPECT_EQ(ga.join(u' '), QStringLiteral("GA03|12345678909 GA02|33000167000101"));
        EXPECT_EQ(g.join(u' '), c.linhasEntrega.join(u' '));

        TNFe lido;
        TNFeRTXT r(lido);
        r.ConteudoArquivo = linhas(escreve(original).txt);
        ASSERT_TRUE(r.LerTxt());
        QStringList partes;
        for (const TautXMLCollectionItem& a : lido.autXML)
            partes << a.CNPJCPF;
        EXPECT_EQ(partes.join(u' '), QStringLiteral("12345678909 33000167000101"));
        EXPECT_EQ(lido.Entrega.CNPJCPF, c.documento);
    }
}

// The change of an NFC-e has its record; a sale without change has none.
TEST_F(NFeRTXT, ChangeTravelsInItsOwnRecord)
{
    TNFe nfce = nfceCompleta();
    ASSERT_EQ(nfce.pag.vTroco, M("10"));
    const QStringList comTroco = linhas(escreve(nfce).txt);
    EXPECT_TRUE(comTroco.contains(QStringLiteral("YA09|10.00")));
    TNFe lido;
    TNFeRTXT r(lido);
    r.ConteudoArquivo = comTroco;
    ASSERT_TRUE(r.LerTxt());
    EXPECT_EQ(lido.pag.vTroco, M("10"));

    nfce.pag.vTroco = Currency();
    for (const QString& l : linhas(escreve(nfce).txt))
        EXPECT_FALSE(l.startsWith(QLatin1String("YA09"))) << l.toStdString();
}

// A file larger than the largest NF-e is refused before it is read (the size is a setting),
// and so are lines given directly that make up as much; the model stays untouched.
TEST_F(NFeRTXT, TooLargeIsRefusedBeforeReading)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("grande.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("NOTAFISCAL|1\r\nA|4.00|NFe1\r\nC|");
    f.resize(50 * 1024 * 1024);  // a 50 MB field, never written out: the file is sparse
    f.close();
    const auto recusa = [](const std::function<void()>& ler) {
        try {
            ler();
        } catch (const EVIRuException& e) {
            return e.message();
        }
        return QStringLiteral("(lido)");
    };
    TNFe n;
    TNFeRTXT r(n);
    EXPECT_EQ(recusa([&] { r.CarregarArquivo(f.fileName()); }), QStringLiteral("Arquivo TXT recusado: maior que 1 MB"));
    EXPECT_TRUE(r.ConteudoArquivo.isEmpty());

    r.ConteudoArquivo = {QStringLiteral("NOTAFISCAL|1"), QStringLiteral("A|4.00|NFe1"),
                         QStringLiteral("C|") + QString(1024 * 1024, u'X')};
    EXPECT_EQ(recusa([&] { r.LerTxt(); }), QStringLiteral("Arquivo TXT recusado: maior que 1 MB"));
    EXPECT_EQ(n.infNFe.ID, QString());
    EXPECT_EQ(n.Emit.xNome, QString());

    // Exactly at the setting is read; one byte more is not.
    const QByteArray texto = "NOTAFISCAL|1\r\nA|4.00|NFe1\r\nC|EMPRESA|";
    QFile pequeno(dir.filePath(QStringLiteral("pequeno.txt")));
    ASSERT_TRUE(pequeno.open(QIODevice::WriteOnly));
    pequeno.write(texto);
    pequeno.close();
    r.TamanhoMaximo = texto.size();
    ASSERT_TRUE(r.CarregarArquivo(pequeno.fileName()));
    ASSERT_TRUE(r.LerTxt());
    EXPECT_EQ(n.Emit.xNome, QStringLiteral("EMPRESA"));
    r.TamanhoMaximo = texto.size() - 1;
    EXPECT_EQ(recusa([&] { r.CarregarArquivo(pequeno.fileName()); }),
              QStringLiteral("Arquivo TXT recusado: maior que %1 bytes").arg(texto.size() - 1));
}
