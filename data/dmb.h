// Basic master-data datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmb : public QObject, public AppInstance<Tdmb> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmb& dmb() { return Tdmb::instance("dmb"); }
