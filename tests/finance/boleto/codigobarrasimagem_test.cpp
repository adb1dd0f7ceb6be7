// The printed barcode: an interleaved 2 of 5 image made by zint must decode, with an
// independent reader (zbarimg), back to the slip's 44 digits.
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zint.h>

namespace {

// Renders the digits as ITF-25 with quiet zones and saves a PNG; empty on failure.
QString desenharItf(const QString& digitos, const QString& pasta)
{
    zint_symbol* simbolo = ZBarcode_Create();
    simbolo->symbology = BARCODE_C25INTER;
    simbolo->height = 50;
    simbolo->whitespace_width = 10;
    simbolo->scale = 2;
    const QByteArray dados = digitos.toLatin1();
    const int erro = ZBarcode_Encode(simbolo, reinterpret_cast<const unsigned char*>(dados.constData()), int(dados.size()));
    QString arquivo;
    if (erro < ZINT_ERROR && ZBarcode_Buffer(simbolo, 0) < ZINT_ERROR) {
        QImage imagem(simbolo->bitmap_width, simbolo->bitmap_height, QImage::Format_RGB888);
        for (int y = 0; y < simbolo->bitmap_height; ++y)
            memcpy(imagem.scanLine(y), simbolo->bitmap + size_t(y) * simbolo->bitmap_width * 3, size_t(simbolo->bitmap_width) * 3);
        arquivo = pasta + QStringLiteral("/codigo.png");
        if (!imagem.save(arquivo))
            arquivo.clear();
    }
    ZBarcode_Delete(simbolo);
    return arquivo;
}

}  // namespace

TEST(CodigoBarrasImagem, PrintedBarcodeDecodesBackToTheSlipDigits)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        TOOL_ABSENT() << "zbarimg (zbar-tools) is not installed";

    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    TVIRuTitulo& t = BoletoTeste::titulo(boleto, QStringLiteral("17"), QStringLiteral("5"), Currency::fromRaw(1234500),
                                         QDate(2025, 3, 10));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    ASSERT_EQ(barras.size(), 44);

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString imagem = desenharItf(barras, pasta.path());
    ASSERT_FALSE(imagem.isEmpty());

    QProcess leitor;
    leitor.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), imagem});
    ASSERT_TRUE(leitor.waitForFinished(30000));
    const QString lido = QString::fromLatin1(leitor.readAllStandardOutput()).trimmed();
    EXPECT_EQ(lido, barras);
    EXPECT_EQ(boleto.Banco().ConverterCodigoBarrasITF25ParaLinhaDigitavel(lido),
              QString(boleto.Banco().MontarLinhaDigitavel(barras, &t)).remove(QLatin1Char('.')).remove(QLatin1Char(' ')));
}
