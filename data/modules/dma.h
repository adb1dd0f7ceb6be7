// Login record, store parameters, code lists and local caches; application-wide, kept from start-up to exit.
#pragma once

#include "core/currency.h"
#include "core/passwordattempts.h"
#include "data/appinstance.h"
#include "data/modules/loginsession.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class Dataset;
class DatasetResultSink;
class OperationEnvironment;
class SqlConnection;

class Tdma : public QObject, public AppInstance<Tdma> {
    Q_OBJECT
public:
    // Builds every built-in code list, in the lists' order.
    explicit Tdma(QObject* owner = nullptr);
    ~Tdma() override;

    // A built-in code list by its dataset name ("cdsAdmc"); throws DatasetError for an unknown one.
    Dataset& lista(const QString& nome) const;
    const std::vector<std::unique_ptr<Dataset>>& listas() const { return m_listas; }

    // The logged user's code (0 while nobody is logged in); the login sets it.
    int usuarioLogado() const { return m_usuarioLogado; }
    void setUsuarioLogado(int codigo) { m_usuarioLogado = codigo; }

    // A local reference cache by its dataset name ("cdsLoja", "cdsUsua"); throws DatasetError
    // for an unknown one. Closed until abreCaches().
    Dataset& cache(const QString& nome) const;
    // The login form's opening: every cache it reads, a missing or unreadable file produced first
    // from the database when `con` is given. Returns how many files were produced.
    int abreCaches(SqlConnection* con);
    void fechaCaches();

    // The logged user, store, store row and parameters; the login fills it.
    LoginSession& sessao() { return m_sessao; }
    const LoginSession& sessao() const { return m_sessao; }

    // The datasets the numbered operations fill: the dashboard figures and the pending items.
    Dataset& cdsMpri() const { return *m_cdsMpri; }
    Dataset& cdsPndc() const { return *m_cdsPndc; }
    // What the operation executors run against: dmCon's main connection with its program-wide
    // transaction, the logged session's rights, the program-wide CodigoRetorno and the two
    // datasets above. Created with the module, so a form needs nothing else after the login.
    OperationEnvironment& operacoes() const { return *m_operacoes; }

    // The supervisor question a caller puts before opening a password dialog, and its answer.
    QString sCampo;              // the users' column to test ("USU_PERFIS", "USU_PERCDESC")
    int iPerfil = 0;             // the position in a rights text
    Currency nDesconto;          // the discount percentage asked for
    Currency nDescontoGerente;   // up to this percentage any valid password authorises
    bool lResposta = false;      // true when authorised
    // Wrong passwords per user, for every password dialog of the session.
    PasswordAttempts& tentativasSenha() { return m_tentativasSenha; }

private:
    void ligaOperacoes();

    LoginSession m_sessao;
    std::unique_ptr<Dataset> m_cdsMpri;
    std::unique_ptr<Dataset> m_cdsPndc;
    std::unique_ptr<DatasetResultSink> m_sinkMpri;
    std::unique_ptr<DatasetResultSink> m_sinkPndc;
    std::unique_ptr<OperationEnvironment> m_operacoes;
    std::vector<std::unique_ptr<Dataset>> m_caches;
    std::vector<std::unique_ptr<Dataset>> m_listas;
    int m_usuarioLogado = 0;
    PasswordAttempts m_tentativasSenha;
};

inline Tdma& dma() { return Tdma::instance("dma"); }

// The user an operation is attributed to: the supervisor who authorised it, else the logged user.
int& iUsuarioAutorizou();
