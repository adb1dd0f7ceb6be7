// The parameters of one connection to the local point-of-sale database (section "L"). Forms
// that exchange data with that database make one, hand it to TdmCon::abreFDConexao, and close
// the connection when done.
#pragma once

#include <QString>

struct ConnectionParams;

class TConexao {
public:
    explicit TConexao(const QString& Secao);
    virtual ~TConexao();

    // Section "L": port 3050, the local database of the settings (FCaminhoLocal), user SYSDBA,
    // the password library's local identifier.
    virtual void LeINI();
    // Reads the parameters and fills the connection's (user, password, database, port, the
    // WIN1252 character set and dialect 3); opening it is the caller's step, so nothing
    // re-enters. Throws DbError when the parameters cannot be read.
    virtual void Conectar(ConnectionParams& Conexao);

    QString FSecao;
    QString FUsuario;
    QString FSenha;
    int FPorta = 0;
    QString FDatabase;
    QString FDriver;
    // The local database of the workstation settings, handed in by the connection module that
    // opens this connection: the parameters read no global module.
    QString FCaminhoLocal;
};
