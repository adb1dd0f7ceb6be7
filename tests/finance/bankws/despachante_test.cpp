// The dispatcher, the token client and the REST base, driven against the test HTTPS server
// through the Banco do Brasil API client.
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/bancobrasilapi.h"
#include "finance/bankws/boletows.h"
#include "finance/bankws/oauth.h"
#include "tests/support/outsidetool.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace BankWsTeste;

namespace {

const QString kToken = QStringLiteral("{\"access_token\":\"tok-abc-123\",\"token_type\":\"Bearer\",\"expires_in\":600}");
const QString kRegistrado = QStringLiteral(
    "{\"numero\":\"00031285570000000123\",\"numeroCarteira\":17,\"numeroVariacaoCarteira\":35,"
    "\"codigoCliente\":704950143,\"linhaDigitavel\":\"00190000090312855700000001230178194290000012345\","
    "\"codigoBarraNumerico\":\"00191942900000123450000003128557000000012317\",\"numeroContratoCobranca\":19581316,"
    "\"qrCode\":{\"url\":\"qrcodepix.bb.com.br/pix/v2/cobv/abc\",\"txId\":\"BOLETO123\",\"emv\":\"00020101021226870014br.gov.bcb.pix\"}}");

class Despachante : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (ServidorHttps::instancia().host().isEmpty())
            TOOL_ABSENT() << ServidorHttps::instancia().erro().toStdString();
        ServidorHttps::instancia().limpar();
        configurar(boleto, TVIRuTipoCobranca::cobBancoDoBrasilAPI);
    }
    ServidorHttps& servidor() { return ServidorHttps::instancia(); }
    TVIRuBoleto boleto;
};

}  // namespace

TEST(DespachanteSelecao, EscolheOClienteDaCobrancaEDaVersao)
{
    struct Caso { const char* comportamento; TVIRuTipoCobranca tipo; const char* versao; const char* cliente; };
    using T = TVIRuTipoCobranca;
    const Caso casos[] = {
        {"BB API", T::cobBancoDoBrasilAPI, "1.2", "TBoletoW_BancoBrasil_API"},
        {"BB web service", T::cobBancoDoBrasilWS, "1.2", "TBoletoW_BancoBrasil"},
        {"Caixa", T::cobCaixaEconomica, "1.2", "TBoletoW_Caixa"},
        {"Itaú na versão padrão", T::cobItau, "1.2", "TBoletoW_Itau"},
        {"Itaú v2 (minúscula) fica fora deste cliente", T::cobItau, "v2", "TBoletoWSClass"},
        {"Itaú 2 também", T::cobItau, "2", "TBoletoWSClass"},
        {"banco sem cliente", T::cobBancoDaAmazonia, "1.2", "TBoletoWSClass"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TVIRuBoleto boleto;
        boleto.Configuracoes().WebService.VersaoDF = QLatin1String(c.versao);
        TBoletoWS ws(boleto);
        ws.SelecionarBanco(c.tipo);
        EXPECT_EQ(ws.Cliente().NomeClasse(), QLatin1String(c.cliente));
    }
}

TEST(DespachanteSelecao, NomeDoLogPadraoEPastaAusenteSemLog)
{
    TVIRuBoleto boleto;
    boleto.Configuracoes().Arquivos.PathGravarRegistro = QStringLiteral("/nao/existe/pasta");
    TBoletoWS ws(boleto);
    EXPECT_EQ(boleto.Configuracoes().Arquivos.NomeArquivoLog, QStringLiteral("ArqBoletoWS.log"));
    EXPECT_EQ(ws.ArqLOG(), QStringLiteral("ArqBoletoWS.log"));
}

TEST_F(Despachante, BancoSemClienteRecusaNaPrimeiraRemessaEAnotaNoLog)
{
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobBancoDaAmazonia);
    titulo(boleto, QStringLiteral("123"));
    EXPECT_EQ(msg([&] { boleto.Enviar(); }),
              QStringLiteral("Erro: TBoletoWSClassMetodo Gerar Remessa nao Implementado "));
    EXPECT_TRUE(textoLog(boleto).contains(QStringLiteral("Falha Envio: TBoletoWSClassMetodo Gerar Remessa nao Implementado ")));
    EXPECT_TRUE(servidor().pedidos().isEmpty());
}

