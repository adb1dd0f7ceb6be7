#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/nfeconversao.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(NFeConversao, CodeListsFallBackToTheirFirstValueAndTheLaterEntryWins)
{
    bool ok = false;
    EXPECT_EQ(TextoParaCRT(ok, QString()), TfscCRT::crtRegimeNormal);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TextoParaCRT(ok, QStringLiteral("5")), TfscCRT::crtRegimeNormal);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CRTParaTexto(TfscCRT::crtRegimeNormal), QStringLiteral("3"));
    EXPECT_EQ(TextoParaIndTot(ok, QStringLiteral("2")), TfscIndicadorTotal::itNaoSomaTotalNFe);
    EXPECT_FALSE(ok);
    EXPECT_EQ(IndTotParaTexto(TfscIndicadorTotal::itSomaTotalNFe), QStringLiteral("1"));
    EXPECT_EQ(TextoParaISSQNcSitTrib(ok, QStringLiteral("r")), TfscISSQNcSitTrib::ISSQNcSitTribRETIDA);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TextoParaECFModRef(ok, QStringLiteral("2b")), TfscECFModRef::ECFModRef2B);
    EXPECT_EQ(TextoParaIndEscala(ok, QString()), TfscIndEscala::ieNenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TextoParaIdDest(ok, QString()), TfscDestinoOperacao::doInterna);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TextoParaModBCST(ok, QString()), TfscDeterminacaoBaseIcmsST::dbisNenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ModBCSTParaTexto(TfscDeterminacaoBaseIcmsST::dbisNenhum), QString());
    EXPECT_EQ(BandeiraCartaoParaTexto(TfscBandeiraCartao::bcNenhum), QString());
    EXPECT_EQ(TextoParaFormaPagamento(ok, QStringLiteral(" 01")), TfscFormaPagamento::fpDinheiro);
    EXPECT_FALSE(ok);  // a blank around a code matches nothing
}

TEST(NFeConversao, ExactPairsRefuseAnUnknownCodeWithTheirMessage)
{
    EXPECT_EQ(TextoParaTpGuia(QString()), TtpGuia::tpgNenhum);
    try {
        TextoParaTpGuia(QStringLiteral("8"));
        FAIL() << "no exception";
    } catch (const EVIRuException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Valor string inválido para TtpGuia: 8"));
    }
    EXPECT_THROW(TextoParaTpCompraGov(QString()), EVIRuException);
    EXPECT_EQ(IndMultaJurosParaTexto(TindMultaJuros::timjJuros), QStringLiteral("1"));
}

TEST(NFeConversao, PrintedDescriptions)
{
    struct Caso { QString obtido; QString esperado; };
    const Caso casos[] = {
        {FormaPagamentoParaDescricao(TfscFormaPagamento::fpOutro, QStringLiteral("Permuta")), QStringLiteral("Permuta")},
        {FormaPagamentoParaDescricao(TfscFormaPagamento::fpOutro), QStringLiteral("Outro")},
        {FormaPagamentoParaDescricao(TfscFormaPagamento::fpDinheiro, QStringLiteral("x")), QStringLiteral("Dinheiro")},
        {ModFreteParaDescricao(TfscModalidadeFrete::mfContaEmitente, TfscVersaoDF::ve400), QStringLiteral("0 - REMETENTE")},
        {ModFreteParaDescricao(TfscModalidadeFrete::mfContaEmitente, TfscVersaoDF::ve310), QStringLiteral("0 - EMITENTE")},
        {ModFreteParaDescricao(TfscModalidadeFrete::mfSemFrete, TfscVersaoDF::ve400), QStringLiteral("9 - SEM FRETE")},
        {VeiculoTipoParaDescricao(27), QStringLiteral("27NÃO DEFINIDO")},
        {VeiculoCorDENATRANParaDescricao(QStringLiteral("XX")), QStringLiteral("XXNÃO DEFINIDA")},
        {VeiculoCorDENATRANParaDescricao(QStringLiteral("04")), QStringLiteral("04-BRANCA")},
        {VeiculoVINParaDescricao(QStringLiteral("r")), QStringLiteral("NÃO DEFINIDA")},
        {VeiculoRestricaoParaDescricao(9), QStringLiteral("9-OUTRAS")},
        {VeiculoRestricaoParaDescricao(5), QStringLiteral("5NÃO DEFINIDO")},
        {IndProcParaDescricao(TfscIndicadorProcesso::ipSecexRFB), QStringLiteral("SECEX / RFB")},
        {BandeiraCartaoParaDescricao(TfscBandeiraCartao::bcDinersClub), QStringLiteral("Diners Club")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);
}

TEST(NFeConversao, ServicesSchemasVersionsModelsAndEvents)
{
    bool ok = false;
    EXPECT_EQ(ServicoParaLayOut(ok, QStringLiteral("RecepcaoEvento")), TLayOut::LayNFeEventoAN);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ServicoParaLayOut(ok, QStringLiteral("nfeconsultacadastro")), TLayOut::LayNfeCadastro);
    EXPECT_EQ(ServicoParaLayOut(ok, QStringLiteral("NfeConsulta")), TLayOut::LayNfeRecepcao);
    EXPECT_FALSE(ok);
    EXPECT_EQ(LayOutParaServico(TLayOut::LayNFeCCe), QStringLiteral("RecepcaoEvento"));
    EXPECT_EQ(LayOutParaServico(TLayOut::LayURLConsultaNFCe), QString());
    EXPECT_EQ(LayOutParaSchemaNFe(TLayOut::LayNfeAutorizacao), TSchemaNFe::schNfe);
    EXPECT_EQ(SchemaNFeParaTexto(TSchemaNFe::schretEnviNFe), QStringLiteral("retEnviNFe"));
    EXPECT_EQ(SchemaNFeParaTexto(TSchemaNFe::schErro), QStringLiteral("Erro"));
    EXPECT_EQ(TpEventoParaPrefixoSchema(TSchemaNFe::schEnvConfRecebto), QString());
    EXPECT_EQ(TpEventoParaPrefixoSchema(TSchemaNFe::schcancNFe), QStringLiteral("e110111"));
    EXPECT_EQ(NumeroParaVersaoDF(ok, 1), TfscVersaoDF::ve200);
    EXPECT_EQ(NumeroParaVersaoDF(ok, 3.09), TfscVersaoDF::ve300);
    EXPECT_EQ(NumeroParaVersaoDF(ok, 3.1), TfscVersaoDF::ve310);
    EXPECT_EQ(NumeroParaVersaoDF(ok, 4.5), TfscVersaoDF::ve400);
    EXPECT_DOUBLE_EQ(VersaoDFParaNumero(TfscVersaoDF::ve310), 3.1);
    EXPECT_EQ(VersaoDFParaTexto(TfscVersaoDF::ve310), QStringLiteral("3.10"));
    EXPECT_EQ(TextoParaModeloDF(ok, QStringLiteral("57")), TfscModeloDF::moNFe);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ModeloDFParaPrefixo(TfscModeloDF::moNFCe), QStringLiteral("NFCe"));
    EXPECT_EQ(TextoParaTpEventoNFe(ok, QStringLiteral("110111")), TfscTpEvento::teCancelamento);
    EXPECT_EQ(TextoParaTpEventoNFe(ok, QStringLiteral("110113")), TfscTpEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
    RegistrarEventosNFe();
    RegistrarEventosNFe();
    EXPECT_EQ(TextoParaTpEventoDFe(ok, QStringLiteral("110110"), QStringLiteral("nfe")), TfscTpEvento::teCCe);
}
