// The two Sicredi clients against the test HTTPS server: the partner API (password grant, API
// key and cooperative headers) and the e-commerce API (a transaction key before each request).
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/boletows.h"
#include "finance/bankws/utilws.h"
#include "tests/support/outsidetool.h"

#include <gtest/gtest.h>

using namespace BankWsTeste;

namespace {

const QString kTokenSicredi = QStringLiteral("{\"access_token\":\"tok-sicredi\",\"expires_in\":600}");

class Sicredi : public TesteServidorHttps {
protected:

    // A Sicredi beneficiary with a two-digit post, on the given API version.
    TVIRuTitulo& preparar(TVIRuBoleto& boleto, const QString& versao, TOperacao operacao = TOperacao::tpInclui)
    {
        configurar(boleto, TVIRuTipoCobranca::cobSicred);
        boleto.Cedente().AgenciaDigito = QStringLiteral("05");
        boleto.Cedente().CodigoCedente = QStringLiteral("12345");
        boleto.Configuracoes().WebService.VersaoDF = versao;
        boleto.Configuracoes().WebService.Operacao = operacao;
        return titulo(boleto, QStringLiteral("123"));
    }
    static QString nn(TVIRuBoleto& boleto, const TVIRuTitulo& t)
    {
        return BoletoWSUtil::Digitos(boleto.Banco().MontarCampoNossoNumero(t));
    }
};

QStringList cabecalhosSicredi(const PedidoRecebido& p, const QStringList& interessam)
{
    QStringList vistos;
    for (const QString& nome : p.nomesCabecalhos())
        if (interessam.contains(nome, Qt::CaseInsensitive))
            vistos.append(nome.toLower());
    return vistos;
}

}  // namespace

