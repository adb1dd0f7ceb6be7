// Banrisul: the two ASBACE digits, barcodes and digitable lines worked by hand, the CNAB 400
// and 240 remittances against reference files, returns built field by field, and code tables.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancobanrisul.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancobanrisul_test {

using BoletoTeste::msg;
using BoletoTeste::retornoLido;
using BoletoTeste::titulo;

namespace {

void configurarBanrisul(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QStringLiteral("1234"), TVIRuTipoCobranca::cobBanrisul);
    boleto.Cedente().setAgencia(QStringLiteral("1102"));
    boleto.Cedente().AgenciaDigito.clear();
    boleto.Cedente().CodigoCedente = QStringLiteral("900015046");
}

TVIRuBanrisul& banrisul(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuBanrisul&>(boleto.Banco().BancoClass());
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"04191101600000100002111029000150000000014088", "04192.11107 29000.150002 00000.140889 1 10160000010000"},
    {"04193100000001234561111029000150000091944046", "04191.11109 29000.150002 00919.440461 3 10000000123456"},
    {"04194132700000000012100121234567123456784033", "04192.10018 21234.567127 34567.840334 4 13270000000001"},
};

QStringList linhas(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Two titles: one protested ten days after the due date with interest and a discount, one with
// a fine of 2.5 % and a write-off date.
void titulosRemessa(TVIRuBoleto& boleto)
{
    TVIRuTitulo& a = titulo(boleto, QString(), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    a.ValorMoraJuros = Currency::fromScaled(25, 2);
    a.DataMoraJuros = QDate(2025, 3, 11);
    a.ValorDesconto = Currency(5);
    a.DataDesconto = QDate(2025, 3, 1);
    a.setDataProtesto(QDate(2025, 3, 20));
    a.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};
    TVIRuTitulo& b = titulo(boleto, QString(), QStringLiteral("9194"), Currency::fromScaled(9990, 2), QDate(2025, 4, 20));
    b.PercentualMulta = Currency::fromScaled(25, 1);
    b.DataMulta = QDate(2025, 4, 21);
    b.DataBaixa = QDate(2025, 5, 20);
    b.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    b.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    b.OcorrenciaOriginal.Tipo = TVIRuTipoOcorrencia::toRemessaProtestar;
}

}  // namespace

