// Banco Alfa: check digits and slips worked by hand, the remittance against its reference file,
// a return built from the bank's positions read by the base reader with the bank's tables.
#include "finance/boleto/virubancoalfa.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void alfa(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoAlfa);
    boleto.Cedente().Operacao = QStringLiteral("op1");
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"02591101600000123451234090000000123901234560", "02591.23404 90000.000126 39012.345607 1 10160000012345"},
    {"02599132700009999991234210000004567501234560", "02591.23420 10000.004563 75012.345601 9 13270000999999"},
};

}  // namespace

TEST(BancoAlfa, IdentityAndRecordTables)
{
    TVIRuBoleto boleto;
    alfa(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("BANCO ALFA S.A."));
    EXPECT_EQ(boleto.Banco().Numero(), 25);
    EXPECT_EQ(boleto.Banco().TamanhoAgencia(), 5);
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(25, QString()), TVIRuTipoCobranca::cobBancoAlfa);
    EXPECT_EQ(TVIRuBancoAlfa::ProblemasDeLayout(), QStringList());
}

TEST(BancoAlfa, CheckDigitsSlipsAndPrintedFieldsWorkedByHand)
{
    struct Case {
        const char* carteira;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
        const char* impresso;
    };
    const Case cases[] = {
        {"09", "123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2), "0000000123-9"},
        {"21", "4567", QDate(2026, 1, 15), Currency::fromScaled(999999, 2), "0000004567-5"},   // "00" in place of 21
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        alfa(boleto);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(cases[i].carteira), QLatin1String(cases[i].nossoNumero),
                                cases[i].valor, cases[i].vencimento);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(cases[i].impresso));
        EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/00123456"));
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

// A nosso número of 11 digits does not fit the 10 of the slip: refused instead of printed as 0.
TEST(BancoAlfa, NossoNumeroTooLongForTheSlipIsRefused)
{
    TVIRuBoleto boleto;
    alfa(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("12345678901"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(t); }),
              QStringLiteral("Nosso número do Alfa deve ter até 10 dígitos: 12345678901"));
    EXPECT_FALSE(msg([&] { boleto.Banco().MontarCodigoBarras(t); }).isEmpty());
}

TEST(BancoAlfa, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    alfa(boleto);
    titulo(boleto, QStringLiteral("09"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("21"), QStringLiteral("4567"), Currency::fromScaled(999999, 2),
                             QDate(2026, 1, 15));
    t2.setDataProtesto(QDate(2026, 1, 25));
    t2.Mensagem = {QStringLiteral("Primeira, nunca escrita"), QStringLiteral("Segunda linha"), QStringLiteral("Terceira")};
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}),
                                   QStringLiteral("alfa_remessa_400.rem"));
}

TEST(BancoAlfa, Return400ReadsTheAgencyOnFourPositionsAndKeepsItsSize)
{
    TVIRuBoleto boleto;
    alfa(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("alfa_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.Banco().TamanhoAgencia(), 5);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->OcorrenciaOriginal.Tipo, T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.MotivoRejeicaoComando, QStringList({QStringLiteral("08"), QStringLiteral("09")}));
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("08– Nosso número inválido"), QStringLiteral("09– Nosso número duplicado")}));
    // A refused file gives the agency size back too.
    TVIRuBoleto outro;
    alfa(outro);
    EXPECT_TRUE(BoletoTeste::lerRetornoDe(outro, QStringLiteral("alfa_retorno_400_truncado.ret")).contains(QStringLiteral("Linha 4")));
    EXPECT_EQ(outro.Banco().TamanhoAgencia(), 5);
}

TEST(BancoAlfa, CodeTables)
{
    TVIRuBoleto boleto;
    alfa(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaAlterarOutrosDados), QStringLiteral("31"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(19), T::toRemessaSustarProtestoManterCarteira);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 15), QStringLiteral("15- Titulo pago com cheque"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 7), QStringLiteral("07 - Outros Motivos"));
}
