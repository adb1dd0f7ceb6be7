// Safra through Bradesco: the nosso número digit worked by hand, the barcode, Safra's code
// tables, the CNAB 400 remittance with its trailer totals against a reference file, and returns
// under 422 read back from independently built files.
#include "finance/boleto/virubancosafrabradesco.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace safrabradesco_test {

using BoletoTeste::configurar;
using BoletoTeste::retornoLido;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void safra(TVIRuBoleto& boleto)
{
    configurar(boleto, {}, TVIRuTipoCobranca::cobSafraBradesco);
    boleto.Cedente().CodigoCedente = QStringLiteral("12340001234506");
}

}  // namespace

TEST(SafraBradesco, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoSafraBradesco::ProblemasDeLayout(), QStringList());
}

TEST(SafraBradesco, NossoNumeroAndBarcodeWorkedByHand)
{
    TVIRuBoleto boleto;
    safra(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    t.DataDocumento = QDate(2025, 1, 2);
    // 09 25 000000071 with weights 2 to 7 sums 123, remainder 2: the digit is 9.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("09/25 000000071-9"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/0012345-6"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("23798101600000150001234092500000007100123450"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    t.setNossoNumero(QStringLiteral("14"));   // remainder 1
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("P"));
    t.setNossoNumero(QStringLiteral("5"));    // remainder 0
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("0"));
    t.DataDocumento = QDate();
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t).left(6), QStringLiteral("09/99 "));
}

TEST(SafraBradesco, CodeTables)
{
    TVIRuBoleto boleto;
    safra(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodOcorrenciaToTipo(16), T::toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoBaixadoFrancoPagamento), QStringLiteral("16"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(17), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidado), QStringLiteral("06-Liquidacao Normal"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(7), T::toRemessaAlterarUsoEmpresa);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(16), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 0), QStringLiteral("000 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 115),
              QStringLiteral("115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 29),
              QStringLiteral("029-Nosso Numero Com Digito de Controle Errado"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 120), QStringLiteral("120 - Outros Motivos"));
    EXPECT_TRUE(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 2).startsWith(QStringLiteral("002-")));
}

TEST(SafraBradesco, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    safra(boleto);
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("09"), QStringLiteral("71"), Currency::fromScaled(150, 2), QDate(2025, 3, 10));
    t1.EspecieDoc = QStringLiteral("dm");
    t1.Instrucao2 = QStringLiteral("10");
    t1.setDataProtesto(QDate(2025, 3, 15));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("72"), Currency::fromScaled(225, 2), QDate(2025, 3, 20));
    t2.EspecieDoc = QStringLiteral("XX");
    t2.Instrucao1 = QStringLiteral("1");
    t2.Instrucao2 = QStringLiteral("09");
    t2.setDataProtesto(QDate(2025, 3, 25));   // not written: the instruction is not 10
    t2.OcorrenciaOriginal.Tipo = T::toRemessaCobrarJurosMora;
    t2.DataMulta = QDate(2025, 3, 21);
    t2.PercentualMulta = Currency(2);
    t2.ValorAbatimento = Currency::fromScaled(950, 2);
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("safrabradesco_remessa_400.rem"));
    // A second remittance starts its count and total again.
    const QByteArray outra = boleto.GerarRemessaBytes(8);
    EXPECT_TRUE(outra.contains(QByteArray("00000002000000000000375008000004")));
}

