// A local stand-in of the tax authorities' web services for the fiscal tests: an HTTPS server
// on 127.0.0.1, in a thread of the test program, with a certificate of a test CA made for the
// run, requiring the client certificate. It routes by SOAP action, checks each request body
// against its official schema (from $DZ_NPM_NFE, when installed) and answers with messages of
// the official response types, or with a fault, an empty body, an HTML page, a gzip answer or
// a connection that never answers, as the test asks. Later services add their routes.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

struct CertificadosSefaz {
    QString pasta;
    QString arquivoCA;            // the test CA, to trust
    QString arquivoCAOutra;       // another CA, which signed nothing the server shows by default
    QByteArray pfxEmpresa;        // "EMPRESA TESTE LTDA:11222333000181", valid
    QByteArray pfxVencido;        // the same company, expired yesterday
    QDateTime vencimentoVencido;  // its end of validity, local time
    QString senha = QStringLiteral("1234");
};

struct PedidoSefaz {
    QString soapAction;
    QString contentType;
    QString corpo;              // the whole envelope as received
    QString mensagem;           // the message inside the body element (consStatServ, ConsCad...)
    QString elementoCorpo;      // the body element's name (nfeDadosMsg, consultaCadastro)
    QString erroSchema;         // empty when valid or not checked
    bool validado = false;      // checked against the official schema
    QString certificadoCliente; // subject of the client certificate
    bool respostaValidada = false;   // the answer checked against its official schema
    QString erroSchemaResposta;
};

// How the authorisation, receipt and voiding routes answer.
struct AutorizacaoSefaz {
    QMap<int, QPair<int, QString>> negadas;   // by note number: the protocol's cStat and reason
    int consultasEmProcessamento = 0;          // receipt queries answered 105 first; -1: always
    bool digValErrado = false;                 // protocols carry a digest that is not the note's
    bool sincronoComRecibo = false;            // a synchronous batch gets a receipt instead
    int cStatInutilizacao = 102;
    QString xMotivoInutilizacao = QStringLiteral("Inutilização de número homologado");
    // Events: the batch status, and per access key the event's status and reason (default 135).
    int cStatLoteEvento = 128;
    QMap<QString, QPair<int, QString>> eventosRecusados;
    // Situation query: the protocol written with single quotes, as some authorities do.
    bool situacaoComAspasSimples = false;
    // Distribution: the documents delivered, as (schema name, docZip content); empty gives 137.
    QList<QPair<QString, QString>> documentosDistribuidos;
};

class ServidorSefaz {
public:
    enum class Modo { Normal, FalhaSoap, CorpoVazio, PaginaHtml, Gzip, Parado };

    // Started on first use; url() is empty (and erro() says why) when it cannot start.
    static ServidorSefaz& instancia();
    ~ServidorSefaz();

    QString url(const QString& caminho = QStringLiteral("/ws/NfeStatusServico4.asmx")) const;
    QString erro() const;
    const CertificadosSefaz& certificados() const;
    // A document as the authority delivers it: gzip-compressed, then Base64.
    static QString compactar(const QByteArray& documento);
    // Where the official NF-e schemas are; empty when the npm package is absent.
    static QString pastaSchemas();

    // Back to normal answers, cStat 107, no requests recorded.
    void limpar();
    void definirModo(Modo modo);
    void definirResposta(int cStat, const QString& xMotivo, int tMed = 1, const QString& xObs = {});
    void definirDhRecbto(const QDateTime& dhRecbto);   // default: the moment of the answer
    void usarCertificadoDeOutraAC(bool usar);
    // A certificate of the test CA for another host name ("sefaz.example").
    void usarCertificadoDeOutroNome(bool usar);

    // A route: requests whose SOAP action contains `acao` (case ignored) are checked against
    // `schema` (a file name in pastaSchemas(), empty: none) and answered with the body that
    // `resposta` gives for the message, itself checked against `schemaResposta` when named.
    void adicionarRota(const QString& acao, const QString& schema,
                       std::function<QString(const PedidoSefaz&, int cStat, const QString& xMotivo)> resposta,
                       const QString& schemaResposta = {});

    void definirAutorizacao(const AutorizacaoSefaz& autorizacao);
    int consultasDeRecibo() const;

    QList<PedidoSefaz> pedidos() const;
    int conexoesAceitas() const;

private:
    ServidorSefaz();
    struct Impl;
    std::unique_ptr<Impl> d;
};
