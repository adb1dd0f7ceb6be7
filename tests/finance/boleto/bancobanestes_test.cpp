// Banestes: the nosso número digits and the ASBACE key worked by hand, barcodes and digitable
// lines, the CNAB 240 and 400 remittances against reference files, returns built field by field,
// and code tables.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancobanestes.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancobanestes_test {

using BoletoTeste::msg;
using BoletoTeste::retornoLido;
using BoletoTeste::titulo;

namespace {

void configurarBanestes(TVIRuBoleto& boleto, const QString& conta = QStringLiteral("00012345678"),
                        const QString& modalidade = QString())
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBanestes);
    boleto.Cedente().setAgencia(QStringLiteral("123"));
    boleto.Cedente().setConta(conta);
    boleto.Cedente().ContaDigito.clear();
    boleto.Cedente().Modalidade = modalidade;
}

TVIRuBancoBanestes& banestes(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuBancoBanestes&>(boleto.Banco().BancoClass());
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"02198101600000100002718281831415926535402187", "02192.71822 81831.415922 65354.021878 8 10160000010000"},
    {"02198100000001234569118625276018955597402168", "02199.11864 25276.018956 55974.021689 8 10000000123456"},
    {"02196132700000000010000000100012345678202158", "02190.00007 00100.012343 56782.021580 6 13270000000001"},
};

QStringList linhas(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void titulosRemessa(TVIRuBoleto& boleto)
{
    TVIRuTitulo& a = titulo(boleto, QStringLiteral("01"), QStringLiteral("27182818"), Currency(100), QDate(2025, 3, 10));
    a.setCodigoMora(QStringLiteral("1"));
    a.DataMoraJuros = QDate(2025, 3, 11);
    a.ValorMoraJuros = Currency::fromScaled(25, 2);
    a.Mensagem = QStringList{QStringLiteral("Linha um"), QStringLiteral("Linha dois"), QStringLiteral("Linha três")};
    a.setDataProtesto(QDate(2025, 3, 15));
    a.setDiasDeProtesto(5);
    a.CodigoNegativacao = TVIRuCodigoNegativacao::cnProtestarCorrido;
    TVIRuTitulo& b = titulo(boleto, QStringLiteral("11"), QStringLiteral("91186252"), Currency::fromScaled(5025, 2), QDate(2025, 4, 20));
    b.setCodigoMora(QStringLiteral("3"));
    b.DataBaixa = QDate(2025, 5, 20);
    b.PercentualMulta = Currency(2);
    b.CodigoMulta = TVIRuCodigoMulta::cmPercentual;
    b.DataMulta = QDate(2025, 4, 21);
    b.Instrucao1 = QStringLiteral("6");
}

}  // namespace

TEST(BancoBanestes, IdentityDigitsAndKey)
{
    TVIRuBoleto boleto;
    configurarBanestes(boleto, QStringLiteral("31415926535"));
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banestes"));
    EXPECT_EQ(boleto.Banco().Numero(), 21);
    EXPECT_EQ(msg([&] {
                  banestes(boleto).EhObrigatorioAgenciaDV();
                  banestes(boleto).EhObrigatorioContaDV();
              }),
              QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(banestes(boleto).ASBACE(), QStringLiteral("      "));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("27182818"), Currency(100), QDate(2025, 3, 10));
    EXPECT_EQ(t.Carteira(), QStringLiteral("01"));
    // Weighted sum 190, remainder 3: 8; then 243 over 271828188, remainder 1: 0.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("27182818-80"));
    EXPECT_EQ(banestes(boleto).CalcularCampoASBACE(t), QStringLiteral("2718281831415926535402187"));
    boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(banestes(boleto).ASBACE(), QStringLiteral("2718 2818 3141 5926 5354 0218 7"));
    // Remainder 1 moves the first digit from 5 to 6.
    boleto.Cedente().setConta(QStringLiteral("76018955597"));
    boleto.Cedente().Modalidade = QStringLiteral("4");
    t.setNossoNumero(QStringLiteral("91186252"));
    EXPECT_EQ(banestes(boleto).CalcularCampoASBACE(t), QStringLiteral("9118625276018955597402168"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("123/76018955597"));
    // A key of another length is refused.
    boleto.Cedente().Modalidade = QStringLiteral("12");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Nosso número (8), conta (11) e modalidade (1) devem formar 23 dígitos para o Banestes: 911862527601895559712021"));
}

TEST(BancoBanestes, BarcodesAndLinesWorkedByHand)
{
    struct Case {
        const char* conta;
        const char* modalidade;
        const char* nossoNumero;
        Currency valor;
        QDate vencimento;
    };
    const Case cases[] = {
        {"31415926535", "", "27182818", Currency(100), QDate(2025, 3, 10)},
        {"76018955597", "4", "91186252", Currency::fromScaled(123456, 2), QDate(2025, 2, 22)},
        {"00012345678", "2", "1", Currency::fromScaled(1, 2), QDate(2026, 1, 15)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TVIRuBoleto boleto;
        configurarBanestes(boleto, QLatin1String(c.conta), QLatin1String(c.modalidade));
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("11"), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras)) << i;
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha)) << i;
    }
}

