// Banco Original: check digits and slips worked by hand, the remittance against its reference
// file, returns built from the bank's positions, another beneficiary's and damaged files refused.
#include "finance/boleto/virubancooriginal.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancooriginal_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void original(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoOriginal);
    boleto.Cedente().Operacao = QStringLiteral("7654321");
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"21297101600000123451234109765432100000001235", "21291.23416 09765.432100 00000.012351 7 10160000012345"},
    {"21291132700009999990001112765432100000045676", "21290.00119 12765.432104 00000.456764 1 13270000999999"},
};

}  // namespace

TEST(BancoOriginal, IdentityAndRecordTables)
{
    TVIRuBoleto boleto;
    original(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("ORIGINAL"));
    EXPECT_EQ(boleto.Banco().Numero(), 212);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagavel em qualquer banco até o vencimento."));
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(212, QString()), TVIRuTipoCobranca::cobBancoOriginal);
    EXPECT_EQ(TVIRuBancoOriginal::ProblemasDeLayout(), QStringList());
}

TEST(BancoOriginal, CheckDigitBarcodesAndLinesWorkedByHand)
{
    {
        TVIRuBoleto boleto;
        original(boleto);
        boleto.Cedente().setAgencia(QStringLiteral("0001"));
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("6"));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("00015/109/0000000001-6"));
        EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("00015/5678"));
    }
    struct Case {
        const char* agencia;
        const char* carteira;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
    };
    const Case cases[] = {
        {"1234", "109", "123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2)},
        {"0001", "112", "4567", QDate(2026, 1, 15), Currency::fromScaled(999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        original(boleto);
        boleto.Cedente().setAgencia(QLatin1String(cases[i].agencia));
        TVIRuTitulo& t = titulo(boleto, QLatin1String(cases[i].carteira), QLatin1String(cases[i].nossoNumero),
                                cases[i].valor, cases[i].vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoOriginal, SlipWithoutNossoNumeroOrWithAWideOperationIsRefused)
{
    TVIRuBoleto boleto;
    original(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QString(), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QStringLiteral("Banco ORIGINAL:: Nosso Número não Informado"));
    boleto.Cedente().Operacao = QStringLiteral("12345678");
    QStringList remessa;
    EXPECT_EQ(msg([&] { boleto.Banco().GerarRegistroHeader400(1, remessa); }),
              QStringLiteral("Agência (4), dígito (1) e operação (7) não cabem no código da empresa do Original: 1234 5 12345678"));
}

TEST(BancoOriginal, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    original(boleto);
    titulo(boleto, QStringLiteral("109"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("109"), QStringLiteral("4567"), Currency::fromScaled(999999, 2),
                             QDate(2026, 1, 15));
    t2.PercentualMulta = Currency(2);
    t2.MultaValorFixo = true;
    t2.setDiasDeProtesto(5);
    t2.Mensagem = {QStringLiteral("Não vai para o arquivo")};
    t2.Informativo = {QStringLiteral("Informação um"), QStringLiteral("Segunda linha")};
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}),
                                   QStringLiteral("original_remessa_400.rem"));
}

// The layout has only the registration command: a write-off must not go as a new registration.
TEST(BancoOriginal, TitleAskingForAnotherCommandIsRefused)
{
    TVIRuBoleto boleto;
    original(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    t.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    QStringList remessa;
    EXPECT_TRUE(msg([&] { boleto.Banco().GerarRegistroTransacao400(t, remessa); })
                    .startsWith(QStringLiteral("O Banco Original só aceita títulos para registro na remessa: TIT-1")));
    EXPECT_TRUE(remessa.isEmpty());
}

TEST(BancoOriginal, CodeTables)
{
    TVIRuBoleto boleto;
    original(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.CodOcorrenciaToTipo(97), T::toRetornoDebitoMensalTarifasOutrasInstrucoes);
    EXPECT_EQ(b.CodOcorrenciaToTipo(4), T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toTipoOcorrenciaNenhum), QStringLiteral("Outras ocorrências"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRegistroConfirmado), QStringLiteral("02–Entrada Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidado), QString());
    TVIRuBancoClass& c = b.BancoClass();
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, QStringLiteral("AB")),
              QStringLiteral("AB - Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"));
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, QStringLiteral("23")),
              QStringLiteral("25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"));
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, QStringLiteral("07")),
              QStringLiteral("07 - Outros motivos"));
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoBaixaRejeitada, QStringLiteral("6")),
              QStringLiteral("06 - Solicitação de baixa para título não registrado no sistema"));
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, QStringLiteral("06")), QString());
}

TEST(BancoOriginal, Return400GivesEachTitleItsOccurrenceValuesAndReasons)
{
    TVIRuBoleto boleto;
    original(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("original_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.Cedente().Operacao, QStringLiteral("7654321"));   // not taken from the file unless asked
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t1.SeuNumero.trimmed(), QStringLiteral("TIT-123"));
    EXPECT_EQ(t1.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("DS"));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromScaled(12345, 2));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.MotivoRejeicaoComando, QStringList({QStringLiteral("AB"), QStringLiteral("07")}));
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando.value(1), QStringLiteral("07 - Outros motivos"));
}

// The file names the beneficiary; another's file must not be read as ours.
TEST(BancoOriginal, ReturnOfAnotherBeneficiaryOrDamagedIsRefused)
{
    struct Caso {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulos;
    };
    const Caso casos[] = {
        {"original_retorno_400_outro_cedente.ret", "CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!", 0},
        {"original_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"original_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        original(boleto);
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
    TVIRuBoleto boleto;
    original(boleto);
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("original_retorno_400_outro_cedente.ret")), QString());
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.444.777/0001-61"));
}

}  // namespace bancooriginal_test
