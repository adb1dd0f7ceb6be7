// Fiscal-sector report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmRSF : public QObject, public AppInstance<TdmRSF> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmRSF& dmRSF() { return TdmRSF::instance("dmRSF"); }
