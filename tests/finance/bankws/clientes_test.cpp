// The Caixa and Banco do Brasil SOAP clients and the Itaú gateway client against the test
// HTTPS server: the request each bank receives and the title after its answer.
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/boletows.h"
#include "finance/bankws/caixa.h"
#include "tests/support/outsidetool.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace BankWsTeste;

namespace {

QString referencia(const QString& nome)
{
    QFile f(qEnvironmentVariable("DZ_SOURCE_DIR", QStringLiteral(DZ_SOURCE_DIR_FALLBACK))
            + QStringLiteral("/tests/finance/bankws/data/") + nome);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// DATA_HORA is the moment of the send and AUTENTICACAO depends on nothing volatile.
QString semDataHora(QString xml)
{
    static const QRegularExpression dataHora(QStringLiteral("<DATA_HORA>\\d{14}</DATA_HORA>"));
    return xml.replace(dataHora, QStringLiteral("<DATA_HORA>#</DATA_HORA>"));
}

const QString kToken = QStringLiteral("{\"access_token\":\"tok-xyz\",\"expires_in\":600}");

using Clientes = TesteServidorHttps;

const QString kCaixaIncluido = QStringLiteral(
    "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
    "<manutencaocobrancabancaria:SERVICO_SAIDA xmlns:manutencaocobrancabancaria=\"http://caixa.gov.br/sibar/manutencao_cobranca_bancaria/boleto/externo\" xmlns:sibar_base=\"http://caixa.gov.br/sibar\">"
    "<sibar_base:HEADER><VERSAO>3.0</VERSAO><USUARIO_SERVICO>SGCBS02P</USUARIO_SERVICO><OPERACAO>INCLUI_BOLETO</OPERACAO>"
    "<SISTEMA_ORIGEM>SIGCB</SISTEMA_ORIGEM><UNIDADE>0123</UNIDADE><DATA_HORA>20260420101500</DATA_HORA></sibar_base:HEADER>"
    "<COD_RETORNO>00</COD_RETORNO><ORIGEM_RETORNO>MANUTENCAO_COBRANCA_BANCARIA</ORIGEM_RETORNO><MSG_RETORNO></MSG_RETORNO>"
    "<DADOS><CONTROLE_NEGOCIAL><ORIGEM_RETORNO>SIGCB</ORIGEM_RETORNO><COD_RETORNO>0</COD_RETORNO>"
    "<MENSAGENS><RETORNO>(0) OPERACAO EFETUADA</RETORNO></MENSAGENS></CONTROLE_NEGOCIAL>"
    "<INCLUI_BOLETO><CODIGO_BARRAS>10498942900000123451234561400000000000123</CODIGO_BARRAS>"
    "<LINHA_DIGITAVEL>10491234 56140 000000000 00012300 8 94290000012345</LINHA_DIGITAVEL>"
    "<NOSSO_NUMERO>14000000000000123</NOSSO_NUMERO><URL>https://boletoonline.caixa.gov.br/b/123</URL></INCLUI_BOLETO>"
    "</DADOS></manutencaocobrancabancaria:SERVICO_SAIDA></soapenv:Body></soapenv:Envelope>");

}  // namespace

TEST_F(Clientes, CaixaRegistraComEnvelopeAssinadoPelaAutenticacao)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobCaixaEconomica);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    t.Mensagem << QStringLiteral("Pagável em qualquer banco");
    servidor().responder(200, kCaixaIncluido);

    EXPECT_TRUE(boleto.Enviar());

    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[0].caminho, QStringLiteral("/sibar/ManutencaoCobrancaBancaria/Boleto/Externo"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("SOAPAction")), QStringLiteral("\"INCLUI_BOLETO\""));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("text/xml; charset=utf-8"));
    EXPECT_TRUE(p[0].cabecalho(QStringLiteral("Authorization")).isEmpty());
    EXPECT_EQ(xmllint(p[0].corpo), QString());
    EXPECT_EQ(semDataHora(p[0].corpo), referencia(QStringLiteral("caixa_inclui.xml")));
    const QByteArray autenticacao = QCryptographicHash::hash(
        "0123456" "14000000000000123" "20052026" "000000000012345" "11222333000181", QCryptographicHash::Sha256).toBase64();
    EXPECT_TRUE(p[0].corpo.contains(QStringLiteral("<AUTENTICACAO>") + QString::fromLatin1(autenticacao)
                                    + QStringLiteral("</AUTENTICACAO>")));

    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.HTTPResultCode, 200);
    EXPECT_EQ(r.CodRetorno, QStringLiteral("00"));
    EXPECT_EQ(r.Header.Agencia(), QStringLiteral("123"));
    EXPECT_EQ(r.Header.Data_Hora, QDateTime(QDate(2026, 4, 20), QTime(10, 15)));
    EXPECT_EQ(r.DadosRet.ControleNegocial.Retorno, QStringLiteral("(0) OPERACAO EFETUADA"));
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, QStringLiteral("14000000000000123"));
    EXPECT_EQ(r.DadosRet.IDBoleto.URL, QStringLiteral("https://boletoonline.caixa.gov.br/b/123"));
    EXPECT_EQ(r.DadosRet.IDBoleto.LinhaDig, QStringLiteral("10491234 56140 000000000 00012300 8 94290000012345"));
}

