// Source datasets of the local reference caches; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmBin : public QObject, public AppInstance<TdmBin> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmBin& dmBin() { return TdmBin::instance("dmBin"); }
