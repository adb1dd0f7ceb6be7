// Banco do Brasil and PenseBank: nosso número forms, barcodes, digitable lines, slip texts,
// remittances compared with reference files and returns read back.
#include "finance/boleto/virubancobrasil.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <QBuffer>
#include <gtest/gtest.h>

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using TC = TVIRuTipoCobranca;

namespace {

TVIRuBancoBrasil& bb(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuBancoBrasil&>(boleto.Banco().BancoClass());
}

}  // namespace

TEST(BancoBrasil, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoBrasil::ProblemasDeLayout(), QStringList());
}

TEST(BancoBrasil, SlipsCheckedAgainstCasesWorkedByHand)
{
    struct Case {
        const char* behaviour;
        const char* convenio;
        const char* carteira;
        const char* nossoNumero;
        Currency valor;
        QDate vencimento;
        const char* campoNossoNumero;
        const char* barras;
        const char* linha;
    };
    const Case cases[] = {
        {"4-digit convênio, the day before the factor restart", "5678", "17", "5", Currency(100), QDate(2025, 2, 21),
         "56780000005-9", "00196999900000100005678000000512340001234517",
         "00195.67809 00000.512343 00012.345179 6 99990000010000"},
        {"4-digit convênio on the restart day", "5678", "17", "5", Currency(100), QDate(2025, 2, 22),
         "56780000005-9", "00191100000000100005678000000512340001234517",
         "00195.67809 00000.512343 00012.345179 1 10000000010000"},
        {"4-digit convênio after the restart", "5678", "17", "5", Currency(100), QDate(2025, 3, 10),
         "56780000005-9", "00199101600000100005678000000512340001234517",
         "00195.67809 00000.512343 00012.345179 9 10160000010000"},
        {"a slip with no due date carries factor 0000", "5678", "17", "5", Currency(100), QDate(),
         "56780000005-9", "00199000000000100005678000000512340001234517",
         "00195.67809 00000.512343 00012.345179 9 00000000010000"},
        {"7-digit convênio: six zeros, convênio and ten digits, no check digit", "1234567", "17", "123",
         Currency::fromRaw(12345600), QDate(2025, 3, 10), "12345670000000123",
         "00195101600001234560000001234567000000012317",
         "00190.00009 01234.567004 00000.123174 5 10160000123456"},
        {"6-digit convênio, carteira 18 and a free 17-digit number", "567890", "18", "12345678901234567",
         Currency::fromRaw(9900), QDate(2024, 12, 31), "12345678901234567",
         "00191994700000000995678901234567890123456721",
         "00195.67890 01234.567897 01234.567210 1 99470000000099"},
        {"5-digit convênio is written in six", "56789", "17", "42", Currency::fromRaw(425000), QDate(2030, 1, 15),
         "05678900042-9", "00192278800000042500567890004212340001234517",
         "00190.56787 90004.212347 00012.345179 2 27880000004250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurar(boleto, QString::fromLatin1(c.convenio));
        TVIRuTitulo& t = titulo(boleto, QString::fromLatin1(c.carteira), QString::fromLatin1(c.nossoNumero), c.valor,
                                c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QString::fromLatin1(c.campoNossoNumero));
        EXPECT_EQ(barras, QString::fromLatin1(c.barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QString::fromLatin1(c.linha));
    }
}

TEST(BancoBrasil, CheckDigitIsTheRemainderWithXForTen)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("5678"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("17"), QStringLiteral("5"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(bb(boleto).MontarNossoNumeroConvenio(t), QStringLiteral("56780000005"));
    EXPECT_EQ(bb(boleto).CalcularDigitoVerificador(t), QStringLiteral("9"));
    t.setNossoNumero(QStringLiteral("13"));
    EXPECT_EQ(bb(boleto).CalcularDigitoVerificador(t), QStringLiteral("X"));
}

TEST(BancoBrasil, NossoNumeroSizeByConvenioAndCarteira)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("567890"));
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CalcularTamMaximoNossoNumero(QStringLiteral("18"), QStringLiteral("12345678901234567"), {}), 17);
    EXPECT_EQ(b.CalcularTamMaximoNossoNumero(QStringLiteral("18"), QStringLiteral("1234567890"), {}), 5);
    EXPECT_EQ(b.CalcularTamMaximoNossoNumero(QStringLiteral("11"), QStringLiteral("1"), {}), 11);
    boleto.Cedente().Convenio = QStringLiteral("1234567");
    EXPECT_EQ(b.CalcularTamMaximoNossoNumero(QStringLiteral("17"), QStringLiteral("1"), {}), 10);
    EXPECT_EQ(msg([&] { b.CalcularTamMaximoNossoNumero({}, {}, {}); }),
              QStringLiteral("Banco do Brasil requer que a carteira seja informada antes do Nosso Número."));
    boleto.Cedente().Convenio.clear();
    EXPECT_EQ(msg([&] { b.CalcularTamMaximoNossoNumero(QStringLiteral("17"), {}, {}); }),
              QStringLiteral("Banco do Brasil requer que o Convênio do Cedente seja informado."));
}

