// Customer current account data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmccc : public QObject, public AppInstance<Tdmccc> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmccc& dmccc() { return Tdmccc::instance("dmccc"); }
