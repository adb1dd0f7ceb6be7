// Sales documents data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmv : public QObject, public AppInstance<Tdmv> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmv& dmv() { return Tdmv::instance("dmv"); }
