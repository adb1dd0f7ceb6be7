#include "tests/finance/boleto/boletofixture.h"

#include "finance/boleto/virubanco.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <gtest/gtest.h>

using BoletoTeste::msg;

namespace {

enum class Campo { agencia, conta };

TEST(Cedente, AgencyAndAccountFitTheBankOrAreRefused)
{
    using T = TVIRuTipoCobranca;
    struct Case {
        const char* behaviour;
        T banco;
        Campo campo;
        const char* valor;
        const char* guardado;   // what the beneficiary keeps after the set
        const char* mensagem;   // the refusal, or "(nenhuma mensagem)"
    };
    const char* aceito = "(nenhuma mensagem)";
    const Case cases[] = {
        {"short agency is zero-filled (3 digits)", T::cobBancoDaAmazonia, Campo::agencia, "12", "012", aceito},
        {"short agency is zero-filled (4 digits)", T::cobItau, Campo::agencia, "12", "0012", aceito},
        {"extra leading zeros of the agency go", T::cobBancoDaAmazonia, Campo::agencia, "00123", "123", aceito},
        {"extra leading zeros of the agency go (4)", T::cobItau, Campo::agencia, "001234", "1234", aceito},
        {"a significant extra agency digit is refused", T::cobBancoDaAmazonia, Campo::agencia, "1234", "",
         "Agência deve ter até 3 dígitos para o banco Banco da Amazônia: 1234"},
        {"a significant extra agency digit is refused (4)", T::cobItau, Campo::agencia, "12345", "",
         "Agência deve ter até 4 dígitos para o banco BANCO ITAU SA: 12345"},
        {"short account is zero-filled (7 digits)", T::cobBancoDaAmazonia, Campo::conta, "123", "0000123", aceito},
        {"short account is zero-filled (5 digits)", T::cobItau, Campo::conta, "123", "00123", aceito},
        {"extra leading zeros of the account go", T::cobItau, Campo::conta, "0012345", "12345", aceito},
        {"a significant extra account digit is refused", T::cobItau, Campo::conta, "123456", "",
         "Conta deve ter até 5 dígitos para o banco BANCO ITAU SA: 123456"},
        {"a significant extra account digit is refused (7)", T::cobBancoDaAmazonia, Campo::conta, "12345678", "",
         "Conta deve ter até 7 dígitos para o banco Banco da Amazônia: 12345678"},
        {"text that is no number stays as given", T::cobItau, Campo::agencia, "12A45", "12A45", aceito},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        boleto.Banco().setTipoCobranca(c.banco);
        TVIRuCedente& ced = boleto.Cedente();
        const QString valor = QString::fromUtf8(c.valor);
        const QString m = msg([&] {
            if (c.campo == Campo::agencia)
                ced.setAgencia(valor);
            else
                ced.setConta(valor);
        });
        EXPECT_EQ(m, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(c.campo == Campo::agencia ? ced.Agencia() : ced.Conta(), QString::fromUtf8(c.guardado));
    }
}

TEST(Cedente, ARefusedAgencyKeepsTheOldOne)
{
    TVIRuBoleto boleto;
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobItau);
    boleto.Cedente().setAgencia(QStringLiteral("321"));
    EXPECT_EQ(msg([&] { boleto.Cedente().setAgencia(QStringLiteral("98765")); }),
              QStringLiteral("Agência deve ter até 4 dígitos para o banco BANCO ITAU SA: 98765"));
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("0321"));
}

// A bank changed after the agency was set keeps the value whole; the remittance refuses it.
TEST(Cedente, ABankChangeKeepsTheAgencyAndTheRemittanceRefusesIt)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("1234567"), TVIRuTipoCobranca::cobCaixaEconomica);
    boleto.Cedente().setAgencia(QStringLiteral("12345"));
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobItau);
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("12345"));
    BoletoTeste::titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(10), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }),
              QStringLiteral("Agência deve ter até 4 dígitos para o banco BANCO ITAU SA: 12345"));
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("12345"));
}

TEST(Cedente, AReturnRefusedBeforeItsTitlesLeavesTheListInPlace)
{
    TVIRuBoleto boleto;
    BoletoTeste::configurar(boleto, QStringLiteral("1234567"), TVIRuTipoCobranca::cobItau);
    BoletoTeste::titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(10), QDate(2025, 3, 10));
    struct Case { const char* behaviour; QStringList linhas; const char* inicio; };
    const Case cases[] = {
        {"an empty file", {}, "O Arquivo de Retorno:"},
        {"a file of no CNAB layout", {QStringLiteral("curta")}, "\r\nNão é um arquivo de  Retorno de cobrança"},
        {"a file of another bank", {QStringLiteral("02RETORNO").leftJustified(76, u' ')
                                    + QStringLiteral("237").leftJustified(324, u' ')},
         "Arquivo de retorno de banco diferente do Cedente"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QString m = msg([&] { boleto.LerRetornoLinhas(c.linhas); });
        EXPECT_TRUE(m.startsWith(QString::fromUtf8(c.inicio))) << m.toStdString();
        ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
        EXPECT_EQ(boleto.ListadeBoletos()[0]->ValorDocumento(), Currency(10));
    }
}

}  // namespace
