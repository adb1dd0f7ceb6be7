// Pefisa: a slip worked by hand, the 710-character detail field by field with its message
// record, values that would be cut refused, and a return built from the bank's positions.
#include "finance/boleto/virubancopefisa.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void pefisa(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoPefisa);
    TVIRuCedente& c = boleto.Cedente();
    c.CodigoTransmissao = QStringLiteral("123456");
    c.Nome = QStringLiteral("Loja Açaí Ltda");
    c.Cidade = QStringLiteral("Curitiba");
    c.UF = QStringLiteral("PR");
    c.CEP = QStringLiteral("80020-000");
}

// Places texts at 1-based positions of a line of blanks.
QString linha(int largura, std::initializer_list<std::pair<int, const char*>> campos)
{
    QString l(largura, QLatin1Char(' '));
    for (const auto& [pos, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        l.replace(pos - 1, t.size(), t);
    }
    return l;
}

}  // namespace

TEST(BancoPefisa, IdentityAndRecordTables)
{
    TVIRuBoleto boleto;
    pefisa(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("PEFISA"));
    EXPECT_EQ(boleto.Banco().Numero(), 174);
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(174, QString()), TVIRuTipoCobranca::cobBancoPefisa);
    EXPECT_EQ(TVIRuBancoPefisa::ProblemasDeLayout(), QStringList());
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroHeader240(1); }), QStringLiteral("Não implementado CNAB240"));
}

