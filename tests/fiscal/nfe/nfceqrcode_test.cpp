// The NFC-e QR texts, the query address and the contingency key, against texts built by hand
// here and a digest recomputed with OpenSSL.
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/nfe/nfeclasses.h"
#include "fiscal/nfe/virunfe.h"
#include "tests/fiscal/dfe/certificadoteste.h"
#include "tests/support/outsidetool.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

// cUF 35, 12/2026, CNPJ, model 65, series 1, number 123, emission type, code, check digit.
QString chave(QChar tpEmis)
{
    return QStringLiteral("3526121234567800019565001000000123") + tpEmis + QStringLiteral("123456781");
}

QString sha1Hex(const QString& texto)
{
    const QByteArray dados = texto.toLatin1();
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(dados.constData(), dados.size(), md, &n, EVP_sha1(), nullptr);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(md), int(n)).toHex().toUpper());
}

QString hex(const QString& t) { return QString::fromLatin1(t.toLatin1().toHex()); }

struct FusoFixo {
    TTimeZoneConf salvo;
    FusoFixo()
    {
        salvo.Assign(ConfiguracaoFusoHorario());
        ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzManual);
        ConfiguracaoFusoHorario().setTimeZoneStr(QStringLiteral("-03:00"));
    }
    ~FusoFixo() { ConfiguracaoFusoHorario().Assign(salvo); }
};

TNFe notaSP(QChar tpEmis)
{
    TNFe n;
    n.infNFe.ID = QStringLiteral("NFe") + chave(tpEmis);
    n.infNFe.Versao = 4.0;
    n.Ide.cUF = 35;
    n.Ide.tpAmb = TfscTipoAmbiente::taHomologacao;
    n.Ide.dEmi = QDateTime(QDate(2026, 12, 7), QTime(14, 5, 9));
    n.Dest.CNPJCPF = QStringLiteral("123.456.789-09");
    n.Total.ICMSTot.vNF = Currency::fromRaw(105000);     // 10.50
    n.Total.ICMSTot.vICMS = Currency::fromRaw(18900);    // 1.89
    n.signature.DigestValue = QStringLiteral("dGVzdGUgZGUgZGlnZXN0");
    return n;
}

void configurar(TVIRuNFe& nfe, TfscVersaoQrCode versao)
{
    nfe.Configuracoes().Geral().VersaoQRCode = versao;
    nfe.Configuracoes().Geral().setIdCSC(QStringLiteral("2"));
    nfe.Configuracoes().Geral().setCSC(QStringLiteral("CSC-DE-TESTE-0001"));
}

const QString kCSC = QStringLiteral("CSC-DE-TESTE-0001");
const QString kQR = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode");

}  // namespace

TEST(QRCodeNFCe, AjustarVersaoFollowsTheLayout)
{
    EXPECT_EQ(TVIRuNFe::AjustarVersaoQRCode(TfscVersaoQrCode::veqr200, TfscVersaoDF::ve310), TfscVersaoQrCode::veqr000);
    EXPECT_EQ(TVIRuNFe::AjustarVersaoQRCode(TfscVersaoQrCode::veqr000, TfscVersaoDF::ve400), TfscVersaoQrCode::veqr100);
    EXPECT_EQ(TVIRuNFe::AjustarVersaoQRCode(TfscVersaoQrCode::veqr300, TfscVersaoDF::ve400), TfscVersaoQrCode::veqr300);
}

TEST(QRCodeNFCe, Version1HasLowerCaseHexForSaoPauloAndAnUpperCaseDigest)
{
    FusoFixo fuso;
    TVIRuNFe nfe;
    configurar(nfe, TfscVersaoQrCode::veqr100);
    TNFe n = notaSP(QLatin1Char('1'));
    const QString p = QStringLiteral("chNFe=") + chave(QLatin1Char('1'))
                      + QStringLiteral("&nVersao=100&tpAmb=2&cDest=12345678909&dhEmi=")
                      + hex(QStringLiteral("2026-12-07T14:05:09-03:00")) + QStringLiteral("&vNF=10.50&vICMS=1.89&digVal=")
                      + hex(n.signature.DigestValue) + QStringLiteral("&cIdToken=");
    EXPECT_EQ(nfe.GetURLQRCode(n),
              kQR + QStringLiteral("?") + p + QStringLiteral("000002&cHashQRCode=") + sha1Hex(p + "000002" + kCSC));

    // Without a recipient there is no cDest part.
    n.Dest.CNPJCPF.clear();
    EXPECT_FALSE(nfe.GetURLQRCode(n).contains(QStringLiteral("cDest")));
}