TEST_F(Clientes, CaixaRecusasEFalhasDoServicoViramRejeicoes)
{
    struct Caso { const char* comportamento; int status; const char* resposta; const char* codigo; const char* mensagem; };
    const Caso casos[] = {
        {"recusa de negócio com HTTP 200", 200,
         "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><SERVICO_SAIDA>"
         "<COD_RETORNO>X5</COD_RETORNO><MSG_RETORNO>(X5) NOSSO NUMERO JA CADASTRADO</MSG_RETORNO><DADOS><CONTROLE_NEGOCIAL>"
         "<COD_RETORNO>1</COD_RETORNO><MENSAGENS><RETORNO>(54) TITULO JA CADASTRADO</RETORNO></MENSAGENS>"
         "</CONTROLE_NEGOCIAL></DADOS></SERVICO_SAIDA></soapenv:Body></soapenv:Envelope>",
         "X5", "(54) TITULO JA CADASTRADO"},
        {"falha SOAP com HTTP 500", 500,
         "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><soapenv:Fault>"
         "<faultcode>soapenv:Server</faultcode><faultstring>Erro interno no barramento</faultstring></soapenv:Fault>"
         "</soapenv:Body></soapenv:Envelope>",
         "500", "Erro interno no barramento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        servidor().limpar();
        TVIRuBoleto boleto;
        configurar(boleto, TVIRuTipoCobranca::cobCaixaEconomica);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
        servidor().responder(c.status, QLatin1String(c.resposta));
        EXPECT_EQ(boleto.Enviar(), c.status == 200);
        const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
        ASSERT_EQ(r.ListaRejeicao.size(), 1u);
        EXPECT_EQ(r.ListaRejeicao[0].Codigo, QLatin1String(c.codigo));
        EXPECT_EQ(r.ListaRejeicao[0].Mensagem, QLatin1String(c.mensagem));
        EXPECT_EQ(r.HTTPResultCode, c.status);
    }
}

TEST_F(Clientes, CaixaConsultaDetalheLeSituacaoEGrupos)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobCaixaEconomica);
    boleto.Configuracoes().WebService.Operacao = TOperacao::tpConsultaDetalhe;
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    servidor().responder(200, QStringLiteral(
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
        "<consultacobrancabancaria:SERVICO_SAIDA xmlns:consultacobrancabancaria=\"http://caixa.gov.br/sibar/consulta_cobranca_bancaria/boleto\">"
        "<COD_RETORNO>00</COD_RETORNO><DADOS><CONSULTA_BOLETO><TITULO><SITUACAO>liquidado no cartorio</SITUACAO>"
        "<NUMERO_DOCUMENTO>NF 1234</NUMERO_DOCUMENTO><DATA_VENCIMENTO>2026-05-20</DATA_VENCIMENTO><VALOR>123.45</VALOR>"
        "<JUROS_MORA><TIPO>TAXA_MENSAL</TIPO><DATA>2026-05-21</DATA><PERCENTUAL>2.5000</PERCENTUAL></JUROS_MORA>"
        "<PAGADOR><CPF>12345678909</CPF><RAZAO_SOCIAL>JOSE DA SILVA ME</RAZAO_SOCIAL><ENDERECO><CIDADE>CURITIBA</CIDADE></ENDERECO></PAGADOR>"
        "<MULTA><DATA>2026-05-21</DATA><VALOR>0.00</VALOR><PERCENTUAL>2.0000</PERCENTUAL></MULTA>"
        "<FICHA_COMPENSACAO><MENSAGENS><MENSAGEM>primeira</MENSAGEM><MENSAGEM>segunda</MENSAGEM></MENSAGENS></FICHA_COMPENSACAO>"
        "</TITULO></CONSULTA_BOLETO></DADOS></consultacobrancabancaria:SERVICO_SAIDA></soapenv:Body></soapenv:Envelope>"));
    EXPECT_TRUE(boleto.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].caminho, QStringLiteral("/sibar/ConsultaCobrancaBancaria/Boleto"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("SOAPAction")), QStringLiteral("\"CONSULTA_BOLETO\""));
    EXPECT_TRUE(p[0].corpo.contains(QStringLiteral("<VERSAO>5.4</VERSAO>")));
    EXPECT_TRUE(p[0].corpo.contains(QStringLiteral(
        "<CONSULTA_BOLETO><CODIGO_BENEFICIARIO>123456</CODIGO_BENEFICIARIO><NOSSO_NUMERO>14000000000000123</NOSSO_NUMERO></CONSULTA_BOLETO>")));
    const TVIRuBoletoTituloRet& r = t.RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(r.CodigoEstadoTituloCobranca, QStringLiteral("10"));
    EXPECT_EQ(r.ValorDocumento, Currency::fromRaw(1234500));
    EXPECT_EQ(r.Vencimento, QDate(2026, 5, 20));
    EXPECT_EQ(r.CodigoMoraJuros, TVIRuCodigoJuros::cjTaxaMensal);
    EXPECT_EQ(r.ValorMoraJuros, Currency::fromRaw(25000));
    EXPECT_EQ(r.Sacado.NomeSacado, QStringLiteral("JOSE DA SILVA ME"));
    EXPECT_EQ(r.Sacado.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(r.Sacado.Cidade, QStringLiteral("CURITIBA"));
    EXPECT_EQ(r.PercentualMulta, Currency(2));
    EXPECT_EQ(r.CodigoMulta, TVIRuCodigoMulta::cmPercentual);
    EXPECT_EQ(r.Mensagem, (QStringList{QStringLiteral("primeira"), QStringLiteral("segunda")}));
    EXPECT_TRUE(t.RetornoWeb().ListaRejeicao.empty());
}

