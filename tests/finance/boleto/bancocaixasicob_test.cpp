// Caixa SICOB: carteira prefixes of the nosso número, its digits and the beneficiary's,
// barcodes and digitable lines worked by hand, and codes that do not fit refused.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancocaixasicob.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using BoletoTeste::msg;
using BoletoTeste::titulo;

namespace {

void configurarSicob(TVIRuBoleto& boleto, const QString& convenio = QStringLiteral("870123"),
                     const QString& codigo = QStringLiteral("87000000123"))
{
    BoletoTeste::configurar(boleto, convenio, TVIRuTipoCobranca::cobCaixaSicob);
    boleto.Cedente().setAgencia(QStringLiteral("01234"));
    boleto.Cedente().CodigoCedente = codigo;
}

TVIRuCaixaEconomicaSICOB& sicob(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuCaixaEconomicaSICOB&>(boleto.Banco().BancoClass());
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"10494101600000100000000012345123487000000123", "10490.00001 12345.123488 70000.001233 4 10160000010000"},
    {"10491101600000123458212345678123487000000123", "10498.21232 45678.123485 70000.001233 1 10160000012345"},
    {"10491100000999999009000098765123400300000456", "10499.00002 98765.123405 03000.004568 1 10000099999900"},
    {"10491101600000001000012312348712345678901234", "10490.01231 12348.712345 56789.012343 1 10160000000100"},
};

}  // namespace

TEST(BancoCaixaSicob, IdentityAndPrintedTexts)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Caixa Economica Federal"));
    EXPECT_EQ(boleto.Banco().Numero(), 104);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite"));
    const QStringList orientacoes = boleto.Banco().OrientacoesBanco();
    ASSERT_EQ(orientacoes.size(), 1);
    EXPECT_EQ(orientacoes[0],
              QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                             "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                             "Ouvidoria: 0800 725 7474\r\n     www.caixa.gov.br      "));
    boleto.Cedente().AgenciaDigito.clear();
    EXPECT_EQ(msg([&] { sicob(boleto).EhObrigatorioAgenciaDV(); }), QStringLiteral("(nenhuma mensagem)"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("CS"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    // 1234 + 87000000123 weighs to remainder 8; the short form 00000123 to 5.
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234.870.00000123-3"));
    EXPECT_EQ(sicob(boleto).CalcularDVCedente(false), QStringLiteral("6"));
    EXPECT_EQ(sicob(boleto).CalcularDVAgenciaConta(true), QStringLiteral("9"));
    EXPECT_EQ(sicob(boleto).CalcularDVAgenciaConta(false), QStringLiteral("2"));
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(QStringLiteral("CS")), 11);
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(QStringLiteral("CR")), 12);
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(QStringLiteral("SR")), 14);
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(QStringLiteral("DE")), 41);
    EXPECT_EQ(TVIRuCaixaEconomicaSICOB::CarteiraToCodigo(QStringLiteral("sr")), 11);
}

TEST(BancoCaixaSicob, CarteiraPrefixesSizesAndDigits)
{
    struct Case {
        const char* behaviour;
        const char* convenio;
        TVIRuTipoCarteira tipo;
        const char* carteira;
        const char* nossoNumero;
        int tamanho;
        const char* campo;
    };
    using C = TVIRuTipoCarteira;
    const Case cases[] = {
        {"convênio 870 electronic SR keeps 14 digits", "870", C::tctEletronica, "SR", "12345678901234", 15, "812345678901234-2"},
        {"convênio 870 SR not electronic keeps the last 8", "870", C::tctRegistrada, "SR", "123456712345678", 15, "8212345678-3"},
        {"lower-case sr takes the 9 form", "870", C::tctEletronica, "sr", "98765", 10, "9000098765-0"},
        {"another convênio gives SR ten places", "123", C::tctEletronica, "SR", "12345678", 10, "8212345678-3"},
        {"CS has ten digits, remainder 1", "", C::tctSimples, "CS", "5", 10, "0000000005-1"},
        {"remainder 10 gives 0", "abc", C::tctSimples, "CS", "6", 10, "0000000006-0"},
        {"remainder 0 gives 0", "", C::tctSimples, "CS", "14", 10, "0000000014-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarSicob(boleto, QLatin1String(c.convenio));
        boleto.Cedente().TipoCarteira = c.tipo;
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), Currency(1), QDate(2025, 3, 10));
        EXPECT_EQ(boleto.Banco().CalcularTamMaximoNossoNumero(t.Carteira(), t.NossoNumero(), boleto.Cedente().Convenio), c.tamanho);
        EXPECT_EQ(t.NossoNumero().size(), c.tamanho);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(c.campo));
    }
}

