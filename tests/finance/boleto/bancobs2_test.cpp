// Banco BS2: check digits and slips worked by hand, the remittance against its reference file and
// by layout version, returns built from the bank's positions, damaged files refused.
#include "finance/boleto/virubancobs2.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace bancobs2_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void bs2(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBS2);
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"21897101600000123450010000005678000000012368", "21890.01007 00005.678008 00000.123687 7 10160000012345"},
    {"21891132700009999990010000005678000000456758", "21890.01007 00005.678008 00004.567582 1 13270000999999"},
};

}  // namespace

TEST(BancoBS2, IdentityFileNameAndRecordTables)
{
    TVIRuBoleto boleto;
    bs2(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banco Bs2"));
    EXPECT_EQ(boleto.Banco().Numero(), 218);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagável em qualquer banco, mesmo após vencimento"));
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(218, QString()), TVIRuTipoCobranca::cobBS2);
    EXPECT_EQ(TVIRuBancoBS2::ProblemasDeLayout(), QStringList());
    TVIRuBancoClass& c = boleto.Banco().BancoClass();
    EXPECT_EQ(c.LayoutVersaoArquivo(), 1);
    EXPECT_EQ(msg([&] { c.GerarRegistroHeader240(1); }), QStringLiteral("Não permitido para o layout deste banco."));
    QTemporaryDir dir;
    boleto.DirArqRemessa = dir.path();
    const QString hoje = dir.path() + QStringLiteral("/BS2_REM_") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    EXPECT_EQ(c.CalcularNomeArquivoRemessa(), hoje + QStringLiteral("_00.rem"));
    QFile f(hoje + QStringLiteral("_00.rem"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(c.CalcularNomeArquivoRemessa(), hoje + QStringLiteral("_01.rem"));
    boleto.NomeArqRemessa = QStringLiteral("meu.rem");
    EXPECT_EQ(c.CalcularNomeArquivoRemessa(), dir.path() + QStringLiteral("/meu.rem"));
}

TEST(BancoBS2, CheckDigitByVersionBarcodesAndLinesWorkedByHand)
{
    {
        TVIRuBoleto boleto;
        bs2(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("10"), QStringLiteral("6"), Currency(1), QDate(2025, 3, 10));
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("1"));
        boleto.Banco().BancoClass().setLayoutVersaoArquivo(6);
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("0"));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("00000000060"));
        EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/5678"));
        boleto.Cedente().CodigoCedente = QStringLiteral("12345678901");
        EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
                  QStringLiteral("Código do beneficiário do BS2 deve ter até 10 dígitos: 12345678901"));
    }
    const struct {
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
    } cases[] = {
        {"123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2)},
        {"4567", QDate(2026, 1, 15), Currency::fromScaled(999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        bs2(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("10"), QLatin1String(cases[i].nossoNumero), cases[i].valor,
                                cases[i].vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

namespace {

void doisTitulos(TVIRuBoleto& boleto)
{
    titulo(boleto, QStringLiteral("10"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("41"), QStringLiteral("4567"), Currency::fromScaled(999999, 2),
                             QDate(2026, 1, 15));
    t2.PercentualMulta = Currency(2);
    t2.ValorMoraJuros = Currency::fromScaled(150, 2);
    t2.ValorAbatimento = Currency::fromScaled(1000, 2);
    t2.DataLimitePagto = QDate(2026, 2, 14);
    t2.Sacado.Email = QStringLiteral("cliente@exemplo.com");
    t2.Sacado.SacadoAvalista.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    auto nfe = std::make_unique<TVIRuDadosNFe>();
    nfe->ChaveNFe = QStringLiteral("41260111222333000181550010000012341000012345");
    t2.ListaDadosNFe.push_back(std::move(nfe));
}

}  // namespace

TEST(BancoBS2, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    bs2(boleto);
    doisTitulos(boleto);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 8}}),
                                   QStringLiteral("bs2_remessa_400.rem"));
}

TEST(BancoBS2, LayoutVersionTwoCarriesTheRebateAndTheIssueMark)
{
    for (const auto& [respon, marca] : {std::pair{TVIRuResponEmissao::tbCliEmite, "N"},
                                        std::pair{TVIRuResponEmissao::tbBancoEmite, "M"}}) {
        TVIRuBoleto boleto;
        bs2(boleto);
        boleto.Banco().BancoClass().setLayoutVersaoArquivo(2);
        boleto.Cedente().ResponEmissao = respon;
        doisTitulos(boleto);
        QStringList remessa;
        boleto.Banco().GerarRegistroTransacao400(*boleto.ListadeBoletos()[1], remessa);
        ASSERT_EQ(remessa.size(), 2);
        EXPECT_EQ(remessa[0].mid(147, 1), QLatin1String(marca));
        EXPECT_EQ(remessa[0].mid(194, 24), QString(11, QLatin1Char(' ')) + QStringLiteral("0000000001000"));
        EXPECT_EQ(remessa[1].mid(394, 6), QStringLiteral("000002"));
    }
}

TEST(BancoBS2, KindsOfDocumentAndCommands)
{
    TVIRuBoleto boleto;
    bs2(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("10"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    for (const auto& [especie, codigo] : {std::pair{"ds", "6"}, std::pair{"NP", "9"}, std::pair{"DM", "0"}}) {
        t.EspecieDoc = QLatin1String(especie);
        QStringList remessa;
        boleto.Banco().GerarRegistroTransacao400(t, remessa);
        EXPECT_EQ(remessa[0].mid(148, 1), QLatin1String(codigo)) << especie;
        EXPECT_EQ(remessa[0].mid(16, 15), QStringLiteral("000000000000000"));   // no guarantor
    }
    t.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    QStringList remessa;
    boleto.Banco().GerarRegistroTransacao400(t, remessa);
    EXPECT_EQ(remessa[0].mid(109, 2), QStringLiteral("09"));
    // A change would go as a new registration.
    t.OcorrenciaOriginal.Tipo = T::toRemessaAlterarVencimento;
    remessa.clear();
    EXPECT_EQ(msg([&] { boleto.Banco().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("O Banco BS2 só aceita registro e baixa na remessa: TIT-1"));
    EXPECT_TRUE(remessa.isEmpty());
}

TEST(BancoBS2, CodeTablesDifferFromInterInTheSimpleWriteOff)
{
    TVIRuBoleto boleto;
    bs2(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoBaixaSimples), QStringLiteral("09"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoBaixaSimples), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRegistroRecusado), QStringLiteral("03-Entrada Rejeitada"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(9), T::toRetornoBaixaManualConfirmada);
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), T::toRetornoInstrucaoRejeitada);
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoInstrucaoCancelada, 1156), QStringLiteral("NÃO PROTESTAR"));
}

TEST(BancoBS2, Return400GivesEachTitleItsOccurrenceAndValues)
{
    TVIRuBoleto boleto;
    bs2(boleto);
    boleto.LeCedenteRetorno = true;   // the layout names no beneficiary: nothing is taken over
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("bs2_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Loja Exemplo Ltda"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t1), QStringLiteral("00000001236"));
    EXPECT_EQ(t1.SeuNumero, QStringLiteral("TIT-123"));
    EXPECT_EQ(t1.NumeroDocumento, QStringLiteral("TIT-123"));
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromScaled(12345, 2));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(t1.DataOcorrencia, QDate(2025, 3, 11));
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.OcorrenciaOriginal.Tipo, T::toRetornoBaixaManualConfirmada);
    EXPECT_EQ(t2.EspecieDoc, QStringLiteral("DS"));
    EXPECT_FALSE(t2.Vencimento().isValid());
    EXPECT_EQ(boleto.ListadeBoletos()[2]->EspecieDoc, QStringLiteral("OUT"));
    EXPECT_EQ(boleto.ListadeBoletos()[2]->OcorrenciaOriginal.Tipo, T::toRetornoInstrucaoRejeitada);
}

TEST(BancoBS2, DamagedReturnIsRefused)
{
    const struct {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulos;
    } casos[] = {
        {"bs2_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"bs2_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        bs2(boleto);
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
    TVIRuBoleto boleto;
    bs2(boleto);
    boleto.NomeArqRetorno = QStringLiteral("x.ret");
    const QStringList linhas{QString(400, QLatin1Char(' ')), QString(400, QLatin1Char(' '))};
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().LerRetorno400(linhas); }),
              QStringLiteral("x.retnão é um arquivo de retorno do Banco Bs2"));
}

}  // namespace bancobs2_test