TEST(SafraBradesco, RemittanceRefusesWhatDoesNotFit)
{
    struct Caso {
        const char* nome;
        std::function<void(TVIRuBoleto&, TVIRuTitulo&)> mudar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"a pledged title", [](TVIRuBoleto&, TVIRuTitulo& t) { t.CaracTitulo = TVIRuCaracTitulo::tcCaucionada; },
         "Característica do título não aceita pelo Banco Safra: só simples ou vinculada"},
        {"an abatement of 10.00", [](TVIRuBoleto&, TVIRuTitulo& t) { t.ValorAbatimento = Currency(10); },
         "Valor 1000 não cabe em 3 dígitos"},
        {"an agency of six characters", [](TVIRuBoleto& b, TVIRuTitulo&) { b.Cedente().AgenciaDigito = QStringLiteral("55"); },
         "Agência não cabe em 5 caracteres do arquivo: 123455"},
        {"a three-letter species", [](TVIRuBoleto&, TVIRuTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "Espécie do documento não cabe em 2 caracteres do arquivo: DMI"},
        {"a CEP of nine digits", [](TVIRuBoleto&, TVIRuTitulo& t) { t.Sacado.CEP = QStringLiteral("800100001"); },
         "CEP não cabe em 8 dígitos do arquivo: 800100001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVIRuBoleto boleto;
        safra(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
        c.mudar(boleto, t);
        QStringList remessa{QStringLiteral("header")};
        const QString m = msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); });
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(remessa.size(), 1);
    }
    // Agency 0381 with digit 7, and 381 without one, as the bank reads them.
    TVIRuBoleto boleto;
    safra(boleto);
    boleto.Cedente().setAgencia(QStringLiteral("0381"));
    boleto.Cedente().AgenciaDigito = QStringLiteral("7");
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    QStringList remessa;
    boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa);
    EXPECT_EQ(remessa.value(0).mid(142, 5), QStringLiteral("03817"));
}

TEST(SafraBradesco, Return400Under422)
{
    TVIRuBoleto boleto;
    safra(boleto);
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("safrabradesco_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0]->NossoNumero(), QStringLiteral("000000071"));
    EXPECT_EQ(l[0]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_TRUE(l[0]->MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(l[0]->ValorRecebido, Currency::fromScaled(15120, 2));
    EXPECT_EQ(l[0]->ValorMoraJuros, Currency::fromScaled(120, 2));
    EXPECT_EQ(l[0]->ValorOutrasDespesas, Currency::fromScaled(10, 2));
    EXPECT_EQ(l[0]->DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(l[0]->Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(l[1]->MotivoRejeicaoComando, QStringList{QStringLiteral("029")});
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("029-Nosso Numero Com Digito de Controle Errado")});
    EXPECT_FALSE(l[1]->Vencimento().isValid());
    EXPECT_EQ(l[2]->OcorrenciaOriginal.Tipo, T::toRetornoOutrasOcorrencias);
    EXPECT_TRUE(l[2]->MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));

    struct Caso {
        const char* nome;
        std::function<void(TVIRuBoleto&)> mudar;
        const char* arquivo;
        const char* mensagem;
        size_t titulos;
    };
    const Caso casos[] = {
        {"Bradesco's own number", [](TVIRuBoleto&) {}, "safrabradesco_retorno_400_banco237.ret",
         "não é um arquivo de retorno do Banco Safra", 0},
        {"another company code", [](TVIRuBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("12340001234507"); },
         "safrabradesco_retorno_400.ret", "Código da Empresa do arquivo inválido.", 0},
        {"another account", [](TVIRuBoleto& b) { b.Cedente().setConta(QStringLiteral("54321")); }, "safrabradesco_retorno_400.ret",
         "Agencia: 1234 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!", 0},
        {"a truncated file", [](TVIRuBoleto&) {}, "safrabradesco_retorno_400_truncado.ret",
         "o arquivo termina sem o registro trailer; o arquivo está incompleto", 1},
        {"a motive that is no number", [](TVIRuBoleto&) {}, "safrabradesco_retorno_400_motivo_nao_numerico.ret", "Linha 3 ", 2},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TVIRuBoleto outro;
        safra(outro);
        k.mudar(outro);
        const QString m = retornoLido(outro, QLatin1String(k.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(k.mensagem))) << m.toStdString();
        EXPECT_EQ(outro.ListadeBoletos().size(), k.titulos);
    }
    TVIRuBoleto livre;
    safra(livre);
    livre.Cedente().CodigoCedente.clear();
    livre.LeCedenteRetorno = true;
    EXPECT_EQ(retornoLido(livre, QStringLiteral("safrabradesco_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(livre.Cedente().CodigoCedente, QStringLiteral("12340001234506"));
    EXPECT_EQ(livre.Cedente().ContaDigito, QStringLiteral("6"));
}

}  // namespace safrabradesco_test