TEST(BancoCaixaSicob, SlipsCheckedAgainstCasesWorkedByHand)
{
    struct Case {
        const char* behaviour;
        const char* carteira;
        TVIRuTipoCarteira tipo;
        const char* codigo;
        const char* nossoNumero;
        Currency valor;
        QDate vencimento;
        int slip;
    };
    using C = TVIRuTipoCarteira;
    const Case cases[] = {
        {"CS: number, agency, code", "CS", C::tctSimples, "87000000123", "12345", Currency(100), QDate(2025, 3, 10), 0},
        {"SR short form", "SR", C::tctSimples, "87000000123", "12345678", Currency::fromRaw(1234500), QDate(2025, 3, 10), 1},
        {"other carteira, short code zero-filled, new factor base", "CR", C::tctSimples, "300000456", "98765",
         Currency::fromRaw(9999990000), QDate(2025, 2, 22), 2},
        {"electronic SR: code tail, agency, 87 and 14 digits", "SR", C::tctEletronica, "87000000123",
         "12345678901234", Currency(1), QDate(2025, 3, 10), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarSicob(boleto, QStringLiteral("870123"), QLatin1String(c.codigo));
        boleto.Cedente().TipoCarteira = c.tipo;
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[c.slip].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[c.slip].linha));
    }
}

// Cut, the code or agency would pay another beneficiary.
TEST(BancoCaixaSicob, CodesAndAgenciesThatDoNotFitAreRefused)
{
    TVIRuBoleto boleto;
    configurarSicob(boleto, QStringLiteral("870123"), QStringLiteral("123456789012"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("CS"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Código do beneficiário deve ter até 11 dígitos para a Caixa SICOB: 123456789012"));
    boleto.Cedente().CodigoCedente = QStringLiteral("123");
    boleto.Cedente().setAgencia(QStringLiteral("91234"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Agência deve ter até 4 dígitos para a Caixa SICOB: 91234"));
}

// The slips above, given to an outside validator when node and its package are present.
TEST(BancoCaixaSicob, BarcodesAndLinesPassAnOutsideValidator)
{
    const QString resultado = BoletoTeste::validarExternamente(kSlips);
    if (resultado.isEmpty())
        GTEST_SKIP() << "node or boleto-brasileiro-validator absent (npm install it into $DZ_NPM_CHECK)";
    EXPECT_EQ(resultado, QStringLiteral("ok"));
}

TEST(BancoCaixaSicob, OccurrenceTablesByLayout)
{
    using O = TVIRuTipoOcorrencia;
    using L = TVIRuLayoutRemessa;
    struct Case {
        L layout;
        int codigo;
        O tipo;
        const char* cod;
        const char* descricao;
    };
    const Case cases[] = {
        {L::c240, 2, O::toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
        {L::c400, 2, O::toRetornoBaixado, "02", "02-Baixa Confirmada"},
        {L::c240, 6, O::toRetornoLiquidado, "06", "06-Liquidação"},
        {L::c400, 21, O::toRetornoLiquidado, "21", "21-Liquidação"},
        {L::c240, 53, O::toRetornoTituloDDARecusadoCIP, "53", "53-Título DDA recusado pela CIP"},
        {L::c400, 99, O::toRetornoRegistroRecusado, "99", "99-Rejeição do Título"},
        {L::c240, 99, O::toTipoOcorrenciaNenhum, "", ""},
        {L::c240, 20, O::toRetornoRecebimentoInstrucaoSustarProtesto, "20",
         "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codigo);
        TVIRuBoleto boleto;
        configurarSicob(boleto);
        boleto.LayoutRemessa = c.layout;
        TVIRuBancoClass& b = boleto.Banco().BancoClass();
        EXPECT_EQ(b.CodOcorrenciaToTipo(c.codigo), c.tipo);
        if (c.tipo == O::toTipoOcorrenciaNenhum)
            continue;
        EXPECT_EQ(b.TipoOcorrenciaToCod(c.tipo), QLatin1String(c.cod));
        EXPECT_EQ(b.TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    TVIRuBoleto boleto;
    configurarSicob(boleto);
    boleto.LayoutRemessa = L::c240;
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    // The type lives only in the 400 table.
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRetornoTituloEmSer), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoTituloEmSer), QString());
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(10), O::toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(32), O::toRemessaCancelarDesconto);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), O::toRemessaRegistrar);
}

TEST(BancoCaixaSicob, MotiveTextsByOccurrenceGroup)
{
    using O = TVIRuTipoOcorrencia;
    struct Case {
        O tipo;
        int motivo;
        const char* texto;
    };
    const Case cases[] = {
        {O::toRetornoRegistroRecusado, 1, "01-Código do banco inválido"},
        {O::toRetornoInstrucaoRejeitada, 98, "98-Quantidade de registros no arquivo divergente."},
        {O::toRetornoRegistroConfirmado, 60,
         "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
         "“Cedente não cadastrado” ou\r\n“Agência Cedente não cadastrada ou desativada”."},
        {O::toRetornoRegistroRecusado, 17, ""},
        {O::toRetornoLiquidadoAposBaixaOuNaoRegistro, 2, "02-Casas Lotéricas."},
        {O::toRetornoBaixado, 10, "10-Comandada Cliente Arquivo."},
        {O::toRetornoLiquidado, 1, ""},
        {O::toRetornoDebitoTarifas, 11, "11-Custas de Edital"},
        {O::toRetornoTituloEmSer, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        for (TVIRuLayoutRemessa layout : {TVIRuLayoutRemessa::c240, TVIRuLayoutRemessa::c400}) {
            TVIRuBoleto boleto;
            configurarSicob(boleto);
            boleto.LayoutRemessa = layout;
            EXPECT_EQ(boleto.Banco().BancoClass().CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), QString::fromUtf8(c.texto));
        }
    }
}
