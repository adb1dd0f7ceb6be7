// Accounting data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>
#include <memory>

class Dataset;
class SqlConnection;
class SqlProvider;

class TdmCont : public QObject, public AppInstance<TdmCont> {
    Q_OBJECT
public:
    explicit TdmCont(QObject* owner = nullptr);  // on dmCon's main connection, reached on first use
    explicit TdmCont(SqlConnection& con, QObject* owner = nullptr);
    ~TdmCont() override;

    // The whole chart of accounts for display, with its nature, flags and referential account.
    Dataset& cdsPesqPlcc();

private:
    SqlConnection* m_con = nullptr;
    std::unique_ptr<SqlProvider> m_dspPesqPlcc;
    std::unique_ptr<Dataset> m_cdsPesqPlcc;
};

inline TdmCont& dmCont() { return TdmCont::instance("dmCont"); }
