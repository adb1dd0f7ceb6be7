// Used and damaged goods data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmua : public QObject, public AppInstance<Tdmua> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmua& dmua() { return Tdmua::instance("dmua"); }
