// CrediSIS: slips worked by hand and checked by the outside validator, the CNAB 400 (short and
// long layouts) and 240 remittances against reference files written from the layouts, the code
// tables, and returns built independently (data/gerar_ailos_credisis.py) read back.
#include "finance/boleto/virubancocredisis.h"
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

void credisis(TVIRuBoleto& boleto, const QString& convenio = QStringLiteral("123456"))
{
    configurar(boleto, convenio, TC::cobCrediSIS);
}

QStringList linhas(const QByteArray& arquivo) { return QString::fromLatin1(arquivo).split(QStringLiteral("\r\n")); }

}  // namespace

TEST(Credisis, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoCredisis::ProblemasDeLayout(), QStringList());
}

TEST(Credisis, CheckDigitAndSlipFieldsWorkedByHand)
{
    TVIRuBoleto boleto;
    credisis(boleto);
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(97, {}), TC::cobCrediSIS);
    // Modulo 11 over the stored six digits, weights 2..9 from the right; remainder 0 gives 1,
    // 1 gives 0, any other r gives 11 - r.
    struct Caso {
        const char* nossoNumero;
        const char* campo;
    };
    const Caso casos[] = {
        {"27518", "09721234123456027518"},   // 8x2 1x3 5x4 7x5 2x6 = 86, remainder 9, digit 2
        {"14", "09711234123456000014"},      // 4x2 + 1x3 = 11, remainder 0
        {"6", "09701234123456000006"},       // 6x2 = 12, remainder 1
        {"1", "09791234123456000001"},       // 1x2 = 2, digit 9
    };
    for (const Caso& c : casos) {
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QLatin1String(c.nossoNumero), Currency(200), QDate(2025, 3, 20));
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(c.campo));
    }
    const TVIRuTitulo& t = *boleto.ListadeBoletos()[0];
    const QString barras = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras, QStringLiteral("09792102600000200000000009721234123456027518"));
    const QString linha = boleto.Banco().MontarLinhaDigitavel(barras, &t);
    EXPECT_EQ(linha, QStringLiteral("09790.00007 09721.234129 34560.275181 2 10260000020000"));
    const QString validador = BoletoTeste::validarExternamente({{barras, linha}});
    if (!validador.isEmpty()) {
        EXPECT_EQ(validador, QStringLiteral("ok"));
    }
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/12345-6"));
    EXPECT_EQ(boleto.Banco().MontarCampoCarteira(t), QStringLiteral("01/019"));
    boleto.Cedente().Modalidade.clear();
    EXPECT_EQ(boleto.Banco().MontarCampoCarteira(t), QStringLiteral("01"));
    EXPECT_EQ(boleto.Banco().BancoClass().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do CrediSIS"));
    boleto.Cedente().ContaDigito.clear();
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().EhObrigatorioContaDV(); }), QStringLiteral("Dígito da conta não informado"));

    boleto.Cedente().Convenio = QStringLiteral("1234567");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QStringLiteral("Convênio não cabe em 6 dígitos para a CrediSIS: 1234567"));
}

TEST(Credisis, NossoNumeroOfTheRemittanceByAgreementLength)
{
    struct Caso {
        const char* convenio;
        const char* esperado;
    };
    const Caso casos[] = {
        {"1234", "12340000123"}, {"12", "00120000123"}, {"123456", "12345600123"}, {"12345", "01234500123"},
        {"1234567", "1234567000123"}, {"12345678", "000123"},
    };
    for (const Caso& c : casos) {
        TVIRuBoleto boleto;
        credisis(boleto, QLatin1String(c.convenio));
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("123"), Currency(200), QDate(2025, 3, 20));
        EXPECT_EQ(static_cast<TVIRuBancoCredisis&>(boleto.Banco().BancoClass()).MontarNossoNumeroConvenio(t),
                  QLatin1String(c.esperado)) << c.convenio;
    }
}

