// Every bank and every remittance layout it offers, with ten titles: the file carries each
// title (its amount is unique to it), or the bank refuses the whole file with a message; and the
// counts its trailers give equal the lines written.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using TC = TVIRuTipoCobranca;
using L = TVIRuLayoutRemessa;

// What a bank needs beyond the shared beneficiary to write a file.
struct Banco {
    TC tipo;
    const char* nome;
    const char* convenio;
    const char* carteira;
    bool c400;   // the layouts it writes; the other one is refused with a message
    bool c240;
    const char* modalidade = nullptr;   // null keeps the shared one
    bool trailerArquivoZerado = false;  // its layout writes zeros for the file's counts
    bool semSequencia400 = false;       // its own 400 detail, without a sequence number
};

const Banco kBancos[] = {
    {TC::cobBancoDoBrasil, "Banco do Brasil", "1234567", "17", true, true},
    {TC::cobSantander, "Santander", "", "101", true, true},
    {TC::cobCaixaEconomica, "Caixa", "123456", "RG", true, true},
    {TC::cobCaixaSicob, "Caixa SICOB", "12345678901", "SR", true, true},
    {TC::cobBradesco, "Bradesco", "", "09", true, true},
    {TC::cobItau, "Itaú", "", "109", true, true},
    {TC::cobBancoMercantil, "Mercantil", "", "01", true, false},
    {TC::cobSicred, "Sicredi", "", "1", true, true},
    {TC::cobBancoob, "Sicoob (Bancoob)", "", "1", true, true, "01"},
    {TC::cobBanrisul, "Banrisul", "1234", "1", true, true},
    {TC::cobBanestes, "Banestes", "", "11", true, true, nullptr, true},
    {TC::cobHSBC, "HSBC", "4567", "CSB", true, false},
    {TC::cobBancoDoNordeste, "Nordeste", "", "21", true, false},
    {TC::cobBRB, "BRB", "", "1", true, false, nullptr, false, true},
    {TC::cobBicBanco, "Bic", "", "09", true, false},
    {TC::cobBradescoSICOOB, "Bradesco Sicoob", "12", "09", true, false},
    {TC::cobBancoSafra, "Safra", "", "1", true, true},
    {TC::cobSafraBradesco, "Safra Bradesco", "", "09", true, false},
    {TC::cobBancoCECRED, "Ailos (CECRED)", "123456", "1", true, true},
    {TC::cobBancoDaAmazonia, "Amazônia", "1234", "1", false, true},
    {TC::cobBancoDoBrasilSICOOB, "BB Sicoob", "1234567", "17", false, true},
    {TC::cobUniprime, "Uniprime", "", "09", true, false},
    {TC::cobUnicredRS, "Unicred RS", "", "09", true, true},
    {TC::cobBanese, "Banese", "123", "1", true, true},
    {TC::cobCrediSIS, "CrediSIS", "123456", "1", true, true},
    {TC::cobUnicredES, "Unicred ES", "", "09", true, true},
    {TC::cobBancoCresolSCRS, "Cresol SC/RS", "", "09", true, false},
    {TC::cobCitiBank, "Citibank", "", "1", false, true},
    {TC::cobBancoABCBrasil, "ABC Brasil", "", "110", true, true},
    {TC::cobDaycoval, "Daycoval", "", "3", true, false},
    {TC::cobUniprimeNortePR, "Uniprime Norte PR", "", "09", true, false},
    {TC::cobBancoPine, "Pine", "", "1", true, false},
    {TC::cobBancoPineBradesco, "Pine Bradesco", "", "09", true, false},
    {TC::cobUnicredSC, "Unicred SC", "", "09", true, false},
    {TC::cobBancoAlfa, "Alfa", "", "1", true, false},
    {TC::cobBancoCresol, "Cresol", "", "09", true, true},
    {TC::cobMoneyPlus, "MoneyPlus", "", "09", true, true},
    {TC::cobBancoC6, "C6", "", "10", true, false},
    {TC::cobBancoRendimento, "Rendimento", "", "1", true, false},
    {TC::cobBancoInter, "Inter", "", "112", true, false},
    {TC::cobBancoSofisaSantander, "Sofisa Santander", "", "101", true, false},
    {TC::cobBS2, "BS2", "", "1", true, false},
    {TC::cobBTGPactual, "BTG Pactual", "", "1", false, true},
    {TC::cobBancoOriginal, "Original", "", "1", true, false},
    {TC::cobBancoVotorantim, "Votorantim", "1234567", "1", true, false},
    {TC::cobBancoPefisa, "Pefisa", "", "1", true, false},
    {TC::cobBancoFibra, "Fibra", "", "1", true, false},
    {TC::cobBancoSofisaItau, "Sofisa Itaú", "", "109", true, false},
    {TC::cobBancoIndustrialBrasil, "Industrial do Brasil", "", "1", true, false},
    {TC::cobBancoAthenaBradesco, "Athena Bradesco", "", "09", true, true},
    {TC::cobBancoQITechSCD, "QI Tech", "", "09", true, true},
    {TC::cobBancoUY3, "UY3", "", "09", true, true},
    {TC::cobBancoBocomBBM, "Bocom BBM", "", "09", true, false},
    {TC::cobBancoSicoob, "Sicoob", "", "1", true, true, "01"},
    {TC::cobBancoSisprime, "Sisprime", "", "09", true, false},
    {TC::cobBancoAilos, "Ailos", "123456", "1", true, true},
    {TC::cobBancoSulcredi, "Sulcredi", "", "1", false, true},
};

