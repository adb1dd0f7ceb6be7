// Production and warehouse data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmx : public QObject, public AppInstance<Tdmx> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmx& dmx() { return Tdmx::instance("dmx"); }