namespace {

// A plain slip; a company's slip in carteira 17 with interest, discount, IOF, rebate, protest ten
// days after the due date and a fine; a slip the bank numbers (carteira 11) that changes the
// modality, with protest in three days and a discount without date.
void tresTitulos400(TVIRuBoleto& boleto)
{
    boleto.Cedente().CaracTitulo = TVIRuCaracTitulo::tcVinculada;
    titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("17"), QStringLiteral("27518"), Currency(200), QDate(2025, 3, 20));
    t2.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t2.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    t2.EspecieDoc = QStringLiteral("NP");
    t2.ValorMoraJuros = Currency::fromRaw(11000);
    t2.ValorDesconto = Currency(5);
    t2.DataDesconto = QDate(2025, 3, 15);
    t2.ValorIOF = Currency::fromRaw(3000);
    t2.ValorAbatimento = Currency::fromRaw(25000);
    t2.setDiasDeProtesto(10);
    t2.Instrucao2 = QStringLiteral("02");
    t2.PercentualMulta = Currency(2);
    t2.DataMoraJuros = QDate(2025, 3, 21);
    t2.Mensagem << QStringLiteral("Linha um") << QStringLiteral("Linha dois");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("11"), QStringLiteral("3"), Currency(999), QDate(2025, 4, 5));
    t3.OcorrenciaOriginal.Tipo = T::toRemessaAlterarModalidade;
    t3.EspecieDoc = QStringLiteral("DMI");
    t3.Aceite = TVIRuAceiteTitulo::atSim;
    t3.setDiasDeProtesto(3);
    t3.ValorDesconto = Currency(1);
}

}  // namespace

TEST(Credisis, Remittance400ShortLayoutMatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    credisis(boleto);
    tresTitulos400(boleto);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}),
                                   QStringLiteral("credisis_remessa_400.rem"));
}

TEST(Credisis, Remittance400LongLayoutForASevenCharacterAgreement)
{
    TVIRuBoleto boleto;
    credisis(boleto, QStringLiteral("1234567"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("5"), Currency(150), QDate(2025, 3, 10));
    t.EspecieDoc = QStringLiteral("DM");
    const QStringList l = linhas(boleto.GerarRemessaBytes(1));
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l[0].mid(40, 6), QStringLiteral("000000"));
    EXPECT_EQ(l[0].mid(107, 29), QString(22, QLatin1Char(' ')) + QStringLiteral("1234567"));
    EXPECT_EQ(l[1].left(1), QStringLiteral("7"));
    EXPECT_EQ(l[1].mid(31, 7), QStringLiteral("1234567"));
    EXPECT_EQ(l[1].mid(63, 17), QStringLiteral("00001234567000005"));
    EXPECT_EQ(l[1].mid(91, 3), QStringLiteral("019"));
    EXPECT_EQ(l[1].mid(147, 2), QStringLiteral("DM"));
    EXPECT_EQ(l[2].left(4), QStringLiteral("5999"));
    for (const QString& linha : l.mid(0, 4))
        EXPECT_EQ(linha.size(), 400);
}

