// Payroll tables data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmfol : public QObject, public AppInstance<Tdmfol> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmfol& dmfol() { return Tdmfol::instance("dmfol"); }
