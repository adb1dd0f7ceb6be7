// Financial report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmrf : public QObject, public AppInstance<Tdmrf> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmrf& dmrf() { return Tdmrf::instance("dmrf"); }
