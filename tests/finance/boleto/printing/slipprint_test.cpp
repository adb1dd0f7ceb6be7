// Slips printed through the report engine: the printing component's file and logo rules, the
// values every layout prints, and each layout written to PDF, read back by independent tools
// (pdftoppm and zbarimg for the barcode, pdftotext for the texts).
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/printing/slipvalues.h"
#include "finance/boleto/printing/viruboletofcfortes.h"
#include "finance/boleto/printing/viruboletofcfr.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/outsidetool.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using BoletoTeste::msg;

namespace {

// Banco do Brasil, with `quantos` titles of 123,45 due 10/03/2025 and growing document numbers.
void preparar(TVIRuBoleto& boleto, int quantos)
{
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    for (int i = 0; i < quantos; ++i) {
        TVIRuTitulo& t = BoletoTeste::titulo(boleto, QStringLiteral("17"), QString::number(5 + i),
                                             Currency::fromRaw(1234500), QDate(2025, 3, 10));
        t.NumeroDocumento = QStringLiteral("NF-56/%1").arg(i, 2, 10, QLatin1Char('0'));
        t.LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
        t.Mensagem = {QStringLiteral("Não receber após 30 dias do vencimento")};
        t.setParcela(i + 1);
        t.setTotalParcelas(quantos);
    }
}

QString executar(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every interleaved 2 of 5 code zbarimg finds on the pages of the PDF.
QStringList codigosNoPdf(const QString& pdf, const QString& pasta)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    executar(pdftoppm, {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-gray"), QStringLiteral("-png"),
                        pdf, pasta + QStringLiteral("/pagina")});
    QStringList codigos;
    QDir dir(pasta);
    for (const QString& png : dir.entryList({QStringLiteral("pagina*.png")}, QDir::Files, QDir::Name)) {
        const QString saida = executar(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                                                 QStringLiteral("-Si25.enable"), dir.filePath(png)});
        for (const QString& linha : saida.split(u'\n', Qt::SkipEmptyParts))
            codigos << linha.trimmed();
    }
    return codigos;
}

bool ferramentasPresentes()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// A flavour that fails while drawing, to see the settings come back.
class FalhaAoImprimir : public TVIRuBoletoFCClass {
public:
    using TVIRuBoletoFCClass::Imprimir;
    void Imprimir() override
    {
        TVIRuBoletoFCClass::Imprimir();
        throw EVIRuBoleto(QStringLiteral("falhou no meio"));
    }
};

}  // namespace