TEST(CaixaSituacao, CodigoPelaFraseDaSituacao)
{
    struct Caso { const char* situacao; const char* codigo; };
    const Caso casos[] = {{"EM ABERTO - A VENCER", "01"}, {"baixa por devolucao", "07"}, {"BAIXA POR PROTESTO", "13"},
                          {"ENVIADO AO CARTORIO", "02"}, {"LIQUIDADO NO CARTORIO", "10"}, {"liquidado", "06"},
                          {"TITULO JA PAGO NO DIA", "06"}, {"OUTRA", ""}};
    for (const Caso& c : casos)
        EXPECT_EQ(TRetornoEnvio_Caixa::CodigoSituacao(QLatin1String(c.situacao)), QLatin1String(c.codigo)) << c.situacao;
}

TEST_F(Clientes, CaixaConsultaDeListaNaoEOferecida)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobCaixaEconomica);
    boleto.Configuracoes().WebService.Operacao = TOperacao::tpConsulta;
    titulo(boleto, QStringLiteral("123"));
    EXPECT_EQ(msg([&] { boleto.Enviar(); }),
              QStringLiteral("Erro: Metodo tpConsulta nao Implementado utilizar tpConsultaDetalhe."));
    EXPECT_TRUE(servidor().pedidos().isEmpty());
}

