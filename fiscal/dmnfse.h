// NFS-e data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmNfse : public QObject, public AppInstance<TdmNfse> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmNfse& dmNfse() { return TdmNfse::instance("dmNfse"); }