constexpr int kTitulos = 10;

// The amount of title i (0 to 9): 7.531,01 to 7.531,10, digits no other field carries.
Currency valorDo(int i)
{
    return Currency::fromScaled(753101 + i, 2);
}

QString digitosDoValor(int i)
{
    return QStringLiteral("0%1").arg(753101 + i);
}

struct Resultado {
    QString recusa;      // the message, when the bank refused the file
    QStringList linhas;
};

Resultado gerar(const Banco& b, L layout)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QString::fromLatin1(b.convenio), b.tipo);
    boleto.LayoutRemessa = layout;
    if (b.modalidade)
        boleto.Cedente().Modalidade = QString::fromLatin1(b.modalidade);
    for (int i = 0; i < kTitulos; ++i) {
        TVIRuTitulo& t = BoletoTeste::titulo(boleto, QString::fromLatin1(b.carteira), QString::number(101 + i), valorDo(i),
                                             QDate(2025, 3, 10 + i));
        t.NumeroDocumento = QStringLiteral("DOC%1").arg(i + 1);
    }
    Resultado r;
    try {
        const QByteArray bytes = boleto.GerarRemessaBytes(7);
        r.linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        if (!r.linhas.isEmpty() && r.linhas.last().isEmpty())
            r.linhas.removeLast();   // after the last line's CR LF
    } catch (const EVIRuBoleto& e) {
        r.recusa = e.message();
    }
    return r;
}

// The record kinds of a 240 file (bank, batch, kind, segment), to read a failure.
std::string resumo(const QStringList& linhas)
{
    QStringList r;
    for (const QString& l : linhas)
        r << l.left(3) + u'/' + l.mid(3, 4) + u'/' + l.mid(7, 1) + u'/' + l.mid(13, 1);
    return r.join(u' ').toStdString();
}

QString nomeLayout(L layout)
{
    return layout == L::c240 ? QStringLiteral("CNAB 240") : QStringLiteral("CNAB 400");
}

void conferirTitulos(const Banco& b, L layout)
{
    const bool oferece = layout == L::c240 ? b.c240 : b.c400;
    const Resultado r = gerar(b, layout);
    if (!oferece) {
        EXPECT_FALSE(r.recusa.isEmpty()) << "a layout the bank lacks is refused, not written";
        return;
    }
    ASSERT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
    const QString arquivo = r.linhas.join(u'\n');
    for (int i = 0; i < kTitulos; ++i)
        EXPECT_TRUE(arquivo.contains(digitosDoValor(i))) << "title " << i + 1 << " is missing";
    for (const QString& l : r.linhas)
        EXPECT_FALSE(l.trimmed().isEmpty()) << "an empty record";
    // Upper case reaches the accented letters too: never "JOSé DA CONCEIçãO".
    static const QRegularExpression meiaMaiuscula(QStringLiteral("[A-Z][\\x{E0}-\\x{FE}]"));
    const QRegularExpressionMatch m = meiaMaiuscula.match(arquivo);
    EXPECT_FALSE(m.hasMatch()) << "accented letter left in lower case: " << m.captured().toStdString();
}


