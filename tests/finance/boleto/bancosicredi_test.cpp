// Sicredi: the nosso número YY/BNNNNN-D and barcodes worked by hand (data/gerar_sicredi.py does
// the same sums independently), the code and motive tables of both layouts, remittances against
// reference files written from the layouts, and returns built independently and read back.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancosicredi.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bancosicredi_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void configurarSicredi(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobSicred);
    TVIRuCedente& c = boleto.Cedente();
    c.setAgencia(QStringLiteral("0100"));
    c.AgenciaDigito = QStringLiteral("02");
    c.setConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("12345");
    c.Modalidade = QStringLiteral("1");
}

TVIRuBancoSicredi& sicredi(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuBancoSicredi&>(boleto.Banco().BancoClass());
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"74893101600000150001125200001201000212345100", "74891.12529 00001.201003 02123.451003 3 10160000015000"},
    {"74894102600000234991125200002001000212345105", "74891.12529 00002.001006 02123.451052 4 10260000023499"},
    {"74898132700999999993124312345007180054321106", "74893.12434 12345.007186 00543.211064 8 13270099999999"},
};

}  // namespace

TEST(BancoSicredi, IdentityAndSelector)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Sicredi"));
    EXPECT_EQ(boleto.Banco().Numero(), 748);
    EXPECT_EQ(boleto.Banco().Digito(), 10);
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 5);
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 81);
    EXPECT_EQ(boleto.Banco().LocalPagamento(),
              QStringLiteral("Pagável preferencialmente nas cooperativas de crédito do Sicredi"));
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(748, QString()), TVIRuTipoCobranca::cobSicred);
    EXPECT_EQ(TVIRuBancoSicredi::ProblemasDeLayout(), QStringList());
}

// 0100 02 12345 25 2 00001, weights 2..9 from the right: the sum is 141, remainder 9, digit 2.
TEST(BancoSicredi, NossoNumeroAndPrintedFields)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t.DataDocumento = QDate(2025, 1, 2);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00001"));
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("2"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("25/200001-2"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("0100.02.12345"));
    // Remainders 0 and 1 give the digit 0.
    t.setNossoNumero(QStringLiteral("2"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("25/200002-0"));

    // A letter in the agency digit makes the posto "00" in the sums, while the printed code keeps its digits.
    boleto.Cedente().AgenciaDigito = QStringLiteral("A1");
    EXPECT_EQ(sicredi(boleto).DefinePosto(), QStringLiteral("00"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("0100.01.12345"));

    // The bank numbers its own slips: empty until it has, and its three-character prefix after.
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbBancoEmite;
    t.setNossoNumero(QStringLiteral("0"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QString());
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Nosso número ainda não informado pelo Sicredi: sem código de barras"));
    t.setNossoNumero(QStringLiteral("7"));
    t.setCodigoGeracao(QStringLiteral("263"));
    EXPECT_TRUE(boleto.Banco().MontarCampoNossoNumero(t).startsWith(QStringLiteral("26/300007-")));
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbCliEmite;
    EXPECT_EQ(msg([&] { t.setCodigoGeracao(QStringLiteral("264")); }), QStringLiteral("Código de Geração Inválido!"));
}

TEST(BancoSicredi, BarcodesAndLines)
{
    struct Case {
        const char* agencia;
        const char* posto;
        const char* codigo;
        const char* modalidade;
        const char* geracao;
        QDate documento;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
    };
    const Case cases[] = {
        {"0100", "02", "12345", "1", "2", QDate(2025, 1, 2), "1", QDate(2025, 3, 10), Currency(150)},
        {"0100", "02", "12345", "", "2", QDate(2025, 1, 2), "2", QDate(2025, 3, 20), Currency::fromScaled(23499, 2)},
        {"0718", "A1", "54321", "3", "3", QDate(2024, 12, 1), "12345", QDate(2026, 1, 15),
         Currency::fromScaled(99999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TVIRuBoleto boleto;
        configurarSicredi(boleto);
        boleto.Cedente().setAgencia(QLatin1String(c.agencia));
        boleto.Cedente().AgenciaDigito = QLatin1String(c.posto);
        boleto.Cedente().CodigoCedente = QLatin1String(c.codigo);
        boleto.Cedente().Modalidade = QLatin1String(c.modalidade);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        t.DataDocumento = c.documento;
        t.setCodigoGeracao(QLatin1String(c.geracao));
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras)) << i;
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha)) << i;
    }
}

TEST(BancoSicredi, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

// Cut to five digits, a longer code would put the slip in another beneficiary's name.
TEST(BancoSicredi, RefusesWhatDoesNotFit)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    boleto.Cedente().CodigoCedente = QStringLiteral("123456");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(t); }),
              QStringLiteral("Código do beneficiário deve ter até 5 dígitos para o Sicredi: 123456"));
    EXPECT_EQ(msg([&] { t.setNossoNumero(QStringLiteral("123456")); }), QStringLiteral("Tamanho Máximo do Nosso Número é: 5"));
}

