// Sisprime: Uniprime's layout with its own number, protest instruction, address fields, message
// record, return code check and motive texts.
#include "finance/boleto/virubancosisprime.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <functional>
#include <gtest/gtest.h>

namespace sisprime_test {

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;
using TC = TVIRuTipoCobranca;

namespace {

QStringList linhas(const QByteArray& bytes)
{
    QStringList r = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    r.removeAll(QString());
    return r;
}

}  // namespace

TEST(Sisprime, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoSisprime::ProblemasDeLayout(), QStringList());
}

TEST(Sisprime, SlipsCarryTheBanksNumberOnUniprimesRules)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobBancoSisprime);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-P"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("08492101600000100001234090000000000200123450"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    EXPECT_EQ(boleto.Banco().BancoClass().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do SISPRIME"));
    TVIRuBoleto norte;
    configurar(norte, QString(), TC::cobUniprimeNortePR);
    EXPECT_EQ(norte.Banco().BancoClass().Numero(), 84);
    // CNAB 240 returns go through the common reader: the nosso número at its position 46.
    norte.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(norte.Banco().BancoClass().DefinePosicaoNossoNumeroRetorno(), 46);
}

TEST(Sisprime, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobBancoSisprime);
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t1.setDiasDeProtesto(10);
    t1.Mensagem << QStringLiteral("Linha um");
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 7));
    t2.setTipoDiasProtesto(TVIRuTipoDiasIntrucao::diUteis);
    t2.setDataProtesto(QDate(2025, 3, 17));   // the Monday ten days after a Friday: six working days
    t2.Sacado.Bairro = QStringLiteral("Jardim das Americas Norte");
    t2.Sacado.UF = QStringLiteral("PRX");
    // Masked on purpose: the header carries the day the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(3), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("sisprime_remessa_400.rem"));
}

TEST(Sisprime, ProtestOrNegativationInstruction)
{
    struct Caso {
        const char* comportamento;
        std::function<void(TVIRuTitulo&)> preparar;
        const char* instrucao;   // positions 157-160, or the refusal
    };
    const Caso casos[] = {
        {"calendar days of protest", [](TVIRuTitulo& t) { t.setDiasDeProtesto(10); }, "0110"},
        {"no protest and no negativation", [](TVIRuTitulo&) {}, "0300"},
        {"negativation days",
         [](TVIRuTitulo& t) {
             t.setDiasDeNegativacao(30);
         },
         "0730"},
        {"an instruction the bank does not know", [](TVIRuTitulo& t) { t.Instrucao1 = QStringLiteral("45"); }, "0000"},
        {"protest given as instruction 01 three days on",
         [](TVIRuTitulo& t) {
             t.Instrucao1 = QStringLiteral("01");
             t.setDataProtesto(t.Vencimento().addDays(3));
         },
         "O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"},
        {"a term of 105 days is not read as 10",
         [](TVIRuTitulo& t) { t.setDiasDeProtesto(105); },
         "O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TVIRuBoleto boleto;
        configurar(boleto, QString(), TC::cobBancoSisprime);
        c.preparar(titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10)));
        QString instrucao;
        const QString m = msg([&] { instrucao = linhas(boleto.GerarRemessaBytes(1)).at(1).mid(156, 4); });
        EXPECT_EQ(m == QStringLiteral("(nenhuma mensagem)") ? instrucao : m, QString::fromUtf8(c.instrucao));
    }
}

TEST(Sisprime, Return400ChecksTheCompanyCodeAgainstTheAgreement)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("5678"), TC::cobBancoSisprime);
    boleto.Cedente().CodigoCedente = QStringLiteral("1");
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("sisprime_retorno_400.ret"));
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 4u);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    boleto.Cedente().Convenio = QStringLiteral("1234");
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("Código da Empresa do arquivo inválido"));
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QString(16, QLatin1Char('0')) + QStringLiteral("5678"));
}

TEST(Sisprime, MotiveTextsAreTheLayoutsWithSixOfItsOwn)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobBancoSisprime);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    struct Caso {
        T tipo;
        int motivo;
        const char* texto;
    };
    const Caso casos[] = {
        {T::toRetornoBaixaRejeitada, 42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
        {T::toRetornoComandoRecusado, 28, "28-Código de desconto via Telebradesco inválido"},
        {T::toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no banco cedente"},
        {T::toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
        {T::toRetornoRegistroConfirmado, 27, "27-Valor/taxa de juros mora inválido"},
        {T::toRetornoRegistroRecusado, 45, "Nome do pagador nao informado"},
        {T::toRetornoRegistroRecusado, 44, "Agencia cedente nao prevista"},
        {T::toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), QString::fromUtf8(c.texto)) << c.motivo;
    // The shared table itself is unchanged for the other banks of the layout.
    TVIRuBoleto uniprime;
    configurar(uniprime, QString(), TC::cobUniprime);
    EXPECT_EQ(uniprime.Banco().BancoClass().CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 45),
              QStringLiteral("Nome cedente nao informado"));
}

TEST(Sisprime, Return240GoesThroughTheCommonReader)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("5678"), TC::cobBancoSisprime);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("sisprime_retorno_240.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    const TVIRuTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.ValorRecebido, Currency::fromRaw(1512000));
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList());   // the common reader leaves 00 out
}

}  // namespace sisprime_test
