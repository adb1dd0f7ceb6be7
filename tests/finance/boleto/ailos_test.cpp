// Ailos: slips worked by hand and checked by the outside validator, the CNAB 400 and 240
// remittances against reference files written from the layouts, the code tables, and returns
// built independently (data/gerar_ailos_credisis.py) read back.
#include "finance/boleto/virubancoailos.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using BoletoTeste::configurar;
using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;
using TC = TVIRuTipoCobranca;
using L = TVIRuLayoutRemessa;

namespace {

void ailos(TVIRuBoleto& boleto) { configurar(boleto, QStringLiteral("123456"), TC::cobBancoAilos); }

}  // namespace

TEST(Ailos, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoAilos::ProblemasDeLayout(), QStringList());
}

TEST(Ailos, BothChargeTypesMakeTheSameBank)
{
    for (TC tipo : {TC::cobBancoAilos, TC::cobBancoCECRED}) {
        TVIRuBoleto boleto;
        configurar(boleto, {}, tipo);
        EXPECT_EQ(boleto.Banco().BancoClass().Numero(), 85);
        EXPECT_EQ(boleto.Banco().BancoClass().Nome(), QStringLiteral("AILOS"));
    }
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(85, {}), TC::cobBancoCECRED);
}

TEST(Ailos, NossoNumeroCheckDigitAndSlipFieldsWorkedByHand)
{
    TVIRuBoleto boleto;
    ailos(boleto);
    // Account 00012345 and digit 6 read as 123456, then the sequence in nine digits; modulo 11
    // with weights 9..2 from the right, the remainder itself the digit and 10 giving 1.
    struct Caso {
        const char* nossoNumero;
        const char* composto;
        const char* digito;
    };
    const Caso casos[] = {
        {"27518", "00123456000027518", "3"},   // sum 267, remainder 3
        {"1", "00123456000000001", "1"},       // sum 142, remainder 10
        {"6", "00123456000000006", "0"},       // sum 187, remainder 0
    };
    for (const Caso& c : casos) {
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("11"), QLatin1String(c.nossoNumero), Currency(200), QDate(2025, 3, 20));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(c.composto));
        EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoVerificador(t), QLatin1String(c.digito));
    }
    const TVIRuTitulo& t = *boleto.ListadeBoletos()[0];
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("08593102600000200001234560012345600002751811"));
    const QString linha = boleto.Banco().MontarLinhaDigitavel(barras, &t);
    EXPECT_EQ(linha, QStringLiteral("08591.23457 60012.345603 00027.518117 3 10260000020000"));
    const QString validador = BoletoTeste::validarExternamente({{barras, linha}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/12345-6"));
    EXPECT_EQ(boleto.Banco().BancoClass().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas cooperativas do Sistema Ailos."));
    // The account digit is optional here.
    boleto.Cedente().ContaDigito.clear();
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().EhObrigatorioContaDV(); }), QStringLiteral("(nenhuma mensagem)"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("00012345000027518"));
}

TEST(Ailos, ValuesThatDoNotFitAreRefusedNotCut)
{
    struct Caso {
        const char* comportamento;
        void (*muda)(TVIRuBoleto&);
        const char* mensagem;
    };
    const Caso casos[] = {
        {"no slip can be numbered before the account", [](TVIRuBoleto& b) { b.Cedente().setConta({}); },
         "Banco Cecred requer que a Conta seja informada."},
        {"an account with its digit over eight digits", [](TVIRuBoleto& b) {
             b.Cedente().setConta(QStringLiteral("12345678"));
             b.Cedente().ContaDigito = QStringLiteral("9");
         },
         "Conta não cabe em 8 dígitos para a Ailos: 123456789"},
        {"an account without digits", [](TVIRuBoleto& b) {
             b.Cedente().setConta(QStringLiteral("ABC"));
             b.Cedente().ContaDigito = QStringLiteral("X");
         },
         "Conta não é um número: \"ABCX\""},
        {"an agreement over six digits does not fit the barcode", [](TVIRuBoleto& b) { b.Cedente().Convenio = QStringLiteral("1234567"); },
         "Convênio não cabe em 6 dígitos para a Ailos: 1234567"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TVIRuBoleto boleto;
        ailos(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("27518"), Currency(150), QDate(2025, 3, 10));
        c.muda(boleto);
        EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QString::fromUtf8(c.mensagem));
    }
    TVIRuBoleto boleto;
    ailos(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1234567890"), Currency(150), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(t); }),
              QStringLiteral("Nosso número não cabe em 9 dígitos para a Ailos: 00000001234567890"));
    t.setCarteira(QStringLiteral("A"));
    t.setNossoNumero(QStringLiteral("1"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QStringLiteral("Carteira inválida para a Ailos: A"));
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("Carteira inválida para a Ailos: A"));
}