TEST(Credisis, Remittance400RefusesWhatDoesNotFit)
{
    struct Caso {
        const char* comportamento;
        void (*muda)(TVIRuBoleto&, TVIRuTitulo&);
        const char* mensagem;
    };
    const Caso casos[] = {
        {"a first instruction other than the protest's", [](TVIRuBoleto&, TVIRuTitulo& t) {
             t.Instrucao1 = QStringLiteral("03");
             t.setDiasDeProtesto(4);
         },
         "Instrução 1 \"03\" não combina com o protesto em 4 dias (instrução 04) para a CrediSIS"},
        {"a species of three characters", [](TVIRuBoleto&, TVIRuTitulo& t) { t.EspecieDoc = QStringLiteral("NCC"); },
         "Espécie do documento não cabe em 2 caracteres para a CrediSIS: NCC"},
        {"a carteira that is not a number", [](TVIRuBoleto&, TVIRuTitulo& t) { t.setCarteira(QStringLiteral("X1")); },
         "Carteira inválida para a CrediSIS: X1"},
        {"protest days over 99", [](TVIRuBoleto&, TVIRuTitulo& t) { t.setDiasDeProtesto(150); },
         "Prazo de protesto de 150 dias não cabe em 2 dígitos para a CrediSIS"},
        {"an account over eight digits", [](TVIRuBoleto& b, TVIRuTitulo&) { b.Cedente().setConta(QStringLiteral("123456789")); },
         "Conta não cabe em 8 dígitos para a CrediSIS: 000123456789"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TVIRuBoleto boleto;
        credisis(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
        c.muda(boleto, t);
        EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QString::fromUtf8(c.mensagem));
    }
    // The first instruction that the protest calls for is accepted.
    TVIRuBoleto boleto;
    credisis(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t.Instrucao1 = QStringLiteral("04");
    t.setDiasDeProtesto(4);
    EXPECT_EQ(linhas(boleto.GerarRemessaBytes(1))[1].mid(156, 4), QStringLiteral("0400"));
}

namespace {

void tresTitulos240(TVIRuBoleto& boleto)
{
    boleto.LayoutRemessa = L::c240;
    titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("27518"), Currency(200), QDate(2025, 3, 20));
    t2.Sacado.Pessoa = TVIRuPessoa::pJuridica;
    t2.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    t2.Sacado.NomeSacado = QStringLiteral("Mercado Boa Vista Ltda");
    t2.Sacado.CEP = QStringLiteral("87654-321");
    t2.EspecieDoc = QStringLiteral("NP");
    t2.Aceite = TVIRuAceiteTitulo::atSim;
    t2.ValorMoraJuros = Currency::fromRaw(11000);
    t2.DataMoraJuros = QDate(2025, 3, 21);
    t2.ValorDesconto = Currency(5);   // without a date: code 3
    t2.CodigoNegativacao = TVIRuCodigoNegativacao::cnProtestarUteis;
    t2.setDiasDeProtesto(10);
    t2.PercentualMulta = Currency(2);
    t2.DataMulta = QDate(2025, 3, 22);
    t2.TipoDesconto2 = TVIRuTipoDesconto::tdValorFixoAteDataInformada;
    t2.DataDesconto2 = QDate(2025, 3, 12);
    t2.ValorDesconto2 = Currency(3);
    t2.Instrucao1 = QStringLiteral("PROTESTAR");
    t2.Instrucao2 = QStringLiteral("NAO RECEBER APOS 30 DIAS");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("1"), QStringLiteral("3"), Currency(999), QDate(2025, 4, 5));
    t3.OcorrenciaOriginal.Tipo = T::toRemessaBaixar;
    t3.EspecieDoc = QStringLiteral("XX");
}

}  // namespace

TEST(Credisis, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    credisis(boleto);
    tresTitulos240(boleto);
    // Masked on purpose: the headers carry the day and time the file is written.
    const QByteArray gerado = BoletoTeste::mascarar(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{144, 14}}), 2, {{192, 8}});
    BoletoTeste::esperarReferencia(gerado, QStringLiteral("credisis_remessa_240.rem"));
}

