// Sintegra datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmSga : public QObject, public AppInstance<TdmSga> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmSga& dmSga() { return TdmSga::instance("dmSga"); }
