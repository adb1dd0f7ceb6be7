// What the workstation tells about itself and its network: whether it reaches a network beyond
// itself, its IPv4 address, and the clock the program works by (the server's, kept as an offset
// from the local one: the workstation's own clock is never set).
#pragma once

#include <QDateTime>
#include <QString>

namespace Estacao {

// True when a non-loopback interface is up and a default route leaves through it.
bool conectadoInternet();
// The first IPv4 address of an interface that is up and not loopback; empty when none.
QString IPLocal();

}  // namespace Estacao

// The server's date and time as the program uses them: set once from the database, then read as
// the local clock moved by the difference found at that moment.
class RelogioServidor {
public:
    // Takes the server's date and time; `local` is the workstation's clock at that instant.
    void ajusta(const QDate& data, const QTime& hora, const QDateTime& local = QDateTime::currentDateTime());
    bool ajustado() const { return m_ajustado; }
    qint64 diferencaSegundos() const { return m_diferenca; }
    // The server's present moment; the local clock while not yet set.
    QDateTime agora(const QDateTime& local = QDateTime::currentDateTime()) const;
    QDate hoje() const { return agora().date(); }

private:
    qint64 m_diferenca = 0;
    bool m_ajustado = false;
};
