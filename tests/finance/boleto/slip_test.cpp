// Slip arithmetic of the bank-class contract, the title's rules, the bank selector and the
// component's own texts.
#include "finance/boleto/boletotexto.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/viruboletofc.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using BoletoTeste::msg;

namespace {

// A bank that only fixes its number and the barcode's free field, to check the base arithmetic.
class BancoDeTeste : public TVIRuBancoClass {
public:
    BancoDeTeste(TVIRuBanco& owner, QString campoLivre) : TVIRuBancoClass(owner), m_campoLivre(std::move(campoLivre))
    {
        fpNumero = 237;
    }
    QString DefineCampoLivreCodigoBarras(const TVIRuTitulo&) override { return m_campoLivre; }
    void pesos(int inicial, int final)
    {
        fpModuloMultiplicadorInicial = inicial;
        fpModuloMultiplicadorFinal = final;
    }

private:
    QString m_campoLivre;
};

}  // namespace

TEST(FatorVencimento, RestartsAt1000On22February2025AndNoDateIsZeros)
{
    TVIRuBoleto boleto;
    TVIRuBancoClass& banco = boleto.Banco().BancoClass();
    struct Case { const char* behaviour; QDate vencimento; QString fator; };
    const Case cases[] = {
        {"no due date is 0000", QDate(), "0000"},
        {"3 July 2000 is 1000", QDate(2000, 7, 3), "1000"},
        {"the day before the restart is 9999", QDate(2025, 2, 21), "9999"},
        {"22 February 2025 starts again at 1000", QDate(2025, 2, 22), "1000"},
        {"after the restart the count goes on", QDate(2025, 3, 10), "1016"},
        {"2 July 2000 is 0999", QDate(2000, 7, 2), "0999"},
        {"7 October 1997 is 0000", QDate(1997, 10, 7), "0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(banco.CalcularFatorVencimento(c.vencimento), c.fator);
    }
}

TEST(FatorVencimento, FactorGivesBackTheDueDateOnEitherSideOfTheRestart)
{
    EXPECT_EQ(TVIRuBoleto::CalcularVencimentoBoletoFatorParaData(1000, false), QDate(2000, 7, 3));
    EXPECT_EQ(TVIRuBoleto::CalcularVencimentoBoletoFatorParaData(1000, true), QDate(2025, 2, 22));
    EXPECT_EQ(TVIRuBoleto::CalcularVencimentoBoletoFatorParaData(1016, true), QDate(2025, 3, 10));
    EXPECT_EQ(TVIRuBoleto::CalcularVencimentoBoletoFatorParaData(0, true), QDate());
    EXPECT_EQ(TVIRuBoleto::CalcularVencimentoBoletoFatorParaData(0, false), QDate());
}

TEST(CodigoBarras, BaseBarcodeAndDigitableLineFollowTheInterbankRules)
{
    struct Case { const char* behaviour; const char* campoLivre; QString barras; QString linha; };
    const Case cases[] = {
        {"weighted sum 486 gives digit 9", "0600000000009000787000005",
         "23799100000000256800600000000009000787000005",
         "23790.60003 00000.009001 07870.000051 9 10000000025680"},
        {"remainder 0 gives digit 1", "0600000000009000787000004",
         "23791100000000256800600000000009000787000004", ""},
        {"remainder 10 gives digit 1", "0600000000009000787000009",
         "23791100000000256800600000000009000787000009", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        BancoDeTeste banco(boleto.Banco(), QString::fromLatin1(c.campoLivre));
        TVIRuTitulo& t = boleto.CriarTituloNaLista();
        t.setVencimento(QDate(2025, 2, 22));
        t.setValorDocumento(Currency::fromRaw(2568000));
        const QString barras = banco.MontarCodigoBarras(t);
        EXPECT_EQ(barras, c.barras);
        if (!c.linha.isEmpty()) {
            EXPECT_EQ(banco.MontarLinhaDigitavel(barras, &t), c.linha);
        }
    }
}

TEST(CodigoBarras, HalfCentGoesToTheEvenCentAndTooLargeAnAmountIsRefused)
{
    TVIRuBoleto boleto;
    BancoDeTeste banco(boleto.Banco(), QStringLiteral("0600000000009000787000005"));
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setValorDocumento(Currency::fromRaw(100050));   // 10.005
    EXPECT_EQ(banco.MontarCodigoBarras(t).mid(9, 10), QStringLiteral("0000001000"));
    t.setValorDocumento(Currency::fromUnits(100000000));
    EXPECT_EQ(msg([&] { banco.MontarCodigoBarras(t); }),
              QStringLiteral("Valor do documento não cabe no código de barras: 100.000.000,00"));
}

TEST(CodigoBarras, DigitableLineOfTheSelectorKeepsOnlyDigits)
{
    TVIRuBoleto boleto;
    const QString linha = boleto.Banco().ConverterCodigoBarrasITF25ParaLinhaDigitavel(
        QStringLiteral("23799100000000256800600000000009000787000005"));
    EXPECT_EQ(linha, QStringLiteral("23790600030000000900107870000051910000000025680"));
    EXPECT_EQ(linha.size(), 47);
}

TEST(DigitoNossoNumero, BaseWeightsAndABankLastWeight)
{
    TVIRuBoleto boleto;
    BancoDeTeste banco(boleto.Banco(), {});
    boleto.Banco().setTamanhoMaximoNossoNum(11);
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setCarteira(QStringLiteral("09"));
    t.setNossoNumero(QStringLiteral("00000000001"));
    EXPECT_EQ(banco.CalcularDigitoVerificador(t), QStringLiteral("8"));
    banco.pesos(2, 7);
    EXPECT_EQ(banco.CalcularDigitoVerificador(t), QStringLiteral("1"));
}

TEST(CamposCnab, InterestAmountUsesTheBankDecimalsWithHalvesToEven)
{
    TVIRuBoleto boleto;
    TVIRuBancoClass& banco = boleto.Banco().BancoClass();
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.ValorMoraJuros = Currency::fromRaw(15000);
    EXPECT_EQ(banco.DefineValorMoraJuros(13, t), QStringLiteral("0000000000150"));
    banco.setCasasDecimaisMoraJuros(0);
    EXPECT_EQ(banco.DefineValorMoraJuros(13, t), QStringLiteral("0000000000002"));
}

TEST(CamposCnab, SpeciesCodeByLayoutIgnoresCase)
{
    TVIRuBoleto boleto;
    TVIRuBancoClass& banco = boleto.Banco().BancoClass();
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    struct Case { TVIRuLayoutRemessa layout; const char* especie; const char* codigo; };
    const Case cases[] = {
        {TVIRuLayoutRemessa::c400, "dm", "01"}, {TVIRuLayoutRemessa::c400, "01", "01"},
        {TVIRuLayoutRemessa::c400, "CH", "CH"}, {TVIRuLayoutRemessa::c240, "NP", "12"},
        {TVIRuLayoutRemessa::c240, "XYZ", "99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.especie);
        boleto.LayoutRemessa = c.layout;
        t.EspecieDoc = QString::fromLatin1(c.especie);
        EXPECT_EQ(banco.DefineEspecieDoc(t), QString::fromLatin1(c.codigo));
    }
}

TEST(CamposCnab, ProtestInstructionOf400Detail)
{
    TVIRuBoleto boleto;
    TVIRuBancoClass& banco = boleto.Banco().BancoClass();
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setVencimento(QDate(2025, 1, 10));
    t.setDataProtesto(QDate(2025, 1, 25));
    EXPECT_EQ(banco.DefineInstrucoesProtesto(t), QStringLiteral("0615"));

    TVIRuTitulo& baixa = boleto.CriarTituloNaLista();
    baixa.setVencimento(QDate(2025, 1, 10));
    baixa.DataBaixa = QDate(2025, 2, 9);
    baixa.Instrucao2 = QStringLiteral("02");
    EXPECT_EQ(banco.DefineInstrucoesProtesto(baixa), QStringLiteral("0230"));
}

TEST(CamposCnab, FineDateIsTheDayAfterTheDueDateWhenNotGiven)
{
    TVIRuBoleto boleto;
    TVIRuBancoClass& banco = boleto.Banco().BancoClass();
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setVencimento(QDate(2025, 1, 31));
    EXPECT_EQ(banco.DefineDataMulta(t, u"ddmmyyyy"), QStringLiteral("00000000"));
    t.PercentualMulta = Currency(2);
    EXPECT_EQ(banco.DefineDataMulta(t, u"ddmmyyyy"), QStringLiteral("01022025"));
}

TEST(Titulo, NossoNumeroKeepsDigitsZeroFilledToTheBankSize)
{
    TVIRuBoleto boleto;   // no bank: size 10
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    struct Case { const char* behaviour; const char* valor; const char* guardado; };
    const Case cases[] = {
        {"a short number is zero-filled", "123", "0000000123"},
        {"marks are dropped", "12A-3", "0000000123"},
        {"an empty number is all zeros", "", "0000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        t.setNossoNumero(QString::fromLatin1(c.valor));
        EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(c.guardado));
    }
    EXPECT_EQ(msg([&] { t.setNossoNumero(QStringLiteral("12345678901")); }),
              QStringLiteral("Tamanho Máximo do Nosso Número é: 10"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000000"));
}

TEST(Titulo, AllZeroNumberReadsTheBankApiNumber)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setNossoNumero({});
    t.RetornoWeb().DadosRet.IDBoleto.NossoNum = QStringLiteral("0000000777");
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000777"));
    t.RetornoWeb().DadosRet.IDBoleto.NossoNum.clear();
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000777"));
}

TEST(Titulo, CarteiraIsZeroFilledToTheBankSizeWhenNumeric)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setCarteira(QStringLiteral("9"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    t.setCarteira(QStringLiteral("009"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    t.setCarteira(QStringLiteral("SR"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("SR"));
}

TEST(Titulo, ProtestDateAndDaysFollowEachOther)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setVencimento(QDate(2025, 1, 10));   // a Friday
    t.setTipoDiasProtesto(TVIRuTipoDiasIntrucao::diUteis);
    t.setDiasDeProtesto(3);
    EXPECT_EQ(t.DataProtesto(), QDate(2025, 1, 15));
    t.setTipoDiasProtesto(TVIRuTipoDiasIntrucao::diCorridos);
    EXPECT_EQ(t.DataProtesto(), QDate(2025, 1, 13));
    t.setDataProtesto(QDate(2025, 1, 20));
    EXPECT_EQ(t.DiasDeProtesto(), 10);

    TVIRuTitulo& antes = boleto.CriarTituloNaLista();
    antes.setDiasDeProtesto(5);
    EXPECT_EQ(antes.DataProtesto(), QDate());
    antes.setVencimento(QDate(2025, 1, 10));
    EXPECT_EQ(antes.DataProtesto(), QDate(2025, 1, 15));
}

TEST(Titulo, InterestAndGenerationCodesMustBeTheBanks)
{
    TVIRuBoleto boleto;   // accepts "12"
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    EXPECT_EQ(msg([&] { t.setCodigoMora(QStringLiteral("3")); }),
              QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!"));
    for (const char* aceito : {"1", "2", "12"}) {
        t.setCodigoMora(QString::fromLatin1(aceito));
        EXPECT_EQ(t.CodigoMora(), QString::fromLatin1(aceito));
    }
    EXPECT_EQ(msg([&] { t.setCodigoGeracao(QStringLiteral("ABC")); }), QStringLiteral("Código de Geração Inválido!"));
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbBancoEmite;
    t.setCodigoGeracao(QStringLiteral("ABC"));
    EXPECT_EQ(t.CodigoGeracao(), QStringLiteral("ABC"));
}

TEST(Titulo, AmountIsRoundedToCentsWithHalvesToEven)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setValorDocumento(Currency::fromRaw(101250));
    EXPECT_EQ(t.ValorDocumento(), Currency::fromRaw(101200));
    t.setValorDocumento(Currency::fromRaw(101251));
    EXPECT_EQ(t.ValorDocumento(), Currency::fromRaw(101300));
}

TEST(Titulo, BookletInstalmentsAreCheckedOnlyForTheBookletLayout)
{
    TVIRuBoletoFCClass impressao;
    impressao.LayOut = TVIRuBolLayOut::lCarne;
    TVIRuBoleto boleto;
    boleto.setVIRuBoletoFC(&impressao);
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setTotalParcelas(3);
    t.setParcela(3);
    EXPECT_EQ(msg([&] { t.setParcela(4); }),
              QStringLiteral("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê"));
    EXPECT_EQ(msg([&] { t.setTotalParcelas(2); }),
              QStringLiteral("Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê"));
    boleto.setVIRuBoletoFC(nullptr);
    t.setParcela(9);
    EXPECT_EQ(t.Parcela(), 9);
}

TEST(Titulo, DynamicPixNeedsUrlAndTxidAndEndsWithItsCrc)
{
    TVIRuBoleto boleto;
    boleto.Cedente().Nome = QStringLiteral("Padaria São João");
    boleto.Cedente().Cidade = QStringLiteral("Curitiba");
    boleto.Cedente().CEP = QStringLiteral("80010-000");
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    EXPECT_EQ(msg([&] { t.QrCode().PIXQRCodeDinamico(QStringLiteral("https://pix.exemplo.com/v2/abc"), {}, t); }),
              QStringLiteral("URL e TXID é obrigatório!"));
    t.QrCode().PIXQRCodeDinamico(QStringLiteral("https://pix.exemplo.com/v2/abc"), QStringLiteral("TX1"), t);
    const QString emv = t.QrCode().emv;
    EXPECT_EQ(emv.left(12), QStringLiteral("000201010212"));
    EXPECT_TRUE(emv.contains(QStringLiteral("2522pix.exemplo.com/v2/abc"))) << emv.toStdString();
    EXPECT_TRUE(emv.contains(QStringLiteral("5916Padaria Sao Joao"))) << emv.toStdString();
    EXPECT_EQ(emv.mid(emv.size() - 8, 4), QStringLiteral("6304"));
}

TEST(Cedente, TaxNumberIsValidatedAndStoredPunctuated)
{
    TVIRuBoleto boleto;
    TVIRuCedente& c = boleto.Cedente();
    c.setCNPJCPF(QStringLiteral("11222333000181"));
    EXPECT_EQ(c.CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    c.setCNPJCPF(QStringLiteral("529.982.247-25"));   // eleven digits: a CPF even for a company
    EXPECT_EQ(c.CNPJCPF(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(msg([&] { c.setCNPJCPF(QStringLiteral("11222333000182")); }),
              QStringLiteral("CNPJ inválido: 11222333000182"));
    EXPECT_EQ(c.CNPJCPF(), QStringLiteral("529.982.247-25"));
}

TEST(Banco, NewSelectorAndChargeTypesOfBankNumbers)
{
    TVIRuBoleto boleto;
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Não definido"));
    EXPECT_EQ(boleto.Banco().Numero(), 0);
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
    EXPECT_EQ(boleto.Banco().CodigosMoraAceitos(), QStringLiteral("12"));

    using TC = TVIRuTipoCobranca;
    struct Case { int numero; const char* carteira; TC tipo; };
    const Case cases[] = {
        {353, "", TC::cobSantander}, {637, "109", TC::cobBancoSofisaItau}, {637, "", TC::cobBancoSofisaSantander},
        {643, "09", TC::cobBancoPineBradesco}, {643, "", TC::cobBancoPine}, {1, "", TC::cobBancoDoBrasil},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(int(TVIRuBoleto::GetTipoCobranca(c.numero, QString::fromLatin1(c.carteira))), int(c.tipo));
    }
    EXPECT_EQ(msg([] { TVIRuBoleto::GetTipoCobranca(999); }),
              QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));
}

TEST(Banco, PaymentPlaceFollowsTheBankUnlessTheUserSetIt)
{
    TVIRuBoleto boleto;
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobBancoDoBrasil);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do Banco do Brasil"));
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobPenseBankAPI);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do Pense Bank"));
    boleto.Banco().setLocalPagamento(QStringLiteral("Em qualquer banco   "));
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobBancoDoBrasil);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Em qualquer banco"));
}

TEST(Banco, SizesWrittenThroughTheSelectorBelongToTheBankClass)
{
    TVIRuBoleto boleto;
    boleto.Banco().setTamanhoMaximoNossoNum(12);
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobBancoDoBrasil);
    EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 0);
}

TEST(Ocorrencias, ListsOfRemittanceAndReturnTypes)
{
    TVIRuBoleto boleto;
    const auto remessa = boleto.GetOcorrenciasRemessa();
    const auto retorno = boleto.GetOcorrenciasRetorno();
    ASSERT_EQ(remessa.size(), 91u);
    ASSERT_EQ(retorno.size(), 253u);
    EXPECT_EQ(remessa.front().Descricao, QStringLiteral("Remessa Registrar"));
    for (const auto& r : retorno)
        EXPECT_NE(r.Tipo, TVIRuTipoOcorrencia::toTipoOcorrenciaNenhum);
    EXPECT_EQ(TipoOcorrenciaDescricaoPadrao(TVIRuTipoOcorrencia::toRetornoLiquidado), QStringLiteral("Retorno Liquidado"));
    EXPECT_EQ(TipoOcorrenciaDescricaoPadrao(TVIRuTipoOcorrencia::toRemessaRecusaAlegacaoSacado),
              QStringLiteral("Remessa Resusa Alegação do Sacado"));
    EXPECT_EQ(TipoOcorrenciaDescricaoPadrao(TVIRuTipoOcorrencia::toRetornoTituloDDARecusadoCIP),
              QStringLiteral("Retorno Titulo DDA Recusado CIP"));
    EXPECT_EQ(TipoOcorrenciaNome(TVIRuTipoOcorrencia::toRetornoLiquidado), QStringLiteral("toRetornoLiquidado"));
}

TEST(MensagensPadroes, InterestAndFineLines)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = boleto.CriarTituloNaLista();
    t.setVencimento(QDate(2025, 1, 10));
    t.ValorMoraJuros = Currency::fromRaw(3300);
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjValorDia;
    t.DataMoraJuros = QDate(2025, 1, 11);
    t.PercentualMulta = Currency(2);
    QStringList linhas;
    boleto.AdicionarMensagensPadroes(t, linhas);
    const QStringList esperado = {
        QStringLiteral("Cobrar juros de R$ 0,33 por dia de atraso para pagamento a partir de 11/01/2025."),
        QStringLiteral("Cobrar multa de 2,00%  para pagamento após o vencimento."),
    };
    EXPECT_EQ(linhas, esperado);
}

TEST(Componente, RemittanceChecksComeBeforeAnyFile)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    EXPECT_EQ(msg([&] { boleto.GerarRemessa(1); }), QStringLiteral("Lista de Boletos está vazia"));
    BoletoTeste::titulo(boleto, QStringLiteral("17"), QStringLiteral("5"), Currency(10), QDate(2025, 3, 10));
    boleto.Cedente().ContaDigito.clear();
    EXPECT_EQ(msg([&] { boleto.GerarRemessa(1); }), QStringLiteral("Dígito da conta não informado"));
    boleto.Cedente().ContaDigito = QStringLiteral("6");
    EXPECT_EQ(msg([&] { boleto.GerarRemessa(1); }), QStringLiteral("Diretório inválido:\r\n"));
}

TEST(Componente, ReturnFileIsRecognisedByItsFirstLine)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    struct Case { const char* behaviour; QString primeira; QString mensagem; };
    QString cnab240(240, QLatin1Char(' '));
    cnab240.replace(0, 3, QStringLiteral("001"));
    QString remessa240 = cnab240;
    remessa240[142] = QLatin1Char('1');
    QString retorno400 = QStringLiteral("02RETORNO") + QString(391, QLatin1Char(' '));
    retorno400.replace(76, 3, QStringLiteral("237"));
    const Case cases[] = {
        {"241 characters are neither layout", cnab240 + QLatin1Char(' '),
         QStringLiteral("\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400")},
        {"a 240 remittance is not a return", remessa240,
         QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240")},
        {"a 400 line without 02RETORNO", QString(400, QLatin1Char('1')),
         QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400")},
        {"another bank without LeCedenteRetorno", retorno400,
         QStringLiteral("Arquivo de retorno de banco diferente do Cedente")},
        {"no lines at all", QString(),
         QStringLiteral("O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QStringList linhas = c.primeira.isNull() ? QStringList() : QStringList{c.primeira};
        EXPECT_EQ(msg([&] { boleto.LerRetornoLinhas(linhas); }), c.mensagem);
    }
}

TEST(Componente, RemittanceFileNameTakesTheFirstFreeNumberOfTheDay)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    const QString pasta = QDir::tempPath() + QStringLiteral("/dz-boleto-nomes");
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    boleto.DirArqRemessa = pasta;
    const QString hoje = BoletoTexto::FormataData(QDate::currentDate(), u"ddmm");
    for (const char* n : {"01", "02"}) {
        QFile f(pasta + QStringLiteral("/cb") + hoje + QLatin1String(n) + QStringLiteral(".rem"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(boleto.Banco().CalcularNomeArquivoRemessa(), pasta + QStringLiteral("/cb") + hoje + QStringLiteral("03.rem"));
    boleto.NomeArqRemessa = QStringLiteral("remessa.txt");
    EXPECT_EQ(boleto.Banco().CalcularNomeArquivoRemessa(), pasta + QStringLiteral("/remessa.txt"));
    QDir(pasta).removeRecursively();
}

TEST(TextosApi, EnumerationTextsBothWays)
{
    bool ok = false;
    EXPECT_EQ(StrToOperacao(QStringLiteral("pix_criar"), &ok), TOperacao::tpPIXCriar);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToOperacao(QStringLiteral("XYZ"), &ok), TOperacao::tpInclui);
    EXPECT_FALSE(ok);
    EXPECT_EQ(OperacaoToStr(TOperacao::tpTicket), QStringLiteral("GERA_TICKET"));
    EXPECT_EQ(OperacaoToStr(TOperacao::tpConsultaDetalhe), QStringLiteral("CONSULTA_BOLETO_DETALHE"));
    EXPECT_EQ(StrToCodigoNegativacao(QStringLiteral("DEVOLVER")), TVIRuCodigoNegativacao::cnNaoProtestar);
    EXPECT_EQ(StrToAceite(QStringLiteral("n")), TVIRuAceiteTitulo::atNao);
    EXPECT_EQ(StrToAceite(QString(), &ok), TVIRuAceiteTitulo::atSim);
    EXPECT_FALSE(ok);
}

TEST(TextosApi, CopyingAnAnswerAppendsItsRejectionsAndKeepsAnEmptyAgency)
{
    TVIRuBoletoRetornoWS origem;
    origem.CriarRejeicaoLista().Campo = QStringLiteral("valor");
    origem.CriarRejeicaoLista().Campo = QStringLiteral("vencimento");
    TVIRuBoletoRetornoWS destino;
    destino.CriarRejeicaoLista().Campo = QStringLiteral("pagador");
    destino.Header.setAgencia(QStringLiteral("1234"));
    destino.Assign(origem);
    ASSERT_EQ(destino.ListaRejeicao.size(), 3u);
    EXPECT_EQ(destino.ListaRejeicao[2].Campo, QStringLiteral("vencimento"));
    EXPECT_EQ(destino.Header.Agencia(), QStringLiteral("1234"));
}

TEST(Configuracoes, NewComponentAddressesHomologationAndClearResetsTheFilter)
{
    TVIRuBoleto boleto;
    TVIRuWebService& ws = boleto.Configuracoes().WebService;
    EXPECT_EQ(ws.Ambiente, TTipoAmbienteWS::tawsHomologacao);
    EXPECT_EQ(ws.Operacao, TOperacao::tpInclui);
    ws.Filtro().dataVencimento.DataInicio = QDate(2025, 2, 1);
    ws.Filtro().Clear();
    EXPECT_EQ(ws.Filtro().dataVencimento.DataInicio, QDate());
    ws.ArquivoCRT = QStringLiteral("cert.pem");
    ws.setCertificado("PEM");
    EXPECT_EQ(ws.ArquivoCRT, QString());
}

TEST(Configuracoes, WebServiceCarriesTheSharedTransportSettings)
{
    TVIRuBoleto boleto;
    TVIRuWebService& ws = boleto.Configuracoes().WebService;
    EXPECT_EQ(ws.SSLHttpLib, TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(ws.SSLCryptLib, TSSLCryptLib::cryNone);
    EXPECT_EQ(ws.SSLType, TSSLType::LT_TLSv1_2);
    EXPECT_EQ(ws.StoreLocation, TSSLStoreLocation::slCurrentUser);
    EXPECT_EQ(ws.StoreName, QStringLiteral("My"));
    EXPECT_EQ(ws.TimeOut, 5000);
    SslTransportSettings proxy;
    proxy.ProxyHost = QStringLiteral("proxy.local");
    proxy.ProxyPort = QStringLiteral("3128");
    proxy.TimeOut = 15000;
    static_cast<SslTransportSettings&>(ws) = proxy;   // as a caller copies the fiscal transport's
    EXPECT_EQ(ws.ProxyHost, QStringLiteral("proxy.local"));
    EXPECT_EQ(ws.TimeOut, 15000);

    // The INI keeps the choices by number; a number past the list keeps the current choice.
    boleto.LerArqIni(QStringLiteral("[WEBSERVICE]\nSSLType=6\nSSLHttpLib=9\nSSLCryptLib=1\n"));
    EXPECT_EQ(ws.SSLType, TSSLType::LT_TLSv1_3);
    EXPECT_EQ(ws.SSLHttpLib, TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(ws.SSLCryptLib, TSSLCryptLib::cryOpenSSL);
    EXPECT_TRUE(boleto.GravarArqIni({}, {}, true).contains(QStringLiteral("SSLType=6")));
}
