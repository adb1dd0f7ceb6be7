// NF-e data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmf : public QObject, public AppInstance<Tdmf> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmf& dmf() { return Tdmf::instance("dmf"); }
