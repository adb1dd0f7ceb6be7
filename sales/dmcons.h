// Consortia data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmcons : public QObject, public AppInstance<Tdmcons> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmcons& dmcons() { return Tdmcons::instance("dmcons"); }
