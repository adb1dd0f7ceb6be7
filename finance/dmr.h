// Receivables and cash data module; application-wide, kept from start-up to exit.
#pragma once

#include "core/currency.h"
#include "data/appinstance.h"
#include "finance/jurosatraso.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class Dataset;
class SqlFilter;
class SqlConnection;
class SqlProvider;
class Transaction;

// An open title handed to the total settlement, as the open receivables search read it.
struct TituloLiquidacao {
    int recNumero = 0;
    int lojCodigo = 0;
    int cliCodigo = 0;
    QString cliNome;
    QString recDoc;
    QString recSituacao;
    QDate recDataLanc;
    QDate recDataVenc;
    Currency recValor;
    std::optional<Currency> recValorMulta;
    int fpgCodigo = 0;
    QVariant preCodigo;
};

// A fixed statement with named parameters that a screen runs in its own transaction: a
// procedure call or a single update. Parameters are bound by name; the statement text never
// carries a typed value.
class ProcedureQuery {
public:
    ProcedureQuery(QString name, QString sql) : m_nome(std::move(name)), m_sql(std::move(sql)) {}
    const QString& name() const { return m_nome; }
    const QString& sql() const { return m_sql; }
    void close() { m_params.clear(); }
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    // Runs on the transaction given; a parameter never set goes as null. Throws DbError.
    void ExecSQL(Transaction& tx) const;

private:
    QString m_nome;
    QString m_sql;
    QList<QPair<QString, QVariant>> m_params;
};

// A carrier whose statement the screen composes: an update of the receivable titles, its column
// assignments and its conditions each a structured filter (fixed fragments, bound values). An
// update without a condition is refused: it would touch every title.
class TitleUpdate {
public:
    explicit TitleUpdate(QString name) : m_nome(std::move(name)) {}
    const QString& name() const { return m_nome; }
    void close();  // forgets the composed statement
    // `assignments` joined by ", " after SET; `conditions` joined by " AND " after WHERE.
    void compose(const SqlFilter& assignments, const SqlFilter& conditions);
    QString sql() const { return m_sql; }
    // Throws UserError when nothing was composed, DbError from the database.
    void ExecSQL(Transaction& tx) const;

private:
    QString m_nome;
    QString m_sql;
    QList<QPair<QString, QVariant>> m_valores;
};

class Tdmr : public QObject, public AppInstance<Tdmr> {
    Q_OBJECT
public:
    explicit Tdmr(QObject* owner = nullptr);  // its queries run on dmCon's main connection
    explicit Tdmr(SqlConnection& con, QObject* owner = nullptr);
    ~Tdmr() override;

    // --- database datasets (each cds<stem> over qr<stem> through dsp<stem>) ---
    Dataset& cdsRece();
    Dataset& cdsCaix();
    Dataset& cdsReci();
    Dataset& cdsCont();
    Dataset& cdsRece02();  // read only, on the conditions its screen gives (abreRece02)
    // Reopens cdsRece02 on its columns with the screen's conditions (joined by " AND ") and an
    // order picked from the program's own text ("REC.REC_DATAVENC").
    void abreRece02(const SqlFilter& condicoes, const QString& ordem = QString());
    Dataset& cdsVend();
    Dataset& cdsItve();
    Dataset& cdsSegu();
    Dataset& cdsLchv();
    Dataset& cdsCons();
    Dataset& cdsRema();
    Dataset& cdsCxdi();
    Dataset& cdsMbco();
    Dataset& cdsTcob();
    // The dataset of a stem ("Rece", "Caix"), database or in memory; throws DatasetError.
    Dataset& cds(const QString& stem);
    // The stems of the database datasets, in the module's order.
    static QStringList conjuntosBanco();

    // --- in-memory working sets (the screens create them empty, fill and empty them) ---
    Dataset& cdsRene() const { return *m_cdsRene; }
    // The settlement list of the total settlement window and the till.
    Dataset& cdsLiqu() const { return *m_cdsLiqu; }
    Dataset& cdsNego() const { return *m_cdsNego; }
    Dataset& cdsCsgv() const { return *m_cdsCsgv; }
    Dataset& cdsCsgl() const { return *m_cdsCsgl; }
    Dataset& cdsLoteRece() const { return *m_cdsLoteRece; }
    Dataset& cdsRecR() const { return *m_cdsRecR; }

    // The module's aggregates by name, over the rows the dataset shows: the sums and counts of
    // cdsLchv (LCV_TOTALCHQ, LCV_QTDREG), cdsCons (VCO_QTDREG, VCO_TOTALGER), cdsLoteRece
    // (REC_VALORTOTAL, LOT_QTDREG, REC_VALORLIQUIDOTOTAL, REC_VALORDESCTOTAL), cdsCsgl
    // (VCO_TOTALGERAL) and cdsRecR (REC_QTDREG, REC_VLRTOTAL, REC_VLRTOTALDESC, REC_VLRTOTALLIQ).
    // A sum is money, a count an integer; throws DatasetError for another name.
    QVariant agregado(const QString& nome);