TEST(BancoBanrisul, IdentityAndPrintedFields)
{
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banrisul"));
    EXPECT_EQ(boleto.Banco().Numero(), 41);
    EXPECT_EQ(boleto.Banco().OrientacoesBanco(),
              QStringList{QStringLiteral("SAC       BANRISUL - 0800 646 1515\r\nOUVIDORIA BANRISUL - 0800 644 2200")});
    EXPECT_EQ(msg([&] { banrisul(boleto).EhObrigatorioAgenciaDV(); }), QStringLiteral("(nenhuma mensagem)"));
    boleto.Cedente().ContaDigito.clear();
    EXPECT_EQ(msg([&] { banrisul(boleto).EhObrigatorioContaDV(); }), QStringLiteral("Dígito da conta não informado"));

    struct Case { const char* digitos; const char* resultado; };
    const Case cases[] = {{"00000001", "83"}, {"00000100", "81"}, {"00009194", "38"}, {"1", "83"}};
    for (const Case& c : cases)
        EXPECT_EQ(TVIRuBanrisul::CalculaDigitosChaveASBACE(QLatin1String(c.digitos)), QLatin1String(c.resultado)) << c.digitos;

    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("00000001.83"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1102/9000150-46"));
    boleto.Cedente().AgenciaDigito = QStringLiteral("7");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1102-7/9000150-46"));
    boleto.Banco().BancoClass().setLayoutVersaoArquivo(103);
    boleto.Cedente().CodigoCedente = QStringLiteral("1102900015046");
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1102900015046"));
}

TEST(BancoBanrisul, BarcodesAndLinesWorkedByHand)
{
    struct Case {
        const char* behaviour;
        TVIRuResponEmissao emissao;
        const char* agencia;
        const char* codigo;
        const char* nossoNumero;
        Currency valor;
        QDate vencimento;
    };
    const Case cases[] = {
        {"the beneficiary prints: 2 first", TVIRuResponEmissao::tbCliEmite, "1102", "900015046", "1", Currency(100), QDate(2025, 3, 10)},
        {"the bank prints: 1 first; remainder 1 moves the digit", TVIRuResponEmissao::tbBancoEmite, "1102", "900015046", "9194",
         Currency::fromScaled(123456, 2), QDate(2025, 2, 22)},
        {"short agency and code are zero-filled", TVIRuResponEmissao::tbCliEmite, "12", "1234567", "12345678",
         Currency::fromScaled(1, 2), QDate(2026, 1, 15)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarBanrisul(boleto);
        boleto.Cedente().ResponEmissao = c.emissao;
        boleto.Cedente().setAgencia(QLatin1String(c.agencia));
        boleto.Cedente().CodigoCedente = QLatin1String(c.codigo);
        TVIRuTitulo& t = titulo(boleto, QString(), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
}

TEST(BancoBanrisul, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

// Cut, the code would pay another beneficiary.
TEST(BancoBanrisul, CodesThatDoNotFitAreRefused)
{
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    boleto.Cedente().CodigoCedente = QStringLiteral("1102900015046");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Código do beneficiário deve ter até 9 dígitos para o Banrisul: 1102900015046"));
    boleto.Banco().BancoClass().setLayoutVersaoArquivo(103);   // the thirteen-character form: agency, code, digits
    EXPECT_EQ(boleto.Banco().MontarCodigoBarras(t).mid(19), QLatin1String(kSlips[0].barras).mid(19));
}

TEST(BancoBanrisul, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(bytes, 1, {{95, 6}}), QStringLiteral("banrisul_remessa_400.rem"));
    const QStringList l = linhas(bytes);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].mid(26, 13), QStringLiteral("1102900015046"));
    EXPECT_EQ(l[1].mid(62, 10), QStringLiteral("0000000183"));
    EXPECT_EQ(l[1].mid(156, 5), QStringLiteral("09  0"));   // protest instruction, none, interest code 0
    EXPECT_EQ(l[1].mid(321, 5), QStringLiteral("   01"));   // no fine; interest from the day after
    EXPECT_EQ(l[1].mid(369, 2), QStringLiteral("10"));
    EXPECT_EQ(l[2].mid(156, 4), QStringLiteral("1518"));   // write-off, fine
    EXPECT_EQ(l[2].mid(321, 3), QStringLiteral("025"));
    EXPECT_EQ(l[2].mid(369, 2), QStringLiteral("30"));
    EXPECT_EQ(l[2].mid(108, 2), QStringLiteral("09"));
    EXPECT_EQ(l[3].mid(27, 13), QStringLiteral("0000000024990"));
    EXPECT_EQ(l[3].right(6), QStringLiteral("000004"));
    // The defaults the titles keep.
    EXPECT_EQ(boleto.ListadeBoletos()[0]->Instrucao1, QStringLiteral("09"));
    EXPECT_EQ(boleto.ListadeBoletos()[0]->CodigoMora(), QStringLiteral("0"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Instrucao2, QStringLiteral("18"));
    EXPECT_EQ(TVIRuBanrisul::ProblemasDeLayout(), QStringList());
}

TEST(BancoBanrisul, Remittance400InstructionsAndRefusals)
{
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    t.Instrucao1 = QStringLiteral("44");
    const QString d = linhas(boleto.GerarRemessaBytes(1)).value(1);
    EXPECT_EQ(d.mid(156, 2), QStringLiteral("23"));   // neither protest nor write-off: 23 replaces the user's
    EXPECT_EQ(d.mid(369, 2), QStringLiteral("  "));

    t.Instrucao1.clear();
    t.setDataProtesto(QDate(2025, 7, 10));
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("Valor 122 não cabe em 2 dígitos do arquivo"));
    EXPECT_EQ(t.Instrucao1, QString());   // nothing reached the title
    t.setDataProtesto(QDate());
    EXPECT_EQ(msg([&] { t.setNossoNumero(QStringLiteral("123456789")); }), QStringLiteral("Tamanho Máximo do Nosso Número é: 8"));
}

TEST(BancoBanrisul, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: file date and time (file header) and the batch header's date.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 14}}), 2, {{192, 8}}),
                                   QStringLiteral("banrisul_remessa_240.rem"));
    const QStringList l = linhas(bytes);
    ASSERT_EQ(l.size(), 9);
    const char* letras[] = {"P", "Q", "P", "Q", "R"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(l[2 + i].mid(8, 6), QStringLiteral("%1%2").arg(i + 1, 5, 10, QLatin1Char('0')).arg(QLatin1String(letras[i])));
    EXPECT_EQ(l[1].mid(11, 2), QStringLiteral("00"));
    EXPECT_EQ(l[1].mid(199, 8), QStringLiteral("00000000"));
    EXPECT_EQ(l[2].mid(37, 10), QStringLiteral("0000000183"));
    EXPECT_EQ(l[2].mid(220, 7), QStringLiteral("110    "));   // protest in ten days; no write-off
    EXPECT_EQ(l[4].mid(220, 7), QStringLiteral("0001030"));   // write-off in 30 days
    EXPECT_EQ(l[6].mid(65, 24), QStringLiteral("221042025000000000000250"));   // 2.5 % to one decimal
    EXPECT_EQ(l[7].mid(17, 29), QStringLiteral("00000700000200000000000024990"));
    EXPECT_EQ(l[8].mid(23, 6), QStringLiteral("000009"));
    EXPECT_EQ(l[7].mid(46, 78), QString(77, QLatin1Char('0')) + QLatin1Char(' '));
}

TEST(BancoBanrisul, Remittance240VersionsAndRefusals)
{
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    boleto.Banco().BancoClass().setLayoutVersaoArquivo(103);
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    t.CodigoNegativacao = TVIRuCodigoNegativacao::cnNaoProtestar;
    t.setCodigoMora(QStringLiteral("2"));
    t.ValorMoraJuros = Currency(2);
    t.DataMoraJuros = QDate(2025, 3, 11);
    const QStringList l = linhas(boleto.GerarRemessaBytes(1));
    EXPECT_EQ(l[1].mid(11, 2), QStringLiteral("  "));
    EXPECT_EQ(l[2].mid(220, 3), QStringLiteral("300"));
    EXPECT_EQ(l[2].mid(117, 24), QStringLiteral("211032025000000000000200"));
    EXPECT_EQ(l[2].mid(229, 11), QStringLiteral("00008050761"));

    t.ValorMoraJuros = Currency(100);
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("Percentual ValorMoraJuros não pode ser maior que 99,99% !"));
    t.ValorMoraJuros = Currency();
    EXPECT_EQ(t.Instrucao2, QStringLiteral(" "));   // the default the title keeps; writing it again works
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("(nenhuma mensagem)"));
    t.Instrucao2 = QStringLiteral("3");
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
}