TEST(BancoPefisa, CheckDigitAndBarcodeWorkedByHand)
{
    TVIRuBoleto boleto;
    pefisa(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("10"), QStringLiteral("5"), Currency::fromScaled(12345, 2),
                            QDate(2025, 3, 10));
    // 10 0000000005: 5x2 + 1x7 = 17, remainder 6 -> 5.
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("5"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("0100000000005 5"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/5678"));
    // 1749 1016 0000012345 | 000000005678 0000000005 10 4: weighted sum 436, remainder 7 -> 4.
    EXPECT_EQ(boleto.Banco().MontarCodigoBarras(t), QStringLiteral("17494101600000123450000000056780000000005104"));
    // 10 0000000123: 3x2 + 2x3 + 1x4 + 1x7 = 23, remainder 1 -> P.
    t.setNossoNumero(QStringLiteral("123"));
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("P"));
}

TEST(BancoPefisa, DetailFieldByFieldAndTheMessageRecord)
{
    TVIRuBoleto boleto;
    pefisa(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("10"), QStringLiteral("5"), Currency(200), QDate(2025, 3, 10));
    t.NumeroDocumento = QStringLiteral("NF-77");
    t.SeuNumero.clear();
    t.EspecieDoc = QStringLiteral("dm");
    t.Aceite = TVIRuAceiteTitulo::atSim;
    t.DataDocumento = QDate(2025, 2, 1);
    t.ValorMoraJuros = Currency(3);
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
    t.DataDesconto = QDate(1999, 12, 31);
    t.MultaValorFixo = true;
    t.PercentualMulta = Currency(5);
    t.Mensagem = {QStringLiteral("primeira"), QStringLiteral("Não receber após"), QStringLiteral("terceira")};
    QStringList remessa{QStringLiteral("header")};
    boleto.Banco().GerarRegistroTransacao400(t, remessa);
    ASSERT_EQ(remessa.size(), 3);
    const QString& d = remessa[1];
    ASSERT_EQ(d.size(), 710);
    struct Campo {
        int pos, len;
        const char* esperado;
    };
    const Campo campos[] = {
        {1, 3, "102"}, {4, 14, "11222333000181"}, {18, 12, "123456      "},
        {38, 25, "NF-77                    "}, {63, 12, "000000000055"}, {107, 4, "1001"},
        {111, 10, "NF-77     "}, {121, 6, "100325"}, {127, 13, "0000000020000"}, {148, 3, "01A"},
        {151, 6, "010225"}, {161, 13, "0000000000020"}, {174, 6, "000000"}, {382, 3, "202"},
        {395, 6, "000002"}, {401, 2, "02"}, {417, 14, "LOJA ACAI LTDA"}, {497, 15, "CURITIBA       "},
        {512, 10, "PR80020000"}, {642, 6, "      "}, {648, 13, "             "}, {709, 2, "  "},
    };
    for (const Campo& c : campos)
        EXPECT_EQ(d.mid(c.pos - 1, c.len), QLatin1String(c.esperado)) << "at " << c.pos;
    const QString& m = remessa[2];
    ASSERT_EQ(m.size(), 400);
    EXPECT_EQ(m.mid(0, 17), QStringLiteral("2NAO RECEBER APOS"));
    EXPECT_EQ(m.mid(81, 8), QStringLiteral("TERCEIRA"));
    EXPECT_EQ(m.mid(161, 160), QString(160, QLatin1Char(' ')));
    EXPECT_EQ(m.mid(365, 35), QStringLiteral("NF-77     1003250000000020000000003"));

    t.Mensagem = {QStringLiteral("uma linha")};
    boleto.Banco().GerarRegistroTransacao400(t, remessa);
    EXPECT_EQ(remessa.size(), 4);
}

// Cut, these would send the title under another account or number: refused, nothing written.
TEST(BancoPefisa, ValuesThatWouldBeCutAreRefused)
{
    TVIRuBoleto boleto;
    pefisa(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("10"), QStringLiteral("5"), Currency(200), QDate(2025, 3, 10));
    QStringList remessa;
    boleto.Cedente().CodigoTransmissao = QStringLiteral("1234567890123");
    EXPECT_EQ(msg([&] { boleto.Banco().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("Código de transmissão da Pefisa deve ter até 12 caracteres: 1234567890123"));
    boleto.Cedente().CodigoTransmissao = QStringLiteral("123456");
    t.Mensagem = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                  QStringLiteral("5"), QStringLiteral("6")};
    EXPECT_EQ(msg([&] { boleto.Banco().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("A Pefisa aceita até 5 linhas de mensagem por título."));
    EXPECT_TRUE(remessa.isEmpty());
    t.setCarteira(QStringLiteral("123"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Código do beneficiário (até 12 dígitos) e carteira (2 dígitos) da Pefisa inválidos: %1 123")
                  .arg(boleto.Cedente().CodigoCedente));
}

TEST(BancoPefisa, CodeTablesAndTexts)
{
    TVIRuBoleto boleto;
    pefisa(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaOutrasAlteracoes), QStringLiteral("31"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(10), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipo(72), T::toRetornoBaixaAutomatica);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoBaixaAutomatica), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    TVIRuBancoClass& c = b.BancoClass();
    struct Case {
        T tipo;
        int codigo;
        const char16_t* texto;
    };
    const Case cases[] = {
        {T::toRetornoRegistroRecusado, 9052, u"9052-Data de desconto 2 inválida"},
        {T::toRetornoLiquidado, 9052, u"9052-Data de desconto inválida"},
        {T::toRetornoLiquidado, 9078, u"9078-Não existe endereço, uf e cidade para o título"},
        {T::toRetornoBaixadoViaArquivo, 0, u"0000-Baixa comandada cliente arquivo"},
        {T::toRetornoLiquidado, 0, u""},
        {T::toRetornoLiquidado, 9999, u""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(k.tipo, k.codigo), QString::fromUtf16(k.texto)) << k.codigo;
}

TEST(BancoPefisa, ReturnReadFromABuiltFile)
{
    TVIRuBoleto boleto;
    pefisa(boleto);
    const QStringList arquivo{
        linha(400, {{1, "02RETORNO"}, {27, "12345"}, {38, "6"}, {39, "5678"}, {77, "174"}, {95, "150325"}, {109, "00042"}}),
        linha(400, {{1, "102"}, {4, "11222333000181"}, {22, "010"}, {38, "SEU-1"}, {71, "0000000005"}, {109, "06"},
                    {111, "140325"}, {117, "NF-77"}, {147, "100325"}, {153, "0000000020000"}, {166, "2370123"},
                    {254, "0000000019950"}, {296, "150325"}, {319, "92"}}),
        linha(400, {{1, "102"}, {22, "010"}, {71, "0000000006"}, {109, "03"}, {153, "0000000001000"}}),
        linha(400, {{1, "102"}, {22, "010"}, {71, "0000000007"}, {109, "19"}, {295, "A"}}),
        linha(400, {{1, "9"}}),
    };
    boleto.Banco().BancoClass().LerRetorno400(arquivo);
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 15));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3);
    const TVIRuTitulo& l = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(l.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(l.NossoNumero(), QStringLiteral("0000000005"));
    EXPECT_EQ(l.Carteira(), QStringLiteral("10"));
    EXPECT_EQ(l.ValorDocumento(), Currency(200));
    EXPECT_EQ(l.ValorPago, Currency::fromScaled(19950, 2));
    EXPECT_EQ(l.Liquidacao.Banco, 237);
    EXPECT_EQ(l.DataCredito, QDate(2025, 3, 15));
    EXPECT_EQ(l.MotivoRejeicaoComando, QStringList{QStringLiteral("92")});
    const TVIRuTitulo& r = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(r.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(r.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Sem Motivo")});
    const TVIRuTitulo& p = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(p.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A - Aceito")});

    TVIRuBoleto outro;
    pefisa(outro);
    outro.Cedente().CodigoTransmissao = QStringLiteral("999");
    EXPECT_EQ(msg([&] { outro.Banco().BancoClass().LerRetorno400(arquivo); }),
              QStringLiteral("Código da Empresa do arquivo inválido"));
}