    // Empties the list (or creates it) and appends the title with its days, interest and grace:
    // an overdue title pays the interest unless the store's parameter 8 (days of grace) is above
    // the days late; a title due today or later pays its value. `carencia` is CPL_VALOR of
    // parameter 8, none when the store lacks the row. The settlement rules stay quiet meanwhile.
    void CarregaLiquidacao(const TituloLiquidacao& titulo, const QDate& dataServidor, Currency jurosMes,
                           std::optional<Currency> carencia);

    // --- printing data ---
    // Copies the titles of cdsRene marked "S" in CARNE into Tdma.cdsCarn with the customer of
    // Tdmc.cdsClie; true when the booklet has a row.
    bool CarregaCDScarne();
    // Opens qrInfoRuaEnd on the storage locations of the DAV's items.
    void CarregarRuaEnderecoProduto(int iVen_Numero);
    Dataset& qrInfoRuaEnd() { return consulta(QStringLiteral("qrInfoRuaEnd")); }

    // The read-only look-ups by name: qrListMotc (every cancellation reason), qrInfoRece (a settled
    // title, parameter rec_numero), qrInfoEvct (a payment form's event accounts, FPG_CODIGO),
    // qrInfoDvda (a DAV's references, ven_numero), qrInfoRuaEnd, and the carrier cdsExtc whose
    // statement the till sets (setSqlExtc). Throws DatasetError for another name.
    Dataset& consulta(const QString& nome);
    Dataset& cdsExtc() { return consulta(QStringLiteral("cdsExtc")); }
    void setSqlExtc(const QString& sql);

    // --- accounting ---
    // Posts one part of the current title's settlement (cdsRece) as an accounting entry keyed
    // "RC" + the title number; the executor's answer goes to Tdma.lResposta.
    void CRUD_ProcessosContabeis(const QString& cAcao, const QString& cLcoAcao, int iEvc_codigo, int iRec_numero,
                                 Currency nValor);
    QString ultimoErroContabil() const { return m_ultimoErroContabil; }

    // --- procedure and statement queries ---
    ProcedureQuery& qrLiq_Receber() { return m_qrLiq_Receber; }
    ProcedureQuery& qrLiqDoc_Sel() { return m_qrLiqDoc_Sel; }
    ProcedureQuery& qrIAE_CAIXA() { return m_qrIAE_CAIXA; }
    ProcedureQuery& qrBaixaParcialVCO() { return m_qrBaixaParcialVCO; }
    ProcedureQuery& qrAlt_Forma_Pag() { return m_qrAlt_Forma_Pag; }
    ProcedureQuery& qrResumo_Cartao() { return m_qrResumo_Cartao; }
    ProcedureQuery& qrInclusao_Ban() { return m_qrInclusao_Ban; }
    ProcedureQuery& qrInclusao_Tes() { return m_qrInclusao_Tes; }
    ProcedureQuery& qrRVD() { return m_qrRVD; }
    ProcedureQuery& qrCVD() { return m_qrCVD; }
    // The collection visit's and the granted payment date's statements, composed by their screens.
    TitleUpdate& qrAtual_Visita() { return m_qrAtual_Visita; }
    TitleUpdate& qrConceder_data() { return m_qrConceder_data; }
    // REC_SITUACAO of a title read in the transaction given; empty when there is no title.
    QString qrConfLiquida(Transaction& tx, int recNumero) const;

    // The financial-discount rate of the payment form last chosen on a settlement row.
    Currency nDescontoFinanceiro;
    // The collector of the last settlement.
    int iCodigoPre = 0;
    // What the settlement dialog leaves its opener: the title was settled, and the amount received.
    bool lBaixou = false;
    Currency nValorDoc;

    // The working date the rules count days late from (the login's server date).
    QDate dataServidor() const;
    SqlConnection& conexao() const;

private:
    struct Triplo;
    Tdmr(SqlConnection* con, QObject* owner);  // null: dmCon's connection, reached on first use
    void decora(const QString& stem, Dataset& ds);
    void cria();
    Triplo& triplo(const QString& stem);
    void numera(SqlProvider& dsp, const QString& source, const QString& generator, const QString& keyField);

    SqlConnection* m_con = nullptr;
    std::vector<std::unique_ptr<Triplo>> m_triplos;
    std::unique_ptr<Dataset> m_cdsItve, m_cdsSegu, m_cdsLchv, m_cdsCons;
    struct Consulta;
    std::vector<std::unique_ptr<Consulta>> m_consultas;
    std::unique_ptr<Dataset> m_cdsRene, m_cdsLiqu, m_cdsNego, m_cdsCsgv, m_cdsCsgl, m_cdsLoteRece, m_cdsRecR;
    bool m_carregandoLiquidacao = false;
    QString m_ultimoErroContabil;
    TitleUpdate m_qrAtual_Visita{QStringLiteral("qrAtual_Visita")};
    TitleUpdate m_qrConceder_data{QStringLiteral("qrConceder_data")};

    ProcedureQuery m_qrLiq_Receber, m_qrLiqDoc_Sel, m_qrIAE_CAIXA, m_qrBaixaParcialVCO, m_qrAlt_Forma_Pag,
        m_qrResumo_Cartao, m_qrInclusao_Ban, m_qrInclusao_Tes, m_qrRVD, m_qrCVD;
};

inline Tdmr& dmr() { return Tdmr::instance("dmr"); }
