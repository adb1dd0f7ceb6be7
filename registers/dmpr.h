// Products data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmpr : public QObject, public AppInstance<Tdmpr> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmpr& dmpr() { return Tdmpr::instance("dmpr"); }
