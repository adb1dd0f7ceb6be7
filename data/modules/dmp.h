// Search datasets (first set); application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmp : public QObject, public AppInstance<Tdmp> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmp& dmp() { return Tdmp::instance("dmp"); }
