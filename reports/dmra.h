// Production report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmra : public QObject, public AppInstance<Tdmra> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmra& dmra() { return Tdmra::instance("dmra"); }