TEST(BancoBanestes, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoBanestes, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarBanestes(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: file date and time (file header) and the batch header's date.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 14}}), 2, {{192, 8}}),
                                   QStringLiteral("banestes_remessa_240.rem"));
    const QStringList l = linhas(bytes);
    ASSERT_EQ(l.size(), 12);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(l[2 + i].mid(8, 6), QStringLiteral("%1%2").arg(i + 1, 5, 10, QLatin1Char('0')).arg(QChar(u"PQRS"[i % 4])));
    EXPECT_EQ(l[2].mid(37, 10), QStringLiteral("2718281880"));
    EXPECT_EQ(l[2].mid(57, 1), QStringLiteral("1"));
    EXPECT_EQ(l[2].mid(220, 7), QStringLiteral("1052000"));
    EXPECT_EQ(l[6].mid(220, 7), QStringLiteral("0001030"));
    EXPECT_EQ(l[6].mid(117, 9), QStringLiteral("300000000"));   // interest code 3: no date
    EXPECT_EQ(l[4].mid(99, 80).trimmed(), QStringLiteral("Linha um                                Linha dois"));
    EXPECT_EQ(l[5].mid(18, 200).trimmed(),
              QStringLiteral("Linha um                                Linha dois                              Linha três"));
    EXPECT_EQ(l[8].mid(65, 24), QStringLiteral("221042025000000000000200"));
    EXPECT_EQ(l[10].mid(17, 29), QStringLiteral("00001000000100000000000005025"));
    EXPECT_EQ(l[10].mid(101, 23), QStringLiteral("00000100000000000010000"));
    EXPECT_EQ(l[11].mid(17, 18), QString(18, QLatin1Char('0')));
    EXPECT_EQ(TVIRuBancoBanestes::ProblemasDeLayout(), QStringList());
}

TEST(BancoBanestes, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarBanestes(boleto);
    boleto.Cedente().ContaDigito = QStringLiteral("9");
    titulosRemessa(boleto);
    boleto.Cedente().setTipoInscricao(TVIRuPessoa::pFisica);
    boleto.Cedente().setCNPJCPF(QStringLiteral("98765432100"));
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(bytes, 1, {{95, 6}}), QStringLiteral("banestes_remessa_400.rem"));
    const QStringList l = linhas(bytes);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].mid(26, 11), QStringLiteral("00123456789"));
    EXPECT_EQ(l[1].mid(3, 14), QStringLiteral("98765432100000"));
    EXPECT_EQ(l[1].mid(62, 10), QStringLiteral("2718281880"));
    EXPECT_EQ(l[1].mid(156, 4), QStringLiteral("P605"));
    EXPECT_EQ(l[2].mid(156, 4), QStringLiteral("0600"));
    EXPECT_EQ(l[2].mid(173, 6), QStringLiteral("000000"));
    EXPECT_EQ(l[3].right(6), QStringLiteral("000004"));
}

