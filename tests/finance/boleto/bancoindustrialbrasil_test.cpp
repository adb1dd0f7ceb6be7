// Banco Industrial do Brasil: slips worked by hand, the remittance (guarantor and NF-e records)
// against its reference file, returns built from the bank's positions, another beneficiary's
// and damaged files refused.
#include "finance/boleto/virubancoindustrialbrasil.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancoindustrialbrasil_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void industrial(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoIndustrialBrasil);
    boleto.Cedente().Operacao = QStringLiteral("7654321");
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"60493101600000123451234110765432100000001233", "60491.23414 10765.432108 00000.012336 3 10160000012345"},
    {"60498132700009999991234121765432100000045674", "60491.23414 21765.432105 00000.456749 8 13270000999999"},
};

}  // namespace

TEST(BancoIndustrialBrasil, IdentityCarteirasAndRecordTables)
{
    TVIRuBoleto boleto;
    industrial(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("BCO INDUSTRIAL"));
    EXPECT_EQ(boleto.Banco().Numero(), 604);
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(604, QString()), TVIRuTipoCobranca::cobBancoIndustrialBrasil);
    EXPECT_EQ(TVIRuBancoIndustrialBrasil::ProblemasDeLayout(), QStringList());
    EXPECT_EQ(TVIRuBancoIndustrialBrasil::CodigoCarteira(QStringLiteral("D")), QStringLiteral("110"));
    EXPECT_EQ(TVIRuBancoIndustrialBrasil::CodigoCarteira(QStringLiteral("006")), QStringLiteral("006"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(t); }), QStringLiteral("Carteira Inválida.\nUtilize \"121 ou 110\""));
    t.setCarteira(QStringLiteral("110"));
    t.setNossoNumero(QStringLiteral("123"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("12345/110/0000000123-3"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("12345/5678"));
    // The occurrence and reason texts are Banco Original's.
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(T::toRetornoRegistroConfirmado), QStringLiteral("02–Entrada Confirmada"));
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(T::toRetornoLiquidadoParcialmente), QStringLiteral("Outras ocorrências"));
    TVIRuBancoClass& c = boleto.Banco().BancoClass();
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoInstrucaoRejeitada, QStringLiteral("AB")), QStringLiteral("AB - Outros motivos"));
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoInstrucaoRejeitada, QStringLiteral("aa")), QStringLiteral("aa - Outros motivos"));
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoBaixaRejeitada, QStringLiteral("7")), QStringLiteral("07 - Outros motivos"));
}

TEST(BancoIndustrialBrasil, BarcodesAndLinesWorkedByHand)
{
    const struct {
        const char* carteira;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
    } cases[] = {
        {"110", "123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2)},
        {"121", "4567", QDate(2026, 1, 15), Currency::fromScaled(999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        industrial(boleto);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(cases[i].carteira), QLatin1String(cases[i].nossoNumero),
                                cases[i].valor, cases[i].vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoIndustrialBrasil, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    industrial(boleto);
    titulo(boleto, QStringLiteral("110"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("121"), QStringLiteral("4567"), Currency::fromScaled(999999, 2),
                             QDate(2026, 1, 15));
    t2.PercentualMulta = Currency(2);
    t2.setDataProtesto(QDate(2026, 1, 20));
    TVIRuSacadoAvalista& a = t2.Sacado.SacadoAvalista;
    a.Pessoa = TVIRuPessoa::pJuridica;
    a.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    a.NomeAvalista = QStringLiteral("Fiador Ltda");
    a.Logradouro = QStringLiteral("Av Brasil");
    a.Numero = QStringLiteral("10");
    a.Bairro = QStringLiteral("Batel");
    a.CEP = QStringLiteral("80420-000");
    a.Cidade = QStringLiteral("Curitiba");
    a.UF = QStringLiteral("PR");
    auto n = std::make_unique<TVIRuDadosNFe>();
    n->NumNFe = QStringLiteral("101");
    n->ValorNFe = Currency(100);
    n->EmissaoNFe = QDate(2026, 1, 2);
    n->ChaveNFe = QString(44, QLatin1Char('4'));
    t2.ListaDadosNFe.push_back(std::move(n));
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}),
                                   QStringLiteral("industrial_remessa_400.rem"));
}

// A fixed fine is an amount: it is written in cents, not multiplied by the title's value.
TEST(BancoIndustrialBrasil, FixedFineIsWrittenAsItsAmount)
{
    TVIRuBoleto boleto;
    industrial(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("110"), QStringLiteral("1"), Currency(50), QDate(2025, 3, 10));
    t.MultaValorFixo = true;
    t.PercentualMulta = Currency(2);
    QStringList remessa;
    boleto.Banco().GerarRegistroTransacao400(t, remessa);
    EXPECT_EQ(remessa[0].mid(89, 16), QStringLiteral("1000000000020001"));
}

TEST(BancoIndustrialBrasil, Return400GivesEachTitleItsOccurrenceValuesAndReasons)
{
    TVIRuBoleto boleto;
    industrial(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("industrial_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t1.Carteira(), QStringLiteral("110"));
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("CH"));
    EXPECT_EQ(t1.CaracTitulo, TVIRuCaracTitulo::tcSimples);
    EXPECT_EQ(t1.ValorRecebido, Currency::fromScaled(12345, 2));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->EspecieDoc, QStringLiteral("DM"));   // unknown kind leaves the title's
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.MotivoRejeicaoComando, QStringList({QStringLiteral("AB"), QStringLiteral("07")}));
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("AB - Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"), QStringLiteral("07 - Outros motivos")}));
}

TEST(BancoIndustrialBrasil, ReturnOfAnotherBeneficiaryOrDamagedIsRefused)
{
    const struct {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulos;
    } casos[] = {
        {"industrial_retorno_400_outro_cedente.ret",
         "O Código de cedente do arquivo 9999                 não é o mesmo do componente 5678.", 0},
        {"industrial_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"industrial_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        industrial(boleto);
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
    TVIRuBoleto boleto;
    industrial(boleto);
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("industrial_retorno_400_outro_cedente.ret")), QString());
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("9999"));
}

}  // namespace bancoindustrialbrasil_test
