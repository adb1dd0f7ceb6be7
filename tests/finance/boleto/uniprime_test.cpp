// Uniprime: the layout's shared occurrence and motive tables, the nosso número digit and barcode
// worked by hand, the CNAB 400 remittance against a reference file written from the layout, and
// CNAB 400 and 240 returns built independently and read back.
#include "finance/boleto/layoutbradesco.h"
#include "finance/boleto/virubancouniprime.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <functional>
#include <gtest/gtest.h>

namespace uniprime_test {

using BoletoTeste::configurar;
using BoletoTeste::retornoLido;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;
using TC = TVIRuTipoCobranca;
using L = TVIRuLayoutRemessa;

namespace {

// The reference remittance's titles: a plain one; one with fine, interest, discount, protest
// and three message lines; one for "other occurrences" with a single message line.
void tresTitulos(TVIRuBoleto& boleto)
{
    titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 20));
    t2.PercentualMulta = Currency::fromRaw(25000);
    t2.ValorMoraJuros = Currency::fromRaw(1000);
    t2.ValorDesconto = Currency(5);
    t2.DataDesconto = QDate(2025, 3, 15);
    t2.setDiasDeProtesto(5);
    t2.Instrucao1 = QStringLiteral("07");
    t2.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t2.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    t2.Mensagem << QStringLiteral("Linha um") << QStringLiteral("Linha dois") << QStringLiteral("Linha tres");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("09"), QStringLiteral("3"), Currency(999), QDate(2025, 4, 5));
    t3.OcorrenciaOriginal.Tipo = T::toRemessaOutrasOcorrencias;
    t3.EspecieDoc = QStringLiteral("NP");
    t3.Mensagem << QStringLiteral("Só esta linha");
}

}  // namespace

TEST(LayoutBradesco, OccurrenceCodesDependOnTheLayout)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobUniprime);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    struct Caso {
        L layout;
        int codigo;
        T tipo;
    };
    const Caso casos[] = {
        {L::c400, 25, T::toRetornoProtestoImediatoFalencia}, {L::c240, 25, T::toRetornoBaixaPorProtesto},
        {L::c240, 47, T::toRetornoProtestoImediatoFalencia}, {L::c240, 10, T::toRetornoOutrasOcorrencias},
        {L::c240, 74, T::toRetornoOutrasOcorrencias},         {L::c400, 4, T::toRetornoOutrasOcorrencias},
        {L::c400, 54, T::toRetornoOutrasOcorrencias},         {L::c400, 1, T::toRetornoOutrasOcorrencias},
        {L::c240, 0, T::toRetornoOutrasOcorrencias},          {L::c240, 20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
        {L::c240, 48, T::toRemessaTransferenciaCarteira},     {L::c400, 6, T::toRetornoLiquidado},
    };
    for (const Caso& c : casos) {
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(b.CodOcorrenciaToTipo(c.codigo), c.tipo) << c.codigo;
    }
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("46"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("46-Instrução para Cancelar Protesto Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRemessaTransferenciaCarteira), QStringLiteral("48"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoAlterarSacadorAvalista),
              QStringLiteral("43-Confirmação da Alteração dos Dados do Sacador/Avalista"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidado), QStringLiteral("06"));
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("20"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("20-Confirmação Recebimento Instrução Sustação de Protesto"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRemessaBaixar), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(20), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(99), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), T::toRemessaProtestoFinsFalimentares);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(31), T::toRemessaOutrasOcorrencias);
}

TEST(LayoutBradesco, EveryReturnCodeComesBackFromItsType)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobUniprime);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    const std::pair<L, std::span<const LayoutBradesco::CodigoOcorrencia>> tabelas[] = {
        {L::c400, LayoutBradesco::ocorrenciasComuns()}, {L::c240, LayoutBradesco::ocorrenciasComuns()},
        {L::c400, LayoutBradesco::ocorrencias400()},    {L::c240, LayoutBradesco::ocorrencias240()},
    };
    for (const auto& [layout, tabela] : tabelas) {
        boleto.LayoutRemessa = layout;
        for (const auto& row : tabela) {
            if (layout == L::c240 && row.key == 20)
                continue;   // the CNAB 240 table names this type 46
            EXPECT_EQ(b.TipoOcorrenciaToCod(b.CodOcorrenciaToTipo(row.key)), BoletoTexto::ZeroFill(row.key, 2));
            EXPECT_EQ(b.TipoOcorrenciaToDescricao(row.value.tipo), QString::fromUtf16(row.value.descricao));
        }
    }
}

