// The CEP look-up against a local server: an address, an unknown CEP, a malformed one that never
// leaves the program, and the service's failures given as reasons.
#include "platform/consultacep.h"
#include "tests/support/servidorhttplocal.h"

#include <gtest/gtest.h>

TEST(ConsultaCepViaCep, AnswersBecomeAddressesOrReasons)
{
    ServidorHttpLocal s;
    ASSERT_FALSE(s.url().isEmpty());
    ConsultaCepViaCep c;
    c.EnderecoBase = s.url();
    s.responde(200, R"({"cep":"60160-230","logradouro":"Rua Silva Paulet","complemento":"até 999/1000",)"
                    R"("bairro":"Aldeota","localidade":"Fortaleza","uf":"CE","ibge":"2304400"})");
    const QList<EnderecoCep> achou = c.consulta(QStringLiteral("60160230"));
    ASSERT_EQ(achou.size(), 1);
    EXPECT_EQ(achou[0].cep, QStringLiteral("60160230"));
    EXPECT_EQ(achou[0].logradouro, QStringLiteral("Rua Silva Paulet"));
    EXPECT_EQ(achou[0].complemento, QStringLiteral("até 999/1000"));
    EXPECT_EQ(achou[0].bairro, QStringLiteral("Aldeota"));
    EXPECT_EQ(achou[0].codigoIbge, QStringLiteral("2304400"));
    EXPECT_EQ(achou[0].municipio, QStringLiteral("Fortaleza"));
    EXPECT_EQ(achou[0].uf, QStringLiteral("CE"));
    EXPECT_EQ(s.pedidos().value(0), QStringLiteral("/ws/60160230/json/"));

    s.responde(200, R"({"erro": true})");
    EXPECT_TRUE(c.consulta(QStringLiteral("99999999")).isEmpty());
    s.responde(200, R"({"erro": "true"})");
    EXPECT_TRUE(c.consulta(QStringLiteral("99999998")).isEmpty());

    struct Case { const char* behaviour; QString cep; int status; QByteArray corpo; QString reason; };
    const Case cases[] = {
        {"a path in the CEP", QStringLiteral("../admin"), 200, "{}", QStringLiteral("CEP inválido")},
        {"seven digits", QStringLiteral("6016023"), 200, "{}", QStringLiteral("CEP inválido")},
        {"an HTTP refusal", QStringLiteral("60160230"), 400, "<html/>",
         QStringLiteral("Serviço de CEP recusou a consulta (HTTP 400)")},
        {"not JSON", QStringLiteral("60160230"), 200, "<html>ok</html>",
         QStringLiteral("Resposta inválida do serviço de CEP")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        const int antes = s.pedidos().size();
        s.responde(k.status, k.corpo);
        try {
            c.consulta(k.cep);
            ADD_FAILURE() << "nothing thrown";
        } catch (const PostalCodeError& e) {
            EXPECT_EQ(e.message(), k.reason);
        }
        if (k.reason == QStringLiteral("CEP inválido"))
            EXPECT_EQ(s.pedidos().size(), antes);  // never asked
    }
    s.naoResponde(true);
    c.TempoLimite = 200;
    EXPECT_THROW(c.consulta(QStringLiteral("60160230")), PostalCodeError);
}

TEST(ConsultaCepViaCep, TheProgramsServiceIsOfflineUntilOneIsInstalled)
{
    instalaServicoCep(nullptr);
    EXPECT_FALSE(servicoCep().online());
    auto gravador = std::make_unique<RecordingPostalCodeLookup>();
    RecordingPostalCodeLookup* g = gravador.get();
    instalaServicoCep(std::move(gravador));
    EXPECT_EQ(&servicoCep(), g);
    instalaServicoCep(nullptr);
}
