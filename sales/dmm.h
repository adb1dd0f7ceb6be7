// Assembly data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmm : public QObject, public AppInstance<Tdmm> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmm& dmm() { return Tdmm::instance("dmm"); }