TEST(BancoBanestes, ReturnsReadIndependentFiles)
{
    TVIRuBoleto boleto;
    configurarBanestes(boleto);
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("banestes_retorno_240.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 15));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("00001234"));
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList{QStringLiteral("03")});
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("NO PROPRIO BANCO")});
    EXPECT_EQ(a.ValorRecebido, Currency(102));
    EXPECT_EQ(a.DataOcorrencia, QDate(2025, 3, 14));
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.EspecieDoc, QStringLiteral("BDP"));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("NOSSO NUMERO INVALIDO"), QStringLiteral("DATA DE VENCIMENTO INVALIDA")}));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banestes_retorno_240_valor_nao_numerico.ret")),
              QStringLiteral("Linha 3 do arquivo de retorno: posições 82 a 96 deveriam ser numéricas (\"0000000000100X0\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("banestes_retorno_240_nao_retorno.ret"));
    EXPECT_NE(msg([&] { boleto.LerRetorno(); }).indexOf(u" não é um arquivo de retorno."), -1);
    boleto.Cedente().setConta(QStringLiteral("999"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banestes_retorno_240.ret")), QStringLiteral("Conta do arquivo inválida."));

    TVIRuBoleto b400;
    configurarBanestes(b400);
    ASSERT_EQ(retornoLido(b400, QStringLiteral("banestes_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(b400.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& c = *b400.ListadeBoletos()[0];
    EXPECT_EQ(c.ValorPago, Currency(153));
    EXPECT_EQ(c.ValorRecebido, Currency::fromScaled(15120, 2));   // paid less the charge
    EXPECT_EQ(c.MotivoRejeicaoComando, QStringList(5, QStringLiteral("00")));
    EXPECT_EQ(b400.ListadeBoletos()[1]->DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("NOSSO NUMERO INVALIDO"), QStringLiteral("DATA DE VENCIMENTO INVALIDA")}));
    EXPECT_NE(retornoLido(b400, QStringLiteral("banestes_retorno_400_truncado.ret")).indexOf(u"trailer"), -1);
}

TEST(BancoBanestes, CodeTables)
{
    using O = TVIRuTipoOcorrencia;
    TVIRuBoleto boleto;
    configurarBanestes(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(O::toRemessaConcederDesconto), QStringLiteral("07"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(O::toRemessaAlterarOutrosDados), QStringLiteral("31"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(O::toRemessaAlterarSeuNumero), QStringLiteral("01"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(O::toRemessaConcederDesconto), QStringLiteral("12"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(O::toRemessaAlterarSeuNumero), QStringLiteral("08"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(O::toRemessaRegistrar), QStringLiteral("01"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(29), O::toRetornoOcorrenciasDoSacado);   // in both layouts
    EXPECT_EQ(b.CodOcorrenciaToTipo(98), O::toRetornoProtestado);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoProtestado), QStringLiteral("98-Instrução de Protesto Processada"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(b.CodOcorrenciaToTipo(10)), QStringLiteral("02-Entrada Confirmada"));
    struct Case { O tipo; int motivo; const char* texto; };
    const Case cases[] = {
        {O::toRetornoRegistroRecusado, 87, "87 - Outros Motivos"},
        {O::toRetornoRegistroRecusado, 5, "CODIGO DE MOVIMENTO INVALIDO"},
        {O::toRetornoRegistroRecusado, 98, "ERRO NA FORMAÇÃO DO CARNÊ"},
        {O::toRetornoLiquidado, 16, "16 - Outros Motivos"},
        {O::toRetornoLiquidado, 0, "00 - Outros Motivos"},
        {O::toRetornoLiquidado, 123, "12 - Outros Motivos"},
        {O::toRetornoOutrasOcorrencias, 5, "REGISTRO NÃO É HEADER"},
        {O::toRetornoOutrasOcorrencias, 20, ""},
        {O::toRetornoOutrasOcorrencias, 99, "OUTROS MOTIVOS"},
        {O::toRetornoTituloEmSer, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), QString::fromUtf8(c.texto)) << c.motivo;
}

}  // namespace bancobanestes_test
