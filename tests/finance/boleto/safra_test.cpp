// Banco Safra: the nosso número digit and the barcode worked by hand, the slip fields, and the
// CNAB 400 remittance against a reference file, with its totals per remittance.
#include "finance/boleto/virubancosafra.h"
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

void safra(TVIRuBoleto& boleto)
{
    configurar(boleto, {}, TVIRuTipoCobranca::cobBancoSafra);
}

}  // namespace

TEST(Safra, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoSafra::ProblemasDeLayout(), QStringList());
}

TEST(Safra, DigitBarcodeAndFieldsWorkedByHand)
{
    TVIRuBoleto boleto;
    safra(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    // 000000071 with weights 2 to 9 sums 23, remainder 1: the digit is 0.
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("0"));
    t.setNossoNumero(QStringLiteral("14"));   // sum 11, remainder 0
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("1"));
    t.setNossoNumero(QStringLiteral("71"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("000000071"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234 / 000123456"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("42292101600000150007012340001234560000000712"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
}

TEST(Safra, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    safra(boleto);
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("1"), QStringLiteral("71"), Currency::fromScaled(150, 2), QDate(2025, 3, 10));
    t1.EspecieDoc = QStringLiteral("DM");
    t1.Instrucao1 = QStringLiteral("16");
    t1.PercentualMulta = Currency(2);
    t1.DataMulta = QDate(2025, 3, 21);
    t1.DataBaixa = QDate(2025, 3, 10);   // on the due date: no days
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("72"), Currency::fromScaled(225, 2), QDate(2025, 3, 10));
    t2.EspecieDoc = QStringLiteral("X");
    t2.Instrucao2 = QStringLiteral("09");   // replaced: the third instruction asks for protest days
    t2.Instrucao3 = QStringLiteral("5");
    t2.OcorrenciaOriginal.Tipo = T::toRemessaConcederAbatimento;
    t2.ValorAbatimento = Currency::fromScaled(950, 2);
    t2.PercentualMulta = Currency(2);
    t2.Instrucao1.clear();
    t2.DataBaixa = QDate(2025, 3, 15);
    t2.DataMoraJuros = QDate(2025, 3, 13);
    t2.TipoDesconto = TVIRuTipoDesconto::tdValorFixoAteDataInformada;
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    const QByteArray esperado = BoletoTeste::lerArquivo(QStringLiteral("safra_remessa_400.rem"));
    if (gerado != esperado) {
        QFile got(QStringLiteral("safra_remessa_400.rem.got"));
        if (got.open(QIODevice::WriteOnly))
            got.write(gerado);
    }
    EXPECT_EQ(gerado, esperado);
    // A second remittance counts only its own titles.
    EXPECT_EQ(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}), esperado);
}

TEST(Safra, RemittanceRefusesWhatDoesNotFit)
{
    struct Caso {
        const char* nome;
        std::function<void(TVIRuTitulo&)> mudar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"a third instruction that is no number", [](TVIRuTitulo& t) { t.Instrucao3 = QStringLiteral("X"); },
         "Instrução 3 deve ter até 2 dígitos para o Banco Safra: X"},
        {"a three-letter species", [](TVIRuTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "Espécie do documento não cabe em 2 caracteres do arquivo: DMI"},
        {"a write-off after 1000 days", [](TVIRuTitulo& t) { t.DataBaixa = QDate(2027, 12, 5); },
         "Prazo de baixa não cabe em 3 dígitos do arquivo: 1000 dias"},
        {"a document number of 11 characters", [](TVIRuTitulo& t) { t.NumeroDocumento = QStringLiteral("NF1001-1234"); },
         "Número do documento não cabe em 10 caracteres do arquivo: NF1001-1234"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVIRuBoleto boleto;
        safra(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
        c.mudar(t);
        QStringList remessa{QStringLiteral("header")};
        EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(remessa.size(), 1);
    }
    TVIRuBoleto boleto;
    safra(boleto);
    titulo(boleto, QStringLiteral("1"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("CNAB 240 não implementado para esse Banco!"));
}