TEST_F(Clientes, BancoDoBrasilWSRegistraComTokenBearer)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobBancoDoBrasilWS);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    servidor().responder(200, kToken);
    servidor().responder(200, QStringLiteral(
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<ns0:resposta xmlns:ns0=\"http://www.tibco.com/schemas/bws_registro_cbr/Recursos/XSD/Schema.xsd\">"
        "<ns0:codigoRetornoPrograma>0</ns0:codigoRetornoPrograma><ns0:nomeProgramaErro/><ns0:textoMensagemErro/>"
        "<ns0:numeroPosicaoErroPrograma>0</ns0:numeroPosicaoErroPrograma><ns0:codigoCliente>704950143</ns0:codigoCliente>"
        "<ns0:numeroContratoCobranca>19581316</ns0:numeroContratoCobranca>"
        "<ns0:codigoBarraNumerico>00191942900000123450000003128557000000012317</ns0:codigoBarraNumerico>"
        "<ns0:linhaDigitavel>00190000090312855700000001230178194290000012345</ns0:linhaDigitavel>"
        "<ns0:textoNumeroTituloCobrancaBb>00031285570000000123</ns0:textoNumeroTituloCobrancaBb>"
        "</ns0:resposta></SOAP-ENV:Body></SOAP-ENV:Envelope>"));

    EXPECT_TRUE(boleto.Enviar());

    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].caminho, QStringLiteral("/oauth/token?grant_type=client_credentials&scope=cobrancas.boletos-requisicao"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Authorization")),
              QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("cliente-id:segredo-do-cliente").toBase64()));
    EXPECT_EQ(p[1].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[1].caminho, QStringLiteral("/registrarBoleto"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Authorization")), QStringLiteral("Bearer tok-xyz"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("SOAPAction")), QStringLiteral("\"registrarBoleto\""));
    EXPECT_EQ(xmllint(p[1].corpo), QString());
    EXPECT_EQ(p[1].corpo, referencia(QStringLiteral("bbws_inclui.xml")));

    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.CodRetorno, QStringLiteral("0"));
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, QStringLiteral("00031285570000000123"));
    EXPECT_EQ(r.DadosRet.IDBoleto.LinhaDig, QStringLiteral("00190000090312855700000001230178194290000012345"));
    EXPECT_EQ(r.DadosRet.ControleNegocial.CodRetorno, QStringLiteral("19581316"));
}

TEST_F(Clientes, BancoDoBrasilWSRecusaOutrasOperacoesSemPedirToken)
{
    struct Caso { TOperacao operacao; const char* nome; };
    const Caso casos[] = {{TOperacao::tpAltera, "ALTERA_BOLETO"}, {TOperacao::tpBaixa, "BAIXA_BOLETO"},
                          {TOperacao::tpConsultaDetalhe, "CONSULTA_BOLETO_DETALHE"}};
    for (const Caso& c : casos) {
        TVIRuBoleto boleto;
        configurar(boleto, TVIRuTipoCobranca::cobBancoDoBrasilWS);
        boleto.Configuracoes().WebService.Operacao = c.operacao;
        titulo(boleto, QStringLiteral("123"));
        EXPECT_EQ(msg([&] { boleto.Enviar(); }),
                  QStringLiteral("Erro: TBoletoW_BancoBrasilOperação %1 nao Implementado para este Banco").arg(QLatin1String(c.nome)));
    }
    EXPECT_TRUE(servidor().pedidos().isEmpty());
}

