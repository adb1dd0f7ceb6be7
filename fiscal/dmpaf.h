// PAF-ECF data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmPAF : public QObject, public AppInstance<TdmPAF> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmPAF& dmPAF() { return TdmPAF::instance("dmPAF"); }
