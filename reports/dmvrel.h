// Small sales report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>
#include <memory>

class Dataset;
class ListingQuery;
class SqlConnection;

class TdmVRel : public QObject, public AppInstance<TdmVRel> {
    Q_OBJECT
public:
    // On the main connection (dmCon), looked up at the first query.
    explicit TdmVRel(QObject* owner = nullptr);
    TdmVRel(SqlConnection& connection, QObject* owner = nullptr);
    ~TdmVRel() override;

    // The approximate-tax rates TCI_ALIQNAC, TCI_ALIQINT, TCI_ALIQEST, TCI_ALIQMUN and the key
    // TCI_CHAVE of one state and NCM code, reopened for them (empty when the table has no row).
    Dataset& qrIBPTAX(const QString& uf, const QString& ncm);
    // What a failed save of one of this module's datasets tells the user.
    static void reconcileError(Dataset& dataset, const QString& message);

    // The products to label and their totals, kept by the label module (dmetq) and read here
    // by the label listings.
    Dataset& cdsEtiqProd();
    qint64 PRO_QTDETQ() const;
    int PRO_QTDREG() const;

private:
    TdmVRel(SqlConnection* connection, QObject* owner);

    SqlConnection* m_connection = nullptr;
    std::unique_ptr<ListingQuery> m_ibptax;
};

inline TdmVRel& dmVRel() { return TdmVRel::instance("dmVRel"); }
