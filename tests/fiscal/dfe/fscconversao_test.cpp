#include "fiscal/dfe/fsccst.h"
#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/fsctpevento.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(FscConversao, TextToValueGivesFirstValueOfTheListWithOkFalseForUnknownCodes)
{
    struct Case { const char* behaviour; const char* texto; int esperado; bool ok; int (*converte)(bool&, const QString&); };
    const Case cases[] = {
        {"homologation", "2", int(TfscTipoAmbiente::taHomologacao), true,
         [](bool& ok, const QString& t) { return int(TextoParaTpAmb(ok, t)); }},
        {"unknown environment reads as production", "3", int(TfscTipoAmbiente::taProducao), false,
         [](bool& ok, const QString& t) { return int(TextoParaTpAmb(ok, t)); }},
        {"offline emission", "9", int(TfscTipoEmissao::teOffLine), true,
         [](bool& ok, const QString& t) { return int(TextoParaTpEmis(ok, t)); }},
        {"empty text is a code of tpIntegra", "", int(TtpIntegra::tiNaoInformado), true,
         [](bool& ok, const QString& t) { return int(TextoParaTpIntegra(ok, t)); }},
        {"unknown regime reads as none, the first row", "x", int(TfscRegTribISSQN::RTISSNenhum), false,
         [](bool& ok, const QString& t) { return int(TextoParaRegTribISSQN(ok, t)); }},
        {"9 is not a contributor", "9", int(TfscindIEDest::inNaoContribuinte), true,
         [](bool& ok, const QString& t) { return int(TextoParaIndIEDest(ok, t)); }},
        {"unknown IE indicator", "3", int(TfscindIEDest::inContribuinte), false,
         [](bool& ok, const QString& t) { return int(TextoParaIndIEDest(ok, t)); }},
        {"a leading blank does not match", " 1", int(TfscTipoAmbiente::taProducao), false,
         [](bool& ok, const QString& t) { return int(TextoParaTpAmb(ok, t)); }},
        {"CT-e modal with two digits", "04", int(TpcteModal::mdFerroviario), true,
         [](bool& ok, const QString& t) { return int(TextoParaTpModal(ok, t)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        bool ok = !c.ok;
        EXPECT_EQ(c.converte(ok, QString::fromUtf8(c.texto)), c.esperado);
        EXPECT_EQ(ok, c.ok);
    }
}

TEST(FscConversao, ValueToTextWritesTheCode)
{
    EXPECT_EQ(TpEmisParaTexto(TfscTipoEmissao::teNormal), QStringLiteral("1"));
    EXPECT_EQ(TpIntegraParaTexto(TtpIntegra::tiNaoInformado), QString());
    EXPECT_EQ(RegTribISSQNParaTexto(TfscRegTribISSQN::RTISSNenhum), QStringLiteral("0"));
    EXPECT_EQ(TIndicadorParaTexto(TIndicador::tiSim), QStringLiteral("1"));
    EXPECT_EQ(TIndicadorParaTexto(TIndicador::tiNao), QStringLiteral("0"));
    EXPECT_EQ(UnidMedParaDescricao(TUnidMed::uUNIDADE), QStringLiteral("UND"));
    EXPECT_EQ(TpModalParaDescricao(TpcteModal::mdAereo), QStringLiteral("AÉREO"));
}

TEST(FscConversao, EveryConverterPairRoundTrips)
{
    for (int i = 0; i <= int(TfscTipoEmissao::teOffLine); ++i) {
        bool ok = false;
        EXPECT_EQ(int(TextoParaTpEmis(ok, TpEmisParaTexto(TfscTipoEmissao(i)))), i);
        EXPECT_TRUE(ok);
    }
    for (int i = 0; i <= int(TfscRegTribISSQN::RTISSNenhum); ++i) {
        bool ok = false;
        EXPECT_EQ(int(TextoParaRegTribISSQN(ok, RegTribISSQNParaTexto(TfscRegTribISSQN(i)))), i);
    }
    for (int i = 0; i <= int(TfscCstPis::pis99); ++i) {
        bool ok = false;
        EXPECT_EQ(int(TextoParaCSTPIS(ok, CSTPISParaTexto(TfscCstPis(i)))), i);
        EXPECT_EQ(int(TextoParaCSTCOFINS(ok, CSTCOFINSParaTexto(TfscCstCofins(i)))), i);
    }
}

TEST(FscConversao, StateCodes)
{
    EXPECT_EQ(SiglaUFPorCodigo(35), QStringLiteral("SP"));
    EXPECT_EQ(SiglaUFPorCodigo(12), QStringLiteral("AC"));
    EXPECT_EQ(SiglaUFPorCodigo(91), QString());
    EXPECT_EQ(SiglaUFPorCodigo(0), QString());
}

TEST(FscConversao, SchemaNames)
{
    EXPECT_EQ(TextoParaSchemaDFe(QStringLiteral("procNFe_v4.00.xsd")), TSchemaDFe::schprocNFe);
    EXPECT_EQ(TextoParaSchemaDFe(QStringLiteral("resnfe_v1.01.xsd")), TSchemaDFe::schresNFe);
    EXPECT_EQ(TextoParaSchemaDFe(QStringLiteral("schresEvento")), TSchemaDFe::schresEvento);
    struct Case { const char* texto; const char* mensagem; };
    const Case cases[] = {
        {"SCHRESEVENTO", "\"schSCHRESEVENTO\" não é um valor TSchemaDFe válido."},
        {"resFoo_v1.00", "\"schresFoo\" não é um valor TSchemaDFe válido."},
    };
    for (const Case& c : cases) {
        try {
            TextoParaSchemaDFe(QString::fromUtf8(c.texto));
            ADD_FAILURE() << c.texto;
        } catch (const VIZAdARuZudoveziv&) {
            ADD_FAILURE() << "a general error is expected, not the fiscal-document one";
        } catch (const EVIRuException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST(FscCst, IcmsWritingIsManyToOneAndReadingOneToOne)
{
    struct Case { const char* texto; TfscCSTIcms valor; bool ok; };
    const Case leitura[] = {
        {"90", TfscCSTIcms::cst90, true},        {"91", TfscCSTIcms::cstICMSOutraUF, true},
        {"90part", TfscCSTIcms::cstPart90, true}, {"60REP", TfscCSTIcms::cstRep60, true},
        {"72", TfscCSTIcms::cstVazio, false},     {"", TfscCSTIcms::cstVazio, true},
    };
    for (const Case& c : leitura) {
        SCOPED_TRACE(c.texto);
        bool ok = !c.ok;
        EXPECT_EQ(TextoParaCSTICMS(ok, QString::fromUtf8(c.texto)), c.valor);
        EXPECT_EQ(ok, c.ok);
    }
    EXPECT_EQ(CSTICMSParaTexto(TfscCSTIcms::cstICMSOutraUF), QStringLiteral("90"));
    EXPECT_EQ(CSTICMSParaTexto(TfscCSTIcms::cstICMSSN), QStringLiteral("SN"));
    EXPECT_EQ(CSTICMSParaTexto(TfscCSTIcms::cst72), QString());
    EXPECT_EQ(CSTICMSParaIdGrupo(TfscCSTIcms::cst40), QStringLiteral("06"));
    EXPECT_EQ(CSTICMSParaIdGrupo(TfscCSTIcms::cst50), QStringLiteral("06"));
    EXPECT_EQ(CSTICMSParaIdGrupo(TfscCSTIcms::cst45), QString());
    EXPECT_EQ(CSTICMSParaDescricao(TfscCSTIcms::cstVazio), QStringLiteral("VAZIO"));
    EXPECT_EQ(CSTICMSParaDescricao(TfscCSTIcms::cst01), QString());
    EXPECT_EQ(CSTICMSParaDescricao(TfscCSTIcms::cst81), QStringLiteral("81 - ICMS DEVIDO À OUTRA UF"));
}

TEST(FscCst, SimplesNacionalGroupsAndOtherCodes)
{
    EXPECT_EQ(CSOSNParaGrupoICMSSN(TfscCSOSNIcms::csosn300), QStringLiteral("102"));
    EXPECT_EQ(CSOSNParaIdGrupo(TfscCSOSNIcms::csosn300), QStringLiteral("10d"));
    EXPECT_EQ(CSOSNParaIdGrupo(TfscCSOSNIcms::csosnVazio), QString());
    bool ok = true;
    EXPECT_EQ(TextoParaCSTPIS(ok, QStringLiteral("99")), TfscCstPis::pis99);
    EXPECT_EQ(TextoParaCSTPIS(ok, QStringLiteral("10")), TfscCstPis::pis01);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TextoParaOrig(ok, QString()), TfscOrigemMercadoria::oeVazio);
    EXPECT_TRUE(ok);
    EXPECT_EQ(OrigParaTexto(TfscOrigemMercadoria::oeVazio), QString());
}

namespace {
TfscTpEvento conversorNFe(bool& ok, const QString& codigo)
{
    ok = codigo == QLatin1String("110111");
    return ok ? TfscTpEvento::teCancelamento : TfscTpEvento::teNaoMapeado;
}
TfscTpEvento conversorSegundo(bool& ok, const QString&)
{
    ok = true;
    return TfscTpEvento::teCCe;
}
} // namespace

TEST(FscTpEvento, CodesAndNames)
{
    EXPECT_EQ(TpEventoParaTexto(TfscTpEvento::teCCe), QStringLiteral("110110"));
    EXPECT_EQ(TpEventoParaTexto(TfscTpEvento::teNaoMapeado), QStringLiteral("-99999"));
    EXPECT_EQ(TpEventoParaTexto(TfscTpEvento::teCTeAutorizado), QStringLiteral("000000"));
    EXPECT_EQ(TpEventoParaTexto(TfscTpEvento::teRegistroPassagemMDFe), QStringLiteral("510630"));
    EXPECT_EQ(TpEventoParaNome(TfscTpEvento::teCancSubst), QStringLiteral("CancelamentoPorSubstituicao"));
    EXPECT_EQ(TpEventoParaNome(TfscTpEvento::teComprEntrega), QString());
}

TEST(FscTpEvento, RegistryKeepsTheFirstParserOfAFamilyAndIgnoresCase)
{
    AdicionaConversorEventoDFe(conversorNFe, QStringLiteral("NFe"));
    AdicionaConversorEventoDFe(conversorSegundo, QStringLiteral("nfe"));
    bool ok = false;
    EXPECT_EQ(TextoParaTpEventoDFe(ok, QStringLiteral("110111"), QStringLiteral("nfe")), TfscTpEvento::teCancelamento);
    EXPECT_TRUE(ok);
    bool intocado = true;
    EXPECT_EQ(TextoParaTpEventoDFe(intocado, QStringLiteral("110111"), QStringLiteral("BPe")), TfscTpEvento::teNaoMapeado);
    EXPECT_TRUE(intocado);
}
