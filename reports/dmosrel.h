// Service-order report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmOsrel : public QObject, public AppInstance<TdmOsrel> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmOsrel& dmOsrel() { return TdmOsrel::instance("dmOsrel"); }
