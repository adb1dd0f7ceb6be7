// General report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmrg : public QObject, public AppInstance<Tdmrg> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmrg& dmrg() { return Tdmrg::instance("dmrg"); }
