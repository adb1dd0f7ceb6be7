// Summary report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmrs : public QObject, public AppInstance<Tdmrs> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmrs& dmrs() { return Tdmrs::instance("dmrs"); }
