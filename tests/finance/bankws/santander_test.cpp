// Santander's SOAP charging service against the test HTTPS server: the registration envelope,
// the empty envelope of the other operations, and the answers of both services.
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/boletows.h"

#include <functional>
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

namespace {

const QString kTokenSantander = QStringLiteral("{\"access_token\":\"tok-santander\",\"expires_in\":900}");

class SantanderAPI : public TesteServidorHttps {
protected:
    TVIRuTitulo& preparar(TVIRuBoleto& boleto, TOperacao operacao = TOperacao::tpInclui)
    {
        configurar(boleto, TVIRuTipoCobranca::cobSantander);
        boleto.Configuracoes().WebService.Operacao = operacao;
        boleto.Configuracoes().WebService.VersaoDF = QStringLiteral("v1");
        boleto.Cedente().CedenteWS.KeyUser = QStringLiteral("ws-77");
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
        t.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
        return t;
    }
};

}  // namespace

TEST_F(SantanderAPI, RegistraComTokenChaveDaAplicacaoECorpoNaOrdemDoBanco)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = preparar(boleto);
    t.ValorMoraJuros = Currency::fromRaw(9875);
    t.PercentualMulta = Currency(2);
    t.DataMulta = QDate(2026, 5, 18);   // two days before the due date
    t.TipoDesconto = TVIRuTipoDesconto::tdValorFixoAteDataInformada;
    t.ValorDesconto = Currency::fromRaw(9875000);
    t.DataDesconto = QDate(2026, 5, 10);
    t.Mensagem << QStringLiteral("linha 1") << QStringLiteral("linha 2");
    servidor().responder(200, kTokenSantander);
    servidor().responder(201, QStringLiteral(
        "{\"bankNumber\":\"123\",\"clientNumber\":\"NF 1234/a\",\"dueDate\":\"2026-05-20\",\"barcode\":\"03399123\",\"digitableLine\":\"0339.9123\","
        "\"entryDate\":\"2026-04-21\",\"nominalValue\":\"123.45\",\"qrCodePix\":\"000201pix\",\"qrCodeUrl\":\"https://pix/1\",\"txId\":\"tx9\","
        "\"payer\":{\"name\":\"JOSE\",\"documentNumber\":\"12345678909\"}}"));

    EXPECT_TRUE(boleto.Enviar());

    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].caminho, QStringLiteral("/auth/oauth/v2/token"));
    EXPECT_EQ(p[0].corpo, QStringLiteral("grant_type=client_credentials&client_id=cliente-id&client_secret=segredo-do-cliente"));
    EXPECT_EQ(p[1].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[1].caminho, QStringLiteral("/collection_bill_management/v2/workspaces/ws-77/bank_slips"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Authorization")), QStringLiteral("Bearer tok-santander"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("X-Application-Key")), QStringLiteral("cliente-id"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Accept-Encoding")), QStringLiteral("gzip, deflate, compress"));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(p[1].corpo,
              QStringLiteral("{\"nsuCode\":\"%1\",\"environment\":\"TESTE\",\"nsuDate\":\"%2\",\"covenantCode\":\"3128557\",\"bankNumber\":\"%1\","
                             "\"clientNumber\":\"NF 1234/a\",\"dueDate\":\"2026-05-20\",\"issueDate\":\"%2\",\"nominalValue\":\"123.45\","
                             "\"payer\":{\"name\":\"José da Silva\",\"documentType\":\"CPF\",\"documentNumber\":\"12345678909\","
                             "\"address\":\"Rua das Flores 10\",\"neighborhood\":\"Centro\",\"city\":\"Curitiba\",\"state\":\"PR\",\"zipCode\":\"80010-000\"},"
                             "\"documentKind\":\"DUPLICATA_MERCANTIL\",\"discount\":{\"type\":\"VALOR_DATA_FIXA\",\"discountOne\":{\"value\":\"987.50\","
                             "\"limitDate\":\"2026-05-10\"}},\"finePercentage\":\"2.00\",\"fineQuantityDays\":\"2\",\"interestPercentage\":\"0.99\","
                             "\"protestType\":\"SEM_PROTESTO\",\"paymentType\":\"REGISTRO\",\"messages\":[\"linha 1\",\"linha 2\"]}")
                  .arg(t.NossoNumero(), hoje));
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.DadosRet.IDBoleto.CodBarras, QStringLiteral("03399123"));
    EXPECT_EQ(r.DadosRet.TituloRet.ValorDocumento, Currency::fromRaw(1234500));
    EXPECT_EQ(r.DadosRet.TituloRet.EMV, QStringLiteral("000201pix"));
    EXPECT_EQ(r.DadosRet.TituloRet.DataProcessamento, QDate(2026, 4, 21));
    EXPECT_EQ(r.DadosRet.TituloRet.Sacado.NomeSacado, QStringLiteral("JOSE"));
}