TEST_F(Clientes, BancoDoBrasilWSRecusaDoProgramaViraRejeicao)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobBancoDoBrasilWS);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    servidor().responder(200, kToken);
    servidor().responder(200, QStringLiteral(
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
        "<ns0:resposta xmlns:ns0=\"http://www.tibco.com/schemas/bws_registro_cbr/Recursos/XSD/Schema.xsd\">"
        "<ns0:codigoRetornoPrograma>92</ns0:codigoRetornoPrograma><ns0:nomeProgramaErro>CBRSR004</ns0:nomeProgramaErro>"
        "<ns0:textoMensagemErro>NOSSO NUMERO JA CADASTRADO</ns0:textoMensagemErro></ns0:resposta></SOAP-ENV:Body></SOAP-ENV:Envelope>"));
    EXPECT_TRUE(boleto.Enviar());
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    ASSERT_EQ(r.ListaRejeicao.size(), 1u);
    EXPECT_EQ(r.ListaRejeicao[0].Codigo, QStringLiteral("92"));
    EXPECT_EQ(r.ListaRejeicao[0].Mensagem, QStringLiteral("NOSSO NUMERO JA CADASTRADO"));
    EXPECT_EQ(r.OriRetorno, QStringLiteral("CBRSR004"));
}

TEST_F(Clientes, ItauRegistraComAccessTokenEChaveNosCabecalhos)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobItau);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    t.CodigoMoraJuros = TVIRuCodigoJuros::cjTaxaMensal;
    t.ValorMoraJuros = Currency::fromRaw(10000);
    t.DataMoraJuros = QDate(2026, 5, 21);
    t.Instrucao1 = QStringLiteral("0910");
    servidor().responder(200, kToken);
    servidor().responder(200, QStringLiteral(
        "{\"codigo_barras\":\"34191942900000123451090000012310123456789000\",\"numero_linha_digitavel\":\"34191.09008 00012.310128 34567.890009 1 94290000012345\","
        "\"nosso_numero\":\"00000123\",\"vencimento_titulo\":\"2026-05-20\",\"valor_titulo\":\"123.45\",\"tipo_carteira_titulo\":\"109\","
        "\"pagador\":{\"nome_razao_social_pagador\":\"JOSE DA SILVA\",\"cpf_cnpj_pagador\":\"12345678909\"},"
        "\"local_pagamento\":\"ATE O VENCIMENTO PAGUE EM QUALQUER BANCO\"}"));

    EXPECT_TRUE(boleto.Enviar());

    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].caminho, QStringLiteral("/identity/connect/token"));
    EXPECT_EQ(p[0].corpoFormulario(QStringLiteral("grant_type")), QStringLiteral("client_credentials"));
    EXPECT_EQ(p[1].caminho, QStringLiteral("/router-gateway-app/public/codigo_barras/registro"));
    const QStringList esperados = {QStringLiteral("Accept"), QStringLiteral("access_token"), QStringLiteral("itau-chave"),
                                   QStringLiteral("identificador")};
    QStringList vistos;
    for (const QString& nome : p[1].nomesCabecalhos())
        if (esperados.contains(nome))
            vistos.append(nome);
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Accept")), QStringLiteral("application/vnd.itau"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("access_token")), QStringLiteral("tok-xyz"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("itau-chave")), QStringLiteral("chave-app-dev"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("identificador")), QStringLiteral("11222333000181"));
    EXPECT_TRUE(p[1].cabecalho(QStringLiteral("Content-Type")).isEmpty());
    EXPECT_EQ(p[1].corpo, referencia(QStringLiteral("itau_inclui.json")));
    EXPECT_EQ(t.CodigoMora(), QStringLiteral("3"));

    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, QStringLiteral("00000123"));
    EXPECT_EQ(r.DadosRet.TituloRet.ValorDocumento, Currency::fromRaw(1234500));
    EXPECT_EQ(r.DadosRet.TituloRet.Sacado.NomeSacado, QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(r.DadosRet.TituloRet.Mensagem, QStringList{QStringLiteral("ATE O VENCIMENTO PAGUE EM QUALQUER BANCO")});
}

