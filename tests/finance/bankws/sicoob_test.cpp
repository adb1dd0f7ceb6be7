// Sicoob's collection API (version 2) against the test HTTPS server: the sandbox token or the
// production grant, one-object array bodies in the bank's key order, and the answers' shapes.
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/boletows.h"
#include "finance/bankws/sicoob.h"
#include "finance/bankws/utilws.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace BankWsTeste;

namespace {

class Sicoob : public TesteServidorHttps {
protected:
    TVIRuTitulo& preparar(TVIRuBoleto& boleto, TOperacao operacao = TOperacao::tpInclui)
    {
        configurar(boleto, TVIRuTipoCobranca::cobBancoob);
        boleto.Configuracoes().WebService.Operacao = operacao;
        boleto.Configuracoes().WebService.VersaoDF = QStringLiteral("V2");
        boleto.Cedente().Modalidade = QStringLiteral("01");
        return titulo(boleto, QStringLiteral("123"));
    }
    static QString campo(TVIRuBoleto& boleto, const TVIRuTitulo& t)
    {
        return QString::number(BoletoWSUtil::Digitos(boleto.Banco().MontarCampoNossoNumero(t)).toLongLong());
    }
};

}  // namespace

TEST(SicoobDataHora, DiaInteiroComODeslocamentoDaEstacao)
{
    const QString texto = TBoletoW_Sicoob::DataHora(QDate(2026, 5, 20));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^2026-05-20T00:00:00[+-]\\d\\d:\\d\\d$")).match(texto).hasMatch()) << texto.toStdString();
    EXPECT_TRUE(TBoletoW_Sicoob::DataHora(QDate()).isEmpty());
}

