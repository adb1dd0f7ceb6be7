// The session of the logged user: who is logged in, for which store, that store's row and
// parameters, the hierarchy names and the year's interest settings. One explicit record that the
// forms read; it is also the store context the fiscal checks ask about stores.
#pragma once

#include "core/currency.h"
#include "core/storecontext.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <span>

class Dataset;
class SqlConnection;

// How a store parameter becomes its variable(s).
enum class ParamKind {
    Text,            // CPL_PERFIL
    Integer,         // CPL_VALOR, whole
    Real,            // CPL_VALOR
    TextAndReal,     // CPL_PERFIL and, in `second`, CPL_VALOR
    TextAndInteger,  // CPL_PERFIL and, in `second`, CPL_VALOR whole
    TextOrN,         // CPL_PERFIL, "N" when empty or absent
    StockStore,      // CPL_VALOR under 1: the user's own store
    PriceDecimals,   // CPL_VALOR over 1, else 2
    Hierarchy,       // CPL_VALOR names a hierarchy scheme of cdsApeg
};

struct StoreParameter {
    int number;
    const char* variable;
    ParamKind kind;
    const char* second = nullptr;
};

// Every store parameter the login copies, by number.
std::span<const StoreParameter> storeParameterTable();

class LoginSession final : public StoreContext {
public:
    static const QStringList& defaultHierarchy();  // Setor, Linha, Seção, Grupo and plurals

    bool logged() const { return usuario != 0; }

    int usuario = 0;
    QVariantMap user;   // the user's row, read from the database when reachable
    int loja = 0;
    QVariantMap store;  // the store's row of cdsLoja
    // The store's variables ("Loj_Nome", "Loj_Cidade", "Loj_Codigo_I") and its parameters
    // ("loj_perfil1", "Loj_Qtdecimalpreco"), by variable name.
    QHash<QString, QVariant> params;
    QStringList hierarchy = defaultHierarchy();
    Currency jmeJuros, jmeMulta, jmeDescontoAntecipado, jmeDescontoAntecipadoBanco;
    QString usuVisualizarSaldoCaixa;
    QDate dataServidor;  // the database's date when the user logged in

    QString text(const QString& variable) const { return params.value(variable).toString(); }
    int integer(const QString& variable) const { return params.value(variable).toInt(); }
    Currency real(const QString& variable) const;
    QString storeText(const QString& column) const { return store.value(column).toString(); }
    // Character n (from 1) of USU_PERFIS is "S"; user 1 holds every right.
    bool hasRight(int n) const;

    // StoreContext: the logged store, and the state of any active store through the store list
    // (read without moving it).
    int lojaLogada() const override { return loja; }
    QString ufLoja(int codigo = 0) const override;
    void setStoreList(const Dataset* lojas) { m_lojas = lojas; }

private:
    const Dataset* m_lojas = nullptr;
};

struct LoginSources {
    Dataset& login;  // cdsLogin
    Dataset& lojas;  // cdsLoja
    Dataset& perfis; // cdsCplo
    Dataset& juros;  // cdsJuro
    const Dataset* esquemas = nullptr;  // cdsApeg, for parameter 313
    SqlConnection* con = nullptr;       // the user's rights and situation come from here when given
    QDate serverDate;
};

// Fills `session` for the typed code, replacing all it held. Returns the message the login shows,
// empty on success; on failure (an unknown code, a user whose store is not in the store list) the
// session is left as it was.
QString fillLoginSession(LoginSession& session, const QString& code, const LoginSources& sources);