TEST(LayoutBradesco, MotiveTextsByOccurrenceType)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobUniprime);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    struct Caso {
        T tipo;
        int motivo;
        const char* texto;
    };
    const Caso casos[] = {
        {T::toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
        {T::toRetornoLiquidado, 42, "42-Rateio nao efetuado"},
        {T::toRetornoLiquidado, 7, "07 - Outros Motivos"},
        {T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
        {T::toRetornoBaixaRejeitada, 70, "70 - Outros Motivos"},
        {T::toRetornoBaixaRejeitada, 42, "42-Codigo para baixa/devolucao invalido"},
        {T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {T::toRetornoRegistroRecusado, 8, "Nosso numero invalido"},
        {T::toRetornoRegistroRecusado, 46, "Tipo/numero inscricao sacado invalido"},
        {T::toRetornoTituloEmSer, 5, "05 - Outros Motivos"},
        {T::toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
        {T::toRetornoRegistroConfirmado, 15, "15-Caracteristicas de Cobranca Imcompativeis"},
        {T::toRetornoComandoRecusado, 0, "00 - Outros Motivos"},
        {T::toRetornoComandoRecusado, 28, "28-Código de desconto inválido"},
        {T::toRetornoComandoRecusado, 94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
        {T::toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no Uniprime"},
        {T::toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Uniprime"},
        {T::toRetornoDebitoTarifas, 85, "85-Sem uso"},
        {T::toRetornoAlteracaoOutrosDadosRejeitada, 31, "31-Concessão de desconto já existente ( Desconto anterior )"},
        {T::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
        {T::toRetornoDebitoTarifas, 123, "123 - Outros Motivos"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), QString::fromUtf8(c.texto)) << c.motivo;
}

TEST(Uniprime, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoUniprime::ProblemasDeLayout(), QStringList());
}

TEST(Uniprime, NossoNumeroCheckDigitAndBarcodeWorkedByHand)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobUniprime);
    // Carteira 09 and the number, weights 2 to 7 from the right: remainder 1 is "P", 0 is "0".
    const std::pair<const char*, const char*> casos[] = {{"1", "1"}, {"2", "P"}, {"7", "0"}, {"8", "9"}};
    for (const auto& [nn, digito] : casos) {
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QLatin1String(nn), Currency(1), QDate(2025, 3, 10));
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QLatin1String(digito)) << nn;
    }
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("2"), Currency(100), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-P"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/0012345-6"));
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("09991101600000100001234090000000000200123450"));
    const QString linha = boleto.Banco().MontarLinhaDigitavel(barras, &t);
    const QString validador = BoletoTeste::validarExternamente({{barras, linha}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    // An agency written with its digit keeps its first four digits.
    boleto.Cedente().setAgencia(QStringLiteral("0450-7"));
    EXPECT_EQ(boleto.Banco().MontarCodigoBarras(t).mid(19, 4), QStringLiteral("0450"));
    EXPECT_EQ(boleto.Banco().BancoClass().Digito(), 10);
}

TEST(Uniprime, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobUniprime);
    tresTitulos(boleto);
    // Masked on purpose: the header carries the day the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("uniprime_remessa_400.rem"));
}

TEST(Uniprime, RemittanceRefusesWhatDoesNotFit)
{
    struct Caso {
        const char* comportamento;
        std::function<void(TVIRuBoleto&, TVIRuTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"a protest term of three digits",
         [](TVIRuBoleto&, TVIRuTitulo& t) { t.setDataProtesto(t.Vencimento().addDays(120)); },
         "Prazo de protesto de 120 dias não cabe em 2 dígitos para o Uniprime"},
        {"an instruction code of three digits",
         [](TVIRuBoleto&, TVIRuTitulo& t) { t.Instrucao1 = QStringLiteral("123"); },
         "Instrução 1 deve ter até 2 dígitos para o Uniprime: 123"},
        {"an account digit of two characters",
         [](TVIRuBoleto& b, TVIRuTitulo&) { b.Cedente().ContaDigito = QStringLiteral("6X"); },
         "Dígito da conta deve ter 1 caractere para o Uniprime: 6X"},
        {"a company code of 21 digits",
         [](TVIRuBoleto& b, TVIRuTitulo&) { b.Cedente().CodigoCedente = QString(21, QLatin1Char('1')); },
         "Valor \"111111111111111111111\" não cabe em 20 posições do arquivo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TVIRuBoleto boleto;
        configurar(boleto, QString(), TC::cobUniprime);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("09"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
        c.preparar(boleto, t);
        EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QString::fromUtf8(c.mensagem));
    }
}

TEST(Uniprime, Return400GivesEachTitleItsOccurrenceValuesAndMotives)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobUniprime);
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("uniprime_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 12));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 4u);   // the type 7 line and the trailer make none
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(t1.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t1.SeuNumero, QStringLiteral("TIT-1") + QString(20, QLatin1Char(' ')));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromRaw(1512000));
    EXPECT_EQ(t1.ValorMoraJuros, Currency::fromRaw(12000));
    EXPECT_EQ(t1.ValorDespesaCobranca, Currency::fromRaw(15000));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(t1.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00-Titulo pago com dinheiro")});
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.ValorDocumento(), Currency::fromRaw(2509000));
    EXPECT_EQ(t2.MotivoRejeicaoComando, QStringList({QStringLiteral("00"), QStringLiteral("48")}));
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando, QStringList({QStringLiteral("Sem Motivo"), QStringLiteral("CEP invalido")}));
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.MotivoRejeicaoComando, QStringList{QStringLiteral("A")});
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A - Aceito")});
    const TVIRuTitulo& t4 = *boleto.ListadeBoletos()[3];
    EXPECT_EQ(t4.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00-Ocorrencia aceita")});
    EXPECT_FALSE(t4.Vencimento().isValid());
    EXPECT_FALSE(t4.DataCredito.isValid());
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), TVIRuPessoa::pJuridica);
}

