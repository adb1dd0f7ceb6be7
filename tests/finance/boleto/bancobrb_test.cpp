// BRB: the ASBACE key with its two check digits, barcodes and digitable lines worked by hand,
// the printed fields and the values that do not fit refused.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancobrb.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancobrb_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;

namespace {

void configurarBRB(TVIRuBoleto& boleto, const QString& agencia = QStringLiteral("058"),
                   const QString& conta = QStringLiteral("004567"), const QString& digito = QStringLiteral("3"),
                   const QString& modalidade = QStringLiteral("2"))
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBRB);
    boleto.Cedente().setAgencia(agencia);
    boleto.Cedente().setConta(conta);
    boleto.Cedente().ContaDigito = digito;
    boleto.Cedente().Modalidade = modalidade;
}

TVIRuBancoBRB& brb(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuBancoBRB&>(boleto.Banco().BancoClass());
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"07092101600000123450000580045673200078907009", "07090.00053 80045.673201 00789.070091 2 10160000012345"},
    {"07091112900000001000000580045673200000507098", "07090.00053 80045.673201 00005.070982 1 11290000000100"},
    {"07097132700009999990001239876540112345607008", "07090.00129 39876.540111 23456.070087 7 13270000999999"},
};

}  // namespace

TEST(BancoBRB, IdentityAndSelector)
{
    TVIRuBoleto boleto;
    configurarBRB(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("BRB"));
    EXPECT_EQ(boleto.Banco().Numero(), 70);
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 75);
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(70, QString()), TVIRuTipoCobranca::cobBRB);
}

