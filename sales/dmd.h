// Restaurant sales data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmd : public QObject, public AppInstance<Tdmd> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmd& dmd() { return Tdmd::instance("dmd"); }
