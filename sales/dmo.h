// Service orders data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmo : public QObject, public AppInstance<Tdmo> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmo& dmo() { return Tdmo::instance("dmo"); }
