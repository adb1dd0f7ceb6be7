// Login record, store parameters, code lists and local caches; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdma : public QObject, public AppInstance<Tdma> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdma& dma() { return Tdma::instance("dma"); }