TEST(BancoSicredi, RemittanceFileNames)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    boleto.DirArqRemessa = pasta.path();
    const QDate hoje = QDate::currentDate();
    const QString fixo = pasta.path() + QStringLiteral("/12345") + QLatin1Char("123456789OND"[hoje.month() - 1])
        + hoje.toString(QStringLiteral("dd"));
    QStringList nomes;
    for (int i = 0; i < 10; ++i) {
        const QString nome = boleto.Banco().CalcularNomeArquivoRemessa();
        nomes.append(nome.mid(fixo.size()));
        ASSERT_TRUE(nome.startsWith(fixo)) << nome.toStdString();
        QFile(nome).open(QIODevice::WriteOnly);
    }
    EXPECT_EQ(nomes, QStringList({".crm", ".rm2", ".rm3", ".rm4", ".rm5", ".rm6", ".rm7", ".rm8", ".rm9", ".rm0"}));
    EXPECT_EQ(msg([&] { boleto.Banco().CalcularNomeArquivoRemessa(); }),
              QStringLiteral("Número máximo de 10 arquivos de remessa alcançado"));
    boleto.NomeArqRemessa = QStringLiteral("minha.rem");
    EXPECT_EQ(boleto.Banco().CalcularNomeArquivoRemessa(), pasta.path() + QStringLiteral("/minha.rem"));
}

TEST(BancoSicredi, OccurrenceTablesFollowTheLayout)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    TVIRuBanco& b = boleto.Banco();
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), T::toRetornoIntensaoPagamento);
    EXPECT_EQ(b.CodOcorrenciaToTipo(10), T::toRetornoBaixadoInstAgencia);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoBaixadoInstAgencia), QStringLiteral("10"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoBaixado), QStringLiteral("09"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoBaixadoInstAgencia),
              QStringLiteral("10-Baixado Conforme Instruções da Cooperativa de Crédito"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), T::toRetornoRecebimentoInstrucaoConcederDesconto);
    EXPECT_EQ(b.CodOcorrenciaToTipo(91), T::toRetornoIntensaoPagamento);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoIntensaoPagamento), QStringLiteral("07-Intenção de pagamento"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(10), T::toRetornoBaixadoInstAgencia);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoBaixadoInstAgencia), QStringLiteral("02"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(31), T::toRemessaOutrasOcorrencias);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(b.CompOcorrenciaOutrosDadosToCodigo(TVIRuComplementoOcorrenciaOutrosDados::TCompCarteiraCobranca),
              QStringLiteral("F"));
    EXPECT_EQ(b.CompOcorrenciaOutrosDadosToDescricao(TVIRuComplementoOcorrenciaOutrosDados::TCompDescontoDiasAntecipacao),
              QStringLiteral("Desconto por dia de antecipação "));
}