TEST(QRCodeNFCe, Version2OnLineAndOffLine)
{
    TVIRuNFe nfe;
    configurar(nfe, TfscVersaoQrCode::veqr200);
    const QString online = chave(QLatin1Char('1')) + QStringLiteral("|2|2|");
    EXPECT_EQ(nfe.GetURLQRCode(notaSP(QLatin1Char('1'))),
              kQR + QStringLiteral("?p=") + online + QStringLiteral("2|") + sha1Hex(online + "2" + kCSC));

    const TNFe off = notaSP(QLatin1Char('9'));
    const QString offline = chave(QLatin1Char('9')) + QStringLiteral("|2|2|07|10.50|") + hex(off.signature.DigestValue)
                            + QStringLiteral("|");
    EXPECT_EQ(nfe.GetURLQRCode(off),
              kQR + QStringLiteral("?p=") + offline + QStringLiteral("2|") + sha1Hex(offline + "2" + kCSC));
}

TEST(QRCodeNFCe, Version3OnLineIsKeyVersionAndEnvironment)
{
    TVIRuNFe nfe;
    configurar(nfe, TfscVersaoQrCode::veqr300);
    EXPECT_EQ(nfe.GetURLQRCode(notaSP(QLatin1Char('1'))),
              kQR + QStringLiteral("?p=") + chave(QLatin1Char('1')) + QStringLiteral("|3|2"));
}

TEST(QRCodeNFCe, Version3OffLineCarriesTheRecipientAndASignatureOfTheCertificate)
{
    if (certificadoTeste().pfx.isEmpty())
        TOOL_ABSENT() << "openssl command not available";
    QTemporaryDir pasta;
    TVIRuNFe nfe;
    configurar(nfe, TfscVersaoQrCode::veqr300);
    nfe.Configuracoes().ArquivoChaveSegredos = pasta.filePath(QStringLiteral("qr.key"));
    nfe.Configuracoes().Geral().setSSLLib(TSSLLib::libOpenSSL);
    nfe.Configuracoes().Certificados().setArquivoPFX(certificadoTeste().pfx);
    nfe.Configuracoes().Certificados().setSenha(certificadoTeste().senha.toUtf8());
    const QString texto = nfe.GetURLQRCode(notaSP(QLatin1Char('9')));
    const QString assinado = chave(QLatin1Char('9')) + QStringLiteral("|3|2|07|10.50|2|12345678909");
    ASSERT_TRUE(texto.startsWith(kQR + QStringLiteral("?p=") + assinado + QStringLiteral("|"))) << texto.toStdString();
    const QByteArray assinatura = QByteArray::fromBase64(texto.mid(texto.lastIndexOf(u'|') + 1).toLatin1());

    // The signature verifies with the certificate's public key.
    QFile pem(certificadoTeste().pem);
    ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
    const QByteArray bytesPem = pem.readAll();
    BIO* bio = BIO_new_mem_buf(bytesPem.constData(), int(bytesPem.size()));
    X509* x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    ASSERT_NE(x509, nullptr);
    EVP_PKEY* chavePublica = X509_get_pubkey(x509);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const QByteArray dados = assinado.toLatin1();
    EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, chavePublica);
    EXPECT_EQ(EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(assinatura.constData()), assinatura.size(),
                               reinterpret_cast<const unsigned char*>(dados.constData()), dados.size()),
              1);
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(chavePublica);
    X509_free(x509);
}

