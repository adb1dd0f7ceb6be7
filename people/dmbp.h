// Fixed assets data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmbp : public QObject, public AppInstance<Tdmbp> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmbp& dmbp() { return Tdmbp::instance("dmbp"); }