TEST_F(Despachante, RegistroPedeTokenEEnviaOCorpoNaOrdemDoBanco)
{
    boleto.KeySoftwareHouse = QStringLiteral("99888777000166");
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    t.ValorAbatimento = Currency::fromRaw(10000);
    t.Mensagem << QStringLiteral("não receber após 30 dias");
    servidor().responder(200, kToken);
    servidor().responder(201, kRegistrado);

    EXPECT_TRUE(boleto.Enviar());

    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    // the token request: client credentials in the body (homologation), Basic authentication
    EXPECT_EQ(p[0].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[0].caminho, QStringLiteral("/oauth/token"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Authorization")),
              QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("cliente-id:segredo-do-cliente").toBase64()));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/x-www-form-urlencoded"));
    EXPECT_EQ(p[0].corpo, QStringLiteral("grant_type=client_credentials&scope=cobrancas.boletos-requisicao"));
    EXPECT_EQ(p[0].certificadoCliente, QStringLiteral("127.0.0.1"));
    // the registration
    EXPECT_EQ(p[1].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[1].caminho, QStringLiteral("/cobrancas/v2/boletos?gw-dev-app-key=chave-app-dev"));
    const QStringList nomes = p[1].nomesCabecalhos();
    const qsizetype accept = nomes.indexOf(QStringLiteral("Accept")), auth = nomes.indexOf(QStringLiteral("Authorization")),
                    parceiro = nomes.indexOf(QStringLiteral("x-bb-portal-devx-cnpj-parceiro"));
    EXPECT_TRUE(accept >= 0 && accept < auth && auth < parceiro) << nomes.join(u',').toStdString();
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Accept")), QStringLiteral("application/json"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Authorization")), QStringLiteral("Bearer tok-abc-123"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("x-bb-portal-devx-cnpj-parceiro")), QStringLiteral("99888777000166"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    EXPECT_EQ(p[1].certificadoCliente, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(p[1].corpo, QStringLiteral(
        "{\"numeroConvenio\":3128557,\"numeroCarteira\":17,\"numeroVariacaoCarteira\":35,\"codigoModalidade\":1,"
        "\"dataEmissao\":\"20.04.2026\",\"dataVencimento\":\"20.05.2026\",\"valorOriginal\":123.45,"
        "\"valorAbatimento\":1,\"quantidadeDiasProtesto\":0,\"codigoAceite\":\"N\",\"codigoTipoTitulo\":2,"
        "\"descricaoTipoTitulo\":\"DM\",\"indicadorPermissaoRecebimentoParcial\":\"S\","
        "\"campoUtilizacaoBeneficiario\":\"NF 1234A\",\"numeroTituloBeneficiario\":\"PEDIDO-77\","
        "\"numeroTituloCliente\":\"00031285570000000123\",\"mensagemBloquetoOcorrencia\":\"NãO RECEBER APóS 30 DIAS\","
        "\"pagador\":{\"tipoInscricao\":1,\"numeroInscricao\":12345678909,\"nome\":\"José da Silva\","
        "\"endereco\":\"Rua das Flores 10\",\"cep\":80010000,\"cidade\":\"Curitiba\",\"bairro\":\"Centro\",\"uf\":\"PR\"},"
        "\"indicadorPix\":\"N\"}"));

    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_EQ(r.HTTPResultCode, 201);
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.JSONEnvio, p[1].corpo);
    EXPECT_EQ(r.DadosRet.IDBoleto.LinhaDig, QStringLiteral("00190000090312855700000001230178194290000012345"));
    EXPECT_EQ(r.DadosRet.IDBoleto.CodBarras, QStringLiteral("00191942900000123450000003128557000000012317"));
    EXPECT_EQ(r.DadosRet.TituloRet.NossoNumero, QStringLiteral("00031285570000000123"));
    EXPECT_EQ(r.DadosRet.TituloRet.NossoNumeroCorrespondente, QStringLiteral("123"));
    EXPECT_EQ(r.DadosRet.TituloRet.Contrato, QStringLiteral("19581316"));
    EXPECT_EQ(r.DadosRet.TituloRet.Modalidade, 35);
    EXPECT_EQ(t.QrCode().emv, QStringLiteral("00020101021226870014br.gov.bcb.pix"));
    EXPECT_EQ(t.QrCode().txId, QStringLiteral("BOLETO123"));
}

