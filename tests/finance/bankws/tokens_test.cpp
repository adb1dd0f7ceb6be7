// The token step of the clients that ask one: a refused grant stops the send before the API is
// called, with the bank's text and no credential; a token that expires is asked again for the
// next title, and one still valid is kept.
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/boletows.h"

#include <gtest/gtest.h>

using namespace BankWsTeste;

namespace {

using TokensDosBancos = TesteServidorHttps;

struct ClienteComToken {
    const char* nome;
    TVIRuTipoCobranca tipo;
    const char* versao;
    TTipoAmbienteWS ambiente;
    const char* respostaApi;
};

const ClienteComToken kClientesComToken[] = {
    {"Sicredi v2", TVIRuTipoCobranca::cobSicred, "V2", TTipoAmbienteWS::tawsHomologacao,
     "{\"nossoNumero\":\"1\",\"linhaDigitavel\":\"L\",\"codigoBarras\":\"C\"}"},
    {"Safra", TVIRuTipoCobranca::cobBancoSafra, "", TTipoAmbienteWS::tawsHomologacao, "{\"data\":{\"numero\":\"1\"}}"},
    {"Santander API", TVIRuTipoCobranca::cobSantander, "1", TTipoAmbienteWS::tawsHomologacao, "{\"bankNumber\":\"1\"}"},
    {"Sicoob", TVIRuTipoCobranca::cobBancoob, "", TTipoAmbienteWS::tawsProducao,
     "{\"resultado\":[{\"status\":{\"codigo\":200},\"boleto\":{\"nossoNumero\":1}}]}"},
};

void prepararCliente(TVIRuBoleto& boleto, const ClienteComToken& c)
{
    configurar(boleto, c.tipo);
    boleto.Configuracoes().WebService.VersaoDF = QLatin1String(c.versao);
    boleto.Configuracoes().WebService.Ambiente = c.ambiente;
    boleto.Cedente().AgenciaDigito = QStringLiteral("05");
    boleto.Cedente().CedenteWS.KeyUser = QStringLiteral("ws-77");
    boleto.Cedente().CodigoCedente = QStringLiteral("12345");
}

}  // namespace

TEST_F(TokensDosBancos, TokenRecusadoParaOEnvioSemChamarAApi)
{
    for (const ClienteComToken& c : kClientesComToken) {
        SCOPED_TRACE(c.nome);
        servidor().limpar();
        TVIRuBoleto boleto;
        prepararCliente(boleto, c);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
        t.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
        servidor().responder(401, QStringLiteral("{\"error\":\"invalid_client\",\"error_description\":\"cliente desconhecido\","
                                                 "\"access_token\":\"tok-eco\"}"));
        const QString texto = msg([&] { boleto.Enviar(); });
        EXPECT_EQ(texto, QStringLiteral("Erro: Falha na Autenticação: HTTP_Code=401 Erro=cliente desconhecido"));
        EXPECT_EQ(servidor().pedidos().size(), 1);
        const QString log = textoLog(boleto);
        for (const char* segredo : {"segredo-do-cliente", "tok-eco", "chave-app-dev"})
            EXPECT_FALSE(log.contains(QLatin1String(segredo))) << segredo << "\n" << log.toStdString();
    }
}

TEST_F(TokensDosBancos, TokenVencidoEPedidoDeNovoNoTituloSeguinte)
{
    for (const ClienteComToken& c : kClientesComToken) {
        for (const int validade : {0, 600}) {
            SCOPED_TRACE(std::string(c.nome) + (validade ? ", valid token" : ", expired token"));
            servidor().limpar();
            TVIRuBoleto boleto;
            prepararCliente(boleto, c);
            for (const char* numero : {"123", "124"})
                titulo(boleto, QLatin1String(numero)).CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
            servidor().responder(200, QStringLiteral("{\"access_token\":\"tok-1\",\"expires_in\":%1}").arg(validade));
            servidor().responder(200, QString::fromUtf8(c.respostaApi));
            if (validade == 0)
                servidor().responder(200, QStringLiteral("{\"access_token\":\"tok-2\",\"expires_in\":600}"));
            servidor().responder(200, QString::fromUtf8(c.respostaApi));
            EXPECT_TRUE(boleto.Enviar());
            const QList<PedidoRecebido> p = servidor().pedidos();
            ASSERT_EQ(p.size(), validade == 0 ? 4 : 3);
            EXPECT_EQ(p.last().cabecalho(QStringLiteral("Authorization")),
                      validade == 0 ? QStringLiteral("Bearer tok-2") : QStringLiteral("Bearer tok-1"));
        }
    }
}