TEST(ImpressaoBoleto, OutputFileAndLogoFolderFollowTheirRules)
{
    TVIRuBoletoFCFortes fc;
    const QString exe = QCoreApplication::applicationDirPath();
    struct Caso { const char* comportamento; QString dado; QString esperado; };
    const Caso casos[] = {
        {"a folder alone gets boleto", QStringLiteral("/tmp/Boletos/"), QStringLiteral("/tmp/Boletos/boleto")},
        {"nothing is boleto in the executable's folder", QString(), exe + QStringLiteral("/boleto")},
        {"a bare file name goes to the executable's folder", QStringLiteral("lote1.pdf"), exe + QStringLiteral("/lote1.pdf")},
        {"a full name stays", QStringLiteral(" /x/remessa.txt "), QStringLiteral("/x/remessa.txt")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        fc.setNomeArquivo(c.dado);
        EXPECT_EQ(fc.NomeArquivo(), c.esperado);
    }
    fc.setDirLogo(QStringLiteral("/d/logos\\/"));
    EXPECT_EQ(fc.DirLogo(), QStringLiteral("/d/logos"));
    fc.setNumCopias(-3);
    EXPECT_EQ(fc.NumCopias(), 0);

    QTemporaryDir pasta;
    TVIRuBoleto boleto;
    preparar(boleto, 1);
    fc.setVIRuBoleto(&boleto);
    EXPECT_EQ(boleto.VIRuBoletoFC(), &fc);
    fc.setDirLogo(pasta.path());
    EXPECT_EQ(fc.ArquivoLogo(), pasta.filePath(QStringLiteral("001.bmp")));   // neither file: the .bmp name
    QImage logo(40, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(pasta.filePath(QStringLiteral("001.bmp")), "BMP"));
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(pasta.filePath(QStringLiteral("001.png")), "PNG"));
    EXPECT_EQ(fc.ArquivoLogo(), pasta.filePath(QStringLiteral("001.png")));
    QImage lida;
    fc.CarregaLogo(lida, 1);
    EXPECT_EQ(lida.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(fc.TituloRelatorio(), QStringLiteral("Boleto - Banco do Brasil Ag:1234-5 Conta:000000012345-6"))
        << fc.TituloRelatorio().toStdString();
}

TEST(ImpressaoBoleto, PdfNamesAndSettingsComeBackAfterEveryGeneration)
{
    QTemporaryDir pasta;
    TVIRuBoleto boleto;
    preparar(boleto, 3);
    TVIRuBoletoFCFortes fc;
    fc.setVIRuBoleto(&boleto);

    fc.setNomeArquivo(pasta.filePath(QStringLiteral("remessa.txt")));
    EXPECT_EQ(fc.GerarPDF(), pasta.filePath(QStringLiteral("remessa.pdf")));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("remessa.pdf"))));
    EXPECT_EQ(fc.NomeArquivo(), pasta.filePath(QStringLiteral("remessa.pdf")));
    EXPECT_EQ(fc.PaginasImpressas(), 3);

    fc.setNomeArquivo(pasta.filePath(QStringLiteral("boletos.pdf")));
    fc.IndiceImprimirIndividual = -1;
    EXPECT_EQ(fc.GerarPDF(2), pasta.filePath(QStringLiteral("boletos_5602.pdf")));
    EXPECT_EQ(fc.PaginasImpressas(), 1);
    EXPECT_EQ(fc.NomeArquivo(), pasta.filePath(QStringLiteral("boletos.pdf")));
    EXPECT_EQ(fc.IndiceImprimirIndividual, -1);
    EXPECT_TRUE(fc.MostrarPreview);
    EXPECT_EQ(fc.Filtro, TVIRuBoletoFCFiltro::fiNenhum);

    fc.CalcularNomeArquivoPDFIndividual = false;
    EXPECT_EQ(fc.GerarPDF(2), pasta.filePath(QStringLiteral("boletos.pdf")));
    EXPECT_EQ(fc.PaginasImpressas(), 1);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    fc.GerarPDF(&buffer);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    fc.Filtro = TVIRuBoletoFCFiltro::fiHTML;
    EXPECT_EQ(msg([&] { fc.Imprimir(&buffer); }), QStringLiteral("Impressão por Stream apenas para o Filtro PDF."));
    EXPECT_EQ(msg([&] { fc.Imprimir(nullptr); }), QStringLiteral("Stream não pode ser nulo"));

    TVIRuBoletoFCFortes solto;
    EXPECT_EQ(msg([&] { solto.GerarPDF(); }), QStringLiteral("Componente não está associado a VIRuBoleto"));
    TVIRuBoleto vazio;
    solto.setVIRuBoleto(&vazio);
    EXPECT_EQ(msg([&] { solto.GerarPDF(); }), QStringLiteral("Lista de Boletos está vazia"));

    FalhaAoImprimir falha;
    falha.setVIRuBoleto(&boleto);
    falha.PrinterName = QStringLiteral("Balcão");
    falha.setNomeArquivo(pasta.filePath(QStringLiteral("x")));
    EXPECT_EQ(msg([&] { falha.GerarHTML(); }), QStringLiteral("falhou no meio"));
    EXPECT_EQ(falha.Filtro, TVIRuBoletoFCFiltro::fiNenhum);
    EXPECT_TRUE(falha.MostrarPreview);
    EXPECT_TRUE(falha.MostrarSetup);
    EXPECT_EQ(falha.PrinterName, QStringLiteral("Balcão"));
}

