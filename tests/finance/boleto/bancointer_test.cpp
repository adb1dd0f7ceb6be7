// Banco Inter: check digits and slips worked by hand, the remittance against its reference file,
// returns built from the bank's positions, other-bank and damaged files refused, and the tables
// it shares with BS2.
#include "finance/boleto/virubancointer.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancointer_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void inter(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoInter);
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"07794101600000123451234109000567800000001235", "07791.23413 09000.567801 00000.012351 4 10160000012345"},
    {"07797132700009999990001112000567800037592846", "07790.00116 12000.567805 00375.928462 7 13270000999999"},
};

}  // namespace

TEST(BancoInter, IdentityAndRecordTables)
{
    TVIRuBoleto boleto;
    inter(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("INTER"));
    EXPECT_EQ(boleto.Banco().Numero(), 77);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagavel em qualquer banco até o vencimento."));
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(77, QString()), TVIRuTipoCobranca::cobBancoInter);
    EXPECT_EQ(TVIRuBancoInter::ProblemasDeLayout(), QStringList());
    TVIRuBancoClass& c = boleto.Banco().BancoClass();
    EXPECT_EQ(msg([&] { c.GerarRegistroHeader240(1); }), QStringLiteral("Não permitido para o layout deste banco."));
    EXPECT_EQ(msg([&] { c.LerRetorno240({}); }), QStringLiteral("Não permitido para o layout deste banco."));
    boleto.DirArqRemessa = QStringLiteral("/tmp/remessas");
    boleto.NumeroArquivo = 12;
    boleto.NomeArqRemessa = QStringLiteral("antigo.rem");
    EXPECT_EQ(c.CalcularNomeArquivoRemessa(), QStringLiteral("/tmp/remessas/CI400_001_0000012.rem"));
}

TEST(BancoInter, CheckDigitBarcodesAndLinesWorkedByHand)
{
    {
        TVIRuBoleto boleto;
        inter(boleto);
        boleto.Cedente().setAgencia(QStringLiteral("0001"));
        boleto.Cedente().AgenciaDigito = QStringLiteral("9");
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("112"), QStringLiteral("00037592846"), Currency(1), QDate(2025, 3, 10));
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("00037592846"));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("00019/112/0003759284-6"));
        TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("109"), QStringLiteral("3759284"), Currency(1), QDate(2025, 3, 10));
        EXPECT_EQ(t2.NossoNumero(), QStringLiteral("0003759284"));
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t2), QStringLiteral("5"));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t2), QStringLiteral("00019/109/0003759284-5"));
        EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t2), QStringLiteral("00019/000012345"));
        EXPECT_EQ(msg([&] { t2.setNossoNumero(QStringLiteral("12345678901")); }), QStringLiteral("Tamanho Máximo do Nosso Número é: 10"));
    }
    struct Case {
        const char* agencia;
        const char* carteira;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
    };
    const Case cases[] = {
        {"1234", "109", "123", QDate(2025, 3, 10), Currency::fromScaled(12345, 2)},
        {"0001", "112", "37592846", QDate(2026, 1, 15), Currency::fromScaled(999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TVIRuBoleto boleto;
        inter(boleto);
        boleto.Cedente().setAgencia(QLatin1String(cases[i].agencia));
        TVIRuTitulo& t = titulo(boleto, QLatin1String(cases[i].carteira), QLatin1String(cases[i].nossoNumero),
                                cases[i].valor, cases[i].vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoInter, SlipWithoutNossoNumeroOrWithAWideCodeIsRefused)
{
    TVIRuBoleto boleto;
    inter(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QString(), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QStringLiteral("Banco INTER Nosso Número não Informado"));
    t.setNossoNumero(QStringLiteral("1"));
    boleto.Cedente().CodigoCedente = QStringLiteral("12345678");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Agência (4), carteira (3) e código do beneficiário (7) do Inter devem ser só dígitos: 1234 109 12345678"));
}

TEST(BancoInter, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    inter(boleto);
    titulo(boleto, QStringLiteral("109"), QStringLiteral("123"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("112"), QStringLiteral("37592846"), Currency::fromScaled(999999, 2),
                             QDate(2026, 1, 15));
    t2.PercentualMulta = Currency(2);
    t2.DataMulta = QDate(2026, 1, 16);
    t2.ValorMoraJuros = Currency::fromScaled(50, 2);
    t2.DataMoraJuros = QDate(2026, 1, 16);
    t2.DataLimitePagto = QDate(2026, 2, 14);   // 30 days
    t2.Mensagem = {QStringLiteral("Linha um"), QStringLiteral("Linha dois")};
    t2.Sacado.Email = QStringLiteral("cliente@exemplo.com");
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
                                   QStringLiteral("inter_remessa_400.rem"));
    // Carteira 112 goes with zeros, but writing the file does not change the title.
    EXPECT_EQ(t2.NossoNumero(), QStringLiteral("00037592846"));
}

TEST(BancoInter, InterestWriteOffDaysAndKindOfDocument)
{
    struct Caso {
        TVIRuCodigoJuros codigo;
        int diasLimite;
        const char* especie;
        const char* campo160a177;
        const char* campo140;
        const char* campo148;
    };
    const Caso casos[] = {
        {TVIRuCodigoJuros::cjValorDia, 30, "DM", "100000000000500000", "30", "01"},
        {TVIRuCodigoJuros::cjTaxaMensal, 45, "5", "200000000000000050", "00", " 5"},
        {TVIRuCodigoJuros::cjTaxaMensal, 60, "NP", "200000000000000050", "60", "NP"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        TVIRuBoleto boleto;
        inter(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
        t.ValorMoraJuros = Currency::fromScaled(50, 2);
        t.CodigoMoraJuros = c.codigo;
        t.DataLimitePagto = t.Vencimento().addDays(c.diasLimite);
        t.EspecieDoc = QLatin1String(c.especie);
        QStringList remessa;
        boleto.Banco().GerarRegistroTransacao400(t, remessa);
        ASSERT_EQ(remessa.size(), 1);
        EXPECT_EQ(remessa[0].mid(159, 18), QLatin1String(c.campo160a177));
        EXPECT_EQ(remessa[0].mid(139, 2), QLatin1String(c.campo140));
        EXPECT_EQ(remessa[0].mid(147, 2), QLatin1String(c.campo148));
    }
    TVIRuBoleto boleto;
    inter(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    t.EspecieDoc = QStringLiteral("DMI");
    QStringList remessa;
    EXPECT_EQ(msg([&] { boleto.Banco().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("Espécie do documento não cabe em 2 posições do arquivo do Inter: DMI"));
    EXPECT_TRUE(remessa.isEmpty());
}

TEST(BancoInter, CodeTablesSharedWithBS2)
{
    TVIRuBoleto boleto;
    inter(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), T::toRetornoBaixaSimples);
    EXPECT_EQ(b.CodOcorrenciaToTipo(9), T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoBaixaSimples), QStringLiteral("07"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoBaixaSimples), QStringLiteral("07-Baixa Simples"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRemessaBaixar), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toTipoOcorrenciaNenhum), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidado), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao), QStringLiteral("93"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoVencimentoAlterado), QString());
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(99), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(47), T::toRemessaCedenteSolicitaDispensaJuros);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 3),
              b.CodMotivoRejeicaoToDescricao(T::toRetornoEntradaRejeitadaCarne, 3));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 3),
              QStringLiteral("AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoAlegacaoDoSacado, 1826),
              QStringLiteral("ENDEREÇO DE E-MAIL INVÁLIDO. BLOQUETO ENVIADO PELO CORREIO"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 0), QStringLiteral("00 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroConfirmado, 7), QStringLiteral("07 - Outros Motivos"));
    // The whole code stays: "13" would name another reason.
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoAlegacaoDoSacado, 1314), QStringLiteral("1314 - Outros Motivos"));
}