TEST_F(Sicredi, V2RegistraHibridoComGrantDeSenhaECabecalhosDaCooperativa)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = preparar(boleto, QStringLiteral("v2"));
    boleto.Cedente().CedenteWS.IndicadorPix = true;
    t.setDataProtesto(QDate(2026, 5, 22));
    t.TipoDesconto = TVIRuTipoDesconto::tdPercentualAteDataInformada;
    t.DataDesconto = QDate(1999, 12, 31);   // too old: left out
    t.ValorDesconto = Currency(5);
    t.DataDesconto2 = QDate(2026, 5, 10);
    t.ValorDesconto2 = Currency::fromRaw(25000);
    t.PercentualMulta = Currency(2);
    t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11.222.333/0001-81");
    t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Avalista SA");
    t.Sacado.SacadoAvalista.Cidade = QStringLiteral("Curitiba");
    for (int i = 1; i <= 5; ++i)
        t.Mensagem << QStringLiteral("  mensagem %1  ").arg(i);
    for (int i = 1; i <= 6; ++i)
        t.Informativo << QStringLiteral(" info %1").arg(i) + QString(90, u'x');
    servidor().responder(200, kTokenSicredi);
    servidor().responder(201, QStringLiteral(
        "{\"txid\":\"tx-77\",\"qrCode\":\"00020126580014br.gov.bcb.pix\",\"linhaDigitavel\":\"74891123456789012345678901234567890123456789\","
        "\"codigoBarras\":\"74891234567890123456789012345678901234567890\",\"cooperativa\":\"1234\",\"posto\":\"05\",\"nossoNumero\":\"261000015\"}"));

    EXPECT_TRUE(boleto.Enviar());

    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[0].caminho, QStringLiteral("/sb/auth/openapi/token"));
    EXPECT_TRUE(p[0].cabecalho(QStringLiteral("Authorization")).isEmpty());
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("context")), QStringLiteral("COBRANCA"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("x-api-key")), QStringLiteral("chave-app-dev"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/x-www-form-urlencoded"));
    EXPECT_EQ(p[0].corpo, QStringLiteral("username=cliente-id&password=segredo-do-cliente&scope=cobrancas.boletos-requisicao"
                                         "&grant_type=password"));

    EXPECT_EQ(p[1].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[1].caminho, QStringLiteral("/sb/cobranca/boleto/v1/boletos"));
    EXPECT_EQ(cabecalhosSicredi(p[1], {QStringLiteral("Accept"), QStringLiteral("Authorization"), QStringLiteral("x-api-key"),
                           QStringLiteral("posto"), QStringLiteral("cooperativa"), QStringLiteral("codigoBeneficiario")}),
              (QStringList{QStringLiteral("accept"), QStringLiteral("authorization"), QStringLiteral("x-api-key"),
                           QStringLiteral("posto"), QStringLiteral("cooperativa")}));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Authorization")), QStringLiteral("Bearer tok-sicredi"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("posto")), QStringLiteral("05"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("cooperativa")), QStringLiteral("1234"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/json; charset=utf-8"));
    const QString info = QString(90, u'x');
    QString informativos;
    for (int i = 1; i <= 5; ++i)
        informativos += (i > 1 ? QStringLiteral(",") : QString()) + u'"' + (QStringLiteral(" info %1").arg(i) + info).left(80) + u'"';
    EXPECT_EQ(p[1].corpo,
              QStringLiteral("{\"tipoCobranca\":\"HIBRIDO\",\"codigoBeneficiario\":\"12345\",\"especieDocumento\":\"DUPLICATA_MERCANTIL_INDICACAO\","
                             "\"nossoNumero\":\"%1\",\"seuNumero\":\"pedido-77\",\"dataVencimento\":\"2026-05-20\",\"diasProtestoAuto\":2,"
                             "\"valor\":123.45,\"tipoDesconto\":\"PERCENTUAL\",\"valorDesconto2\":2.5,\"dataDesconto2\":\"2026-05-10\","
                             "\"multa\":2,\"pagador\":{\"tipoPessoa\":\"PESSOA_FISICA\",\"documento\":\"12345678909\",\"nome\":\"José da Silva\","
                             "\"endereco\":\"Rua das Flores 10\",\"cidade\":\"Curitiba\",\"uf\":\"PR\",\"cep\":\"80010000\"},"
                             "\"beneficiarioFinal\":{\"tipoPessoa\":\"PESSOA_JURIDICA\",\"documento\":\"11222333000181\",\"nome\":\"Avalista SA\","
                             "\"cidade\":\"Curitiba\"},"
                             "\"mensagens\":[\"mensagem 1\",\"mensagem 2\",\"mensagem 3\",\"mensagem 4\"],\"informativos\":[%2]}")
                  .arg(nn(boleto, t), informativos));

    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.HTTPResultCode, 201);
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, QStringLiteral("261000015"));
    EXPECT_EQ(r.DadosRet.TituloRet.LinhaDig, QStringLiteral("74891123456789012345678901234567890123456789"));
    EXPECT_EQ(r.DadosRet.TituloRet.CodBarras, QStringLiteral("74891234567890123456789012345678901234567890"));
    EXPECT_EQ(r.DadosRet.TituloRet.TxId, QStringLiteral("tx-77"));
    EXPECT_EQ(r.DadosRet.TituloRet.EMV, QStringLiteral("00020126580014br.gov.bcb.pix"));
}