TEST(BancoBanrisul, Return400ReadsAnIndependentFile)
{
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("banrisul_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 15));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Loja Exemplo Ltda"));   // not asked to read it: kept
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("00000001"));
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(a.ValorDocumento(), Currency(150));
    EXPECT_EQ(a.ValorRecebido, Currency(153));
    EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromScaled(180, 2));
    EXPECT_EQ(a.DataCredito, QDate(2025, 3, 17));
    EXPECT_TRUE(a.MotivoRejeicaoComando.isEmpty());
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoRegistroRecusado);
    EXPECT_EQ(b.MotivoRejeicaoComando, (QStringList{QStringLiteral("08"), QStringLiteral("16")}));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("08-Nosso Número inválido"), QStringLiteral("16-Data de vencimento inválida - Analisar motivos(*)")}));

    // Another agency: refused unless the beneficiary is to be read from the file.
    boleto.Cedente().setAgencia(QStringLiteral("9999"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banrisul_retorno_400.ret")), QStringLiteral("Agência\\Conta do arquivo inválido"));
    boleto.LeCedenteRetorno = true;
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("banrisul_retorno_400_agencia3.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("0102"));
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("000900015046"));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("LOJA EXEMPLO LTDA"));
}

TEST(BancoBanrisul, Return400RefusesBadFiles)
{
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banrisul_retorno_400_valor_nao_numerico.ret")),
              QStringLiteral("Linha 2 do arquivo de retorno: posições 153 a 165 deveriam ser numéricas (\"00000000150X0\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    EXPECT_NE(retornoLido(boleto, QStringLiteral("banrisul_retorno_400_truncado.ret")).indexOf(u"trailer"), -1);
    boleto.NomeArqRetorno = QStringLiteral("x.ret");
    QStringList outro = linhas(BoletoTeste::lerArquivo(QStringLiteral("banrisul_retorno_400.ret")));
    outro[0].replace(76, 3, QStringLiteral("237"));
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().LerRetorno400(outro); }),
              QStringLiteral("\"x.ret\" não é um arquivo de retorno do(a) BANRISUL"));
}

