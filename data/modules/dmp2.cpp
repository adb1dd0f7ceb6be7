#include "data/modules/dmp2.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlprovider.h"
#include "data/dmcon.h"
#include "data/modules/dmp.h"

namespace {

const QString kSqlCxdi = QStringLiteral(
    "SELECT CXD.CXD_DATAABERT, CXD.CXD_HORAABERT, CXD.CXD_DATAFECHA, CXD.CXD_HORAFECHA, CXD.LOJ_CODIGO, "
    "CXD.USU_CODIGO, CXD.TER_CODIGO, CXD.CXD_OBS, CXD.CXD_SITUACAO, USU.USU_APELIDO, LOJ.LOJ_NOMEABR, CXD.TUR_CODIGO, "
    "CASE CXD.TUR_CODIGO WHEN 1 THEN 'MANHÃ' WHEN 2 THEN 'TARDE' WHEN 3 THEN 'NOITE' ELSE 'ÚNICO' END AS TUR_DESCRICAO "
    "FROM CAIXAS_DIARIO CXD INNER JOIN LOJAS LOJ ON LOJ.LOJ_CODIGO = CXD.LOJ_CODIGO "
    "INNER JOIN USUARIOS USU ON USU.USU_CODIGO = CXD.USU_CODIGO");

const QString kSqlInfoCxdi = QStringLiteral(
    "SELECT CXD.CXD_SITUACAO, CXD.TUR_CODIGO, CXD.CXD_DATAABERT FROM CAIXAS_DIARIO CXD");

// %1 is the row limit, a number the program writes; never a caller's text.
const QString kSqlCalc = QStringLiteral(
    "SELECT%1 CAL.CAL_NUMERO, CAL.CAL_DATA, CAL.CAL_HORA, CAL.CAL_STATUS, CAL.CAL_CONTATO, CAL.CAL_DATABAIXA, "
    "CAL.CAL_HORABAIXA, CAL.CLI_CODIGO, CLI.CLI_NOME, CLI.CLI_FANTASIA, CLI.CLI_FONE, CLI.CLI_CELULAR, "
    "CLI.CLI_BLOQUEIO, CLI.CLI_LN, APL.APL_DESCRICAO, TPC.TOP_DESCRICAO, USU.USU_APELIDO, CAL.LOJ_CODIGO, "
    "CAL.CAL_RELATO, CAL.CAL_PARECER "
    "FROM CALLCENTER CAL INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = CAL.CLI_CODIGO "
    "LEFT JOIN USUARIOS USU ON USU.USU_CODIGO = CAL.USU_CODIGO "
    "LEFT JOIN APLICACOES APL ON APL.APL_CODIGO = CAL.APL_CODIGO "
    "LEFT JOIN TOPICOS TPC ON TPC.TOP_CODIGO = CAL.TOP_CODIGO");

QString comFiltro(const QString& sql, const SearchFilter& filtro, const QString& ordem)
{
    return sql + (filtro.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtro.where()) + ordem;
}

}  // namespace

Tdmp2::Tdmp2(QObject* owner) : Tdmp2(dmCon().conexao(), owner) {}

Tdmp2::Tdmp2(SqlConnection& con, QObject* owner) : QObject(owner), AppInstance<Tdmp2>(), m_con(con)
{
    auto cria = [this](const QString& nome, std::unique_ptr<SqlProvider>& dsp) {
        dsp = std::make_unique<SqlProvider>(m_con, QStringLiteral("qr") + nome, QString());
        auto ds = std::make_unique<Dataset>(QStringLiteral("cds") + nome);
        ds->setProvider(dsp.get());
        return ds;
    };
    m_cdsPesqCxdi = cria(QStringLiteral("PesqCxdi"), m_dspPesqCxdi);
    m_qrInfoCxdi = cria(QStringLiteral("InfoCxdi"), m_dspInfoCxdi);
    m_qrInfoCxdi->setObjectName(QStringLiteral("qrInfoCxdi"));
    m_cdsPesqCalc = cria(QStringLiteral("PesqCalc"), m_dspPesqCalc);
}

Tdmp2::~Tdmp2() = default;

QString Tdmp2::textoSituacao(const QString& codigo)
{
    if (codigo == QLatin1String("P"))
        return QStringLiteral("PENDENTE");
    if (codigo == QLatin1String("C"))
        return QStringLiteral("CANCELADO");
    if (codigo == QLatin1String("F"))
        return QStringLiteral("FINALIZADO");
    return QString();
}

void Tdmp2::reabre(Dataset& ds, SqlProvider& dsp, const QString& sql, const SearchFilter& filtro)
{
    ds.close();
    ds.clearParams();
    if (dsp.sql() != sql) {
        ds.clearFields();  // another row limit is another statement
        dsp.setSql(sql);
    }
    for (const auto& p : filtro.values())
        ds.setParam(p.first, p.second);
    ds.open();
}

void Tdmp2::PesquisaCaixa(const SearchFilter& filtro, const QString& cMensagem)
{
    reabre(*m_cdsPesqCxdi, *m_dspPesqCxdi, comFiltro(kSqlCxdi, filtro, QString()), filtro);
    if (m_cdsPesqCxdi->isEmpty() && cMensagem == QLatin1String("S"))
        MostraMensagem(QStringLiteral("Busca sem resultados!"));
}

void Tdmp2::PesquisaCaixaTurno(const SearchFilter& filtro)
{
    reabre(*m_qrInfoCxdi, *m_dspInfoCxdi, comFiltro(kSqlInfoCxdi, filtro, QStringLiteral(" ORDER BY CXD.CXD_DATAABERT DESC")),
           filtro);
}

void Tdmp2::PesquisaCallCenter(const SearchFilter& filtro, int limite, bool recentesPrimeiro)
{
    const QString primeiras = limite > 0 ? QStringLiteral(" FIRST %1").arg(limite) : QString();
    const QString ordem = recentesPrimeiro ? QStringLiteral(" ORDER BY CAL.CAL_DATA DESC, CAL.CAL_HORA DESC") : QString();
    reabre(*m_cdsPesqCalc, *m_dspPesqCalc, comFiltro(kSqlCalc.arg(primeiras), filtro, ordem), filtro);
    if (Field* status = m_cdsPesqCalc->findField(QStringLiteral("CAL_STATUS")))
        status->setOnGetText([](const Field&, const QVariant& v) { return textoSituacao(v.toString()); });
    m_cdsPesqCalc->first();
}
