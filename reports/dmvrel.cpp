#include "reports/dmvrel.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "labels/dmetq.h"
#include "reports/reportmodules.h"
#include "data/dataset/datasethelpers.h"

using namespace Qt::StringLiterals;

TdmVRel::TdmVRel(QObject* owner) : TdmVRel(nullptr, owner) {}

TdmVRel::TdmVRel(SqlConnection& connection, QObject* owner) : TdmVRel(&connection, owner) {}

TdmVRel::TdmVRel(SqlConnection* connection, QObject* owner)
    : QObject(owner),
      m_connection(connection),
      m_ibptax(std::make_unique<ListingQuery>(
          [this]() -> SqlConnection& { return m_connection ? *m_connection : dmCon().conexao(); }, u"cdsIBPTAX"_s))
{
    m_ibptax->cds().onReconcileError = &TdmVRel::reconcileError;
}

TdmVRel::~TdmVRel() = default;

// The label module's dataset: the issuing form fills one set of products and every label
// layout reads it, through either module.
Dataset& TdmVRel::cdsEtiqProd()
{
    return dmetq().cdsEtiqProd();
}

qint64 TdmVRel::PRO_QTDETQ() const
{
    return dmetq().PRO_QTDETQ();
}

int TdmVRel::PRO_QTDREG() const
{
    return dmetq().PRO_QTDREG();
}

Dataset& TdmVRel::qrIBPTAX(const QString& uf, const QString& ncm)
{
    m_ibptax->reopen(u"select tci_aliqnac, tci_aliqint, tci_aliqest, tci_aliqmun, tci_chave from tabela_fonte_ibptax"
                     " where tci_uf = :TCI_UF and tci_ncm = :TCI_NCM"_s,
                     {{u"TCI_UF"_s, uf}, {u"TCI_NCM"_s, ncm}});
    return m_ibptax->cds();
}

void TdmVRel::reconcileError(Dataset&, const QString& message)
{
    MostraMensagem(kTransacoesNaoEfetivadas + u"!\rMensagem Original "_s + message);
}
