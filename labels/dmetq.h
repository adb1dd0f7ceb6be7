// Label datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmetq : public QObject, public AppInstance<Tdmetq> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmetq& dmetq() { return Tdmetq::instance("dmetq"); }
