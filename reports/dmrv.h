// Sales report datasets; application-wide, kept from start-up to exit.
#pragma once

#include "data/appinstance.h"

#include <QObject>

class TdmRV : public QObject, public AppInstance<TdmRV> {
    Q_OBJECT
public:
    using QObject::QObject;
};

inline TdmRV& dmRV() { return TdmRV::instance("dmRV"); }
