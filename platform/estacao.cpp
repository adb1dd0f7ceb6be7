#include "platform/estacao.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>

namespace Estacao {

bool conectadoInternet()
{
    // /proc/net/route: "Iface Destination Gateway Flags ..." in hexadecimal; a destination of
    // 00000000 with the RTF_UP flag is a default route.
    QFile rotas(QStringLiteral("/proc/net/route"));
    if (!rotas.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    rotas.readLine();  // the header
    while (!rotas.atEnd()) {
        const QList<QByteArray> campos = rotas.readLine().simplified().split(' ');
        if (campos.size() < 4 || campos[0] == "lo")
            continue;
        bool ok = false;
        const uint flags = campos[3].toUInt(&ok, 16);
        if (ok && campos[1] == "00000000" && (flags & 0x1u))
            return true;
    }
    return false;
}

QString IPLocal()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto flags = i.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return e.ip().toString();
        }
    }
    return {};
}

}  // namespace Estacao

void RelogioServidor::ajusta(const QDate& data, const QTime& hora, const QDateTime& local)
{
    if (!data.isValid() || !hora.isValid())
        return;
    m_diferenca = local.secsTo(QDateTime(data, hora));
    m_ajustado = true;
}

QDateTime RelogioServidor::agora(const QDateTime& local) const
{
    return m_ajustado ? local.addSecs(m_diferenca) : local;
}
