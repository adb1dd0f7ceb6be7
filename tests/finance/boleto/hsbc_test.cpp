// HSBC: CSB and CNR numbers, check codes and barcodes worked by hand, the occurrence codes of
// Bic's layout with HSBC's changes, the CNAB 400 remittance against a reference file, and the
// CNAB 400 (CSB and CNR) and 240 returns read back from independently built files.
#include "finance/boleto/virubancohsbc.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using BoletoTeste::configurar;
using BoletoTeste::retornoLido;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void hsbc(TVIRuBoleto& boleto)
{
    configurar(boleto, QStringLiteral("4567"), TVIRuTipoCobranca::cobHSBC);
}

}  // namespace

TEST(HSBC, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoHSBC::ProblemasDeLayout(), QStringList());
}

TEST(HSBC, NumbersCheckCodesAndBarcodesWorkedByHand)
{
    TVIRuBoleto boleto;
    hsbc(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CalcularTamMaximoNossoNumero(QStringLiteral("CSB"), {}, {}), 5);
    EXPECT_EQ(b.CalcularTamMaximoNossoNumero(QStringLiteral("CNR"), {}, {}), 13);
    EXPECT_EQ(b.CalcularTamMaximoNossoNumero(QStringLiteral("CSB"), {}, {}), 5);
    EXPECT_EQ(msg([&] { b.CalcularTamMaximoNossoNumero(QStringLiteral(" "), {}, {}); }),
              QStringLiteral("Banco HSBC requer que a carteira seja informada antes do Nosso Número."));
    EXPECT_EQ(TVIRuBancoHSBC::DataJuliana(QDate(2025, 3, 5)), QStringLiteral("0645"));
    EXPECT_EQ(TVIRuBancoHSBC::DataJuliana(QDate(2024, 12, 31)), QStringLiteral("3664"));
    EXPECT_EQ(TVIRuBancoHSBC::DataJuliana(QDate(2030, 1, 1)), QStringLiteral("0010"));
    EXPECT_EQ(TVIRuBancoHSBC::DataJuliana(QDate()), QStringLiteral("0000"));

    // CSB: 04567 00071 with weights 2 to 7 sums 115, remainder 5: the digit is 6.
    TVIRuTitulo& csb = titulo(boleto, QStringLiteral("CSB"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(csb), QStringLiteral("04567000716"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(csb), QStringLiteral("1234-5678"));
    // The carteira setter writes 1 as "001": still CSB.
    TVIRuTitulo& um = titulo(boleto, QStringLiteral("1"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(um), QStringLiteral("04567000716"));

    boleto.Cedente().CodigoCedente = QStringLiteral("3903125");
    TVIRuTitulo& cnr = titulo(boleto, QStringLiteral("CNR"), QStringLiteral("1234567"), Currency(150), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(cnr), QStringLiteral("0000001234567-948"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(cnr), QStringLiteral("3903125"));

    const QString barrasCSB = boleto.Banco().MontarCodigoBarras(csb);
    const QString barrasCNR = boleto.Banco().MontarCodigoBarras(cnr);
    EXPECT_EQ(barrasCSB, QStringLiteral("39995101600000150000456700071612341234506001"));
    EXPECT_EQ(barrasCNR, QStringLiteral("39997101600000150003903125000000123456706952"));
    const QString validador = BoletoTeste::validarExternamente({{barrasCSB, boleto.Banco().MontarLinhaDigitavel(barrasCSB, &csb)},
                                                                {barrasCNR, boleto.Banco().MontarLinhaDigitavel(barrasCNR, &cnr)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }

    TVIRuTitulo& outra = titulo(boleto, QStringLiteral("ABC"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(outra); }),
              QStringLiteral("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""));
    boleto.Cedente().CodigoCedente = QStringLiteral("39A");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(cnr); }),
              QStringLiteral("Código do cedente deve ser numérico para o HSBC: 39A"));
    boleto.Cedente().Convenio = QStringLiteral("123456");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(csb); }), QStringLiteral("Convênio deve ter até 5 dígitos para o HSBC: 123456"));
}

TEST(HSBC, OccurrenceCodesAreBicsWithHsbcsChanges)
{
    TVIRuBoleto boleto;
    hsbc(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodOcorrenciaToTipo(34), T::toRetornoRetiradoDeCartorio);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRetiradoDeCartorio), QStringLiteral("34"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRetiradoDeCartorio), QStringLiteral("34-Retirado de Cartório e Manutenção Carteira"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(16), T::toRetornoLiquidado);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(b.CodOcorrenciaToTipo(16)), QStringLiteral("06-Liquidação normal"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoTituloPagoEmCheque), QStringLiteral("16"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoProtestado), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoProtestado), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoTituloPagamentoCancelado), QStringLiteral("02"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(22), T::toRetornoRecebimentoInstrucaoAlterarDados);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRecebimentoInstrucaoAlterarDados), QStringLiteral("22"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(31), T::toRetornoLiquidadoPorConta);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidadoPorConta),
              QStringLiteral("31-Liquidação normal em Cheque/Compensação/Banco Correspondente"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(38), T::toRetornoLiquidadoSemRegistro);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidadoSemRegistro),
              QStringLiteral("38-Liquidação de título não registrado - em dinheiro"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(31), T::toRemessaOutrasOcorrencias);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoDebitoTarifas, 13), QStringLiteral("13-Tarifa titulo pago no Bradesco"));
}