TEST(Uniprime, Return400ChecksTheBeneficiaryOrTakesItOver)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobUniprime);
    boleto.Cedente().CodigoCedente = QStringLiteral("9999");
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("uniprime_retorno_400.ret")),
              QStringLiteral("Código da Empresa do arquivo inválido"));
    boleto.LeCedenteRetorno = true;
    EXPECT_EQ(retornoLido(boleto, QStringLiteral("uniprime_retorno_400.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QString(16, QLatin1Char('0')) + QStringLiteral("5678"));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("LOJA EXEMPLO LTDA"));
    EXPECT_EQ(boleto.Cedente().AgenciaDigito, QStringLiteral("0"));

    TVIRuBoleto outra;
    configurar(outra, QString(), TC::cobUniprime);
    outra.Cedente().setConta(QStringLiteral("99999"));
    EXPECT_EQ(retornoLido(outra, QStringLiteral("uniprime_retorno_400.ret")),
              QStringLiteral("Agencia: 1234 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!"));
}

TEST(Uniprime, DamagedReturnsAreRefusedNamingTheLine)
{
    struct Caso {
        const char* arquivo;
        const char* mensagem;
        size_t titulos;
    };
    const Caso casos[] = {
        {"uniprime_retorno_400_truncado.ret",
         "Linha 6 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 3},
        {"uniprime_retorno_400_motivo_nao_numerico.ret",
         "Linha 3 do arquivo de retorno: posições 321 a 322 deveriam ser numéricas (\"X8\")", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        configurar(boleto, QString(), TC::cobUniprime);
        EXPECT_EQ(retornoLido(boleto, QLatin1String(c.arquivo)), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
    TVIRuBoleto bradesco;
    configurar(bradesco, QString(), TC::cobBradesco);
    EXPECT_EQ(retornoLido(bradesco, QStringLiteral("uniprime_retorno_400.ret")),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
}

TEST(Uniprime, Return240CompletesEachTitleFromTheSegmentsAfterIt)
{
    TVIRuBoleto boleto;
    configurar(boleto, QString(), TC::cobUniprime);
    ASSERT_EQ(retornoLido(boleto, QStringLiteral("uniprime_retorno_240.ret")), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.LayoutRemessa, L::c240);
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);   // the U before the first T makes none
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(t1.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t1.ValorDocumento(), Currency(150));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromRaw(1512000));
    EXPECT_EQ(t1.DataOcorrencia, QDate(2025, 3, 11));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(t1.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00-Titulo pago com dinheiro")});
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.OcorrenciaOriginal.Tipo, T::toRetornoBaixaPorProtesto);   // 25 in the CNAB 240 table
    EXPECT_FALSE(t2.Vencimento().isValid());
    EXPECT_EQ(t2.ValorRecebido, Currency(100));   // the Y line's amount, then the U line's
    EXPECT_EQ(t2.MotivoRejeicaoComando, QStringList({QStringLiteral("00"), QStringLiteral("48")}));
    EXPECT_EQ(boleto.Banco().BancoClass().TamanhoMaximoNossoNum(), 11);

    TVIRuBoleto outro;
    configurar(outro, QString(), TC::cobUniprime);
    outro.Cedente().setCNPJCPF(QStringLiteral("11444777000161"));
    EXPECT_EQ(retornoLido(outro, QStringLiteral("uniprime_retorno_240.ret")), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
}

}  // namespace uniprime_test