TEST(Credisis, Remittance240ProtestCodeWithoutAnExplicitChoice)
{
    struct Caso {
        const char* comportamento;
        int diasProtesto;
        TVIRuTipoDiasIntrucao tipo;
        int diasNegativacao;
        const char* codigo;
    };
    using D = TVIRuTipoDiasIntrucao;
    const Caso casos[] = {
        {"a protest date in working days", 5, D::diUteis, 0, "2"},
        {"a protest date in calendar days", 5, D::diCorridos, 0, "1"},
        {"a negativation date comes first", 5, D::diCorridos, 20, "4"},
        {"neither date", 0, D::diCorridos, 0, "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TVIRuBoleto boleto;
        credisis(boleto);
        boleto.LayoutRemessa = L::c240;
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
        t.setTipoDiasProtesto(c.tipo);
        if (c.diasProtesto > 0)
            t.setDiasDeProtesto(c.diasProtesto);
        if (c.diasNegativacao > 0)
            t.setDiasDeNegativacao(c.diasNegativacao);
        EXPECT_EQ(linhas(boleto.GerarRemessaBytes(1))[2].mid(220, 1), QLatin1String(c.codigo));
    }
}

TEST(Credisis, CodeTablesWithRowsCommonToBothLayouts)
{
    TVIRuBoleto boleto;
    credisis(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    for (L layout : {L::c240, L::c400}) {
        boleto.LayoutRemessa = layout;
        EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoRegistroConfirmado), QStringLiteral("02"));
        EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidado), QStringLiteral("06"));
    }
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRegistroConfirmado), QStringLiteral("02 – Entrada confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidadoPorConta), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoBaixaAutomatica), QStringLiteral("09"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(97), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.CodOcorrenciaToTipo(3), T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoChequePendenteCompensacao),
              QStringLiteral("50 – Título pago com cheque pendente de compensação"));
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRegistroConfirmado), QStringLiteral("02-Confirmação de Entrada de Título"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidadoPorConta), QStringLiteral("07"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidadoSaldoRestante), QStringLiteral("08"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoBaixaAutomatica), QStringLiteral("02"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(3), T::toRetornoComandoRecusado);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoComandoRecusado), QStringLiteral("02"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(97), T::toRetornoDespesasSustacaoProtesto);
    EXPECT_EQ(b.CodOcorrenciaToTipo(9), T::toRetornoBaixaAutomatica);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoChequePendenteCompensacao),
              QStringLiteral("46-Título pago com cheque, aguardando compensação"));

    struct Caso {
        L layout;
        T tipo;
        int motivo;
        const char* texto;
    };
    const Caso casos[] = {
        {L::c240, T::toRetornoRegistroRecusado, 68, ""},
        {L::c240, T::toRetornoRegistroRecusado, 29, "Valor do desconto maior ou igual ao valor do titulo "},
        {L::c240, T::toRetornoRegistroRecusado, 99, "Contrato inexistente"},
        {L::c240, T::toRetornoLiquidado, 30, "Liquidação no Guichê de Caixa em cheque"},
        {L::c240, T::toRetornoLiquidado, 99, ""},
        {L::c240, T::toRetornoBaixaAutomatica, 2, "Parcial"},
        {L::c240, T::toRetornoBaixaAutomatica, 90, "90-Baixa automática"},
        {L::c240, T::toRetornoBaixaSolicitada, 15, "15-Título Excluído"},
        {L::c240, T::toRetornoDebitoTarifas, 19, "19-Tarifa Sobre Arquivo mensal (Em Ser)"},
        {L::c240, T::toRetornoDebitoTarifas, 21, ""},
        {L::c240, T::toRetornoComandoRecusado, 1, ""},
        {L::c400, T::toRetornoBaixaSolicitada, 15, "15-Protestado"},
        {L::c400, T::toRetornoDebitoEmConta, 51, "51-Acerto"},
        {L::c400, T::toRetornoRegistroConfirmado, 16, "16-Por alteração do código do cedente"},
        {L::c400, T::toRetornoComandoRecusado, 67, "67-Título/carne rejeitado"},
        {L::c400, T::toRetornoComandoRecusado, 77, "77–Titulo vencido transferido para a conta 1 – Carteira vinculada"},
        {L::c400, T::toRetornoComandoRecusado, 78, ""},
        {L::c400, T::toRetornoLiquidadoSaldoRestante, 5, "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
        {L::c400, T::toRetornoTituloPagoEmCheque, 52, "52-Reembolso de título vendor ou descontado"},
        {L::c400, T::toRetornoRegistroRecusado, 1, ""},
    };
    for (const Caso& c : casos) {
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), QString::fromUtf8(c.texto)) << c.motivo;
    }
}

