// Deposit report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmdep : public QObject, public AppInstance<Tdmdep> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmdep& dmdep() { return Tdmdep::instance("dmdep"); }