TEST(BancoBrasil, ApiFormHasNoDigitsOnTheSlip)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("1234567"), TC::cobBancoDoBrasilAPI);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("17"), QStringLiteral("123"), Currency(10), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("00012345670000000123"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/12345"));
    EXPECT_EQ(boleto.Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("0000001234567000000012317"));
    boleto.Cedente().ContaDigito.clear();
    boleto.ChecarDadosObrigatorios();   // the API needs no account digit
}

TEST(BancoBrasil, ApiChargeWithoutSevenDigitConvenioIsRefusedWhereTheBarcodeIsBuilt)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("567890"), TC::cobBancoDoBrasilAPI);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("17"), QStringLiteral("123"), Currency(10), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Banco do Brasil: a cobrança por API exige convênio de 7 dígitos para montar o código "
                             "de barras; o convênio informado (567890) tem 6"));
}

TEST(BancoBrasil, RequiredBeneficiaryFieldsAndTheirMessages)
{
    struct Case {
        const char* behaviour;
        TC tipo;
        void (*limpar)(TVIRuCedente&);
        const char* mensagem;   // null: nothing is missing for this charge
    };
    const Case cases[] = {
        {"name", TC::cobBancoDoBrasil, [](TVIRuCedente& c) { c.Nome.clear(); }, "Nome do cedente não informado"},
        {"account", TC::cobBancoDoBrasil, [](TVIRuCedente& c) { c.setConta({}); }, "Conta não informada"},
        {"account digit", TC::cobBancoDoBrasil, [](TVIRuCedente& c) { c.ContaDigito.clear(); }, "Dígito da conta não informado"},
        {"agency", TC::cobBancoDoBrasil, [](TVIRuCedente& c) { c.setAgencia({}); }, "Agência não informada"},
        {"agency digit", TC::cobBancoDoBrasil, [](TVIRuCedente& c) { c.AgenciaDigito.clear(); }, "Dígito da agência não informado"},
        {"API: account digit not needed", TC::cobBancoDoBrasilAPI, [](TVIRuCedente& c) { c.ContaDigito.clear(); }, nullptr},
        {"API: agency digit not needed", TC::cobBancoDoBrasilAPI, [](TVIRuCedente& c) { c.AgenciaDigito.clear(); }, nullptr},
        {"API: account still needed", TC::cobBancoDoBrasilAPI, [](TVIRuCedente& c) { c.setConta({}); }, "Conta não informada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurar(boleto, QStringLiteral("1234567"), c.tipo);
        c.limpar(boleto.Cedente());
        EXPECT_EQ(msg([&] { boleto.ChecarDadosObrigatorios(); }),
                  c.mensagem ? QString::fromUtf8(c.mensagem) : QStringLiteral("(nenhuma mensagem)"));
    }
}

TEST(BancoBrasil, SlipTextsOfTheBeneficiaryAndCarteira)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("5678"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("17"), QStringLiteral("5"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/12345-6"));
    EXPECT_EQ(boleto.Banco().MontarCampoCarteira(t), QStringLiteral("17/019"));
}

TEST(PenseBank, SameBarcodeAsBancoDoBrasilWithItsOwnSlipTexts)
{
    TVIRuBoleto brasil;
    configurar(brasil, QStringLiteral("5678"));
    TVIRuTitulo& tb = titulo(brasil, QStringLiteral("17"), QStringLiteral("5"), Currency(100), QDate(2025, 3, 10));
    TVIRuBoleto pense;
    configurar(pense, QStringLiteral("5678"), TC::cobPenseBankAPI);
    pense.Cedente().setConta(QStringLiteral("000000045678"));
    brasil.Cedente().setConta(QStringLiteral("000000045678"));
    TVIRuTitulo& tp = titulo(pense, QStringLiteral("17"), QStringLiteral("5"), Currency(100), QDate(2025, 3, 10));
    EXPECT_EQ(pense.Banco().MontarCodigoBarras(tp), brasil.Banco().MontarCodigoBarras(tb));
    EXPECT_EQ(pense.Banco().MontarCodigoBarras(tp).mid(19), QStringLiteral("5678000000512340004567817"));
    EXPECT_EQ(pense.Banco().MontarCampoNossoNumero(tp), QStringLiteral("00056780000005-9"));
    pense.Cedente().setAgencia(QStringLiteral("0123"));
    EXPECT_EQ(pense.Banco().MontarCampoCodigoCedente(tp), QStringLiteral("0123/45678"));
    EXPECT_EQ(pense.Banco().MontarCampoCarteira(tp), QStringLiteral("17"));
    tp.setCodigoMora(QStringLiteral("0"));
    EXPECT_EQ(msg([&] { tb.setCodigoMora(QStringLiteral("0")); }),
              QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!"));
}

namespace {

// Three titles with the cases a remittance must carry: a plain one, one with fine, interest,
// discount and protest, and one with a guarantor and a message.
void tresTitulos(TVIRuBoleto& boleto)
{
    titulo(boleto, QStringLiteral("17"), QStringLiteral("1"), Currency::fromRaw(1500000), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("17"), QStringLiteral("2"), Currency::fromRaw(2349900),
                             QDate(2025, 3, 20));
    t2.PercentualMulta = Currency(2);
    t2.DataMulta = QDate(2025, 3, 21);
    t2.ValorMoraJuros = Currency::fromRaw(3300);
    t2.DataMoraJuros = QDate(2025, 3, 21);
    t2.ValorDesconto = Currency(5);
    t2.DataDesconto = QDate(2025, 3, 15);
    t2.setDataProtesto(QDate(2025, 3, 30));
    t2.CodigoNegativacao = TVIRuCodigoNegativacao::cnProtestarCorrido;
    t2.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t2.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("17"), QStringLiteral("3"), Currency::fromRaw(99900),
                             QDate(2025, 4, 5));
    t3.Sacado.SacadoAvalista.Pessoa = TVIRuPessoa::pFisica;
    t3.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
    t3.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("52998224725");
    t3.Mensagem << QStringLiteral("Não receber após 30 dias");
    t3.DataLimitePagto = QDate(2025, 5, 5);
}

}  // namespace

TEST(BancoBrasil, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("5678"));
    tresTitulos(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(bytes, 1, {{95, 6}}), QStringLiteral("bb_remessa_400.rem"));
    for (const QByteArray& linha : bytes.split('\n')) {
        if (!linha.isEmpty()) {
            EXPECT_EQ(linha.size(), 401);   // 400 and the carriage return
        }
    }
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST(BancoBrasil, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("1234567"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    tresTitulos(boleto);
    boleto.ListadeBoletos().back()->CarteiraEnvio = TVIRuCarteiraEnvio::tceBancoEmail;
    boleto.ListadeBoletos().back()->Sacado.Email = QStringLiteral("maria@example.com");
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: file date and time (header) and the lot header's date.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 14}}), 2, {{192, 8}}),
                                   QStringLiteral("bb_remessa_240.rem"));
}

TEST(BancoBrasil, RemittanceWithoutAccentsWritesPlainLetters)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("5678"));
    titulo(boleto, QStringLiteral("17"), QStringLiteral("1"), Currency(10), QDate(2025, 3, 10)).Sacado.NomeSacado =
        QStringLiteral("JOSÉ DA CONCEIÇÃO\tFILHO");
    EXPECT_TRUE(boleto.GerarRemessaBytes(1).contains("JOS\xC9 DA CONCEI\xC7\xC3O\tFILHO"));
    boleto.RemoveAcentosArqRemessa = true;
    EXPECT_TRUE(boleto.GerarRemessaBytes(1).contains("JOSE DA CONCEICAO FILHO"));
}

