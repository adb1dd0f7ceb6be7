#include "data/modules/dmp.h"

#include "core/dialogs.h"
#include "data/activitylog.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/dmcon.h"

#include <QStringList>

QString& sEmailPesquisa()
{
    static QString value;  // the one program-wide value
    return value;
}

SearchFilter& SearchFilter::add(const QString& fragment, const QList<QPair<QString, QVariant>>& values)
{
    m_fragments << fragment;
    m_values << values;
    return *this;
}

QString SearchFilter::where() const { return m_fragments.join(QStringLiteral(" AND ")); }

namespace {

// The operation's name as the monitor reads it back.
QString operacaoSql()
{
    return QStringLiteral("CASE LOG.LOG_OPERACAO WHEN 1 THEN '%1' WHEN 2 THEN '%2' WHEN 3 THEN '%3' "
                          "WHEN 4 THEN '%4' WHEN 5 THEN '%5' ELSE 'OUTRAS' END AS OPERACAO")
        .arg(nomeOperacaoLog(1), nomeOperacaoLog(2), nomeOperacaoLog(3), nomeOperacaoLog(4), nomeOperacaoLog(5));
}

// In the monitor grid's column order, then the columns it hides. Rows of users since deleted,
// and of users without a store, stay in the audit trail.
QString sqlLogs()
{
    return QStringLiteral(
               "SELECT LOJ.LOJ_NOMEABR, LOG.LOG_DATA, LOG.LOG_HORA, USL.USU_APELIDO AS USU_APELIDOL, USU.USU_APELIDO, "
               "%1, LOG.LOG_NOREGISTRO, LOG.FUN_CODIGO, FUN.FUN_APELIDO, LOG.LOG_DESCRICAO, LOG.LOG_QTDE, "
               "LOG.LOG_VALOR, LOG.LOG_NUMERO, LOG.USU_CODIGO, LOG.USU_CODIGL, LOG.LOG_MENU, LOG.LOG_OPERACAO "
               "FROM LOGS LOG "
               "LEFT JOIN USUARIOS USU ON USU.USU_CODIGO = LOG.USU_CODIGO "
               "LEFT JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = USU.LOJ_CODIGO "
               "LEFT JOIN USUARIOS USL ON USL.USU_CODIGO = LOG.USU_CODIGL "
               "LEFT JOIN FUNCIONARIOS FUN ON FUN.FUN_CODIGO = LOG.FUN_CODIGO")
        .arg(operacaoSql());
}

QString withWhere(const QString& select, const SearchFilter& filtro, const QString& orderBy)
{
    QString sql = select;
    if (!filtro.isEmpty())
        sql += QStringLiteral(" WHERE ") + filtro.where();
    return sql + orderBy;
}

const QString kSqlVenc = QStringLiteral(
    "SELECT REC.VEN_NUMERO, REC.REC_DATAVENC, REC.REC_VALORPAGO, REC.REC_VALOR, FPG.FPG_DESCRICAO, REC.REC_DOC, "
    "REC.REC_DATALANC FROM CONTASRECEBER REC INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO = REC.FPG_CODIGO "
    "WHERE REC.VEN_NUMERO = :VEN_NUMERO ORDER BY REC.REC_DATAVENC, REC.REC_DOC");

const QString kSqlRec = QStringLiteral(
    "SELECT REC.REC_NUMERO, REC.LOJ_CODIGO, REC.REC_DOC, REC.FPG_CODIGO, REC.VEN_NUMERO, REC.CLI_CODIGO, "
    "FPG.FPG_DESCRICAO, CLI.CLI_NOME, REC.REC_SITUACAO, REC.REC_DATALANC, REC.REC_DATAVENC, REC.REC_VALOR, "
    "REC.REC_DATAPAG, REC.REC_VALORPAGO, REC.REC_DESCONTO, REC.REC_CHEQUE, REC.REC_MULTA, LOJ.LOJ_NOMEABR, "
    "REC.CBA_CONTA, CBA.CBA_TITULAR, CLI.CLI_EMAIL, REC.NTF_NUMERO, CLI.CLI_CPF_CNPJ, CLI.CLI_CELULAR, "
    "CLI.CLI_CELULAR2, CLI.CLI_FAX, CLI.CLI_FONE, REC.REC_VALORDESC, REC.REC_VALORMULTA, REC.REC_NUMNF "
    "FROM CONTASRECEBER REC INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = REC.CLI_CODIGO "
    "INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO = REC.FPG_CODIGO "
    "INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = REC.LOJ_CODIGO "
    "LEFT JOIN CONTAS_BANC CBA ON CBA.CBA_CONTA = REC.CBA_CONTA");

const QString kSqlSeri = QStringLiteral(
    "SELECT SER.LOJ_CODIGO, LOJ.LOJ_NOMEABR, SER.SER_NUMERO, SER.SER_SITUACAO, SER.SER_DATACOMPRA, SER.SER_DATAVENDA, "
    "SER.ETA_NUMERO, SER.VEN_NUMERO, SER.SDA_NUMERO, SER.SER_MOTOR, SER.SER_ANOMODELO, SER.SER_RENAVAM, "
    "SER.SER_PLACA, SER.SER_ITEMCOMPRA, SER.SER_ITEMVENDA, SER.PRO_CODIGO "
    "FROM SERIAIS SER INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = SER.LOJ_CODIGO");

}  // namespace