TEST_F(Clientes, ItauRecusaComDetalhesPorCampo)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobItau);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
    servidor().responder(200, kToken);
    servidor().responder(400, QStringLiteral(
        "{\"codigo\":\"400\",\"mensagem\":\"Erro de validação\",\"detalhes\":["
        "{\"mensagem\":{\"campo\":\"valor_cobrado\",\"mensagem\":\"valor inválido\",\"valor\":\"0\"}},"
        "{\"mensagem\":{\"campo\":\"cep_pagador\",\"mensagem\":\"CEP inexistente\",\"valor\":\"00000000\"}}]}"));
    EXPECT_FALSE(boleto.Enviar());
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_EQ(r.CodRetorno, QStringLiteral("400"));
    EXPECT_EQ(r.OriRetorno, QStringLiteral("Erro de validação"));
    ASSERT_EQ(r.ListaRejeicao.size(), 2u);
    EXPECT_EQ(r.ListaRejeicao[1].Campo, QStringLiteral("cep_pagador"));
    EXPECT_EQ(r.ListaRejeicao[1].Mensagem, QStringLiteral("CEP inexistente"));
    EXPECT_EQ(r.ListaRejeicao[1].Valor, QStringLiteral("00000000"));
    EXPECT_TRUE(r.DadosRet.IDBoleto.NossoNum.isEmpty());
}

TEST_F(Clientes, ItauSoRegistra)
{
    TVIRuBoleto boleto;
    configurar(boleto, TVIRuTipoCobranca::cobItau);
    boleto.Configuracoes().WebService.Operacao = TOperacao::tpBaixa;
    titulo(boleto, QStringLiteral("123"));
    EXPECT_EQ(msg([&] { boleto.Enviar(); }),
              QStringLiteral("Erro: TBoletoW_ItauOperação BAIXA_BOLETO nao Implementado para este Banco"));
    EXPECT_TRUE(servidor().pedidos().isEmpty());
}

// A refusal whose answer is no SOAP envelope (a gateway's JSON, a server's HTML page, nothing)
// reaches the title with the status and the bank's own text.
TEST_F(Clientes, RecusaSemEnvelopeSoapTrazOTextoDoBanco)
{
    struct Caso {
        const char* resposta;
        int status;
        const char* corpo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"JSON 401", 401, "{\"error\":\"invalid_token\"}", "{\"error\":\"invalid_token\"}"},
        {"HTML 500", 500,
         "<!DOCTYPE html><html><head><title>500 Internal Server Error</title><style>h1{color:red}</style></head>"
         "<body><h1>Internal Server Error</h1>\n<p>Barramento &amp; fila indispon&#237;veis</p></body></html>",
         "Internal Server Error Barramento & fila indisponíveis"},
        {"empty 502", 502, "", "Bad Gateway"},
    };
    for (const TVIRuTipoCobranca tipo : {TVIRuTipoCobranca::cobBancoDoBrasilWS, TVIRuTipoCobranca::cobCaixaEconomica}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(tipo == TVIRuTipoCobranca::cobCaixaEconomica ? "Caixa " : "BB WS ") + c.resposta);
            servidor().limpar();
            TVIRuBoleto boleto;
            configurar(boleto, tipo);
            TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
            if (tipo == TVIRuTipoCobranca::cobBancoDoBrasilWS)
                servidor().responder(200, kToken);
            servidor().responder(c.status, QString::fromUtf8(c.corpo));
            EXPECT_FALSE(boleto.Enviar());
            const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
            ASSERT_EQ(r.ListaRejeicao.size(), 1u);
            EXPECT_EQ(r.ListaRejeicao[0].Codigo, QString::number(c.status));
            EXPECT_EQ(r.ListaRejeicao[0].Mensagem, QString::fromUtf8(c.mensagem));
        }
    }
}

