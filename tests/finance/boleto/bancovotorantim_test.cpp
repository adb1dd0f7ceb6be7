// Banco Votorantim: check digits and slips worked by hand, the remittance against its reference
// file, returns built from the bank's positions, another beneficiary's and damaged files refused.
#include "finance/boleto/virubancovotorantim.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancovotorantim_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void votorantim(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QStringLiteral("1234567"), TVIRuTipoCobranca::cobBancoVotorantim);
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"65594101600000123450001234567500000000012300", "65590.00127 34567.500003 00000.123000 4 10160000012345"},
    {"65592132700009999990001234567500098765432100", "65590.00127 34567.500094 87654.321006 2 13270000999999"},
};

}  // namespace

TEST(BancoVotorantim, IdentityAndRecordTables)
{
    TVIRuBoleto boleto;
    votorantim(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banco Votorantim"));
    EXPECT_EQ(boleto.Banco().Numero(), 655);
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(655, QString()), TVIRuTipoCobranca::cobBancoVotorantim);
    EXPECT_EQ(TVIRuBancoVotorantim::ProblemasDeLayout(), QStringList());
    TVIRuBancoClass& c = boleto.Banco().BancoClass();
    EXPECT_EQ(msg([&] { c.GerarRegistroHeader240(1); }), QStringLiteral("CNAB 240 não implementado."));
    EXPECT_EQ(msg([&] { c.LerRetorno240({}); }), QStringLiteral("CNAB 240 não implementado."));
}

TEST(BancoVotorantim, CheckDigitBarcodesAndLinesWorkedByHand)
{
    {
        TVIRuBoleto boleto;
        votorantim(boleto);
        for (const auto& [numero, digito] : {std::pair{"123", "6"}, std::pair{"14", "1"}, std::pair{"6", "0"}}) {
            TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QLatin1String(numero), Currency(1), QDate(2025, 3, 10));
            EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QLatin1String(digito)) << numero;
        }
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("987654321"), Currency(1), QDate(2025, 3, 10));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("987654321"));
        EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234 / 000123456"));
        // Ten significant digits: the barcode would drop the first and match another title's.
        t.setNossoNumero(QStringLiteral("1987654321"));
        EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
                  QStringLiteral("O código de barras do Votorantim leva só 9 dígitos do Nosso Número: 1987654321"));
    }
    const struct {
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
    } cases[] = {
        {"123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2)},
        {"987654321", QDate(2026, 1, 15), Currency::fromScaled(999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        votorantim(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QLatin1String(cases[i].nossoNumero), cases[i].valor,
                                cases[i].vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoVotorantim, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    votorantim(boleto);
    boleto.RemoveAcentosArqRemessa = false;
    titulo(boleto, QStringLiteral("109"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("109"), QStringLiteral("987654321"), Currency::fromScaled(999999, 2),
                             QDate(2026, 1, 15));
    t2.NumeroDocumento = QStringLiteral("ABC");
    t2.EspecieDoc = QStringLiteral(" DS ");
    t2.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{100, 6}}),
                                   QStringLiteral("votorantim_remessa_400.rem"));
}

TEST(BancoVotorantim, CodeTables)
{
    TVIRuBoleto boleto;
    votorantim(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.CodOcorrenciaToTipo(18), T::toRetornoConfAlteracaoDiasBaixaAutomatica);
    EXPECT_EQ(b.CodOcorrenciaToTipo(24), T::toRetornoConfAlteracaoDiasBaixaAutomatica);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoConfAlteracaoDiasBaixaAutomatica), QStringLiteral("24"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica), QStringLiteral("18"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(77), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02-ENTRADA CONFIRMADA"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidado), QStringLiteral("06-LIQUIDAÇÃO NORMAL"));
    EXPECT_EQ(TVIRuBancoVotorantim::CodigoComando(T::toRemessaProrrogarVencimento), QStringLiteral("06"));
    EXPECT_EQ(TVIRuBancoVotorantim::CodigoComando(T::toRemessaProtestar), QStringLiteral("01"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(6), T::toRemessaAlterarVencimento);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(18), T::toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoInstrucaoRejeitada, 99), QStringLiteral("099 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 1), QString());
}

TEST(BancoVotorantim, Return400GivesEachTitleItsOccurrenceValuesAndReasons)
{
    TVIRuBoleto boleto;
    votorantim(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("5678");
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("votorantim_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 4u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t1.Carteira(), QStringLiteral("009"));
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(t1.ValorPago, Currency::fromScaled(12345, 2));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.EspecieDoc, QStringLiteral("CC"));
    EXPECT_FALSE(t2.Vencimento().isValid());
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.EspecieDoc, QStringLiteral("77"));
    EXPECT_EQ(t3.MotivoRejeicaoComando, QStringList({QStringLiteral("01"), QStringLiteral("54")}));
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("001-VALOR DO ABATIMENTO INVÁLIDO"), QStringLiteral("054-CONVENIO NÃO PERMITE MENSAGEM PERSONALIZADA")}));
    EXPECT_EQ(boleto.ListadeBoletos()[3]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("099 - Outros Motivos")});
}

TEST(BancoVotorantim, ReturnOfAnotherBeneficiaryOrDamagedIsRefused)
{
    const struct {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulos;
    } casos[] = {
        {"votorantim_retorno_400_outro_cedente.ret", "Código do Cedente do arquivo inválido 0000009999", 0},
        {"votorantim_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"votorantim_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        votorantim(boleto);
        boleto.Cedente().CodigoCedente = QStringLiteral("5678");
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
    TVIRuBoleto boleto;
    votorantim(boleto);
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("votorantim_retorno_400_outro_cedente.ret")), QString());
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("0000009999"));
}

}  // namespace bancovotorantim_test
