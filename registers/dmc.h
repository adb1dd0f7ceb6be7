// Customer datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmc : public QObject, public AppInstance<Tdmc> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmc& dmc() { return Tdmc::instance("dmc"); }
