// Banco do Brasil return files read back into titles: occurrence, values and dates, and the
// refusal of truncated or non-numeric lines without losing the titles already read.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using T = TVIRuTipoOcorrencia;

namespace {

struct Esperado {
    const char* seuNumero;
    T ocorrencia;
    const char* nossoNumero;
    Currency valor;
    Currency recebido;
    QDate vencimento;
    QDate credito;
};

void conferir(const TVIRuBoleto& boleto, const std::vector<Esperado>& esperados)
{
    ASSERT_EQ(boleto.ListadeBoletos().size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(esperados[i].seuNumero);
        const TVIRuTitulo& t = *boleto.ListadeBoletos()[i];
        EXPECT_EQ(t.SeuNumero.trimmed(), QString::fromLatin1(esperados[i].seuNumero));
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, esperados[i].ocorrencia);
        EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(esperados[i].nossoNumero));
        EXPECT_EQ(t.ValorDocumento(), esperados[i].valor);
        EXPECT_EQ(t.ValorRecebido, esperados[i].recebido);
        EXPECT_EQ(t.Vencimento(), esperados[i].vencimento);
        EXPECT_EQ(t.DataCredito, esperados[i].credito);
    }
}

}  // namespace

TEST(RetornoBrasil, Return400GivesEachTitleItsOccurrenceValuesAndDates)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bb_retorno_400.ret")), QString());
    conferir(boleto, {
        {"TIT-1", T::toRetornoLiquidado, "0000001", Currency::fromRaw(1500000), Currency::fromRaw(1500000), QDate(2025, 3, 10), QDate(2025, 3, 12)},
        {"TIT-2", T::toRetornoRegistroConfirmado, "0000002", Currency::fromRaw(2349900), Currency(), QDate(2025, 3, 20), QDate()},
        {"TIT-3", T::toRetornoComandoRecusado, "0000003", Currency::fromRaw(99900), Currency(), QDate(2025, 4, 5), QDate()},
    });
    EXPECT_EQ(boleto.LayoutRemessa, TVIRuLayoutRemessa::c400);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    const TVIRuTitulo& liquidado = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(liquidado.CodigoLiquidacao, QStringLiteral("6"));
    EXPECT_EQ(liquidado.CodigoLiquidacaoDescricao, QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(liquidado.ValorDespesaCobranca, Currency::fromRaw(15000));
    const TVIRuTitulo& recusado = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("21")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("21-Carteira inválida")});
    EXPECT_EQ(recusado.OcorrenciaOriginal.Descricao(), QStringLiteral("03-Comando recusado"));
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
}

TEST(RetornoBrasil, Return240GivesEachTitleItsOccurrenceValuesAndDates)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("1234567"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bb_retorno_240.ret")), QString());
    conferir(boleto, {
        {"TIT-1", T::toRetornoLiquidado, "0000000001", Currency::fromRaw(1500000), Currency::fromRaw(1500000), QDate(2025, 3, 10), QDate(2025, 3, 12)},
        {"TIT-2", T::toRetornoRegistroConfirmado, "0000000002", Currency::fromRaw(2349900), Currency(), QDate(2025, 3, 20), QDate()},
        {"TIT-3", T::toRetornoRegistroRecusado, "0000000003", Currency::fromRaw(99900), Currency(), QDate(2025, 4, 5), QDate()},
    });
    EXPECT_EQ(boleto.LayoutRemessa, TVIRuLayoutRemessa::c240);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.ListadeBoletos()[0]->DataOcorrencia, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.ListadeBoletos()[0]->CodigoLiquidacao, QStringLiteral("06"));
    const TVIRuTitulo& recusado = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("A3"), QStringLiteral("00")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("Rejeição da alteração dos dados do Sacador/avalista"), QString()}));
}

