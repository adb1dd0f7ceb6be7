// Receivables report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmrr : public QObject, public AppInstance<Tdmrr> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmrr& dmrr() { return Tdmrr::instance("dmrr"); }
