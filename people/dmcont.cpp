#include "people/dmcont.h"

#include "data/dataset/dataset.h"
#include "data/dataset/sqlprovider.h"
#include "data/dmcon.h"

TdmCont::TdmCont(QObject* owner) : QObject(owner) {}

TdmCont::TdmCont(SqlConnection& con, QObject* owner) : QObject(owner), m_con(&con) {}

TdmCont::~TdmCont() = default;

Dataset& TdmCont::cdsPesqPlcc()
{
    if (!m_cdsPesqPlcc) {
        SqlConnection& con = m_con ? *m_con : dmCon().conexao();
        m_dspPesqPlcc = std::make_unique<SqlProvider>(
            con, QStringLiteral("qrPesqPlcc"),
            QStringLiteral("SELECT PCC.PCC_NUMERO, PCC.PCC_CODIGO, PCC.PCC_DESCRICAO, "
                           "CASE PCC.PCC_NATUREZA WHEN 'D' THEN 'DEVEDORA' WHEN 'C' THEN 'CREDORA' ELSE 'OUTRAS' END "
                           "AS NATUREZA, PCC.PCC_CODIGO_RED, "
                           "CASE WHEN PCC.PCC_ANALITICA = 1 THEN 'SIM' ELSE 'NÃO' END AS ANALITICA, "
                           "CASE WHEN PCC.PCC_PATRIMONIAL = 1 THEN 'SIM' ELSE 'NÃO' END AS PATRIMONIAL, "
                           "PCC.PCR_CODIGO, PCR.PCR_DESCRICAO, PCC.PCC_SITUACAO "
                           "FROM PLANOCONTASCONTABIL PCC "
                           "LEFT JOIN PLANO_CONTAS_REFERENCIAL PCR ON PCR.PCR_CODIGO = PCC.PCR_CODIGO "
                           "ORDER BY PCC.PCC_CODIGO"));
        m_cdsPesqPlcc = std::make_unique<Dataset>(QStringLiteral("cdsPesqPlcc"));
        m_cdsPesqPlcc->setProvider(m_dspPesqPlcc.get());
    }
    return *m_cdsPesqPlcc;
}