TEST(BancoSicredi, MotiveTextsByLayoutOccurrenceAndCode)
{
    struct Case {
        TVIRuLayoutRemessa layout;
        T tipo;
        const char* codigo;
        const char16_t* texto;
    };
    const auto c2 = TVIRuLayoutRemessa::c240;
    const auto c4 = TVIRuLayoutRemessa::c400;
    const Case cases[] = {
        {c2, T::toRetornoRegistroRecusado, "1", u"01 - Código do banco inválido"},
        {c2, T::toRetornoRegistroRecusado, "01", u"01 - Código do banco inválido"},
        {c2, T::toRetornoRegistroRecusado, "65", u"65 - Outros motivos"},
        {c2, T::toRetornoRegistroRecusado, "ZZ", u""},
        {c2, T::toRetornoRegistroRecusado, "A5", u"A5 - Registro Rejeitado – Título já Liquidado"},
        {c2, T::toRetornoLiquidado, "09", u"09 - Outros motivos"},
        {c2, T::toRetornoLiquidado, "61", u"61 - Liquidação PIX "},
        {c2, T::toRetornoBaixado, "09", u"09 - Comandada banco"},
        {c2, T::toRetornoDebitoTarifas, "S4", u"S4 - Tarifa de Inclusão Negativação"},
        {c2, T::toRetornoDebitoTarifas, "S9", u"S9 - Outros motivos"},
        {c2, T::toRetornoProtestado, "7", u"07 - Outros motivos"},
        {c4, T::toRetornoLiquidado, "00", u"00-Ocorrência aceita, liquidação normal"},
        {c4, T::toRetornoLiquidado, "C6", u"C6-Título já Liquidado"},
        {c4, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "C6", u"C6-Título já liquidado"},
        {c4, T::toRetornoRecebimentoInstrucaoProtestar, "A", u"A-Aceito"},
        {c4, T::toRetornoEntradaNegativacaoRejeitada, "S2", u"S2 - Motivos não identificados"},
        {c4, T::toRetornoProtestado, "03", u"03 - Motivos não identificados"},
        {c4, T::toRetornoRegistroRecusado, "D9", u"D9-Registro mensagem para título não cadastrado"},
        {c4, T::toRetornoRegistroRecusado, "7", u"07 - Outros Motivos"},
        {c4, T::toRetornoInstrucaoRejeitada, "F8", u"F8-Nome do cedente incompleto/incorreto"},
        {c4, T::toRetornoAlteracaoDadosRejeitados, "40", u"40-Título com ordem de protesto emitido"},
        {c4, T::toRetornoBaixaRejeitada, "40", u"40-Título com ordem de protesto emitida"},
    };
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    for (const Case& c : cases) {
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(boleto.Banco().BancoClass().CodMotivoRejeicaoToDescricao(c.tipo, QLatin1String(c.codigo)),
                  QString::fromUtf16(c.texto))
            << c.codigo;
    }
}

namespace {

// The titles of the reference remittances (data/gerar_sicredi.py writes the same ones).
void titulosRemessa(TVIRuBoleto& boleto, bool terceiro)
{
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t1.ValorMoraJuros = Currency::fromScaled(50, 2);
    t1.PercentualMulta = Currency(2);
    t1.setDataProtesto(QDate(2025, 3, 15));
    t1.ValorDesconto = Currency(5);
    t1.DataDesconto = QDate(2025, 3, 1);
    t1.TipoDesconto = TVIRuTipoDesconto::tdValorFixoAteDataInformada;
    t1.Mensagem << QStringLiteral("Nao receber apos 30 dias") << QStringLiteral("Juros de 1% ao mes");
    for (int i = 1; i <= 7; ++i)
        t1.Informativo << QStringLiteral("Linha %1").arg(i);
    TVIRuSacadoAvalista& a = t1.Sacado.SacadoAvalista;
    a.NomeAvalista = QStringLiteral("Maria Souza");
    a.CNPJCPF = QStringLiteral("111.444.777-35");
    a.Logradouro = QStringLiteral("Av Brasil");
    a.Numero = QStringLiteral("5");
    a.Bairro = QStringLiteral("Centro");
    a.Cidade = QStringLiteral("Curitiba");
    a.CEP = QStringLiteral("80020-000");
    a.UF = QStringLiteral("PR");
    t1.ValorDesconto2 = Currency(3);
    t1.DataDesconto2 = QDate(2025, 3, 5);
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("2"), Currency::fromScaled(23499, 2),
                             QDate(2025, 3, 20));
    t2.EspecieDoc = QStringLiteral("NP");
    t2.Aceite = TVIRuAceiteTitulo::atSim;
    t2.MultaValorFixo = true;
    t2.PercentualMulta = Currency::fromScaled(470, 2);
    t2.OcorrenciaOriginal.Tipo = T::toRemessaOutrasOcorrencias;
    t2.OcorrenciaOriginal.ComplementoOutrosDados = TVIRuComplementoOcorrenciaOutrosDados::TCompJurosDia;
    if (!terceiro)
        return;
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("1"), QStringLiteral("3"), Currency::fromScaled(999, 2),
                             QDate(2025, 4, 5));
    t3.setDataNegativacao(QDate(2025, 4, 15));
}

}  // namespace

