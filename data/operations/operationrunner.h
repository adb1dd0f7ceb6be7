// The one executor of the numbered operations, and what it runs against: the main connection,
// the caller's transaction, the user's rights, and the program-wide values and result datasets
// it writes. The application creates one environment at start-up; tests create their own.
#pragma once

#include "core/usererror.h"

#include "core/currency.h"
#include "data/appinstance.h"
#include "data/operations/gerarprocedimentosbd.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class Attachment;
class OperationCatalogue;
class Transaction;

// A refusal before anything reaches the database (no statement, no right, a bad list).
class OperationRefused : public UserError {
public:
    using UserError::UserError;
};

// Receives the rows of an operation that fills a dataset (cdsMpri, cdsPndc ...).
class ResultSink {
public:
    using Record = QList<QPair<QString, QVariant>>;  // field name and value; null QVariant is empty
    virtual ~ResultSink() = default;
    virtual void clear() = 0;
    virtual void append(const Record& record) = 0;
};

// An in-memory result table: the default home of a result dataset nobody wired elsewhere.
class ResultTable : public ResultSink {
public:
    void clear() override { m_rows.clear(); }
    void append(const Record& record) override;
    const QList<QVariantMap>& rows() const { return m_rows; }

private:
    QList<QVariantMap> m_rows;
};

// What the dashboard figures (operation 131) read besides their parameters: the working date and
// the login store's data.
struct DadosPainel {
    QDate DataServidor;
    QString cnpjLojaLogada;           // LOJ_CNPJ of the login store
    QString cnpjFornecedor;           // the vendor's own company number, a setting
    std::optional<Currency> perfil324;  // CPL_VALOR of store parameter 324 of the login store
    QString loj_perfil103;
    Currency MetaVendaUnidades;
};

// What dates a sale's settlement by the open cash day instead of today: the login store's
// parameter 94, the CPL_PERFIL of its parameter 161 (empty when it has none) and DataCaixaAberto.
struct DadosCaixaAberto {
    QString loj_perfil94;
    QString perfil161;
    QDate DataCaixaAberto;
};

class OperationEnvironment : public AppInstance<OperationEnvironment> {
public:
    explicit OperationEnvironment(std::function<Attachment&()> connection);
    ~OperationEnvironment();

    Attachment& connection() const { return m_connection(); }
    // The transaction the caller holds open on the main connection (the program-wide one), or
    // null; operations run with Transacionar false join it.
    std::function<Transaction*()> callerTransaction;
    // Whether the logged user holds a right; operations that name a right are refused without it.
    std::function<bool(int right)> hasRight;
    // The logged user's code, for operations that record who did them without a parameter
    // (or write it instead of IdUsuario); 0 when nobody is logged in.
    std::function<int()> usuarioLogado;
    // The login store's tax regime (LOJ_CRT of the store list), for the notes that mark the Simples
    // Nacional by it; empty when unset.
    std::function<QString()> crtLojaAtual;
    // Where CodigoRetorno lives (the program-wide value); an own value until wired.
    void setCodigoRetorno(qint64* target) { m_codigoRetorno = target ? target : &m_ownCodigoRetorno; }
    qint64& CodigoRetorno() { return *m_codigoRetorno; }

    QString MensagemErroBD;             // the database's message of the last failed call
    std::array<Currency, 5> ValorRetorno;  // ValorRetorno1 .. ValorRetorno5
    DadosPainel painel;
    // Reads the dashboard's inputs at each run (Tdma reads the logged session); `painel` when unset.
    std::function<DadosPainel()> lerPainel;
    DadosPainel painelAtual() const { return lerPainel ? lerPainel() : painel; }
    // Reads the open cash day at each settlement (Tdma); unset: no cash day, sales settle today.
    std::function<DadosCaixaAberto()> lerCaixaAberto;

    // The dataset an operation fills; an in-memory table unless one was wired by name.
    void setSink(const QString& dataset, ResultSink* sink);
    ResultSink& sink(const QString& dataset);
    const ResultTable& table(const QString& dataset);  // the in-memory one

private:
    ResultTable& ownTable(const QString& dataset);
    std::function<Attachment&()> m_connection;
    qint64 m_ownCodigoRetorno = 0;
    qint64* m_codigoRetorno = &m_ownCodigoRetorno;
    QHash<QString, ResultSink*> m_sinks;
    QHash<QString, std::shared_ptr<ResultTable>> m_tables;
};

inline OperationEnvironment& operationEnvironment() { return OperationEnvironment::instance("operationEnvironment"); }

// How a family of operations treats the transaction and the user. The numbered libraries take
// their own transaction when asked and tell the user; the payables generator always works inside
// its caller's transaction and leaves the telling to the caller.
struct OperationPolicy {
    enum class Success { UnlessSilent, WhenTransacionar, Never };
    bool ownTransaction = true;       // with Transacionar; otherwise always the caller's
    Success success = Success::UnlessSilent;
    bool failureMessage = true;       // "Transação não efetivada ..." with Transacionar
    bool clearsMessage = true;        // MensagemErroBD emptied at the start of each call
};

inline constexpr OperationPolicy kPoliticaBiblioteca{};
inline constexpr OperationPolicy kPoliticaLancamentoFinanceiro{true, OperationPolicy::Success::WhenTransacionar, true, true};
inline constexpr OperationPolicy kPoliticaGeracaoPagar{false, OperationPolicy::Success::Never, false, false};

// Runs operation IdProc of the catalogue. True when the statement (and, with Transacionar, its
// commit) succeeded. On failure MensagemErroBD holds the reason; with Transacionar the whole
// operation is rolled back and the user is told. Only an error starting the transaction throws.
bool runOperation(const OperationCatalogue& catalogue, const TGerarProcedimentosBD& params,
                  OperationEnvironment& env, const OperationPolicy& policy = kPoliticaBiblioteca);

// Strictly "1,2, 3": integers separated by commas, blanks around them allowed; anything else
// throws OperationRefused. An empty text is an empty list.
QList<int> parseIntegerList(const QString& text);

// The executors of the two libraries, as callers know them.
struct TGerarProcedimentosBDDAO {
    static bool ExecutarSql(const TGerarProcedimentosBD& GerarProcedimentosBD);
};
struct TGerarProcedimentosBDIIDAO {
    static bool ExecutarSql(const TGerarProcedimentosBDII& GerarProcedimentosBDII);
};