// Each change goes to its own resource; checks the bank makes are refused before sending.
TEST_F(Sicredi, V2AlteracoesPorOcorrencia)
{
    using O = TVIRuTipoOcorrencia;
    using C = TVIRuComplementoOcorrenciaOutrosDados;
    struct Caso {
        O ocorrencia;
        C complemento;
        bool descontoAntDia;
        const char* caminho;   // after /boletos/<nosso número>; empty: refused
        const char* corpoOuRecusa;
    };
    const Caso casos[] = {
        {O::toRemessaConcederAbatimento, C::TCompDesconto, false, "/conceder-abatimento", "{\"valorAbatimento\":10}"},
        {O::toRemessaAlterarVencimento, C::TCompDesconto, false, "/data-vencimento", "{\"dataVencimento\":\"2026-05-20\"}"},
        {O::toRemessaAlterarOutrosDados, C::TCompDesconto, false, "/desconto", "{\"valorDesconto1\":3,\"valorDesconto3\":1.5}"},
        {O::toRemessaAlterarOutrosDados, C::TCompJurosDia, false, "/juros", "{\"valorOuPercentual\":0.33}"},
        {O::toRemessaAlterarOutrosDados, C::TCompDataLimiteDesconto, false, "/data-desconto",
         "{\"data1\":\"2026-05-01\",\"data3\":\"2026-05-15\"}"},
        {O::toRemessaAlterarOutrosDados, C::TCompDesconto, true, "",
         "Erro: TBoletoW_Sicredi_APIV2Para requisições de alteração de desconto é necessário informar ao menos um dos campo de desconto!"},
        {O::toRemessaAlterarOutrosDados, C::TCompDataLimiteDesconto, true, "",
         "Erro: TBoletoW_Sicredi_APIV2 Para requisições de alteração de data desconto é necessário informar ao menos um dos campo de data desconto!"},
        {O::toRemessaProtestar, C::TCompDesconto, false, "", "Erro: TBoletoW_Sicredi_APIV2Operação  RequisicaoAltera/Operação/tpAltera "
                                                              "para ocorrência %1 nao Implementado para este Banco"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        servidor().limpar();
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto, QStringLiteral("2"), TOperacao::tpAltera);
        t.OcorrenciaOriginal.Tipo = c.ocorrencia;
        t.OcorrenciaOriginal.ComplementoOutrosDados = c.complemento;
        t.ValorAbatimento = Currency(10);
        t.ValorMoraJuros = Currency::fromRaw(3300);
        t.DataDesconto = QDate(2026, 5, 1);
        t.ValorDesconto = Currency(3);
        t.DataDesconto2 = QDate(2026, 5, 8);   // no value: left out
        t.DataDesconto3 = QDate(2026, 5, 15);
        t.ValorDesconto3 = Currency::fromRaw(15000);
        if (c.descontoAntDia)
            t.ValorDescontoAntDia = Currency(1);
        if (!*c.caminho) {
            EXPECT_EQ(msg([&] { boleto.Enviar(); }), QString::fromUtf8(c.corpoOuRecusa).arg(int(c.ocorrencia)));
            EXPECT_TRUE(servidor().pedidos().isEmpty());
            continue;
        }
        servidor().responder(200, kTokenSicredi);
        servidor().responder(200, QStringLiteral("{\"nossoNumero\":\"261000015\",\"dataMovimento\":\"2026-04-21T10:11:12\"}"));
        EXPECT_TRUE(boleto.Enviar());
        const QList<PedidoRecebido> p = servidor().pedidos();
        ASSERT_EQ(p.size(), 2);
        EXPECT_EQ(p[1].metodo, QStringLiteral("PATCH"));
        EXPECT_EQ(p[1].caminho, QStringLiteral("/sb/cobranca/boleto/v1/boletos/") + nn(boleto, t) + QLatin1String(c.caminho));
        EXPECT_EQ(p[1].cabecalho(QStringLiteral("codigoBeneficiario")), QStringLiteral("12345"));
        EXPECT_EQ(p[1].corpo, QString::fromUtf8(c.corpoOuRecusa));
        EXPECT_EQ(t.RetornoWeb().DadosRet.TituloRet.DataMovimento, QDate(2026, 4, 21));
    }
}

TEST_F(Sicredi, V2PostoDeUmDigitoERecusadoAntesDoEnvio)
{
    TVIRuBoleto boleto;
    preparar(boleto, QStringLiteral("V2"));
    boleto.Cedente().AgenciaDigito = QStringLiteral("5");
    EXPECT_EQ(msg([&] { boleto.Enviar(); }), QStringLiteral("Erro: Agência necessidade de dois digitos!"));
    EXPECT_TRUE(servidor().pedidos().isEmpty());
}

