#include "tests/support/servidorhttplocal.h"

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

ServidorHttpLocal::ServidorHttpLocal()
{
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t n = sizeof a;
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
        || ::listen(m_socket, 8) != 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        return;
    m_porta = ntohs(a.sin_port);
    m_thread = std::thread([this] { atende(); });
}

ServidorHttpLocal::~ServidorHttpLocal()
{
    m_parar = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        ::close(m_socket);
}

QString ServidorHttpLocal::url() const
{
    return m_porta ? QStringLiteral("http://127.0.0.1:%1").arg(m_porta) : QString();
}

void ServidorHttpLocal::responde(int status, const QByteArray& corpo, const QByteArray& tipo)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_status = status;
    m_corpo = corpo;
    m_tipo = tipo;
}

void ServidorHttpLocal::exigeCabecalho(const QByteArray& linha)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_exigido = linha;
}

QStringList ServidorHttpLocal::pedidos() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_pedidos;
}

void ServidorHttpLocal::atende()
{
    // Polls so that the destructor's stop is seen within a tenth of a second.
    while (!m_parar) {
        pollfd p{m_socket, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const int c = ::accept(m_socket, nullptr, nullptr);
        if (c < 0)
            continue;
        QByteArray pedido;
        char buf[4096];
        while (!pedido.contains("\r\n\r\n") && !m_parar) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 100) <= 0)
                continue;
            const ssize_t r = ::recv(c, buf, sizeof buf, 0);
            if (r <= 0)
                break;
            pedido.append(buf, r);
        }
        const QList<QByteArray> linha = pedido.left(pedido.indexOf("\r\n")).split(' ');
        QByteArray resposta;
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_pedidos.append(QString::fromLatin1(linha.value(1)));
            const bool recusado = !m_exigido.isEmpty() && !pedido.contains("\r\n" + m_exigido + "\r\n");
            const QByteArray corpo = recusado ? QByteArray() : m_corpo;
            resposta = "HTTP/1.1 " + QByteArray::number(recusado ? 401 : m_status) + " X\r\nContent-Type: " + m_tipo
                       + "\r\nContent-Length: " + QByteArray::number(corpo.size())
                       + "\r\nConnection: close\r\n\r\n" + corpo;
        }
        if (m_mudo) {
            // Holds the connection until the client gives up (it closes its side).
            while (!m_parar) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 100) > 0 && ::recv(c, buf, sizeof buf, 0) <= 0)
                    break;
            }
        } else {
            ::send(c, resposta.constData(), resposta.size(), MSG_NOSIGNAL);
        }
        ::close(c);
    }
}
