// Citibank: the check digit and barcode worked by hand, the printed fields with optional digits,
// and the CNAB 240 remittance against a reference file, with totals per file.
#include "finance/boleto/virubancocitibank.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/printers.h"

#include <QFile>
#include <gtest/gtest.h>

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void citibank(TVIRuBoleto& boleto)
{
    configurar(boleto, {}, TVIRuTipoCobranca::cobCitiBank);
    boleto.Cedente().CodigoCedente = QStringLiteral("CITI123");
    boleto.Cedente().setConta(QStringLiteral("0987654321"));
    boleto.Cedente().ContaDigito = QStringLiteral("0");
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
}

// The file and batch headers carry the day and time of writing.
QByteArray mascarado(const QByteArray& arquivo)
{
    return BoletoTeste::mascarar(BoletoTeste::mascarar(arquivo, 1, {{144, 14}}), 2, {{192, 8}});
}

}  // namespace

TEST(CitiBank, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoCitiBank::ProblemasDeLayout(), QStringList());
}

TEST(CitiBank, CheckDigitBarcodeAndFieldsWorkedByHand)
{
    TVIRuBoleto boleto;
    citibank(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    // 00000000001: sum 2, remainder 2, digit 9.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("00000000001-9"));
    t.setNossoNumero(QStringLiteral("6"));   // sum 12, remainder 1
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("0"));
    t.setNossoNumero(QStringLiteral("1"));
    // The account 0987654321 with digit 0 gives 987654321.
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("74598101600000150003001987654321000000000019"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234-5/000987654321-0"));
    boleto.Cedente().AgenciaDigito = QStringLiteral(" ");
    boleto.Cedente().ContaDigito.clear();
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234/000987654321"));
    EXPECT_FALSE(boleto.Banco().BancoClass().CampoObrigatorio(TVIRuCampoObrigatorio::AgenciaDV));
    EXPECT_FALSE(boleto.Banco().BancoClass().CampoObrigatorio(TVIRuCampoObrigatorio::ContaDV));
    EXPECT_TRUE(boleto.Banco().BancoClass().CampoObrigatorio(TVIRuCampoObrigatorio::Conta));
    // An account of eleven significant digits would shift the free field.
    boleto.Cedente().setConta(QStringLiteral("12345678901"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Conta deve ter até 10 dígitos para o código de barras do Citibank: 12345678901"));
}

TEST(CitiBank, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    citibank(boleto);
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t1.EspecieDoc = QStringLiteral("dm");
    t1.setDataProtesto(QDate(2025, 3, 20));
    t1.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Mercado Boa Vista");
    t1.Sacado.SacadoAvalista.Pessoa = TVIRuPessoa::pJuridica;
    t1.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11444777000161");
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("2"), Currency::fromScaled(10050, 2), QDate(2025, 3, 20));
    t2.EspecieDoc = QStringLiteral("NP");
    t2.setDataProtesto(QDate(2025, 3, 20));   // on the due date: no protest
    t2.ValorMoraJuros = Currency::fromScaled(12, 2);
    t2.OcorrenciaOriginal.Tipo = T::toRemessaProtestar;
    const QByteArray gerado = mascarado(boleto.GerarRemessaBytes(7));
    const QByteArray esperado = BoletoTeste::lerArquivo(QStringLiteral("citibank_remessa_240.rem"));
    if (gerado != esperado) {
        QFile got(QStringLiteral("citibank_remessa_240.rem.got"));
        if (got.open(QIODevice::WriteOnly))
            got.write(gerado);
    }
    EXPECT_EQ(gerado, esperado);
    // A second file with the same object totals only its own slips.
    EXPECT_EQ(mascarado(boleto.GerarRemessaBytes(7)), esperado);
}

TEST(CitiBank, RemittanceRefusesWhatDoesNotFit)
{
    TVIRuBoleto boleto;
    citibank(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t.setDataProtesto(QDate(2025, 7, 8));
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao240(t); }),
              QStringLiteral("Prazo de protesto não cabe em 2 dígitos do arquivo: 120 dias"));
    t.setDataProtesto(QDate());
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbBancoReemite;
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao240(t); }),
              QStringLiteral("Responsável pela emissão não aceito pelo Citibank"));
    EXPECT_EQ(boleto.Banco().BancoClass().QtdRegsLote, 0);
}