TEST(Credisis, Return240BuiltIndependently)
{
    TVIRuBoleto boleto;
    credisis(boleto);
    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("credisis_retorno_240.ret")), QString());
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("027518"));
    EXPECT_EQ(t1.NumeroDocumento, QStringLiteral("027518"));   // empty in the file: the nosso número
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Por saldo")});
    // The Y between T and U is skipped; U fills the T's slip.
    EXPECT_EQ(t1.ValorRecebido, Currency(190));
    EXPECT_EQ(t1.ValorOutrasDespesas, Currency(7));
    EXPECT_EQ(t1.ValorOutrosCreditos, Currency(1));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 18));
    const TVIRuTitulo& t2 = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(t2.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t2.MotivoRejeicaoComando, QStringList({QStringLiteral("08"), QStringLiteral("68")}));
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando, QStringList({QStringLiteral("Nosso numero invalido"), QString()}));

    // Without taking the beneficiary over only its type is set, and the document must match.
    boleto.Cedente().setTipoInscricao(TVIRuPessoa::pFisica);
    boleto.Cedente().Convenio = QStringLiteral("999");
    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("credisis_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), TVIRuPessoa::pJuridica);
    EXPECT_EQ(boleto.Cedente().Convenio, QStringLiteral("999"));
    boleto.LeCedenteRetorno = true;
    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("credisis_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.Cedente().Convenio, QStringLiteral("123456"));   // all twenty places read
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("000000012345"));
    boleto.LeCedenteRetorno = false;
    boleto.Cedente().setCNPJCPF(QStringLiteral("11444777000161"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("credisis_retorno_240.ret")), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
}

TEST(Credisis, Return400ReaderChosenByTheAgreement)
{
    TVIRuBoleto boleto;
    credisis(boleto);
    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("credisis_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000027518"));
    EXPECT_EQ(t1.SeuNumero, QStringLiteral("TIT-27518                "));
    EXPECT_EQ(t1.CodigoLiquidacao, QStringLiteral("6"));
    EXPECT_EQ(t1.CodigoLiquidacaoDescricao, QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("01-Liquidação normal")});
    EXPECT_EQ(t1.ValorRecebido, Currency::fromRaw(1986000));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 17));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("80-Nosso número inválido")});
    // The size the reading needed is given back.
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 6);

    TVIRuBoleto sete;
    credisis(sete, QStringLiteral("1234567"));
    ASSERT_EQ(BoletoTeste::lerRetornoDe(sete, QStringLiteral("credisis_retorno_400_convenio7.ret")), QString());
    ASSERT_EQ(sete.ListadeBoletos().size(), 2u);   // "7" and "1" details alike
    const TVIRuTitulo& s1 = *sete.ListadeBoletos()[0];
    EXPECT_EQ(s1.NossoNumero(), QStringLiteral("00000000001234567001"));
    EXPECT_EQ(s1.CodigoLiquidacao, QStringLiteral("06"));
    EXPECT_EQ(s1.Carteira(), QStringLiteral("17"));
    const TVIRuTitulo& s2 = *sete.ListadeBoletos()[1];
    EXPECT_EQ(s2.MotivoRejeicaoComando, QStringList{QStringLiteral("XY")});
    EXPECT_EQ(s2.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00-Por meio magnético")});
    EXPECT_EQ(sete.Banco().TamanhoMaximoNossoNum(), 6);
    sete.LeCedenteRetorno = true;
    ASSERT_EQ(BoletoTeste::lerRetornoDe(sete, QStringLiteral("credisis_retorno_400_convenio7.ret")), QString());
    EXPECT_EQ(sete.Cedente().Convenio, QStringLiteral("1234567"));

    // Another account's file is refused.
    boleto.Cedente().setConta(QStringLiteral("99999"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("credisis_retorno_400.ret")),
              QStringLiteral("Agencia: 1234 \\ Conta: 00012345 do arquivo não correspondem aos dados do Cedente!"));
}