TEST(BancoBRB, AsbaceKeyAndPrintedFields)
{
    EXPECT_EQ(TVIRuBancoBRB::CalculaDigitosChaveASBACE(QStringLiteral("00005800456732000789070")), QStringLiteral("09"));
    TVIRuBoleto boleto;
    configurarBRB(boleto);
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("789"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(brb(boleto).MontarChaveASBACE(t), QStringLiteral("0000580045673200078907009"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("200078907009"));
    // Remainder 1 moves the first digit from 8 to 9.
    t.setNossoNumero(QStringLiteral("5"));
    EXPECT_EQ(brb(boleto).MontarChaveASBACE(t), QStringLiteral("0000580045673200000507098"));
    boleto.Cedente().setAgencia(QStringLiteral("58"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("000-058.004.567-3"));
}

TEST(BancoBRB, BarcodesAndLines)
{
    struct Case {
        const char* agencia;
        const char* conta;
        const char* digito;
        const char* modalidade;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
    };
    const Case cases[] = {
        {"058", "004567", "3", "2", "789", QDate(2025, 3, 10), Currency::fromScaled(12345, 2)},
        {"058", "004567", "3", "2", "5", QDate(2025, 7, 1), Currency::fromScaled(100, 2)},
        {"123", "987654", "0", "1", "123456", QDate(2026, 1, 15), Currency::fromScaled(999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TVIRuBoleto boleto;
        configurarBRB(boleto, QString::fromLatin1(c.agencia), QString::fromLatin1(c.conta),
                      QString::fromLatin1(c.digito), QString::fromLatin1(c.modalidade));
        TVIRuTitulo& t = titulo(boleto, QString(), QString::fromLatin1(c.nossoNumero), c.valor, c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QString::fromLatin1(kSlips[i].barras)) << i;
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QString::fromLatin1(kSlips[i].linha)) << i;
    }
}

// A value cut to its place in the key would pay another account or settle another title.
TEST(BancoBRB, RefusesWhatDoesNotFitTheKey)
{
    TVIRuBoleto boleto;
    configurarBRB(boleto);
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("1234567"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Nosso número deve ter até 6 dígitos para o BRB: 1234567"));
    t.setNossoNumero(QStringLiteral("12"));
    boleto.Cedente().ContaDigito = QStringLiteral("12");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(t); }),
              QStringLiteral("Dígito da conta deve ter até 1 dígito para o BRB: 12"));
    boleto.Cedente().ContaDigito = QStringLiteral("3");
    boleto.Cedente().setAgencia(QStringLiteral("12A"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoCodigoCedente(t); }),
              QStringLiteral("Agência deve ter até 3 dígitos para o BRB: 12A"));
    boleto.Cedente().setAgencia(QStringLiteral("58"));
    boleto.Cedente().Modalidade = QStringLiteral("  ");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Campo Modalidade não informado, impossivel continuar."));
}

TEST(BancoBRB, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

namespace {

QString detalhe(TVIRuBoleto& boleto, TVIRuTitulo& t)
{
    QStringList remessa;
    boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa);
    return remessa.value(0);
}

// A 400-character return line with the given (1-based position, text) fields.
QString linha(const QList<std::pair<int, QString>>& campos)
{
    QString l(400, QLatin1Char(' '));
    for (const auto& [inicio, texto] : campos)
        l.replace(inicio - 1, texto.size(), texto);
    return l;
}

QStringList retorno(const QList<QString>& detalhes)
{
    QStringList r{linha({{1, QStringLiteral("02RETORNO")}, {95, QStringLiteral("15032025")}})};
    r += detalhes;
    r.append(linha({{1, QStringLiteral("9")}}));
    return r;
}

QString tituloRetorno(const char* ocorrencia, const char* vencimento, const char* nossoNumero = "000000000789")
{
    return linha({{1, QStringLiteral("1")},
                  {71, QString::fromLatin1(nossoNumero)},
                  {93, QStringLiteral("SEU-1")},
                  {109, QString::fromLatin1(ocorrencia)},
                  {111, QStringLiteral("14032025")},
                  {129, QStringLiteral("DOC-1")},
                  {149, QString::fromLatin1(vencimento)},
                  {157, QStringLiteral("0000000012345")},
                  {258, QStringLiteral("0000000012000")},
                  {300, QStringLiteral("00000000")}});
}

}  // namespace

TEST(BancoBRB, RemittanceHeaderAndDetailFields)
{
    TVIRuBoleto boleto;
    configurarBRB(boleto);
    boleto.Cedente().Nome = QStringLiteral("Padaria São João");
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("789"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    t.DataDocumento = QDate(2025, 3, 1);
    t.SeuNumero = QStringLiteral("nf-10");
    QStringList remessa;
    boleto.Banco().BancoClass().GerarRegistroHeader400(1, remessa);
    ASSERT_EQ(remessa.size(), 1);
    EXPECT_EQ(remessa[0].size(), 39);
    EXPECT_EQ(remessa[0].left(19), QStringLiteral("DCB0010750580045673"));
    EXPECT_EQ(remessa[0].mid(33), QStringLiteral("000002"));
    const QString d = detalhe(boleto, t);
    ASSERT_EQ(d.size(), 400);
    EXPECT_EQ(d.left(12), QStringLiteral("010580045673"));
    EXPECT_EQ(d.mid(122, 14), QStringLiteral("NF-10        2"));
    EXPECT_EQ(d.mid(136, 21), QStringLiteral("010320252100020700050"));
    EXPECT_EQ(d.mid(187, 34), QStringLiteral("1003202500000000012345200078907009"));
    EXPECT_EQ(d.mid(288, 40).trimmed(), QStringLiteral("PADARIA SÃO JOÃO"));
    EXPECT_EQ(TVIRuBancoBRB::ProblemasDeLayout(), QStringList());

    boleto.Cedente().Modalidade = QStringLiteral("3");
    EXPECT_EQ(detalhe(boleto, t).mid(209, 12), QStringLiteral("000000000000"));
    t.ValorDesconto = Currency(1);
    t.DataDesconto = QDate(2025, 3, 5);
    EXPECT_EQ(detalhe(boleto, t).mid(251, 10), QStringLiteral("5305032025"));   // the discount's code and date
}

TEST(BancoBRB, RemittanceInstructions)
{
    struct Case {
        bool juros, multa;
        int protesto, limite;   // days after the due date, -1 for none
        const char* instrucoes;  // positions 276-283
    };
    const Case cases[] = {
        {true, true, 5, -1, "09050100"},
        {false, false, -1, 0, "13000000"},
        {false, false, -1, 10, "94100000"},
        {true, false, -1, 3, "01009403"},
        {false, false, -1, -1, "00000000"},
    };
    for (const Case& c : cases) {
        TVIRuBoleto boleto;
        configurarBRB(boleto);
        const QDate venc(2025, 3, 10);
        TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("789"), Currency(100), venc);
        if (c.juros)
            t.ValorMoraJuros = Currency::fromScaled(50, 2);
        if (c.multa)
            t.PercentualMulta = Currency(2);
        if (c.protesto >= 0)
            t.setDataProtesto(venc.addDays(c.protesto));
        if (c.limite >= 0)
            t.DataLimitePagto = venc.addDays(c.limite);
        EXPECT_EQ(detalhe(boleto, t).mid(275, 8), QString::fromLatin1(c.instrucoes)) << c.instrucoes;
        EXPECT_EQ(t.Instrucao1, QString::fromLatin1(c.instrucoes).left(2));
    }
}

TEST(BancoBRB, RemittanceRefusesWithoutWriting)
{
    TVIRuBoleto boleto;
    configurarBRB(boleto);
    boleto.Cedente().Modalidade.clear();
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("789"), Currency(1), QDate(2025, 3, 10));
    QStringList remessa;
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("Campo Modalidade não informado, impossivel continuar."));
    boleto.Cedente().Modalidade = QStringLiteral("2");
    t.DataLimitePagto = QDate(2025, 9, 10);
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("Prazo acima de 99 dias para o BRB: 184"));
    t.DataLimitePagto = QDate();
    boleto.Cedente().Convenio = QStringLiteral("12345");
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("Convênio deve ter até 4 caracteres para o BRB: 12345"));
    EXPECT_TRUE(remessa.isEmpty());
    EXPECT_TRUE(t.Instrucao1.isEmpty());
}

