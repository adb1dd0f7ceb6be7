// Banco Rendimento: check digits and slips worked by hand, the remittance against its reference
// file, returns built from the bank's positions read back, damaged ones refused.
#include "finance/boleto/virubancorendimento.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancorendimento_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void rendimento(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoRendimento);
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"63392101600000123451234090000000012300123450", "63391.23405 90000.000019 23001.234501 2 10160000012345"},
    {"63397132700009999991234210000000456700123450", "63391.23421 10000.000454 67001.234508 7 13270000999999"},
};

}  // namespace

TEST(BancoRendimento, IdentityAndRecordTables)
{
    TVIRuBoleto boleto;
    rendimento(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("RENDIMENTO"));
    EXPECT_EQ(boleto.Banco().Numero(), 633);
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(633, QString()), TVIRuTipoCobranca::cobBancoRendimento);
    EXPECT_EQ(TVIRuBancoRendimento::ProblemasDeLayout(), QStringList());
}

TEST(BancoRendimento, CheckDigitsBarcodesAndLinesWorkedByHand)
{
    struct Case {
        const char* carteira;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
        const char* impresso;
    };
    const Case cases[] = {
        {"09", "123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2), "09/00000000123-9"},
        {"21", "4567", QDate(2026, 1, 15), Currency::fromScaled(999999, 2), "21/00000004567-5"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        rendimento(boleto);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(cases[i].carteira), QLatin1String(cases[i].nossoNumero),
                                cases[i].valor, cases[i].vencimento);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(cases[i].impresso));
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoRendimento, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    rendimento(boleto);
    titulo(boleto, QStringLiteral("09"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("4567"), Currency(250), QDate(2026, 1, 15));
    // A fixed fine of 5.00 on 250.00 goes as 2 per cent with four decimals.
    t2.MultaValorFixo = true;
    t2.PercentualMulta = Currency(5);
    t2.setDataProtesto(QDate(2026, 1, 25));
    t2.DataDesconto = QDate(1999, 12, 31);
    t2.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
    t2.Mensagem = {QStringLiteral("Linha 1"), QStringLiteral("Linha 2"), QStringLiteral("Linha 3")};
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}),
                                   QStringLiteral("rendimento_remessa_400.rem"));
}

TEST(BancoRendimento, CharacteristicWithoutACodeIsRefused)
{
    TVIRuBoleto boleto;
    rendimento(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    t.CaracTitulo = TVIRuCaracTitulo::tcDescontada;
    QStringList remessa;
    EXPECT_EQ(msg([&] { boleto.Banco().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("O Rendimento aceita só títulos de cobrança simples ou vinculada: TIT-1"));
    EXPECT_TRUE(remessa.isEmpty());
}

TEST(BancoRendimento, CodeTables)
{
    TVIRuBoleto boleto;
    rendimento(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaOutrasOcorrencias), QStringLiteral("31"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(47), T::toRemessaAlterarValorTitulo);
    EXPECT_EQ(b.CodOcorrenciaToTipo(15), T::toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidadoParcialmente), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRemessaBaixar), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidadoEmCartorio, 8),
              QStringLiteral("08-Solicitação de baixa para título em float"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 7), QStringLiteral("007 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 7), QString());
}

TEST(BancoRendimento, Return400GivesEachTitleItsOccurrenceValuesAndReasons)
{
    TVIRuBoleto boleto;
    rendimento(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("rendimento_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromScaled(12345, 2));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    EXPECT_TRUE(t1.MotivoRejeicaoComando.isEmpty());
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("06-Solicitação de baixa para título não registrado no sistema")});
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.MotivoRejeicaoComando, QStringList{QStringLiteral("00000012")});
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("012 - Outros Motivos")});
}

TEST(BancoRendimento, ReturnOfAnotherBeneficiaryOrDamagedIsRefused)
{
    {
        TVIRuBoleto boleto;
        rendimento(boleto);
        boleto.Cedente().CodigoCedente = QStringLiteral("9999");
        EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("rendimento_retorno_400.ret")),
                  QStringLiteral("Código da Empresa do arquivo inválido."));
    }
    struct Caso {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulos;
    };
    const Caso casos[] = {
        {"rendimento_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"rendimento_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        rendimento(boleto);
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
}

}  // namespace bancorendimento_test
