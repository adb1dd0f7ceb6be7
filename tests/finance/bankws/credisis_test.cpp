// CrediSIS's SOAP service against the test HTTPS server: the envelope with the access token in
// its header, the registration data element by element, and the answer read into the title.
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/boletows.h"
#include "finance/bankws/credisis.h"

#include <gtest/gtest.h>

using namespace BankWsTeste;

namespace {

using CrediSIS = TesteServidorHttps;

QString soapCredisis(const QString& corpo)
{
    return QStringLiteral("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:ns1=\"urn:CredisisBoletoInterface-CredisisWebService\"><SOAP-ENV:Body>%1</SOAP-ENV:Body>"
                          "</SOAP-ENV:Envelope>").arg(corpo);
}

}  // namespace

TEST(CredisisNossoNumero, PrefixoDigitoAgenciaConvenioENumero)
{
    struct Caso { const char* agencia; const char* convenio; const char* numero; const char* esperado; };
    const Caso casos[] = {
        {"12", "34", "123", "097" "6" "0012" "000034" "000123"},
        {"1234", "567890", "0", "097" "1" "1234" "567890" "000000"},          // weighted sum divisible by 11
        {"1234", "567890", "6", "097" "0" "1234" "567890" "000006"},          // remainder 1
        {"123456", "12345678", "12345678", "097" "9" "1234" "123456" "123456"},  // longer texts keep their first places
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TBoletoW_Credisis::NossoNumeroRegistro(QLatin1String(c.agencia), QLatin1String(c.convenio), QLatin1String(c.numero)),
                  QLatin1String(c.esperado)) << c.numero;
}

TEST_F(CrediSIS, RegistraComTokenNoCabecalhoSoap)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobCrediSIS);
    boleto.Cedente().CedenteWS.ClientSecret = QStringLiteral("tok<&secreto");
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    t.NumeroDocumento = QStringLiteral("00000001234");
    t.EspecieDoc = QStringLiteral("RC");
    t.CodigoNegativacao = TVIRuCodigoNegativacao::cnNegativarUteis;
    t.PercentualMulta = Currency(2);
    t.DataMulta = t.Vencimento();
    t.CodigoMulta = TVIRuCodigoMulta::cmPercentual;
    t.ValorDesconto2 = Currency(3);
    t.DataDesconto2 = QDate(2026, 5, 10);
    t.CodigoDesconto = TVIRuCodigoDesconto::cdValorFixo;
    t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("123.456.789-09");
    t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Avalista");
    servidor().responder(200, soapCredisis(QStringLiteral(
        "<ns1:gerarBoletosResponse><return><idWeb>W-77</idWeb><numeroSequencial>15</numeroSequencial>"
        "<nossonumero>09760012000034000123</nossonumero><linhaDigitavel>09790.00000 01234.567890</linhaDigitavel>"
        "<codigoBarras>09791942900000123450000</codigoBarras><dataLimitePagamento>2026-06-19</dataLimitePagamento>"
        "<code>200</code><message>Boleto gerado</message></return></ns1:gerarBoletosResponse>")));

    EXPECT_TRUE(boleto.Enviar());

    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].caminho, QStringLiteral("/v2/ws?wsdl"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("SOAPAction")), QStringLiteral("\"INCLUSAO\""));
    EXPECT_EQ(xmllint(p[0].corpo), QString());
    const QString& e = p[0].corpo;
    EXPECT_TRUE(e.startsWith(QStringLiteral(
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:urn=\"urn:CredisisBoletoInterface\" "
        "xmlns:urn1=\"urn:CredisisBoletoInterface-CredisisWebService\">  <soapenv:Header>    <urn:Chave>"
        "      <token>tok&lt;&amp;secreto</token>      <convenio>3128557</convenio>    </urn:Chave>  </soapenv:Header>"
        "<soapenv:Body>  <urn1:gerarBoletos>     <layout>default</layout><boletos><boleto>"))) << e.toStdString();
    const QStringList fragmentos = {
        QStringLiteral("<avalista><nome>Avalista</nome><CPF>12345678909</CPF></avalista>"),
        QStringLiteral("<pagador><nome>Jose da Silva</nome><cpfCnpj>123.456.789-09</cpfCnpj><endereco><endereco>Rua das Flores</endereco>"),
        QStringLiteral("<documento>00000001234</documento><dataEmissao>2026-04-20</dataEmissao><dataVencimento>2026-05-20</dataVencimento>"),
        QStringLiteral("<valor>123.45</valor><nossonumero>%1</nossonumero>")
            .arg(TBoletoW_Credisis::NossoNumeroRegistro(boleto.Cedente().Agencia(), QStringLiteral("3128557"), t.NossoNumero())),
        QStringLiteral("<codigoEspecie>17</codigoEspecie><protesto><tipo>0</tipo><dias>0</dias></protesto>"),
        QStringLiteral("<multa><valor>2.00</valor><carencia><dias>0</dias><tipo>2</tipo></carencia><tipo>2</tipo></multa>"),
        QStringLiteral("<desconto2><valor>3.00</valor><data>2026-05-10</data><tipo>2</tipo></desconto2></boleto></boletos>"
                       "  </urn1:gerarBoletos></soapenv:Body></soapenv:Envelope>"),
    };
    for (const QString& f : fragmentos)
        EXPECT_TRUE(e.contains(f)) << f.toStdString() << "\n" << e.toStdString();
    EXPECT_FALSE(e.contains(QStringLiteral("<juros>")));
    EXPECT_FALSE(e.contains(QStringLiteral("<desconto1>")));

    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.DadosRet.ControleNegocial.OriRetorno, QStringLiteral("W-77"));
    EXPECT_EQ(r.DadosRet.ControleNegocial.NSU, QStringLiteral("15"));
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, QStringLiteral("09760012000034000123"));
    EXPECT_EQ(r.DadosRet.IDBoleto.CodBarras, QStringLiteral("09791942900000123450000"));
    EXPECT_EQ(r.DadosRet.TituloRet.DataLimitePagto, QDate(2026, 6, 19));
    EXPECT_EQ(r.CodRetorno, QStringLiteral("200"));
    EXPECT_EQ(r.DadosRet.Excecao, QStringLiteral("Boleto gerado"));
    const QString log = textoLog(boleto);
    EXPECT_FALSE(log.contains(QStringLiteral("secreto"))) << log.toStdString();
}

TEST_F(CrediSIS, SoRegistraEFalhaViraRejeicao)
{
    {
        TVIRuBoleto boleto;
        configurar(boleto, TVIRuTipoCobranca::cobCrediSIS);
        boleto.Configuracoes().WebService.Operacao = TOperacao::tpBaixa;
        titulo(boleto, QStringLiteral("123"));
        EXPECT_EQ(msg([&] { boleto.Enviar(); }), QStringLiteral("Erro: TBoletoW_CredisisOperação BAIXA_BOLETO nao Implementado para este Banco"));
        EXPECT_TRUE(servidor().pedidos().isEmpty());
    }
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobCrediSIS);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    servidor().responder(500, soapCredisis(QStringLiteral(
        "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Token inválido</faultstring></SOAP-ENV:Fault>")));
    EXPECT_FALSE(boleto.Enviar());
    ASSERT_EQ(t.RetornoWeb().ListaRejeicao.size(), 1u);
    EXPECT_EQ(t.RetornoWeb().ListaRejeicao[0].Codigo, QStringLiteral("500"));
    EXPECT_EQ(t.RetornoWeb().ListaRejeicao[0].Mensagem, QStringLiteral("Token inválido"));
}