// CNAB 240: the file trailer counts batches (18-23) and records (24-29) of the file, the batch
// trailer the records (18-23) from its batch header to itself.
void conferirTrailers240(const Banco& b)
{
    const Resultado r = gerar(b, L::c240);
    ASSERT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
    ASSERT_GE(r.linhas.size(), 4);
    const QString trailer = r.linhas.last();
    if (trailer.mid(7, 1) == u"5") {
        // A correspondent's file of one header, the segments and one trailer that counts them all.
        EXPECT_EQ(trailer.mid(17, 6).toInt(), r.linhas.size()) << "records of the file " << resumo(r.linhas);
        return;
    }
    ASSERT_EQ(trailer.mid(7, 1), QStringLiteral("9")) << resumo(r.linhas);
    int lotes = 0;
    int inicioLote = -1;
    for (int i = 0; i < r.linhas.size(); ++i) {
        const QString tipo = r.linhas[i].mid(7, 1);
        if (tipo == u"1") {
            inicioLote = i;
            ++lotes;
        } else if (tipo == u"5") {
            ASSERT_GE(inicioLote, 0) << resumo(r.linhas);
            EXPECT_EQ(r.linhas[i].mid(17, 6).toInt(), i - inicioLote + 1) << "records of the batch";
        }
    }
    if (b.trailerArquivoZerado) {
        EXPECT_EQ(trailer.mid(17, 12), QStringLiteral("000000000000"));
        return;
    }
    EXPECT_EQ(trailer.mid(23, 6).toInt(), r.linhas.size()) << "records of the file " << resumo(r.linhas);
    EXPECT_EQ(trailer.mid(17, 6).toInt(), lotes) << "batches of the file";
}

// CNAB 400: every record's sequence number (395-400) is its line, the trailer's the count.
void conferirSequencia400(const Banco& b)
{
    const Resultado r = gerar(b, L::c400);
    ASSERT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
    ASSERT_GE(r.linhas.size(), 3);
    EXPECT_EQ(r.linhas.last().left(1), QStringLiteral("9"));
    EXPECT_EQ(r.linhas.last().mid(394, 6).toInt(), r.linhas.size()) << "records of the file";
    if (b.semSequencia400)
        return;
    for (int i = 0; i < r.linhas.size(); ++i)
        EXPECT_EQ(r.linhas[i].mid(394, 6).toInt(), i + 1) << "line " << i + 1;
}

}  // namespace

TEST(RemessaBancos, EveryBankWritesEveryTitleOrRefusesTheFileWithAMessage)
{
    for (const Banco& b : kBancos) {
        for (L layout : {L::c400, L::c240}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(b.nome), nomeLayout(layout)).toStdString());
            conferirTitulos(b, layout);
        }
    }
}

TEST(RemessaBancos, Cnab240TrailersCountTheLinesWritten)
{
    for (const Banco& b : kBancos) {
        SCOPED_TRACE(QString::fromUtf8(b.nome).toStdString());
        if (b.c240)
            conferirTrailers240(b);
    }
}

TEST(RemessaBancos, Cnab400SequenceNumbersCountTheLinesWritten)
{
    for (const Banco& b : kBancos) {
        SCOPED_TRACE(QString::fromUtf8(b.nome).toStdString());
        if (b.c400)
            conferirSequencia400(b);
    }
}

TEST(RemessaBancos, ALayoutTheBankLacksIsRefusedInTheUsersWords)
{
    struct Caso { TC tipo; L layout; const char* mensagem; };
    const Caso casos[] = {
        {TC::cobBancoMercantil, L::c240, "Remessa CNAB 240 não disponível para o banco Banco Mercantil."},
        {TC::cobCitiBank, L::c400, "Remessa CNAB 400 não disponível para o banco CITIBANK."},
        {TC::cobBancoSulcredi, L::c400, "Remessa CNAB 400 não disponível para o banco SULCREDI."},
    };
    for (const Caso& c : casos) {
        const Banco b{c.tipo, "", "", "1", c.layout != L::c400, c.layout != L::c240};
        EXPECT_EQ(gerar(b, c.layout).recusa, QString::fromUtf8(c.mensagem));
    }
}