TEST(BancoBrasil, ProtestInstructionsOf400Detail)
{
    struct Case { const char* behaviour; int dias; TVIRuTipoDiasIntrucao tipo; const char* campo; const char* dias392; };
    const Case cases[] = {
        {"10 calendar days", 10, TVIRuTipoDiasIntrucao::diCorridos, "0006", "10"},
        {"10 days counted as working days", 10, TVIRuTipoDiasIntrucao::diUteis, "0600", "10"},
        {"4 calendar days is its own instruction", 4, TVIRuTipoDiasIntrucao::diCorridos, "0400", "  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurar(boleto, QStringLiteral("5678"));
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("17"), QStringLiteral("1"), Currency(10), QDate(2025, 3, 10));
        t.setTipoDiasProtesto(c.tipo);
        t.setDataProtesto(QDate(2025, 3, 10).addDays(c.dias));
        QStringList linhas;
        boleto.Banco().GerarRegistroTransacao400(t, linhas);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas[0].mid(156, 4), QString::fromLatin1(c.campo));
        EXPECT_EQ(linhas[0].mid(391, 2), QString::fromLatin1(c.dias392));
    }
}

TEST(BancoBrasil, EqualInstructionsAreRefused)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("5678"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("17"), QStringLiteral("1"), Currency(10), QDate(2025, 3, 10));
    t.Instrucao1 = QStringLiteral("10");
    t.Instrucao2 = QStringLiteral("10");
    QStringList linhas;
    EXPECT_EQ(msg([&] { boleto.Banco().GerarRegistroTransacao400(t, linhas); }),
              QStringLiteral("A Instrução1 não pode ser igual a Instrução2."));
}

