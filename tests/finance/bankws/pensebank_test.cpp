// PenseBank's API against the test HTTPS server: the fixed bearer value, the registration body
// in the bank's key order, each operation's resource and the answers under "message".
#include "tests/finance/bankws/servidorhttps.h"
#include "tests/support/printers.h"

#include "finance/bankws/boletows.h"
#include "tests/support/outsidetool.h"

#include <gtest/gtest.h>

using namespace BankWsTeste;

namespace {

class PenseBank : public TesteServidorHttps {
protected:
    TVIRuTitulo& preparar(TVIRuBoleto& boleto, TOperacao operacao = TOperacao::tpInclui)
    {
        configurar(boleto, TVIRuTipoCobranca::cobPenseBankAPI);
        boleto.Configuracoes().WebService.Operacao = operacao;
        boleto.Cedente().CedenteWS.KeyUser = QStringLiteral("11222333000181");
        return titulo(boleto, QStringLiteral("123"));
    }
};

}  // namespace

TEST_F(PenseBank, RegistraComBearerFixoSemPedirToken)
{
    TVIRuBoleto boleto;
    TVIRuTitulo& t = preparar(boleto);
    boleto.Cedente().CedenteWS.IndicadorPix = true;
    t.NumeroDocumento = QStringLiteral("nf 12/3ºç ação ") + QString(30, u'x');
    t.EspecieDoc = QStringLiteral("DMI");
    t.TipoDesconto = TVIRuTipoDesconto::tdPercentualSobreValorNominalDiaCorrido;
    t.DataDesconto = QDate(2026, 5, 10);
    t.ValorDesconto = Currency(1);
    t.Mensagem << QStringLiteral("pagável em qualquer banco");
    servidor().responder(200, QStringLiteral(
        "{\"message\":{\"codigoBarraNumerico\":\"12345\",\"linhaDigitavel\":\"1234.5\",\"numeroTituloCliente\":\"0001234567890123\","
        "\"idboleto\":987,\"url_boleto\":\"https://b/987\",\"url_pdf\":\"https://b/987.pdf\",\"pixHash\":\"h1\",\"pixQrCode\":\"000201x\","
        "\"idexterno\":\"pedido-77\"}}"));
    EXPECT_TRUE(boleto.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].metodo, QStringLiteral("POST"));
    EXPECT_EQ(p[0].caminho, QStringLiteral("/Boleto"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Authorization")), QStringLiteral("Bearer cliente-id"));
    EXPECT_EQ(p[0].cabecalho(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    EXPECT_EQ(p[0].corpo,
              QStringLiteral("{\"idexterno\":\"pedido-77\",\"dataEmissao\":\"20/04/2026\",\"dataVencimento\":\"20/05/2026\",\"valorOriginal\":123.45,"
                             "\"valorAbatimento\":0,\"indicadorAceiteTituloVencido\":\"N\",\"numeroDiasLimiteRecebimento\":0,\"codigoAceite\":\"N\","
                             "\"codigoTipoTitulo\":3,\"descricaoTipoTitulo\":\"DMI\",\"indicadorPermissaoRecebimentoParcial\":\"S\","
                             "\"campoUtilizacaoBeneficiario\":\"NF 123 AÃO XXXXXXXXXXXXXXXXXXX\",\"numeroTituloBeneficiario\":\"PEDIDO-77\","
                             "\"mensagemBloquetoOcorrencia\":\"PAGáVEL EM QUALQUER BANCO\",\"desconto\":{\"tipo\":5,\"dataExpiracao\":\"10.05.2026\"},"
                             "\"jurosMora\":{},\"multa\":{},\"pagador\":{\"tipoInscricao\":1,\"numeroInscricao\":\"12345678909\",\"nome\":\"José da Silva\","
                             "\"endereco\":\"Rua das Flores 10\",\"cep\":80010000,\"cidade\":\"Curitiba\",\"bairro\":\"Centro\",\"uf\":\"PR\","
                             "\"telefone\":\"\",\"email\":\"\"},\"beneficiarioFinal\":{},\"cnpjSh\":\"11222333000181\",\"pix\":true,"
                             "\"emailGeracao\":false,\"sms\":false,\"fatura\":false}"));
    const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
    EXPECT_TRUE(r.ListaRejeicao.empty());
    EXPECT_EQ(r.DadosRet.IDBoleto.NossoNum, QStringLiteral("4567890123"));
    EXPECT_EQ(r.DadosRet.IDBoleto.IDBoleto, QStringLiteral("987"));
    EXPECT_EQ(r.DadosRet.IDBoleto.URLPDF, QStringLiteral("https://b/987.pdf"));
    EXPECT_EQ(r.DadosRet.TituloRet.EMV, QStringLiteral("000201x"));
    EXPECT_EQ(r.DadosRet.TituloRet.TxId, QStringLiteral("h1"));
    EXPECT_EQ(r.DadosRet.TituloRet.SeuNumero, QStringLiteral("pedido-77"));
}

TEST_F(PenseBank, CadaOperacaoNoSeuRecurso)
{
    using O = TVIRuTipoOcorrencia;
    struct Caso { TOperacao operacao; O ocorrencia; const char* metodo; const char* caminho; const char* corpo; };
    const Caso casos[] = {
        {TOperacao::tpAltera, O::toRemessaAlterarVencimento, "POST", "/BoletoProrrogacao",
         "{\"idboleto\":\"NF 1234/a\",\"dataVencimento\":\"20/05/2026\",\"numeroTituloCliente\":\"%1\"}"},
        {TOperacao::tpAltera, O::toRemessaProtestar, "POST", "/BoletoProtesto",
         "{\"idboleto\":\"NF 1234/a\",\"numeroTituloCliente\":\"%1\",\"quantidadeDiasProtesto\":5}"},
        {TOperacao::tpAltera, O::toRemessaNegativacaoSerasa, "POST", "/BoletoNegativacao",
         "{\"idboleto\":\"NF 1234/a\",\"numeroTituloCliente\":\"%1\",\"quantidadeDiasNegativacao\":0,\"tipoNegativacao\":2}"},
        {TOperacao::tpAltera, O::toRemessaExcluirNegativacaoSerasaBaixar, "POST", "/BoletoNegativacao",
         "{\"idboleto\":\"NF 1234/a\",\"numeroTituloCliente\":\"%1\",\"tipoNegativacao\":4}"},
        {TOperacao::tpAltera, O::toRemessaConcederAbatimento, "POST", "/", "{}"},
        {TOperacao::tpBaixa, O::toRemessaBaixar, "POST", "/BoletoBaixa", "{\"idboleto\":\"NF 1234/a\",\"numeroTituloCliente\":\"%1\"}"},
        {TOperacao::tpCancelar, O::toRemessaBaixar, "POST", "/BoletoCancelamento", "{\"idboleto\":\"NF 1234/a\",\"numeroTituloCliente\":\"%1\"}"},
        // the slip number is already as long as the bank's: the query goes by the external identifier
        {TOperacao::tpConsulta, O::toRemessaBaixar, "GET", "/BoletoConsulta", "{\"idexterno\":\"pedido-77\"}"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        servidor().limpar();
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto, c.operacao);
        t.OcorrenciaOriginal.Tipo = c.ocorrencia;
        t.setDiasDeProtesto(5);
        servidor().responder(200, QStringLiteral("{\"message\":{\"dataVencimentoTituloCobranca\":\"20/05/2026\",\"valorOriginalTituloCobranca\":123.45,"
                                                 "\"situacaoEstadoTituloCobranca\":\"LIQUIDADO\",\"valorPagoSacado\":124}}"));
        EXPECT_TRUE(boleto.Enviar());
        const QList<PedidoRecebido> p = servidor().pedidos();
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].metodo, QLatin1String(c.metodo));
        EXPECT_EQ(p[0].caminho, QLatin1String(c.caminho));
        EXPECT_EQ(p[0].corpo, QString::fromUtf8(c.corpo).arg(boleto.Banco().MontarCampoNossoNumero(t)));
        if (c.operacao == TOperacao::tpConsulta) {
            const TVIRuBoletoTituloRet& r = t.RetornoWeb().DadosRet.TituloRet;
            EXPECT_EQ(r.ValorPago, Currency(124));
            EXPECT_EQ(r.Vencimento, QDate(2026, 5, 20));
            EXPECT_EQ(r.EstadoTituloCobranca, QStringLiteral("LIQUIDADO"));
        }
    }
}

TEST_F(PenseBank, RecusasViramRejeicoes)
{
    struct Caso { int status; const char* resposta; std::vector<std::pair<const char*, const char*>> rejeicoes; };
    const Caso casos[] = {
        {422, "{\"message\":\"\",\"erros\":[{\"codigo\":\"E7\",\"mensagem\":\"Vencimento inválido\"}]}", {{"E7", "Vencimento inválido"}}},
        {400, "{\"message\":\"Pagador sem CPF\"}", {{"400", "Pagador sem CPF"}}},
        {401, "ERRO: {\"statusCode\":\"401\",\"error\":\"Unauthorized\",\"errors\":[]}", {{"401", "Unauthorized"}}},
        {500, "<html>falha</html>", {{"500", "<html>falha</html>"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        servidor().limpar();
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto);
        servidor().responder(c.status, QString::fromUtf8(c.resposta));
        EXPECT_FALSE(boleto.Enviar());
        const TVIRuBoletoRetornoWS& r = t.RetornoWeb();
        ASSERT_EQ(r.ListaRejeicao.size(), c.rejeicoes.size());
        for (size_t i = 0; i < c.rejeicoes.size(); ++i) {
            EXPECT_EQ(r.ListaRejeicao[i].Codigo, QString::fromUtf8(c.rejeicoes[i].first));
            EXPECT_EQ(r.ListaRejeicao[i].Mensagem, QString::fromUtf8(c.rejeicoes[i].second));
        }
    }
}

TEST_F(PenseBank, RecusasAntesDoEnvio)
{
    {
        TVIRuBoleto boleto;
        TVIRuTitulo& t = preparar(boleto);
        t.Sacado.CEP = QStringLiteral("sem cep");
        EXPECT_EQ(msg([&] { boleto.Enviar(); }), QStringLiteral("Erro: TBoletoW_PenseBank_API CEP do pagador \"sem cep\" sem números. "));
    }
    {
        TVIRuBoleto boleto;
        preparar(boleto, TOperacao::tpPIXCriar);
        EXPECT_EQ(msg([&] { boleto.Enviar(); }),
                  QStringLiteral("Erro: TBoletoW_PenseBank_APIOperação %1 nao Implementado para este Banco").arg(OperacaoToStr(TOperacao::tpPIXCriar)));
    }
    EXPECT_TRUE(servidor().pedidos().isEmpty());
}

TEST_F(PenseBank, ListaSemTitulosETresRegistros)
{
    TVIRuBoleto boleto;
    preparar(boleto, TOperacao::tpConsulta);
    boleto.ListadeBoletos().clear();
    servidor().responder(404, QStringLiteral(
        "{\"boletos\":[{\"idboleto\":1,\"codigoLinhaDigitavel\":\"L1\",\"dataVencimentoTituloCobranca\":\"20/05/2026\",\"valorOriginalTituloCobranca\":10,"
        "\"situacaoEstadoTituloCobranca\":\"LIQUIDADO\",\"valor\":10.5},{\"idboleto\":2,\"dataVencimentoTituloCobranca\":\"21/05/2026\"},"
        "{\"idboleto\":3,\"dataVencimentoTituloCobranca\":\"22/05/2026\"}]}"));
    EXPECT_FALSE(boleto.Enviar());
    const QList<PedidoRecebido> p = servidor().pedidos();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].metodo, QStringLiteral("GET"));
    EXPECT_EQ(p[0].caminho, QStringLiteral("/BoletoConsulta"));
    EXPECT_TRUE(p[0].corpo.isEmpty());
    const TListaVIRuBoletoRetornoWS& lista = boleto.ListaConsultaRetornoWeb();
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_TRUE(lista[0]->ListaRejeicao.empty());
    EXPECT_EQ(lista[0]->HTTPResultCode, 404);
    EXPECT_EQ(lista[1]->HTTPResultCode, 0);
    EXPECT_EQ(lista[0]->DadosRet.TituloRet.ValorPago, Currency::fromRaw(105000));
    EXPECT_EQ(lista[0]->DadosRet.IDBoleto.LinhaDig, QStringLiteral("L1"));
    EXPECT_EQ(lista[2]->DadosRet.TituloRet.Vencimento, QDate(2026, 5, 22));
}

TEST_F(PenseBank, LogSemOValorDoBearer)
{
    TVIRuBoleto boleto;
    preparar(boleto);
    boleto.Cedente().CedenteWS.ClientID = QStringLiteral("bearer-secreto");
    servidor().responder(401, QStringLiteral("{\"message\":\"Token bearer-secreto inválido\"}"));
    boleto.Enviar();
    const QString log = textoLog(boleto);
    EXPECT_TRUE(log.contains(QStringLiteral("Authorization: ****"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Bearer bearer-secreto"))) << log.toStdString();
}
