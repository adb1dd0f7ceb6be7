// Deliveries data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdme : public QObject, public AppInstance<Tdme> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdme& dme() { return Tdme::instance("dme"); }
