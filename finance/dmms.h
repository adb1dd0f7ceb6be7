// Credit bureau data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmms : public QObject, public AppInstance<Tdmms> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmms& dmms() { return Tdmms::instance("dmms"); }
