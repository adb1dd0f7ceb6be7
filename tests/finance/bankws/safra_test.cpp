// Safra's collection gateway against the test HTTPS server: password grant, the registration
// body in the gateway's key order, its refusals and the list query.
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/boletows.h"
#include "finance/bankws/utilws.h"
#include "tests/support/outsidetool.h"

#include <gtest/gtest.h>

using namespace BankWsTeste;

namespace {

const QString kTokenSafra = QStringLiteral("{\"access_token\":\"tok-safra\",\"expires_in\":600}");

using Safra = TesteServidorHttps;

}  // namespace

TEST_F(Safra, RegistraComGrantDeSenhaECorpoNaOrdemDoBanco)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobBancoSafra);
    boleto.Cedente().setConta(QStringLiteral("00078"));
    boleto.Cedente().ContaDigito = QStringLiteral("3");
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    t.SeuNumero = QStringLiteral("123456789012");
    t.setValorDocumento(Currency(150));
    t.DataDesconto2 = QDate(2026, 5, 10);
    t.ValorDesconto2 = Currency::fromRaw(12250);   // 1.225: the half goes to the even cent
    t.PercentualMulta = Currency(2);
    t.MultaValorFixo = true;                       // 2.00 on 150.00: 1.33 %
    t.DataMulta = QDate(2026, 5, 21);
    t.Sacado.Complemento = QStringLiteral("ap 3");
    servidor().responder(200, kTokenSafra);
    servidor().responder(200, QStringLiteral(
        "{\"success\":true,\"data\":{\"codigoBarras\":\"42291942900001500000000000000000000000000123\",\"numero\":\"000000123\","
        "\"numeroCliente\":\"1234567890\"}}"));

    EXPECT_TRUE(boleto.Enviar());

    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].caminho, QStringLiteral("/gateway/v1/oauth2/token"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Authorization")),
              QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("cliente-id:segredo-do-cliente").toBase64()));
    EXPECT_EQ(p[0].corpo, QStringLiteral("client_id=cliente-id&username=chave-app-dev&password=segredo-do-cliente"
                                         "&refresh_token=&grant_type=password"));
    EXPECT_EQ(p[1].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[1].caminho, QStringLiteral("/gateway/cobrancas/v1/boletos"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Authorization")), QStringLiteral("Bearer tok-safra"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Safra-Correlation-ID")).size(), 36);
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    const QString numero = BoletoWSUtil::Digitos(boleto.Banco().MontarCampoNossoNumero(t)).left(15);
    EXPECT_EQ(p[1].corpo,
              QStringLiteral("{\"agencia\":\"01234\",\"conta\":\"783\",\"Documento\":{\"numero\":\"%1\",\"numeroCliente\":\"1234567890\","
                             "\"diasDevolucao\":90,\"especie\":\"01\",\"dataVencimento\":\"2026-05-20\",\"valor\":150,\"codigoMoeda\":9,"
                             "\"quantidadeDiasProtesto\":0,\"campoLivre\":\"\",\"fidc\":0,\"danfe\":\"\",\"valorAbatimento\":0,"
                             "\"desconto\":{\"data2\":\"2026-05-10\",\"valor2\":1.22,\"tipoDesconto\":1},"
                             "\"multa\":{\"dataMulta\":\"2026-05-21\",\"taxaMulta\":1.33,\"dataJuros\":\"1899-12-30\",\"taxaJuros\":0},"
                             "\"pagador\":{\"nome\":\"José da Silva\",\"tipoPessoa\":\"F\",\"numeroDocumento\":\"12345678909\",\"email\":\"\","
                             "\"endereco\":{\"logradouro\":\"Rua das Flores, 10, ap 3\",\"bairro\":\"Centro\",\"cidade\":\"Curitiba\",\"uf\":\"PR\","
                             "\"cep\":\"80010000\"}},\"mensagem\":{\"posicao\":1,\"mensagem\":\"\"}}}")
                  .arg(numero));
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, QStringLiteral("000000123"));
    EXPECT_EQ(r.DadosRet.TituloRet.CodBarras, QStringLiteral("42291942900001500000000000000000000000000123"));
    EXPECT_EQ(r.DadosRet.TituloRet.SeuNumero, QStringLiteral("1234567890"));
}

