// Request bodies built without sending, and the log masking.
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/boletows.h"
#include "finance/bankws/caixa.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using namespace BankWsTeste;

TEST(MascaraDoLog, SegredosSaemMascaradosEORestoFica)
{
    struct Caso { const char* comportamento; const char* texto; const char* esperado; };
    const Caso casos[] = {
        {"cabeçalho Authorization", "Accept: x\r\nAuthorization: Bearer abc.def\r\nX: y",
         "Accept: x\r\nAuthorization: ****\r\nX: y"},
        {"cabeçalho do Itaú", "access_token: tok\r\nitau-chave: k1", "access_token: ****\r\nitau-chave: ****"},
        {"token na resposta JSON", "{\"access_token\":\"tok\",\"expires_in\":600}", "{\"access_token\":\"****\",\"expires_in\":600}"},
        {"segredo e asserção em formulário", "grant_type=x&client_secret=s3&assertion=a.b.c&scope=y",
         "grant_type=x&client_secret=****&assertion=****&scope=y"},
        {"chave de aplicativo na URL", "URL: [GET] https://h/b?gw-dev-app-key=k&indice=2",
         "URL: [GET] https://h/b?gw-dev-app-key=****&indice=2"},
        {"texto sem segredo", "Código do Envio: 200 1.1 OK", "Código do Envio: 200 1.1 OK"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MascararSegredos(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.comportamento;
}

TEST(RemessaCaixa, BaixaPixEDevolucaoMudamOCorpo)
{
    struct Caso {
        const char* comportamento;
        TOperacao operacao;
        bool pix;
        int diasBaixa;
        QStringList contem;
        QStringList naoContem;
    };
    const Caso casos[] = {
        {"baixa leva só beneficiário e nosso número", TOperacao::tpBaixa, false, 0,
         {QStringLiteral("<OPERACAO>BAIXA_BOLETO</OPERACAO>"),
          QStringLiteral("<DADOS><BAIXA_BOLETO><CODIGO_BENEFICIARIO>123456</CODIGO_BENEFICIARIO>"
                         "<NOSSO_NUMERO>14000000000000123</NOSSO_NUMERO></BAIXA_BOLETO></DADOS>")},
         {QStringLiteral("<TITULO>")}},
        {"PIX: versão 3.2, título híbrido, sem pagamento", TOperacao::tpInclui, true, 0,
         {QStringLiteral("<VERSAO>3.2</VERSAO>"),
          QStringLiteral("<NOSSO_NUMERO>14000000000000123</NOSSO_NUMERO><TIPO>HIBRIDO</TIPO>")},
         {QStringLiteral("<PAGAMENTO>")}},
        {"devolução 30 dias após o vencimento", TOperacao::tpAltera, false, 30,
         {QStringLiteral("<ALTERA_BOLETO>"),
          QStringLiteral("<POS_VENCIMENTO><ACAO>DEVOLVER</ACAO><NUMERO_DIAS>030</NUMERO_DIAS></POS_VENCIMENTO>")},
         {QStringLiteral("<DATA_EMISSAO>"), QStringLiteral("<CPF>"), QStringLiteral("<CODIGO_MOEDA>")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TVIRuBoleto boleto;
        configurar(boleto, TVIRuTipoCobranca::cobCaixaEconomica);
        boleto.Configuracoes().WebService.Operacao = c.operacao;
        boleto.Cedente().CedenteWS.IndicadorPix = c.pix;
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
        if (c.diasBaixa)
            t.DataBaixa = t.Vencimento().addDays(c.diasBaixa);
        TBoletoWS ws(boleto);
        ws.SelecionarBanco(TVIRuTipoCobranca::cobCaixaEconomica);
        ws.Cliente().FTitulo = &t;
        const QString xml = ws.Cliente().GerarRemessa();
        EXPECT_EQ(xmllint(xml), QString());
        for (const QString& s : c.contem)
            EXPECT_TRUE(xml.contains(s)) << s.toStdString() << "\n" << xml.toStdString();
        for (const QString& s : c.naoContem)
            EXPECT_FALSE(xml.contains(s)) << s.toStdString();
    }
}

TEST(RemessaCaixa, AutenticacaoDaBaixaLevaZerosNoLugarDeDataEValor)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobCaixaEconomica);
    boleto.Configuracoes().WebService.Operacao = TOperacao::tpBaixa;
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    TBoletoWS ws(boleto);
    ws.SelecionarBanco(TVIRuTipoCobranca::cobCaixaEconomica);
    ws.Cliente().FTitulo = &t;
    auto& caixa = dynamic_cast<TBoletoW_Caixa&>(ws.Cliente());
    EXPECT_EQ(caixa.TextoAutenticacao(),
              QStringLiteral("0123456") + QStringLiteral("14000000000000123") + QString(23, u'0') + QStringLiteral("11222333000181"));
    boleto.Cedente().CodigoCedente = QStringLiteral("ABC");
    EXPECT_EQ(msg([&] { caixa.TextoAutenticacao(); }),
              QStringLiteral("TBoletoW_Caixa Código do beneficiário \"ABC\" não é um número. "));
}