// Rejections of the partner API as the title reads them.
TEST_F(Sicredi, V2RecusasViramRejeicoes)
{
    struct Caso {
        const char* comportamento;
        int status;
        const char* resposta;
        std::vector<std::array<const char*, 4>> rejeicoes;   // code, version, message, occurrence
    };
    const Caso casos[] = {
        {"422 com erros", 422,
         "{\"erros\":[{\"status\":\"422\",\"message\":\"nossoNumero já cadastrado\"},{\"status\":\"422\",\"message\":\"cep inválido\"}]}",
         {{"422", "", "nossoNumero já cadastrado", ""}, {"422", "", "cep inválido", ""}}},
        {"400 com error", 400, "{\"status\":\"400\",\"error\":\"Bad Request\",\"message\":\"Campo valor obrigatório\"}",
         {{"400", "Bad Request", "Campo valor obrigatório", ""}}},
        {"503 vazio", 503, "",
         {{"503", "ERRO INTERNO SICREDI",
           "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais tarde.",
           "ERRO INTERNO nos servidores do Sicredi."}}},
        {"404 vazio", 404, "", {{"404", "", "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.", ""}}},
        {"502 vazio", 502, "", {}},
        {"500 em HTML", 500, "<html><body>Gateway</body></html>", {{"500", "", "<html><body>Gateway</body></html>", ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        servidor().limpar();
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto, QStringLiteral("V2"));
        servidor().responder(200, kTokenSicredi);
        servidor().responder(c.status, QString::fromUtf8(c.resposta));
        EXPECT_FALSE(boleto.Enviar());
        const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
        ASSERT_EQ(r.ListaRejeicao.size(), c.rejeicoes.size());
        for (size_t i = 0; i < c.rejeicoes.size(); ++i) {
            EXPECT_EQ(r.ListaRejeicao[i].Codigo, QString::fromUtf8(c.rejeicoes[i][0]));
            EXPECT_EQ(r.ListaRejeicao[i].Versao, QString::fromUtf8(c.rejeicoes[i][1]));
            EXPECT_EQ(r.ListaRejeicao[i].Mensagem, QString::fromUtf8(c.rejeicoes[i][2]));
            EXPECT_EQ(r.ListaRejeicao[i].Ocorrencia, QString::fromUtf8(c.rejeicoes[i][3]));
        }
        EXPECT_TRUE(r.DadosRet.IDBoleto.NossoNum.isEmpty());
    }
}

TEST_F(Sicredi, V2ConsultaDetalheLiquidadoLeDadosDaLiquidacao)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = preparar(boleto, QStringLiteral("V2"), TOperacao::tpConsultaDetalhe);
    servidor().responder(200, kTokenSicredi);
    servidor().responder(200, QStringLiteral(
        "{\"linhaDigitavel\":\"748911\",\"codigoBarras\":\"748922\",\"carteira\":\"SIMPLES\",\"seuNumero\":\"pedido-77\",\"nossoNumero\":\"261000015\","
        "\"pagador\":{\"nome\":\"JOSE\",\"documento\":\"12345678909\"},\"dataEmissao\":\"2026-04-20\",\"dataVencimento\":\"2026-05-20\","
        "\"valorNominal\":123.45,\"situacao\":\"Liquidado\",\"valorMulta\":2,\"txId\":\"tx-1\",\"codigoQrCode\":\"000201\","
        "\"dadosLiquidacao\":{\"valor\":125.9,\"juros\":1.23,\"abatimento\":0,\"data\":\"2026-05-21T14:05:09\",\"desconto\":0.5,\"multa\":1.22},"
        "\"descontos\":[{\"valorDesconto\":1,\"dataLimite\":\"2026-05-01\"},{\"valorDesconto\":2,\"dataLimite\":\"2026-05-10\"}]}"));
    EXPECT_TRUE(boleto.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1].metodo, QStringLiteral("GET"));
    EXPECT_EQ(p[1].caminho, QStringLiteral("/sb/cobranca/boleto/v1/boletos?codigoBeneficiario=12345&nossoNumero=") + nn(boleto, t));
    EXPECT_TRUE(p[1].cabecalho(QStringLiteral("codigoBeneficiario")).isEmpty());
    const TVIRuBoletoTituloRet& r = t.RetornoWeb().DadosRet.TituloRet;
    EXPECT_EQ(r.EstadoTituloCobranca, QStringLiteral("LIQUIDADO"));
    EXPECT_EQ(r.CodigoEstadoTituloCobranca, QStringLiteral("6"));
    EXPECT_EQ(r.ValorPago, Currency::fromRaw(1259000));
    EXPECT_EQ(r.ValorMoraJuros, Currency::fromRaw(12300));
    EXPECT_EQ(r.ValorMulta, Currency::fromRaw(12200));
    EXPECT_EQ(r.DataBaixa, QDate(2026, 5, 21));
    EXPECT_EQ(r.HoraBaixa, QStringLiteral("14:05:09"));
    EXPECT_EQ(r.ValorDesconto, Currency(1));   // the discount list comes last
    EXPECT_EQ(r.DataDesconto2, QDate(2026, 5, 10));
    EXPECT_EQ(r.Sacado.NomeSacado, QStringLiteral("JOSE"));
    EXPECT_EQ(r.DataRegistro, QDate(2026, 4, 20));
    EXPECT_EQ(r.TxId, QStringLiteral("tx-1"));
    EXPECT_EQ(r.EMV, QStringLiteral("000201"));
    EXPECT_EQ(t.RetornoWeb().DadosRet.IDBoleto.LinhaDig, QStringLiteral("748911"));
}

