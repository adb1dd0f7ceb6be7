// Banco Fibra: carteira letters and codes, check digits and slips worked by hand, the remittance
// (NF-e and guarantor records) against its reference file, returns built from the bank's
// positions, another beneficiary's and damaged files refused.
#include "finance/boleto/virubancofibra.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancofibra_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void fibra(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoFibra);
    boleto.Cedente().Operacao = QStringLiteral("7654321");
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"22492101600000123451234110765432100000001233", "22491.23411 10765.432108 00000.012336 2 10160000012345"},
    {"22497132700009999991234121765432100000045674", "22491.23411 21765.432105 00000.456749 7 13270000999999"},
};

}  // namespace

TEST(BancoFibra, IdentityCarteirasAndRecordTables)
{
    TVIRuBoleto boleto;
    fibra(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("FIBRA"));
    EXPECT_EQ(boleto.Banco().Numero(), 224);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(224, QString()), TVIRuTipoCobranca::cobBancoFibra);
    EXPECT_EQ(TVIRuBancoFibra::ProblemasDeLayout(), QStringList());
    EXPECT_EQ(boleto.Banco().BancoClass().OrientacoesBanco(),
              QStringList{QStringLiteral("TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO.")});
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroHeader240(1); }), QStringLiteral("Não implementado CNAB240"));
    EXPECT_EQ(TVIRuBancoFibra::CodigoCarteira(QStringLiteral("D")), QStringLiteral("110"));
    EXPECT_EQ(TVIRuBancoFibra::CodigoCarteira(QStringLiteral("006")), QStringLiteral("006"));
    EXPECT_EQ(TVIRuBancoFibra::LetraCarteira(QStringLiteral("121")), QStringLiteral("6"));
    EXPECT_EQ(TVIRuBancoFibra::LetraCarteira(QStringLiteral("112")), QStringLiteral("112"));
    boleto.Cedente().AgenciaDigito.clear();
    boleto.Cedente().ContaDigito.clear();
    EXPECT_NO_THROW(boleto.Banco().BancoClass().ExigirCampos());
}

TEST(BancoFibra, CheckDigitsBarcodesAndLinesWorkedByHand)
{
    {
        TVIRuBoleto boleto;
        fibra(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("D"), QStringLiteral("123"), Currency(1), QDate(2025, 3, 10));
        auto& f = static_cast<TVIRuBancoFibra&>(boleto.Banco().BancoClass());
        EXPECT_EQ(f.DigitoNossoNumero(t), QStringLiteral("3"));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("110/0000000123-3"));
        EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/000012345"));
    }
    const struct {
        const char* carteira;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
    } cases[] = {
        {"D", "123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2)},
        {"121", "4567", QDate(2026, 1, 15), Currency::fromScaled(999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        fibra(boleto);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(cases[i].carteira), QLatin1String(cases[i].nossoNumero),
                                cases[i].valor, cases[i].vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoFibra, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    fibra(boleto);
    titulo(boleto, QStringLiteral("D"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("121"), QStringLiteral("4567"), Currency::fromScaled(999999, 2),
                             QDate(2026, 1, 15));
    t2.PercentualMulta = Currency::fromScaled(250, 2);
    t2.DataMulta = QDate(2026, 1, 18);
    for (int i = 1; i <= 4; ++i) {
        auto n = std::make_unique<TVIRuDadosNFe>();
        n->NumNFe = QString::number(100 + i);
        n->ValorNFe = Currency(100 * i);
        n->EmissaoNFe = QDate(2026, 1, 1 + i);
        n->ChaveNFe = QString(44, QChar(u'3' + i));
        t2.ListaDadosNFe.push_back(std::move(n));
    }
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
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}),
                                   QStringLiteral("fibra_remessa_400.rem"));
}

TEST(BancoFibra, CodeTables)
{
    TVIRuBoleto boleto;
    fibra(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.CodOcorrenciaToTipo(72), T::toRetornoBaixaAutomatica);
    EXPECT_EQ(b.CodOcorrenciaToTipo(1), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidado), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoBaixaSimples), QStringLiteral("09-Baixa Automática"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoBaixaAutomatica), QString());
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaCancelarInstrucaoProtestoBaixa), QStringLiteral("18"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaAlterarSeuNumero), QStringLiteral("01"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(6), T::toRemessaAlterarVencimento);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(7), T::toRemessaRegistrar);
}

TEST(BancoFibra, Return400GivesEachTitleItsOccurrenceAndValues)
{
    TVIRuBoleto boleto;
    fibra(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("fibra_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("01"));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromScaled(12345, 2));
    EXPECT_EQ(t1.ValorPago, Currency::fromScaled(12345, 2));
    EXPECT_EQ(t1.ValorDespesaCobranca, Currency::fromScaled(250, 2));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(t1.Liquidacao.Banco, 237);
    EXPECT_EQ(boleto.ListadeBoletos()[1]->EspecieDoc, QStringLiteral("02"));
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    ASSERT_EQ(t3.DescricaoMotivoRejeicaoComando.size(), 1);
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando[0].trimmed(), QStringLiteral("CEP INVALIDO"));
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("000012345"));   // not taken over unless asked
}

TEST(BancoFibra, ReturnOfAnotherBeneficiaryOrDamagedIsRefused)
{
    const struct {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulos;
    } casos[] = {
        {"fibra_retorno_400_outro_cedente.ret", "Convênio: 9999 do arquivo não correspondem aos dados do Cedente!", 0},
        {"fibra_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"fibra_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        fibra(boleto);
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
    TVIRuBoleto boleto;
    fibra(boleto);
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("fibra_retorno_400_outro_cedente.ret")), QString());
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("000123456"));
    EXPECT_EQ(boleto.ListadeBoletos()[0]->Carteira(), QStringLiteral("110"));
}

}  // namespace bancofibra_test
