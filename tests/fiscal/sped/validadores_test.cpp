#include "fiscal/sped/spedtipos.h"
#include "fiscal/sped/txtvalidadores.h"

#include <gtest/gtest.h>

TEST(SpedValidators, AnswerAsTheWritersExpect)
{
    struct Case { const char* behaviour; bool got; bool expected; };
    const Case cases[] = {
        {"empty CNPJ is valid", TXTValidaCNPJ(QString()), true},
        {"valid CNPJ", TXTValidaCNPJ(QStringLiteral("11222333000181")), true},
        {"wrong CNPJ digit", TXTValidaCNPJ(QStringLiteral("11222333000182")), false},
        {"valid CPF", TXTValidaCPF(QStringLiteral("11144477735")), true},
        {"empty UF is invalid", TXTValidaUF(QString()), false},
        {"SP is a state", TXTValidaUF(QStringLiteral("SP")), true},
        {"CEP of the state", TXTValidaCEP(QStringLiteral("01310100"), QStringLiteral("SP")), true},
        {"CEP of another state", TXTValidaCEP(QStringLiteral("20040020"), QStringLiteral("SP")), false},
        {"empty IE is invalid", TXTValidaIE(QString(), QStringLiteral("SP")), false},
        {"valid IE of SP", TXTValidaIE(QStringLiteral("110042490114"), QStringLiteral("SP")), true},
        {"place abroad", TXTValidaCodMunicipio(9999999), true},
        {"Brasília", TXTValidaCodMunicipio(5300108), true},
        {"a municipality installed in 2013", TXTValidaCodMunicipio(4212650), true},
        {"no such municipality", TXTValidaCodMunicipio(3550309), false},
        {"zero", TXTValidaCodMunicipio(0), false},
        {"water class 80", TXTValidaClasseConsumo(QStringLiteral("29"), QStringLiteral("80")), true},
        {"water class 08", TXTValidaClasseConsumo(QStringLiteral("29"), QStringLiteral("08")), false},
        {"electricity class 09", TXTValidaClasseConsumo(QStringLiteral("06"), QStringLiteral("09")), false},
        {"other model", TXTValidaClasseConsumo(QStringLiteral("21"), QStringLiteral("99")), true},
        {"genre 00", TXTValidaCodGenero(QStringLiteral("00")), true},
        {"genre 100", TXTValidaCodGenero(QStringLiteral("100")), false},
        {"genre 7 filled", TXTValidaCodGenero(TXTZerosEsquerda(QStringLiteral("7"), 2)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_EQ(TXTZerosEsquerda(QStringLiteral("12345"), 2), QStringLiteral("12345"));
}

TEST(SpedEnumerations, ConvertToTheFileCodes)
{
    EXPECT_EQ(CodigoVersaoLeiaute(vlVersao117), QStringLiteral("018"));
    EXPECT_EQ(CodigoGrupoTensao(gtNenhum), QString());
    EXPECT_EQ(CodigoGrupoTensao(gtA3a), QStringLiteral("04"));
    EXPECT_EQ(CodigoFinalidadeFatura(ffcSubstituicao), QStringLiteral("3"));
    EXPECT_EQ(CodigoPerfil(pfNenhum), QString());
    EXPECT_EQ(CodigoMotivoRessarcimento(9), QStringLiteral("9"));
    try {
        CodigoFinalidadeFatura(7);
        FAIL() << "no exception";
    } catch (const EVIRuSPEDFiscalException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("TVIRuFinEmissaoFaturaEletronica com valor inválido"));
    }
}
