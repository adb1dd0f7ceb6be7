// Data-collector stock count data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TDmcol : public QObject, public AppInstance<TDmcol> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TDmcol& Dmcol() { return TDmcol::instance("Dmcol"); }
