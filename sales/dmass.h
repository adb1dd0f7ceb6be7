// Technical assistance data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmass : public QObject, public AppInstance<Tdmass> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmass& dmass() { return Tdmass::instance("dmass"); }
