// Banco Safra: the nosso número digit and the barcode worked by hand, the slip fields, and the
// CNAB 400 remittance against a reference file, with its totals per remittance.
#include "finance/boleto/virubancosafra.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/printers.h"

#include <QFile>
#include <gtest/gtest.h>

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void safra(TVIRuBoleto& boleto)
{
    configurar(boleto, {}, TVIRuTipoCobranca::cobBancoSafra);
}

}  // namespace

TEST(Safra, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoSafra::ProblemasDeLayout(), QStringList());
}

TEST(Safra, DigitBarcodeAndFieldsWorkedByHand)
{
    TVIRuBoleto boleto;
    safra(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    // 000000071 with weights 2 to 9 sums 23, remainder 1: the digit is 0.
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("0"));
    t.setNossoNumero(QStringLiteral("14"));   // sum 11, remainder 0
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("1"));
    t.setNossoNumero(QStringLiteral("71"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("000000071"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234 / 000123456"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("42292101600000150007012340001234560000000712"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
}

TEST(Safra, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    safra(boleto);
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("1"), QStringLiteral("71"), Currency::fromScaled(150, 2), QDate(2025, 3, 10));
    t1.EspecieDoc = QStringLiteral("DM");
    t1.Instrucao1 = QStringLiteral("16");
    t1.PercentualMulta = Currency(2);
    t1.DataMulta = QDate(2025, 3, 21);
    t1.DataBaixa = QDate(2025, 3, 10);   // on the due date: no days
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("72"), Currency::fromScaled(225, 2), QDate(2025, 3, 10));
    t2.EspecieDoc = QStringLiteral("X");
    t2.Instrucao2 = QStringLiteral("09");   // replaced: the third instruction asks for protest days
    t2.Instrucao3 = QStringLiteral("5");
    t2.OcorrenciaOriginal.Tipo = T::toRemessaConcederAbatimento;
    t2.ValorAbatimento = Currency::fromScaled(950, 2);
    t2.PercentualMulta = Currency(2);
    t2.Instrucao1.clear();
    t2.DataBaixa = QDate(2025, 3, 15);
    t2.DataMoraJuros = QDate(2025, 3, 13);
    t2.TipoDesconto = TVIRuTipoDesconto::tdValorFixoAteDataInformada;
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    const QByteArray esperado = BoletoTeste::lerArquivo(QStringLiteral("safra_remessa_400.rem"));
    if (gerado != esperado) {
        QFile got(QStringLiteral("safra_remessa_400.rem.got"));
        if (got.open(QIODevice::WriteOnly))
            got.write(gerado);
    }
    EXPECT_EQ(gerado, esperado);
    // A second remittance counts only its own titles.
    EXPECT_EQ(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}), esperado);
}