TEST_F(Sicredi, V2ListaDeLiquidadosDoDiaComContinuidade)
{
    TVIRuBoleto boleto;
    preparar(boleto, QStringLiteral("V2"), TOperacao::tpConsulta);
    boleto.ListadeBoletos().clear();
    TVIRuBoletoWSFiltroConsulta& f = boleto.Configuracoes().WebService.Filtro();
    f.indicadorSituacao = TVIRuIndicadorSituacaoBoleto::isbAberto;
    EXPECT_EQ(msg([&] { boleto.Enviar(); }), QStringLiteral("Erro: TBoletoW_Sicredi_APIV2 Informar somente situação baixados. "));
    EXPECT_TRUE(servidor().pedidos().isEmpty());
    f.indicadorSituacao = TVIRuIndicadorSituacaoBoleto::isbBaixado;
    f.dataMovimento.DataInicio = QDate(2026, 5, 21);
    f.indiceContinuidade = 2;
    servidor().limpar();
    servidor().responder(200, kTokenSicredi);
    servidor().responder(200, QStringLiteral(
        "{\"items\":[{\"nossoNumero\":\"1\",\"seuNumero\":\"a\",\"valor\":10,\"valorLiquidado\":10.5,\"dataPagamento\":\"2026-05-21T09:00:01\","
        "\"tipoLiquidacao\":\"COMPE\"},{\"nossoNumero\":\"2\",\"valor\":20,\"valorLiquidado\":20}],\"hasNext\":true}"));
    EXPECT_TRUE(boleto.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1].caminho, QStringLiteral("/sb/cobranca/boleto/v1/boletos/liquidados/dia?codigoBeneficiario=12345&dia=21/05/2026&pagina=2"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/x-www-form-urlencoded"));
    const TListaVIRuBoletoRetornoWS& lista = boleto.ListaConsultaRetornoWeb();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_TRUE(lista[0]->indicadorContinuidade);
    EXPECT_FALSE(lista[1]->indicadorContinuidade);
    EXPECT_EQ(lista[0]->DadosRet.TituloRet.ValorPago, Currency::fromRaw(105000));
    EXPECT_EQ(lista[0]->DadosRet.TituloRet.DataCredito, QDate(2026, 5, 21));
    EXPECT_EQ(lista[0]->DadosRet.TituloRet.HoraBaixa, QStringLiteral("09:00:01"));
    EXPECT_EQ(lista[0]->DadosRet.TituloRet.Mensagem, QStringList{QStringLiteral("COMPE")});
    EXPECT_EQ(lista[1]->DadosRet.IDBoleto.NossoNum, QStringLiteral("2"));
}

TEST_F(Sicredi, EcommPedeChaveDeTransacaoAntesDeCadaRegistro)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = preparar(boleto, QString());
    t.Instrucao1 = QStringLiteral("não receber após ") + QString(100, u'a');
    t.Instrucao2 = QString(100, u'b');
    t.TipoDesconto = TVIRuTipoDesconto::tdValorFixoAteDataInformada;
    t.DataDesconto = QDate(2026, 5, 10);
    t.ValorDesconto = Currency(2);
    t.PercentualMulta = Currency(2);
    t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11222333000181");
    servidor().responder(200, QStringLiteral("{\"chaveTransacao\":\"chave-tx-1\",\"dataExpiracao\":\"2026-04-21T00:00:00\"}"));
    servidor().responder(201, QStringLiteral(
        "{\"linhaDigitavel\":\"74891.12345\",\"codigoBarra\":\"74891999\",\"nossoNumero\":\"261000015\"}"));
    EXPECT_TRUE(boleto.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    const QString base = QStringLiteral("/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto");
    EXPECT_EQ(p[0].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[0].caminho, base + QStringLiteral("/autenticacao"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("token")), QStringLiteral("cliente-id"));
    EXPECT_TRUE(p[0].corpo.isEmpty());
    EXPECT_EQ(p[1].caminho, base + QStringLiteral("/emissao"));
    EXPECT_EQ(cabecalhosSicredi(p[1], {QStringLiteral("Accept"), QStringLiteral("token")}),
              (QStringList{QStringLiteral("accept"), QStringLiteral("token")}));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("token")), QStringLiteral("chave-tx-1"));
    EXPECT_EQ(p[1].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    const QString mensagem = (t.Instrucao1 + u' ' + t.Instrucao2).left(165).toUpper();
    EXPECT_EQ(p[1].corpo,
              QStringLiteral("{\"agencia\":\"1234\",\"posto\":\"05\",\"cedente\":\"12345\",\"especieDocumento\":\"A\",\"dataVencimento\":\"20/05/2026\","
                             "\"valor\":123.45,\"mensagem\":\"%1\",\"descontoAntecipado\":0,\"tipoDesconto\":\"A\",\"valorDesconto1\":2,"
                             "\"dataDesconto1\":\"10/05/2026\",\"tipoJuros\":\"\",\"juros\":0,\"multas\":2,\"tipoPessoa\":1,\"cpfCnpj\":\"12345678909\","
                             "\"nome\":\"José da Silva\",\"endereco\":\"Rua das Flores 10\",\"cep\":\"80010000\",\"cidade\":\"Curitiba\",\"uf\":\"PR\","
                             "\"telefone\":\"0\",\"email\":\"\",\"codigoSacadorAvalista\":\"000\",\"seuNumero\":\"%2\",\"nossoNumero\":\"%3\"}")
                  .arg(mensagem, t.NossoNumero(), nn(boleto, t)));
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.DadosRet.IDBoleto.CodBarras, QStringLiteral("74891999"));
    EXPECT_EQ(r.DadosRet.TituloRet.LinhaDig, QStringLiteral("74891.12345"));
    EXPECT_EQ(r.DadosRet.TituloRet.NossoNumero, QStringLiteral("261000015"));
}

