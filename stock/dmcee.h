// External stock control data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmcee : public QObject, public AppInstance<Tdmcee> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmcee& dmcee() { return Tdmcee::instance("dmcee"); }