TEST(BancoBRB, ReturnReadsTitlesAndRefusesBadLines)
{
    TVIRuBoleto boleto;
    configurarBRB(boleto);
    boleto.Banco().BancoClass().LerRetorno400(
        retorno({tituloRetorno("00", "10032025"), tituloRetorno("03", "00000000")}));
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 15));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoBaixadoPorDevolucao);
    EXPECT_EQ(a.SeuNumero.trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(a.NumeroDocumento.trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(a.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(a.DataOcorrencia, QDate(2025, 3, 14));
    EXPECT_EQ(a.ValorDocumento(), Currency::fromScaled(12345, 2));
    EXPECT_EQ(a.ValorRecebido, Currency(120));
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("000000000789"));
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoOutrasOcorrencias);
    EXPECT_FALSE(b.Vencimento().isValid());

    // A letter in the nosso número refuses its line only; the other title is kept.
    EXPECT_EQ(msg([&] {
                  boleto.Banco().BancoClass().LerRetorno400(
                      retorno({tituloRetorno("06", "10032025", "0000000007A9"), tituloRetorno("02", "10032025")}));
              }),
              QStringLiteral("Linha 2 do arquivo de retorno: posições 71 a 82 deveriam ser numéricas (\"0000000007A9\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    EXPECT_EQ(boleto.ListadeBoletos()[0]->OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoRegistroConfirmado);

    QStringList semTrailer = retorno({tituloRetorno("02", "10032025")});
    semTrailer.removeLast();
    semTrailer.append(tituloRetorno("02", "10032025"));
    EXPECT_NE(msg([&] { boleto.Banco().BancoClass().LerRetorno400(semTrailer); }).indexOf(u"trailer"), -1);

    boleto.NomeArqRetorno = QStringLiteral("x.ret");
    QStringList outro = retorno({});
    outro[0] = linha({{1, QStringLiteral("02REMESSA")}});
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().LerRetorno400(outro); }),
              QStringLiteral("x.retnão é um arquivo de retorno do BRB"));
}

TEST(BancoBRB, RemittanceAndReturnMatchTheReferenceFiles)
{
    TVIRuBoleto boleto;
    configurarBRB(boleto);
    TVIRuTitulo& a = titulo(boleto, QString(), QStringLiteral("789"), Currency::fromScaled(12345, 2), QDate(2025, 3, 10));
    a.SeuNumero = QStringLiteral("NF-10");
    TVIRuTitulo& b = titulo(boleto, QString(), QStringLiteral("790"), Currency(250), QDate(2025, 4, 20));
    b.SeuNumero = QStringLiteral("NF-11");
    b.ValorDesconto = Currency(5);
    b.DataDesconto = QDate(2025, 4, 10);
    // Masked on purpose: the header carries the day and time the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(1), 1, {{20, 14}}),
                                   QStringLiteral("brb_remessa_400.rem"));

    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("brb_retorno_400.ret")), QString());
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->NossoNumero(), QStringLiteral("000000000789"));
    EXPECT_EQ(l[0]->SeuNumero.trimmed(), QStringLiteral("NF-10"));
    EXPECT_EQ(l[0]->OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(l[0]->ValorRecebido, Currency::fromScaled(12345, 2));
    EXPECT_EQ(l[0]->DataOcorrencia, QDate(2025, 3, 14));
    EXPECT_EQ(l[1]->NossoNumero(), QStringLiteral("000000000790"));
    EXPECT_EQ(l[1]->OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoRegistroConfirmado);
    EXPECT_EQ(l[1]->Vencimento(), QDate(2025, 4, 20));
    EXPECT_EQ(l[1]->ValorDocumento(), Currency(250));
}

}  // namespace bancobrb_test
