// The photos of a DAV in the document folder ("Vendas": the sale's; "Entregas": the delivery
// application's, downloaded one by one from the image service). No window: the sales form lists
// and shows what this gives.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct AmbienteFotos {
    QString pastaDocumentos;  // Endereco.ini [BD] CAMINHOGED; empty: nothing is listed
    QString enderecoServico;  // the image service's base address (a setting)
    // The store's service token, decrypted only for the request; never logged.
    std::function<QString()> token;
};

class FotosDav {
public:
    explicit FotosDav(AmbienteFotos ambiente) : m_amb(std::move(ambiente)) {}

    // The sale's files "<number>-*.*" of "Vendas" and the downloaded "entrega-<delivery>-*.jpg" of
    // "Entregas", upper-case names, folders found whatever their case.
    QStringList fotosVenda(int numero) const;
    QStringList fotosEntrega(const QString& entrega) const;
    // The full path of a listed file of "Vendas" or "Entregas" (empty when not listed there).
    QString caminho(const QString& subpasta, const QString& nome) const;
    // A file name from the database reduced to a name in the folder: empty for one with a
    // separator, "..", or nothing.
    static QString nomeSeguro(const QString& nome);
    // Downloads one photo into "Entregas" (a temporary file renamed when complete); false with
    // the message said when refused, already there or the service failed.
    bool baixa(const QString& entrega, const QString& chave, const QString& nome);

private:
    QString pasta(const QString& subpasta) const;
    AmbienteFotos m_amb;
};