TEST(BancoBanrisul, Return240ReadsAnIndependentFile)
{
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    boleto.Cedente().setAgencia(QStringLiteral("01102"));
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("banrisul_retorno_240.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 17));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("00000001"));
    EXPECT_EQ(a.Sacado.CNPJCPF, QStringLiteral("52998224725"));
    EXPECT_EQ(a.SeuNumero.trimmed(), QStringLiteral("TIT-1"));
    EXPECT_EQ(a.ValorPago, Currency::fromScaled(10250, 2));
    EXPECT_EQ(a.ValorRecebido, Currency(102));
    EXPECT_EQ(a.DataOcorrencia, QDate(2025, 3, 14));
    EXPECT_TRUE(a.MotivoRejeicaoComando.isEmpty());
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoEmTransito);
    EXPECT_EQ(b.Sacado.CNPJCPF, QStringLiteral("11444777000161"));
    EXPECT_EQ(b.MotivoRejeicaoComando, (QStringList{QStringLiteral("09"), QStringLiteral("AA")}));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando, (QStringList{QStringLiteral("09 - Outros Motivos"), QStringLiteral("00 - Outros Motivos")}));
}

TEST(BancoBanrisul, Return240RefusesBadFiles)
{
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    boleto.Cedente().setAgencia(QStringLiteral("01102"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banrisul_retorno_240_valor_nao_numerico.ret")),
              QStringLiteral("Linha 3 do arquivo de retorno: posições 82 a 96 deveriam ser numéricas (\"0000000000100X0\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);   // the half-read title goes, the good one stays
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banrisul_retorno_240_outro_banco.ret")),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    boleto.Cedente().setConta(QStringLiteral("999"));
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("banrisul_retorno_240.ret")),
              QStringLiteral("Agencia: 01102 \\ Conta: 000000012345 do arquivo não correspondem aos dados do Cedente!"));
}

TEST(BancoBanrisul, CodeTablesByLayout)
{
    using O = TVIRuTipoOcorrencia;
    using L = TVIRuLayoutRemessa;
    TVIRuBoleto boleto;
    configurarBanrisul(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(4), O::toRetornoTransferenciaCarteira);
    EXPECT_EQ(b.CodOcorrenciaToTipo(6), O::toRetornoLiquidado);
    EXPECT_EQ(b.CodOcorrenciaToTipo(77), O::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRetornoLiquidadoParcialmente), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoEmTransito), QStringLiteral("AB – Cobrança a Creditar (em trânsito)*"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoLiquidado), QStringLiteral("06–Liquidação"));
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(4), O::toRetornoBaixaLiquidadoEdital);
    EXPECT_EQ(b.CodOcorrenciaToTipo(6), O::toRetornoLiquidado);
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRetornoLiquidadoParcialmente), QStringLiteral("07"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoEmTransito), QStringLiteral("Outras ocorrências"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoRegistroConfirmado), QStringLiteral("02–Confirmação de entrada"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(16), O::toRemessaAlterarNumeroDiasProtesto);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), O::toRemessaRegistrar);

    struct Case { O tipo; const char* motivo; const char* texto; };
    const Case cases[] = {
        {O::toRetornoBaixado, "AA", "Baixa por pagamento"},
        {O::toRetornoBaixado, "00", "00 - Outros Motivos"},
        {O::toRetornoBaixado, "09", "Comandado Banco"},
        {O::toRetornoRegistroRecusado, "07", "07 - Outros Motivos"},
        {O::toRetornoRegistroRecusado, "86", "86-Seu número inválido (para retorno de alteração)"},
        {O::toRetornoDebitoTarifas, "AA", "Tarifa de formulário Pré-Impresso"},
        {O::toRetornoLiquidadoAposBaixaOuNaoRegistro, "3", "No próprio banco"},
        {O::toRetornoRegistroConfirmado, "A4", "Sacado DDA"},
        {O::toRetornoTituloEmSer, "97", "Título em cartório"},
        {O::toRetornoVencimentoAlterado, "01", "01 - Outros Motivos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, QLatin1String(c.motivo)), QString::fromUtf8(c.texto));
    }
}