TEST_F(SantanderAPI, RecusasAntesDoEnvio)
{
    struct Caso { const char* comportamento; std::function<void(TVIRuTitulo&)> ajuste; TOperacao operacao; const char* mensagem; };
    const Caso casos[] = {
        {"juros ao dia", [](TVIRuTitulo& t) { t.CodigoMoraJuros = TVIRuCodigoJuros::cjValorDia; }, TOperacao::tpInclui,
         "Erro: Permitido apenas taxa mensal de juros"},
        {"multa em valor", [](TVIRuTitulo& t) { t.PercentualMulta = Currency(5); t.MultaValorFixo = true; }, TOperacao::tpInclui,
         "Erro: Permitido multa apenas como percentual!"},
        {"desconto percentual", [](TVIRuTitulo& t) {
             t.ValorDesconto = Currency(1); t.DataDesconto = QDate(2026, 5, 1); t.TipoDesconto = TVIRuTipoDesconto::tdPercentualAteDataInformada; },
         TOperacao::tpInclui, "Erro: Modalidade de desconto não permitida"},
        {"cancelar", [](TVIRuTitulo&) {}, TOperacao::tpCancelar, "Erro: TBoletoW_Santander_APIOperação %1 nao Implementado para este Banco"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto, c.operacao);
        c.ajuste(t);
        EXPECT_EQ(msg([&] { boleto.Enviar(); }), QString::fromUtf8(c.mensagem).arg(OperacaoToStr(c.operacao)));
    }
    EXPECT_TRUE(servidor().pedidos().isEmpty());
}

TEST_F(SantanderAPI, RecusaComErrosPorCampo)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = preparar(boleto);
    servidor().responder(200, kTokenSantander);
    servidor().responder(400, QStringLiteral(
        "{\"_errorCode\":400,\"_message\":\"Erro de validação\",\"_errors\":[{\"_code\":\"1\",\"_field\":\"payer.zipCode\",\"_message\":\"CEP inválido\"},"
        "{\"_code\":\"2\",\"_field\":\"dueDate\",\"_message\":\"Data inválida\"}]}"));
    EXPECT_FALSE(boleto.Enviar());
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_EQ(r.CodRetorno, QStringLiteral("400"));
    EXPECT_EQ(r.MsgRetorno, QStringLiteral("Erro de validação"));
    ASSERT_EQ(r.ListaRejeicao.size(), 2u);
    EXPECT_EQ(r.ListaRejeicao[0].Campo, QStringLiteral("payer.zipCode"));
    EXPECT_EQ(r.ListaRejeicao[1].Codigo, QStringLiteral("2"));
    EXPECT_EQ(r.ListaRejeicao[1].Mensagem, QStringLiteral("Data inválida"));
}