namespace {

// A plain slip; a company's slip in carteira 11 with interest, discount, rebate, protest five
// days after the due date, a fine and two message lines; a write-off of another species.
void tresTitulos400(TVIRuBoleto& boleto)
{
    titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("11"), QStringLiteral("27518"), Currency(200), QDate(2025, 3, 20));
    t2.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t2.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    t2.Sacado.CEP = QStringLiteral("12345");
    t2.CaracTitulo = TVIRuCaracTitulo::tcVinculada;
    t2.ValorMoraJuros = Currency::fromRaw(11000);
    t2.ValorDesconto = Currency(5);
    t2.ValorAbatimento = Currency::fromRaw(25000);
    t2.setDiasDeProtesto(5);
    t2.PercentualMulta = Currency(2);
    t2.DataMoraJuros = QDate(2025, 3, 21);
    t2.Mensagem << QStringLiteral("Linha um") << QStringLiteral("Linha dois");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("1"), QStringLiteral("3"), Currency(999), QDate(2025, 4, 5));
    t3.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    t3.EspecieDoc = QStringLiteral("XX");
    t3.Aceite = TVIRuAceiteTitulo::atSim;
}

}  // namespace

TEST(Ailos, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    ailos(boleto);
    tresTitulos400(boleto);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}),
                                   QStringLiteral("ailos_remessa_400.rem"));
}

TEST(Ailos, Remittance400CharacteristicOnlyForCarteiras11And17)
{
    struct Caso {
        const char* carteira;
        TVIRuCaracTitulo carac;
        const char* codigo;
    };
    const Caso casos[] = {
        {"17", TVIRuCaracTitulo::tcDescontada, "04DSC"}, {"11", TVIRuCaracTitulo::tcVendor, "08VDR"},
        {"11", TVIRuCaracTitulo::tcCaucionada, "     "}, {"09", TVIRuCaracTitulo::tcVinculada, "     "},
    };
    for (const Caso& c : casos) {
        TVIRuBoleto boleto;
        ailos(boleto);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
        t.CaracTitulo = c.carac;
        t.setDataProtesto(QDate(2025, 3, 10));   // on the due date: no protest
        const QStringList l = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(l[1].mid(101, 5), QLatin1String(c.codigo)) << c.carteira;
        EXPECT_EQ(l[1].mid(156, 2), QStringLiteral("00"));
        EXPECT_EQ(l[1].mid(391, 2), QStringLiteral("  "));
    }
    TVIRuBoleto boleto;
    ailos(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t.setDiasDeProtesto(120);
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("Prazo de protesto de 120 dias não cabe em 2 dígitos para a Ailos"));
}

namespace {

// A plain slip (P and Q); a company's slip with interest, discount, protest, a percentage fine and
// a message (P, Q, R, S); a write-off with a fixed fine (P, Q, R).
void tresTitulos240(TVIRuBoleto& boleto)
{
    boleto.LayoutRemessa = L::c240;
    titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("27518"), Currency(200), QDate(2025, 3, 20));
    t2.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t2.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    t2.EspecieDoc = QStringLiteral("DS");
    t2.CaracTitulo = TVIRuCaracTitulo::tcDescontada;
    t2.Aceite = TVIRuAceiteTitulo::atSim;
    t2.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
    t2.ValorMoraJuros = Currency::fromRaw(11000);
    t2.DataMoraJuros = QDate(2025, 3, 21);
    t2.CodigoDesconto = TVIRuCodigoDesconto::cdValorFixo;
    t2.ValorDesconto = Currency(5);
    t2.DataDesconto = QDate(2025, 3, 15);
    t2.CodigoNegativacao = TVIRuCodigoNegativacao::cnProtestarCorrido;
    t2.setDiasDeProtesto(5);
    t2.CodigoMulta = TVIRuCodigoMulta::cmPercentual;
    t2.PercentualMulta = Currency(2);
    t2.Mensagem << QStringLiteral("  Pague até o vencimento. ") << QStringLiteral("Depois dele, cobre juros de mora e multa.");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("1"), QStringLiteral("3"), Currency(999), QDate(2025, 4, 5));
    t3.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    t3.MultaValorFixo = true;
    t3.PercentualMulta = Currency(10);
}

