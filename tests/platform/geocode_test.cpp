// The geocoding client against a local server: a match, a refusal, an empty result list, a
// server that never answers and coordinates under a decimal-comma locale.
#include "platform/geocode.h"
#include "tests/support/servidorhttplocal.h"

#include <QLocale>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QByteArray kAchou = R"({"results":[{"geometry":{"location":{"lat":-3.7319,"lng":-38.5267}}}],"status":"OK"})";

}  // namespace

TEST(TGeoCode, AnswersAreReadByStatusAndTheFirstResult)
{
    ServidorHttpLocal s;
    ASSERT_FALSE(s.url().isEmpty());
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TGeoCode g;
    g.EnderecoBase = s.url();
    g.APIKey = QStringLiteral("chave&secreta");
    s.responde(200, kAchou);
    ASSERT_TRUE(g.DoGeocode(QStringLiteral("RUA JOSÉ DE ALENCAR 10, CENTRO, FORTALEZA, CE, 60000000")));
    EXPECT_DOUBLE_EQ(g.Latitude, -3.7319);
    EXPECT_DOUBLE_EQ(g.Longitude, -38.5267);
    EXPECT_EQ(g.LastStatus, QStringLiteral("OK"));
    const QString pedido = s.pedidos().value(0);
    EXPECT_TRUE(pedido.startsWith(QStringLiteral("/maps/api/geocode/json?address=RUA%20JOS%C3%89%20DE%20ALENCAR%2010%2C")))
        << pedido.toStdString();
    // The key cannot add a member to the query.
    EXPECT_TRUE(pedido.endsWith(QStringLiteral("&key=chave%26secreta"))) << pedido.toStdString();

    struct Case { const char* behaviour; int status; QByteArray corpo; QString lastStatus; };
    const Case cases[] = {
        {"no match", 200, R"({"results":[],"status":"ZERO_RESULTS"})", QStringLiteral("ZERO_RESULTS")},
        {"OK with no result", 200, R"({"results":[],"status":"OK"})", QStringLiteral("OK")},
        {"not JSON", 200, "<html>erro</html>", QStringLiteral("OK")},
        {"an HTTP error", 500, kAchou, QStringLiteral("OK")},
        {"a coordinate as text", 200, R"({"results":[{"geometry":{"location":{"lat":"-3,7","lng":"x"}}}],"status":"OK"})",
         QStringLiteral("OK")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        s.responde(k.status, k.corpo);
        EXPECT_FALSE(g.DoGeocode(QStringLiteral("RUA X")));
        EXPECT_EQ(g.LastStatus, k.lastStatus);
        EXPECT_DOUBLE_EQ(g.Latitude, -3.7319);  // what the last match gave stays
    }
    QLocale::setDefault(QLocale::c());
}

TEST(TGeoCode, AServerThatNeverAnswersGivesFalse)
{
    ServidorHttpLocal s;
    s.naoResponde(true);
    TGeoCode g;
    g.EnderecoBase = s.url();
    g.TempoLimite = 200;
    EXPECT_FALSE(g.DoGeocode(QStringLiteral("RUA X")));
    EXPECT_TRUE(g.LastStatus.isEmpty());
}