Tdmp::Tdmp(QObject* owner) : Tdmp(dmCon().conexao(), owner) {}

Tdmp::Tdmp(SqlConnection& con, QObject* owner) : QObject(owner), AppInstance<Tdmp>(), m_con(con)
{
    m_cdsPesquisa = dataset(QStringLiteral("Pesquisa"), QString(), m_dspPesquisa);
    m_cdsPesqMoni = dataset(QStringLiteral("PesqMoni"), sqlLogs(), m_dspPesqMoni);
    m_cdsPesqCtcl = dataset(
        QStringLiteral("PesqCtcl"),
        QStringLiteral("SELECT G.CTC_NUMERO, G.VEN_NUMERO, CAST(G.CTC_VALOR AS NUMERIC(15,2)) AS CTC_VALOR, G.CTC_TIPO, "
                       "G.CTC_HISTORICO, G.CTC_DATA, G.CLI_CODIGO_OUT AS CLI_CODIGO, CLI.CLI_NOME "
                       "FROM G_TABSALDOCREDITOSCLIENTES(:CLI_CODIGO, :INICIO, :FIM, :SOMENTESALDO) G "
                       "LEFT JOIN CLIENTES CLI ON CLI.CLI_CODIGO = G.CLI_CODIGO_OUT ORDER BY G.CTC_DATA, G.CTC_NUMERO"),
        m_dspPesqCtcl);
    m_cdsPesqTctc = dataset(
        QStringLiteral("PesqTctc"),
        QStringLiteral("SELECT G.TCC_NUMERO, G.ETA_NUMERO, CAST(G.TCC_VALOR AS NUMERIC(15,2)) AS TCC_VALOR, G.TCC_TIPO, "
                       "G.TCC_HISTORICO, G.TCC_DATA, G.CRE_CODIGO_OUT AS CRE_CODIGO, CRE.CRE_NOME "
                       "FROM G_SALDOTABCREDITOSCREDORES(:CRE_CODIGO, :INICIO, :FIM, :SOMENTESALDO) G "
                       "LEFT JOIN CREDORES CRE ON CRE.CRE_CODIGO = G.CRE_CODIGO_OUT ORDER BY G.TCC_DATA, G.TCC_NUMERO"),
        m_dspPesqTctc);
    m_cdsPesqCccl = dataset(
        QStringLiteral("PesqCccl"),
        QStringLiteral("SELECT S.LOJ_CODIGO, S.CCC_NUMERO, S.VEN_NUMERO, S.CCC_DATA, S.FPG_CODIGO, S.CCC_TIPO, "
                       "S.CCC_VALOR, S.CCC_HISTORICO FROM SALDOCCC(:CLI_CODIGO, :INICIO, :FIM) S "
                       "ORDER BY S.CCC_DATA, S.CCC_NUMERO"),
        m_dspPesqCccl);
    m_cdsPesqVenc = dataset(QStringLiteral("PesqVenc"), kSqlVenc, m_dspPesqVenc);
    m_cdsPesqRec = dataset(QStringLiteral("PesqRec"), kSqlRec, m_dspPesqRec);
    m_cdsPesqSeri = dataset(QStringLiteral("PesqSeri"), kSqlSeri, m_dspPesqSeri);
    m_cdsPesqTabp = dataset(QStringLiteral("PesqTabp"), QString(), m_dspPesqTabp);
    m_cdsPesqProd = dataset(QStringLiteral("PesqProd"), QString(), m_dspPesqProd);
    m_cdsPesqCart = dataset(QStringLiteral("PesqCart"), QString(), m_dspPesqCart);
}

