// Controlled-drugs datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmfarma : public QObject, public AppInstance<Tdmfarma> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmfarma& dmfarma() { return Tdmfarma::instance("dmfarma"); }