TEST(BancoSicredi, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    titulosRemessa(boleto, false);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the day the file is written, in the header and in each registered detail.
    BoletoTeste::esperarReferencia(
        BoletoTeste::mascarar(BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{95, 8}}), 2, {{63, 8}}), 8, {{63, 8}}),
        QStringLiteral("sicredi_remessa_400.rem"));
    // The detail leaves the species letter and the interest type in the title.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->EspecieDoc, QStringLiteral("A"));
    EXPECT_EQ(boleto.ListadeBoletos()[0]->CodigoMora(), QStringLiteral("A"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->EspecieDoc, QStringLiteral("C"));
}

TEST(BancoSicredi, Remittance400Variants)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    boleto.Cedente().Modalidade = QStringLiteral("3");
    boleto.Cedente().PIX.Chave = QStringLiteral("pix@loja.example.com");
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(200), QDate(2025, 3, 10));
    t.MultaValorFixo = true;
    t.PercentualMulta = Currency(10);
    t.setDataProtesto(QDate(2025, 3, 12));
    t.QrCode().txId = QStringLiteral("tx2025abc");
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
    const QStringList linhas = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4);
    const QString& d = linhas[1];
    EXPECT_EQ(d.mid(0, 6), QStringLiteral("1C A H"));   // unregistered: blank at 3; a slip with PIX
    EXPECT_EQ(d.mid(18, 1), QStringLiteral("B"));        // interest as a percentage
    EXPECT_EQ(d.mid(92, 4), QStringLiteral("0500"));     // 10.00 on 200.00 is 5 %
    EXPECT_EQ(d.mid(156, 4), QStringLiteral("    "));    // no protest on an unregistered slip
    EXPECT_EQ(d.mid(196, 22), QString(22, QLatin1Char('0')));
    EXPECT_EQ(linhas[2].left(30), QStringLiteral("8252000012       H            "));
    EXPECT_EQ(linhas[2].mid(40, 35), QStringLiteral("TX2025ABC").rightJustified(35));
    EXPECT_EQ(t.CodigoMora(), QStringLiteral("B"));
}

TEST(BancoSicredi, Remittance400BuildsATitleWholeBeforeWritingIt)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(200), QDate(2025, 3, 10));
    t.Informativo << QStringLiteral("a");
    t.setDataProtesto(QDate(2025, 9, 10));
    QStringList remessa;
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("Prazo acima de 99 dias para o Sicredi: 184"));
    EXPECT_TRUE(remessa.isEmpty());
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("DM"));
    t.setDataProtesto(QDate());
    t.setValorDocumento(Currency::fromUnits(100000000000LL));   // 14 digits of cents in 13 places
    EXPECT_NE(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_TRUE(remessa.isEmpty());
}

TEST(BancoSicredi, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    titulosRemessa(boleto, true);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: file date and time (file header) and the lot header's date.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 14}}), 2, {{192, 8}}),
                                   QStringLiteral("sicredi_remessa_240.rem"));
}

TEST(BancoSicredi, Remittance240WithPixKeepsCaseAndCountsFourSegments)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    boleto.Cedente().PIX.Chave = QStringLiteral("pix@loja.example.com");
    titulosRemessa(boleto, true);
    boleto.ListadeBoletos()[0]->QrCode().txId = QStringLiteral("tx2025abc");
    boleto.ListadeBoletos()[1]->OcorrenciaOriginal.Tipo = T::toRemessaExcluirNegativacaoSerasa;
    boleto.ListadeBoletos()[1]->setDataProtesto(QDate(2025, 3, 21));
    const QStringList linhas = QString::fromLatin1(boleto.GerarRemessaBytes(7)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 16);
    EXPECT_EQ(linhas[5].left(19), QStringLiteral("7480001300004Y 0104"));
    EXPECT_EQ(linhas[5].mid(81, 20), QStringLiteral("pix@loja.example.com"));
    EXPECT_EQ(linhas[5].mid(158, 9), QStringLiteral("tx2025abc"));
    EXPECT_EQ(linhas[6].mid(8, 6), QStringLiteral("00005P"));
    EXPECT_EQ(linhas[6].mid(220, 3), QStringLiteral("901"));   // movement 75: code 9, the days kept
    EXPECT_EQ(linhas[14].mid(17, 6), QStringLiteral("000014"));
    EXPECT_EQ(linhas[15].mid(23, 6), QStringLiteral("000016"));
}