TEST_F(Sicredi, EcommInstrucoesPorOcorrencia)
{
    using O = TVIRuTipoOcorrencia;
    struct Caso { TOperacao operacao; O ocorrencia; const char* resto; };
    const Caso casos[] = {
        {TOperacao::tpAltera, O::toRemessaConcederAbatimento, ",\"instrucaoComando\":\"CONCESSAO_ABATIMENTO\",\"complementoInstrucao\":null,\"valor1\":10}"},
        {TOperacao::tpAltera, O::toRemessaAlterarVencimento,
         ",\"instrucaoComando\":\"ALTERACAO_VENCIMENTO\",\"complementoInstrucao\":null,\"tipoVencimento\":\"DATA_ESPECIFICA\",\"data1\":\"20/05/2026\"}"},
        {TOperacao::tpAltera, O::toRemessaNaoConcederDesconto,
         ",\"instrucaoComando\":\"ALTERACAO_OUTROS_DADOS\",\"complementoInstrucao\":\"DATA_LIMITE_CONCESSAO_DESCONTO\",\"data1\":\"10.05.2026\"}"},
        {TOperacao::tpAltera, O::toRemessaCobrarJurosMora,
         ",\"instrucaoComando\":\"ALTERACAO_OUTROS_DADOS\",\"complementoInstrucao\":\"JUROS_DIA\",\"valor1\":0.5}"},
        {TOperacao::tpAltera, O::toRemessaNegativacaoSemProtesto, ",\"indicadorNegativar\":\"S\"}"},
        {TOperacao::tpAltera, O::toRemessaAlterarMulta, "}"},
        {TOperacao::tpBaixa, O::toRemessaBaixar, ",\"instrucaoComando\":\"PEDIDO_BAIXA\",\"complementoInstrucao\":null}"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resto);
        servidor().limpar();
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto, QStringLiteral("V1"), c.operacao);
        t.OcorrenciaOriginal.Tipo = c.ocorrencia;
        t.ValorAbatimento = Currency(10);
        t.ValorMoraJuros = Currency::fromRaw(5000);
        t.DataDesconto = QDate(2026, 5, 10);
        servidor().responder(200, QStringLiteral("{\"chaveTransacao\":\"chave-tx-2\"}"));
        servidor().responder(200, QStringLiteral("{\"codigo\":\"\",\"mensagem\":\"Comando de instrução realizado com sucesso\"}"));
        EXPECT_TRUE(boleto.Enviar());
        const QList<PedidoRecebido> p = servidor().pedidos();
        ASSERT_EQ(p.size(), 2);
        EXPECT_EQ(p[1].caminho, QStringLiteral("/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto/comandoInstrucao"));
        EXPECT_EQ(p[1].corpo, QStringLiteral("{\"agencia\":\"1234\",\"posto\":\"05\",\"cedente\":\"12345\",\"nossoNumero\":\"%1\"")
                                  .arg(nn(boleto, t)) + QString::fromUtf8(c.resto));
        EXPECT_TRUE(t.RetornoWeb().ListaRejeicao.empty());
    }
}