TEST(HSBC, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    hsbc(boleto);
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("CSB"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
    t1.SeuNumero = QStringLiteral("TIT-71");
    t1.EspecieDoc = QStringLiteral("DP");
    t1.setDataProtesto(QDate(2025, 3, 20));
    t1.Sacado.setAvalista(QStringLiteral("Mercado Boa Vista"));
    for (const char* nn : {"72", "73"}) {
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QLatin1String(nn), Currency(100), QDate(2025, 3, 10));
        t.SeuNumero = QStringLiteral("TIT-") + QLatin1String(nn);
        t.EspecieDoc = QStringLiteral("DM");
        t.Instrucao1 = QStringLiteral("22");
        t.PercentualMulta = Currency(2);
        t.DataMoraJuros = QDate(2025, 3, 13);
    }
    // The abatement wins over the fine; without it, 2 % of 100.00 and 3 days.
    boleto.ListadeBoletos()[1]->OcorrenciaOriginal.Tipo = T::toRemessaConcederAbatimento;
    boleto.ListadeBoletos()[1]->ValorAbatimento = Currency::fromScaled(1050, 2);
    boleto.ListadeBoletos()[2]->ValorMoraJuros = Currency::fromScaled(12, 2);
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("hsbc_remessa_400.rem"));
}

TEST(HSBC, RemittanceRefusesWhatDoesNotFit)
{
    struct Caso {
        const char* nome;
        std::function<void(TVIRuTitulo&)> mudar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"a CNR slip", [](TVIRuTitulo& t) { t.setCarteira(QStringLiteral("CNR")); },
         "Remessa CNAB 400 do HSBC aceita só a carteira CSB: CNR"},
        {"a CEP of seven digits", [](TVIRuTitulo& t) { t.Sacado.CEP = QStringLiteral("8001-000"); },
         "CEP do pagador deve ter 8 dígitos: 8001-000"},
        {"protest after 100 days", [](TVIRuTitulo& t) { t.setDataProtesto(QDate(2025, 6, 18)); },
         "Prazo de protesto não cabe em 2 dígitos do arquivo: 100 dias"},
        {"fine counted from no date", [](TVIRuTitulo& t) {
             t.Instrucao1 = QStringLiteral("22");
             t.PercentualMulta = Currency(2);
         },
         "Data de mora não informada: a multa do HSBC conta os dias a partir dela"},
        {"document number of 11 characters", [](TVIRuTitulo& t) { t.NumeroDocumento = QStringLiteral("NF1001-1234"); },
         "Número do documento não cabe em 10 caracteres do arquivo: NF1001-1234"},
        {"instruction of three digits", [](TVIRuTitulo& t) { t.Instrucao2 = QStringLiteral("123"); },
         "Instrução não cabe em 2 dígitos do arquivo: 123"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVIRuBoleto boleto;
        hsbc(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("CSB"), QStringLiteral("71"), Currency(150), QDate(2025, 3, 10));
        c.mudar(t);
        QStringList remessa{QStringLiteral("header")};
        EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(remessa.size(), 1);
    }
}