// Every client's log, and what the user reads, keep the names of the credentials and lose their
// values: the client's secret and its Basic form, the token and refresh token of a JSON or a
// form-encoded grant, the user key, cookies and key headers the bank sends back, and a token
// echoed in an error answer.
TEST_F(Clientes, LogEMensagensDeCadaClienteSemSegredos)
{
    const QJsonObject cabecalhos{{QStringLiteral("cabecalhos"),
                                  QJsonObject{{QStringLiteral("Set-Cookie"), QStringLiteral("sessao=cookie-secreto; Path=/")},
                                              {QStringLiteral("gw-dev-app-key"), QStringLiteral("app-key-secreta")},
                                              {QStringLiteral("x-itau-apikey"), QStringLiteral("api-key-secreta")}}}};
    const QStringList segredos = {QStringLiteral("segredo-do-cliente"),
                                  QString::fromLatin1(QByteArray("cliente-id:segredo-do-cliente").toBase64()),
                                  QStringLiteral("tok-secreto"), QStringLiteral("ref-secreto"), QStringLiteral("chave-app-dev"),
                                  QStringLiteral("cookie-secreto"), QStringLiteral("app-key-secreta"),
                                  QStringLiteral("api-key-secreta"), QStringLiteral("tok-eco"), QStringLiteral("tok-form"),
                                  QStringLiteral("ref-form")};
    struct Cliente {
        const char* nome;
        TVIRuTipoCobranca tipo;
        bool token;
    };
    const Cliente clientes[] = {{"Banco do Brasil API", TVIRuTipoCobranca::cobBancoDoBrasilAPI, true},
                                {"Banco do Brasil WS", TVIRuTipoCobranca::cobBancoDoBrasilWS, true},
                                {"Caixa", TVIRuTipoCobranca::cobCaixaEconomica, false},
                                {"Itaú", TVIRuTipoCobranca::cobItau, true}};
    for (const Cliente& c : clientes) {
        for (const bool formulario : {false, true}) {
            if (formulario && !c.token)
                continue;
            SCOPED_TRACE(std::string(c.nome) + (formulario ? ", form-encoded grant" : ", JSON grant"));
            servidor().limpar();
            TVIRuBoleto boleto;
            configurar(boleto, c.tipo);
            TVIRuTitulo& t = titulo(boleto, QStringLiteral("123"));
            if (formulario) {
                servidor().responder(200, QStringLiteral("access_token=tok-form&refresh_token=ref-form&expires_in=600"),
                                     cabecalhos);
            } else {
                if (c.token)
                    servidor().responder(200, QStringLiteral("{\"access_token\":\"tok-secreto\",\"refresh_token\":\"ref-secreto\","
                                                             "\"expires_in\":600}"),
                                         cabecalhos);
                servidor().responder(401, QStringLiteral("{\"error\":\"invalid_token\",\"access_token\":\"tok-eco\"}"), cabecalhos);
            }
            const QString lido = msg([&] { boleto.Enviar(); });
            QString rejeicoes;
            for (const TVIRuBoletoRejeicao& j : t.RetornoWeb().ListaRejeicao)
                rejeicoes += j.Mensagem + u'\n';
            const QString log = textoLog(boleto);
            EXPECT_TRUE(log.contains(QStringLiteral("****"))) << log.toStdString();
            if (formulario)
                EXPECT_TRUE(lido.contains(QStringLiteral("access_token=****&refresh_token=****"))) << lido.toStdString();
            for (const QString& segredo : segredos) {
                EXPECT_FALSE(log.contains(segredo)) << segredo.toStdString() << "\n" << log.toStdString();
                EXPECT_FALSE(lido.contains(segredo)) << segredo.toStdString() << "\n" << lido.toStdString();
                EXPECT_FALSE(rejeicoes.contains(segredo)) << segredo.toStdString() << "\n" << rejeicoes.toStdString();
            }
        }
    }
}

