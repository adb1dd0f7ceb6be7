// Search datasets (second set); application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmp2 : public QObject, public AppInstance<Tdmp2> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmp2& dmp2() { return Tdmp2::instance("dmp2"); }
