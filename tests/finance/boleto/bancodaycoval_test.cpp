// Daycoval: check digits and slips worked by hand, the remittance against its reference file,
// returns built from the bank's positions read back, damaged returns refused.
#include "finance/boleto/virubancodaycoval.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancodaycoval_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void daycoval(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobDaycoval);
    boleto.Cedente().Operacao = QStringLiteral("7654321");
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"70791101600000123451234121765432100000001230", "70791.23415 21765.432105 00000.012302 1 10160000012345"},
    {"70798132700009999991234116765432100000045678", "70791.23415 16765.432105 00000.456780 8 13270000999999"},
};

TVIRuTitulo& comMensagensENFe(TVIRuBoleto& boleto)
{
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("116"), QStringLiteral("4567"), Currency::fromScaled(999999, 2),
                            QDate(2026, 1, 15));
    t.DataDesconto = QDate(2026, 1, 5);
    t.ValorDesconto = Currency(10);
    t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
    t.Mensagem = {QStringLiteral("Linha 1"), QStringLiteral("Linha 2"), QStringLiteral("Linha 3"),
                  QStringLiteral("Linha 4"), QStringLiteral("Linha 5")};
    for (int n = 1; n <= 4; ++n) {
        auto nfe = std::make_unique<TVIRuDadosNFe>();
        nfe->NumNFe = QStringLiteral("NF%1").arg(n);
        nfe->ValorNFe = Currency(10 * n);
        nfe->EmissaoNFe = QDate(2025, 1, 2);
        nfe->ChaveNFe = QStringLiteral("4125031122233300018155001000001") + QStringLiteral("%1").arg(n, 13, 10, QLatin1Char('0'));
        t.ListaDadosNFe.push_back(std::move(nfe));
    }
    return t;
}

}  // namespace

TEST(BancoDaycoval, IdentityAndRecordTables)
{
    TVIRuBoleto boleto;
    daycoval(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banco Daycoval"));
    EXPECT_EQ(boleto.Banco().Numero(), 707);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(707, QString()), TVIRuTipoCobranca::cobDaycoval);
    EXPECT_EQ(TVIRuBancoDaycoval::ProblemasDeLayout(), QStringList());
}

TEST(BancoDaycoval, CheckDigitLeavesTheAgencyOutForListedCarteiras)
{
    TVIRuBoleto boleto;
    daycoval(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("116"), QStringLiteral("123"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("4"));   // 1160000000123
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("116/0000000123-4"));
    t.setCarteira(QStringLiteral("121"));
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("0"));   // 12341210000000123
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("121/0000000123-0"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/0012345-6"));
}

