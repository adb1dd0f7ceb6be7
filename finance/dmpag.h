// Payables and banks data module; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class Tdmpag : public QObject, public AppInstance<Tdmpag> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline Tdmpag& dmpag() { return Tdmpag::instance("dmpag"); }