TEST(Safra, RemittanceRefusesWhatDoesNotFit)
{
    struct Caso {
        const char* nome;
        std::function<void(TVIRuTitulo&)> mudar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"a third instruction that is no number", [](TVIRuTitulo& t) { t.Instrucao3 = QStringLiteral("X"); },
         "Instrução 3 deve ter até 2 dígitos para o Banco Safra: X"},
        {"a three-letter species", [](TVIRuTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "Espécie do documento não cabe em 2 caracteres do arquivo: DMI"},
        {"a write-off after 1000 days", [](TVIRuTitulo& t) { t.DataBaixa = QDate(2027, 12, 5); },
         "Prazo de baixa não cabe em 3 dígitos do arquivo: 1000 dias"},
        {"a document number of 11 characters", [](TVIRuTitulo& t) { t.NumeroDocumento = QStringLiteral("NF1001-1234"); },
         "Número do documento não cabe em 10 caracteres do arquivo: NF1001-1234"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVIRuBoleto boleto;
        safra(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
        c.mudar(t);
        QStringList remessa{QStringLiteral("header")};
        EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(remessa.size(), 1);
    }
}

TEST(Safra, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    safra(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("1"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    t1.EspecieDoc = QStringLiteral("DM");
    t1.ValorMoraJuros = Currency::fromScaled(5, 2);
    t1.DataMoraJuros = QDate(2025, 3, 11);
    t1.setDataProtesto(QDate(2025, 3, 17));
    t1.setDiasDeProtesto(5);
    t1.setTipoDiasProtesto(TVIRuTipoDiasIntrucao::diUteis);
    t1.PercentualMulta = Currency(2);
    t1.DataMulta = QDate(2025, 3, 11);
    t1.Mensagem = {QStringLiteral("Pagar até o vencimento")};
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("72"), Currency(225), QDate(2025, 3, 10));
    t2.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    t2.EspecieDoc = QStringLiteral("17");
    t2.Instrucao2 = QStringLiteral("1");
    t2.DataBaixa = QDate(2025, 3, 15);
    // Masked on purpose: the headers carry the moment the file is written.
    auto mascarada = [](const QByteArray& r) { return BoletoTeste::mascarar(BoletoTeste::mascarar(r, 1, {{144, 14}}), 2, {{192, 8}}); };
    const QByteArray gerado = mascarada(boleto.GerarRemessaBytes(7));
    const QByteArray esperado = BoletoTeste::lerArquivo(QStringLiteral("safra_remessa_240.rem"));
    if (gerado != esperado) {
        QFile got(QStringLiteral("safra_remessa_240.rem.got"));
        if (got.open(QIODevice::WriteOnly))
            got.write(gerado);
    }
    EXPECT_EQ(gerado, esperado);
    // The protest code written stays in the slip's first instruction; no protest leaves "3".
    EXPECT_EQ(t1.Instrucao1, QStringLiteral("2"));
    EXPECT_EQ(t2.Instrucao1, QStringLiteral("3"));
    // A second remittance counts only its own slips.
    EXPECT_EQ(mascarada(boleto.GerarRemessaBytes(7)), esperado);
}

TEST(Safra, Remittance240RefusesWhatDoesNotFit)
{
    struct Caso {
        const char* nome;
        std::function<void(TVIRuTitulo&)> mudar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"a species outside the bank's list", [](TVIRuTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); },
         "Espécie de documento informada incorretamente!"},
        {"a document number of 16 characters", [](TVIRuTitulo& t) { t.NumeroDocumento = QStringLiteral("NF1001-123456789"); },
         "Número do documento não cabe em 15 caracteres do arquivo: NF1001-123456789"},
        {"a write-off after 1000 days", [](TVIRuTitulo& t) { t.DataBaixa = QDate(2027, 12, 5); },
         "Prazo de baixa não cabe em 3 dígitos do arquivo: 1000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVIRuBoleto boleto;
        safra(boleto);
        TVIRuBancoClass& b = boleto.Banco().BancoClass();
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
        t.EspecieDoc = QStringLiteral("DM");
        b.GerarRegistroHeader240(1);
        c.mudar(t);
        EXPECT_EQ(msg([&] { b.GerarRegistroTransacao240(t); }), QString::fromUtf8(c.mensagem));
        // Nothing of the refused slip reaches the trailer's counts.
        EXPECT_TRUE(b.GerarRegistroTrailler240({}).startsWith(QStringLiteral("42200015         000002000000")));
        EXPECT_EQ(t.Instrucao1, QString());
    }
}

TEST(Safra, CodeTables)
{
    TVIRuBoleto boleto;
    safra(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodOcorrenciaToTipo(8), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidado), QStringLiteral("06-LIQUIDAÇÃO NORMAL"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoProtestado), QStringLiteral("02-ENTRADA CONFIRMADA"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(77), T::toRetornoRecebimentoInstrucaoAlterarJuros);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(16), T::toRemessaCobrarJurosMora);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 0), QStringLiteral("000 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 150), QStringLiteral("150 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 50),
              QStringLiteral("050 - ABATIMENTO COM VALOR PARA OPERAÇÃO \"01\" (Entrada de Título)"));
    EXPECT_TRUE(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 2).startsWith(QStringLiteral("002-")));
    EXPECT_TRUE(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 14).startsWith(QStringLiteral("014 - ")));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 1), QString());
}