TEST_F(Safra, RecusasDoGatewayViramRejeicoes)
{
    struct Caso {
        int status;
        const char* resposta;
        std::vector<std::array<const char*, 3>> rejeicoes;   // code, version, message
    };
    const Caso casos[] = {
        {400, "{\"violacoes\":[{\"codigo\":\"E01\",\"parametro\":\"p1\",\"razao\":\"inválido\",\"propriedade\":\"cep\",\"valor\":\"000\"},"
              "{\"codigo\":\"E02\",\"parametro\":\"p2\",\"razao\":\"obrigatório\",\"propriedade\":\"nome\",\"valor\":\"\"}]}",
         {{"E01", "p1", "inválido de cep Valor :000"}, {"E02", "p2", "obrigatório de nome Valor :"}}},
        {404, "{\"codigo\":\"404\",\"parametro\":\"agencia\",\"mensagem\":\"Conta não encontrada\"}", {{"404", "agencia", "Conta não encontrada"}}},
        {422, "{\"code\":\"VAL-9\",\"message\":\"Título duplicado\"}", {{"VAL-9", "", "Título duplicado"}}},
        {502, "", {}},
        {500, "Internal Server Error", {{"500", "", "Internal Server Error"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        servidor().limpar();
        TVIRuBoleto boleto;
        configurar(boleto, TVIRuTipoCobranca::cobBancoSafra);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
        servidor().responder(200, kTokenSafra);
        servidor().responder(c.status, QString::fromUtf8(c.resposta));
        EXPECT_FALSE(boleto.Enviar());
        const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
        ASSERT_EQ(r.ListaRejeicao.size(), c.rejeicoes.size());
        for (size_t i = 0; i < c.rejeicoes.size(); ++i) {
            EXPECT_EQ(r.ListaRejeicao[i].Codigo, QString::fromUtf8(c.rejeicoes[i][0]));
            EXPECT_EQ(r.ListaRejeicao[i].Versao, QString::fromUtf8(c.rejeicoes[i][1]));
            EXPECT_EQ(r.ListaRejeicao[i].Mensagem, QString::fromUtf8(c.rejeicoes[i][2]));
        }
        EXPECT_TRUE(r.DadosRet.IDBoleto.NossoNum.isEmpty());
    }
}

// Before anything is sent: the operations the gateway lacks, an account that is no number, a
// fixed fine on a slip without value; a refused token stops the send instead of sending none.
TEST_F(Safra, RecusasAntesDoEnvio)
{
    struct Caso { const char* comportamento; TOperacao operacao; const char* conta; bool multaFixaSemValor; bool tokenRecusado; const char* mensagem; };
    const Caso casos[] = {
        {"baixa", TOperacao::tpBaixa, "12345", false, false, "Erro: TBoletoW_SafraOperação BAIXA_BOLETO nao Implementado para este Banco"},
        {"conta", TOperacao::tpInclui, "12A45", false, false, "Erro: TBoletoW_Safra Conta \"12A45\" não é um número. "},
        {"multa", TOperacao::tpInclui, "12345", true, false, "Erro: TBoletoW_Safra Multa em valor fixo exige o valor do documento. "},
        {"token", TOperacao::tpInclui, "12345", false, true, "Erro: Falha na Autenticação: HTTP_Code=401 Erro=credenciais inválidas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        servidor().limpar();
        TVIRuBoleto boleto;
        configurar(boleto, TVIRuTipoCobranca::cobBancoSafra);
        boleto.Configuracoes().WebService.Operacao = c.operacao;
        boleto.Cedente().setConta(QLatin1String(c.conta));
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
        if (c.multaFixaSemValor) {
            t.setValorDocumento(Currency());
            t.PercentualMulta = Currency(2);
            t.MultaValorFixo = true;
        }
        if (c.tokenRecusado)
            servidor().responder(401, QStringLiteral("{\"error\":\"invalid_grant\",\"error_description\":\"credenciais inválidas\"}"));
        else
            servidor().responder(200, kTokenSafra);
        EXPECT_EQ(msg([&] { boleto.Enviar(); }), QString::fromUtf8(c.mensagem));
        for (const PedidoRecebido& p : servidor().pedidos())
            EXPECT_TRUE(p.caminho.contains(QLatin1String("oauth2"))) << p.caminho.toStdString();
    }
}

TEST_F(Safra, ConsultaEmHomologacaoSemTitulosLeTresRegistros)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobBancoSafra);
    boleto.Configuracoes().WebService.Ambiente = TTipoAmbienteWS::tawsSandBox;
    boleto.Configuracoes().WebService.Operacao = TOperacao::tpConsulta;
    servidor().responder(200, kTokenSafra);
    servidor().responder(200, QStringLiteral(
        "{\"content\":[{\"nossoNumero\":\"1\",\"valorNominal\":10,\"situacao\":\"PAGO\",\"dataHoraSituacao\":\"2026-05-21T10:00:00\","
        "\"dataVencimento\":\"2026-05-20\",\"pagador\":{\"nome\":\"ANA\",\"cpfCnpj\":\"12345678909\"},\"multa\":{\"taxa\":2}},"
        "{\"nossoNumero\":\"2\",\"valorNominal\":20,\"situacao\":\"ABERTO\",\"mora\":{\"valor\":0.33}},{\"nossoNumero\":\"3\"}]}"));
    EXPECT_TRUE(boleto.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1].metodo, QStringLiteral("GET"));
    EXPECT_EQ(p[1].caminho, QStringLiteral("/gateway/cobrancas/v1/boletos?agencia=&conta="));
    const TListaVIRuBoletoRetornoWS& lista = boleto.ListaConsultaRetornoWeb();
    ASSERT_EQ(lista.size(), 3u);
    const TVIRuBoletoTituloRet& pago = lista[0]->DadosRet.TituloRet;
    EXPECT_EQ(pago.ValorPago, Currency(10));
    EXPECT_EQ(pago.DataBaixa, QDate(2026, 5, 21));
    EXPECT_EQ(pago.Vencimento, QDate(2026, 5, 20));
    EXPECT_EQ(pago.PercentualMulta, Currency(2));
    EXPECT_EQ(pago.Sacado.NomeSacado, QStringLiteral("ANA"));
    EXPECT_EQ(lista[1]->DadosRet.TituloRet.ValorPago, Currency());
    EXPECT_EQ(lista[1]->DadosRet.TituloRet.ValorMoraJuros, Currency::fromRaw(3300));
    EXPECT_EQ(lista[2]->DadosRet.IDBoleto.NossoNum, QStringLiteral("3"));
}

TEST_F(Safra, LogSemCredenciais)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobBancoSafra);
    titulo(boleto, QStringLiteral("123"));
    servidor().responder(200, QStringLiteral("{\"access_token\":\"tok-secreto\",\"expires_in\":600}"));
    servidor().responder(200, QStringLiteral("{\"data\":{\"numero\":\"1\"}}"));
    boleto.Enviar();
    const QString log = textoLog(boleto);
    EXPECT_TRUE(log.contains(QStringLiteral("****"))) << log.toStdString();
    for (const char* segredo : {"segredo-do-cliente", "chave-app-dev", "tok-secreto",
                                "Y2xpZW50ZS1pZDpzZWdyZWRvLWRvLWNsaWVudGU="})
        EXPECT_FALSE(log.contains(QLatin1String(segredo))) << segredo << "\n" << log.toStdString();
}
