// Stock reservations data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmrsv : public QObject, public AppInstance<Tdmrsv> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmrsv& dmrsv() { return Tdmrsv::instance("dmrsv"); }