TEST(Safra, Return400)
{
    TVIRuBoleto boleto;
    safra(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("01234000123456");
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("safra_retorno_400.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(l[0]->ValorRecebido, Currency::fromScaled(15120, 2));
    EXPECT_EQ(l[0]->ValorMoraJuros, Currency::fromScaled(120, 2));
    EXPECT_EQ(l[0]->DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(l[0]->EspecieDoc, QStringLiteral("01"));
    EXPECT_EQ(l[1]->MotivoRejeicaoComando, QStringList{QStringLiteral("029")});
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO")});
    EXPECT_FALSE(l[1]->Vencimento().isValid());
    EXPECT_TRUE(l[2]->MotivoRejeicaoComando.isEmpty());   // only refused entries carry a motive
    EXPECT_EQ(boleto.NumeroArquivo, 7);

    struct Caso {
        const char* nome;
        std::function<void(TVIRuBoleto&)> mudar;
        const char* arquivo;
        const char* mensagem;
        size_t titulos;
    };
    const Caso casos[] = {
        {"no details", [](TVIRuBoleto&) {}, "safra_retorno_400_vazio.ret", "", 0},
        {"another company code", [](TVIRuBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("999"); }, "safra_retorno_400.ret",
         "Código da Empresa do arquivo inválido", 0},
        {"a motive that is no number", [](TVIRuBoleto&) {}, "safra_retorno_400_motivo_nao_numerico.ret", "Linha 3 ", 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TVIRuBoleto outro;
        safra(outro);
        outro.Cedente().CodigoCedente = QStringLiteral("01234000123456");
        k.mudar(outro);
        outro.NomeArqRetorno = BoletoTeste::caminhoDados(QLatin1String(k.arquivo));
        const QString m = msg([&] { outro.LerRetorno(); });
        if (*k.mensagem == '\0') {
            EXPECT_EQ(m, QStringLiteral("(nenhuma mensagem)"));
        } else {
            EXPECT_TRUE(m.contains(QString::fromUtf8(k.mensagem))) << m.toStdString();
        }
        EXPECT_EQ(outro.ListadeBoletos().size(), k.titulos);
    }
}

TEST(Safra, Return240)
{
    TVIRuBoleto boleto;
    safra(boleto);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("safra_retorno_240.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->NossoNumero(), QStringLiteral("000000071"));
    EXPECT_EQ(l[0]->ValorRecebido, Currency::fromScaled(15150, 2));   // the second U overwrites the first; the Y is skipped
    EXPECT_EQ(l[0]->MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(l[0]->DescricaoMotivoRejeicaoComando, QStringList{QString()});
    EXPECT_EQ(l[1]->MotivoRejeicaoComando, (QStringList{QStringLiteral("29"), QStringLiteral("16")}));
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando.value(1), QStringLiteral("016 - CEP NÃO CONSTA NA TABELA SAFRA"));
    EXPECT_FALSE(l[1]->Vencimento().isValid());
    EXPECT_FALSE(l[1]->DataCredito.isValid());
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));

    TVIRuBoleto livre;
    safra(livre);
    livre.LeCedenteRetorno = true;
    livre.NomeArqRetorno = boleto.NomeArqRetorno;
    ASSERT_EQ(msg([&] { livre.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(livre.Cedente().Convenio, QStringLiteral("12345"));
    EXPECT_EQ(livre.Cedente().ContaDigito, QStringLiteral("6"));

    TVIRuBoleto outro;
    safra(outro);
    outro.Cedente().setCNPJCPF(QStringLiteral("11444777000161"));
    outro.NomeArqRetorno = boleto.NomeArqRetorno;
    EXPECT_EQ(msg([&] { outro.LerRetorno(); }),
              QStringLiteral("CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"));
}
