// Vehicles data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmve : public QObject, public AppInstance<Tdmve> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmve& dmve() { return Tdmve::instance("dmve"); }
