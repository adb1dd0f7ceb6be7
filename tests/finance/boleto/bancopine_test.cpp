// Pine and Pine-Bradesco: slips worked by hand for both, the remittance against its reference
// file, the Bradesco variant's hooks, a return built from the bank's positions read back.
#include "finance/boleto/virubancopine.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancopine_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void pine(TVIRuBoleto& boleto, TVIRuTipoCobranca tipo = TVIRuTipoCobranca::cobBancoPine)
{
    BoletoTeste::configurar(boleto, QString(), tipo);
    boleto.Cedente().Operacao = QStringLiteral("7654321");
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"64391101600000123451234121765432100000001230", "64391.23412 21765.432105 00000.012302 1 10160000012345"},
    {"64391132700009999991234112765432100000045673", "64391.23412 12765.432104 00000.456731 1 13270000999999"},
    {"23791101600000123451234090000000012300123450", "23791.23405 90000.000019 23001.234501 1 10160000012345"},
    {"23793132700009999991234190000000456700123450", "23791.23413 90000.000456 67001.234508 3 13270000999999"},
};

}  // namespace

TEST(BancoPine, IdentitiesAndRecordTables)
{
    TVIRuBoleto boleto;
    pine(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Pine"));
    EXPECT_EQ(boleto.Banco().Numero(), 643);
    EXPECT_EQ(boleto.Banco().LocalPagamento(),
              QStringLiteral("Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL"));
    TVIRuBoleto bradesco;
    pine(bradesco, TVIRuTipoCobranca::cobBancoPineBradesco);
    EXPECT_EQ(bradesco.Banco().Nome(), QStringLiteral("Bradesco"));
    EXPECT_EQ(bradesco.Banco().Numero(), 237);
    EXPECT_EQ(bradesco.Banco().NumeroCorrespondente(), 643);
    EXPECT_EQ(bradesco.Banco().LocalPagamento(), QStringLiteral("Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"));
    EXPECT_EQ(TVIRuBancoPine::ProblemasDeLayout(), QStringList());
}

TEST(BancoPine, SlipsOfBothVariantsWorkedByHand)
{
    struct Case {
        TVIRuTipoCobranca tipo;
        const char* carteira;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
        const char* impresso;
    };
    const Case cases[] = {
        {TVIRuTipoCobranca::cobBancoPine, "121", "123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2), "0000000123-0"},
        {TVIRuTipoCobranca::cobBancoPine, "112", "4567", QDate(2026, 1, 15), Currency::fromScaled(999999, 2), "0000004567-3"},
        {TVIRuTipoCobranca::cobBancoPineBradesco, "09", "123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2),
         "09/00000000123-9"},
        {TVIRuTipoCobranca::cobBancoPineBradesco, "19", "4567", QDate(2026, 1, 15), Currency::fromScaled(999999, 2),
         "19/00000004567-6"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        pine(boleto, cases[i].tipo);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(cases[i].carteira), QLatin1String(cases[i].nossoNumero),
                                cases[i].valor, cases[i].vencimento);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(cases[i].impresso));
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoPine, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    pine(boleto);
    titulo(boleto, QStringLiteral("121"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("121"), QStringLiteral("4567"), Currency::fromScaled(999999, 2),
                             QDate(2026, 1, 15));
    t2.PercentualMulta = Currency(2);
    t2.CodigoMulta = TVIRuCodigoMulta::cmPercentual;
    t2.DataMulta = QDate(2026, 1, 16);
    t2.Instrucao1 = QStringLiteral("94");
    t2.setDataProtesto(QDate(2026, 1, 20));
    t2.Mensagem = {QStringLiteral("Primeira linha"), QStringLiteral("Segunda linha")};
    TVIRuSacadoAvalista& a = t2.Sacado.SacadoAvalista;
    a.NomeAvalista = QStringLiteral("Maria Souza");
    a.CNPJCPF = QStringLiteral("529.982.247-25");
    a.Logradouro = QStringLiteral("Av Brasil");
    a.Numero = QStringLiteral("50");
    a.Bairro = QStringLiteral("Jardim");
    a.CEP = QStringLiteral("01310-100");
    a.Cidade = QStringLiteral("Sao Paulo");
    a.UF = QStringLiteral("SP");
    auto nfe = std::make_unique<TVIRuDadosNFe>();
    nfe->NumNFe = QStringLiteral("NF1");
    nfe->ValorNFe = Currency(10);
    nfe->EmissaoNFe = QDate(2025, 1, 2);
    nfe->ChaveNFe = QStringLiteral("41250311222333000181550010000010011000010010");
    t2.ListaDadosNFe.push_back(std::move(nfe));
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}),
                                   QStringLiteral("pine_remessa_400.rem"));
}

TEST(BancoPine, BradescoVariantWritesItsOwnNossoNumeroAndNoGuarantor)
{
    TVIRuBoleto boleto;
    pine(boleto, TVIRuTipoCobranca::cobBancoPineBradesco);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("123"), Currency(1), QDate(2025, 3, 10));
    t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
    t.PercentualMulta = Currency::fromScaled(550, 2);
    t.CodigoMulta = TVIRuCodigoMulta::cmValorFixo;
    QStringList remessa;
    boleto.Banco().GerarRegistroTransacao400(t, remessa);
    ASSERT_EQ(remessa.size(), 1);
    EXPECT_EQ(remessa[0].mid(62, 27), QStringLiteral("000000000000000000001239   "));
    EXPECT_EQ(remessa[0].mid(89, 16), QStringLiteral("1000000000055000"));
    EXPECT_EQ(remessa[0].mid(107, 1), QStringLiteral("4"));
    EXPECT_EQ(remessa[0].mid(139, 3), QStringLiteral("237"));
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbBancoEmite;
    remessa.clear();
    boleto.Banco().GerarRegistroTransacao400(t, remessa);
    EXPECT_EQ(remessa[0].mid(62, 24), QString(24, QLatin1Char('0')));
    EXPECT_EQ(remessa[0].mid(107, 1), QStringLiteral("7"));
}

TEST(BancoPine, Return400ReadsReasonsOnlyForRejections)
{
    TVIRuBoleto boleto;
    pine(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("pine_retorno_400.ret")), QString());
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromScaled(12500, 2));   // paid plus interest
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("DS"));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    EXPECT_TRUE(boleto.ListadeBoletos()[1]->MotivoRejeicaoComando.isEmpty());   // a liquidation has no reasons
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.MotivoRejeicaoComando, QStringList({QStringLiteral("03"), QStringLiteral("07")}));
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("03-CEP inválido – Não temos cobrador – Cobrador não Localizado "),
                           QStringLiteral("07 - Outros Motivos")}));
    TVIRuBoleto bradesco;
    pine(bradesco, TVIRuTipoCobranca::cobBancoPineBradesco);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(bradesco, QStringLiteral("pine_retorno_400.ret")), QString());
    EXPECT_EQ(bradesco.ListadeBoletos()[0]->NossoNumeroCorrespondente, QStringLiteral("00000000123"));
}

TEST(BancoPine, ReturnOfAnotherBeneficiaryOrDamagedIsRefused)
{
    TVIRuBoleto boleto;
    pine(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("9999");
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("pine_retorno_400.ret")),
              QStringLiteral("Código da Empresa do arquivo inválido 5678 c:9999"));
    TVIRuBoleto truncado;
    pine(truncado);
    EXPECT_TRUE(BoletoTeste::lerRetornoDe(truncado, QStringLiteral("pine_retorno_400_truncado.ret"))
                    .contains(QStringLiteral("Linha 4 do arquivo de retorno")));
}

}  // namespace bancopine_test