TEST(QRCodeNFCe, AnAddressWithItsMarkIsNotMarkedTwiceAndTheQueryPageComesFromTheTable)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(QStringLiteral("servicos.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[NFCe_SP_H]\nURL-QRCode=https://qr.exemplo/nfce?p=\nURL-ConsultaNFCe=https://qr.exemplo/consulta\n");
    f.close();
    TVIRuNFe nfe;
    configurar(nfe, TfscVersaoQrCode::veqr200);
    nfe.Configuracoes().Arquivos().setIniServicos(ini);
    const QString texto = nfe.GetURLQRCode(notaSP(QLatin1Char('1')));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("https://qr.exemplo/nfce?p=") + chave(QLatin1Char('1')))) << texto.toStdString();
    EXPECT_EQ(nfe.GetURLConsultaNFCe(35, TfscTipoAmbiente::taHomologacao, 4.0), QStringLiteral("https://qr.exemplo/consulta"));
}

TEST(QRCodeNFCe, NoCSCNoQRCode)
{
    TVIRuNFe nfe;
    nfe.Configuracoes().Geral().VersaoQRCode = TfscVersaoQrCode::veqr200;
    EXPECT_THROW(nfe.GetURLQRCode(notaSP(QLatin1Char('1'))), EVIRuNFeException);
}

TEST(ChaveContingencia, AbroadNoteDigitByDigit)
{
    TVIRuNFe nfe;
    TNFe n;
    n.Ide.tpNF = TfscTipoNFe::tnSaida;
    n.Ide.tpEmis = TfscTipoEmissao::teFSDA;
    n.Ide.dEmi = QDateTime(QDate(2026, 12, 9), QTime(10, 0));
    n.Dest.EnderDest.UF = QStringLiteral("EX");
    n.Total.ICMSTot.vNF = Currency::fromRaw(27183450);   // 2718.345: the half cent goes to the even 271834
    const QString corpo = QStringLiteral("99") + QStringLiteral("5") + QString(14, QLatin1Char('0'))
                          + QStringLiteral("00000000271834") + QStringLiteral("2") + QStringLiteral("2")
                          + QStringLiteral("09");
    ASSERT_EQ(corpo.size(), 35);
    int soma = 0;
    for (int i = 34, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
        soma += corpo.at(i).digitValue() * peso;
    const int dv = soma % 11 <= 1 ? 0 : 11 - soma % 11;
    EXPECT_EQ(nfe.GerarChaveContingencia(n), corpo + QString::number(dv));

    // A recipient at home: its municipality and document, ICMS present.
    n.Dest.EnderDest.UF = QStringLiteral("SP");
    n.Dest.EnderDest.cMun = 3550308;
    n.Dest.CNPJCPF = QStringLiteral("12.345.678/0001-95");
    n.Total.ICMSTot.vICMS = Currency(1);
    n.Ide.tpEmis = TfscTipoEmissao::teNormal;
    EXPECT_TRUE(nfe.GerarChaveContingencia(n).startsWith(QStringLiteral("35") + "0" + "12345678000195"
                                                          + "00000000271834" + "12" + "09"));
}

TEST(ChaveContingencia, AMissingFieldIsNamed)
{
    TVIRuNFe nfe;
    TNFe completa;
    completa.Ide.tpNF = TfscTipoNFe::tnSaida;
    completa.Ide.dEmi = QDateTime(QDate(2026, 12, 9), QTime(10, 0));
    completa.Dest.EnderDest.UF = QStringLiteral("SP");
    completa.Dest.EnderDest.cMun = 3550308;
    completa.Dest.CNPJCPF = QStringLiteral("12345678909");
    completa.Total.ICMSTot.vNF = Currency(10);
    EXPECT_EQ(nfe.GerarChaveContingencia(completa).size(), 36);

    struct Caso {
        void (*estraga)(TNFe&);
        const char* trecho;
    };
    const Caso casos[] = {{[](TNFe& n) { n.Dest.EnderDest.cMun = 0; }, "município do destinatário"},
                          {[](TNFe& n) { n.Dest.CNPJCPF.clear(); }, "CNPJ/CPF do destinatário"},
                          {[](TNFe& n) { n.Total.ICMSTot.vNF = Currency(); }, "valor total"},
                          {[](TNFe& n) { n.Ide.dEmi = QDateTime(); }, "data de emissão"}};
    for (const Caso& c : casos) {
        TNFe n = completa;
        c.estraga(n);
        try {
            nfe.GerarChaveContingencia(n);
            ADD_FAILURE() << "no refusal for " << c.trecho;
        } catch (const EVIRuNFeException& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.trecho))) << e.message().toStdString();
        }
    }
}