QByteArray remessa240(TVIRuBoleto& boleto)
{
    // Masked on purpose: the headers carry the day and time the file is written.
    return BoletoTeste::mascarar(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{144, 14}}), 2, {{192, 8}});
}

}  // namespace

TEST(Ailos, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    ailos(boleto);
    tresTitulos240(boleto);
    BoletoTeste::esperarReferencia(remessa240(boleto), QStringLiteral("ailos_remessa_240.rem"));
    // A second file from the same bank starts its counts and total again.
    const QByteArray segunda = remessa240(boleto);
    EXPECT_EQ(segunda, BoletoTeste::lerArquivo(QStringLiteral("ailos_remessa_240.rem")));
    EXPECT_EQ(boleto.Banco().BancoClass().QtdRegsLote, 0);
}

TEST(Ailos, Remittance240ProtestAndNegativationCodes)
{
    using N = TVIRuCodigoNegativacao;
    struct Caso {
        const char* comportamento;
        N codigo;
        int diasProtesto;
        int diasNegativacao;
        const char* campo;   // positions 221-223
    };
    const Caso casos[] = {
        {"protest in working days is still code 1", N::cnProtestarUteis, 7, 0, "107"},
        {"negativation takes its own days", N::cnNegativar, 0, 12, "212"},
        {"neither: code 3 and no days", N::cnNaoProtestar, 5, 0, "300"},
        {"protest on the due date has no days", N::cnProtestarCorrido, 0, 0, "100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TVIRuBoleto boleto;
        ailos(boleto);
        boleto.LayoutRemessa = L::c240;
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
        t.CodigoNegativacao = c.codigo;
        if (c.diasProtesto > 0)
            t.setDiasDeProtesto(c.diasProtesto);
        if (c.diasNegativacao > 0)
            t.setDiasDeNegativacao(c.diasNegativacao);
        const QStringList l = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(l[2].mid(220, 3), QLatin1String(c.campo));
    }
}

TEST(Ailos, CodeTablesFollowTheRemittanceLayout)
{
    TVIRuBoleto boleto;
    ailos(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(14), T::toRetornoVencimentoAlterado);
    EXPECT_EQ(b.CodOcorrenciaToTipo(3), T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoProtestado), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoProtestado), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoInclusaoNegativacao), QStringLiteral("93-Inclusão Negativação via Serasa"));
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(14), T::toRetornoRecebimentoInstrucaoAlterarVencimento);
    EXPECT_EQ(b.CodOcorrenciaToTipo(3), T::toRetornoComandoRecusado);
    EXPECT_EQ(b.CodOcorrenciaToTipo(27), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoDebitoTarifas), QStringLiteral("28–Débito de tarifas/custas"));
    // Every row of both tables reads back to its own code.
    for (L layout : {L::c240, L::c400}) {
        boleto.LayoutRemessa = layout;
        for (int codigo = 1; codigo < 100; ++codigo) {
            const T tipo = b.CodOcorrenciaToTipo(codigo);
            if (tipo != T::toRetornoOutrasOcorrencias) {
                EXPECT_EQ(b.TipoOcorrenciaToCod(tipo).toInt(), codigo);
            }
        }
    }
    struct Caso {
        L layout;
        T tipo;
        int motivo;
        const char* texto;
    };
    const Caso casos[] = {
        {L::c240, T::toRetornoRegistroRecusado, 96, "Ocorrencia(02,03,26)- retorno não mapeado"},
        {L::c240, T::toRetornoInstrucaoRejeitada, 94, "94-Código da Carteira inválido para envio e-mail."},
        {L::c240, T::toRetornoRegistroConfirmado, 6, "06-Tipo/Número de Inscrição do Cedente Inválidos"},
        {L::c240, T::toRetornoLiquidado, 0, "Liquidado, retorno não mapeado"},
        {L::c240, T::toRetornoBaixado, 37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
        {L::c240, T::toRetornoDebitoTarifas, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
        {L::c240, T::toRetornoDebitoTarifas, 21, "Tarifas, retorno não mapeado"},
        {L::c240, T::toRetornoComandoRecusado, 1, ""},
        {L::c400, T::toRetornoRegistroRecusado, 1, ""},
        {L::c400, T::toRetornoComandoRecusado, 84, "84-Título não localizado na existencia"},
        {L::c400, T::toRetornoComandoRecusado, 2, "Recusado, Motivo não mapeado"},
        {L::c400, T::toRetornoBaixado, 90, "90-Baixa automática"},
        {L::c400, T::toRetornoBaixado, 1, "Baixado, Motivo não mapeado"},
        {L::c400, T::toRetornoLiquidadoEmCartorio, 9, "09-Liquidação em cartório"},
        {L::c400, T::toRetornoRegistroConfirmado, 50, "50-Sacado DDA"},
        {L::c400, T::toRetornoRegistroConfirmado, 1, "Confirmado, retorno não mapeado"},
    };
    for (const Caso& c : casos) {
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), QString::fromUtf8(c.texto)) << c.motivo;
    }
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(10), T::toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(32), T::toRemessaCancelarDesconto);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(40), T::toRemessaRegistrar);
}