TEST(ImpressaoBoleto, JpegWritesOnePicturePerPageAndHtmlOneDocument)
{
    QTemporaryDir pasta;
    TVIRuBoleto boleto;
    preparar(boleto, 2);
    TVIRuBoletoFCFortes fc;
    fc.setVIRuBoleto(&boleto);
    fc.setNomeArquivo(pasta.filePath(QStringLiteral("boleto.jpg")));
    fc.GerarJPG();
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("boleto001.jpeg"))));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("boleto002.jpeg"))));
    EXPECT_EQ(fc.NomeArquivo(), pasta.filePath(QStringLiteral("boleto")));

    fc.GerarHTML();
    QFile html(pasta.filePath(QStringLiteral("boleto.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_EQ(html.readAll().count("<img "), 2);
}

TEST(ValoresBoleto, DocumentsDatesAmountsAndBankCodePrintByTheirRules)
{
    struct Caso { const char* dado; const char* impresso; };
    const Caso documentos[] = {
        {"11222333000181", "11.222.333/0001-81"},
        {"529.982.247-25", "529.982.247-25"},
        {"52998224725", "529.982.247-25"},
        {"982247253", "009.822.472-53"},
        {"", ""},
    };
    for (const Caso& c : documentos)
        EXPECT_EQ(SlipValues::documento(QString::fromUtf8(c.dado)), QString::fromUtf8(c.impresso)) << c.dado;
    EXPECT_EQ(SlipValues::codigoBanco(1, 9), QStringLiteral("001-9"));
    EXPECT_EQ(SlipValues::codigoBanco(104, 10), QStringLiteral("104-X"));
    EXPECT_EQ(SlipValues::valor(Currency::fromRaw(12345600)), QStringLiteral("1.234,56"));
    EXPECT_EQ(SlipValues::data(QDate()), QString());   // never 30/12/1899

    TVIRuBoleto boleto;
    preparar(boleto, 1);
    TVIRuTitulo& t = *boleto.ListadeBoletos()[0];
    t.DataProcessamento = QDate();
    t.setValorDocumento(Currency());
    t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Avalista S.A.");
    t.Sacado.SacadoAvalista.Pessoa = TVIRuPessoa::pJuridica;
    t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11222333000181");
    TVIRuBoletoFCFortes fc;
    fc.setVIRuBoleto(&boleto);
    const auto v = SlipValues::calcular(boleto, fc, 0, QDate(2025, 2, 1));
    EXPECT_EQ(v.value(QStringLiteral("dataProcessamento")), QStringLiteral("01/02/2025"));
    EXPECT_EQ(v.value(QStringLiteral("dataProcessamentoTitulo")), QString());
    EXPECT_EQ(v.value(QStringLiteral("valorOuVazio")), QString());
    EXPECT_EQ(v.value(QStringLiteral("valor")), QStringLiteral("0,00"));
    EXPECT_EQ(v.value(QStringLiteral("avalista")), QStringLiteral("Avalista S.A. - CNPJ:  11.222.333/0001-81"));
    EXPECT_EQ(v.value(QStringLiteral("parcela")), QStringLiteral("001 /001"));
    EXPECT_EQ(v.value(QStringLiteral("carteiraModalidade")), QStringLiteral("17/19"));
    EXPECT_EQ(v.value(QStringLiteral("beneficiario")), QStringLiteral("Loja Exemplo Ltda - CNPJ: 11.222.333/0001-81"));
    EXPECT_TRUE(v.value(QStringLiteral("instrucoes")).startsWith(QStringLiteral("Não receber após 30 dias")));
}

namespace {

// A word pdftotext -bbox finds on a page, in points.
struct Palavra {
    int pagina;
    QRectF caixa;
    QString texto;
};

QList<Palavra> palavrasNoPdf(const QString& pdf)
{
    const QString saida = executar(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                                   {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression pagina(QStringLiteral("<page "));
    static const QRegularExpression palavra(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Palavra> palavras;
    int numero = 0;
    for (const QString& linha : saida.split(u'\n')) {
        if (pagina.match(linha).hasMatch())
            ++numero;
        const QRegularExpressionMatch m = palavra.match(linha);
        if (!m.hasMatch())
            continue;
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        palavras.append({numero, QRectF(a, b), m.captured(5)});
    }
    return palavras;
}

// Pairs of words that cover each other by more than a hair (0.3 pt each way).
QStringList sobreposicoes(const QList<Palavra>& palavras)
{
    QStringList pares;
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        for (qsizetype j = i + 1; j < palavras.size(); ++j) {
            const Palavra& a = palavras[i];
            const Palavra& b = palavras[j];
            if (a.pagina != b.pagina)
                continue;
            const QRectF comum = a.caixa.intersected(b.caixa);
            if (comum.width() > 0.3 && comum.height() > 0.3)
                pares << QStringLiteral("\"%1\" over \"%2\"").arg(a.texto, b.texto);
        }
    }
    return pares;
}

}  // namespace

TEST(ImpressaoBoleto, EveryLayoutPrintsAReadableBarcodeLineAndAmount)
{
    if (!ferramentasPresentes())
        TOOL_ABSENT() << "pdftoppm, zbarimg or pdftotext (poppler-utils, zbar-tools) is not installed";
    struct Caso { TVIRuBolLayOut layout; const char* nome; int titulos; int paginas; };
    const Caso casos[] = {
        {TVIRuBolLayOut::lPadrao, "padrão", 2, 2},
        {TVIRuBolLayOut::lFatura, "fatura", 1, 1},
        {TVIRuBolLayOut::lPadraoEntrega, "com comprovante de entrega", 1, 1},
        {TVIRuBolLayOut::lPadraoEntrega2, "com segundo comprovante", 1, 1},
        {TVIRuBolLayOut::lPadraoPIX, "com PIX", 1, 1},
        {TVIRuBolLayOut::lCarne, "carnê de 12", 12, 4},
        {TVIRuBolLayOut::lReciboTopo, "recibo no topo", 3, 2},
        {TVIRuBolLayOut::lCarneA5, "carnê A5", 2, 2},
        {TVIRuBolLayOut::lFaturaDetal, "fatura detalhada", 1, 1},
        {TVIRuBolLayOut::lPrestaServicos, "prestação de serviços", 1, 1},
        {TVIRuBolLayOut::lTermica80mm, "térmica 80 mm", 2, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pasta;
        TVIRuBoleto boleto;
        preparar(boleto, c.titulos);
        boleto.ListadeBoletos()[0]->QrCode().emv = QStringLiteral("00020101021226830014br.gov.bcb.pix2561pix.exemplo.com");
        boleto.ListadeBoletos()[0]->Detalhamento = {QStringLiteral("Mensalidade de março      123,45")};
        TVIRuBoletoFCFortes fc;
        fc.setVIRuBoleto(&boleto);
        fc.LayOut = c.layout;
        fc.setNomeArquivo(pasta.filePath(QStringLiteral("boletos.pdf")));
        const QString pdf = fc.GerarPDF();
        EXPECT_EQ(fc.PaginasImpressas(), c.paginas);

        QStringList esperados;
        for (const auto& t : boleto.ListadeBoletos())
            esperados << boleto.Banco().MontarCodigoBarras(*t);
        QStringList lidos = codigosNoPdf(pdf, pasta.path());
        lidos.sort();   // zbarimg lists the codes of one page in no fixed order
        esperados.sort();
        EXPECT_EQ(lidos, esperados);

        const QString texto = executar(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                                       {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const TVIRuTitulo& primeiro = *boleto.ListadeBoletos()[0];
        const QString linha = boleto.Banco().MontarLinhaDigitavel(boleto.Banco().MontarCodigoBarras(primeiro), &primeiro);
        if (c.layout != TVIRuBolLayOut::lPadraoEntrega) {   // that one prints the line only on the slip below
            EXPECT_TRUE(texto.contains(linha)) << linha.toStdString();
        }
        EXPECT_TRUE(texto.contains(QStringLiteral("123,45"))) << texto.left(2000).toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("José da Conceição")));
        const QStringList cobertas = sobreposicoes(palavrasNoPdf(pdf));
        EXPECT_TRUE(cobertas.isEmpty()) << cobertas.join(u'\n').toStdString();
    }
}

TEST(ImpressaoBoleto, CarneTextsStayApartAndItsBarcodesDecodeAt150Dpi)
{
    if (!ferramentasPresentes())
        GTEST_SKIP() << "pdftoppm, zbarimg or pdftotext (poppler-utils, zbar-tools) is not installed";
    QTemporaryDir pasta;
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobItau);
    boleto.Cedente().Nome = QStringLiteral("Comércio de Móveis Exemplo Limitada");
    for (int i = 0; i < 3; ++i) {
        TVIRuTitulo& t = BoletoTeste::titulo(boleto, QStringLiteral("109"), QString::number(12345670 + i),
                                             Currency::fromScaled(987654 + i, 2), QDate(2025, 3 + i, 10));
        t.NumeroDocumento = QStringLiteral("DAV-2025-%1").arg(i + 1);
        t.EspecieDoc = QStringLiteral("DM");
        t.LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
        t.Mensagem = {QStringLiteral("Após o vencimento cobrar multa de 2,00%"),
                      QStringLiteral("Não receber após 30 dias do vencimento")};
        t.setTotalParcelas(10);
        t.setParcela(2 + i);
        t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Avalista Exemplo S.A.");
        t.Sacado.SacadoAvalista.Pessoa = TVIRuPessoa::pJuridica;
        t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11222333000181");
    }
    boleto.ListadeBoletos()[0]->QrCode().emv = QStringLiteral("00020101021226830014br.gov.bcb.pix2561pix.exemplo.com");
    TVIRuBoletoFCFortes fc;
    fc.setVIRuBoleto(&boleto);
    fc.LayOut = TVIRuBolLayOut::lCarne;
    fc.SoftwareHouse = QStringLiteral("Dazuziv Ezirozired");
    fc.setNomeArquivo(pasta.filePath(QStringLiteral("carne.pdf")));
    const QString pdf = fc.GerarPDF();
    EXPECT_EQ(fc.PaginasImpressas(), 1);

    const QList<Palavra> palavras = palavrasNoPdf(pdf);
    ASSERT_FALSE(palavras.isEmpty());
    const QStringList cobertas = sobreposicoes(palavras);
    EXPECT_TRUE(cobertas.isEmpty()) << cobertas.join(u'\n').toStdString();

    // Whole texts, none cut by its box.
    const QString texto = executar(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                                   {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QStringList esperados = {QStringLiteral("341-7"), QStringLiteral("002 /010"), QStringLiteral("004 /010"),
                             QStringLiteral("Número do Documento"), QStringLiteral("Espécie Doc."),
                             QStringLiteral("Data do Processamento"), QStringLiteral("Nosso Número"),
                             QStringLiteral("Autenticação Mecânica - Ficha de Compensação"),
                             QStringLiteral("Agência / Código Beneficiario"), QStringLiteral("CPF / CNPJ do Sacado"),
                             QStringLiteral("9.876,54"), QStringLiteral("Avalista Exemplo S.A.")};
    for (const auto& t : boleto.ListadeBoletos())
        esperados << boleto.Banco().MontarLinhaDigitavel(boleto.Banco().MontarCodigoBarras(*t), t.get());
    for (const QString& e : esperados)
        EXPECT_TRUE(texto.contains(e)) << e.toStdString();

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    executar(pdftoppm, {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"), QStringLiteral("-png"), pdf,
                        pasta.filePath(QStringLiteral("carne"))});
    QStringList lidos;
    QDir dir(pasta.path());
    for (const QString& png : dir.entryList({QStringLiteral("carne*.png")}, QDir::Files, QDir::Name)) {
        const QString saida = executar(QStandardPaths::findExecutable(QStringLiteral("zbarimg")),
                                       {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                                        QStringLiteral("-Si25.enable"), dir.filePath(png)});
        for (const QString& linha : saida.split(u'\n', Qt::SkipEmptyParts))
            lidos << linha.trimmed();
    }
    QStringList barras;
    for (const auto& t : boleto.ListadeBoletos())
        barras << boleto.Banco().MontarCodigoBarras(*t);
    lidos.sort();
    barras.sort();
    EXPECT_EQ(lidos, barras);
}

TEST(ImpressaoBoleto, DetailedInvoiceAsksForItsMailingCoverOnTheBack)
{
    if (!ferramentasPresentes())
        GTEST_SKIP() << "pdftoppm, zbarimg or pdftotext (poppler-utils, zbar-tools) is not installed";
    QTemporaryDir pasta;
    TVIRuBoleto boleto;
    preparar(boleto, 2);
    TVIRuCedente& c = boleto.Cedente();
    c.FantasiaCedente = QStringLiteral("Móveis Exemplo");
    c.Telefone = QStringLiteral("(41) 3333-4444");
    c.Logradouro = QStringLiteral("Avenida Brasil");
    c.NumeroRes = QStringLiteral("500");
    c.Bairro = QStringLiteral("Batel");
    c.Cidade = QStringLiteral("Curitiba");
    c.UF = QStringLiteral("PR");
    c.CEP = QStringLiteral("80240-000");
    boleto.ListadeBoletos()[0]->Verso = true;
    TVIRuBoletoFCFortes fc;
    fc.setVIRuBoleto(&boleto);
    fc.LayOut = TVIRuBolLayOut::lFaturaDetal;
    fc.setNomeArquivo(pasta.filePath(QStringLiteral("fatura.pdf")));
    const QString pdf = fc.GerarPDF();
    EXPECT_EQ(fc.PaginasImpressas(), 3);   // the first slip and its back, the second slip

    const auto pagina = [&](int n) {
        return executar(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                        {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n),
                         QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    };
    const QString verso = pagina(2);
    EXPECT_EQ(verso.count(QStringLiteral("Móveis Exemplo\n")), 2) << verso.toStdString();
    const QStringList esperados = {
        QStringLiteral("José da Conceição"), QStringLiteral("Rua das Flores 100 Sala 2"), QStringLiteral("Centro"),
        QStringLiteral("Curitiba PR"), QStringLiteral("80010-000"), QStringLiteral("Remetente"),
        QStringLiteral("Móveis Exemplo (41) 3333-4444"), QStringLiteral("Avenida Brasil 500"), QStringLiteral("Batel"),
        QStringLiteral("80240-000"), QStringLiteral("Para uso dos Correios"), QStringLiteral("Mudou-se"),
        QStringLiteral("Endereço insuficiente"), QStringLiteral("Não existe o nº indicado"), QStringLiteral("Desconhecido"),
        QStringLiteral("Recusado"), QStringLiteral("Não procurado"), QStringLiteral("Ausente"), QStringLiteral("Falecido"),
        QStringLiteral("Inf. escrita pelo porteiro / síndico"), QStringLiteral("Reintegrado ao Serviço Postal em:"),
        QStringLiteral("Responsável / Visto")};
    for (const QString& e : esperados)   // pdftotext prints two blanks as one
        EXPECT_TRUE(verso.contains(e)) << e.toStdString();
    EXPECT_FALSE(pagina(3).contains(QStringLiteral("Remetente")));   // the second title asks for no back
    const QStringList cobertas = sobreposicoes(palavrasNoPdf(pdf));
    EXPECT_TRUE(cobertas.isEmpty()) << cobertas.join(u'\n').toStdString();
}

TEST(ImpressaoBoleto, ExternalTemplateIsCheckedAndTheBuiltInLayoutPrints)
{
    QTemporaryDir pasta;
    TVIRuBoleto boleto;
    preparar(boleto, 1);
    TVIRuBoletoFCFR fc;
    fc.setVIRuBoleto(&boleto);
    fc.setNomeArquivo(pasta.filePath(QStringLiteral("modelo.pdf")));
    EXPECT_EQ(msg([&] { fc.GerarPDF(); }), QStringLiteral("Caminho ou o arquivo de impressão do boleto não assinalado."));
    fc.FastReportFile = pasta.filePath(QStringLiteral("boleto.fr3"));
    EXPECT_TRUE(fc.TemplateEmArquivo());
    EXPECT_EQ(msg([&] { fc.GerarPDF(); }),
              QStringLiteral("Caminho do arquivo de impressão do boleto \"%1\" inválido.").arg(fc.FastReportFile));
    QFile modelo(fc.FastReportFile);
    ASSERT_TRUE(modelo.open(QIODevice::WriteOnly));
    modelo.write("<TfrxReport/>");
    modelo.close();
    fc.ModoThread = true;
    EXPECT_EQ(fc.GerarPDF(), pasta.filePath(QStringLiteral("modelo.pdf")));
    EXPECT_EQ(fc.PaginasImpressas(), 1);
    EXPECT_TRUE(fc.MostrarProgresso);

    fc.FastReportFile = QStringLiteral("<?xml version=\"1.0\"?><TfrxReport/>");   // the template text itself
    EXPECT_FALSE(fc.TemplateEmArquivo());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    fc.Imprimir(&buffer);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(fc.Filtro, TVIRuBoletoFCFiltro::fiNenhum);
}
