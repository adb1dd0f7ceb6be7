// Bic through Bradesco: the two check digits worked by hand, the barcode, the occurrence codes of
// Bic's layout, the CNAB 400 remittance of two records per title against a reference file, the
// values it refuses, and a return read by the common reader.
#include "finance/boleto/virubancobic.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void bic(TVIRuBoleto& boleto)
{
    configurar(boleto, {}, TVIRuTipoCobranca::cobBicBanco);
    boleto.Cedente().CodigoCedente = QStringLiteral("123");
    boleto.Cedente().CodigoTransmissao = QStringLiteral("1234567");
}

TVIRuBancoBic& classe(TVIRuBoleto& boleto)
{
    return dynamic_cast<TVIRuBancoBic&>(boleto.Banco().BancoClass());
}

}  // namespace

TEST(Bic, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoBic::ProblemasDeLayout(), QStringList());
}

TEST(Bic, CheckDigitsAndBarcodeWorkedByHand)
{
    TVIRuBoleto boleto;
    bic(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("456"), Currency(150), QDate(2025, 3, 10));
    // 09 19 123 000456 with weights 2 to 7 from the right sums 173, remainder 8: the digit is 3.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("09/19123000456-3"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/0012345-6"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("23792101600000150001234091912300045600123450"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }

    // The file digit: 019 and the number, weights 2 to 9.
    struct Caso {
        const char* numero;
        const char* digito;
    };
    const Caso casos[] = {
        {"456", "8"},   // sum 124, remainder 3
        {"9", "1"},     // sum 99, remainder 0
        {"4", "0"},     // sum 89, remainder 1
        {"3", "1"},     // sum 87, remainder 10
    };
    for (const Caso& c : casos) {
        t.setNossoNumero(QLatin1String(c.numero));
        EXPECT_EQ(classe(boleto).CalcularDigitoVerificadorArquivo(t), QLatin1String(c.digito)) << c.numero;
    }
    // A code of another length would shift the free field: refused, not cut or padded.
    boleto.Cedente().CodigoCedente = QStringLiteral("5678");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Nosso número do Bradesco deve ter 11 dígitos (modalidade, código do cedente e número do título): "
                             "195678000003"));
}

TEST(Bic, OccurrenceCodesOfBicsLayout)
{
    TVIRuBoleto boleto;
    bic(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodOcorrenciaToTipo(2), T::toRetornoRegistroConfirmado);
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRegistroRecusado), QStringLiteral("03"));
    for (int codigo : {1, 25, 31, 36, 0})
        EXPECT_EQ(b.CodOcorrenciaToTipo(codigo), T::toRetornoOutrasOcorrencias) << codigo;
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoOutrasOcorrencias), QStringLiteral("01"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidado), QStringLiteral("06-Liquidação normal"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRemessaBaixar), QString());
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(31), T::toRemessaOutrasOcorrencias);
    for (int codigo = 2; codigo <= 35; ++codigo) {
        const T tipo = b.CodOcorrenciaToTipo(codigo);
        if (tipo != T::toRetornoOutrasOcorrencias) {
            EXPECT_EQ(b.TipoOcorrenciaToCod(tipo).toInt(), codigo);
        }
    }
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoDebitoTarifas, 110), QStringLiteral("110-Tarifa reg/pagto Bradesco Expresso"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoBaixaRejeitada, 42),
              QStringLiteral("42-Codigo para baixa/devolucao via Telebradesco invalido"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 8), QStringLiteral("Nosso numero invalido"));
}

TEST(Bic, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    bic(boleto);
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("9"), QStringLiteral("456"), Currency(150), QDate(2025, 3, 10));
    t1.setDataProtesto(QDate(2025, 3, 15));
    t1.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Mercado Boa Vista");
    t1.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("457"), Currency(100), QDate(2025, 3, 20));
    t2.EspecieDoc = QStringLiteral("XX");
    t2.Instrucao1 = QStringLiteral("1");
    t2.Instrucao2 = QStringLiteral("6");
    t2.ValorMoraJuros = Currency::fromScaled(12, 2);
    t2.PercentualMulta = Currency(2);
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("09"), QStringLiteral("458"), Currency(999), QDate(2025, 4, 5));
    t3.OcorrenciaOriginal.Tipo = T::toRemessaOutrasOcorrencias;
    // Masked on purpose: the header carries the day the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("bic_remessa_400.rem"));
}

