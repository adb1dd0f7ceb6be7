// Sicoob through Bradesco: the composite nosso número worked by hand, Bic's occurrence codes
// with the bank's changes, the motive texts it has, the CNAB 400 remittance against a reference
// file and a return under Sicoob's 756 read back.
#include "finance/boleto/virubancobradescosicoob.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;
using TC = TVIRuTipoCobranca;

TEST(BradescoSICOOB, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoBradescoSICOOB::ProblemasDeLayout(), QStringList());
}

TEST(BradescoSICOOB, NossoNumeroAndBarcodeWorkedByHand)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("12"), TC::cobBradescoSICOOB);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("345"), Currency(100), QDate(2025, 3, 10));
    t.DataDocumento = QDate(2024, 5, 2);
    // 924012000345 with weights 2 to 7 from the right leaves 4: the digit is 7.
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("240120003457"));
    t.DataDocumento = QDate(2025, 1, 2);
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("23792101600000100001234092501200034500123450"));
    const QString validador = BoletoTeste::validarExternamente({{barras, boleto.Banco().MontarLinhaDigitavel(barras, &t)}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    // Due dates from 22 February 2025 restart the factor at 1000.
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularFatorVencimento(QDate(2025, 2, 22)), QStringLiteral("1000"));
    EXPECT_EQ(boleto.Banco().BancoClass().CalcularFatorVencimento(QDate(2025, 2, 23)), QStringLiteral("1001"));
    // An agreement of five digits would be cut to another one: it is refused.
    boleto.Cedente().Convenio = QStringLiteral("12345");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(t); }),
              QStringLiteral("Convênio deve ter até 3 caracteres para o Bradesco: 12345"));
}

TEST(BradescoSICOOB, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("12"), TC::cobBradescoSICOOB);
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("09"), QStringLiteral("345"), Currency(100), QDate(2025, 3, 10));
    t1.Mensagem << QStringLiteral("Primeira linha") << QStringLiteral("Segunda");
    t1.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
    t1.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("529.982.247-25");
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("346"), Currency(50), QDate(2025, 3, 10));
    t2.SeuNumero.clear();
    t2.EspecieDoc = QStringLiteral("DMI");
    t2.setDataProtesto(QDate(2025, 3, 15));
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("09"), QStringLiteral("347"), Currency(70), QDate(2025, 3, 10));
    t3.NumeroDocumento.clear();
    t3.Instrucao1 = QStringLiteral("7");
    t3.OcorrenciaOriginal.Tipo = T::toRemessaCancelarInstrucaoProtesto;
    // Masked on purpose: the header carries the day the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("bradescosicoob_remessa_400.rem"));
}

TEST(BradescoSICOOB, OccurrenceCodesAreBicsWithTheBanksChanges)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("12"), TC::cobBradescoSICOOB);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodOcorrenciaToTipo(29), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoOcorrenciasDoSacado), QStringLiteral("02"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRegistroRecusado), QStringLiteral("03"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRemessaBaixar), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRegistroConfirmado), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidado), QStringLiteral("06-Liquidação normal"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(19), T::toRemessaCancelarInstrucaoProtesto);
    struct Caso {
        T tipo;
        int motivo;
        const char* texto;
    };
    const Caso casos[] = {
        {T::toRetornoRegistroRecusado, 9, "Nosso numero duplicado"},
        {T::toRetornoRegistroRecusado, 1, "01 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, 45, "45 - Outros Motivos"},   // a code of the layout this bank does not have
        {T::toRetornoLiquidado, 0, "00 - Outros Motivos"},
        {T::toRetornoDebitoTarifas, 123, "123 - Outros Motivos"},
        {T::toRetornoDebitoTarifas, 3, "03-Tarifa de sustação"},
        {T::toRetornoBaixadoInstAgencia, 0, "00-Baixa Comandada"},
        {T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {T::toRetornoComandoRecusado, 28, "28-Código de desconto via Telebradesco inválido"},
        {T::toRetornoComandoRecusado, 36, "36-Concessão abatimento - Já existe abatimento anterior"},
        {T::toRetornoRegistroConfirmado, 67, "67-Débito automático agendado"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), QString::fromUtf8(c.texto)) << c.motivo;
}

TEST(BradescoSICOOB, Return400Under756)
{
    TVIRuBoleto boleto;
    configurar(boleto, QStringLiteral("12"), TC::cobBradescoSICOOB);
    boleto.Cedente().Nome = QStringLiteral("Nome configurado");
    boleto.NomeArqRetorno = BoletoTeste::caminhoDados(QStringLiteral("bradescosicoob_retorno_400.ret"));
    ASSERT_EQ(msg([&] { boleto.LerRetorno(); }), QStringLiteral("(nenhuma mensagem)"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 5u);   // the type 2 line makes none
    const auto& l = boleto.ListadeBoletos();
    EXPECT_EQ(l[0]->NossoNumero(), QStringLiteral("000345"));
    EXPECT_EQ(l[0]->Carteira(), QStringLiteral("09"));
    EXPECT_EQ(l[0]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00-Ocorrencia aceita")});
    EXPECT_EQ(l[1]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00 - Outros Motivos")});
    EXPECT_EQ(l[2]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Sem Motivo")});
    EXPECT_EQ(l[3]->MotivoRejeicaoComando, QStringList{QStringLiteral("A")});
    EXPECT_EQ(l[4]->OcorrenciaOriginal.Tipo, T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l[4]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("09 - Outros Motivos")});
    EXPECT_EQ(l[0]->ValorRecebido, Currency(100));
    EXPECT_EQ(l[0]->DataCredito, QDate(2025, 3, 12));
    // The file names the beneficiary even when it is configured.
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("LOJA EXEMPLO LTDA"));
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));

    boleto.Cedente().setConta(QStringLiteral("99999"));
    EXPECT_EQ(msg([&] { boleto.LerRetorno(); }),
              QStringLiteral("Agencia: 1234 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!"));
    QStringList linhas = QString::fromLatin1(BoletoTeste::lerArquivo(QStringLiteral("bradescosicoob_retorno_400.ret")))
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    linhas[0].replace(76, 3, QStringLiteral("237"));
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().LerRetorno400(linhas); }),
              boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do Bradesco"));
}