TEST(Ailos, Return240BuiltIndependently)
{
    TVIRuBoleto boleto;
    ailos(boleto);
    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("ailos_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 15));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);   // the U before any T makes none
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00123456000027518"));
    EXPECT_EQ(t1.SeuNumero, QStringLiteral("TIT-27518                "));
    EXPECT_EQ(t1.Vencimento(), QDate(2025, 3, 20));
    EXPECT_EQ(t1.ValorDocumento(), Currency(200));
    EXPECT_EQ(t1.ValorDespesaCobranca, Currency::fromRaw(25000));
    EXPECT_EQ(t1.MotivoRejeicaoComando, QStringList({QStringLiteral("01"), QStringLiteral("35")}));
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("01-Por Saldo"), QStringLiteral("35-Liquidado Correspondente em Dinheiro")}));
    // The second U overwrites the first; 108-122 are the other credits here.
    EXPECT_EQ(t1.ValorMoraJuros, Currency::fromRaw(22000));
    EXPECT_EQ(t1.ValorRecebido, Currency::fromRaw(1912000));
    EXPECT_EQ(t1.ValorOutrosCreditos, Currency(7));
    EXPECT_EQ(t1.ValorOutrasDespesas, Currency());
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 19));
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("08-Nosso Número Inválido"), QStringLiteral("09-Nosso Número Duplicado")}));
    EXPECT_EQ(t2.DataOcorrencia, QDate());
    EXPECT_EQ(t2.DataCredito, QDate());

    // Another beneficiary's file is refused, unless the file's beneficiary is taken over.
    boleto.Cedente().setCNPJCPF(QStringLiteral("11444777000161"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("ailos_retorno_240.ret")),
              QStringLiteral("CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"));
    boleto.LeCedenteRetorno = true;
    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("ailos_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(boleto.Cedente().Convenio, QStringLiteral("123456"));
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), TVIRuPessoa::pJuridica);
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 17);
}

TEST(Ailos, Return400BuiltIndependently)
{
    TVIRuBoleto boleto;
    ailos(boleto);
    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("ailos_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 77);
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("000077"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00123456000027518"));
    EXPECT_EQ(t1.CodigoLiquidacao, QStringLiteral("06"));
    EXPECT_EQ(t1.CodigoLiquidacaoDescricao, QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("01-Liquidação normal")});
    EXPECT_EQ(t1.ValorRecebido, Currency::fromRaw(1986000));   // at 306, not 254
    EXPECT_EQ(t1.ValorDespesaCobranca, Currency::fromRaw(25000));
    EXPECT_EQ(t1.ValorOutrasDespesas, Currency(1));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 17));
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.CodigoLiquidacao, QString());
    EXPECT_EQ(t2.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00-Por meio magnético")});
    EXPECT_EQ(t2.DataCredito, QDate());
    EXPECT_EQ(boleto.ListadeBoletos()[2]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("80-Nosso número inválido")});

    boleto.Cedente().setConta(QStringLiteral("12346"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("ailos_retorno_400.ret")),
              QStringLiteral("Agencia: 1234 \\ Conta: 00012345 do arquivo não correspondem aos dados do Cedente!"));
    TVIRuBoleto outro;
    configurar(outro, {}, TC::cobCrediSIS);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(outro, QStringLiteral("ailos_retorno_400.ret")),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
}
