// Register-20 report dataset; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmnfc : public QObject, public AppInstance<Tdmnfc> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmnfc& dmnfc() { return Tdmnfc::instance("dmnfc"); }
