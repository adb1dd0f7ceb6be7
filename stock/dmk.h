// SPED block K data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmk : public QObject, public AppInstance<Tdmk> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmk& dmk() { return Tdmk::instance("dmk"); }