TEST(BancoSicredi, Return400ReadsTitlesPixAndMotives)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicredi_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("0100"));   // the configured beneficiary is kept
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 5);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 4u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.Carteira(), QStringLiteral("A"));
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("025200001"));   // without its check digit
    EXPECT_EQ(a.SeuNumero, QStringLiteral("TIT-1     "));
    EXPECT_EQ(a.NumeroDocumento, a.SeuNumero);
    EXPECT_EQ(a.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(a.DataOcorrencia, QDate(2025, 3, 11));
    EXPECT_EQ(a.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(a.ValorDocumento(), Currency(150));
    EXPECT_EQ(a.ValorRecebido, Currency(151));
    EXPECT_EQ(a.ValorMoraJuros, Currency(1));
    EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromScaled(150, 2));
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("NP"));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList({"00"}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando, QStringList({QStringLiteral("00-Ocorrência aceita, liquidação normal")}));
    EXPECT_EQ(const_cast<TVIRuTitulo&>(a).QrCode().txId.trimmed(), QStringLiteral("TX2025ABC"));
    EXPECT_EQ(const_cast<TVIRuTitulo&>(a).QrCode().url.trimmed(), QStringLiteral("https://pix.example.com/qr/v2/abc"));
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.EspecieDoc, QStringLiteral("OS"));
    EXPECT_EQ(b.MotivoRejeicaoComando, QStringList({"03", "16"}));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando.value(1), QStringLiteral("16-Data de vencimento inválida"));
    const TVIRuTitulo& c = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(c.MotivoRejeicaoComando, QStringList({"A"}));
    EXPECT_EQ(c.DescricaoMotivoRejeicaoComando, QStringList({"A - Aceito"}));
    const TVIRuTitulo& d = *boleto.ListadeBoletos()[3];
    EXPECT_EQ(d.NossoNumero(), QStringLiteral("987654321"));   // carteira 3 keeps all nine
    EXPECT_FALSE(d.Vencimento().isValid());
    EXPECT_EQ(d.MotivoRejeicaoComando, QStringList({"00"}));

    boleto.LerNossoNumeroCompleto = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicredi_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), QStringLiteral("252000012"));
}

TEST(BancoSicredi, Return400RefusesForeignTruncatedAndNonNumericFiles)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    EXPECT_NE(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicredi_retorno_400_outro_banco.ret")).indexOf(u"banco diferente"), -1);
    EXPECT_NE(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicredi_retorno_400_truncado.ret")).indexOf(u"trailer"), -1);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicredi_retorno_400_valor_nao_numerico.ret")),
              QStringLiteral("Linha 3 do arquivo de retorno: posições 153 a 165 deveriam ser numéricas (\"00000002349A9\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);   // the good titles are kept
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 5);
    boleto.Cedente().CodigoCedente = QStringLiteral("99999");
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicredi_retorno_400.ret")), QStringLiteral("Agencia\\Conta do arquivo inválido"));
}

TEST(BancoSicredi, Return400TakesTheBeneficiaryOnRequest)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    boleto.LeCedenteRetorno = true;
    boleto.Cedente().CodigoCedente = QStringLiteral("99999");
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicredi_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("12345"));
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), TVIRuPessoa::pJuridica);
    EXPECT_EQ(boleto.Cedente().Agencia(), QString());
    // Three zeros and a CPF: not a CNPJ, so the last eleven digits are the beneficiary's CPF.
    QStringList linhas = QString::fromLatin1(BoletoTeste::lerArquivo(QStringLiteral("sicredi_retorno_400.ret")))
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    linhas[0].replace(31, 14, QStringLiteral("00052998224725"));
    boleto.Banco().BancoClass().LerRetorno400(linhas);
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), TVIRuPessoa::pFisica);
}