// A PIX slip's detail asks the bank-slip form, then the plain form; a settled slip, once more
// the settlement form. A write-off answered "baixado" is sent a second time.
TEST_F(SantanderAPI, ConsultaDePixLiquidadoEBaixaRepetida)
{
    {
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto, TOperacao::tpConsultaDetalhe);
        boleto.Cedente().CedenteWS.IndicadorPix = true;
        boleto.Configuracoes().WebService.Ambiente = TTipoAmbienteWS::tawsSandBox;
        t.setNossoNumero(QStringLiteral("567"));
        servidor().responder(200, kTokenSantander);
        servidor().responder(200, QStringLiteral(
            "{\"bankNumber\":\"567\",\"status\":\"LIQUIDADO\",\"nominalValue\":123.45,\"bankSlipData\":{\"digitableLine\":\"LD\",\"barcode\":\"CB\"},"
            "\"payerData\":{\"payerName\":\"ANA\"},\"qrCodeData\":{\"qrCode\":\"000201q\"}}"));
        servidor().responder(200, QStringLiteral("{\"discountValue\":1,\"paidValue\":122.45,\"statusComplement\":\"PAGO\"}"));
        servidor().responder(200, QStringLiteral(
            "{\"settlementData\":[{\"settlementDate\":\"2026-05-19\",\"settlementCreditDate\":\"2026-05-20\",\"settlementCreditedValue\":122.45,"
            "\"settlementDutyValue\":1.9}]}"));
        EXPECT_TRUE(boleto.Enviar());
        const QList<PedidoRecebido> p = servidor().pedidos();
        ASSERT_EQ(p.size(), 4);
        const QString nn = QStringLiteral("56700000");
        EXPECT_EQ(p[1].caminho, QStringLiteral("/collection_bill_management/v2/bills/3128557.%1?tipoConsulta=bankslip").arg(nn));
        EXPECT_EQ(p[2].caminho, QStringLiteral("/collection_bill_management/v2/bills?beneficiaryCode=3128557&bankNumber=%1").arg(nn));
        EXPECT_EQ(p[3].caminho, QStringLiteral("/collection_bill_management/v2/bills/3128557.%1?tipoConsulta=settlement").arg(nn));
        EXPECT_TRUE(boleto.Cedente().CedenteWS.IndicadorPix);
        EXPECT_EQ(boleto.Configuracoes().WebService.Filtro().indicadorSituacao, TVIRuIndicadorSituacaoBoleto::isbNenhum);
        const TVIRuBoletoTituloRet& r = t.RetornoWeb().DadosRet.TituloRet;
        EXPECT_EQ(r.LinhaDig, QStringLiteral("LD"));
        EXPECT_EQ(r.EMV, QStringLiteral("000201q"));
        EXPECT_EQ(r.Sacado.NomeSacado, QStringLiteral("ANA"));
        EXPECT_EQ(r.CodigoEstadoTituloCobranca, QStringLiteral("PAGO"));
        EXPECT_EQ(r.ValorDesconto, Currency(1));
        EXPECT_EQ(r.DataCredito, QDate(2026, 5, 20));
        EXPECT_EQ(r.DataBaixa, QDate(2026, 5, 19));
        EXPECT_EQ(r.ValorPago, Currency::fromRaw(1224500));
        EXPECT_EQ(r.ValorTarifa, Currency::fromRaw(19000));
    }
    servidor().limpar();
    TVIRuBoleto boleto;
    preparar(boleto, TOperacao::tpBaixa);
    servidor().responder(200, kTokenSantander);
    servidor().responder(200, QStringLiteral("{\"status\":\"Baixado\"}"));
    servidor().responder(200, QStringLiteral("{\"status\":\"Baixado\"}"));
    EXPECT_TRUE(boleto.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[1].metodo, QStringLiteral("PATCH"));
    EXPECT_EQ(p[2].corpo, p[1].corpo);
    EXPECT_TRUE(p[1].corpo.endsWith(QStringLiteral("\"operation\":\"BAIXAR\"}")));
}

TEST_F(SantanderAPI, RespostaVaziaPorStatus)
{
    struct Caso { int status; const char* mensagem; };
    const Caso casos[] = {{404, "Informação não encontrada"}, {502, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        servidor().limpar();
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto);
        servidor().responder(200, kTokenSantander);
        servidor().responder(c.status, QString());
        EXPECT_FALSE(boleto.Enviar());
        const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
        if (!c.mensagem) {
            EXPECT_TRUE(r.ListaRejeicao.empty());
            continue;
        }
        ASSERT_EQ(r.ListaRejeicao.size(), 1u);
        EXPECT_EQ(r.ListaRejeicao[0].Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.ListaRejeicao[0].Ocorrencia, QStringLiteral("%1 - %2").arg(c.status).arg(QString::fromUtf8(c.mensagem)));
    }
}
