// The program's one HTTP(S) client, over libcurl, shared by the bank, fiscal and register
// clients: client certificate and key (bytes or file names), proxy, time-out and an optional
// trusted CA file. Peer and host are always verified; nothing here can turn that off.
#pragma once

#include "core/usererror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

struct HttpResposta {
    int status = 0;             // 0 when no answer came
    QString razao;              // reason text of the status line
    QString protocolo = QStringLiteral("1.1");
    QByteArray corpo;           // as received (decompressed by the caller when needed)
    QStringList cabecalhos;     // answer header lines
    int erroTransporte = 0;     // libcurl's code, 0 when the exchange completed
    bool corpoCortado = false;  // the body passed LimiteCorpo and was cut off
    QString erroTexto;          // libcurl's text for it
};

class HttpCliente {
public:
    HttpCliente();
    ~HttpCliente();
    HttpCliente(const HttpCliente&) = delete;
    HttpCliente& operator=(const HttpCliente&) = delete;

    int TimeOut = 5000;         // milliseconds
    QString ProxyHost, ProxyPort, ProxyUser, ProxyPass;
    QString ArquivoCA;          // PEM bundle trusted instead of the system's, when set
    QByteArray Certificado;     // PEM or DER bytes; wins over ArquivoCRT
    QByteArray ChavePrivada;    // PEM or DER bytes; wins over ArquivoKEY
    QString ArquivoCRT, ArquivoKEY;
    QStringList Cabecalhos;     // complete header lines, sent in order
    QString ContentType;        // none sent when empty
    // Answers longer than this are cut off and the exchange fails with a transport error.
    qsizetype LimiteCorpo = 64 * 1024 * 1024;

    // Keeps the connection (and its TLS session) open between exchanges to the same host.
    bool ManterConexao = false;

    void LimparCertificados();
    HttpResposta Executar(const QString& metodo, const QString& url, const QByteArray& corpo);
    void FecharConexao();
    // Ends an exchange running in another thread (it fails with libcurl's "aborted" code);
    // safe to call at any time.
    void Abortar() { m_abortar->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> m_abortar = std::make_shared<std::atomic<bool>>(false);
    struct Conexao;
    std::unique_ptr<Conexao> m_conexao;   // the kept handle, when ManterConexao is set
};

// libcurl's code for an exchange that ran out of time.
inline constexpr int kHttpErroTempoEsgotado = 28;

// An answer that inflates past its limit: refused before it fills the memory.
class RespostaExcessiva : public UserError {
public:
    using UserError::UserError;
};

inline constexpr qsizetype kLimiteRespostaDescomprimida = 16 * 1024 * 1024;

// The body as text: gzip or zlib data inflated first, then UTF-8, or Windows-1252 when the
// bytes are not valid UTF-8. Throws RespostaExcessiva when the inflated text would pass
// `limite` bytes.
QString TextoDaResposta(const QByteArray& corpo, qsizetype limite = kLimiteRespostaDescomprimida);
// "4 MB" for whole mebibytes, else the bytes: how a size limit reads in a message.
QString TamanhoLegivel(qsizetype bytes);
