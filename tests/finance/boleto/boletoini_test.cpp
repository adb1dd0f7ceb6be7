// The boleto INI document: settings and new slips read from it, settings and return data
// written to it.
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/printers.h"

#include <QDir>
#include <gtest/gtest.h>

using BoletoTeste::msg;

namespace {

const QString kCedente = QStringLiteral(
    "[CEDENTE]\nNome=Loja Exemplo Ltda\nCNPJCPF=11222333000181\nCONVENIO=5678\n"
    "[CONTA]\nConta=12345\nDigitoConta=6\nAgencia=1234\nDigitoAgencia=5\n");

}  // namespace

TEST(BoletoIni, BankIsChosenByIndexOrNumberAndLayoutOnlyWhenGiven)
{
    struct Case { const char* behaviour; const char* banco; TVIRuTipoCobranca tipo; TVIRuLayoutRemessa layout; };
    const Case cases[] = {
        {"number alone chooses the bank's charge type", "[BANCO]\nNumero=1\n", TVIRuTipoCobranca::cobBancoDoBrasil,
         TVIRuLayoutRemessa::c400},
        {"the index wins over the number", "[BANCO]\nNumero=237\nIndiceVIRu=45\nCNAB=0\n",
         TVIRuTipoCobranca::cobPenseBankAPI, TVIRuLayoutRemessa::c240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        EXPECT_TRUE(boleto.LerArqIni(QString::fromLatin1(c.banco)));
        EXPECT_EQ(boleto.Banco().TipoCobranca(), c.tipo);
        EXPECT_EQ(boleto.LayoutRemessa, c.layout);
    }
    TVIRuBoleto semBanco;
    EXPECT_EQ(msg([&] { semBanco.LerArqIni(QStringLiteral("[BANCO]\nLocalPagamento=x\n")); }),
              QStringLiteral("Banco não definido ou não implementado no VIRuBoleto!"));
}

TEST(BoletoIni, SlipsAreReadWithTheChosenBankRules)
{
    TVIRuBoleto boleto;
    const QString ini = QStringLiteral("[BANCO]\nIndiceVIRu=45\n") + kCedente
        + QStringLiteral("[Titulo1]\n[Titulo]\nNumeroDocumento=NF10\nCarteira=17\nNossoNumero=5\nValorDocumento=1234,56\n"
                         "Vencimento=10/03/2025\nValorMoraJuros=1,5\nCodigoMora=0\nMensagem=linha 1|linha 2\n"
                         "Sacado.CNPJCPF=529.982.247-25\n"
                         "[Titulo2]\nNumeroDocumento=NF11\nCarteira=17\nNossoNumero=6\nValorDocumento=10\n"
                         "[NFe2-1]\nChaveNFe=41250311222333000181550010000000011000000011\nValorNFe=10\n"
                         "[Titulo3]\nNumeroDocumento=FIM\n");
    ASSERT_TRUE(boleto.LerArqIni(ini));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("NF10"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000005"));
    EXPECT_EQ(t.ValorDocumento(), Currency::fromRaw(12345600));
    EXPECT_EQ(t.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(t.CodigoMora(), QStringLiteral("1"));
    EXPECT_EQ(t.Mensagem, (QStringList{QStringLiteral("linha 1"), QStringLiteral("linha 2")}));
    EXPECT_EQ(t.Sacado.CNPJCPF, QStringLiteral("52998224725"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->ListaDadosNFe.size(), 1u);
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Vencimento(), QDate::currentDate());
}

TEST(BoletoIni, InterestCodeZeroStopsTheReadingAtABankThatRefusesIt)
{
    TVIRuBoleto boleto;
    const QString ini = QStringLiteral("[BANCO]\nNumero=1\n") + kCedente
        + QStringLiteral("[Titulo1]\nNumeroDocumento=NF10\nCarteira=17\nNossoNumero=5\nCodigoMora=0\n");
    EXPECT_EQ(msg([&] { boleto.LerArqIni(ini); }),
              QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!"));
    EXPECT_EQ(boleto.ListadeBoletos().size(), 1u);
}

TEST(BoletoIni, InlineEscapesAndInvalidFileNames)
{
    TVIRuBoleto boleto;   // the escapes give real line breaks, so the text holds two lines
    EXPECT_TRUE(boleto.LerArqIni(QStringLiteral("[BANCO]\\x0D\\x0ANumero=1")));
    EXPECT_EQ(boleto.Banco().TipoCobranca(), TVIRuTipoCobranca::cobBancoDoBrasil);
    EXPECT_EQ(msg([&] { boleto.LerArqIni(QString(300, QLatin1Char('a'))); }),
              QStringLiteral("String INI informada não é válida."));
    EXPECT_EQ(msg([&] { boleto.LerArqIni(QStringLiteral("/nao/existe.ini")); }),
              QStringLiteral("Arquivo: /nao/existe.ini não encontrado."));
}

TEST(BoletoIni, QueryFilterNeedsASituationAndADate)
{
    TVIRuBoleto boleto;
    EXPECT_EQ(msg([&] { boleto.LerArqIni(QStringLiteral("[ConsultaAPI]\nDataInicioVencimento=01/02/2025\n")); }),
              QStringLiteral("Nenhum Indicador de Situacao definido para consulta!"));
    EXPECT_EQ(msg([&] { boleto.LerArqIni(QStringLiteral("[ConsultaAPI]\nIndicadorSituacaoBoleto=1\n")); }),
              QStringLiteral("Nenhuma Data Definida para Consulta!"));
    boleto.LerArqIni(QStringLiteral("[ConsultaAPI]\nIndicadorSituacaoBoleto=1\nDataInicioVencimento=01/02/2025\n"));
    const TVIRuBoletoWSFiltroConsulta& f = boleto.Configuracoes().WebService.Filtro();
    EXPECT_EQ(f.dataVencimento.DataInicio, QDate(2025, 2, 1));
    EXPECT_EQ(f.dataVencimento.DataFinal, QDate(2025, 2, 1));
    EXPECT_EQ(f.dataMovimento.DataInicio, QDate());
}

TEST(BoletoIni, WrittenIniCarriesReturnDataAndNoSecrets)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("5678"));
    boleto.Cedente().CedenteWS.ClientSecret = QStringLiteral("segredo");
    boleto.Configuracoes().WebService.Senha = QStringLiteral("senha-do-certificado");
    TVIRuTitulo& t = BoletoTeste::titulo(boleto, QStringLiteral("17"), QStringLiteral("5"), Currency(10), QDate(2025, 3, 10));
    t.OcorrenciaOriginal.Tipo = TVIRuTipoOcorrencia::toRetornoLiquidado;
    t.DescricaoMotivoRejeicaoComando << QStringLiteral("a") << QStringLiteral("b") << QStringLiteral("c");
    const QString texto = boleto.GravarArqIni(QDir::tempPath(), QStringLiteral("nao-existe-boleto.ini"));
    EXPECT_TRUE(texto.contains(QStringLiteral("[Titulo1]")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CodTipoOcorrencia=toRetornoLiquidado")));
    EXPECT_TRUE(texto.contains(QStringLiteral("MotivoRejeicao3=c")));
    EXPECT_TRUE(texto.contains(QStringLiteral("DataCredito=30/12/1899")));
    EXPECT_FALSE(texto.contains(QStringLiteral("segredo")));
    EXPECT_FALSE(texto.contains(QStringLiteral("senha-do-certificado")));
    EXPECT_FALSE(boleto.GravarArqIni({}, {}, true).contains(QStringLiteral("[Titulo1]")));

    TVIRuBoleto relido;
    relido.LerArqIni(boleto.GravarArqIni({}, {}, true));
    EXPECT_EQ(relido.Banco().TipoCobranca(), TVIRuTipoCobranca::cobBancoDoBrasil);
    EXPECT_EQ(relido.Cedente().Conta(), QStringLiteral("000000012345"));
}

TEST(BoletoIni, EnumerationNumbersOutsideTheirValuesRefuseTheWholeFile)
{
    // Every case names the beneficiary "Alterado": a refused file must leave it as it was.
    const QString base = QStringLiteral("[BANCO]\nNumero=1\n[CONTA]\nConta=12345\nAgencia=1234\n"
                                         "[CEDENTE]\nNome=Alterado\nCNPJCPF=11222333000181\nCONVENIO=5678\n");
    const QString titulo = QStringLiteral("NumeroDocumento=NF1\nCarteira=17\nNossoNumero=5\n");
    struct Case { const char* behaviour; QString ini; const char* erro; };
    const Case cases[] = {
        {"first value", QStringLiteral("CaracTitulo=0\n"), ""},
        {"last value", QStringLiteral("CaracTitulo=8\nLAYOUTBOL=10\nPIX.TipoChavePIX=5\n"), ""},
        {"unreadable number keeps the default", QStringLiteral("TipoCarteira=x\n"), ""},
        {"past the last value", QStringLiteral("CaracTitulo=9\n"), "Valor inválido em [CEDENTE]: CaracTitulo=9"},
        {"negative", QStringLiteral("RespEmis=-1\n"), "Valor inválido em [CEDENTE]: RespEmis=-1"},
        {"key type", QStringLiteral("PIX.TipoChavePIX=6\n"), "Valor inválido em [CEDENTE]: PIX.TipoChavePIX=6"},
        {"log level", QStringLiteral("[ARQUIVOS]\nLogNivel=5\n"), "Valor inválido em [ARQUIVOS]: LogNivel=5"},
        {"environment in range", QStringLiteral("[WEBSERVICE]\nAmbiente=2\n"), ""},
        {"environment past the last", QStringLiteral("[WEBSERVICE]\nAmbiente=3\n"), "Valor inválido em [WEBSERVICE]: Ambiente=3"},
        {"query status", QStringLiteral("[ConsultaAPI]\nIndicadorSituacaoBoleto=4\n"),
         "Valor inválido em [ConsultaAPI]: IndicadorSituacaoBoleto=4"},
        {"slip in range", QStringLiteral("[Titulo1]\n") + titulo + QStringLiteral("CodigoNegativacao=7\nTipoPagamento=3\n"), ""},
        {"first slip", QStringLiteral("[Titulo1]\n") + titulo + QStringLiteral("Aceite=2\n"), "Valor inválido em [Titulo1]: Aceite=2"},
        {"unnumbered first slip", QStringLiteral("[Titulo]\n") + titulo + QStringLiteral("Sacado.Pessoa=4\n"),
         "Valor inválido em [Titulo]: Sacado.Pessoa=4"},
        {"second slip, after a sound first", QStringLiteral("[Titulo1]\n") + titulo + QStringLiteral("[Titulo2]\n") + titulo
             + QStringLiteral("TipoDesconto3=8\n"), "Valor inválido em [Titulo2]: TipoDesconto3=8"},
        {"a section past the end of the list is not read",
         QStringLiteral("[Titulo1]\n") + titulo + QStringLiteral("[Titulo2]\nNumeroDocumento=FIM\n[Titulo3]\n") + titulo
             + QStringLiteral("Aceite=9\n"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        const bool aceito = *c.erro == '\0';
        EXPECT_EQ(msg([&] { boleto.LerArqIni(base + c.ini); }),
                  aceito ? QStringLiteral("(nenhuma mensagem)") : QString::fromUtf8(c.erro));
        if (aceito) {
            EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Alterado"));
        } else {
            EXPECT_NE(boleto.Cedente().Nome, QStringLiteral("Alterado"));
            EXPECT_TRUE(boleto.ListadeBoletos().empty());
        }
    }
}
