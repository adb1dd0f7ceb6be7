// Extended-warranty insurance data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdms : public QObject, public AppInstance<Tdms> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdms& dms() { return Tdms::instance("dms"); }
