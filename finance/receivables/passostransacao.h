// The multi-step saves of the receivables screens: one program-wide transaction, each step only
// while the previous ones held, a database error kept as the last error text, then commit or
// roll back whole with the screen's message.
#pragma once

#include <QString>
#include <functional>

class SqlConnection;

class PassosTransacao {
public:
    explicit PassosTransacao(SqlConnection& con);  // starts the transaction; throws DbError
    ~PassosTransacao();                             // rolls back what was not concluded

    // Runs `passo` while every earlier step held; its false, or an exception, clears the flag
    // (an exception's text becomes the last error). Returns the flag.
    bool passo(const std::function<bool()>& passo);
    bool ok() const { return m_ok; }
    // A step's own failure reason (a shared routine's last database error).
    void falha(const QString& erro);
    const QString& erro() const { return m_erro; }
    // Commits when every step held; otherwise rolls back and shows `mensagem` + the error text.
    bool conclui(const QString& mensagem);

private:
    SqlConnection& m_con;
    bool m_ok = true;
    bool m_aberta = true;
    QString m_erro;
};
