// Payment forms and plans for filters; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmad : public QObject, public AppInstance<Tdmad> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmad& dmad() { return Tdmad::instance("dmad"); }