void Tdmp::abreResultado(Dataset& ds, const QString& sql, const QList<QPair<QString, QVariant>>& params)
{
    auto* dsp = static_cast<SqlProvider*>(ds.provider());
    ds.close();
    ds.clearParams();
    ds.clearFields();
    dsp->setSql(sql);
    for (const auto& p : params)
        ds.setParam(p.first, p.second);
    ds.disableControls();
    try {
        ds.open();
    } catch (...) {
        ds.close();
        ds.clearFields();
        ds.enableControls();
        throw;
    }
    ds.enableControls();
}

Tdmp::~Tdmp() = default;

std::unique_ptr<Dataset> Tdmp::dataset(const QString& name, const QString& sql, std::unique_ptr<SqlProvider>& provider)
{
    provider = std::make_unique<SqlProvider>(m_con, QStringLiteral("qr") + name, sql);
    auto ds = std::make_unique<Dataset>(QStringLiteral("cds") + name);
    ds->setProvider(provider.get());
    return ds;
}

void Tdmp::reabre(Dataset& ds, SqlProvider& dsp, const QString& sql, const QList<QPair<QString, QVariant>>& params)
{
    ds.close();
    ds.clearParams();
    if (!sql.isEmpty())
        dsp.setSql(sql);  // the same columns under another filter
    for (const auto& p : params)
        ds.setParam(p.first, p.second);
    ds.open();
}

void Tdmp::fechaPesquisa()
{
    m_cdsPesquisa->close();
    m_cdsPesquisa->clearParams();
}

void Tdmp::abrePesquisa(const QString& sql, const QList<QPair<QString, QVariant>>& params)
{
    fechaPesquisa();
    m_cdsPesquisa->clearFields();
    m_dspPesquisa->setSql(sql);
    for (const auto& p : params)
        m_cdsPesquisa->setParam(p.first, p.second);
    try {
        m_cdsPesquisa->open();
    } catch (...) {
        m_cdsPesquisa->close();
        m_cdsPesquisa->clearFields();
        throw;
    }
}

void Tdmp::PesquisaLogs(const SearchFilter& filtro)
{
    reabre(*m_cdsPesqMoni, *m_dspPesqMoni,
           withWhere(sqlLogs(), filtro, QStringLiteral(" ORDER BY LOG.LOG_DATA, USU.USU_APELIDO, LOG.LOG_NUMERO")), filtro.values());
}

int Tdmp::LOG_QTDREG() const { return m_cdsPesqMoni->active() ? m_cdsPesqMoni->recordCount() : 0; }

void Tdmp::SaldoTabCreditosClientes(int cli_codigo, const QDate& Inicio, const QDate& Fim, const QString& somentesaldo)
{
    reabre(*m_cdsPesqCtcl, *m_dspPesqCtcl, QString(),
           {{QStringLiteral("CLI_CODIGO"), cli_codigo}, {QStringLiteral("INICIO"), Inicio},
            {QStringLiteral("FIM"), Fim}, {QStringLiteral("SOMENTESALDO"), somentesaldo}});
}

void Tdmp::SaldoContCreditosCredores(int cre_codigo, const QDate& Inicio, const QDate& Fim, const QString& somentesaldo)
{
    reabre(*m_cdsPesqTctc, *m_dspPesqTctc, QString(),
           {{QStringLiteral("CRE_CODIGO"), cre_codigo}, {QStringLiteral("INICIO"), Inicio},
            {QStringLiteral("FIM"), Fim}, {QStringLiteral("SOMENTESALDO"), somentesaldo}});
}

void Tdmp::SaldoContaCorrenteCliente(int cli_codigo, const QDate& Inicio, const QDate& Fim)
{
    reabre(*m_cdsPesqCccl, *m_dspPesqCccl, QString(),
           {{QStringLiteral("CLI_CODIGO"), cli_codigo}, {QStringLiteral("INICIO"), Inicio}, {QStringLiteral("FIM"), Fim}});
}

void Tdmp::SqlReceVenc(int ven_numero)
{
    reabre(*m_cdsPesqVenc, *m_dspPesqVenc, QString(), {{QStringLiteral("VEN_NUMERO"), ven_numero}});
}

void Tdmp::PesquisasReceber(const SearchFilter& filtro, const QString& ordem)
{
    reabre(*m_cdsPesqRec, *m_dspPesqRec, withWhere(kSqlRec, filtro, ordem), filtro.values());
}

void Tdmp::PesquisaSeriais(const SearchFilter& filtro, const QString& cMens, const QString& ordem)
{
    reabre(*m_cdsPesqSeri, *m_dspPesqSeri, withWhere(kSqlSeri, filtro, ordem), filtro.values());
    if (m_cdsPesqSeri->isEmpty() && cMens == QLatin1String("S"))
        MostraMensagem(QStringLiteral("Busca sem resultado!!!"));
}