TEST(HSBC, Return400CsbAndCnr)
{
    TVIRuBoleto boleto;
    hsbc(boleto);
    boleto.Cedente().Nome = QStringLiteral("Nome configurado");
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("hsbc_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0]->Carteira(), QStringLiteral("001"));
    EXPECT_EQ(l[0]->NossoNumero(), QStringLiteral("00071"));
    EXPECT_EQ(l[0]->SeuNumero, QStringLiteral("TIT-000716               "));
    EXPECT_EQ(l[0]->MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(l[0]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00-Ocorrencia aceita")});
    EXPECT_EQ(l[1]->MotivoRejeicaoComando, (QStringList{QStringLiteral("08"), QStringLiteral("16")}));
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("Nosso numero invalido"), QStringLiteral("Data de vencimento invalida")}));
    EXPECT_EQ(l[2]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Sem Motivo")});
    EXPECT_EQ(l[3]->MotivoRejeicaoComando, QStringList{QStringLiteral("D")});
    EXPECT_EQ(l[3]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("D - Desprezado")});
    EXPECT_EQ(l[4]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(l[4]->ValorRecebido, Currency::fromScaled(15150, 2));
    EXPECT_EQ(l[4]->ValorMoraJuros, Currency::fromScaled(120, 2));
    EXPECT_EQ(l[4]->ValorDespesaCobranca, Currency::fromScaled(150, 2));
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 12));
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("LOJA EXEMPLO LTDA"));

    TVIRuBoleto cnr;
    hsbc(cnr);
    ASSERT_EQ(retornoLido(cnr, QStringLiteral("hsbc_retorno_400_cnr.ret")), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(cnr.ListadeBoletos().size(), 1u);
    const TVIRuTitulo& c = *cnr.ListadeBoletos()[0];
    EXPECT_EQ(c.NossoNumero(), QStringLiteral("0000001234567"));
    EXPECT_EQ(c.SeuNumero, QStringLiteral("NF1001"));
    EXPECT_EQ(c.DataCredito, QDate(2025, 3, 12));
    EXPECT_FALSE(cnr.DataCreditoLanc.isValid());

    struct Caso {
        const char* nome;
        std::function<void(TVIRuBoleto&)> mudar;
        const char* arquivo;
        const char* mensagem;
        size_t titulos;
    };
    const Caso casos[] = {
        {"another beneficiary code", [](TVIRuBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("999"); }, "hsbc_retorno_400.ret",
         "Cedente do arquivo inválido\r\rInformado = 999\rEsperado = 00000005678", 0},
        {"another agency", [](TVIRuBoleto& b) { b.Cedente().setAgencia(QStringLiteral("4321")); }, "hsbc_retorno_400.ret",
         "Agencia do arquivo inválido\r\rInformado = 4321\rEsperado = 1234", 0},
        {"another account", [](TVIRuBoleto& b) { b.Cedente().setConta(QStringLiteral("54321")); }, "hsbc_retorno_400.ret",
         "Conta do arquivo inválido\r\rInformado = 54321\rEsperado = 12345", 0},
        {"another document", [](TVIRuBoleto& b) { b.Cedente().setCNPJCPF(QStringLiteral("11444777000161")); }, "hsbc_retorno_400.ret",
         "CNPJ\\CPF do arquivo inválido", 0},
        {"another bank", [](TVIRuBoleto&) {}, "hsbc_retorno_400_outro_banco.ret", "Arquivo de retorno de banco diferente do Cedente", 0},
        {"a truncated file", [](TVIRuBoleto&) {}, "hsbc_retorno_400_truncado.ret",
         "o arquivo termina sem o registro trailer; o arquivo está incompleto", 1},
        {"a motive that is no number", [](TVIRuBoleto&) {}, "hsbc_retorno_400_motivo_nao_numerico.ret", "Linha 3 ", 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TVIRuBoleto outro;
        hsbc(outro);
        k.mudar(outro);
        const QString m = retornoLido(outro, QLatin1String(k.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(k.mensagem))) << m.toStdString();
        EXPECT_EQ(outro.ListadeBoletos().size(), k.titulos);
    }
    // With LeCedenteRetorno no check is made and the file names the beneficiary.
    TVIRuBoleto livre;
    hsbc(livre);
    livre.Cedente().CodigoCedente = QStringLiteral("999");
    livre.LeCedenteRetorno = true;
    EXPECT_EQ(retornoLido(livre, QStringLiteral("hsbc_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(livre.Cedente().Conta(), QStringLiteral("12345"));
}

TEST(HSBC, Return240)
{
    TVIRuBoleto boleto;
    hsbc(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("123456");   // the account and its digit
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("hsbc_retorno_240.ret")), QStringLiteral("(nenhuma mensagem)"));
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(l[0]->NossoNumero(), QStringLiteral("0000001234567"));
    EXPECT_EQ(l[0]->Vencimento(), QDate(2025, 6, 15));
    EXPECT_EQ(l[0]->Liquidacao.Banco, 399);
    EXPECT_EQ(l[0]->ValorRecebido, Currency::fromScaled(15150, 2));   // the second U overwrites the first
    EXPECT_EQ(l[0]->DataCredito, QDate(2025, 3, 13));
    EXPECT_EQ(l[1]->Liquidacao.Banco, -1);
    EXPECT_EQ(l[1]->CodigoLiquidacao, QStringLiteral("03  15    "));
    EXPECT_EQ(l[1]->MotivoRejeicaoComando, (QStringList{QStringLiteral("03"), QStringLiteral("15")}));
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando.size(), 2);
    EXPECT_FALSE(l[1]->DataCredito.isValid());
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 12));
    EXPECT_EQ(boleto.NumeroArquivo, 7);

    TVIRuBoleto livre;
    hsbc(livre);
    livre.LeCedenteRetorno = true;
    ASSERT_EQ(retornoLido(livre, QStringLiteral("hsbc_retorno_240.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(livre.Cedente().CodigoCedente, QStringLiteral("0000000123456"));
    EXPECT_EQ(livre.Cedente().AgenciaDigito, QStringLiteral("0"));

    TVIRuBoleto outro;
    hsbc(outro);
    EXPECT_EQ(retornoLido(outro, QStringLiteral("hsbc_retorno_240.ret")),
              QStringLiteral("Agencia: 01234 \\ Conta: 0000000123456 do arquivo não correspondem aos dados do Cedente!"));
}