// An answer that inflates past the dispatcher's limit, or comes larger than it, is refused with
// a message instead of filling the memory; the token request keeps the same limit.
TEST_F(Clientes, RespostaAlemDoLimiteERecusadaComMensagem)
{
    struct Caso {
        const char* resposta;
        TVIRuTipoCobranca tipo;
        bool gzip;
        QString mensagem;
    };
    const Caso casos[] = {
        {"Caixa, compressed", TVIRuTipoCobranca::cobCaixaEconomica, true,
         QStringLiteral("Erro: Resposta do servidor recusada: passa de 1024 bytes depois de descomprimida")},
        {"Caixa, plain", TVIRuTipoCobranca::cobCaixaEconomica, false,
         QStringLiteral("Erro: Falha de comunicação com o banco: Resposta do servidor recusada: passa de 1024 bytes")},
        {"Banco do Brasil API token, compressed", TVIRuTipoCobranca::cobBancoDoBrasilAPI, true,
         QStringLiteral("Erro: Falha na Autenticação: Resposta do servidor recusada: passa de 1024 bytes depois de descomprimida")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        servidor().limpar();
        TVIRuBoleto boleto;
        configurar(boleto, c.tipo);
        boleto.CriarDespachante = [](TVIRuBoleto& b) -> std::unique_ptr<TVIRuBoletoDespachante> {
            auto ws = std::make_unique<TBoletoWS>(b);
            apontarHosts(*ws);
            ws->LimiteResposta = 1024;
            return ws;
        };
        titulo(boleto, QStringLiteral("123"));
        servidor().responder(200, QString(64 * 1024, u' ') + QStringLiteral("{}"), {{QStringLiteral("gzip"), c.gzip}});
        EXPECT_EQ(msg([&] { boleto.Enviar(); }), c.mensagem);
    }
}

// Names stay, values of credentials go, whatever the form that carries them.
TEST(MascararSegredos, CredenciaisPerdemSoOValor)
{
    struct Caso { const char* forma; const char* texto; const char* mascarado; };
    const Caso casos[] = {
        {"header lines", "Header:\r\nAuthorization: Basic Y2xpOnNlZw==\r\nx-itau-apikey: k1\r\nSet-Cookie: s=abc; Path=/\r\nAccept: */*",
         "Header:\r\nAuthorization: ****\r\nx-itau-apikey: ****\r\nSet-Cookie: ****\r\nAccept: */*"},
        {"JSON members", "{\"access_token\":\"a\\\"b\",\"expires_in\":600,\"refresh_token\" : \"r\"}",
         "{\"access_token\":\"****\",\"expires_in\":600,\"refresh_token\" : \"****\"}"},
        {"XML elements", "<sch:codigoChaveUsuario>J1234567</sch:codigoChaveUsuario><sch:nomePagador>ANA</sch:nomePagador>",
         "<sch:codigoChaveUsuario>****</sch:codigoChaveUsuario><sch:nomePagador>ANA</sch:nomePagador>"},
        {"form body", "Body Resposta (payload):access_token=t1&refresh_token=t2&expires_in=600",
         "Body Resposta (payload):access_token=****&refresh_token=****&expires_in=600"},
        {"query string", "URL: [POST] https://h/v2/boletos?gw-dev-app-key=k2&numero=5",
         "URL: [POST] https://h/v2/boletos?gw-dev-app-key=****&numero=5"},
        {"plain words", "Erro ao gerar token de Autenticação: HTTP_Code=401", "Erro ao gerar token de Autenticação: HTTP_Code=401"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MascararSegredos(QString::fromUtf8(c.texto)), QString::fromUtf8(c.mascarado)) << c.forma;
}