// Every reader of the banks added with Banrisul refuses a file cut short, instead of reading it.
TEST(BancoBanrisul, ReturnReadersOfTheStateBanksRefuseShortFiles)
{
    const TVIRuTipoCobranca bancos[] = {
        TVIRuTipoCobranca::cobBanrisul,        TVIRuTipoCobranca::cobBanese,         TVIRuTipoCobranca::cobBanestes,
        TVIRuTipoCobranca::cobBancoDaAmazonia, TVIRuTipoCobranca::cobBancoDoNordeste, TVIRuTipoCobranca::cobCaixaSicob,
    };
    for (TVIRuTipoCobranca tipo : bancos) {
        TVIRuBoleto boleto;
        BoletoTeste::configurar(boleto, QStringLiteral("1234"), tipo);
        boleto.LeCedenteRetorno = true;
        const QString numero = QString::number(boleto.Banco().Numero()).rightJustified(3, QLatin1Char('0'));
        const QString h240 = (numero + QStringLiteral("00000")).leftJustified(142, QLatin1Char(' ')) + QStringLiteral("2");
        const QString h400 = QStringLiteral("02RETORNO").leftJustified(76, QLatin1Char(' ')) + numero;
        for (const QStringList& linhas : {QStringList{h240.leftJustified(240)}, QStringList{h240.leftJustified(240), QString(240, QLatin1Char(' '))},
                                          QStringList{h400.leftJustified(400)}, QStringList{h400.leftJustified(400), QString(400, QLatin1Char('1'))}}) {
            boleto.LayoutRemessa = linhas.first().size() == 240 ? TVIRuLayoutRemessa::c240 : TVIRuLayoutRemessa::c400;
            const QString erro = msg([&] {
                if (boleto.LayoutRemessa == TVIRuLayoutRemessa::c240)
                    boleto.Banco().BancoClass().LerRetorno240(linhas);
                else
                    boleto.Banco().BancoClass().LerRetorno400(linhas);
            });
            EXPECT_NE(erro, QStringLiteral("(nenhuma mensagem)")) << boleto.Banco().Nome().toStdString() << " " << linhas.size();
        }
    }
}

}  // namespace bancobanrisul_test