TEST(BancoSicredi, Return240ReadsSegmentsTUAndY)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    boleto.Cedente().Cidade = QStringLiteral("Curitiba");
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicredi_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.LayoutRemessa, TVIRuLayoutRemessa::c240);
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 12));
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 5);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("025200001"));
    EXPECT_EQ(a.NumeroDocumento, QStringLiteral("NF1001-1"));
    EXPECT_EQ(a.SeuNumero, QStringLiteral("TIT-1"));
    EXPECT_EQ(a.Sacado.Pessoa, TVIRuPessoa::pFisica);
    EXPECT_EQ(a.Sacado.CNPJCPF, QStringLiteral("52998224725"));
    EXPECT_EQ(a.Sacado.NomeSacado, QStringLiteral("JOSE DA CONCEICAO"));
    EXPECT_EQ(a.ValorPago, Currency(151));
    EXPECT_EQ(a.ValorMoraJuros, Currency(1));
    EXPECT_EQ(a.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList({"00", "A1"}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando, QStringList({"00 - Outros motivos", "A1 - Outros motivos"}));
    EXPECT_EQ(a.QrCode().txId, QStringLiteral("TX2025ABC"));
    EXPECT_TRUE(a.QrCode().emv.startsWith(QStringLiteral("000201")));
    TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.Sacado.CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("03 - Código do segmento inválido"), QStringLiteral("09 - Nosso número duplicado")}));
    EXPECT_EQ(b.DataCredito, b.DataOcorrencia);   // blank credit date
    EXPECT_TRUE(b.QrCode().url.isEmpty());

    QStringList semU = QString::fromLatin1(BoletoTeste::lerArquivo(QStringLiteral("sicredi_retorno_240.ret")))
                           .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    semU.removeAt(6);
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().LerRetorno240(semU); }),
              QStringLiteral("Linha 6 do arquivo de retorno: segmento T sem o segmento U que o completa"));

    boleto.Cedente().setAgencia(QStringLiteral("0200"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicredi_retorno_240.ret")),
              QStringLiteral("Agencia: 0100 \\ Conta: 12345 do arquivo não correspondem aos dados do Cedente!"));
}

// Taken from the file, a person stays a person (the CPF at 22-32), and the configured
// beneficiary is not touched when the file is only checked against it.
TEST(BancoSicredi, Return240TakesTheBeneficiaryOnRequest)
{
    TVIRuBoleto boleto;
    configurarSicredi(boleto);
    boleto.LeCedenteRetorno = true;
    QStringList linhas = QString::fromLatin1(BoletoTeste::lerArquivo(QStringLiteral("sicredi_retorno_240.ret")))
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    linhas[0].replace(17, 15, QStringLiteral("100052998224725"));
    linhas[0].replace(32, 5, QStringLiteral("54321"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    boleto.Banco().BancoClass().LerRetorno240(linhas);
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), TVIRuPessoa::pFisica);
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("54321"));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("LOJA EXEMPLO LTDA"));
    EXPECT_EQ(boleto.Cedente().AgenciaDigito, QStringLiteral("2"));

    // A header CNPJ/CPF of zeros leaves the beneficiary's document as it was.
    linhas[0].replace(17, 15, QStringLiteral("200000000000000"));
    boleto.Banco().BancoClass().LerRetorno240(linhas);
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), TVIRuPessoa::pJuridica);
}

TEST(BancoSicredi, Remittance240SegmentPCases)
{
    struct Case {
        const char* behaviour;
        int protesto;   // days after the due date, -1 for none
        TVIRuTipoDesconto desconto;
        const char* especie;
        const char* protestoCampo;   // positions 221-223
        const char* descontoCampo;   // positions 142-150
        const char* especieCampo;    // positions 107-108
    };
    const Case cases[] = {
        {"a protest on the due date is none", 0, TVIRuTipoDesconto::tdValorFixoAteDataInformada, "DM", "300", "101032025", "99"},
        {"one day later is one day", 1, TVIRuTipoDesconto::tdValorFixoAteDataInformada, "DMI", "101", "101032025", "03"},
        {"a discount per day in advance has no date", -1, TVIRuTipoDesconto::tdValorAntecipacaoDiaCorrido, "dmi", "300",
         "300000000", "99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarSicredi(boleto);
        boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
        if (c.protesto >= 0)
            t.setDataProtesto(t.Vencimento().addDays(c.protesto));
        t.ValorDesconto = Currency(5);
        t.DataDesconto = QDate(2025, 3, 1);
        t.TipoDesconto = c.desconto;
        t.EspecieDoc = QLatin1String(c.especie);
        const QString p = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n")).value(2);
        EXPECT_EQ(p.mid(220, 3), QLatin1String(c.protestoCampo));
        EXPECT_EQ(p.mid(141, 9), QLatin1String(c.descontoCampo));
        EXPECT_EQ(p.mid(106, 2), QLatin1String(c.especieCampo));
    }
}

}  // namespace bancosicredi_test
