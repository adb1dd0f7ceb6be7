// Small sales report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>
#include <memory>

class Dataset;

class TdmVRel : public QObject, public AppInstance<TdmVRel> {
    Q_OBJECT
public:
    explicit TdmVRel(QObject* owner = nullptr);
    ~TdmVRel() override;

    // The products to label, one row each, filled by the label issuing form (in memory, open).
    Dataset& cdsEtiqProd();
    // Its totals over the rows shown: PRO_QTDETQ, the labels to print (sum of PRO_QTDE), and
    // PRO_QTDREG, the rows.
    qint64 PRO_QTDETQ() const;
    int PRO_QTDREG() const;

private:
    std::unique_ptr<Dataset> m_cdsEtiqProd;
};

inline TdmVRel& dmVRel() { return TdmVRel::instance("dmVRel"); }