TEST_F(Sicoob, SandboxRegistraComOTokenConfiguradoSemPedirToken)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = preparar(boleto);
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjIsento;
    t.PercentualMulta = Currency(2);
    t.DataMoraJuros = QDate(2026, 5, 21);   // a percentage fine without its own date takes this one
    t.TipoDesconto = TVIRuTipoDesconto::tdCancelamentoDesconto;
    t.DataDesconto2 = QDate(2026, 5, 10);
    t.ValorDesconto2 = Currency(3);
    t.Instrucao1 = QStringLiteral("Não receber após 30 dias");
    t.Instrucao3 = QStringLiteral("Juros de 1% ao mês");
    t.Sacado.Email = QStringLiteral("jose@exemplo.com.br");
    servidor().responder(200, QStringLiteral(
        "{\"resultado\":[{\"status\":{\"codigo\":200,\"mensagem\":\"Boleto registrado\"},\"boleto\":{\"numeroContrato\":123456,"
        "\"nossoNumero\":1230,\"codigoBarras\":\"75691942900000123451\",\"linhaDigitavel\":\"75691.12345\",\"pdfBoleto\":\"JVBERi0x\","
        "\"qrCode\":\"000201sicoob\",\"dataVencimento\":\"2026-05-20T00:00:00-03:00\",\"valor\":123.45,\"seuNumero\":\"NF 1234/a\","
        "\"identificacaoBoletoEmpresa\":\" pedido-77 \"}},{\"status\":{\"codigo\":200},\"boleto\":{\"nossoNumero\":9}}]}"));

    EXPECT_TRUE(boleto.Enviar());

    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].caminho, QStringLiteral("/sicoob/sandbox/cobranca-bancaria/v2/boletos"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Authorization")), QStringLiteral("Bearer a7e2d9b0-4f5e-4d1a-b8c2-e05f7a3d94be"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("client_id")), QStringLiteral("cliente-id"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    const auto dh = [](const QDate& d) { return TBoletoW_Sicoob::DataHora(d); };
    EXPECT_EQ(p[0].corpo,
              QStringLiteral("[{\"numeroContrato\":123456,\"modalidade\":1,\"numeroContaCorrente\":123456,\"especieDocumento\":\"DM\","
                             "\"dataEmissao\":\"%1\",\"nossoNumero\":%2,\"seuNumero\":\"NF 1234/a\",\"identificacaoBoletoEmpresa\":\"pedido-77\","
                             "\"identificacaoEmissaoBoleto\":2,\"identificacaoDistribuicaoBoleto\":2,\"valor\":123.45,\"dataVencimento\":\"%3\","
                             "\"numeroParcela\":1,\"aceite\":%4,\"dataSegundoDesconto\":\"%5\",\"valorSegundoDesconto\":3,"
                             "\"tipoJurosMora\":3,\"valorJurosMora\":0,\"tipoMulta\":2,\"dataMulta\":\"%6\",\"valorMulta\":2,"
                             "\"pagador\":{\"numeroCpfCnpj\":\"12345678909\",\"nome\":\"José da Silva\",\"endereco\":\"Rua das Flores 10\","
                             "\"bairro\":\"Centro\",\"cidade\":\"Curitiba\",\"cep\":\"80010000\",\"uf\":\"PR\",\"email\":[\"jose@exemplo.com.br\"]},"
                             "\"mensagensInstrucao\":{\"tipoInstrucao\":1,\"mensagens\":[\"Não receber após 30 dias\",\"Juros de 1% ao mês\"]},"
                             "\"gerarPdf\":false,\"codigoCadastrarPIX\":0}]")
                  .arg(dh(QDate(2026, 4, 20)), campo(boleto, t), dh(QDate(2026, 5, 20)),
                       t.Aceite == TVIRuAceiteTitulo::atSim ? QStringLiteral("true") : QStringLiteral("false"),
                       dh(QDate(2026, 5, 10)), dh(QDate(2026, 5, 21))));
    EXPECT_EQ(t.CodigoMora(), QStringLiteral("3"));
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, QStringLiteral("1230"));
    EXPECT_EQ(r.DadosRet.IDBoleto.URLPDF, QStringLiteral("JVBERi0x"));
    EXPECT_EQ(r.DadosRet.TituloRet.EMV, QStringLiteral("000201sicoob"));
    EXPECT_EQ(r.DadosRet.TituloRet.Vencimento, QDate(2026, 5, 20));
    EXPECT_EQ(r.DadosRet.TituloRet.SeuNumero, QStringLiteral("pedido-77"));
    EXPECT_EQ(r.DadosRet.TituloRet.Contrato, QStringLiteral("123456"));
}

