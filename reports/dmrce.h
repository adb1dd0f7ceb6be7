// Cost-centre report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmrce : public QObject, public AppInstance<Tdmrce> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmrce& dmrce() { return Tdmrce::instance("dmrce"); }
