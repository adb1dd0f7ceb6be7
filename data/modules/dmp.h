// Search datasets (first set); application-wide, kept from start-up to exit. Carries the kind
// `sTabela` of the next generic search and the shared result dataset of the search windows.
#pragma once

#include "data/appinstance.h"

#include <QDate>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class Dataset;
class SqlConnection;
class SqlProvider;

// The chosen row's e-mail of the last confirmed generic search (program-wide).
QString& sEmailPesquisa();

// A where-clause built by a form from fixed fragments of its own, each with the values it binds.
// Fragments are program constants; values never become statement text.
class SearchFilter {
public:
    // Adds " AND <fragment>"; the fragment names its values as :NAME.
    SearchFilter& add(const QString& fragment, const QList<QPair<QString, QVariant>>& values = {});
    SearchFilter& add(const QString& fragment, const QString& name, const QVariant& value)
    {
        return add(fragment, {qMakePair(name, value)});
    }
    bool isEmpty() const { return m_fragments.isEmpty(); }
    QString where() const;  // "f1 AND f2", empty when there is no fragment
    const QList<QPair<QString, QVariant>>& values() const { return m_values; }

private:
    QStringList m_fragments;
    QList<QPair<QString, QVariant>> m_values;
};

// What the cost search uses of the products register: the product fixed as main product
// (sProdutoPrincipal), its product dataset (Tdmpr.cdsProd) and its similar products
// (Tdmpr.cdsPros). The products module sets these; an empty one means: no main product fixed,
// nothing to reopen, and similar products written straight to PROD_SIMILARES.
struct ProdutoPrincipal {
    std::function<QString()> codigo;                 // empty text when none is fixed
    std::function<bool()> aberto;                    // the register's product dataset is open
    std::function<void(const QString&)> reabre;      // reopens it on a product code
    std::function<void(const QString& principal, const QString& similar)> adicionaSimilar;  // throws UserError
};

class Tdmp : public QObject, public AppInstance<Tdmp> {
    Q_OBJECT
public:
    explicit Tdmp(QObject* owner = nullptr);  // on dmCon's main connection
    explicit Tdmp(SqlConnection& con, QObject* owner = nullptr);
    ~Tdmp() override;

    ProdutoPrincipal produtoPrincipal;

    // The kind of the next generic search ("Clie", "Prod" ...), written by the caller.
    QString sTabela;

    // The result of the search windows: fields are the statement's columns, rebuilt per search.
    Dataset& cdsPesquisa() const { return *m_cdsPesquisa; }
    SqlProvider& dspPesquisa() const { return *m_dspPesquisa; }
    void fechaPesquisa();  // closes cdsPesquisa and its query
    // Runs a statement of program constants with its bound values into cdsPesquisa. Throws DbError.
    void abrePesquisa(const QString& sql, const QList<QPair<QString, QVariant>>& params);

    // The activity log rows (PesquisaLogs), counted in LOG_QTDREG.
    Dataset& cdsPesqMoni() const { return *m_cdsPesqMoni; }
    void PesquisaLogs(const SearchFilter& filtro);
    int LOG_QTDREG() const;

    // A customer's credits and balance in a period (G_TABSALDOCREDITOSCLIENTES).
    Dataset& cdsPesqCtcl() const { return *m_cdsPesqCtcl; }
    void SaldoTabCreditosClientes(int cli_codigo, const QDate& Inicio, const QDate& Fim, const QString& somentesaldo);
    // A creditor's credits and balance in a period (G_SALDOTABCREDITOSCREDORES).
    Dataset& cdsPesqTctc() const { return *m_cdsPesqTctc; }
    void SaldoContCreditosCredores(int cre_codigo, const QDate& Inicio, const QDate& Fim, const QString& somentesaldo);
    // A customer's current account in a period (SALDOCCC).
    Dataset& cdsPesqCccl() const { return *m_cdsPesqCccl; }
    void SaldoContaCorrenteCliente(int cli_codigo, const QDate& Inicio, const QDate& Fim);

    // The receivables of one sale, by due date and document.
    Dataset& cdsPesqVenc() const { return *m_cdsPesqVenc; }
    void SqlReceVenc(int ven_numero);
    // Receivable titles matching the form's filter; `ordem` (" ORDER BY ...") is program text.
    Dataset& cdsPesqRec() const { return *m_cdsPesqRec; }
    void PesquisasReceber(const SearchFilter& filtro, const QString& ordem = QString());
    // Serial numbers matching the form's filter; "Busca sem resultado!!!" when none and cMens is "S".
    // `ordem` (" ORDER BY ...") is program text.
    Dataset& cdsPesqSeri() const { return *m_cdsPesqSeri; }
    void PesquisaSeriais(const SearchFilter& filtro, const QString& cMens, const QString& ordem = QString());

    // The price and volume search, the cost and margin search and the open receivables search:
    // each window builds its statement (program constants, values bound) and runs it here.
    Dataset& cdsPesqTabp() const { return *m_cdsPesqTabp; }
    Dataset& cdsPesqProd() const { return *m_cdsPesqProd; }
    Dataset& cdsPesqCart() const { return *m_cdsPesqCart; }
    // Closes the dataset, replaces its statement and opens it; a failure leaves it closed. Throws DbError.
    void abreResultado(Dataset& ds, const QString& sql, const QList<QPair<QString, QVariant>>& params);

private:
    std::unique_ptr<Dataset> dataset(const QString& name, const QString& sql, std::unique_ptr<SqlProvider>& provider);
    void reabre(Dataset& ds, SqlProvider& dsp, const QString& sql, const QList<QPair<QString, QVariant>>& params);

    SqlConnection& m_con;
    std::unique_ptr<SqlProvider> m_dspPesquisa, m_dspPesqMoni, m_dspPesqCtcl, m_dspPesqTctc, m_dspPesqCccl,
        m_dspPesqVenc, m_dspPesqRec, m_dspPesqSeri, m_dspPesqTabp, m_dspPesqProd, m_dspPesqCart;
    std::unique_ptr<Dataset> m_cdsPesquisa, m_cdsPesqMoni, m_cdsPesqCtcl, m_cdsPesqTctc, m_cdsPesqCccl, m_cdsPesqVenc,
        m_cdsPesqRec, m_cdsPesqSeri, m_cdsPesqTabp, m_cdsPesqProd, m_cdsPesqCart;
};

inline Tdmp& dmp() { return Tdmp::instance("dmp"); }