TEST_F(Sicoob, ProducaoPedeTokenSemSegredo)
{
    TVIRuBoleto boleto;
    preparar(boleto, TOperacao::tpBaixa);
    boleto.Configuracoes().WebService.Ambiente = TTipoAmbienteWS::tawsProducao;
    boleto.Cedente().CedenteWS.ClientSecret.clear();
    servidor().responder(200, QStringLiteral("{\"access_token\":\"tok-sicoob\",\"expires_in\":300}"));
    servidor().responder(200, QStringLiteral("{\"resultado\":[{\"status\":{\"codigo\":200,\"mensagem\":\"Baixado\"}}]}"));
    EXPECT_TRUE(boleto.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].caminho, QStringLiteral("/auth/realms/cooperado/protocol/openid-connect/token"));
    EXPECT_EQ(p[0].corpo, QStringLiteral("client_id=cliente-id&scope=cobrancas.boletos-requisicao&grant_type=client_credentials"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Authorization")), QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("cliente-id:").toBase64()));
    EXPECT_EQ(p[1].metodo, QStringLiteral("PATCH"));
    EXPECT_EQ(p[1].caminho, QStringLiteral("/cobranca-bancaria/v2/boletos/baixa"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Authorization")), QStringLiteral("Bearer tok-sicoob"));
}

TEST_F(Sicoob, AlteracoesPorOcorrencia)
{
    using O = TVIRuTipoOcorrencia;
    struct Caso { O ocorrencia; const char* metodo; const char* caminho; const char* resto; };
    const Caso casos[] = {
        {O::toRemessaSustarProtesto, "DELETE", "/boletos/protestos", "}"},
        {O::toRemessaProtestar, "POST", "/boletos/protestos", "}"},
        {O::toRemessaAlterarSeuNumero, "PATCH", "/boletos/seu-numero", ",\"seuNumero\":\"pedido-77\"}"},
        {O::toRemessaAlterarValorAbatimento, "PATCH", "/boletos/abatimentos", ",\"valorAbatimento\":7.5}"},
        {O::toRemessaAlterarEspecieTitulo, "PATCH", "/boletos/especie-documento", ",\"especieDocumento\":\"DM\"}"},
        {O::toRemessaExcluirNegativacaoBaixar, "PATCH", "/boletos/negativacoes", "}"},
        {O::toRemessaAlterarNomeEnderecoSacado, "PATCH", "", "}"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        servidor().limpar();
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto, TOperacao::tpAltera);
        t.OcorrenciaOriginal.Tipo = c.ocorrencia;
        t.ValorAbatimento = Currency::fromRaw(75000);
        servidor().responder(200, QStringLiteral("{\"resultado\":[{\"status\":{\"codigo\":200}}]}"));
        EXPECT_TRUE(boleto.Enviar());
        const QList<PedidoRecebido> p = servidor().pedidos();
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].metodo, QLatin1String(c.metodo));
        EXPECT_EQ(p[0].caminho, QStringLiteral("/sicoob/sandbox/cobranca-bancaria/v2") + QLatin1String(c.caminho));
        EXPECT_EQ(p[0].corpo, QStringLiteral("[{\"numeroContrato\":123456,\"modalidade\":1,\"nossoNumero\":%1").arg(campo(boleto, t))
                                  + QLatin1String(c.resto) + u']');
    }
}

TEST_F(Sicoob, RecusasDasTresFormas)
{
    struct Caso { int status; const char* resposta; const char* codigo; const char* mensagem; };
    const Caso casos[] = {
        {200, "{\"resultado\":[{\"status\":{\"codigo\":400,\"mensagem\":\"Nosso número já cadastrado\"}}]}", "400", "Nosso número já cadastrado"},
        {401, "{\"httpCode\":\"401\",\"httpMessage\":\"Unauthorized\",\"moreInformation\":\"Token expirado\"}", "401", "Unauthorized. Token expirado"},
        {400, "{\"mensagens\":[{\"mensagem\":\"Data de vencimento inválida\",\"codigo\":\"5001\"}]}", "5001", "Data de vencimento inválida"},
        {502, "<html>Bad gateway</html>", "502", "<html>Bad gateway</html>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        servidor().limpar();
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto);
        servidor().responder(c.status, QString::fromUtf8(c.resposta));
        boleto.Enviar();
        const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
        ASSERT_EQ(r.ListaRejeicao.size(), 1u);
        EXPECT_EQ(r.ListaRejeicao[0].Codigo, QLatin1String(c.codigo));
        EXPECT_EQ(r.ListaRejeicao[0].Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(r.DadosRet.IDBoleto.NossoNum.isEmpty());
    }
}

TEST_F(Sicoob, ConsultaDetalheLiquidadoPeloHistoricoE204SemConteudo)
{
    {
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto, TOperacao::tpConsultaDetalhe);
        servidor().responder(200, QStringLiteral(
            "{\"resultado\":{\"numeroContaCorrente\":\"123456\",\"nossoNumero\":\"1230\",\"valor\":123.45,\"situacaoBoleto\":\"Liquidado\","
            "\"tipoMulta\":3,\"valorMulta\":2,\"tipoJurosMora\":2,\"valorJurosMora\":1.5,\"dataJurosMora\":\"2026-05-21T00:00:00-03:00\","
            "\"pagador\":{\"nome\":\"JOSE\",\"numeroCpfCnpj\":\"12345678909\"},"
            "\"listaHistorico\":[{\"tipoHistorico\":1,\"descricaoHistorico\":\"Entrada\"},"
            "{\"tipoHistorico\":6,\"dataHistorico\":\"2026-05-19\",\"descricaoHistorico\":\"Liquidação - Valor R$ 2.345,67\"}]}}"));
        EXPECT_TRUE(boleto.Enviar());
        const QList<PedidoRecebido> p = servidor().pedidos();
        ASSERT_EQ(p.size(), 1);
        QString numero = BoletoWSUtil::Digitos(t.NossoNumero()) + boleto.Banco().CalcularDigitoVerificador(t);
        while (numero.size() > 1 && numero.startsWith(u'0'))
            numero.remove(0, 1);
        EXPECT_EQ(p[0].caminho, QStringLiteral("/sicoob/sandbox/cobranca-bancaria/v2/boletos?numeroContrato=123456&modalidade=1&nossoNumero=") + numero);
        const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
        EXPECT_EQ(r.Header.ContaCorrente(), QStringLiteral("123456"));
        const TVIRuBoletoTituloRet& d = r.DadosRet.TituloRet;
        EXPECT_EQ(d.CodigoEstadoTituloCobranca, QStringLiteral("6"));
        EXPECT_EQ(d.ValorPago, Currency::fromRaw(23456700));
        EXPECT_EQ(d.DataBaixa, QDate(2026, 5, 19));
        EXPECT_EQ(d.CodigoMulta, TVIRuCodigoMulta::cmIsento);
        EXPECT_EQ(d.ValorMulta, Currency());
        EXPECT_EQ(d.CodigoMoraJuros, TVIRuCodigoJuros::cjTaxaMensal);
        EXPECT_EQ(d.DataMoraJuros, QDate(2026, 5, 21));
        EXPECT_EQ(d.Sacado.NomeSacado, QStringLiteral("JOSE"));
    }
    {
        // the history is read only under the "Liquidado" the API writes
        servidor().limpar();
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto, TOperacao::tpConsultaDetalhe);
        servidor().responder(200, QStringLiteral(
            "{\"resultado\":{\"situacaoBoleto\":\"LIQUIDADO\",\"listaHistorico\":[{\"tipoHistorico\":6,\"dataHistorico\":\"2026-05-19\","
            "\"descricaoHistorico\":\"R$ 10,00\"}]}}"));
        EXPECT_TRUE(boleto.Enviar());
        EXPECT_EQ(t.RetornoWeb().DadosRet.TituloRet.CodigoEstadoTituloCobranca, QStringLiteral("6"));
        EXPECT_EQ(t.RetornoWeb().DadosRet.TituloRet.ValorPago, Currency());
        EXPECT_FALSE(t.RetornoWeb().DadosRet.TituloRet.DataBaixa.isValid());
    }
    servidor().limpar();
    TVIRuBoleto boleto;
    TVIRuTitulo& t = preparar(boleto, TOperacao::tpConsultaDetalhe);
    servidor().responder(204, QString());
    boleto.Enviar();
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_EQ(r.HTTPResultCode, 204);
    ASSERT_EQ(r.ListaRejeicao.size(), 1u);
    EXPECT_EQ(r.ListaRejeicao[0].Codigo, QStringLiteral("400"));
    EXPECT_EQ(r.ListaRejeicao[0].Ocorrencia, QStringLiteral("204"));
    EXPECT_EQ(r.ListaRejeicao[0].Mensagem, QStringLiteral("A requisição foi processada com êxito e não está retornando conteúdo."));
}

TEST_F(Sicoob, LogSemOTokenDoSandbox)
{
    TVIRuBoleto boleto;
    preparar(boleto);
    servidor().responder(200, QStringLiteral("{\"resultado\":[]}"));
    boleto.Enviar();
    const QString log = textoLog(boleto);
    EXPECT_TRUE(log.contains(QStringLiteral("Authorization: ****"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("a7e2d9b0-4f5e-4d1a-b8c2-e05f7a3d94be"))) << log.toStdString();
}