TEST_F(Sicredi, EcommRecusasDaChaveEDoRegistro)
{
    {
        TVIRuBoleto boleto;
        preparar(boleto, QString());
        servidor().responder(401, QStringLiteral("{\"codigo\":\"E0001\",\"mensagem\":\"Token inválido\",\"parametro\":\"token\"}"));
        EXPECT_EQ(msg([&] { boleto.Enviar(); }),
                  QStringLiteral("Erro: TBoletoW_Sicredi_APIECOMMErro ao gerar token de Autenticação: Código: -E0001\rToken inválido\rParametro: token"));
        EXPECT_EQ(servidor().pedidos().size(), 1);
    }
    servidor().limpar();
    TVIRuBoleto boleto;
    TVIRuTitulo& t = preparar(boleto, QString());
    servidor().responder(200, QStringLiteral("{\"chaveTransacao\":\"chave-tx-3\"}"));
    servidor().responder(400, QStringLiteral("{\"codigo\":\"E0015\",\"mensagem\":\"Nosso número já utilizado\",\"parametro\":\"nossoNumero\"}"));
    EXPECT_FALSE(boleto.Enviar());
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    ASSERT_EQ(r.ListaRejeicao.size(), 1u);
    EXPECT_EQ(r.ListaRejeicao[0].Codigo, QStringLiteral("E0015"));
    EXPECT_EQ(r.ListaRejeicao[0].Versao, QStringLiteral("nossoNumero"));
    EXPECT_EQ(r.ListaRejeicao[0].Mensagem, QStringLiteral("Nosso número já utilizado"));
    EXPECT_TRUE(r.DadosRet.IDBoleto.NossoNum.isEmpty());
}

