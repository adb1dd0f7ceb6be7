#include "finance/dmccc.h"

#include "data/dataset/dataset.h"
#include "data/dataset/sqlprovider.h"
#include "data/dmcon.h"

Tdmccc::Tdmccc(QObject* owner) : QObject(owner) {}

Tdmccc::Tdmccc(SqlConnection& con, QObject* owner) : QObject(owner), m_con(&con) {}

Tdmccc::~Tdmccc() = default;

void Tdmccc::cria()
{
    if (m_cdsPesqAuto)
        return;
    SqlConnection& con = m_con ? *m_con : dmCon().conexao();
    m_dspPesqAuto = std::make_unique<SqlProvider>(
        con, QStringLiteral("qrPesqAuto"),
        QStringLiteral("SELECT CCC.CCC_NUMERO, CCC.CLI_CODIGO, CCC.VEN_NUMERO, CCC.LOJ_CODIGO, CCC.CCC_VALOR, "
                       "CCC.CCC_DATA, CLI.CLI_NOME, CCC.CCC_AUTORIZACAO FROM CCC "
                       "INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = CCC.CLI_CODIGO "
                       "WHERE CCC.CCC_AUTORIZACAO = :CCC_AUTORIZACAO ORDER BY CLI.CLI_NOME, CCC.VEN_NUMERO"));
    m_cdsPesqAuto = std::make_unique<Dataset>(QStringLiteral("cdsPesqAuto"));
    m_cdsPesqAuto->setProvider(m_dspPesqAuto.get());
    m_dspCccl = std::make_unique<SqlProvider>(
        con, QStringLiteral("qrCccl"),
        QStringLiteral("SELECT CCC.* FROM CCC WHERE CCC.CCC_NUMERO = :CCC_NUMERO"), QStringLiteral("CCC"));
    m_cdsCccl = std::make_unique<Dataset>(QStringLiteral("cdsCccl"));
    m_cdsCccl->setProvider(m_dspCccl.get());
}

Dataset& Tdmccc::cdsPesqAuto()
{
    cria();
    return *m_cdsPesqAuto;
}

Dataset& Tdmccc::cdsCccl()
{
    cria();
    return *m_cdsCccl;
}

int Tdmccc::PesquisaAutorizacao(const QString& numero)
{
    Dataset& ds = cdsPesqAuto();
    ds.close();
    ds.setParam(QStringLiteral("CCC_AUTORIZACAO"), numero);
    ds.open();
    ds.fieldByName(QStringLiteral("CCC_VALOR")).setDisplayFormat(QStringLiteral("###,##0.00"));
    return ds.recordCount();
}