TEST(Bic, RemittanceRefusesWhatDoesNotFit)
{
    struct Caso {
        const char* nome;
        std::function<void(TVIRuBoleto&, TVIRuTitulo&)> mudar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"carteira without a code", [](TVIRuBoleto&, TVIRuTitulo& t) { t.setCarteira(QStringLiteral("06")); },
         "Carteira 06 sem código na remessa do Bic: só a carteira 09 é aceita"},
        {"transmission code of 11 digits",
         [](TVIRuBoleto& b, TVIRuTitulo&) { b.Cedente().CodigoTransmissao = QStringLiteral("12345678901"); },
         "Código de transmissão não cabe em 10 dígitos do arquivo: 12345678901"},
        {"species of three characters", [](TVIRuBoleto&, TVIRuTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "Espécie do documento não cabe em 2 caracteres do arquivo: DMI"},
        {"protest after 120 days", [](TVIRuBoleto&, TVIRuTitulo& t) { t.setDataProtesto(QDate(2025, 7, 8)); },
         "Prazo de protesto não cabe em 2 dígitos do arquivo: 120 dias"},
        {"own number of 11 characters", [](TVIRuBoleto&, TVIRuTitulo& t) { t.SeuNumero = QStringLiteral("PEDIDO-1234"); },
         "Seu número não cabe em 10 caracteres do arquivo: PEDIDO-1234"},
        {"instruction of three digits", [](TVIRuBoleto&, TVIRuTitulo& t) { t.Instrucao1 = QStringLiteral("123"); },
         "Instrução deve ter até 2 dígitos para o Bic: 123"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVIRuBoleto boleto;
        bic(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("456"), Currency(150), QDate(2025, 3, 10));
        c.mudar(boleto, t);
        QStringList remessa{QStringLiteral("header")};
        EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(remessa.size(), 1);   // neither record reached the file
    }
}

TEST(Bic, Return400ThroughTheCommonReader)
{
    TVIRuBoleto boleto;
    bic(boleto);
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("bic_retorno_400.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    const auto& l = boleto.ListadeBoletos();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0]->NossoNumero(), QStringLiteral("000456"));
    EXPECT_EQ(l[0]->OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(l[0]->ValorRecebido, Currency::fromScaled(15150, 2));
    EXPECT_EQ(l[0]->DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(l[0]->DescricaoMotivoRejeicaoComando.value(0), QStringLiteral("00-Titulo pago com dinheiro"));
    EXPECT_EQ(l[1]->OcorrenciaOriginal.Tipo, T::toRetornoDebitoTarifas);
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando.value(0), QStringLiteral("13-Tarifa titulo pago no Bradesco"));
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando.value(1), QStringLiteral("11 - Outros Motivos"));
    EXPECT_EQ(l[2]->OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(l[2]->DescricaoMotivoRejeicaoComando.value(0), QStringLiteral("Nosso numero invalido"));
    EXPECT_EQ(l[3]->OcorrenciaOriginal.Tipo, T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));

    struct Caso {
        const char* arquivo;
        const char* mensagem;
        size_t titulos;
    };
    const Caso casos[] = {
        // The good titles stay in the list, the reading says where it stopped.
        {"bic_retorno_400_truncado.ret", "o arquivo termina sem o registro trailer; o arquivo está incompleto", 3},
        {"bic_retorno_400_sem_trailer.ret", "o arquivo termina sem o registro trailer; o arquivo está incompleto", 3},
        {"bic_retorno_400_outro_banco.ret", "Arquivo de retorno de banco diferente do Cedente", 0},
        {"bic_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto outro;
        bic(outro);
        outro.NomeArqRetorno = BoletoTeste::caminhoDados(QLatin1String(c.arquivo));
        const QString m = msg([&] { outro.LerRetorno(); });
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(outro.ListadeBoletos().size(), c.titulos);
    }
}
