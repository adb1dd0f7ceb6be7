#include "platform/estacao.h"

#include <QHostAddress>
#include <gtest/gtest.h>

TEST(RelogioServidor, KeepsTheServersTimeAsAnOffsetFromTheLocalClock)
{
    RelogioServidor relogio;
    const QDateTime local(QDate(2026, 12, 17), QTime(8, 0, 0));
    EXPECT_EQ(relogio.agora(local), local) << "before the server answered, the local clock";
    relogio.ajusta(QDate(2026, 12, 17), QTime(9, 30, 0), local);
    EXPECT_TRUE(relogio.ajustado());
    EXPECT_EQ(relogio.diferencaSegundos(), 5400);
    EXPECT_EQ(relogio.agora(local.addSecs(60)), QDateTime(QDate(2026, 12, 17), QTime(9, 31, 0)));
    relogio.ajusta(QDate(2026, 12, 16), QTime(23, 59, 0), local);
    EXPECT_EQ(relogio.agora(local).date(), QDate(2026, 12, 16)) << "a server behind the workstation";
    relogio.ajusta(QDate(), QTime(1, 0), local);
    EXPECT_EQ(relogio.diferencaSegundos(), -481 * 60) << "an invalid answer keeps the last offset";
}

TEST(Estacao, TheHostAddressIsAnIPv4AddressOrNothing)
{
    const QString ip = Estacao::IPLocal();
    if (!ip.isEmpty()) {
        QHostAddress a;
        ASSERT_TRUE(a.setAddress(ip)) << ip.toStdString();
        EXPECT_EQ(a.protocol(), QAbstractSocket::IPv4Protocol);
        EXPECT_FALSE(a.isLoopback());
    }
    (void)Estacao::conectadoInternet();  // answers without waiting, whatever the network
}