TEST(BancoInter, Return400GivesEachTitleItsOccurrenceValuesAndReason)
{
    TVIRuBoleto boleto;
    inter(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("inter_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("1234"));   // not taken from the file unless asked
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t1.SeuNumero.trimmed(), QStringLiteral("TIT-123"));
    EXPECT_EQ(t1.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(t1.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromScaled(12345, 2));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(t1.Sacado.CNPJCPF, QStringLiteral("00052998224725"));
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.NossoNumero(), QStringLiteral("00037592846"));
    EXPECT_EQ(t2.OcorrenciaOriginal.Tipo, T::toRetornoRegistroConfirmado);
    EXPECT_FALSE(t2.DataCredito.isValid());
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando, QStringList({QStringLiteral("CEP INVALIDO")}));

    TVIRuBoleto outro;
    inter(outro);
    outro.LeCedenteRetorno = true;
    outro.LerNossoNumeroCompleto = true;
    // An 11-digit number does not fit a carteira whose size is 10: those lines are refused, named.
    const QString m = BoletoTeste::lerRetornoDe(outro, QStringLiteral("inter_retorno_400.ret"));
    EXPECT_TRUE(m.startsWith(QStringLiteral("Linha 2 do arquivo de retorno: Tamanho Máximo do Nosso Número é: 10"))) << m.toStdString();
    EXPECT_EQ(outro.ListadeBoletos().size(), 1u);
    EXPECT_EQ(outro.Cedente().Agencia(), QStringLiteral("0001"));
    EXPECT_EQ(outro.Cedente().Conta(), QStringLiteral("000012345"));
}

TEST(BancoInter, ReturnOfAnotherBankOrDamagedIsRefused)
{
    struct Caso {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulos;
    };
    const Caso casos[] = {
        {"inter_retorno_400_outro_banco.ret", "Arquivo de retorno de banco diferente do Cedente", 0},
        {"inter_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"inter_retorno_400_sem_trailer.ret", "o arquivo termina sem o registro trailer", 2},
        {"inter_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        inter(boleto);
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
    // The reader itself refuses a header without the bank's number.
    TVIRuBoleto boleto;
    inter(boleto);
    boleto.NomeArqRetorno = QStringLiteral("x.ret");
    const QStringList linhas{QString(400, QLatin1Char(' ')), QString(400, QLatin1Char(' '))};
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().LerRetorno400(linhas); }),
              QStringLiteral("x.retnão é um arquivo de retorno do INTER"));
}

}  // namespace bancointer_test
