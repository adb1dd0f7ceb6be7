// Santander's SOAP charging service against the test HTTPS server: the registration envelope,
// the empty envelope of the other operations, and the answers of both services.
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/boletows.h"

#include <gtest/gtest.h>

using namespace BankWsTeste;

namespace {

class SantanderWS : public TesteServidorHttps {
protected:
    TVIRuTitulo& preparar(TVIRuBoleto& boleto, TOperacao operacao = TOperacao::tpInclui)
    {
        configurar(boleto, TVIRuTipoCobranca::cobSantander);
        boleto.Configuracoes().WebService.Operacao = operacao;
        boleto.Configuracoes().WebService.VersaoDF = QStringLiteral("V0");
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
        t.NumeroDocumento = QStringLiteral("NF 1234");
        t.setParcela(2);
        t.Mensagem << QStringLiteral("TICKET-ÁBC");
        return t;
    }
};

const QString kEnvelopeSantander = QStringLiteral(
    "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>%1</soapenv:Body></soapenv:Envelope>");

}  // namespace

TEST_F(SantanderWS, RegistraComEnvelopeDoServicoDeCobranca)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = preparar(boleto);
    t.DataDocumento = QDate();
    servidor().responder(200, kEnvelopeSantander.arg(QStringLiteral(
        "<ns2:registraTituloResponse xmlns:ns2=\"http://impl.webservice.ymb.app.bsbr.altec.com/\"><return>"
        "<NSU>TST000123</NSU><descricaoErro>00000 - Título registrado em cobrança</descricaoErro>"
        "<titulo><cdBarra>03391942900000123459000000012345678901230101</cdBarra>"
        "<linDig>03399000090000012345678901230101894290000012345</linDig><nossoNumero>0000000001230</nossoNumero></titulo>"
        "</return></ns2:registraTituloResponse>")));

    EXPECT_TRUE(boleto.Enviar());

    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[0].caminho, QStringLiteral("/ymbsrv/CobrancaV3EndpointService"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("SOAPAction")), QStringLiteral("\"INCLUI_BOLETO\""));
    EXPECT_TRUE(p[0].cabecalho(QStringLiteral("Authorization")).isEmpty());
    EXPECT_EQ(xmllint(p[0].corpo), QString());
    EXPECT_EQ(p[0].corpo,
              QStringLiteral("<soapenv:Envelope xmlns:impl=\"http://impl.webservice.ymb.app.bsbr.altec.com/\" "
                             "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" ><soapenv:Header/><soapenv:Body>"
                             "<impl:registraTitulo><dto><dtNsu>30121899</dtNsu><estacao>cliente-id</estacao><nsu>NF 12342</nsu>"
                             "<ticket>TICKET-ABC</ticket><tpAmbiente>T</tpAmbiente></dto></impl:registraTitulo>"
                             "</soapenv:Body></soapenv:Envelope>"));
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.DadosRet.ControleNegocial.NSU, QStringLiteral("TST000123"));
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, QStringLiteral("0000000001230"));
    EXPECT_EQ(r.DadosRet.IDBoleto.LinhaDig, QStringLiteral("03399000090000012345678901230101894290000012345"));
    EXPECT_EQ(r.DadosRet.IDBoleto.CodBarras, QStringLiteral("03391942900000123459000000012345678901230101"));
    EXPECT_EQ(r.DadosRet.Excecao, QStringLiteral("00000 - Título registrado em cobrança"));
}

// Operations without a request of their own post an empty body; the ticket goes to its
// service; an answer of both services fills both sets of fields; a fault is a rejection.
TEST_F(SantanderWS, OutrasOperacoesERespostas)
{
    struct Caso {
        TOperacao operacao;
        const char* caminho;
        const char* acao;
        int status;
        const char* corpo;
    };
    const Caso casos[] = {
        {TOperacao::tpBaixa, "/ymbsrv/CobrancaV3EndpointService", "", 200,
         "<registraTituloResponse><return><NSU>N1</NSU></return></registraTituloResponse>"
         "<TicketResponse><return><retCode>0</retCode><ticket>T-XYZ</ticket></return></TicketResponse>"},
        {TOperacao::tpTicket, "/dl-ticket-services/TicketEndpointService", "GERA_TICKET", 500,
         "<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>Estação não autorizada</faultstring></soapenv:Fault>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        servidor().limpar();
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto, c.operacao);
        servidor().responder(c.status, kEnvelopeSantander.arg(QString::fromUtf8(c.corpo)));
        EXPECT_EQ(boleto.Enviar(), c.status == 200);
        const QList<PedidoRecebido> p = servidor().pedidos();
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].caminho, QLatin1String(c.caminho));
        EXPECT_EQ(p[0].cabecalho(QStringLiteral("SOAPAction")), u'"' + QLatin1String(c.acao) + u'"');
        EXPECT_EQ(xmllint(p[0].corpo), QString());
        EXPECT_TRUE(p[0].corpo.contains(QStringLiteral("<soapenv:Body></soapenv:Body>")));
        const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
        if (c.status == 200) {
            EXPECT_EQ(r.DadosRet.ControleNegocial.NSU, QStringLiteral("N1"));
            EXPECT_EQ(r.CodRetorno, QStringLiteral("0"));
            EXPECT_EQ(r.DadosRet.ControleNegocial.Retorno, QStringLiteral("T-XYZ"));
            EXPECT_TRUE(r.ListaRejeicao.empty());
        } else {
            EXPECT_TRUE(p[0].corpo.contains(QStringLiteral("xmlns:impl=\"http://impl.webservice.dl.app.bsbr.altec.com/\"")));
            ASSERT_EQ(r.ListaRejeicao.size(), 1u);
            EXPECT_EQ(r.ListaRejeicao[0].Codigo, QStringLiteral("500"));
            EXPECT_EQ(r.ListaRejeicao[0].Mensagem, QStringLiteral("Estação não autorizada"));
        }
    }
}