TEST(BancoBrasil, OccurrenceCodesDependOnTheLayout)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("5678"));
    TVIRuBanco& b = boleto.Banco();
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(23), TVIRuTipoOcorrencia::toRetornoEncaminhadoACartorio);
    EXPECT_EQ(b.TipoOcorrenciaToCod(TVIRuTipoOcorrencia::toRetornoLiquidadoSemRegistro), QStringLiteral("05"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia::toRetornoRegistroConfirmado),
              QStringLiteral("02-Confirmação de Entrada de Título"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia::toRetornoComandoRecusado, 63),
              QStringLiteral("63-DV do nosso número inválido"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia::toRetornoRegistroConfirmado, 3),
              QStringLiteral("03 - Outros Motivos"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(23), TVIRuTipoOcorrencia::toRetornoEntradaEmCartorio);
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), TVIRuTipoOcorrencia::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia::toRetornoOutrasOcorrencias),
              QStringLiteral("02 – Entrada confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(TVIRuTipoOcorrencia::toRetornoLiquidadoSemRegistro), QStringLiteral("17"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia::toRetornoRegistroRecusado, 105),
              QStringLiteral("Registro Rejeitado – Título já Liquidado"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia::toRetornoRegistroRecusado, 68), QString());
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia::toRetornoBaixaSolicitada, 2),
              QStringLiteral("02 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia::toRetornoBaixaAutomatica, 90),
              QStringLiteral("90-Baixa automática"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia::toRetornoExclusaoNegativacao, 15),
              QStringLiteral("09-Exclusão negativação recusada - motivos diversos"));
}