TEST_F(Sicredi, EcommConsultaComDoisPeriodosEmAberto)
{
    TVIRuBoleto boleto;
    preparar(boleto, QString(), TOperacao::tpConsulta);
    TVIRuBoletoWSFiltroConsulta& f = boleto.Configuracoes().WebService.Filtro();
    f.indicadorSituacao = TVIRuIndicadorSituacaoBoleto::isbAberto;
    f.dataVencimento = {QDate(2026, 5, 1), QDate(2026, 5, 31)};
    f.dataRegistro = {QDate(2026, 4, 1), QDate(2026, 4, 30)};
    servidor().responder(200, QStringLiteral("{\"chaveTransacao\":\"chave-tx-4\"}"));
    servidor().responder(200, QStringLiteral(
        "[{\"nossoNumero\":\"1\",\"dataVencimento\":\"2026-05-20\",\"valor\":10,\"dataemissao\":\"2026-04-20\",\"situacao\":\"LIQUIDADO\","
        "\"valorLiquidado\":10.1,\"dataliquidacao\":\"2026-05-19\"},{\"nossoNumero\":\"2\",\"situacao\":\"EM CARTEIRA\",\"valorLiquidado\":5}]"));
    EXPECT_TRUE(boleto.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1].metodo, QStringLiteral("GET"));
    EXPECT_EQ(p[1].caminho, QStringLiteral("/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto/consulta?agencia=1234&posto=05&cedente=12345&"
                                           "tipoData=DATA_VENCIMENTO&dataInicio=01/05/2026&dataFim=31/05/2026&"
                                           "tipoData=DATA_EMISSAO&dataInicio=01/04/2026&dataFim=30/04/2026"));
    const TListaVIRuBoletoRetornoWS& lista = boleto.ListaConsultaRetornoWeb();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0]->DadosRet.TituloRet.ValorPago, Currency::fromRaw(101000));
    EXPECT_EQ(lista[0]->DadosRet.TituloRet.DataCredito, QDate(2026, 5, 19));
    EXPECT_EQ(lista[0]->DadosRet.TituloRet.DataRegistro, QDate(2026, 4, 20));
    EXPECT_EQ(lista[1]->DadosRet.TituloRet.ValorPago, Currency());
}

// No credential of either client reaches the log in the clear.
TEST_F(Sicredi, LogSemCredenciais)
{
    for (const QString& versao : {QStringLiteral("V2"), QString()}) {
        SCOPED_TRACE(versao.toStdString());
        servidor().limpar();
        TVIRuBoleto boleto;
        preparar(boleto, versao);
        if (versao.isEmpty())
            servidor().responder(200, QStringLiteral("{\"chaveTransacao\":\"chave-tx-secreta\"}"));
        else
            servidor().responder(200, QStringLiteral("{\"access_token\":\"tok-secreto\",\"expires_in\":600}"));
        servidor().responder(401, QStringLiteral("{\"error\":\"invalid_token\",\"access_token\":\"tok-eco\"}"));
        boleto.Enviar();
        const QString log = textoLog(boleto);
        EXPECT_TRUE(log.contains(QStringLiteral("****"))) << log.toStdString();
        for (const char* segredo : {"cliente-id", "segredo-do-cliente", "chave-app-dev", "chave-tx-secreta", "tok-secreto", "tok-eco"})
            EXPECT_FALSE(log.contains(QLatin1String(segredo))) << segredo << "\n" << log.toStdString();
    }
}

// Where the client id is a credential (Sicredi's access token and grant user, PenseBank's bearer
// value) the written configuration leaves it out; elsewhere it stays.
TEST(IniSemCredenciais, IdDoClienteSoOndeNaoECredencial)
{
    struct Caso { TVIRuTipoCobranca tipo; bool escrito; };
    const Caso casos[] = {{TVIRuTipoCobranca::cobSicred, false}, {TVIRuTipoCobranca::cobPenseBankAPI, false},
                          {TVIRuTipoCobranca::cobBancoDoBrasilAPI, true}};
    for (const Caso& c : casos) {
        TVIRuBoleto boleto;
        boleto.Banco().setTipoCobranca(c.tipo);
        boleto.Cedente().CedenteWS.ClientID = QStringLiteral("id-credencial");
        boleto.Cedente().CedenteWS.ClientSecret = QStringLiteral("segredo-credencial");
        const QString ini = boleto.GravarArqIni({}, {}, true);
        EXPECT_EQ(ini.contains(QStringLiteral("id-credencial")), c.escrito) << int(c.tipo);
        EXPECT_FALSE(ini.contains(QStringLiteral("segredo-credencial")));
    }
}
