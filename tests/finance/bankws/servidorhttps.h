// The HTTPS server of the bank-client tests: Python's http.server with ssl on 127.0.0.1, a
// self-signed certificate made for the run (trusted by the clients through ArquivoCA), one
// process per test program. Answers are queued before a call; requests are read after it.
#pragma once

#include "finance/boleto/viruboleto.h"
#include "tests/support/outsidetool.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

class TBoletoWS;

struct PedidoRecebido {
    QString metodo;
    QString caminho;
    QList<std::pair<QString, QString>> cabecalhos;   // in the order sent
    QString corpo;
    QString certificadoCliente;                        // CN of the client certificate, if any

    QString cabecalho(const QString& nome) const;      // first value, case ignored
    QStringList nomesCabecalhos() const;
    QString corpoFormulario(const QString& chave) const;
};

class ServidorHttps {
public:
    static ServidorHttps& instancia();   // started on first use; empty host() when it cannot start

    QString host() const;                // "127.0.0.1:<port>"
    QString erro() const { return m_erro; }
    QString arquivoCA() const;           // the server's certificate, to trust
    QString arquivoChave() const;        // its key, usable as a client key too
    QString pasta() const;

    // Forgets queued answers and recorded requests.
    void limpar();
    void responder(int status, const QString& corpo, const QJsonObject& extras = {});
    QList<PedidoRecebido> pedidos() const;

private:
    ServidorHttps();
    struct Impl;
    std::shared_ptr<Impl> d;
    QString m_erro;
};

// The fixture of the bank-client tests: without the server they are skipped as an absent
// checker; each test starts with no queued answers and no recorded requests.
class TesteServidorHttps : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (ServidorHttps::instancia().host().isEmpty())
            TOOL_ABSENT() << ServidorHttps::instancia().erro().toStdString();
        ServidorHttps::instancia().limpar();
    }
    ServidorHttps& servidor() { return ServidorHttps::instancia(); }
};

namespace BankWsTeste {

// A beneficiary, a payer and one title of the given charge type, every host pointed at the
// test server, the server's certificate trusted, the log in a fresh folder at paranoid level.
void configurar(TVIRuBoleto& boleto, TVIRuTipoCobranca tipo);
TVIRuTitulo& titulo(TVIRuBoleto& boleto, const QString& nossoNumero);
void apontarHosts(TBoletoWS& ws);
QString textoLog(const TVIRuBoleto& boleto);
// Runs xmllint on the text; empty when it is well-formed XML (namespaces included), else the
// checker's words; "xmllint ausente" when it cannot run.
QString xmllint(const QString& xml);
QString msg(const std::function<void()>& f);   // the refusal's text, or "(nenhuma mensagem)"

}  // namespace BankWsTeste
