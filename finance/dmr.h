// Receivables and cash data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmr : public QObject, public AppInstance<Tdmr> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmr& dmr() { return Tdmr::instance("dmr"); }