TEST(RetornoBrasil, RoundTripOfTheSameTitlesIn400And240)
{
    // The titles of the remittance reference files come back by their nosso número.
    for (const auto& [convenio, arquivo] : {std::pair{"5678", "bb_retorno_400.ret"}, std::pair{"1234567", "bb_retorno_240.ret"}}) {
        SCOPED_TRACE(arquivo);
        TVIRuBoleto remessa;
        BoletoTeste::configurar(remessa, QString::fromLatin1(convenio));
        for (int i = 1; i <= 3; ++i)
            BoletoTeste::titulo(remessa, QStringLiteral("17"), QString::number(i), Currency(1), QDate(2025, 3, 10));
        TVIRuBoleto retorno;
        BoletoTeste::configurar(retorno, QString::fromLatin1(convenio));
        ASSERT_EQ(BoletoTeste::lerRetornoDe(retorno, QString::fromLatin1(arquivo)), QString());
        ASSERT_EQ(retorno.ListadeBoletos().size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(retorno.ListadeBoletos()[size_t(i)]->NossoNumero(), remessa.ListadeBoletos()[size_t(i)]->NossoNumero());
    }
}

TEST(RetornoBrasil, TruncatedFileNamesTheLineAndKeepsTheTitlesRead)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bb_retorno_400_truncado.ret")),
              QStringLiteral("Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    EXPECT_EQ(boleto.ListadeBoletos()[1]->SeuNumero.trimmed(), QStringLiteral("TIT-2"));
}

TEST(RetornoBrasil, NonNumericAmountRefusesThatLineAndTheLinesAfterItAreRead)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bb_retorno_400_valor_nao_numerico.ret")),
              QStringLiteral("Linha 3 do arquivo de retorno: posições 153 a 165 deveriam ser numéricas (\"00000000234A9\")"));
    conferir(boleto, {
        {"TIT-1", T::toRetornoLiquidado, "0000001", Currency::fromRaw(1500000), Currency::fromRaw(1500000), QDate(2025, 3, 10), QDate(2025, 3, 12)},
        {"TIT-3", T::toRetornoComandoRecusado, "0000003", Currency::fromRaw(99900), Currency(), QDate(2025, 4, 5), QDate()},
    });
}

TEST(RetornoBrasil, RefusedSegmentDropsItsWholeTitleAndTheNextTitlesAreRead)
{
    // The segment U of TIT-1 is refused: its segment T was read, but a title without its
    // amounts paid is half a title, so none of it stays.
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("1234567"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bb_retorno_240_segmento_recusado.ret")),
              QStringLiteral("Linha 4 do arquivo de retorno: posições 78 a 92 deveriam ser numéricas (\"00000000001500X\")"));
    conferir(boleto, {
        {"TIT-2", T::toRetornoRegistroConfirmado, "0000000002", Currency::fromRaw(2349900), Currency(), QDate(2025, 3, 20), QDate()},
        {"TIT-3", T::toRetornoRegistroRecusado, "0000000003", Currency::fromRaw(99900), Currency(), QDate(2025, 4, 5), QDate()},
    });
    for (const auto& t : boleto.ListadeBoletos())
        EXPECT_EQ(t->Carteira(), QStringLiteral("07"));   // every title left is whole
}

TEST(RetornoBrasil, BlankNumericFieldsReadAsZero)
{
    // TIT-2 is a confirmation whose amounts, dates and settlement bank the bank left blank.
    struct Case { const char* arquivo; const char* convenio; const char* nossoNumero; };
    const Case cases[] = {
        {"bb_retorno_400_campos_em_branco.ret", "5678", "0000002"},
        {"bb_retorno_240_campos_em_branco.ret", "1234567", "0000000002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        BoletoTeste::configurar(boleto, QString::fromLatin1(c.convenio));
        EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QString::fromLatin1(c.arquivo)), QString());
        ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
        const TVIRuTitulo& t = *boleto.ListadeBoletos()[1];
        EXPECT_EQ(t.SeuNumero.trimmed(), QStringLiteral("TIT-2"));
        EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(c.nossoNumero));
        EXPECT_EQ(t.ValorDocumento(), Currency::fromRaw(2349900));
        for (const Currency& v : {t.ValorRecebido, t.ValorPago, t.ValorMoraJuros, t.ValorDesconto, t.ValorAbatimento,
                                  t.ValorIOF, t.ValorOutrasDespesas, t.ValorOutrosCreditos})
            EXPECT_EQ(v, Currency());
        EXPECT_EQ(t.DataCredito, QDate());
    }
}

TEST(RetornoBrasil, ReturnOfAnotherBeneficiaryIsRefused)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    boleto.Cedente().setConta(QStringLiteral("99999"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bb_retorno_400.ret")),
              QStringLiteral("Agencia: 1234 \\ Conta: 00012345 do arquivo não correspondem aos dados do Cedente!"));
    EXPECT_TRUE(boleto.ListadeBoletos().empty());
}

TEST(RetornoBrasil, BeneficiaryTakenFromTheFileWhenAsked)
{
    TVIRuBoleto boleto;
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobBancoDoBrasil);
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bb_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.Cedente().Convenio, QStringLiteral("1234567"));
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(boleto.ListadeBoletos().size(), 3u);
}
