// Time-clock data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmponto : public QObject, public AppInstance<Tdmponto> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmponto& dmponto() { return Tdmponto::instance("dmponto"); }