TEST_F(Despachante, OTokenValidoServeOsTitulosSeguintesEOExpiradoEPedidoDeNovo)
{
    struct Caso { const char* comportamento; const char* token; int pedidosDeToken; };
    const Caso casos[] = {
        {"válido por dez minutos: um pedido para dois títulos",
         "{\"access_token\":\"t1\",\"expires_in\":600}", 1},
        {"sem expires_in expira de imediato: um pedido por título", "{\"access_token\":\"t1\"}", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        servidor().limpar();
        TVIRuBoleto b;
        configurar(b, TVIRuTipoCobranca::cobBancoDoBrasilAPI);
        titulo(b, QStringLiteral("1"));
        titulo(b, QStringLiteral("2"));
        servidor().responder(200, QLatin1String(c.token));
        servidor().responder(201, kRegistrado);
        if (c.pedidosDeToken == 2)
            servidor().responder(200, QLatin1String(c.token));
        servidor().responder(201, kRegistrado);
        EXPECT_TRUE(b.Enviar());
        int tokens = 0;
        for (const PedidoRecebido& p : servidor().pedidos())
            tokens += p.caminho == QLatin1String("/oauth/token");
        EXPECT_EQ(tokens, c.pedidosDeToken);
    }
}

TEST_F(Despachante, RespostasDeErroViramRejeicoesDoTituloSemExcecao)
{
    struct Caso {
        const char* comportamento;
        int status;
        const char* corpo;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"recusa do banco com erros", 400,
         "{\"erros\":[{\"codigoMensagem\":\"4874915\",\"versaoMensagem\":\"1\",\"textoMensagem\":\"Nosso Número já incluído anteriormente.\"}]}",
         "4874915", "Nosso Número já incluído anteriormente."},
        {"token expirado no gateway", 401,
         "{\"statusCode\":401,\"error\":\"Unauthorized\",\"message\":\"Token expirado ou inválido\"}",
         "401", "Token expirado ou inválido"},
        {"serviço indisponível sem corpo", 503, "", "503",
         "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais tarde."},
        {"erro do servidor em HTML", 500, "<html><body>Internal Server Error</body></html>", "500",
         "<html><body>Internal Server Error</body></html>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        servidor().limpar();
        TVIRuBoleto b;
        configurar(b, TVIRuTipoCobranca::cobBancoDoBrasilAPI);
        TVIRuTitulo& t = titulo(b, QStringLiteral("9"));
        servidor().responder(200, kToken);
        servidor().responder(c.status, QString::fromUtf8(c.corpo));
        EXPECT_FALSE(b.Enviar());
        const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
        EXPECT_EQ(r.HTTPResultCode, c.status);
        ASSERT_EQ(r.ListaRejeicao.size(), 1u);
        EXPECT_EQ(r.ListaRejeicao[0].Codigo, QLatin1String(c.codigo));
        EXPECT_EQ(r.ListaRejeicao[0].Mensagem, QString::fromUtf8(c.mensagem));
    }
}

TEST_F(Despachante, TokenRecusadoInterrompeOEnvioComOTextoDoBanco)
{
    titulo(boleto, QStringLiteral("9"));
    servidor().responder(401, QStringLiteral("{\"error\":\"invalid_client\",\"error_description\":\"Credenciais inválidas\"}"));
    EXPECT_EQ(msg([&] { boleto.Enviar(); }),
              QStringLiteral("Erro: Falha na Autenticação: HTTP_Code=401 Erro=Credenciais inválidas"));
    EXPECT_EQ(servidor().pedidos().size(), 1);
}

TEST_F(Despachante, OLogGuardaPedidoERespostaSemSegredos)
{
    titulo(boleto, QStringLiteral("123"));
    servidor().responder(200, kToken);
    servidor().responder(201, kRegistrado);
    boleto.Enviar();
    const QString log = textoLog(boleto);
    EXPECT_TRUE(log.contains(QStringLiteral("URL: [POST] https://") + servidor().host()
                             + QStringLiteral("/cobrancas/v2/boletos?gw-dev-app-key=****")));
    EXPECT_TRUE(log.contains(QStringLiteral("Authorization: ****")));
    EXPECT_TRUE(log.contains(QStringLiteral("\"numeroTituloCliente\":\"00031285570000000123\"")));
    for (const QString& segredo : {QStringLiteral("segredo-do-cliente"), QStringLiteral("tok-abc-123"),
                                   QString::fromLatin1(QByteArray("cliente-id:segredo-do-cliente").toBase64()),
                                   QStringLiteral("chave-app-dev")})
        EXPECT_FALSE(log.contains(segredo)) << segredo.toStdString();
    EXPECT_EQ(QFile(boleto.Configuracoes().Arquivos.PathGravarRegistro + QStringLiteral("/ArqBoletoWS.log")).permissions()
                  & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
}

TEST_F(Despachante, FalhaNoSegundoTituloGuardaOPrimeiroEDizOMotivo)
{
    TVIRuTitulo& primeiro = titulo(boleto, QStringLiteral("1"));
    titulo(boleto, QStringLiteral("2")).Sacado.CNPJCPF.clear();
    TVIRuTitulo& terceiro = titulo(boleto, QStringLiteral("3"));
    servidor().responder(200, kToken);
    servidor().responder(201, kRegistrado);
    EXPECT_EQ(msg([&] { boleto.Enviar(); }),
              QStringLiteral("Erro: TBoletoW_BancoBrasil_API CPF/CNPJ do pagador não informado. "));
    EXPECT_EQ(primeiro.RetornoWeb().HTTPResultCode, 201);
    EXPECT_EQ(terceiro.RetornoWeb().HTTPResultCode, 0);
    EXPECT_EQ(servidor().pedidos().size(), 2);
    EXPECT_EQ(textoLog(boleto).count(QStringLiteral("Falha Envio: TBoletoW_BancoBrasil_API CPF/CNPJ do pagador")), 1);
}

TEST_F(Despachante, CertificadoDoServidorNaoConfiavelRecusaAConexao)
{
    titulo(boleto, QStringLiteral("9"));
    boleto.Configuracoes().WebService.ArquivoCA.clear();   // the system's store does not know it
    const QString m = msg([&] { boleto.Enviar(); });
    EXPECT_TRUE(m.startsWith(QStringLiteral("Erro: Falha na Autenticação: "))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("certificate"), Qt::CaseInsensitive)) << m.toStdString();
    EXPECT_TRUE(servidor().pedidos().isEmpty());
}

TEST_F(Despachante, RespostaComprimidaEDescomprimida)
{
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    servidor().responder(200, kToken);
    servidor().responder(201, kRegistrado, {{QStringLiteral("gzip"), true}});
    EXPECT_TRUE(boleto.Enviar());
    EXPECT_EQ(t.RetornoWeb().DadosRet.IDBoleto.LinhaDig, QStringLiteral("00190000090312855700000001230178194290000012345"));
}

TEST_F(Despachante, PausaAposCadaGrupoDeTitulos)
{
    TBoletoWS ws(boleto);
    apontarHosts(ws);
    ws.SelecionarBanco(TVIRuTipoCobranca::cobBancoDoBrasilAPI);
    ws.Cliente().FQuantidadeMaximoEnvioIntervalo = 2;
    ws.Cliente().FIntervaloEnvio = 1000;
    QList<quint32> pausas;
    ws.Pausar = [&pausas](quint32 ms) { pausas.append(ms); };
    servidor().responder(200, kToken);
    for (int i = 1; i <= 5; ++i) {
        titulo(boleto, QString::number(i));
        servidor().responder(201, kRegistrado);
    }
    EXPECT_TRUE(ws.Enviar());
    EXPECT_EQ(pausas, (QList<quint32>{1000, 1000}));
}

TEST_F(Despachante, OperacoesDoBBPorCaminhoMetodoECorpo)
{
    struct Caso {
        TOperacao operacao;
        TVIRuTipoOcorrencia ocorrencia;
        const char* metodo;
        const char* caminho;
        const char* corpo;
    };
    using O = TVIRuTipoOcorrencia;
    const Caso casos[] = {
        {TOperacao::tpBaixa, O::toRemessaBaixar, "POST",
         "/cobrancas/v2/boletos/00031285570000000123/baixar?gw-dev-app-key=chave-app-dev", "{\"numeroConvenio\":3128557}"},
        {TOperacao::tpConsultaDetalhe, O::toRemessaBaixar, "GET",
         "/cobrancas/v2/boletos/00031285570000000123?gw-dev-app-key=chave-app-dev&numeroConvenio=3128557", ""},
        {TOperacao::tpPIXConsultar, O::toRemessaBaixar, "GET",
         "/cobrancas/v2/boletos/00031285570000000123/pix?gw-dev-app-key=chave-app-dev&numeroConvenio=3128557", ""},
        {TOperacao::tpAltera, O::toRemessaAlterarVencimento, "PATCH",
         "/cobrancas/v2/boletos/00031285570000000123?gw-dev-app-key=chave-app-dev",
         "{\"numeroConvenio\":3128557,\"indicadorNovaDataVencimento\":\"S\",\"alteracaoData\":{\"novaDataVencimento\":\"20.05.2026\"}}"},
        {TOperacao::tpAltera, O::toRemessaSustarProtesto, "PATCH",
         "/cobrancas/v2/boletos/00031285570000000123?gw-dev-app-key=chave-app-dev",
         "{\"numeroConvenio\":3128557,\"indicadorSustacaoProtesto\":\"S\"}"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        servidor().limpar();
        TVIRuBoleto b;
        configurar(b, TVIRuTipoCobranca::cobBancoDoBrasilAPI);
        b.Configuracoes().WebService.Operacao = c.operacao;
        titulo(b, QStringLiteral("123")).OcorrenciaOriginal.Tipo = c.ocorrencia;
        servidor().responder(200, kToken);
        servidor().responder(200, QStringLiteral("{}"));
        EXPECT_TRUE(b.Enviar());
        const QList<PedidoRecebido> p = servidor().pedidos();
        ASSERT_EQ(p.size(), 2);
        EXPECT_EQ(p[1].metodo, QLatin1String(c.metodo));
        EXPECT_EQ(p[1].caminho, QLatin1String(c.caminho));
        EXPECT_EQ(p[1].corpo, QLatin1String(c.corpo));
    }
}

TEST_F(Despachante, DetalheDoTituloPreencheEstadoValoresEPagador)
{
    boleto.Configuracoes().WebService.Operacao = TOperacao::tpConsultaDetalhe;
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    servidor().responder(200, kToken);
    servidor().responder(200, QStringLiteral(
        "{\"codigoLinhaDigitavel\":\"00190000090312855700000001230178194290000012345\",\"codigoEstadoTituloCobranca\":6,"
        "\"dataVencimentoTituloCobranca\":\"20.05.2026\",\"valorOriginalTituloCobranca\":123.45,\"valorPagoSacado\":125.1,"
        "\"dataRecebimentoTitulo\":\"21.05.2026\",\"codigoTipoBaixaTitulo\":0,\"nomeSacadoCobranca\":\"JOSE DA SILVA\"}"));
    EXPECT_TRUE(boleto.Enviar());
    const TVIRuBoletoTituloRet& r = t.RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(r.EstadoTituloCobranca, QStringLiteral("LIQUIDADO"));
    EXPECT_EQ(r.CodigoEstadoTituloCobranca, QStringLiteral("6"));
    EXPECT_EQ(r.Vencimento, QDate(2026, 5, 20));
    EXPECT_EQ(r.ValorDocumento, Currency::fromRaw(1234500));
    EXPECT_EQ(r.ValorPago, Currency::fromRaw(1251000));
    EXPECT_EQ(r.DataBaixa, QDate(2026, 5, 21));
    EXPECT_EQ(r.Sacado.NomeSacado, QStringLiteral("JOSE DA SILVA"));
    // no "id": the number is rebuilt from the digitable line (positions 12-18 and 20-29)
    EXPECT_EQ(r.NossoNumero, QStringLiteral("00031285570000001230"));
}

TEST_F(Despachante, ConsultaDeListaValidaOFiltroAntesDeEnviar)
{
    boleto.Configuracoes().WebService.Operacao = TOperacao::tpConsulta;
    servidor().responder(200, kToken);
    EXPECT_EQ(msg([&] { boleto.Enviar(); }),
              QStringLiteral("Erro: TBoletoW_BancoBrasil_API Obrigatório informar o indicadorSituacao diferente de isbNenhum. "));

    servidor().limpar();
    TVIRuBoleto b;
    configurar(b, TVIRuTipoCobranca::cobBancoDoBrasilAPI);
    b.Configuracoes().WebService.Operacao = TOperacao::tpConsulta;
    TVIRuBoletoWSFiltroConsulta& f = b.Configuracoes().WebService.Filtro();
    f.indicadorSituacao = TVIRuIndicadorSituacaoBoleto::isbAberto;
    f.dataVencimento.DataInicio = QDate(2026, 5, 1);
    f.cnpjCpfPagador = QStringLiteral("123.456.789-09");
    servidor().responder(200, kToken);
    servidor().responder(200, QStringLiteral(
        "{\"indicadorContinuidade\":\"S\",\"proximoIndice\":300,\"boletos\":["
        "{\"numeroBoletoBB\":\"00031285570000000001\",\"estadoTituloCobranca\":\"Normal\",\"valorOriginal\":10.5},"
        "{\"numeroBoletoBB\":\"00031285570000000002\",\"estadoTituloCobranca\":\"Liquidado\",\"valorOriginal\":20}]}"));
    EXPECT_TRUE(b.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1].caminho, QStringLiteral("/cobrancas/v2/boletos?gw-dev-app-key=chave-app-dev&indicadorSituacao=A"
                                           "&agenciaBeneficiario=1234&contaBeneficiario=000000012345&cpfPagador=123456789"
                                           "&digitoCPFPagador=09&dataInicioVencimento=01.05.2026"));
    ASSERT_EQ(b.ListaConsultaRetornoWeb().size(), 2u);
    EXPECT_EQ(b.ListaConsultaRetornoWeb()[1]->DadosRet.TituloRet.EstadoTituloCobranca, QStringLiteral("Liquidado"));
    EXPECT_EQ(b.ListaConsultaRetornoWeb()[1]->DadosRet.TituloRet.NossoNumeroCorrespondente, QStringLiteral("2"));
    EXPECT_EQ(b.ListaConsultaRetornoWeb()[0]->proximoIndice, 300);
    EXPECT_TRUE(b.ListaConsultaRetornoWeb()[0]->indicadorContinuidade);
}

TEST(TokenOAuth, AntesDeAutenticarDispensaOPedidoEDepoisRecebeOToken)
{
    TVIRuBoleto boleto;
    boleto.Cedente().CedenteWS.ClientID = QStringLiteral("id");
    boleto.Cedente().CedenteWS.ClientSecret = QStringLiteral("s");
    QString recebido;
    boleto.OnAntesAutenticar = [](QString& token, QDateTime& validade) {
        token = QStringLiteral("do-host");
        validade = QDateTime::currentDateTime().addSecs(60);
    };
    boleto.OnDepoisAutenticar = [&recebido](const QString& token, const QDateTime&) { recebido = token; };
    TOAuth oauth(nullptr, boleto, nullptr);
    EXPECT_TRUE(oauth.GerarToken());
    EXPECT_EQ(recebido, QStringLiteral("do-host"));
}

TEST(TokenOAuth, CredenciaisAusentesSaoRecusadasComOTextoDoCampo)
{
    TVIRuBoleto boleto;
    TOAuth oauth(nullptr, boleto, nullptr);
    EXPECT_EQ(msg([&] { oauth.GerarToken(); }), QStringLiteral("Client_ID não Informado"));
    boleto.Cedente().CedenteWS.ClientID = QStringLiteral("id");
    TOAuth semSegredo(nullptr, boleto, nullptr);
    EXPECT_EQ(msg([&] { semSegredo.GerarToken(); }), QStringLiteral("Client_Secret não Informado"));
    semSegredo.ExigirClientSecret = false;
    EXPECT_EQ(msg([&] { semSegredo.GerarToken(); }), QStringLiteral("TOAuthMetodo DFeSSL nao Implementado "));
}

TEST(TokenOAuth, JwtTemTresPartesAssinadas)
{
    ServidorHttps& s = ServidorHttps::instancia();
    if (s.host().isEmpty())
        TOOL_ABSENT();
    QFile chave(s.arquivoChave());
    ASSERT_TRUE(chave.open(QIODevice::ReadOnly));
    const QString jwt = AssinarJWT(QByteArrayLiteral("{\"iss\":\"x\"}"), chave.readAll());
    const QStringList partes = jwt.split(u'.');
    ASSERT_EQ(partes.size(), 3);
    EXPECT_EQ(QByteArray::fromBase64(partes[0].toLatin1(), QByteArray::Base64UrlEncoding),
              QByteArray("{\"alg\":\"RS256\",\"typ\":\"JWT\"}"));
    EXPECT_FALSE(partes[2].contains(u'='));
}