TEST(BancoDaycoval, BarcodesAndLinesWorkedByHand)
{
    struct Case {
        const char* carteira;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
    };
    const Case cases[] = {
        {"121", "123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2)},
        {"116", "4567", QDate(2026, 1, 15), Currency::fromScaled(999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        daycoval(boleto);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(cases[i].carteira), QLatin1String(cases[i].nossoNumero),
                                cases[i].valor, cases[i].vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

// An operation of another size would move the nosso número inside the barcode.
TEST(BancoDaycoval, FreeFieldOfAnotherSizeIsRefused)
{
    TVIRuBoleto boleto;
    daycoval(boleto);
    boleto.Cedente().Operacao = QStringLiteral("123");
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("121"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Agência (4), carteira (3) e operação (7) do Daycoval devem ser só dígitos: 1234 121 123"));
}

TEST(BancoDaycoval, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    daycoval(boleto);
    titulo(boleto, QStringLiteral("121"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    comMensagensENFe(boleto);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}),
                                   QStringLiteral("daycoval_remessa_400.rem"));
}

TEST(BancoDaycoval, BatchVersionFourCarriesTheNossoNumeroTwice)
{
    TVIRuBoleto boleto;
    daycoval(boleto);
    boleto.Banco().setLayoutVersaoLote(4);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("121"), QStringLiteral("12345678"), Currency(1), QDate(2025, 3, 10));
    t.NumeroDocumento.clear();
    t.EspecieDoc = QStringLiteral("ds");
    QStringList remessa;
    boleto.Banco().GerarRegistroTransacao400(t, remessa);
    ASSERT_EQ(remessa.size(), 1);
    EXPECT_EQ(remessa[0].mid(62, 21), QStringLiteral("123456780000012345678"));
    EXPECT_EQ(remessa[0].mid(107, 3), QStringLiteral("401"));
    EXPECT_EQ(remessa[0].mid(110, 10), QStringLiteral("TIT-123456"));   // the seu número stands in
    EXPECT_EQ(remessa[0].mid(147, 2), QStringLiteral("12"));
    t.EspecieDoc = QStringLiteral("XYZ");
    EXPECT_EQ(msg([&] { boleto.Banco().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("Espécie do documento deve ter 2 caracteres para o Daycoval: XYZ"));
    EXPECT_EQ(remessa.size(), 1);   // nothing of the refused title reached the file
}

TEST(BancoDaycoval, CodeTables)
{
    TVIRuBoleto boleto;
    daycoval(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaNaoProtestar), QStringLiteral("10"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(10), T::toRemessaCancelarInstrucaoProtesto);
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaRegistrar), QStringLiteral("01"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(22), T::toRetornoAlteracaoSeuNumero);
    EXPECT_EQ(b.CodOcorrenciaToTipo(5), T::toRetornoAlteracaoSeuNumero);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoAlteracaoSeuNumero), QStringLiteral("05"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoAlteracaoSeuNumero), QStringLiteral("05 Campo Livre Alterado"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02 Entrada Confirmada"));
    TVIRuBancoClass& c = b.BancoClass();
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, QStringLiteral("AA")),
              QStringLiteral("AA-Serviço de Cobrança inválido"));
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, QStringLiteral("aa")),
              QStringLiteral("aa-Motivo desconhecido"));
    EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, QStringLiteral("AA")), QString());
}

TEST(BancoDaycoval, Return400GivesEachTitleItsOccurrenceValuesAndReasons)
{
    TVIRuBoleto boleto;
    daycoval(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("daycoval_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.SeuNumero.trimmed(), QStringLiteral("TIT-123"));
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t1.Carteira(), QStringLiteral("121"));
    EXPECT_EQ(t1.CaracTitulo, TVIRuCaracTitulo::tcSimples);
    EXPECT_EQ(t1.ValorDocumento(), Currency::fromScaled(12345, 2));
    EXPECT_EQ(t1.ValorRecebido, Currency(125));
    EXPECT_EQ(t1.ValorMoraJuros, Currency::fromScaled(155, 2));
    EXPECT_EQ(t1.ValorDespesaCobranca, Currency::fromScaled(250, 2));
    EXPECT_EQ(t1.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(t1.Liquidacao.Banco, 707);
    EXPECT_EQ(t1.NossoNumeroCorrespondente, QStringLiteral("0000000000123"));
    // "00" at the due date leaves the title's own date.
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Vencimento(), QDate());
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t3.MotivoRejeicaoComando, QStringList({QStringLiteral("AA"), QStringLiteral("25")}));
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("AA-Serviço de Cobrança inválido"),
                           QStringLiteral("25-CNPJ ou CPF do sacado inválido (aceito com restrições)")}));
}

TEST(BancoDaycoval, ReturnOfAnotherBeneficiaryIsRefused)
{
    TVIRuBoleto boleto;
    daycoval(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("9999");
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("daycoval_retorno_400.ret")),
              QStringLiteral("Código da Empresa do arquivo inválido."));
    EXPECT_EQ(boleto.ListadeBoletos().size(), 0u);
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("daycoval_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("5678"));
}

TEST(BancoDaycoval, DamagedReturnsAreRefusedNamingTheLine)
{
    struct Caso {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulos;
    };
    const Caso casos[] = {
        {"daycoval_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"daycoval_retorno_400_sem_trailer.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"daycoval_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 2},
        {"daycoval_retorno_400_outro_banco.ret", "Arquivo de retorno de banco diferente do Cedente", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        daycoval(boleto);
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
}

}  // namespace bancodaycoval_test
