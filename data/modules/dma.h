// Login record, store parameters, code lists and local caches; application-wide, kept from start-up to exit.
#pragma once

#include "core/currency.h"
#include "core/passwordattempts.h"
#include "data/appinstance.h"
#include "data/modules/loginsession.h"
#include "data/operations/operationrunner.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class CarneContratoDatasets;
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
    // The booklet instalments to print and the chart table, in memory.
    Dataset& cdsCarn() const { return *m_cdsCarn; }
    Dataset& cdsGraf() const { return *m_cdsGraf; }
    // cdsCarne, cdsCarn02, cdsContr, cdsContr02 on dmCon's connection; made at the first use.
    CarneContratoDatasets& carneContrato();

    // The shared procedure calls on dmCon's connection, in the program-wide transaction when one
    // is open (else each commits on its own); a database error reaches the caller as DbError.
    void Estornar_Estoque(int Numero, const QString& Opcao);
    void Estornar_Estoque_insumos(int Numero, const QString& Opcao);
    void Estornar_Estoque_producao(int Numero, const QString& Opcao);
    void Estornar_Estoque_Externo(int Numero);
    void GerarLogs(int usu_codigo, int log_noregistro, const QString& log_descricao, Currency log_qtde,
                   Currency log_valor, const QString& log_doc, int log_operacao);
    // Fills cdsCarn with the booklet instalments of customer iIDcli in sale iIDdav (settled ones
    // too when the logged store's parameter 220 is "S"); true when there is at least one.
    bool FReaderCarne(int iIDcli, int iIDdav);

    // The vendor's own company number (a setting read at start-up; empty: none): a store with it
    // gets the call-centre dashboard.
    void setCnpjFornecedor(const QString& cnpj) { m_cnpjFornecedor = cnpj; }
    // What the dashboard figures read of the logged session: the login's date, the store's CNPJ,
    // store parameters 103 and 324 and the month's sales goal (parameter 355, 0 when not above 0).
    DadosPainel dadosPainel() const;
    DadosCaixaAberto dadosCaixaAberto() const;  // what dates a sale's settlement
    // What the operation executors run against: dmCon's main connection with its program-wide
    // transaction, the logged session's rights, the program-wide CodigoRetorno and the two
    // datasets above. Created with the module, so a form needs nothing else after the login.
    OperationEnvironment& operacoes() const { return *m_operacoes; }

    // The supervisor question a caller puts before opening a password dialog, and its answer.
    QString sCampo;              // the users' column to test ("USU_PERFIS", "USU_PERCDESC")
    int iPerfil = 0;             // the position in a rights text
    Currency nDesconto;          // the discount percentage asked for
    Currency nDescontoGerente;   // up to this percentage any valid password authorises
    bool lResposta = false;      // true when authorised; also the result of the last server operation
    // What the sales form and the sales data module share while a DAV is edited. The sales
    // form's Parts call some by other names: iUltimoItemGravado is UltimoNumeroItem,
    // sCpfCnpjDav is cCpfCnpjDav, nTotalComercial is nValorComercial, nTotalTrocaDev is
    // nTotalTrocas, sUltimoErro is cMensagemErro (and UltimoNumeroGerado is CodigoRetorno()).
    bool lDesconto = false;        // a discount is typed as a percentage (the amount is derived)
    bool lEmEdicao = false;        // the sales form has its editing controls enabled
    bool lValidaPercDesc = false;  // the sales form is shown and not rewriting its totals
    bool lRecalculando = false;    // a close-out or the customer check rewrites the totals
    Currency nTotalItensVenda;     // items of operation "V" or "S"
    Currency nTotalTrocas;         // items of operation "D" or "T"
    Currency nValorComercial;      // what a header discount may be taken of
    QString cCpfCnpjDav;           // the CPF/CNPJ last typed into a DAV
    QString cMensagemErro;         // the last error a routine reported through lResposta
    int UltimoNumeroItem = 0;      // the last DAV item number drawn
    QDate DataServidor;            // the working date; invalid: the login's date
    // The screen key whose shortcut lines the help window lists ("USU", "VD").
    QString sTipo;
    // Set by the login: the store has transfers waiting to be received; the payment plans' base date.
    bool lTransferenciaPendente = false;
    QDate dDataBasePlano;
    // The open cash day's date, set by the cash register when it opens a day; invalid when none
    // is open. Sales settle on it under store parameters 94 and 161.
    QDate DataCaixaAberto;
    // Wrong passwords per user, for every password dialog of the session.
    PasswordAttempts& tentativasSenha() { return m_tentativasSenha; }

private:
    void ligaOperacoes();
    void ligaErrosDeGravacao();

    LoginSession m_sessao;
    std::unique_ptr<Dataset> m_cdsMpri;
    std::unique_ptr<Dataset> m_cdsPndc;
    std::unique_ptr<Dataset> m_cdsCarn;
    std::unique_ptr<Dataset> m_cdsGraf;
    std::unique_ptr<CarneContratoDatasets> m_carneContrato;
    QString m_cnpjFornecedor;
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
