// A plain HTTP server on 127.0.0.1 in a thread of the test program, for the web clients' tests:
// it records each request's target and answers with the body the test set, or holds the
// connection without answering.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class ServidorHttpLocal {
public:
    ServidorHttpLocal();
    ~ServidorHttpLocal();

    // "http://127.0.0.1:<port>"; empty when it could not start.
    QString url() const;
    void responde(int status, const QByteArray& corpo, const QByteArray& tipo = "application/json");
    void naoResponde(bool on) { m_mudo = on; }
    QStringList pedidos() const;  // request lines' targets ("/maps/api/geocode/json?...")
    // A request without this header line ("Authorization: Bearer x") is answered 401.
    void exigeCabecalho(const QByteArray& linha);

private:
    void atende();
    int m_socket = -1;
    int m_porta = 0;
    std::atomic<bool> m_parar{false};
    std::atomic<bool> m_mudo{false};
    mutable std::mutex m_mutex;
    int m_status = 200;
    QByteArray m_corpo, m_tipo, m_exigido;
    QStringList m_pedidos;
    std::thread m_thread;
};
